/*
 * Keeps an ordered list of layers with one current index, and flattens them onto the bitmap of
 * layer 0, which sets the picture's size. Each later layer is drawn over the ones before it, in
 * list order. ComposeLayers builds the whole picture, painting any layer that is turned,
 * translucent or has alpha. When ComposesByRows holds, ComposeRow gives one row at a time by plain
 * byte copies, so a caller can stream rows without a second whole picture.
 */
#include "platform/imaging/LayerStack.h"

#include <QPainter>
#include <algorithm>
#include <cstring>

namespace platform {

int LayerStack::add(const Bitmap& bitmap)
{
    Layer layer;
    layer.bitmap = bitmap;
    m_layers.push_back(std::move(layer));
    // The added layer becomes the current one.
    m_current = count() - 1;
    return m_current;
}

void LayerStack::remove(int index)
{
    m_layers.erase(m_layers.begin() + index);
    // Keeps current in range: with 3 layers and current 2, removing any layer leaves current 1;
    // emptying the list leaves -1.
    m_current = std::min(m_current, count() - 1);
}

void LayerStack::move(int from, int to)
{
    if (from == to)
        return;
    const auto at = [this](int index) { return m_layers.begin() + index; };
    // Moves one layer and shifts the ones between: [A,B,C,D] with from 1, to 3 gives [A,C,D,B].
    if (from < to)
        std::rotate(at(from), at(from + 1), at(to + 1));
    else
        std::rotate(at(to), at(from), at(from + 1));
    // Keeps current on the same layer: in that move, a current of 2 (C) becomes 1.
    if (m_current == from)
        m_current = to;
    else if (from < to && m_current > from && m_current <= to)
        --m_current;
    else if (to < from && m_current >= to && m_current < from)
        ++m_current;
}

void LayerStack::clear()
{
    m_layers.clear();
    m_current = -1;
}

void LayerStack::setCurrent(int index)
{
    if (index >= 0 && index < count())
        m_current = index;
}

void LayerStack::restore(const std::vector<Layer>& layers)
{
    m_layers = layers;
    // Clamps current into the new list; an empty list gives -1.
    m_current = std::min(std::max(m_current, 0), count() - 1);
}

namespace {

bool isPlainCopy(const Layer& layer)
{
    // Only such layers are copied by bytes instead of painted.
    return layer.rotate == 0 && layer.opacity >= 1.0 && !layer.bitmap.hasAlpha();
}

bool isDrawnOver(const Layer& layer)
{
    return layer.visible && !layer.bitmap.isEmpty();
}

// Same placement as the view's painting: move to the position, then turn about
// the centre (positive angles counter-clockwise, hence Qt's negative).
void paintLayer(QPainter& painter, const Layer& layer)
{
    painter.save();
    painter.translate(layer.pos);
    if (layer.rotate != 0) {
        // The turning centre is stored as fractions of the bitmap's width and height.
        const QPointF centre(layer.rotateCenterX * layer.bitmap.width(), layer.rotateCenterY * layer.bitmap.height());
        painter.translate(centre);
        painter.rotate(-layer.rotate);
        painter.translate(-centre);
    }
    painter.setOpacity(std::clamp(layer.opacity, 0.0, 1.0));
    painter.drawImage(QPointF(0, 0), layer.bitmap.toImage());
    painter.restore();
}

} // namespace

Bitmap ComposeLayers(const LayerStack& layers)
{
    if (layers.isEmpty())
        return {};
    Bitmap canvas = layers.layer(0).bitmap;
    // Alpha is turned off on the copy of layer 0 before anything is drawn over it.
    canvas.setAlphaEnabled(false);
    // An empty base layer is returned as it is, with nothing drawn over it.
    if (canvas.isEmpty())
        return canvas;
    for (int i = 1; i < layers.count(); ++i) {
        const Layer& layer = layers.layer(i);
        if (!isDrawnOver(layer))
            continue;
        if (isPlainCopy(layer)) {
            layer.bitmap.copyRectTo(canvas, layer.bitmap.rect(), layer.pos);
            continue;
        }
        QPainter painter(&canvas.rgb());
        painter.setRenderHint(QPainter::SmoothPixmapTransform);
        paintLayer(painter, layer);
    }
    return canvas;
}

bool ComposesByRows(const LayerStack& layers)
{
    // Starts at 1: layer 0 is the canvas itself, never drawn over anything.
    for (int i = 1; i < layers.count(); ++i) {
        const Layer& layer = layers.layer(i);
        if (isDrawnOver(layer) && !isPlainCopy(layer))
            return false;
    }
    return true;
}

void ComposeRow(const LayerStack& layers, int y, uchar* row)
{
    const QImage& canvas = layers.layer(0).bitmap.rgb();
    const int width = canvas.width();
    std::memcpy(row, canvas.constScanLine(y), size_t(3 * width));
    for (int i = 1; i < layers.count(); ++i) {
        const Layer& layer = layers.layer(i);
        const QImage& rgb = layer.bitmap.rgb();
        const int sourceY = y - layer.pos.y();
        if (!isDrawnOver(layer) || sourceY < 0 || sourceY >= rgb.height())
            continue;
        // Clips the layer to the canvas: at x -5 with width 10, columns 0 to 5 are written from
        // source column 5.
        const int from = std::max(0, layer.pos.x());
        const int to = std::min(width, layer.pos.x() + rgb.width());
        if (from < to)
            std::memcpy(row + 3 * from, rgb.constScanLine(sourceY) + 3 * (from - layer.pos.x()), size_t(3 * (to - from)));
    }
}

} // namespace platform
