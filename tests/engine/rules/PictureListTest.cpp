#include "engine/rules/Brisolt.Module.h"
#include "engine/rules/Brisolt.PictureScan.h"
#include "engine/rules/Brisolt.ThumbnailView.h"
#include "support/TestSupport.h"

#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QDeadlineTimer>
#include <QTest>
#include <QThread>
#include <QTimer>
#include <atomic>
#include <gtest/gtest.h>
#include <stdexcept>
#include <sys/stat.h>

// Readable failure messages.
inline void PrintTo(const QString& text, std::ostream* out)
{
    *out << '"' << text.toStdString() << '"';
}

namespace {

const TImgFltSet kAllKinds{TImgFlt::imfJpg, TImgFlt::imfTif, TImgFlt::imfPsd, TImgFlt::imfPng};

// A folder of pictures and other files, nested, with distinct change times
// (in hours after a fixed moment) for the pictures.
class PictureFolder : public testing::Test {
protected:
    void SetUp() override
    {
        const struct {
            const char* name;
            int hour;
        } files[] = {
            {"a.jpeg", 5}, {"b.JPG", 1}, {"B2.jpg", 9}, {"c.tiff", 3}, {"d.png", 7}, {".hidden.jpg", 2},
            {"e.bmp", 0}, {"noext", 0}, {"photo.jpg.txt", 0}, {"dir.jpg/i.png", 8}, {".cache/h.jpg", 0},
            {"sub/f.psd", 4}, {"sub/deeper/g.Tif", 6}, {"sub/deeper/x.txt", 0}, {"sub/deeper/deepest/README", 0},
        };
        for (const auto& file : files)
            write(file.name, file.hour);
        // Not a regular file: reading it would wait for a writer forever.
        ASSERT_EQ(::mkfifo(QFile::encodeName(root.filePath("fifo.jpg")).constData(), 0600), 0);
    }

    void write(const QString& name, int hour)
    {
        const QString path = root.filePath(name);
        QDir().mkpath(QFileInfo(path).path());
        QFile file(path);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write("picture bytes are never read by the scan");
        file.flush(); // a later flush would set the change time to now
        const QDateTime base(QDate(2024, 3, 1), QTime(8, 0), Qt::UTC);
        ASSERT_TRUE(file.setFileTime(base.addSecs(3600 * hour), QFileDevice::FileModificationTime));
    }

    QStringList relative(const QStringList& paths) const
    {
        QStringList names;
        for (const QString& path : paths) {
            EXPECT_TRUE(path.startsWith(root.path() + "/")) << path.toStdString();
            names.append(QDir(root.path()).relativeFilePath(path));
        }
        return names;
    }

    QStringList scan(TImgFltSet filter, bool subFolders) const
    {
        QStringList files;
        AddPictureFiles(root.path(), filter, files);
        if (subFolders) {
            QStringList folders;
            CollectSubFolders(root.path(), folders);
            for (const QString& folder : folders)
                AddPictureFiles(folder, filter, files);
        }
        return files;
    }

    QStringList listed() const
    {
        QStringList paths;
        for (int row = 0; row < view.imageCount(); ++row)
            paths.append(view.thumbnails()->imageFileName(row));
        return relative(paths);
    }

    void load(const QStringList& folders, TImgFltSet filter, bool subFolders, TThumbSortBy sortBy, bool ascending,
              TImgSrcType source = TImgSrcType::istHD, const std::function<void()>& onBeforeRender = {})
    {
        module.SetMView(&view);
        module.LoadImages(folders, filter, subFolders, source, sortBy, ascending, onBeforeRender);
    }

    QTemporaryDir root;
    TThumbnailView view;
    TBrisoltModule module;
};

struct ScanCase {
    const char* name;
    TImgFltSet filter;
    bool subFolders;
    QStringList expected;
};

QStringList sorted(QStringList list)
{
    list.sort();
    return list;
}

} // namespace

