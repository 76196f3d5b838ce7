/*
 * Keeps a cached gray-level count of layer 0 of the attached LayerView and draws it as 256 bars.
 * attach and refresh only mark the counts stale and schedule a paint. The next call to counts(),
 * made from paintEvent through fullScale, recounts once and clears the flag, so several refreshes
 * between paints cost one count. fullScale then picks the tallest count or the clip level, and
 * barHeight turns each count into pixels.
 */
#include "platform/views/HistogramBox.h"

#include "platform/imaging/Filters.h"
#include "platform/views/LayerView.h"

#include <QPainter>
#include <algorithm>
#include <cmath>

namespace platform {

namespace {

// Clip level of the clipped scale, as a multiple of the mean count.
constexpr int kClipFactor = 3;

} // namespace

HistogramBox::HistogramBox(QWidget* parent) : QWidget(parent)
{
    setAutoFillBackground(true);
    QPalette colours = palette();
    colours.setColor(QPalette::Window, QColor(0xF0, 0xF0, 0xF0));
    setPalette(colours);
}

void HistogramBox::attach(LayerView* view)
{
    m_view = view;
    refresh();
}

void HistogramBox::refresh()
{
    m_stale = true;
    update();
}

void HistogramBox::setScale(Scale scale)
{
    m_scale = scale;
    update();
}

void HistogramBox::setBarColor(const QColor& color)
{
    m_barColor = color;
    update();
}

const std::array<int, 256>& HistogramBox::counts() const
{
    // An empty array stays when nothing is attached or the view has no layers, so every bar is
    // drawn with height 0.
    if (m_stale) {
        m_counts = {};
        if (m_view && !m_view->layers().isEmpty())
            m_counts = grayHistogram(m_view->layers().layer(0).bitmap);
        m_stale = false;
    }
    return m_counts;
}

int HistogramBox::fullScale() const
{
    const std::array<int, 256>& levels = counts();
    if (m_scale == Scale::LinearClipped)
        return clipLevel(levels);
    return *std::max_element(levels.begin(), levels.end());
}

int HistogramBox::clipLevel(const std::array<int, 256>& counts)
{
    qint64 total = 0;
    int used = 0;
    int tallest = 0;
    for (const int count : counts) {
        total += count;
        used += count > 0 ? 1 : 0;
        tallest = std::max(tallest, count);
    }
    if (used == 0)
        return 0;
    // The mean is rounded up: total 1000 over 4 used levels gives 250, so the clip is 750. A
    // tallest count of 900 is cut to 750, while a tallest count of 300 keeps 300.
    const qint64 clip = kClipFactor * ((total + used - 1) / used);
    return int(std::min<qint64>(clip, tallest));
}

int HistogramBox::barHeight(int count, int fullScale, int height)
{
    // A zero full scale (empty histogram) draws nothing and never divides by zero.
    if (fullScale <= 0 || count <= 0)
        return 0;
    if (count >= fullScale)
        return height;
    // Count 50 at full scale 200 in a box 100 high gives 25 pixels.
    return int(std::lround(double(count) * height / fullScale));
}

void HistogramBox::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    const QRect area = contentsRect();
    if (area.width() <= 0 || area.height() <= 0)
        return;
    const std::array<int, 256>& levels = counts();
    const int full = fullScale();
    // Level i covers [left + i * w / 256, left + (i + 1) * w / 256).
    for (int level = 0; level < 256; ++level) {
        const int height = barHeight(levels[size_t(level)], full, area.height());
        if (height == 0)
            continue;
        // With width 512, level 3 spans x 6 to 8. With width 100, level 0 gives x1 = x2 = 0, so
        // the width is raised to 1 and no level vanishes.
        const int x1 = area.left() + level * area.width() / 256;
        const int x2 = area.left() + (level + 1) * area.width() / 256;
        // The bar grows up from area.bottom(), the last row inside the rectangle, hence the +1.
        painter.fillRect(QRect(x1, area.bottom() - height + 1, std::max(1, x2 - x1), height), m_barColor);
    }
}

} // namespace platform
