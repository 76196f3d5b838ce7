#include "CraftedPictures.h"

#include <QFile>
#include <QtEndian>
#include <cstdio>
#include <vector>

#include <jpeglib.h>
#include <zlib.h>

namespace crafted {

namespace {

QByteArray bigEndian32(quint32 value)
{
    QByteArray bytes(4, '\0');
    qToBigEndian(value, bytes.data());
    return bytes;
}

QByteArray littleEndian(quint32 value, int bytes)
{
    QByteArray result;
    for (int i = 0; i < bytes; ++i)
        result += char((value >> (8 * i)) & 0xFF);
    return result;
}

QByteArray pngChunk(const char* type, const QByteArray& payload)
{
    const QByteArray typed = QByteArray(type, 4) + payload;
    const auto crc = quint32(crc32(0, reinterpret_cast<const Bytef*>(typed.constData()), uInt(typed.size())));
    return bigEndian32(quint32(payload.size())) + typed + bigEndian32(crc);
}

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
    Deflater() { deflateInit(&m_stream, 6); }
    ~Deflater() { deflateEnd(&m_stream); }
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
    int x0, y0, dx, dy;
};
constexpr Pass kAdam7[7] = {{0, 0, 8, 8}, {4, 0, 8, 8}, {0, 4, 4, 8}, {2, 0, 4, 4}, {0, 2, 2, 4}, {1, 0, 2, 2}, {0, 1, 1, 2}};

} // namespace

QByteArray PngWithTrailingZeros(const QSize& size, int extraMegabytes)
{
    QByteArray rows;
    for (int y = 0; y < size.height(); ++y) {
        rows += '\0';
        for (int x = 0; x < size.width(); ++x)
            rows += QByteArray(1, char(x * 16)) + char(y * 16) + char(128);
    }
    Deflater deflater;
    deflater.add(rows, Z_FULL_FLUSH);
    QByteArray stream = deflater.take();
    uLong adler = adler32(1, reinterpret_cast<const Bytef*>(rows.constData()), uInt(rows.size()));
    // After a full flush the compressor starts afresh, so each megabyte of
    // zeros compresses to the same bytes: compress it once, repeat it.
    const QByteArray zeros(1 << 20, '\0');
    const uLong adlerOfZeros = adler32(1, reinterpret_cast<const Bytef*>(zeros.constData()), uInt(zeros.size()));
    deflater.add(zeros, Z_FULL_FLUSH);
    const QByteArray block = deflater.take();
    const qint64 repeats = qint64(extraMegabytes) * (1 << 20) / std::max<qsizetype>(block.size(), 1);
    stream.reserve(qsizetype(block.size() * repeats + 64));
    for (qint64 i = 0; i < repeats; ++i) {
        stream += block;
        adler = adler32_combine(adler, adlerOfZeros, z_off_t(zeros.size()));
    }
    stream += QByteArray("\x03\x00", 2); // an empty final block
    stream += bigEndian32(quint32(adler));
    return pngFile(size, 8, 2, false, stream);
}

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
        const int width = (size.width() - pass.x0 + pass.dx - 1) / pass.dx;
        const int height = (size.height() - pass.y0 + pass.dy - 1) / pass.dy;
        if (width <= 0 || height <= 0)
            continue;
        QByteArray first(1, '\0');
        for (int x = 0; x < width; ++x)
            first += pixel(pass.x0 + x * pass.dx);
        deflater.add(first);
        QByteArray same(1 + width * 8, '\0');
        same[0] = 2; // "up": each row as the one above
        for (int y = 1; y < height; ++y)
            deflater.add(same);
    }
    deflater.add({}, Z_FINISH);
    return pngFile(size, 16, 6, interlaced, deflater.take());
}

