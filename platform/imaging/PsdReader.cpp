#include "platform/imaging/PsdReader.h"

#include "platform/Exception.h"
#include "platform/imaging/PictureSource.h"
#include "platform/imaging/RowReducer.h"

#include <Magick++.h>
#include <mutex>
#include <vector>

namespace platform {

namespace {

void initMagick()
{
    static std::once_flag once;
    std::call_once(once, [] {
        Magick::InitializeMagick(nullptr);
        // ImageMagick's own limits stay in force as a second guard; these keep a
        // crafted file from using more than our declared-size limit allows, and
        // keep the pixels of a large picture in a disk cache rather than in memory.
        Magick::ResourceLimits::width(kMaxPictureSide);
        Magick::ResourceLimits::height(kMaxPictureSide);
        Magick::ResourceLimits::area(MagickCore::MagickSizeType(kMaxPicturePixels));
        Magick::ResourceLimits::memory(MagickCore::MagickSizeType(kPsdPixelMemoryBytes));
        Magick::ResourceLimits::map(MagickCore::MagickSizeType(kPsdPixelMemoryBytes));
        Magick::ResourceLimits::disk(MagickCore::MagickSizeType(2) << 30);
    });
}

// ImageMagick asks this as it reads; false stops the read.
MagickCore::MagickBooleanType beforeDeadline(const char*, const MagickCore::MagickOffsetType,
                                             const MagickCore::MagickSizeType, void* deadline)
{
    return static_cast<const QDeadlineTimer*>(deadline)->hasExpired() ? MagickCore::MagickFalse
                                                                       : MagickCore::MagickTrue;
}

Magick::Blob blob(const QByteArray& data)
{
    return Magick::Blob(data.constData(), size_t(data.size()));
}

} // namespace

QSize ReadPsdSize(const QByteArray& data)
{
    initMagick();
    try {
        Magick::Image image;
        image.magick("PSD");
        image.ping(blob(data));
        return QSize(int(image.columns()), int(image.rows()));
    } catch (const Magick::Exception& error) {
        throw IOError(QString::fromLocal8Bit(error.what()));
    }
}

// The coder is named explicitly, so the file's content cannot select another
// ImageMagick coder.
QImage DecodePsd(const QByteArray& data, int reduction, const QDeadlineTimer& deadline)
{
    initMagick();
    try {
        Magick::Image image;
        MagickCore::SetImageInfoProgressMonitor(image.imageInfo(), beforeDeadline,
                                                const_cast<QDeadlineTimer*>(&deadline));
        image.subImage(0);
        image.subRange(1);
        if (deadline.hasExpired())
            throw IOError(DecodeTooLongReason());
        image.read(blob(data), Magick::Geometry(), "PSD");
        if (deadline.hasExpired())
            throw IOError(DecodeTooLongReason());
        image.autoOrient();
        image.type(Magick::TrueColorType);
        const int width = int(image.columns());
        const int height = int(image.rows());
        CheckDeclaredPictureSize(QSize(width, height), data.size());
        if (reduction <= 1) {
            QImage result(width, height, QImage::Format_RGB888);
            if (result.isNull())
                throw IOError(QStringLiteral("not enough memory."));
            for (int y = 0; y < height; ++y)
                image.write(0, y, size_t(width), 1, "RGB", Magick::CharPixel, result.scanLine(y));
            return result;
        }
        RowReducer reducer(QSize(width, height), reduction, false);
        std::vector<uchar> row(size_t(width) * 4);
        for (int y = 0; y < height; ++y) {
            image.write(0, y, size_t(width), 1, "RGBA", Magick::CharPixel, row.data());
            reducer.addRow(row.data());
        }
        return reducer.result();
    } catch (const Magick::Warning&) {
        if (deadline.hasExpired())
            throw IOError(DecodeTooLongReason());
        throw IOError(QStringLiteral("the Photoshop file is damaged."));
    } catch (const Magick::Exception& error) {
        if (deadline.hasExpired())
            throw IOError(DecodeTooLongReason());
        throw IOError(QString::fromLocal8Bit(error.what()));
    }
}

qint64 PsdDecodeBytes(const QSize& size, qint64 fileBytes, int reduction)
{
    const qint64 pixels = qint64(size.width()) * size.height();
    // ImageMagick's copy of the data and its 16-bit pixels held in memory (the
    // rest waits in its disk cache), then ours.
    const qint64 ours = reduction > 1 ? RowReducer::WorkingBytes(size, reduction) + qint64(size.width()) * 4
                                      : pixels * 3;
    return fileBytes + std::min(pixels * 8, kPsdPixelMemoryBytes) + ours;
}

} // namespace platform
