#pragma once
// A horizontal ruler over a range of values carrying grips that the user drags
// along it (level controls). Each grip is an arrow pointing up at its position;
// a thin line in the ruler colour runs above the grips, and an optional colour
// gradient (a strip above the line) shows what the range stands for.
#include <QColor>
#include <QWidget>
#include <vector>

namespace platform {

class RulerBox : public QWidget {
    Q_OBJECT
public:
    // Half the width of a grip's arrow, in screen pixels; the range is kept
    // this far from both edges so that grips at its ends are fully visible.
    static constexpr int kGripHalfWidth = 6;
    static constexpr int kMaxGripHeight = 15;

    explicit RulerBox(QWidget* parent = nullptr);

    double minimum() const { return m_minimum; }
    double maximum() const { return m_maximum; }
    // The grips are moved into the new range when they fall outside it.
    // A range with maximum not above minimum is refused (std::invalid_argument).
    void setRange(double minimum, double maximum);

    // Fitted: the range spans the width between the two margins. Otherwise
    // each unit takes dotPerUnit screen pixels from the left margin on.
    bool fitInView() const { return m_fitInView; }
    void setFitInView(bool fit);
    double dotPerUnit() const { return m_dotPerUnit; }
    void setDotPerUnit(double pixels);

    int gripCount() const { return int(m_grips.size()); }
    // New grips start at the minimum, white.
    void setGripCount(int count);
    double gripPos(int grip) const { return m_grips.at(size_t(grip)).pos; }
    // Kept within the range; gripMoved is emitted when the position changes,
    // whoever moves it (block the ruler's signals to place grips quietly).
    void setGripPos(int grip, double pos);
    QColor gripColor(int grip) const { return m_grips.at(size_t(grip)).color; }
    void setGripColor(int grip, const QColor& color);

    QColor rulerColor() const { return m_rulerColor; }
    void setRulerColor(const QColor& color);
    QColor backgroundColor() const { return m_background; }
    void setBackgroundColor(const QColor& color);
    // A strip from the range's minimum (from) to its maximum (to); an invalid
    // from colour removes it.
    void setGradient(const QColor& from, const QColor& to);
    bool hasGradient() const { return m_gradientFrom.isValid(); }

    // Screen x of a value and back, in widget pixels.
    double valueToX(double value) const;
    double xToValue(double x) const;

signals:
    void gripMoved(int grip);

protected:
    void paintEvent(QPaintEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;

private:
    struct Grip {
        double pos = 0;
        QColor color = Qt::white;
    };

    double pixelsPerUnit() const;
    int lineY() const;
    int gripHeight() const;
    double clamped(double value) const;
    // Grips under screen x, all at the nearest grip's position; empty when no
    // grip is that close.
    std::vector<int> gripsAt(double x) const;
    void drawGrip(QPainter& painter, const Grip& grip) const;

    double m_minimum = 0;
    double m_maximum = 100;
    bool m_fitInView = false;
    double m_dotPerUnit = 1;
    std::vector<Grip> m_grips;
    QColor m_rulerColor = Qt::gray;
    QColor m_background = Qt::gray;
    QColor m_gradientFrom;
    QColor m_gradientTo;

    // Dragging: the grabbed grip (-1 none), or the grips sharing one position
    // until the first move tells which of them is wanted.
    int m_dragGrip = -1;
    std::vector<int> m_tiedGrips;
    double m_grabOffset = 0;
    double m_pressX = 0;
};

} // namespace platform
