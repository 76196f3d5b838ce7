#include "support/TestRules.h"
#include "engine/crop/ID.Detection.h"
#include "engine/crop/ID.Module.h"
#include "engine/crop/ID.Straighten.h"
#include "platform/Exception.h"
#include "platform/imaging/ImageFile.h"
#include "platform/imaging/ImageOps.h"
#include "platform/views/LayerView.h"
#include "support/TestSupport.h"

#include <QColor>
#include <QFile>
#include <QPainter>
#include <QTemporaryDir>
#include <cmath>
#include <optional>
#include <gtest/gtest.h>

namespace {

// The crop view's settings before every load.
class Detection : public testing::Test {
protected:
    void SetUp() override
    {
        view.resize(800, 800);
        module.SetImageEnVect(&view);
        module.SetImagePixelMaxSize(1080);
        ApplyCropViewSettings(module);
        module.SetIDInformation(PassportRule());
        module.ResetImageEnVect();
    }

    QString save(const QImage& image, const QString& name)
    {
        const QString path = dir.filePath(name);
        EXPECT_TRUE(image.save(path));
        return path;
    }

    platform::Layer& pictureLayer() { return module.Layers().layer(TIDModule::kPictureLayer); }

    QTemporaryDir dir;
    platform::LayerView view;
    TIDModule module;
};

struct Annotated {
    const char* file;
    QPointF left, right, chin;
};

platform::SelectionMask maskFromRows(const std::vector<const char*>& rows)
{
    platform::SelectionMask mask(int(strlen(rows[0])), int(rows.size()));
    for (int y = 0; y < int(rows.size()); ++y)
        for (int x = 0; rows[size_t(y)][x]; ++x)
            mask.setPixel(x, y, rows[size_t(y)][x] == '#' ? 255 : 0);
    return mask;
}

} // namespace

TEST(DetectionMath, DetectedCentreRoundsHalvesToEven)
{
    EXPECT_EQ(DetectedCentre(QRect(100, 200, 41, 41)), QPoint(120, 220));
    EXPECT_EQ(DetectedCentre(QRect(101, 201, 41, 41)), QPoint(122, 222));
    EXPECT_EQ(DetectedCentre(QRect(0, 0, 10, 10)), QPoint(5, 5));
}

TEST(DetectionMath, ClearMaskAboveHead)
{
    // Face columns 2..7 (6 pixels): a row with at most one selected pixel there is clear.
    {
        // A frame above the head, separated by a clear row: cleared, with everything above.
        auto mask = maskFromRows({"..######..", "..........", "...####...", "..######..", "..######.."});
        ClearMaskAboveHead(mask, 4, 2, 7);
        EXPECT_EQ(mask.selectedRect(), QRect(2, 2, 6, 3));
    }
    {
        // One stray pixel still counts as clear.
        auto mask = maskFromRows({"#.######.#", "....#.....", "...####...", "..######.."});
        ClearMaskAboveHead(mask, 3, 2, 7);
        EXPECT_EQ(mask.selectedRect(), QRect(2, 2, 6, 2));
    }
    {
        // An object touching the hair stays and raises the head top.
        auto mask = maskFromRows({"....##....", "....##....", "...####...", "..######.."});
        ClearMaskAboveHead(mask, 3, 2, 7);
        EXPECT_EQ(mask.selectedRect().top(), 0);
    }
    EXPECT_EQ(HeadTopFrom(QRect(0, 40, 10, 10), 150), 40);
    EXPECT_EQ(HeadTopFrom(QRect(0, 160, 10, 10), 150), 150);
    EXPECT_EQ(HeadTopFrom(QRect(0, 150, 10, 10), 150), 150);
}

