// What the cascade finder's rectangles and search parameters mean, checked on
// the annotated real photographs.
#include "platform/imaging/Bitmap.h"
#include "platform/imaging/ImageFile.h"
#include "platform/vision/ObjectsFinder.h"
#include "support/TestSupport.h"

#include <QPainter>
#include <QRectF>
#include <cmath>
#include <gtest/gtest.h>

namespace {

using testsupport::FaceAnnotation;

double distance(const QPointF& a, const QPointF& b)
{
    return std::hypot(a.x() - b.x(), a.y() - b.y());
}

platform::Bitmap loaded(const FaceAnnotation& photo, int workingSize)
{
    return platform::LoadPictureFitted(testsupport::facesFixturePath(photo.file), workingSize, platform::Resample::Bilinear);
}

// The crop module's searches: eyes 3 / 3 / 1.1 and faces 3 / 4 / 1.4.
std::vector<platform::FoundObject> search(const platform::Bitmap& picture, const QStringList& classifiers, bool faces)
{
    platform::ObjectsFinder finder;
    finder.setDivisor(3);
    finder.setHaarMinNeighbors(faces ? 4 : 3);
    finder.setHaarScaleFactor(faces ? 1.4 : 1.1);
    for (const QString& classifier : classifiers) {
        finder.addClassifier(classifier, classifier);
    }
    finder.findIn(picture);
    return finder.mergeAllRects();
}

// A few photographs of the set, enough to average out one face's build.
std::vector<FaceAnnotation> somePhotos()
{
    std::vector<FaceAnnotation> photos;
    for (const FaceAnnotation& photo : testsupport::faceAnnotations()) {
        if (photos.size() < 4) {
            photos.push_back(photo);
        }
    }
    return photos;
}

} // namespace

// Every eye cascade, whatever patches it was trained on (the left and right eye
// cascades include the brow), reports rectangles centred on the pupil.
TEST(ObjectsFinderFrames, EyeRectanglesAreCentredOnThePupils)
{
    for (const char* classifier : {":EYETREEEYEGLASSES", ":LEFTEYE2SPLITS", ":RIGHTEYE2SPLITS"}) {
        for (const FaceAnnotation& photo : somePhotos()) {
            SCOPED_TRACE(qPrintable(classifier + (" " + photo.file)));
            const platform::Bitmap picture = loaded(photo, 1350);
            const double iod = photo.eyeDistance();
            int onAnEye = 0;
            for (const platform::FoundObject& found : search(picture, {QString::fromLatin1(classifier)}, false)) {
                const QPointF centre = QRectF(found.rect).center();
                const double offset = std::min(distance(centre, photo.leftEye), distance(centre, photo.rightEye));
                if (offset > 0.3 * iod) {
                    continue; // a stray hit elsewhere in the face
                }
                ++onAnEye;
                EXPECT_LT(offset, 0.06 * iod);
            }
            EXPECT_GE(onAnEye, 1);
        }
    }
}

// Every face cascade's rectangle runs down to the chin: on average over several
// faces its bottom is on the chin, not a fifth of the eye distance above it.
TEST(ObjectsFinderFrames, FaceRectanglesEndAtTheChin)
{
    for (const char* classifier : {":FRONTALFACEALT2", ":FRONTALFACEALT"}) {
        SCOPED_TRACE(classifier);
        double offsets = 0;
        int faces = 0;
        for (const FaceAnnotation& photo : somePhotos()) {
            const auto found = search(loaded(photo, 1350), {QString::fromLatin1(classifier)}, true);
            ASSERT_EQ(found.size(), 1u) << qPrintable(photo.file);
            const double offset = (found[0].rect.y() + found[0].rect.height() - photo.chin.y()) / photo.eyeDistance();
            EXPECT_LT(std::abs(offset), 0.2) << qPrintable(photo.file);
            offsets += offset;
            ++faces;
        }
        EXPECT_LT(std::abs(offsets / faces), 0.08);
    }
}

