// The scaled cut of a turned picture, made from the pixels it reads.
#include "platform/imaging/TurnedCut.h"

#include "platform/imaging/TurnMaps.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <memory>
#include <new>
#include <opencv2/imgproc.hpp>

namespace platform {

namespace {

// The source pixels (0 .. length - 1) a bicubic resample (cv::resize) from
// length to resampled pixels reads, in order: the four around each target
// pixel's centre, whose position it works out in single precision (taken in
// double precision too, should the two round apart).
std::vector<int> bicubicTaps(int length, int resampled)
{
    std::vector<bool> read(size_t(length), false);
    const double scale = 1. / (double(resampled) / length);
    for (int i = 0; i < resampled; ++i) {
        const double at = (i + 0.5) * scale - 0.5;
        for (const int first : {int(std::floor(float(at))), int(std::floor(at))})
            for (int k = first - 1; k <= first + 2; ++k)
                read[size_t(std::clamp(k, 0, length - 1))] = true;
    }
    std::vector<int> taps;
    for (int i = 0; i < length; ++i)
        if (read[size_t(i)])
            taps.push_back(i);
    return taps;
}

// Where the pixels of one axis of a picture widened by edge strips come
// from: a stretched strip at its start or end, or the picture itself.
struct StripAxis {
    int before = 0, after = 0; // pixels added on each side
    int length = 0;            // of the picture
    int strip = 0;             // depth of the strips, at most the length

    StripAxis(int added0, int added1, int pictureLength, int depth)
        : before(std::max(0, added0)), after(std::max(0, added1)), length(pictureLength),
          strip(std::min(depth, pictureLength))
    {
    }
    // The end strip is laid after the start strip, so it wins where they meet.
    bool inEndStrip(int widened) const { return after > 0 && widened >= before + length - strip; }
    bool inStartStrip(int widened) const { return before > 0 && widened < before + strip && !inEndStrip(widened); }
    // The picture's pixels that the given widened pixels read, in order.
    std::vector<int> pictureTaps(const std::vector<int>& widened) const
    {
        std::vector<bool> read(size_t(length), false);
        for (int w : widened) {
            if (inEndStrip(w))
                std::fill(read.end() - strip, read.end(), true);
            else if (inStartStrip(w))
                std::fill(read.begin(), read.begin() + strip, true);
            else
                read[size_t(w - before)] = true;
        }
        std::vector<int> taps;
        for (int i = 0; i < length; ++i)
            if (read[size_t(i)])
                taps.push_back(i);
        return taps;
    }
};

int indexIn(const std::vector<int>& sorted, int value)
{
    return int(std::lower_bound(sorted.begin(), sorted.end(), value) - sorted.begin());
}

// A zeroed matrix whose pages are only touched where it is written.
struct SparseMat {
    std::unique_ptr<uchar, decltype(&std::free)> memory{nullptr, &std::free};
    cv::Mat mat;