// The extension alone decides, upper-cased; hidden files count, hidden folders, folders and FIFOs do not.
TEST_F(PictureFolder, ScanListsExactlyThePictures)
{
    const ScanCase cases[] = {
        {"all kinds with sub-folders", kAllKinds, true,
         {".hidden.jpg", "B2.jpg", "a.jpeg", "b.JPG", "c.tiff", "d.png", "dir.jpg/i.png", "sub/deeper/g.Tif", "sub/f.psd"}},
        {"all kinds, this folder only", kAllKinds, false, {".hidden.jpg", "B2.jpg", "a.jpeg", "b.JPG", "c.tiff", "d.png"}},
        {"PNG only", TImgFltSet{TImgFlt::imfPng}, true, {"d.png", "dir.jpg/i.png"}},
        {"PNG only, this folder", TImgFltSet{TImgFlt::imfPng}, false, {"d.png"}},
        {"TIFF and PSD", TImgFltSet{TImgFlt::imfTif, TImgFlt::imfPsd}, true, {"c.tiff", "sub/deeper/g.Tif", "sub/f.psd"}},
        {"nothing chosen", TImgFltSet{}, true, {}},
    };
    for (const ScanCase& c : cases)
        EXPECT_EQ(sorted(relative(scan(c.filter, c.subFolders))), c.expected) << c.name;
}

// Folders come depth-first, each before its own sub-folders.
TEST_F(PictureFolder, SubFoldersDepthFirst)
{
    QStringList folders;
    CollectSubFolders(root.path(), folders);
    const QStringList names = relative(folders);
    EXPECT_EQ(sorted(names), QStringList({"dir.jpg", "sub", "sub/deeper", "sub/deeper/deepest"}));
    const qsizetype sub = names.indexOf("sub");
    EXPECT_EQ(names.mid(sub, 3), QStringList({"sub", "sub/deeper", "sub/deeper/deepest"}));
}

// A link back to an ancestor is not followed: the scan ends and lists each picture once.
TEST_F(PictureFolder, LinkCycleIsScannedOnce)
{
    ASSERT_TRUE(QFile::link(root.path(), root.filePath("sub/deeper/loop")));
    ASSERT_TRUE(QFile::link(root.filePath("sub/deeper"), root.filePath("sub/deeper/deepest/up")));
    const QStringList files = relative(scan(kAllKinds, true));
    EXPECT_EQ(sorted(files), QStringList({".hidden.jpg", "B2.jpg", "a.jpeg", "b.JPG", "c.tiff", "d.png", "dir.jpg/i.png",
                                          "sub/deeper/g.Tif", "sub/f.psd"}));
}

// The list is sorted by the full file name (case-sensitive, ordinal) or by change time, both directions.
// Walking a deep tree of sub-folders leaves the window's event loop running:
// timers fire and the window can draw while the folders are read.
TEST_F(PictureFolder, DeepSubFolderWalkKeepsTheWindowDrawn)
{
    QString deep = root.path();
    for (int depth = 0; depth < 600; ++depth) {
        deep += QStringLiteral("/d");
        ASSERT_TRUE(QDir().mkdir(deep));
    }
    QImage(8, 8, QImage::Format_RGB32).save(deep + QStringLiteral("/bottom.png"));
    int ticks = 0;
    QTimer ticker;
    QObject::connect(&ticker, &QTimer::timeout, [&] { ++ticks; });
    ticker.start(0);
    load({root.path()}, {TImgFlt::imfPng}, true, TThumbSortBy::iesbFilename, true);
    ticker.stop();
    EXPECT_EQ(view.imageCount(), scan({TImgFlt::imfPng}, true).size());
    EXPECT_TRUE(listed().contains(QDir(root.path()).relativeFilePath(deep + QStringLiteral("/bottom.png"))));
    // Listing on the window's thread lets the loop run once per top folder;
    // a walk on a worker lets it run all along.
    EXPECT_GT(ticks, 100);
}

