// Choosing a folder of 2,000 camera-size JPEG pictures in the work area until
// the first screen of thumbnails is drawn: the listing, the sort, the first
// paint, the thumbnails of the cells shown (decoded at reduced size on worker
// threads) and the paint that shows them. Reports the process's resident
// memory at the end and the peak it reached.
//
// The pictures are hard links to one 4000 x 3000 JPEG, so the folder costs
// the disk one picture; each is still opened and decoded on its own. The
// file is in the page cache after the set-up, as a folder just copied from a
// card is.
//
// Beside it, the floor: sixteen pictures of the folder read and decoded by
// libjpeg-turbo alone at the scale the thumbnails take (an eighth), spread
// over as many threads as the machine has cores.
#include "app/workarea/Brisolt.Frame.h"
#include "app/workarea/Brisolt.SourcesPanel.h"
#include "engine/rules/Brisolt.ThumbnailView.h"
#include "platform/shell/FolderTree.h"


#include <QApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QImage>
#include <QPainter>
#include <QRandomGenerator>
#include <QTemporaryDir>
#include <QThread>
#include <atomic>
#include <benchmark/benchmark.h>
#include <thread>
#include <unistd.h>
#include <vector>

#include <jpeglib.h>

namespace {

constexpr int kPictures = 2000;

// A camera-like picture: gradients, shapes and grain, so that the JPEG has a
// camera's size (several megabytes) and decoding has real work.
QImage CameraPicture()
{
    QImage picture(4000, 3000, QImage::Format_RGB32);
    QPainter painter(&picture);
    QLinearGradient sky(0, 0, 4000, 3000);
    sky.setColorAt(0, QColor(40, 90, 160));
    sky.setColorAt(1, QColor(230, 200, 150));
    painter.fillRect(picture.rect(), sky);
    QRandomGenerator random(7);
    for (int i = 0; i < 400; ++i) {
        painter.setBrush(QColor::fromHsv(random.bounded(360), 120 + random.bounded(100), 80 + random.bounded(170)));
        painter.setPen(Qt::NoPen);
        painter.drawEllipse(QPoint(random.bounded(4000), random.bounded(3000)), 20 + random.bounded(300),
                            20 + random.bounded(300));
    }
    painter.end();
    for (int y = 0; y < picture.height(); ++y) {
        auto* line = reinterpret_cast<QRgb*>(picture.scanLine(y));
        for (int x = 0; x < picture.width(); ++x) {
            const int grain = int(random.bounded(24)) - 12;
            const QRgb p = line[x];
            line[x] = qRgb(qBound(0, qRed(p) + grain, 255), qBound(0, qGreen(p) + grain, 255),
                           qBound(0, qBlue(p) + grain, 255));
        }
    }
    return picture;
}

struct PictureFolder {
    QTemporaryDir dir;
    qint64 pictureBytes = 0;

