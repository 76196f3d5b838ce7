#include "platform/LayerView.h"

#include <QPainter>
#include <cmath>
#include <utility>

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
    update();
}

const QImage& LayerView::layerImage(int index)
{
    if (m_cache.size() != size_t(m_layers.count()))
        m_cache.resize(size_t(m_layers.count()));
    ConvertedLayer& cached = m_cache[size_t(index)];
    const QImage& rgb = std::as_const(m_layers).layer(index).bitmap.rgb();
    if (cached.image.isNull() || cached.rgbKey != rgb.cacheKey()) {
        cached.image = rgb.convertToFormat(QImage::Format_RGB32);
        cached.rgbKey = rgb.cacheKey();
    }
    return cached.image;
}

QTransform LayerView::layerPlacement(const Layer& layer) const
{
    const QPointF topLeft = origin();
    QTransform placement;
    placement.translate(topLeft.x(), topLeft.y());
    placement.scale(m_zoom, m_zoom);
    placement.translate(layer.pos.x(), layer.pos.y());
    if (layer.rotate != 0) {
        const QPointF centre(layer.rotateCenterX * layer.bitmap.width(), layer.rotateCenterY * layer.bitmap.height());
        placement.translate(centre.x(), centre.y());
        placement.rotate(-layer.rotate); // Qt turns clockwise for positive angles
        placement.translate(-centre.x(), -centre.y());
    }
    return placement;
}

QImage LayerView::renderOnClient(const QImage& source, const QTransform& placement, bool smooth) const
{
    const qreal ratio = devicePixelRatioF();
    QImage target(size() * ratio, QImage::Format_ARGB32_Premultiplied);
    target.setDevicePixelRatio(ratio);
    target.fill(Qt::transparent);
    QPainter painter(&target);
    painter.setRenderHint(QPainter::SmoothPixmapTransform, smooth);
    painter.setTransform(placement);
    painter.drawImage(QPointF(0, 0), source);
    return target;
}

const QImage& LayerView::shownLayer(int index)
{
    if (m_screen.size() != size_t(m_layers.count()))
        m_screen.resize(size_t(m_layers.count()));
    ScreenLayer& screen = m_screen[size_t(index)];
    const Layer& layer = std::as_const(m_layers).layer(index);
    const Bitmap& bitmap = layer.bitmap;
    const QTransform placement = layerPlacement(layer);
    const bool smooth = m_zoom < 1.0 || (layer.rotate != 0 && layersRotationFilter != Resample::Nearest);
    const bool moved = placement != screen.placement || size() != screen.clientSize || smooth != screen.smooth;
    if (moved || screen.colours.isNull() || screen.rgbKey != bitmap.rgb().cacheKey()) {
        screen.colours = renderOnClient(layerImage(index), placement, smooth);
        screen.rgbKey = bitmap.rgb().cacheKey();
        screen.placement = placement;
        screen.clientSize = size();
        screen.smooth = smooth;
        screen.shown = QImage();
    }
    if (!bitmap.hasAlpha())
        return screen.colours;
    if (screen.shown.isNull() || screen.alphaKey != bitmap.alpha().cacheKey()) {
        // The alpha channel is read in place as an 8-bit alpha image (same layout
        // as its Grayscale8 storage) and multiplied into the drawn colours.
        const QImage& alpha = bitmap.alpha();
        const QImage alphaView(alpha.constBits(), alpha.width(), alpha.height(), alpha.bytesPerLine(),
                               QImage::Format_Alpha8);
        screen.shown = screen.colours.copy();
        QPainter painter(&screen.shown);
        painter.setRenderHint(QPainter::SmoothPixmapTransform, smooth);
        painter.setCompositionMode(QPainter::CompositionMode_DestinationIn);
        painter.setTransform(placement);
        painter.drawImage(QPointF(0, 0), alphaView);
        screen.alphaKey = alpha.cacheKey();
    }
    return screen.shown;
}

void LayerView::paintEvent(QPaintEvent*)
{
    if (paintLocked())
        return;
    QPainter painter(this);
    painter.fillRect(rect(), m_background);
    for (int i = 0; i < m_layers.count(); ++i) {
        const Layer& layer = std::as_const(m_layers).layer(i);
        if (!layer.visible || layer.bitmap.isEmpty())
            continue;
        painter.setOpacity(layer.opacity);
        painter.drawImage(QPointF(0, 0), shownLayer(i));
    }
    painter.setOpacity(1.0);
    if (overlayPainter)
        overlayPainter(painter);
}

void LayerView::resizeEvent(QResizeEvent* event)
{
    QWidget::resizeEvent(event);
    if (autoFit)
        fit();
    update();
}

} // namespace platform