QByteArray PngRgb8(const QSize& size)
{
    Deflater deflater;
    const QByteArray row(1 + qsizetype(size.width()) * 3, '\0');
    for (int y = 0; y < size.height(); ++y)
        deflater.add(row);
    deflater.add({}, Z_FINISH);
    return pngFile(size, 8, 2, false, deflater.take());
}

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
    const quint32 offset = 14 + 40 + quint32(palette.size());
    QByteArray bmp = "BM" + littleEndian(offset + quint32(pixels.size()), 4) + littleEndian(0, 4) + littleEndian(offset, 4);
    bmp += littleEndian(40, 4) + littleEndian(quint32(size.width()), 4) + littleEndian(quint32(size.height()), 4);
    bmp += littleEndian(1, 2) + littleEndian(8, 2) + littleEndian(1, 4); // one plane, 8 bits, RLE8
    bmp += littleEndian(quint32(pixels.size()), 4) + littleEndian(2835, 4) + littleEndian(2835, 4);
    bmp += littleEndian(256, 4) + littleEndian(0, 4);
    return bmp + palette + pixels;
}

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

// Writes rows made by fill(y, row) as a progressive JPEG; scans, when given,
// replace libjpeg's own progression.
template <typename Fill>
bool writeJpeg(const QString& path, const QSize& size, J_COLOR_SPACE space, int components, Fill fill,
               const std::vector<jpeg_scan_info>* scans, int restartInterval = 0)
{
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
    jpeg_set_defaults(&info);
    jpeg_set_quality(&info, 80, TRUE);
    info.restart_interval = unsigned(restartInterval);
    if (scans) {
        info.scan_info = scans->data();
        info.num_scans = int(scans->size());
    } else {
        jpeg_simple_progression(&info);
    }
    jpeg_start_compress(&info, TRUE);
    std::vector<JSAMPLE> row(size_t(size.width()) * size_t(components));
    for (int y = 0; y < size.height(); ++y) {
        fill(y, row.data());
        JSAMPROW rows[1] = {row.data()};
        jpeg_write_scanlines(&info, rows, 1);
    }
    jpeg_finish_compress(&info);
    jpeg_destroy_compress(&info);
    return std::fclose(file) == 0;
}

} // namespace

bool WriteProgressiveCmykJpeg(const QString& path, const QSize& size)
{
    const int width = size.width();
    const int height = size.height();
    const auto fill = [width, height](int y, JSAMPLE* row) {
        for (int x = 0; x < width; ++x, row += 4) {
            row[0] = JSAMPLE(255 - x * 255 / width);
            row[1] = JSAMPLE(255 - y * 255 / height);
            row[2] = JSAMPLE(200 - (x + y) % 64);
            row[3] = JSAMPLE(230);
        }
    };
    return writeJpeg(path, size, JCS_CMYK, 4, fill, nullptr);
}

bool WriteManyScansJpeg(const QString& path, const QSize& size, int* scanCount, int restartInterval)
{
    std::vector<jpeg_scan_info> scans;
    scans.push_back({3, {0, 1, 2, 0}, 0, 0, 0, 1});
    scans.push_back({3, {0, 1, 2, 0}, 0, 0, 1, 0});
    for (int component = 0; component < 3; ++component) {
        const int planes = component == 0 ? 2 : 1;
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
            const int grain = (x * 7919 + y * 104729) % 23;
            row[0] = JSAMPLE((x / 8 + grain) % 256);
            row[1] = JSAMPLE((y / 8 + grain) % 256);
            row[2] = JSAMPLE((x + y) / 16 % 256);
        }
    };
    return writeJpeg(path, size, JCS_RGB, 3, fill, &scans, restartInterval);
}

namespace {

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
    return statusMegabytes("VmHWM:");
}

double ResidentMegabytes()
{
    return statusMegabytes("VmRSS:");
}

void ResetPeakResident()
{
    QFile clear(QStringLiteral("/proc/self/clear_refs"));
    if (clear.open(QIODevice::WriteOnly))
        clear.write("5");
}

} // namespace crafted
