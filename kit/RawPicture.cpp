#include "kit/RawPicture.h"

#include <QResource>
#include <QtEndian>
#include <cstring>

namespace {

constexpr char kMagic[4] = {'V', 'R', 'A', 'W'};
// Magic, width, height.
constexpr qsizetype kHeaderBytes = 12;
constexpr quint32 kMaxSide = 16384;

} // namespace

QByteArray RawPictureBytes(const QImage& picture)
{
    const QImage rgb = picture.convertToFormat(QImage::Format_RGB32);
    QByteArray bytes(kHeaderBytes, '\0');
    std::memcpy(bytes.data(), kMagic, sizeof kMagic);
    qToLittleEndian(quint32(rgb.width()), bytes.data() + 4);
    qToLittleEndian(quint32(rgb.height()), bytes.data() + 8);
    for (int y = 0; y < rgb.height(); ++y)
        bytes.append(reinterpret_cast<const char*>(rgb.constScanLine(y)), qsizetype(rgb.width()) * 4);
    return bytes;
}

QImage RawPicture(const QString& resourcePath)
{
    const QResource resource(resourcePath);
    if (!resource.isValid() || resource.compressionAlgorithm() != QResource::NoCompression ||
        resource.size() < kHeaderBytes)
        return {};
    const uchar* data = resource.data();
    if (std::memcmp(data, kMagic, sizeof kMagic) != 0)
        return {};
    const quint32 width = qFromLittleEndian<quint32>(data + 4);
    const quint32 height = qFromLittleEndian<quint32>(data + 8);
    if (width == 0 || height == 0 || width > kMaxSide || height > kMaxSide ||
        resource.size() != kHeaderBytes + qint64(width) * height * 4)
        return {};
    // The resource lives as long as the program: the image may point into it.
    return QImage(data + kHeaderBytes, int(width), int(height), int(width) * 4, QImage::Format_RGB32);
}
