/*
 * Averages blocks of pixels as rows arrive. addRow adds each pixel's four channels into per-column
 * sums for its block. Once a block's last row has come, flush writes the rounded means into one
 * result row and clears the sums. ReducedImage drives a reducer from a whole QImage, one converted
 * row at a time.
 */
#include "platform/imaging/RowReducer.h"

#include <algorithm>
#include <cstring>

namespace platform {

int ReductionFactor(const QSize& source, const QSize& target)
{
    if (target.isEmpty() || source.isEmpty())
        return 1;
    // 4000 x 3000 towards 300 x 300 gives min(13, 10) = 10, so both sides still cover the target;
    // the factor is never below 1.
    return std::max(1, std::min(source.width() / target.width(), source.height() / target.height()));
}

QSize ReducedSize(const QSize& source, int factor)
{
    // Rounding up keeps partial edge blocks: 1001 wide at factor 4 gives 251 columns, the last
    // averaging a single column.
    return {(source.width() + factor - 1) / factor, (source.height() + factor - 1) / factor};
}

RowReducer::RowReducer(const QSize& source, int factor, bool alpha, bool bottomUp)
    : m_source(source), m_factor(std::max(factor, 1)), m_bottomUp(bottomUp),
      m_result(ReducedSize(source, m_factor), alpha ? QImage::Format_RGBA8888 : QImage::Format_RGBX8888),
      m_sums(size_t(m_result.width()) * 4, 0)
{
    // Rows that are never flushed come out black rather than uninitialised.
    m_result.fill(Qt::black);
}

qint64 RowReducer::WorkingBytes(const QSize& source, int factor)
{
    const QSize reduced = ReducedSize(source, std::max(factor, 1));
    // The result at 4 bytes a pixel, plus four 32-bit sums per reduced column.
    return qint64(reduced.width()) * reduced.height() * 4 + qint64(reduced.width()) * 16;
}

void RowReducer::addRow(const uchar* rgba)
{
    // Rows past the declared height are ignored, and so is every row when the result could not be
    // allocated.
    if (m_row >= m_source.height() || m_result.isNull())
        return;
    quint32* sum = m_sums.data();
    // inBlock counts columns into the current block; after factor columns the sums move on to the
    // next reduced pixel, and a narrower last block simply ends with the row.
    for (int x = 0, inBlock = 0; x < m_source.width(); ++x, rgba += 4) {
        sum[0] += rgba[0];
        sum[1] += rgba[1];
        sum[2] += rgba[2];
        sum[3] += rgba[3];
        if (++inBlock == m_factor) {
            inBlock = 0;
            sum += 4;
        }
    }
    // Blocks are counted from the top whichever way the rows come, so the
    // block at the bottom edge may be the first to fill.
    const int y = m_bottomUp ? m_source.height() - 1 - m_row : m_row;
    const int block = y / m_factor;
    // The bottom block may be short: height 10 at factor 4 gives block 2 with min(4, 10 - 8) = 2
    // rows.
    const int rowsInBlock = std::min(m_factor, m_source.height() - block * m_factor);
    ++m_row;
    if (++m_rowsInBlock == rowsInBlock)
        flush(block);
}

void RowReducer::flush(int block)
{
    uchar* out = m_result.scanLine(block);
    for (int x = 0; x < m_result.width(); ++x) {
        const int columns = std::min(m_factor, m_source.width() - x * m_factor);
        const quint32 count = quint32(columns * m_rowsInBlock);
        quint32* sum = &m_sums[size_t(x) * 4];
        for (int channel = 0; channel < 4; ++channel) {
            // Adding half the count rounds to nearest: a sum of 10 over 4 pixels gives (10 + 2) /
            // 4 = 3.
            out[x * 4 + channel] = uchar((sum[channel] + count / 2) / count);
            sum[channel] = 0;
        }
    }
    // Without alpha, the fourth byte is forced opaque whatever the rows carried.
    if (m_result.format() == QImage::Format_RGBX8888)
        for (int x = 0; x < m_result.width(); ++x)
            out[x * 4 + 3] = 255;
    m_rowsInBlock = 0;
}

namespace {

// One row as R, G, B, A bytes. Pictures are converted a row at a time: Qt
// converts a larger piece on worker threads of its own.
void rowAsRgba(const QImage& image, int y, const QList<QRgb>& colours, uchar* out)
{
    const int width = image.width();
    const auto put = [out](int x, QRgb colour) {
        out[x * 4] = uchar(qRed(colour));
        out[x * 4 + 1] = uchar(qGreen(colour));
        out[x * 4 + 2] = uchar(qBlue(colour));
        out[x * 4 + 3] = uchar(qAlpha(colour));
    };
    switch (image.format()) {
    case QImage::Format_Indexed8: {
        const uchar* in = image.constScanLine(y);
        for (int x = 0; x < width; ++x)
            put(x, in[x] < colours.size() ? colours[in[x]] : qRgb(0, 0, 0));
        return;
    }
    case QImage::Format_RGB32:
    case QImage::Format_ARGB32: {
        const auto* in = reinterpret_cast<const QRgb*>(image.constScanLine(y));
        const bool opaque = image.format() == QImage::Format_RGB32;
        for (int x = 0; x < width; ++x)
            put(x, opaque ? in[x] | 0xFF000000U : in[x]);
        return;
    }
    default: {
        // Other formats are converted through a one-row copy, so each conversion stays a single
        // row.
        const QImage row = image.copy(0, y, width, 1).convertToFormat(QImage::Format_RGBA8888);
        std::memcpy(out, row.constScanLine(0), size_t(width) * 4);
    }
    }
}

} // namespace

QImage ReducedImage(const QImage& image, int factor)
{
    // A factor of 1 or less, or a null image, returns the image itself.
    if (factor <= 1 || image.isNull())
        return image;
    RowReducer reducer(image.size(), factor, image.hasAlphaChannel());
    const QList<QRgb> colours = image.colorTable();
    std::vector<uchar> row(size_t(image.width()) * 4);
    for (int y = 0; y < image.height(); ++y) {
        rowAsRgba(image, y, colours, row.data());
        reducer.addRow(row.data());
    }
    return reducer.result();
}

} // namespace platform
