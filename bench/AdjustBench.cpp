// Re-running the adjustment chain on a 3000 x 3000 picture, as a slider move does,
// beside its floor: OpenCV alone applying one table per channel from the
// intermediate picture into the shown one and converting that to HLS and back
// (the least a table-driven chain with a hue/saturation/lightness step does).
// The goal is the chain with every step within 1.5 times that floor.
#include "engine/adjust/Adjust.Module.h"
#include "platform/views/HistogramBox.h"
#include "platform/views/LayerView.h"

#include <QApplication>
#include <QColor>
#include <benchmark/benchmark.h>
#include <opencv2/core.hpp>
#include <opencv2/imgproc.hpp>

namespace {

platform::Bitmap gradientPicture(int size)
{
    platform::Bitmap picture(size, size);
    for (int y = 0; y < size; ++y) {
        uchar* row = picture.rgb().scanLine(y);
        for (int x = 0; x < size; ++x) {
            row[3 * x] = uchar(x * 255 / size);
            row[3 * x + 1] = uchar(y * 255 / size);
            row[3 * x + 2] = uchar((x + y) * 127 / size);
        }
    }
    return picture;
}

struct Pipeline {
    platform::LayerView working;
    platform::LayerView original;
    TAdjustModule module;

    explicit Pipeline(bool allSteps)
    {
        module.SetIEVEct(&working);
        module.SetOriginalIEVEct(&original);
        const platform::Bitmap picture = gradientPicture(3000);
        module.AddImage(picture, picture);
        module.InitilizeFilters();
        if (!allSteps)
            return;
        module.SetLevelDownValue(TRGB{10, 10, 10});
        module.SetLevelUpValue(TRGB{240, 240, 240});
        module.SetOutputLevelDownValue(5);
        module.SetOutputLevelUpValue(250);
        module.SetCyan(5);
        module.SetBrightness(3);
        module.SetContrast(10);
        module.SetHue(10);
        module.SetSaturation(5);
        module.SetLightness(2);
    }
};

// A colour-balance slider move with no hue/saturation/lightness step active.
void BM_ChainPointFilters(benchmark::State& state)
{
    Pipeline pipeline(false);
    qint16 value = 0;
    for (auto _ : state)
        pipeline.module.SetCyan(qint16(++value % 50));
}
BENCHMARK(BM_ChainPointFilters)->Unit(benchmark::kMillisecond)->UseRealTime();

// Every step of the chain active, hue/saturation/lightness included.
void BM_ChainAllSteps(benchmark::State& state)
{
    Pipeline pipeline(true);
    qint16 value = 0;
    for (auto _ : state)
        pipeline.module.SetCyan(qint16(++value % 50));
}
BENCHMARK(BM_ChainAllSteps)->Unit(benchmark::kMillisecond)->UseRealTime()->MeasureProcessCPUTime();

// The floor of a chain with every step: one table per channel from the
// intermediate picture into the shown one, then to HLS and back.
void BM_LutAndHlsFloor(benchmark::State& state)
{
    const platform::Bitmap picture = gradientPicture(3000);
    const QImage& rgb = picture.rgb();
    const cv::Mat source(rgb.height(), rgb.width(), CV_8UC3, const_cast<uchar*>(rgb.constBits()),
                         size_t(rgb.bytesPerLine()));
    cv::Mat table(1, 256, CV_8UC3);
    for (int v = 0; v < 256; ++v)
        table.at<cv::Vec3b>(0, v) = cv::Vec3b(uchar(255 - v), uchar(v / 2), uchar(std::min(255, v + 9)));
    cv::Mat shown(source.size(), CV_8UC3), hls(source.size(), CV_8UC3);
    for (auto _ : state) {
        cv::LUT(source, table, shown);
        cv::cvtColor(shown, hls, cv::COLOR_RGB2HLS);
        cv::cvtColor(hls, shown, cv::COLOR_HLS2RGB);
        benchmark::DoNotOptimize(shown.data);
    }
}
BENCHMARK(BM_LutAndHlsFloor)->Unit(benchmark::kMillisecond)->UseRealTime()->MeasureProcessCPUTime();

// A slider move as the levels panel sees it: the chain, then the gray levels
// of the result counted again for the histogram.
void BM_ChainWithHistogram(benchmark::State& state)
{
    Pipeline pipeline(false);
    platform::HistogramBox histogram;
    pipeline.module.SetHistogramBox(&histogram);
    qint16 value = 0;
    for (auto _ : state) {
        pipeline.module.SetCyan(qint16(++value % 50));
        benchmark::DoNotOptimize(histogram.counts());
    }
}
BENCHMARK(BM_ChainWithHistogram)->Unit(benchmark::kMillisecond)->UseRealTime();

} // namespace
