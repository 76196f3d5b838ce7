// The work area's crop page: wizard pages and captions, fine rotation with
// press-and-hold, the measure labels.
#include "app/workarea/Brisolt.CropPage.h"
#include "app/workarea/Brisolt.Frame.h"

#include "app/workarea/Brisolt.CropWizard.h"
#include "engine/crop/ID.Frame.h"
#include "engine/crop/ID.Module.h"
#include "engine/rules/Brisolt.RulesDatabase.h"
#include "kit/Corvadine.Interceptors.h"
#include "platform/views/LayerView.h"
#include "support/Named.h"
#include "support/DataHome.h"
#include "support/RootOnly.h"
#include "support/TestRules.h"

#include <QLabel>
#include <QLineEdit>
#include <QStackedWidget>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <gtest/gtest.h>
#include <tuple>
#include <vector>

namespace {

using CS = TCropState;

using testsupport::RootOnly;

TIDInformation RuleWithFacialCheck(bool check)
{
    TIDInformation rule = PassportRule();
    rule.CheckFacialArea = check;
    rule.FacialAreaFrom = 70;
    rule.FacialAreaTo = 80;
    return rule;
}

class FrameCropPage : public testing::Test {
protected:
    void SetUp() override
    {
        frame.resize(1504, 900);
        frame.show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&frame));
        frame.SetIDInfo(RuleWithFacialCheck(false));
    }

    // A picture in the crop view, so that the picture layer can turn.
    void loadPicture()
    {
        frame.IDFrame()->IDModule()->LoadImageIDFromFile(QStringLiteral(VORLANE_FIXTURES_DIR "/faces/london_002.jpg"));
    }

    ScopedDataHome home;
    TBrisoltFrame frame{nullptr, RootOnly};
};

// Each crop state shows its page (none for csNone) with its step caption;
// the step buttons show on the result page and hide with no page.
TEST_F(FrameCropPage, PagesAndCaptions)
{
    for (bool check : {false, true}) {
        SCOPED_TRACE(check);
        frame.SetIDInfo(RuleWithFacialCheck(check));
        for (int page = EnumToOrd(CS::csRotation); page <= EnumToOrd(CS::csRighFace); ++page) {
            frame.SetCropStep(OrdToEnum<CS>(page));
            EXPECT_EQ(testsupport::Named<QStackedWidget>(frame.CropPage(), "CropWizardPC")->currentIndex(), page);
            EXPECT_EQ(testsupport::Named<QLabel>(frame.CropPage(), QStringLiteral("Step%1Label").arg(size_t(page - 1)))->text(),
                      QStringLiteral("Step %1 of %2").arg(CropWizardStepNumber(OrdToEnum<CS>(page))).arg(check ? 7 : 5));
        }
    }
    frame.SetCropStep(CS::csRotation);
    EXPECT_FALSE(testsupport::Named<QWidget>(frame, "IDTypePanel")->isEnabled());
    EXPECT_TRUE(testsupport::Named<QWidget>(frame, "CropPanel")->isVisibleTo(&frame));
    EXPECT_EQ(frame.IDFrame()->State(), TIDFrameState::idfsRotation);

    frame.SetCropStep(CS::csCropped);
    EXPECT_EQ(testsupport::Named<QStackedWidget>(frame.CropPage(), "CropWizardPC")->currentWidget(), testsupport::Named<QWidget>(frame.CropPage(), "CroppedTS"));
    EXPECT_TRUE(testsupport::Named<QWidget>(frame, "IDTypePanel")->isEnabled());
    for (QWidget* step : {testsupport::Named<QWidget>(frame, "CropPanel"), testsupport::Named<QWidget>(frame, "AdjustPanel"), testsupport::Named<QWidget>(frame, "LayoutPanel")})
        EXPECT_TRUE(step->isVisibleTo(&frame));
    EXPECT_EQ(testsupport::Named<QWidget>(frame, "CropPanel")->x(), 88);
    EXPECT_EQ(testsupport::Named<QWidget>(frame, "AdjustPanel")->x(), 174);
    EXPECT_EQ(testsupport::Named<QWidget>(frame, "LayoutPanel")->x(), 259);
    EXPECT_EQ(frame.CropPage()->CroppedPreviewIDFrame()->State(), TIDFrameState::idfsPreview);

    frame.SetCropStep(CS::csNone);
    EXPECT_EQ(testsupport::Named<QStackedWidget>(frame.CropPage(), "CropWizardPC")->currentIndex(), 8);
    EXPECT_EQ(testsupport::Named<QStackedWidget>(frame.CropPage(), "CropWizardPC")->currentWidget()->findChildren<QWidget*>().size(), 0) << "no page for csNone";
    for (QWidget* step : {testsupport::Named<QWidget>(frame, "CropPanel"), testsupport::Named<QWidget>(frame, "AdjustPanel"), testsupport::Named<QWidget>(frame, "LayoutPanel")})
        EXPECT_FALSE(step->isVisibleTo(&frame));
    EXPECT_TRUE(testsupport::Named<QWidget>(frame, "IDTypePanel")->isEnabled());
}

