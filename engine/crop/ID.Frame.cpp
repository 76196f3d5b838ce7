/*
 * Hosts the layer view that shows the crop and drives a TIDModule through a set of states, using
 * mouse input on the view and a painter that draws over it. The frame filters the view's mouse
 * events. A wizard of clicks places the two eyes, after which the picture is straightened, then
 * the head-top and chin lines, and the two face lines when the rule checks the facial area; after
 * that comes the normal state. In the normal state the guide lines can be picked and dragged; each
 * drag step recomputes the module's mask and then reports the measures through the On... events.
 * The overlay painter draws what fits the current state: guide lines, the red crop frame, eye
 * crosses, and the picture's overhang beyond the canvas. The frame owns the module it creates, and
 * FZoomFact, refreshed whenever picking and painting take place, is shared by the bitmap-to-screen
 * helpers.
 */
#include "engine/crop/ID.Frame.h"

#include "engine/crop/ID.Export.h"
#include "engine/crop/ID.Frame.Portrait.h"
#include "engine/crop/ID.Module.h"
#include "kit/ErrorBoundary.h"
#include "platform/views/LayerView.h"

#include <QMouseEvent>
#include <QPainter>
#include <QRegion>
#include <QScreen>
#include <QVBoxLayout>
#include <algorithm>
#include <cmath>
#include <utility>
#include <vector>


namespace {

using GL = TGuideLineType;
using FS = TIDFrameState;

// Crop frame and eye crosses ($00BBGGRR): red.
constexpr TColor kFrameColor = 0x0000FF;

// Only these three types are horizontal; glNone is neither horizontal nor vertical.
bool IsHorizontal(GL type)
{
    return type == GL::glHorizHeadBottom || type == GL::glHorizEyes || type == GL::glHorizHeadTop;
}

bool IsVertical(GL type)
{
    return type == GL::glVertMiddle || type == GL::glFaceLeft || type == GL::glFaceRight;
}

// A guide line's pen: dashes of 4 pixels on and 4 off with flat ends. Qt
// measures dash patterns in pen widths, hence the division.
QPen GuidePen(TColor color, int width)
{
    // The width is at least 1. At width 2 the pattern {2, 2} in pen widths comes to 4 pixels on
    // and 4 off.
    const int penWidth = std::max(1, width);
    QPen pen(QBrush(TColorToQColor(color)), penWidth, Qt::CustomDashLine, Qt::FlatCap);
    pen.setDashPattern({4.0 / penWidth, 4.0 / penWidth});
    return pen;
}

// The tolerance is inclusive: with tolerance 3, a line at 10 is hit by pointer positions 7 to 13.
bool Within(int pointer, int line, int tolerance)
{
    return std::abs(pointer - line) <= tolerance;
}

} // namespace

// The view fills the frame with no margins. The event filter and the overlay painter send its
// mouse input and its extra painting back to this frame, and the sample portrait is drawn once, up
// front, for the previews.
TIDFrame::TIDFrame(QWidget* AOwner)
    : QWidget(AOwner), ImageEnVect1(new platform::LayerView(this)), PreviewImage(DrawSamplePortrait())
{
    resize(547, 591);
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(ImageEnVect1);
    ImageEnVect1->setBackgroundColor(TColorToQColor(TIDModule::kCanvasColor));
    ImageEnVect1->setMouseTracking(true);
    ImageEnVect1->installEventFilter(this);
    ImageEnVect1->overlayPainter = [this](QPainter& canvas) { DrawBackBuffer(canvas); };
    // FOwnModule is the module the destructor deletes, and FIDModule is the one every method uses;
    // here both point to the same module.
    FOwnModule = new TIDModule(this);
    FIDModule = FOwnModule;
    FIDModule->SetImageEnVect(ImageEnVect1);
}

// The filter and the painter are unhooked first: the view is a child widget and lives until
// QWidget's destructor, so without this it could still call into a frame whose members are already
// gone.
TIDFrame::~TIDFrame()
{
    ImageEnVect1->removeEventFilter(this);
    ImageEnVect1->overlayPainter = nullptr;
    delete FOwnModule;
}

