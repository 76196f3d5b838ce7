/*
 * Checks the straightening and export path of the crop module. Free functions (angle normalising,
 * point rotation, the eye-level turn, quarter turns, export size) are tested directly with worked
 * numbers. The Straighten fixture builds a 600 x 600 view whose layers must be canvas, picture and
 * mask, in that order. SetUp configures the view and rule before InitGuideline, and loadPicture
 * must run UpdateMask so a crop exists before RotateImage or any export. Exports go into a second
 * view over a fixture-owned layer stack, and snapshots of the crop view show whether an export
 * left it untouched.
 */
#include "support/TestRules.h"
#include "engine/crop/ID.Module.h"
#include "engine/crop/ID.Straighten.h"
#include "platform/Exception.h"
#include "platform/imaging/ImageOps.h"
#include "platform/views/LayerView.h"

#include <QColor>
#include <QTemporaryDir>
#include <cmath>
#include <functional>
#include <gtest/gtest.h>

namespace {

// Returns a bitmap of one colour; it serves as canvas, mask base and test picture.
platform::Bitmap filled(int width, int height, const QColor& color)
{
    platform::Bitmap bitmap(width, height);
    bitmap.fill(color);
    return bitmap;
}

QPointF redCentroid(const platform::Bitmap& bitmap)
{
    double sx = 0, sy = 0, total = 0;
    for (int y = 0; y < bitmap.height(); ++y)
        for (int x = 0; x < bitmap.width(); ++x) {
            const QRgb p = bitmap.pixel(x, y);
            // Red minus green is zero on white, black and gray, so only the marker counts, and its
            // blended edges count in proportion, giving a sub-pixel centre.
            const int red = qRed(p) - qGreen(p);
            if (red > 40) {
                sx += (x + 0.5) * red;
                sy += (y + 0.5) * red;
                total += red;
            }
        }
    // With no reddish pixel, (-1, -1) makes the position checks fail instead of dividing by zero.
    return total > 0 ? QPointF(sx / total, sy / total) : QPointF(-1, -1);
}

// A crop view with a 600 x 600 picture; the 35 x 45 mm rule at 10 pixels per mm
// gives the crop (125, 60) to (475, 510), 350 x 450 pixels.
class Straighten : public testing::Test {
protected:
    void SetUp() override
    {
        view.resize(600, 600);
        // loadPicture fills the canvas layer with this colour.
        view.setBackgroundColor(QColor(0xC9, 0xC9, 0xC9));
        module.SetImageEnVect(&view);
        module.SetGrayLevelAlpha(0x7D7D7D);
        module.SetGuideSize(1);
        module.ResetImageEnVect();
        module.SetIDInformation(PassportRule());
        module.InitGuideline();
    }

    void loadPicture(const platform::Bitmap& picture, int middle = 300)
    {
        module.Layers().clear();
        module.Layers().add(filled(picture.width(), picture.height(), view.backgroundColor()));
        module.Layers().add(picture);
        platform::Bitmap mask = filled(picture.width(), picture.height(), Qt::black);
        // The mask starts fully clear; UpdateMask dims it outside the crop.
        mask.fillAlpha(0);
        module.Layers().add(mask);
        module.HeadTopGL.PosY = 100;
        module.HeadBottomGL.PosY = 440;
        module.MiddleVertGL.PosX = middle;
        module.UpdateMask();
    }

    platform::Layer& pictureLayer() { return module.Layers().layer(TIDModule::kPictureLayer); }

    // The export's destination: one white canvas.
    platform::Bitmap exportInto(int width, int height)
    {
        // Cleared on every call, so each export starts from a single white canvas; the count check
        // below shows the export draws into it rather than adding layers.
        photoLayers.clear();
        photoLayers.add(filled(width, height, Qt::white));
        destination.setLayers(&photoLayers);
        module.ExportIDForPreview(&destination);
        EXPECT_EQ(destination.layers().count(), 1);
        return destination.layers().layer(0).bitmap;
    }

    platform::LayerView view;
    platform::LayerStack photoLayers;
    platform::LayerView destination;
    // Declared last, the module is destroyed first, before the views and layer stack it was handed
    // pointers to.
    TIDModule module;
};

} // namespace

