#include "support/TestRules.h"
#include "engine/crop/ID.Export.h"
#include "engine/crop/ID.Frame.h"
#include "engine/crop/ID.Module.h"
#include "kit/Corvadine.Dialogs.h"
#include "platform/Exception.h"
#include "platform/views/LayerView.h"

#include <QTest>
#include <functional>
#include <gtest/gtest.h>
#include <string>
#include <vector>

namespace {

using GL = TGuideLineType;
using FS = TIDFrameState;

// The passport rule with a facial-area check of 70 to 80 %.
TIDInformation passportRule()
{
    TIDInformation rule = PassportRule();
    rule.CheckFacialArea = true;
    rule.FacialAreaFrom = 70;
    rule.FacialAreaTo = 80;
    return rule;
}

// A shown crop view over a white 600 x 600 picture at zoom 1, so that screen and
// picture pixels coincide. Lines: head top 100, eyes 330, chin 440, middle 300,
// face sides 150 and 420 (scale 10 px/mm, photo 350 px wide).
class IDFrameTest : public testing::Test {
protected:
    void SetUp() override
    {
        frame.resize(600, 600);
        frame.show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&frame));
        ASSERT_EQ(view()->size(), QSize(600, 600));
        module().SetGrayLevelAlpha(0x7D7D7D);
        module().SetGuideSize(1);
        module().SetEyesGLMinPixDistance(50);
        module().ResetImageEnVect();
        addLayer(Qt::gray, false);
        addLayer(Qt::white, false);
        addLayer(Qt::black, true);
        module().InitGuideline();
        module().SetIDInformation(passportRule());
        placeLines(100, 330, 440, 300, 150, 420);
        module().Eye1 = QPoint(240, 330);
        module().Eye2 = QPoint(360, 330);
        module().SetGuidelineDrawable(true);
        frame.OnFacialAreaChange = [this](qint32 area, bool ok) {
            log.push_back("facial " + std::to_string(area) + (ok ? " ok" : " bad"));
        };
        frame.OnHeadSizeChange = [this](double, qint32 perc) { log.push_back("head " + std::to_string(perc)); };
        frame.OnEyesDistanceChange = [this](double distance) {
            log.push_back("eyes " + std::to_string(int(distance * 10)));
        };
        frame.OnCropStateChange = [this](FS state) { states.push_back(state); };
        frame.SetState(FS::idfsNormal);
        view()->repaint();
        log.clear();
        states.clear();
    }

    void addLayer(Qt::GlobalColor color, bool transparent)
    {
        platform::Bitmap bitmap(600, 600);
        bitmap.fill(color);
        if (transparent)
            bitmap.fillAlpha(0);
        frame.IDModule()->Layers().add(bitmap);
    }

    void placeLines(int top, int eyes, int chin, int middle, int left, int right)
    {
        module().HeadTopGL.PosY = top;
        module().EyesGL.PosY = eyes;
        module().HeadBottomGL.PosY = chin;
        module().MiddleVertGL.PosX = middle;
        module().FaceLeftGL.PosX = left;
        module().FaceRightGL.PosX = right;
    }

    void drag(QPoint from, QPoint to, Qt::MouseButton button = Qt::LeftButton)
    {
        QTest::mousePress(view(), button, {}, from);
        QTest::mouseMove(view(), to);
        QTest::mouseRelease(view(), button, {}, to);
    }

    QRgb shownPixel(int x, int y) { return view()->grab().toImage().pixel(x, y); }

    platform::LayerView* view() { return frame.ImageEnVect1; }
    TIDModule& module() { return *frame.IDModule(); }

    TIDFrame frame;
    std::vector<std::string> log;
    std::vector<FS> states;
};

// --- Picking ----------------------------------------------------------------

struct PickCase {
    const char* name;
    QPoint press;
    GL expected;
};
void PrintTo(const PickCase& c, std::ostream* os) { *os << c.name; }