void TIDFrame::ApplyModuleSettings(int maxPictureSide, int minLineDistance)
{
    // The shared crop-view settings are applied first, and the view and the two explicit limits
    // after them.
    ApplyCropViewSettings(*FIDModule);
    FIDModule->SetImageEnVect(ImageEnVect1);
    FIDModule->SetImagePixelMaxSize(maxPictureSide);
    FIDModule->SetEyesGLMinPixDistance(minLineDistance);
}

void TIDFrame::InitializeAuto(const QString& Path)
{
    // Guide lines stay hidden while the picture is loaded and detected. The picture is fitted once
    // after loading and again after detection.
    FIDModule->SetGuidelineDrawable(false);
    ImageEnVect1->setFitArea({});
    FMouseDownOnGuide = false;
    FSelTollerance = kSelTollerance;
    // The picture's side is capped at the smaller of the screen's height in device pixels and
    // kMaxPictureSide.
    ApplyModuleSettings(std::min(ScreenHeight(), kMaxPictureSide), kMinLineDistance);
    FIDModule->ResetImageEnVect();
    FIDModule->LoadImageIDFromFile(Path);
    ImageEnVect1->fit();
    FIDModule->CheckIEVisionDLL();
    // The measures are reported only when automatic detection succeeds.
    if (FIDModule->AutoDetect()) {
        UpdateFacialArea();
        UpdateHeadSize();
        UpdateEyesDistance();
    }
    ImageEnVect1->fit();
}

void TIDFrame::InitializePreview()
{
    FMouseDownOnGuide = false;
    ImageEnVect1->setFitArea({});
    ImageEnVect1->autoFit = true;
    FSelTollerance = kSelTollerance;
    // The preview caps the sample's side by the frame's own height instead of the screen's.
    ApplyModuleSettings(std::min(height(), kMaxPreviewSide), kPreviewMinLineDistance);
    FIDModule->ResetImageEnVect();
    FIDModule->LoadPreview(PreviewImage);
}

int TIDFrame::ScreenHeight() const
{
    // For example, a screen 1080 logical pixels high at ratio 2 gives 2160. Without a screen,
    // kMaxPictureSide is used.
    const QScreen* shown = screen();
    // The crop geometry and the turn found are held in pixels of the loaded
    // picture: its size must not follow the screen's logical pixels.
    return shown ? qRound(shown->geometry().height() * shown->devicePixelRatio()) : kMaxPictureSide;
}

void TIDFrame::SetState(TIDFrameState Value)
{
    // The new state is stored before its side effects run, so the calls below already see it.
    FState = Value;
    switch (Value) {
    case FS::idfsNone:
        ImageEnVect1->setFitArea({});
        break;
    case FS::idfsNormal:
        // The mask is recomputed before the view is fitted to the crop and before listeners hear
        // of the new state, so both of them use the new crop.
        FIDModule->UpdateMask();
        ShowCropInView();
        RaiseEvent(OnCropStateChange, Value);
        break;
    case FS::idfsPreview:
        // The module is put in preview mode before the sample picture is loaded.
        FIDModule->FPreviewModeOn = true;
        InitializePreview();
        break;
    case FS::idfsRotation:
        ImageEnVect1->setFitArea({});
        // While the picture is being turned, no crop is shown and the view is not held to a fit
        // area.
        FIDModule->ClearMask();
        ImageEnVect1->setCursor(Qt::ArrowCursor);
        break;
    case FS::idfsLeftEyeSel:
        FIDModule->InitGuideline();
        ImageEnVect1->setCursor(Qt::ArrowCursor);
        break;
    case FS::idfsTopHeadLine:
        // Both eyes are placed: straighten the picture by them.
        FIDModule->RotateImage(2);
        RaiseEvent(OnCropStateChange, Value);
        break;
    case FS::idfsRightEyeSel:
    case FS::idfsBottomHeadLIne:
    case FS::idfsFacialLeftLine:
    case FS::idfsFacialRightLine:
        RaiseEvent(OnCropStateChange, Value);
        break;
    }
}

void TIDFrame::SetColor(TColor Value)
{
    FColor = Value;
    ImageEnVect1->setBackgroundColor(TColorToQColor(Value));
}

void TIDFrame::SetFaceDetectionMethod(TFaceDetectionMethod Value)
{
    FFaceDetectionMethod = Value;
    FIDModule->SetFaceDetectionMethod(Value);
}

