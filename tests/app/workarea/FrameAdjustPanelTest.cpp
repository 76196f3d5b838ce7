// The work area's adjust panel: folding panels, colour bars and their resets,
// level rulers, picture improve and the background wizard.
#include "app/workarea/Brisolt.AdjustPage.h"
#include "app/workarea/Brisolt.BackgroundWizard.h"
#include "app/workarea/Brisolt.CropPage.h"
#include "app/workarea/Brisolt.Frame.h"

#include "engine/adjust/Adjust.Frame.h"
#include "engine/adjust/Adjust.Module.h"
#include "engine/adjust/Background.Module.h"
#include "engine/crop/ID.Frame.h"
#include "engine/crop/ID.Module.h"
#include "kit/Corvadine.Dialogs.h"
#include "kit/Corvadine.Interceptors.h"
#include "kit/SmartButton.h"
#include "platform/views/LayerView.h"
#include "platform/views/RulerBox.h"
#include "support/Named.h"
#include "support/DataHome.h"
#include "support/RootOnly.h"
#include "support/UserHands.h"

#include <QColorDialog>
#include <QComboBox>
#include <QCoreApplication>
#include <QLabel>
#include <QMouseEvent>
#include <QPushButton>
#include <QStackedWidget>
#include <QTest>
#include <gtest/gtest.h>
#include <vector>

namespace {

using testsupport::RootOnly;

// Fixture that builds a whole TBrisoltFrame and shows it. It turns the work area to its adjust
// pages and records every message dialog's text in messages, so no dialog stays open and blocks
// the test. Google Test makes a new fixture for each test, so each test starts with a new frame
// and a new data home; the one test that builds a second frame builds it inside that same data
// home.
class FrameAdjustPanel : public testing::Test {
protected:
    // The runner is swapped before the frame is shown, so a message raised while the frame is
    // being set up is also recorded. Returning mrOk answers each dialog as if OK had been pressed;
    // the old runner is saved for TearDown to put back.
    void SetUp() override
    {
        previousRunner = SetMessageDialogRunner([this](TMessageDialog& dialog) {
            messages << dialog.Msg();
            return mrOk;
        });
        // The window size is fixed, so layout checks below, such as the panel heights and the
        // cover's geometry, see the same layout every run.
        frame.resize(1504, 900);
        frame.show();
        // A fatal failure here ends SetUp, and Google Test then skips the test body. Visibility
        // checks and simulated mouse clicks need a window that is actually exposed.
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&frame));
        // Both stacks are switched to index 2, the page whose widgets the tests use.
        // BothUnsharpListsShowOneLevel asserts that those widgets are visible, so it fails if this
        // switch is dropped.
        testsupport::Named<QStackedWidget>(frame, "StatePageControl")->setCurrentIndex(2);
        testsupport::Named<QStackedWidget>(frame, "CenterPageControl")->setCurrentIndex(2);
    }
    // The recording lambda captures this. If the old runner were not put back, a later dialog
    // would write into the messages list of a fixture that has already been destroyed.
    void TearDown() override { SetMessageDialogRunner(previousRunner); }

    // Reaches the adjust module through the page's adjust frame. The reference is valid only while
    // frame is alive.
    TAdjustModule& adjust() { return *frame.AdjustPage()->AdjustFrame1()->Module; }

    // A grey picture with a darker block standing on its bottom edge.
    void loadPicture()
    {
        platform::Bitmap picture(300, 300);
        picture.fill(QColor(40, 60, 200));
        // The block covers x 100..199 and y 100..299, so in a 300-high picture it reaches the last
        // row. Later checks can tell block pixels from background pixels by colour.
        picture.fillRect(QRect(100, 100, 100, 200), QColor(90, 60, 40));
        // Both arguments get the same bitmap.
        adjust().AddImage(picture, picture);
    }

    // A blue picture with a brown figure standing on its bottom edge, traced
    // round with a closed outline on the wizard's trace page.
    void startWizardWithClosedTrace()
    {
        platform::Bitmap picture(400, 400);
        picture.fill(QColor(40, 60, 200));
        // The figure covers x 140..259 and y 120..399, reaching the bottom row of the 400×400
        // picture. Later checks read pixel (20,20) as background and pixel (200,200) as figure.
        picture.fillRect(QRect(140, 120, 120, 280), QColor(90, 60, 40));
        adjust().AddImage(picture, picture);
        adjust().InitilizeFilters();
        platform::LayerView* view = frame.AdjustPage()->AdjustFrame1()->IEVect;
        // With a fixed zoom and scroll position, the bitmap points of the outline always map to
        // the same screen points, and the trace lands around the figure.
        view->setZoom(1);
        view->setScrollPos(QPointF(0, 0));
        // Starting the wizard puts it on the trace page (bsTrace) before any stroke is drawn.
        testsupport::Named<TButton>(frame.AdjustPage(), "BackgndStartBtn")->click();
        TBackgroundModule& background = *adjust().BackgndModule();
        // Converts a bitmap point to the view's screen coordinates, rounded to whole pixels by
        // toPoint.
        const auto screen = [view](QPointF p) { return view->bitmapToScreen(p).toPoint(); };
        // The outline runs along y 390 from the left edge (x 0) to x 112, up to y 96, across to x
        // 288, down to y 390 and out to the right edge (x 399). This keeps a 28 px margin left of
        // the figure (140 − 112), 24 px above it (120 − 96) and 29 px right of it (288 − 259).
        const std::vector<QPointF> outline{{0, 390}, {112, 390}, {112, 96}, {288, 96}, {288, 390}, {399, 390}};
        // The module's mouse handlers are called directly, not through Qt events. Each segment is
        // cut into 40 moves, so the longest segments (294 px) advance 294 / 40 ≈ 7.35 px per move.
        // No mouse-up is sent; callers go on to Next with the stroke as it is.
        background.WorkImgViewMouseDown(Qt::LeftButton, Qt::NoModifier, screen(outline.front()));
        for (size_t i = 1; i < outline.size(); ++i)
            for (int s = 1; s <= 40; ++s)
                background.WorkImgViewMouseMove(Qt::LeftButton,
                                                screen(outline[i - 1] + (outline[i] - outline[i - 1]) * (s / 40.0)));
    }

    // The order here matches panels() and the unfolded heights in AtMostOnePanelIsOpen. Index i of
    // each list is the same panel.
    std::vector<TSmartButton*> headerButtons()
    {
        return {testsupport::Named<TSmartButton>(frame.AdjustPage(), "LevelsBtn"), testsupport::Named<TSmartButton>(frame.AdjustPage(), "HslBtn"),     testsupport::Named<TSmartButton>(frame.AdjustPage(), "ColorBalanceBtn"),
                testsupport::Named<TSmartButton>(frame.AdjustPage(), "BrigContrBtn"), testsupport::Named<TSmartButton>(frame.AdjustPage(), "ImproveBtn"), testsupport::Named<TSmartButton>(frame.AdjustPage(), "BackgndBtn")};
    }
    // Same order as headerButtons(): Levels, HSL, colour balance, brightness/contrast, improve,
    // background.
    std::vector<QWidget*> panels()
    {
        return {testsupport::Named<QWidget>(frame.AdjustPage(), "LevelsPanel"),    testsupport::Named<QWidget>(frame.AdjustPage(), "HslPanel"),     testsupport::Named<QWidget>(frame.AdjustPage(), "ColorBalancePanel"),
                testsupport::Named<QWidget>(frame.AdjustPage(), "BrigContrpanel"), testsupport::Named<QWidget>(frame.AdjustPage(), "ImprovePanel"), testsupport::Named<QWidget>(frame.AdjustPage(), "BackgndPanel")};
    }

    // Declared before frame, so it is built before the frame and destroyed after it.
    ScopedDataHome home;
    // Built with no parent.
    TBrisoltFrame frame{nullptr, RootOnly};
    // Filled by the runner installed in SetUp, in the order the dialogs appear.
    QStringList messages;
    // Holds the runner that SetMessageDialogRunner returned, so TearDown can restore it.
    TMessageDialogRunner previousRunner;
};

