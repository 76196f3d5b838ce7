#include "platform/imaging/ImageFile.h"

#include "platform/Exception.h"
#include "platform/imaging/BmpReader.h"
#include "platform/imaging/ImageOps.h"
#include "platform/imaging/JpegDcReader.h"
#include "platform/imaging/JpegReader.h"
#include "platform/imaging/MemoryBudget.h"
#include "platform/imaging/PngReader.h"
#include "platform/imaging/PsdReader.h"
#include "platform/imaging/RowReducer.h"
#include "platform/modules/ProgramModule.h"

#include <QBuffer>
#include <QCoreApplication>
#include <QDir>
#include <QImageReader>
#include <QTransform>
#include <QtEndian>
#include <cmath>

namespace platform {

namespace {

// Set while the program starts, before any thread can read it: Qt keeps the
// limit in a plain process-wide variable.
const bool qtAllocationLimitSet = [] {
    QImageReader::setAllocationLimit(kQtAllocationLimitMegabytes);
    return true;
}();

QString shown(const QString& path)
{
    return QDir::toNativeSeparators(path);
}

// A reader's refusal with the file named; it goes on as it is.
class NamedPictureError : public IOError {
public:
    using IOError::IOError;
};

[[noreturn]] void fail(const QString& path, const QString& reason)
{
    throw NamedPictureError(QCoreApplication::translate("PictureReader", "The picture \"%1\" cannot be loaded: %2")
                                .arg(shown(path), reason));
}

enum class Format { Jpeg, Png, Psd, Bmp, Gif, Tiff, Unknown };

// Judged by the content alone; only the formats the program takes are read.
Format formatOf(const QByteArray& data)
{
    if (data.startsWith("\xFF\xD8\xFF"))
        return Format::Jpeg;
    if (IsPng(data))
        return Format::Png;
    if (data.startsWith("8BPS"))
        return Format::Psd;
    if (data.startsWith("BM"))
        return Format::Bmp;
    if (data.startsWith("GIF87a") || data.startsWith("GIF89a"))
        return Format::Gif;
    if (data.startsWith(QByteArray("II*\0", 4)) || data.startsWith(QByteArray("MM\0*", 4)))
        return Format::Tiff;
    return Format::Unknown;
}

const char* qtFormatName(Format format)
{
    switch (format) {
    case Format::Png:
        return "png";
    case Format::Bmp:
        return "bmp";
    case Format::Gif:
        return "gif";
    case Format::Tiff:
        return "tiff";
    default:
        return nullptr;
    }
}

// Turns a picture stored with an EXIF orientation upright, as Qt's readers do.
QImage upright(QImage image, int orientation)
{
    const bool mirror = orientation == 2 || orientation == 3 || orientation == 7;
    const bool flip = orientation == 3 || orientation == 4 || orientation == 5;
    if (orientation == 8)
        return image.transformed(QTransform().rotate(270));
    if (mirror || flip)
        image = std::move(image).mirrored(mirror, flip);
    if (orientation >= 5 && orientation <= 7)
        image = image.transformed(QTransform().rotate(90));
    return image;
}

bool turnsSideways(int orientation)
{
    return orientation >= 5;
}

// libjpeg decodes at 1/2, 1/4 or 1/8 of the size at a fraction of the cost.
// The largest reduction whose result still covers the target (in the stored
// orientation) is taken, so that the final resampling only ever shrinks.
int jpegDenominator(const QSize& stored, const QSize& target)
{
    int chosen = 1;
    if (target.isEmpty())
        return chosen;
    for (int denominator : {2, 4, 8}) {
        const QSize candidate((stored.width() + denominator - 1) / denominator,
                              (stored.height() + denominator - 1) / denominator);
        if (candidate.width() < target.width() || candidate.height() < target.height())
            break;
        chosen = denominator;
    }
    return chosen;
}

// The data handed to Qt's readers, which have no deadline of their own:
// past the deadline every read fails, so the reader stops at its next read.
class DeadlineBuffer : public QBuffer {
public:
    DeadlineBuffer(QByteArray* data, const QDeadlineTimer& deadline) : QBuffer(data), m_deadline(deadline) {}
    bool late() const { return m_late; }

protected:
    qint64 readData(char* data, qint64 length) override
    {
        if (m_deadline.hasExpired()) {
            m_late = true;
            return -1;
        }
        return QBuffer::readData(data, length);
    }

private:
    QDeadlineTimer m_deadline;
    bool m_late = false;
};

// Qt's readers keep the colour table a file declares even when its pixels
// name colours beyond it, and Qt's drawing then reads past the table. Those
// colours become opaque black, as Qt's format conversions take them.
QImage withWholeColourTable(QImage image)
{
    const bool indexed = image.format() == QImage::Format_Indexed8;
    const bool mono = image.format() == QImage::Format_Mono || image.format() == QImage::Format_MonoLSB;
    const int needed = indexed ? 256 : mono ? 2 : 0;
    if (image.colorCount() >= needed)
        return image;
    QList<QRgb> colours = image.colorTable();
    colours.resize(needed, qRgb(0, 0, 0));
    image.setColorTable(colours);
    return image;
}

// One picture file read and checked, ready to decode.
class Picture {
public:
    explicit Picture(const QString& path) : m_path(path)
    {
        try {
            // A BMP this program reads row by row is never read whole.
            const PictureFile file(path);
            m_fileBytes = file.size();
            m_data = file.readAll(kBmpHeadBytes);
            m_format = formatOf(m_data);
            if (m_format == Format::Bmp)
                m_bmp = ReadBmpLayout(m_data);
            if (!m_bmp && m_data.size() < m_fileBytes)
                m_data = file.readAll();
            if (m_format == Format::Unknown)
                fail(path,
                     QCoreApplication::translate("PictureReader", "the file is not a picture in a known format."));
            readHeader();
            CheckDeclaredPictureSize(m_stored, m_fileBytes);
        } catch (const IOError& error) {
            rethrow(error);
        }
    }

