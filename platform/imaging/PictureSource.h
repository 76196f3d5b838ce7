#pragma once
// Reading a picture file's bytes so that no file can make the program wait or
// balloon, and the checks every picture decoder shares. Failures raise IOError
// with the reason only, for the caller to name the file.
#include <QByteArray>
#include <QDeadlineTimer>
#include <QSize>
#include <QString>

namespace platform {

// Pictures declaring more pixels than this are refused before they are decoded
// (a few hundred bytes of a crafted file can declare gigapixels). 120 megapixels
// covers the largest camera sensors; a side is limited to what a JPEG can hold.
inline constexpr qint64 kMaxPicturePixels = 120'000'000;
inline constexpr int kMaxPictureSide = 65'500;
// A picture may declare up to 4096 x 4096 pixels whatever its file size; beyond
// that, each byte of the file may stand for at most this many pixels. Photos
// take 2 to 200 pixels a byte; a picture that small in its file is a crafted
// decompression bomb.
inline constexpr qint64 kPixelsFreeOfFileSize = 4096LL * 4096;
inline constexpr qint64 kMaxPixelsPerFileByte = 1024;
// Picture files are read whole; none bigger than this.
inline constexpr qint64 kMaxPictureFileBytes = 1LL << 30;
// PNG chunks other than the picture data (colour profiles, metadata) beyond
// this are refused; it is libpng's own limit for what such a chunk may unpack to.
inline constexpr qint64 kMaxPngAncillaryChunkBytes = 8'000'000;

// Every decode may take a fixed allowance plus a time per pixel, so that no
// data a file holds beyond its pixels can keep a decoder going. Honest files
// decode at 30 to 300 megapixels a second on one core of a current machine;
// the rate allowed is over a hundred times below the slowest of those, so that
// a machine twenty or thirty times slower, and busy besides, still reads
// every honest picture (24 megapixels may take 101 s, 120 megapixels 485 s).
inline constexpr qint64 kDecodeAllowanceMs = 5000;
inline constexpr qint64 kDecodePixelsPerMs = 250;
// The time a decode of a picture of that size may take, in milliseconds.
[[nodiscard]] qint64 DecodeAllowanceMs(const QSize& size);
[[nodiscard]] QDeadlineTimer DecodeDeadline(const QSize& size);
// The reasons the readers give, in the user's language: a decode past its
// deadline, memory that cannot be had, a file that ends before its picture.
[[nodiscard]] QString DecodeTooLongReason();
[[nodiscard]] QString NotEnoughMemoryReason();
[[nodiscard]] QString EndsEarlyReason();
// The reason for a failure that a decoding library worded itself: its words
// go to the log, and the user reads in the user's language that the file
// cannot be decoded.
[[nodiscard]] QString UndecodableReason(const QString& libraryText);

// The bytes of the file. Only regular files are read: a link counts as what it
// points to, and a FIFO, device or socket is refused without waiting on it.
[[nodiscard]] QByteArray ReadPictureFile(const QString& path);

// A picture file opened for reading a part at a time, with the same checks.
class PictureFile {
public:
    explicit PictureFile(const QString& path);
    ~PictureFile();
    PictureFile(const PictureFile&) = delete;
    PictureFile& operator=(const PictureFile&) = delete;

    // The file's size when it was opened.
    [[nodiscard]] qint64 size() const { return m_size; }
    // Up to length bytes from offset into out; fewer only at the file's end.
    qint64 read(qint64 offset, char* out, qint64 length) const;
    // The whole file, or its first maxBytes.
    [[nodiscard]] QByteArray readAll(qint64 maxBytes = kMaxPictureFileBytes) const;

private:
    int m_fd = -1;
    qint64 m_size = 0;
};

// Refuses a declared size that is empty, beyond the limits above, or more than
// a file of fileBytes can hold.
void CheckDeclaredPictureSize(const QSize& size, qint64 fileBytes);

// Whether the data starts like a PNG file.
[[nodiscard]] bool IsPng(const QByteArray& data);
// The PNG data with its text chunks left out (nothing here reads them, and a
// thousand compressed ones unpack to gigabytes). Refuses data whose chunks
// declare more bytes than the data holds, or an ancillary chunk beyond the limit.
[[nodiscard]] QByteArray CheckedPng(const QByteArray& data);

} // namespace platform
