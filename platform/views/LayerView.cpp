/*
 * Draws the stack handed to setLayers through three cache levels: a full-size RGB32 conversion of
 * each layer (m_cache), a client-sized rendering of each layer at its current placement with alpha
 * applied (m_screen), and one image of the background and every drawn layer below the top drawn
 * one (m_base). paintEvent copies that base and blends only the top drawn layer's client rectangle
 * over it, then calls overlayPainter. Each level compares QImage cache keys, placements, sizes and
 * opacities before rebuilding, so setLayers and refreshLayer only reset caches. All coordinate
 * conversions and placements go through origin(), which reads the zoom, the scroll position and
 * the client size.
 */
#include "platform/views/LayerView.h"

#include <QPainter>
#include <algorithm>
#include <cmath>
#include <cstring>
#include <utility>

namespace platform {

LayerView::LayerView(QWidget* parent) : QWidget(parent)
{
    // paintEvent always draws the full-size composed base at (0, 0), so Qt need not clear the
    // client first.
    setAttribute(Qt::WA_OpaquePaintEvent);
}

const LayerStack& LayerView::layers() const
{
    // A function-level static lets layers() return a reference when no stack is shown.
    static const LayerStack none;
    return m_shown ? *m_shown : none;
}

void LayerView::setLayers(LayerStack* layers)
{
    // Passing the stack already shown keeps its caches; content changes go through refresh or
    // refreshLayer instead.
    if (layers == m_shown)
        return;
    m_shown = layers;
    // Renderings of the stack shown before mean nothing for the new one.
    m_cache.clear();
    m_screen.clear();
    m_base = ComposedBase{};
    update();
}

void ShowLayersIn(QPointer<LayerView>& shownBy, LayerView* view, LayerStack& layers)
{
    // The old view is cleared only while it still shows this stack; one given another stack in the
    // meantime is left alone.
    if (shownBy && shownBy != view && shownBy->showsLayers(&layers))
        shownBy->setLayers(nullptr);
    shownBy = view;
    if (view)
        view->setLayers(&layers);
}

void LayerView::setZoom(double zoom)
{
    // Zero, negative, NaN (which fails zoom > 0) and infinite zooms are ignored without a signal.
    if (!(zoom > 0) || !std::isfinite(zoom))
        return;
    m_zoom = zoom;
    update();
    emit viewChanged(1);
}

void LayerView::setScrollPos(const QPointF& bitmapPoint)
{
    // Not clamped; origin() reads it only on an axis where the zoomed canvas is at least as large
    // as the client.
    m_scroll = bitmapPoint;
    update();
    emit viewChanged(0);
}

void LayerView::fit()
{
    const QSizeF canvas = canvasSize();
    if (canvas.isEmpty() || width() <= 0 || height() <= 0)
        return;
    m_zoom = FitZoom(canvas, m_fitArea, QSizeF(size()));
    // At the fitted zoom the canvas is never larger than the client, so origin() centres it and
    // the scroll position is unused until the zoom grows.
    m_scroll = QPointF();
    update();
    emit viewChanged(1);
}

double LayerView::FitZoom(const QSizeF& canvas, const QRectF& area, const QSizeF& client)
{
    // Example: a 200x100 canvas, no area, a 400x400 client: centre (100, 50), halves 100 and 50,
    // zoom min(400/200, 400/100) = 2. An area reaching to x = -50 makes halfWidth max(150, 100) =
    // 150, so zoom 400/300 ≈ 1.33.
    const QRectF whole = QRectF(QPointF(0, 0), canvas).united(area.isValid() ? area : QRectF());
    const QPointF centre(canvas.width() / 2, canvas.height() / 2);
    // The centred canvas leaves the same room on both sides: the farther reach decides.
    const double halfWidth = std::max(centre.x() - whole.left(), whole.right() - centre.x());
    const double halfHeight = std::max(centre.y() - whole.top(), whole.bottom() - centre.y());
    return std::min(client.width() / (2 * halfWidth), client.height() / (2 * halfHeight));
}

void LayerView::resetState()
{
    m_zoom = 1.0;
    m_scroll = QPointF();
    update();
    emit viewChanged(1);
}

QSizeF LayerView::canvasSize() const
{
    if (layers().isEmpty())
        return {};
    return layers().layer(0).bitmap.size();
}

// Where the canvas's (0, 0) lies on the client: centred when it is smaller than
// the client, otherwise shifted by the scroll position.
QPointF LayerView::origin() const
{
    const QSizeF shown = canvasSize() * m_zoom;
    // Example: a 100-pixel-wide canvas at zoom 2 is 200 wide; in a 300-wide client x = 50; in a
    // 150-wide client with scroll x 10, x = -20.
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
    // floor, not truncation, so a point just left of the canvas (bitmap -0.5) gives -1 rather than
    // 0.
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
    // An unlock at zero is ignored, and only the unlock that ends the last lock repaints.
    if (m_paintLocks > 0 && --m_paintLocks == 0)
        update();
}

void LayerView::refresh()
{
    update();
}

const QImage& LayerView::layerImage(int index)
{
    // Sized lazily to the stack's current count.
    if (m_cache.size() != size_t(layers().count()))
        m_cache.resize(size_t(layers().count()));
    ConvertedLayer& cached = m_cache[size_t(index)];
    const QImage& rgb = std::as_const(*this).layers().layer(index).bitmap.rgb();
    // Converted again when nothing is cached yet or when the RGB image's cache key differs, which
    // happens after any write to it.
    if (cached.image.isNull() || cached.rgbKey != rgb.cacheKey()) {
        cached.image = rgb.convertToFormat(QImage::Format_RGB32);
        cached.rgbKey = rgb.cacheKey();
    }
    return cached.image;
}

// Read from the last step back: a bitmap point is turned about its turning centre (fractions of
// the bitmap size, 0.5 on a 100-wide bitmap gives x 50), shifted by pos in canvas pixels, scaled
// by the zoom and moved to the origin.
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
    // Client-sized at the device pixel ratio and transparent beyond the layer, so composing it
    // leaves other layers' pixels untouched.
    QImage target(size() * ratio, QImage::Format_ARGB32_Premultiplied);
    target.setDevicePixelRatio(ratio);
    target.fill(Qt::transparent);
    QPainter painter(&target);
    painter.setRenderHint(QPainter::SmoothPixmapTransform, smooth);
    painter.setTransform(placement);
    painter.drawImage(QPointF(0, 0), source);
    return target;
}

