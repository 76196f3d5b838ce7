#include "platform/imaging/ImageFile.h"

#include "platform/Exception.h"
#include "platform/imaging/ImageOps.h"

#include <Magick++.h>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QImageReader>
#include <cmath>
#include <mutex>

namespace platform {

namespace {

QString shown(const QString& path)
{
    return QDir::toNativeSeparators(path);
}

[[noreturn]] void fail(const QString& path, const QString& reason)
{
    throw IOError(QStringLiteral("The picture \"%1\" cannot be loaded: %2").arg(shown(path), reason));
}

void checkDeclaredSize(const QString& path, const QSize& size)
{
    if (size.width() <= 0 || size.height() <= 0)
        fail(path, QStringLiteral("the file declares no picture size."));
    if (size.width() > kMaxPictureSide || size.height() > kMaxPictureSide ||
        qint64(size.width()) * size.height() > kMaxPicturePixels)
        fail(path, QStringLiteral("the picture declares %1 x %2 pixels, more than the %3 megapixels allowed.")
                       .arg(size.width())
                       .arg(size.height())
                       .arg(kMaxPicturePixels / 1'000'000));
}

bool isPsd(const QString& path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) && file.read(4) == "8BPS";
}

void ensureReadable(const QString& path)
{
    const QFileInfo info(path);
    if (!info.exists())
        fail(path, QStringLiteral("the file does not exist."));
    if (!info.isFile() || !info.isReadable())
        fail(path, QStringLiteral("the file cannot be read."));
}

// Qt refuses to allocate images above a limit of its own (256 MB by default);
// ours is the declared-size check, so Qt's must not be lower.
void raiseQtAllocationLimit()
{
    static std::once_flag once;
    std::call_once(once, [] {
        const qint64 megabytes = kMaxPicturePixels * 4 / (1024 * 1024) + 64;
        if (QImageReader::allocationLimit() < megabytes)
            QImageReader::setAllocationLimit(int(megabytes));
    });
}

void initMagick()
{
    static std::once_flag once;
    std::call_once(once, [] {
        Magick::InitializeMagick(nullptr);
        // ImageMagick's own limits stay in force as a second guard; these keep a
        // crafted file from using more than our declared-size limit allows.
        Magick::ResourceLimits::width(kMaxPictureSide);
        Magick::ResourceLimits::height(kMaxPictureSide);
        Magick::ResourceLimits::area(MagickCore::MagickSizeType(kMaxPicturePixels));
    });
}

// The merged composite of a Photoshop file. The coder is named explicitly, so
// the file's content cannot select another ImageMagick coder.
QImage loadPsd(const QString& path)
{
    initMagick();
    const std::string spec = "PSD:" + QFile::encodeName(path).toStdString();
    try {
        Magick::Image image;
        image.ping(spec);
        checkDeclaredSize(path, QSize(int(image.columns()), int(image.rows())));
        image.subImage(0);
        image.subRange(1);
        image.read(spec);
        image.autoOrient();
        image.type(Magick::TrueColorType);
        const int width = int(image.columns());
        const int height = int(image.rows());
        QImage result(width, height, QImage::Format_RGB888);
        if (result.isNull())
            fail(path, QStringLiteral("not enough memory."));
        for (int y = 0; y < height; ++y)
            image.write(0, y, size_t(width), 1, "RGB", Magick::CharPixel, result.scanLine(y));
        return result;
    } catch (const Magick::Warning&) {
        fail(path, QStringLiteral("the Photoshop file is damaged."));
    } catch (const Magick::Exception& error) {
        fail(path, QString::fromLocal8Bit(error.what()));
    }
}

QImageReader& openReader(QImageReader& reader, const QString& path)
{
    raiseQtAllocationLimit();
    reader.setFileName(path);
    reader.setDecideFormatFromContent(true);
    reader.setAutoTransform(true);
    return reader;
}

QImage readWith(QImageReader& reader, const QString& path)
{
    QImage image = reader.read();
    if (image.isNull())
        fail(path, reader.errorString() + QLatin1Char('.'));
    return image;
}

// libjpeg decodes at 1/2, 1/4 or 1/8 of the size at a fraction of the cost.
// The largest reduction whose result still covers the target is taken, so
// that the final resampling only ever shrinks.
QSize jpegReducedSize(const QSize& stored, const QSize& target)
{
    QSize reduced = stored;
    for (int denominator : {2, 4, 8}) {
        const QSize candidate((stored.width() + denominator - 1) / denominator,
                              (stored.height() + denominator - 1) / denominator);
        if (candidate.width() < target.width() || candidate.height() < target.height())
            break;
        reduced = candidate;
    }
    return reduced;
}

} // namespace

QSize FittedSize(const QSize& size, int maxSide)
{
    if (maxSide <= 0 || (size.width() <= maxSide && size.height() <= maxSide))
        return size;
    if (size.width() >= size.height()) {
        const int height = int(std::nearbyint(double(size.height()) * maxSide / size.width()));
        return {maxSide, std::max(1, height)};
    }
    const int width = int(std::nearbyint(double(size.width()) * maxSide / size.height()));
    return {std::max(1, width), maxSide};
}

QSize ReadPictureSize(const QString& path)
{
    ensureReadable(path);
    QImageReader reader;
    openReader(reader, path);
    if (reader.canRead()) {
        QSize size = reader.size();
        if (!size.isValid())
            fail(path, reader.errorString() + QLatin1Char('.'));
        if (reader.transformation() & QImageIOHandler::TransformationRotate90)
            size.transpose();
        return size;
    }
    if (isPsd(path)) {
        initMagick();
        try {
            Magick::Image image;
            image.ping("PSD:" + QFile::encodeName(path).toStdString());
            return QSize(int(image.columns()), int(image.rows()));
        } catch (const Magick::Exception& error) {
            fail(path, QString::fromLocal8Bit(error.what()));
        }
    }
    fail(path, QStringLiteral("the file is not a picture in a known format."));
}

QImage LoadPicture(const QString& path)
{
    ensureReadable(path);
    QImageReader reader;
    openReader(reader, path);
    if (!reader.canRead()) {
        if (isPsd(path))
            return loadPsd(path);
        fail(path, QStringLiteral("the file is not a picture in a known format."));
    }
    checkDeclaredSize(path, reader.size());
    return readWith(reader, path);
}

Bitmap LoadPictureFitted(const QString& path, int maxSide, Resample filter)
{
    ensureReadable(path);
    QImageReader reader;
    openReader(reader, path);
    QImage image;
    QSize fitted;
    if (!reader.canRead()) {
        if (!isPsd(path))
            fail(path, QStringLiteral("the file is not a picture in a known format."));
        image = loadPsd(path);
        fitted = FittedSize(image.size(), maxSide);
    } else {
        const QSize stored = reader.size();
        checkDeclaredSize(path, stored);
        QSize upright = stored;
        if (reader.transformation() & QImageIOHandler::TransformationRotate90)
            upright.transpose();
        fitted = FittedSize(upright, maxSide);
        // The reduction is asked for in the file's stored orientation.
        if (reader.format() == "jpeg" && fitted != upright)
            reader.setScaledSize(jpegReducedSize(stored, FittedSize(stored, maxSide)));
        image = readWith(reader, path);
    }
    Bitmap bitmap = Bitmap::fromImage(image);
    bitmap.setAlphaEnabled(false);
    if (fitted != bitmap.size())
        bitmap = Resampled(bitmap, fitted.width(), fitted.height(), filter);
    return bitmap;
}

} // namespace platform
