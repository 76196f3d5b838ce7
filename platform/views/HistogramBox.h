#pragma once
// A gray-level histogram of the picture shown in a layer view: one bar per
// gray level 0..255, left to right across the contents rectangle (set contents
// margins to line the bars up with a ruler underneath).
#include <QColor>
#include <QPointer>
#include <QWidget>
#include <array>

namespace platform {

class LayerView;

class HistogramBox : public QWidget {
    Q_OBJECT
public:
    // Linear: the tallest bar fills the height. LinearClipped: bars are cut at
    // a clip level (see clipLevel), so one dominant tone - a flat background -
    // does not flatten the rest of the histogram.
    enum class Scale { Linear, LinearClipped };

    explicit HistogramBox(QWidget* parent = nullptr);

    // The histogram follows the view's picture layer (layer 0); null detaches.
    void attach(LayerView* view);
    LayerView* attachedView() const { return m_view; }
    // The attached picture changed: the counts are taken again before the next
    // paint (several changes between two paints cost one count).
    void refresh();

    Scale scale() const { return m_scale; }
    void setScale(Scale scale);
    QColor barColor() const { return m_barColor; }
    void setBarColor(const QColor& color);

    // Pixels per gray level of the attached picture (all 0 without one).
    const std::array<int, 256>& counts() const;
    // The count drawn as the full height.
    int fullScale() const;

    // The LinearClipped full height: three times the mean count of the levels
    // that occur, or the tallest count when that is lower (an even spread keeps
    // its full height); 0 for an empty histogram.
    [[nodiscard]] static int clipLevel(const std::array<int, 256>& counts);
    // Height in pixels of a bar of count pixels in a box height pixels high,
    // bars above full scale cut at the top.
    [[nodiscard]] static int barHeight(int count, int fullScale, int height);

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    QPointer<LayerView> m_view;
    Scale m_scale = Scale::Linear;
    QColor m_barColor = QColor(0x20, 0x20, 0x20);
    mutable std::array<int, 256> m_counts{};
    mutable bool m_stale = true;
};

} // namespace platform
