/*
 * Links the crop module to its two views and implements its measures, mask and magnifier.
 * UpdateMask turns the rule and the guide-line positions into a scale, margins and a crop
 * rectangle, and stores them. The measure getters read those stored values and return 0 while
 * FScaleValid is false. The mask layer is dimmed everywhere except the crop rectangle. DoMagnify
 * copies the picture under the pointer into the magnifier's own layer stack, and the overlay
 * painter installed on the magnifier view marks the pointer's pixel.
 */
#include "engine/crop/ID.Module.h"

#include "platform/views/LayerView.h"

#include <QPainter>
#include <algorithm>

TIDModule::TIDModule(QObject* owner) : QObject(owner) {}

TIDModule::~TIDModule()
{
    // Detaching both views here means no view keeps showing layers that are about to be destroyed,
    // and the magnifier's overlay, which captures this, is removed.
    SetImageEnVect(nullptr);
    SetMagnifyImageView(nullptr);
}

platform::LayerView* TIDModule::ImageEnVect() const
{
    return FImageEnVect;
}

platform::LayerView* TIDModule::MagnifyImageView() const
{
    return FMagnifyImageView;
}

void TIDModule::SetImageEnVect(platform::LayerView* view)
{
    platform::ShowLayersIn(FImageEnVect, view, FLayers);
}

void TIDModule::SetMagnifyImageView(platform::LayerView* view)
{
    if (FMagnifyImageView == view)
        return;
    // The painter is cleared only while the old view still shows these layers, so a view that was
    // since given other layers keeps its own painter.
    if (FMagnifyImageView && FMagnifyImageView->showsLayers(&FMagnifyLayers))
        FMagnifyImageView->overlayPainter = nullptr;
    platform::ShowLayersIn(FMagnifyImageView, view, FMagnifyLayers);
    if (view)
        view->overlayPainter = [this](QPainter& painter) { DrawMagnifyCentre(painter); };
}

// A red cross through the magnifier, open around the pointer's pixel so that
// the pixel itself stays visible.
void TIDModule::DrawMagnifyCentre(QPainter& painter) const
{
    if (FMagnifyLayers.isEmpty() || FMagnifyLayers.layer(0).bitmap.isEmpty() || !FMagnifyImageView)
        return;
    const QPointF centre = FMagnifyImageView->bitmapToScreen(FMagnifyCentre);
    // The mark sits on the pixel's centre, so the gap must exceed half a zoomed pixel: zoom 8
    // gives 8/2+2 = 6 screen pixels, while zoom 1 gives 2.5, raised to 3.
    const double gap = std::max(3.0, FMagnifyImageView->zoom() / 2 + 2);
    const double width = FMagnifyImageView->width();
    const double height = FMagnifyImageView->height();
    // Saving and restoring keeps the red pen from leaking into the view's other painting.
    painter.save();
    painter.setPen(QPen(TColorToQColor(kMagnifyMarkColor), 1));
    painter.drawLine(QPointF(0, centre.y()), QPointF(centre.x() - gap, centre.y()));
    painter.drawLine(QPointF(centre.x() + gap, centre.y()), QPointF(width, centre.y()));
    painter.drawLine(QPointF(centre.x(), 0), QPointF(centre.x(), centre.y() - gap));
    painter.drawLine(QPointF(centre.x(), centre.y() + gap), QPointF(centre.x(), height));
    painter.restore();
}

void TIDModule::SetGuideSize(int value)
{
    FGuideSize = value;
    // The face side lines are left out; they take the size when they are next placed.
    for (TGuideLine* line : {&HeadBottomGL, &HeadTopGL, &EyesGL, &MiddleVertGL})
        line->Size = value;
}

void TIDModule::SetFaceDetectionMethod(TFaceDetectionMethod value)
{
    FFaceDetectionMethod = value;
    FIDInformation.FaceDetectionMethod = value;
}