TEST(StraightenMath, NormalizeAngle)
{
    // -1e-20 + 360 rounds to 360 in double, so that case shows the result is folded into [0, 360)
    // rather than landing on 360. The huge values are compared with std::fmod itself.
    const std::pair<double, double> cases[] = {{360, 0},    {-90, 270},       {725, 5},
                                               {0, 0},      {-720, 0},        {359.5, 359.5},
                                               {-1e-20, 0}, {1e300, std::fmod(1e300, 360.0)},
                                               {-1e20, 360 - std::fmod(1e20, 360.0)}};
    for (const auto& [angle, expected] : cases) {
        const double normal = NormalizeAngle(angle);
        EXPECT_DOUBLE_EQ(normal, expected) << angle;
        EXPECT_TRUE(normal >= 0 && normal < 360) << angle;
    }
}

TEST(StraightenMath, RotatePointsTurnsInPlaceAndTruncates)
{
    std::vector<QPoint> points = {{10, 0}, {0, 10}, {7, 7}, {99, 99}};
    // The second argument is the last index turned: indices 0..2 turn and index 3 is left alone.
    RotatePoints(points, 2, 0, 0, 90);
    EXPECT_EQ(points[0], QPoint(0, -10)); // counter-clockwise on screen: right goes up
    EXPECT_EQ(points[1], QPoint(10, 0));
    EXPECT_EQ(points[3], QPoint(99, 99)); // beyond the last index: untouched
    std::vector<QPoint> corners = {{0, 0}, {600, 0}, {600, 400}, {0, 400}};
    const auto before = corners;
    // A zero turn must give back the same integers, with no rounding drift.
    RotatePoints(corners, 3, 300, 200, 0);
    EXPECT_EQ(corners, before);
    std::vector<QPoint> slanted = {{110, 110}, {90, 90}};
    // Offset (10, 10) at 30 degrees: x = 10cos + 10sin = 13.66, y = -10sin + 10cos = 3.66, then
    // truncated and added back to the centre.
    RotatePoints(slanted, 1, 100, 100, 30); // (13.66, 3.66) and (-13.66, -3.66), truncated toward zero
    EXPECT_EQ(slanted[0], QPoint(113, 103));
    EXPECT_EQ(slanted[1], QPoint(87, 97));
}

TEST(StraightenMath, EyeLevelTurn)
{
    struct Case {
        QPoint eye1, eye2;
        double angle;
        QPoint pivot;
        int middle;
    };
    // The height difference 20 is divided by the eye distance rounded to whole pixels: √40400 ≈
    // 200.998 becomes 201, and the fourth case's √40001 ≈ 200.002 becomes 200.
    const double a = std::asin(20.0 / 201.0) * 180 / M_PI;
    // Across these cases the pivot is the higher eye, or Eye2 when the eyes are level. The angle
    // is positive when the left eye is higher, and the middle is the truncated mean of the two x
    // values.
    const Case cases[] = {
        {{200, 300}, {400, 320}, a, {200, 300}, 300},  // left eye higher: counter-clockwise
        {{400, 300}, {200, 320}, -a, {400, 300}, 300}, // right eye higher: clockwise
        {{200, 300}, {400, 300}, 0, {400, 300}, 300},  // level: pivot Eye2
        {{400, 320}, {201, 300}, std::asin(0.1) * 180 / M_PI, {201, 300}, 300}, // d 200; middle 300.5 truncated
        {{400, 300}, {200, 300}, 0, {200, 300}, 300},  // level, pivot left of the other eye
        {{300, 300}, {300, 300}, 0, {300, 300}, 300},  // one point
    };
    for (const Case& c : cases) {
        const TEyeLevelTurn turn = EyeLevelTurn(c.eye1, c.eye2);
        EXPECT_NEAR(turn.Angle, c.angle, 1e-9);
        // A level turn is a plain zero, which shows as "0.0", never "-0.0".
        EXPECT_FALSE(turn.Angle == 0 && std::signbit(turn.Angle)) << "negative zero";
        EXPECT_EQ(turn.Pivot, c.pivot);
        EXPECT_EQ(turn.MiddleX, c.middle);
    }
    // Pins the angle RotateImage is expected to apply below.
    EXPECT_NEAR(a, 5.71, 0.01);
}

TEST(StraightenMath, NextQuarterTurn)
{
    // These cases fit snapping to the nearest multiple of 90 (45 goes up to 90), stepping 90
    // further clockwise and mapping -360 to 0.
    const std::pair<double, double> cases[] = {{0, -90}, {-90, -180}, {-180, -270}, {-270, 0}, {-5, -90},
                                               {30, -90}, {45, 0}, {46, 0}};
    for (const auto& [from, expected] : cases) {
        const double turned = NextQuarterTurn(from);
        EXPECT_DOUBLE_EQ(turned, expected) << from;
        EXPECT_FALSE(std::signbit(turned) && turned == 0) << "negative zero from " << from;
    }
}

