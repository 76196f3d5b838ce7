#pragma once
// A widget showing a layer stack with zoom and scrolling. The stack belongs to
// whoever gives it (an engine module); the view only draws it and must be given
// another stack, or none, before that one goes away. The canvas is layer 0;
// "bitmap" coordinates below are canvas pixels, "screen" coordinates are the
// widget's client pixels.
#include "platform/imaging/LayerStack.h"

#include <QColor>
#include <QImage>
#include <QPointer>
#include <QRectF>
#include <QTransform>
#include <QWidget>
#include <functional>
#include <vector>

namespace platform {

class LayerView : public QWidget {
    Q_OBJECT
public:
    explicit LayerView(QWidget* parent = nullptr);

    // Shows the given stack from now on; null shows nothing.
    void setLayers(LayerStack* layers);
    bool showsLayers(const LayerStack* layers) const { return m_shown == layers; }
    // The stack shown, for code that changes it through the view (moving a
    // layer with the mouse); null when the view was given none.
    LayerStack* shownLayers() const { return m_shown; }
    // The stack shown; an empty stack when the view was given none.
    const LayerStack& layers() const;

    // Zoom as a factor (1 = one screen pixel per bitmap pixel).
    double zoom() const { return m_zoom; }
    void setZoom(double zoom);
    // Scroll position: the bitmap point shown at the client's top-left corner
    // when the canvas is larger than the client.
    QPointF scrollPos() const { return m_scroll; }
    void setScrollPos(const QPointF& bitmapPoint);
    // Zooms so that the whole canvas fits the client and centres it; with a
    // fit area, so that that area (which may reach beyond the canvas) shows
    // too around the centred canvas.
    void fit();
    void setFitArea(const QRectF& bitmapArea) { m_fitArea = bitmapArea; }
    QRectF fitArea() const { return m_fitArea; }
    // The largest zoom at which a canvas centred in a client of the given size
    // shows the whole area (bitmap coordinates) as well.
    [[nodiscard]] static double FitZoom(const QSizeF& canvas, const QRectF& area, const QSizeF& client);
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

    // Called with the layers' content changed: repaints. Cached renderings follow
    // each bitmap's content through QImage's cache keys, which change on every
    // write access, so a layer is redrawn only when it really changed.
    void refresh();

    // Drawn after the layers, in screen coordinates.
    std::function<void(QPainter&)> overlayPainter;

    // Settings for turned layers and alpha, kept for the image operations.
    Resample layersRotationFilter = Resample::Bilinear;
    bool layersRotationAntialias = true;
    bool layersRotationDelayFilterOnPreview = false;
    bool enableAlphaChannel = true;
    // Fit again whenever the view is resized.
    bool autoFit = false;

    // Drops the cached rendering of one layer only (its pixels changed) and repaints.
    void refreshLayer(int index);

signals:
    // Tells listeners such as rulers that the view changed: changeCode 1 after a
    // zoom, a fit, a resize or a rebuild of the layers, 0 after scrolling. The
    // view emits it for its own zoom, scroll and size changes; code that
    // rebuilds the layers emits it itself.
    void viewChanged(int changeCode);

protected:
    void paintEvent(QPaintEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;

private:
    // One layer drawn over the whole client at the current zoom and scroll: only
    // the visible part of the bitmap is rendered. Kept until the layer's content
    // or placement changes; a change of the alpha channel alone (the crop mask
    // while a line is dragged) reuses the drawn colours and only reapplies alpha.
    struct ScreenLayer {
        QImage colours;        // the layer's RGB as drawn, transparent around it
        QImage shown;          // colours with the layer's alpha channel applied
        qint64 rgbKey = 0;
        qint64 alphaKey = 0;
        QTransform placement;  // bitmap pixels to client pixels
        QSize clientSize;
        bool smooth = false;
    };
    // A full-size RGB32 copy of a layer's colours, converted once per content.
    struct ConvertedLayer {
        QImage image;
        qint64 rgbKey = 0;
    };

    // The background and every layer below the top one, composed once and
    // reused while none of them changes, so that a change of the top layer
    // alone (the crop mask) costs one copy and one blend.
    struct ComposedBase {
        QImage image;
        std::vector<qint64> layerKeys; // cache key of each drawn layer, 0 when not drawn
        std::vector<double> opacities;
        QColor background;
    };

    QPointF origin() const;
    QSizeF canvasSize() const;
    const QImage& layerImage(int index);
    QTransform layerPlacement(const Layer& layer) const;
    bool isDrawn(int index) const;
    QRect clientRectOf(int index) const;
    const QImage& shownLayer(int index);
    const QImage& composedBase(int topLayer);
    QImage renderOnClient(const QImage& source, const QTransform& placement, bool smooth) const;
    void applyAlpha(ScreenLayer& screen, const QImage& alpha) const;

    LayerStack* m_shown = nullptr;
    std::vector<ConvertedLayer> m_cache;
    std::vector<ScreenLayer> m_screen;
    ComposedBase m_base;
    QColor m_background = QColor(0x80, 0x80, 0x80);
    double m_zoom = 1.0;
    QRectF m_fitArea;
    QPointF m_scroll;
    int m_paintLocks = 0;
};

// How an owner of layers hands them to a view: the view held in shownBy stops
// showing them (unless it shows another stack by now), view shows them from now
// on and shownBy holds it. A null view leaves them shown nowhere.
void ShowLayersIn(QPointer<LayerView>& shownBy, LayerView* view, LayerStack& layers);

} // namespace platform