qint32 TIDModule::FacialArea()
{
    // Not const because it stores the range check; with no scale the check still runs, on 0.
    const qint32 percent =
        FScaleValid ? FacialAreaPercentOf(FaceLeftGL.PosX, FaceRightGL.PosX, FCalculatedIDWidth) : 0;
    FFacialAreaCheckOK = FacialAreaInRange(FIDInformation, percent);
    return percent;
}

double TIDModule::HeadSize() const
{
    if (!FScaleValid)
        return 0;
    // The two-points method takes the head size stored in the record instead of measuring the
    // lines.
    if (FIDInformation.FaceDetectionMethod == TFaceDetectionMethod::fdmTwoPoints)
        return FIDInformation.HeadSize;
    // Chin line minus eye line, in units: 215 - 140 = 75 pixels at 25 pixels per unit gives 3.0.
    return (double(HeadBottomGL.PosY) - EyesGL.PosY) / FPixelPerSingleMU;
}

qint32 TIDModule::HeadSizePerc() const
{
    if (!FScaleValid)
        return 0;
    return HeadSizePercentOf(HeadTopGL.PosY, HeadBottomGL.PosY, FOffsetTop, FOffsetBottom);
}

double TIDModule::EyesDistance() const
{
    if (!FScaleValid)
        return 0;
    return EyesDistanceOf(Eye1.x(), Eye2.x(), FIDInformation.Width, FCalculatedIDWidth);
}

QRect TIDModule::LastMaskRect() const
{
    // QRect's two-point form includes both corners, so X2 - 1 keeps the right edge excluded: X1 10
    // and X2 110 give width 100.
    return QRect(QPoint(FLastMaskX1, FLastMaskY1), QPoint(FLastMaskX2 - 1, FLastMaskY2 - 1));
}

void TIDModule::Initialize()
{
    if (!FImageEnVect)
        return;
    // This acts only on a view already set, so SetImageEnVect must come first.
    FImageEnVect->layersRotationFilter = platform::Resample::Bilinear;
    FImageEnVect->layersRotationDelayFilterOnPreview = true;
    FImageEnVect->layersRotationAntialias = true;
}

void TIDModule::ResetImageEnVect()
{
    FLayers.clear();
    if (FImageEnVect) {
        FImageEnVect->enableAlphaChannel = true;
        FImageEnVect->resetState();
        FImageEnVect->refresh();
    }
    FGuideLineDrawable = false;
}

void TIDModule::InitGuideline()
{
    using T = TGuideLineType;
    HeadBottomGL = MakeGuideLine(T::glHorizHeadBottom, 0, 215, FGuideSize);
    HeadTopGL = MakeGuideLine(T::glHorizHeadTop, 0, 52, FGuideSize);
    EyesGL = MakeGuideLine(T::glHorizEyes, 0, 140, FGuideSize);
    MiddleVertGL = MakeGuideLine(T::glVertMiddle, 128, 0, FGuideSize);
    FaceLeftGL = MakeGuideLine(T::glFaceLeft, 75, 0, FGuideSize);
    FaceRightGL = MakeGuideLine(T::glFaceRight, 180, 0, FGuideSize);
}

void TIDModule::UpdateMask()
{
    // The mask colour is reset even when the scale turns out unusable.
    FMaskColor = FGrayLevelAlpha;
    const auto geometry = ComputeCropGeometry(
        FIDInformation, {HeadTopGL.PosY, EyesGL.PosY, HeadBottomGL.PosY, MiddleVertGL.PosX});
    FScaleValid = geometry.has_value();
    if (!geometry)
        return;
    FPixelPerSingleMU = geometry->PixelPerSingleMU;
    FOffsetTop = geometry->OffsetTop;
    FOffsetBottom = geometry->OffsetBottom;
    FCalculatedIDWidth = geometry->CalculatedIDWidth;
    FCalculatedIDHeight = geometry->CalculatedIDHeight;
    FLastMaskX1 = geometry->X1;
    FLastMaskY1 = geometry->Y1;
    FLastMaskX2 = geometry->X2;
    FLastMaskY2 = geometry->Y2;
    if (platform::Bitmap* mask = MaskBitmap()) {
        // Only the low byte becomes the alpha: 0x7D7D7D dims at 0x7D (125). The crop rectangle is
        // then cleared to 0 so it shows undimmed.
        mask->fillAlpha(quint8(FMaskColor & 0xFF));
        mask->fillAlphaRect(FLastMaskX1, FLastMaskY1, FLastMaskX2, FLastMaskY2, 0);
    }
    RefreshView();
    FUpdateNecessary = true;
    FExportedInputs.reset(); // the flag decides until the next export
}

