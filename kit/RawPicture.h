#pragma once
// Pictures kept ready to show: the pixels as the screen takes them (32-bit
// RGB rows) behind a small header, stored uncompressed among the program's
// resources, so that showing one decodes nothing. The build makes them from
// the PNG files in resources/.
#include <QByteArray>
#include <QImage>
#include <QString>

// The raw form of picture.
[[nodiscard]] QByteArray RawPictureBytes(const QImage& picture);
// The picture of a raw resource, sharing its memory; a null image when the
// resource is missing, compressed or no raw picture.
[[nodiscard]] QImage RawPicture(const QString& resourcePath);
