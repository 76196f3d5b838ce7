#include "support/TestRules.h"
#include "engine/crop/ID.Module.h"
#include "platform/views/LayerView.h"

#include <QColor>
#include <cmath>
#include <gtest/gtest.h>
#include <limits>

namespace {

// A crop view with canvas, picture and mask layers of 600 x 600 pixels shown at zoom 1,
// set up as the crop view does before a load.
class IDModuleGeometry : public testing::Test {
protected:
    void SetUp() override
    {
        view.resize(600, 600);
        module.SetImageEnVect(&view);
        module.SetGrayLevelAlpha(0x7D7D7D);
        module.SetGuideSize(1);
        module.ResetImageEnVect();
        platform::Bitmap canvas(600, 600);
        canvas.fill(Qt::gray);
        module.Layers().add(canvas);
        platform::Bitmap picture(600, 600);
        picture.fill(Qt::white);
        module.Layers().add(picture);
        platform::Bitmap mask(600, 600);
        mask.fillAlpha(255);
        module.Layers().add(mask);
        module.InitGuideline();
        module.SetIDInformation(PassportRule());
        placeLines(100, 330, 440, 300);
    }

    void placeLines(int top, int eyes, int chin, int middle)
    {
        module.HeadTopGL.PosY = top;
        module.EyesGL.PosY = eyes;
        module.HeadBottomGL.PosY = chin;
        module.MiddleVertGL.PosX = middle;
    }

    quint8 maskAlpha(int x, int y) { return view.layers().layer(TIDModule::kMaskLayer).bitmap.alphaAt(x, y); }

    platform::LayerView view;
    TIDModule module;
};

} // namespace

// The worked example: scale 10 px/mm, margins 40 and 70, photo 350 x 450, crop (125,60)-(475,510).
TEST_F(IDModuleGeometry, TwoPointPassportExample)
{
    module.UpdateMask();
    EXPECT_DOUBLE_EQ(module.PixelPerSingleMU(), 10.0);
    EXPECT_EQ(module.FOffsetTop, 40);
    EXPECT_EQ(module.FOffsetBottom, 70);
    EXPECT_EQ(module.FCalculatedIDWidth, 350);
    EXPECT_EQ(module.FCalculatedIDHeight, 450);
    EXPECT_EQ(module.LastMaskRect(), QRect(QPoint(125, 60), QPoint(474, 509)));
    EXPECT_EQ(module.HeadSizePerc(), 76);
    EXPECT_DOUBLE_EQ(module.HeadSize(), 34.0);
    EXPECT_TRUE(module.UpdateNecessary());
}

// Outside the crop the mask dims at 125; inside (right and bottom edges excluded) it is clear.
TEST_F(IDModuleGeometry, MaskDimsOnlyOutsideTheCrop)
{
    module.UpdateMask();
    EXPECT_EQ(maskAlpha(124, 300), 125);
    EXPECT_EQ(maskAlpha(125, 300), 0);
    EXPECT_EQ(maskAlpha(474, 509), 0);
    EXPECT_EQ(maskAlpha(475, 300), 125);
    EXPECT_EQ(maskAlpha(300, 510), 125);
    EXPECT_EQ(maskAlpha(300, 59), 125);
    EXPECT_EQ(module.MaskColor(), 0x7D7D7DU);

    module.ClearMask();
    EXPECT_EQ(maskAlpha(0, 0), 0);
    EXPECT_EQ(maskAlpha(599, 599), 0);
}

struct FacialAreaCase {
    int faceLeft, faceRight;
    bool check;
    int expectedPercent;
    bool expectedOk;
};

// Face width in percent of the 350-pixel photo, checked against 70..80 with both bounds included.
TEST_F(IDModuleGeometry, FacialAreaAndItsCheck)
{
    const FacialAreaCase cases[] = {
        {150, 420, true, 77, true},  {150, 395, true, 70, true},   {150, 430, true, 80, true},
        {150, 434, true, 81, false}, {150, 434, false, 81, true}, {150, 380, true, 66, false},
    };
    for (const FacialAreaCase& c : cases) {
        TIDInformation rule = PassportRule();
        rule.CheckFacialArea = c.check;
        rule.FacialAreaFrom = 70;
        rule.FacialAreaTo = 80;
        module.SetIDInformation(rule);
        module.UpdateMask();
        module.FaceLeftGL.PosX = c.faceLeft;
        module.FaceRightGL.PosX = c.faceRight;
        EXPECT_EQ(module.FacialArea(), c.expectedPercent) << c.faceLeft << ".." << c.faceRight;
        EXPECT_EQ(module.FacialAreaCheckOk(), c.expectedOk) << c.faceLeft << ".." << c.faceRight;
    }
}

// Only the horizontal distance of the eyes counts, in the rule's unit.
TEST_F(IDModuleGeometry, EyesDistanceIgnoresHeights)
{
    module.UpdateMask();
    module.Eye1 = QPoint(240, 310);
    module.Eye2 = QPoint(360, 350);
    EXPECT_DOUBLE_EQ(module.EyesDistance(), 12.0);
}

