// The scaled cut of a turned picture, made from the pixels it reads.
#include "platform/imaging/TurnedCut.h"

#include "platform/imaging/ImageOps.h"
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
    // The picture's pixels [first, end) the work covers: the cut's (picture
    // pixels cutFirst up to cutEnd) and those the strips in use are stretched from.
    std::pair<int, int> span(int cutFirst, int cutEnd, bool start, bool end) const
    {
        return {end ? std::min(cutFirst, length - strip) : cutFirst, start ? std::max(cutEnd, strip) : cutEnd};
    }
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

// Stretches the strips in use over their overhang in work, whose first pixel
// along the axis (columns when across, rows otherwise) is picture pixel
// origin: each strip from the picture's edge pixels as they are before either
// is laid, the end strip laid last.
void stretchStrips(cv::Mat& work, const StripAxis& axis, int origin, bool start, bool end, bool across)
{
    const auto range = [&](int first, int last) {
        return across ? work.colRange(first - origin, last - origin) : work.rowRange(first - origin, last - origin);
    };
    const auto stretched = [&](const cv::Mat& strip, int length) {
        cv::Mat out;
        cv::resize(strip, out, across ? cv::Size(length, work.rows) : cv::Size(work.cols, length), 0, 0,
                   cv::INTER_LINEAR);
        return out;
    };
    cv::Mat startStrip, endStrip;
    if (start)
        startStrip = stretched(range(0, axis.strip), axis.before + axis.strip);
    if (end)
        endStrip = stretched(range(axis.length - axis.strip, axis.length), axis.after + axis.strip);
    if (start)
        startStrip.copyTo(range(-axis.before, axis.strip));
    if (end)
        endStrip.copyTo(range(axis.length - axis.strip, axis.length + axis.after));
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

namespace {

// ScaledCutOfTurned over an area of that size; background (of the same size)
// is read only where there is no source, and may be null when there is one.
Bitmap cutOfTurned(const QSize& area, const Bitmap* background, const Bitmap& source, double angle,
                   const QPointF& centre, const QPointF& offset, const QRect& cut, int stripDepth, const QSize& size)
{
    const QSize target(std::max(1, size.width()), std::max(1, size.height()));
    Bitmap result(target.width(), target.height());
    if (area.isEmpty() || cut.isEmpty() || (source.isEmpty() && !background))
        return result;
    const int width = area.width(), height = area.height();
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
    auto any = [](const std::vector<int>& pixels, auto test) {
        return std::any_of(pixels.begin(), pixels.end(), test);
    };
    const bool startAcross = any(wideColumns, [&](int w) { return across.inStartStrip(w); });
    const bool endAcross = any(wideColumns, [&](int w) { return across.inEndStrip(w); });
    const bool startDown = any(wideRows, [&](int w) { return down.inStartStrip(w); });
    const bool endDown = any(wideRows, [&](int w) { return down.inEndStrip(w); });

    // One piece of work in picture coordinates holds the cut and the edge
    // pixels its strips are stretched from; only the pixels read are made.
    const auto [left, right] = across.span(cut.left(), cut.right() + 1, startAcross, endAcross);
    const auto [top, bottom] = down.span(cut.top(), cut.bottom() + 1, startDown, endDown);
    SparseMat work(bottom - top, right - left);
    const cv::Mat from = MatOf(source.rgb(), CV_8UC3);
    const bool plainCopy = angle == 0 && IsWholeNumber(offset.x()) && IsWholeNumber(offset.y());
    if (source.isEmpty()) {
        const cv::Mat back = MatOf(background->rgb(), CV_8UC3);
        for (const int y : rows)
            for (const int x : columns)
                work.mat.at<cv::Vec3b>(y - top, x - left) = back.at<cv::Vec3b>(y, x);
    } else if (!plainCopy) {
        TurnBicubicFilled(from, TurnMatrix(angle, centre, offset), columns, rows, work.mat, cv::Point(left, top));
    } else {
        // Without a turn the picture is copied as DrawTurned copies it, its
        // nearest pixel standing in wherever it does not reach.
        const int dx = int(std::lround(offset.x())), dy = int(std::lround(offset.y()));
        for (const int y : rows) {
            cv::Vec3b* to = work.mat.ptr<cv::Vec3b>(y - top) - left;
            const cv::Vec3b* over = from.ptr<cv::Vec3b>(std::clamp(y - dy, 0, from.rows - 1));
            for (const int x : columns)
                to[x] = over[std::clamp(x - dx, 0, from.cols - 1)];
        }
    }
    // Widened across first, then down, as ExtendedByEdgeStrips widens.
    stretchStrips(work.mat, across, left, startAcross, endAcross, true);
    stretchStrips(work.mat, down, top, startDown, endDown, false);
    const cv::Mat cutPixels = work.mat(cv::Rect(cut.left() - left, cut.top() - top, cut.width(), cut.height()));
    cv::Mat resampled = MatOf(result.rgb(), CV_8UC3);
    cv::resize(cutPixels, resampled, resampled.size(), 0, 0, cv::INTER_CUBIC);
    return result;
}

} // namespace

Bitmap ScaledCutOfTurned(const Bitmap& background, const Bitmap& source, double angle, const QPointF& centre,
                         const QPointF& offset, const QRect& cut, int stripDepth, const QSize& size)
{
    return cutOfTurned(background.size(), &background, source, angle, centre, offset, cut, stripDepth, size);
}

Bitmap TurnedExpandedFilled(const Bitmap& source, double angle)
{
    if (source.isEmpty())
        return {};
    const QSize box = TurnedBoxSize(source.size(), angle);
    const QPointF centre(source.width() / 2.0, source.height() / 2.0);
    const QPointF offset(box.width() / 2.0 - centre.x(), box.height() / 2.0 - centre.y());
    return cutOfTurned(box, nullptr, source, angle, centre, offset, QRect(QPoint(0, 0), box), 1, box);
}

} // namespace platform
