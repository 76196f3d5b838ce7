#pragma once
// Decoding JPEG data with libjpeg-turbo straight into RGB, optionally at a
// reduced scale (1/2, 1/4, 1/8), which costs a fraction of a full decode. The
// data is in memory; failures raise IOError with the reason only, for the
// caller to name the file.
#include <QByteArray>
#include <QDeadlineTimer>
#include <QImage>
#include <QSize>

namespace platform {

struct JpegHeader {
    QSize stored;        // in the file's stored orientation
    int orientation = 1; // EXIF orientation 1..8; 1 when the file has none
    bool progressive = false;
    bool arithmetic = false; // arithmetic coding instead of Huffman
    int components = 3;
    // What a progressive file's decoder holds whatever the output scale: every
    // coefficient of the picture. 0 for a sequential file.
    qint64 coefficientBytes = 0;
};

// Reads the header and the EXIF orientation without decoding any pixel.
[[nodiscard]] JpegHeader ReadJpegHeader(const QByteArray& data);

// Decodes at 1/denominator of the stored size (denominator 1, 2, 4 or 8; each
// side rounded up), in the stored orientation, as Format_RGB888. Gives up
// at the deadline.
[[nodiscard]] QImage DecodeJpeg(const QByteArray& data, int denominator,
                                const QDeadlineTimer& deadline = QDeadlineTimer::Forever);

// The EXIF orientation held by the payload of an APP1 segment ("Exif\0\0" and
// a TIFF structure); 1 when there is none or it is damaged.
[[nodiscard]] int ExifOrientation(const QByteArray& app1);

} // namespace platform
