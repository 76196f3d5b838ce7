#pragma once
// Building blocks of the work area's left column: its colours, flat bars,
// buttons whose pictures are drawn tiles, and the check boxes of its panels.
#include "kit/KitShared.h"

#include <functional>

class QColor;
class QPainter;
class QPixmap;
class QRectF;
class QSize;
class QString;
class QWidget;
class TSmartButton;

// Colours as $BBGGRR values.
inline constexpr TColor kGreenBar = 0x87D052;
inline constexpr TColor kSourceBar = 0xDDDDDD;
inline constexpr TColor kToolBar = 0xBEBEBE;
inline constexpr TColor kThumbBack = 0xD7D7D7;

// Fills widget's background with colour.
void FillBackground(QWidget* widget, TColor colour);

// A bar of the given height filled with colour.
QWidget* ColourBar(QWidget* parent, TColor colour, int height);

// Draws a glyph into a tile's rectangle in the given colour.
using GlyphPainter = std::function<void(QPainter&, const QRectF&, const QColor&)>;

// The colour of a disabled tile's glyph and name.
inline constexpr TColor kFadedGlyph = 0xA0A0A0;

// A flat picture for a button: a filled tile and a glyph.
QPixmap TilePicture(const QSize& size, TColor back, TColor fore, const GlyphPainter& glyph);

// Gives button its four tiles: idle, hovered, down and hovered while down.
void SetTilePictures(TSmartButton* button, const QSize& size, TColor idle, TColor hover, TColor down,
                     TColor foreIdle, TColor foreDown, const GlyphPainter& glyph);

// A check box with a white caption to its right.
TSmartButton* PanelCheckButton(QWidget* parent, const QString& caption);