// Clicking a folded header unfolds its panel to its own height and folds the
// others; clicking the open header folds it, leaving all six folded.
TEST_F(FrameAdjustPanel, AtMostOnePanelIsOpen)
{
    // Expected height of each panel when unfolded, in headerButtons() order; every folded panel is
    // 36 px high. For example, the Levels panel opens to 327 and the background panel to 474.
    const int unfolded[] = {327, 174, 180, 136, 155, 474};
    const std::vector<TSmartButton*> buttons = headerButtons();
    const std::vector<QWidget*> shown = panels();
    // Each header is clicked in turn, with no click to close the one before. This checks that
    // opening a header alone folds whichever panel was open.
    for (size_t clicked = 0; clicked < buttons.size(); ++clicked) {
        SCOPED_TRACE(clicked);
        QTest::mouseClick(buttons[clicked], Qt::LeftButton);
        for (size_t i = 0; i < buttons.size(); ++i) {
            EXPECT_EQ(buttons[i]->Down(), i == clicked);
            EXPECT_EQ(shown[i]->height(), i == clicked ? unfolded[i] : 36);
        }
    }
    // After the loop the background header is the open one. Clicking it again closes it, so no
    // panel is left open.
    QTest::mouseClick(buttons.back(), Qt::LeftButton);
    for (size_t i = 0; i < buttons.size(); ++i) {
        EXPECT_FALSE(buttons[i]->Down());
        EXPECT_EQ(shown[i]->height(), 36);
    }
}

// A bar's change sets its module value and shows the position as a plain
// integer; the step buttons move the bar within its range.
TEST_F(FrameAdjustPanel, BarsDriveTheModuleAndStepWithinRange)
{
    // One row per colour bar: the bar, its value label, the object name of its "+" button, a
    // getter reading the module's value, and the bar's upper limit.
    const struct {
        TTrackBar* bar;
        QLabel* label;
        const char* inc;
        std::function<int()> value;
        int maximum;
    } cases[] = {
        {testsupport::Named<TTrackBar>(frame.AdjustPage(), "HueTrackBar"), testsupport::Named<QLabel>(frame.AdjustPage(), "HueValueLabel"), "IncHueValue", [this] { return int(adjust().Hue()); }, 180},
        {testsupport::Named<TTrackBar>(frame.AdjustPage(), "SatTrackBar"), testsupport::Named<QLabel>(frame.AdjustPage(), "SatValueLabel"), "IncSatValue", [this] { return int(adjust().Saturation()); }, 100},
        {testsupport::Named<TTrackBar>(frame.AdjustPage(), "LightnessTrackBar"), testsupport::Named<QLabel>(frame.AdjustPage(), "LightnessValueLabel"), "IncLightnessBtn",
         [this] { return int(adjust().Lightness()); }, 100},
        {testsupport::Named<TTrackBar>(frame.AdjustPage(), "CRTrackBar"), testsupport::Named<QLabel>(frame.AdjustPage(), "CRValueLabel"), "IncCRValue", [this] { return int(adjust().Cyan()); }, 100},
        {testsupport::Named<TTrackBar>(frame.AdjustPage(), "MGTrackBar"), testsupport::Named<QLabel>(frame.AdjustPage(), "MGValueLabel"), "IncMGValue", [this] { return int(adjust().Magenta()); }, 100},
        {testsupport::Named<TTrackBar>(frame.AdjustPage(), "YBTrackBar"), testsupport::Named<QLabel>(frame.AdjustPage(), "YBValueLabel"), "IncYBValue", [this] { return int(adjust().Yellow()); }, 100},
        {testsupport::Named<TTrackBar>(frame.AdjustPage(), "BrigTrackBar"), testsupport::Named<QLabel>(frame.AdjustPage(), "BrigValueLabel"), "IncBrigValue", [this] { return int(adjust().Brightness()); }, 127},
        {testsupport::Named<TTrackBar>(frame.AdjustPage(), "ContrTrackBar"), testsupport::Named<QLabel>(frame.AdjustPage(), "ContrValueLabel"), "IncContrValue", [this] { return int(adjust().Contrast()); }, 127},
    };
    // SCOPED_TRACE names the "+" button, so a failure message shows which bar failed.
    for (const auto& c : cases) {
        SCOPED_TRACE(c.inc);
        // Setting the value in code fires the same change handler as dragging, so the module and
        // the label follow with no user input.
        c.bar->setValue(12);
        EXPECT_EQ(c.value(), 12);
        EXPECT_EQ(c.label->text(), QStringLiteral("12"));
        // Starting one below the limit, the first click reaches the limit and the second must not
        // go past it. For hue: 179 → 180 → 180. The module ends at the limit too.
        c.bar->setValue(c.maximum - 1);
        // Looked up by object name on the whole frame. The ASSERT stops this test at the first row
        // whose button is missing.
        auto* inc = frame.findChild<QPushButton*>(QLatin1String(c.inc));
        ASSERT_NE(inc, nullptr);
        inc->click();
        inc->click();
        EXPECT_EQ(c.bar->value(), c.maximum);
        EXPECT_EQ(c.value(), c.maximum);
        // A negative value shows with its minus sign. Only the label is checked here.
        c.bar->setValue(-5);
        EXPECT_EQ(c.label->text(), QStringLiteral("-5"));
    }
}

