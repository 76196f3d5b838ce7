// Speed of picture loading, detection and export: a 24-megapixel JPEG (a real
// portrait scaled up, written to a temporary folder at start) loaded and
// scaled down to 3000 pixels, against libjpeg-turbo decoding the same file;
// AutoDetect on that 3000-pixel portrait; the export of a 35 x 45 mm photo at
// 600 dpi.
#include "tests/support/TestRules.h"
#include "engine/crop/ID.Module.h"
#include "platform/imaging/ImageFile.h"
#include "platform/views/LayerView.h"

#include <QApplication>
#include <QFile>
#include <QImage>
#include <QImageReader>
#include <QTemporaryDir>
#include <benchmark/benchmark.h>
#include <cstdio>
#include <memory>

namespace {

// Removed when the program ends.
QTemporaryDir& folder()
{
    static QTemporaryDir temporary;
    return temporary;
}

QString bigJpeg()
{
    static const QString path = [] {
        const QImage portrait(QStringLiteral(VORLANE_SOURCE_DIR "/tests/fixtures/faces/london_002.jpg"));
        const QImage big = portrait.scaled(6000, 4000, Qt::KeepAspectRatioByExpanding, Qt::SmoothTransformation)
                               .copy(0, 1000, 6000, 4000);
        const QString file = folder().filePath(QStringLiteral("portrait-24mp.jpg"));
        big.save(file, "JPEG", 92);
        return file;
    }();
    return path;
}

void setUp(TIDModule& module, platform::LayerView& view)
{
    view.resize(1000, 1000);
    module.SetImageEnVect(&view);
    module.SetImagePixelMaxSize(3000);
    ApplyCropViewSettings(module);
    TIDInformation rule = PassportRule();
    rule.DpiResolution = 600;
    module.SetIDInformation(rule);
    module.ResetImageEnVect();
}

// Qt's reader decoding the whole file at full size: libjpeg-turbo's own work.
void BM_DecodeFullJpeg(benchmark::State& state)
{
    const QString path = bigJpeg();
    for (auto _ : state) {
        QImageReader reader(path);
        QImage image = reader.read();
        benchmark::DoNotOptimize(image.bits());
    }
}

void BM_LoadAndFitJpeg(benchmark::State& state)
{
    const QString path = bigJpeg();
    for (auto _ : state) {
        platform::Bitmap bitmap = platform::LoadPictureFitted(path, 3000, platform::Resample::Bilinear);
        benchmark::DoNotOptimize(bitmap.rgb().bits());
    }
}

void BM_AutoDetect(benchmark::State& state)
{
    platform::LayerView view;
    TIDModule module;
    setUp(module, view);
    module.LoadImageIDFromFile(bigJpeg());
    module.CheckIEVisionDLL();
    for (auto _ : state)
        benchmark::DoNotOptimize(module.AutoDetect());
}

void BM_ExportPhoto600dpi(benchmark::State& state)
{
    platform::LayerView view;
    TIDModule module;
    setUp(module, view);
    module.LoadImageIDFromFile(bigJpeg());
    module.AutoDetect();
    platform::LayerStack photoLayers;
    platform::LayerView destination;
    destination.setLayers(&photoLayers);
    for (auto _ : state) {
        photoLayers.clear();
        platform::Bitmap canvas(827, 1063); // 35 x 45 mm at 600 dpi
        canvas.fill(Qt::white);
        photoLayers.add(canvas);
        module.ExportIDForPreview(&destination);
    }
}

void BM_ExportIDHiRes(benchmark::State& state)
{
    platform::LayerView view;
    TIDModule module;
    setUp(module, view);
    module.LoadImageIDFromFile(bigJpeg());
    module.AutoDetect();
    for (auto _ : state) {
        platform::Bitmap drawn;
        module.ExportIDHiRes(drawn);
        benchmark::DoNotOptimize(drawn.rgb().bits());
    }
}

} // namespace

BENCHMARK(BM_DecodeFullJpeg)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(BM_LoadAndFitJpeg)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(BM_AutoDetect)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(BM_ExportPhoto600dpi)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(BM_ExportIDHiRes)->Unit(benchmark::kMillisecond)->UseRealTime();
