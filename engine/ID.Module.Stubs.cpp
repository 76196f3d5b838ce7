// Temporary bodies of the module's loading, detection, turning and export,
// good enough for the crop view and its tests; the full versions replace this
// file. Detection is not attempted here.
#include "engine/ID.Module.h"

#include "platform/LayerView.h"

#include <QColor>
#include <QFileInfo>
#include <QImage>
#include <QImageReader>
#include <cmath>
#include <numbers>

namespace {

// Canvas, picture and an invisible black mask, all of the picture's size.
void ShowAsLayers(platform::LayerView& view, const QImage& image, TColor maskColor)
{
    const platform::Bitmap picture = platform::Bitmap::fromImage(image.convertToFormat(QImage::Format_RGB888));
    view.layers().clear();
    platform::Bitmap canvas(picture.width(), picture.height());
    canvas.fill(view.backgroundColor());
    view.layers().add(canvas);
    for (const platform::Bitmap& bitmap : {picture, platform::Bitmap(picture.width(), picture.height())}) {
        platform::Layer& layer = view.layers().layer(view.layers().add(bitmap));
        layer.locked = true;
        layer.visibleBox = false;
        layer.useResampleFilter = false;
    }
    platform::Bitmap& mask = view.layers().layer(TIDModule::kMaskLayer).bitmap;
    mask.fill(QColor(int(maskColor & 0xFF), int((maskColor >> 8) & 0xFF), int((maskColor >> 16) & 0xFF)));
    mask.fillAlpha(0);
    view.layers().setCurrent(TIDModule::kPictureLayer);
    view.refresh();
}

} // namespace

void TIDModule::CheckIEVisionDLL() {}

void TIDModule::LoadImageIDFromFile(const QString& Path)
{
    if (!QFileInfo::exists(Path))
        throw EFileNotFound();
    QImageReader reader(Path);
    reader.setAutoTransform(true);
    QImage image = reader.read();
    if (image.isNull())
        throw platform::IOError(QStringLiteral("Cannot read %1: %2").arg(Path, reader.errorString()));
    const int limit = FImagePixelMaxSize;
    if (limit > 0 && (image.width() > limit || image.height() > limit))
        image = image.scaled(limit, limit, Qt::KeepAspectRatio, Qt::SmoothTransformation);
    FIDPath = Path;
    if (!FImageEnVect)
        return;
    ShowAsLayers(*FImageEnVect, image, FMaskColor);
    FOriginalImage = FImageEnVect->layers().layer(kPictureLayer).bitmap;
    FIntermediateImage = FOriginalImage;
    FImageEnVect->fit();
}

bool TIDModule::AutoDetect()
{
    FGuideLineDrawable = false;
    throw EFaceNotDetected();
}

void TIDModule::RotateImage(int Count)
{
    if (Count <= 1 || !PictureBitmap())
        return;
    const int dx = std::abs(Eye1.x() - Eye2.x());
    const int dy = std::abs(Eye1.y() - Eye2.y());
    const double d = RoundHalfEven(std::sqrt(double(dx) * dx + double(dy) * dy));
    double angle = (dy == 0 || d == 0) ? 0 : std::asin(dy / d) * 180 / std::numbers::pi;
    const QPoint pivot = Eye1.y() < Eye2.y() ? Eye1 : Eye2;
    const QPoint other = pivot == Eye1 ? Eye2 : Eye1;
    if (pivot.x() >= other.x())
        angle = -angle;
    if (std::isnan(angle))
        angle = 0;
    platform::Layer& layer = FImageEnVect->layers().layer(kPictureLayer);
    layer.rotateCenterX = double(pivot.x()) / layer.bitmap.width();
    layer.rotateCenterY = double(pivot.y()) / layer.bitmap.height();
    layer.rotate = angle;
    EyesGL = {TGuideLineType::glHorizEyes, 0, pivot.y(), FGuideSize, 0, 0x00BF36};
    MiddleVertGL = {TGuideLineType::glVertMiddle, qint32(std::trunc((Eye2.x() - Eye1.x()) / 2.0 + Eye1.x())), 0,
                    FGuideSize, 0, 0x00E4FF};
    FImageEnVect->update();
}

void TIDModule::RotateAll90() {}

void TIDModule::FixRotation() {}

void TIDModule::ExportIDForPreview(platform::LayerView*) {}

void TIDModule::ExportIDHiRes(platform::Bitmap&) {}

void TIDModule::LoadPreview(const QImage& Image)
{
    FGuideLineDrawable = false;
    if (!FImageEnVect || Image.isNull())
        return;
    ShowAsLayers(*FImageEnVect, Image, FMaskColor);
    InitGuideline();
    UpdateMask();
    FImageEnVect->fit();
    FGuideLineDrawable = true;
}

double NormalizeAngle(double Angle)
{
    while (Angle >= 360)
        Angle -= 360;
    while (Angle < 0)
        Angle += 360;
    return Angle;
}

void RotatePoints(std::vector<QPoint>& Points, int LastIndex, int CenterX, int CenterY, double Angle)
{
    const double a = -Angle * std::numbers::pi / 180;
    for (int i = 0; i <= LastIndex && i < int(Points.size()); ++i) {
        const double x = Points[size_t(i)].x() - CenterX;
        const double y = Points[size_t(i)].y() - CenterY;
        Points[size_t(i)] = QPoint(int(std::trunc(std::cos(a) * x - std::sin(a) * y)) + CenterX,
                                   int(std::trunc(std::sin(a) * x + std::cos(a) * y)) + CenterY);
    }
}
