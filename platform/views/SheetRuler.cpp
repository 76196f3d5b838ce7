/*
 * Paints a ruler: a background, a body, short ticks every frequency step, full-width ticks with
 * labels every label step, and the grip triangle on top. Setters only store and repaint. All
 * placement is worked out at paint time through screenPos, marks and labelStart.
 */
#include "platform/views/SheetRuler.h"

#include <QPainter>
#include <QPainterPath>
#include <cmath>

namespace platform {

namespace {

// Marks closer than this many pixels are not drawn.
constexpr double kLeastMarkSpacing = 2;
constexpr QColor kGripColour(0xFF, 0xB0, 0x30);

} // namespace

SheetRuler::SheetRuler(Direction direction, QWidget* parent) : QWidget(parent), m_direction(direction)
{
    setAttribute(Qt::WA_OpaquePaintEvent);
    if (direction == Direction::Horizontal)
        setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
    else
        setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Expanding);
}

// Like every setter here, it stores the value unchecked and schedules a repaint; marks and
// paintGrip draw nothing for values they cannot place.
void SheetRuler::setDotPerUnit(double value)
{
    m_dotPerUnit = value;
    update();
}

void SheetRuler::setFrequency(double value)
{
    m_frequency = value;
    update();
}

void SheetRuler::setLabelFrequency(double value)
{
    m_labelFrequency = value;
    update();
}

void SheetRuler::setViewPos(double value)
{
    m_viewPos = value;
    update();
}

void SheetRuler::setOffset(double value)
{
    m_offset = value;
    update();
}

void SheetRuler::setGripPos(double value)
{
    m_gripPos = value;
    update();
}

void SheetRuler::setMaxGripHeight(int value)
{
    m_maxGripHeight = value;
    update();
}

void SheetRuler::setRulerColor(const QColor& value)
{
    m_rulerColor = value;
    update();
}

void SheetRuler::setBackgroundColor(const QColor& value)
{
    m_background = value;
    update();
}

void SheetRuler::setMarkColor(const QColor& value)
{
    m_markColor = value;
    update();
}

QString SheetRuler::labelText(double value)
{
    // Rounded, then stripped of zeros and a bare point: 2.5 goes "2.50" to "2.5", 3 goes "3.00" to
    // "3". A -0 value, which marks yields when ceil(-0.5) gives -0, would read "-0" and is shown
    // as 0.
    QString text = QString::number(std::round(value * 100) / 100, 'f', 2);
    while (text.endsWith(QLatin1Char('0')))
        text.chop(1);
    if (text.endsWith(QLatin1Char('.')))
        text.chop(1);
    return text == QLatin1String("-0") ? QStringLiteral("0") : text;
}

double SheetRuler::labelStart(double tick, double textLength, double spacing, double length)
{
    constexpr double gap = 3;
    const double after = tick + gap;
    if (after + textLength <= length)
        return after;
    // previousEnd takes the label one spacing back as placed after its tick with the same length.
    // Example: tick 195, length 200, text 20, spacing 50: after ends at 218, past the end;
    // previousEnd 168, before 172 clears 171, so 172.
    const double previousEnd = tick - spacing + gap + textLength;
    const double before = tick - gap - textLength;
    if (before >= previousEnd + gap)
        return before;
    // Neither fits: flush with the ruler's end, unless that would touch the previous label, in
    // which case it starts a gap after that label and runs past the end.
    return std::max(previousEnd + gap, length - textLength);
}

QSize SheetRuler::sizeHint() const
{
    return m_direction == Direction::Horizontal ? QSize(200, 38) : QSize(40, 200);
}

int SheetRuler::length() const
{
    return m_direction == Direction::Horizontal ? width() : height();
}

int SheetRuler::thickness() const
{
    return m_direction == Direction::Horizontal ? height() : width();
}

