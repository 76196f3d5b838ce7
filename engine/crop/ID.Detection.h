#pragma once
// Computations of the eye, face, chin and crown detection (picture pixels).
#include <QPoint>
#include <QRect>
#include <QRectF>
#include <optional>
#include <utility>
#include <vector>

#include "platform/imaging/Bitmap.h"
#include "platform/vision/ObjectsFinder.h"

namespace platform {
class SelectionMask;
}

// Centre of a detected rectangle: (x + width / 2, y + height / 2), halves taken
// in floating point and rounded to the nearest integer, halves to even.
[[nodiscard]] QPoint DetectedCentre(const QRect& rect);

// Removes from the selection whatever stands above the head, separated from it
// by a clear row: going up from Row, the first row in which at least X2 - X1 of
// the pixels X1 .. X2 (both included) are not selected is cleared entirely, and
// so is every row above it. Rows below it keep their selection; when no such
// row exists nothing is cleared.
void ClearMaskAboveHead(platform::SelectionMask& Mask, int Row, int X1, int X2);

// The head-top line: the top of the selection when it lies above the face's top
// row, otherwise the face's top row.
[[nodiscard]] int HeadTopFrom(const QRect& selectedRect, int faceTop);

// The two lines of the hair above the face: Top, its first row (strands and
// all), and Dense, the first row at or below Top in which at least half of
// the columns Middle.first .. Middle.second are hair, where the hair lies
// thick enough to hide the background (FaceY when no row above the face is).
struct THairLines {
    int Top = 0;
    int Dense = 0;
};

// The hair lines: the picture's background is selected with the magic wand
// from Seed, a point beside the head (tolerance 40, with its maximum filter),
// the rest is taken as the person, whatever stands above the head is cleared
// (ClearMaskAboveHead from the face's top row across its columns FaceX ..
// FaceX2), and Top is HeadTopFrom. The maximum filter grows the background by
// one pixel into the head; the head's outline is given back that row, so Top
// lies on the first row of hair.
// Tolerance is the wand's: kHairTolerance for the hair, or the tighter
// kScalpTolerance, which leaves a bald scalp a little off the background's
// colour to the person.
constexpr int kHairTolerance = 40;
constexpr int kScalpTolerance = 12;
[[nodiscard]] THairLines HairLines(const platform::Bitmap& picture, int FaceX, int FaceY, int FaceX2,
                                   std::pair<int, int> Middle, const QPoint& Seed = QPoint(10, 80),
                                   int Tolerance = kHairTolerance);

// The top of the hair: HairLines' Top.
[[nodiscard]] int HairTopRow(const platform::Bitmap& picture, int FaceX, int FaceY, int FaceX2,
                             const QPoint& Seed = QPoint(10, 80));

// The picture the hair lines are read on: the part of the picture above the
// face's bottom FaceBottom, levelled by Angle about Centre and shrunk by the
// whole factor Shrink to at most 1500 pixels on its longer side.
struct TLevelledWandPicture {
    platform::Bitmap Picture;
    int Shrink = 1;
};
[[nodiscard]] TLevelledWandPicture LevelledWandPicture(const platform::Bitmap& picture, double Angle,
                                                       const QPointF& Centre, int FaceBottom);

// HairLines on the picture levelled by Angle about Centre (face and result on
// the levelled picture), from the seed (10, 80) of the levelled picture, read
// on its LevelledWandPicture, which a second reading (another tolerance)
// reuses.
[[nodiscard]] THairLines LevelledHairLines(const TLevelledWandPicture& levelled, int FaceX, int FaceY, int FaceX2,
                                           std::pair<int, int> Middle, int Tolerance = kHairTolerance);

// The search parameters of one kind of object, as the crop view gives them.
struct TSearchSettings {
    int Divisor = 3;
    int MinNeighbors = 3;
    double ScaleFactor = 1.1;
};

// A face found on the whole picture: its rectangle in the picture turned by
// Angle degrees (counter-clockwise) about the picture's middle.
struct TFaceHit {
    QRectF Rect;
    double Angle = 0;
};

// Sets the finder up for the eyes (the eye, left-eye and right-eye
// classifiers) or for faces (the three frontal-face classifiers).
void SetUpEyeSearch(platform::ObjectsFinder& finder, const TSearchSettings& settings);
void SetUpFaceSearch(platform::ObjectsFinder& finder, const TSearchSettings& settings);

// The faces of the whole picture, found at a size that follows the face: first
// at the settings' search size; where none is found there, on the picture
// turned by 15 degrees either way at that size; where still none is found, at
// three times the size each time (up to the picture's own), looking only for
// faces too small for the search before. Every merged face of the first search
// that finds any, all in that search's frame. Each search looks for faces at
// least 60 search pixels wide first, and for smaller ones as well only where
// that finds no face twice as wide; the faces it then reports are those a
// search of every size reports.
[[nodiscard]] std::vector<TFaceHit> LocateFaces(platform::ObjectsFinder& finder, const platform::Bitmap& picture,
                                                const TSearchSettings& settings);