    QSize uprightSize() const { return turnsSideways(m_orientation) ? m_stored.transposed() : m_stored; }

    // Decodes upright; target is the upright size the caller will shrink the
    // result to (empty for the full size): a JPEG is decoded no larger than
    // needed. With reduce, every format comes back no larger than needed
    // either (shrunk by a whole factor while or right after it is read).
    QImage decode(const QSize& target, bool reduce = false) const
    {
        const QDeadlineTimer deadline = DecodeDeadline(m_stored);
        const int factor = reduction(target, reduce);
        try {
            switch (m_format) {
            case Format::Jpeg:
                return decodeJpeg(target, deadline);
            case Format::Png:
                return checkedSize(DecodePng(m_data, factor, deadline), factor);
            case Format::Psd:
                return DecodePsd(m_data, factor, deadline);
            case Format::Bmp:
                if (m_bmp && factor > 1)
                    return checkedSize(DecodeBmp(PictureFile(m_path), *m_bmp, factor, deadline), factor);
                return ReducedImage(decodeWithQt(deadline), factor);
            default:
                return ReducedImage(decodeWithQt(deadline), factor);
            }
        } catch (const IOError& error) {
            rethrow(error);
        } catch (const std::bad_alloc&) {
            fail(m_path, NotEnoughMemoryReason());
        }
    }

    // The whole factor a reducing decode shrinks by: an interlaced PNG by
    // eights where it can, so that it reads only its first pass.
    int reduction(const QSize& target, bool reduce) const
    {
        const int factor = reduce ? ReductionFactor(uprightSize(), target) : 1;
        return m_format == Format::Png && m_interlaced && factor >= 8 ? factor - factor % 8 : factor;
    }

    // What decode(target, reduce) holds at its peak, the file's data included.
    qint64 peakBytes(const QSize& target, bool reduce) const
    {
        const int factor = reduction(target, reduce);
        const qint64 pixels = qint64(m_stored.width()) * m_stored.height();
        const QSize reduced = ReducedSize(m_stored, factor);
        const qint64 reducedBytes = qint64(reduced.width()) * reduced.height() * 4;
        qint64 bytes = m_fileBytes;
        switch (m_format) {
        case Format::Jpeg: {
            const int denominator = jpegScale(target);
            const QSize out = ReducedSize(m_stored, denominator);
            // RGB, the inks of a CMYK file, a turned copy, and the coefficients.
            bytes += qint64(out.width()) * out.height() * (3 + (m_jpeg.components == 4 ? 4 : 0) + 3);
            bytes += jpegFromFirstCoefficients(denominator) ? JpegDcDecodeBytes(m_stored, m_jpeg.components)
                                                             : m_jpeg.coefficientBytes;
            break;
        }
        case Format::Png:
            bytes += m_data.size() + PngDecodeBytes({m_stored, m_interlaced}, factor);
            break;
        case Format::Bmp:
            if (m_bmp && factor > 1)
                return m_data.size() + BmpDecodeBytes(*m_bmp, factor);
            // Qt keeps up to 8 bits a pixel as indexes, more as 32-bit pixels.
            bytes += pixels * (bmpBitsPerPixel() <= 8 ? 1 : 4) + reducedBytes;
            break;
        case Format::Psd:
            bytes += PsdDecodeBytes(m_stored, m_data.size(), factor);
            break;
        default:
            bytes += pixels * m_qtBytesPerPixel + reducedBytes;
        }
        return bytes;
    }

private:
    // From the BMP header: at byte 24 in the old 12-byte header, else at 28.
    int bmpBitsPerPixel() const
    {
        if (m_data.size() < 30)
            return 32;
        const int at = qFromLittleEndian<quint32>(m_data.constData() + 14) == 12 ? 24 : 28;
        return qFromLittleEndian<quint16>(m_data.constData() + at);
    }

