// The automatic detection on the annotated photographs and on harder copies of
// them: eyes, chin and crown where a person marked them, and the photos the
// starter rules then crop measured against the authorities' ranges.
#include "support/DataHome.h"
#include "support/HarderCopies.h"
#include "support/TestSupport.h"
#include "engine/crop/ID.Module.h"
#include "engine/rules/Brisolt.Module.h"
#include "engine/rules/Brisolt.RulesDatabase.h"
#include "platform/imaging/ImageFile.h"
#include "platform/imaging/ImageOps.h"

#include <QPainter>
#include <QTemporaryDir>
#include <algorithm>
#include <cmath>
#include <gtest/gtest.h>

namespace {

using testsupport::FaceAnnotation;

double distance(const QPointF& a, const QPointF& b)
{
    return std::hypot(a.x() - b.x(), a.y() - b.y());
}

// A module set up as the crop view sets it before every load.
class Accuracy : public testing::Test {
protected:
    void SetUp() override
    {
        module.SetImagePixelMaxSize(1080);
        ApplyCropViewSettings(module);
        module.ResetImageEnVect();
    }

    // Loads the picture (saved from image) and detects; false when the detection fails.
    bool detect(const QImage& image)
    {
        const QString path = dir.filePath(QStringLiteral("picture.jpg"));
        EXPECT_TRUE(image.save(path, "JPEG", 95));
        module.LoadImageIDFromFile(path);
        scale = double(module.OriginalImage().width()) / image.width();
        try {
            module.CheckIEVisionDLL();
            return module.AutoDetect();
        } catch (const platform::Exception&) {
            return false;
        }
    }

    // A point of the picture (its own pixels) where it is shown once levelled.
    QPointF shown(const QPointF& point) const
    {
        const platform::Layer& layer = module.Layers().layer(TIDModule::kPictureLayer);
        const QPointF centre(layer.rotateCenterX * layer.bitmap.width(), layer.rotateCenterY * layer.bitmap.height());
        return platform::TurnedPoint(point * scale, centre, layer.rotate);
    }

    bool eyesRight(const QPointF& left, const QPointF& right) const
    {
        const double iod = distance(left, right) * scale;
        const QPointF e1 = module.Eye1, e2 = module.Eye2;
        const QPointF& first = e1.x() < e2.x() ? e1 : e2;
        const QPointF& second = e1.x() < e2.x() ? e2 : e1;
        return distance(first, left * scale) <= 0.10 * iod && distance(second, right * scale) <= 0.10 * iod;
    }

    // Signed distance of a guide line from an annotated point, in eye distances.
    double offset(const TGuideLine& line, const QPointF& point, double eyeDistance) const
    {
        return (line.PosY - shown(point).y()) / (eyeDistance * scale);
    }

