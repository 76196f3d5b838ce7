#include "platform/Exception.h"
#include "platform/imaging/ImageOps.h"
#include "platform/imaging/TurnedCut.h"
#include "platform/vision/ObjectsFinder.h"
#include "support/TestSupport.h"

#include <QColor>
#include <QPainter>
#include <QTemporaryDir>
#include <cmath>
#include <gtest/gtest.h>
#include <opencv2/imgproc.hpp>

namespace {

platform::Bitmap filled(int width, int height, const QColor& color)
{
    platform::Bitmap bitmap(width, height);
    bitmap.fill(color);
    return bitmap;
}

// Centre of the pixels whose red channel is high (a marker on a dark picture).
QPointF redCentroid(const platform::Bitmap& bitmap)
{
    double sx = 0, sy = 0, total = 0;
    for (int y = 0; y < bitmap.height(); ++y)
        for (int x = 0; x < bitmap.width(); ++x) {
            const int red = qRed(bitmap.pixel(x, y));
            if (red > 40) {
                sx += (x + 0.5) * red;
                sy += (y + 0.5) * red;
                total += red;
            }
        }
    return total > 0 ? QPointF(sx / total, sy / total) : QPointF(-1, -1);
}

// Random colours, the same for the same seed.
platform::Bitmap noise(int width, int height, quint32 seed)
{
    platform::Bitmap bitmap(width, height);
    for (int y = 0; y < height; ++y)
        for (int x = 0; x < width; ++x) {
            seed = seed * 1664525u + 1013904223u;
            bitmap.setPixel(x, y, qRgb(int(seed >> 24), int(seed >> 16) & 255, int(seed >> 8) & 255));
        }
    return bitmap;
}

// The picture turned over the whole background as a cut must take it: where
// the turn covers a pixel, warpAffine's own; where it leaves it uncovered,
// warpAffine's with the picture's edges replicated, never the background.
platform::Bitmap turnedFilled(const platform::Bitmap& background, const platform::Bitmap& source, double angle,
                              const QPointF& centre, const QPointF& offset)
{
    platform::Bitmap shown = background;
    QImage& target = shown.rgb();
    cv::Mat to(target.height(), target.width(), CV_8UC3, target.bits(), size_t(target.bytesPerLine()));
    const QImage& picture = source.rgb();
    const cv::Mat from(picture.height(), picture.width(), CV_8UC3, const_cast<uchar*>(picture.constBits()),
                       size_t(picture.bytesPerLine()));
    // Pixel centres turned counter-clockwise on screen about centre, the source's origin moved to offset.
    const double c = std::cos(angle * M_PI / 180), s = std::sin(angle * M_PI / 180);
    const QPointF shift = QPointF(-c * (centre.x() - 0.5) - s * (centre.y() - 0.5), s * (centre.x() - 0.5) - c * (centre.y() - 0.5))
        + centre + offset - QPointF(0.5, 0.5);
    const cv::Mat turn = (cv::Mat_<double>(2, 3) << c, s, shift.x(), -s, c, shift.y());
    cv::warpAffine(from, to, turn, to.size(), cv::INTER_CUBIC, cv::BORDER_REPLICATE);
    cv::warpAffine(from, to, turn, to.size(), cv::INTER_CUBIC, cv::BORDER_TRANSPARENT);
    return shown;
}

} // namespace

// A marker turned with the picture lands where the view shows it, for either sense.
TEST(ImageOps, DrawTurnedPlacesPixelsWhereTheViewShowsThem)
{
    for (double angle : {10.0, -10.0, 0.5, -90.0, 33.0}) {
        platform::Bitmap source = filled(200, 160, Qt::black);
        source.fillRect(QRect(150, 40, 4, 4), Qt::red); // marker centred on (152, 42)
        platform::Bitmap target = filled(300, 300, Qt::black);
        const QPointF centre(60.5, 70.25);
        const QPointF offset(30, 20);
        platform::DrawTurned(source, angle, centre, offset, target, platform::Resample::Bicubic);
        const QPointF expected = platform::TurnedPoint(QPointF(152, 42), centre, angle) + offset;
        const QPointF found = redCentroid(target);
        EXPECT_NEAR(found.x(), expected.x(), 0.3) << angle;
        EXPECT_NEAR(found.y(), expected.y(), 0.3) << angle;
    }
}

