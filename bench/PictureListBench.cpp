// Listing a folder of 2,000 pictures into the thumbnail list, thumbnails not
// yet made: the scan, the append, the sort and the first layout and paint of
// the shown view.
#include "engine/rules/Brisolt.Module.h"
#include "engine/rules/Brisolt.ThumbnailView.h"

#include <QApplication>
#include <QDateTime>
#include <QFile>
#include <QTemporaryDir>
#include <benchmark/benchmark.h>

namespace {

constexpr int kPictures = 2000;

// Empty files are enough: the scan never opens them. Change times differ so
// that sorting by date has work to do.
const QTemporaryDir& pictureFolder()
{
    static QTemporaryDir dir;
    static bool filled = false;
    if (!filled) {
        const QDateTime base(QDate(2024, 1, 1), QTime(0, 0), Qt::UTC);
        for (int i = 0; i < kPictures; ++i) {
            const char* extension = i % 4 == 0 ? ".JPG" : i % 4 == 1 ? ".jpeg" : i % 4 == 2 ? ".png" : ".tif";
            QFile file(dir.filePath(QString("IMG_%1%2").arg((i * 7919) % kPictures, 5, 10, QChar('0')).arg(extension)));
            file.open(QIODevice::WriteOnly);
            file.setFileTime(base.addSecs((i * 104729) % 86400), QFileDevice::FileModificationTime);
        }
        filled = true;
    }
    return dir;
}

void listFolder(benchmark::State& state, TThumbSortBy sortBy)
{
    const QString folder = pictureFolder().path();
    TThumbnailView view;
    view.resize(275, 600);
    view.setThumbSize(63, 90);
    view.show();
    TBrisoltModule module;
    module.SetMView(&view);
    const TImgFltSet all{TImgFlt::imfJpg, TImgFlt::imfTif, TImgFlt::imfPsd, TImgFlt::imfPng};
    for (auto _ : state) {
        module.LoadImages({folder}, all, true, TImgSrcType::istHD, sortBy, true, {});
        QCoreApplication::processEvents();
        if (view.imageCount() != kPictures)
            state.SkipWithError("wrong number of pictures listed");
    }
    view.thumbnails()->waitForThumbnails(10000);
    state.SetItemsProcessed(state.iterations() * kPictures);
}

void BM_ListFolderByFileName(benchmark::State& state)
{
    listFolder(state, TThumbSortBy::iesbFilename);
}
BENCHMARK(BM_ListFolderByFileName)->Unit(benchmark::kMillisecond);

void BM_ListFolderByEditDate(benchmark::State& state)
{
    listFolder(state, TThumbSortBy::iesbEditDate);
}
BENCHMARK(BM_ListFolderByEditDate)->Unit(benchmark::kMillisecond);

} // namespace