TEST(StraightenMath, ExportedPhotoSize)
{
    // The crop is scaled by the smaller canvas-to-crop ratio and truncated. For 450 x 349 into 531
    // x 413 the ratio is 1.18, giving 411.8, so 411. A zero side gives an empty size.
    EXPECT_EQ(ExportedPhotoSize({350, 450}, {413, 531}), QSize(413, 531));
    EXPECT_EQ(ExportedPhotoSize({350, 450}, {500, 531}), QSize(413, 531));
    EXPECT_EQ(ExportedPhotoSize({450, 349}, {531, 413}), QSize(531, 411)); // 411.8 truncated
    EXPECT_EQ(ExportedPhotoSize({300, 300}, {400, 500}), QSize(400, 400));
    EXPECT_EQ(ExportedPhotoSize({0, 300}, {400, 500}), QSize());
}

TEST_F(Straighten, RotateImageNeedsTwoEyes)
{
    loadPicture(filled(600, 600, Qt::white));
    module.Eye1 = QPoint(200, 300);
    module.Eye2 = QPoint(400, 320);
    const TGuideLine eyes = module.EyesGL;
    // The argument counts placed eyes; below two, neither the layer angle nor the eye line
    // changes.
    for (int count : {0, 1}) {
        module.RotateImage(count);
        EXPECT_EQ(pictureLayer().rotate, 0);
        EXPECT_EQ(module.EyesGL, eyes);
    }
    module.RotateImage(2);
    EXPECT_NEAR(pictureLayer().rotate, 5.71, 0.01);
    // The turning centre is stored as a fraction of the picture: pivot eye (200, 300) over 600.
    EXPECT_DOUBLE_EQ(pictureLayer().rotateCenterX, 200.0 / 600);
    EXPECT_DOUBLE_EQ(pictureLayer().rotateCenterY, 300.0 / 600);
    EXPECT_EQ(module.EyesGL.PosY, 300);
    EXPECT_EQ(module.EyesGL.Color, 0x00BF36u);
    EXPECT_EQ(module.MiddleVertGL.PosX, 300);
}

TEST_F(Straighten, RotateAll90FourTimesComesBack)
{
    loadPicture(filled(600, 600, Qt::white));
    // Each call steps 90 degrees clockwise; the fourth lands on 0, not -360.
    const double expected[] = {-90, -180, -270, 0};
    for (double angle : expected) {
        module.RotateAll90();
        EXPECT_DOUBLE_EQ(pictureLayer().rotate, angle);
    }
}

// The exported photo is the crop exactly as shown: a marker in a turned picture
// lands where the view showed it, whatever the angle (also below one degree).
TEST_F(Straighten, ExportPlacesATurnedMarkerWhereTheViewShowedIt)
{
    for (double angle : {10.0, -10.0, 0.5, 0.1, -3.0}) {
        platform::Bitmap picture = filled(600, 600, Qt::black);
        picture.fillRect(QRect(400, 250, 6, 6), Qt::red); // centre (403, 253)
        loadPicture(picture);
        pictureLayer().rotate = angle;
        // 0.4 and 0.45 of 600 give (240, 270), the pivot passed to TurnedPoint below.
        pictureLayer().rotateCenterX = 0.4;
        pictureLayer().rotateCenterY = 0.45;
        const std::vector<platform::Layer> before = view.layers().snapshot();

        // Crop and canvas are both 350 x 450, so the scale is 1 and photo coordinates are view
        // coordinates minus the crop origin (125, 60).
        const platform::Bitmap photo = exportInto(350, 450); // scale 1
        const QPointF shown = platform::TurnedPoint(QPointF(403, 253), QPointF(240, 270), angle);
        const QPointF found = redCentroid(photo);
        EXPECT_NEAR(found.x(), shown.x() - 125, 0.5) << angle;
        EXPECT_NEAR(found.y(), shown.y() - 60, 0.5) << angle;

        // The crop view is as it was; the photo is up to date.
        const std::vector<platform::Layer> after = view.layers().snapshot();
        ASSERT_EQ(after.size(), before.size());
        for (size_t i = 0; i < after.size(); ++i) {
            EXPECT_EQ(after[i].bitmap, before[i].bitmap);
            EXPECT_EQ(after[i].rotate, before[i].rotate);
        }
        // An export leaves the photo current.
        EXPECT_FALSE(module.UpdateNecessary());
    }
}

