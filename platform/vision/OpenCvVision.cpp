// The vision module: cascade detection and in-painting on OpenCV, built as
// "libvorlane-vision.so" and loaded by the program on first use.
#include "platform/vision/VisionModule.h"

#include <algorithm>
#include <cmath>
#include <future>
#include <opencv2/imgproc.hpp>
#include <opencv2/objdetect.hpp>
#include <opencv2/photo.hpp>

namespace platform {

namespace {

class OpenCvCascade : public LoadedCascade {
public:
    cv::CascadeClassifier classifier;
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
                               double step, int minHits, int maxObjectSide) const override
    {
        CascadeSearchResult result;
        try {
            const cv::Mat gray = grayOf(rgb, searchSide);
            result.searched = QSize(gray.cols, gray.rows);
            const cv::Size maxSize = maxObjectSide > 0 ? cv::Size(maxObjectSide, maxObjectSide) : cv::Size();
            auto searchWith = [&](LoadedCascade* cascade) {
                std::vector<cv::Rect> rects;
                static_cast<OpenCvCascade*>(cascade)->classifier.detectMultiScale(gray, rects, step, 0, 0, cv::Size(),
                                                                                  maxSize);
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
            for (LoadedCascade* cascade : cascades)
                runs.push_back(std::async(std::launch::async, searchWith, cascade));
            for (auto& run : runs)
                result.found.push_back(run.get());
        } catch (const cv::Exception& error) {
            result.found.clear();
            result.error = error.msg;
        }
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

extern "C" __attribute__((visibility("default"))) const platform::VisionModule* VorlaneVisionModuleV1()
{
    static const platform::OpenCvVision module;
    return &module;
}
