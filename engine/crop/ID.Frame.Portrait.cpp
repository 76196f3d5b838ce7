#include "engine/crop/ID.Frame.Portrait.h"

#include <QPainter>
#include <QPainterPath>

namespace {

QImage drawPortrait()
{
    QImage portrait(256, 280, QImage::Format_RGB888);
    portrait.fill(QColor(0xDD, 0xE4, 0xEA));
    QPainter painter(&portrait);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(Qt::NoPen);

    // Shoulders and neck.
    painter.setBrush(QColor(0x3B, 0x4A, 0x63));
    painter.drawRoundedRect(QRectF(20, 236, 216, 90), 60, 60);
    painter.setBrush(QColor(0xD9, 0xA8, 0x86));
    painter.drawRect(QRectF(106, 196, 44, 46));

    // Hair behind the face, reaching up to the head-top line.
    painter.setBrush(QColor(0x4A, 0x33, 0x22));
    painter.drawEllipse(QRectF(68, 52, 120, 120));

    // Face from side to side (75 to 180) and down to the chin (215).
    painter.setBrush(QColor(0xEB, 0xBE, 0x9B));
    painter.drawEllipse(QRectF(75, 78, 105, 137));

    // Eyes on row 140, either side of the middle.
    for (const double x : {106.0, 150.0}) {
        painter.setBrush(Qt::white);
        painter.drawEllipse(QPointF(x, 140), 9, 5);
        painter.setBrush(QColor(0x3A, 0x5A, 0x7A));
        painter.drawEllipse(QPointF(x, 140), 4, 4);
    }

    // Eyebrows, nose and mouth.
    painter.setPen(QPen(QColor(0x4A, 0x33, 0x22), 3, Qt::SolidLine, Qt::RoundCap));
    painter.drawLine(QPointF(96, 126), QPointF(116, 124));
    painter.drawLine(QPointF(140, 124), QPointF(160, 126));
    painter.setPen(QPen(QColor(0xB8, 0x86, 0x66), 2, Qt::SolidLine, Qt::RoundCap));
    painter.drawLine(QPointF(128, 148), QPointF(124, 170));
    painter.drawLine(QPointF(124, 170), QPointF(131, 172));
    QPainterPath mouth;
    mouth.moveTo(112, 188);
    mouth.quadTo(128, 198, 144, 188);
    painter.setPen(QPen(QColor(0xA8, 0x4A, 0x4A), 3, Qt::SolidLine, Qt::RoundCap));
    painter.setBrush(Qt::NoBrush);
    painter.drawPath(mouth);
    return portrait;
}

} // namespace

// Drawn once: every preview of the crop view and every page of the crop
// wizard shows the same picture, and they are built at start.
QImage DrawSamplePortrait()
{
    static const QImage portrait = drawPortrait();
    return portrait;
}
