// The picture list facing damaged and hostile folders: crafted pictures, links
// to pipes and devices, names that are not UTF-8, deep trees and links out of
// the tree. Each case runs under a bound on memory and time.
#include "engine/rules/Brisolt.PictureScan.h"
#include "engine/rules/Brisolt.ThumbnailModel.h"
#include "platform/shell/FolderListing.h"
#include "support/Bounded.h"
#include "support/HostileFiles.h"
#include "CraftedPictures.h"

#include <QBuffer>
#include <QDir>
#include <QFile>
#include <QImage>
#include <QDateTime>
#include <QTemporaryDir>
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

using testsupport::RunsWithin;
using testsupport::WriteBytes;

namespace {

const TImgFltSet kAllKinds{TImgFlt::imfJpg, TImgFlt::imfTif, TImgFlt::imfPsd, TImgFlt::imfPng};

QByteArray goodJpeg()
{
    QImage image(300, 200, QImage::Format_RGB32);
    image.fill(Qt::darkYellow);
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    image.save(&buffer, "JPEG", 90);
    return bytes;
}

QStringList names(const QStringList& paths)
{
    QStringList result;
    for (const QString& path : paths)
        result << path.mid(path.lastIndexOf(QLatin1Char('/')) + 1);
    result.sort();
    return result;
}

// Makes every thumbnail of the files and returns which were made.
QStringList thumbnailsMade(const QStringList& files)
{
    TThumbnailModel model;
    model.appendImages(files);
    for (int row = 0; row < model.imageCount(); ++row)
        (void)model.thumbnail(row);
    EXPECT_TRUE(model.waitForThumbnails(20000));
    QStringList made;
    for (int row = 0; row < model.imageCount(); ++row)
        if (!model.thumbnail(row).isNull())
            made << model.imageFileName(row);
    return names(made);
}

} // namespace

// Crafted pictures in a folder get no thumbnail, and making them all takes
// bounded memory and time; the good picture beside them still gets its own.
TEST(HostileFolder, CraftedPicturesGetNoThumbnail)
{
    QTemporaryDir dir;
    for (int copy = 1; copy <= 4; ++copy)
        WriteBytes(dir.filePath(QStringLiteral("text-chunk-%1.png").arg(copy)), testsupport::PngWithHugeTextChunk());
    WriteBytes(dir.filePath("progressive.jpg"), testsupport::TinyProgressiveJpeg(QSize(10000, 12000)));
    WriteBytes(dir.filePath("gif-inside.png"), testsupport::TinyGif(QSize(10000, 10000)));
    WriteBytes(dir.filePath("good.jpg"), goodJpeg());
    EXPECT_TRUE(RunsWithin(300, 20, [&] {
        QStringList files;
        AddPictureFiles(dir.path(), kAllKinds, files);
        EXPECT_EQ(files.size(), 7);
        EXPECT_EQ(thumbnailsMade(files), QStringList{"good.jpg"});
    }));
}

// Links are judged by what they point to: a link to a pipe or to /dev/zero is
// neither a picture nor a folder, and one handed to the list anyway gives no
// thumbnail at once; the list then closes without waiting.
TEST(HostileFolder, LinksToPipesAndDevicesNeverWait)
{
    QTemporaryDir dir;
    const QString fifo = dir.filePath("pipe");
    ASSERT_EQ(::mkfifo(QFile::encodeName(fifo).constData(), 0600), 0);
    ASSERT_TRUE(QFile::link(fifo, dir.filePath("x.jpg")));
    ASSERT_TRUE(QFile::link("/dev/zero", dir.filePath("zero.jpg")));
    ASSERT_TRUE(QFile::link("/dev/zero", dir.filePath("zero-folder")));
    WriteBytes(dir.filePath("good.jpg"), goodJpeg());
    EXPECT_TRUE(RunsWithin(100, 10, [&] {
        QStringList files, folders;
        AddPictureFiles(dir.path(), kAllKinds, files);
        CollectSubFolders(dir.path(), folders);
        EXPECT_EQ(names(files), QStringList{"good.jpg"});
        EXPECT_TRUE(folders.isEmpty()) << folders.join(' ').toStdString();
        EXPECT_EQ(thumbnailsMade({dir.filePath("x.jpg"), dir.filePath("zero.jpg"), dir.filePath("good.jpg")}),
                  QStringList{"good.jpg"});
    }));
}

