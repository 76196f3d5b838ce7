/*
 * Keeps a picture as two QImages of one size: RGB888 colour, and a Grayscale8 alpha plane that is
 * null when the picture has none. It converts both to and from ordinary QImages. Factories build
 * the colour plane first; alpha is then added opaque, zeroed or copied from a source image, and
 * later operations check hasAlpha() before touching it. The loops write straight into scan lines,
 * so offsets are bytes: three per pixel in colour rows, one in alpha rows.
 */
#include "platform/imaging/Bitmap.h"

#include <QColor>
#include <QPainter>
#include <cstdlib>
#include <cstring>

namespace platform {

Bitmap::Bitmap(int width, int height)
{
    allocate(width, height);
}

Bitmap Bitmap::fromImage(const QImage& image)
{
    Bitmap result;
    if (image.isNull())
        return result;
    result.m_rgb = image.convertToFormat(QImage::Format_RGB888);
    if (image.hasAlphaChannel()) {
        // ARGB32 rather than the premultiplied format lets qAlpha read each pixel's stored alpha
        // byte, whatever the source format was.
        const QImage argb = image.convertToFormat(QImage::Format_ARGB32);
        result.m_alpha = QImage(argb.size(), QImage::Format_Grayscale8);
        for (int y = 0; y < argb.height(); ++y) {
            const QRgb* source = reinterpret_cast<const QRgb*>(argb.constScanLine(y));
            uchar* target = result.m_alpha.scanLine(y);
            for (int x = 0; x < argb.width(); ++x)
                target[x] = uchar(qAlpha(source[x]));
        }
    }
    return result;
}

QImage Bitmap::toImage() const
{
    if (isEmpty())
        return {};
    if (!hasAlpha())
        return m_rgb.convertToFormat(QImage::Format_RGB32);
    // Both planes are recombined pixel by pixel: bytes 3x, 3x+1 and 3x+2 of an RGB888 row are red,
    // green and blue.
    QImage result(size(), QImage::Format_ARGB32);
    for (int y = 0; y < height(); ++y) {
        const uchar* rgb = m_rgb.constScanLine(y);
        const uchar* alpha = m_alpha.constScanLine(y);
        QRgb* target = reinterpret_cast<QRgb*>(result.scanLine(y));
        for (int x = 0; x < width(); ++x)
            target[x] = qRgba(rgb[3 * x], rgb[3 * x + 1], rgb[3 * x + 2], alpha[x]);
    }
    return result;
}

void Bitmap::allocate(int width, int height)
{
    // setAlphaEnabled returns early while a plane exists and sizes a new one from m_rgb. The old
    // state is read first and m_alpha cleared before it runs, which is what gives an opaque
    // channel of the new size.
    const bool alpha = hasAlpha();
    m_rgb = QImage(std::max(0, width), std::max(0, height), QImage::Format_RGB888);
    m_rgb.fill(Qt::black);
    m_alpha = QImage();
    if (alpha)
        setAlphaEnabled(true);
}

Bitmap Bitmap::filled(int width, int height, const QColor& color)
{
    Bitmap result;
    result.m_rgb = QImage(std::max(0, width), std::max(0, height), QImage::Format_RGB888);
    result.fill(color);
    return result;
}

namespace {

// An image of zero bytes, its rows 32-bit aligned as QImage wants them.
QImage zeroedImage(int width, int height, QImage::Format format, int bytesPerPixel)
{
    if (width <= 0 || height <= 0)
        return {};
    // Width 5 at 3 bytes a pixel needs 15 bytes and gets a stride of 16.
    const qsizetype stride = (qsizetype(width) * bytesPerPixel + 3) & ~qsizetype(3);
    void* memory = std::calloc(size_t(stride), size_t(height));
    if (!memory)
        return {};
    // The cleanup function frees the block once the last QImage sharing it is gone.
    QImage image(static_cast<uchar*>(memory), width, height, stride, format, [](void* data) { std::free(data); },
                 memory);
    if (image.isNull())
        std::free(memory); // a size QImage refuses: it took no ownership
    return image;
}

} // namespace

Bitmap Bitmap::blank(int width, int height, bool withAlpha)
{
    Bitmap result;
    result.m_rgb = zeroedImage(width, height, QImage::Format_RGB888, 3);
    if (withAlpha && !result.m_rgb.isNull()) {
        result.m_alpha = zeroedImage(width, height, QImage::Format_Grayscale8, 1);
        // Without the alpha plane the colour plane is dropped too, so the caller gets an empty
        // bitmap and not one lacking the alpha it asked for.
        if (result.m_alpha.isNull())
            result.m_rgb = QImage();
    }
    return result;
}

void Bitmap::fill(const QColor& color)
{
    if (m_rgb.isNull())
        return;
    // Grey levels (white and black among them) are the same byte in every
    // channel: one pass of memset instead of three-byte pixels.
    const QRgb rgb = color.rgb();
    if (qRed(rgb) == qGreen(rgb) && qGreen(rgb) == qBlue(rgb)) {
        // sizeInBytes includes each row's padding, which is set as well.
        std::memset(m_rgb.bits(), qRed(rgb), size_t(m_rgb.sizeInBytes()));
        return;
    }
    m_rgb.fill(color);
}

void Bitmap::fillRect(const QRect& area, const QColor& color)
{
    QPainter painter(&m_rgb);
    painter.fillRect(area, color);
}

void Bitmap::setAlphaEnabled(bool enabled)
{
    if (!enabled) {
        m_alpha = QImage();
        return;
    }
    // An existing channel is kept, not reset to opaque.
    if (hasAlpha())
        return;
    m_alpha = QImage(m_rgb.size(), QImage::Format_Grayscale8);
    m_alpha.fill(255);
}

void Bitmap::fillAlpha(quint8 value)
{
    setAlphaEnabled(true);
    m_alpha.fill(value);
}

void Bitmap::fillAlphaRect(int x1, int y1, int x2, int y2, quint8 value)
{
    setAlphaEnabled(true);
    // The exclusive corner becomes QRect's inclusive bottom-right. x1 = 2, x2 = 5 covers columns 2
    // to 4; x2 <= x1 gives an empty area.
    const QRect area = QRect(QPoint(x1, y1), QPoint(x2 - 1, y2 - 1)).intersected(rect());
    if (area.isEmpty())
        return;
    for (int y = area.top(); y <= area.bottom(); ++y)
        std::memset(m_alpha.scanLine(y) + area.left(), value, size_t(area.width()));
}

quint8 Bitmap::alphaAt(int x, int y) const
{
    if (!hasAlpha())
        return 255;
    return m_alpha.constScanLine(y)[x];
}

void Bitmap::copyRectTo(Bitmap& destination, const QRect& source, const QPoint& target) const
{
    QRect from = source.intersected(rect());
    if (from.isEmpty())
        return;
    // The target moves by as much as the source was clipped. Source (-2, -1, 5x4) in a 100x100
    // bitmap becomes (0, 0, 3x3), so target (10, 10) becomes (12, 11).
    QPoint to = target + (from.topLeft() - source.topLeft());
    const QRect into = QRect(to, from.size()).intersected(destination.rect());
    if (into.isEmpty())
        return;
    // Clipping to the destination is carried back to the source, so both rectangles keep one size.
    from = QRect(from.topLeft() + (into.topLeft() - to), into.size());
    to = into.topLeft();
    const bool copyAlpha = hasAlpha() && destination.hasAlpha();
    for (int row = 0; row < from.height(); ++row) {
        std::memcpy(destination.m_rgb.scanLine(to.y() + row) + 3 * to.x(),
                    m_rgb.constScanLine(from.y() + row) + 3 * from.x(), size_t(3 * from.width()));
        if (copyAlpha)
            std::memcpy(destination.m_alpha.scanLine(to.y() + row) + to.x(),
                        m_alpha.constScanLine(from.y() + row) + from.x(), size_t(from.width()));
    }
}

bool operator==(const Bitmap& a, const Bitmap& b)
{
    // A bitmap with alpha never equals one without, even when their colours match.
    return a.m_rgb == b.m_rgb && a.m_alpha == b.m_alpha;
}

} // namespace platform