// The magnifier on the iris pages shows the picture under the pointer with a
// dotted red cross-hair through its middle: along the middle row and column
// red and picture alternate all the way across.
TEST_F(FrameCropPage, MagnifierCrossHairIsDotted)
{
    QTemporaryDir folder;
    QImage white(400, 400, QImage::Format_RGB32);
    white.fill(Qt::white);
    const QString file = folder.filePath(QStringLiteral("white.png"));
    ASSERT_TRUE(white.save(file));
    frame.IDFrame()->IDModule()->LoadImageIDFromFile(file);
    testsupport::Named<QStackedWidget>(frame, "StatePageControl")->setCurrentIndex(1);
    frame.SetCropStep(CS::csLeftEye);
    platform::LayerView* view = frame.IDFrame()->ImageEnVect1;
    QTest::mouseMove(view, view->rect().center());
    platform::LayerView* magnifier = frame.CropPage()->MagnifyIEView();
    ASSERT_TRUE(QTest::qWaitFor([magnifier] { return magnifier->isVisible(); }, 2000));
    ASSERT_FALSE(magnifier->layers().isEmpty()) << "the magnifier shows the picture under the pointer";

    const QImage shown = magnifier->grab().toImage();
    const QColor red = TColorToQColor(0x0000FF);
    // Counts the red pixels and the changes between red and not red along a line.
    const auto dots = [&](QPoint from, QPoint step, int length) {
        int redPixels = 0, changes = 0;
        bool previous = false;
        for (int i = 0; i < length; ++i) {
            const bool isRed = shown.pixelColor(from + step * i) == red;
            redPixels += isRed;
            changes += i > 0 && isRed != previous;
            previous = isRed;
        }
        return std::pair{redPixels, changes};
    };
    const int w = shown.width(), h = shown.height();
    for (const auto& [name, counted, length] :
         {std::tuple{"row", dots(QPoint(0, h / 2), QPoint(1, 0), w), w},
          std::tuple{"column", dots(QPoint(w / 2, 0), QPoint(0, 1), h), h}}) {
        EXPECT_GT(counted.first, length / 5) << name << ": the line is drawn";
        EXPECT_LT(counted.first, length * 3 / 4) << name << ": the line is not solid";
        EXPECT_GT(counted.second, length / 5) << name << ": red and picture alternate";
    }
}

