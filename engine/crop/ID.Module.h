#pragma once
// The non-visual module behind a crop view: it owns the picture and the
// dimming mask as a layer stack (0 canvas, 1 picture, 2 mask), which the crop
// view, when one is given, shows; it also keeps the six
// guide lines, the detected face and eyes and the rules of the chosen document
// type, and computes from them the scale, the crop rectangle, the mask and the
// measures. All positions are pixels of the loaded picture.
#include "engine/crop/ID.Detection.h"
#include "engine/crop/ID.Export.h"
#include "engine/crop/ID.Geometry.h"
#include "engine/crop/ID.Straighten.h"
#include "kit/Brisolt.Common.h"
#include "platform/imaging/Bitmap.h"
#include "platform/imaging/LayerStack.h"
#include "platform/vision/ObjectsFinder.h"

#include <QObject>
#include <QPoint>
#include <QPointer>
#include <memory>
#include <optional>
#include <vector>

class QPainter;

namespace platform {
class LayerView;
}

class TIDModule : public QObject {
    Q_OBJECT
public:
    static constexpr int kCanvasLayer = 0;
    static constexpr int kPictureLayer = 1;
    static constexpr int kMaskLayer = 2;
    // Half the side of the magnified square, in screen pixels.
    static constexpr int kMagnifyRadius = 25;
    // The magnifier's centre mark: red, as the crosses of the crop view.
    static constexpr TColor kMagnifyMarkColor = 0x0000FF;
    // The canvas colour when no view gives one, and the crop view's background ($00BBGGRR).
    static constexpr TColor kCanvasColor = 0xC9C9C9;

    explicit TIDModule(QObject* owner = nullptr);
    ~TIDModule() override;

    // The views show the module's layers; a view given before stops showing them.
    platform::LayerView* ImageEnVect() const;
    void SetImageEnVect(platform::LayerView* view);
    platform::LayerView* MagnifyImageView() const;
    void SetMagnifyImageView(platform::LayerView* view);
    // The picture's layers: 0 canvas, 1 picture, 2 mask once a picture is loaded.
    const platform::LayerStack& Layers() const { return FLayers; }
    platform::LayerStack& Layers() { return FLayers; }
    int ImagePixelMaxSize() const { return FImagePixelMaxSize; }
    void SetImagePixelMaxSize(int value) { FImagePixelMaxSize = value; }
    // The record itself: replacing it recomputes nothing until UpdateMask.
    const TIDInformation& IDInformation() const { return FIDInformation; }
    TIDInformation& IDInformation() { return FIDInformation; }
    void SetIDInformation(const TIDInformation& value) { FIDInformation = value; }
    platform::Resample ImageResampleFilter() const { return FImageResampleFilter; }
    void SetImageResampleFilter(platform::Resample value) { FImageResampleFilter = value; }
    TColor MaskColor() const { return FMaskColor; }
    void SetMaskColor(TColor value) { FMaskColor = value; }
    TColor GrayLevelAlpha() const { return FGrayLevelAlpha; }
    void SetGrayLevelAlpha(TColor value) { FGrayLevelAlpha = value; }
    int GuideSize() const { return FGuideSize; }
    // Also the pen width of the chin, eye, head-top and middle lines; the face
    // side lines take it when they are next placed.
    void SetGuideSize(int value);
    int FaceDivisor() const { return FFaceDivisor; }
    void SetFaceDivisor(int value) { FFaceDivisor = value; }
    int FaceHaarMinNeighbors() const { return FFaceHaarMinNeighbors; }
    void SetFaceHaarMinNeighbors(int value) { FFaceHaarMinNeighbors = value; }
    double FaceHaarScaleFactor() const { return FFaceHaarScaleFactor; }
    void SetFaceHaarScaleFactor(double value) { FFaceHaarScaleFactor = value; }
    int EyesDivisor() const { return FEyesDivisor; }
    void SetEyesDivisor(int value) { FEyesDivisor = value; }
    int EyesHaarMinNeighbors() const { return FEyesHaarMinNeighbors; }
    void SetEyesHaarMinNeighbors(int value) { FEyesHaarMinNeighbors = value; }
    double EyesHaarScaleFactor() const { return FEyesHaarScaleFactor; }
    void SetEyesHaarScaleFactor(double value) { FEyesHaarScaleFactor = value; }
    int EyesGLMinPixDistance() const { return FEyesGLMinPixDistance; }
    void SetEyesGLMinPixDistance(int value) { FEyesGLMinPixDistance = value; }
    TFaceDetectionMethod FaceDetectionMethod() const { return FFaceDetectionMethod; }
    // Also written into IDInformation.
    void SetFaceDetectionMethod(TFaceDetectionMethod value);
    bool GuidelineDrawable() const { return FGuideLineDrawable; }
    void SetGuidelineDrawable(bool value) { FGuideLineDrawable = value; }