class IDFramePicking : public IDFrameTest, public testing::WithParamInterface<PickCase> {};

// A press within 5 screen pixels (both limits included) picks a line and starts a drag; 6 misses.
TEST_P(IDFramePicking, PressPicksWithinTolerance)
{
    const PickCase& c = GetParam();
    QTest::mousePress(view(), Qt::LeftButton, {}, c.press);
    EXPECT_EQ(frame.SelectedGuideLine(), c.expected);
    EXPECT_EQ(frame.MouseDownOnGuide(), c.expected != GL::glNone);
    QTest::mouseRelease(view(), Qt::LeftButton, {}, c.press);
    EXPECT_FALSE(frame.MouseDownOnGuide());
}

INSTANTIATE_TEST_SUITE_P(Tolerance, IDFramePicking,
                         testing::Values(PickCase{"top_minus5", {50, 95}, GL::glHorizHeadTop},
                                         PickCase{"top_plus5", {50, 105}, GL::glHorizHeadTop},
                                         PickCase{"top_minus6", {50, 94}, GL::glNone},
                                         PickCase{"top_plus6", {50, 106}, GL::glNone},
                                         PickCase{"eyes_plus5", {50, 335}, GL::glHorizEyes},
                                         PickCase{"chin_minus5", {50, 435}, GL::glHorizHeadBottom},
                                         PickCase{"middle_minus5", {295, 200}, GL::glVertMiddle},
                                         PickCase{"middle_plus6", {306, 200}, GL::glNone},
                                         PickCase{"left_plus5", {155, 200}, GL::glFaceLeft},
                                         PickCase{"right_minus5", {415, 200}, GL::glFaceRight},
                                         PickCase{"right_minus6", {414, 200}, GL::glNone}),
                         [](const auto& info) { return std::string(info.param.name); });

// Lines within tolerance of one press: the later in the picking order wins.
TEST_F(IDFrameTest, PickingPriorityBetweenCloseLines)
{
    struct Case {
        const char* name;
        int top, eyes, chin, middle, left, right;
        QPoint press;
        GL expected;
    };
    const Case cases[] = {
        {"eyes over chin", 100, 330, 334, 300, 150, 420, {50, 332}, GL::glHorizEyes},
        {"chin over top", 330, 200, 333, 300, 150, 420, {50, 331}, GL::glHorizHeadBottom},
        {"vertical over horizontal", 100, 330, 440, 300, 150, 420, {300, 330}, GL::glVertMiddle},
        {"face left over middle", 100, 330, 440, 300, 303, 420, {301, 200}, GL::glFaceLeft},
        {"face right over face left", 100, 330, 440, 300, 302, 304, {302, 200}, GL::glFaceRight},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        placeLines(c.top, c.eyes, c.chin, c.middle, c.left, c.right);
        QTest::mousePress(view(), Qt::LeftButton, {}, c.press);
        EXPECT_EQ(frame.SelectedGuideLine(), c.expected);
        QTest::mouseRelease(view(), Qt::LeftButton, {}, c.press);
    }
}

// A rule without the facial-area check neither picks nor draws the face side lines.
TEST_F(IDFrameTest, FaceLinesIgnoredWithoutFacialAreaCheck)
{
    const QImage withCheck = view()->grab().toImage();
    module().IDInformation().CheckFacialArea = false;
    placeLines(100, 330, 440, 300, 150, 303);
    QTest::mousePress(view(), Qt::LeftButton, {}, QPoint(302, 200));
    EXPECT_EQ(frame.SelectedGuideLine(), GL::glVertMiddle);
    QTest::mouseRelease(view(), Qt::LeftButton, {}, QPoint(302, 200));

    placeLines(100, 330, 440, 300, 150, 420);
    const QImage withoutCheck = view()->grab().toImage();
    EXPECT_NE(withCheck.pixel(150, 17), withoutCheck.pixel(150, 17));
    EXPECT_EQ(withoutCheck.pixel(150, 17), withoutCheck.pixel(152, 17)); // plain dimmed picture
}

