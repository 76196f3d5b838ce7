#pragma once
// Reading BMP files reduced by a whole factor, a row at a time straight from
// the file, so that a thumbnail needs neither the file's bytes nor the whole
// picture in memory. Covers the layouts Qt's reader takes that large files
// use: the OS/2 and Windows headers (12, 40, 108 and 124 bytes), 1, 4, 8, 16,
// 24 and 32 bits a pixel, palettes, bit fields, rows stored bottom-up or
// top-down, and run-length encoding of 4 and 8 bits. Pixels come out as Qt's
// reader gives them. Failures raise IOError with the reason only.
#include "platform/imaging/PictureSource.h"

#include <QByteArray>
#include <QDeadlineTimer>
#include <QImage>
#include <QList>
#include <QSize>
#include <array>
#include <optional>

namespace platform {

struct BmpLayout {
    QSize size; // always positive
    bool topDown = false;
    int bits = 0;
    int compression = 0;
    qint64 dataOffset = 0;
    qint64 stride = 0; // bytes a stored row takes, uncompressed
    QList<QRgb> palette;
    // Red, green, blue and alpha masks of 16- and 32-bit pixels.
    std::array<quint32, 4> masks{};
    bool alpha = false;
};

// The layout of the BMP whose first bytes are head; nothing when the file is
// no BMP this reader takes (Qt's reader is left to judge those).
[[nodiscard]] std::optional<BmpLayout> ReadBmpLayout(const QByteArray& head);

// Decodes reduced by the factor (each reduced pixel is the mean of its block,
// sides rounded up), as Format_RGBA8888 when the picture has alpha, else
// RGBX8888. Raises IOError when the file ends before its rows or the
// deadline passes.
[[nodiscard]] QImage DecodeBmp(const PictureFile& file, const BmpLayout& layout, int reduction,
                               const QDeadlineTimer& deadline);

// Bytes such a decode holds at its peak.
[[nodiscard]] qint64 BmpDecodeBytes(const BmpLayout& layout, int reduction);

} // namespace platform
