/*
 * Reads only the first (DC) coefficient of each 8 x 8 block from a progressive Huffman JPEG and
 * builds a picture with one pixel per block, an eighth of the stored size each way, rounded up.
 * DcDecoder::run walks the markers and keeps the frame layout, the DC Huffman tables, each table's
 * DC quantiser, the restart interval and the Adobe and JFIF hints. Each DC scan, first or
 * refining, is decoded through BitReader into per-component coefficient arrays; other scans are
 * stepped over. picture then turns the coefficients into samples and converts the colours. A file
 * that run refuses gives a null image, and an expired deadline throws IOError.
 */
#include "platform/imaging/JpegDcReader.h"

#include "platform/Exception.h"
#include "platform/imaging/PictureSource.h"

#include <algorithm>
#include <array>
#include <vector>

namespace platform {

namespace {

// One Huffman table in the canonical form of the JPEG standard (Annex F.2.2.3).
struct HuffmanTable {
    // Set once a DC table has been read into this slot; a first scan that needs an undefined table
    // is skipped.
    bool defined = false;
    // Largest code of each length 1-16, or -1 for a length with no codes; index 17 is a sentinel
    // above every code.
    std::array<int, 18> maxCode{};
    // Index into values of the first code of each length.
    std::array<int, 17> valuePointer{};
    // Smallest code of each length.
    std::array<int, 17> minCode{};
    std::vector<uchar> values;
};

struct Component {
    int id = 0;
    int h = 1;
    int v = 1;
    int quantTable = 0;
    int blocksWide = 0; // padded to whole MCUs
    int blocksHigh = 0;
    // One DC coefficient per block, row by row with blocksWide per row, kept shifted by the point
    // transform until picture scales it.
    std::vector<qint16> dc;
    // Running DC value within a scan, reset at the scan's start and at each restart.
    int predictor = 0;
};

// Entropy-coded bits; a marker ends them (zeros are read past it, as libjpeg does).
class BitReader {
public:
    BitReader(const uchar* data, qsizetype size, qsizetype at) : m_data(data), m_size(size), m_at(at) {}

    // Bits come most significant first; a new byte is fetched once the previous eight are used.
    int bit()
    {
        if (m_count == 0) {
            m_byte = nextByte();
            m_count = 8;
        }
        return (m_byte >> --m_count) & 1;
    }
    int bits(int count)
    {
        int value = 0;
        for (int i = 0; i < count; ++i)
            value = (value << 1) | bit();
        return value;
    }
    // At a restart: the bits left in the byte are padding; the RSTn marker is passed.
    void restart()
    {
        // Zeroing m_count drops the padding bits, and clearing m_atMarker lets reading go on past
        // the marker; fill 0xFF bytes before it are skipped.
        m_count = 0;
        m_atMarker = false;
        while (m_at + 1 < m_size && m_data[m_at] == 0xFF && m_data[m_at + 1] == 0xFF)
            ++m_at;
        if (m_at + 1 < m_size && m_data[m_at] == 0xFF && m_data[m_at + 1] >= 0xD0 && m_data[m_at + 1] <= 0xD7)
            m_at += 2;
    }
    qsizetype position() const { return m_at; }

private:
    // 0xFF 0x00 is a stuffed 0xFF data byte. Any other 0xFF stops the reader at the marker without
    // advancing.
    int nextByte()
    {
        if (m_atMarker || m_at >= m_size)
            return 0;
        const uchar byte = m_data[m_at];
        if (byte != 0xFF) {
            ++m_at;
            return byte;
        }
        if (m_at + 1 < m_size && m_data[m_at + 1] == 0x00) {
            m_at += 2;
            return 0xFF;
        }
        m_atMarker = true;
        return 0;
    }

    const uchar* m_data;
    qsizetype m_size;
    qsizetype m_at;
    int m_byte = 0;
    int m_count = 0;
    bool m_atMarker = false;
};

// Canonical decoding: another bit is read while the code so far exceeds the largest code of its
// length. Example with no codes of length 1 and two of length 2: reading 0 then 1 gives code 1 at
// length 2, index 0 + 1 - 0 = 1, so values[1].
int decodeHuffman(BitReader& reader, const HuffmanTable& table)
{
    int code = reader.bit();
    int length = 1;
    while (length <= 16 && code > table.maxCode[size_t(length)]) {
        code = (code << 1) | reader.bit();
        ++length;
    }
    if (length > 16)
        return 0; // damaged data: read as no change
    const int index = table.valuePointer[size_t(length)] + code - table.minCode[size_t(length)];
    // An index outside the values also reads as 0.
    return index >= 0 && index < int(table.values.size()) ? table.values[size_t(index)] : 0;
}

// Turns size raw bits into a signed difference, with the lower half negative. With size 3, a value
// of 2 gives 2 - 8 + 1 = -5 and a value of 5 stays 5.
int extend(int value, int size)
{
    return size == 0 ? 0 : value < (1 << (size - 1)) ? value - (1 << size) + 1 : value;
}

class DcDecoder {
public:
    DcDecoder(const QByteArray& data, const QDeadlineTimer& deadline)
        : m_data(reinterpret_cast<const uchar*>(data.constData())), m_size(data.size()), m_deadline(deadline)
    {
    }

