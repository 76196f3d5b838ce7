// Arranging and exporting a 152 mm x 300 mm sheet at 600 dpi with 8 copies
// (two rows of four), the size of a long order on the widest band, beside
// libjpeg-turbo's own encode of the same pixels with the export's settings:
// arrange and export together should take at most 1.2 times the encode.
#include "engine/layout/Layout.Module.h"

#include <QGuiApplication>
#include <QTemporaryDir>
#include <benchmark/benchmark.h>

#include "bench/support/LibjpegFloor.h"

namespace {

// 69 x 63.5 mm at 600 dpi: four columns with 6 mm margins and 4 mm gaps make 300 mm.
platform::Bitmap Photo()
{
    platform::Bitmap photo(1630, 1500);
    photo.fill(QColor(0x30, 0x70, 0xB0));
    photo.fillRect(QRect(200, 200, 1200, 1000), QColor(0xE0, 0xC0, 0xA0));
    return photo;
}

void Configure(TLayoutModule& module)
{
    module.SetIDIEBitmap(Photo());
    module.SetPaperBandSize(152);
    module.SetPaperMarginsTB(6);
    module.SetPaperMarginsLR(6);
    module.SetHorizGap(4);
    module.SetMaxRows(2);
    module.SetNumOfIds(8);
    module.SetDpi(600);
}

void BM_ArrangeSheet(benchmark::State& state)
{
    TLayoutModule module;
    Configure(module);
    for (auto _ : state)
        benchmark::DoNotOptimize(module.UpdateAll());
    state.counters["length_mm"] = module.PaperLength();
}

void BM_ExportSheet(benchmark::State& state)
{
    QTemporaryDir dir;
    TLayoutModule module;
    Configure(module);
    for (auto _ : state)
        module.ExportMultiID(dir.filePath("sheet.jpg"));
}

void BM_ArrangeAndExportSheet(benchmark::State& state)
{
    QTemporaryDir dir;
    TLayoutModule module;
    Configure(module);
    for (auto _ : state) {
        module.UpdateAll();
        module.ExportMultiID(dir.filePath("sheet.jpg"));
    }
}

void BM_LibjpegEncodeOfTheSheet(benchmark::State& state)
{
    QTemporaryDir dir;
    TLayoutModule module;
    Configure(module);
    const platform::Bitmap sheet = platform::ComposeLayers(module.Layers());
    for (auto _ : state)
        benchsupport::EncodeWithLibjpeg(sheet.rgb(), dir.filePath("libjpeg.jpg"), module.Dpi());
}

BENCHMARK(BM_LibjpegEncodeOfTheSheet)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_ArrangeSheet)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_ExportSheet)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_ArrangeAndExportSheet)->Unit(benchmark::kMillisecond);

} // namespace
