/*
 * Filters mouse and wheel events on a LayerView to select, move and turn layers and to scroll and
 * zoom the canvas, and chains into the view's overlay painter to draw the selected layer's outline
 * and corner grips. A press picks the drag mode (Turn, Move or Pending), a move turns Pending into
 * Scroll once past kClickSlop, and a release ends the drag, zooming when it was still Pending.
 * Layer 0 is the canvas: it can be picked but never moved or turned, and its size bounds
 * scrolling.
 */
#include "platform/views/LayerInteraction.h"

#include "platform/views/LayerView.h"

#include <QMouseEvent>
#include <QPainter>
#include <QTransform>
#include <QWheelEvent>
#include <algorithm>
#include <cmath>
#include <numbers>

namespace platform {

namespace {

// Where a layer's own pixels lie on the canvas: moved to its position, then
// turned about its centre (positive angles counter-clockwise, hence Qt's minus).
QTransform placementOnCanvas(const Layer& layer)
{
    QTransform placement;
    placement.translate(layer.pos.x(), layer.pos.y());
    if (layer.rotate != 0) {
        // rotateCenterX/Y scale the bitmap size: 0.5, 0.5 on a 200x100 bitmap turns about (100,
        // 50). The surrounding translations make the turn happen about that point in the layer's
        // own pixels.
        const QPointF centre(layer.rotateCenterX * layer.bitmap.width(), layer.rotateCenterY * layer.bitmap.height());
        placement.translate(centre.x(), centre.y());
        placement.rotate(-layer.rotate);
        placement.translate(-centre.x(), -centre.y());
    }
    return placement;
}

// Direction from centre to point in degrees, counter-clockwise on the screen
// (whose y axis points down).
double screenAngle(const QPointF& centre, const QPointF& point)
{
    // The y difference is negated because screen y points down: a point straight above the centre
    // gives 90 degrees.
    return std::atan2(centre.y() - point.y(), point.x() - centre.x()) * 180 / std::numbers::pi;
}

// A scroll position that keeps the canvas covering the view on each axis
// where it is larger than the view, and 0 where it is not.
double clampedScroll(double scroll, double canvas, double client, double zoom)
{
    // Canvas 1000, view 400 and zoom 2 show 200 canvas pixels, so the scroll is kept within 0 to
    // 800.
    const double hidden = canvas - client / zoom;
    return hidden > 0 ? std::clamp(scroll, 0.0, hidden) : 0.0;
}

} // namespace

LayerInteraction::LayerInteraction(LayerView* view) : QObject(view), m_view(view)
{
    view->installEventFilter(this);
    // Any earlier overlay painter still runs first, and the selection is drawn over it.
    auto previous = view->overlayPainter;
    view->overlayPainter = [this, previous](QPainter& painter) {
        if (previous)
            previous(painter);
        paintSelection(painter);
    };
}

void LayerInteraction::setActions(LayerActions actions)
{
    if (actions == m_actions)
        return;
    m_actions = actions;
    // Any running drag stops, so a drag begun under the old actions cannot continue under the new
    // ones.
    endDrag();
    if (!(actions & LayerAction::MoveLayers))
        m_selected = -1;
    if (m_view)
        m_view->update();
}

// The selected layer of the stack the view shows, to be moved or turned; null
// when the view no longer shows it.
Layer* LayerInteraction::selectedForChange() const
{
    LayerStack* shown = m_view ? m_view->shownLayers() : nullptr;
    // The stack may have shrunk since the selection was made, so the index is checked again.
    return shown && m_selected >= 0 && m_selected < shown->count() ? &shown->layer(m_selected) : nullptr;
}

int LayerInteraction::selectedLayer() const
{
    // An index beyond the current stack reads as -1; a stored -1 passes through unchanged.
    return m_view && m_selected < m_view->layers().count() ? m_selected : -1;
}

int LayerInteraction::layerAt(const QPointF& screen) const
{
    if (!m_view || m_view->layers().isEmpty())
        return -1;
    const LayerStack& layers = m_view->layers();
    const QPointF onCanvas = m_view->screenToBitmap(screen);
    // Layers are tried from the top, stopping above layer 0. Layer 0 is returned whenever no upper
    // layer is hit, even outside the canvas.
    for (int i = layers.count() - 1; i > 0; --i) {
        const Layer& layer = layers.layer(i);
        if (!layer.visible || layer.bitmap.isEmpty())
            continue;
        // The point is mapped into the layer's own pixels, so a turned layer is hit by its turned
        // shape.
        const QPointF own = placementOnCanvas(layer).inverted().map(onCanvas);
        if (QRectF(layer.bitmap.rect()).contains(own))
            return i;
    }
    return 0;
}

QPolygonF LayerInteraction::layerOutline(int index) const
{
    if (!m_view || index < 0 || index >= m_view->layers().count())
        return {};
    const Layer& layer = m_view->layers().layer(index);
    const QPolygonF corners = placementOnCanvas(layer).map(QPolygonF(QRectF(layer.bitmap.rect())));
    QPolygonF screen;
    // The rectangle's polygon repeats its first corner to close; only the four corners are mapped,
    // so grip indices run from 0 to 3.
    for (int i = 0; i < 4; ++i)
        screen << m_view->bitmapToScreen(corners.at(i));
    return screen;
}

QPointF LayerInteraction::turningCentre(int index) const
{
    // This needs a view and a valid index; callers reach it only after movable() or gripAt() has
    // passed.
    const Layer& layer = m_view->layers().layer(index);
    const QPointF centre(layer.rotateCenterX * layer.bitmap.width(), layer.rotateCenterY * layer.bitmap.height());
    return m_view->bitmapToScreen(placementOnCanvas(layer).map(centre));
}

bool LayerInteraction::movable(int index) const
{
    return m_view && index > 0 && index < m_view->layers().count() && !m_view->layers().layer(index).locked;
}

int LayerInteraction::gripAt(const QPointF& screen) const
{
    const int selected = selectedLayer();
    // A corner counts as hit inside a square of kGripRadius around it, and its index is returned.
    if (!(m_actions & LayerAction::RotateLayers) || !movable(selected))
        return -1;
    const QPolygonF outline = layerOutline(selected);
    for (int i = 0; i < outline.size(); ++i) {
        const QPointF distance = screen - outline.at(i);
        if (std::abs(distance.x()) <= kGripRadius && std::abs(distance.y()) <= kGripRadius)
            return i;
    }
    return -1;
}

void LayerInteraction::press(const QMouseEvent& event)
{
    const QPointF at = event.position();
    m_button = event.button();
    m_pressAt = at;
    m_lastAt = at;
    // Grips are tried before picking, so a press on a corner turns the selected layer even when
    // another layer lies under the pointer.
    if (m_button == Qt::LeftButton && gripAt(at) >= 0) {
        const Layer& layer = m_view->layers().layer(m_selected);
        m_startRotate = layer.rotate;
        m_startAngle = screenAngle(turningCentre(m_selected), at);
        m_drag = Drag::Turn;
        m_view->setCursor(Qt::ClosedHandCursor);
        return;
    }
    if ((m_actions & LayerAction::MoveLayers) && !m_view->layers().isEmpty()) {
        // Any button picks and reports a layer, but only the left button starts a move.
        m_selected = layerAt(at);
        m_view->update();
        emit layerNotified(m_selected);
        // The listener may have changed the actions.
        if ((m_actions & LayerAction::MoveLayers) && m_button == Qt::LeftButton && movable(m_selected)) {
            // raised may reorder the stack, so the selection follows the layer to its new index.
            m_selected = raised(m_selected);
            m_startPos = m_view->layers().layer(m_selected).pos;
            m_drag = Drag::Move;
            m_view->setCursor(Qt::SizeAllCursor);
        }
        return;
    }
    if (m_actions & LayerAction::Zoom)
        m_drag = Drag::Pending;
}

void LayerInteraction::setRaiseMovedLayers(bool raise, int keptOnTop)
{
    m_raiseMoved = raise;
    m_keptOnTop = std::max(0, keptOnTop);
}

// Puts a layer about to move just below the layers kept on top; returns its new index.
int LayerInteraction::raised(int index)
{
    LayerStack* layers = m_view->shownLayers();
    if (!layers)
        return index;
    // With 5 layers and 1 kept on top, top is 3: layer 1 moves to index 3 and the layers above it
    // shift down.
    const int top = layers->count() - 1 - m_keptOnTop;
    if (!m_raiseMoved || index >= top)
        return index;
    layers->move(index, top);
    m_view->refresh();
    return top;
}

void LayerInteraction::move(const QMouseEvent& event)
{
    const QPointF at = event.position();
    switch (m_drag) {
    case Drag::Pending:
        // A press that stays within kClickSlop stays a click, and only the left button scrolls.
        if (m_button != Qt::LeftButton || (at - m_pressAt).manhattanLength() <= kClickSlop)
            return;
        m_drag = Drag::Scroll;
        m_view->setCursor(Qt::ClosedHandCursor);
        scrollBy(at - m_lastAt);
        break;
    case Drag::Scroll:
        scrollBy(at - m_lastAt);
        break;
    case Drag::Move: {
        // The shift is taken from the press point, so rounding does not build up; at zoom 2, a
        // 10-pixel drag moves the layer 5 canvas pixels.
        const QPointF shift = (at - m_pressAt) / m_view->zoom();
        if (Layer* layer = selectedForChange())
            layer->pos = m_startPos + shift.toPoint();
        m_view->update();
        break;
    }
    case Drag::Turn: {
        if (Layer* layer = selectedForChange())
            layer->rotate = m_startRotate + screenAngle(turningCentre(m_selected), at) - m_startAngle;
        m_view->update();
        break;
    }
    case Drag::None:
        break;
    }
    m_lastAt = at;
}

void LayerInteraction::release(const QMouseEvent& event)
{
    // The mode is copied first because endDrag resets it.
    const Drag drag = m_drag;
    endDrag();
    // A click without a drag zooms in with the left button and out with the right, and only when
    // the pressed button is released.
    if (drag == Drag::Pending && event.button() == m_button) {
        if (m_button == Qt::LeftButton)
            zoomAt(kZoomStep, event.position());
        else if (m_button == Qt::RightButton)
            zoomAt(1 / kZoomStep, event.position());
    }
    // The layer is reported only when the pointer actually moved.
    if ((drag == Drag::Move || drag == Drag::Turn) && event.position() != m_pressAt)
        emit layerNotified(m_selected);
}

void LayerInteraction::wheel(const QWheelEvent& event)
{
    // One notch is 120 units; half a notch zooms by the square root of kZoomStep.
    const double notches = event.angleDelta().y() / 120.0;
    if (notches != 0)
        zoomAt(std::pow(kZoomStep, notches), event.position());
}

void LayerInteraction::zoomAt(double factor, const QPointF& screen)
{
    // The canvas point under the pointer is recorded before zooming, and the scroll then brings it
    // back under the pointer.
    const QPointF fixed = m_view->screenToBitmap(screen);
    m_view->setZoom(std::clamp(m_view->zoom() * factor, kMinZoom, kMaxZoom));
    scrollBy(screen - m_view->bitmapToScreen(fixed));
}

// Scrolls so that the content moves by screenDelta (a drag to the right shows
// what lay to the left), within the canvas.
void LayerInteraction::scrollBy(const QPointF& screenDelta)
{
    if (m_view->layers().isEmpty())
        return;
    const QSizeF canvas = m_view->layers().layer(0).bitmap.size();
    const double zoom = m_view->zoom();
    // Dividing by the zoom turns screen pixels into canvas pixels; subtracting makes a drag to the
    // right show what lay to the left.
    const QPointF wanted = m_view->scrollPos() - screenDelta / zoom;
    const QPointF scroll(clampedScroll(wanted.x(), canvas.width(), m_view->width(), zoom),
                         clampedScroll(wanted.y(), canvas.height(), m_view->height(), zoom));
    if (scroll != m_view->scrollPos())
        m_view->setScrollPos(scroll);
}

void LayerInteraction::endDrag()
{
    if (m_drag != Drag::None && m_view)
        m_view->unsetCursor();
    m_drag = Drag::None;
}

void LayerInteraction::paintSelection(QPainter& painter) const
{
    const int selected = selectedLayer();
    if (!(m_actions & LayerAction::MoveLayers) || !movable(selected))
        return;
    const QPolygonF outline = layerOutline(selected);
    painter.save();
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setBrush(Qt::NoBrush);
    painter.setPen(QPen(Qt::white, 1, Qt::SolidLine));
    painter.drawPolygon(outline);
    painter.setPen(QPen(Qt::black, 1, Qt::DashLine));
    painter.drawPolygon(outline);
    if (m_actions & LayerAction::RotateLayers) {
        painter.setPen(QPen(Qt::black, 1));
        painter.setBrush(Qt::white);
        for (const QPointF& corner : outline)
            painter.drawEllipse(corner, kGripRadius, kGripRadius);
    }
    painter.restore();
}

bool LayerInteraction::eventFilter(QObject* watched, QEvent* event)
{
    // With no actions enabled, every event passes through untouched.
    if (watched != m_view || m_actions == LayerAction::None)
        return QObject::eventFilter(watched, event);
    switch (event->type()) {
    case QEvent::MouseButtonPress:
        // A second button pressed during a drag is swallowed without changing the drag.
        if (m_drag == Drag::None)
            press(*static_cast<QMouseEvent*>(event));
        return true;
    case QEvent::MouseMove:
        move(*static_cast<QMouseEvent*>(event));
        return false; // others may follow the pointer too
    case QEvent::MouseButtonRelease:
        release(*static_cast<QMouseEvent*>(event));
        return true;
    case QEvent::Wheel:
        if (m_actions & LayerAction::Zoom) {
            wheel(*static_cast<QWheelEvent*>(event));
            return true;
        }
        return false;
    default:
        return QObject::eventFilter(watched, event);
    }
}

} // namespace platform
