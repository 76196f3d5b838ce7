#include "platform/vision/GreyShrink.h"

#include <algorithm>
#include <cfloat>
#include <cmath>
#include <opencv2/imgproc.hpp>
#include <vector>

namespace platform {

namespace {

// Grey rows converted at a time: a band small enough to stay in the cache.
constexpr int kBandRows = 16;

// One source pixel's share in one shrunk pixel.
struct Share {
    int source = 0;
    int target = 0;
    float weight = 0;
};

// The shares along one side: each shrunk pixel covers `scale` source
// pixels, whole ones weighing 1 / cover and the cut ones at its ends by the
// part they lie inside; in order of target, then of source.
std::vector<Share> sharesAlong(int sourceSize, int targetSize, double scale)
{
    std::vector<Share> shares;
    shares.reserve(size_t(sourceSize) * 2);
    for (int target = 0; target < targetSize; ++target) {
        const double from = target * scale;
        const double to = from + scale;
        const double cover = std::min(scale, sourceSize - from);
        const int last = std::min(int(std::floor(to)), sourceSize - 1);
        const int first = std::min(int(std::ceil(from)), last);
        if (first - from > 1e-3)
            shares.push_back({first - 1, target, float((first - from) / cover)});
        for (int source = first; source < last; ++source)
            shares.push_back({source, target, float(1.0 / cover)});
        if (to - last > 1e-3)
            shares.push_back({last, target, float(std::min(std::min(to - last, 1.), cover) / cover)});
    }
    return shares;
}

// The shares across laid out for the row loop: every shrunk pixel takes the
// same number of consecutive source pixels from its first one, those past
// its own shares with weight 0 (adding 0 after the others changes no sum),
// so that the loop has no branch and each pixel's sum stays in a register.
struct SharesAcross {
    int perPixel = 0;
    std::vector<int> first;
    std::vector<float> weights;
};

SharesAcross layOut(const std::vector<Share>& shares, int targetSize)
{
    SharesAcross laid;
    laid.first.assign(size_t(targetSize), 0);
    std::vector<int> count(size_t(targetSize), 0);
    for (size_t k = shares.size(); k-- > 0;) {
        laid.first[size_t(shares[k].target)] = shares[k].source;
        ++count[size_t(shares[k].target)];
    }
    laid.perPixel = *std::max_element(count.begin(), count.end());
    laid.weights.assign(size_t(targetSize) * size_t(laid.perPixel), 0.f);
    for (const Share& share : shares)
        laid.weights[size_t(share.target) * size_t(laid.perPixel) + size_t(share.source - laid.first[size_t(share.target)])] =
            share.weight;
    return laid;
}

// The scale of one side as OpenCV derives it from the two sizes.
double scaleOf(int sourceSize, int targetSize)
{
    return 1. / (double(targetSize) / sourceSize);
}

bool wholeFactor(double scale)
{
    return std::abs(scale - std::lround(scale)) < DBL_EPSILON;
}

unsigned char saturated(float value)
{
    return static_cast<unsigned char>(std::clamp(std::lrint(value), 0L, 255L));
}

// Grey rows of the RGB picture, a band at a time, by OpenCV's own
// conversion.
class GreyRows {
public:
    GreyRows(const unsigned char* rgb, int width, int height, std::size_t stride)
        : m_rgb(rgb), m_width(width), m_height(height), m_stride(stride), m_band(kBandRows, width, CV_8UC1)
    {
    }

    const unsigned char* row(int y)
    {
        if (y < m_first || y >= m_first + m_band.rows) {
            m_first = y;
            const int rows = std::min(kBandRows, m_height - y);
            const cv::Mat source(rows, m_width, CV_8UC3, const_cast<unsigned char*>(m_rgb + size_t(y) * m_stride), m_stride);
            cv::Mat band = m_band.rowRange(0, rows);
            cv::cvtColor(source, band, cv::COLOR_RGB2GRAY);
        }
        return m_band.ptr<unsigned char>(y - m_first);
    }

private:
    const unsigned char* m_rgb;
    int m_width, m_height;
    std::size_t m_stride;
    cv::Mat m_band;
    int m_first = -kBandRows;
};

} // namespace

bool GreyShrinkApplies(int width, int height, int greyWidth, int greyHeight)
{
    if (width <= 0 || height <= 0 || greyWidth <= 0 || greyHeight <= 0)
        return false;
    const double scaleX = scaleOf(width, greyWidth), scaleY = scaleOf(height, greyHeight);
    return scaleX >= 1 && scaleY >= 1 && !(wholeFactor(scaleX) && wholeFactor(scaleY));
}

void ShrinkToGrey(const unsigned char* rgb, int width, int height, std::size_t stride, unsigned char* grey,
                  int greyWidth, int greyHeight, std::size_t greyStride)
{
    const SharesAcross across = layOut(sharesAlong(width, greyWidth, scaleOf(width, greyWidth)), greyWidth);
    const std::vector<Share> down = sharesAlong(height, greyHeight, scaleOf(height, greyHeight));
    GreyRows rows(rgb, width, height, stride);
    // The row's levels as floats, with room for the last pixel's unused shares.
    std::vector<float> levels(static_cast<size_t>(width + across.perPixel), 0.f);
    std::vector<float> rowSums(static_cast<size_t>(greyWidth)), sums(static_cast<size_t>(greyWidth));
    int rowInLevels = -1;
    const size_t perPixel = size_t(across.perPixel);
    for (size_t j = 0; j < down.size(); ++j) {
        const Share& share = down[j];
        if (share.source != rowInLevels) {
            const unsigned char* row = rows.row(share.source);
            for (int x = 0; x < width; ++x)
                levels[size_t(x)] = float(row[x]);
            rowInLevels = share.source;
        }
        // Each shrunk pixel's shares added in OpenCV's order, from 0.
        for (size_t x = 0; x < size_t(greyWidth); ++x) {
            const float* level = levels.data() + across.first[x];
            const float* weight = across.weights.data() + x * perPixel;
            float sum = 0;
            for (size_t k = 0; k < perPixel; ++k)
                sum += level[k] * weight[k];
            rowSums[x] = sum;
        }
        const bool firstOfRow = j == 0 || down[j - 1].target != share.target;
        for (size_t x = 0; x < size_t(greyWidth); ++x)
            sums[x] = firstOfRow ? share.weight * rowSums[x] : sums[x] + share.weight * rowSums[x];
        const bool lastOfRow = j + 1 == down.size() || down[j + 1].target != share.target;
        if (lastOfRow) {
            unsigned char* out = grey + size_t(share.target) * greyStride;
            for (size_t x = 0; x < size_t(greyWidth); ++x)
                out[x] = saturated(sums[x]);
        }
    }
}

} // namespace platform
