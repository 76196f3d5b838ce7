/*
 * Builds and combines Grayscale8 selection masks over a bitmap's RGB pixels, giving OpenCV views
 * of the Qt buffers with their own row strides. magicWand flood-fills from the seed into a padded
 * mask and copies out its inner part. averageColor averages the pixels a mask marks.
 */
#include "platform/imaging/Selection.h"

#include <algorithm>
#include <cmath>
#include <cstring>
#include <opencv2/core.hpp>
#include <opencv2/imgproc.hpp>

namespace platform {

QImage emptySelection(const QSize& size)
{
    QImage mask(size, QImage::Format_Grayscale8);
    mask.fill(0);
    return mask;
}

QImage magicWand(const Bitmap& bitmap, const QPoint& seed, int tolerance)
{
    QImage result = emptySelection(bitmap.size());
    if (!bitmap.rect().contains(seed))
        return result;
    // A copy, because floodFill takes a writable picture.
    QImage rgb = bitmap.rgb().copy();
    cv::Mat picture(rgb.height(), rgb.width(), CV_8UC3, rgb.bits(), size_t(rgb.bytesPerLine()));
    // floodFill writes into a mask one pixel larger on every side.
    cv::Mat filled(rgb.height() + 2, rgb.width() + 2, CV_8UC1, cv::Scalar(0));
    const cv::Scalar range(tolerance, tolerance, tolerance);
    // The flags give 4-connectivity and compare each pixel with the seed's colour rather than its
    // neighbour's. They also write only the mask and mark filled pixels 255.
    cv::floodFill(picture, filled, cv::Point(seed.x(), seed.y()), cv::Scalar(), nullptr, range, range,
                  4 | cv::FLOODFILL_FIXED_RANGE | cv::FLOODFILL_MASK_ONLY | (255 << 8));
    for (int y = 0; y < result.height(); ++y)
        std::memcpy(result.scanLine(y), filled.ptr<uchar>(y + 1) + 1, size_t(result.width()));
    return result;
}

void addSelection(QImage& mask, const QImage& other)
{
    for (int y = 0; y < mask.height(); ++y) {
        uchar* row = mask.scanLine(y);
        const uchar* add = other.constScanLine(y);
        for (int x = 0; x < mask.width(); ++x)
            row[x] = std::max(row[x], add[x]);
    }
}

QRgb averageColor(const Bitmap& bitmap, const QImage& mask)
{
    const cv::Mat picture(bitmap.height(), bitmap.width(), CV_8UC3, const_cast<uchar*>(bitmap.rgb().constBits()),
                          size_t(bitmap.rgb().bytesPerLine()));
    const cv::Mat selected(mask.height(), mask.width(), CV_8UC1, const_cast<uchar*>(mask.constBits()),
                           size_t(mask.bytesPerLine()));
    if (cv::countNonZero(selected) == 0)
        return qRgb(0, 0, 0);
    const cv::Scalar mean = cv::mean(picture, selected);
    // OpenCV's mean comes in the bitmap's channel order, taken here as red, green, blue.
    return qRgb(int(std::lround(mean[0])), int(std::lround(mean[1])), int(std::lround(mean[2])));
}

} // namespace platform
