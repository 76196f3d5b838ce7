// Thumbnails of crafted pictures that cost a loader time or memory out of
// proportion: a progressive CMYK JPEG of 10950 x 10950, a 16-bit RGBA PNG of
// 8000 x 8000, an RLE BMP of 10950 x 10950, a progressive JPEG with over 400
// scans, a small PNG whose data goes on with compressed zeros, and pictures
// at the loader's limits: an uncompressed 32-bit BMP of 120 megapixels (a
// 480 MB file), a 16-bit RGBA TIFF of 8000 x 8000 and a Photoshop file of
// 10000 x 10000, and two TIFF files whose decoding needs nearly the whole
// shared budget. Each is made into one thumbnail, then the whole folder is listed
// through the thumbnail list with all its workers. Reports the time and the
// process's peak resident memory (the peak is started over before each case;
// "peak_MB" is the whole process, "added_MB" what the case added to it).
#include "engine/rules/Brisolt.ThumbnailModel.h"

#include "CraftedPictures.h"

#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QTemporaryDir>
#include <benchmark/benchmark.h>
#include <sys/wait.h>
#include <unistd.h>

namespace {

const QSize kThumbnailBounds(360, 270);

struct Case {
    const char* name;
    const char* file;
};
const Case kCases[] = {
    {"cmyk_progressive_jpeg_10950", "cmyk.jpg"},
    {"rgba16_png_8000", "rgba16.png"},
    {"rle_bmp_10950", "rle.bmp"},
    {"many_scans_jpeg_4000x3000", "scans.jpg"},
    {"png_16x16_with_4mb_of_zeros", "zeros.png"},
    {"bmp32_10950", "rgb32.bmp"},
    {"tiff16_8000", "rgba16.tif"},
    {"psd_10000", "layered.psd"},
    {"tiff8_8500", "rgba8.tif"},   // just within the shared budget
    {"tiff16_6000", "rgba16-6000.tif"},
};

bool writeFile(const QString& path, const QByteArray& bytes)
{
    QFile file(path);
    return file.open(QIODevice::WriteOnly) && file.write(bytes) == bytes.size();
}

// Made in a child process, so that what making them costs is not in the
// measured process's memory.
struct Folder {
    QTemporaryDir dir;
    bool made = false;

    Folder()
    {
        const pid_t child = ::fork();
        if (child == 0) {
            const bool ok = crafted::WriteProgressiveCmykJpeg(dir.filePath("cmyk.jpg"), QSize(10950, 10950))
                            && writeFile(dir.filePath("rgba16.png"), crafted::Png16Rgba(QSize(8000, 8000)))
                            && writeFile(dir.filePath("rle.bmp"), crafted::RleBmp(QSize(10950, 10950)))
                            && crafted::WriteManyScansJpeg(dir.filePath("scans.jpg"), QSize(4000, 3000))
                            && writeFile(dir.filePath("zeros.png"), crafted::PngWithTrailingZeros(QSize(16, 16), 4))
                            && writeFile(dir.filePath("rgb32.bmp"), crafted::Bmp(QSize(10950, 10950), {40, 32}))
                            && writeFile(dir.filePath("rgba16.tif"), crafted::TiffRgba(QSize(8000, 8000), 16))
                            && writeFile(dir.filePath("layered.psd"), crafted::Psd(QSize(10000, 10000)))
                            && writeFile(dir.filePath("rgba8.tif"), crafted::TiffRgba(QSize(8500, 8500), 8))
                            && writeFile(dir.filePath("rgba16-6000.tif"), crafted::TiffRgba(QSize(6000, 6000), 16));
            ::_exit(ok ? 0 : 1);
        }
        int status = 0;
        made = child > 0 && ::waitpid(child, &status, 0) == child && WIFEXITED(status) && WEXITSTATUS(status) == 0;
    }
};

Folder& folder()
{
    static Folder made;
    return made;
}

void BM_CraftedThumbnail(benchmark::State& state)
{
    const Case& c = kCases[state.range(0)];
    state.SetLabel(c.name);
    if (!folder().made) {
        state.SkipWithError("the crafted pictures could not be made");
        return;
    }
    const QString path = folder().dir.filePath(QString::fromLatin1(c.file));
    const double before = crafted::ResidentMegabytes();
    crafted::ResetPeakResident();
    bool made = false;
    for (auto _ : state) {
        const QImage thumbnail = LoadThumbnailImage(path, kThumbnailBounds);
        made = !thumbnail.isNull();
        benchmark::DoNotOptimize(thumbnail.constBits());
    }
    state.counters["made"] = made ? 1 : 0;
    state.counters["file_MB"] = double(QFileInfo(path).size()) / (1 << 20);
    state.counters["peak_MB"] = crafted::PeakResidentMegabytes();
    state.counters["added_MB"] = crafted::PeakResidentMegabytes() - before;
}
BENCHMARK(BM_CraftedThumbnail)->DenseRange(0, int(std::size(kCases)) - 1)->Iterations(1)->Unit(benchmark::kMillisecond)->UseRealTime();

// The whole folder listed: every thumbnail asked for at once, as a screen of
// cells does, made by the list's workers.
void BM_CraftedFolderListed(benchmark::State& state)
{
    if (!folder().made) {
        state.SkipWithError("the crafted pictures could not be made");
        return;
    }
    QStringList files;
    for (const Case& c : kCases)
        files << folder().dir.filePath(QString::fromLatin1(c.file));
    const double before = crafted::ResidentMegabytes();
    crafted::ResetPeakResident();
    int made = 0;
    for (auto _ : state) {
        TThumbnailModel model;
        model.setThumbnailSize(kThumbnailBounds);
        model.appendImages(files);
        for (int row = 0; row < model.imageCount(); ++row)
            (void)model.thumbnail(row);
        if (!model.waitForThumbnails(600'000))
            state.SkipWithError("the thumbnails were not made in ten minutes");
        made = 0;
        for (int row = 0; row < model.imageCount(); ++row)
            made += model.thumbnail(row).isNull() ? 0 : 1;
    }
    state.counters["made"] = made;
    state.counters["peak_MB"] = crafted::PeakResidentMegabytes();
    state.counters["added_MB"] = crafted::PeakResidentMegabytes() - before;
}
BENCHMARK(BM_CraftedFolderListed)->Iterations(1)->Unit(benchmark::kMillisecond)->UseRealTime();

} // namespace
