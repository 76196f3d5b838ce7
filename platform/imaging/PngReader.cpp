#include "platform/imaging/PngReader.h"

#include "platform/Exception.h"
#include "platform/imaging/PictureSource.h"
#include "platform/imaging/RowReducer.h"

#include <QCoreApplication>
#include <QtEndian>
#include <csetjmp>
#include <cstring>
#include <memory>
#include <vector>

#include <png.h>

namespace platform {

namespace {

// libpng asks for the data through a callback; this is where the decode is
// stopped: once every row is read (libpng would otherwise unpack whatever
// compressed data follows, which a small file can make take minutes), and
// at the deadline.
struct Source {
    const QByteArray* data = nullptr;
    qsizetype at = 0;
    QDeadlineTimer deadline;
    // Set once the header is read.
    int passes = 0;
    png_uint_32 height = 0;
    bool rowsDone = false;
    bool late = false;
    bool endsEarly = false;
    // libpng's own words for any other failure.
    char message[200]{};
};

struct Decoder {
    png_structp png = nullptr;
    png_infop info = nullptr;
    Source source;
    ~Decoder() { png_destroy_read_struct(&png, info ? &info : nullptr, nullptr); }
};

// Whether libpng has handed out every row: it counts rows within the current
// pass and moves past the seventh pass at the end of an interlaced picture.
bool everyRowRead(png_structp png, const Source& source)
{
    if (source.passes > 1)
        return png_get_current_pass_number(png) >= 7;
    return source.passes == 1 && png_get_current_row_number(png) >= source.height;
}

void readData(png_structp png, png_bytep out, size_t length)
{
    auto* source = static_cast<Source*>(png_get_io_ptr(png));
    if (everyRowRead(png, *source)) {
        source->rowsDone = true;
        png_error(png, "every row is read");
    }
    if (source->deadline.hasExpired()) {
        source->late = true;
        png_error(png, "late");
    }
    if (length > size_t(source->data->size() - source->at)) {
        source->endsEarly = true;
        png_error(png, "ends early");
    }
    std::memcpy(out, source->data->constData() + source->at, length);
    source->at += qsizetype(length);
}

void failWithMessage(png_structp png, png_const_charp message)
{
    auto* source = static_cast<Source*>(png_get_error_ptr(png));
    std::strncpy(source->message, message, sizeof source->message - 1);
    png_longjmp(png, 1);
}

void ignoreWarning(png_structp, png_const_charp) {}

// threeBytes: opaque pixels come as RGB, else with a filler byte (RGBX).
bool start(Decoder& decoder, bool threeBytes, bool& alpha, int& passes)
{
    if (setjmp(png_jmpbuf(decoder.png)))
        return false;
    png_set_user_limits(decoder.png, kMaxPictureSide, kMaxPictureSide);
    png_set_chunk_malloc_max(decoder.png, png_alloc_size_t(kMaxPngAncillaryChunkBytes));
    png_read_info(decoder.png, decoder.info);
    png_set_expand(decoder.png);
    png_set_scale_16(decoder.png);
    png_set_gray_to_rgb(decoder.png);
    alpha = (png_get_color_type(decoder.png, decoder.info) & PNG_COLOR_MASK_ALPHA) != 0
            || png_get_valid(decoder.png, decoder.info, PNG_INFO_tRNS) != 0;
    if (!alpha && !threeBytes)
        png_set_filler(decoder.png, 0xFF, PNG_FILLER_AFTER);
    passes = png_set_interlace_handling(decoder.png);
    png_read_update_info(decoder.png, decoder.info);
    return true;
}

// Reads the rows of the first passes into rows[] (one pointer per picture
// row); onRow follows each row when only one pass is read. rows may repeat
// one buffer when each row is handled by onRow before the next.
template <typename OnRow>
bool readRows(Decoder& decoder, int passes, png_bytep* rows, int height, OnRow onRow)
{
    if (setjmp(png_jmpbuf(decoder.png)))
        return false;
    for (int pass = 0; pass < passes; ++pass) {
        for (int y = 0; y < height; ++y) {
            png_read_row(decoder.png, rows[y], nullptr);
            if (passes == 1)
                onRow(y);
        }
    }
    return true;
}

// The first of the seven passes of an interlaced file holds every eighth
// pixel of every eighth row.
constexpr int kFirstPassStep = 8;

[[noreturn]] void fail(const Decoder& decoder)
{
    if (decoder.source.late)
        throw IOError(DecodeTooLongReason());
    if (decoder.source.endsEarly)
        throw IOError(EndsEarlyReason());
    throw IOError(UndecodableReason(QString::fromLocal8Bit(decoder.source.message)));
}

} // namespace

PngHeader ReadPngHeader(const QByteArray& data)
{
    // Signature (8), then the header chunk: length (4), "IHDR", width, height,
    // depth, colour type, compression, filter, interlace.
    if (!IsPng(data) || data.size() < 33 || data.mid(12, 4) != "IHDR")
        throw IOError(QCoreApplication::translate("PictureReader", "the file is damaged: it has no picture header."));
    PngHeader header;
    const quint32 width = qFromBigEndian<quint32>(data.constData() + 16);
    const quint32 height = qFromBigEndian<quint32>(data.constData() + 20);
    header.size = QSize(int(std::min<quint32>(width, 0x7fffffff)), int(std::min<quint32>(height, 0x7fffffff)));
    header.interlaced = data.at(28) != 0;
    return header;
}

qint64 PngDecodeBytes(const PngHeader& header, int reduction)
{
    const qint64 row = qint64(header.size.width()) * 8 * 3; // libpng's row buffers, 16-bit samples
    if (header.interlaced && reduction % kFirstPassStep == 0)
        return row + RowReducer::WorkingBytes(ReducedSize(header.size, kFirstPassStep), reduction / kFirstPassStep);
    if (header.interlaced)
        return qint64(header.size.width()) * header.size.height() * 4 + row
               + (reduction > 1 ? RowReducer::WorkingBytes(header.size, reduction) : 0);
    return row + RowReducer::WorkingBytes(header.size, reduction);
}

QImage DecodePng(const QByteArray& data, int reduction, const QDeadlineTimer& deadline)
{
    auto decoder = std::make_unique<Decoder>();
    decoder->source.data = &data;
    decoder->source.deadline = deadline;
    decoder->png = png_create_read_struct(PNG_LIBPNG_VER_STRING, &decoder->source, failWithMessage, ignoreWarning);
    if (!decoder->png || !(decoder->info = png_create_info_struct(decoder->png)))
        throw IOError(NotEnoughMemoryReason());
    png_set_read_fn(decoder->png, &decoder->source, readData);

    bool alpha = false;
    int passes = 1;
    // A picture read at its full size is read in the layout it is kept in:
    // an opaque one needs no fourth byte a pixel, which at full size is a
    // third more memory than the picture itself.
    const bool fullSize = reduction <= 1;
    if (!start(*decoder, fullSize, alpha, passes))
        fail(*decoder);
    const QSize size(int(png_get_image_width(decoder->png, decoder->info)),
                     int(png_get_image_height(decoder->png, decoder->info)));
    decoder->source.passes = passes;
    decoder->source.height = png_uint_32(size.height());
    const QImage::Format format = alpha      ? QImage::Format_RGBA8888
                                  : fullSize ? QImage::Format_RGB888
                                             : QImage::Format_RGBX8888;
    // Rows go straight into the picture when it is read whole; else one row
    // buffer feeds the reducer. An interlaced file needs every pass read into
    // the whole picture, unless it is reduced by eights: its first pass then
    // gives one pixel of each 8 x 8 block, and the rest is never read.
    const bool firstPassOnly = passes > 1 && reduction % kFirstPassStep == 0;
    const bool whole = reduction <= 1 || (passes > 1 && !firstPassOnly);
    QImage picture(whole ? size : QSize(size.width(), 1), format);
    if (picture.isNull())
        throw IOError(NotEnoughMemoryReason());
    picture.fill(Qt::black);
    std::vector<png_bytep> rows(size_t(size.height()));
    for (int y = 0; y < size.height(); ++y)
        rows[size_t(y)] = picture.scanLine(whole ? y : 0);
    const QSize sampled = firstPassOnly ? ReducedSize(size, kFirstPassStep) : size;
    RowReducer reducer(whole ? QSize(1, 1) : sampled, firstPassOnly ? reduction / kFirstPassStep : reduction, alpha);
    std::vector<uchar> samples(firstPassOnly ? size_t(sampled.width()) * 4 : 0);
    const auto onRow = [&](int y) {
        if (whole)
            return;
        if (!firstPassOnly) {
            reducer.addRow(picture.constScanLine(0));
        } else if (y % kFirstPassStep == 0) {
            const auto* pixels = reinterpret_cast<const quint32*>(picture.constScanLine(0));
            auto* out = reinterpret_cast<quint32*>(samples.data());
            for (int x = 0; x < sampled.width(); ++x)
                out[x] = pixels[x * kFirstPassStep];
            reducer.addRow(samples.data());
        }
    };
    const bool read = readRows(*decoder, firstPassOnly ? 1 : passes, rows.data(), size.height(), onRow);
    if (!read && !decoder->source.rowsDone)
        fail(*decoder);
    if (!whole)
        return reducer.result();
    return reduction > 1 ? ReducedImage(picture, reduction) : picture;
}

} // namespace platform
