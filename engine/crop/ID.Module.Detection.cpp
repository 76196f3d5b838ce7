// Loading a photograph into the crop view and finding the eyes, the face and
// the top of the head, from which the guide lines are placed.
#include "engine/crop/ID.Module.h"
#include "engine/crop/ID.Detection.h"

#include "platform/imaging/ImageFile.h"
#include "platform/imaging/ImageOps.h"
#include "platform/views/LayerView.h"

#include <QColor>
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

// Canvas (layer 0) in the view's background colour, the picture (layer 1) and
// the mask (layer 2) in the mask colour, transparent until UpdateMask.
void TIDModule::BuildLayers(const platform::Bitmap& picture)
{
    platform::LayerStack& layers = FLayers;
    layers.clear();
    platform::Bitmap canvas(picture.width(), picture.height());
    canvas.fill(CanvasColor());
    layers.add(canvas);

    platform::Bitmap opaque = picture;
    opaque.setAlphaEnabled(false);
    platform::Layer& pictureLayer = layers.layer(layers.add(opaque));
    pictureLayer.locked = true;
    pictureLayer.visibleBox = false;
    pictureLayer.useResampleFilter = false;

    platform::Bitmap mask(picture.width(), picture.height());
    mask.fill(TColorToQColor(FMaskColor));
    mask.fillAlpha(0);
    platform::Layer& maskLayer = layers.layer(layers.add(mask));
    maskLayer.locked = true;
    maskLayer.visibleBox = false;
}

bool TIDModule::AutoDetect()
{
    if (!PictureBitmap())
        throw platform::Exception(QStringLiteral("No picture is loaded."));
    FGuideLineDrawable = false;
    Initialize();
    RefreshView();
    const std::vector<platform::Layer> saved = FLayers.snapshot();
    const platform::Bitmap picture = *PictureBitmap();
    if (FImageEnVect)
        FImageEnVect->lockPaint();
    int eyeCount = 0;
    auto finish = [&] {
        if (FImageEnVect)
            FImageEnVect->unlockPaint();
        FLayers.restore(saved);
        RotateImage(eyeCount);
        UpdateMask();
        FitView();
    };
    try {
        DetectEyes(picture, eyeCount);
        DetectFace(picture);
        DetectHeadTop(picture);
    } catch (...) {
        finish();
        throw;
    }
    FGuideLineDrawable = true;
    finish();
    return true;
}

void TIDModule::DetectEyes(const platform::Bitmap& picture, int& eyeCount)
{
    ObjectsFinder = std::make_unique<platform::ObjectsFinder>(FCascadeFolder);
    ObjectsFinder->setDivisor(FEyesDivisor);
    ObjectsFinder->setHaarMinNeighbors(FEyesHaarMinNeighbors);
    ObjectsFinder->setHaarScaleFactor(FEyesHaarScaleFactor);
    ObjectsFinder->addClassifier(QStringLiteral("eye glasses"), QStringLiteral(":EYETREEEYEGLASSES"));
    ObjectsFinder->addClassifier(QStringLiteral("eye left"), QStringLiteral(":LEFTEYE2SPLITS"));
    ObjectsFinder->addClassifier(QStringLiteral("eye right"), QStringLiteral(":RIGHTEYE2SPLITS"));
    ObjectsFinder->findIn(picture);
    EyesRects = ObjectsFinder->mergeAllRects();
    eyeCount = int(EyesRects.size());
    if (eyeCount < 1)
        throw EEyesDiffersFromTwo();
    Eye1 = DetectedCentre(EyesRects[0].rect);
    Eye2 = eyeCount >= 2 ? DetectedCentre(EyesRects[1].rect) : Eye1;
    EyesGL = MakeGuideLine(TGuideLineType::glHorizEyes, 0, Eye1.y(), FGuideSize);
}

void TIDModule::DetectFace(const platform::Bitmap& picture)
{
    ObjectsFinder->removeAllClassifiers();
    ObjectsFinder->setDivisor(FFaceDivisor);
    ObjectsFinder->setHaarMinNeighbors(FFaceHaarMinNeighbors);
    ObjectsFinder->setHaarScaleFactor(FFaceHaarScaleFactor);
    ObjectsFinder->addClassifier(QStringLiteral("face detector 1"), QStringLiteral(":FRONTALFACEALT2"));
    ObjectsFinder->addClassifier(QStringLiteral("face detector 2"), QStringLiteral(":FRONTALFACEALT"));
    ObjectsFinder->addClassifier(QStringLiteral("face detector 3"), QStringLiteral(":FRONTALFACEALTTREE"));
    ObjectsFinder->findIn(picture);
    const int total = ObjectsFinder->foundCount(QStringLiteral("face detector 1")) +
                      ObjectsFinder->foundCount(QStringLiteral("face detector 2")) +
                      ObjectsFinder->foundCount(QStringLiteral("face detector 3"));
    if (total < 1)
        throw EFaceNotDetected();
    FacialRects = ObjectsFinder->mergeAllRects();
    if (FacialRects.size() > 1)
        throw ETooMuchFaces();
    const QRect face = FacialRects[0].rect;
    FaceX = face.x();
    FaceX2 = face.x() + face.width();
    FaceY = face.y();
    FaceY2 = face.y() + face.height();
    FaceLeftGL = MakeGuideLine(TGuideLineType::glFaceLeft, FaceX, 0, FGuideSize);
    FaceRightGL = MakeGuideLine(TGuideLineType::glFaceRight, FaceX2, 0, FGuideSize);
}

void TIDModule::DetectHeadTop(const platform::Bitmap& picture)
{
    FLayers.setCurrent(kPictureLayer);
    const int top = HairTopRow(picture, FaceX, FaceY, FaceX2);
    HeadTopGL = MakeGuideLine(TGuideLineType::glHorizHeadTop, 0, top, FGuideSize);
    HeadBottomGL = MakeGuideLine(TGuideLineType::glHorizHeadBottom, 0, FaceY2, FGuideSize);
    MiddleVertGL = MakeGuideLine(TGuideLineType::glVertMiddle, FaceX + (FaceX2 - FaceX) / 2, 0, FGuideSize);
}