// An odd photo width of 351 pixels gives a crop 350 wide, 175 on each side of the middle line.
TEST_F(IDModuleGeometry, OddPhotoWidthTruncatesHalf)
{
    TIDInformation rule = PassportRule();
    rule.Width = 35.1;
    module.SetIDInformation(rule);
    module.UpdateMask();
    EXPECT_EQ(module.FCalculatedIDWidth, 351);
    EXPECT_EQ(module.LastMaskRect().left(), 125);
    EXPECT_EQ(module.LastMaskRect().width(), 350);
}

// Three points: the eye-to-chin distance sizes the photo and the margin below takes what the height leaves.
TEST_F(IDModuleGeometry, ThreePointRule)
{
    TIDInformation rule = PassportRule();
    rule.FaceDetectionMethod = TFaceDetectionMethod::fdmTrheePoint;
    rule.FacialArea = 14;
    module.SetIDInformation(rule);
    placeLines(100, 300, 440, 300);
    module.UpdateMask();
    EXPECT_DOUBLE_EQ(module.PixelPerSingleMU(), 10.0);
    EXPECT_DOUBLE_EQ(module.HeadSize(), 14.0);
    EXPECT_EQ(module.FOffsetTop, 40);
    EXPECT_EQ(module.FOffsetBottom, 70); // 10 x (45 - 4 - 34)
    EXPECT_EQ(module.LastMaskRect().height(), 450);
    module.EyesGL.PosY = 290; // read with the last scale until the next UpdateMask
    EXPECT_DOUBLE_EQ(module.HeadSize(), 15.0);
}

// Moving the head top changes the head percentage at once; the scale follows at the next UpdateMask.
TEST_F(IDModuleGeometry, MovingHeadTopLine)
{
    module.UpdateMask();
    module.FaceLeftGL.PosX = 150;
    module.FaceRightGL.PosX = 420;
    module.HeadTopGL.PosY = 270;
    EXPECT_EQ(module.HeadSizePerc(), 61); // 170 / (510 - 230)
    EXPECT_EQ(module.FacialArea(), 77);   // still the old photo width
    module.UpdateMask();
    EXPECT_DOUBLE_EQ(module.PixelPerSingleMU(), 5.0);
    EXPECT_EQ(module.FCalculatedIDWidth, 175);
    EXPECT_EQ(module.FacialArea(), 154);
    EXPECT_EQ(module.HeadSizePerc(), 76);
}

// A rule in inches reports its unit; the measures are then inches.
TEST_F(IDModuleGeometry, InchRule)
{
    TIDInformation rule;
    rule.UnitMeasure_ID = TUnitOfMeasure::uomInch;
    rule.Width = 2;
    rule.Height = 2;
    rule.HeadSize = 1.25;
    rule.TopMargin = 0.25;
    rule.BottomMargin = 0.5;
    module.SetIDInformation(rule);
    placeLines(100, 200, 350, 300); // 250 px head: 200 px per inch
    module.UpdateMask();
    module.Eye1 = QPoint(250, 200);
    module.Eye2 = QPoint(350, 200);
    EXPECT_EQ(module.UoM(), TUnitOfMeasure::uomInch);
    EXPECT_EQ(module.FCalculatedIDWidth, 400);
    EXPECT_DOUBLE_EQ(module.EyesDistance(), 0.5);
    EXPECT_DOUBLE_EQ(module.HeadSize(), 1.25);
}

// The guide size reaches the four main lines at once and the face sides only when they are placed again.
TEST_F(IDModuleGeometry, GuideSizeSkipsFaceSideLines)
{
    module.SetGuideSize(3);
    EXPECT_EQ(module.HeadTopGL.Size, 3);
    EXPECT_EQ(module.MiddleVertGL.Size, 3);
    EXPECT_EQ(module.FaceLeftGL.Size, 1);
    module.InitGuideline();
    EXPECT_EQ(module.FaceLeftGL.Size, 3);
    EXPECT_EQ(module.FaceRightGL.Color, 0xA34D00U);
    EXPECT_EQ(module.FaceRightGL.PosX, 180);
}

// The method written through the property reaches the rule too.
TEST_F(IDModuleGeometry, FaceDetectionMethodWritesRule)
{
    module.SetFaceDetectionMethod(TFaceDetectionMethod::fdmTrheePoint);
    EXPECT_EQ(module.IDInformation().FaceDetectionMethod, TFaceDetectionMethod::fdmTrheePoint);
}

struct UnusableScaleCase {
    const char* name;
    TFaceDetectionMethod method;
    double headSize, facialArea;
    int top, eyes, chin;
};