    // False when the file is not one this decoder reads.
    bool run()
    {
        // Starts past the two-byte start-of-image marker.
        qsizetype at = 2;
        while (at + 4 <= m_size) {
            if (m_data[at] != 0xFF) {
                ++at;
                continue;
            }
            const uchar marker = m_data[at + 1];
            // Repeated 0xFF bytes are fill before a marker.
            if (marker == 0xFF) {
                ++at;
                continue;
            }
            if (marker == 0xD9)
                break;
            // These markers carry no length field.
            if (marker == 0x01 || (marker >= 0xD0 && marker <= 0xD7)) {
                at += 2;
                continue;
            }
            // The length counts its own two bytes, so the body runs from at + 4 to end = at + 2 +
            // length.
            const int length = (m_data[at + 2] << 8) | m_data[at + 3];
            const qsizetype body = at + 4;
            const qsizetype end = at + 2 + length;
            // A damaged or cut-off segment still gives a picture if a frame and at least one scan
            // were read before it.
            if (length < 2 || end > m_size)
                return m_frameRead && m_scansRead > 0;
            switch (marker) {
            case 0xC2:
                if (!readFrame(body, end))
                    return false;
                break;
            case 0xC0: case 0xC1: case 0xC3: case 0xC5: case 0xC6: case 0xC7:
            case 0xC9: case 0xCA: case 0xCB: case 0xCD: case 0xCE: case 0xCF:
                return false; // not progressive Huffman
            case 0xC4:
                readHuffmanTables(body, end);
                break;
            case 0xDB:
                readQuantTables(body, end);
                break;
            case 0xDD:
                // Restart interval in MCUs; 0 means no restarts.
                m_restartInterval = length >= 4 ? (m_data[body] << 8) | m_data[body + 1] : 0;
                break;
            case 0xEE:
                // Byte 11 of the Adobe segment is the colour transform that picture uses to choose
                // RGB, YCbCr or YCCK.
                if (end - body >= 12 && std::equal(m_data + body, m_data + body + 5, "Adobe"))
                    m_adobeTransform = m_data[body + 11];
                break;
            case 0xE0:
                if (end - body >= 5 && std::equal(m_data + body, m_data + body + 5, "JFIF\0"))
                    m_jfif = true;
                break;
            case 0xDA:
                if (!m_frameRead)
                    return false;
                // readScan returns where the next marker starts, past the entropy-coded data, so
                // the loop goes on from there rather than from end.
                at = readScan(body, end);
                continue;
            default:
                break;
            }
            at = end;
        }
        // Reaching the end without a frame refuses the file. A frame with no scans is accepted and
        // its coefficients stay 0.
        return m_frameRead;
    }