// Drawing onto a part of a picture gives, pixel for pixel, what drawing onto
// the whole gives there: a noisy picture (so that any shift of a source
// position shows), every filter, parts at the edges, inside and beyond the
// turned picture, and an integer offset with no turn (a plain copy).
TEST(ImageOps, DrawTurnedOntoAPartMatchesTheWhole)
{
    const platform::Bitmap source = noise(230, 170, 12345);
    struct Case {
        double angle;
        QPointF offset;
        platform::Resample filter;
    };
    const Case cases[] = {
        {7.3, QPointF(20, 15), platform::Resample::Bicubic},
        {-12.0, QPointF(0, 0), platform::Resample::Bicubic},
        {33.0, QPointF(-10.5, 4.25), platform::Resample::Bilinear},
        {-90.0, QPointF(40, 30), platform::Resample::Nearest},
        {0.0, QPointF(25, -5), platform::Resample::Bicubic},
    };
    const QRect parts[] = {QRect(0, 0, 300, 260), QRect(37, 51, 113, 97), QRect(0, 180, 64, 80), QRect(250, 3, 50, 40)};
    const QPointF centre(97.5, 61.25);
    for (const Case& c : cases) {
        platform::Bitmap whole = filled(300, 260, Qt::darkCyan);
        platform::DrawTurned(source, c.angle, centre, c.offset, whole, c.filter);
        for (const QRect& part : parts) {
            platform::Bitmap drawn = filled(part.width(), part.height(), Qt::darkCyan);
            platform::DrawTurned(source, c.angle, centre, c.offset, drawn, c.filter, part.topLeft());
            platform::Bitmap expected(part.width(), part.height());
            whole.copyRectTo(expected, part, QPoint(0, 0));
            EXPECT_EQ(drawn, expected) << c.angle << " at " << part.x() << "," << part.y();
        }
    }
}

// The scaled cut made from the pixels it reads is the one made the long way
// (turn over the whole background, filling what the turn leaves uncovered from
// the picture's nearest pixels, widen by edge strips, cut, resample), on
// pictures small enough that the strips meet, shrunk and enlarged, turned and
// not, with cuts inside, past each side and wholly beside the picture: the
// background's colour never shows.
TEST(ImageOps, ScaledCutOfTurnedMatchesTheWholeWork)
{
    struct Case {
        QSize background;
        double angle;
        QPointF offset;
        QRect cut;
        QSize size;
    };
    const Case cases[] = {
        {{120, 90}, 8.5, {3, 2}, {20, 10, 60, 70}, {31, 37}},
        {{120, 90}, -15, {0, 0}, {-30, -12, 80, 70}, {44, 39}},
        {{120, 90}, 0, {4, -3}, {70, 40, 90, 80}, {200, 177}},
        {{30, 25}, 21, {-2, 1}, {-10, -8, 50, 44}, {17, 15}},
        {{30, 25}, 0, {0, 0}, {-40, 5, 30, 10}, {90, 30}},
        {{30, 25}, 12, {1, 1}, {40, 30, 20, 15}, {25, 19}},
        {{200, 160}, 90, {10, 5}, {-5, -5, 210, 170}, {60, 49}},
        // Every pixel read, the turned picture's last rows and columns among them.
        {{40, 31}, 2.5, {0.5, 0.25}, {0, 0, 40, 31}, {40, 31}},
        {{47, 36}, -1.3, {4.75, 6.5}, {3, 4, 44, 32}, {44, 32}},
        // A picture of one pixel: every block reaches past it.
        {{8, 6}, 30, {1, 1}, {0, 0, 8, 6}, {8, 6}},
        // Far more pixels beside the turned picture than one batch of OpenCV's remap takes.
        {{700, 520}, 17, {160, 120}, {0, 0, 700, 520}, {700, 520}},
        {{700, 520}, -9, {-150, 90}, {-40, 30, 760, 520}, {350, 240}},
    };
    for (const Case& c : cases) {
        const platform::Bitmap source = noise(c.background.width() - 7, c.background.height() - 5, 99);
        const platform::Bitmap background = filled(c.background.width(), c.background.height(), Qt::darkCyan);
        const QPointF centre(source.width() * 0.4, source.height() * 0.55);

        const platform::Bitmap shown = turnedFilled(background, source, c.angle, centre, c.offset);
        const int left = std::max(0, -c.cut.left()), top = std::max(0, -c.cut.top());
        const int right = std::max(0, c.cut.right() + 1 - shown.width());
        const int bottom = std::max(0, c.cut.bottom() + 1 - shown.height());
        const platform::Bitmap wide = platform::ExtendedByEdgeStrips(shown, left, top, right, bottom, 20);
        platform::Bitmap cut(c.cut.width(), c.cut.height());
        wide.copyRectTo(cut, c.cut.translated(left, top), QPoint(0, 0));
        const platform::Bitmap expected =
            platform::Resampled(cut, c.size.width(), c.size.height(), platform::Resample::Bicubic);

        const platform::Bitmap made =
            platform::ScaledCutOfTurned(background, source, c.angle, centre, c.offset, c.cut, 20, c.size);
        EXPECT_EQ(made, expected) << c.angle << " cut " << c.cut.x() << "," << c.cut.y() << " " << c.cut.width() << "x"
                                  << c.cut.height();
    }
}

