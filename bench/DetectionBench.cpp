// Speed of picture loading, detection and export: a 24-megapixel JPEG (a real
// portrait scaled up, written to a temporary folder at start) loaded and
// scaled down to 3000 pixels, against libjpeg-turbo decoding the same file;
// AutoDetect on that 3000-pixel portrait; a person far away in a 24-megapixel
// photo (eyes 60 pixels apart) loaded and detected; the export of a 35 x 45 mm
// photo at 600 dpi.
#include "tests/support/TestRules.h"
#include "engine/crop/ID.Module.h"
#include "bench/support/BenchPictures.h"
#include "platform/imaging/ImageFile.h"
#include "platform/views/LayerView.h"

#include <QApplication>
#include <QFile>
#include <QImage>
#include <QImageReader>
#include <QPainter>
#include <QTemporaryDir>
#include <benchmark/benchmark.h>
#include <cstdio>
#include <memory>

namespace {

using benchsupport::BigPortraitJpeg;
using benchsupport::PictureFolder;

// The same portrait small in the middle of a 6000 x 4000 frame of its
// background: the eyes (232 pixels apart in the portrait) 60 pixels apart.
QString smallFaceJpeg()
{
    static const QString path = [] {
        const QImage portrait(QStringLiteral(VORLANE_SOURCE_DIR "/tests/fixtures/faces/london_002.jpg"));
        const double scale = 60.0 / 232.0;
        const QImage small = portrait.scaled(portrait.size() * scale, Qt::KeepAspectRatio, Qt::SmoothTransformation);
        QImage frame(6000, 4000, QImage::Format_RGB32);
        frame.fill(portrait.pixelColor(10, 10));
        QPainter painter(&frame);
        painter.drawImage((frame.width() - small.width()) / 2, (frame.height() - small.height()) / 2, small);
        painter.end();
        const QString file = PictureFolder().filePath(QStringLiteral("far-24mp.jpg"));
        frame.save(file, "JPEG", 92);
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
    const QString path = BigPortraitJpeg();
    for (auto _ : state) {
        QImageReader reader(path);
        QImage image = reader.read();
        benchmark::DoNotOptimize(image.bits());
    }
}

void BM_LoadAndFitJpeg(benchmark::State& state)
{
    const QString path = BigPortraitJpeg();
    for (auto _ : state) {
        platform::Bitmap bitmap = platform::LoadPictureFitted(path, 3000, platform::Resample::Bilinear);
        benchmark::DoNotOptimize(bitmap.rgb().bits());
    }
}

// The crop step's load: the fitted picture with the canvas and mask layers
// the crop view shows it over.
void BM_LoadIntoCropModule(benchmark::State& state)
{
    platform::LayerView view;
    TIDModule module;
    setUp(module, view);
    const QString path = BigPortraitJpeg();
    for (auto _ : state)
        module.LoadImageIDFromFile(path);
}

void BM_AutoDetect(benchmark::State& state)
{
    platform::LayerView view;
    TIDModule module;
    setUp(module, view);
    module.LoadImageIDFromFile(BigPortraitJpeg());
    module.CheckIEVisionDLL();
    for (auto _ : state)
        benchmark::DoNotOptimize(module.AutoDetect());
}

// Loading at the work area's largest size and detecting, as a user waits for it.
void BM_LoadAndAutoDetectSmallFace24mp(benchmark::State& state)
{
    platform::LayerView view;
    TIDModule module;
    setUp(module, view);
    const QString path = smallFaceJpeg();
    module.CheckIEVisionDLL();
    for (auto _ : state) {
        module.LoadImageIDFromFile(path);
        benchmark::DoNotOptimize(module.AutoDetect());
    }
}

void BM_ExportPhoto600dpi(benchmark::State& state)
{
    platform::LayerView view;
    TIDModule module;
    setUp(module, view);
    module.LoadImageIDFromFile(BigPortraitJpeg());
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
    module.LoadImageIDFromFile(BigPortraitJpeg());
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
BENCHMARK(BM_LoadIntoCropModule)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(BM_AutoDetect)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(BM_LoadAndAutoDetectSmallFace24mp)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(BM_ExportPhoto600dpi)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(BM_ExportIDHiRes)->Unit(benchmark::kMillisecond)->UseRealTime();
