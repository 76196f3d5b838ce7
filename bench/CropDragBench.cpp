// Time of one step of a guide-line drag in the crop view on a 3000 x 3000
// picture: the pointer moves, the line follows, the crop and mask are
// recomputed, the measures are reported and the view repaints at once. The
// step must stay under one frame (16 ms) for the drag to feel immediate.
#include "tests/support/TestRules.h"
#include "engine/crop/ID.Frame.h"
#include "engine/crop/ID.Module.h"
#include "platform/views/LayerView.h"

#include <QApplication>
#include <QMouseEvent>
#include <QPainter>
#include <QWindow>
#include <benchmark/benchmark.h>

namespace {

constexpr int kPictureSide = 3000;

platform::Bitmap SyntheticPhoto()
{
    QImage image(kPictureSide, kPictureSide, QImage::Format_RGB888);
    for (int y = 0; y < kPictureSide; ++y) {
        uchar* row = image.scanLine(y);
        for (int x = 0; x < kPictureSide; ++x) {
            row[3 * x] = uchar(x * 255 / kPictureSide);
            row[3 * x + 1] = uchar(y * 255 / kPictureSide);
            row[3 * x + 2] = uchar((x ^ y) & 0xFF);
        }
    }
    return platform::Bitmap::fromImage(image);
}

// A crop view over the picture with a two-point passport rule, fitted into a
// client of the given size, in the normal state.
void PrepareFrame(TIDFrame& frame, int clientWidth, int clientHeight)
{
    frame.resize(clientWidth, clientHeight);
    frame.show();
    for (int i = 0; i < 200 && !(frame.windowHandle() && frame.windowHandle()->isExposed()); ++i)
        QApplication::processEvents(QEventLoop::AllEvents, 10);
    TIDModule& module = *frame.IDModule();
    platform::LayerView& view = *frame.ImageEnVect1;
    module.SetGrayLevelAlpha(0x7D7D7D);
    module.SetGuideSize(1);
    module.SetEyesGLMinPixDistance(TIDFrame::kMinLineDistance);
    module.ResetImageEnVect();
    platform::Bitmap canvas(kPictureSide, kPictureSide);
    canvas.fill(view.backgroundColor());
    module.Layers().add(canvas);
    module.Layers().add(SyntheticPhoto());
    platform::Bitmap mask(kPictureSide, kPictureSide);
    mask.fillAlpha(0);
    module.Layers().add(mask);

    TIDInformation rule = PassportRule();
    rule.CheckFacialArea = true;
    rule.FacialAreaFrom = 70;
    rule.FacialAreaTo = 80;
    module.SetIDInformation(rule);
    module.InitGuideline();
    module.HeadTopGL.PosY = 500;
    module.EyesGL.PosY = 1400;
    module.HeadBottomGL.PosY = 2200;
    module.MiddleVertGL.PosX = 1500;
    module.FaceLeftGL.PosX = 900;
    module.FaceRightGL.PosX = 2100;
    module.SetGuidelineDrawable(true);
    frame.OnFacialAreaChange = [](qint32 area, bool ok) { benchmark::DoNotOptimize(area + ok); };
    frame.OnHeadSizeChange = [](double size, qint32 perc) { benchmark::DoNotOptimize(size + perc); };
    frame.OnEyesDistanceChange = [](double distance) { benchmark::DoNotOptimize(distance); };
    frame.SetState(TIDFrameState::idfsNormal);
    view.fit();
    view.repaint();
}

void SendMouse(QWidget* target, QEvent::Type type, const QPoint& at)
{
    QMouseEvent event(type, QPointF(at), target->mapToGlobal(QPointF(at)), Qt::LeftButton,
                      type == QEvent::MouseButtonRelease ? Qt::NoButton : Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(target, &event);
}

// The chin line is grabbed once, then each iteration moves the pointer one
// screen pixel up or down, as a slow drag does.
void BM_DragChinLine(benchmark::State& state)
{
    TIDFrame frame;
    PrepareFrame(frame, int(state.range(0)), int(state.range(1)));
    platform::LayerView* view = frame.ImageEnVect1;
    int paints = 0;
    const auto overlay = view->overlayPainter;
    view->overlayPainter = [&paints, overlay](QPainter& painter) {
        ++paints;
        overlay(painter);
    };
    const int x = int(view->xBmp2Scr(200));
    const int y = int(view->yBmp2Scr(frame.IDModule()->HeadBottomGL.PosY));
    SendMouse(view, QEvent::MouseButtonPress, {x, y});
    if (!frame.MouseDownOnGuide())
        state.SkipWithError("the chin line was not picked");
    int step = 0;
    for (auto _ : state) {
        SendMouse(view, QEvent::MouseMove, {x, y + (step++ % 20) - 10});
    }
    SendMouse(view, QEvent::MouseButtonRelease, {x, y});
    state.counters["paints_per_step"] = benchmark::Counter(double(paints) / double(step));
    state.counters["zoom"] = view->zoom();
}
BENCHMARK(BM_DragChinLine)->Args({800, 800})->Args({1600, 1000})->Unit(benchmark::kMillisecond);

} // namespace