    QImage picture() const;
    // A byte count from stored size and component count; its second term is the size of the RGB888
    // picture. Example, 100 x 80 with 3 components: 14 x 11 = 154 blocks, times 3 x 4 x 2 bytes,
    // is 3696, plus 13 x 10 x 3 = 390, for 4086 in all.
    static qint64 bytesFor(const QSize& stored, int components)
    {
        const qint64 blocks = qint64((stored.width() + 15) / 8) * ((stored.height() + 15) / 8);
        return blocks * components * 4 * qint64(sizeof(qint16)) + qint64((stored.width() + 7) / 8) * ((stored.height() + 7) / 8) * 3;
    }

private:
    bool readFrame(qsizetype at, qsizetype end)
    {
        // Only one frame is taken, and only with 8-bit precision.
        if (m_frameRead || end - at < 6 || m_data[at] != 8)
            return false;
        m_height = (m_data[at + 1] << 8) | m_data[at + 2];
        m_width = (m_data[at + 3] << 8) | m_data[at + 4];
        const int count = m_data[at + 5];
        // Only 1, 3 or 4 components are read, and the component table must fit in the segment.
        if ((count != 1 && count != 3 && count != 4) || end - at < 6 + 3 * count || m_width <= 0 || m_height <= 0)
            return false;
        for (int i = 0; i < count; ++i) {
            Component component;
            const qsizetype c = at + 6 + 3 * i;
            component.id = m_data[c];
            component.h = m_data[c + 1] >> 4;
            component.v = m_data[c + 1] & 15;
            component.quantTable = m_data[c + 2] & 3;
            if (component.h < 1 || component.h > 4 || component.v < 1 || component.v > 4)
                return false;
            m_components.push_back(std::move(component));
        }
        for (const Component& component : m_components) {
            m_hMax = std::max(m_hMax, component.h);
            m_vMax = std::max(m_vMax, component.v);
        }
        // Whole MCUs cover the picture. Width 100 with hMax 2 gives (100 + 15) / 16 = 7 MCUs
        // across, so a component with h 2 stores 14 block columns, one more than the picture's 13.
        m_mcusWide = (m_width + 8 * m_hMax - 1) / (8 * m_hMax);
        m_mcusHigh = (m_height + 8 * m_vMax - 1) / (8 * m_vMax);
        for (Component& component : m_components) {
            component.blocksWide = m_mcusWide * component.h;
            component.blocksHigh = m_mcusHigh * component.v;
            component.dc.assign(size_t(component.blocksWide) * size_t(component.blocksHigh), 0);
        }
        m_frameRead = true;
        return true;
    }

    void readHuffmanTables(qsizetype at, qsizetype end)
    {
        // Each table is a class and slot byte, 16 code counts and then the values. Only DC tables
        // (class 0) are built and others are stepped over; a table that overruns the segment ends
        // the reading.
        while (at + 17 <= end) {
            const int tableClass = m_data[at] >> 4;
            const int slot = m_data[at] & 3;
            int total = 0;
            for (int i = 1; i <= 16; ++i)
                total += m_data[at + i];
            if (at + 17 + total > end)
                return;
            if (tableClass == 0) {
                HuffmanTable& table = m_dcTables[size_t(slot)];
                table = HuffmanTable();
                table.defined = true;
                table.values.assign(m_data + at + 17, m_data + at + 17 + total);
                int code = 0;
                int index = 0;
                // Codes of one length are consecutive, and the next length starts at twice the
                // code after the last one.
                for (int length = 1; length <= 16; ++length) {
                    const int count = m_data[at + length];
                    table.valuePointer[size_t(length)] = index;
                    table.minCode[size_t(length)] = code;
                    code += count;
                    index += count;
                    table.maxCode[size_t(length)] = count ? code - 1 : -1;
                    code <<= 1;
                }
                table.maxCode[17] = 0x7FFFFFFF;
            }
            at += 17 + total;
        }
    }

    void readQuantTables(qsizetype at, qsizetype end)
    {
        // Only the first entry of each table, the DC quantiser, is kept; the rest of its 64 one-
        // or two-byte entries is skipped.
        while (at + 1 < end) {
            const bool wide = (m_data[at] >> 4) != 0;
            const int slot = m_data[at] & 3;
            if (wide && at + 2 >= end)
                return;
            m_quantDc[size_t(slot)] = wide ? (m_data[at + 1] << 8) | m_data[at + 2] : m_data[at + 1];
            at += 1 + (wide ? 128 : 64);
        }
    }

