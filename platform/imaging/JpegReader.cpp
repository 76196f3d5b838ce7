#include "platform/imaging/JpegReader.h"

#include "platform/Exception.h"
#include "platform/imaging/PictureSource.h"

#include <QCoreApplication>
#include <csetjmp>
#include <cstdio>
#include <cstring>
#include <memory>
#include <vector>

#include <jpeglib.h>

namespace platform {

namespace {

// A progressive file may hold any number of scans, each a pass over the whole
// picture: a small file with thousands of them would take minutes. Real
// encoders write about ten.
constexpr int kMaxScans = 500;
// libjpeg-turbo refuses to allocate beyond this; the declared-size checks keep
// honest files far below it (a 120-megapixel progressive file needs 720 MB).
constexpr long kMaxDecoderMemory = 1L << 30;

// libjpeg reports fatal errors through error_exit, which must not return; we
// jump back with the message kept.
struct Decoder {
    jpeg_decompress_struct info{};
    jpeg_error_mgr errors{};
    jpeg_progress_mgr progress{};
    std::jmp_buf jump{};
    char message[JMSG_LENGTH_MAX]{};
    bool created = false;
    QDeadlineTimer deadline = QDeadlineTimer::Forever;
    bool late = false;
    bool tooManyScans = false;

    ~Decoder()
    {
        if (created)
            jpeg_destroy_decompress(&info);
    }
};

// The decompress struct is the decoder's first member.
Decoder* decoderOf(j_common_ptr info)
{
    return reinterpret_cast<Decoder*>(info);
}

void failWithMessage(j_common_ptr info)
{
    Decoder* decoder = decoderOf(info);
    (*info->err->format_message)(info, decoder->message);
    std::longjmp(decoder->jump, 1);
}

// Damaged data gives warnings; the decoder goes on as other viewers do.
void ignoreMessage(j_common_ptr, int) {}

// Called as the decoder goes through the data: stops it past the scan limit
// or the deadline.
void limitScans(j_common_ptr info)
{
    auto* decompress = reinterpret_cast<j_decompress_ptr>(info);
    Decoder* decoder = decoderOf(info);
    if (decoder->deadline.hasExpired()) {
        decoder->late = true;
        std::longjmp(decoder->jump, 1);
    }
    if (decompress->input_scan_number > kMaxScans) {
        decoder->tooManyScans = true;
        std::longjmp(decoder->jump, 1);
    }
}

// Plain C-style bodies: only trivially destructible objects live between a
// setjmp and a possible longjmp. Each returns false with the message set.
bool readHeader(Decoder& decoder, const QByteArray& data)
{
    decoder.info.err = jpeg_std_error(&decoder.errors);
    decoder.errors.error_exit = failWithMessage;
    decoder.errors.emit_message = ignoreMessage;
    if (setjmp(decoder.jump))
        return false;
    jpeg_create_decompress(&decoder.info);
    decoder.created = true;
    decoder.info.mem->max_memory_to_use = kMaxDecoderMemory;
    decoder.progress.progress_monitor = limitScans;
    decoder.info.progress = &decoder.progress;
    jpeg_save_markers(&decoder.info, JPEG_APP0 + 1, 0xFFFF);
    jpeg_mem_src(&decoder.info, reinterpret_cast<const unsigned char*>(data.constData()), static_cast<unsigned long>(data.size()));
    jpeg_read_header(&decoder.info, TRUE);
    return true;
}

bool startDecoding(Decoder& decoder, int denominator)
{
    if (setjmp(decoder.jump))
        return false;
    decoder.info.scale_num = 1;
    decoder.info.scale_denom = static_cast<unsigned int>(denominator);
    const bool cmyk = decoder.info.num_components == 4;
    decoder.info.out_color_space = cmyk ? JCS_CMYK : JCS_RGB;
    jpeg_start_decompress(&decoder.info);
    return true;
}

// Reads the rows into rows[], which holds one pointer per output row; done
// counts the rows written.
bool readRows(Decoder& decoder, JSAMPROW* rows, JDIMENSION& done)
{
    if (setjmp(decoder.jump))
        return false;
    while (done < decoder.info.output_height) {
        const JDIMENSION read = jpeg_read_scanlines(&decoder.info, rows + done, decoder.info.output_height - done);
        if (read == 0)
            break;
        done += read;
    }
    jpeg_abort_decompress(&decoder.info);
    return true;
}

[[noreturn]] void fail(const Decoder& decoder)
{
    if (decoder.late)
        throw IOError(DecodeTooLongReason());
    if (decoder.tooManyScans)
        throw IOError(
            QCoreApplication::translate("PictureReader", "the file holds more than %1 scans.").arg(kMaxScans));
    throw IOError(UndecodableReason(QString::fromLocal8Bit(decoder.message)));
}

// Adobe's CMYK JPEG files store the inks inverted, as every common reader assumes.
void cmykToRgb(QImage& image, const QImage& cmyk)
{
    for (int y = 0; y < image.height(); ++y) {
        const uchar* in = cmyk.constScanLine(y);
        uchar* out = image.scanLine(y);
        for (int x = 0; x < image.width(); ++x, in += 4, out += 3) {
            const int k = in[3];
            out[0] = uchar(in[0] * k / 255);
            out[1] = uchar(in[1] * k / 255);
            out[2] = uchar(in[2] * k / 255);
        }
    }
}

int orientationOf(const jpeg_decompress_struct& info)
{
    for (jpeg_saved_marker_ptr marker = info.marker_list; marker; marker = marker->next) {
        if (marker->marker != JPEG_APP0 + 1)
            continue;
        const int orientation = ExifOrientation(QByteArray::fromRawData(
            reinterpret_cast<const char*>(marker->data), qsizetype(marker->data_length)));
        if (orientation != 1)
            return orientation;
    }
    return 1;
}

} // namespace

int ExifOrientation(const QByteArray& app1)
{
    const auto* bytes = reinterpret_cast<const unsigned char*>(app1.constData());
    const size_t size = size_t(app1.size());
    if (size < 14 || std::memcmp(bytes, "Exif\0\0", 6) != 0)
        return 1;
    const unsigned char* tiff = bytes + 6;
    const size_t length = size - 6;
    const bool little = tiff[0] == 'I' && tiff[1] == 'I';
    if (!little && !(tiff[0] == 'M' && tiff[1] == 'M'))
        return 1;
    const auto u16 = [&](size_t at) {
        return little ? unsigned(tiff[at] | tiff[at + 1] << 8) : unsigned(tiff[at] << 8 | tiff[at + 1]);
    };
    const auto u32 = [&](size_t at) { return little ? u16(at) | size_t(u16(at + 2)) << 16 : size_t(u16(at)) << 16 | u16(at + 2); };
    if (u16(2) != 42)
        return 1;
    const size_t directory = u32(4);
    if (directory + 2 > length)
        return 1;
    const size_t count = u16(directory);
    for (size_t i = 0; i < count; ++i) {
        const size_t entry = directory + 2 + 12 * i;
        if (entry + 12 > length)
            break;
        if (u16(entry) == 0x0112 && u16(entry + 2) == 3) {
            const unsigned value = u16(entry + 8);
            return value >= 1 && value <= 8 ? int(value) : 1;
        }
    }
    return 1;
}

JpegHeader ReadJpegHeader(const QByteArray& data)
{
    auto decoder = std::make_unique<Decoder>();
    if (!readHeader(*decoder, data))
        fail(*decoder);
    JpegHeader header;
    header.stored = QSize(int(decoder->info.image_width), int(decoder->info.image_height));
    header.orientation = orientationOf(decoder->info);
    header.progressive = decoder->info.progressive_mode;
    header.components = decoder->info.num_components;
    header.arithmetic = decoder->info.arith_code;
    for (int i = 0; header.progressive && i < decoder->info.num_components; ++i) {
        const jpeg_component_info& component = decoder->info.comp_info[i];
        header.coefficientBytes += qint64(component.width_in_blocks) * component.height_in_blocks * qint64(sizeof(JBLOCK));
    }
    return header;
}

QImage DecodeJpeg(const QByteArray& data, int denominator, const QDeadlineTimer& deadline)
{
    auto decoder = std::make_unique<Decoder>();
    decoder->deadline = deadline;
    if (!readHeader(*decoder, data) || !startDecoding(*decoder, denominator))
        fail(*decoder);
    const jpeg_decompress_struct& info = decoder->info;
    const bool cmyk = info.out_color_space == JCS_CMYK;
    QImage image(int(info.output_width), int(info.output_height), QImage::Format_RGB888);
    QImage inks = cmyk ? QImage(image.size(), QImage::Format_RGBA8888) : QImage();
    QImage& target = cmyk ? inks : image;
    if (image.isNull() || (cmyk && inks.isNull()))
        throw IOError(NotEnoughMemoryReason());
    std::vector<JSAMPROW> rows(size_t(target.height()));
    for (int y = 0; y < target.height(); ++y)
        rows[size_t(y)] = target.scanLine(y);
    JDIMENSION done = 0;
    if (!readRows(*decoder, rows.data(), done))
        fail(*decoder);
    for (int y = int(done); y < target.height(); ++y)
        std::memset(rows[size_t(y)], 0, size_t(target.bytesPerLine()));
    if (cmyk)
        cmykToRgb(image, inks);
    return image;
}

} // namespace platform