// The Brightness/Contrast reset sets both bars to 0 through their change
// handlers; a bar already at 0 is not applied again. Both read "0" after.
TEST_F(FrameAdjustPanel, ResetGoesThroughTheChangeHandlers)
{
    testsupport::Named<TTrackBar>(frame.AdjustPage(), "BrigTrackBar")->setValue(30);
    // Makes sure contrast starts at 0, so the reset finds one bar that moves and one that does
    // not.
    ASSERT_EQ(testsupport::Named<QLabel>(frame.AdjustPage(), "ContrValueLabel")->text(), QStringLiteral("0"));
    testsupport::Named<TButton>(frame.AdjustPage(), "ResetBrigContrBtn")->click();
    EXPECT_EQ(testsupport::Named<TTrackBar>(frame.AdjustPage(), "BrigTrackBar")->value(), 0);
    EXPECT_EQ(adjust().Brightness(), 0);
    EXPECT_EQ(testsupport::Named<QLabel>(frame.AdjustPage(), "BrigValueLabel")->text(), QStringLiteral("0"));
    EXPECT_EQ(testsupport::Named<QLabel>(frame.AdjustPage(), "ContrValueLabel")->text(), QStringLiteral("0"));

    // Three bars in two other panels are moved away from 0, so the hue/saturation reset and the
    // colour balance reset are checked in the same way.
    testsupport::Named<TTrackBar>(frame.AdjustPage(), "HueTrackBar")->setValue(-40);
    testsupport::Named<TTrackBar>(frame.AdjustPage(), "SatTrackBar")->setValue(20);
    testsupport::Named<TTrackBar>(frame.AdjustPage(), "CRTrackBar")->setValue(7);
    testsupport::Named<TButton>(frame.AdjustPage(), "ResetHueSatBtn")->click();
    testsupport::Named<TButton>(frame.AdjustPage(), "ResetColorBalanceBtn")->click();
    EXPECT_EQ(adjust().Hue(), 0);
    EXPECT_EQ(adjust().Saturation(), 0);
    EXPECT_EQ(adjust().Cyan(), 0);
    EXPECT_EQ(testsupport::Named<QLabel>(frame.AdjustPage(), "HueValueLabel")->text(), QStringLiteral("0"));
}

// Dragging a grip past the other takes the other along: both labels show the
// same value and the module gets low before high, both the same.
TEST_F(FrameAdjustPanel, CrossingLevelGripsFollowEachOther)
{
    // On the input ruler, grip 0 is the low level and grip 1 the high level, as the label names
    // show.
    platform::RulerBox* input = testsupport::Named<platform::RulerBox>(frame.AdjustPage(), "HistogramRulerBox");
    // 150.7 reads as "150", not "151": the value is cut down to a whole number, not rounded. The
    // module gets the same 150 in all three channels.
    input->setGripPos(0, 150.7);
    EXPECT_EQ(testsupport::Named<QLabel>(frame.AdjustPage(), "HistogramMinValueLabel")->text(), QStringLiteral("150"));
    EXPECT_EQ(adjust().LevelDownValue(), (TRGB{150, 150, 150}));
    // The high grip goes below the low grip at 150. The low grip follows to exactly 100.2,
    // unrounded, while both labels and both module levels show 100.
    input->setGripPos(1, 100.2);
    EXPECT_DOUBLE_EQ(input->gripPos(0), 100.2);
    EXPECT_EQ(testsupport::Named<QLabel>(frame.AdjustPage(), "HistogramMinValueLabel")->text(), QStringLiteral("100"));
    EXPECT_EQ(testsupport::Named<QLabel>(frame.AdjustPage(), "HistogramMaxValueLabel")->text(), QStringLiteral("100"));
    EXPECT_EQ(adjust().LevelDownValue(), (TRGB{100, 100, 100}));
    EXPECT_EQ(adjust().LevelUpValue(), (TRGB{100, 100, 100}));

    // The output ruler checks the other direction. The high grip is set to 60, then the low grip
    // is pushed up past it to 200, and the high grip follows to 200. The output levels are single
    // ints, not TRGB.
    platform::RulerBox* output = testsupport::Named<platform::RulerBox>(frame.AdjustPage(), "GradientRulerBox");
    output->setGripPos(1, 60);
    output->setGripPos(0, 200);
    EXPECT_DOUBLE_EQ(output->gripPos(1), 200);
    EXPECT_EQ(testsupport::Named<QLabel>(frame.AdjustPage(), "GradientMinValueLabel")->text(), QStringLiteral("200"));
    EXPECT_EQ(testsupport::Named<QLabel>(frame.AdjustPage(), "GradientMaxValueLabel")->text(), QStringLiteral("200"));
    EXPECT_EQ(adjust().OutputLevelDownValue(), 200);
    EXPECT_EQ(adjust().OutputLevelUpValue(), 200);
}

