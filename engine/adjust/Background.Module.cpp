/*
 * Runs background replacement on a layer view. Connect adds a background layer whose alpha is the
 * mask (2), a trace layer (3) and a brush cursor layer (4) above the first two layers, and an
 * event filter takes the view's mouse presses and moves. Disconnect strips every layer from index
 * 2 up and gives back the view's mouse tracking. Brush strokes paint or erase the trace, and
 * CleanBackground turns the area cut off from the bottom into mask and reference colour.
 * PrepareReplaceBackground, PerformReplaceBackground and BlurReplaceBackground then refine the
 * mask inside the traced band, restoring from FMaskStates each time. Apply merges the background
 * onto layer 0.
 */
#include "engine/adjust/Background.Module.h"

#include "kit/ErrorBoundary.h"
#include "platform/imaging/Filters.h"
#include "platform/imaging/ImageFile.h"
#include "platform/views/LayerView.h"
#include "platform/imaging/Selection.h"

#include <QColor>
#include <QEvent>
#include <QMouseEvent>
#include <QPainter>
#include <algorithm>
#include <cmath>
#include <cstdlib>

namespace {

// How strongly the traced outline shows over the picture.
constexpr double kTraceOpacity = 125.0 / 255.0;
// Opacity of the brush cursor layer, so the picture stays visible under it.
constexpr double kBrushOpacity = 0.5;
// The brush's diameter as a share of the picture's larger side.
constexpr double kBrushShare = 0.04;
// Width in pixels of the brush's soft edge.
constexpr int kBrushFeather = 8;

// Fields are given blue, green, red in that order; PerformReplaceBackground builds its pixels in
// the same order.
TRGB toTRGB(QRgb color)
{
    return TRGB{quint8(qBlue(color)), quint8(qGreen(color)), quint8(qRed(color))};
}

// Colour and alpha are set in separate steps; Connect passes alpha 0, so new layers start fully
// transparent.
platform::Bitmap filledBitmap(const QSize& size, const QColor& color, quint8 alpha)
{
    platform::Bitmap bitmap(size.width(), size.height());
    bitmap.fill(color);
    bitmap.fillAlpha(alpha);
    return bitmap;
}

} // namespace

float ColorDistance(const TRGB& a, const TRGB& b)
{
    // Differences are taken in double so unsigned channels cannot wrap. Example: red 200 against
    // 180, green and blue equal: the larger red is 128 or more, so sqrt(3 * 400) ≈ 34.6.
    const double dr = double(a.r) - b.r;
    const double dg = double(a.g) - b.g;
    const double db = double(a.b) - b.b;
    if (std::max(a.r, b.r) < 128)
        return float(std::sqrt(2 * dr * dr + 4 * dg * dg + 3 * db * db));
    return float(std::sqrt(3 * dr * dr + 4 * dg * dg + 2 * db * db));
}

// The newest state moves to slot 1 and the count stops at 2. After two saves of the same bitmap,
// both slots hold it.
void TBackgroundModule::TwoStates::save(const platform::Bitmap& state)
{
    m_states[1] = std::move(m_states[0]);
    m_states[0] = state;
    m_count = std::min(m_count + 1, 2);
}

// A position beyond the saved count falls back to the oldest one held. Callers must check isEmpty
// first, as restoreBackground does.
const platform::Bitmap& TBackgroundModule::TwoStates::at(int position) const
{
    return m_states[size_t(std::min(position, m_count - 1))];
}

TBackgroundModule::TBackgroundModule(QObject* owner) : QObject(owner) {}

TBackgroundModule::~TBackgroundModule()
{
    Disconnect();
}

platform::LayerView* TBackgroundModule::WorkImgView() const
{
    return FWorkImgView;
}

bool TBackgroundModule::connected() const
{
    // Every public operation returns early unless the stack holds the brush layer, meaning at
    // least five layers.
    return FWorkImgView && FLayers && FLayers->count() > kBrushLayer;
}

platform::Bitmap& TBackgroundModule::layerBitmap(int index)
{
    return FLayers->layer(index).bitmap;
}

void TBackgroundModule::setCurrent(int index)
{
    FLayers->setCurrent(index);
}

