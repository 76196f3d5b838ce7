#pragma once
// Reads a JPEG file back through libjpeg itself, for tests that check what a
// writer put into the file: the stored colour space, sampling, scans, quality
// tables, JFIF density and the decoded pixels.
#include <QImage>
#include <QString>
#include <csetjmp>
#include <cstdio>
#include <vector>

#include <jpeglib.h>

namespace testsupport {

struct JpegFacts {
    bool readable = false;
    QString error;
    bool jfifMarker = false;
    bool progressive = false;
    J_COLOR_SPACE storedColorSpace = JCS_UNKNOWN;
    int components = 0;
    bool fullChroma = false;        // every component sampled 1x1 (4:4:4)
    bool qualityHundred = false;    // every quantisation step is 1
    int densityUnit = -1;           // 1 = dots per inch
    int xDensity = 0;
    int yDensity = 0;
    QImage pixels;                  // decoded by libjpeg to RGB
};

namespace jpegprobe_detail {
struct Errors {
    jpeg_error_mgr base;
    std::jmp_buf jump;
    char message[JMSG_LENGTH_MAX];
};
inline void fail(j_common_ptr info)
{
    auto* errors = reinterpret_cast<Errors*>(info->err);
    (*info->err->format_message)(info, errors->message);
    std::longjmp(errors->jump, 1);
}
inline void collectHeader(const jpeg_decompress_struct& info, JpegFacts& facts)
{
    facts.jfifMarker = info.saw_JFIF_marker;
    facts.progressive = info.progressive_mode;
    facts.storedColorSpace = info.jpeg_color_space;
    facts.components = info.num_components;
    facts.fullChroma = true;
    for (int c = 0; c < info.num_components; ++c)
        facts.fullChroma = facts.fullChroma && info.comp_info[c].h_samp_factor == 1
            && info.comp_info[c].v_samp_factor == 1;
    facts.qualityHundred = true;
    for (int t = 0; t < NUM_QUANT_TBLS; ++t) {
        if (!info.quant_tbl_ptrs[t])
            continue;
        for (int k = 0; k < DCTSIZE2; ++k)
            facts.qualityHundred = facts.qualityHundred && info.quant_tbl_ptrs[t]->quantval[k] == 1;
    }
    facts.densityUnit = info.density_unit;
    facts.xDensity = info.X_density;
    facts.yDensity = info.Y_density;
}
} // namespace jpegprobe_detail

inline JpegFacts ProbeJpeg(const QString& path)
{
    JpegFacts facts;
    FILE* file = std::fopen(path.toLocal8Bit().constData(), "rb");
    if (!file) {
        facts.error = QStringLiteral("cannot open");
        return facts;
    }
    jpeg_decompress_struct info;
    jpegprobe_detail::Errors errors;
    info.err = jpeg_std_error(&errors.base);
    errors.base.error_exit = jpegprobe_detail::fail;
    if (setjmp(errors.jump)) {
        facts.error = QString::fromLocal8Bit(errors.message);
        jpeg_destroy_decompress(&info);
        std::fclose(file);
        return facts;
    }
    jpeg_create_decompress(&info);
    jpeg_stdio_src(&info, file);
    jpeg_read_header(&info, TRUE);
    jpegprobe_detail::collectHeader(info, facts);
    info.out_color_space = JCS_RGB;
    jpeg_start_decompress(&info);
    facts.pixels = QImage(int(info.output_width), int(info.output_height), QImage::Format_RGB888);
    while (info.output_scanline < info.output_height) {
        JSAMPROW row = facts.pixels.scanLine(int(info.output_scanline));
        jpeg_read_scanlines(&info, &row, 1);
    }
    jpeg_finish_decompress(&info);
    jpeg_destroy_decompress(&info);
    std::fclose(file);
    facts.readable = true;
    return facts;
}

} // namespace testsupport
