/*
 * Reads a BMP's headers from its first bytes into a BmpLayout, then decodes the pixel data row by
 * row into a RowReducer, which shrinks the picture as rows arrive. ReadBmpLayout must run first.
 * It rejects layouts it cannot handle, fills in the stride, palette or masks, and corrects the
 * data offset; DecodeBmp relies on those values without checking them again. Uncompressed rows are
 * read one at a time at computed offsets, while run-length data goes forwards through a buffered
 * stream. Each row is expanded to four bytes a pixel (red, green, blue, alpha) before it reaches
 * the reducer, and a deadline is checked as rows pass.
 */
#include "platform/imaging/BmpReader.h"

#include "platform/Exception.h"
#include "platform/imaging/RowReducer.h"

#include <QtEndian>
#include <algorithm>
#include <bit>
#include <cstring>
#include <vector>

namespace platform {

namespace {

// The file header: "BM", file size, two reserved fields, and the data offset at byte 10.
constexpr int kFileHeaderBytes = 14;
constexpr int kRgb = 0;
constexpr int kRle8 = 1;
constexpr int kRle4 = 2;
constexpr int kBitFields = 3;
constexpr qint64 kReadChunk = 64 * 1024;

quint32 u32(const QByteArray& data, int at)
{
    return qFromLittleEndian<quint32>(data.constData() + at);
}

quint16 u16(const QByteArray& data, int at)
{
    return qFromLittleEndian<quint16>(data.constData() + at);
}

// The bit depths each compression value may have. Any other pair, or an unknown compression, is
// refused.
bool compressionFits(int bits, int compression)
{
    switch (compression) {
    case kRgb:
        return bits == 1 || bits == 4 || bits == 8 || bits == 16 || bits == 24 || bits == 32;
    case kRle8:
        return bits == 8;
    case kRle4:
        return bits == 4;
    case kBitFields:
        return bits == 16 || bits == 32;
    default:
        return false;
    }
}

// A mask of up to 8 contiguous bits; wider or broken ones are left to Qt.
bool maskFits(quint32 mask)
{
    if (mask == 0)
        return true;
    // The mask is shifted down to bit 0. It fits when the remainder is all ones: 0x7C00 gives
    // 0x1F, and 0x1F & 0x20 is 0, with 5 bits. 0x0F0F keeps a gap, because 0x0F0F & 0x0F10 is not
    // 0.
    const quint32 low = mask >> std::countr_zero(mask);
    return (low & (low + 1)) == 0 && std::popcount(low) <= 8;
}

// A channel moved to the top of 8 bits, as Qt's reader does (5 bits of 31
// give 248).
uchar channel(quint32 pixel, quint32 mask)
{
    if (mask == 0)
        return 0;
    const quint32 value = (pixel & mask) >> std::countr_zero(mask);
    // The value fills the top bits of the byte and leaves the low ones 0. A 6-bit green of 63
    // under 0x07E0 becomes 63 << 2 = 252.
    return uchar(value << (8 - std::popcount(mask)));
}

bool readMasks(const QByteArray& head, BmpLayout& layout, int headerBytes)
{
    if (layout.compression == kBitFields) {
        // With bit fields, the three colour masks follow the 40-byte part of the info header. The
        // alpha mask comes after them only in the 108- and 124-byte headers.
        if (head.size() < kFileHeaderBytes + 40 + 12)
            return false;
        for (int i = 0; i < 3; ++i)
            layout.masks[size_t(i)] = u32(head, kFileHeaderBytes + 40 + 4 * i);
        if (headerBytes >= 108)
            layout.masks[3] = u32(head, kFileHeaderBytes + 52);
    } else if (layout.bits == 16) {
        // Without bit fields, 16-bit pixels are 5-5-5 and 32-bit ones 8-8-8 with no alpha.
        layout.masks = {0x7C00, 0x03E0, 0x001F, 0};
    } else {
        layout.masks = {0xFF0000, 0xFF00, 0xFF, 0};
    }
    layout.alpha = layout.compression == kBitFields && layout.masks[3] != 0;
    return std::all_of(layout.masks.begin(), layout.masks.end(), maskFits);
}

bool readPalette(const QByteArray& head, BmpLayout& layout, int headerBytes, quint32 coloursUsed)
{
    // A count of 0 means the full palette for the depth. At 8 bits that is 256 entries of 4 bytes
    // starting at byte 54, so head must reach byte 1078.
    const qint64 colours = coloursUsed ? coloursUsed : 1U << layout.bits;
    // The 12-byte OS/2 header stores three-byte entries; the others store four, the last unused.
    const int entry = headerBytes == 12 ? 3 : 4;
    const qint64 start = kFileHeaderBytes + headerBytes;
    if (colours > 256 || start + colours * entry > head.size())
        return false;
    for (int i = 0; i < colours; ++i) {
        const auto* bgr = reinterpret_cast<const uchar*>(head.constData() + start + i * entry);
        layout.palette.append(qRgb(bgr[2], bgr[1], bgr[0]));
    }
    // Data declared to start inside the palette starts after it.
    layout.dataOffset = std::max(layout.dataOffset, start + colours * entry);
    return true;
}

// The file's bytes from an offset on, a chunk at a time.
class ByteStream {
public:
    ByteStream(const PictureFile& file, qint64 offset) : m_file(file), m_offset(offset), m_chunk(size_t(kReadChunk)) {}
    // The next byte, or -1 at the file's end.
    int next()
    {
        // A new 64 KiB chunk is read only when the last one is used up, so the stream moves
        // through the file once.
        if (m_at == m_filled) {
            m_filled = m_file.read(m_offset, reinterpret_cast<char*>(m_chunk.data()), kReadChunk);
            m_offset += m_filled;
            m_at = 0;
            if (m_filled == 0)
                return -1;
        }
        return m_chunk[size_t(m_at++)];
    }

private:
    const PictureFile& m_file;
    qint64 m_offset;
    std::vector<uchar> m_chunk;
    qint64 m_at = 0;
    qint64 m_filled = 0;
};

[[noreturn]] void damaged()
{
    throw IOError(EndsEarlyReason());
}

class RowConverter {
public:
    explicit RowConverter(const BmpLayout& layout) : m_layout(layout) {}