TEST(ImageOps, PositiveAnglesTurnCounterClockwiseOnScreen)
{
    // A point right of the centre moves up (smaller y) for a positive quarter turn.
    const QPointF turned = platform::TurnedPoint(QPointF(10, 0), QPointF(0, 0), 90);
    EXPECT_NEAR(turned.x(), 0, 1e-9);
    EXPECT_NEAR(turned.y(), -10, 1e-9);
}

TEST(ImageOps, TurnedExpandedHoldsTheWholePicture)
{
    platform::Bitmap source = filled(40, 20, Qt::blue);
    source.fillRect(QRect(0, 0, 10, 10), Qt::red);
    const platform::Bitmap quarter = platform::TurnedExpanded(source, 90, platform::Resample::Bilinear, Qt::white);
    ASSERT_EQ(quarter.size(), QSize(20, 40));
    // Top-left corner turned counter-clockwise ends bottom-left.
    EXPECT_EQ(QColor(quarter.pixel(2, 37)), QColor(Qt::red));
    const platform::Bitmap slanted = platform::TurnedExpanded(source, 30, platform::Resample::Bilinear, Qt::white);
    EXPECT_EQ(slanted.size(), QSize(45, 38)); // 40 cos 30 + 20 sin 30, 40 sin 30 + 20 cos 30, rounded up
    EXPECT_EQ(QColor(slanted.pixel(0, 0)), QColor(Qt::white));
}

// A region of the turned picture, scaled: a marked block lands where
// TurnedPoint puts it, at the scale asked for, and what the picture does not
// cover takes the fill colour.
TEST(ImageOps, TurnedRegionShowsTheRegionOfTheTurnedPicture)
{
    platform::Bitmap source = filled(400, 300, Qt::blue);
    source.fillRect(QRect(240, 100, 40, 40), Qt::red); // centred on (260, 120)
    struct Case {
        double angle, scale;
    };
    for (const Case c : {Case{0, 1}, Case{0, 0.25}, Case{30, 1}, Case{-20, 0.3}, Case{90, 2}}) {
        SCOPED_TRACE(testing::Message() << c.angle << " degrees, scale " << c.scale);
        const QPointF centre(150, 160);
        const QRectF region(100, 20, 240, 260);
        const platform::Bitmap part = platform::TurnedRegion(source, c.angle, centre, region, c.scale, Qt::green);
        EXPECT_EQ(part.size(), QSize(int(std::lround(240 * c.scale)), int(std::lround(260 * c.scale))));
        const QPointF marked = (platform::TurnedPoint(QPointF(260, 120), centre, c.angle) - region.topLeft()) * c.scale;
        EXPECT_EQ(QColor(part.pixel(int(marked.x()), int(marked.y()))), QColor(Qt::red));
        // The source's corner (0, 0) and a point outside it, turned.
        const QPointF outside = (platform::TurnedPoint(QPointF(-30, 150), centre, c.angle) - region.topLeft()) * c.scale;
        if (QRectF(QPointF(0, 0), QSizeF(part.size())).contains(outside)) {
            EXPECT_EQ(QColor(part.pixel(int(outside.x()), int(outside.y()))), QColor(Qt::green));
        }
    }
}

