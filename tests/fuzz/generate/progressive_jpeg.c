/* Writes a small progressive JPEG of soft gradients to stdout:
 *   progressive_jpeg WIDTH HEIGHT COMPONENTS(1|3|4) RESTART_ROWS SUBSAMPLE(0|1) */
#include <stdio.h>
#include <stdlib.h>
#include <jpeglib.h>

int main(int argc, char** argv)
{
    if (argc != 6)
        return 2;
    const int width = atoi(argv[1]), height = atoi(argv[2]), components = atoi(argv[3]);
    struct jpeg_compress_struct info;
    struct jpeg_error_mgr errors;
    info.err = jpeg_std_error(&errors);
    jpeg_create_compress(&info);
    jpeg_stdio_dest(&info, stdout);
    info.image_width = (JDIMENSION)width;
    info.image_height = (JDIMENSION)height;
    info.input_components = components;
    info.in_color_space = components == 1 ? JCS_GRAYSCALE : components == 3 ? JCS_RGB : JCS_CMYK;
    jpeg_set_defaults(&info);
    if (components == 4)
        jpeg_set_colorspace(&info, JCS_YCCK);
    jpeg_set_quality(&info, 40, TRUE);
    info.restart_in_rows = atoi(argv[4]);
    if (!atoi(argv[5]))
        for (int c = 0; c < info.num_components; ++c)
            info.comp_info[c].h_samp_factor = info.comp_info[c].v_samp_factor = 1;
    jpeg_simple_progression(&info);
    jpeg_start_compress(&info, TRUE);
    unsigned char* row = malloc((size_t)width * components);
    while (info.next_scanline < info.image_height) {
        for (int x = 0; x < width; ++x)
            for (int c = 0; c < components; ++c)
                row[x * components + c] = (unsigned char)((x * (c + 1) + info.next_scanline * (3 - c % 3)) / 4);
        JSAMPROW rows[1] = {row};
        jpeg_write_scanlines(&info, rows, 1);
    }
    jpeg_finish_compress(&info);
    jpeg_destroy_compress(&info);
    free(row);
    return 0;
}