// The eye rectangles within a located face (picture pixels, strongest first):
// the face's upper part is searched at a scale at which every face has the
// same size, turned as the face was found.
[[nodiscard]] std::vector<platform::FoundObject> EyesInFace(platform::ObjectsFinder& finder,
                                                            const platform::Bitmap& picture, const TFaceHit& face);

// The two rectangles taken as the eyes: of the four strongest, the first pair
// (in order of strength) that lies side by side, further apart across than
// 1.5 times up or down and at least 0.8 of the smaller one's width apart.
[[nodiscard]] std::optional<std::pair<int, int>> EyePair(const std::vector<platform::FoundObject>& rects);

// The face on the picture levelled by the eyes: Eyes are the two eye points
// already turned level (Angle about Centre turns the picture level). The face
// is searched around the eyes at a scale set by their distance; the result is
// the face rectangle in the levelled picture that holds both eyes, or nothing.
[[nodiscard]] std::optional<QRect> FaceAroundEyes(platform::ObjectsFinder& finder, const platform::Bitmap& picture,
                                                  double Angle, const QPointF& Centre, const QPointF& LeftEye,
                                                  const QPointF& RightEye);

// The located face's rectangle on the picture levelled by Angle about Centre,
// when its search was turned within 5 degrees of that (frontal classifiers
// frame a face alike within a few degrees) and it holds both levelled eyes.
[[nodiscard]] std::optional<QRect> LocatedFaceLevelled(const TFaceHit& face, const QSize& picture, double Angle,
                                                       const QPointF& Centre, const QPointF& LeftEye,
                                                       const QPointF& RightEye);

// The row of the chin's lower edge in a brightness profile taken down the
// middle of the lower face (one mean per row, top to bottom): the strongest
// step from brighter above to darker below (the chin against the shadow of the
// neck), weighed by its closeness to the expected row (a spread of a fifth
// of the eye distance, Unit pixels), taken where the step ends: the last row
// still falling by half its strength. A further clear step at least half as
// strong within 0.3 of the eye distance below it, down to a level 6 darker
// (the shadow under a chin that a beard darkens), is taken instead. Nothing
// when no step reaches 6 levels.
[[nodiscard]] std::optional<int> ChinEdgeRow(const std::vector<double>& profile, double expectedRow, double Unit);

// The chin line on the picture levelled by Angle about Centre: the chin's edge
// searched in a band around the expected chin, below the middle of the eyes;
// the expected chin (also the line when no edge is clear) lies between the
// face rectangle's estimate FaceBottom and the proportion of the eyes'
// distance. Eyes and result on the levelled picture.
[[nodiscard]] int ChinRow(const platform::Bitmap& picture, double Angle, const QPointF& Centre, const QPointF& LeftEye,
                          const QPointF& RightEye, int FaceBottom);

// The row of the nose's base in a brightness profile taken down the middle of
// the face below the eyes (one mean per row, top to bottom): the rows darker
// than the profile's median (the shadows under the nose and its wings),
// averaged weighed by how much darker they are; nothing where no row is
// darker than the median.
[[nodiscard]] std::optional<double> NoseBaseRow(const std::vector<double>& profile);

// The nose's base on the picture levelled by Angle about Centre, searched 0.5
// to 0.86 eye distances below the middle of the eyes (levelled too); nothing
// where no row of that band is darker than the rest.
[[nodiscard]] std::optional<double> NoseRow(const platform::Bitmap& picture, double Angle, const QPointF& Centre,
                                            const QPointF& LeftEye, const QPointF& RightEye);

// The crown by the head's proportions (levelled picture): from the eyes' row,
// the chin's row and the eyes' distance. Where the nose's base is known, the
// head's tilt forward or back is read from where it lies between eyes and
// chin (0.38 of the way on a level head, read no further than 0.08 from it):
// each hundredth further down raises the crown by 0.015 eye distances.
[[nodiscard]] double ProportionsCrown(double EyesY, double ChinY, double EyeDistance,
                                      std::optional<double> NoseY = std::nullopt);

// Whether the hair's top lies so far below the proportions' crown (0.5 of the
// eye distance, four of its spreads: no skull is that low) that the wand took
// a bald scalp for background.
[[nodiscard]] bool ScalpTakenForBackground(int HairTop, double EyesY, double ChinY, double EyeDistance,
                                           std::optional<double> NoseY = std::nullopt);

// The crown, the top of the skull under the hair (levelled picture), from
// two estimates: the hair's, the dense hair line less the hair lying on the
// scalp, and ProportionsCrown. Each is off by its own spread from head to
// head; where they agree they are weighed by them, never above the hair's top.
// Where the hair stands higher than three joint spreads above the proportions'
// crown (hair standing or tied up), that crown is taken. Where the wand took
// a bald scalp for background, the top of ScalpOutline (the hair lines of a
// tighter wand) is the crown when it lies above the hair's top and no more
// than three spreads above the proportions' crown; otherwise the proportions'
// crown is. With the nose's base known, the proportions' crown allows for the
// head's tilt and is off by less (0.11 of the eye distance instead of 0.13).
[[nodiscard]] int CrownRow(const THairLines& Hair, double EyesY, double ChinY, double EyeDistance,
                           const std::optional<THairLines>& ScalpOutline = std::nullopt,
                           std::optional<double> NoseY = std::nullopt);