TEST(ImageOps, EdgeStripsStretchTheOutermostPixels)
{
    // Columns 0..19 hold a gradient, the rest is grey.
    platform::Bitmap source = filled(100, 60, Qt::gray);
    for (int x = 0; x < 20; ++x)
        source.fillRect(QRect(x, 0, 1, 60), QColor(x * 10, 0, 0));
    const platform::Bitmap extended = platform::ExtendedByEdgeStrips(source, 30, 0, 0, 0, 20);
    ASSERT_EQ(extended.size(), QSize(130, 60));
    // The first 50 columns show the 20 edge columns stretched: dark at the left, bright near 50.
    EXPECT_LT(qRed(extended.pixel(0, 10)), 10);
    EXPECT_GT(qRed(extended.pixel(48, 10)), 170);
    EXPECT_LT(qRed(extended.pixel(25, 10)), qRed(extended.pixel(35, 10)));
    // From there on the picture itself.
    EXPECT_EQ(extended.pixel(60, 10), source.pixel(30, 10));
    // No overhang: unchanged.
    EXPECT_EQ(platform::ExtendedByEdgeStrips(source, 0, 0, 0, 0, 20), source);
    const platform::Bitmap tall = platform::ExtendedByEdgeStrips(source, 0, 5, 0, 7, 20);
    EXPECT_EQ(tall.size(), QSize(100, 72));
    EXPECT_EQ(tall.pixel(50, 0), source.pixel(50, 0));
}

TEST(ImageOps, MagicWandSelectsTheConnectedSimilarRegion)
{
    // Light background with noise below the tolerance, a dark figure, and a dark
    // patch elsewhere not connected to the background seed... and a light island
    // inside the figure that is not connected either.
    platform::Bitmap picture = filled(60, 40, QColor(200, 200, 200));
    picture.fillRect(QRect(0, 0, 30, 40), QColor(220, 190, 200));
    picture.fillRect(QRect(20, 10, 20, 30), QColor(40, 30, 20));
    picture.fillRect(QRect(28, 20, 4, 4), QColor(200, 200, 200));
    platform::SelectionMask mask = platform::MagicWand(picture, QPoint(2, 2), 40, false);
    EXPECT_TRUE(mask.isPointInside(2, 2));
    EXPECT_TRUE(mask.isPointInside(55, 5));
    EXPECT_FALSE(mask.isPointInside(25, 15));
    EXPECT_FALSE(mask.isPointInside(29, 21)); // island inside the figure
    mask.invert();
    EXPECT_EQ(mask.selectedRect(), QRect(20, 10, 20, 30));
    EXPECT_FALSE(mask.isPointInside(-1, 0));
    EXPECT_EQ(platform::SelectionMask(8, 6).selectedRect(), QRect(0, 0, 8, 6));
    // The maximum filter grows the selection by one pixel.
    const platform::SelectionMask grown = platform::MagicWand(picture, QPoint(2, 2), 40, true);
    EXPECT_TRUE(grown.isPointInside(20, 15));
    EXPECT_FALSE(grown.isPointInside(21, 15));
}

TEST(ImageOps, ComposedLayersAppliesPositionsAndAlpha)
{
    platform::LayerStack layers;
    layers.add(filled(50, 40, Qt::white));
    const int square = layers.add(filled(10, 10, Qt::blue));
    layers.layer(square).pos = QPoint(5, 6);
    platform::Bitmap mask = filled(50, 40, Qt::black);
    mask.fillAlpha(0);
    mask.fillAlphaRect(40, 0, 50, 40, 255);
    layers.add(mask);
    const platform::Bitmap composed = platform::ComposedLayers(layers);
    ASSERT_EQ(composed.size(), QSize(50, 40));
    EXPECT_EQ(QColor(composed.pixel(7, 8)), QColor(Qt::blue));
    EXPECT_EQ(QColor(composed.pixel(30, 30)), QColor(Qt::white));
    EXPECT_EQ(QColor(composed.pixel(45, 30)), QColor(Qt::black));
}