// Hovering shows which kind of line is under the pointer without starting a drag.
TEST_F(IDFrameTest, HoverSetsCursorOnly)
{
    const struct {
        QPoint at;
        Qt::CursorShape cursor;
    } cases[] = {{{50, 332}, Qt::SplitVCursor}, {{421, 50}, Qt::SplitHCursor}, {{50, 50}, Qt::ArrowCursor}};
    for (const auto& c : cases) {
        QTest::mouseMove(view(), c.at);
        EXPECT_EQ(view()->cursor().shape(), c.cursor);
        EXPECT_FALSE(frame.MouseDownOnGuide());
    }
    EXPECT_EQ(module().EyesGL.PosY, 330);
}

// --- Dragging ---------------------------------------------------------------

struct DragCase {
    const char* name;
    int top, eyes, chin;   // starting lines (middle 300, face sides 150 and 420)
    QPoint from, to;
    int expected;          // the dragged line's position afterwards
    GL line;
};
void PrintTo(const DragCase& c, std::ostream* os) { *os << c.name; }

class IDFrameDragLimits : public IDFrameTest, public testing::WithParamInterface<DragCase> {};

int positionOf(TIDModule& m, GL line)
{
    switch (line) {
    case GL::glHorizHeadTop: return m.HeadTopGL.PosY;
    case GL::glHorizEyes: return m.EyesGL.PosY;
    case GL::glHorizHeadBottom: return m.HeadBottomGL.PosY;
    case GL::glVertMiddle: return m.MiddleVertGL.PosX;
    case GL::glFaceLeft: return m.FaceLeftGL.PosX;
    case GL::glFaceRight: return m.FaceRightGL.PosX;
    case GL::glNone: break;
    }
    return -1;
}

// A dragged line keeps the minimum distance (50 px) from its neighbours.
TEST_P(IDFrameDragLimits, KeepsMinimumDistance)
{
    const DragCase& c = GetParam();
    placeLines(c.top, c.eyes, c.chin, 300, 150, 420);
    drag(c.from, c.to);
    EXPECT_EQ(positionOf(module(), c.line), c.expected);
}

INSTANTIATE_TEST_SUITE_P(
    Limits, IDFrameDragLimits,
    testing::Values(DragCase{"chin_free", 100, 330, 440, {50, 440}, {50, 500}, 500, GL::glHorizHeadBottom},
                    DragCase{"chin_stops_below_eyes", 100, 330, 440, {50, 440}, {50, 200}, 380, GL::glHorizHeadBottom},
                    DragCase{"top_stops_above_eyes", 100, 330, 440, {50, 100}, {50, 320}, 280, GL::glHorizHeadTop},
                    DragCase{"eyes_stop_above_chin", 100, 330, 440, {50, 330}, {50, 430}, 390, GL::glHorizEyes},
                    DragCase{"eyes_stop_below_top", 100, 330, 440, {50, 330}, {50, 120}, 150, GL::glHorizEyes},
                    // Top and chin closer than twice the distance: the chin limit wins while the
                    // pointer is at or below it, else the eyes sit d below the top.
                    DragCase{"eyes_squeezed_at_chin_limit", 200, 260, 290, {50, 260}, {50, 240}, 240, GL::glHorizEyes},
                    DragCase{"eyes_squeezed_above_limit", 200, 260, 290, {50, 260}, {50, 239}, 250, GL::glHorizEyes},
                    DragCase{"middle_free", 100, 330, 440, {300, 200}, {10, 200}, 10, GL::glVertMiddle},
                    DragCase{"left_stops_before_right", 100, 330, 440, {150, 200}, {500, 200}, 370, GL::glFaceLeft},
                    DragCase{"right_stops_after_left", 100, 330, 440, {420, 200}, {100, 200}, 200, GL::glFaceRight}),
    [](const auto& info) { return std::string(info.param.name); });