double TIDFrame::ImgRotationAngle() const
{
    // std::as_const selects the const overload of Layers. Without a picture layer the angle reads
    // as 0.
    const platform::LayerStack& layers = std::as_const(*FIDModule).Layers();
    if (layers.count() <= TIDModule::kPictureLayer)
        return 0;
    return layers.layer(TIDModule::kPictureLayer).rotate;
}

void TIDFrame::SetImgRotationAngle(double Value)
{
    // The angle is stored even when there is no picture layer to turn; the view is then asked to
    // redraw.
    FImgRotationAngle = Value;
    platform::LayerStack& layers = FIDModule->Layers();
    if (layers.count() > TIDModule::kPictureLayer)
        layers.layer(TIDModule::kPictureLayer).rotate = Value;
    ImageEnVect1->update();
}

void TIDFrame::UpdateFacialArea()
{
    // With no listener, nothing is computed.
    if (!OnFacialAreaChange)
        return;
    // The area is taken into a local first because the order in which a call's arguments are
    // evaluated is unspecified, and FacialAreaCheckOk must be read after FacialArea.
    const qint32 area = FIDModule->FacialArea(); // also sets the check flag read next
    RaiseEvent(OnFacialAreaChange, area, FIDModule->FacialAreaCheckOk());
}

void TIDFrame::UpdateHeadSize()
{
    if (OnHeadSizeChange)
        RaiseEvent(OnHeadSizeChange, FIDModule->HeadSize(), FIDModule->HeadSizePerc());
}

void TIDFrame::UpdateEyesDistance()
{
    if (OnEyesDistanceChange)
        RaiseEvent(OnEyesDistanceChange, FIDModule->EyesDistance());
}

bool TIDFrame::ChecksFacialArea() const
{
    return FIDModule->IDInformation().CheckFacialArea;
}

// Mouse input of the view. Exceptions stop here: they must not cross the event loop.
bool TIDFrame::eventFilter(QObject* watched, QEvent* event)
{
    // Only the view's events are handled here; everything else goes to the base class.
    if (watched != ImageEnVect1)
        return QWidget::eventFilter(watched, event);
    const auto mousePoint = [event] { return static_cast<QMouseEvent*>(event)->position().toPoint(); };
    // Every mouse event of the view is consumed, so the view never handles the mouse itself. A
    // failed handler also ends any drag that was under way.
    const auto handle = [this](const std::function<void()>& work) {
        if (!RunGuarded(work))
            FMouseDownOnGuide = false;
        return true;
    };
    switch (event->type()) {
    case QEvent::MouseButtonPress:
    case QEvent::MouseButtonDblClick: // a quick second click still places its point
        return handle([&] { MouseDown(mousePoint()); });
    case QEvent::MouseMove:
        return handle([&] { MouseMove(mousePoint()); });
    case QEvent::MouseButtonRelease:
        return handle([this] { MouseUp(); });
    default:
        break;
    }
    return QWidget::eventFilter(watched, event);
}

void TIDFrame::MouseDown(const QPoint& pointer)
{
    // Wizard points and guide positions are stored in bitmap coordinates.
    const QPoint bitmap(ImageEnVect1->xScr2Bmp(pointer.x()), ImageEnVect1->yScr2Bmp(pointer.y()));
    // A refused mark raises OnMarkRefused and leaves both the state and the stored points
    // unchanged.
    if (const auto fault = RefusedMark(FState, bitmap, {FIDModule->Eye1, FIDModule->Eye2})) {
        RaiseEvent(OnMarkRefused, *fault);
        return;
    }
    // Each click stores its point and moves on to the next state. The first eye's point is needed
    // by the right-eye state and the overlay, and moving into idfsTopHeadLine straightens the
    // picture by the two eyes.
    switch (FState) {
    case FS::idfsNormal:
        PickGuideLine(pointer, true);
        break;
    case FS::idfsLeftEyeSel:
        FIDModule->Eye1 = bitmap;
        SetState(FS::idfsRightEyeSel);
        break;
    case FS::idfsRightEyeSel:
        FIDModule->Eye2 = bitmap;
        SetState(FS::idfsTopHeadLine);
        break;
    case FS::idfsTopHeadLine:
        FIDModule->HeadTopGL.PosY = bitmap.y();
        SetState(FS::idfsBottomHeadLIne);
        break;
    case FS::idfsBottomHeadLIne:
        FIDModule->HeadBottomGL.PosY = bitmap.y();
        // Without the facial-area check, the two face-line steps are skipped.
        SetState(ChecksFacialArea() ? FS::idfsFacialLeftLine : FS::idfsNormal);
        break;
    case FS::idfsFacialLeftLine:
        FIDModule->FaceLeftGL.PosX = bitmap.x();
        SetState(FS::idfsFacialRightLine);
        break;
    case FS::idfsFacialRightLine:
        FIDModule->FaceRightGL.PosX = bitmap.x();
        SetState(FS::idfsNormal);
        break;
    case FS::idfsNone:
    case FS::idfsPreview:
    case FS::idfsRotation:
        break;
    }
}

