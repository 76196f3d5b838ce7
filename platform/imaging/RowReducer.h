#pragma once
// Shrinking a picture by a whole factor while its rows arrive, so that a
// thumbnail never needs the whole picture in a wide pixel format: each
// reduced pixel is the mean of its factor x factor block (blocks at the right
// and bottom edges may be smaller).
#include <QImage>
#include <QSize>
#include <vector>

namespace platform {

// The largest whole factor that shrinks source to a size still covering
// target on both sides; 1 when target is empty or not smaller.
[[nodiscard]] int ReductionFactor(const QSize& source, const QSize& target);
// The size a factor gives: each side divided, rounded up.
[[nodiscard]] QSize ReducedSize(const QSize& source, int factor);

class RowReducer {
public:
    // Rows of source.width() pixels, 4 bytes each (R, G, B, A), top to bottom
    // (or bottom to top, as many files store them).
    RowReducer(const QSize& source, int factor, bool alpha, bool bottomUp = false);
    void addRow(const uchar* rgba);
    // Format_RGBA8888 with alpha, else RGBX8888; rows never added stay black.
    [[nodiscard]] QImage result() const { return m_result; }
    // Bytes the reducer holds.
    [[nodiscard]] static qint64 WorkingBytes(const QSize& source, int factor);

private:
    void flush(int block);

    QSize m_source;
    int m_factor;
    bool m_bottomUp;
    QImage m_result;
    std::vector<quint32> m_sums;
    int m_row = 0;
    int m_rowsInBlock = 0;
};

// The picture reduced by the factor, converted a band of rows at a time.
[[nodiscard]] QImage ReducedImage(const QImage& image, int factor);

} // namespace platform