// The divisor is taken relative to a nominal picture, so a photograph loaded at
// any working size is searched alike: the found eyes and face, scaled back to
// the photo's pixels, agree across sizes; a face that the search lost at one
// size (london_003 at 1000) is found at all of them.
TEST(ObjectsFinderSearch, ResultsDoNotDependOnTheWorkingSize)
{
    const QStringList eyeCascades = {":EYETREEEYEGLASSES", ":LEFTEYE2SPLITS", ":RIGHTEYE2SPLITS"};
    const QStringList faceCascades = {":FRONTALFACEALT2", ":FRONTALFACEALT", ":FRONTALFACEALTTREE"};
    const FaceAnnotation photo = testsupport::faceAnnotations().at(2);
    ASSERT_EQ(photo.file, "london_003.jpg");
    const double iod = photo.eyeDistance();
    const int fullSize = platform::ReadPictureSize(testsupport::facesFixturePath(photo.file)).width();
    for (int size : {700, 1000, 1350}) {
        SCOPED_TRACE(size);
        const platform::Bitmap picture = loaded(photo, size);
        const double back = double(fullSize) / picture.width();
        const auto eyes = search(picture, eyeCascades, false);
        ASSERT_GE(eyes.size(), 2u);
        for (size_t i = 0; i < 2; ++i) {
            const QPointF centre = QRectF(eyes[i].rect).center() * back;
            EXPECT_LT(std::min(distance(centre, photo.leftEye), distance(centre, photo.rightEye)), 0.06 * iod) << "eye " << i;
        }
        const auto faces = search(picture, faceCascades, true);
        ASSERT_EQ(faces.size(), 1u);
        const QRectF face(QRectF(faces[0].rect).topLeft() * back, QRectF(faces[0].rect).size() * back);
        EXPECT_LT(std::abs(face.bottom() - photo.chin.y()), 0.25 * iod);
        EXPECT_LT(face.left(), photo.leftEye.x());
        EXPECT_GT(face.right(), photo.rightEye.x());
    }
}

// A search split at an object width and carried on to the smaller objects
// finds what one search of every size finds: the same merged rectangles, of
// the same strengths, and the same count per classifier. The picture holds a
// face of some 50 search pixels, so that the splits fall below, inside and
// above the sizes its hits span.
TEST(ObjectsFinderSearch, SmallerObjectsCarryTheSearchOnAsOneSearch)
{
    const QImage photo(testsupport::facesFixturePath("london_001.jpg"));
    ASSERT_FALSE(photo.isNull());
    QImage frame(2400, 1600, QImage::Format_RGB32);
    frame.fill(photo.pixelColor(10, 10));
    {
        QPainter painter(&frame);
        painter.drawImage(QRect(1100, 700, 193, 193), photo);
    }
    const platform::Bitmap picture = platform::Bitmap::fromImage(frame);
    const QStringList names = {"face 1", "face 2", "face 3"};
    platform::ObjectsFinder finder;
    finder.setHaarMinNeighbors(4);
    finder.setHaarScaleFactor(1.4);
    finder.addClassifier(names[0], ":FRONTALFACEALT2");
    finder.addClassifier(names[1], ":FRONTALFACEALT");
    finder.addClassifier(names[2], ":FRONTALFACEALTTREE");
    struct Split {
        int largest, smallest;
    };
    for (const Split split : {Split{0, 24}, Split{0, 40}, Split{0, 50}, Split{0, 200}, Split{45, 30}}) {
        SCOPED_TRACE(testing::Message() << "largest " << split.largest << ", split at " << split.smallest);
        finder.findIn(picture, 1200, split.largest);
        const auto whole = finder.mergeAllRects();
        std::vector<int> counts;
        for (const QString& name : names)
            counts.push_back(finder.foundCount(name));
        ASSERT_FALSE(whole.empty());

        finder.findIn(picture, 1200, split.largest, split.smallest);
        ASSERT_TRUE(finder.smallerObjectsLeft());
        if (split.smallest == 200) {
            EXPECT_TRUE(finder.mergeAllRects().empty()) << "the face is narrower than the split";
        }
        finder.findSmallerObjects();
        EXPECT_FALSE(finder.smallerObjectsLeft());
        const auto carried = finder.mergeAllRects();
        ASSERT_EQ(carried.size(), whole.size());
        for (size_t i = 0; i < whole.size(); ++i) {
            EXPECT_EQ(carried[i].rect, whole[i].rect) << "object " << i;
            EXPECT_EQ(carried[i].strength, whole[i].strength) << "object " << i;
        }
        for (int i = 0; i < names.size(); ++i)
            EXPECT_EQ(finder.foundCount(names[i]), counts[size_t(i)]) << qPrintable(names[i]);
    }
    // Without a minimum there is nothing left to carry on to.
    finder.findIn(picture, 1200, 0);
    EXPECT_FALSE(finder.smallerObjectsLeft());
    const auto before = finder.mergeAllRects();
    finder.findSmallerObjects();
    EXPECT_EQ(finder.mergeAllRects().size(), before.size());
}
