#pragma once
// Harder copies of a portrait, made the way customers' pictures come: turned,
// the person further away, dim light with noise, heavy JPEG compression, a
// warm colour cast. Each copy comes with the map of the original's points into
// it. Header only, so that the evaluation program can use the same copies.
#include <QBuffer>
#include <QByteArray>
#include <QColor>
#include <QImage>
#include <QPainter>
#include <QTransform>
#include <algorithm>
#include <cmath>
#include <functional>
#include <random>
#include <vector>

namespace testsupport {

enum class Hardening { AsTaken, Turned, Further, DimNoisy, Compressed, WarmCast };

struct Hardship {
    const char* name;
    Hardening kind;
    double degrees = 0; // for Turned: counter-clockwise on screen when positive
};

struct HarderCopy {
    QImage image;
    QTransform map; // original picture's pixels -> the copy's
};

inline const std::vector<Hardship>& allHardships()
{
    static const std::vector<Hardship> list = {
        {"as-taken", Hardening::AsTaken},   {"turn+8", Hardening::Turned, 8},     {"turn-8", Hardening::Turned, -8},
        {"turn+15", Hardening::Turned, 15}, {"turn-15", Hardening::Turned, -15},  {"turn+20", Hardening::Turned, 20},
        {"turn-20", Hardening::Turned, -20}, {"further", Hardening::Further},     {"dim+noise", Hardening::DimNoisy},
        {"jpeg-q12", Hardening::Compressed}, {"warm-cast", Hardening::WarmCast},
    };
    return list;
}

// The colour of the picture's top-left corner, taken as its background.
inline QColor cornerColour(const QImage& image)
{
    return image.copy(0, 0, 24, 24).scaled(1, 1, Qt::IgnoreAspectRatio, Qt::SmoothTransformation).pixelColor(0, 0);
}

namespace detail {

inline QImage eachPixel(const QImage& image, const std::function<QRgb(QRgb)>& change)
{
    QImage result = image.convertToFormat(QImage::Format_RGB32);
    for (int y = 0; y < result.height(); ++y) {
        auto* line = reinterpret_cast<QRgb*>(result.scanLine(y));
        for (int x = 0; x < result.width(); ++x)
            line[x] = change(line[x]);
    }
    return result;
}

} // namespace detail

// eyeDistance: the portrait's pupil distance, which sets the size of the
// person further away (eyes about 90 pixels apart in an 1800 x 2400 frame).
inline HarderCopy harderCopy(const QImage& original, const Hardship& hardship, double eyeDistance)
{
    HarderCopy copy;
    switch (hardship.kind) {
    case Hardening::AsTaken:
        copy.image = original;
        break;
    case Hardening::Turned: {
        // About the middle; the corners the turn uncovers take the background's colour.
        const QPointF middle(original.width() / 2.0, original.height() / 2.0);
        copy.map = QTransform::fromTranslate(-middle.x(), -middle.y()) * QTransform().rotate(-hardship.degrees) *
                   QTransform::fromTranslate(middle.x(), middle.y());
        copy.image = QImage(original.size(), QImage::Format_RGB32);
        copy.image.fill(cornerColour(original));
        QPainter painter(&copy.image);
        painter.setRenderHint(QPainter::SmoothPixmapTransform);
        painter.setTransform(copy.map);
        painter.drawImage(0, 0, original);
        break;
    }
    case Hardening::Further: {
        const double scale = 90.0 / eyeDistance;
        const QSizeF size = QSizeF(original.size()) * scale;
        const QPointF corner((1800 - size.width()) / 2, (2400 - size.height()) / 2);
        copy.map = QTransform::fromScale(scale, scale) * QTransform::fromTranslate(corner.x(), corner.y());
        copy.image = QImage(1800, 2400, QImage::Format_RGB32);
        copy.image.fill(cornerColour(original));
        QPainter painter(&copy.image);
        painter.setRenderHint(QPainter::SmoothPixmapTransform);
        painter.drawImage(QRectF(corner, size), original);
        break;
    }
    case Hardening::DimNoisy: {
        std::mt19937 random(7);
        std::normal_distribution<double> noise(0, 8);
        auto channel = [&](int v) { return std::clamp(int(std::lround(v * 0.45 + noise(random))), 0, 255); };
        copy.image = detail::eachPixel(original, [&](QRgb p) { return qRgb(channel(qRed(p)), channel(qGreen(p)), channel(qBlue(p))); });
        break;
    }
    case Hardening::Compressed: {
        QByteArray bytes;
        QBuffer buffer(&bytes);
        buffer.open(QIODevice::WriteOnly);
        original.save(&buffer, "JPEG", 12);
        copy.image = QImage::fromData(bytes, "JPEG");
        break;
    }
    case Hardening::WarmCast:
        copy.image = detail::eachPixel(original, [](QRgb p) {
            return qRgb(std::min(255, int(qRed(p) * 1.1 + 18)), qGreen(p), int(qBlue(p) * 0.75));
        });
        break;
    }
    return copy;
}

} // namespace testsupport
