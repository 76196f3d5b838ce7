/*
 * Implements the widget-free helpers of the crop wizard: mapping crop pages, crop-view states and
 * Back tags to one another, building step captions, converting the fine-rotation angle between
 * layer and field, stepping a held angle button, formatting the measure labels with their colours,
 * and naming and writing the straightened copy. Every function works only from its arguments; the
 * one shared object is the compiled prefix pattern. The frame first builds the copy's name with
 * StraightenedCopyName inside a fresh temporary path, then hands that path to
 * WriteStraightenedCopy.
 */
#include "app/workarea/Brisolt.CropWizard.h"

#include "kit/Brisolt.Lang.h"
#include "platform/Exception.h"
#include "platform/imaging/JpegWriter.h"

#include <QCoreApplication>
#include <QFile>
#include <QFileInfo>
#include <QRegularExpression>
#include <cmath>

// Only rotation is mapped to a fixed number; the point pages reuse their enum ordinal, and the
// cropped and blank pages fall through to 0.
int CropWizardStepNumber(TCropState page)
{
    switch (page) {
    case TCropState::csRotation:
        return 1;
    case TCropState::csLeftEye:
    case TCropState::csRightEye:
    case TCropState::csHeadTop:
    case TCropState::csHeadBottom:
    case TCropState::csLeftFace:
    case TCropState::csRighFace:
        return EnumToOrd(page);
    case TCropState::csCropped:
    case TCropState::csNone:
        break;
    }
    return 0;
}

QString CropWizardStepCaption(TCropState page, bool checkFacialArea)
{
    const int step = CropWizardStepNumber(page);
    // A step of 0 means the page has no caption, so the caller gets an empty string rather than
    // "Step 0 of N".
    if (step == 0)
        return {};
    return FormatMessage(SStepOf(), {QString::number(step), QString::number(CropWizardStepCount(checkFacialArea))});
}

// Preview and rotation give nothing, so OnCropStateChange returns early and the page stays as it
// is.
std::optional<TCropState> CropPageOfViewState(TIDFrameState state)
{
    using FS = TIDFrameState;
    switch (state) {
    case FS::idfsNone: return TCropState::csNone;
    case FS::idfsNormal: return TCropState::csCropped;
    case FS::idfsLeftEyeSel: return TCropState::csLeftEye;
    case FS::idfsRightEyeSel: return TCropState::csRightEye;
    case FS::idfsTopHeadLine: return TCropState::csHeadTop;
    case FS::idfsBottomHeadLIne: return TCropState::csHeadBottom;
    case FS::idfsFacialLeftLine: return TCropState::csLeftFace;
    case FS::idfsFacialRightLine: return TCropState::csRighFace;
    case FS::idfsPreview:
    case FS::idfsRotation:
        break;
    }
    return std::nullopt;
}

TIDFrameState ViewStateOfBackTag(int tag)
{
    // There is no range check: tag 1 gives the state of ordinal 3, so the tag must be one of the
    // Back buttons' tags 1 to 6.
    return OrdToEnum<TIDFrameState>(tag + 2);
}

QString ShownRotationAngle(double layerAngle, const QLocale& locale)
{
    // Rounded first, so that a turn that shows as zero is a plain zero.
    const double shown = std::nearbyint(-layerAngle * 10) / 10 + 0.0;
    // A negative zero compares equal to 0, so this also catches any -0.0 left by the rounding.
    // Example: layer angle -2.37 gives 23.7, rounded to 24, shown as "2.4".
    return locale.toString(shown == 0 ? 0.0 : shown, 'f', 1);
}

std::optional<double> TypedRotationAngle(const QString& text, const QLocale& locale)
{
    bool ok = false;
    const double value = locale.toDouble(text.trimmed(), &ok);
    // The negated range test also rejects NaN, which fails every comparison. Example: "12.5" gives
    // -12.5, and "0" gives a plain 0.0 instead of -0.0.
    if (!ok || !(value >= -360 && value <= 360))
        return std::nullopt;
    return value == 0 ? 0.0 : -value;
}

TRepeatedTurn RepeatTurn(double angle, double step, int interval)
{
    // Example: angle 3.7, step 0.1, interval 40 gives step 1, angle 3 and the result {4, 1}. A
    // step of -0.1 gives -1, and trunc(-3.7) is -3, so the result is -4. Once the step is 1 or
    // more, later calls just add it.
    if (interval <= kRepeatFastestInterval && std::abs(step) < 1) {
        step = std::nearbyint(step * 10);
        angle = std::trunc(angle);
    }
    return {angle + step, step};
}

