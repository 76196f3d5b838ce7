#pragma once
// An ordered stack of picture layers over a canvas (layer 0). Each layer has a
// position on the canvas and may be turned about a centre given as fractions
// of its own size; positive angles turn counter-clockwise, as on paper.
#include "platform/imaging/Bitmap.h"

#include <QPoint>
#include <vector>

namespace platform {

struct Layer {
    Bitmap bitmap;
    QPoint pos;                  // top-left corner in canvas pixels
    double rotate = 0;           // degrees, positive counter-clockwise
    double rotateCenterX = 0.5;  // turning centre as a fraction of the width
    double rotateCenterY = 0.5;  // ... and of the height
    double opacity = 1.0;        // 0 transparent .. 1 opaque
    bool visible = true;
    bool locked = false;         // the user cannot move or select it
    bool visibleBox = true;      // a frame is drawn around it in the view
    bool useResampleFilter = true;
};

class LayerStack {
public:
    int count() const { return int(m_layers.size()); }
    bool isEmpty() const { return m_layers.empty(); }
    Layer& layer(int index) { return m_layers.at(size_t(index)); }
    const Layer& layer(int index) const { return m_layers.at(size_t(index)); }

    // Appends a layer holding the bitmap; returns its index and makes it current.
    int add(const Bitmap& bitmap);
    void remove(int index);
    // Moves a layer to another place in the order; the current layer stays the same layer.
    void move(int from, int to);
    void clear();

    int current() const { return m_current; }
    void setCurrent(int index);

    // A value copy of every layer; restore puts exactly that state back.
    std::vector<Layer> snapshot() const { return m_layers; }
    void restore(const std::vector<Layer>& layers);

private:
    std::vector<Layer> m_layers;
    int m_current = -1;
};

// Draws every visible layer above layer 0, in order, onto a copy of layer 0's
// bitmap, with its position, turn and opacity: the picture the layers show.
// The result has no alpha channel; empty when there are no layers.
Bitmap ComposeLayers(const LayerStack& layers);

// True when ComposeLayers draws every layer above the canvas as a plain copy of
// its pixels (no turn, full opacity, no alpha), so that each row of the
// composition can be made on its own, without the whole picture.
bool ComposesByRows(const LayerStack& layers);
// Writes row y of ComposeLayers(layers) into row: RGB888, the canvas's width.
// Only for layers that compose by rows.
void ComposeRow(const LayerStack& layers, int y, uchar* row);

} // namespace platform