// After an export the photo is current until something it is made of changes:
// each change below, made without a new UpdateMask, asks for the photo again;
// touching nothing keeps it current.
TEST_F(Straighten, ExportedPhotoIsCurrentUntilItsInputsChange)
{
    const struct {
        const char* name;
        std::function<void(TIDModule&)> change;
        bool remade;
    } cases[] = {
        {"nothing", [](TIDModule&) {}, false},
        {"fine turn", [](TIDModule& m) { m.Layers().layer(TIDModule::kPictureLayer).rotate = 12; }, true},
        {"turning centre", [](TIDModule& m) { m.Layers().layer(TIDModule::kPictureLayer).rotateCenterX = 0.4; }, true},
        {"picture replaced",
         [](TIDModule& m) { m.Layers().layer(TIDModule::kPictureLayer).bitmap = filled(600, 600, Qt::green); }, true},
        {"pixel painted", [](TIDModule& m) { m.Layers().layer(TIDModule::kPictureLayer).bitmap.setPixel(1, 1, 0); },
         true},
        {"rule resolution", [](TIDModule& m) { m.IDInformation().DpiResolution = 600; }, true},
        {"rule width", [](TIDModule& m) { m.IDInformation().Width = 40; }, true},
        {"mask only", [](TIDModule& m) { m.ClearMask(); }, false},
    };
    for (const auto& c : cases) {
        loadPicture(filled(600, 600, Qt::gray));
        exportInto(350, 450);
        // An export clears the update flag, so each case starts from a current photo.
        ASSERT_FALSE(module.UpdateNecessary()) << c.name;
        c.change(module);
        // Read without a new UpdateMask: only changes to the picture's pixels, turn, turning
        // centre or the rule raise the flag; clearing the mask does not.
        EXPECT_EQ(module.UpdateNecessary(), c.remade) << c.name;
        exportInto(350, 450);
        EXPECT_FALSE(module.UpdateNecessary()) << c.name << ": the new export is current";
    }
}

TEST_F(Straighten, UnturnedExportIsTheCropResampled)
{
    // Position-dependent colours make any shift or resampling differ from the plain crop.
    platform::Bitmap picture(600, 600);
    for (int y = 0; y < 600; ++y)
        for (int x = 0; x < 600; ++x)
            picture.setPixel(x, y, qRgb(x % 256, y % 256, (x + y) % 256));
    loadPicture(picture);
    platform::Bitmap photo = exportInto(350, 450);
    platform::Bitmap crop(350, 450);
    picture.copyRectTo(crop, QRect(125, 60, 350, 450), QPoint(0, 0));
    // Unturned at scale 1, the export equals the crop rectangle copied pixel for pixel.
    EXPECT_EQ(photo, crop);

    // Higher than wide: resampled by height; a wider canvas keeps white at the right.
    photo = exportInto(500, 531);
    // ExportedPhotoSize gives 413 x 531 here, so columns from 413 on keep the canvas white.
    EXPECT_EQ(QColor(photo.pixel(420, 200)), QColor(Qt::white));
    EXPECT_NE(QColor(photo.pixel(400, 200)), QColor(Qt::white));
}

// A crop reaching 30 pixels beyond the picture's left edge shows the picture's
// first 20 columns stretched over its first 50, never the canvas colour.
TEST_F(Straighten, OverhangIsFilledWithStretchedEdgeStrips)
{
    platform::Bitmap picture = filled(600, 600, QColor(0, 0, 200));
    for (int x = 0; x < 20; ++x)
        picture.fillRect(QRect(x, 0, 1, 600), QColor(12 * x, 0, 200));
    loadPicture(picture, 145); // crop from x -30 to 320
    ASSERT_EQ(module.LastMaskRect().left(), -30);
    const platform::Bitmap photo = exportInto(350, 450);
    for (int x = 0; x < 50; ++x) {
        const QRgb p = photo.pixel(x, 200);
        EXPECT_EQ(qBlue(p), 200) << x;
        // Photo column x samples picture position 20(x + 0.5)/50. Picture column c holds red 12c,
        // so subtracting 6 compares against the ramp's value at the sample point. The tolerance
        // allows about one column of filtering.
        EXPECT_NEAR(qRed(p), 12 * 20.0 * (x + 0.5) / 50 - 6, 14) << x;
    }
    // Past the overhang the picture is copied unscaled, shifted by 30 columns.
    EXPECT_EQ(photo.pixel(100, 200), picture.pixel(70, 200));
}

