#pragma once
// Decoding PNG data with libpng row by row: decoding stops once the declared
// rows are read (whatever compressed data follows them is never unpacked), the
// picture can be reduced as its rows arrive, and the decode gives up at its
// deadline. Failures raise IOError with the reason only, for the caller to
// name the file.
#include <QByteArray>
#include <QDeadlineTimer>
#include <QImage>
#include <QSize>

namespace platform {

struct PngHeader {
    QSize size;
    bool interlaced = false;
};

// Reads the header chunk without decoding anything.
[[nodiscard]] PngHeader ReadPngHeader(const QByteArray& data);

// Decodes reduced by the whole factor reduction (1 keeps the size; each
// reduced pixel is the mean of a reduction x reduction block, sides rounded
// up), as Format_RGBA8888 when the file has transparency, else RGBX8888
// (RGB888 at the full size).
// A picture stored row by row is reduced as it is read; an interlaced one
// needs its whole size first, unless the reduction is a multiple of 8 (then
// its first pass alone is read: one pixel of each 8 x 8 block).
[[nodiscard]] QImage DecodePng(const QByteArray& data, int reduction, const QDeadlineTimer& deadline);

// Bytes a decode at that reduction holds at its peak, beyond the file's data.
[[nodiscard]] qint64 PngDecodeBytes(const PngHeader& header, int reduction);

} // namespace platform