    // Reasons from the readers below name no file; ours already do, and a
    // module's fault (the program's, not the picture's) names the module's
    // file: those go on as they are. Called only while error is handled.
    [[noreturn]] void rethrow(const IOError& error) const
    {
        if (dynamic_cast<const ModuleError*>(&error) || dynamic_cast<const NamedPictureError*>(&error))
            throw;
        fail(m_path, error.message());
    }

    void readHeader()
    {
        switch (m_format) {
        case Format::Jpeg: {
            const JpegHeader header = ReadJpegHeader(m_data);
            m_stored = header.stored;
            m_orientation = header.orientation;
            m_jpeg = header;
            return;
        }
        case Format::Psd:
            m_stored = ReadPsdSize(m_data);
            return;
        case Format::Png: {
            m_data = CheckedPng(m_data);
            const PngHeader header = ReadPngHeader(m_data);
            m_stored = header.size;
            m_interlaced = header.interlaced;
            return;
        }
        case Format::Bmp:
            if (m_bmp) {
                m_stored = m_bmp->size;
                return;
            }
            [[fallthrough]];
        default: {
            QBuffer buffer(&m_data);
            buffer.open(QIODevice::ReadOnly);
            QImageReader reader(&buffer, qtFormatName(m_format));
            reader.setAutoTransform(true);
            m_stored = reader.size();
            // A BMP stored top-down declares a negative height; Qt reads it
            // upright but reports the height as declared.
            if (m_format == Format::Bmp && m_stored.height() < 0)
                m_stored.setHeight(-m_stored.height());
            if (!m_stored.isValid())
                throw IOError(UndecodableReason(reader.errorString()));
            // Qt's GIF reader paints the frames on a canvas of the file's
            // screen size, whatever size it reports: that is what it costs.
            if (m_format == Format::Gif)
                m_stored = m_stored.expandedTo(QSize(qFromLittleEndian<quint16>(m_data.constData() + 6),
                                                     qFromLittleEndian<quint16>(m_data.constData() + 8)));
            // What Qt's TIFF reader will decode to; up to 16 bits a channel
            // when it cannot say (and for GIF, whose frames may widen).
            const QImage::Format decoded = reader.imageFormat();
            if (m_format == Format::Tiff && decoded != QImage::Format_Invalid)
                m_qtBytesPerPixel = std::max(1, QImage::toPixelFormat(decoded).bitsPerPixel() / 8);
            if (reader.transformation() & QImageIOHandler::TransformationRotate90)
                m_orientation = 6; // only sideways matters for the size; Qt turns it
        }
        }
    }

    int jpegScale(const QSize& target) const
    {
        return jpegDenominator(m_stored, turnsSideways(m_orientation) ? target.transposed() : target);
    }

    // At an eighth, a progressive file is read from its first coefficients alone.
    bool jpegFromFirstCoefficients(int denominator) const
    {
        return denominator == 8 && m_jpeg.progressive && !m_jpeg.arithmetic;
    }

    QImage decodeJpeg(const QSize& target, const QDeadlineTimer& deadline) const
    {
        const int denominator = jpegScale(target);
        if (jpegFromFirstCoefficients(denominator)) {
            const QImage image = DecodeJpegDc(m_data, deadline);
            if (!image.isNull())
                return upright(image, m_orientation);
        }
        return upright(DecodeJpeg(m_data, denominator, deadline), m_orientation);
    }

    QImage decodeWithQt(const QDeadlineTimer& deadline) const
    {
        bool onCanvas = true;
        QImage image = readWithQt(deadline, QImage::Format_Invalid, onCanvas);
        // Should Qt have chosen another pixel format than it announced, it
        // wrote into memory of its own: read again onto zeros in that format.
        if (!onCanvas) {
            const QImage::Format format = image.format();
            image = QImage();
            image = readWithQt(deadline, format, onCanvas);
        }
        return checkedSize(withWholeColourTable(std::move(image)), 1);
    }