// A picture whose name is not valid UTF-8 (Latin-1 "café.jpg") is listed and gets its thumbnail.
TEST(HostileFolder, NamesThatAreNotUtf8AreListed)
{
    QTemporaryDir dir;
    const QByteArray native = QFile::encodeName(dir.path()) + "/caf\xE9.jpg";
    const QByteArray jpeg = goodJpeg();
    FILE* file = std::fopen(native.constData(), "wb");
    ASSERT_NE(file, nullptr);
    std::fwrite(jpeg.constData(), 1, size_t(jpeg.size()), file);
    std::fclose(file);
    QStringList files;
    AddPictureFiles(dir.path(), kAllKinds, files);
    ASSERT_EQ(files.size(), 1);
    EXPECT_EQ(platform::NativeFileName(files[0]), native);
    EXPECT_EQ(thumbnailsMade(files).size(), 1);
    // Sorting by change time reads its time too: newer than a picture from 2001.
    WriteBytes(dir.filePath("older.jpg"), jpeg);
    QFile older(dir.filePath("older.jpg"));
    ASSERT_TRUE(older.open(QIODevice::ReadWrite));
    ASSERT_TRUE(older.setFileTime(QDateTime(QDate(2001, 1, 1), QTime(12, 0)), QFileDevice::FileModificationTime));
    older.close();
    TThumbnailModel model;
    model.appendImages({files[0], dir.filePath("older.jpg")});
    model.sortImages(TThumbSortBy::iesbEditDate, true);
    EXPECT_EQ(model.imageFileName(0), dir.filePath("older.jpg"));
    ::unlink(native.constData()); // Qt cannot see it to remove it
}

// 1,500 nested folders are listed in time proportional to their number (no
// canonical path per folder), a link out of the tree is not followed, and
// the scan on a worker thread gives the same list or stops when cancelled.
TEST(HostileFolder, DeepTreeScanIsProportionalAndStaysInside)
{
    QTemporaryDir dir;
    QString deepest = dir.path();
    for (int depth = 0; depth < 1500; ++depth)
        deepest += QStringLiteral("/d");
    ASSERT_TRUE(QDir().mkpath(deepest));
    ASSERT_TRUE(QFile::link("/usr", dir.filePath("d/usr")));
    ASSERT_TRUE(QFile::link(dir.path(), dir.filePath("d/d/back")));
    EXPECT_TRUE(RunsWithin(100, 10, [&] {
        QStringList folders;
        CollectSubFolders(dir.path(), folders);
        ASSERT_EQ(folders.size(), 1500);
        EXPECT_EQ(folders.first(), dir.filePath("d"));
        EXPECT_EQ(folders.last(), deepest);
        QFuture<QStringList> background = CollectSubFoldersInBackground(dir.path());
        background.waitForFinished();
        EXPECT_EQ(background.result(), folders);
    }));
    QStringList partial;
    int asked = 0;
    CollectSubFolders(dir.path(), partial, [&asked] { return ++asked > 10; });
    EXPECT_EQ(partial.size(), 9); // the first question comes before the given folder's own listing
}

// Found by fuzzing: a GIF whose canvas (64272 x 11) is far wider than the size
// Qt's reader reports for it came back as a thumbnail wider than the bounds.
TEST(HostileFolder, ThumbnailStaysWithinTheBoundsWhateverTheFileReports)
{
    QTemporaryDir dir;
    const QString path = dir.filePath("wide.png");
    WriteBytes(path, testsupport::TinyGif(QSize(64272, 11), QSize(16, 12)));
    const QImage thumbnail = LoadThumbnailImage(path, QSize(94, 79));
    EXPECT_LE(thumbnail.width(), 94);
    EXPECT_LE(thumbnail.height(), 79);
}

// A folder of large pictures in small files is listed within bounded memory:
// the workers decode at once only what fits in their shared budget, and each
// thumbnail takes memory for itself, not for the whole picture.
TEST(HostileFolder, ThumbnailWorkersShareOneMemoryBudget)
{
    QTemporaryDir dir;
    const QByteArray rle = crafted::RleBmp(QSize(10000, 10000)); // 100 MB of indexes while Qt reads it
    QStringList files;
    for (int copy = 1; copy <= 6; ++copy) {
        files << dir.filePath(QStringLiteral("rle-%1.bmp").arg(copy));
        WriteBytes(files.last(), rle);
    }
    files << dir.filePath("interlaced.png");
    WriteBytes(files.last(), crafted::Png16Rgba(QSize(6000, 6000), true));
    files << dir.filePath("rgba16.png");
    WriteBytes(files.last(), crafted::Png16Rgba(QSize(8000, 8000)));
    EXPECT_TRUE(RunsWithin(450, 120, [&] { EXPECT_EQ(thumbnailsMade(files), names(files)); }));
}