// The unsharp arrows stop at both ends; the tone correction label toggles
// with the correction; the reset turns both off.
TEST_F(FrameAdjustPanel, PictureImproveArrowsAndToneCorrection)
{
    loadPicture();
    // At umNone, "previous" has nowhere to go and stays at umNone.
    testsupport::Named<TButton>(frame.AdjustPage(), "UnsharpPrevBtn")->click();
    EXPECT_EQ(frame.UnsharpMask(), TUnsharpMask::umNone);
    // Five clicks from umNone stop at umUnsharp3, the last level. Combo index 3 shows that the
    // list order follows the levels, umNone first.
    for (int i = 0; i < 5; ++i)
        testsupport::Named<TButton>(frame.AdjustPage(), "UnsharpNextBtn")->click();
    EXPECT_EQ(frame.UnsharpMask(), TUnsharpMask::umUnsharp3);
    EXPECT_EQ(testsupport::Named<TComboBox>(frame.AdjustPage(), "UnsharpComboBox")->currentIndex(), 3);
    EXPECT_EQ(adjust().UnsharpMask(), TUnsharpMask::umUnsharp3);
    // Changing the combo in code drives the module just as the arrows do: index 1 gives
    // umUnsharp1.
    testsupport::Named<TComboBox>(frame.AdjustPage(), "UnsharpComboBox")->setCurrentIndex(1);
    EXPECT_EQ(adjust().UnsharpMask(), TUnsharpMask::umUnsharp1);

    // The label's click handler is called directly. The first call turns the tone correction on;
    // the second, at 588, turns it off.
    frame.AdjustPage()->PerfTouchLabelClick();
    EXPECT_TRUE(frame.PerfectTouch());
    EXPECT_TRUE(testsupport::Named<TSmartButton>(frame.AdjustPage(), "PerfTouchCB")->Down());
    EXPECT_EQ(testsupport::Named<QLabel>(frame.AdjustPage(), "PerfTouchLabel")->text(), QStringLiteral("Applied"));
    EXPECT_TRUE(adjust().PerfectTouch());
    frame.AdjustPage()->PerfTouchLabelClick();
    EXPECT_EQ(testsupport::Named<QLabel>(frame.AdjustPage(), "PerfTouchLabel")->text(), QStringLiteral("Not applied"));

    // The tone correction is set on through the frame, not through the panel, so the check after
    // the reset shows that the reset clears it whatever turned it on.
    frame.SetPerfectTouch(true);
    testsupport::Named<TButton>(frame.AdjustPage(), "ImproveResetBtn")->click();
    EXPECT_EQ(adjust().UnsharpMask(), TUnsharpMask::umNone);
    EXPECT_FALSE(adjust().PerfectTouch());
    EXPECT_EQ(testsupport::Named<TComboBox>(frame.AdjustPage(), "UnsharpComboBox")->currentIndex(), 0);
}

// "Next" on the trace page with no closed outline resumes the trace, shows the
// message and keeps the trace page with its covers; "Back" leaves the wizard
// and uncovers the work area.
TEST_F(FrameAdjustPanel, BackgroundWizardInvalidTrace)
{
    loadPicture();
    // The background panel is opened by setting its header down and calling the change handler,
    // instead of simulating a click.
    testsupport::Named<TSmartButton>(frame.AdjustPage(), "BackgndBtn")->SetDown(true);
    frame.AdjustPage()->PanelOpenCloseChange(testsupport::Named<TSmartButton>(frame.AdjustPage(), "BackgndBtn"));
    testsupport::Named<TButton>(frame.AdjustPage(), "BackgndStartBtn")->click();
    ASSERT_EQ(frame.AdjustPage()->BackgroundWizard()->BackgndState(), TBackgndStep::bsTrace);
    EXPECT_EQ(testsupport::Named<QStackedWidget>(frame.AdjustPage(), "BackgndPageControl")->currentIndex(), 1);
    // While the wizard runs, the left panel, the other adjust panels and the adjust frame's top
    // panel are disabled; only the background panel takes input.
    EXPECT_FALSE(testsupport::Named<QWidget>(frame, "LeftPanel")->isEnabled());
    EXPECT_FALSE(testsupport::Named<QWidget>(frame.AdjustPage(), "LevelsPanel")->isEnabled());
    EXPECT_FALSE(frame.AdjustPage()->AdjustFrame1()->TopPanel->isEnabled());
    EXPECT_TRUE(testsupport::Named<QWidget>(frame.AdjustPage(), "BackgndPanel")->isEnabled());

    // No stroke was drawn, so Next finds no closed outline. Its message is recorded and answered
    // with OK, and the wizard stays on the trace page.
    testsupport::Named<TButton>(frame.AdjustPage(), "BackgndNext01Btn")->click();
    EXPECT_EQ(messages, QStringList{QStringLiteral("The head and shoulder profile trace is not complete. Please retry.")});
    EXPECT_EQ(frame.AdjustPage()->BackgroundWizard()->BackgndState(), TBackgndStep::bsTrace);
    EXPECT_EQ(testsupport::Named<QStackedWidget>(frame.AdjustPage(), "BackgndPageControl")->currentIndex(), 1);
    EXPECT_FALSE(testsupport::Named<QWidget>(frame, "LeftPanel")->isEnabled());
    // LeftPanel has exactly one overlay child, visible and covering its whole rect.
    const auto covers = testsupport::Named<QWidget>(frame, "LeftPanel")->findChildren<TOverlayForm*>();
    ASSERT_EQ(covers.size(), 1);
    EXPECT_TRUE(covers.front()->isVisible());
    EXPECT_EQ(covers.front()->geometry(), testsupport::Named<QWidget>(frame, "LeftPanel")->rect());

    // Back from the trace page returns to idle and page 0. covers still holds the same overlay
    // object, so the check shows it was hidden, not removed.
    testsupport::Named<TButton>(frame.AdjustPage(), "BackgndBack01Btn")->click();
    EXPECT_EQ(frame.AdjustPage()->BackgroundWizard()->BackgndState(), TBackgndStep::bsIdle);
    EXPECT_EQ(testsupport::Named<QStackedWidget>(frame.AdjustPage(), "BackgndPageControl")->currentIndex(), 0);
    EXPECT_TRUE(testsupport::Named<QWidget>(frame, "LeftPanel")->isEnabled());
    EXPECT_FALSE(covers.front()->isVisible());
    // Called directly to show that Back in the idle state changes nothing.
    frame.AdjustPage()->BackgroundWizard()->BackgndBackBtnClick(); // nothing happens in the idle state
    EXPECT_EQ(frame.AdjustPage()->BackgroundWizard()->BackgndState(), TBackgndStep::bsIdle);
}