// Each drag step reports its line's measures, in order, with the crop already
// recomputed: dragging the head top from 100 to 270 gives a scale of 5 px/mm,
// a photo 175 px wide and so a face width of 154 % (out of 70..80), and a head
// at 76 % of the new crop.
TEST_F(IDFrameTest, DragReportsMeasuresOfTheNewCrop)
{
    drag({50, 100}, {50, 270});
    EXPECT_EQ(log, (std::vector<std::string>{"facial 154 bad", "head 76", "eyes 240"}));
    EXPECT_EQ(module().FCalculatedIDWidth, 175);
}

// The events of one drag step by the dragged line.
TEST_F(IDFrameTest, DragEventsPerLine)
{
    const struct {
        const char* name;
        QPoint from, to;
        std::vector<std::string> events;
    } cases[] = {
        {"chin", {50, 440}, {50, 441}, {"facial", "head", "eyes"}},
        {"eyes", {50, 330}, {50, 331}, {"head", "eyes"}},
        {"top", {50, 100}, {50, 99}, {"facial", "head", "eyes"}},
        {"middle", {300, 200}, {301, 200}, {"eyes"}},
        {"face left", {150, 200}, {151, 200}, {"facial", "eyes"}},
        {"face right", {420, 200}, {421, 200}, {"facial", "eyes"}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        log.clear();
        drag(c.from, c.to);
        std::vector<std::string> kinds;
        for (const std::string& entry : log)
            kinds.push_back(entry.substr(0, entry.find(' ')));
        EXPECT_EQ(kinds, c.events);
    }
}

// With a three-point rule the eye line sets the scale: dragging it changes the
// photo's width and so the facial area, which is reported with the new crop.
// Lines 100/300/440, face sides 150/420, facial area 14 mm: the eye line moved
// from 300 to 370 halves the scale and doubles the face's share.
TEST_F(IDFrameTest, EyeDragReportsFacialAreaWithThreePointRule)
{
    TIDInformation rule = passportRule();
    rule.FaceDetectionMethod = TFaceDetectionMethod::fdmTrheePoint;
    rule.FacialArea = 14;
    module().SetIDInformation(rule);
    placeLines(100, 300, 440, 300, 150, 420);
    module().UpdateMask();
    frame.UpdateFacialArea();
    ASSERT_EQ(log, (std::vector<std::string>{"facial 77 ok"}));
    log.clear();

    drag({50, 300}, {50, 370});
    ASSERT_FALSE(log.empty());
    EXPECT_EQ(log.front(), "facial 154 bad");
    EXPECT_EQ(module().FacialArea(), 154);
}

// Any mouse button starts a drag.
TEST_F(IDFrameTest, RightButtonDrags)
{
    drag({50, 440}, {50, 470}, Qt::RightButton);
    EXPECT_EQ(module().HeadBottomGL.PosY, 470);
}

// A failing event handler of the host stops at the view: the click is spent,
// the drag ends, the failure is shown, and the next input works.
TEST_F(IDFrameTest, FailingHandlersStopAtTheView)
{
    QStringList shown;
    const TMessageDialogRunner previous = SetMessageDialogRunner([&](TMessageDialog& dialog) {
        shown << dialog.Msg();
        return mrOk;
    });
    const std::function<void()> throwers[] = {
        [] { throw platform::Exception(QStringLiteral("handler failed")); },
        [] { throw 42; },
    };
    for (const auto& fail : throwers) {
        frame.OnHeadSizeChange = [&](double, qint32) { fail(); };
        QTest::mousePress(view(), Qt::LeftButton, {}, {50, 440});
        QTest::mouseMove(view(), {50, 470});
        EXPECT_EQ(module().HeadBottomGL.PosY, 470);
        EXPECT_FALSE(frame.MouseDownOnGuide());
        QTest::mouseRelease(view(), Qt::LeftButton, {}, {50, 470});

        frame.OnHeadSizeChange = nullptr;
        frame.OnCropStateChange = nullptr;
        frame.SetState(FS::idfsFacialRightLine);
        frame.OnCropStateChange = [&](FS) { fail(); };
        QTest::mouseClick(view(), Qt::LeftButton, {}, {430, 200});
        EXPECT_EQ(module().FaceRightGL.PosX, 430);
        EXPECT_EQ(frame.State(), FS::idfsNormal);

        frame.OnCropStateChange = nullptr;
        drag({50, 470}, {50, 450});
        EXPECT_EQ(module().HeadBottomGL.PosY, 450);
        module().HeadBottomGL.PosY = 440;
        module().FaceRightGL.PosX = 420;
    }
    SetMessageDialogRunner(previous);
    EXPECT_EQ(shown.size(), 4) << shown.join(" | ").toStdString();
    EXPECT_TRUE(shown.contains(QStringLiteral("handler failed")));
}

// --- States -----------------------------------------------------------------

// The state event fires for six states only, on every entry, also a repeated one.
TEST_F(IDFrameTest, StateEventsPerState)
{
    const struct {
        FS state;
        bool raised;
    } cases[] = {{FS::idfsNone, false},           {FS::idfsRotation, false},          {FS::idfsLeftEyeSel, false},
                 {FS::idfsRightEyeSel, true},     {FS::idfsTopHeadLine, true},        {FS::idfsBottomHeadLIne, true},
                 {FS::idfsFacialLeftLine, true},  {FS::idfsFacialRightLine, true},    {FS::idfsNormal, true},
                 {FS::idfsNormal, true},          {FS::idfsPreview, false}};
    for (const auto& c : cases) {
        states.clear();
        frame.SetState(c.state);
        EXPECT_EQ(frame.State(), c.state);
        EXPECT_EQ(states, c.raised ? std::vector<FS>{c.state} : std::vector<FS>{}) << int(c.state);
    }
}

// Entering the normal state again recomputes the crop from the lines as they are now.
TEST_F(IDFrameTest, NormalStateRecomputesMask)
{
    EXPECT_EQ(module().LastMaskRect(), QRect(QPoint(125, 60), QPoint(474, 509)));
    module().MiddleVertGL.PosX = 320;
    frame.SetState(FS::idfsNormal);
    EXPECT_EQ(module().LastMaskRect(), QRect(QPoint(145, 60), QPoint(494, 509)));
}

// The rotation state shows the whole picture undimmed; the left-eye state puts the lines at their defaults.
TEST_F(IDFrameTest, RotationClearsMaskAndLeftEyeResetsLines)
{
    const auto maskAlpha = [this] { return view()->layers().layer(TIDModule::kMaskLayer).bitmap.alphaAt(20, 20); };
    EXPECT_EQ(maskAlpha(), 125);
    frame.SetState(FS::idfsRotation);
    EXPECT_EQ(maskAlpha(), 0);
    frame.SetState(FS::idfsLeftEyeSel);
    EXPECT_EQ(module().HeadTopGL.PosY, 52);
    EXPECT_EQ(module().FaceRightGL.PosX, 180);
}

// The manual wizard: each click places one point and moves on; entering the head-top
// step straightens the picture by the two eyes (right eye higher: clockwise).
TEST_F(IDFrameTest, WizardClicksPlaceThePoints)
{
    frame.SetState(FS::idfsLeftEyeSel);
    QTest::mouseClick(view(), Qt::LeftButton, {}, QPoint(240, 340));
    EXPECT_EQ(module().Eye1, QPoint(240, 340));
    QTest::mouseClick(view(), Qt::RightButton, {}, QPoint(360, 320));
    EXPECT_EQ(module().Eye2, QPoint(360, 320));
    EXPECT_LT(frame.ImgRotationAngle(), 0);
    EXPECT_EQ(module().EyesGL.PosY, 320);
    QTest::mouseClick(view(), Qt::MiddleButton, {}, QPoint(50, 110));
    EXPECT_EQ(module().HeadTopGL.PosY, 110);
    QTest::mouseClick(view(), Qt::LeftButton, {}, QPoint(50, 450));
    EXPECT_EQ(module().HeadBottomGL.PosY, 450);
    QTest::mouseClick(view(), Qt::LeftButton, {}, QPoint(160, 50));
    EXPECT_EQ(module().FaceLeftGL.PosX, 160);
    QTest::mouseClick(view(), Qt::LeftButton, {}, QPoint(430, 50));
    EXPECT_EQ(module().FaceRightGL.PosX, 430);
    EXPECT_EQ(states, (std::vector<FS>{FS::idfsRightEyeSel, FS::idfsTopHeadLine, FS::idfsBottomHeadLIne,
                                       FS::idfsFacialLeftLine, FS::idfsFacialRightLine, FS::idfsNormal}));
    EXPECT_EQ(frame.State(), FS::idfsNormal);
}

// Without the facial-area check the chin click ends the wizard.
TEST_F(IDFrameTest, WizardEndsAtChinWithoutFacialCheck)
{
    module().IDInformation().CheckFacialArea = false;
    frame.SetState(FS::idfsTopHeadLine);
    states.clear();
    QTest::mouseClick(view(), Qt::LeftButton, {}, QPoint(50, 110));
    QTest::mouseClick(view(), Qt::LeftButton, {}, QPoint(50, 450));
    EXPECT_EQ(states, (std::vector<FS>{FS::idfsBottomHeadLIne, FS::idfsNormal}));
}

// A chin placed above the eyes cannot belong to the face: the click is
// refused with its reason, the wizard waits for the chin again and the crop
// stays as it was.
TEST_F(IDFrameTest, WizardChinAboveEyesIsRefusedAndKeepsCrop)
{
    module().IDInformation().CheckFacialArea = false;
    const QRect before = module().LastMaskRect();
    std::vector<TMarkFault> refused;
    frame.OnMarkRefused = [&](TMarkFault fault) { refused.push_back(fault); };
    frame.SetState(FS::idfsTopHeadLine);
    const int aboveEyes = std::min(module().Eye1.y(), module().Eye2.y()) - 20;
    QTest::mouseClick(view(), Qt::LeftButton, {}, QPoint(50, aboveEyes - 10));
    QTest::mouseClick(view(), Qt::LeftButton, {}, QPoint(50, aboveEyes));
    EXPECT_EQ(refused, std::vector<TMarkFault>{TMarkFault::mfChinNotBelowEyes});
    EXPECT_EQ(frame.State(), FS::idfsBottomHeadLIne);
    EXPECT_EQ(module().LastMaskRect(), before);
}

// In the states without input, clicks and drags change nothing; in None and
// Rotation nothing is drawn over the picture.
TEST_F(IDFrameTest, InactiveStatesIgnoreInputAndDrawNothing)
{
    module().SetGuidelineDrawable(false);
    const QImage plain = view()->grab().toImage();
    module().SetGuidelineDrawable(true);
    for (FS state : {FS::idfsNone, FS::idfsRotation}) {
        frame.SetState(state);
        module().UpdateMask();
        drag({50, 100}, {50, 150});
        QTest::mouseClick(view(), Qt::LeftButton, {}, QPoint(240, 340));
        EXPECT_EQ(module().HeadTopGL.PosY, 100);
        EXPECT_EQ(module().Eye1, QPoint(240, 330));
        EXPECT_EQ(view()->grab().toImage(), plain) << int(state);
    }
    EXPECT_TRUE(log.empty());
}

// --- Drawing ----------------------------------------------------------------

// The red crop frame at 100 %: left 125, top 60; right and bottom one pixel
// beyond their rounded edges (476, 511). At 50 % they lie two pixels out.
TEST_F(IDFrameTest, CropFrameEdgesByZoom)
{
    const QRgb red = qRgb(255, 0, 0);
    EXPECT_EQ(shownPixel(125, 250), red);
    EXPECT_EQ(shownPixel(476, 250), red);
    EXPECT_NE(shownPixel(477, 250), red);
    EXPECT_EQ(shownPixel(250, 60), red);
    EXPECT_EQ(shownPixel(250, 511), red);

    view()->setZoom(0.5); // the canvas now lies centred at (150, 150)
    view()->repaint();
    EXPECT_EQ(shownPixel(389, 250), red);   // 150 + 476 / 2 = 388, plus 2 (exclusive edge at 390)
    EXPECT_NE(shownPixel(390, 250), red);
    EXPECT_EQ(shownPixel(250, 406), red);   // 150 + 511 / 2 = 405.5, truncated, plus 2
}

// The wizard's crosses: at the pointer while the left eye is placed, then also at
// the first eye.
TEST_F(IDFrameTest, EyeCrossesFollowThePointer)
{
    const QRgb red = qRgb(255, 0, 0);
    frame.SetState(FS::idfsLeftEyeSel);
    QTest::mouseMove(view(), QPoint(200, 250));
    EXPECT_EQ(shownPixel(200 + 24, 250), red);
    EXPECT_EQ(shownPixel(200, 250 - 24), red);
    EXPECT_NE(shownPixel(200 + 26, 250), red);
    QTest::mouseClick(view(), Qt::LeftButton, {}, QPoint(200, 250));
    QTest::mouseMove(view(), QPoint(400, 100));
    EXPECT_EQ(shownPixel(200 - 24, 250), red);
    EXPECT_EQ(shownPixel(400, 100 + 24), red);
}

// --- Properties and initialisation -----------------------------------------------

// The angle is read from the picture layer, whoever turned it.
TEST_F(IDFrameTest, RotationAngleReadsThePictureLayer)
{
    frame.SetImgRotationAngle(12.5);
    EXPECT_DOUBLE_EQ(frame.ImgRotationAngle(), 12.5);
    frame.IDModule()->Layers().layer(TIDModule::kPictureLayer).rotate = -3;
    EXPECT_DOUBLE_EQ(frame.ImgRotationAngle(), -3);
}

// A missing picture file passes to the caller unchanged and reports no measures.
TEST_F(IDFrameTest, InitializeAutoPassesMissingFile)
{
    EXPECT_THROW(frame.InitializeAuto(QStringLiteral("/nonexistent/photo.jpg")), EFileNotFound);
    EXPECT_TRUE(log.empty());
    EXPECT_FALSE(module().GuidelineDrawable());
    EXPECT_EQ(module().EyesGLMinPixDistance(), TIDFrame::kMinLineDistance);
}

// The preview state loads the sample portrait with the preview's settings and raises no state event.
TEST_F(IDFrameTest, PreviewStateShowsSamplePortrait)
{
    frame.SetState(FS::idfsPreview);
    EXPECT_TRUE(module().FPreviewModeOn);
    EXPECT_TRUE(states.empty());
    EXPECT_EQ(module().EyesGLMinPixDistance(), TIDFrame::kPreviewMinLineDistance);
    EXPECT_LE(module().ImagePixelMaxSize(), TIDFrame::kMaxPreviewSide);
    EXPECT_EQ(frame.PreviewImage.size(), QSize(256, 280));
    drag({50, 52}, {50, 80});
    EXPECT_TRUE(log.empty());
}

// The background colour of the view follows Color ($00BBGGRR).
TEST_F(IDFrameTest, ColorSetsViewBackground)
{
    frame.SetColor(0x336699);
    EXPECT_EQ(view()->backgroundColor(), QColor(0x99, 0x66, 0x33));
}

} // namespace