void TBackgroundModule::Connect(platform::LayerView* WorkImgView)
{
    // Disconnecting first gives an earlier view back its filter, mouse tracking and layers.
    if (FWorkImgView)
        Disconnect();
    if (!WorkImgView || !WorkImgView->shownLayers() || WorkImgView->shownLayers()->isEmpty())
        return;
    FWorkImgView = WorkImgView;
    FLayers = WorkImgView->shownLayers();
    // The old tracking state is kept for Disconnect. Tracking is switched on so the brush cursor
    // follows the pointer with no button down.
    FWorkImgViewMouseTracking = WorkImgView->hasMouseTracking();
    WorkImgView->installEventFilter(this);
    WorkImgView->setMouseTracking(true);
    platform::LayerStack& layers = *FLayers;
    const QSize size = layers.layer(0).bitmap.size();
    // Only missing layers are added. With the two adjust layers present, they land at 2, 3 and 4,
    // sized like layer 0.
    if (layers.count() < 3) {
        platform::Layer& background = layers.layer(layers.add(filledBitmap(size, Qt::white, 0)));
        background.locked = true;
        background.visibleBox = false;
    }
    if (layers.count() < 4) {
        platform::Layer& trace = layers.layer(layers.add(filledBitmap(size, Qt::black, 0)));
        trace.opacity = kTraceOpacity;
        trace.locked = true;
        trace.visibleBox = false;
    }
    if (layers.count() < 5) {
        // A 1×1 transparent placeholder; SetBrush gives the brush its real shape.
        platform::Layer& brush = layers.layer(layers.add(filledBitmap(QSize(1, 1), Qt::black, 0)));
        brush.opacity = kBrushOpacity;
        brush.visibleBox = false;
    }
    // The reference colour, selection and saved mask states belong to one connection, so they are
    // reset here.
    FBGAvgRGB = TRGB{255, 255, 255};
    FSelection = QImage();
    FMaskStates.clear();
    WorkImgView->refresh();
}

void TBackgroundModule::Disconnect()
{
    if (!FWorkImgView)
        return;
    FSelection = QImage();
    FWorkImgView->removeEventFilter(this);
    if (FLayers) {
        // Removes every layer above index 1, whatever this module added.
        while (FLayers->count() > kBackgroundLayer)
            FLayers->remove(FLayers->count() - 1);
        FLayers->setCurrent(0);
    }
    FLayers = nullptr;
    FWorkImgView->setMouseTracking(FWorkImgViewMouseTracking);
    FWorkImgView->refresh();
    // The pointer is cleared last, because the tracking and refresh calls above still go through
    // it.
    FWorkImgView = nullptr;
    FMaskStates.clear();
}

void TBackgroundModule::SetBrush(TColor Color)
{
    if (!connected())
        return;
    const platform::Bitmap& picture = layerBitmap(0);
    // The diameter is 4% of the larger side. A 3000×2000 picture gives 120; a 10-pixel side gives
    // 0.4, which rounds to 0, hence the floor of 1.
    FBrushSize = int(RoundHalfEven(kBrushShare * std::max(picture.width(), picture.height())));
    FBrushSize = std::max(FBrushSize, 1);
    QImage disc(FBrushSize, FBrushSize, QImage::Format_ARGB32);
    disc.fill(Qt::transparent);
    {
        QPainter painter(&disc);
        painter.setRenderHint(QPainter::Antialiasing);
        painter.setPen(Qt::NoPen);
        painter.setBrush(TColorToQColor(Color));
        painter.drawEllipse(QRectF(0, 0, FBrushSize, FBrushSize));
    }
    platform::Bitmap brush = platform::Bitmap::fromImage(disc);
    // The disc's antialiased alpha gives the shape; the fill makes every pixel's colour the brush
    // colour.
    brush.fill(TColorToQColor(Color));
    platform::featherAlphaEdges(brush, kBrushFeather);
    platform::Layer& layer = FLayers->layer(kBrushLayer);
    layer.bitmap = brush;
    layer.visible = true;
    FWorkImgView->refreshLayer(kBrushLayer);
}

void TBackgroundModule::ShowBrush()
{
    if (!connected())
        return;
    FLayers->layer(kBrushLayer).visible = true;
    FWorkImgView->update();
}