// A closed outline leads to the edit page; "Back" returns to tracing, "Next"
// again to editing; a threshold replaces the background with the chosen
// colour; "Next" applies it, leaves the wizard and puts the threshold back to
// its minimum (without applying that change).
TEST_F(FrameAdjustPanel, BackgroundWizardReplacesTheBackground)
{
    // A quick colour is chosen before the wizard starts, and its value is read back now to compare
    // with the result pixel later.
    testsupport::Named<TComboBox>(frame.AdjustPage(), "BackgndColorPicker")->setCurrentIndex(2);
    const TColor chosen = frame.AdjustPage()->BackgroundWizard()->BackgndPickerColour();
    startWizardWithClosedTrace();

    // With a closed outline, Next gives no message and leads to the edit page (index 2).
    testsupport::Named<TButton>(frame.AdjustPage(), "BackgndNext01Btn")->click();
    ASSERT_TRUE(messages.isEmpty()) << messages.join(QLatin1Char('|')).toStdString();
    ASSERT_EQ(frame.AdjustPage()->BackgroundWizard()->BackgndState(), TBackgndStep::bsEdit);
    EXPECT_EQ(testsupport::Named<QStackedWidget>(frame.AdjustPage(), "BackgndPageControl")->currentIndex(), 2);
    // Back then Next again goes to editing with no new stroke, so the trace is kept when stepping
    // back.
    testsupport::Named<TButton>(frame.AdjustPage(), "BackgndBack02Btn")->click();
    EXPECT_EQ(frame.AdjustPage()->BackgroundWizard()->BackgndState(), TBackgndStep::bsTrace);
    testsupport::Named<TButton>(frame.AdjustPage(), "BackgndNext01Btn")->click();
    ASSERT_EQ(frame.AdjustPage()->BackgroundWizard()->BackgndState(), TBackgndStep::bsEdit);
    EXPECT_FALSE(testsupport::Named<QWidget>(frame, "LeftPanel")->isEnabled());

    // A threshold of 100 on the edit page, then Next, applies the replacement and returns the
    // wizard to idle.
    testsupport::Named<TTrackBar>(frame.AdjustPage(), "BackgndReplThresholdTrackBar")->setValue(100);
    testsupport::Named<TButton>(frame.AdjustPage(), "BackgndNext02Btn")->click();
    EXPECT_EQ(frame.AdjustPage()->BackgroundWizard()->BackgndState(), TBackgndStep::bsIdle);
    EXPECT_TRUE(testsupport::Named<QWidget>(frame, "LeftPanel")->isEnabled());
    EXPECT_EQ(testsupport::Named<TTrackBar>(frame.AdjustPage(), "BackgndReplThresholdTrackBar")->value(), 0);
    // The result is read from the module's picture layer. Pixel (20,20) lies outside the outline
    // and takes the chosen colour; pixel (200,200) lies inside the figure and keeps its brown.
    const platform::Bitmap& result = adjust().Layers().layer(TAdjustModule::kPictureLayer).bitmap;
    EXPECT_EQ(result.pixel(20, 20), TColorToQColor(chosen).rgb());
    EXPECT_EQ(result.pixel(200, 200), qRgb(90, 60, 40));
}

// Two clicks on the trace page's "Next", both queued before the first is
// handled (a double click on a busy machine): the first cleans and leads to
// the edit page, the second does nothing while that runs; the wizard does not
// jump back to its start and the work area stays covered.
TEST_F(FrameAdjustPanel, QueuedSecondClickOnNextDoesNotReenterTheWizard)
{
    startWizardWithClosedTrace();
    ASSERT_EQ(frame.AdjustPage()->BackgroundWizard()->BackgndState(), TBackgndStep::bsTrace);
    TButton* next = testsupport::Named<TButton>(frame.AdjustPage(), "BackgndNext01Btn");
    // The press and release are aimed at the centre of the button, in both local and global
    // coordinates, as QMouseEvent takes both.
    const QPointF at = next->rect().center();
    const QPointF global = next->mapToGlobal(at);
    // postEvent only queues, so all four events (two presses, two releases) wait in the queue
    // before any of them is handled.
    for (int click = 0; click < 2; ++click)
        for (QEvent::Type type : {QEvent::MouseButtonPress, QEvent::MouseButtonRelease})
            QCoreApplication::postEvent(next, new QMouseEvent(type, at, global, Qt::LeftButton,
                                                              type == QEvent::MouseButtonPress ? Qt::LeftButton
                                                                                               : Qt::NoButton,
                                                              Qt::NoModifier));
    // Handles the whole queue in one go. The first click has already started its command when the
    // second pair arrives.
    QCoreApplication::processEvents();

    ASSERT_TRUE(messages.isEmpty()) << messages.join(QLatin1Char('|')).toStdString();
    EXPECT_EQ(frame.AdjustPage()->BackgroundWizard()->BackgndState(), TBackgndStep::bsEdit);
    EXPECT_EQ(testsupport::Named<QStackedWidget>(frame.AdjustPage(), "BackgndPageControl")->currentIndex(), 2);
    EXPECT_FALSE(testsupport::Named<QWidget>(frame, "LeftPanel")->isEnabled());
    // As on the trace page, there is still exactly one cover and it is shown: the second click
    // neither removed it nor added another.
    const auto covers = testsupport::Named<QWidget>(frame, "LeftPanel")->findChildren<TOverlayForm*>();
    ASSERT_EQ(covers.size(), 1);
    EXPECT_TRUE(covers.front()->isVisible());
    EXPECT_TRUE(testsupport::Named<TButton>(frame.AdjustPage(), "BackgndNext02Btn")->isEnabled()) << "the edit page takes clicks once the command has run";

    // The wizard goes on from there as usual.
    testsupport::Named<TTrackBar>(frame.AdjustPage(), "BackgndReplThresholdTrackBar")->setValue(100);
    testsupport::Named<TButton>(frame.AdjustPage(), "BackgndNext02Btn")->click();
    EXPECT_EQ(frame.AdjustPage()->BackgroundWizard()->BackgndState(), TBackgndStep::bsIdle);
    EXPECT_TRUE(testsupport::Named<QWidget>(frame, "LeftPanel")->isEnabled());
}

