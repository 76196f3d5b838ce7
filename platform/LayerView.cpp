#include "platform/LayerView.h"

#include <QPainter>
#include <cmath>

namespace platform {

LayerView::LayerView(QWidget* parent) : QWidget(parent)
{
    setAttribute(Qt::WA_OpaquePaintEvent);
}

Bitmap& LayerView::currentBitmap()
{
    if (m_layers.isEmpty())
        m_layers.add(Bitmap());
    return m_layers.layer(m_layers.current()).bitmap;
}

void LayerView::setZoom(double zoom)
{
    if (!(zoom > 0) || !std::isfinite(zoom))
        return;
    m_zoom = zoom;
    update();
}

void LayerView::setScrollPos(const QPointF& bitmapPoint)
{
    m_scroll = bitmapPoint;
    update();
}

void LayerView::fit()
{
    const QSizeF canvas = canvasSize();
    if (canvas.isEmpty() || width() <= 0 || height() <= 0)
        return;
    m_zoom = std::min(width() / canvas.width(), height() / canvas.height());
    m_scroll = QPointF();
    update();
}

void LayerView::resetState()
{
    m_zoom = 1.0;
    m_scroll = QPointF();
    update();
}

QSizeF LayerView::canvasSize() const
{
    if (m_layers.isEmpty())
        return {};
    return m_layers.layer(0).bitmap.size();
}

// Where the canvas's (0, 0) lies on the client: centred when it is smaller than
// the client, otherwise shifted by the scroll position.
QPointF LayerView::origin() const
{
    const QSizeF shown = canvasSize() * m_zoom;
    const double x = shown.width() < width() ? (width() - shown.width()) / 2 : -m_scroll.x() * m_zoom;
    const double y = shown.height() < height() ? (height() - shown.height()) / 2 : -m_scroll.y() * m_zoom;
    return {x, y};
}

QPointF LayerView::screenToBitmap(const QPointF& point) const
{
    return (point - origin()) / m_zoom;
}

QPointF LayerView::bitmapToScreen(const QPointF& point) const
{
    return point * m_zoom + origin();
}

int LayerView::xScr2Bmp(int x) const
{
    return int(std::floor(screenToBitmap(QPointF(x, 0)).x()));
}

int LayerView::yScr2Bmp(int y) const
{
    return int(std::floor(screenToBitmap(QPointF(0, y)).y()));
}

double LayerView::xBmp2Scr(double x) const
{
    return bitmapToScreen(QPointF(x, 0)).x();
}

double LayerView::yBmp2Scr(double y) const
{
    return bitmapToScreen(QPointF(0, y)).y();
}

void LayerView::setBackgroundColor(const QColor& color)
{
    m_background = color;
    update();
}

void LayerView::unlockPaint()
{
    if (m_paintLocks > 0 && --m_paintLocks == 0)
        update();
}

void LayerView::refresh()
{
    m_cache.clear();
    update();
}

const QImage& LayerView::layerImage(int index)
{
    if (m_cache.size() != size_t(m_layers.count()))
        m_cache.assign(size_t(m_layers.count()), QImage());
    QImage& cached = m_cache[size_t(index)];
    if (cached.isNull())
        cached = m_layers.layer(index).bitmap.toImage();
    return cached;
}

void LayerView::paintEvent(QPaintEvent*)
{
    if (paintLocked())
        return;
    QPainter painter(this);
    painter.fillRect(rect(), m_background);
    painter.setRenderHint(QPainter::SmoothPixmapTransform, m_zoom < 1.0);
    const QPointF topLeft = origin();
    for (int i = 0; i < m_layers.count(); ++i) {
        const Layer& layer = m_layers.layer(i);
        if (!layer.visible || layer.bitmap.isEmpty())
            continue;
        painter.save();
        painter.translate(topLeft);
        painter.scale(m_zoom, m_zoom);
        painter.translate(layer.pos);
        if (layer.rotate != 0) {
            const QPointF centre(layer.rotateCenterX * layer.bitmap.width(), layer.rotateCenterY * layer.bitmap.height());
            painter.translate(centre);
            painter.rotate(-layer.rotate); // Qt turns clockwise for positive angles
            painter.translate(-centre);
        }
        painter.setOpacity(layer.opacity);
        painter.drawImage(QPointF(0, 0), layerImage(i));
        painter.restore();
    }
    if (overlayPainter)
        overlayPainter(painter);
}

void LayerView::resizeEvent(QResizeEvent* event)
{
    QWidget::resizeEvent(event);
    update();
}

void LayerView::refreshLayer(int index)
{
    if (index >= 0 && size_t(index) < m_cache.size())
        m_cache[size_t(index)] = QImage();
    update();
}

} // namespace platform
