#pragma once
// Reading the merged picture of a Photoshop file through ImageMagick, with its
// resource limits in force: pixels beyond its memory limit go to a disk cache
// instead of memory, and the read gives up at its deadline. Failures raise
// IOError with the reason only, for the caller to name the file.
#include <QByteArray>
#include <QDeadlineTimer>
#include <QImage>
#include <QSize>

namespace platform {

// ImageMagick keeps at most this much of a picture's pixels in memory.
inline constexpr qint64 kPsdPixelMemoryBytes = 128LL << 20;

// The size the file declares, without decoding.
[[nodiscard]] QSize ReadPsdSize(const QByteArray& data);

// The merged picture reduced by the whole factor (1 keeps the size): RGB888
// when whole, else as RowReducer gives it.
[[nodiscard]] QImage DecodePsd(const QByteArray& data, int reduction, const QDeadlineTimer& deadline);

// Bytes a decode at that reduction holds at its peak, beyond the file's data.
[[nodiscard]] qint64 PsdDecodeBytes(const QSize& size, qint64 fileBytes, int reduction);

} // namespace platform
