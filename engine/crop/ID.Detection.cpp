// Free helpers of the eye, face, chin and crown detection.
#include "engine/crop/ID.Detection.h"

#include "platform/imaging/ImageOps.h"

#include <algorithm>
#include <cmath>

namespace {

// The wand's picture need be no larger: at 3000 pixels the hair line then lies
// within 2 pixels of the full size's, under a five-hundredth of a head's
// height, for a quarter of the work.
constexpr int kLargestWandSide = 1500;
// Where the wand starts on the levelled picture: beside the head, in the
// background.
const QPoint kLevelledWandSeed(10, 80);

// Widths and distances in search pixels at which every face is searched once
// it has been located: a face rectangle 180 pixels wide for the eyes (the size
// a head-and-shoulders portrait has at the first whole-picture search, where
// the eye classifiers do best; eyes some 75 pixels apart), eyes 40 pixels
// apart for the face (a face rectangle of some 90 pixels), 60 pixels apart
// for the chin.
constexpr double kFaceWidthForEyes = 180;
constexpr double kEyeDistanceForFace = 40;
constexpr double kEyeDistanceForChin = 60;
constexpr double kRowsPerEyeDistanceForNose = 50;
// A search finds objects down to the classifiers' window of about 20 pixels,
// but only those of twice that gather hits enough to count; at three times the
// size, objects up to 120 pixels are left for it (40 at the search before).
constexpr int kSizeStep = 3;
constexpr int kSmallestLeftOver = 120;
// Each face search first looks only for faces at least this wide: a sitter's
// face in a portrait spans a third of the first search's 360 pixels or more,
// and the many small windows below cost most of a search. Smaller sizes are
// searched too when that finds no face, or one under twice this width: OpenCV
// groups hits whose sizes differ by up to a fifth, so such a face's hits may
// reach into the sizes left out, and only then does the search of every size
// give the same face. A face smaller than this beside one of a portrait's size
// is not looked for.
constexpr int kFaceSearchedFirst = 60;
constexpr int kFaceClearOfSmaller = 2 * kFaceSearchedFirst;
// Turns tried when no upright face is found: frontal classifiers hold to
// about 10 degrees, so 15 either way covers heads tilted up to 25 degrees.
constexpr double kTiltTried = 15;
// Within this many degrees of each other, two searches frame a face alike.
constexpr double kSameFraming = 5;
// Head proportions of adults, as multiples of the eye distance (pupil to
// pupil): the chin lies 1.9 below the eyes and the crown 1.8 above them, and
// the crown lies 0.97 of the eyes-to-chin distance above the eyes. Measured on
// 56 annotated front-view portraits of several origins (spread about 0.13 of
// the eye distance); they agree with published head heights of 22 to 23 cm
// over eye distances of 6.2 to 6.4 cm, with the eyes half way up the head.
constexpr double kChinBelowEyes = 1.9;
constexpr double kCrownAboveEyes = 1.8;
constexpr double kCrownPerEyesToChin = 0.97;
// The proportions' crown is off by about 0.13 of the eye distance from head to
// head. Below the dense hair line lies a layer of hair on the scalp, some 8 mm
// on a head whose eyes are 63 mm apart, more where it stands or curls: 0.13
// of the eye distance, give or take 0.11.
constexpr double kProportionsSpread = 0.13;
constexpr double kHairOnScalp = 0.13;
constexpr double kHairOnScalpSpread = 0.11;
// A head bowed forward lowers the eyes under the crown and the nose's base
// between eyes and chin; one held back raises both. The nose's base lies 0.38
// of the way from the eyes to the chin on a level head, and each hundredth
// further down puts the crown 0.015 eye distances higher above the eyes than
// the proportions do (measured 0.015 to 0.022 across men, women and two
// studios' portraits: the smallest is taken). A shadow read further than 0.08
// from the level share is no nose's. With the tilt allowed for, the
// proportions' crown is off by 0.11 of the eye distance instead of 0.13.
constexpr double kLevelNoseShare = 0.38;
constexpr double kCrownPerNoseShare = 1.5;
constexpr double kNoseShareReach = 0.08;
constexpr double kTiltedProportionsSpread = 0.11;
// Hair standing higher above the proportions' crown than this many of their
// joint spreads is no layer on the scalp, and a scalp's outline no higher than
// this many of the proportions' spreads; a hair line more than
// kScalpBelowCrown below it (four spreads: no skull is that low) means the
// wand took a bald scalp for background.
constexpr double kAgreeingSpreads = 3;
constexpr double kScalpBelowCrown = 0.5;
// Where at least this share of the middle's columns is hair, it hides the background.
constexpr double kDenseHair = 0.5;
// A beard's shadow covers the chin's front up to some 0.3 of the eye distance.
constexpr double kBeardReach = 0.3;
const QColor kNeutralFill(128, 128, 128);

QPointF middleOf(const platform::Bitmap& picture)
{
    return QPointF(picture.width() / 2.0, picture.height() / 2.0);
}

int longerSide(const platform::Bitmap& picture)
{
    return std::max(picture.width(), picture.height());
}

double grey(QRgb rgb)
{
    return 0.299 * qRed(rgb) + 0.587 * qGreen(rgb) + 0.114 * qBlue(rgb);
}

// The mean grey of each row, top to bottom.
std::vector<double> RowMeanGreys(const platform::Bitmap& patch)
{
    std::vector<double> profile(size_t(patch.height()), 0.0);
    for (int y = 0; y < patch.height(); ++y) {
        double sum = 0;
        for (int x = 0; x < patch.width(); ++x)
            sum += grey(patch.pixel(x, y));
        profile[size_t(y)] = sum / patch.width();
    }
    return profile;
}

} // namespace