// The left-iris page sets the picture upright about its middle, clears the
// mask and shows the magnifier; the right-iris state moves the magnifier on.
TEST_F(FrameCropPage, LeftEyePageResetsTheTurnAndPlacesTheMagnifier)
{
    loadPicture();
    frame.IDFrame()->SetImgRotationAngle(-90);
    frame.SetCropStep(CS::csLeftEye);
    EXPECT_EQ(frame.IDFrame()->ImgRotationAngle(), 0);
    const platform::Layer& picture = frame.IDFrame()->IDModule()->Layers().layer(TIDModule::kPictureLayer);
    EXPECT_EQ(picture.rotateCenterX, 0.5);
    EXPECT_EQ(picture.rotateCenterY, 0.5);
    EXPECT_EQ(frame.IDFrame()->State(), TIDFrameState::idfsLeftEyeSel);
    EXPECT_EQ(frame.CropPage()->MagnifyIEView()->parentWidget(), testsupport::Named<QWidget>(frame.CropPage(), "Step1MagnifyPanel"));

    frame.IDFrame()->SetState(TIDFrameState::idfsRightEyeSel);
    EXPECT_EQ(testsupport::Named<QStackedWidget>(frame.CropPage(), "CropWizardPC")->currentIndex(), EnumToOrd(CS::csRightEye));
    EXPECT_EQ(frame.CropPage()->MagnifyIEView()->parentWidget(), testsupport::Named<QWidget>(frame.CropPage(), "Step2MagnifyPanel"));

    // Back from the right-iris page returns to the left iris.
    frame.GoBackClick(2);
    EXPECT_EQ(testsupport::Named<QStackedWidget>(frame.CropPage(), "CropWizardPC")->currentIndex(), EnumToOrd(CS::csLeftEye));
    EXPECT_EQ(frame.IDFrame()->State(), TIDFrameState::idfsLeftEyeSel);
    frame.GoBackClick(1);
    EXPECT_EQ(testsupport::Named<QStackedWidget>(frame.CropPage(), "CropWizardPC")->currentIndex(), EnumToOrd(CS::csRotation));
    EXPECT_EQ(frame.IDFrame()->State(), TIDFrameState::idfsRotation);
}

// Holding an angle button: nothing moves at the press; the repetitions add
// 0.1 degree at 500, 300, 280 ... ms; the first one at 40 ms cuts the turn to
// whole degrees and steps by one degree from then on; the release stops the
// timer and the click adds its own 0.1 degree.
TEST_F(FrameCropPage, PressAndHoldRepeatsOnTheSchedule)
{
    loadPicture();
    frame.SetCropStep(CS::csCropped);
    testsupport::Named<QStackedWidget>(frame, "StatePageControl")->setCurrentIndex(1);
    frame.IDFrame()->SetImgRotationAngle(0.25);
    QTest::mousePress(testsupport::Named<TButton>(frame.CropPage(), "AngleUpBtn"), Qt::LeftButton);
    ASSERT_TRUE(frame.CropPage()->RepeatTimer()->isActive());
    EXPECT_EQ(frame.CropPage()->RepeatTimer()->interval(), 500);
    EXPECT_DOUBLE_EQ(frame.IDFrame()->ImgRotationAngle(), 0.25);

    std::vector<int> intervals;
    for (int i = 0; i < 14; ++i) {
        frame.CropPage()->RepeatTimerTimer();
        intervals.push_back(frame.CropPage()->RepeatTimer()->interval());
    }
    EXPECT_EQ(intervals, (std::vector<int>{300, 280, 260, 240, 220, 200, 180, 160, 140, 120, 100, 80, 60, 40}));
    EXPECT_NEAR(frame.IDFrame()->ImgRotationAngle(), 0.25 - 1.4, 1e-6); // fourteen steps of 0.1
    EXPECT_EQ(testsupport::Named<QLineEdit>(frame.CropPage(), "ImgRotationAngleEdit")->text(), ShownRotationAngle(0.25 - 1.4));

    frame.CropPage()->RepeatTimerTimer(); // the first at 40 ms: -1.15 cut to -1, then one degree
    EXPECT_NEAR(frame.IDFrame()->ImgRotationAngle(), -2.0, 1e-6);
    frame.CropPage()->RepeatTimerTimer();
    EXPECT_NEAR(frame.IDFrame()->ImgRotationAngle(), -3.0, 1e-6);
    EXPECT_EQ(testsupport::Named<QLineEdit>(frame.CropPage(), "ImgRotationAngleEdit")->text(), ShownRotationAngle(-3));

    QTest::mouseRelease(testsupport::Named<TButton>(frame.CropPage(), "AngleUpBtn"), Qt::LeftButton);
    EXPECT_FALSE(frame.CropPage()->RepeatTimer()->isActive());
    EXPECT_NEAR(frame.IDFrame()->ImgRotationAngle(), -3.1, 1e-6);

    // A short click of the other button turns back by 0.1 degree.
    QTest::mouseClick(testsupport::Named<TButton>(frame.CropPage(), "AngleDwnBtn"), Qt::LeftButton);
    EXPECT_NEAR(frame.IDFrame()->ImgRotationAngle(), -3.0, 1e-6);
    EXPECT_FALSE(frame.CropPage()->RepeatTimer()->isActive());
}