QString MeasureLengthText(double value, TUnitOfMeasure unit, const QLocale& locale)
{
    switch (unit) {
    case TUnitOfMeasure::uomMM:
        // Example: 12.5 rounds half to even to 12, giving "12mm".
        return QString::number(qint64(RoundHalfEven(value))) + QStringLiteral("mm");
    case TUnitOfMeasure::uomPixel:
        return QString::number(qint64(RoundHalfEven(value))) + QStringLiteral("px");
    case TUnitOfMeasure::uomInch: {
        // Three significant digits first, then shown with one decimal.
        const double significant = QString::number(value, 'g', 3).toDouble();
        return locale.toString(significant + 0.0, 'f', 1) + QCoreApplication::translate("Brisolt.CropWizard", "Inch");
    }
    }
    // Reached only for a unit value outside the three cases, which gives an empty text.
    return {};
}

QString HeadSizeText(double headSize, qint32 percent, TUnitOfMeasure unit, const QLocale& locale)
{
    // Example: 32.4 mm at 71 percent gives "32mm (71%)".
    return MeasureLengthText(headSize, unit, locale) + QStringLiteral(" (") + QString::number(percent)
           + QStringLiteral("%)");
}

QString FacialAreaText(qint32 percent)
{
    return QString::number(percent) + QLatin1Char('%');
}

TFacialAreaColours FacialAreaColours(bool checkFacialArea, bool checkFacialOK)
{
    // Without the check, the grey pair is returned whatever checkFacialOK says.
    if (!checkFacialArea)
        return {0xCDCDCD, 0x808080};
    return {0xFFFFFF, checkFacialOK ? TColor(0x609329) : TColor(0x4C5FE2)};
}

QString StraightenedCopyName(const QString& pictureFile, int maxBytes)
{
    // A copy made before carries the temporary folder's unique prefix
    // ("<uuid>-<n>-"); it is dropped so that the name does not grow with it.
    static const QRegularExpression uniquePrefix(
        QStringLiteral("^[0-9a-f]{8}-[0-9a-f]{4}-[0-9a-f]{4}-[0-9a-f]{4}-[0-9a-f]{12}-[0-9]+-"));
    const QFileInfo info(pictureFile);
    // completeBaseName keeps every dot except the last one, so "a.b.jpg" keeps the base "a.b".
    QString base = info.completeBaseName();
    base.remove(uniquePrefix);
    const QString suffix = info.suffix();
    QString tail = QStringLiteral("-Rotate") + (suffix.isEmpty() ? QString() : QLatin1Char('.') + suffix);
    // Size is measured in bytes of the file-name encoding, not in characters, because maxBytes is
    // a byte limit.
    const auto fits = [&] { return QFile::encodeName(base + tail).size() <= maxBytes; };
    // A character outside the basic plane is two UTF-16 units: both go at once.
    const auto dropLastCharacter = [](QString& text) {
        // In a surrogate pair the low surrogate comes last, so it is the unit to test.
        text.chop(text.size() >= 2 && text.back().isLowSurrogate() ? 2 : 1);
    };
    // The base name is shortened first; the tail is cut only once the base is empty. Example:
    // "photo.jpg" with a limit of 10 loses "photo" entirely, then its tail shrinks from
    // "-Rotate.jpg" to "-Rotate.jp".
    while (!fits() && !base.isEmpty())
        dropLastCharacter(base);
    while (!fits() && !tail.isEmpty())
        dropLastCharacter(tail);
    return base + tail;
}

void WriteStraightenedCopy(const platform::Bitmap& picture, const QString& path, int dpi)
{
    QFile reserved(path);
    if (!reserved.open(QIODevice::WriteOnly | QIODevice::NewOnly))
        throw platform::IOError(
            QCoreApplication::translate("StraightenedCopy", "The straightened copy %1 cannot be created: %2")
                .arg(path, reserved.errorString()));
    // The empty file is closed so that WriteJpeg can open the same path itself.
    reserved.close();
    try {
        platform::WriteJpeg(picture, path, dpi);
    } catch (...) {
        // On any failure, the file created above is removed before the same exception goes on.
        QFile::remove(path);
        throw;
    }
}