    // Measures, computed on each read from the current lines and the last
    // UpdateMask. They read 0 while the last UpdateMask found no usable scale.
    // Face width in percent of the photo width; also sets FacialAreaCheckOk.
    qint32 FacialArea();
    // Head size in the rule's unit.
    double HeadSize() const;
    // Head height in percent of the crop's height.
    qint32 HeadSizePerc() const;
    // Horizontal eye distance in the rule's unit.
    double EyesDistance() const;
    bool FacialAreaCheckOk() const { return FFacialAreaCheckOK; }
    TUnitOfMeasure UoM() const { return FIDInformation.UnitMeasure_ID; }

    int MagnifyX() const { return FMagnifyX; }
    void SetMagnifyX(int value) { FMagnifyX = value; }
    int MagnifyY() const { return FMagnifyY; }
    void SetMagnifyY(int value) { FMagnifyY = value; }
    // The photo must be made again: the crop was computed anew since the last
    // export, or what the photo is made of (picture, turn, crop, rule's size
    // and resolution) is no longer what the last export made it from.
    bool UpdateNecessary() const;
    // False: the photo made from the module as it is now is current.
    void SetUpdateNecessary(bool value);
    const platform::Bitmap& OriginalImage() const { return FOriginalImage; }
    platform::Bitmap& IntermediateImage() { return FIntermediateImage; }
    void SetIntermediateImage(const platform::Bitmap& value) { FIntermediateImage = value; }
    QString IDPath() const { return FIDPath; }
    double PixelPerSingleMU() const { return FPixelPerSingleMU; }
    // The crop rectangle of the last UpdateMask: right and bottom excluded.
    QRect LastMaskRect() const;

    // Sets the view's filters for turned layers.
    void Initialize();
    // Empties the layers and the view (zoom 1); the guide lines may not be drawn.
    void ResetImageEnVect();
    // The six guide lines at their defaults (made for the 256 x 280 preview).
    void InitGuideline();
    // Scale, margins, photo size, crop rectangle and mask from the rule and the
    // guide lines. Without a usable scale nothing but the mask colour changes.
    void UpdateMask();
    // Nothing dimmed.
    void ClearMask();
    // Copies the picture under the pointer's square into the magnifier, whose
    // centre mark then shows the pixel under the pointer.
    void DoMagnify();

    // Folder of the Haar cascade files used by the detection.
    QString CascadeFolder() const { return FCascadeFolder; }
    void SetCascadeFolder(const QString& folder) { FCascadeFolder = folder; }
    // Raises EIEVisionDLLNotFound unless every cascade file of the detection is
    // found in the cascade folder and loads.
    void CheckIEVisionDLL();
    // Loads the picture upright, scaled down to fit ImagePixelMaxSize, as the
    // picture layer over a canvas and under an empty mask. Raises EFileNotFound
    // when no file is at Path (nothing changes), platform::IOError when it is
    // not a readable picture (nothing changes either).
    void LoadImageIDFromFile(const QString& Path);
    // Finds the eyes, the face and the head top and places the guide lines;
    // turns the picture level by the eyes. True on success; every failure is an
    // exception (EEyesDiffersFromTwo, EFaceNotDetected, ETooMuchFaces or a
    // platform::Exception). The layers are restored as before in any case.
    bool AutoDetect();
    // With two or more eyes found (Count), turns the picture layer about the
    // higher eye so that the eyes lie level and places the eye and middle lines.
    void RotateImage(int Count);
    // A further quarter turn clockwise of the picture layer.
    void RotateAll90();
    // Reloads the picture file at full size, upright, and turns its pixels by the
    // picture layer's angle; the layers then hold that one picture. They are
    // left as they were when the file cannot be loaded (platform::IOError).
    void FixRotation();
    // Writes the photo into the destination view's canvas (white where the
    // photo does not reach): CroppedIDPhoto at the canvas's size. The crop
    // layers are left unchanged.
    void ExportIDForPreview(platform::LayerView* DestIEView);
    // All layers drawn into DestBmp at the canvas's size.
    void ExportIDHiRes(platform::Bitmap& DestBmp);
    // Shows the preview picture (256 x 280) with the default guide lines and mask.
    void LoadPreview(const QImage& Image);

