// Loading a photograph into the crop view and finding the eyes, the face and
// the top of the head, from which the guide lines are placed.
#include "engine/crop/ID.Module.h"
#include "engine/crop/ID.Detection.h"
#include "engine/crop/ID.Straighten.h"

#include "platform/imaging/ImageFile.h"
#include "platform/imaging/ImageOps.h"
#include "platform/views/LayerView.h"

#include <QCoreApplication>
#include <QColor>
#include <cmath>
#include <tuple>
#include <QFileInfo>

void TIDModule::CheckIEVisionDLL()
{
    try {
        platform::ObjectsFinder::checkCascades(FCascadeFolder);
    } catch (const platform::IOError&) {
        throw EIEVisionDLLNotFound();
    }
}

void TIDModule::LoadImageIDFromFile(const QString& Path)
{
    if (!QFileInfo::exists(Path))
        throw EFileNotFound();
    const platform::Bitmap picture = platform::LoadPictureFitted(Path, FImagePixelMaxSize, FImageResampleFilter);
    FIDPath = Path;
    FOriginalImage = picture;
    FIntermediateImage = picture;
    BuildLayers(picture);
    FitView();
}

namespace {

// A bitmap of one colour at the picture's size: the spare one when it is that
// already, a new one (kept as the spare) otherwise.
platform::Bitmap OneColour(platform::Bitmap& spare, const QSize& size, const QColor& colour)
{
    if (spare.size() != size || spare.hasAlpha() || spare.isEmpty() || QColor(spare.pixel(0, 0)) != colour) {
        spare = platform::Bitmap(); // let go of the old pixels before the new ones are taken
        spare = platform::Bitmap::filled(size.width(), size.height(), colour);
    }
    return spare;
}

} // namespace

// Canvas (layer 0) in the view's background colour, the picture (layer 1) and
// the mask (layer 2) in the mask colour, transparent until UpdateMask.
void TIDModule::BuildLayers(const platform::Bitmap& picture)
{
    platform::LayerStack& layers = FLayers;
    layers.clear();
    layers.add(OneColour(FSpareCanvas, picture.size(), CanvasColor()));

    platform::Bitmap opaque = picture;
    opaque.setAlphaEnabled(false);
    platform::Layer& pictureLayer = layers.layer(layers.add(opaque));
    pictureLayer.locked = true;
    pictureLayer.visibleBox = false;
    pictureLayer.useResampleFilter = false;

    // A black mask (the crop view's) is left as the system hands out memory
    // until UpdateMask first sets its alpha.
    platform::Bitmap mask = platform::Bitmap::blank(picture.width(), picture.height(), true);
    if (FMaskColor != 0)
        mask.rgb() = OneColour(FSpareMaskColour, picture.size(), TColorToQColor(FMaskColor)).rgb();
    platform::Layer& maskLayer = layers.layer(layers.add(mask));
    maskLayer.locked = true;
    maskLayer.visibleBox = false;
}

bool TIDModule::AutoDetect()
{
    if (!PictureBitmap())
        throw platform::Exception(QCoreApplication::translate("ID.Module", "No picture is loaded."));
    FGuideLineDrawable = false;
    Initialize();
    RefreshView();
    std::vector<platform::Layer> saved = FLayers.snapshot();
    const std::tuple<TGuideLine, TGuideLine, TGuideLine, TGuideLine, TGuideLine, TGuideLine> lines = {
        HeadBottomGL, HeadTopGL, EyesGL, FaceLeftGL, FaceRightGL, MiddleVertGL};
    const platform::Bitmap picture = *PictureBitmap();
    if (FImageEnVect)
        FImageEnVect->lockPaint();
    int eyeCount = 0;
    // A failed detection leaves the picture, its turn and the lines as they were.
    auto finish = [&](bool found) {
        if (FImageEnVect)
            FImageEnVect->unlockPaint();
        FLayers.restore(saved);
        // The saved layers share their pixels with the restored ones: let go
        // of them before the mask is drawn, or drawing it copies it first.
        saved.clear();
        if (found)
            RotateImage(eyeCount);
        else
            std::tie(HeadBottomGL, HeadTopGL, EyesGL, FaceLeftGL, FaceRightGL, MiddleVertGL) = lines;
        UpdateMask();
        FitView();
    };
    try {
        DetectEyes(picture, eyeCount);
        DetectFace(picture);
        DetectHeadTop(picture);
    } catch (...) {
        finish(false);
        throw;
    }
    FGuideLineDrawable = true;
    finish(true);
    return true;
}