// A typed angle applies only when it is a number; leaving the field shows the
// current angle again.
TEST_F(FrameCropPage, TypedAngleAppliesOnlyWhenItParses)
{
    loadPicture();
    frame.SetCropStep(CS::csCropped);
    testsupport::Named<QStackedWidget>(frame, "StatePageControl")->setCurrentIndex(1);
    QApplication::setActiveWindow(&frame);
    ASSERT_TRUE(QTest::qWaitForWindowActive(&frame));
    QLineEdit* edit = testsupport::Named<QLineEdit>(frame.CropPage(), "ImgRotationAngleEdit");
    edit->setFocus();
    ASSERT_TRUE(QTest::qWaitFor([edit] { return edit->hasFocus(); }, 2000));

    edit->selectAll();
    QTest::keyClicks(edit, QStringLiteral("2") + QLocale().decimalPoint() + QStringLiteral("5"));
    EXPECT_DOUBLE_EQ(frame.IDFrame()->ImgRotationAngle(), -2.5);
    QTest::keyClicks(edit, QStringLiteral("x"));
    EXPECT_DOUBLE_EQ(frame.IDFrame()->ImgRotationAngle(), -2.5) << "text that is no number changes nothing";
    edit->selectAll();
    QTest::keyClicks(edit, QStringLiteral("-"));
    EXPECT_DOUBLE_EQ(frame.IDFrame()->ImgRotationAngle(), -2.5);

    testsupport::Named<TButton>(frame.CropPage(), "AngleUpBtn")->setFocus();
    ASSERT_TRUE(QTest::qWaitFor([edit] { return !edit->hasFocus(); }, 2000));
    EXPECT_EQ(edit->text(), ShownRotationAngle(-2.5));

    // Text set by the program (the field without the focus) is not applied.
    edit->setText(QStringLiteral("7"));
    frame.CropPage()->ImgRotationAngleEditChange();
    EXPECT_DOUBLE_EQ(frame.IDFrame()->ImgRotationAngle(), -2.5);
}