    // Decodes a scan of first coefficients, or passes over any other; returns
    // where the next marker is.
    qsizetype readScan(qsizetype at, qsizetype end)
    {
        // Scan header: the component count, then an id and a table byte per component, then
        // spectral start, spectral end and the approximation byte.
        const int count = m_data[at];
        if (end - at < 1 + 2 * count + 3)
            return skipEntropy(end);
        std::vector<Component*> inScan;
        std::vector<int> tables;
        for (int i = 0; i < count; ++i) {
            const int id = m_data[at + 1 + 2 * i];
            for (Component& component : m_components)
                if (component.id == id)
                    inScan.push_back(&component);
            tables.push_back(m_data[at + 2 + 2 * i] >> 4);
        }
        const qsizetype params = at + 1 + 2 * count;
        const int spectralStart = m_data[params];
        const int refining = m_data[params + 2] >> 4;
        const int low = m_data[params + 2] & 15;
        // AC scans (spectral start above 0), scans naming an unknown component and empty scans are
        // skipped to the next marker.
        if (spectralStart != 0 || int(inScan.size()) != count || count == 0)
            return skipEntropy(end);
        // A first scan needs each of its DC tables; a refining scan reads single bits and needs
        // none.
        for (int table : tables)
            if (refining == 0 && !m_dcTables[size_t(table & 3)].defined)
                return skipEntropy(end);
        // The entropy-coded data starts right after the scan header, at end.
        BitReader reader(m_data, m_size, end);
        for (Component* component : inScan)
            component->predictor = 0;
        // In a first scan, the decoded difference is added to the predictor and the sum is stored
        // shifted left by low. In a refining scan, one bit sets bit low. Example: with low 1, a
        // predictor of 5 stores 10, and a later refining bit at low 0 makes it 11.
        const auto block = [&](Component& component, int table, int x, int y) {
            qint16& value = component.dc[size_t(y) * size_t(component.blocksWide) + size_t(x)];
            if (refining == 0) {
                int size = decodeHuffman(reader, m_dcTables[size_t(table & 3)]);
                if (size > 15)
                    size = 0; // damaged data: read as no change
                component.predictor = std::clamp(component.predictor + extend(reader.bits(size), size), -32767, 32767);
                value = qint16(component.predictor * (1 << low));
            } else if (reader.bit()) {
                value = qint16(value | (1 << low));
            }
        };
        int mcu = 0;
        // A restart comes before every m_restartInterval-th MCU except the first; it drops the
        // padding bits and resets each predictor.
        const auto restartIfDue = [&] {
            if (m_restartInterval > 0 && mcu > 0 && mcu % m_restartInterval == 0) {
                reader.restart();
                for (Component* component : inScan)
                    component->predictor = 0;
            }
        };
        if (count == 1) {
            // One component: its blocks in rows, as far as the picture reaches.
            Component& component = *inScan[0];
            // Non-interleaved scans cover only the blocks the picture reaches. Width 100 with h
            // and hMax both 2 gives 100 samples and 13 block columns, while 14 are stored.
            const int columns = ((m_width * component.h + m_hMax - 1) / m_hMax + 7) / 8;
            const int rows = ((m_height * component.v + m_vMax - 1) / m_vMax + 7) / 8;
            // The deadline is checked after each row of blocks.
            for (int y = 0; y < rows; ++y, checkDeadline())
                for (int x = 0; x < columns; ++x, ++mcu) {
                    restartIfDue();
                    block(component, tables[0], x, y);
                }
        } else {
            // Interleaved scans take h x v blocks of each component in turn within every MCU.
            for (int my = 0; my < m_mcusHigh; ++my, checkDeadline())
                for (int mx = 0; mx < m_mcusWide; ++mx, ++mcu) {
                    restartIfDue();
                    for (int i = 0; i < count; ++i) {
                        Component& component = *inScan[size_t(i)];
                        for (int v = 0; v < component.v; ++v)
                            for (int h = 0; h < component.h; ++h)
                                block(component, tables[size_t(i)], mx * component.h + h, my * component.v + v);
                    }
                }
        }
        ++m_scansRead;
        // Decoding can stop before the marker, so the next marker is sought from where the reader
        // stopped.
        return skipEntropy(reader.position());
    }

    // The position of the next marker that is not a restart.
    qsizetype skipEntropy(qsizetype at) const
    {
        // Stuffed 0xFF 0x00 pairs and restart markers belong to the entropy data. 0xFF 0xFF
        // advances one byte, so the second 0xFF is checked again. With no marker left, the file's
        // end is returned.
        while (at + 1 < m_size) {
            if (m_data[at] == 0xFF) {
                const uchar next = m_data[at + 1];
                if (next != 0x00 && next != 0xFF && !(next >= 0xD0 && next <= 0xD7))
                    return at;
                at += next == 0xFF ? 1 : 2;
                continue;
            }
            ++at;
        }
        return m_size;
    }

    void checkDeadline() const
    {
        // The throw leaves run and DecodeJpegDc as an exception rather than as a null image.
        if (m_deadline.hasExpired())
            throw IOError(DecodeTooLongReason());
    }

