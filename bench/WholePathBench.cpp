// The whole road of one order on a 24-megapixel camera photo (a real portrait
// scaled up to 6000 x 4000 and written as a JPEG at start): load at the work
// area's largest size (3000 pixels), detect, crop to a 35 x 45 mm passport rule,
// one adjustment, eight copies laid out on the 152 mm band, photo and sheet
// exported as JPEG files. Reports the time of one order and the process's peak
// memory (getrusage ru_maxrss); the goal is under 1.5 s and under 400 MB.
//
// The 24-megapixel file is made by a child process, so that building it does
// not count in the peak memory of this one.
#include "engine/adjust/Adjust.Handoff.h"
#include "engine/adjust/Adjust.Module.h"
#include "engine/crop/ID.Export.h"
#include "engine/crop/ID.Module.h"
#include "engine/layout/Layout.Handoff.h"
#include "engine/layout/Layout.Module.h"
#include "platform/views/LayerView.h"
#include "tests/support/TestRules.h"

#include <QFileInfo>
#include <QImage>
#include <QTemporaryDir>
#include <benchmark/benchmark.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

namespace {

QTemporaryDir& folder()
{
    static QTemporaryDir temporary;
    return temporary;
}

// The camera photo, made once by a forked child that then ends.
QString cameraPhoto()
{
    static const QString path = [] {
        const QString file = folder().filePath(QStringLiteral("camera-24mp.jpg"));
        const pid_t child = fork();
        if (child == 0) {
            const QImage portrait(QStringLiteral(VORLANE_SOURCE_DIR "/tests/fixtures/faces/london_002.jpg"));
            const QImage big = portrait.scaled(6000, 4000, Qt::KeepAspectRatioByExpanding, Qt::SmoothTransformation)
                                   .copy(0, 1000, 6000, 4000);
            _exit(big.save(file, "JPEG", 92) ? 0 : 1);
        }
        int status = 0;
        waitpid(child, &status, 0);
        return file;
    }();
    return path;
}

double peakMegabytes()
{
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    return double(usage.ru_maxrss) / 1024.0; // kilobytes on Linux
}

// The modules of one order, as the work area wires them: the crop module shown
// in a view, the adjust module with its two views, the layout module.
struct Order {
    platform::LayerView cropView;
    platform::LayerView adjustView;
    platform::LayerView originalView;
    platform::LayerView sheetView;
    TIDModule crop;
    TAdjustModule adjust;
    TLayoutModule layout;

    Order()
    {
        cropView.resize(1000, 1000);
        crop.SetImageEnVect(&cropView);
        crop.SetImagePixelMaxSize(3000);
        ApplyCropViewSettings(crop);
        crop.SetIDInformation(PassportRule());
        adjust.SetIEVEct(&adjustView);
        adjust.SetOriginalIEVEct(&originalView);
        layout.SetIEnVect(&sheetView);
        layout.SetPaperBandSize(152);
        layout.SetPaperMarginsTB(6);
        layout.SetPaperMarginsLR(6);
        layout.SetHorizGap(4);
        layout.SetMaxRows(2);
        layout.SetNumOfIds(8);
    }

    // False when a step found nothing to hand on.
    bool run(const QString& photo, const QString& out)
    {
        crop.ResetImageEnVect();
        crop.LoadImageIDFromFile(photo);
        crop.CheckIEVisionDLL();
        if (!crop.AutoDetect())
            return false;
        crop.UpdateMask();
        adjust.AddImage(crop.IntermediateImage(), crop.OriginalImage());
        adjust.InitilizeFilters();
        adjust.SetBrightness(12);
        ReturnAdjustedPicture(adjust, crop);
        if (!GivePhotoToLayout(crop, layout))
            return false;
        layout.ExportID(out + QStringLiteral("/photo.jpg"));
        layout.ExportMultiID(out + QStringLiteral("/sheet.jpg"));
        return true;
    }
};

void BM_WholeOrder24mp(benchmark::State& state)
{
    const QString photo = cameraPhoto();
    if (!QFileInfo::exists(photo)) {
        state.SkipWithError("the 24-megapixel photo could not be made");
        return;
    }
    QTemporaryDir out;
    Order order;
    for (auto _ : state) {
        if (!order.run(photo, out.path())) {
            state.SkipWithError("the order did not reach the export");
            return;
        }
    }
    state.counters["peak_MB"] = peakMegabytes();
    state.counters["sheet_kB"] = double(QFileInfo(out.filePath(QStringLiteral("sheet.jpg"))).size()) / 1024.0;
}

} // namespace

BENCHMARK(BM_WholeOrder24mp)->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(3);