// The trace page offers no "Rotate": a quarter turn there could only turn the
// finished crop out from under its lines, unseen; even when clicked it leaves
// the crop alone. The turn belongs to the crop wizard's rotation page.
TEST_F(FrameAdjustPanel, TracePageRotateLeavesTheCropAlone)
{
    // Loads a face from the fixtures and puts the crop view in its normal state, so there is a
    // finished crop whose rotation angle can be checked.
    frame.IDFrame()->IDModule()->LoadImageIDFromFile(QStringLiteral(VORLANE_FIXTURES_DIR "/faces/london_002.jpg"));
    frame.IDFrame()->SetState(TIDFrameState::idfsNormal);
    loadPicture();
    testsupport::Named<TSmartButton>(frame.AdjustPage(), "BackgndBtn")->SetDown(true);
    frame.AdjustPage()->PanelOpenCloseChange(testsupport::Named<TSmartButton>(frame.AdjustPage(), "BackgndBtn"));
    testsupport::Named<TButton>(frame.AdjustPage(), "BackgndStartBtn")->click();
    // A visible Next01 shows that the wizard is on the trace page.
    ASSERT_TRUE(testsupport::Named<TButton>(frame.AdjustPage(), "BackgndNext01Btn")->isVisible());
    EXPECT_FALSE(testsupport::Named<TButton>(frame.AdjustPage(), "Button1")->isVisible());
    // QAbstractButton::click works on a hidden, enabled button, so this runs the handler itself.
    // The angle stays 0.
    testsupport::Named<TButton>(frame.AdjustPage(), "Button1")->click();
    EXPECT_EQ(frame.IDFrame()->ImgRotationAngle(), 0);

    // On the crop wizard's rotation step, the same kind of turn does apply: −90.
    frame.SetCropStep(TCropState::csRotation);
    frame.CropPage()->RotateWCMBtnClick();
    EXPECT_EQ(frame.IDFrame()->ImgRotationAngle(), -90);
}

// Besides the six quick colours of the list, "Other..." opens the platform's
// colour dialog: cancelling it changes nothing; a colour chosen there is
// selected, replaces the background and is there after a restart.
TEST_F(FrameAdjustPanel, OtherBackgroundColourFromTheColourDialog)
{
    // The list holds six quick colours; "Other..." is a separate button, not a list entry.
    EXPECT_EQ(testsupport::Named<TComboBox>(frame.AdjustPage(), "BackgndColorPicker")->count(), 6);
    auto* other = frame.findChild<TButton*>(QStringLiteral("BackgndOtherColorBtn"));
    ASSERT_NE(other, nullptr);
    EXPECT_EQ(other->text(), QStringLiteral("Other..."));
    testsupport::Named<TSmartButton>(frame.AdjustPage(), "BackgndBtn")->SetDown(true);
    frame.AdjustPage()->PanelOpenCloseChange(testsupport::Named<TSmartButton>(frame.AdjustPage(), "BackgndBtn"));
    // The panel is opened first, so the wizard starts from an open background panel and reaches
    // the edit page, where "Other..." is visible.
    startWizardWithClosedTrace();
    testsupport::Named<TButton>(frame.AdjustPage(), "BackgndNext01Btn")->click();
    ASSERT_EQ(frame.AdjustPage()->BackgroundWizard()->BackgndState(), TBackgndStep::bsEdit);
    ASSERT_TRUE(other->isVisible());
    testsupport::Named<TTrackBar>(frame.AdjustPage(), "BackgndReplThresholdTrackBar")->setValue(100);
    const TColor before = frame.AdjustPage()->BackgroundWizard()->BackgndPickerColour();
    // Reads the picture layer anew on each call, so it sees the layer as it is after Next.
    const auto shownAt = [this](int x, int y) {
        return adjust().Layers().layer(TAdjustModule::kPictureLayer).bitmap.pixel(x, y);
    };

    // The watch runs its handler on the QColorDialog that the next click opens. The ASSERT on
    // done() ends the test if the watch does not report done().
    testsupport::ModalWatch cancel;
    cancel.when<QColorDialog>([](QColorDialog& dialog) { dialog.reject(); });
    QTest::mouseClick(other, Qt::LeftButton);
    ASSERT_TRUE(cancel.done());
    EXPECT_EQ(frame.AdjustPage()->BackgroundWizard()->BackgndPickerColour(), before);

    testsupport::ModalWatch choose;
    choose.when<QColorDialog>([](QColorDialog& dialog) {
        dialog.setCurrentColor(QColor(0x12, 0x34, 0x56));
        dialog.accept();
    });
    QTest::mouseClick(other, Qt::LeftButton);
    ASSERT_TRUE(choose.done());
    // QColor(0x12,0x34,0x56) becomes TColor(0x563412): red sits in the lowest byte of a TColor,
    // and the list text at 754 shows the colour as "#123456".
    EXPECT_EQ(frame.AdjustPage()->BackgroundWizard()->BackgndPickerColour(), TColor(0x563412));
    EXPECT_EQ(testsupport::Named<TComboBox>(frame.AdjustPage(), "BackgndColorPicker")->currentText(), QStringLiteral("#123456"));
    testsupport::Named<TButton>(frame.AdjustPage(), "BackgndNext02Btn")->click();
    // Background pixel (20,20) takes the dialog's colour, and figure pixel (200,200) keeps its
    // brown.
    EXPECT_EQ(shownAt(20, 20), qRgb(0x12, 0x34, 0x56));
    EXPECT_EQ(shownAt(200, 200), qRgb(90, 60, 40));

    // The first frame is hidden before the second is built; SettingsCarryBarsPanelsAndColour does
    // the same. The new frame shows the colour chosen in the dialog.
    frame.Hide();
    TBrisoltFrame again(nullptr, RootOnly);
    EXPECT_EQ(again.AdjustPage()->BackgroundWizard()->BackgndPickerColour(), TColor(0x563412));
}