void TBackgroundModule::HideBrush()
{
    if (!connected())
        return;
    FLayers->layer(kBrushLayer).visible = false;
    FWorkImgView->update();
}

void TBackgroundModule::ShowTrace()
{
    if (!connected())
        return;
    FLayers->layer(kTraceLayer).visible = true;
    FWorkImgView->update();
}

void TBackgroundModule::ClearMask()
{
    if (!connected())
        return;
    // White with alpha 0 everywhere, so no new background shows.
    platform::Bitmap& background = layerBitmap(kBackgroundLayer);
    background.fill(Qt::white);
    background.fillAlpha(0);
    FWorkImgView->refreshLayer(kBackgroundLayer);
}

void TBackgroundModule::ClearTrace()
{
    if (!connected())
        return;
    platform::Layer& trace = FLayers->layer(kTraceLayer);
    trace.bitmap.fill(Qt::black);
    trace.bitmap.fillAlpha(0);
    trace.opacity = kTraceOpacity;
    trace.visible = true;
    // Whichever layer is current is cleared as well as the trace.
    platform::Bitmap& current = FLayers->layer(FLayers->current()).bitmap;
    current.fill(Qt::white);
    current.fillAlpha(0);
    FWorkImgView->refresh();
}

void TBackgroundModule::CleanBackground()
{
    if (!connected())
        return;
    setCurrent(kTraceLayer);
    const platform::Bitmap& trace = layerBitmap(kTraceLayer);
    const int width = trace.width();
    const int height = trace.height();
    // Flood-fills the untraced area connected to the top-left corner of the trace layer.
    FSelection = platform::magicWand(trace, QPoint(1, 1), kWandTolerance);
    // An outline that touches the top edge splits the region above it in two.
    const QPoint topRight(width - 1, 1);
    // The right part is only added when the first fill has not already reached it; the contains
    // check covers pictures too narrow for that point.
    if (trace.rect().contains(topRight) && FSelection.constScanLine(1)[width - 1] == 0)
        platform::addSelection(FSelection, platform::magicWand(trace, topRight, kWandTolerance));
    // If the filled area reaches any pixel of the bottom row, the outline leaves a gap to the
    // person's side.
    const uchar* bottom = FSelection.constScanLine(height - 1);
    for (int x = 0; x < width; ++x)
        if (bottom[x] != 0)
            throw EInvalidTrace();
    setCurrent(0);
    // The picture's mean colour over the background area becomes the reference for
    // PerformReplaceBackground.
    FBGAvgRGB = toTRGB(platform::averageColor(layerBitmap(0), FSelection));
    setCurrent(kBackgroundLayer);
    platform::Bitmap& background = layerBitmap(kBackgroundLayer);
    // The background area is made fully opaque in the mask; alpha outside it is left as it was.
    for (int y = 0; y < height; ++y) {
        const uchar* selected = FSelection.constScanLine(y);
        uchar* alpha = background.alpha().scanLine(y);
        for (int x = 0; x < width; ++x)
            if (selected[x] != 0)
                alpha[x] = 255;
    }
    background.fill(Qt::white);
    FSelection = QImage();
    FWorkImgView->refreshLayer(kBackgroundLayer);
}

void TBackgroundModule::PrepareReplaceBackground()
{
    if (!connected())
        return;
    setCurrent(kTraceLayer);
    const platform::Bitmap& trace = layerBitmap(kTraceLayer);
    // The selection is every pixel the brush touched, meaning the traced band: the only area
    // PerformReplaceBackground changes.
    FSelection = platform::emptySelection(trace.size());
    for (int y = 0; y < trace.height(); ++y) {
        const uchar* alpha = trace.alpha().constScanLine(y);
        uchar* selected = FSelection.scanLine(y);
        for (int x = 0; x < trace.width(); ++x)
            selected[x] = alpha[x] != 0 ? 255 : 0;
    }
    setCurrent(kBackgroundLayer);
    FLayers->layer(kTraceLayer).visible = false;
    // Both slots then hold this mask, so the first PerformReplaceBackground starts from it.
    saveBackgroundTwice();
    FWorkImgView->update();
}