// The measure labels follow the crop view's events in the crop's unit; the
// facial-area cell is coloured by the rule's check.
TEST_F(FrameCropPage, MeasureLabels)
{
    const struct {
        bool check;
        qint32 area;
        bool ok;
        TColor panel, text;
    } cases[] = {
        {true, 75, true, 0x609329, 0xFFFFFF},
        {true, 82, false, 0x4C5FE2, 0xFFFFFF},
        {false, 75, false, 0x808080, 0xCDCDCD},
    };
    testsupport::Named<QStackedWidget>(frame, "StatePageControl")->setCurrentIndex(1); // the crop step's page
    for (const auto& c : cases) {
        SCOPED_TRACE(c.area);
        frame.SetIDInfo(RuleWithFacialCheck(c.check));
        frame.IDFrame()->OnFacialAreaChange(c.area, c.ok);
        EXPECT_EQ(testsupport::Named<QLabel>(frame.CropPage(), "FacialAreaLabel")->text(), QString::number(c.area) + QLatin1Char('%'));
        EXPECT_EQ(testsupport::Named<QWidget>(frame.CropPage(), "FacialAreaPanel")->palette().color(QPalette::Window), TColorToQColor(c.panel));
        EXPECT_EQ(testsupport::Named<QLabel>(frame.CropPage(), "FacialAreaLabel")->palette().color(QPalette::WindowText), TColorToQColor(c.text));
        EXPECT_EQ(testsupport::Named<QLabel>(frame.CropPage(), "FacialAreaTxtLabel")->palette().color(QPalette::WindowText), TColorToQColor(c.text));
    }

    TIDInformation inches = PassportRule();
    inches.UnitMeasure_ID = TUnitOfMeasure::uomInch;
    frame.IDFrame()->IDModule()->SetIDInformation(PassportRule());
    frame.IDFrame()->OnHeadSizeChange(34.5, 76);
    frame.IDFrame()->OnEyesDistanceChange(8.5);
    EXPECT_EQ(testsupport::Named<QLabel>(frame.CropPage(), "HeadSizeLabel")->text(), QStringLiteral("34mm (76%)"));
    EXPECT_EQ(testsupport::Named<QLabel>(frame.CropPage(), "EyesDistanceLabel")->text(), QStringLiteral("8mm"));
    frame.IDFrame()->IDModule()->SetIDInformation(inches);
    frame.IDFrame()->OnEyesDistanceChange(1.3125);
    EXPECT_EQ(testsupport::Named<QLabel>(frame.CropPage(), "EyesDistanceLabel")->text(), MeasureLengthText(1.3125, TUnitOfMeasure::uomInch));
}

// The crop step's page is built when it first shows, not with the work area;
// the rule and the measures the crop view reported before then are on it.
TEST_F(FrameCropPage, WhatCameBeforeTheFirstShowIsOnThePage)
{
    ForceAppDataFolder();
    ASSERT_TRUE(InstallDefaultRulesDatabase());
    int chosen = 0;
    frame.SetRuleChooser([&chosen](QWidget*, const platform::Database&) {
        ++chosen;
        return std::optional<TIDInformation>(RuleWithFacialCheck(false));
    });
    QTest::mouseClick(testsupport::Named<QWidget>(frame, "SelectIDBtn"), Qt::LeftButton);
    ASSERT_EQ(chosen, 1);
    frame.IDFrame()->IDModule()->SetIDInformation(PassportRule());
    frame.IDFrame()->OnFacialAreaChange(82, false);
    frame.IDFrame()->OnHeadSizeChange(34.5, 76);
    frame.IDFrame()->OnEyesDistanceChange(8.5);
    EXPECT_EQ(frame.CropPage()->findChild<QWidget*>(QStringLiteral("CroppedTS")), nullptr);

    testsupport::Named<QStackedWidget>(frame, "StatePageControl")->setCurrentIndex(1);
    EXPECT_FALSE(testsupport::Named<QWidget>(frame.CropPage(), "FacialAreaLegendPanel")->isVisibleTo(frame.CropPage()))
        << "the rule does not check the facial area";
    EXPECT_EQ(testsupport::Named<QWidget>(frame.CropPage(), "EyesColorShape")->palette().color(QPalette::Window), TColorToQColor(0x00BF36)) << "the legend is coloured";
    EXPECT_EQ(testsupport::Named<QLabel>(frame.CropPage(), "FacialAreaLabel")->text(), QStringLiteral("82%"));
    EXPECT_EQ(testsupport::Named<QWidget>(frame.CropPage(), "FacialAreaPanel")->palette().color(QPalette::Window), TColorToQColor(0x808080));
    EXPECT_EQ(testsupport::Named<QLabel>(frame.CropPage(), "HeadSizeLabel")->text(), QStringLiteral("34mm (76%)"));
    EXPECT_EQ(testsupport::Named<QLabel>(frame.CropPage(), "EyesDistanceLabel")->text(), QStringLiteral("8mm"));
}

} // namespace
