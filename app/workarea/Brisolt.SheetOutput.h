#pragma once
// Printing the sheet and exporting the photo and the sheet as JPEG files,
// each through its dialog over a darkened screen. The dialogs start from the
// choices of the last time, and a confirmed dialog's choices are kept for the
// next; a cancelled one changes nothing.
#include <QCoreApplication>

class QWidget;
class TLayoutFrame;
struct TBrisoltFrameSettings;

class TSheetOutput {
    Q_DECLARE_TR_FUNCTIONS(TSheetOutput)
public:
    // Prints the sheet of sheet's layout module on the printer and paper
    // chosen; true when it was printed.
    static bool Print(QWidget* owner, TLayoutFrame& sheet, TBrisoltFrameSettings& settings);
    // Writes the photo, the sheet or both; true when they were written. Both
    // are put in place together: a failure leaves neither under its name.
    static bool Export(QWidget* owner, TLayoutFrame& sheet, TBrisoltFrameSettings& settings);
};