void TBackgroundModule::restoreBackground(int position)
{
    // Does nothing before any state has been saved, for example right after Connect.
    if (!FMaskStates.isEmpty())
        layerBitmap(kBackgroundLayer) = FMaskStates.at(position);
}

void TBackgroundModule::saveBackgroundTwice()
{
    FMaskStates.clear();
    FMaskStates.save(layerBitmap(kBackgroundLayer));
    FMaskStates.save(layerBitmap(kBackgroundLayer));
}

void TBackgroundModule::PerformReplaceBackground(int Threshold, int Opacity)
{
    if (!connected() || FSelection.isNull())
        return;
    // Restores slot 1. After saveBackgroundTwice both slots hold mask M, so the first call starts
    // from M; the save below then leaves the result in slot 0 and M in slot 1.
    restoreBackground(1);
    // An Opacity of 300 becomes 255, and -5 becomes 0.
    const quint8 opacity = quint8(std::clamp(Opacity, 0, 255));
    const platform::Bitmap& picture = layerBitmap(0);
    platform::Bitmap& background = layerBitmap(kBackgroundLayer);
    // Only the area both bitmaps cover is visited.
    const int width = std::min(picture.width(), background.width());
    const int height = std::min(picture.height(), background.height());
    for (int y = 0; y < height; ++y) {
        const uchar* selected = FSelection.constScanLine(y);
        const uchar* rgb = picture.rgb().constScanLine(y);
        uchar* alpha = background.alpha().scanLine(y);
        for (int x = 0; x < width; ++x) {
            // Outside the traced band the mask keeps its value.
            if (selected[x] == 0)
                continue;
            const TRGB pixel{rgb[3 * x + 2], rgb[3 * x + 1], rgb[3 * x]};
            // Band pixels nearer the reference than Threshold get the opacity, so the new
            // background shows there; others get 0 and keep the person. Example: with Threshold
            // 40, a distance of 34.6 gets the opacity.
            alpha[x] = float(Threshold) > ColorDistance(FBGAvgRGB, pixel) ? opacity : 0;
        }
    }
    FWorkImgView->refreshLayer(kBackgroundLayer);
    FMaskStates.save(background);
}

void TBackgroundModule::BlurReplaceBackground(double Radius)
{
    if (!connected())
        return;
    setCurrent(kBackgroundLayer);
    // Restores slot 0, the newest PerformReplaceBackground result. No save follows, so each blur
    // starts from the unblurred mask.
    restoreBackground(0);
    platform::Bitmap& background = layerBitmap(kBackgroundLayer);
    // A copy, because the alpha is overwritten row by row below.
    const QImage mask = background.alpha().copy();
    const QImage feathered = platform::featherMask(mask, Radius);
    // What the unblurred mask covered stays fully covered: the soft edge only
    // grows outwards.
    for (int y = 0; y < background.height(); ++y) {
        const uchar* before = mask.constScanLine(y);
        const uchar* soft = feathered.constScanLine(y);
        uchar* alpha = background.alpha().scanLine(y);
        for (int x = 0; x < background.width(); ++x)
            alpha[x] = uchar(soft[x] + ((255 - soft[x]) * before[x] + 127) / 255);
    }
    FWorkImgView->refreshLayer(kBackgroundLayer);
}

void TBackgroundModule::SetBackgroundColor(TColor Color)
{
    if (!connected())
        return;
    // Undoes the newest mask result before recolouring. saveBackgroundTwice then makes the
    // recoloured layer the base for both slots.
    restoreBackground(1);
    FBGColor = Color;
    layerBitmap(kBackgroundLayer).fill(TColorToQColor(Color));
    FWorkImgView->refreshLayer(kBackgroundLayer);
    saveBackgroundTwice();
}