void TIDModule::ClearMask()
{
    if (platform::Bitmap* mask = MaskBitmap())
        mask->fillAlpha(0);
    RefreshView();
}

void TIDModule::DoMagnify()
{
    const platform::Bitmap* picture = PictureBitmap();
    if (!picture || !FImageEnVect || !FMagnifyImageView)
        return;
    // A square of 2 x 25 screen pixels around the pointer is mapped to bitmap pixels; at zoom 2
    // that is about 25 pixels a side.
    const int bx1 = FImageEnVect->xScr2Bmp(FMagnifyX - kMagnifyRadius);
    const int by1 = FImageEnVect->yScr2Bmp(FMagnifyY - kMagnifyRadius);
    const int bx2 = FImageEnVect->xScr2Bmp(FMagnifyX + kMagnifyRadius);
    const int by2 = FImageEnVect->yScr2Bmp(FMagnifyY + kMagnifyRadius);
    // An inverted range returns before the magnifier is touched.
    if (bx2 < bx1 || by2 < by1)
        return;
    if (FMagnifyLayers.isEmpty())
        FMagnifyLayers.add(platform::Bitmap());
    platform::Bitmap& magnified = FMagnifyLayers.layer(0).bitmap;
    magnified.setAlphaEnabled(picture->hasAlpha());
    // Both ends are inclusive, hence the +1.
    magnified.allocate(bx2 - bx1 + 1, by2 - by1 + 1);
    // Only the part of the square that lies on the picture is copied; the rest stays black.
    picture->copyRectTo(magnified, QRect(QPoint(bx1, by1), QPoint(bx2, by2)), QPoint(0, 0));
    // The +0.5 puts the mark on the pixel's centre: bitmap x 112 with bx1 100 gives 12.5.
    FMagnifyCentre = QPointF(FImageEnVect->xScr2Bmp(FMagnifyX) - bx1 + 0.5, FImageEnVect->yScr2Bmp(FMagnifyY) - by1 + 0.5);
    FMagnifyImageView->fit();
    FMagnifyImageView->refresh();
    FImageEnVect->update();
}

platform::Bitmap* TIDModule::MaskBitmap()
{
    // Before a picture is loaded the stack has fewer layers, so null is returned and callers skip
    // the mask.
    if (FLayers.count() <= kMaskLayer)
        return nullptr;
    return &FLayers.layer(kMaskLayer).bitmap;
}

const platform::Bitmap* TIDModule::PictureBitmap() const
{
    if (FLayers.count() <= kPictureLayer)
        return nullptr;
    return &FLayers.layer(kPictureLayer).bitmap;
}

void TIDModule::RefreshView() const
{
    if (FImageEnVect)
        FImageEnVect->refresh();
}

void TIDModule::FitView() const
{
    if (!FImageEnVect)
        return;
    FImageEnVect->fit();
    FImageEnVect->refresh();
}

QColor TIDModule::CanvasColor() const
{
    // Without a view the default canvas colour stands in.
    return FImageEnVect ? FImageEnVect->backgroundColor() : TColorToQColor(kCanvasColor);
}

void ApplyCropViewSettings(TIDModule& module)
{
    module.SetMaskColor(0);
    module.SetGrayLevelAlpha(0x7D7D7D);
    module.SetGuideSize(1);
    module.SetImageResampleFilter(platform::Resample::Bilinear);
    module.SetEyesDivisor(3);
    module.SetEyesHaarMinNeighbors(3);
    module.SetEyesHaarScaleFactor(1.1);
    module.SetFaceDivisor(3);
    module.SetFaceHaarMinNeighbors(4);
    module.SetFaceHaarScaleFactor(1.4);
}