// The head-top search on synthetic pictures: light background, a dark head and,
// above it, a dark frame that the background separates from the hair, or loose
// strands standing over the head's middle. The top lies on the first row of
// hair, the dense line on the first row where the strands give way to hair
// that hides the background.
TEST(DetectionMath, HairLines)
{
    struct Case {
        const char* what;
        int headTop;
        bool frameAbove;
        int strandsFrom; // -1: none
        THairLines lines;
    };
    const Case cases[] = {
        {"a head under a frame", 40, true, -1, {40, 40}},
        {"a head", 40, false, -1, {40, 40}},
        {"a head at the top edge", 5, false, -1, {5, 5}},
        {"a head on the first row", 1, false, -1, {1, 1}},
        {"strands standing 20 rows over the head", 60, false, 40, {40, 60}},
        {"no hair above the face's top row", 170, false, -1, {150, 150}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        platform::Bitmap picture(300, 400);
        picture.fill(QColor(210, 210, 210));
        picture.fillRect(QRect(100, c.headTop, 100, 400 - c.headTop), QColor(50, 40, 30));
        if (c.frameAbove)
            picture.fillRect(QRect(60, 5, 180, 20), QColor(90, 60, 20));
        for (int x = 102; c.strandsFrom >= 0 && x < 198; x += 8)
            picture.fillRect(QRect(x, c.strandsFrom, 3, c.headTop - c.strandsFrom), QColor(50, 40, 30));
        const THairLines lines = HairLines(picture, 110, 150, 190, {120, 180});
        EXPECT_EQ(lines.Top, c.lines.Top);
        EXPECT_EQ(lines.Dense, c.lines.Dense);
        EXPECT_EQ(HairTopRow(picture, 110, 150, 190), c.lines.Top);
    }
}

// Brightness profiles down the middle of a lower face (one mean per row, eye
// distance 60 rows, the chin expected at row 30): the chin is where the skin
// gives way to the shadow under it.
TEST(DetectionMath, ChinEdgeRow)
{
    // Levels from the given rows on, with a linear shading between two rows where asked.
    auto profile = [](std::vector<std::pair<int, double>> steps, int shadeFrom = -1, int shadeTo = -1) {
        std::vector<double> rows(66, steps.front().second);
        for (int y = 0; y < 66; ++y)
            for (const auto& [from, level] : steps)
                if (y >= from)
                    rows[size_t(y)] = level;
        if (shadeFrom >= 0)
            for (int y = shadeFrom; y < shadeTo; ++y)
                rows[size_t(y)] = rows[size_t(shadeFrom - 1)] +
                                  (rows[size_t(shadeTo)] - rows[size_t(shadeFrom - 1)]) * (y - shadeFrom + 1) / (shadeTo - shadeFrom + 1);
        return rows;
    };
    struct Case {
        const char* what;
        std::vector<double> rows;
        std::optional<int> chin; // the last row of skin
    };
    const Case cases[] = {
        {"skin, then shadow", profile({{0, 180}, {31, 90}}), 30},
        {"a chin lower than expected", profile({{0, 180}, {41, 90}}), 40},
        {"a faint shadow beside a strong collar edge far below", profile({{0, 180}, {29, 150}, {60, 30}}), 28},
        {"shading before the shadow: the outline is where it ends", profile({{0, 180}, {34, 90}}, 24, 34), 33},
        {"no step at all", profile({{0, 150}}), std::nullopt},
        {"a step of 3 levels is no edge", profile({{0, 150}, {31, 147}}), std::nullopt},
        {"brighter below (a lit neck under a beard) is no chin", profile({{0, 60}, {31, 170}}), std::nullopt},
        {"a beard shadow on the chin, then the darker shadow under it", profile({{0, 120}, {21, 70}, {31, 40}}), 30},
        {"dark skin: a faint beard shadow, then the shadow under the chin", profile({{0, 80}, {23, 62}, {31, 45}}), 30},
        {"a dip below the chin no darker than its shadow is no chin", profile({{0, 180}, {31, 100}, {36, 120}, {40, 98}}), 30},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const std::optional<int> row = ChinEdgeRow(c.rows, 30, 60);
        ASSERT_EQ(row.has_value(), c.chin.has_value());
        if (c.chin) {
            EXPECT_NEAR(*row, *c.chin, 1);
        }
    }
}

// The crown under the hair: eyes at row 500, chin at 690, eyes 100 apart put
// the head's proportions' crown at row 318; the hair's estimate lies 13 rows
// under the dense hair line, and where the two agree they are weighed 0.42 to
// 0.58.
TEST(DetectionMath, CrownRow)
{
    struct Case {
        const char* what;
        THairLines hair;
        double eyeDistance;
        int crown;
        std::optional<THairLines> scalp = std::nullopt; // the tighter wand's lines
    };
    const Case cases[] = {
        {"flat hair: between the hair's and the proportions' estimates", {320, 322}, 100, 328},
        {"hair lying on the proportions' crown", {300, 305}, 100, 318},
        {"a small skull under short hair: never above the hair", {345, 345}, 100, 345},
        {"a hair line well below the proportions' crown that may still be a skull", {360, 360}, 100, 360},
        {"hair standing well above the head: the proportions' crown", {200, 240}, 100, 318},
        {"a full head of hair: the proportions' crown", {120, 130}, 100, 318},
        {"a bald scalp the wand took for background: the proportions' crown", {380, 380}, 100, 318},
        {"a bald scalp outlined by the tighter wand: its outline", {380, 380}, 100, 330, THairLines{330, 335}},
        {"the tighter wand's top far above any skull: the proportions' crown", {380, 380}, 100, 318, THairLines{250, 260}},
        {"the tighter wand found no more than the first: the proportions' crown", {380, 380}, 100, 318, THairLines{380, 380}},
        {"a tighter wand is not asked where the hair is plain", {330, 335}, 100, 335, THairLines{200, 200}},
        {"one eye: no hair estimate, the chin's proportion alone", {380, 380}, 0, 408},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        EXPECT_EQ(CrownRow(c.hair, 500, 690, c.eyeDistance, c.scalp), c.crown);
    }
    // With the nose's base found the proportions' crown is as sure as the
    // hair's, and the two weigh alike.
    const double levelNose = 500 + 0.38 * 190, bowedNose = 500 + 0.43 * 190;
    EXPECT_EQ(CrownRow({320, 322}, 500, 690, 100, std::nullopt, levelNose), 326);
    EXPECT_EQ(CrownRow({320, 322}, 500, 690, 100, std::nullopt, bowedNose), 323);
    EXPECT_EQ(CrownRow({120, 130}, 500, 690, 100, std::nullopt, bowedNose), 310);
    EXPECT_TRUE(ScalpTakenForBackground(380, 500, 690, 100));
    EXPECT_FALSE(ScalpTakenForBackground(360, 500, 690, 100));
    EXPECT_FALSE(ScalpTakenForBackground(380, 500, 690, 0));
}

// Brightness profiles down the middle of the face below the eyes: the nose's
// base is where the shadows lie, the darker weighing more.
TEST(DetectionMath, NoseBaseRow)
{
    auto profile = [](std::vector<std::pair<int, double>> shadows) {
        std::vector<double> rows(18, 170);
        for (const auto& [row, level] : shadows)
            rows[size_t(row)] = level;
        return rows;
    };
    struct Case {
        const char* what;
        std::vector<double> rows;
        std::optional<double> nose;
    };
    const Case cases[] = {
        {"one shadow under the nose", profile({{9, 90}}), 9},
        {"nostrils and the fainter shadow below them", profile({{6, 130}, {10, 150}}), (6 * 40 + 10 * 20) / 60.0},
        {"a shadow at the band's first row", profile({{0, 100}}), 0},
        {"an even band", profile({}), std::nullopt},
        {"no rows", {}, std::nullopt},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const std::optional<double> row = NoseBaseRow(c.rows);
        ASSERT_EQ(row.has_value(), c.nose.has_value());
        if (c.nose) {
            EXPECT_NEAR(*row, *c.nose, 1e-9);
        }
    }
}

// The nose's base on a drawn face: eyes 100 pixels apart at row 100, the
// shadow under the nose drawn across rows 168 to 171.
TEST(DetectionMath, NoseRowOnAPicture)
{
    QImage picture(400, 400, QImage::Format_RGB32);
    picture.fill(QColor(200, 170, 150));
    const platform::Bitmap plain = platform::Bitmap::fromImage(picture);
    QPainter(&picture).fillRect(QRect(170, 168, 60, 4), QColor(90, 60, 50));
    const platform::Bitmap shaded = platform::Bitmap::fromImage(picture);
    const QPointF centre(200, 200), left(150, 100), right(250, 100);
    const std::optional<double> nose = NoseRow(shaded, 0, centre, left, right);
    ASSERT_TRUE(nose.has_value());
    EXPECT_NEAR(*nose, 170, 1);
    // Turned by 10 degrees about a point far to the left, so that the face
    // moves well up or down unless it is levelled about that point.
    QImage turned(400, 400, QImage::Format_RGB32);
    turned.fill(QColor(200, 170, 150));
    QPainter painter(&turned);
    painter.setRenderHint(QPainter::SmoothPixmapTransform);
    painter.setTransform(QTransform().translate(0, 170).rotate(10).translate(0, -170));
    painter.drawImage(0, 0, picture);
    painter.end();
    const std::optional<double> levelled =
        NoseRow(platform::Bitmap::fromImage(turned), 10, QPointF(0, 170), left, right);
    ASSERT_TRUE(levelled.has_value());
    EXPECT_NEAR(*levelled, 170, 2);
    EXPECT_FALSE(NoseRow(plain, 0, centre, left, right).has_value());
    EXPECT_FALSE(NoseRow(shaded, 0, centre, left, left).has_value());
}

// The proportions' crown of a head with eyes at row 500, the chin at 690 and
// eyes 100 apart (row 317.85 held level), tilted as the nose's base tells.
TEST(DetectionMath, ProportionsCrownFollowsTheTilt)
{
    struct Case {
        const char* what;
        std::optional<double> nose;
        double crown;
    };
    const Case cases[] = {
        {"no nose found", std::nullopt, 317.85},
        {"a level head", 500 + 0.38 * 190, 317.85},
        {"bowed forward: the crown higher above the eyes", 500 + 0.43 * 190, 310.35},
        {"held back: the crown closer to the eyes", 500 + 0.33 * 190, 325.35},
        {"a shadow too far down for the nose's: read no further than the reach", 500 + 0.6 * 190, 305.85},
        {"a shadow too far up for the nose's", 500 + 0.1 * 190, 329.85},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        EXPECT_NEAR(ProportionsCrown(500, 690, 100, c.nose), c.crown, 1e-6);
    }
    // The scalp test reads the tilt too: a head bowed forward has its skull
    // higher, so a hair line as low is further below it.
    EXPECT_FALSE(ScalpTakenForBackground(364, 500, 690, 100, 500 + 0.38 * 190));
    EXPECT_TRUE(ScalpTakenForBackground(364, 500, 690, 100, 500 + 0.43 * 190));
}

// The eye pair: two detections side by side, whatever else was found.
TEST(DetectionMath, EyePair)
{
    using Found = std::vector<platform::FoundObject>;
    struct Case {
        const char* what;
        Found rects;
        std::optional<std::pair<int, int>> pair;
    };
    const Case cases[] = {
        {"two eyes", Found{{QRect(100, 100, 40, 40), 9}, {QRect(200, 104, 40, 40), 8}}, std::make_pair(0, 1)},
        {"an eye, a nostril below it, the other eye",
         Found{{QRect(100, 100, 40, 40), 9}, {QRect(120, 190, 30, 30), 8}, {QRect(200, 104, 40, 40), 7}}, std::make_pair(0, 2)},
        {"one eye", Found{{QRect(100, 100, 40, 40), 9}}, std::nullopt},
        {"an eye and its brow, one above the other", Found{{QRect(100, 100, 40, 40), 9}, {QRect(104, 60, 40, 40), 8}},
         std::nullopt},
        {"two overlapping hits of one eye", Found{{QRect(100, 100, 40, 40), 9}, {QRect(112, 100, 40, 40), 8}}, std::nullopt},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        EXPECT_EQ(EyePair(c.rects), c.pair);
    }
}

// However large the face, the face search locates it as a search of every
// size at the first search's size does: a portrait's face, and faces too
// small for the sizes searched first (one under them, one just above them),
// drawn on a frame of the photo's background.
TEST(FaceLocation, FacesAreLocatedAsBySearchingEverySize)
{
    const QImage photo(testsupport::facesFixturePath("london_001.jpg"));
    ASSERT_FALSE(photo.isNull());
    const TSearchSettings faces{3, 4, 1.4};
    // The photo's width on a 1080-pixel frame; its face is some 0.43 of that,
    // and the first search sees a third of it.
    for (int drawn : {300, 560, 1080}) {
        SCOPED_TRACE(drawn);
        QImage frame(1080, 1080, QImage::Format_RGB32);
        frame.fill(photo.pixelColor(10, 10));
        QPainter painter(&frame);
        painter.drawImage(QRect((1080 - drawn) / 2, (1080 - drawn) / 2, drawn, drawn), photo);
        painter.end();
        const platform::Bitmap picture = platform::Bitmap::fromImage(frame);

        platform::ObjectsFinder everySize;
        SetUpFaceSearch(everySize, faces);
        everySize.findIn(picture, 360, 0);
        const std::vector<platform::FoundObject> expected = everySize.mergeAllRects();
        ASSERT_EQ(expected.size(), 1u);

        platform::ObjectsFinder finder;
        const std::vector<TFaceHit> located = LocateFaces(finder, picture, faces);
        ASSERT_EQ(located.size(), 1u);
        EXPECT_EQ(located[0].Rect, QRectF(expected[0].rect));
        EXPECT_EQ(located[0].Angle, 0);
    }
}

TEST_F(Detection, LoadingScalesDownAndBuildsTheLayers)
{
    QImage large(4000, 3000, QImage::Format_RGB32);
    large.fill(Qt::darkCyan);
    view.setBackgroundColor(QColor(0xC9, 0xC9, 0xC9));
    module.LoadImageIDFromFile(save(large, "large.png"));
    ASSERT_EQ(view.layers().count(), 3);
    EXPECT_EQ(pictureLayer().bitmap.size(), QSize(1080, 810));
    EXPECT_EQ(view.layers().layer(0).bitmap.size(), QSize(1080, 810));
    EXPECT_EQ(QColor(view.layers().layer(0).bitmap.pixel(5, 5)), QColor(0xC9, 0xC9, 0xC9));
    EXPECT_EQ(QColor(pictureLayer().bitmap.pixel(5, 5)), QColor(Qt::darkCyan));
    EXPECT_TRUE(pictureLayer().locked);
    EXPECT_FALSE(pictureLayer().visibleBox);
    EXPECT_EQ(view.layers().layer(2).bitmap.alphaAt(500, 400), 0);
    EXPECT_EQ(module.OriginalImage().size(), QSize(1080, 810));
    EXPECT_EQ(module.IntermediateImage().size(), QSize(1080, 810));

    QImage small(800, 600, QImage::Format_RGB32);
    small.fill(Qt::red);
    module.LoadImageIDFromFile(save(small, "small.png"));
    EXPECT_EQ(pictureLayer().bitmap.size(), QSize(800, 600));
}

// Each load's canvas and mask have its picture's size and the colours set
// when it is loaded, whatever earlier loads made and whatever was drawn on
// their layers since.
TEST_F(Detection, EachLoadsCanvasAndMaskTakeItsSizeAndColours)
{
    QImage wide(60, 40, QImage::Format_RGB32);
    wide.fill(Qt::darkCyan);
    const QString widePath = save(wide, "wide.png");
    QImage tall(30, 50, QImage::Format_RGB32);
    tall.fill(Qt::darkCyan);
    const QString tallPath = save(tall, "tall.png");
    struct Step {
        QString path;
        QColor canvas;
        TColor mask;
        QSize size;
    };
    const Step steps[] = {
        {widePath, QColor(0xC9, 0xC9, 0xC9), 0x7D7D7D, {60, 40}},
        {widePath, QColor(0xC9, 0xC9, 0xC9), 0x7D7D7D, {60, 40}},
        {widePath, QColor(0x20, 0x40, 0x80), 0x102030, {60, 40}},
        {tallPath, QColor(0x20, 0x40, 0x80), 0x102030, {30, 50}},
    };
    for (const Step& step : steps) {
        view.setBackgroundColor(step.canvas);
        module.SetMaskColor(step.mask);
        module.ResetImageEnVect();
        module.LoadImageIDFromFile(step.path);
        ASSERT_EQ(view.layers().count(), 3);
        platform::Bitmap& canvas = module.Layers().layer(TIDModule::kCanvasLayer).bitmap;
        platform::Bitmap& mask = module.Layers().layer(TIDModule::kMaskLayer).bitmap;
        EXPECT_EQ(canvas.size(), step.size);
        EXPECT_EQ(mask.size(), step.size);
        EXPECT_EQ(QColor(canvas.pixel(step.size.width() - 1, step.size.height() - 1)), step.canvas);
        EXPECT_EQ(QColor(mask.pixel(0, 0)), TColorToQColor(step.mask));
        EXPECT_EQ(mask.alphaAt(3, 3), 0);
        // Drawn on after the load: never seen by the next one.
        canvas.fill(Qt::green);
        mask.fill(Qt::magenta);
    }
}

// A missing file or a file that is no picture changes nothing.
TEST_F(Detection, BadFilesLeaveTheViewAsItWas)
{
    QImage small(80, 60, QImage::Format_RGB32);
    small.fill(Qt::red);
    const QString good = save(small, "small.png");
    module.LoadImageIDFromFile(good);
    QFile corrupt(dir.filePath("corrupt.jpg"));
    ASSERT_TRUE(corrupt.open(QIODevice::WriteOnly));
    corrupt.write("\xFF\xD8\xFF\xE0 not really a jpeg");
    corrupt.close();

    EXPECT_THROW(module.LoadImageIDFromFile(dir.filePath("missing.jpg")), EFileNotFound);
    EXPECT_THROW(module.LoadImageIDFromFile(corrupt.fileName()), platform::IOError);
    EXPECT_EQ(module.IDPath(), good);
    ASSERT_EQ(view.layers().count(), 3);
    EXPECT_EQ(pictureLayer().bitmap.size(), QSize(80, 60));
}

TEST_F(Detection, CascadeCheck)
{
    EXPECT_NO_THROW(module.CheckIEVisionDLL());
    module.SetCascadeFolder(dir.path());
    EXPECT_THROW(module.CheckIEVisionDLL(), EIEVisionDLLNotFound);
    EXPECT_EQ(TIDModule().CascadeFolder(), QStringLiteral("/usr/share/opencv4/haarcascades"));
}

// No face and no eye: a failure as having found no two eyes; the layers are as
// before, nothing turned.
TEST_F(Detection, PlainPictureHasNoEyes)
{
    QImage plain(600, 500, QImage::Format_RGB32);
    plain.fill(QColor(180, 180, 180));
    module.LoadImageIDFromFile(save(plain, "plain.png"));
    const auto before = view.layers().snapshot();
    EXPECT_THROW(module.AutoDetect(), EEyesDiffersFromTwo);
    EXPECT_FALSE(module.GuidelineDrawable());
    ASSERT_EQ(view.layers().count(), 3);
    EXPECT_EQ(pictureLayer().bitmap, before[1].bitmap);
    EXPECT_EQ(pictureLayer().rotate, 0);
    EXPECT_FALSE(view.paintLocked());
}

// A detection after a successful one starts afresh: a plain picture has no eyes,
// whatever the portrait before it had.
TEST_F(Detection, NothingCarriesOverFromTheDetectionBefore)
{
    module.LoadImageIDFromFile(testsupport::facesFixturePath("london_002.jpg"));
    ASSERT_TRUE(module.AutoDetect());
    QImage plain(1080, 1080, QImage::Format_RGB32);
    plain.fill(QColor(180, 180, 180));
    module.LoadImageIDFromFile(save(plain, "plain.png"));
    EXPECT_THROW(module.AutoDetect(), EEyesDiffersFromTwo);
}

// Two people side by side: more than one face.
TEST_F(Detection, TwoFacesAreRefused)
{
    const QImage a(testsupport::facesFixturePath("london_004.jpg"));
    const QImage b(testsupport::facesFixturePath("london_010.jpg"));
    ASSERT_FALSE(a.isNull());
    QImage pair(1080, 540, QImage::Format_RGB32);
    QPainter painter(&pair);
    painter.drawImage(QRect(0, 0, 540, 540), a);
    painter.drawImage(QRect(540, 0, 540, 540), b);
    painter.end();
    module.LoadImageIDFromFile(save(pair, "pair.png"));
    EXPECT_THROW(module.AutoDetect(), ETooMuchFaces);
    EXPECT_FALSE(module.GuidelineDrawable());
    EXPECT_EQ(view.layers().count(), 3);
}

// The whole path on real portraits: load, detect, straighten and export.
TEST_F(Detection, RealPortraitsAreFoundStraightenedAndExported)
{
    const Annotated photos[] = {
        {"london_002.jpg", {576, 608}, {808, 612}, {688, 1014}},
        {"london_008.jpg", {558, 563}, {784, 583}, {654, 965}},
    };
    for (const Annotated& photo : photos) {
        SCOPED_TRACE(photo.file);
        module.LoadImageIDFromFile(testsupport::facesFixturePath(photo.file));
        const double scale = 1080.0 / 1350.0;
        ASSERT_EQ(pictureLayer().bitmap.width(), 1080);
        module.CheckIEVisionDLL();
        ASSERT_TRUE(module.AutoDetect());
        EXPECT_TRUE(module.GuidelineDrawable());

        const QPointF left = photo.left * scale, right = photo.right * scale;
        const double iod = std::hypot(right.x() - left.x(), right.y() - left.y());
        const QPointF e1 = module.Eye1, e2 = module.Eye2;
        const QPointF& first = e1.x() < e2.x() ? e1 : e2;
        const QPointF& second = e1.x() < e2.x() ? e2 : e1;
        EXPECT_LT(std::hypot(first.x() - left.x(), first.y() - left.y()), 0.1 * iod);
        EXPECT_LT(std::hypot(second.x() - right.x(), second.y() - right.y()), 0.1 * iod);
        EXPECT_LT(std::abs(module.HeadBottomGL.PosY - photo.chin.y() * scale), 0.25 * iod);
        EXPECT_LT(module.HeadTopGL.PosY, module.EyesGL.PosY);
        EXPECT_GT(module.FaceX2, module.FaceX);

        // Turned level: the annotated pupils, turned as shown, lie on one row.
        const platform::Layer& layer = pictureLayer();
        const QPointF centre(layer.rotateCenterX * 1080, layer.rotateCenterY * 1080);
        const QPointF l = platform::TurnedPoint(left, centre, layer.rotate);
        const QPointF r = platform::TurnedPoint(right, centre, layer.rotate);
        EXPECT_LT(std::abs(l.y() - r.y()), 0.05 * iod);

        // The photo of the rule's pixel size: 35 x 45 mm at 300 dpi.
        platform::LayerStack photoLayers;
        platform::Bitmap canvas(413, 531);
        canvas.fill(Qt::white);
        photoLayers.add(canvas);
        platform::LayerView destination;
        destination.setLayers(&photoLayers);
        module.ExportIDForPreview(&destination);
        const platform::Bitmap& exported = destination.layers().layer(0).bitmap;
        EXPECT_EQ(exported.size(), QSize(413, 531));
        const QSize photoSize = ExportedPhotoSize(module.LastMaskRect().size(), exported.size());
        EXPECT_LE(std::abs(photoSize.width() - 413), 2);
        EXPECT_EQ(photoSize.height(), 531);
    }
}

// Detection on every annotated photograph at screen sizes that once lost faces
// or chins: the same accuracy at every working size. Each size is its own test
// case, so the runner can take them in parallel.
class DetectionAtWorkingSize : public Detection, public testing::WithParamInterface<int> {
protected:
    void load(const QString& file)
    {
        module.SetImagePixelMaxSize(GetParam());
        module.LoadImageIDFromFile(testsupport::facesFixturePath(file));
        module.CheckIEVisionDLL();
    }
};

TEST_P(DetectionAtWorkingSize, FindsTheEyesAndTheChinOfEveryAnnotatedPhoto)
{
    for (const testsupport::FaceAnnotation& photo : testsupport::faceAnnotations()) {
        SCOPED_TRACE(qPrintable(photo.file));
        load(photo.file);
        const double scale = double(pictureLayer().bitmap.width()) /
                             platform::ReadPictureSize(testsupport::facesFixturePath(photo.file)).width();
        ASSERT_NO_THROW(module.AutoDetect());
        const QPointF left = photo.leftEye * scale, right = photo.rightEye * scale;
        const double iod = photo.eyeDistance() * scale;
        const QPointF e1 = module.Eye1, e2 = module.Eye2;
        const QPointF& first = e1.x() < e2.x() ? e1 : e2;
        const QPointF& second = e1.x() < e2.x() ? e2 : e1;
        EXPECT_LT(std::hypot(first.x() - left.x(), first.y() - left.y()), 0.1 * iod);
        EXPECT_LT(std::hypot(second.x() - right.x(), second.y() - right.y()), 0.1 * iod);
        EXPECT_LT(std::abs(module.HeadBottomGL.PosY - photo.chin.y() * scale), 0.25 * iod);
    }
}

// Portraits without annotation, on busy and plain backgrounds: one face (two
// would fail the detection), with the eyes inside it and the chin below them.
TEST_P(DetectionAtWorkingSize, FindsOneFaceOnEachPortrait)
{
    for (const char* file : {"portrait_007.jpg", "portrait_016.jpg", "portrait_022.jpg"}) {
        SCOPED_TRACE(file);
        load(QString::fromLatin1(file));
        ASSERT_NO_THROW(module.AutoDetect());
        for (const QPoint& eye : {module.Eye1, module.Eye2}) {
            EXPECT_GT(eye.x(), module.FaceX);
            EXPECT_LT(eye.x(), module.FaceX2);
        }
        EXPECT_GT(std::abs(module.Eye1.x() - module.Eye2.x()), (module.FaceX2 - module.FaceX) / 4);
        EXPECT_GT(module.HeadBottomGL.PosY, module.EyesGL.PosY);
    }
}

INSTANTIATE_TEST_SUITE_P(Sizes, DetectionAtWorkingSize, testing::Values(900, 1000, 1350));
