#include "platform/vision/Inpaint.h"

#include "platform/Exception.h"

#include <opencv2/core.hpp>
#include <opencv2/imgproc.hpp>
#include <opencv2/photo.hpp>

namespace platform {

void inpaint(Bitmap& bitmap, const QRect& area, const QRect& brush, double range)
{
    if (brush.width() <= 0 || brush.height() <= 0)
        throw Exception(QStringLiteral("The brush has no size"));
    const QRect region = area.intersected(bitmap.rect());
    if (region.isEmpty())
        return;
    QImage& rgb = bitmap.rgb();
    cv::Mat picture(rgb.height(), rgb.width(), CV_8UC3, rgb.bits(), size_t(rgb.bytesPerLine()));
    cv::Mat part = picture(cv::Rect(region.x(), region.y(), region.width(), region.height()));
    cv::Mat spot(part.size(), CV_8UC1, cv::Scalar(0));
    const QRect local = brush.translated(-region.topLeft());
    const cv::Point centre(local.x() + local.width() / 2, local.y() + local.height() / 2);
    cv::ellipse(spot, centre, cv::Size(std::max(1, local.width() / 2), std::max(1, local.height() / 2)), 0, 0, 360,
                cv::Scalar(255), cv::FILLED);
    try {
        cv::Mat healed;
        cv::inpaint(part, spot, healed, range, cv::INPAINT_TELEA);
        healed.copyTo(part);
    } catch (const cv::Exception& error) {
        throw Exception(QString::fromStdString(error.msg));
    }
}

} // namespace platform