// The faces are located first, at a search size that follows them, and the
// eyes are searched within the face; where that finds no pair, on the whole
// picture. Fewer than two eyes side by side is a failure.
void TIDModule::DetectEyes(const platform::Bitmap& picture, int& eyeCount)
{
    ObjectsFinder = std::make_unique<platform::ObjectsFinder>(FCascadeFolder);
    const std::vector<TFaceHit> faces =
        LocateFaces(*ObjectsFinder, picture, {FFaceDivisor, FFaceHaarMinNeighbors, FFaceHaarScaleFactor});
    if (faces.size() > 1)
        throw ETooMuchFaces();
    FLocatedFace = faces.empty() ? std::nullopt : std::optional<TFaceHit>(faces.front());
    SetUpEyeSearch(*ObjectsFinder, {FEyesDivisor, FEyesHaarMinNeighbors, FEyesHaarScaleFactor});
    EyesRects = faces.size() == 1 ? EyesInFace(*ObjectsFinder, picture, faces.front())
                                  : std::vector<platform::FoundObject>();
    auto pair = EyePair(EyesRects);
    if (!pair) {
        // No face located, or its eyes not both found at the face's scale: the
        // whole picture at the eye search's own size.
        ObjectsFinder->findIn(picture);
        EyesRects = ObjectsFinder->mergeAllRects();
        pair = EyePair(EyesRects);
    }
    eyeCount = int(EyesRects.size());
    if (!pair)
        throw EEyesDiffersFromTwo();
    Eye1 = DetectedCentre(EyesRects[size_t(pair->first)].rect);
    Eye2 = DetectedCentre(EyesRects[size_t(pair->second)].rect);
    EyesGL = MakeGuideLine(TGuideLineType::glHorizEyes, 0, Eye1.y(), FGuideSize);
}

// The face on the picture levelled by the eyes, as it will be shown: the
// located face where its search was turned alike, otherwise searched anew
// around the eyes. Its rectangle and every line below are in the levelled
// picture.
void TIDModule::DetectFace(const platform::Bitmap& picture)
{
    const TEyeLevelTurn turn = EyeLevelTurn(Eye1, Eye2);
    const QPointF centre(turn.Pivot);
    const QPointF left = platform::TurnedPoint(Eye1, centre, turn.Angle);
    const QPointF right = platform::TurnedPoint(Eye2, centre, turn.Angle);
    std::optional<QRect> face;
    if (FLocatedFace)
        face = LocatedFaceLevelled(*FLocatedFace, picture.size(), turn.Angle, centre, left, right);
    if (!face) {
        SetUpFaceSearch(*ObjectsFinder, {FFaceDivisor, FFaceHaarMinNeighbors, FFaceHaarScaleFactor});
        face = FaceAroundEyes(*ObjectsFinder, picture, turn.Angle, centre, left, right);
    }
    if (!face)
        throw EFaceNotDetected();
    FacialRects = {{*face, 1}};
    FaceX = face->x();
    FaceX2 = face->x() + face->width();
    FaceY = face->y();
    FaceY2 = face->y() + face->height();
    FaceLeftGL = MakeGuideLine(TGuideLineType::glFaceLeft, FaceX, 0, FGuideSize);
    FaceRightGL = MakeGuideLine(TGuideLineType::glFaceRight, FaceX2, 0, FGuideSize);
}

// The chin, the hair line and the crown, on the levelled picture.
void TIDModule::DetectHeadTop(const platform::Bitmap& picture)
{
    FLayers.setCurrent(kPictureLayer);
    const TEyeLevelTurn turn = EyeLevelTurn(Eye1, Eye2);
    const QPointF centre(turn.Pivot);
    const QPointF left = platform::TurnedPoint(Eye1, centre, turn.Angle);
    const QPointF right = platform::TurnedPoint(Eye2, centre, turn.Angle);
    const int chin = ChinRow(picture, turn.Angle, centre, left, right, FaceY2);
    const double eyesY = (left.y() + right.y()) / 2;
    const double eyeDistance = std::hypot(right.x() - left.x(), right.y() - left.y());
    // The middle of the head, where the skull's top lies: 0.6 of the eyes'
    // distance across, between the eyes.
    const double middleX = (left.x() + right.x()) / 2;
    const std::pair<int, int> middle(int(std::lround(middleX - 0.3 * eyeDistance)),
                                     int(std::lround(middleX + 0.3 * eyeDistance)));
    const TLevelledWandPicture levelled = LevelledWandPicture(picture, turn.Angle, centre, FaceY2);
    const THairLines hair = LevelledHairLines(levelled, FaceX, FaceY, FaceX2, middle);
    const std::optional<double> nose = NoseRow(picture, turn.Angle, centre, left, right);
    // A bald scalp the wand took for background: its outline by a tighter wand.
    std::optional<THairLines> scalp;
    if (ScalpTakenForBackground(hair.Top, eyesY, chin, eyeDistance, nose))
        scalp = LevelledHairLines(levelled, FaceX, FaceY, FaceX2, middle, kScalpTolerance);
    const int crown = CrownRow(hair, eyesY, chin, eyeDistance, scalp, nose);
    HeadTopGL = MakeGuideLine(TGuideLineType::glHorizHeadTop, 0, crown, FGuideSize);
    HeadBottomGL = MakeGuideLine(TGuideLineType::glHorizHeadBottom, 0, chin, FGuideSize);
    MiddleVertGL = MakeGuideLine(TGuideLineType::glVertMiddle, FaceX + (FaceX2 - FaceX) / 2, 0, FGuideSize);
}