TEST(ObjectsFinder, MissingCascadesAreReportedByName)
{
    QTemporaryDir empty;
    try {
        platform::ObjectsFinder::checkCascades(empty.path());
        ADD_FAILURE() << "an empty folder passed";
    } catch (const platform::IOError& error) {
        EXPECT_TRUE(error.message().contains("haarcascade_eye_tree_eyeglasses.xml")) << qPrintable(error.message());
    }
    EXPECT_NO_THROW(platform::ObjectsFinder::checkCascades(platform::ObjectsFinder::defaultCascadeFolder()));
    platform::ObjectsFinder finder;
    EXPECT_THROW(finder.addClassifier("x", ":NOSUCHCLASSIFIER"), platform::RangeError);
}

// On a real portrait the two strongest merged eye rectangles are the two eyes,
// whatever else the cascades found; the divisor's search reports full-size rectangles.
TEST(ObjectsFinder, StrongestEyeRectanglesComeFirst)
{
    const QImage photo(testsupport::facesFixturePath("london_001.jpg"));
    ASSERT_FALSE(photo.isNull());
    const platform::Bitmap picture = platform::Bitmap::fromImage(photo.scaled(1080, 1080, Qt::KeepAspectRatio, Qt::SmoothTransformation));
    const double scale = 1080.0 / photo.width();
    platform::ObjectsFinder finder;
    finder.setDivisor(3);
    finder.setHaarMinNeighbors(3);
    finder.setHaarScaleFactor(1.1);
    finder.addClassifier("eye glasses", ":EYETREEEYEGLASSES");
    finder.addClassifier("eye left", ":LEFTEYE2SPLITS");
    finder.addClassifier("eye right", ":RIGHTEYE2SPLITS");
    finder.findIn(picture);
    EXPECT_GT(finder.foundCount("eye glasses"), 0);
    EXPECT_EQ(finder.foundCount("no such name"), 0);
    const auto merged = finder.mergeAllRects();
    ASSERT_GE(merged.size(), 2u);
    for (size_t i = 1; i < merged.size(); ++i)
        EXPECT_GE(merged[i - 1].strength, merged[i].strength);
    const QPointF pupils[] = {QPointF(565, 632) * scale, QPointF(778, 624) * scale};
    const double iod = (778 - 565) * scale;
    for (int i = 0; i < 2; ++i) {
        const QPointF centre = QRectF(merged[size_t(i)].rect).center();
        const double nearest = std::min(std::hypot(centre.x() - pupils[0].x(), centre.y() - pupils[0].y()),
                                        std::hypot(centre.x() - pupils[1].x(), centre.y() - pupils[1].y()));
        EXPECT_LT(nearest, 0.1 * iod) << "rectangle " << i;
    }
    finder.setDivisor(0);
    EXPECT_THROW(finder.findIn(picture), platform::RangeError);
}

// A search at a size the caller chooses finds a face the first search's size
// shrinks below the classifiers' reach, and the largest object size leaves out
// the faces larger than it.
TEST(ObjectsFinder, SearchAtAChosenSize)
{
    const QImage photo(testsupport::facesFixturePath("london_001.jpg"));
    ASSERT_FALSE(photo.isNull());
    // The portrait a seventh of its size in the middle of a 2400 x 1600 frame: a face of some 60 pixels.
    QImage frame(2400, 1600, QImage::Format_RGB32);
    frame.fill(photo.pixelColor(10, 10));
    {
        QPainter painter(&frame);
        painter.drawImage(QRect(1100, 700, 193, 193), photo);
    }
    const platform::Bitmap picture = platform::Bitmap::fromImage(frame);
    platform::ObjectsFinder finder;
    finder.setDivisor(3);
    finder.setHaarMinNeighbors(4);
    finder.setHaarScaleFactor(1.4);
    finder.addClassifier("face", ":FRONTALFACEALT2");
    finder.findIn(picture);
    EXPECT_TRUE(finder.mergeAllRects().empty());
    finder.findIn(picture, 1200, 0);
    const auto faces = finder.mergeAllRects();
    ASSERT_EQ(faces.size(), 1u);
    EXPECT_TRUE(QRect(1100, 700, 193, 193).contains(faces.front().rect.center()));
    finder.findIn(picture, 1200, 20);
    EXPECT_TRUE(finder.mergeAllRects().empty());
}