TEST_F(PictureFolder, LoadImagesSortsBothWays)
{
    const QStringList byName = {".hidden.jpg", "B2.jpg", "a.jpeg", "b.JPG", "c.tiff",
                                "d.png", "dir.jpg/i.png", "sub/deeper/g.Tif", "sub/f.psd"};
    const QStringList byDate = {"b.JPG", ".hidden.jpg", "c.tiff", "sub/f.psd", "a.jpeg",
                                "sub/deeper/g.Tif", "d.png", "dir.jpg/i.png", "B2.jpg"};
    QStringList byNameDown = byName;
    std::reverse(byNameDown.begin(), byNameDown.end());
    QStringList byDateDown = byDate;
    std::reverse(byDateDown.begin(), byDateDown.end());

    load({root.path()}, kAllKinds, true, TThumbSortBy::iesbFilename, true);
    EXPECT_EQ(listed(), byName);
    load({root.path()}, kAllKinds, true, TThumbSortBy::iesbEditDate, false);
    EXPECT_EQ(listed(), byDateDown);
    module.SortImages(TThumbSortBy::iesbEditDate, true);
    EXPECT_EQ(listed(), byDate);
    module.SortImages(TThumbSortBy::iesbFilename, false);
    EXPECT_EQ(listed(), byNameDown);

    // Without sub-folders, and with the folder named twice through a trailing slash.
    load({root.path() + "/"}, TImgFltSet{TImgFlt::imfJpg}, false, TThumbSortBy::iesbFilename, true);
    EXPECT_EQ(listed(), QStringList({".hidden.jpg", "B2.jpg", "a.jpeg", "b.JPG"}));
}

// The selected picture stays selected when the list is sorted again.
TEST_F(PictureFolder, SelectionFollowsItsPicture)
{
    load({root.path()}, kAllKinds, false, TThumbSortBy::iesbFilename, true);
    view.setSelectedImage(2); // a.jpeg
    module.SortImages(TThumbSortBy::iesbEditDate, true);
    ASSERT_GE(view.selectedImage(), 0);
    EXPECT_TRUE(view.thumbnails()->imageFileName(view.selectedImage()).endsWith("/a.jpeg"));
}

// Smart devices, an empty list and missing folders give an empty list; the handler still runs.
TEST_F(PictureFolder, NothingToListStillRendersTheView)
{
    struct {
        const char* name;
        QStringList folders;
        TImgSrcType source;
    } cases[] = {
        {"smart device", {root.path()}, TImgSrcType::istSmart},
        {"no folders", {}, TImgSrcType::istHD},
        {"missing folder", {root.filePath("gone"), ""}, TImgSrcType::istUSB},
    };
    for (const auto& c : cases) {
        view.thumbnails()->appendImages({root.filePath("a.jpeg")});
        int rendered = 0;
        load(c.folders, kAllKinds, true, TThumbSortBy::iesbFilename, true, c.source, [&] { ++rendered; });
        EXPECT_EQ(view.imageCount(), 0) << c.name;
        EXPECT_EQ(rendered, 1) << c.name;
        EXPECT_FALSE(view.updatesLocked()) << c.name;
    }
}

// The handler runs with the list filled and the view still locked; the view is unlocked even when it fails.
TEST_F(PictureFolder, ViewIsUnlockedWhenTheHandlerFails)
{
    int seen = -1;
    bool lockedDuringHandler = false;
    const auto failing = [&] {
        seen = view.imageCount();
        lockedDuringHandler = view.updatesLocked() && !view.updatesEnabled();
        throw std::runtime_error("handler failed");
    };
    EXPECT_THROW(load({root.path()}, kAllKinds, false, TThumbSortBy::iesbFilename, true, TImgSrcType::istHD, failing),
                 std::runtime_error);
    EXPECT_EQ(seen, 6);
    EXPECT_TRUE(lockedDuringHandler);
    EXPECT_FALSE(view.updatesLocked());
    EXPECT_TRUE(view.updatesEnabled());
    EXPECT_EQ(view.imageCount(), 6);
}

namespace {

// Thumbnails from a loader that counts its calls and makes a 40 x 30 picture.
class LazyThumbnails : public testing::Test {
protected:
    void SetUp() override
    {
        view.thumbnails()->setLoader([this](const QString&, const QSize&) {
            ++calls;
            QImage image(40, 30, QImage::Format_RGB32);
            image.fill(Qt::darkGreen);
            return image;
        });
        view.setThumbSize(100, 100);
        view.setBorders(4, 4);
        view.resize(130, 130);
        QStringList files;
        for (int i = 0; i < 200; ++i)
            files.append(QString("/pictures/%1.jpg").arg(i, 4, 10, QChar('0')));
        view.thumbnails()->appendImages(files);
    }

    int requested() const
    {
        int count = 0;
        for (int row = 0; row < view.imageCount(); ++row)
            count += view.thumbnails()->thumbnailRequested(row) ? 1 : 0;
        return count;
    }