    PictureFolder()
    {
        const QString original = dir.filePath("original.jpeg.src");
        CameraPicture().save(original, "JPG", 92);
        pictureBytes = QFileInfo(original).size();
        for (int i = 0; i < kPictures; ++i) {
            const QString name = dir.filePath(QString("DSC_%1.JPG").arg(i, 5, 10, QChar('0')));
            if (::link(QFile::encodeName(original).constData(), QFile::encodeName(name).constData()) != 0)
                QFile::copy(original, name);
        }
    }
};

long KilobytesOf(const char* field)
{
    QFile status("/proc/self/status");
    if (!status.open(QIODevice::ReadOnly | QIODevice::Text))
        return 0;
    for (QByteArray line = status.readLine(); !line.isEmpty(); line = status.readLine()) {
        if (line.startsWith(field))
            return line.mid(qstrlen(field)).trimmed().split(' ').first().toLong();
    }
    return 0;
}

// Every cell on the screen has its thumbnail (or has failed to get one).
bool FirstScreenMade(TThumbnailView& view)
{
    TThumbnailModel* model = view.thumbnails();
    const QRect shown = view.viewport()->rect();
    for (int row = 0; row < model->imageCount(); ++row) {
        if (!view.visualRect(model->index(row)).intersects(shown))
            break;
        if (!model->thumbnailRequested(row) || model->storedThumbnailSize(row).isEmpty())
            return false;
    }
    return model->imageCount() > 0;
}

PictureFolder& cameraFolder()
{
    static PictureFolder folder;
    return folder;
}

void BM_ChooseCameraFolder(benchmark::State& state)
{
    PictureFolder& folder = cameraFolder();
    QTemporaryDir dataHome;
    qputenv("XDG_DATA_HOME", dataHome.path().toLocal8Bit());
    TBrisoltFrame frame;
    frame.resize(1504, 900);
    frame.show();
    QCoreApplication::processEvents();
    frame.SetThumbSize(6);
    if (!frame.SourcesPanel()->PathShellTree()->setSelectedFolder(folder.dir.path())) {
        state.SkipWithError("the folder is not in the tree");
        return;
    }
    const long rssBefore = KilobytesOf("VmRSS:");
    double listing = 0;
    for (auto _ : state) {
        QElapsedTimer clock;
        clock.start();
        frame.SourcesPanel()->LoadImagesActionExecute();
        listing += clock.nsecsElapsed() / 1e6;
        // Paint, make the thumbnails the paint asked for, paint them.
        frame.SourcesPanel()->MView()->viewport()->repaint();
        while (!FirstScreenMade(*frame.SourcesPanel()->MView())) {
            frame.SourcesPanel()->MView()->thumbnails()->waitForThumbnails(5);
            QCoreApplication::processEvents();
        }
        frame.SourcesPanel()->MView()->viewport()->repaint();
    }
    if (frame.SourcesPanel()->MView()->imageCount() != kPictures)
        state.SkipWithError("wrong number of pictures listed");
    state.counters["pictures"] = kPictures;
    state.counters["listing_ms"] = listing / double(state.iterations());
    state.counters["picture_MB"] = double(folder.pictureBytes) / (1024 * 1024);
    state.counters["rss_start_MB"] = double(rssBefore) / 1024;
    state.counters["rss_end_MB"] = double(KilobytesOf("VmRSS:")) / 1024;
    state.counters["rss_peak_MB"] = double(KilobytesOf("VmHWM:")) / 1024;
    int cells = 0;
    const QRect shown = frame.SourcesPanel()->MView()->viewport()->rect();
    for (int row = 0; row < frame.SourcesPanel()->MView()->imageCount(); ++row)
        cells += frame.SourcesPanel()->MView()->visualRect(frame.SourcesPanel()->MView()->thumbnails()->index(row)).intersects(shown) ? 1 : 0;
    state.counters["first_screen_cells"] = cells;
}
BENCHMARK(BM_ChooseCameraFolder)->Unit(benchmark::kMillisecond)->Iterations(5)->UseRealTime();

// One picture file read and decoded at an eighth of its size into RGB.
void DecodeAtAnEighth(const QString& path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return;
    const QByteArray data = file.readAll();
    jpeg_decompress_struct info{};
    jpeg_error_mgr errors{};
    info.err = jpeg_std_error(&errors);
    jpeg_create_decompress(&info);
    jpeg_mem_src(&info, reinterpret_cast<const unsigned char*>(data.constData()), static_cast<unsigned long>(data.size()));
    jpeg_read_header(&info, TRUE);
    info.scale_num = 1;
    info.scale_denom = 8;
    info.out_color_space = JCS_RGB;
    jpeg_start_decompress(&info);
    const size_t stride = size_t(info.output_width) * 3;
    std::vector<unsigned char> pixels(stride * info.output_height);
    while (info.output_scanline < info.output_height) {
        JSAMPROW row = pixels.data() + stride * info.output_scanline;
        jpeg_read_scanlines(&info, &row, 1);
    }
    jpeg_finish_decompress(&info);
    jpeg_destroy_decompress(&info);
    benchmark::DoNotOptimize(pixels.data());
}

void BM_SixteenDecodesOnAllCores(benchmark::State& state)
{
    PictureFolder& folder = cameraFolder();
    const int cores = QThread::idealThreadCount();
    for (auto _ : state) {
        std::atomic<int> next{0};
        std::vector<std::thread> threads;
        for (int t = 0; t < cores; ++t)
            threads.emplace_back([&] {
                for (int i = next++; i < 16; i = next++)
                    DecodeAtAnEighth(folder.dir.filePath(QString("DSC_%1.JPG").arg(i, 5, 10, QChar('0'))));
            });
        for (std::thread& thread : threads)
            thread.join();
    }
    state.counters["cores"] = cores;
}
BENCHMARK(BM_SixteenDecodesOnAllCores)->Unit(benchmark::kMillisecond)->Iterations(5)->UseRealTime();

} // namespace