QPoint DetectedCentre(const QRect& rect)
{
    return QPoint(int(std::nearbyint(rect.x() + rect.width() / 2.0)), int(std::nearbyint(rect.y() + rect.height() / 2.0)));
}

void ClearMaskAboveHead(platform::SelectionMask& Mask, int Row, int X1, int X2)
{
    bool found = false;
    for (int y = Row; y >= 0; --y) {
        if (!found) {
            int clear = 0;
            for (int x = X1; x <= X2; ++x)
                if (!Mask.isPointInside(x, y))
                    ++clear;
            found = clear >= X2 - X1;
        }
        if (found)
            for (int x = 0; x < Mask.width(); ++x)
                Mask.setPixel(x, y, 0);
    }
}

int HeadTopFrom(const QRect& selectedRect, int faceTop)
{
    return selectedRect.top() < faceTop ? selectedRect.top() : faceTop;
}

namespace {

// The first row from Top down to FaceY - 1 in which at least kDenseHair of
// the columns Middle.first .. Middle.second are selected; FaceY when none is.
int DenseRow(const platform::SelectionMask& person, int Top, int FaceY, std::pair<int, int> Middle)
{
    const int x1 = std::max(0, Middle.first), x2 = std::min(person.width() - 1, Middle.second);
    if (x2 < x1)
        return FaceY;
    for (int y = std::max(0, Top); y < FaceY; ++y) {
        int hair = 0;
        for (int x = x1; x <= x2; ++x)
            hair += person.isPointInside(x, y);
        if (hair >= kDenseHair * (x2 - x1 + 1))
            return y;
    }
    return FaceY;
}

} // namespace

THairLines HairLines(const platform::Bitmap& picture, int FaceX, int FaceY, int FaceX2, std::pair<int, int> Middle,
                     const QPoint& Seed, int Tolerance)
{
    platform::SelectionMask selection = platform::MagicWand(picture, Seed, Tolerance, true);
    selection.invert();
    ClearMaskAboveHead(selection, FaceY, FaceX, FaceX2);
    QRect person = selection.selectedRect();
    if (!selection.isEmpty())
        person.setTop(std::max(0, person.top() - 1));
    const int top = HeadTopFrom(person, FaceY);
    // The maximum filter took a row off the dense hair too.
    const int dense = DenseRow(selection, top, FaceY, Middle);
    return {top, std::max(top, dense < FaceY ? dense - 1 : dense)};
}

int HairTopRow(const platform::Bitmap& picture, int FaceX, int FaceY, int FaceX2, const QPoint& Seed)
{
    return HairLines(picture, FaceX, FaceY, FaceX2, {FaceX, FaceX2}, Seed).Top;
}

