// Re-running the adjustment chain on a 3000 x 3000 picture, as a slider move does.
#include "engine/adjust/Adjust.Module.h"
#include "platform/views/HistogramBox.h"
#include "platform/views/LayerView.h"

#include <QApplication>
#include <QColor>
#include <benchmark/benchmark.h>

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
BENCHMARK(BM_ChainAllSteps)->Unit(benchmark::kMillisecond)->UseRealTime();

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
