// The vision module: cascade detection and in-painting on OpenCV, built as
// "libvorlane-vision.so" and loaded by the program on first use.
#include "platform/vision/VisionModule.h"
#include "platform/vision/GreyShrink.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <malloc.h>
#include <opencv2/imgproc.hpp>
#include <opencv2/objdetect.hpp>
#include <opencv2/photo.hpp>
#include <tuple>

namespace platform {

namespace {

class OpenCvCascade : public LoadedCascade {
public:
    cv::CascadeClassifier classifier;
};

class OpenCvKeptSearch : public KeptSearch {
public:
    cv::Mat gray;
    int largest = 0;
    // Objects narrower than this are still to search (0: none are).
    int smallest = 0;
    // Per cascade, the raw hits found so far.
    std::vector<std::vector<cv::Rect>> raw;
};

cv::Mat grayOf(const QImage& rgb, int searchSide)
{
    const double shrink = double(std::max(rgb.width(), rgb.height())) / std::max(1, searchSide);
    const cv::Size small = shrink > 1 ? cv::Size(std::max(1, int(std::lround(rgb.width() / shrink))),
                                                 std::max(1, int(std::lround(rgb.height() / shrink))))
                                      : cv::Size(rgb.width(), rgb.height());
    if (shrink > 1 && GreyShrinkApplies(rgb.width(), rgb.height(), small.width, small.height)) {
        cv::Mat gray(small, CV_8UC1);
        ShrinkToGrey(rgb.constBits(), rgb.width(), rgb.height(), size_t(rgb.bytesPerLine()), gray.data, small.width,
                     small.height, gray.step);
        return gray;
    }
    const cv::Mat view(rgb.height(), rgb.width(), CV_8UC3, const_cast<uchar*>(rgb.constBits()), size_t(rgb.bytesPerLine()));
    cv::Mat gray;
    cv::cvtColor(view, gray, cv::COLOR_RGB2GRAY);
    if (shrink > 1) {
        cv::Mat shrunk;
        cv::resize(gray, shrunk, small, 0, 0, cv::INTER_AREA);
        gray = shrunk;
    }
    return gray;
}

cv::CascadeClassifier& classifierOf(LoadedCascade* cascade)
{
    return static_cast<OpenCvCascade*>(cascade)->classifier;
}

// One detectMultiScale call: a band of window widths minSide .. maxSide (0:
// no bound above) of one cascade, on one of its instances.
struct Band {
    size_t cascade = 0;
    size_t instance = 0;
    int minSide = 0;
    int maxSide = 0;
};

// The widths of the windows a cascade visits on a picture of the given size,
// in OpenCV's own sequence of sizes, each with the number of windows tried at
// it, which is what a size costs.
std::vector<std::pair<int, double>> windowWidths(const cv::Size& window, const cv::Size& picture, double step)
{
    std::vector<std::pair<int, double>> widths;
    for (double factor = 1;; factor *= step) {
        const cv::Size size(cvRound(window.width * factor), cvRound(window.height * factor));
        if (size.width > picture.width || size.height > picture.height)
            break;
        // Windows step by two pixels of the shrunk picture below a factor of 2.
        const double stride = factor >= 2 ? 1 : 2;
        const double across = std::max(0.0, picture.width / factor - window.width + 1) / stride;
        const double down = std::max(0.0, picture.height / factor - window.height + 1) / stride;
        widths.emplace_back(size.width, across * down);
    }
    return widths;
}

// Splits minSide .. maxSide (0: no bound above) into at most `count` bands of
// about the same cost. The bands follow each other without gap or overlap,
// so every size the whole range visits is visited by exactly one band.
std::vector<std::pair<int, int>> sizeBands(const std::vector<std::pair<int, double>>& widths, int minSide, int maxSide,
                                           size_t count)
{
    std::vector<std::pair<int, double>> inRange;
    double total = 0;
    for (const auto& [width, cost] : widths)
        if (width >= minSide && (maxSide <= 0 || width <= maxSide)) {
            inRange.emplace_back(width, cost);
            total += cost;
        }
    std::vector<std::pair<int, int>> bands;
    int from = minSide;
    double done = 0;
    for (size_t i = 0; i + 1 < inRange.size() && bands.size() + 1 < count; ++i) {
        done += inRange[i].second;
        if (done >= total * double(bands.size() + 1) / double(count)) {
            bands.emplace_back(from, inRange[i].first);
            from = inRange[i].first + 1;
        }
    }
    bands.emplace_back(from, maxSide);
    return bands;
}

// The threads that ran the bands keep what they freed in memory pools of
// their own, which the picture's later steps on the main thread cannot use:
// given back to the system, it does not add to the program's peak.
void releaseThreadsScratch()
{
    if (cv::getNumThreads() > 1)
        malloc_trim(0);
}

// Raw hits in the order a single search on one thread finds them: smaller
// windows first, then row by row, left to right. Grouping depends on the
// order of its input, and threads deliver hits in any order.
void sortRawHits(std::vector<cv::Rect>& rects)
{
    std::sort(rects.begin(), rects.end(), [](const cv::Rect& a, const cv::Rect& b) {
        return std::tie(a.width, a.height, a.y, a.x) < std::tie(b.width, b.height, b.y, b.x);
    });
}

// Searches the kept grey picture for objects minSide .. maxSide search pixels
// wide (0: no bound), every cascade at once and each cascade's sizes split
// into as many bands as it has instances, adds their raw hits to those found
// before and groups them all. Sizes are bounded by the windows' widths, so
// that two searches split at one width visit every searched size once,
// whatever the windows' shape; the search's largest size bounds both.
CascadeSearchResult searchSizes(OpenCvKeptSearch& search, const std::vector<CascadeInstances>& cascades, double step,
                                int minHits, int minSide, int maxSide)
{
    CascadeSearchResult result;
    result.searched = QSize(search.gray.cols, search.gray.rows);
    const int tallest = search.largest > 0 ? search.largest : std::numeric_limits<int>::max();
    std::vector<Band> bands;
    for (size_t index = 0; index < cascades.size(); ++index) {
        const CascadeInstances& instances = cascades[index];
        if (instances.empty())
            continue;
        const auto widths = windowWidths(classifierOf(instances.front()).getOriginalWindowSize(), search.gray.size(), step);
        size_t instance = 0;
        for (const auto& [from, to] : sizeBands(widths, minSide, maxSide, instances.size()))
            bands.push_back({index, instance++, from, to});
    }
    std::vector<std::vector<cv::Rect>> rects(bands.size());
    // The bands run side by side; OpenCV runs the parallel loop of a search
    // nested in this one on the band's thread alone.
    cv::parallel_for_(cv::Range(0, int(bands.size())), [&](const cv::Range& range) {
        for (int i = range.start; i < range.end; ++i) {
            const Band& band = bands[size_t(i)];
            const cv::Size maxSize = band.maxSide > 0 ? cv::Size(band.maxSide, tallest) : cv::Size();
            classifierOf(cascades[band.cascade][band.instance])
                .detectMultiScale(search.gray, rects[size_t(i)], step, 0, 0, cv::Size(band.minSide, 0), maxSize);
        }
    }, double(bands.size()));
    releaseThreadsScratch();
    for (size_t i = 0; i < bands.size(); ++i) {
        std::vector<cv::Rect>& raw = search.raw[bands[i].cascade];
        raw.insert(raw.end(), rects[i].begin(), rects[i].end());
    }
    for (size_t index = 0; index < cascades.size(); ++index) {
        std::vector<cv::Rect>& raw = search.raw[index];
        sortRawHits(raw);
        std::vector<cv::Rect> grouped = raw;
        std::vector<int> hits;
        cv::groupRectangles(grouped, hits, minHits, 0.2);
        std::vector<CascadeHit> found;
        for (size_t i = 0; i < grouped.size(); ++i) {
            const cv::Rect& r = grouped[i];
            found.push_back({QRect(r.x, r.y, r.width, r.height), i < hits.size() ? hits[i] : 1});
        }
        result.found.push_back(std::move(found));
    }
    return result;
}

class OpenCvVision : public VisionModule {
public:
    std::unique_ptr<LoadedCascade> loadCascade(const std::string& path) const override
    {
        auto cascade = std::make_unique<OpenCvCascade>();
        bool loaded = false;
        try {
            loaded = cascade->classifier.load(path);
        } catch (const cv::Exception&) {
            loaded = false;
        }
        if (!loaded || cascade->classifier.empty())
            return nullptr;
        return cascade;
    }