namespace {

// The same view with the head top close to the picture's top edge, so that the
// crop reaches above the picture; the picture's top rows are green.
class IDFrameOverhang : public IDFrameTest {
protected:
    void SetUp() override
    {
        IDFrameTest::SetUp();
        platform::Bitmap& picture = module().Layers().layer(TIDModule::kPictureLayer).bitmap;
        picture.fillRect(QRect(0, 0, 600, 20), Qt::green);
        placeLines(20, 330, 440, 300, 150, 420);
        frame.SetState(FS::idfsNormal);
        view()->repaint();
        crop = module().LastMaskRect();
    }

    QRect crop;
};

} // namespace

// The fitted view shows the whole crop frame with the lines, also where the
// frame reaches beyond the picture.
TEST_F(IDFrameOverhang, CropFrameLiesInsideTheFittedView)
{
    ASSERT_LT(crop.top(), -20) << "the crop reaches well above the picture";
    const QRectF onScreen(view()->bitmapToScreen(crop.topLeft()), view()->bitmapToScreen(crop.bottomRight()));
    EXPECT_TRUE(QRectF(view()->rect()).contains(onScreen));
    const QImage shown = view()->grab().toImage();
    const int top = int(onScreen.top());
    int red = 0;
    for (int x = int(onScreen.left()) + 5; x < int(onScreen.right()) - 5; ++x)
        red += shown.pixel(x, top) == qRgb(255, 0, 0);
    EXPECT_GT(red, onScreen.width() / 2) << "the frame's top edge is drawn";
    EXPECT_GE(module().HeadTopGL.PosY * view()->zoom() + view()->bitmapToScreen(QPointF(0, 0)).y(), 0);

    // Turning back to a crop inside the picture fits the picture again.
    placeLines(100, 330, 440, 300, 150, 420);
    frame.SetState(FS::idfsNormal);
    EXPECT_DOUBLE_EQ(view()->zoom(), 1);
}