    void fromIndexes(const uchar* indexes, int width, uchar* rgba) const
    {
        for (int x = 0; x < width; ++x, rgba += 4)
            put(indexes[x] < m_layout.palette.size() ? m_layout.palette[indexes[x]] : qRgb(0, 0, 0), rgba);
    }

    void fromStored(const uchar* stored, uchar* rgba, std::vector<uchar>& indexes) const
    {
        const int width = m_layout.size.width();
        switch (m_layout.bits) {
        case 1:
        case 4:
        case 8: {
            const int bits = m_layout.bits;
            const int perByte = 8 / bits;
            const uchar mask = uchar((1 << bits) - 1);
            for (int x = 0; x < width; ++x)
                indexes[size_t(x)] = (stored[x / perByte] >> (8 - bits * (x % perByte + 1))) & mask;
            fromIndexes(indexes.data(), width, rgba);
            return;
        }
        case 24:
            for (int x = 0; x < width; ++x, rgba += 4, stored += 3)
                put(qRgb(stored[2], stored[1], stored[0]), rgba);
            return;
        default: {
            const auto& masks = m_layout.masks;
            const int bytes = m_layout.bits / 8;
            for (int x = 0; x < width; ++x, rgba += 4, stored += bytes) {
                // 16- and 32-bit pixels go through the masks. Alpha is taken from the pixel only
                // when the layout has an alpha mask; otherwise it is opaque.
                const quint32 pixel = bytes == 2 ? qFromLittleEndian<quint16>(stored) : qFromLittleEndian<quint32>(stored);
                rgba[0] = channel(pixel, masks[0]);
                rgba[1] = channel(pixel, masks[1]);
                rgba[2] = channel(pixel, masks[2]);
                rgba[3] = m_layout.alpha ? channel(pixel, masks[3]) : 255;
            }
        }
        }
    }

private:
    static void put(QRgb colour, uchar* rgba)
    {
        rgba[0] = uchar(qRed(colour));
        rgba[1] = uchar(qGreen(colour));
        rgba[2] = uchar(qBlue(colour));
        rgba[3] = 255;
    }

