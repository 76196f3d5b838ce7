#pragma once
// The crop wizard of the work area without widgets: which page follows which
// crop-view state, the step captions, the press-and-hold schedule of the angle
// buttons, the angle shown and typed in the fine-rotation field, and the texts
// and colours of the three measure labels.
#include "engine/rules/Brisolt.Module.h"
#include "kit/Brisolt.Common.h"
#include "platform/imaging/Bitmap.h"

#include <QLocale>
#include <QString>
#include <limits>
#include <optional>

// ---- Pages and captions ----

// The wizard's pages: one per crop state except csNone, which shows none.
inline constexpr int kCropWizardPageCount = 8;

// Steps of the manual crop: 7 when the rule checks the facial area (two more
// pages for the face sides), else 5.
constexpr int CropWizardStepCount(bool checkFacialArea)
{
    return checkFacialArea ? 7 : 5;
}
// The number a page's step caption shows: the rotation page 1, the left iris 2,
// every later page its page index; 0 for pages without a caption.
int CropWizardStepNumber(TCropState page);
// "Step n of N" for a page; empty for pages without a caption.
QString CropWizardStepCaption(TCropState page, bool checkFacialArea);
// The page a crop-view state shows; nothing for the states that leave the page
// as it is (preview, rotation).
std::optional<TCropState> CropPageOfViewState(TIDFrameState state);
// A "Back" button goes to the page of its tag and puts the crop view in the
// state of ordinal tag + 2 (1 rotation, 2 left iris ... 6 left face side).
TIDFrameState ViewStateOfBackTag(int tag);

// ---- Fine rotation ----

// The picture layer's turn as the field shows it: negated, one decimal, never
// "-0.0".
QString ShownRotationAngle(double layerAngle, const QLocale& locale = QLocale());
// The layer turn of a typed angle: the negated value when the text is a number
// in the user's format within the field's range -360..360; nothing otherwise.
std::optional<double> TypedRotationAngle(const QString& text, const QLocale& locale = QLocale());

// Press-and-hold: the first repetition comes 500 ms after the press, the next
// ones at 300, 280 ... 60, 40 ms and then 40 ms for good.
inline constexpr int kRepeatFirstInterval = 500;
inline constexpr int kRepeatFastestInterval = 40;
inline constexpr int kRepeatSlowestInterval = 300;
inline constexpr int kRepeatIntervalStep = 20;
constexpr int NextRepeatInterval(int interval)
{
    int next = interval - kRepeatIntervalStep;
    if (next < kRepeatFastestInterval)
        next = kRepeatFastestInterval;
    if (next > kRepeatSlowestInterval)
        next = kRepeatSlowestInterval;
    return next;
}

// One repetition of an angle button: the layer angle and step afterwards.
struct TRepeatedTurn {
    double Angle = 0;
    double Step = 0;
    friend bool operator==(const TRepeatedTurn&, const TRepeatedTurn&) = default;
};
// Adds the step to the angle. Once the repetitions run at the fastest interval,
// a step below one degree grows tenfold to whole degrees and the angle is
// first cut toward zero to whole degrees, so that the fast turn lands on them.
TRepeatedTurn RepeatTurn(double angle, double step, int interval);

// ---- Measures ----

// A length in the crop's unit: millimetres and pixels rounded (halves to even)
// with "mm" or "px"; inches with three significant digits shown with one
// decimal and the user's separators, then "Inch". No blank before the unit.
QString MeasureLengthText(double value, TUnitOfMeasure unit, const QLocale& locale = QLocale());
// The head size: its length as above, then " (", the percentage, "%)".
QString HeadSizeText(double headSize, qint32 percent, TUnitOfMeasure unit, const QLocale& locale = QLocale());
QString FacialAreaText(qint32 percent);

// Colours ($00BBGGRR) of the facial-area cell: white on green inside the
// rule's range, white on red outside it; light grey on grey when the rule does
// not check the facial area.
struct TFacialAreaColours {
    TColor Text = 0;
    TColor Panel = 0;
    friend bool operator==(const TFacialAreaColours&, const TFacialAreaColours&) = default;
};
TFacialAreaColours FacialAreaColours(bool checkFacialArea, bool checkFacialOK);

// ---- The straightened copy ----

// The straightened copy's name: the picture's base name, "-Rotate" and its
// own extension (the data are JPEG whatever the extension says), in at most
// maxBytes bytes of file name encoding: a longer base name loses its end,
// whole characters at a time (and an absurdly long extension its end too).
QString StraightenedCopyName(const QString& pictureFile, int maxBytes = std::numeric_limits<int>::max());
// Writes the straightened copy as JPEG data to a path that must not exist:
// the name is taken by an exclusive creation, which also refuses a link left
// in its place, and the picture then replaces that empty file of ours. Raises
// platform::IOError (naming the file and the reason) when the name is taken
// or the picture cannot be written; nothing is left behind then.
void WriteStraightenedCopy(const platform::Bitmap& picture, const QString& path, int dpi);
