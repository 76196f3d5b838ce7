#pragma once
// A picture of 8-bit RGB pixels with an optional 8-bit alpha channel
// (255 opaque, 0 transparent). Coordinates are pixels, origin top-left.
#include <QImage>
#include <QRect>

class QColor;

namespace platform {

// Resampling filters used when a bitmap is scaled or turned.
enum class Resample { Nearest, Bilinear, Bicubic };

class Bitmap {
public:
    Bitmap() = default;
    Bitmap(int width, int height);

    // Converts from any QImage; an image with an alpha channel keeps it.
    static Bitmap fromImage(const QImage& image);
    // ARGB32 when the bitmap has alpha, RGB32 otherwise.
    QImage toImage() const;

    int width() const { return m_rgb.width(); }
    int height() const { return m_rgb.height(); }
    QSize size() const { return m_rgb.size(); }
    QRect rect() const { return m_rgb.rect(); }
    bool isEmpty() const { return m_rgb.isNull() || m_rgb.width() == 0 || m_rgb.height() == 0; }

    // New content of the given size: black pixels, alpha (when enabled) opaque.
    void allocate(int width, int height);
    // A bitmap of the given size in one colour, without alpha, written once;
    // empty when that size cannot be allocated.
    static Bitmap filled(int width, int height, const QColor& color);
    // Black pixels and, when asked, an alpha channel of 0, in memory the
    // system hands out zeroed: nothing of it is written, or even mapped,
    // before it is used. Empty when that size cannot be allocated.
    static Bitmap blank(int width, int height, bool withAlpha);
    void fill(const QColor& color);
    void fillRect(const QRect& area, const QColor& color);
    QRgb pixel(int x, int y) const { return m_rgb.pixel(x, y); }
    void setPixel(int x, int y, QRgb color) { m_rgb.setPixel(x, y, color); }

    bool hasAlpha() const { return !m_alpha.isNull(); }
    // Enabling creates an opaque channel; disabling drops it.
    void setAlphaEnabled(bool enabled);
    void fillAlpha(quint8 value);
    // Fills the alpha of the pixels from (x1, y1) up to, not including, (x2, y2),
    // clipped to the bitmap. Enables the channel when needed.
    void fillAlphaRect(int x1, int y1, int x2, int y2, quint8 value);
    quint8 alphaAt(int x, int y) const;

    // Copies the source rectangle of this bitmap to target in destination,
    // clipped to both bitmaps; alpha is copied when both have it.
    void copyRectTo(Bitmap& destination, const QRect& source, const QPoint& target) const;

    // Direct access for the image operations: RGB888 pixels and a Grayscale8 alpha
    // (null without alpha). Both always have the same size.
    const QImage& rgb() const { return m_rgb; }
    QImage& rgb() { return m_rgb; }
    const QImage& alpha() const { return m_alpha; }
    QImage& alpha() { return m_alpha; }

    friend bool operator==(const Bitmap& a, const Bitmap& b);

private:
    QImage m_rgb;
    QImage m_alpha;
};

} // namespace platform
