#pragma once
// Building blocks of the layout step's pages: their captions, command buttons
// and drop-down lists.
#include "kit/KitShared.h"

class QLabel;
class QString;
class QWidget;
class TButton;
class TComboBox;

// The colour of the pages' captions ($BBGGRR).
inline constexpr TColor kLayoutLabelColour = 0x515151;
// The margin of the pages' content, in pixels.
inline constexpr int kLayoutPageMargin = 16;

// A caption in the pages' face at pixelSize pixels.
QLabel* LayoutCaption(const QString& text, QWidget* parent, int pixelSize = 15);

// A 40-pixel command button named name: green when primary, grey otherwise.
TButton* LayoutCommandButton(const QString& caption, QWidget* parent, bool primary, const char* name);

// Gives combo the pages' arrows and an edit editHeight pixels high.
void StyleLayoutCombo(TComboBox* combo, int editHeight);