    const uchar* m_data;
    qsizetype m_size;
    QDeadlineTimer m_deadline;
    bool m_frameRead = false;
    int m_scansRead = 0;
    int m_width = 0;
    int m_height = 0;
    int m_hMax = 1;
    int m_vMax = 1;
    int m_mcusWide = 0;
    int m_mcusHigh = 0;
    int m_restartInterval = 0;
    // Stays -1 when no Adobe segment was seen.
    int m_adobeTransform = -1;
    bool m_jfif = false;
    // A quantiser that is never read stays 1.
    std::array<int, 4> m_quantDc{1, 1, 1, 1};
    std::array<HuffmanTable, 4> m_dcTables;
    std::vector<Component> m_components;
};

uchar clamped(int value)
{
    return uchar(std::clamp(value, 0, 255));
}

// Colours as libjpeg converts them (its tables use 16-bit fixed point).
void yccToRgb(int y, int cb, int cr, uchar* out)
{
    cb -= 128;
    cr -= 128;
    // Fixed point: adding 32768 before the 16-bit shift rounds each product, and clamped limits
    // the result to 0-255.
    out[0] = clamped(y + ((91881 * cr + 32768) >> 16));
    out[1] = clamped(y + ((-22554 * cb - 46802 * cr + 32768) >> 16));
    out[2] = clamped(y + ((116130 * cb + 32768) >> 16));
}

QImage DcDecoder::picture() const
{
    // One pixel per 8 x 8 block, rounded up: 100 x 80 gives 13 x 10.
    const int wide = (m_width + 7) / 8;
    const int high = (m_height + 7) / 8;
    QImage image(wide, high, QImage::Format_RGB888);
    if (image.isNull())
        throw IOError(NotEnoughMemoryReason());
    const int count = int(m_components.size());
    // Three components are read as RGB when the Adobe transform is 0, or when there is neither an
    // Adobe nor a JFIF segment and the ids are 'R', 'G', 'B'. Otherwise they are read as YCbCr.
    const bool rgb = count == 3
                     && (m_adobeTransform == 0
                         || (!m_jfif && m_adobeTransform < 0 && m_components[0].id == 'R' && m_components[1].id == 'G'
                             && m_components[2].id == 'B'));
    // Four components are YCCK only with Adobe transform 2; otherwise they are read as CMYK.
    const bool ycck = count == 4 && m_adobeTransform == 2;
    std::array<int, 4> samples{};
    for (int y = 0; y < high; ++y) {
        uchar* out = image.scanLine(y);
        for (int x = 0; x < wide; ++x, out += 3) {
            for (int c = 0; c < count; ++c) {
                const Component& component = m_components[size_t(c)];
                // A subsampled component is read at its own block: with hMax 2 and h 1, pixel x
                // reads block x / 2.
                const int bx = x * component.h / m_hMax;
                const int by = y * component.v / m_vMax;
                const int coefficient = component.dc[size_t(by) * size_t(component.blocksWide) + size_t(bx)];
                // The DC coefficient times its quantiser, divided by 8 and rounded, gives the
                // block's mean level before the +128 shift. Example: coefficient 10 with quantiser
                // 16 gives (160 + 4) >> 3 = 20, a sample of 148.
                const qint64 scaled = (qint64(coefficient) * m_quantDc[size_t(component.quantTable)] + 4) >> 3;
                samples[size_t(c)] = int(std::clamp<qint64>(scaled + 128, 0, 255));
            }
            if (count == 1) {
                out[0] = out[1] = out[2] = uchar(samples[0]);
            } else if (count == 3) {
                if (rgb) {
                    out[0] = uchar(samples[0]);
                    out[1] = uchar(samples[1]);
                    out[2] = uchar(samples[2]);
                } else {
                    yccToRgb(samples[0], samples[1], samples[2], out);
                }
            } else {
                uchar inks[3] = {uchar(samples[0]), uchar(samples[1]), uchar(samples[2])};
                // YCCK is turned into RGB first, then inverted back into ink values.
                if (ycck) {
                    yccToRgb(samples[0], samples[1], samples[2], inks);
                    for (uchar& ink : inks)
                        ink = uchar(255 - ink);
                }
                // Adobe's files store the inks inverted, as every common reader assumes.
                const int k = samples[3];
                // Each ink is scaled by k / 255.
                for (int i = 0; i < 3; ++i)
                    out[i] = uchar(inks[i] * k / 255);
            }
        }
    }
    return image;
}

} // namespace

QImage DecodeJpegDc(const QByteArray& data, const QDeadlineTimer& deadline)
{
    DcDecoder decoder(data, deadline);
    // A file the decoder refuses gives a null image.
    if (!decoder.run())
        return {};
    return decoder.picture();
}

qint64 JpegDcDecodeBytes(const QSize& stored, int components)
{
    return DcDecoder::bytesFor(stored, components);
}

} // namespace platform