    // Qt's BMP reader leaves whatever the memory held in the rows a file
    // ending early does not reach and in the pixels a run-length file skips:
    // it is given a picture of zeros to read into, which it keeps.
    QImage readWithQt(const QDeadlineTimer& deadline, QImage::Format canvasFormat, bool& onCanvas) const
    {
        QByteArray data = m_data.size() < m_fileBytes ? ReadPictureFile(m_path) : m_data;
        DeadlineBuffer buffer(&data, deadline);
        buffer.open(QIODevice::ReadOnly);
        QImageReader reader(&buffer, qtFormatName(m_format));
        reader.setAutoTransform(true);
        QImage image;
        if (m_format == Format::Bmp) {
            image = QImage(m_stored, canvasFormat == QImage::Format_Invalid ? reader.imageFormat() : canvasFormat);
            image.fill(0);
        }
        const uchar* canvas = image.constBits();
        if (!reader.read(&image))
            image = QImage();
        onCanvas = m_format != Format::Bmp || image.constBits() == canvas;
        if (buffer.late())
            throw IOError(DecodeTooLongReason());
        if (image.isNull())
            throw IOError(UndecodableReason(reader.errorString()));
        return image;
    }

    // A decoded picture must have the size its header declared (reduced by factor).
    QImage checkedSize(QImage image, int factor) const
    {
        const QSize declared = ReducedSize(uprightSize(), factor);
        if (image.size() != declared)
            throw IOError(QCoreApplication::translate(
                              "PictureReader", "the file is damaged: it declares %1 x %2 pixels but holds %3 x %4.")
                              .arg(declared.width())
                              .arg(declared.height())
                              .arg(image.width())
                              .arg(image.height()));
        return image;
    }

public:
    // Enough for the headers and palette of any BMP.
    static constexpr qint64 kBmpHeadBytes = 4096;

private:
    QString m_path;
    qint64 m_fileBytes = 0;
    QByteArray m_data;
    std::optional<BmpLayout> m_bmp;
    Format m_format = Format::Unknown;
    QSize m_stored;
    int m_orientation = 1;
    bool m_interlaced = false;
    int m_qtBytesPerPixel = 8;
    JpegHeader m_jpeg;
};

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
    return Picture(path).uprightSize();
}

QImage LoadPicture(const QString& path)
{
    return Picture(path).decode(QSize());
}

Bitmap LoadPictureFitted(const QString& path, int maxSide, Resample filter)
{
    const Picture picture(path);
    const QSize fitted = FittedSize(picture.uprightSize(), maxSide);
    Bitmap bitmap = Bitmap::fromImage(picture.decode(fitted == picture.uprightSize() ? QSize() : fitted));
    bitmap.setAlphaEnabled(false);
    if (fitted != bitmap.size())
        bitmap = Resampled(bitmap, fitted.width(), fitted.height(), filter);
    return bitmap;
}

namespace {

// The size the picture is shrunk to; empty when it is not shrunk.
QSize scaledTarget(const QSize& full, const QSize& bounds)
{
    const bool shrink = !bounds.isEmpty() && (full.width() > bounds.width() || full.height() > bounds.height());
    return shrink ? full.scaled(bounds, Qt::KeepAspectRatio).expandedTo(QSize(1, 1)) : QSize();
}

QImage decodeScaled(const Picture& picture, const QSize& target)
{
    if (target.isEmpty())
        return picture.decode(QSize());
    const QImage image = picture.decode(target, true);
    if (image.size() == target)
        return image;
    return image.scaled(target, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
}

// What making a Picture of the file reads: the whole file, except the
// headers alone of a BMP read row by row.
qint64 bytesReadUpFront(const QString& path)
{
    try {
        const PictureFile file(path);
        const QByteArray head = file.readAll(Picture::kBmpHeadBytes);
        return ReadBmpLayout(head) ? head.size() : file.size();
    } catch (const IOError&) {
        return 0; // reading the picture says why, naming the file
    }
}

void refuseBeyond(const QString& path, qint64 needed, qint64 allowed)
{
    if (needed > allowed)
        fail(path, QCoreApplication::translate("PictureReader",
                                               "a thumbnail of it needs %1 MB of memory, more than the %2 MB allowed.")
                       .arg((needed + (1 << 20) - 1) >> 20)
                       .arg(allowed >> 20));
}

} // namespace

QImage LoadPictureScaled(const QString& path, const QSize& bounds, MemoryBudget* budget)
{
    if (!budget) {
        const Picture picture(path);
        return decodeScaled(picture, scaledTarget(picture.uprightSize(), bounds));
    }
    // The file is read under a reservation for what is read up front; when
    // the decode needs more, that is let go and the whole reserved before
    // reading again (holding one part while waiting for the rest could wait
    // for ever). A picture needing more than the whole budget is refused: it
    // would need that beside whatever else the program holds.
    qint64 reserved = bytesReadUpFront(path);
    for (;;) {
        refuseBeyond(path, reserved, budget->capacity());
        const MemoryBudget::Reservation reservation = budget->reserve(reserved);
        const Picture picture(path);
        const QSize target = scaledTarget(picture.uprightSize(), bounds);
        const qint64 needed = picture.peakBytes(target, true);
        if (needed <= reserved)
            return decodeScaled(picture, target);
        reserved = needed;
    }
}

} // namespace platform
