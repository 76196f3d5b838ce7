/*
 * Opens picture files and reads their bytes, turning every refusal into an IOError that carries
 * only the reason. PictureFile checks the file once when it is opened; read and readAll then read
 * from the open descriptor at absolute offsets. Apart from reading, the file holds the shared
 * checks made before decoding: the declared size against the pixel and bytes-per-pixel limits, and
 * the PNG chunk walk that drops text chunks. It also supplies the translated reasons and the
 * decode time allowance, which grows with the pixel count.
 */
#include "platform/imaging/PictureSource.h"

#include "platform/Exception.h"
#include "platform/shell/FolderListing.h"

#include <QCoreApplication>
#include <QLoggingCategory>
#include <QtEndian>
#include <algorithm>
#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace platform {

namespace {

Q_LOGGING_CATEGORY(lcPictureReader, "vorlane.imaging.reader")

[[noreturn]] void refuse(const QString& reason)
{
    // Every refusal in this file ends here, so the message the user sees is only the reason.
    throw IOError(reason);
}

[[noreturn]] void refuseOpen(int error)
{
    // Missing paths and permission failures get their own worded reasons. Any other errno falls
    // through to the system's text, followed by a period.
    if (error == ENOENT || error == ENOTDIR)
        refuse(QCoreApplication::translate("PictureReader", "the file does not exist."));
    if (error == EACCES || error == EPERM)
        refuse(QCoreApplication::translate("PictureReader", "the file cannot be read."));
    refuse(QString::fromLocal8Bit(std::strerror(error)) + QLatin1Char('.'));
}

bool isTextChunk(const char* type)
{
    // Compares exactly the four type bytes; the type is not zero-terminated.
    return std::memcmp(type, "tEXt", 4) == 0 || std::memcmp(type, "zTXt", 4) == 0 || std::memcmp(type, "iTXt", 4) == 0;
}

} // namespace

qint64 DecodeAllowanceMs(const QSize& size)
{
    // Negative sides count as zero, and the product is taken in 64 bits. Example: 24 megapixels
    // gives 5000 + 24,000,000 / 250 = 101,000 ms.
    const qint64 pixels = qint64(std::max(size.width(), 0)) * std::max(size.height(), 0);
    return kDecodeAllowanceMs + pixels / kDecodePixelsPerMs;
}

QDeadlineTimer DecodeDeadline(const QSize& size)
{
    return QDeadlineTimer(DecodeAllowanceMs(size));
}

QString NotEnoughMemoryReason()
{
    return QCoreApplication::translate("PictureReader", "not enough memory.");
}

QString EndsEarlyReason()
{
    return QCoreApplication::translate("PictureReader", "the file is damaged: it ends before the picture does.");
}

QString UndecodableReason(const QString& libraryText)
{
    qCWarning(lcPictureReader).noquote() << "The decoder refused the picture:" << libraryText;
    return QCoreApplication::translate("PictureReader", "the file is damaged or cannot be decoded.");
}

QString DecodeTooLongReason()
{
    return QCoreApplication::translate("PictureReader",
                                       "decoding it takes longer than a picture of its size may take.");
}

PictureFile::PictureFile(const QString& path)
{
    // Non-blocking, so that opening a FIFO returns at once; only a regular
    // file is read from.
    m_fd = ::open(NativeFileName(path).constData(), O_RDONLY | O_NONBLOCK | O_CLOEXEC | O_NOCTTY);
    // The constructor has not finished when it throws, so the destructor never runs. Each failure
    // after a successful open therefore closes the descriptor itself first.
    if (m_fd < 0)
        refuseOpen(errno);
    struct stat info {};
    if (::fstat(m_fd, &info) != 0) {
        // errno is saved before close, which may overwrite it.
        const int error = errno;
        ::close(m_fd);
        refuseOpen(error);
    }
    // The size is recorded before the type check, but it is used only once the file is known to be
    // regular.
    m_size = qint64(info.st_size);
    if (!S_ISREG(info.st_mode)) {
        ::close(m_fd);
        refuse(QCoreApplication::translate("PictureReader", "it is not a file but a folder, device or pipe."));
    }
    if (m_size > kMaxPictureFileBytes) {
        ::close(m_fd);
        refuse(QCoreApplication::translate("PictureReader", "the file is larger than %1 MB.")
                   .arg(kMaxPictureFileBytes >> 20));
    }
}

PictureFile::~PictureFile()
{
    ::close(m_fd);
}

qint64 PictureFile::read(qint64 offset, char* out, qint64 length) const
{
    qint64 done = 0;
    while (done < length) {
        // pread reads at an absolute offset without moving a shared file position, which lets this
        // method stay const.
        const ssize_t read = ::pread(m_fd, out + done, size_t(length - done), off_t(offset + done));
        // A read interrupted by a signal is retried.
        if (read < 0 && errno == EINTR)
            continue;
        if (read < 0)
            refuseOpen(errno);
        if (read == 0)
            break; // the file ends here (or shrank meanwhile)
        done += read;
    }
    return done;
}