    const BmpLayout& m_layout;
};

void checkDeadline(const QDeadlineTimer& deadline)
{
    if (deadline.hasExpired())
        throw IOError(DecodeTooLongReason());
}

QImage decodeRows(const PictureFile& file, const BmpLayout& layout, RowReducer& reducer, const QDeadlineTimer& deadline)
{
    const RowConverter converter(layout);
    const int height = layout.size.height();
    std::vector<uchar> stored(size_t(layout.stride));
    std::vector<uchar> rgba(size_t(layout.size.width()) * 4);
    std::vector<uchar> indexes(size_t(layout.size.width()));
    for (int y = 0; y < height; ++y) {
        checkDeadline(deadline);
        // Stored bottom-up rows are read last first, so the reducer always gets the picture's top
        // row first.
        const qint64 fileRow = layout.topDown ? y : height - 1 - y;
        const qint64 at = layout.dataOffset + fileRow * layout.stride;
        // One read of exactly one stored row per picture row; a short read means the file ends
        // before its data.
        if (file.read(at, reinterpret_cast<char*>(stored.data()), layout.stride) != layout.stride)
            damaged();
        converter.fromStored(stored.data(), rgba.data(), indexes);
        reducer.addRow(rgba.data());
    }
    return reducer.result();
}

// Run-length encoded rows come bottom-up; a jump leaves pixels of index 0.
QImage decodeRuns(const PictureFile& file, const BmpLayout& layout, RowReducer& reducer, const QDeadlineTimer& deadline)
{
    const RowConverter converter(layout);
    const int width = layout.size.width();
    const int height = layout.size.height();
    const bool nibbles = layout.compression == kRle4;
    // Runs are decoded from the bytes alone, so the stream reads forwards from the data offset
    // without seeking.
    ByteStream in(file, layout.dataOffset);
    std::vector<uchar> indexes(size_t(width), 0);
    std::vector<uchar> rgba(size_t(width) * 4);
    int x = 0;
    int rowsDone = 0;
    // endRow hands the finished row to the reducer in stored order, bottom first. DecodeBmp passes
    // true as the reducer's last argument in this case. The row buffer is then cleared to index 0.
    const auto endRow = [&] {
        converter.fromIndexes(indexes.data(), width, rgba.data());
        reducer.addRow(rgba.data());
        std::fill(indexes.begin(), indexes.end(), uchar(0));
        x = 0;
        ++rowsDone;
        // The deadline is checked every 64 rows, not every row.
        if (rowsDone % 64 == 0)
            checkDeadline(deadline);
    };
    // Pixels past the width are dropped, but x still moves so that later counts stay aligned.
    const auto put = [&](int index) {
        if (x < width)
            indexes[size_t(x)] = uchar(index);
        ++x;
    };
    while (rowsDone < height) {
        const int count = in.next();
        if (count < 0)
            break;
        if (count > 0) {
            const int value = in.next();
            if (value < 0)
                break;
            for (int i = 0; i < count; ++i)
                put(nibbles ? (i % 2 == 0 ? value >> 4 : value & 0x0F) : value);
            continue;
        }
        const int escape = in.next();
        if (escape == 0) {
            endRow();
        } else if (escape == 1 || escape < 0) {
            // End of bitmap, or a stream cut short: the rows still missing are filled with index 0
            // below.
            break;
        } else if (escape == 2) {
            const int right = in.next();
            const int up = in.next();
            if (right < 0 || up < 0)
                break;
            // A delta moves right by the first byte, clamped to the last column, and up by the
            // second. The column is found before any rows are ended because endRow resets x.
            const int column = std::min(x + right, width - 1);
            // A delta never completes the last row; at least one row is left for the loop below.
            for (int i = 0; i < up && rowsDone < height - 1; ++i)
                endRow();
            x = column;
        } else {
            // Absolute mode: escape gives the number of literal pixels. At 4 bits, 5 pixels take 3
            // bytes, and the last low nibble is unused.
            const int bytes = nibbles ? (escape + 1) / 2 : escape;
            for (int i = 0, b = 0; i < bytes; ++i) {
                if ((b = in.next()) < 0)
                    break;
                if (nibbles) {
                    put(b >> 4);
                    if (2 * i + 1 < escape)
                        put(b & 0x0F);
                } else {
                    put(b);
                }
            }
            // Literal runs are padded to an even byte count, so an odd count is followed by a
            // skipped byte.
            if (bytes % 2 == 1)
                in.next();
        }
    }
    while (rowsDone < height)
        endRow();
    return reducer.result();
}

} // namespace

std::optional<BmpLayout> ReadBmpLayout(const QByteArray& head)
{
    // 30 bytes cover the file header, the info header's size field and the 12-byte header's
    // fields.
    if (!head.startsWith("BM") || head.size() < kFileHeaderBytes + 16)
        return std::nullopt;
    const int headerBytes = int(u32(head, kFileHeaderBytes));
    if (headerBytes != 12 && headerBytes != 40 && headerBytes != 108 && headerBytes != 124)
        return std::nullopt;
    if (head.size() < kFileHeaderBytes + headerBytes)
        return std::nullopt;
    BmpLayout layout;
    const int at = kFileHeaderBytes + 4;
    qint64 width = 0;
    qint64 height = 0;
    int planes = 0;
    quint32 coloursUsed = 0;
    if (headerBytes == 12) {
        // OS/2 headers store width and height as signed 16-bit values; the others use signed
        // 32-bit values. A negative height means rows are stored top-down.
        width = qint16(u16(head, at));
        height = qint16(u16(head, at + 2));
        planes = u16(head, at + 4);
        layout.bits = u16(head, at + 6);
    } else {
        width = qint32(u32(head, at));
        height = qint32(u32(head, at + 4));
        planes = u16(head, at + 8);
        layout.bits = u16(head, at + 10);
        // Compression exists only from the 40-byte header on; OS/2 files stay at kRgb.
        layout.compression = int(u32(head, at + 12));
        coloursUsed = u32(head, at + 28);
    }
    layout.topDown = height < 0;
    height = std::abs(height);
    const bool runs = layout.compression == kRle4 || layout.compression == kRle8;
    // Run-length data is accepted only bottom-up.
    if (planes != 1 || width <= 0 || height == 0 || !compressionFits(layout.bits, layout.compression)
        || (runs && layout.topDown))
        return std::nullopt;
    // Palettes after a 108- or 124-byte header are left to Qt.
    if (layout.bits <= 8 && headerBytes > 40)
        return std::nullopt;
    layout.size = QSize(int(width), int(height));
    // The data offset comes from the file header at byte 10. readPalette may move it past the
    // palette.
    layout.dataOffset = u32(head, 10);
    // Rows are padded to a multiple of 4 bytes: width 10 at 24 bits is 240 bits, which becomes
    // (240 + 31) / 32 * 4 = 32 bytes for 30 bytes of pixels.
    layout.stride = (width * layout.bits + 31) / 32 * 4;
    const bool fits = layout.bits <= 8 ? readPalette(head, layout, headerBytes, coloursUsed)
                                       : readMasks(head, layout, headerBytes);
    if (!fits)
        return std::nullopt;
    return layout;
}

QImage DecodeBmp(const PictureFile& file, const BmpLayout& layout, int reduction, const QDeadlineTimer& deadline)
{
    RowReducer reducer(layout.size, reduction, layout.alpha,
                       !layout.topDown && (layout.compression == kRle4 || layout.compression == kRle8));
    // A null image from a new reducer means its memory could not be had, so decoding stops before
    // any reading.
    if (reducer.result().isNull())
        throw IOError(NotEnoughMemoryReason());
    if (layout.compression == kRle4 || layout.compression == kRle8)
        return decodeRuns(file, layout, reducer, deadline);
    return decodeRows(file, layout, reducer, deadline);
}

qint64 BmpDecodeBytes(const BmpLayout& layout, int reduction)
{
    // Memory per buffer: a stored row, 4 bytes a pixel of expanded row plus 1 byte a pixel of
    // indexes, one stream chunk, and what the reducer holds.
    return layout.stride + qint64(layout.size.width()) * 5 + kReadChunk
           + RowReducer::WorkingBytes(layout.size, reduction);
}

} // namespace platform