    CascadeSearchResult search(const QImage& rgb, int searchSide, const std::vector<CascadeInstances>& cascades,
                               double step, int minHits, int maxObjectSide, int minObjectSide) const override
    {
        CascadeSearchResult result;
        try {
            auto kept = std::make_unique<OpenCvKeptSearch>();
            kept->gray = grayOf(rgb, searchSide);
            kept->largest = std::max(0, maxObjectSide);
            // A window is at least a pixel wide: a minimum of 1 leaves nothing out.
            kept->smallest = minObjectSide > 1 ? minObjectSide : 0;
            kept->raw.assign(cascades.size(), {});
            result = searchSizes(*kept, cascades, step, minHits, kept->smallest, kept->largest);
            if (kept->smallest > 0 && result.error.empty())
                result.kept = std::move(kept);
        } catch (const cv::Exception& error) {
            result.found.clear();
            result.error = error.msg;
        }
        return result;
    }

    CascadeSearchResult searchSmaller(KeptSearch& kept, const std::vector<CascadeInstances>& cascades, double step,
                                      int minHits) const override
    {
        auto& search = static_cast<OpenCvKeptSearch&>(kept);
        CascadeSearchResult result;
        if (search.smallest <= 0 || search.raw.size() != cascades.size()) {
            result.error = "no smaller objects are left to search";
            return result;
        }
        const int below = search.smallest;
        search.smallest = 0;
        try {
            result = searchSizes(search, cascades, step, minHits, 0, below - 1);
        } catch (const cv::Exception& error) {
            result.found.clear();
            result.error = error.msg;
        }
        search.gray.release();
        search.raw.clear();
        return result;
    }

    std::string inpaint(QImage& rgb, const QRect& region, const QRect& brush, double range) const override
    {
        try {
            cv::Mat picture(rgb.height(), rgb.width(), CV_8UC3, rgb.bits(), size_t(rgb.bytesPerLine()));
            cv::Mat part = picture(cv::Rect(region.x(), region.y(), region.width(), region.height()));
            cv::Mat spot(part.size(), CV_8UC1, cv::Scalar(0));
            const cv::Point centre(brush.x() + brush.width() / 2, brush.y() + brush.height() / 2);
            cv::ellipse(spot, centre, cv::Size(std::max(1, brush.width() / 2), std::max(1, brush.height() / 2)), 0, 0,
                        360, cv::Scalar(255), cv::FILLED);
            cv::Mat healed;
            cv::inpaint(part, spot, healed, range, cv::INPAINT_TELEA);
            healed.copyTo(part);
        } catch (const cv::Exception& error) {
            return error.msg.empty() ? std::string("the in-painting failed") : error.msg;
        }
        return {};
    }
};

} // namespace

} // namespace platform

extern "C" __attribute__((visibility("default"))) const platform::VisionModule* VorlaneVisionModuleV3()
{
    static const platform::OpenCvVision module;
    return &module;
}