bool LayerView::isDrawn(int index) const
{
    const Layer& layer = layers().layer(index);
    // Hidden layers and empty bitmaps are left out of both the base and the top layer.
    return layer.visible && !layer.bitmap.isEmpty();
}

// The client pixels a layer covers.
QRect LayerView::clientRectOf(int index) const
{
    const Layer& layer = layers().layer(index);
    // The bounding box of the possibly turned rectangle, rounded outward and clipped to the
    // client.
    return layerPlacement(layer).mapRect(QRectF(layer.bitmap.rect())).toAlignedRect().intersected(rect());
}

const QImage& LayerView::shownLayer(int index)
{
    if (m_screen.size() != size_t(layers().count()))
        m_screen.resize(size_t(layers().count()));
    ScreenLayer& screen = m_screen[size_t(index)];
    const Layer& layer = std::as_const(*this).layers().layer(index);
    const Bitmap& bitmap = layer.bitmap;
    const QTransform placement = layerPlacement(layer);
    // Smoothing applies when zoomed out or turned with a filter other than Nearest; an unturned
    // layer at zoom 2 keeps hard pixels.
    const bool smooth = m_zoom < 1.0 || (layer.rotate != 0 && layersRotationFilter != Resample::Nearest);
    const bool moved = placement != screen.placement || size() != screen.clientSize || smooth != screen.smooth;
    // A change of placement, client size, smoothing or colours renders again; emptying shown
    // forces alpha to be reapplied to the new colours.
    if (moved || screen.colours.isNull() || screen.rgbKey != bitmap.rgb().cacheKey()) {
        screen.colours = renderOnClient(layerImage(index), placement, smooth);
        screen.rgbKey = bitmap.rgb().cacheKey();
        screen.placement = placement;
        screen.clientSize = size();
        screen.smooth = smooth;
        screen.shown = QImage();
    }
    // Without alpha the colours are returned as they are and shown stays unused.
    if (!bitmap.hasAlpha())
        return screen.colours;
    // A change of the alpha channel alone reuses the rendered colours.
    if (screen.shown.isNull() || screen.alphaKey != bitmap.alpha().cacheKey()) {
        applyAlpha(screen, bitmap.alpha());
        screen.alphaKey = bitmap.alpha().cacheKey();
    }
    return screen.shown;
}

