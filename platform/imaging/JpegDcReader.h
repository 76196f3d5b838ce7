#pragma once
// Reading a progressive JPEG at an eighth of its size from the first
// coefficient of each 8 x 8 block alone. A progressive file's decoder keeps
// every coefficient of the whole picture (a gigabyte for 120 megapixels in
// CMYK) and goes through every scan however small the result; this one reads
// the scans of those first coefficients, skips the others, and keeps two
// bytes a block.
#include <QByteArray>
#include <QDeadlineTimer>
#include <QImage>

namespace platform {

// The picture at 1/8 of its stored size (each side rounded up), in the stored
// orientation, as Format_RGB888, the colours converted as libjpeg converts
// them. A null image when the data is not an 8-bit progressive Huffman-coded
// JPEG with 1, 3 or 4 components, for the caller to use the full decoder.
// Raises IOError past the deadline.
[[nodiscard]] QImage DecodeJpegDc(const QByteArray& data, const QDeadlineTimer& deadline);

// Bytes DecodeJpegDc holds for a picture of that stored size and number of components.
[[nodiscard]] qint64 JpegDcDecodeBytes(const QSize& stored, int components);

} // namespace platform
