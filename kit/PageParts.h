#pragma once
// Small building blocks shared by the screens: a named page of a page
// control, a caption, a wizard's Back/Next button, a translucent cover over
// what a wizard locks, and the hourglass held for the length of a piece of
// work.
#include "kit/KitShared.h"

#include <QSize>
#include <QString>

class QLabel;
class QStackedWidget;
class QRect;
class QSlider;
class QWidget;
class TButton;
class TOverlayForm;
class TSmartButton;

// The text colour of captions on the light step pages ($00BBGGRR).
inline constexpr TColor kPageTextColor = 0x303030;

// A new page at the end of pages, named name.
QWidget* Page(QStackedWidget* pages, const char* name);

// Makes pages ask for the room of the page shown alone: a page not shown
// (one seldom used, or one left) no longer keeps the others wide.
void SizeByShownPage(QStackedWidget* pages);

// A caption in the kit's face at pixelSize pixels.
QLabel* Label(const QString& text, QWidget* parent, int pixelSize = 13, TKitFace face = TKitFace::kfRegular,
              TColor colour = kPageTextColor);

// A wizard's step button: size pixels, its caption semibold at pixelSize; named
// name when one is given.
TButton* WizardButton(const QString& caption, QWidget* parent, QSize size, int pixelSize, const char* name = nullptr);

// A small button of a panel, width x 24 pixels, named name.
TButton* SmallButton(const QString& caption, QWidget* parent, const char* name, int width = 26);
// Moves a slider by step within its range; a changed position runs its change handler.
void StepSlider(QSlider* slider, int step);

// A flat toggle button of the work area's step bar: grey tiles, the caption
// light, white when hovered and semibold when down.
TSmartButton* StepButton(QWidget* parent, const QString& caption, int tag, const char* name, const QSize& size,
                         int fontPixels = 15);

// Lays cover over area of parent, translucent black and catching the
// pointer, or hides it.
void ShowCover(TOverlayForm* cover, QWidget* parent, const QRect& area, bool visible);

// The hourglass from construction to destruction, also when the work fails;
// nothing where the program runs without a screen.
class WaitCursor {
public:
    WaitCursor();
    ~WaitCursor();
    WaitCursor(const WaitCursor&) = delete;
    WaitCursor& operator=(const WaitCursor&) = delete;

private:
    bool FShown;
};