// Above the picture, inside the crop, the view shows what the export holds
// there (the picture's top edge stretched), not its background.
TEST_F(IDFrameOverhang, OverhangShowsTheStretchedEdge)
{
    const QPointF above = view()->bitmapToScreen(QPointF(300, crop.top() / 2.0));
    const QColor shown = view()->grab().toImage().pixelColor(above.toPoint());
    EXPECT_GT(shown.green() - shown.red(), 150) << "green, not the grey background";
    // Outside the crop, beyond the picture, the background stays.
    const QPointF outside = view()->bitmapToScreen(QPointF(crop.left() - 10, crop.top() / 2.0));
    if (view()->rect().contains(outside.toPoint())) {
        EXPECT_LT(view()->grab().toImage().pixelColor(outside.toPoint()).green(), 220);
    }
}

// Inside the canvas, where the turned picture leaves the canvas's corner inside
// the crop, the view shows what the photo holds there (the picture's nearest
// pixels: its green top rows), not the canvas.
TEST_F(IDFrameOverhang, CanvasLeftByTheTurnShowsThePicturesEdge)
{
    platform::Layer& picture = module().Layers().layer(TIDModule::kPictureLayer);
    picture.rotate = 10;
    frame.SetState(FS::idfsNormal);
    view()->repaint();
    const QPolygonF outline = PictureOutline(picture);
    QPointF uncovered(-1, -1);
    for (int x = crop.left() + 2; x < crop.right() - 2 && uncovered.x() < 0; ++x)
        if (!outline.containsPoint(QPointF(x, 4), Qt::OddEvenFill))
            uncovered = QPointF(x, 4);
    ASSERT_GE(uncovered.x(), 0) << "a corner of the canvas lies inside the crop";
    const QColor shown = view()->grab().toImage().pixelColor(view()->bitmapToScreen(uncovered).toPoint());
    EXPECT_GT(shown.green() - shown.red(), 150) << "green, not the grey canvas";
}
