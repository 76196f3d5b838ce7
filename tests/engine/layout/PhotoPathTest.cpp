// The whole way of a portrait from the file to the exported photo and sheet:
// detection, crop, adjustment, layout and JPEG export, once through the
// engine's hand-offs alone and once through the views as the screens drive it.
#include "support/DataHome.h"
#include "support/TestRules.h"
#include "support/TestSupport.h"
#include "engine/adjust/Adjust.Frame.h"
#include "engine/adjust/Adjust.Handoff.h"
#include "engine/adjust/Adjust.Module.h"
#include "engine/crop/ID.Export.h"
#include "engine/crop/ID.Frame.h"
#include "engine/crop/ID.Module.h"
#include "engine/layout/Layout.Frame.h"
#include "engine/layout/Layout.Handoff.h"
#include "engine/layout/Layout.Module.h"
#include "engine/rules/Brisolt.Module.h"
#include "platform/views/LayerView.h"

#include <QApplication>
#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace {

const char* const kPortrait = "london_001.jpg";

struct Outputs {
    QByteArray photo;
    QByteArray sheet;
    platform::Bitmap cropped;
};

QByteArray ReadAll(const QString& path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

void Adjust(TAdjustModule& adjust)
{
    adjust.InitilizeFilters();
    adjust.ApplyUnsharpMask(TUnsharpMask::umUnsharp1, false);
    adjust.SetBrightness(12);
    adjust.SetContrast(-8);
    adjust.SetSaturation(-20);
    adjust.SetLevelDownValue(TRGB{10, 10, 10});
    adjust.SetLevelUpValue(TRGB{240, 240, 240});
}

void ConfigureSheet(TLayoutModule& layout)
{
    layout.SetPaperBandSize(152);
    layout.SetPaperMarginsTB(6);
    layout.SetPaperMarginsLR(6);
    layout.SetHorizGap(4);
    layout.SetMaxRows(2);
    layout.SetNumOfIds(8);
    layout.SetPrintMarkUp(TPrintMarkUp::pmuLine);
}

Outputs Export(TLayoutModule& layout, const QTemporaryDir& dir, const QString& name)
{
    const QString photo = dir.filePath(name + "-photo.jpg");
    const QString sheet = dir.filePath(name + "-sheet.jpg");
    layout.ExportID(photo);
    layout.ExportMultiID(sheet);
    return {ReadAll(photo), ReadAll(sheet), layout.IDIEBitmap()};
}

// Through the screens: the crop view detects, the adjust view adjusts, the
// adjusted picture is copied view to view, the photo is exported into a
// prepared photo view and taken from its canvas by the sheet view's module.
Outputs ThroughViews(const QTemporaryDir& dir, int& pictureSide)
{
    TIDFrame cropFrame;
    cropFrame.resize(700, 700);
    TIDModule& crop = *cropFrame.IDModule();
    crop.SetIDInformation(PassportRule());
    cropFrame.InitializeAuto(testsupport::facesFixturePath(kPortrait));
    cropFrame.SetState(TIDFrameState::idfsNormal);
    pictureSide = crop.ImagePixelMaxSize();

    TAdjustFrame adjustFrame;
    TAdjustModule& adjust = *adjustFrame.Module;
    adjust.AddImage(crop.IntermediateImage(), crop.OriginalImage());
    Adjust(adjust);
    cropFrame.ImageEnVect1->shownLayers()->layer(TIDModule::kPictureLayer).bitmap =
        adjustFrame.IEVect->layers().layer(0).bitmap;
    crop.SetIntermediateImage(adjust.IntermediateImage());

    platform::LayerView photoView;
    TBrisoltModule rules;
    rules.SetIDCardIEview(&photoView);
    rules.SetIDInfo(crop.IDInformation());
    rules.PrepareIDCardBackground();
    crop.ExportIDForPreview(&photoView);

    TLayoutFrame layoutFrame;
    TLayoutModule& layout = *layoutFrame.Module;
    ConfigureSheet(layout);
    layout.SetDpi(crop.IDInformation().DpiResolution);
    layout.SetIDIEBitmap(photoView.layers().layer(0).bitmap);
    layout.UpdateAll();
    return Export(layout, dir, "views");
}

// Through the engine alone, with the same settings.
Outputs Headless(const QTemporaryDir& dir, int pictureSide)
{
    TIDModule crop;
    ApplyCropViewSettings(crop);
    crop.SetImagePixelMaxSize(pictureSide);
    crop.SetEyesGLMinPixDistance(TIDFrame::kMinLineDistance);
    crop.SetIDInformation(PassportRule());
    crop.LoadImageIDFromFile(testsupport::facesFixturePath(kPortrait));
    crop.CheckIEVisionDLL();
    EXPECT_TRUE(crop.AutoDetect());
    crop.UpdateMask();

    TAdjustModule adjust;
    adjust.AddImage(crop.IntermediateImage(), crop.OriginalImage());
    Adjust(adjust);
    ReturnAdjustedPicture(adjust, crop);

    TLayoutModule layout;
    ConfigureSheet(layout);
    EXPECT_TRUE(GivePhotoToLayout(crop, layout));
    return Export(layout, dir, "engine");
}

// The engine's hand-offs give byte for byte the files the screens give, and
// create no widget on the way.
TEST(PhotoPath, EngineAloneExportsWhatTheViewsExport)
{
    ScopedDataHome home;
    QTemporaryDir dir;
    int pictureSide = 0;
    const Outputs viewed = ThroughViews(dir, pictureSide);
    ASSERT_GT(pictureSide, 0);
    ASSERT_TRUE(QApplication::topLevelWidgets().isEmpty());

    const Outputs headless = Headless(dir, pictureSide);
    EXPECT_TRUE(QApplication::allWidgets().isEmpty());

    ASSERT_EQ(headless.cropped.size(), IDCardPixelSize(PassportRule()));
    EXPECT_TRUE(testsupport::imagesNear(headless.cropped.toImage(), viewed.cropped.toImage()));
    ASSERT_FALSE(viewed.photo.isEmpty());
    ASSERT_FALSE(viewed.sheet.isEmpty());
    EXPECT_EQ(headless.photo, viewed.photo);
    EXPECT_EQ(headless.sheet, viewed.sheet);
}

// The adjustment reaches the photo: the adjusted path's photo differs from the
// photo of the same crop left unadjusted.
TEST(PhotoPath, AdjustedPictureReachesThePhoto)
{
    TIDModule crop;
    ApplyCropViewSettings(crop);
    crop.SetImagePixelMaxSize(1000);
    crop.SetIDInformation(PassportRule());
    crop.LoadImageIDFromFile(testsupport::facesFixturePath(kPortrait));
    crop.CheckIEVisionDLL();
    crop.AutoDetect();
    const platform::Bitmap plain = CroppedIDPhoto(crop);

    TAdjustModule adjust;
    adjust.AddImage(crop.IntermediateImage(), crop.OriginalImage());
    adjust.InitilizeFilters();
    adjust.SetBrightness(40);
    ASSERT_EQ(AdjustedPicture(adjust).size(), crop.IntermediateImage().size());
    ReturnAdjustedPicture(adjust, crop);
    const platform::Bitmap brighter = CroppedIDPhoto(crop);

    ASSERT_EQ(brighter.size(), plain.size());
    const QRgb before = plain.pixel(200, 100), after = brighter.pixel(200, 100);
    EXPECT_GT(qGreen(after), qGreen(before));
    EXPECT_EQ(crop.IntermediateImage(), adjust.IntermediateImage());
}

} // namespace