QByteArray PictureFile::readAll(qint64 maxBytes) const
{
    // The buffer is sized from the size seen at open time, capped by maxBytes. It is then cut to
    // what was actually read, in case the file shrank; if the file grew, the bytes beyond that
    // size are not read.
    QByteArray data(qsizetype(std::min(m_size, maxBytes)), Qt::Uninitialized);
    data.truncate(qsizetype(read(0, data.data(), data.size())));
    return data;
}

QByteArray ReadPictureFile(const QString& path)
{
    return PictureFile(path).readAll();
}

void CheckDeclaredPictureSize(const QSize& size, qint64 fileBytes)
{
    if (size.width() <= 0 || size.height() <= 0)
        refuse(QCoreApplication::translate("PictureReader", "the file declares no picture size."));
    // The pixel count is taken in 64 bits so that two large sides cannot overflow.
    const qint64 pixels = qint64(size.width()) * size.height();
    // The per-side limit is checked before the total pixel count.
    if (size.width() > kMaxPictureSide || size.height() > kMaxPictureSide)
        refuse(QCoreApplication::translate(
                   "PictureReader", "the picture declares %1 x %2 pixels, more than the %3 pixels allowed on a side.")
                   .arg(size.width())
                   .arg(size.height())
                   .arg(kMaxPictureSide));
    if (pixels > kMaxPicturePixels)
        refuse(QCoreApplication::translate(
                   "PictureReader", "the picture declares %1 x %2 pixels, more than the %3 megapixels allowed.")
                   .arg(size.width())
                   .arg(size.height())
                   .arg(kMaxPicturePixels / 1'000'000));
    // Example: 5000 x 5000 is 25,000,000 pixels, which is over the free 16,777,216. A 20,000-byte
    // file allows only 20,480,000 pixels, so it is refused.
    if (pixels > kPixelsFreeOfFileSize && pixels > fileBytes * kMaxPixelsPerFileByte)
        refuse(QCoreApplication::translate(
                   "PictureReader", "the file is damaged: %1 bytes cannot hold a picture of %2 x %3 pixels.")
                   .arg(fileBytes)
                   .arg(size.width())
                   .arg(size.height()));
}

bool IsPng(const QByteArray& data)
{
    // Compares the data's start against the eight-byte PNG signature.
    return data.startsWith("\x89PNG\r\n\x1a\n");
}

QByteArray CheckedPng(const QByteArray& data)
{
    constexpr qsizetype kSignature = 8;
    QByteArray withoutText;
    bool textFound = false;
    // Pass 0 only checks the chunks and looks for text. If no text chunk is found, the input is
    // returned unchanged. Pass 1 repeats the same checks while copying every chunk that is not
    // text.
    for (int pass = 0; pass < 2; ++pass) {
        qsizetype at = kSignature;
        bool ended = false;
        // Each chunk has a length (4 bytes), a type (4 bytes), its data and a CRC (4 bytes), so it
        // ends 12 bytes plus its length after its start.
        while (at + 8 <= data.size()) {
            const quint32 length = qFromBigEndian<quint32>(data.constData() + at);
            const char* type = data.constData() + at + 4;
            const qint64 end = qint64(at) + 12 + length;
            // PNG chunk lengths may not exceed 2^31 - 1. A larger value, or a chunk that runs past
            // the data, is refused.
            if (length > 0x7fffffffU || end > data.size())
                refuse(QCoreApplication::translate(
                    "PictureReader", "the file is damaged: a part of it declares more bytes than the file holds."));
            // Bit 5 of the first type byte marks an ancillary chunk, so the size limit applies
            // only to ancillary chunks. Text chunks are ancillary too, so they are checked against
            // the limit even though they are dropped afterwards.
            if ((type[0] & 0x20) != 0 && length > kMaxPngAncillaryChunkBytes)
                refuse(QCoreApplication::translate("PictureReader",
                                                   "the file holds %1 bytes of extra data, more than the %2 allowed.")
                           .arg(length)
                           .arg(kMaxPngAncillaryChunkBytes));
            if (isTextChunk(type))
                textFound = true;
            else if (pass == 1)
                withoutText.append(data.constData() + at, qsizetype(end - at));
            at = qsizetype(end);
            // IEND is copied before the loop stops, and any bytes after it are left out of the
            // result.
            if (std::memcmp(type, "IEND", 4) == 0) {
                ended = true;
                break;
            }
        }
        // Data without an IEND chunk is refused as cut short.
        if (!ended)
            refuse(EndsEarlyReason());
        if (!textFound)
            return data;
        // Pass 1 output starts with the signature; its chunks are appended after it.
        if (pass == 0)
            withoutText = data.left(kSignature);
    }
    return withoutText;
}

} // namespace platform
