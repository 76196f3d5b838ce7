#pragma once
// Small crafted picture files of the kinds that have made loaders hang or
// balloon, made on the fly so no big or odd file is kept in the repository.
#include <QByteArray>
#include <QSize>
#include <QString>

namespace testsupport {

// A valid 16 x 16 PNG with a text chunk after the picture data that declares
// 2 GB but holds a few bytes.
QByteArray PngWithHugeTextChunk();
// A progressive JPEG of a few hundred bytes whose header declares the given size.
QByteArray TinyProgressiveJpeg(const QSize& declared);
// A 35-byte GIF whose screen declares the given size, with one frame of the
// given size (the screen's by default).
QByteArray TinyGif(const QSize& screen, QSize frame = {});
// An 8-bit BMP (bottom-up, or top-down with a negative height) whose colour
// table holds two colours while every pixel names colour 200.
QByteArray BmpWithIndexesBeyondColourTable(const QSize& size, bool topDown = false);
// Writes bytes to path; fails the calling test when it cannot.
void WriteBytes(const QString& path, const QByteArray& bytes);

} // namespace testsupport