namespace {

// Each of the four 8-bit channels of a premultiplied pixel times alpha / 255, rounded.
inline QRgb MultiplyByAlpha(QRgb pixel, uint alpha)
{
    // Red and blue are handled together as two 8-bit lanes 16 bits apart; x*a + (x*a >> 8) + 128,
    // shifted down by 8, divides by 255 with rounding. Example: channel 255, alpha 128: (32640 +
    // 127 + 128) >> 8 = 128.
    uint redBlue = (pixel & 0x00FF00FF) * alpha;
    redBlue = ((redBlue + ((redBlue >> 8) & 0x00FF00FF) + 0x00800080) >> 8) & 0x00FF00FF;
    uint alphaGreen = ((pixel >> 8) & 0x00FF00FF) * alpha;
    // Alpha and green were shifted down, so their results already sit in the upper byte of each
    // 16-bit lane and the mask keeps them there without a final shift.
    alphaGreen = (alphaGreen + ((alphaGreen >> 8) & 0x00FF00FF) + 0x00800080) & 0xFF00FF00;
    return redBlue | alphaGreen;
}

// Multiplies the drawn colours by the alpha of the bitmap pixel nearest to each
// client pixel's centre. For placements without a turn.
void MultiplyScaledAlpha(QImage& shown, const QImage& alpha, const QTransform& device)
{
    // Only device pixels covered by the layer and inside the image are visited.
    const QRect pixels = device.mapRect(QRectF(alpha.rect())).toAlignedRect().intersected(shown.rect());
    if (pixels.isEmpty())
        return;
    std::vector<int> columns(size_t(pixels.width()));
    for (int x = pixels.left(); x <= pixels.right(); ++x) {
        // Inverts the unturned mapping x' = m11*x + dx at the pixel centre. Example: m11 2, dx 10,
        // x 13 gives floor(3.5 / 2) = 1. Clamping covers edge pixels that rounding the rectangle
        // outward adds.
        const int source = int(std::floor((x + 0.5 - device.dx()) / device.m11()));
        columns[size_t(x - pixels.left())] = std::clamp(source, 0, alpha.width() - 1);
    }
    for (int y = pixels.top(); y <= pixels.bottom(); ++y) {
        const int sourceRow = std::clamp(int(std::floor((y + 0.5 - device.dy()) / device.m22())), 0, alpha.height() - 1);
        const uchar* source = alpha.constScanLine(sourceRow);
        QRgb* target = reinterpret_cast<QRgb*>(shown.scanLine(y)) + pixels.left();
        for (size_t i = 0; i < columns.size(); ++i) {
            const uint a = source[columns[i]];
            // Opaque alpha leaves the pixel as it is; zero alpha clears it to transparent.
            if (a != 255)
                target[i] = a == 0 ? 0 : MultiplyByAlpha(target[i], a);
        }
    }
}

} // namespace