void TIDFrame::MouseMove(const QPoint& pointer)
{
    switch (FState) {
    case FS::idfsNormal:
        // In the normal state, moving drags the line only if the press landed on one; otherwise
        // the move just picks the line under the pointer, to choose the cursor.
        if (FMouseDownOnGuide)
            DragGuideLine(pointer);
        else
            PickGuideLine(pointer, false);
        break;
    case FS::idfsLeftEyeSel:
    case FS::idfsRightEyeSel:
        FollowPointer(pointer, Qt::CrossCursor);
        // The magnifier follows the pointer only while an eye is being placed.
        FIDModule->DoMagnify();
        break;
    case FS::idfsTopHeadLine:
    case FS::idfsBottomHeadLIne:
        FollowPointer(pointer, Qt::SplitVCursor);
        break;
    case FS::idfsFacialLeftLine:
    case FS::idfsFacialRightLine:
        FollowPointer(pointer, Qt::SplitHCursor);
        break;
    case FS::idfsNone:
    case FS::idfsPreview:
    case FS::idfsRotation:
        break;
    }
}

void TIDFrame::MouseUp()
{
    // Releasing the button ends any drag, whatever the state.
    FMouseDownOnGuide = false;
    ImageEnVect1->setCursor(Qt::ArrowCursor);
}

void TIDFrame::FollowPointer(const QPoint& pointer, Qt::CursorShape cursor)
{
    // The magnify position is kept in screen coordinates; the crosses and wizard lines of
    // DrawBackBuffer read it from there.
    FIDModule->SetMagnifyX(pointer.x());
    FIDModule->SetMagnifyY(pointer.y());
    ImageEnVect1->setCursor(cursor);
    // repaint rather than update, so the overlay follows the pointer at once.
    ImageEnVect1->repaint();
}

int TIDFrame::GuideScreenX(int bitmapX) const
{
    // Screen position = bitmap origin on screen + bitmap position x FZoomFact, truncated: an
    // origin of 10, zoom 0.5 and x 101 give 60.5, so 60.
    return int(std::trunc(ImageEnVect1->xBmp2Scr(0) + bitmapX * FZoomFact));
}

int TIDFrame::GuideScreenY(int bitmapY) const
{
    return int(std::trunc(ImageEnVect1->yBmp2Scr(0) + bitmapY * FZoomFact));
}

