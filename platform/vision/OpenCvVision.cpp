// The vision module: cascade detection and in-painting on OpenCV, built as
// "libvorlane-vision.so" and loaded by the program on first use.
#include "platform/vision/VisionModule.h"

#include <algorithm>
#include <cmath>
#include <future>
#include <limits>
#include <opencv2/imgproc.hpp>
#include <opencv2/objdetect.hpp>
#include <opencv2/photo.hpp>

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
    const cv::Mat view(rgb.height(), rgb.width(), CV_8UC3, const_cast<uchar*>(rgb.constBits()), size_t(rgb.bytesPerLine()));
    cv::Mat gray;
    cv::cvtColor(view, gray, cv::COLOR_RGB2GRAY);
    const double shrink = double(std::max(gray.cols, gray.rows)) / std::max(1, searchSide);
    if (shrink > 1) {
        const cv::Size small(std::max(1, int(std::lround(gray.cols / shrink))), std::max(1, int(std::lround(gray.rows / shrink))));
        cv::Mat shrunk;
        cv::resize(gray, shrunk, small, 0, 0, cv::INTER_AREA);
        gray = shrunk;
    }
    return gray;
}

// Searches the kept grey picture with each cascade in parallel for objects
// minSide .. maxSide search pixels wide (0: no bound), adds their raw hits to
// those found before and groups them all. Sizes are bounded by the windows'
// widths, so that two searches split at one width visit every searched size
// once, whatever the windows' shape; the search's largest size bounds both.
CascadeSearchResult searchSizes(OpenCvKeptSearch& search, const std::vector<LoadedCascade*>& cascades, double step,
                                int minHits, int minSide, int maxSide)
{
    CascadeSearchResult result;
    result.searched = QSize(search.gray.cols, search.gray.rows);
    const int tallest = search.largest > 0 ? search.largest : std::numeric_limits<int>::max();
    const cv::Size minSize(minSide, 0);
    const cv::Size maxSize = maxSide > 0 ? cv::Size(maxSide, tallest) : cv::Size();
    auto searchWith = [&](size_t index) {
        std::vector<cv::Rect> rects;
        static_cast<OpenCvCascade*>(cascades[index])->classifier.detectMultiScale(search.gray, rects, step, 0, 0,
                                                                                  minSize, maxSize);
        std::vector<cv::Rect>& raw = search.raw[index];
        raw.insert(raw.end(), rects.begin(), rects.end());
        rects = raw;
        std::vector<int> hits;
        cv::groupRectangles(rects, hits, minHits, 0.2);
        std::vector<CascadeHit> found;
        for (size_t i = 0; i < rects.size(); ++i) {
            const cv::Rect& r = rects[i];
            found.push_back({QRect(r.x, r.y, r.width, r.height), i < hits.size() ? hits[i] : 1});
        }
        return found;
    };
    std::vector<std::future<std::vector<CascadeHit>>> runs;
    for (size_t index = 0; index < cascades.size(); ++index)
        runs.push_back(std::async(std::launch::async, searchWith, index));
    for (auto& run : runs)
        result.found.push_back(run.get());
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

    CascadeSearchResult search(const QImage& rgb, int searchSide, const std::vector<LoadedCascade*>& cascades,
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

    CascadeSearchResult searchSmaller(KeptSearch& kept, const std::vector<LoadedCascade*>& cascades, double step,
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

extern "C" __attribute__((visibility("default"))) const platform::VisionModule* VorlaneVisionModuleV2()
{
    static const platform::OpenCvVision module;
    return &module;
}