std::vector<std::pair<double, double>> SheetRuler::marks(double step) const
{
    std::vector<std::pair<double, double>> result;
    // The negated tests also reject NaN; marks under 2 pixels apart would merge into a solid bar.
    if (!(step > 0) || !(m_dotPerUnit > 0) || !(step * m_dotPerUnit >= kLeastMarkSpacing))
        return result;
    // Values at pixel 0 and at pixel length, from screenPos solved for the value: viewPos 0,
    // offset 10, dotPerUnit 2, length 100 give -5 and 45, so step 10 yields k 0 to 4 at pixels 10
    // to 90.
    const double firstValue = m_viewPos - m_offset / m_dotPerUnit;
    const double lastValue = m_viewPos + (length() - m_offset) / m_dotPerUnit;
    const double first = std::ceil(firstValue / step);
    const double last = std::floor(lastValue / step);
    if (!std::isfinite(first) || !std::isfinite(last))
        return result;
    for (double k = first; k <= last; ++k)
        result.emplace_back(k * step, screenPos(k * step));
    return result;
}

void SheetRuler::paintTicks(QPainter& painter) const
{
    const int across = thickness();
    const bool horizontal = m_direction == Direction::Horizontal;
    // Ticks grow from the edge that faces the view (bottom or right).
    const auto tick = [&](double at, int tickLength) {
        if (horizontal)
            painter.drawLine(QPointF(at, across - tickLength), QPointF(at, across));
        else
            painter.drawLine(QPointF(across - tickLength, at), QPointF(across, at));
    };
    // A value marks the left (top) edge of a view pixel: its tick takes the
    // pixel column (row) whose edge lies nearest.
    painter.setPen(m_markColor);
    // Minor ticks take a quarter of the thickness, label ticks all of it.
    for (const auto& [value, at] : marks(m_frequency))
        tick(std::round(at) + 0.5, across / 4);

    const double labelSpacing = m_labelFrequency * m_dotPerUnit;
    const QFontMetrics metrics(font());
    for (const auto& [value, at] : marks(m_labelFrequency)) {
        const double line = std::round(at) + 0.5;
        tick(line, across);
        const QString text = labelText(value);
        // The text is capped 4 pixels short of the label spacing, and is at least 1, so that
        // labelStart can keep neighbouring labels from touching.
        const double textLength = std::min<double>(metrics.horizontalAdvance(text), std::max(labelSpacing - 4, 1.0));
        const double start = labelStart(line, textLength, labelSpacing, length());
        painter.save();
        if (horizontal) {
            painter.translate(start, 0);
        } else {
            // Vertical values read upwards, normally just below their tick.
            painter.translate(0, start + textLength);
            painter.rotate(-90);
        }
        painter.drawText(QRectF(0, 1, textLength, metrics.height()), Qt::AlignLeft | Qt::AlignTop, text);
        painter.restore();
    }
}

void SheetRuler::paintGrip(QPainter& painter) const
{
    const double at = screenPos(m_gripPos);
    if (!std::isfinite(at))
        return;
    // The grip takes at most half the thickness: with the default 15 on a 38-pixel ruler it is 15
    // high and 15 wide, with its apex on the edge facing the view.
    const double height = std::min<double>(m_maxGripHeight, thickness() / 2.0);
    const double half = height / 2;
    const double edge = thickness();
    QPainterPath triangle;
    if (m_direction == Direction::Horizontal) {
        triangle.moveTo(at, edge);
        triangle.lineTo(at - half, edge - height);
        triangle.lineTo(at + half, edge - height);
    } else {
        triangle.moveTo(edge, at);
        triangle.lineTo(edge - height, at - half);
        triangle.lineTo(edge - height, at + half);
    }
    triangle.closeSubpath();
    // Antialiasing is switched on only here, after the ticks, so they stay crisp; the grip is
    // painted last so it lies over them.
    painter.setRenderHint(QPainter::Antialiasing);
    painter.fillPath(triangle, kGripColour);
    painter.setPen(QColor(0x40, 0x40, 0x40));
    painter.drawPath(triangle);
}

void SheetRuler::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    painter.fillRect(rect(), m_background);
    const int across = thickness();
    // The body leaves the quarter farthest from the view in the background colour: across 38 gives
    // a body from 9 to 38.
    const QRect body = m_direction == Direction::Horizontal ? QRect(0, across / 4, width(), across - across / 4)
                                                            : QRect(across / 4, 0, across - across / 4, height());
    painter.fillRect(body, m_rulerColor);
    paintTicks(painter);
    paintGrip(painter);
}

} // namespace platform