// Which line lies under the pointer: each later hit in the order below wins,
// so the eye line beats the chin line, which beats the head-top line, and any
// vertical line beats the horizontal ones.
void TIDFrame::PickGuideLine(const QPoint& pointer, bool press)
{
    const TIDModule& m = *FIDModule;
    const int headTop = GuideScreenY(m.HeadTopGL.PosY);
    const int headBottom = GuideScreenY(m.HeadBottomGL.PosY);
    const int eyes = GuideScreenY(m.EyesGL.PosY);
    const int middle = GuideScreenX(m.MiddleVertGL.PosX);
    const int faceLeft = GuideScreenX(m.FaceLeftGL.PosX);
    const int faceRight = GuideScreenX(m.FaceRightGL.PosX);
    // FZoomFact is refreshed for the drag and paint calls that follow.
    FZoomFact = ImageEnVect1->zoom();

    FSelectedGuideLine = GL::glNone;
    // On a press the cursor starts as the horizontal-line cursor; a vertical hit changes it and a
    // miss resets it to the arrow.
    if (press)
        ImageEnVect1->setCursor(Qt::SplitVCursor);
    const int tolerance = FSelTollerance;
    const auto pickX = [&](int lineX, GL type) {
        if (!Within(pointer.x(), lineX, tolerance))
            return;
        FSelectedGuideLine = type;
        if (press)
            ImageEnVect1->setCursor(Qt::SplitHCursor);
    };
    if (Within(pointer.y(), headTop, tolerance))
        FSelectedGuideLine = GL::glHorizHeadTop;
    if (Within(pointer.y(), headBottom, tolerance))
        FSelectedGuideLine = GL::glHorizHeadBottom;
    if (Within(pointer.y(), eyes, tolerance))
        FSelectedGuideLine = GL::glHorizEyes;
    pickX(middle, GL::glVertMiddle);
    // The face lines can be picked only when they are drawn, which happens only while the rule
    // checks the facial area.
    if (ChecksFacialArea()) {
        pickX(faceLeft, GL::glFaceLeft);
        pickX(faceRight, GL::glFaceRight);
    }

    // Only a press that hits a line starts a drag. Hovering just sets the cursor to match the line
    // under it.
    if (press) {
        if (FSelectedGuideLine != GL::glNone)
            FMouseDownOnGuide = true;
        else
            ImageEnVect1->setCursor(Qt::ArrowCursor);
        return;
    }
    if (IsHorizontal(FSelectedGuideLine))
        ImageEnVect1->setCursor(Qt::SplitVCursor);
    else if (IsVertical(FSelectedGuideLine))
        ImageEnVect1->setCursor(Qt::SplitHCursor);
    else
        ImageEnVect1->setCursor(Qt::ArrowCursor);
}

// One step of a drag: the line follows the pointer, kept d picture pixels from
// its neighbours. The crop and mask are recomputed before the measures are
// reported, so that the reported values (and their pass or fail) belong to the
// crop the user sees.
void TIDFrame::DragGuideLine(const QPoint& pointer)
{
    TIDModule& m = *FIDModule;
    const int x = ImageEnVect1->xScr2Bmp(pointer.x());
    const int y = ImageEnVect1->yScr2Bmp(pointer.y());
    // d keeps lines apart. For example, with the eye line at 200 and d 30, dragging the chin line
    // to 210 leaves it at 230.
    const int d = m.EyesGLMinPixDistance();
    bool facialArea = false;
    bool headSize = false;
    switch (FSelectedGuideLine) {
    case GL::glHorizHeadBottom:
        m.HeadBottomGL.PosY = y > m.EyesGL.PosY + d ? y : m.EyesGL.PosY + d;
        facialArea = headSize = true;
        break;
    case GL::glHorizEyes:
        // The eye line is held between the chin bound and the head-top bound. The chin bound is
        // tested first, so it wins when the two bounds cross.
        if (y >= m.HeadBottomGL.PosY - d)
            m.EyesGL.PosY = m.HeadBottomGL.PosY - d;
        else
            m.EyesGL.PosY = y > m.HeadTopGL.PosY + d ? y : m.HeadTopGL.PosY + d;
        // A three-point rule takes its scale from the eye line, so the photo's
        // width and with it the facial area move too.
        facialArea = m.IDInformation().FaceDetectionMethod == TFaceDetectionMethod::fdmTrheePoint;
        headSize = true;
        break;
    case GL::glHorizHeadTop:
        m.HeadTopGL.PosY = y < m.EyesGL.PosY - d ? y : m.EyesGL.PosY - d;
        facialArea = headSize = true;
        break;
    case GL::glVertMiddle:
        // The middle line has no neighbours to keep apart from and follows the pointer freely.
        m.MiddleVertGL.PosX = x;
        break;
    case GL::glFaceLeft:
        m.FaceLeftGL.PosX = x < m.FaceRightGL.PosX - d ? x : m.FaceRightGL.PosX - d;
        facialArea = true;
        break;
    case GL::glFaceRight:
        m.FaceRightGL.PosX = x > m.FaceLeftGL.PosX + d ? x : m.FaceLeftGL.PosX + d;
        facialArea = true;
        break;
    case GL::glNone:
        return;
    }
    m.UpdateMask();
    if (facialArea)
        UpdateFacialArea();
    if (headSize)
        UpdateHeadSize();
    // The eye distance is reported after every drag step, whichever line moved.
    UpdateEyesDistance();
    ImageEnVect1->repaint();
}