    bool FPreviewModeOn = false;
    qint32 FaceX = 0, FaceX2 = 0, FaceY = 0, FaceY2 = 0;
    QPoint Eye1, Eye2;
    TGuideLine HeadBottomGL, HeadTopGL, EyesGL, FaceLeftGL, FaceRightGL, MiddleVertGL;
    qint32 FOffsetTop = 0;
    qint32 FOffsetBottom = 0;
    qint32 FCalculatedIDWidth = 0;
    qint32 FCalculatedIDHeight = 0;

protected:
    platform::Bitmap* MaskBitmap();
    const platform::Bitmap* PictureBitmap() const;
    void RefreshView() const;
    void DrawMagnifyCentre(QPainter& painter) const;

    QPointer<platform::LayerView> FImageEnVect;
    platform::LayerStack FLayers;
    TIDInformation FIDInformation;
    platform::Resample FImageResampleFilter = platform::Resample::Nearest;
    TColor FMaskColor = 0;
    TColor FGrayLevelAlpha = 0;
    int FGuideSize = 0;
    double FEyesHaarScaleFactor = 0;
    int FEyesDivisor = 0;
    double FFaceHaarScaleFactor = 0;
    int FFaceDivisor = 0;
    int FEyesHaarMinNeighbors = 0;
    int FFaceHaarMinNeighbors = 0;
    int FImagePixelMaxSize = 0;
    double FPixelPerSingleMU = 0;
    int FEyesGLMinPixDistance = 0;
    TFaceDetectionMethod FFaceDetectionMethod = TFaceDetectionMethod::fdmTwoPoints;
    bool FGuideLineDrawable = false;
    bool FFacialAreaCheckOK = false;
    // False while the last UpdateMask found no usable scale (or before the first).
    bool FScaleValid = false;
    QPointer<platform::LayerView> FMagnifyImageView;
    platform::LayerStack FMagnifyLayers;
    // The pointer's pixel in the magnifier's bitmap, where the centre mark goes.
    QPointF FMagnifyCentre;
    int FMagnifyX = 0, FMagnifyY = 0;
    qint32 FLastMaskX1 = 0, FLastMaskY1 = 0, FLastMaskX2 = 0, FLastMaskY2 = 0;
    bool FUpdateNecessary = false;
    // What the last export made the photo from.
    std::optional<TPhotoInputs> FExportedInputs;
    platform::Bitmap FOriginalImage;
    platform::Bitmap FIntermediateImage;
    QString FIDPath;
    // The one-colour canvas and mask colour of the last load, kept for the next
    // picture of that size: their pixels are shared, never written.
    platform::Bitmap FSpareCanvas;
    platform::Bitmap FSpareMaskColour;

private:
    void BuildLayers(const platform::Bitmap& picture);
    QColor CanvasColor() const;
    void FitView() const;
    void DetectEyes(const platform::Bitmap& picture, int& eyeCount);
    void DetectFace(const platform::Bitmap& picture);
    void DetectHeadTop(const platform::Bitmap& picture);
    void ApplyTurn(double angle);

    // The face the whole-picture search found, when it found one.
    std::optional<TFaceHit> FLocatedFace;
    // Merged rectangles of the last detection, strongest first.
    std::vector<platform::FoundObject> FacialRects;
    std::vector<platform::FoundObject> EyesRects;
    std::unique_ptr<platform::ObjectsFinder> ObjectsFinder;
    QString FCascadeFolder = platform::ObjectsFinder::defaultCascadeFolder();
};

// The values the crop view gives the module before every load: black mask
// dimmed at 125 of 255, guide lines one pixel wide, bilinear downscale, and the
// search parameters of the eyes (divisor 3, 3 neighbours, scale factor 1.1) and
// of the face (divisor 3, 4 neighbours, scale factor 1.4).
void ApplyCropViewSettings(TIDModule& module);