    SparseMat(int rows, int columns)
    {
        memory.reset(static_cast<uchar*>(std::calloc(size_t(rows) * size_t(columns) * 3, 1)));
        if (!memory)
            throw std::bad_alloc();
        mat = cv::Mat(rows, columns, CV_8UC3, memory.get());
    }
};

} // namespace

Bitmap ScaledCutOfTurned(const Bitmap& background, const Bitmap& source, double angle, const QPointF& centre,
                         const QPointF& offset, const QRect& cut, int stripDepth, const QSize& size)
{
    const QSize target(std::max(1, size.width()), std::max(1, size.height()));
    Bitmap result(target.width(), target.height());
    if (background.isEmpty() || cut.isEmpty())
        return result;
    const int width = background.width(), height = background.height();
    const StripAxis across(-cut.left(), cut.right() + 1 - width, width, stripDepth);
    const StripAxis down(-cut.top(), cut.bottom() + 1 - height, height, stripDepth);
    // The cut's pixels the resample reads, then the widened picture's and the shown picture's.
    const std::vector<int> cutColumns = bicubicTaps(cut.width(), target.width());
    const std::vector<int> cutRows = bicubicTaps(cut.height(), target.height());
    std::vector<int> wideColumns, wideRows;
    for (int c : cutColumns)
        wideColumns.push_back(c + cut.left() + across.before);
    for (int r : cutRows)
        wideRows.push_back(r + cut.top() + down.before);
    const std::vector<int> columns = across.pictureTaps(wideColumns);
    const std::vector<int> rows = down.pictureTaps(wideRows);

    // The shown picture at those pixels: the background, the turned source over it.
    const cv::Mat back = MatOf(background.rgb(), CV_8UC3);
    const cv::Mat from = MatOf(source.rgb(), CV_8UC3);
    const bool plainCopy = angle == 0 && IsWholeNumber(offset.x()) && IsWholeNumber(offset.y());
    cv::Mat shown;
    if (!source.isEmpty() && !plainCopy) {
        TurnBicubicOver(from, back, TurnMatrix(angle, centre, offset), columns, rows, shown);
    } else {
        shown.create(int(rows.size()), int(columns.size()), CV_8UC3);
        for (size_t y = 0; y < rows.size(); ++y)
            for (size_t x = 0; x < columns.size(); ++x)
                shown.at<cv::Vec3b>(int(y), int(x)) = back.at<cv::Vec3b>(rows[y], columns[x]);
    }
    if (!source.isEmpty() && plainCopy) {
        // No turn is a plain copy, as DrawTurned makes it.
        const int dx = int(std::lround(offset.x())), dy = int(std::lround(offset.y()));
        for (size_t y = 0; y < rows.size(); ++y)
            for (size_t x = 0; x < columns.size(); ++x) {
                const int sx = columns[x] - dx, sy = rows[y] - dy;
                if (sx >= 0 && sy >= 0 && sx < from.cols && sy < from.rows)
                    shown.at<cv::Vec3b>(int(y), int(x)) = from.at<cv::Vec3b>(sy, sx);
            }
    }

    // Widened across: the shown columns, or the side strips stretched as ExtendedByEdgeStrips stretches them.
    auto stretched = [](const cv::Mat& strip, const cv::Size& to) {
        cv::Mat out;
        cv::resize(strip, out, to, 0, 0, cv::INTER_LINEAR);
        return out;
    };
    auto any = [](const std::vector<int>& pixels, auto test) { return std::any_of(pixels.begin(), pixels.end(), test); };
    cv::Mat startStrip, endStrip;
    if (any(wideColumns, [&](int w) { return across.inStartStrip(w); }))
        startStrip = stretched(shown.colRange(0, across.strip), cv::Size(across.before + across.strip, shown.rows));
    if (any(wideColumns, [&](int w) { return across.inEndStrip(w); }))
        endStrip = stretched(shown.colRange(shown.cols - across.strip, shown.cols),
                             cv::Size(across.after + across.strip, shown.rows));
    // Per widened column: which of the three it is taken from, and where.
    // Without strips across, the widened columns are the shown ones.
    cv::Mat wide;
    if (startStrip.empty() && endStrip.empty()) {
        wide = shown;
    } else {
        std::vector<std::pair<int, int>> wideFrom;
        for (int w : wideColumns) {
            if (across.inEndStrip(w))
                wideFrom.push_back({2, w - (across.before + width - across.strip)});
            else if (across.inStartStrip(w))
                wideFrom.push_back({1, w});
            else
                wideFrom.push_back({0, indexIn(columns, w - across.before)});
        }
        wide.create(shown.rows, int(wideColumns.size()), CV_8UC3);
        for (int y = 0; y < shown.rows; ++y) {
            const cv::Vec3b* parts[3] = {shown.ptr<cv::Vec3b>(y),
                                         startStrip.empty() ? nullptr : startStrip.ptr<cv::Vec3b>(y),
                                         endStrip.empty() ? nullptr : endStrip.ptr<cv::Vec3b>(y)};
            cv::Vec3b* to = wide.ptr<cv::Vec3b>(y);
            for (size_t i = 0; i < wideFrom.size(); ++i)
                to[i] = parts[wideFrom[i].first][wideFrom[i].second];
        }
    }
    // Then down, into the cut's own pixels.
    cv::Mat topStrip, bottomStrip;
    if (any(wideRows, [&](int w) { return down.inStartStrip(w); }))
        topStrip = stretched(wide.rowRange(0, down.strip), cv::Size(wide.cols, down.before + down.strip));
    if (any(wideRows, [&](int w) { return down.inEndStrip(w); }))
        bottomStrip = stretched(wide.rowRange(wide.rows - down.strip, wide.rows), cv::Size(wide.cols, down.after + down.strip));
    SparseMat cutPixels(cut.height(), cut.width());
    for (size_t j = 0; j < wideRows.size(); ++j) {
        const int w = wideRows[j];
        const cv::Vec3b* row = down.inEndStrip(w) ? bottomStrip.ptr<cv::Vec3b>(w - (down.before + height - down.strip))
                             : down.inStartStrip(w) ? topStrip.ptr<cv::Vec3b>(w)
                                                     : wide.ptr<cv::Vec3b>(indexIn(rows, w - down.before));
        cv::Vec3b* to = cutPixels.mat.ptr<cv::Vec3b>(cutRows[j]);
        for (size_t i = 0; i < cutColumns.size(); ++i)
            to[cutColumns[i]] = row[i];
    }
    cv::Mat resampled = MatOf(result.rgb(), CV_8UC3);
    cv::resize(cutPixels.mat, resampled, resampled.size(), 0, 0, cv::INTER_CUBIC);
    return result;
}

} // namespace platform