void TIDFrame::DrawBackBuffer(QPainter& canvas)
{
    // Nothing is drawn until the module allows guide lines. save and restore keep the pens,
    // brushes and clip set here out of the view's own painting.
    if (!FIDModule || !FIDModule->GuidelineDrawable())
        return;
    FZoomFact = ImageEnVect1->zoom();
    const TIDModule& m = *FIDModule;
    canvas.save();
    switch (FState) {
    case FS::idfsNone:
    case FS::idfsRotation:
        break;
    case FS::idfsNormal:
        DrawOverhang(canvas);
        DrawGuideLines(canvas, 0, ImageEnVect1->width(), 0, ImageEnVect1->height());
        DrawCropFrame(canvas, m.HeadTopGL.Size);
        break;
    case FS::idfsPreview: {
        // In the preview, the lines are drawn only across the crop: half the computed photo width
        // on each side of the middle line, and from the top offset above the head-top line to the
        // bottom offset below the chin line.
        const int half = m.FCalculatedIDWidth / 2;
        const int left = int(ImageEnVect1->xBmp2Scr(m.MiddleVertGL.PosX - half));
        const int right = int(ImageEnVect1->xBmp2Scr(m.MiddleVertGL.PosX + half)) + 2;
        const int top = int(ImageEnVect1->yBmp2Scr(m.HeadTopGL.PosY - m.FOffsetTop));
        const int bottom =
            int(ImageEnVect1->yBmp2Scr(m.HeadBottomGL.PosY + m.FOffsetBottom + 2 * m.HeadBottomGL.Size));
        DrawGuideLines(canvas, left, right, top, bottom);
        DrawCropFrame(canvas, m.HeadTopGL.Size);
        break;
    }
    case FS::idfsLeftEyeSel:
        DrawCross(canvas, QPoint(m.MagnifyX(), m.MagnifyY()));
        break;
    case FS::idfsRightEyeSel: {
        // The first eye is stored in bitmap coordinates and is converted here; the pointer is
        // already in screen coordinates.
        const QPoint eye(int(ImageEnVect1->xBmp2Scr(m.Eye1.x())), int(ImageEnVect1->yBmp2Scr(m.Eye1.y())));
        const QPoint pointer(m.MagnifyX(), m.MagnifyY());
        DrawCross(canvas, eye);
        DrawCross(canvas, pointer);
        QPen dotted(TColorToQColor(kFrameColor), 1, Qt::CustomDashLine);
        // Dots of one pixel on and one off join the first eye to the pointer.
        dotted.setDashPattern({1, 1});
        canvas.setPen(dotted);
        canvas.setBrush(Qt::NoBrush);
        canvas.drawLine(eye, pointer);
        break;
    }
    case FS::idfsTopHeadLine:
    case FS::idfsBottomHeadLIne:
    case FS::idfsFacialLeftLine:
    case FS::idfsFacialRightLine:
        DrawWizardLines(canvas);
        break;
    }
    canvas.restore();
}

// The lines placed so far at their positions, and the one being placed at the pointer.
void TIDFrame::DrawWizardLines(QPainter& canvas)
{
    const TIDModule& m = *FIDModule;
    // The pointer is turned back into bitmap coordinates because DrawGuideLine takes bitmap
    // positions.
    const int x = ImageEnVect1->xScr2Bmp(m.MagnifyX());
    const int y = ImageEnVect1->yScr2Bmp(m.MagnifyY());
    const auto stored = [&](const TGuideLine& line) { DrawGuideLine(canvas, line, line.PosX, line.PosY); };
    switch (FState) {
    case FS::idfsTopHeadLine:
        DrawGuideLine(canvas, m.HeadTopGL, x, y);
        break;
    case FS::idfsBottomHeadLIne:
        stored(m.HeadTopGL);
        DrawGuideLine(canvas, m.HeadBottomGL, x, y);
        break;
    case FS::idfsFacialLeftLine:
        stored(m.HeadTopGL);
        stored(m.HeadBottomGL);
        DrawGuideLine(canvas, m.FaceLeftGL, x, y);
        break;
    case FS::idfsFacialRightLine:
        stored(m.HeadTopGL);
        stored(m.HeadBottomGL);
        stored(m.FaceLeftGL);
        DrawGuideLine(canvas, m.FaceRightGL, x, y);
        break;
    default:
        break;
    }
}

