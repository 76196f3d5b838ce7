/*
 * Builds, in memory, the bytes of small PNG, BMP, PSD and TIFF files and writes progressive JPEG
 * files, each shaped to drive a picture reader through an unusual path: a zlib stream that runs
 * far past its rows, thousands of empty chunks, 16-bit and interlaced rows, run-length rows with
 * jumps, top-down rows or hundreds of scans. The PNG builders feed rows through Deflater and wrap
 * the stream with pngFile and pngChunk. Bmp picks runs or storedRows by compression, and both use
 * colourAt and indexAt for pixel values. The last three functions read and reset this process's
 * resident memory figures in /proc.
 */
#include "CraftedPictures.h"

#include <QFile>
#include <QList>
#include <QtEndian>
#include <algorithm>
#include <cstdio>
#include <vector>

#include <jpeglib.h>
#include <zlib.h>

namespace crafted {

namespace {

// Four bytes with the most significant first, as PNG stores lengths, sizes and checksums.
QByteArray bigEndian32(quint32 value)
{
    QByteArray bytes(4, '\0');
    qToBigEndian(value, bytes.data());
    return bytes;
}

// Only the lowest `bytes` bytes are kept, least significant first, so littleEndian(0x12345678, 2)
// gives 78 56; a negative height cast to quint32 comes out in two's complement.
QByteArray littleEndian(quint32 value, int bytes)
{
    QByteArray result;
    for (int i = 0; i < bytes; ++i)
        result += char((value >> (8 * i)) & 0xFF);
    return result;
}

// The CRC covers the type and the payload but not the length field; an empty payload still gives a
// 12-byte chunk.
QByteArray pngChunk(const char* type, const QByteArray& payload)
{
    const QByteArray typed = QByteArray(type, 4) + payload;
    const auto crc = quint32(crc32(0, reinterpret_cast<const Bytef*>(typed.constData()), uInt(typed.size())));
    return bigEndian32(quint32(payload.size())) + typed + bigEndian32(crc);
}

// The 13-byte header holds width, height, bit depth, colour type (2 is RGB, 6 is RGBA),
// compression and filter method 0, and the interlace flag; the whole stream goes into one IDAT
// chunk.
QByteArray pngFile(const QSize& size, int depth, int colourType, bool interlaced, const QByteArray& idat)
{
    QByteArray header = bigEndian32(quint32(size.width())) + bigEndian32(quint32(size.height()));
    header += char(depth);
    header += char(colourType);
    header += QByteArray(2, '\0'); // deflate, adaptive filters
    header += char(interlaced ? 1 : 0);
    return QByteArray("\x89PNG\r\n\x1a\n") + pngChunk("IHDR", header) + pngChunk("IDAT", idat) + pngChunk("IEND", {});
}

// Compresses what next() hands out, row by row, into one zlib stream.
class Deflater {
public:
    // Level 6; the z_stream must be zeroed before deflateInit so zlib uses its default allocators.
    Deflater() { deflateInit(&m_stream, 6); }
    ~Deflater() { deflateEnd(&m_stream); }
    // Deflate runs until it leaves room in the 64 KiB buffer, since a full buffer may mean more
    // output is pending; with Z_FINISH it also keeps going while input remains. Output piles up in
    // m_output until take().
    void add(const QByteArray& bytes, int flush = Z_NO_FLUSH)
    {
        m_stream.next_in = reinterpret_cast<Bytef*>(const_cast<char*>(bytes.constData()));
        m_stream.avail_in = uInt(bytes.size());
        unsigned char out[65536];
        do {
            m_stream.next_out = out;
            m_stream.avail_out = sizeof out;
            deflate(&m_stream, flush);
            m_output.append(reinterpret_cast<const char*>(out), qsizetype(sizeof out - m_stream.avail_out));
        } while (m_stream.avail_out == 0 || (flush == Z_FINISH && m_stream.avail_in > 0));
    }
    // Swapping hands out all output so far and leaves the buffer empty, so the next take() returns
    // only what later add() calls produced.
    QByteArray take()
    {
        QByteArray taken;
        taken.swap(m_output);
        return taken;
    }

private:
    z_stream m_stream{};
    QByteArray m_output;
};

// Adam7: the rows and columns of the reduced picture of each pass.
struct Pass {
    // Start column and row of the pass, then the steps between its columns and rows in the full
    // picture.
    int x0, y0, dx, dy;
};
constexpr Pass kAdam7[7] = {{0, 0, 8, 8}, {4, 0, 8, 8}, {0, 4, 4, 8}, {2, 0, 4, 4}, {0, 2, 2, 4}, {1, 0, 2, 2}, {0, 1, 1, 2}};

} // namespace

// Writes size of RGB rows, then many 1 MiB blocks of zeros that the rows do not need, in one valid
// zlib stream whose checksum covers every byte it inflates to. Each pixel is x*16, y*16, 128, so
// the first two channels wrap past x or y of 16.
QByteArray PngWithTrailingZeros(const QSize& size, int extraMegabytes)
{
    QByteArray rows;
    for (int y = 0; y < size.height(); ++y) {
        // Filter type 0: the row's bytes are stored as they are.
        rows += '\0';
        for (int x = 0; x < size.width(); ++x)
            rows += QByteArray(1, char(x * 16)) + char(y * 16) + char(128);
    }
    Deflater deflater;
    // A full flush ends on a byte boundary and forgets the history, so whatever follows can be
    // spliced in as it is.
    deflater.add(rows, Z_FULL_FLUSH);
    QByteArray stream = deflater.take();
    // Deflater never finishes, so the checksum for the trailer is kept by hand, starting from
    // Adler-32's initial value 1.
    uLong adler = adler32(1, reinterpret_cast<const Bytef*>(rows.constData()), uInt(rows.size()));
    // After a full flush the compressor starts afresh, so each megabyte of
    // zeros compresses to the same bytes: compress it once, repeat it.
    const QByteArray zeros(1 << 20, '\0');
    const uLong adlerOfZeros = adler32(1, reinterpret_cast<const Bytef*>(zeros.constData()), uInt(zeros.size()));
    deflater.add(zeros, Z_FULL_FLUSH);
    const QByteArray block = deflater.take();
    // extraMegabytes sets the compressed size the zeros add, not their inflated size: with a block
    // of about 1 KiB, 1 megabyte gives about 1000 repeats, which inflate to about 1000 MiB. The
    // max guards against dividing by zero.
    const qint64 repeats = qint64(extraMegabytes) * (1 << 20) / std::max<qsizetype>(block.size(), 1);
    // The extra 64 bytes leave room for the closing block and the checksum.
    stream.reserve(qsizetype(block.size() * repeats + 64));
    for (qint64 i = 0; i < repeats; ++i) {
        stream += block;
        // Folds in the checksum of another 1 MiB of zeros, as if they followed the bytes already
        // counted.
        adler = adler32_combine(adler, adlerOfZeros, z_off_t(zeros.size()));
    }
    stream += QByteArray("\x03\x00", 2); // an empty final block
    // The zlib trailer: the Adler-32 of all inflated bytes, big-endian.
    stream += bigEndian32(quint32(adler));
    return pngFile(size, 8, 2, false, stream);
}

// Inserts zero-length IDAT chunks of 12 bytes each between the header and the real rows, about
// megabytes MiB of them: 1 gives 87381 chunks.
QByteArray PngWithEmptyChunksBeforeRows(const QSize& size, int megabytes)
{
    const QByteArray png = PngRgb8(size);
    // The picture data chunk follows the signature (8) and the header chunk (25).
    constexpr qsizetype kFirstData = 8 + 25;
    const QByteArray empty = pngChunk("IDAT", {});
    const qsizetype count = qsizetype(megabytes) * (1 << 20) / empty.size();
    QByteArray chunks;
    chunks.reserve(count * empty.size());
    for (qsizetype i = 0; i < count; ++i)
        chunks += empty;
    return png.left(kFirstData) + chunks + png.mid(kFirstData);
}

// Two bytes per channel, big-endian, for R, G, B and A; the quint16 casts wrap for large x.
QByteArray Png16Rgba(const QSize& size, bool interlaced)
{
    const auto pixel = [](int x) {
        QByteArray bytes;
        for (quint16 value : {quint16(x * 37), quint16(x * 11), quint16(65535 - x * 5), quint16(40000 + x)})
            bytes += char(value >> 8), bytes += char(value & 0xFF);
        return bytes;
    };
    Deflater deflater;
    std::vector<Pass> passes;
    if (interlaced)
        passes.assign(std::begin(kAdam7), std::end(kAdam7));
    else
        passes.push_back({0, 0, 1, 1});
    for (const Pass& pass : passes) {
        // Rounded-up division gives the pass's columns: width 10 in pass {4, 0, 8, 8} gives (10 -
        // 4 + 7) / 8 = 1, column 4 only. Passes with no pixels hold no rows in the stream, so they
        // are skipped.
        const int width = (size.width() - pass.x0 + pass.dx - 1) / pass.dx;
        const int height = (size.height() - pass.y0 + pass.dy - 1) / pass.dy;
        if (width <= 0 || height <= 0)
            continue;
        // Only the first row of each pass holds real bytes; the rest repeat it through the up
        // filter.
        QByteArray first(1, '\0');
        for (int x = 0; x < width; ++x)
            first += pixel(pass.x0 + x * pass.dx);
        deflater.add(first);
        // Eight bytes per pixel plus the filter byte, all zero differences.
        QByteArray same(1 + width * 8, '\0');
        same[0] = 2; // "up": each row as the one above
        for (int y = 1; y < height; ++y)
            deflater.add(same);
    }
    // Finishing on empty input writes the end of the stream and its checksum.
    deflater.add({}, Z_FINISH);
    return pngFile(size, 16, 6, interlaced, deflater.take());
}

// An all-black 8-bit RGB picture: each row is filter byte 0 and zeros. The qsizetype cast keeps
// the row length from overflowing int for wide pictures.
QByteArray PngRgb8(const QSize& size)
{
    Deflater deflater;
    const QByteArray row(1 + qsizetype(size.width()) * 3, '\0');
    for (int y = 0; y < size.height(); ++y)
        deflater.add(row);
    deflater.add({}, Z_FINISH);
    return pngFile(size, 8, 2, false, deflater.take());
}

// An 8-bit RLE BMP: each row is encoded runs of at most 255 pixels, whose index changes every 255
// columns and every 64 rows. The height is positive, so the first stored row is the bottom one.
QByteArray RleBmp(const QSize& size)
{
    QByteArray palette;
    for (int i = 0; i < 256; ++i)
        palette += QByteArray(1, char(i)) + char(255 - i) + char(i / 2) + '\0';
    QByteArray pixels;
    for (int y = 0; y < size.height(); ++y) {
        for (int x = 0; x < size.width(); x += 255) {
            pixels += char(std::min(255, size.width() - x));
            pixels += char((x / 255 + y / 64) % 256);
        }
        pixels += QByteArray("\x00\x00", 2); // end of line
    }
    pixels += QByteArray("\x00\x01", 2); // end of picture
    // Pixel data starts after the 14-byte file header, the 40-byte info header and the 1024-byte
    // palette.
    const quint32 offset = 14 + 40 + quint32(palette.size());
    QByteArray bmp = "BM" + littleEndian(offset + quint32(pixels.size()), 4) + littleEndian(0, 4) + littleEndian(offset, 4);
    bmp += littleEndian(40, 4) + littleEndian(quint32(size.width()), 4) + littleEndian(quint32(size.height()), 4);
    // 2835 pixels per metre in both directions is about 72 dots per inch.
    bmp += littleEndian(1, 2) + littleEndian(8, 2) + littleEndian(1, 4); // one plane, 8 bits, RLE8
    bmp += littleEndian(quint32(pixels.size()), 4) + littleEndian(2835, 4) + littleEndian(2835, 4);
    // 256 palette colours used, and 0 important colours, meaning all are.
    bmp += littleEndian(256, 4) + littleEndian(0, 4);
    return bmp + palette + pixels;
}

// A 24-bit BMP with negative height, so rows are stored top first: the top half is red and the
// bottom half blue. Rows are padded to four bytes, so width 5 needs 15 bytes and gets a stride of
// 16.
QByteArray TopDownBmp(const QSize& size)
{
    const int stride = (size.width() * 3 + 3) / 4 * 4;
    QByteArray pixels;
    for (int y = 0; y < size.height(); ++y) {
        QByteArray row;
        for (int x = 0; x < size.width(); ++x)
            row += y < size.height() / 2 ? QByteArray("\x00\x00\xFF", 3) : QByteArray("\xFF\x00\x00", 3); // B, G, R
        row += QByteArray(stride - row.size(), '\0');
        pixels += row;
    }
    const quint32 offset = 14 + 40;
    QByteArray bmp = "BM" + littleEndian(offset + quint32(pixels.size()), 4) + littleEndian(0, 4) + littleEndian(offset, 4);
    bmp += littleEndian(40, 4) + littleEndian(quint32(size.width()), 4) + littleEndian(quint32(-size.height()), 4);
    bmp += littleEndian(1, 2) + littleEndian(24, 2) + littleEndian(0, 4);
    bmp += littleEndian(quint32(pixels.size()), 4) + littleEndian(2835, 4) + littleEndian(2835, 4);
    bmp += littleEndian(0, 4) + littleEndian(0, 4);
    return bmp + pixels;
}

namespace {

// The colour a crafted picture has at x, y.
void colourAt(int x, int y, int* rgba)
{
    // Each channel stays within 0 to 255, so it fits a byte and packed() can scale it.
    rgba[0] = (x * 37 + y * 3) % 256;
    rgba[1] = (y * 29 + x) % 256;
    rgba[2] = (x * 11 + y * 17 + 90) % 256;
    rgba[3] = (x * 7 + y * 13 + 40) % 256;
}

// Counts set bits by clearing the lowest one each round: 0x7C00 gives 5.
int bitsOf(quint32 mask)
{
    int count = 0;
    for (; mask; mask &= mask - 1)
        ++count;
    return count;
}

// Counts trailing zero bits: 0x03E0 gives 5; a zero mask gives 0.
int shiftOf(quint32 mask)
{
    int shift = 0;
    while (mask && !(mask & 1U)) {
        mask >>= 1;
        ++shift;
    }
    return shift;
}

// Each channel loses its low bits to fit its mask, then moves into place: red 200 with mask 0x7C00
// is 200 >> 3 = 25, shifted left by 10. Channels whose mask is zero add nothing.
quint32 packed(const int* rgba, const quint32* masks)
{
    quint32 pixel = 0;
    for (int c = 0; c < 4; ++c) {
        if (!masks[c])
            continue;
        pixel |= (quint32(rgba[c]) >> (8 - bitsOf(masks[c]))) << shiftOf(masks[c]);
    }
    return pixel;
}

// Indexes of a palette picture: runs of a few pixels, so that both encoded
// and absolute runs are needed.
int indexAt(int x, int y, int colours)
{
    // For colours above 2, row 0 starts 0, 0, 2, so equal pairs alternate with single pixels.
    return ((x / 3) * 5 + y * 7 + (x % 3 == 2 ? x : 0)) % colours;
}

// Rows are written bottom first. Two or more equal indexes make an encoded run of at most 200.
// Otherwise up to six pixels go into an absolute run, unless fewer than three remain, since counts
// 1 and 2 after a zero byte mean end of picture and jump. Compression 2 packs two indexes per
// byte.
QByteArray runs(const QSize& size, const BmpKind& kind, int colours)
{
    const bool nibbles = kind.compression == 2;
    QByteArray out;
    for (int row = 0; row < size.height(); ++row) {
        const int y = size.height() - 1 - row;
        // With jumps, the jump in row 1 moves five right and one up, so row 2 starts at column 5
        // and leaves its first five pixels unset.
        int x = kind.jumps && row == 2 ? 5 : 0; // where the jump below lands
        if (kind.jumps && row == 1) {
            out += QByteArray("\x00\x02\x05\x01", 4); // five right, one up: this row stays index 0
            continue;
        }
        while (x < size.width()) {
            const int index = indexAt(x, y, colours);
            int same = 1;
            while (x + same < size.width() && same < 200 && indexAt(x + same, y, colours) == index)
                ++same;
            if (same >= 2) {
                out += char(same);
                // In 4-bit runs the byte's two halves alternate, so the same index in both gives a
                // uniform run.
                out += char(nibbles ? (index << 4 | index) : index);
                x += same;
                continue;
            }
            const int count = std::min(size.width() - x, 6);
            if (count < 3) {
                out += char(1);
                // A one-pixel 4-bit run uses only the upper half.
                out += char(nibbles ? index << 4 : index);
                x += 1;
                continue;
            }
            out += '\0';
            out += char(count);
            QByteArray literal;
            for (int i = 0; i < count; ++i) {
                const int value = indexAt(x + i, y, colours);
                if (!nibbles)
                    literal += char(value);
                else if (i % 2 == 0)
                    literal += char(value << 4);
                else
                    literal[literal.size() - 1] = char(literal.back() | value);
            }
            // Absolute runs must end on an even byte count: six 4-bit pixels take 3 bytes and get
            // a fourth.
            if (literal.size() % 2)
                literal += '\0';
            out += literal;
            x += count;
        }
        out += QByteArray("\x00\x00", 2);
    }
    out += QByteArray("\x00\x01", 2);
    return out;
}

QByteArray storedRows(const QSize& size, const BmpKind& kind, int colours)
{
    // Rows round up to four bytes: width 5 at 4 bits is (20 + 31) / 32 * 4 = 4 bytes. The 64-bit
    // stride keeps large pictures from overflowing.
    const qint64 stride = (qint64(size.width()) * kind.bits + 31) / 32 * 4;
    QByteArray out(qsizetype(stride * size.height()), '\0');
    const quint32 rgb16[4] = {0x7C00, 0x03E0, 0x001F, 0};
    // 16-bit pixels use 5-5-5 masks unless compression 3 supplies its own.
    const quint32* masks = kind.compression == 3 ? kind.masks : rgb16;
    for (int row = 0; row < size.height(); ++row) {
        const int y = kind.topDown ? row : size.height() - 1 - row;
        auto* line = reinterpret_cast<uchar*>(out.data() + row * stride);
        for (int x = 0; x < size.width(); ++x) {
            int rgba[4];
            colourAt(x, y, rgba);
            switch (kind.bits) {
            case 1:
            case 4:
            case 8: {
                const int perByte = 8 / kind.bits;
                // Indexes fill each byte from its high bits down: at 4 bits, x = 1 sits at shift 8
                // - 4 * 2 = 0.
                line[x / perByte] |= uchar(indexAt(x, y, colours) << (8 - kind.bits * (x % perByte + 1)));
                break;
            }
            case 16:
                qToLittleEndian(quint16(packed(rgba, masks)), line + 2 * x);
                break;
            case 24:
                // 24-bit pixels are stored blue, green, red.
                line[3 * x] = uchar(rgba[2]), line[3 * x + 1] = uchar(rgba[1]), line[3 * x + 2] = uchar(rgba[0]);
                break;
            default:
                // Any other depth writes four bytes per pixel, as masks or as alpha, red, green,
                // blue.
                qToLittleEndian(kind.compression == 3 ? packed(rgba, kind.masks)
                                                      : quint32(rgba[3] << 24 | rgba[0] << 16 | rgba[1] << 8 | rgba[2]),
                                line + 4 * x);
            }
        }
    }
    return out;
}

} // namespace

QByteArray Bmp(const QSize& size, const BmpKind& kind)
{
    // Depths up to 8 get a palette of kind.colours entries, or 2^bits when that is 0; deeper
    // pictures get none.
    const int colours = kind.bits <= 8 ? (kind.colours ? kind.colours : 1 << kind.bits) : 0;
    QByteArray palette;
    for (int i = 0; i < colours; ++i) {
        palette += char((i * 53 + 20) % 256); // blue
        palette += char((i * 97) % 256);
        palette += char(255 - (i * 31) % 256);
        // The 12-byte header's palette has three bytes per entry; the others have a fourth, zero
        // byte.
        if (kind.headerBytes != 12)
            palette += '\0';
    }
    const bool runLength = kind.compression == 1 || kind.compression == 2;
    const QByteArray pixels = runLength ? runs(size, kind, colours) : storedRows(size, kind, colours);
    QByteArray info = littleEndian(quint32(kind.headerBytes), 4);
    const qint32 height = kind.topDown ? -size.height() : size.height();
    // The 12-byte header stores width and height as 16-bit fields and has no compression field.
    if (kind.headerBytes == 12) {
        info += littleEndian(quint32(size.width()), 2) + littleEndian(quint32(height), 2);
        info += littleEndian(1, 2) + littleEndian(quint32(kind.bits), 2);
    } else {
        info += littleEndian(quint32(size.width()), 4) + littleEndian(quint32(height), 4);
        info += littleEndian(1, 2) + littleEndian(quint32(kind.bits), 2) + littleEndian(quint32(kind.compression), 4);
        info += littleEndian(quint32(pixels.size()), 4) + littleEndian(2835, 4) + littleEndian(2835, 4);
        info += littleEndian(quint32(kind.colours), 4) + littleEndian(0, 4);
        // Masks follow a 40-byte header for compression 3 (red, green, blue); larger headers carry
        // all four, alpha included.
        if (kind.headerBytes >= 108 || kind.compression == 3)
            for (int c = 0; c < (kind.headerBytes >= 108 ? 4 : 3); ++c)
                info += littleEndian(kind.masks[c], 4);
        if (kind.headerBytes >= 108) {
            info += littleEndian(0x73524742, 4); // sRGB
            info += QByteArray(kind.headerBytes - info.size(), '\0');
        }
    }
    // The offset counts the 14-byte file header, info header and palette, and the file size adds
    // the pixels.
    const quint32 offset = 14 + quint32(info.size() + palette.size());
    QByteArray bmp = "BM" + littleEndian(offset + quint32(pixels.size()), 4) + littleEndian(0, 4) + littleEndian(offset, 4);
    return bmp + info + palette + pixels;
}

// A three-channel, 8-bit RGB PSD whose rows are PackBits runs of at most 128 equal bytes.
QByteArray Psd(const QSize& size)
{
    // Each row of each channel packed in runs of up to 128 equal bytes.
    QList<QByteArray> rows;
    for (int channel = 0; channel < 3; ++channel)
        for (int y = 0; y < size.height(); ++y) {
            QByteArray packedRow;
            for (int x = 0; x < size.width(); x += 128) {
                const int count = std::min(128, size.width() - x);
                // As a signed byte, 1 - count is -(count - 1), which repeats the next byte count
                // times: 128 becomes -127.
                packedRow += char(1 - count);
                packedRow += char((x / 128 * 40 + y / 16 + channel * 80) % 256);
            }
            rows << packedRow;
        }
    // Signature, version 1, six reserved bytes, then 3 channels, height and width.
    QByteArray psd = "8BPS";
    psd += QByteArray("\x00\x01", 2) + QByteArray(6, '\0');
    psd += QByteArray("\x00\x03", 2) + bigEndian32(quint32(size.height())) + bigEndian32(quint32(size.width()));
    psd += QByteArray("\x00\x08\x00\x03", 4);  // 8 bits, RGB
    psd += bigEndian32(0) + bigEndian32(0) + bigEndian32(0); // no colour data, resources or layers
    psd += QByteArray("\x00\x01", 2);            // run-length encoded
    // The table holds every row's byte count, big-endian, for each channel in turn, then the rows
    // follow in the same order.
    for (const QByteArray& row : rows)
        psd += char(row.size() >> 8), psd += char(row.size() & 0xFF);
    for (const QByteArray& row : rows)
        psd += row;
    return psd;
}

// A little-endian RGBA TIFF with one deflated strip per row; bits 16 writes each sample low byte
// first and bits 8 keeps only the high byte.
QByteArray TiffRgba(const QSize& size, int bits)
{
    QByteArray row;
    for (int x = 0; x < size.width(); ++x)
        for (quint16 value : {quint16(x % 256 * 37), quint16(x % 256 * 11), quint16(65535 - x % 256 * 5), quint16(40000 + x % 256)}) {
            if (bits == 16)
                row += char(value & 0xFF);
            row += char(value >> 8);
        }
    QList<QByteArray> strips;
    for (int y = 0; y < size.height(); ++y) {
        QByteArray line = row;
        line[0] = char(y); // rows differ, so that each strip is its own
        uLongf length = compressBound(uLong(line.size()));
        QByteArray strip(qsizetype(length), '\0');
        compress2(reinterpret_cast<Bytef*>(strip.data()), &length, reinterpret_cast<const Bytef*>(line.constData()),
                  uLong(line.size()), 6);
        strip.truncate(qsizetype(length));
        strips << strip;
    }
    const int entries = 11;
    const quint32 directory = 8;
    // The directory at offset 8 holds a 2-byte count, 11 entries of 12 bytes and a 4-byte link, so
    // 150 is the first free offset.
    const quint32 afterDirectory = directory + 2 + entries * 12 + 4;
    const quint32 bitsAt = afterDirectory;
    // After the four bits-per-sample values come the strip offsets, then the strip sizes, then the
    // strips.
    const quint32 offsetsAt = bitsAt + 8;
    const quint32 countsAt = offsetsAt + 4 * quint32(strips.size());
    quint32 dataAt = countsAt + 4 * quint32(strips.size());
    QByteArray tiff("II*\0", 4);
    tiff += littleEndian(directory, 4);
    tiff += littleEndian(entries, 2);
    // Type 3 is a 16-bit value and 4 a 32-bit one; one value fits in the entry itself, more sit at
    // the offset it holds.
    const auto entry = [&](int tag, int type, quint32 count, quint32 value) {
        tiff += littleEndian(quint32(tag), 2) + littleEndian(quint32(type), 2) + littleEndian(count, 4) + littleEndian(value, 4);
    };
    // Entries ascend by tag, as TIFF requires.
    entry(256, 4, 1, quint32(size.width()));
    entry(257, 4, 1, quint32(size.height()));
    entry(258, 3, 4, bitsAt);
    entry(259, 3, 1, 8); // deflate
    entry(262, 3, 1, 2); // RGB
    entry(273, 4, quint32(strips.size()), offsetsAt);
    entry(277, 3, 1, 4);
    entry(278, 4, 1, 1);
    entry(279, 4, quint32(strips.size()), countsAt);
    entry(284, 3, 1, 1);
    entry(338, 3, 1, 2); // unassociated alpha
    // A zero link means no more directories.
    tiff += littleEndian(0, 4);
    for (int i = 0; i < 4; ++i)
        tiff += littleEndian(quint32(bits), 2);
    for (const QByteArray& strip : strips) {
        tiff += littleEndian(dataAt, 4);
        dataAt += quint32(strip.size());
    }
    for (const QByteArray& strip : strips)
        tiff += littleEndian(quint32(strip.size()), 4);
    for (const QByteArray& strip : strips)
        tiff += strip;
    return tiff;
}

namespace {

// Writes rows made by fill(y, row) as a progressive JPEG; scans, when given,
// replace libjpeg's own progression.
template <typename Fill>
bool writeJpeg(const QString& path, const QSize& size, J_COLOR_SPACE space, int components, Fill fill,
               const std::vector<jpeg_scan_info>* scans, int restartInterval = 0)
{
    // Only a failed fopen returns false early; libjpeg's standard error handler ends the process
    // on a fatal error.
    FILE* file = std::fopen(QFile::encodeName(path).constData(), "wb");
    if (!file)
        return false;
    jpeg_compress_struct info{};
    jpeg_error_mgr errors{};
    info.err = jpeg_std_error(&errors);
    jpeg_create_compress(&info);
    jpeg_stdio_dest(&info, file);
    info.image_width = JDIMENSION(size.width());
    info.image_height = JDIMENSION(size.height());
    info.input_components = components;
    info.in_color_space = space;
    // Defaults depend on the colour space set above, and the quality, restart interval and scans
    // must come after them.
    jpeg_set_defaults(&info);
    jpeg_set_quality(&info, 80, TRUE);
    info.restart_interval = unsigned(restartInterval);
    if (scans) {
        // libjpeg keeps only the pointer, so scans must outlive the compression.
        info.scan_info = scans->data();
        info.num_scans = int(scans->size());
    } else {
        jpeg_simple_progression(&info);
    }
    jpeg_start_compress(&info, TRUE);
    // One row buffer is reused; fill must write every sample of it each time.
    std::vector<JSAMPLE> row(size_t(size.width()) * size_t(components));
    for (int y = 0; y < size.height(); ++y) {
        fill(y, row.data());
        JSAMPROW rows[1] = {row.data()};
        jpeg_write_scanlines(&info, rows, 1);
    }
    jpeg_finish_compress(&info);
    jpeg_destroy_compress(&info);
    // The result is fclose's, where buffered write errors show.
    return std::fclose(file) == 0;
}

} // namespace

bool WriteProgressiveCmykJpeg(const QString& path, const QSize& size)
{
    const int width = size.width();
    const int height = size.height();
    const auto fill = [width, height](int y, JSAMPLE* row) {
        for (int x = 0; x < width; ++x, row += 4) {
            // x * 255 / width runs from 0 to 254, so cyan falls across the row and magenta down
            // the picture.
            row[0] = JSAMPLE(255 - x * 255 / width);
            row[1] = JSAMPLE(255 - y * 255 / height);
            row[2] = JSAMPLE(200 - (x + y) % 64);
            row[3] = JSAMPLE(230);
        }
    };
    // A null scan list selects libjpeg's simple progression.
    return writeJpeg(path, size, JCS_CMYK, 4, fill, nullptr);
}

bool WriteManyScansJpeg(const QString& path, const QSize& size, int* scanCount, int restartInterval)
{
    std::vector<jpeg_scan_info> scans;
    // The first scan codes the DC values of all three components with one bit held back, and the
    // second refines that bit.
    scans.push_back({3, {0, 1, 2, 0}, 0, 0, 0, 1});
    scans.push_back({3, {0, 1, 2, 0}, 0, 0, 1, 0});
    for (int component = 0; component < 3; ++component) {
        const int planes = component == 0 ? 2 : 1;
        // Each AC coefficient gets its own scan per component, at two held-back bits for component
        // 0 and one for the others, then one refinement per bit: 2 + 63 * 3 + 2 * 63 * 2 = 443
        // scans.
        for (int k = 1; k < 64; ++k) {
            scans.push_back({1, {component, 0, 0, 0}, k, k, 0, planes});
            for (int bit = planes; bit > 0; --bit)
                scans.push_back({1, {component, 0, 0, 0}, k, k, bit, bit - 1});
        }
    }
    if (scanCount)
        *scanCount = int(scans.size());
    const int width = size.width();
    const auto fill = [width](int y, JSAMPLE* row) {
        for (int x = 0; x < width; ++x, row += 3) {
            // A small per-pixel grain from 0 to 22 keeps the high coefficients nonzero, so the
            // scans carry data.
            const int grain = (x * 7919 + y * 104729) % 23;
            row[0] = JSAMPLE((x / 8 + grain) % 256);
            row[1] = JSAMPLE((y / 8 + grain) % 256);
            row[2] = JSAMPLE((x + y) / 16 % 256);
        }
    };
    return writeJpeg(path, size, JCS_RGB, 3, fill, &scans, restartInterval);
}

namespace {

// Finds the line starting with field and turns its kB figure into MiB: "VmHWM:  12345 kB" gives
// about 12.06. It returns 0 when the file cannot be read or the field is absent; readLine returns
// an empty line at the end.
double statusMegabytes(const char* field)
{
    QFile status(QStringLiteral("/proc/self/status"));
    if (!status.open(QIODevice::ReadOnly | QIODevice::Text))
        return 0;
    for (QByteArray line = status.readLine(); !line.isEmpty(); line = status.readLine()) {
        if (line.startsWith(field))
            return line.mid(qsizetype(qstrlen(field))).trimmed().split(' ').first().toDouble() / 1024;
    }
    return 0;
}

} // namespace

double PeakResidentMegabytes()
{
    // The peak resident set since start or since ResetPeakResident.
    return statusMegabytes("VmHWM:");
}

double ResidentMegabytes()
{
    // The resident set at this moment.
    return statusMegabytes("VmRSS:");
}

void ResetPeakResident()
{
    // On Linux, writing 5 to clear_refs resets the peak resident figure to the current one; if the
    // file cannot be opened, nothing changes.
    QFile clear(QStringLiteral("/proc/self/clear_refs"));
    if (clear.open(QIODevice::WriteOnly))
        clear.write("5");
}

} // namespace crafted
