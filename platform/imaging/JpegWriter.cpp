#include "platform/imaging/JpegWriter.h"

#include "platform/data/FileReplacement.h"

#include <QCoreApplication>
#include <QDir>
#include <csetjmp>
#include <cstdio>
#include <functional>
#include <memory>
#include <vector>

#include <jpeglib.h>

namespace platform {

namespace {

// The file's texts; the context is the struct's own name, which the
// translation tools find however a call is written.
struct JpegWriterText {
    Q_DECLARE_TR_FUNCTIONS(JpegWriterText)
};

constexpr size_t kBufferSize = 64 * 1024;

// libjpeg reports fatal errors through error_exit, which must not return; we
// jump back to the encoder with the message kept in the manager.
struct ErrorManager {
    jpeg_error_mgr base;
    std::jmp_buf jump;
    char message[JMSG_LENGTH_MAX];
    QString fileError; // the file's own message, which names the file, when writing it failed
};

// Destination that streams the compressed data into a file replacement.
struct DeviceDestination {
    jpeg_destination_mgr base;
    FileReplacement* file;
    JOCTET buffer[kBufferSize];
};

void failWithMessage(j_common_ptr info)
{
    auto* errors = reinterpret_cast<ErrorManager*>(info->err);
    (*info->err->format_message)(info, errors->message);
    std::longjmp(errors->jump, 1);
}

void initDestination(j_compress_ptr info)
{
    auto* destination = reinterpret_cast<DeviceDestination*>(info->dest);
    destination->base.next_output_byte = destination->buffer;
    destination->base.free_in_buffer = kBufferSize;
}

// Writes count bytes of the buffer; on failure the reason is kept in the
// error manager and the encoder is left through its jump (outside the catch,
// so that the exception is over before the jump).
void writeOut(j_compress_ptr info, size_t count)
{
    auto* destination = reinterpret_cast<DeviceDestination*>(info->dest);
    auto* errors = reinterpret_cast<ErrorManager*>(info->err);
    bool written = true;
    try {
        destination->file->write(reinterpret_cast<const char*>(destination->buffer), qint64(count));
    } catch (const IOError& error) {
        errors->fileError = error.message();
        written = false;
    }
    if (!written)
        std::longjmp(errors->jump, 1);
}

boolean emptyOutputBuffer(j_compress_ptr info)
{
    writeOut(info, kBufferSize);
    initDestination(info);
    return TRUE;
}

void termDestination(j_compress_ptr info)
{
    const size_t used = kBufferSize - info->dest->free_in_buffer;
    if (used > 0)
        writeOut(info, used);
}

// Gives the encoder row y of the picture: RGB888, three bytes per pixel, red first.
using RowSource = std::function<const uchar*(int y)>;

void configure(jpeg_compress_struct& info, const QSize& size, int dpi)
{
    info.image_width = JDIMENSION(size.width());
    info.image_height = JDIMENSION(size.height());
    info.input_components = 3;
    info.in_color_space = JCS_RGB;
    jpeg_set_defaults(&info); // stores YCbCr, the colour space every JFIF reader expects
    jpeg_set_quality(&info, 100, TRUE);
    for (int component = 0; component < info.num_components; ++component) {
        info.comp_info[component].h_samp_factor = 1;
        info.comp_info[component].v_samp_factor = 1;
    }
    jpeg_simple_progression(&info);
    info.write_JFIF_header = TRUE;
    info.density_unit = 1; // dots per inch
    info.X_density = UINT16(dpi);
    info.Y_density = UINT16(dpi);
}

// Plain C-style body: only trivially destructible objects live between the
// setjmp and a possible longjmp. Returns false with errors.message filled.
bool encode(const QSize& size, const RowSource& rowAt, int dpi, FileReplacement* file, ErrorManager& errors,
            DeviceDestination& destination)
{
    jpeg_compress_struct info;
    info.err = jpeg_std_error(&errors.base);
    errors.base.error_exit = failWithMessage;
    errors.message[0] = '\0';
    if (setjmp(errors.jump)) {
        jpeg_destroy_compress(&info);
        return false;
    }
    jpeg_create_compress(&info);
    destination.file = file;
    destination.base.init_destination = initDestination;
    destination.base.empty_output_buffer = emptyOutputBuffer;
    destination.base.term_destination = termDestination;
    info.dest = &destination.base;
    configure(info, size, dpi);
    jpeg_start_compress(&info, TRUE);
    while (info.next_scanline < info.image_height) {
        JSAMPROW row = const_cast<JSAMPROW>(rowAt(int(info.next_scanline)));
        jpeg_write_scanlines(&info, &row, 1);
    }
    jpeg_finish_compress(&info);
    jpeg_destroy_compress(&info);
    return true;
}

} // namespace

namespace {

void writeRows(const QSize& size, const RowSource& rowAt, FileReplacement& file, int dpi)
{
    const QString shownPath = QDir::toNativeSeparators(file.filePath());
    if (size.isEmpty())
        throw IOError(JpegWriterText::tr("Cannot write %1: the picture is empty.").arg(shownPath));
    if (dpi < 1 || dpi > 65535)
        throw IOError(JpegWriterText::tr("Cannot write %1: the resolution %2 dpi cannot be stored in a JPEG file.")
                          .arg(shownPath, QString::number(dpi)));
    auto errors = std::make_unique<ErrorManager>();
    auto destination = std::make_unique<DeviceDestination>();
    if (!encode(size, rowAt, dpi, &file, *errors, *destination)) {
        file.cancel();
        if (!errors->fileError.isEmpty())
            throw IOError(errors->fileError);
        throw IOError(JpegWriterText::tr("Cannot write %1: %2").arg(shownPath, QString::fromLocal8Bit(errors->message)));
    }
    file.finish();
}

} // namespace

void WriteJpeg(const Bitmap& picture, FileReplacement& file, int dpi)
{
    const QImage& rgb = picture.rgb();
    const QSize size = picture.isEmpty() ? QSize() : picture.size();
    writeRows(size, [&rgb](int y) { return rgb.constScanLine(y); }, file, dpi);
}

void WriteJpeg(const LayerStack& layers, FileReplacement& file, int dpi)
{
    if (!ComposesByRows(layers)) {
        WriteJpeg(ComposeLayers(layers), file, dpi);
        return;
    }
    const QSize size = layers.isEmpty() || layers.layer(0).bitmap.isEmpty() ? QSize() : layers.layer(0).bitmap.size();
    std::vector<uchar> row(size_t(3 * std::max(0, size.width())));
    writeRows(
        size,
        [&](int y) {
            ComposeRow(layers, y, row.data());
            return row.data();
        },
        file, dpi);
}

void WriteJpeg(const Bitmap& picture, const QString& filePath, int dpi)
{
    FileReplacement file(filePath);
    WriteJpeg(picture, file, dpi);
    file.commit();
}

void WriteJpeg(const LayerStack& layers, const QString& filePath, int dpi)
{
    FileReplacement file(filePath);
    WriteJpeg(layers, file, dpi);
    file.commit();
}

} // namespace platform