void TIDFrame::DrawGuideLine(QPainter& canvas, const TGuideLine& line, int x, int y)
{
    canvas.setPen(GuidePen(line.Color, FIDModule->GuideSize()));
    // Only the coordinate that matches the line's orientation is used, and the line crosses the
    // whole view.
    if (IsHorizontal(line.GuideType)) {
        const int screenY = GuideScreenY(y);
        canvas.drawLine(0, screenY, ImageEnVect1->width(), screenY);
    } else if (IsVertical(line.GuideType)) {
        const int screenX = GuideScreenX(x);
        canvas.drawLine(screenX, 0, screenX, ImageEnVect1->height());
    }
}

void TIDFrame::DrawGuideLines(QPainter& canvas, int left, int right, int top, int bottom)
{
    const TIDModule& m = *FIDModule;
    // Horizontal lines span left to right, and vertical ones span top to bottom; the face lines
    // are added only under the facial-area check.
    for (const TGuideLine* line : {&m.HeadTopGL, &m.EyesGL, &m.HeadBottomGL}) {
        canvas.setPen(GuidePen(line->Color, m.GuideSize()));
        const int screenY = GuideScreenY(line->PosY);
        canvas.drawLine(left, screenY, right, screenY);
    }
    std::vector<const TGuideLine*> vertical{&m.MiddleVertGL};
    if (ChecksFacialArea())
        vertical.insert(vertical.end(), {&m.FaceLeftGL, &m.FaceRightGL});
    for (const TGuideLine* line : vertical) {
        canvas.setPen(GuidePen(line->Color, m.GuideSize()));
        const int screenX = GuideScreenX(line->PosX);
        canvas.drawLine(screenX, top, screenX, bottom);
    }
}

// The crop rectangle in red. Its right and bottom edges are exclusive, as the
// crop's are, and lie one screen pixel further out at 100 % zoom or more, two
// below it.
void TIDFrame::DrawCropFrame(QPainter& canvas, int penWidth)
{
    const TIDModule& m = *FIDModule;
    // Half the width is taken in floating point so that an odd width is not cut down before
    // rounding: a width of 51 gives 25.5.
    const double half = m.FCalculatedIDWidth / 2.0;
    const double middle = m.MiddleVertGL.PosX;
    int left = int(ImageEnVect1->xBmp2Scr(RoundHalfEven(middle - half)));
    int right = int(ImageEnVect1->xBmp2Scr(RoundHalfEven(middle + half + m.MiddleVertGL.Size)));
    int top = int(ImageEnVect1->yBmp2Scr(m.HeadTopGL.PosY - m.FOffsetTop));
    int bottom = int(ImageEnVect1->yBmp2Scr(m.HeadBottomGL.PosY + m.FOffsetBottom + m.HeadBottomGL.Size));
    const int grow = FZoomFact >= 1 ? 1 : 2;
    right += grow;
    bottom += grow;
    QPen pen(TColorToQColor(kFrameColor), std::max(1, penWidth), Qt::SolidLine, Qt::SquareCap, Qt::MiterJoin);
    canvas.setPen(pen);
    canvas.setBrush(Qt::NoBrush);
    // Qt's drawRect(x, y, w, h) outlines x to x + w, so taking 1 off the width and height puts the
    // edges on the last pixel inside the exclusive bounds.
    canvas.drawRect(left, top, right - 1 - left, bottom - 1 - top);
}

void TIDFrame::ShowCropInView()
{
    const QRect crop = FIDModule->LastMaskRect();
    // With no crop, the view keeps its current fit.
    if (crop.isEmpty())
        return;
    // A little room around the frame, so that its red edges show whole.
    const int room = std::max(crop.width(), crop.height()) / 50 + 1;
    ImageEnVect1->setFitArea(QRectF(crop.adjusted(-room, -room, room, room)));
    ImageEnVect1->fit();
}