void TBackgroundModule::SetBackgroundPicture(const QString& FileName)
{
    if (!connected())
        return;
    // The picture is loaded before anything changes, so a failing load leaves the layer and saved
    // states as they were.
    const platform::Bitmap picture = platform::Bitmap::fromImage(platform::LoadPicture(FileName).convertToFormat(QImage::Format_RGB888));
    restoreBackground(1);
    platform::Bitmap& background = layerBitmap(kBackgroundLayer);
    const int layerWidth = background.width();
    const int layerHeight = background.height();
    // Cover the layer, keeping the picture's proportions; the other side is
    // never allowed below the layer's so no uncovered strip is left.
    int width, height;
    // The picture is scaled to cover the layer. Example: a 1000×1500 layer and a 4000×3000 picture
    // take the else branch, giving height 1500 and width 2000.
    if (double(layerWidth) / layerHeight >= double(picture.width()) / picture.height()) {
        width = layerWidth;
        height = std::max(layerHeight, int(RoundHalfEven(double(picture.height()) * layerWidth / picture.width())));
    } else {
        height = layerHeight;
        width = std::max(layerWidth, int(RoundHalfEven(double(picture.width()) * layerHeight / picture.height())));
    }
    const platform::Bitmap scaled = platform::resizeBicubic(picture, width, height);
    // Centres the crop; in the example above the offset is (500, 0).
    const QPoint offset((width - layerWidth) / 2, (height - layerHeight) / 2);
    scaled.copyRectTo(background, QRect(offset, QSize(layerWidth, layerHeight)), QPoint(0, 0));
    FWorkImgView->refreshLayer(kBackgroundLayer);
    saveBackgroundTwice();
}

void TBackgroundModule::Apply()
{
    if (!connected())
        return;
    FSelection = QImage();
    platform::LayerStack& layers = *FLayers;
    // Layer 2 is laid over the picture through its alpha mask, then removed.
    platform::mergeOver(layers.layer(0).bitmap, layers.layer(kBackgroundLayer).bitmap);
    layers.remove(kBackgroundLayer);
    layers.setCurrent(0);
    FWorkImgView->refresh();
}

void TBackgroundModule::WorkImgViewMouseDown(Qt::MouseButtons Buttons, Qt::KeyboardModifiers Modifiers,
                                             const QPoint& ScreenPoint)
{
    if (!connected())
        return;
    FStartX = ScreenPoint.x();
    FStartY = ScreenPoint.y();
    // A stroke starts where the button goes down, whatever the pointer
    // crossed before.
    FLastX = ScreenPoint.x();
    FLastY = ScreenPoint.y();
    // A Ctrl-click picks the picture's colour under the pointer as the reference and paints
    // nothing. Points outside the picture are ignored.
    if (Modifiers & Qt::ControlModifier) {
        const QPoint at(FWorkImgView->xScr2Bmp(ScreenPoint.x()), FWorkImgView->yScr2Bmp(ScreenPoint.y()));
        const platform::Bitmap& picture = layerBitmap(0);
        if (picture.rect().contains(at))
            FBGAvgRGB = toTRGB(picture.pixel(at.x(), at.y()));
        return;
    }
    // A plain press paints one dab at the pointer, since the last point equals this one.
    WorkImgViewMouseMove(Buttons, ScreenPoint);
}

void TBackgroundModule::WorkImgViewMouseMove(Qt::MouseButtons Buttons, const QPoint& ScreenPoint)
{
    if (!connected())
        return;
    platform::Layer& brush = FLayers->layer(kBrushLayer);
    // With the cursor hidden, the pointer neither moves it nor paints.
    if (!brush.visible)
        return;
    // The layer's position is its top-left corner, so subtracting half the size centres the disc
    // on the pointer.
    const QPoint half(FBrushSize / 2, FBrushSize / 2);
    const QPoint at = QPoint(FWorkImgView->xScr2Bmp(ScreenPoint.x()), FWorkImgView->yScr2Bmp(ScreenPoint.y())) - half;
    brush.pos = at;
    if (Buttons & (Qt::LeftButton | Qt::RightButton)) {
        // The pointer may jump far between two moves: dabs close enough to
        // overlap join the last point to this one, so a stroke stays one line.
        const QPoint from = QPoint(FWorkImgView->xScr2Bmp(FLastX), FWorkImgView->yScr2Bmp(FLastY)) - half;
        const QPoint step = at - from;
        const int spacing = std::max(1, FBrushSize / 4);
        // Spacing is a quarter of the brush. Example: brush 120 gives spacing 30, and a step of
        // (100, 40) gives ceil(100 / 30) = 4 dabs at 25, 50, 75 and 100 per cent of the way.
        const int dabs = std::max(1, (std::max(std::abs(step.x()), std::abs(step.y())) + spacing - 1) / spacing);
        // Starting at 1 skips the last point, which the previous move already dabbed.
        for (int i = 1; i <= dabs; ++i) {
            const QPoint dab = from + QPoint(int(std::lround(double(step.x()) * i / dabs)),
                                             int(std::lround(double(step.y()) * i / dabs)));
            // The left button paints and the right erases; with both held, it paints.
            if (Buttons & Qt::LeftButton)
                paintDab(dab);
            else
                eraseDab(dab);
        }
    }
    FLastX = ScreenPoint.x();
    FLastY = ScreenPoint.y();
    FWorkImgView->update();
}