void SetUpEyeSearch(platform::ObjectsFinder& finder, const TSearchSettings& settings)
{
    finder.removeAllClassifiers();
    finder.setDivisor(settings.Divisor);
    finder.setHaarMinNeighbors(settings.MinNeighbors);
    finder.setHaarScaleFactor(settings.ScaleFactor);
    finder.addClassifier(QStringLiteral("eye glasses"), QStringLiteral(":EYETREEEYEGLASSES"));
    finder.addClassifier(QStringLiteral("eye left"), QStringLiteral(":LEFTEYE2SPLITS"));
    finder.addClassifier(QStringLiteral("eye right"), QStringLiteral(":RIGHTEYE2SPLITS"));
}

void SetUpFaceSearch(platform::ObjectsFinder& finder, const TSearchSettings& settings)
{
    finder.removeAllClassifiers();
    finder.setDivisor(settings.Divisor);
    finder.setHaarMinNeighbors(settings.MinNeighbors);
    finder.setHaarScaleFactor(settings.ScaleFactor);
    finder.addClassifier(QStringLiteral("face detector 1"), QStringLiteral(":FRONTALFACEALT2"));
    finder.addClassifier(QStringLiteral("face detector 2"), QStringLiteral(":FRONTALFACEALT"));
    finder.addClassifier(QStringLiteral("face detector 3"), QStringLiteral(":FRONTALFACEALTTREE"));
}

std::vector<TFaceHit> LocateFaces(platform::ObjectsFinder& finder, const platform::Bitmap& picture,
                                  const TSearchSettings& settings)
{
    std::vector<TFaceHit> hits;
    if (picture.isEmpty())
        return hits;
    SetUpFaceSearch(finder, settings);
    const int longer = longerSide(picture);
    const int first = int(std::lround(1080.0 / std::max(1, settings.Divisor)));
    auto search = [&](const platform::Bitmap& image, int side, int largest, double angle, double scale) {
        finder.findIn(image, side, largest, kFaceSearchedFirst);
        std::vector<platform::FoundObject> faces = finder.mergeAllRects();
        // Search pixels per pixel of the image.
        const double shrink = std::min(1.0, double(side) / longerSide(image));
        const bool clear = !faces.empty() && std::all_of(faces.begin(), faces.end(), [&](const platform::FoundObject& face) {
            return face.rect.width() * shrink >= kFaceClearOfSmaller;
        });
        if (!clear) {
            finder.findSmallerObjects();
            faces = finder.mergeAllRects();
        }
        for (const platform::FoundObject& found : faces) {
            const QRectF r(found.rect);
            hits.push_back({QRectF(r.topLeft() / scale, r.size() / scale), angle});
        }
        return !hits.empty();
    };
    if (search(picture, first, 0, 0, 1))
        return hits;
    // Tilted heads, at the first size: the picture turned either way.
    const double scale = std::min(1.0, double(first) / longer);
    for (double angle : {kTiltTried, -kTiltTried}) {
        const platform::Bitmap turned =
            platform::TurnedRegion(picture, angle, middleOf(picture), QRectF(picture.rect()), scale, kNeutralFill);
        if (search(turned, longerSide(turned), 0, angle, scale))
            return hits;
    }
    // Small faces: larger sizes, each looking only for faces too small before.
    for (int side = first; side < longer;) {
        side = std::min(side * kSizeStep, longer);
        if (search(picture, side, kSmallestLeftOver, 0, 1))
            return hits;
    }
    return hits;
}

TLevelledWandPicture LevelledWandPicture(const platform::Bitmap& picture, double Angle, const QPointF& Centre,
                                         int FaceBottom)
{
    // The hair line lies above the face, and the background beside the head
    // joins the background above it: the wand needs nothing below the face.
    // Where the turned picture leaves the frame, the background's colour, so
    // that the wand takes those corners with it.
    const QPoint& seed = kLevelledWandSeed;
    const QRect above(0, 0, picture.width(), std::clamp(FaceBottom, std::min(picture.height(), seed.y() + 1), picture.height()));
    const int shrink = std::max(1, int(std::ceil(double(longerSide(picture)) / kLargestWandSide)));
    const QColor fill = picture.rect().contains(seed) ? QColor(picture.pixel(seed.x(), seed.y())) : QColor(Qt::white);
    return {platform::TurnedRegion(picture, Angle, Centre, QRectF(above), 1.0 / shrink, fill), shrink};
}