// The layer's alpha channel multiplied into its drawn colours.
void LayerView::applyAlpha(ScreenLayer& screen, const QImage& alpha) const
{
    const QImage& colours = screen.colours;
    if (screen.shown.size() != colours.size() || screen.shown.format() != colours.format()) {
        screen.shown = QImage(colours.size(), colours.format());
        screen.shown.setDevicePixelRatio(colours.devicePixelRatio());
    }
    // A byte copy is valid because the block above gives shown the same size and format as
    // colours.
    std::memcpy(screen.shown.bits(), colours.constBits(), size_t(colours.sizeInBytes()));
    const qreal ratio = colours.devicePixelRatio();
    // The placement maps to logical client pixels; the scale takes it on to the image's device
    // pixels.
    const QTransform device = screen.placement * QTransform::fromScale(ratio, ratio);
    // Translation and scaling only, so the per-pixel nearest lookup applies; turned or sheared
    // layers take the painter path.
    if (device.type() <= QTransform::TxScale) {
        MultiplyScaledAlpha(screen.shown, alpha, device);
        return;
    }
    // Turned layers: the alpha channel, read in place as an 8-bit alpha image
    // (the same layout as its Grayscale8 storage), is drawn over the colours.
    const QImage alphaView(alpha.constBits(), alpha.width(), alpha.height(), alpha.bytesPerLine(),
                           QImage::Format_Alpha8);
    QPainter painter(&screen.shown);
    painter.setRenderHint(QPainter::SmoothPixmapTransform, screen.smooth);
    // DestinationIn scales each covered destination pixel by the drawn alpha, multiplying alpha
    // into the colours.
    painter.setCompositionMode(QPainter::CompositionMode_DestinationIn);
    painter.setTransform(screen.placement);
    painter.drawImage(QPointF(0, 0), alphaView);
}

const QImage& LayerView::composedBase(int topLayer)
{
    std::vector<qint64> keys;
    std::vector<double> opacities;
    for (int i = 0; i < topLayer; ++i) {
        // Calling shownLayer here brings every rendering up to date first; a new rendering or
        // reapplied alpha gives a new cache key, so the comparison below sees it.
        keys.push_back(isDrawn(i) ? shownLayer(i).cacheKey() : 0);
        opacities.push_back(layers().layer(i).opacity);
    }
    const qreal ratio = devicePixelRatioF();
    const QSize pixels = size() * ratio;
    if (m_base.image.size() == pixels && keys == m_base.layerKeys && opacities == m_base.opacities &&
        m_base.background == m_background)
        return m_base.image;
    // RGB32 is enough because the background fill is drawn first, and each drawn layer is then
    // blended over it with its opacity.
    m_base.image = QImage(pixels, QImage::Format_RGB32);
    m_base.image.setDevicePixelRatio(ratio);
    m_base.image.fill(m_background);
    QPainter painter(&m_base.image);
    for (int i = 0; i < topLayer; ++i) {
        if (!isDrawn(i))
            continue;
        painter.setOpacity(layers().layer(i).opacity);
        painter.drawImage(QPointF(0, 0), shownLayer(i));
    }
    m_base.layerKeys = std::move(keys);
    m_base.opacities = std::move(opacities);
    m_base.background = m_background;
    return m_base.image;
}

void LayerView::paintEvent(QPaintEvent*)
{
    if (paintLocked())
        return;
    int top = layers().count() - 1;
    // The top drawn layer is found first; composedBase holds everything below it, and with no
    // drawn layer composedBase(0) is the background alone.
    while (top >= 0 && !isDrawn(top))
        --top;
    QPainter painter(this);
    painter.drawImage(QPointF(0, 0), composedBase(std::max(top, 0)));
    if (top >= 0) {
        const QRect area = clientRectOf(top);
        const qreal ratio = devicePixelRatioF();
        // The shown image has device pixels, so the logical client area is scaled by the ratio to
        // pick its source pixels.
        const QRectF source(area.topLeft() * ratio, area.size() * ratio);
        painter.setOpacity(layers().layer(top).opacity);
        painter.drawImage(QRectF(area), shownLayer(top), source);
        // Reset so that overlayPainter starts drawing at full opacity.
        painter.setOpacity(1.0);
    }
    if (overlayPainter)
        overlayPainter(painter);
}

void LayerView::resizeEvent(QResizeEvent* event)
{
    QWidget::resizeEvent(event);
    if (autoFit)
        fit();
    update();
    // A centred canvas moves with the client's size.
    emit viewChanged(1);
}

void LayerView::refreshLayer(int index)
{
    // Changes are noticed through the images' change counters; dropping the
    // layer's renderings also covers a write made through a kept pixel pointer.
    if (index >= 0 && size_t(index) < m_cache.size())
        m_cache[size_t(index)] = ConvertedLayer{};
    if (index >= 0 && size_t(index) < m_screen.size())
        m_screen[size_t(index)] = ScreenLayer{};
    // The base is dropped too, so the next paint composes again from the fresh renderings.
    m_base = ComposedBase{};
    update();
}

} // namespace platform