    // Paints the view as the screen would, then waits for the thumbnails asked for.
    void paint()
    {
        view.grab();
        ASSERT_TRUE(view.thumbnails()->waitForThumbnails(5000));
    }

    TThumbnailView view;
    std::atomic<int> calls{0};
};

} // namespace

// Listing makes no thumbnail; painting makes those of the cells on screen only.
TEST_F(LazyThumbnails, MadeOnlyForPaintedCells)
{
    EXPECT_EQ(requested(), 0);
    paint();
    EXPECT_GE(requested(), 1);
    EXPECT_LE(requested(), 4);
    EXPECT_EQ(calls.load(), requested());
    EXPECT_EQ(view.thumbnails()->storedThumbnailSize(0), QSize(40, 30));
    EXPECT_EQ(view.thumbnails()->storedThumbnailSize(199), QSize(0, 0));
    paint();
    EXPECT_EQ(calls.load(), requested()) << "a thumbnail made is kept";
}

// Only thumbnails made smaller than the cell are made again, and only when shown.
TEST_F(LazyThumbnails, ReloadRemakesOnlyTooSmallThumbnails)
{
    TBrisoltModule module;
    module.SetMView(&view);
    paint();
    const int made = calls.load();

    module.ReloadThumbs(QRect(3, 3, 40, 10)); // not wider than the 40-pixel thumbnails
    paint();
    EXPECT_EQ(calls.load(), made);

    module.ReloadThumbs(QRect(3, 3, 41, 10));
    EXPECT_EQ(view.thumbnails()->storedThumbnailSize(0), QSize(40, 30)) << "the old one shows meanwhile";
    paint();
    EXPECT_EQ(calls.load(), 2 * made);
}

// Scrolling down through 300 pictures with the keyboard, as a user pages
// through a folder, keeps at most 40 thumbnails; those scrolled back into
// view are made again.
TEST(ThumbnailCache, ScrollingKeepsAtMostForty)
{
    TThumbnailView view;
    std::atomic<int> calls{0};
    view.thumbnails()->setLoader([&calls](const QString&, const QSize&) {
        ++calls;
        QImage image(40, 30, QImage::Format_RGB32);
        image.fill(Qt::darkGreen);
        return image;
    });
    view.setThumbSize(100, 100);
    view.setBorders(4, 4);
    view.resize(440, 440); // four columns, four rows
    QStringList files;
    for (int i = 0; i < 300; ++i)
        files.append(QString("/pictures/%1.jpg").arg(i, 4, 10, QChar('0')));
    view.thumbnails()->appendImages(files);
    view.show();
    view.setFocus();
    view.setCurrentIndex(view.thumbnails()->index(0));
    const auto showAndWait = [&] {
        view.grab();
        ASSERT_TRUE(view.thumbnails()->waitForThumbnails(5000));
        QCoreApplication::processEvents();
    };
    showAndWait();
    int most = 0;
    for (int last = -1; view.currentIndex().row() != last;) {
        last = view.currentIndex().row();
        QTest::keyClick(view.viewport(), Qt::Key_PageDown);
        showAndWait();
        most = std::max(most, view.thumbnails()->keptThumbnails());
    }
    EXPECT_GE(view.currentIndex().row(), 296) << "paged to the last row";
    EXPECT_GT(calls.load(), 100) << "the pages were painted";
    EXPECT_LE(most, TThumbnailModel::kThumbnailCache);
    EXPECT_EQ(view.thumbnails()->storedThumbnailSize(0), QSize(0, 0)) << "the first page was let go";
    const int before = calls.load();
    QTest::keyClick(view.viewport(), Qt::Key_Home);
    showAndWait();
    EXPECT_EQ(view.thumbnails()->storedThumbnailSize(0), QSize(40, 30)) << "made again when shown";
    EXPECT_GT(calls.load(), before);
    EXPECT_LE(view.thumbnails()->keptThumbnails(), TThumbnailModel::kThumbnailCache);
}

