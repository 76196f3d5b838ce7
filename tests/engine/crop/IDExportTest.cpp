#include "support/TestRules.h"
#include "support/TestSupport.h"
#include "engine/crop/ID.Export.h"
#include "engine/crop/ID.Module.h"
#include "engine/rules/Brisolt.Module.h"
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