// Without a usable scale the measures read 0 and the crop and mask stay as they were.
TEST_F(IDModuleGeometry, UnusableScaleKeepsCropAndMask)
{
    const double nan = std::numeric_limits<double>::quiet_NaN();
    const UnusableScaleCase cases[] = {
        {"head size 0", TFaceDetectionMethod::fdmTwoPoints, 0, 14, 100, 330, 440},
        {"lines coincide", TFaceDetectionMethod::fdmTwoPoints, 34, 14, 300, 330, 300},
        {"chin above top", TFaceDetectionMethod::fdmTwoPoints, 34, 14, 440, 330, 100},
        {"head size NaN", TFaceDetectionMethod::fdmTwoPoints, nan, 14, 100, 330, 440},
        {"tiny head size", TFaceDetectionMethod::fdmTwoPoints, 1e-300, 14, 100, 330, 440},
        {"facial area 0", TFaceDetectionMethod::fdmTrheePoint, 34, 0, 100, 330, 440},
        {"eyes on chin", TFaceDetectionMethod::fdmTrheePoint, 34, 14, 100, 440, 440},
    };
    for (const UnusableScaleCase& c : cases) {
        module.SetIDInformation(PassportRule());
        placeLines(100, 330, 440, 300);
        module.UpdateMask();
        const QRect crop = module.LastMaskRect();
        module.SetUpdateNecessary(false);

        TIDInformation rule = PassportRule();
        rule.FaceDetectionMethod = c.method;
        rule.HeadSize = c.headSize;
        rule.FacialArea = c.facialArea;
        module.SetIDInformation(rule);
        placeLines(c.top, c.eyes, c.chin, 300);
        module.FaceLeftGL.PosX = 150;
        module.FaceRightGL.PosX = 420;
        module.Eye1 = QPoint(240, 330);
        module.Eye2 = QPoint(360, 330);
        module.UpdateMask();

        EXPECT_EQ(module.LastMaskRect(), crop) << c.name;
        EXPECT_EQ(maskAlpha(124, 300), 125) << c.name;
        EXPECT_EQ(maskAlpha(125, 300), 0) << c.name;
        EXPECT_FALSE(module.UpdateNecessary()) << c.name;
        EXPECT_EQ(module.FacialArea(), 0) << c.name;
        EXPECT_EQ(module.HeadSize(), 0) << c.name;
        EXPECT_EQ(module.HeadSizePerc(), 0) << c.name;
        EXPECT_EQ(module.EyesDistance(), 0) << c.name;
    }
}

// Near the picture's edge the magnifier gets the square with only its on-picture part copied.
TEST_F(IDModuleGeometry, MagnifierNearEdgeCopiesOnlyInside)
{
    platform::Bitmap& picture = module.Layers().layer(TIDModule::kPictureLayer).bitmap;
    picture.setPixel(0, 0, qRgb(255, 0, 0));
    platform::LayerView magnifier;
    magnifier.resize(100, 100);
    module.SetMagnifyImageView(&magnifier);
    module.SetMagnifyX(5);
    module.SetMagnifyY(5);
    module.DoMagnify();
    const platform::Bitmap& magnified = magnifier.layers().layer(0).bitmap;
    ASSERT_EQ(magnified.size(), QSize(51, 51));
    EXPECT_EQ(magnified.pixel(20, 20), qRgb(255, 0, 0));
    EXPECT_EQ(magnified.pixel(19, 19), qRgb(0, 0, 0));
    EXPECT_EQ(magnified.pixel(50, 50), qRgb(255, 255, 255));

    module.SetMagnifyX(5000); // entirely off the picture: nothing copied, no crash
    module.DoMagnify();
    EXPECT_EQ(magnifier.layers().layer(0).bitmap.pixel(25, 25), qRgb(0, 0, 0));
}

// The magnifier marks its centre, the pointer's pixel, with a red cross that
// leaves the pixel itself visible.
TEST_F(IDModuleGeometry, MagnifierMarksThePointersPixel)
{
    platform::Bitmap& picture = module.Layers().layer(TIDModule::kPictureLayer).bitmap;
    picture.fill(Qt::white);
    platform::LayerView magnifier;
    magnifier.resize(102, 102);
    module.SetMagnifyImageView(&magnifier);
    module.SetMagnifyX(200);
    module.SetMagnifyY(200);
    module.DoMagnify();
    const QImage shown = magnifier.grab().toImage();
    const QPoint centre = magnifier.bitmapToScreen(QPointF(25.5, 25.5)).toPoint();
    const QColor red = TColorToQColor(TIDModule::kMagnifyMarkColor);
    EXPECT_EQ(shown.pixelColor(centre.x(), 2), red);
    EXPECT_EQ(shown.pixelColor(2, centre.y()), red);
    EXPECT_EQ(shown.pixelColor(centre), QColor(Qt::white)) << "the pointer's pixel stays visible";
    EXPECT_EQ(shown.pixelColor(10, 10), QColor(Qt::white));

    module.SetMagnifyImageView(nullptr);
    EXPECT_FALSE(magnifier.overlayPainter) << "a view given back keeps no drawing of the module";
}