    QTemporaryDir dir;
    TIDModule module;
    double scale = 1;
};

// One kind of harder copy and the shares the detection must keep on it
// (a little below what it reaches on the fixtures).
struct HardCase {
    const char* hardship;
    double eyes, chins;
};

void PrintTo(const HardCase& c, std::ostream* out)
{
    *out << c.hardship;
}

class HarderCopies : public Accuracy, public testing::WithParamInterface<HardCase> {};

// Eyes within a tenth of the eye distance and the chin line within a quarter
// of it, on every annotated photo made harder in one way.
TEST_P(HarderCopies, KeepEyesAndChin)
{
    const HardCase c = GetParam();
    const auto& hardships = testsupport::allHardships();
    const auto hardship = std::find_if(hardships.begin(), hardships.end(),
                                       [&](const testsupport::Hardship& h) { return qstrcmp(h.name, c.hardship) == 0; });
    ASSERT_NE(hardship, hardships.end());
    int eyes = 0, chins = 0, total = 0;
    for (const FaceAnnotation& photo : testsupport::faceAnnotations()) {
        const QImage original = platform::LoadPicture(testsupport::facesFixturePath(photo.file));
        const testsupport::HarderCopy copy = testsupport::harderCopy(original, *hardship, photo.eyeDistance());
        QPointF left = copy.map.map(photo.leftEye), right = copy.map.map(photo.rightEye);
        if (left.x() > right.x())
            std::swap(left, right);
        ++total;
        if (!detect(copy.image))
            continue;
        eyes += eyesRight(left, right);
        chins += std::abs(offset(module.HeadBottomGL, copy.map.map(photo.chin), photo.eyeDistance())) <= 0.25;
    }
    ASSERT_GT(total, 0);
    EXPECT_GE(double(eyes) / total, c.eyes);
    EXPECT_GE(double(chins) / total, c.chins);
}

INSTANTIATE_TEST_SUITE_P(Hardships, HarderCopies,
                         testing::Values(HardCase{"turn+8", 0.95, 0.95}, HardCase{"turn-8", 0.95, 0.95},
                                         HardCase{"turn+15", 0.95, 0.93}, HardCase{"turn-15", 0.95, 0.93},
                                         HardCase{"turn+20", 0.93, 0.9}, HardCase{"turn-20", 0.93, 0.9},
                                         HardCase{"further", 0.93, 0.9}, HardCase{"dim+noise", 0.9, 0.85},
                                         HardCase{"jpeg-q12", 0.95, 0.95}, HardCase{"warm-cast", 0.95, 0.95}));

// The photo that was annotated as file, with its annotation.
FaceAnnotation annotated(const char* file)
{
    for (const FaceAnnotation& photo : testsupport::faceAnnotations())
        if (photo.file == QLatin1String(file))
            return photo;
    ADD_FAILURE() << "no annotation for " << file;
    return {};
}

// How the top of a head is made to look.
enum class Scalp {
    AsTaken,
    Background, // painted in the background's colour, as a bald scalp looks to the wand
    Pale,       // a bald scalp a little warmer than a light background, within the wand's tolerance
};

// The head-top line is the crown, the top of the head under the hair, whether
// the hair stands high, lies flat or is missing.
TEST_F(Accuracy, HeadTopLineIsTheCrown)
{
    struct Case {
        const char* what;
        const char* file;
        Scalp scalp;
        double tolerance; // eye distances
    };
    // Where the line comes from the head's proportions, it is off by their
    // spread from face to face, up to 0.4 of the eye distance on these heads;
    // the wand's line would be 1.35 too high on the tied-up hair and 0.5 too
    // low on the scalp painted as background.
    const Case cases[] = {
        {"a full head of hair, tied up high", "london_001.jpg", Scalp::AsTaken, 0.3},
        {"very short hair", "london_114.jpg", Scalp::AsTaken, 0.1},
        {"a bald scalp in the background's colour", "london_114.jpg", Scalp::Background, 0.4},
        {"a pale bald scalp against a light background", "london_114.jpg", Scalp::Pale, 0.1},
        {"flat hair", "london_002.jpg", Scalp::AsTaken, 0.1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const FaceAnnotation photo = annotated(c.file);
        ASSERT_TRUE(photo.crown);
        QImage image = platform::LoadPicture(testsupport::facesFixturePath(photo.file));
        if (c.scalp != Scalp::AsTaken) {
            // Everything above a line half an eye distance under the crown,
            // then the scalp's dome up to the crown.
            const QColor background = testsupport::cornerColour(image);
            const double iod = photo.eyeDistance();
            const QRectF above(0, 0, image.width(), photo.crown->y() + 0.5 * iod);
            QPainter painter(&image);
            painter.fillRect(above, background);
            if (c.scalp == Scalp::Pale) {
                painter.setClipRect(above);
                const QColor pale(std::min(255, background.red() + 15), background.green() - 5, background.blue() - 25);
                painter.setPen(Qt::NoPen);
                painter.setBrush(pale);
                painter.drawEllipse(QRectF(photo.crown->x() - 1.1 * iod, photo.crown->y(), 2.2 * iod, 2 * iod));
            }
        }
        ASSERT_TRUE(detect(image));
        EXPECT_NEAR(offset(module.HeadTopGL, *photo.crown, photo.eyeDistance()), 0, c.tolerance);
    }
}

// With one eye hidden the detection fails as having found no two eyes, and the
// picture stays as it was: not turned, the lines where they were.
TEST_F(Accuracy, OneEyeIsAFailureThatLeavesThePicture)
{
    const FaceAnnotation photo = annotated("london_002.jpg");
    QImage image = platform::LoadPicture(testsupport::facesFixturePath(photo.file));
    {
        // The right eye under a patch of the cheek below it.
        const double iod = photo.eyeDistance();
        const QRectF eye(photo.rightEye - QPointF(0.4 * iod, 0.25 * iod), QSizeF(0.8 * iod, 0.5 * iod));
        const QImage cheek = image.copy(eye.translated(0, 0.7 * iod).toRect());
        QPainter painter(&image);
        painter.drawImage(eye.topLeft(), cheek);
    }
    const QString path = dir.filePath(QStringLiteral("one-eye.jpg"));
    ASSERT_TRUE(image.save(path, "JPEG", 95));
    module.LoadImageIDFromFile(path);
    const int eyeLine = module.EyesGL.PosY, topLine = module.HeadTopGL.PosY, chinLine = module.HeadBottomGL.PosY;
    EXPECT_THROW(module.AutoDetect(), EEyesDiffersFromTwo);
    EXPECT_FALSE(module.GuidelineDrawable());
    EXPECT_EQ(module.Layers().layer(TIDModule::kPictureLayer).rotate, 0);
    EXPECT_EQ(module.EyesGL.PosY, eyeLine);
    EXPECT_EQ(module.HeadTopGL.PosY, topLine);
    EXPECT_EQ(module.HeadBottomGL.PosY, chinLine);
}

// A starter rule and the range its authority accepts, in the rule's unit.
struct RuleRange {
    int id;
    const char* name;
    double headFrom, headTo;
    double eyesFrom, eyesTo; // 0 to 0 without an eye band
    double share;            // of the photos cropped automatically, at least
};

// Detected, cropped by a starter rule as the export would, and measured where a
// person marked them: the head from chin to crown and the eye line above the
// photo's bottom lie in the authority's range on nearly every photo, and the
// head-top line lies within half a millimetre of the crown on the German photo
// of at least half of them.
TEST_F(Accuracy, CroppedPhotosMeetTheStarterRules)
{
    ScopedDataHome home;
    ASSERT_TRUE(InstallDefaultRulesDatabase());
    TBrisoltModule rules;
    const RuleRange ranges[] = {
        {1, "Germany, 32 to 36 mm", 32, 36, 0, 0, 0.9},
        {8, "United Kingdom, 29 to 34 mm", 29, 34, 0, 0, 0.95},
        {9, "United States, 1 to 1 3/8 in, eyes 1 1/8 to 1 3/8 in", 1, 1.375, 1.125, 1.375, 0.95},
    };
    std::vector<int> inRange(std::size(ranges), 0);
    std::vector<double> germanCrownMm;
    int cropped = 0;
    for (const FaceAnnotation& photo : testsupport::faceAnnotations()) {
        if (!photo.crown)
            continue;
        SCOPED_TRACE(qPrintable(photo.file));
        ASSERT_TRUE(detect(platform::LoadPicture(testsupport::facesFixturePath(photo.file))));
        ++cropped;
        for (size_t i = 0; i < std::size(ranges); ++i) {
            TIDInformation rule;
            ASSERT_TRUE(rules.LoadIDInfo(ranges[i].id, rule));
            module.SetIDInformation(rule);
            module.UpdateMask();
            const double unit = module.PixelPerSingleMU();
            ASSERT_GT(unit, 0);
            const double head = (shown(photo.chin).y() - shown(*photo.crown).y()) / unit;
            const QRect crop = module.LastMaskRect();
            const double eyes = (crop.top() + crop.height() - shown((photo.leftEye + photo.rightEye) / 2).y()) / unit;
            const bool eyesIn = ranges[i].eyesTo == 0 || (eyes >= ranges[i].eyesFrom && eyes <= ranges[i].eyesTo);
            inRange[i] += head >= ranges[i].headFrom && head <= ranges[i].headTo && eyesIn;
            if (i == 0)
                germanCrownMm.push_back(std::abs(module.HeadTopGL.PosY - shown(*photo.crown).y()) / unit);
        }
    }
    ASSERT_GT(cropped, 0);
    for (size_t i = 0; i < std::size(ranges); ++i) {
        SCOPED_TRACE(ranges[i].name);
        EXPECT_GE(double(inRange[i]) / cropped, ranges[i].share);
    }
    std::nth_element(germanCrownMm.begin(), germanCrownMm.begin() + germanCrownMm.size() / 2, germanCrownMm.end());
    EXPECT_LE(germanCrownMm[germanCrownMm.size() / 2], 0.5);
}

} // namespace
