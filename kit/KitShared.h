#pragma once
// Pieces shared by the kit's controls: colour conversion, the faces that stand
// in for the Windows fonts the screens were drawn with, the event types of the
// controls, the modal results of forms and the kit's SVG pictures.
#include "kit/Brisolt.Common.h"

#include <QColor>
#include <QFont>
#include <QPixmap>
#include <functional>

class QLabel;
class QObject;
class QPainter;
class QRect;
class QSize;
class QString;
class QWidget;

// The faces the screens ask for. Open Sans (Debian's fonts-open-sans) stands in
// for Segoe UI: same humanist shapes, and it ships the Light and Semibold weights
// that "Segoe UI Light" and "Segoe UI Semibold" need.
enum class TKitFace : std::uint8_t { kfRegular = 0, kfLight = 1, kfSemilight = 2, kfSemibold = 3 };

// A font given by its character height in pixels (a negative Height on Windows).
QFont KitFontPx(TKitFace face, int pixelSize);
// A font given in points.
QFont KitFontPt(TKitFace face, int pointSize);
// The font a form writes in where no control sets its own ("Tahoma" on
// Windows): the same family as every other caption, regular, at the
// application's size. One family keeps start-up's font matching short.
QFont KitFormFont();
// Makes the form font the application's default, for windows that set none.
void UseKitFormFontByDefault();

// A font together with its colour, as the screens hand fonts to controls.
struct TKitFont {
    QFont Font;
    QColor Color = Qt::black;

    friend bool operator==(const TKitFont&, const TKitFont&) = default;
};

// Events of the kit's controls. Each has at most one handler; the sender is the control.
using TNotifyEvent = std::function<void(QObject* Sender)>;
using TMouseEvent = std::function<void(QObject* Sender, Qt::MouseButton Button,
                                       Qt::KeyboardModifiers Shift, int X, int Y)>;
// A handler that sets Key to 0 ends the key's handling.
using TKeyEvent = std::function<void(QObject* Sender, int& Key, Qt::KeyboardModifiers Shift)>;
using TKeyPressEvent = std::function<void(QObject* Sender, QChar& Key)>;

// Modal results of forms and message dialogs.
using TModalResult = int;
inline constexpr TModalResult mrNone = 0;
inline constexpr TModalResult mrOk = 1;
inline constexpr TModalResult mrCancel = 2;
inline constexpr TModalResult mrAbort = 3;
inline constexpr TModalResult mrRetry = 4;
inline constexpr TModalResult mrIgnore = 5;
inline constexpr TModalResult mrYes = 6;
inline constexpr TModalResult mrNo = 7;
inline constexpr TModalResult mrClose = 8;

// The modal result of the form (top-level window) holding widget; 0 before any is set.
TModalResult FormModalResult(const QWidget* widget);
// Sets the modal result of the form holding widget. A form shown modally (a
// QDialog in exec) closes with it when, once the current event is handled, its
// modal result is not 0; a click handler may therefore still change it.
void SetFormModalResult(QWidget* widget, TModalResult result);

// One of the kit's SVG pictures (resources/kit/<name>.svg) drawn at the given
// size in device-independent pixels; a null pixmap when there is no such picture.
QPixmap KitPicture(const QString& name, const QSize& size);

// The kit's one look for a control that has the keyboard focus: a dotted
// one-pixel frame inset inside area, in the control's caption colour, so that
// the control Enter or Space acts on can be seen.
void DrawKitFocusMark(QPainter& painter, const QRect& area, const QColor& color);

// The kit's one look for a disabled caption: engraved into the fill it stands
// on, a lighter tone of the fill one pixel down and right under a darker tone,
// so that it reads as text but not as a live control.
void DrawKitDisabledText(QPainter& painter, const QRect& area, int flags, const QString& text, const QColor& fill);
// The two tones of an engraved caption on fill.
[[nodiscard]] QColor KitDisabledLight(const QColor& fill);
[[nodiscard]] QColor KitDisabledDark(const QColor& fill);
// A colour as a disabled control paints it: the same lightness without its hue.
[[nodiscard]] QColor KitDisabledColor(const QColor& color);
// The box and text of a disabled box that shows a value (a combo box): a
// light grey box, a little lighter where the live box is lighter, and dark
// grey text on it, which reads clearly (at least 4.5 : 1) yet shows no colour.
struct TKitDisabledLook {
    QColor Fill;
    QColor Text;
};
[[nodiscard]] TKitDisabledLook KitDisabledLook(const QColor& fill);

// Fills the widget's background with colour (its window colour, drawn by the widget).
void SetKitBackground(QWidget* widget, TColor colour);
// Sets the colour the widget writes its text in (its window-text colour).
void SetKitTextColor(QWidget* widget, TColor colour);
// A label showing text in font and colour.
QLabel* NewKitCaption(const QString& text, QWidget* parent, const QFont& font, TColor colour);
// A picture of one flat colour: a button's face drawn as a plain tile.
[[nodiscard]] QPixmap KitFlatTile(const QSize& size, TColor colour);
