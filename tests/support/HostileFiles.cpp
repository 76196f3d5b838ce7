#include "HostileFiles.h"

#include <QBuffer>
#include <QFile>
#include <QImage>
#include <QImageWriter>
#include <QtEndian>
#include <gtest/gtest.h>

namespace testsupport {

namespace {

QByteArray bigEndian32(quint32 value)
{
    QByteArray bytes(4, '\0');
    qToBigEndian(value, bytes.data());
    return bytes;
}

QByteArray littleEndian16(int value)
{
    return QByteArray(1, char(value & 0xFF)) + char((value >> 8) & 0xFF);
}

QByteArray littleEndian32(quint32 value)
{
    QByteArray bytes(4, '\0');
    qToLittleEndian(value, bytes.data());
    return bytes;
}

} // namespace

QByteArray PngWithHugeTextChunk()
{
    QImage image(16, 16, QImage::Format_RGB32);
    image.fill(Qt::darkCyan);
    QByteArray png;
    QBuffer buffer(&png);
    buffer.open(QIODevice::WriteOnly);
    image.save(&buffer, "PNG");
    const qsizetype end = png.lastIndexOf("IEND") - 4;
    const QByteArray text = bigEndian32(0x7FFFFFF0U) + "tEXtComment" + QByteArray(1, '\0') + "x";
    return png.left(end) + text + png.mid(end);
}

QByteArray TinyProgressiveJpeg(const QSize& declared)
{
    QImage image(8, 8, QImage::Format_RGB32);
    image.fill(Qt::gray);
    QByteArray jpeg;
    QBuffer buffer(&jpeg);
    buffer.open(QIODevice::WriteOnly);
    QImageWriter writer(&buffer, "jpeg");
    writer.setProgressiveScanWrite(true);
    writer.setQuality(10);
    writer.write(image);
    const qsizetype frame = jpeg.indexOf("\xFF\xC2");
    EXPECT_GT(frame, 0) << "Qt wrote no progressive frame";
    // Marker, length (2), precision (1), then height and width.
    qToBigEndian(quint16(declared.height()), jpeg.data() + frame + 5);
    qToBigEndian(quint16(declared.width()), jpeg.data() + frame + 7);
    return jpeg;
}

QByteArray TinyGif(const QSize& screen, QSize frame)
{
    if (frame.isEmpty())
        frame = screen;
    QByteArray gif("GIF89a");
    gif += littleEndian16(screen.width()) + littleEndian16(screen.height());
    gif += QByteArray("\x80\x00\x00", 3);                // two-colour global table
    gif += QByteArray("\x00\x00\x00\xFF\xFF\xFF", 6);    // black, white
    gif += ',' + littleEndian16(0) + littleEndian16(0);  // frame at the origin
    gif += littleEndian16(frame.width()) + littleEndian16(frame.height());
    gif += QByteArray("\x00\x02\x02\x4C\x01\x00", 6);    // code size 2: clear, 0, end
    gif += ';';
    return gif;
}

QByteArray BmpWithIndexesBeyondColourTable(const QSize& size, bool topDown)
{
    const int rowBytes = (size.width() + 3) / 4 * 4;
    const int pixelBytes = rowBytes * size.height();
    const QByteArray colours("\xFF\xFF\xFF\x00\xFF\xFF\xFF\x00", 8); // white, white
    const int offset = 14 + 40 + int(colours.size());
    QByteArray bmp("BM");
    bmp += littleEndian32(quint32(offset + pixelBytes)) + littleEndian32(0) + littleEndian32(quint32(offset));
    bmp += littleEndian32(40) + littleEndian32(quint32(size.width()));
    bmp += littleEndian32(quint32(topDown ? -size.height() : size.height()));
    bmp += littleEndian16(1) + littleEndian16(8);                        // planes, bits a pixel
    bmp += littleEndian32(0) + littleEndian32(quint32(pixelBytes));      // uncompressed
    bmp += littleEndian32(2835) + littleEndian32(2835);                  // resolution
    bmp += littleEndian32(2) + littleEndian32(0);                        // colours used, important
    bmp += colours;
    bmp += QByteArray(pixelBytes, char(200));
    return bmp;
}

void WriteBytes(const QString& path, const QByteArray& bytes)
{
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly)) << path.toStdString();
    ASSERT_EQ(file.write(bytes), bytes.size());
}

} // namespace testsupport