THairLines LevelledHairLines(const TLevelledWandPicture& levelled, int FaceX, int FaceY, int FaceX2,
                             std::pair<int, int> Middle, int Tolerance)
{
    const int shrink = levelled.Shrink;
    const THairLines lines = HairLines(levelled.Picture, FaceX / shrink, FaceY / shrink, FaceX2 / shrink,
                                       {Middle.first / shrink, Middle.second / shrink}, kLevelledWandSeed / shrink,
                                       Tolerance);
    return {shrink * lines.Top, shrink * lines.Dense};
}

std::vector<platform::FoundObject> EyesInFace(platform::ObjectsFinder& finder, const platform::Bitmap& picture,
                                              const TFaceHit& face)
{
    const QRectF& f = face.Rect;
    const QRectF region(f.x() - 0.15 * f.width(), f.y() - 0.1 * f.height(), 1.3 * f.width(), 0.7 * f.height());
    const double scale = kFaceWidthForEyes / std::max(1.0, f.width());
    const QPointF centre = middleOf(picture);
    const platform::Bitmap patch = platform::TurnedRegion(picture, face.Angle, centre, region, scale, kNeutralFill);
    finder.findIn(patch, longerSide(patch), 0);
    std::vector<platform::FoundObject> eyes;
    for (const platform::FoundObject& found : finder.mergeAllRects()) {
        const QRectF r(found.rect);
        const QPointF shown = region.topLeft() + r.center() / scale;
        const QPointF at = platform::TurnedPoint(shown, centre, -face.Angle);
        const QSizeF size = r.size() / scale;
        eyes.push_back({QRectF(at - QPointF(size.width(), size.height()) / 2, size).toRect(), found.strength});
    }
    return eyes;
}

std::optional<std::pair<int, int>> EyePair(const std::vector<platform::FoundObject>& rects)
{
    const int count = std::min(int(rects.size()), 4);
    for (int i = 0; i < count; ++i)
        for (int j = i + 1; j < count; ++j) {
            const QRect& a = rects[size_t(i)].rect;
            const QRect& b = rects[size_t(j)].rect;
            const QPointF d = QRectF(a).center() - QRectF(b).center();
            const double across = std::abs(d.x()), upDown = std::abs(d.y());
            if (across > 1.5 * upDown && across >= 0.8 * std::min(a.width(), b.width()))
                return std::make_pair(i, j);
        }
    return std::nullopt;
}

std::optional<QRect> FaceAroundEyes(platform::ObjectsFinder& finder, const platform::Bitmap& picture, double Angle,
                                    const QPointF& Centre, const QPointF& LeftEye, const QPointF& RightEye)
{
    const double iod = std::hypot(RightEye.x() - LeftEye.x(), RightEye.y() - LeftEye.y());
    if (!(iod > 0))
        return std::nullopt;
    const QPointF mid = (LeftEye + RightEye) / 2;
    const QRectF region(mid.x() - 2.5 * iod, mid.y() - 2.2 * iod, 5 * iod, 5.4 * iod);
    const double scale = kEyeDistanceForFace / iod;
    const platform::Bitmap patch = platform::TurnedRegion(picture, Angle, Centre, region, scale, kNeutralFill);
    finder.findIn(patch, longerSide(patch), 0);
    for (const platform::FoundObject& found : finder.mergeAllRects()) {
        const QRectF r(found.rect);
        const QRectF face(region.topLeft() + r.topLeft() / scale, r.size() / scale);
        if (face.contains(LeftEye) && face.contains(RightEye))
            return face.toRect();
    }
    return std::nullopt;
}

std::optional<QRect> LocatedFaceLevelled(const TFaceHit& face, const QSize& picture, double Angle,
                                         const QPointF& Centre, const QPointF& LeftEye, const QPointF& RightEye)
{
    if (std::abs(face.Angle - Angle) > kSameFraming)
        return std::nullopt;
    const QPointF middle(picture.width() / 2.0, picture.height() / 2.0);
    const QPointF onPicture = platform::TurnedPoint(face.Rect.center(), middle, -face.Angle);
    const QPointF levelled = platform::TurnedPoint(onPicture, Centre, Angle);
    QRectF rect(QPointF(0, 0), face.Rect.size());
    rect.moveCenter(levelled);
    if (!rect.contains(LeftEye) || !rect.contains(RightEye))
        return std::nullopt;
    return rect.toRect();
}

