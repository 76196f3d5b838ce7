#pragma once
// Picture files of ordinary file size that cost a loader much time or memory,
// made on the fly (no big file is kept in the repository). Shared by the tests
// and the benchmarks; nothing here depends on a test framework.
#include <QByteArray>
#include <QSize>
#include <QString>

namespace crafted {

// A PNG of the given size, 8-bit RGB, whose picture data goes on after its
// rows with compressed zeros: about extraMegabytes more in the file, a
// thousand times that to decompress. Every checksum is right.
QByteArray PngWithTrailingZeros(const QSize& size, int extraMegabytes);
// An 8-bit RGB PNG whose rows are preceded by megabytes of empty picture data
// chunks: a decoder goes through them all before the first row.
QByteArray PngWithEmptyChunksBeforeRows(const QSize& size, int megabytes);
// A 16-bit RGBA PNG (interlaced or not) of smooth stripes: every row alike,
// so the file is small whatever the size.
QByteArray Png16Rgba(const QSize& size, bool interlaced = false);
// A plain 8-bit RGB PNG whose header declares the size; its rows are zeros.
QByteArray PngRgb8(const QSize& size);
// An 8-bit run-length-encoded BMP: each row runs of 255 pixels of a few colours.
QByteArray RleBmp(const QSize& size);
// A 24-bit BMP stored top-down (negative height): red top half, blue bottom half.
QByteArray TopDownBmp(const QSize& size);

// A BMP of one of the layouts Qt's reader takes, with pixels of many colours.
struct BmpKind {
    int headerBytes = 40; // 12 (OS/2), 40, 108 or 124
    int bits = 24;
    int compression = 0; // 0 none, 1 RLE8, 2 RLE4, 3 bit fields
    bool topDown = false;
    quint32 masks[4] = {}; // red, green, blue, alpha, for bit fields
    int colours = 0;       // palette entries declared; 0 for all
    bool jumps = false;    // run-length data that skips pixels and rows
};
QByteArray Bmp(const QSize& size, const BmpKind& kind);

// An 8-bit RGB Photoshop file (one layer, the merged picture run-length encoded).
QByteArray Psd(const QSize& size);
// An RGBA TIFF of 8 or 16 bits a channel, of stripes repeating every 256
// pixels, each row its own deflated strip.
QByteArray TiffRgba(const QSize& size, int bits);

// A progressive CMYK JPEG (Adobe, inks stored inverted) of soft gradients,
// written to path. Encoding it takes the memory of the whole picture: the
// benchmarks write it from a child process.
bool WriteProgressiveCmykJpeg(const QString& path, const QSize& size);
// A progressive RGB JPEG of the given size with one scan per coefficient and
// bit plane: scans reports how many it holds (more than 400). With a restart
// interval, the decoder is reset every that many blocks or block groups.
bool WriteManyScansJpeg(const QString& path, const QSize& size, int* scans = nullptr, int restartInterval = 0);

// The peak of this process's resident memory in MB since the last reset.
double PeakResidentMegabytes();
double ResidentMegabytes();
// Starts the peak over from the memory resident now.
void ResetPeakResident();

} // namespace crafted