// Where the crop reaches beyond the turned picture, the export fills it from the
// picture's nearest pixels and stretches its edges over what lies beyond the
// canvas; the view shows the same there instead of the canvas and its background.
void TIDFrame::DrawOverhang(QPainter& canvas)
{
    const platform::LayerStack& layers = FIDModule->Layers();
    if (layers.count() <= TIDModule::kPictureLayer)
        return;
    const platform::Bitmap& canvasBitmap = layers.layer(TIDModule::kCanvasLayer).bitmap;
    const platform::Layer& picture = layers.layer(TIDModule::kPictureLayer);
    const QRect crop = FIDModule->LastMaskRect();
    // Nothing is drawn when the turned picture covers the whole crop, because then there is no
    // overhang.
    if (crop.isEmpty() || canvasBitmap.isEmpty() || PictureCoversCrop(canvasBitmap, picture, crop))
        return;
    // Drawn at the screen's own resolution, so that it is as sharp as the picture beside it.
    const double ratio = canvas.device() ? canvas.device()->devicePixelRatioF() : 1.0;
    const double zoom = ImageEnVect1->zoom() * ratio;
    // The cache has two levels. The shown picture is rebuilt only when the pixels (by cache key),
    // the turn, the position or the centre change; the scaled image is rebuilt only when the crop
    // or the zoom changes. A rebuild of the shown picture clears the crop and sets the zoom to 0,
    // which forces the scaled image to be rebuilt as well.
    TOverhangCache& cache = FOverhang;
    const QPointF centre(picture.rotateCenterX, picture.rotateCenterY);
    if (cache.canvasKey != canvasBitmap.rgb().cacheKey() || cache.pictureKey != picture.bitmap.rgb().cacheKey()
        || cache.rotate != picture.rotate || cache.pos != picture.pos || cache.centre != centre) {
        cache = {canvasBitmap.rgb().cacheKey(), picture.bitmap.rgb().cacheKey(), picture.rotate, picture.pos, centre,
                 ShownPicture(canvasBitmap, picture), {}, 0, {}, {}};
    }
    if (cache.crop != crop || cache.zoom != zoom) {
        cache.crop = crop;
        cache.zoom = zoom;
        cache.image = ExtendedForCrop(cache.shown, crop, zoom, &cache.overhang);
        // With the ratio set on the image, the image is drawn at its logical size.
        cache.image.setDevicePixelRatio(ratio);
    }
    const QPointF origin = ImageEnVect1->bitmapToScreen(QPointF(0, 0));
    // The view smooths the turned picture's edge into the canvas: the overhang
    // is drawn up to two screen pixels inside it, where it shows the picture too.
    QPolygonF pictureOnScreen;
    // The inset is 2 screen pixels expressed in bitmap pixels, but at least 1: at zoom 0.5 it is 4
    // bitmap pixels.
    for (const QPointF& corner : PictureOutline(picture, std::max(1.0, 2.0 / ImageEnVect1->zoom())))
        pictureOnScreen << ImageEnVect1->bitmapToScreen(corner);
    const QRectF cropOnScreen(ImageEnVect1->bitmapToScreen(crop.topLeft()),
                              ImageEnVect1->bitmapToScreen(crop.bottomRight() + QPoint(1, 1)));
    canvas.save();
    // The clip is the crop minus the picture, so only the overhang is painted.
    canvas.setClipRegion(QRegion(cropOnScreen.toAlignedRect()) - QRegion(pictureOnScreen.toPolygon()));
    // The overhang is held in device pixels; dividing by the ratio turns it into logical pixels,
    // so the image's (0, 0) lands at picture point (-left, -top).
    canvas.drawImage(origin - QPointF(cache.overhang) / ratio, cache.image);
    canvas.restore();
}

void TIDFrame::DrawCross(QPainter& canvas, const QPoint& centre)
{
    canvas.setPen(QPen(TColorToQColor(kFrameColor), 1, Qt::SolidLine));
    // Each arm reaches kCrossArm screen pixels either side of the centre.
    canvas.drawLine(centre.x() - kCrossArm, centre.y(), centre.x() + kCrossArm, centre.y());
    canvas.drawLine(centre.x(), centre.y() - kCrossArm, centre.x(), centre.y() + kCrossArm);
}