std::optional<int> ChinEdgeRow(const std::vector<double>& profile, double expectedRow, double Unit)
{
    const int n = int(profile.size());
    if (n < 4)
        return std::nullopt;
    const int radius = std::max(1, int(std::lround(0.02 * Unit)));
    std::vector<double> smooth(size_t(n), 0.0);
    for (int i = 0; i < n; ++i) {
        double sum = 0;
        int count = 0;
        for (int j = std::max(0, i - radius); j <= std::min(n - 1, i + radius); ++j, ++count)
            sum += profile[size_t(j)];
        smooth[size_t(i)] = sum / std::max(1, count);
    }
    // Smoothed over the band's width and a few rows, noise and compression
    // stay well under this many levels; a shadow under the chin does not.
    constexpr double clear = 6;
    const int k = std::max(1, int(std::lround(0.05 * Unit)));
    // How much darker the k rows below row i are than row i and the k - 1 above it.
    std::vector<double> fall(size_t(n), 0.0);
    for (int i = k - 1; i + k < n; ++i) {
        double above = 0, below = 0;
        for (int j = 0; j < k; ++j) {
            above += smooth[size_t(i - j)];
            below += smooth[size_t(i + 1 + j)];
        }
        fall[size_t(i)] = (above - below) / k;
    }
    const double spread = 0.2 * Unit;
    std::optional<int> best;
    double bestScore = 0;
    for (int i = 0; i < n; ++i) {
        if (fall[size_t(i)] < clear)
            continue;
        const double z = (i - expectedRow) / spread;
        const double score = fall[size_t(i)] * std::exp(-0.5 * z * z);
        if (score > bestScore) {
            bestScore = score;
            best = i;
        }
    }
    if (!best)
        return std::nullopt;
    // Skin turning under the chin darkens gradually before the shadow; the
    // chin's outline is where the step ends, the last row still falling by
    // half the step's strength.
    auto endOf = [&](int step) {
        int end = step;
        while (end + 1 < n && fall[size_t(end + 1)] >= fall[size_t(step)] / 2)
            ++end;
        return end;
    };
    int end = endOf(*best);
    // A beard's shadow on the chin darkens it from the lip down, but the
    // shadow under the chin is darker still: a further clear step close
    // below, at least half as strong and down to a clearly darker level, is
    // the chin's outline.
    const int reach = std::min(n - 1, end + int(std::lround(kBeardReach * Unit)));
    for (int i = end + 1; i <= reach; ++i)
        if (fall[size_t(i)] >= std::max(clear, fall[size_t(*best)] / 2)) {
            int peak = i;
            while (peak + 1 < n && fall[size_t(peak + 1)] >= fall[size_t(peak)])
                ++peak;
            const int further = endOf(peak);
            if (smooth[size_t(std::min(n - 1, further + 1))] <= smooth[size_t(std::min(n - 1, end + 1))] - clear)
                end = further;
            i = further;
        }
    return end;
}

int ChinRow(const platform::Bitmap& picture, double Angle, const QPointF& Centre, const QPointF& LeftEye,
            const QPointF& RightEye, int FaceBottom)
{
    const double iod = std::hypot(RightEye.x() - LeftEye.x(), RightEye.y() - LeftEye.y());
    const QPointF mid = (LeftEye + RightEye) / 2;
    const double expected = (FaceBottom + (mid.y() + kChinBelowEyes * iod)) / 2;
    if (!(iod > 0))
        return FaceBottom;
    // The band holds the chins of adult faces, 1.4 to 2.35 eye distances below
    // the eyes (three spreads either side of the mean), and stops above the
    // collar's edge.
    const QRectF region(mid.x() - 0.2 * iod, mid.y() + 1.4 * iod, 0.4 * iod, 0.95 * iod);
    const double scale = kEyeDistanceForChin / iod;
    const platform::Bitmap patch = platform::TurnedRegion(picture, Angle, Centre, region, scale, kNeutralFill);
    const std::vector<double> profile = RowMeanGreys(patch);
    const std::optional<int> edge = ChinEdgeRow(profile, (expected - region.y()) * scale, kEyeDistanceForChin);
    if (!edge)
        return int(std::lround(expected));
    return int(std::lround(region.y() + (*edge + 1) / scale));
}