TEST_F(Straighten, FixRotationTurnsTheFullPictureFromTheFile)
{
    QTemporaryDir dir;
    const QString path = dir.filePath("photo.png");
    QImage image(300, 200, QImage::Format_RGB32);
    image.fill(Qt::blue);
    ASSERT_TRUE(image.save(path));
    // A 100-pixel limit loads the 300 x 200 file as 100 x 67.
    module.SetImagePixelMaxSize(100);
    module.SetImageResampleFilter(platform::Resample::Bilinear);
    module.LoadImageIDFromFile(path);
    ASSERT_EQ(pictureLayer().bitmap.size(), QSize(100, 67));
    module.RotateAll90();
    // FixRotation rereads the file at full size and applies the quarter turn, leaving one 200 x
    // 300 layer.
    module.FixRotation();
    ASSERT_EQ(view.layers().count(), 1);
    EXPECT_EQ(view.layers().layer(0).bitmap.size(), QSize(200, 300)); // full size, turned

    // A file gone missing leaves the view as it was.
    QFile::remove(path);
    // When the file is gone, FixRotation throws and the view keeps its last picture.
    EXPECT_THROW(module.FixRotation(), platform::IOError);
    EXPECT_EQ(view.layers().layer(0).bitmap.size(), QSize(200, 300));
}

TEST_F(Straighten, LoadPreviewShowsTheDefaultLinesAndMask)
{
    QImage preview(256, 280, QImage::Format_RGB32);
    preview.fill(Qt::green);
    module.LoadPreview(preview);
    ASSERT_EQ(view.layers().count(), 3);
    EXPECT_EQ(pictureLayer().bitmap.size(), QSize(256, 280));
    EXPECT_EQ(QColor(pictureLayer().bitmap.pixel(10, 10)), QColor(Qt::green));
    // The preview's picture layer is locked.
    EXPECT_TRUE(pictureLayer().locked);
    EXPECT_EQ(module.HeadTopGL.PosY, 52);
    EXPECT_EQ(module.HeadBottomGL.PosY, 215);
    EXPECT_TRUE(module.GuidelineDrawable());
    const platform::Bitmap& mask = view.layers().layer(TIDModule::kMaskLayer).bitmap;
    const QRect crop = module.LastMaskRect();
    EXPECT_EQ(mask.alphaAt(crop.center().x(), crop.center().y()), 0);
    EXPECT_EQ(mask.alphaAt(0, 0), 125);

    platform::Bitmap drawn;
    // The high-resolution export draws the whole 256 x 280 picture, not the crop.
    module.ExportIDHiRes(drawn);
    EXPECT_EQ(drawn.size(), QSize(256, 280));
    EXPECT_EQ(QColor(drawn.pixel(crop.center().x(), crop.center().y())), QColor(Qt::green));
}

// The wizard's straightened picture is cropped again: the corners its turn
// leaves hold the picture's nearest pixels, never the crop view's canvas colour.
TEST_F(Straighten, FixRotationFillsTheCornersFromThePicture)
{
    QTemporaryDir dir;
    const QString path = dir.filePath("photo.png");
    QImage image(300, 200, QImage::Format_RGB32);
    image.fill(Qt::blue);
    ASSERT_TRUE(image.save(path));
    // Magenta makes any canvas colour left in the corners show.
    view.setBackgroundColor(QColor(255, 0, 255));
    module.SetImagePixelMaxSize(300);
    module.LoadImageIDFromFile(path);
    // 100 degrees covers a turn past a quarter.
    for (const double angle : {12.0, -7.5, 100.0}) {
        pictureLayer().rotate = angle;
        module.FixRotation();
        const platform::Bitmap& turned = view.layers().layer(0).bitmap;
        // A changed size shows the turn enlarged the bitmap and left corners to fill.
        ASSERT_NE(turned.size(), QSize(300, 200)) << angle;
        for (const QPoint corner : {QPoint(0, 0), QPoint(turned.width() - 1, 0), QPoint(0, turned.height() - 1),
                                    QPoint(turned.width() - 1, turned.height() - 1)})
            EXPECT_EQ(QColor(turned.pixel(corner.x(), corner.y())), QColor(Qt::blue)) << angle << " at " << corner.x() << "," << corner.y();
        // Reloading makes each angle start from the unturned picture rather than adding to the
        // last turn.
        module.LoadImageIDFromFile(path);
    }
}