// Thumbnails are made by as many workers at once as the machine has cores.
TEST(ThumbnailWorkers, AsManyAsTheCores)
{
    const int cores = QThread::idealThreadCount();
    TThumbnailModel model;
    std::atomic<int> running{0};
    std::atomic<int> most{0};
    model.setLoader([&](const QString&, const QSize&) {
        const int now = ++running;
        int seen = most.load();
        while (now > seen && !most.compare_exchange_weak(seen, now)) {
        }
        // Hold on until every core has a picture (or long enough to be sure none comes).
        QDeadlineTimer patience(3000);
        while (most.load() < cores && !patience.hasExpired())
            QThread::msleep(2);
        --running;
        return QImage(4, 4, QImage::Format_RGB32);
    });
    QStringList files;
    for (int i = 0; i < 2 * cores; ++i)
        files.append(QString("/pictures/%1.jpg").arg(i));
    model.appendImages(files);
    for (int row = 0; row < model.imageCount(); ++row)
        (void)model.thumbnail(row);
    ASSERT_TRUE(model.waitForThumbnails(20000));
    EXPECT_EQ(most.load(), cores);
}

// A list cleared while thumbnails are being made drops them quietly.
TEST_F(LazyThumbnails, ClearedWhileMaking)
{
    view.grab();
    view.clear();
    ASSERT_TRUE(view.thumbnails()->waitForThumbnails(5000));
    EXPECT_EQ(view.imageCount(), 0);
}

// The default loader reduces a real photograph to fit, keeping its proportions; an unreadable file gives nothing.
TEST(ThumbnailLoader, FitsTheBoundsOrGivesNothing)
{
    const QString photo = testsupport::facesFixturePath("portrait_007.jpg");
    const QImage full(photo);
    ASSERT_FALSE(full.isNull());
    const QImage thumb = LoadThumbnailImage(photo, QSize(94, 79));
    ASSERT_FALSE(thumb.isNull());
    EXPECT_LE(thumb.width(), 94);
    EXPECT_LE(thumb.height(), 79);
    EXPECT_TRUE(thumb.width() == 94 || thumb.height() == 79);
    EXPECT_NEAR(double(thumb.width()) / thumb.height(), double(full.width()) / full.height(), 0.05);

    QTemporaryDir dir;
    QFile broken(dir.filePath("broken.jpg"));
    ASSERT_TRUE(broken.open(QIODevice::WriteOnly));
    broken.write("not a JPEG at all");
    broken.close();
    EXPECT_TRUE(LoadThumbnailImage(broken.fileName(), QSize(94, 79)).isNull());
}

namespace {

// A Photoshop file holding only a raw RGB composite of one colour.
QByteArray plainPsd(int width, int height, QRgb colour)
{
    QByteArray bytes("8BPS", 4);
    const auto be16 = [&](quint16 v) {
        bytes += char(v >> 8);
        bytes += char(v & 0xFF);
    };
    const auto be32 = [&](quint32 v) {
        be16(quint16(v >> 16));
        be16(quint16(v & 0xFFFF));
    };
    be16(1);
    bytes += QByteArray(6, '\0');
    be16(3); // channels
    be32(quint32(height));
    be32(quint32(width));
    be16(8);
    be16(3); // RGB
    be32(0); // colour mode data
    be32(0); // image resources
    be32(0); // layers and masks
    be16(0); // raw, planar
    for (int value : {qRed(colour), qGreen(colour), qBlue(colour)})
        bytes += QByteArray(width * height, char(value));
    return bytes;
}

} // namespace

// Photoshop pictures, which the list offers, get thumbnails like the others.
TEST(ThumbnailLoader, PhotoshopPictures)
{
    QTemporaryDir dir;
    QFile file(dir.filePath("layered.psd"));
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write(plainPsd(200, 100, qRgb(200, 40, 10)));
    file.close();
    const QImage thumb = LoadThumbnailImage(file.fileName(), QSize(94, 79));
    ASSERT_FALSE(thumb.isNull());
    EXPECT_EQ(thumb.size(), QSize(94, 47));
    EXPECT_EQ(QColor(thumb.pixel(47, 23)), QColor(200, 40, 10));
}

// Sort keys are stored by name; an unknown name is no key.
TEST(ThumbnailSortKeys, NamesRoundTrip)
{
    for (TThumbSortBy key : {TThumbSortBy::iesbFilename, TThumbSortBy::iesbEditDate})
        EXPECT_EQ(ThumbSortByFromName(ThumbSortByName(key)), key);
    EXPECT_EQ(ThumbSortByName(TThumbSortBy::iesbEditDate), "iesbEditDate");
    EXPECT_FALSE(ThumbSortByFromName("iesbFileName").has_value());
}
