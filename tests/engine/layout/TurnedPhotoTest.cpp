// The photo the layout step is given, made from pictures the crop step turns
// level: every photograph of the fixtures with every starter rule at the working
// sizes of the screens the program meets, and one portrait turned either way.
// The crop view's canvas is painted a marker colour: the photo must be made
// and must not depend on that colour at all, wherever the crop reaches past
// the turned picture.
#include "support/DataHome.h"
#include "support/TestSupport.h"
#include "engine/crop/ID.Export.h"
#include "engine/crop/ID.Frame.h"
#include "engine/crop/ID.Module.h"
#include "engine/layout/Layout.Handoff.h"
#include "engine/layout/Layout.Module.h"
#include "engine/rules/Brisolt.Module.h"
#include "engine/rules/Brisolt.RulesDatabase.h"
#include "platform/imaging/ImageFile.h"
#include "platform/imaging/ImageOps.h"

#include <QDir>
#include <QDirIterator>
#include <QTemporaryDir>
#include <exception>
#include <gtest/gtest.h>
#include <sstream>

namespace {

constexpr int kStarterRules = 15;
const QColor kMarker(255, 0, 255);
const QColor kOtherMarker(0, 255, 0);

struct Tally {
    int made = 0;
    std::vector<std::string> notMade, canvasShown;

    void expectClean(const std::string& what) const
    {
        std::ostringstream report;
        report << what << ": " << made << " photos made, " << notMade.size() << " not made, " << canvasShown.size()
               << " showing the canvas";
        for (const auto* list : {&notMade, &canvasShown})
            for (size_t i = 0; i < list->size() && i < 12; ++i)
                report << "\n  " << (*list)[i];
        std::cout << report.str() << std::endl;
        EXPECT_TRUE(notMade.empty() && canvasShown.empty()) << report.str();
    }
};

// Pixels of the photo within a few levels of the marker.
int MarkerPixels(const platform::Bitmap& photo)
{
    int count = 0;
    for (int y = 0; y < photo.height(); ++y)
        for (int x = 0; x < photo.width(); ++x) {
            const QRgb pixel = photo.pixel(x, y);
            count += std::abs(qRed(pixel) - kMarker.red()) < 24 && std::abs(qGreen(pixel) - kMarker.green()) < 24
                && std::abs(qBlue(pixel) - kMarker.blue()) < 24;
        }
    return count;
}

// The photo the layout step takes, with the canvas painted colour; empty when
// it could not be made (the failure's text in failure).
platform::Bitmap PhotoOverCanvas(TIDModule& crop, const QColor& colour, std::string& failure)
{
    crop.Layers().layer(TIDModule::kCanvasLayer).bitmap.fill(colour);
    TLayoutModule layout;
    try {
        if (GivePhotoToLayout(crop, layout))
            return layout.IDIEBitmap();
        failure = "no photo";
    } catch (const std::exception& error) {
        failure = error.what();
    }
    return {};
}

// Detects the loaded picture, then makes its photo with every starter rule.
void PhotosOfEveryRule(TIDModule& crop, TBrisoltModule& rules, const std::string& name, Tally& tally)
{
    crop.CheckIEVisionDLL();
    if (!crop.AutoDetect())
        return; // the clerk marks such a picture by hand
    for (int id = 1; id <= kStarterRules; ++id) {
        TIDInformation rule;
        ASSERT_TRUE(rules.LoadIDInfo(id, rule)) << id;
        crop.SetIDInformation(rule);
        crop.UpdateMask();
        const std::string what = name + " rule " + std::to_string(id);
        std::string failure;
        const platform::Bitmap photo = PhotoOverCanvas(crop, kMarker, failure);
        if (photo.isEmpty()) {
            tally.notMade.push_back(what + ": " + failure);
            continue;
        }
        ++tally.made;
        EXPECT_EQ(photo.size(), IDCardPixelSize(rule)) << what;
        const platform::Bitmap overOther = PhotoOverCanvas(crop, kOtherMarker, failure);
        if (overOther != photo)
            tally.canvasShown.push_back(what + ": " + std::to_string(MarkerPixels(photo)) + " marker pixels");
    }
}

void Prepare(TIDModule& crop, int workingSize)
{
    ApplyCropViewSettings(crop);
    crop.SetImagePixelMaxSize(workingSize);
    crop.SetEyesGLMinPixDistance(TIDFrame::kMinLineDistance);
}

class EveryPictureEveryRule : public testing::TestWithParam<int> {};

TEST_P(EveryPictureEveryRule, PhotoIsMadeFromThePictureAlone)
{
    ScopedDataHome home;
    ASSERT_TRUE(InstallDefaultRulesDatabase());
    TBrisoltModule rules;
    Tally tally;
    const QDir faces(testsupport::facesFixturePath({}));
    QDirIterator pictures(faces.path(), {QStringLiteral("*.jpg")}, QDir::Files, QDirIterator::Subdirectories);
    while (pictures.hasNext()) {
        const QString path = pictures.next();
        TIDModule crop;
        Prepare(crop, GetParam());
        crop.LoadImageIDFromFile(path);
        PhotosOfEveryRule(crop, rules, faces.relativeFilePath(path).toStdString(), tally);
    }
    ASSERT_GT(tally.made, 0);
    tally.expectClean("working size " + std::to_string(GetParam()));
}

INSTANTIATE_TEST_SUITE_P(WorkingSizes, EveryPictureEveryRule, testing::Values(720, 1080, 2160, 3000),
                         [](const testing::TestParamInfo<int>& size) { return "Side" + std::to_string(size.param); });

// One portrait turned from -20 to +20 degrees: the crop step turns each back
// level, so that the crop reaches past the turned picture's corners.
TEST(TurnedPortrait, PhotoIsMadeFromThePictureAlone)
{
    ScopedDataHome home;
    ASSERT_TRUE(InstallDefaultRulesDatabase());
    TBrisoltModule rules;
    QTemporaryDir dir;
    const platform::Bitmap portrait =
        platform::Bitmap::fromImage(platform::LoadPicture(testsupport::facesFixturePath("portrait_016.jpg")));
    Tally tally;
    for (int angle = -20; angle <= 20; angle += 2) {
        const QString path = dir.filePath(QStringLiteral("turned%1.png").arg(angle));
        ASSERT_TRUE(platform::TurnedExpanded(portrait, angle, platform::Resample::Bilinear, Qt::white)
                        .toImage()
                        .save(path));
        TIDModule crop;
        Prepare(crop, 1080);
        crop.LoadImageIDFromFile(path);
        PhotosOfEveryRule(crop, rules, "turned " + std::to_string(angle), tally);
    }
    ASSERT_GT(tally.made, 0);
    tally.expectClean("portrait_016 turned");
}

} // namespace
