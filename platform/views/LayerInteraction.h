#pragma once
// What the mouse does in a layer view. Attached to one LayerView (as its child
// and event filter), it offers three actions that can be combined:
// - Zoom: a left click zooms in and a right click zooms out about the pointer,
//   the wheel zooms likewise, and a left drag scrolls a canvas larger than the
//   view;
// - MoveLayers: a click selects the top-most layer under the pointer and a
//   drag moves it; the canvas (layer 0) and locked layers never move;
// - RotateLayers: the selected layer shows a grip at each corner, and dragging
//   a grip turns the layer about its turning centre.
// Every selection, move and turn is reported through layerNotified.
#include <QFlags>
#include <QObject>
#include <QPointF>
#include <QPointer>
#include <QPolygonF>

class QMouseEvent;
class QPainter;
class QWheelEvent;

namespace platform {

struct Layer;
class LayerView;

enum class LayerAction : unsigned { None = 0, Zoom = 1, MoveLayers = 2, RotateLayers = 4 };
Q_DECLARE_FLAGS(LayerActions, LayerAction)
Q_DECLARE_OPERATORS_FOR_FLAGS(LayerActions)

class LayerInteraction : public QObject {
    Q_OBJECT
public:
    // Zoom factor of one click or wheel notch, and the zoom's limits.
    static constexpr double kZoomStep = 1.25;
    static constexpr double kMinZoom = 0.01;
    static constexpr double kMaxZoom = 32;
    // Half the side of a turning grip, in screen pixels.
    static constexpr int kGripRadius = 5;
    // A press and release closer than this many screen pixels is a click.
    static constexpr int kClickSlop = 3;

    explicit LayerInteraction(LayerView* view);

    LayerActions actions() const { return m_actions; }
    // Changing the actions ends a drag in progress; without MoveLayers the
    // selection is dropped.
    void setActions(LayerActions actions);

    // When on, a layer that starts to move rises above the others, so that it
    // never slides under a neighbour; the keptOnTop top-most layers stay above it.
    void setRaiseMovedLayers(bool raise, int keptOnTop = 0);

    // The selected layer, -1 when none.
    int selectedLayer() const;

    // The top-most visible layer whose turned rectangle holds the screen point;
    // 0 (the canvas) when no other does, -1 when the view is empty.
    int layerAt(const QPointF& screen) const;
    // The four corners of a layer on the screen, its turn applied, clockwise
    // from its own top-left corner.
    QPolygonF layerOutline(int index) const;
    // The centre a layer turns about, on the screen.
    QPointF turningCentre(int index) const;

signals:
    // A layer was selected by a click, moved or turned.
    void layerNotified(int layer);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    enum class Drag { None, Pending, Scroll, Move, Turn };

    void press(const QMouseEvent& event);
    void move(const QMouseEvent& event);
    void release(const QMouseEvent& event);
    void wheel(const QWheelEvent& event);
    Layer* selectedForChange() const;
    void zoomAt(double factor, const QPointF& screen);
    void scrollBy(const QPointF& screenDelta);
    bool movable(int index) const;
    int gripAt(const QPointF& screen) const;
    void paintSelection(QPainter& painter) const;
    void endDrag();
    int raised(int index);

    QPointer<LayerView> m_view;
    LayerActions m_actions = LayerAction::Zoom;
    int m_selected = -1;
    bool m_raiseMoved = false;
    int m_keptOnTop = 0;
    Drag m_drag = Drag::None;
    Qt::MouseButton m_button = Qt::NoButton;
    QPointF m_pressAt;
    QPointF m_lastAt;
    QPoint m_startPos;
    double m_startRotate = 0;
    double m_startAngle = 0;
};

} // namespace platform
