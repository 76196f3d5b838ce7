#pragma once
// A widget showing a layer stack with zoom and scrolling. The canvas is layer 0;
// "bitmap" coordinates below are canvas pixels, "screen" coordinates are the
// widget's client pixels.
#include "platform/LayerStack.h"

#include <QColor>
#include <QImage>
#include <QWidget>
#include <functional>
#include <vector>

namespace platform {

class LayerView : public QWidget {
    Q_OBJECT
public:
    explicit LayerView(QWidget* parent = nullptr);

    LayerStack& layers() { return m_layers; }
    const LayerStack& layers() const { return m_layers; }
    // The current layer's bitmap; an empty view gets one empty layer first.
    Bitmap& currentBitmap();

    // Zoom as a factor (1 = one screen pixel per bitmap pixel).
    double zoom() const { return m_zoom; }
    void setZoom(double zoom);
    // Scroll position: the bitmap point shown at the client's top-left corner
    // when the canvas is larger than the client.
    QPointF scrollPos() const { return m_scroll; }
    void setScrollPos(const QPointF& bitmapPoint);
    // Zooms so that the whole canvas fits the client and centres it.
    void fit();
    // Back to zoom 1, no scrolling.
    void resetState();

    int xScr2Bmp(int x) const;
    int yScr2Bmp(int y) const;
    double xBmp2Scr(double x) const;
    double yBmp2Scr(double y) const;
    QPointF screenToBitmap(const QPointF& point) const;
    QPointF bitmapToScreen(const QPointF& point) const;

    QColor backgroundColor() const { return m_background; }
    void setBackgroundColor(const QColor& color);

    // Painting is suspended while the lock count is above zero.
    void lockPaint() { ++m_paintLocks; }
    void unlockPaint();
    bool paintLocked() const { return m_paintLocks > 0; }

    // Called with the layers' content changed: drops cached renderings and repaints.
    void refresh();

    // Drawn after the layers, in screen coordinates.
    std::function<void(QPainter&)> overlayPainter;

    // Settings for turned layers and alpha, kept for the image operations.
    Resample layersRotationFilter = Resample::Bilinear;
    bool layersRotationAntialias = true;
    bool layersRotationDelayFilterOnPreview = false;
    bool enableAlphaChannel = true;

signals:
    // Tells listeners such as rulers that the view changed: changeCode 1 after a
    // zoom or a rebuild of the layers, 0 after scrolling. Emitted by the code
    // that made the change.
    void viewChanged(int changeCode);

protected:
    void paintEvent(QPaintEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;

private:
    QPointF origin() const;
    QSizeF canvasSize() const;
    const QImage& layerImage(int index);

    LayerStack m_layers;
    std::vector<QImage> m_cache;
    QColor m_background = QColor(0x80, 0x80, 0x80);
    double m_zoom = 1.0;
    QPointF m_scroll;
    int m_paintLocks = 0;
};

} // namespace platform