// The adjust values and open panels are kept in the settings.
TEST_F(FrameAdjustPanel, SettingsCarryBarsPanelsAndColour)
{
    testsupport::Named<TTrackBar>(frame.AdjustPage(), "BrigTrackBar")->setValue(12);
    testsupport::Named<TTrackBar>(frame.AdjustPage(), "HueTrackBar")->setValue(-30);
    testsupport::Named<TSmartButton>(frame.AdjustPage(), "ImproveBtn")->SetDown(true);
    // The panel is opened the same way as the background panel above. It is the one open panel
    // that the new frame must restore.
    frame.AdjustPage()->PanelOpenCloseChange(testsupport::Named<TSmartButton>(frame.AdjustPage(), "ImproveBtn"));
    testsupport::Named<TComboBox>(frame.AdjustPage(), "BackgndColorPicker")->setCurrentIndex(2);
    const TColor colour = frame.AdjustPage()->BackgroundWizard()->BackgndPickerColour();
    // Makes sure the chosen quick colour is not white, so a second frame that showed 0xFFFFFF
    // would fail the final check.
    ASSERT_NE(colour, TColor(0xFFFFFF));
    frame.Hide();

    TBrisoltFrame again(nullptr, RootOnly);
    EXPECT_EQ(testsupport::Named<TTrackBar>(again.AdjustPage(), "BrigTrackBar")->value(), 12);
    // The kept brightness reaches the new frame's module too, not only its bar.
    EXPECT_EQ(again.AdjustPage()->AdjustFrame1()->Module->Brightness(), 12);
    EXPECT_EQ(testsupport::Named<TTrackBar>(again.AdjustPage(), "HueTrackBar")->value(), -30);
    EXPECT_TRUE(testsupport::Named<TSmartButton>(again.AdjustPage(), "ImproveBtn")->Down());
    // Only the improve panel was open, so Levels must come back folded.
    EXPECT_FALSE(testsupport::Named<TSmartButton>(again.AdjustPage(), "LevelsBtn")->Down());
    EXPECT_EQ(again.AdjustPage()->BackgroundWizard()->BackgndPickerColour(), colour);
}

} // namespace

namespace {

// The trace layer's pixels that a stroke has painted between two points of
// the picture: how many of the samples along the segment it misses.
int GapsAlong(const platform::Bitmap& trace, QPointF from, QPointF to)
{
    // Takes 101 evenly spaced samples (s 0..100) along the segment in bitmap coordinates, rounds
    // each with toPoint, and counts the samples whose trace alpha is 0. For example, s = 50 on
    // (112,390)–(112,96) is (112,243). A result of 0 means every sample was painted. Every sample
    // point must lie inside the bitmap.
    int gaps = 0;
    for (int s = 0; s <= 100; ++s) {
        const QPoint p = (from + (to - from) * (s / 100.0)).toPoint();
        if (trace.alphaAt(p.x(), p.y()) == 0)
            ++gaps;
    }
    return gaps;
}

} // namespace

// A quick stroke on the trace page reaches the view as a few moves far apart:
// the points are joined into one line, and "Next" finds the outline closed.
TEST_F(FrameAdjustPanel, QuickTraceStrokeIsOneClosedLine)
{
    platform::Bitmap picture(400, 400);
    picture.fill(QColor(40, 60, 200));
    picture.fillRect(QRect(140, 120, 120, 280), QColor(90, 60, 40));
    adjust().AddImage(picture, picture);
    adjust().InitilizeFilters();
    platform::LayerView* view = frame.AdjustPage()->AdjustFrame1()->IEVect;
    view->setZoom(1);
    view->setScrollPos(QPointF(0, 0));
    // The panel and the wizard are opened by real mouse clicks, not through the handlers that
    // startWizardWithClosedTrace calls.
    QTest::mouseClick(testsupport::Named<TSmartButton>(frame.AdjustPage(), "BackgndBtn"), Qt::LeftButton);
    QTest::mouseClick(testsupport::Named<TButton>(frame.AdjustPage(), "BackgndStartBtn"), Qt::LeftButton);
    ASSERT_EQ(frame.AdjustPage()->BackgroundWizard()->BackgndState(), TBackgndStep::bsTrace);

    // Each corner of the outline is one move away from the last: jumps of
    // up to 300 pixels, many times the brush.
    const auto screen = [view](QPointF p) { return view->bitmapToScreen(p).toPoint(); };
    const std::vector<QPointF> outline{{0, 390}, {112, 390}, {112, 96}, {288, 96}, {288, 390}, {399, 390}};
    // A real press, then one move per corner: jumps of 112, 294, 176, 294 and 111 px, then a
    // release at the last point.
    QTest::mousePress(view, Qt::LeftButton, {}, screen(outline.front()));
    for (size_t i = 1; i < outline.size(); ++i)
        QTest::mouseMove(view, screen(outline[i]));
    QTest::mouseRelease(view, Qt::LeftButton, {}, screen(outline.back()));

    // The trace is read from the module's layer stack, using the background module's trace layer
    // index.
    const platform::Bitmap& trace = adjust().Layers().layer(TBackgroundModule::kTraceLayer).bitmap;
    for (size_t i = 1; i < outline.size(); ++i)
        EXPECT_EQ(GapsAlong(trace, outline[i - 1], outline[i]), 0) << "segment " << i;

    // No message and the edit state show that the joined stroke counts as a closed outline.
    QTest::mouseClick(testsupport::Named<TButton>(frame.AdjustPage(), "BackgndNext01Btn"), Qt::LeftButton);
    EXPECT_TRUE(messages.isEmpty()) << messages.join(QLatin1Char('|')).toStdString();
    EXPECT_EQ(frame.AdjustPage()->BackgroundWizard()->BackgndState(), TBackgndStep::bsEdit);
}

