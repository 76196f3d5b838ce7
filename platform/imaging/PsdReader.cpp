/*
 * Reads Photoshop pictures through the module and turns its outcomes into IOError. DecodePsd
 * checks the deadline around the module's read and checks the declared size against the file's
 * size. It then copies rows straight into an RGB888 image, or feeds RGBA rows to a RowReducer.
 * PsdDecodeBytes estimates the peak memory of those same two paths.
 */
#include "platform/imaging/PsdReader.h"

#include "platform/Exception.h"
#include "platform/imaging/PictureSource.h"
#include "platform/imaging/PsdModule.h"
#include "platform/imaging/RowReducer.h"

#include <QCoreApplication>
#include <vector>

namespace platform {

namespace {

// The reason a step of the module failed, as a read error.
IOError failure(const PsdOutcome& outcome, const QDeadlineTimer& deadline)
{
    // The deadline is checked first, so a step the module abandoned at the deadline reports a
    // timeout rather than the module's own reason.
    if (deadline.hasExpired())
        return IOError(DecodeTooLongReason());
    if (outcome.kind == PsdOutcome::Kind::Damaged)
        return IOError(QCoreApplication::translate("PictureReader", "the Photoshop file is damaged."));
    return IOError(UndecodableReason(outcome.reason));
}

} // namespace

QSize ReadPsdSize(const QByteArray& data)
{
    QSize size;
    const PsdOutcome outcome = ThePsdModule().ping(data, size);
    if (!outcome.done())
        throw failure(outcome, QDeadlineTimer(QDeadlineTimer::Forever));
    return size;
}

QImage DecodePsd(const QByteArray& data, int reduction, const QDeadlineTimer& deadline)
{
    if (deadline.hasExpired())
        throw IOError(DecodeTooLongReason());
    std::unique_ptr<PsdPicture> picture;
    const PsdOutcome outcome = ThePsdModule().read(data, deadline, picture);
    if (!outcome.done())
        throw failure(outcome, deadline);
    // The read can finish after the deadline has passed, and such a decode still counts as too
    // long.
    if (deadline.hasExpired())
        throw IOError(DecodeTooLongReason());
    const QSize size = picture->size();
    CheckDeclaredPictureSize(size, data.size());
    if (reduction <= 1) {
        QImage result(size, QImage::Format_RGB888);
        if (result.isNull())
            throw IOError(NotEnoughMemoryReason());
        for (int y = 0; y < size.height(); ++y)
            if (const PsdOutcome row = picture->writeRow(y, false, result.scanLine(y)); !row.done())
                throw failure(row, deadline);
        return result;
    }
    RowReducer reducer(size, reduction, false);
    // One RGBA row is reused for every row, so only it and the reducer's sums are held, never the
    // whole picture at full size.
    std::vector<uchar> row(size_t(size.width()) * 4);
    for (int y = 0; y < size.height(); ++y) {
        if (const PsdOutcome written = picture->writeRow(y, true, row.data()); !written.done())
            throw failure(written, deadline);
        reducer.addRow(row.data());
    }
    return reducer.result();
}

qint64 PsdDecodeBytes(const QSize& size, qint64 fileBytes, int reduction)
{
    const qint64 pixels = qint64(size.width()) * size.height();
    // ImageMagick's copy of the data and its 16-bit pixels held in memory (the
    // rest waits in its disk cache), then ours.
    const qint64 ours = reduction > 1 ? RowReducer::WorkingBytes(size, reduction) + qint64(size.width()) * 4
                                      : pixels * 3;
    // For 1000 x 1000 at reduction 1: the file's bytes, plus min(8,000,000, 128 MiB) for
    // ImageMagick, plus 3,000,000 for the RGB888 result.
    return fileBytes + std::min(pixels * 8, kPsdPixelMemoryBytes) + ours;
}

} // namespace platform