std::optional<double> NoseBaseRow(const std::vector<double>& profile)
{
    if (profile.empty())
        return std::nullopt;
    std::vector<double> sorted = profile;
    std::nth_element(sorted.begin(), sorted.begin() + long(sorted.size() / 2), sorted.end());
    const double median = sorted[sorted.size() / 2];
    double weights = 0, rows = 0;
    for (size_t y = 0; y < profile.size(); ++y) {
        const double weight = std::max(0.0, median - profile[y]);
        weights += weight;
        rows += weight * double(y);
    }
    if (!(weights > 0))
        return std::nullopt;
    return rows / weights;
}

std::optional<double> NoseRow(const platform::Bitmap& picture, double Angle, const QPointF& Centre,
                              const QPointF& LeftEye, const QPointF& RightEye)
{
    const double iod = std::hypot(RightEye.x() - LeftEye.x(), RightEye.y() - LeftEye.y());
    if (!(iod > 0))
        return std::nullopt;
    const QPointF mid = (LeftEye + RightEye) / 2;
    // The nose's base of adult faces, 0.5 to 0.86 eye distances below the
    // eyes, above the mouth; as wide as the nostrils, sampled every 0.02.
    const QRectF region(mid.x() - 0.15 * iod, mid.y() + 0.5 * iod, 0.3 * iod, 0.36 * iod);
    const double scale = kRowsPerEyeDistanceForNose / iod;
    const platform::Bitmap patch = platform::TurnedRegion(picture, Angle, Centre, region, scale, kNeutralFill);
    const std::vector<double> profile = RowMeanGreys(patch);
    const std::optional<double> row = NoseBaseRow(profile);
    if (!row)
        return std::nullopt;
    return region.y() + (*row + 0.5) / scale;
}

double ProportionsCrown(double EyesY, double ChinY, double EyeDistance, std::optional<double> NoseY)
{
    const double level = EyesY - (kCrownPerEyesToChin * (ChinY - EyesY) + kCrownAboveEyes * EyeDistance) / 2;
    if (!NoseY || !(ChinY > EyesY))
        return level;
    const double share = std::clamp((*NoseY - EyesY) / (ChinY - EyesY) - kLevelNoseShare, -kNoseShareReach,
                                    kNoseShareReach);
    return level - kCrownPerNoseShare * share * EyeDistance;
}

bool ScalpTakenForBackground(int HairTop, double EyesY, double ChinY, double EyeDistance, std::optional<double> NoseY)
{
    return EyeDistance > 0 &&
           HairTop - ProportionsCrown(EyesY, ChinY, EyeDistance, NoseY) > kScalpBelowCrown * EyeDistance;
}

int CrownRow(const THairLines& Hair, double EyesY, double ChinY, double EyeDistance,
             const std::optional<THairLines>& ScalpOutline, std::optional<double> NoseY)
{
    const double proportions = ProportionsCrown(EyesY, ChinY, EyeDistance, NoseY);
    if (!(EyeDistance > 0))
        return int(std::lround(proportions));
    const double spreadP = (NoseY ? kTiltedProportionsSpread : kProportionsSpread) * EyeDistance;
    const double spreadH = kHairOnScalpSpread * EyeDistance;
    if (ScalpTakenForBackground(Hair.Top, EyesY, ChinY, EyeDistance, NoseY)) {
        const bool outlined = ScalpOutline && ScalpOutline->Top < Hair.Top &&
                              proportions - ScalpOutline->Top <= kAgreeingSpreads * spreadP;
        return outlined ? ScalpOutline->Top : int(std::lround(proportions));
    }
    const double hair = Hair.Dense + kHairOnScalp * EyeDistance;
    if (proportions - hair > kAgreeingSpreads * std::hypot(spreadP, spreadH))
        return int(std::lround(proportions));
    const double weightH = spreadP * spreadP / (spreadP * spreadP + spreadH * spreadH);
    // The skull is never above the hair.
    return int(std::lround(std::max(double(Hair.Top), weightH * hair + (1 - weightH) * proportions)));
}