// The sharpening level has one state too: chosen in either list, it shows in
// both, and a tone correction switched in either place keeps it.
TEST_F(FrameAdjustPanel, BothUnsharpListsShowOneLevel)
{
    loadPicture();
    QTest::mouseClick(testsupport::Named<TSmartButton>(frame.AdjustPage(), "ImproveBtn"), Qt::LeftButton);
    auto* panelList = testsupport::Named<QComboBox>(frame.AdjustPage(), "UnsharpComboBox");
    // The same level has a second list in the adjust frame's tool bar; both lists must show one
    // value.
    QComboBox* barList = frame.AdjustPage()->AdjustFrame1()->UnsharpComboBox;
    auto* panelBox = testsupport::Named<TSmartButton>(frame.AdjustPage(), "PerfTouchCB");
    TSmartButton* barBox = frame.AdjustPage()->AdjustFrame1()->PerfTouchCB;
    ASSERT_TRUE(panelList->isVisible());
    ASSERT_TRUE(barList->isVisible());
    // Checks the module, the frame and both lists against one level, and the module against one
    // tone correction state.
    const auto expectEverywhere = [&](TUnsharpMask level, bool touch) {
        EXPECT_EQ(adjust().UnsharpMask(), level);
        EXPECT_EQ(adjust().PerfectTouch(), touch);
        EXPECT_EQ(frame.UnsharpMask(), level);
        EXPECT_EQ(panelList->currentIndex(), static_cast<int>(level));
        EXPECT_EQ(barList->currentIndex(), static_cast<int>(level));
    };

    // The fixture starts at umNone (index 0), so two Down keys in the tool bar list give index 2,
    // umUnsharp2.
    barList->setFocus();
    QTest::keyClick(barList, Qt::Key_Down);
    QTest::keyClick(barList, Qt::Key_Down);
    {
        SCOPED_TRACE("level 2 chosen in the tool bar");
        expectEverywhere(TUnsharpMask::umUnsharp2, false);
    }
    // Turning the tone correction on from the panel must leave the chosen level as it was.
    QTest::mouseClick(panelBox, Qt::LeftButton);
    {
        SCOPED_TRACE("tone correction from the panel");
        expectEverywhere(TUnsharpMask::umUnsharp2, true);
    }
    panelList->setFocus();
    // One Down key in the panel list moves from 2 to 3, umUnsharp3.
    QTest::keyClick(panelList, Qt::Key_Down);
    {
        SCOPED_TRACE("level 3 chosen in the panel");
        expectEverywhere(TUnsharpMask::umUnsharp3, true);
    }
    // Turning the tone correction off from the tool bar must also leave the level as it was.
    QTest::mouseClick(barBox, Qt::LeftButton);
    {
        SCOPED_TRACE("tone correction off from the tool bar");
        expectEverywhere(TUnsharpMask::umUnsharp3, false);
    }
}

// The tone correction has one state: clicking the panel's check box, its
// label or the picture tool bar's check box shows the same in all three.
TEST_F(FrameAdjustPanel, BothPerfectTouchTogglesShowOneState)
{
    loadPicture();
    QTest::mouseClick(testsupport::Named<TSmartButton>(frame.AdjustPage(), "ImproveBtn"), Qt::LeftButton);
    auto* panelBox = testsupport::Named<TSmartButton>(frame.AdjustPage(), "PerfTouchCB");
    auto* panelLabel = testsupport::Named<QLabel>(frame.AdjustPage(), "PerfTouchLabel");
    TSmartButton* barBox = frame.AdjustPage()->AdjustFrame1()->PerfTouchCB;
    ASSERT_TRUE(panelBox->isVisible());
    ASSERT_TRUE(barBox->isVisible());
    // Checks the module, the frame, both check boxes and the label text against one state.
    const auto expectEverywhere = [&](bool on) {
        EXPECT_EQ(adjust().PerfectTouch(), on);
        EXPECT_EQ(frame.PerfectTouch(), on);
        EXPECT_EQ(panelBox->Down(), on);
        EXPECT_EQ(barBox->Down(), on);
        EXPECT_EQ(panelLabel->text(), on ? QStringLiteral("Applied") : QStringLiteral("Not applied"));
    };
    expectEverywhere(false);

    const struct {
        QWidget* clicked;
        bool after;
    } steps[] = {{panelBox, true}, {barBox, false}, {barBox, true}, {panelBox, false}, {panelLabel, true}, {barBox, false}};
    for (const auto& step : steps) {
        // The " (tool bar)" suffix tells the tool bar's box apart in failure output, whatever its
        // object name is.
        SCOPED_TRACE(step.clicked->objectName().toStdString() + (step.clicked == barBox ? " (tool bar)" : ""));
        QTest::mouseClick(step.clicked, Qt::LeftButton);
        expectEverywhere(step.after);
    }
}