void TBackgroundModule::paintDab(const QPoint& at)
{
    const platform::Bitmap& brush = layerBitmap(kBrushLayer);
    platform::Bitmap& trace = layerBitmap(kTraceLayer);
    // The brush rectangle is clipped to the trace layer, and brush rows and columns are read
    // relative to the dab's corner.
    const QRect area = QRect(at, brush.size()).intersected(trace.rect());
    for (int y = area.top(); y <= area.bottom(); ++y) {
        const uchar* brushRgb = brush.rgb().constScanLine(y - at.y());
        const uchar* brushAlpha = brush.alpha().constScanLine(y - at.y());
        uchar* rgb = trace.rgb().scanLine(y);
        uchar* alpha = trace.alpha().scanLine(y);
        for (int x = area.left(); x <= area.right(); ++x) {
            const int bx = x - at.x();
            const int a = brushAlpha[bx];
            for (int c = 0; c < 3; ++c)
                rgb[3 * x + c] = uchar((brushRgb[3 * bx + c] * a + rgb[3 * x + c] * (255 - a) + 127) / 255);
            // Taking the maximum means overlapping dabs never lower the trace's coverage.
            alpha[x] = std::max(alpha[x], uchar(a));
        }
    }
    FWorkImgView->refreshLayer(kTraceLayer);
}

void TBackgroundModule::eraseDab(const QPoint& at)
{
    const platform::Bitmap& brush = layerBitmap(kBrushLayer);
    platform::Bitmap& trace = layerBitmap(kTraceLayer);
    // Brush pixels beyond the layer act on its nearest edge row or column.
    for (int by = 0; by < brush.height(); ++by) {
        const uchar* brushAlpha = brush.alpha().constScanLine(by);
        const int y = std::clamp(at.y() + by, 0, trace.height() - 1);
        uchar* rgb = trace.rgb().scanLine(y);
        uchar* alpha = trace.alpha().scanLine(y);
        for (int bx = 0; bx < brush.width(); ++bx) {
            // Only the disc erases, not its transparent corners.
            if (brushAlpha[bx] == 0)
                continue;
            const int x = std::clamp(at.x() + bx, 0, trace.width() - 1);
            // Black with alpha 0 is the same untraced state ClearTrace leaves.
            alpha[x] = 0;
            rgb[3 * x] = rgb[3 * x + 1] = rgb[3 * x + 2] = 0;
        }
    }
    FWorkImgView->refreshLayer(kTraceLayer);
}

bool TBackgroundModule::eventFilter(QObject* watched, QEvent* event)
{
    // Only the mouse matters here. The view's other events reach the filter
    // also while it is being destroyed (a child's removal, Destroy), when it
    // is a LayerView no longer: then not even the typed pointer below may be
    // read, as reading it casts the dying object to a LayerView.
    const QEvent::Type type = event->type();
    if (type != QEvent::MouseButtonPress && type != QEvent::MouseMove)
        return false;
    if (watched != FWorkImgView)
        return false;
    // The static cast is valid because only presses and moves reach here, and both arrive as
    // QMouseEvent.
    const auto* mouse = static_cast<QMouseEvent*>(event);
    if (type == QEvent::MouseButtonPress)
        RunGuarded([&] { WorkImgViewMouseDown(mouse->buttons(), mouse->modifiers(), mouse->position().toPoint()); });
    else
        RunGuarded([&] { WorkImgViewMouseMove(mouse->buttons(), mouse->position().toPoint()); });
    // Returning true stops the view from handling the press or move itself.
    return true;
}
