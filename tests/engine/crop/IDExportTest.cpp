#include "support/TestRules.h"
#include "support/TestSupport.h"
#include "engine/crop/ID.Export.h"
#include "engine/crop/ID.Module.h"
#include "engine/crop/ID.Straighten.h"
#include "engine/rules/Brisolt.Module.h"
#include "platform/imaging/ImageOps.h"
#include "platform/views/LayerView.h"

#include <QColor>
#include <QImage>
#include <QTemporaryDir>
#include <gtest/gtest.h>
#include <memory>

namespace {

// A 600 x 600 picture of a colour ramp with a turn; with the passport rule the
// head lines below give the crop (125, 60) to (475, 510).
void LoadRamp(TIDModule& module, const QString& path, bool crop = true)
{
    QImage ramp(600, 600, QImage::Format_RGB888);
    for (int y = 0; y < 600; ++y)
        for (int x = 0; x < 600; ++x)
            ramp.setPixel(x, y, qRgb(x % 256, y % 256, (x + y) % 256));
    ASSERT_TRUE(ramp.save(path));
    ApplyCropViewSettings(module);
    module.SetImagePixelMaxSize(600);
    module.SetIDInformation(PassportRule());
    module.LoadImageIDFromFile(path);
    if (!crop)
        return;
    module.InitGuideline();
    module.HeadTopGL.PosY = 100;
    module.HeadBottomGL.PosY = 440;
    module.MiddleVertGL.PosX = 300;
    module.Layers().layer(TIDModule::kPictureLayer).rotate = 7;
    module.UpdateMask();
}

// The hand-off needs no view and gives what the export into a prepared white
// canvas of the rule's size gives: 413 x 531 pixels for 35 x 45 mm at 300 dpi.
TEST(CroppedIDPhoto, IsTheViewExportAtTheRulesSize)
{
    QTemporaryDir dir;
    TIDModule headless;
    LoadRamp(headless, dir.filePath("ramp.png"));
    const platform::Bitmap photo = CroppedIDPhoto(headless);
    ASSERT_EQ(photo.size(), QSize(413, 531));
    EXPECT_EQ(photo.size(), IDCardPixelSize(PassportRule()));

    platform::LayerView cropView, destination;
    cropView.setBackgroundColor(TColorToQColor(TIDModule::kCanvasColor));
    TIDModule viewed;
    viewed.SetImageEnVect(&cropView);
    LoadRamp(viewed, dir.filePath("ramp.png"));
    platform::LayerStack prepared;
    platform::Bitmap white(413, 531);
    white.fill(Qt::white);
    prepared.add(white);
    destination.setLayers(&prepared);
    viewed.ExportIDForPreview(&destination);
    EXPECT_EQ(prepared.layer(0).bitmap, photo);
}

// The export as it was first built, kept as the reference the cut-only export
// must match: the picture turned over the whole canvas, the whole widened by
// edge strips over the crop's overhang, the crop cut out and resampled onto a
// white photo.
platform::Bitmap WholeCanvasExport(const platform::Bitmap& canvas, const platform::Layer& picture, const QRect& crop,
                                   const QSize& photoSize)
{
    const platform::Bitmap shown = ShownPicture(canvas, picture);
    const TCropOverhang over = CropOverhang(crop, shown.size());
    const platform::Bitmap extended =
        platform::ExtendedByEdgeStrips(shown, over.Left, over.Top, over.Right, over.Bottom, 20);
    platform::Bitmap cut(crop.width(), crop.height());
    extended.copyRectTo(cut, crop.translated(over.Left, over.Top), QPoint(0, 0));
    platform::Bitmap photo(photoSize.width(), photoSize.height());
    photo.fill(Qt::white);
    const QSize scaled = ExportedPhotoSize(crop.size(), photoSize);
    platform::Resampled(cut, scaled.width(), scaled.height(), platform::Resample::Bicubic)
        .copyRectTo(photo, QRect(QPoint(0, 0), scaled), QPoint(0, 0));
    return photo;
}

// The photo cut from the crop alone is the whole-canvas export's, within one
// grey level, on real photographs: untouched and turned either way about an
// eye, crops inside the picture, reaching past one corner or the other, past
// every side at once, and lying wholly beside the picture.
TEST(CroppedPhoto, MatchesTheWholeCanvasExport)
{
    struct Case {
        const char* file;
        double angle;
        QPointF pivot; // fraction of the picture's size
        QRectF crop;   // fractions of the picture's size
    };
    const Case cases[] = {
        {"london_002.jpg", 0, {0.5, 0.5}, {0.25, 0.1, 0.5, 0.7}},
        {"london_002.jpg", 6.7, {0.42, 0.45}, {0.25, 0.1, 0.5, 0.7}},
        {"london_005.jpg", -11.3, {0.6, 0.4}, {-0.1, -0.08, 0.55, 0.7}},
        {"portrait_016.jpg", 3.2, {0.4, 0.35}, {0.6, 0.5, 0.55, 0.7}},
        {"portrait_016.jpg", 0, {0.5, 0.5}, {0.55, 0.45, 0.6, 0.75}},
        {"canada/003f.jpg", -4.9, {0.55, 0.38}, {-0.2, -0.15, 1.4, 1.3}},
        {"london_043.jpg", 9.0, {0.45, 0.4}, {-0.6, 0.1, 0.5, 0.6}},
        {"london_043.jpg", -90, {0.5, 0.5}, {0.1, 0.2, 0.6, 0.5}},
    };
    QTemporaryDir dir;
    for (const Case& c : cases) {
        TIDModule module;
        ApplyCropViewSettings(module);
        module.SetImagePixelMaxSize(900);
        module.LoadImageIDFromFile(testsupport::facesFixturePath(c.file));
        platform::LayerStack& layers = module.Layers();
        ASSERT_GT(layers.count(), TIDModule::kPictureLayer) << c.file;
        const platform::Bitmap& canvas = layers.layer(TIDModule::kCanvasLayer).bitmap;
        platform::Layer& picture = layers.layer(TIDModule::kPictureLayer);
        picture.rotate = c.angle;
        picture.rotateCenterX = c.pivot.x();
        picture.rotateCenterY = c.pivot.y();
        const QSizeF size(canvas.size());
        const QRect crop(int(c.crop.x() * size.width()), int(c.crop.y() * size.height()),
                         int(c.crop.width() * size.width()), int(c.crop.height() * size.height()));
        for (const QSize photoSize : {QSize(413, 531), QSize(827, 1063)}) {
            const platform::Bitmap expected = WholeCanvasExport(canvas, picture, crop, photoSize);
            const platform::Bitmap photo = CroppedPhoto(canvas, picture, crop, photoSize);
            EXPECT_TRUE(testsupport::imagesNear(photo.rgb(), expected.rgb(), 1))
                << c.file << " turned " << c.angle << " into " << photoSize.width();
        }
    }
}

// Nothing to hand off before a picture is loaded, with no usable crop, or for
// a rule of no size; an empty result, never a crash.
TEST(CroppedIDPhoto, EmptyWithoutPictureCropOrSize)
{
    TIDModule module;
    EXPECT_TRUE(CroppedIDPhoto(module).isEmpty());

    QTemporaryDir dir;
    LoadRamp(module, dir.filePath("ramp.png"), false);
    EXPECT_TRUE(CroppedIDPhoto(module).isEmpty());

    LoadRamp(module, dir.filePath("ramp.png"));
    ASSERT_FALSE(CroppedIDPhoto(module).isEmpty());
    TIDInformation noSize = PassportRule();
    noSize.UnitMeasure_ID = TUnitOfMeasure(7);
    module.SetIDInformation(noSize);
    EXPECT_TRUE(CroppedIDPhoto(module).isEmpty());
}

// The module owns its layers: the view shows them while it is given, and a
// module that goes first leaves its view showing nothing instead of freed pictures.
TEST(CropModuleLayers, ViewShowsTheModulesLayersOnlyWhileBothLive)
{
    QTemporaryDir dir;
    platform::LayerView view;
    view.resize(100, 100);
    auto module = std::make_unique<TIDModule>();
    module->SetImageEnVect(&view);
    LoadRamp(*module, dir.filePath("ramp.png"));
    EXPECT_EQ(&view.layers(), &module->Layers());
    EXPECT_EQ(view.layers().count(), 3);

    platform::LayerView other;
    module->SetImageEnVect(&other);
    EXPECT_TRUE(view.layers().isEmpty());
    EXPECT_EQ(&other.layers(), &module->Layers());
    module.reset();
    EXPECT_TRUE(other.layers().isEmpty());
    other.resize(50, 50);
    EXPECT_FALSE(other.grab().isNull());
}

} // namespace
