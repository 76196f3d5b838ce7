/*
 * A horizontal ruler over the range m_minimum to m_maximum carrying any number of triangular grips
 * that the left mouse button drags. Values map to x either at a fixed m_dotPerUnit or, with
 * fit-in-view, stretched across the widget's width, keeping half a grip free at each end. Every
 * grip value is clamped into the range, and setGripPos emits gripMoved only on an actual change. A
 * press takes all grips sharing the nearest grip's value; when there are several, the direction of
 * the first move picks the one that follows the pointer.
 */
#include "platform/views/RulerBox.h"

#include <QMouseEvent>
#include <QPainter>
#include <QPainterPath>
#include <algorithm>
#include <cmath>
#include <stdexcept>

namespace platform {

RulerBox::RulerBox(QWidget* parent) : QWidget(parent)
{
    // Room for the tallest grip plus the line's row.
    setMinimumHeight(kMaxGripHeight + 1);
}

void RulerBox::setRange(double minimum, double maximum)
{
    // Rejects equal, reversed and NaN bounds, since each comparison with NaN is false.
    if (!(maximum > minimum))
        throw std::invalid_argument("ruler range must be increasing");
    m_minimum = minimum;
    m_maximum = maximum;
    // Re-clamps each grip into the new range, emitting gripMoved for those that move.
    for (int grip = 0; grip < gripCount(); ++grip)
        setGripPos(grip, gripPos(grip));
    update();
}

void RulerBox::setFitInView(bool fit)
{
    m_fitInView = fit;
    update();
}

void RulerBox::setDotPerUnit(double pixels)
{
    // Zero, negative or NaN values are ignored, yet the ruler still repaints.
    if (pixels > 0)
        m_dotPerUnit = pixels;
    update();
}

void RulerBox::setGripCount(int count)
{
    Grip fresh;
    fresh.pos = m_minimum;
    // Grips added start at the minimum, existing ones keep their values, and a negative count
    // gives none. The drag ends because its indices may no longer exist.
    m_grips.resize(size_t(std::max(0, count)), fresh);
    m_dragGrip = -1;
    m_tiedGrips.clear();
    update();
}

double RulerBox::clamped(double value) const
{
    if (std::isnan(value))
        return m_minimum;
    return std::clamp(value, m_minimum, m_maximum);
}

void RulerBox::setGripPos(int grip, double pos)
{
    Grip& target = m_grips.at(size_t(grip));
    const double value = clamped(pos);
    if (value == target.pos)
        return;
    target.pos = value;
    update();
    emit gripMoved(grip);
}

void RulerBox::setGripColor(int grip, const QColor& color)
{
    m_grips.at(size_t(grip)).color = color;
    update();
}

void RulerBox::setRulerColor(const QColor& color)
{
    m_rulerColor = color;
    update();
}

void RulerBox::setBackgroundColor(const QColor& color)
{
    m_background = color;
    update();
}

void RulerBox::setGradient(const QColor& from, const QColor& to)
{
    m_gradientFrom = from;
    m_gradientTo = to;
    update();
}

double RulerBox::pixelsPerUnit() const
{
    if (!m_fitInView)
        return m_dotPerUnit;
    // At least 1, so a very narrow widget never gives a zero or negative scale; with a range of 0
    // to 100 and a span of 200 pixels, one unit is 2 pixels.
    const int span = std::max(1, width() - 2 * kGripHalfWidth - 1);
    return span / (m_maximum - m_minimum);
}

double RulerBox::valueToX(double value) const
{
    return kGripHalfWidth + (value - m_minimum) * pixelsPerUnit();
}

double RulerBox::xToValue(double x) const
{
    return m_minimum + (x - kGripHalfWidth) / pixelsPerUnit();
}

int RulerBox::gripHeight() const
{
    return std::clamp(height() - 1, 0, kMaxGripHeight);
}

int RulerBox::lineY() const
{
    return std::max(0, height() - gripHeight() - 1);
}

std::vector<int> RulerBox::gripsAt(double x) const
{
    int nearest = -1;
    double nearestDistance = kGripHalfWidth + 1;
    for (int grip = 0; grip < gripCount(); ++grip) {
        const double distance = std::abs(valueToX(gripPos(grip)) - x);
        // Only grips within half a grip width plus one pixel count; on equal distances the lowest
        // index wins, because a later grip must be strictly nearer.
        if (distance <= nearestDistance && (nearest < 0 || distance < nearestDistance)) {
            nearest = grip;
            nearestDistance = distance;
        }
    }
    std::vector<int> grips;
    // Every grip at exactly the nearest grip's value is returned, in index order.
    for (int grip = 0; nearest >= 0 && grip < gripCount(); ++grip)
        if (gripPos(grip) == gripPos(nearest))
            grips.push_back(grip);
    return grips;
}

void RulerBox::mousePressEvent(QMouseEvent* event)
{
    if (event->button() != Qt::LeftButton)
        return;
    const double x = event->position().x();
    m_pressX = x;
    m_dragGrip = -1;
    m_tiedGrips = gripsAt(x);
    if (m_tiedGrips.empty())
        return;
    // The offset keeps the grip where it sits relative to the pointer, so it does not jump to the
    // pointer when the drag starts.
    m_grabOffset = x - valueToX(gripPos(m_tiedGrips.front()));
    // A lone grip is dragged at once; several stay pending until the first move shows a direction.
    if (m_tiedGrips.size() == 1) {
        m_dragGrip = m_tiedGrips.front();
        m_tiedGrips.clear();
    }
}

void RulerBox::mouseMoveEvent(QMouseEvent* event)
{
    if (!(event->buttons() & Qt::LeftButton))
        return;
    const double x = event->position().x();
    // Grips on one spot: a move to the left takes the first of them, to the
    // right the last, so two level grips stacked at either end can be parted.
    if (m_dragGrip < 0 && !m_tiedGrips.empty() && x != m_pressX) {
        m_dragGrip = x < m_pressX ? m_tiedGrips.front() : m_tiedGrips.back();
        m_tiedGrips.clear();
    }
    if (m_dragGrip >= 0)
        setGripPos(m_dragGrip, xToValue(x - m_grabOffset));
}

void RulerBox::mouseReleaseEvent(QMouseEvent* event)
{
    if (event->button() != Qt::LeftButton)
        return;
    m_dragGrip = -1;
    m_tiedGrips.clear();
}

void RulerBox::drawGrip(QPainter& painter, const Grip& grip) const
{
    // Rounded to a pixel centre so that the antialiased one-pixel outline stays sharp.
    const double tip = std::round(valueToX(grip.pos)) + 0.5;
    const double top = lineY() + 1;
    const double bottom = top + gripHeight() - 1;
    QPainterPath arrow;
    arrow.moveTo(tip, top);
    arrow.lineTo(tip + kGripHalfWidth, bottom);
    arrow.lineTo(tip - kGripHalfWidth, bottom);
    arrow.closeSubpath();
    painter.fillPath(arrow, grip.color);
    // An outline that stands out against both light and dark grips.
    painter.setPen(QPen(grip.color.lightness() < 128 ? QColor(0xD0, 0xD0, 0xD0) : QColor(0x30, 0x30, 0x30), 1));
    painter.drawPath(arrow);
}

void RulerBox::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    painter.fillRect(rect(), m_background);
    const int left = int(std::round(valueToX(m_minimum)));
    const int right = int(std::round(valueToX(m_maximum)));
    // The gradient band fills the rows above the line between the range's ends, and only when
    // there are such rows.
    if (hasGradient() && lineY() > 0) {
        QLinearGradient gradient(left, 0, right, 0);
        gradient.setColorAt(0, m_gradientFrom);
        gradient.setColorAt(1, m_gradientTo);
        painter.fillRect(QRect(left, 0, right - left + 1, lineY()), gradient);
    }
    painter.setPen(m_rulerColor);
    painter.drawLine(left, lineY(), right, lineY());
    painter.setRenderHint(QPainter::Antialiasing);
    for (const Grip& grip : m_grips)
        drawGrip(painter, grip);
}

} // namespace platform
