#pragma once
// A ruler along one edge of a zoomable view, in a length unit of the caller's
// choice: a tick every frequency() units, a longer tick with its value every
// labelFrequency() units, and a grip (a small triangle) marking one value,
// such as the pointer's position.
//
// A value v lies on the ruler at offset() + (v - viewPos()) * dotPerUnit()
// pixels from its start (left or top edge): dotPerUnit() is screen pixels per
// unit, viewPos() the value scrolled out of sight before the view's edge, and
// offset() where the view's content starts when it is centred.
#include <QColor>
#include <QWidget>
#include <utility>
#include <vector>

namespace platform {

class SheetRuler : public QWidget {
    Q_OBJECT
public:
    enum class Direction { Horizontal, Vertical };

    explicit SheetRuler(Direction direction, QWidget* parent = nullptr);

    Direction direction() const { return m_direction; }

    double dotPerUnit() const { return m_dotPerUnit; }
    void setDotPerUnit(double value);
    double frequency() const { return m_frequency; }
    void setFrequency(double value);
    double labelFrequency() const { return m_labelFrequency; }
    void setLabelFrequency(double value);
    double viewPos() const { return m_viewPos; }
    void setViewPos(double value);
    double offset() const { return m_offset; }
    void setOffset(double value);
    double gripPos() const { return m_gripPos; }
    void setGripPos(double value);

    // Largest height of the grip triangle, in pixels.
    int maxGripHeight() const { return m_maxGripHeight; }
    void setMaxGripHeight(int value);
    QColor rulerColor() const { return m_rulerColor; }
    void setRulerColor(const QColor& value);
    QColor backgroundColor() const { return m_background; }
    void setBackgroundColor(const QColor& value);
    // Colour of the ticks and their values (the font is the widget's font).
    QColor markColor() const { return m_markColor; }
    void setMarkColor(const QColor& value);

    // Pixels from the ruler's start to where value lies.
    double screenPos(double value) const { return m_offset + (value - m_viewPos) * m_dotPerUnit; }
    // The text shown for a value: at most two decimals, no trailing zeros.
    static QString labelText(double value);

    // Where along the ruler a value's text starts, for a tick at tick pixels,
    // a text textLength pixels long, labels spacing pixels apart and a ruler
    // length pixels long: just after its tick; when that runs past the ruler's
    // end, just before its tick, or, where that would touch the label before,
    // as far back as the ruler's end requires without touching it.
    [[nodiscard]] static double labelStart(double tick, double textLength, double spacing, double length);

    QSize sizeHint() const override;

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    // Length of the ruler along its direction, and its thickness across.
    int length() const;
    int thickness() const;
    // Screen positions of the multiples of step that lie on the ruler; empty
    // when the step is not positive or its marks would lie closer than 2 pixels.
    std::vector<std::pair<double, double>> marks(double step) const;
    void paintTicks(QPainter& painter) const;
    void paintGrip(QPainter& painter) const;

    Direction m_direction;
    double m_dotPerUnit = 1;
    double m_frequency = 10;
    double m_labelFrequency = 100;
    double m_viewPos = 0;
    double m_offset = 0;
    double m_gripPos = 0;
    int m_maxGripHeight = 15;
    QColor m_rulerColor = Qt::gray;
    QColor m_background = Qt::gray;
    QColor m_markColor = Qt::white;
};

} // namespace platform
