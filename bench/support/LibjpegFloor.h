#pragma once
// libjpeg-turbo's own encode, the floor the exports are measured against.
#include <QImage>
#include <QString>
#include <cstdio>

#include <jpeglib.h>

namespace benchsupport {

// The export's settings: quality 100, no chroma subsampling, progressive
// scans, JFIF density; straight from the RGB rows to a file.
inline void EncodeWithLibjpeg(const QImage& rgb, const QString& path, int dpi)
{
    std::FILE* file = std::fopen(qPrintable(path), "wb");
    if (!file)
        return;
    jpeg_compress_struct info;
    jpeg_error_mgr errors;
    info.err = jpeg_std_error(&errors);
    jpeg_create_compress(&info);
    jpeg_stdio_dest(&info, file);
    info.image_width = JDIMENSION(rgb.width());
    info.image_height = JDIMENSION(rgb.height());
    info.input_components = 3;
    info.in_color_space = JCS_RGB;
    jpeg_set_defaults(&info);
    jpeg_set_quality(&info, 100, TRUE);
    for (int component = 0; component < info.num_components; ++component) {
        info.comp_info[component].h_samp_factor = 1;
        info.comp_info[component].v_samp_factor = 1;
    }
    jpeg_simple_progression(&info);
    info.density_unit = 1;
    info.X_density = UINT16(dpi);
    info.Y_density = UINT16(dpi);
    jpeg_start_compress(&info, TRUE);
    while (info.next_scanline < info.image_height) {
        JSAMPROW row = const_cast<JSAMPROW>(rgb.constScanLine(int(info.next_scanline)));
        jpeg_write_scanlines(&info, &row, 1);
    }
    jpeg_finish_compress(&info);
    jpeg_destroy_compress(&info);
    std::fclose(file);
}

} // namespace benchsupport
