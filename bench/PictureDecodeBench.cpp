// Cost of loading a photograph as a working copy, side by side with libjpeg-turbo
// doing the least work that gives the same pixels: a 24-megapixel JPEG (a real
// portrait scaled up, written to a temporary folder at start) decoded at half
// scale to 3000 x 2000 RGB. Run on one core (taskset -c N) to compare the two.
#include "bench/support/BenchPictures.h"
#include "platform/imaging/ImageFile.h"

#include <QImage>
#include <benchmark/benchmark.h>
#include <cstdio>
#include <vector>

#include <jpeglib.h>

namespace {

using benchsupport::BigPortraitJpeg;

// libjpeg-turbo alone: read the file, decode at 1/2 into one RGB buffer.
void BM_LibjpegHalfScaleDecode(benchmark::State& state)
{
    const QByteArray path = BigPortraitJpeg().toLocal8Bit();
    for (auto _ : state) {
        FILE* file = std::fopen(path.constData(), "rb");
        jpeg_decompress_struct info;
        jpeg_error_mgr errors;
        info.err = jpeg_std_error(&errors);
        jpeg_create_decompress(&info);
        jpeg_stdio_src(&info, file);
        jpeg_read_header(&info, TRUE);
        info.scale_num = 1;
        info.scale_denom = 2;
        info.out_color_space = JCS_RGB;
        jpeg_start_decompress(&info);
        const size_t stride = size_t(info.output_width) * 3;
        std::vector<unsigned char> pixels(stride * info.output_height);
        while (info.output_scanline < info.output_height) {
            JSAMPROW row = pixels.data() + stride * info.output_scanline;
            jpeg_read_scanlines(&info, &row, 1);
        }
        jpeg_finish_decompress(&info);
        jpeg_destroy_decompress(&info);
        std::fclose(file);
        benchmark::DoNotOptimize(pixels.data());
    }
}

// The working copy the crop step loads: the same file fitted to 3000 pixels.
void BM_LoadPictureFitted3000(benchmark::State& state)
{
    const QString path = BigPortraitJpeg();
    for (auto _ : state) {
        platform::Bitmap bitmap = platform::LoadPictureFitted(path, 3000, platform::Resample::Bilinear);
        benchmark::DoNotOptimize(bitmap.rgb().bits());
    }
}

} // namespace

BENCHMARK(BM_LibjpegHalfScaleDecode)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(BM_LoadPictureFitted3000)->Unit(benchmark::kMillisecond)->UseRealTime();
