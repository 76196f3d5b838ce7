/*
 * Checks the brush, clips the area to the bitmap and hands the region to the vision module,
 * turning its error text into an exception.
 */
#include "platform/vision/Inpaint.h"

#include "platform/Exception.h"
#include "platform/vision/VisionModule.h"

#include <QCoreApplication>

namespace platform {

void inpaint(Bitmap& bitmap, const QRect& area, const QRect& brush, double range)
{
    if (brush.width() <= 0 || brush.height() <= 0)
        throw Exception(QCoreApplication::translate("Inpaint", "The brush has no size"));
    const QRect region = area.intersected(bitmap.rect());
    // An area wholly outside the bitmap changes nothing and raises no error.
    if (region.isEmpty())
        return;
    const std::string failure =
        TheVisionModule().inpaint(bitmap.rgb(), region, brush.translated(-region.topLeft()), range);
    if (!failure.empty())
        throw Exception(QString::fromStdString(failure));
}

} // namespace platform
