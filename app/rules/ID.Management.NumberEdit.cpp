/*
 * A number editor and the framed panel that holds it, with an up and a down button. TNumberEdit
 * keeps the typed text as it is and turns it into a number only when Value() is asked for.
 * TNumberFieldPanel lays the editor, an optional unit label and the two step buttons inside its
 * fixed size, and passes a click on either button to OnStep with the button's Tag. It paints the
 * frame and the white or silver shape itself.
 */
#include "app/rules/ID.Management.NumberEdit.h"

#include "kit/SmartButton.h"

#include <QApplication>
#include <QKeyEvent>
#include <QLabel>
#include <QLocale>
#include <QPainter>
#include <QRegularExpressionValidator>
#include <cmath>

namespace {

constexpr TColor kFrameColour = 0x86A723;
constexpr TColor kAvailableColour = 0xFFFFFF;
constexpr TColor kUnavailableColour = 0xC0C0C0;
constexpr TColor kTextColour = 0x505A23;
constexpr QSize kStepButtonSize{19, 15};

// Example: with wholeNumbers, "70.00" and "70," are accepted but "70.5" is not. Without it, up to
// nine whole digits and six decimals are allowed.
QRegularExpression NumberPattern(bool wholeNumbers)
{
    // Whole numbers may still show zero decimals ("70.00" while the unit is inches).
    return QRegularExpression(wholeNumbers ? QStringLiteral("-?\\d{0,9}([.,]0{0,6})?")
                                           : QStringLiteral("-?\\d{0,9}([.,]\\d{0,6})?"));
}

// A small triangle pointing up or down on the frame's colour; lighter under
// the pointer, darker while pressed.
QPixmap StepPicture(bool up, TColor fill, TColor arrow)
{
    // The picture is drawn at the screen's pixel ratio so that the arrow stays sharp on
    // high-density screens. Without an application object it falls back to 1.
    const qreal ratio = qApp ? qApp->devicePixelRatio() : 1.0;
    QPixmap pixmap(kStepButtonSize * ratio);
    pixmap.setDevicePixelRatio(ratio);
    pixmap.fill(TColorToQColor(fill));
    QPainter painter(&pixmap);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(Qt::NoPen);
    painter.setBrush(TColorToQColor(arrow));
    const qreal cx = kStepButtonSize.width() / 2.0;
    const qreal cy = kStepButtonSize.height() / 2.0;
    // The triangle is 9 wide and 5 high around the centre of the 19 by 15 button, which is (9.5,
    // 7.5).
    const QPolygonF triangle = up ? QPolygonF{{cx - 4.5, cy + 2.5}, {cx + 4.5, cy + 2.5}, {cx, cy - 2.5}}
                                  : QPolygonF{{cx - 4.5, cy - 2.5}, {cx + 4.5, cy - 2.5}, {cx, cy + 2.5}};
    painter.drawPolygon(triangle);
    return pixmap;
}

TSmartButton* StepButton(bool up, QWidget* parent)
{
    auto* button = new TSmartButton(parent);
    button->SetPictureIdle(StepPicture(up, kFrameColour, 0xFFFFFF));
    button->SetPictureUp(StepPicture(up, 0x95B927, 0xFFFFFF));
    button->SetPictureDown(StepPicture(up, 0x6F8A1D, 0xFFFFFF));
    button->SetPictureDisabled(StepPicture(up, kFrameColour, 0xC0C0C0));
    // The Tag is the step sign the panel's OnClick forwards to OnStep.
    button->SetTag(up ? 1 : -1);
    // The buttons take no focus, so a click leaves the focus in the editor and does not emit
    // left().
    button->setFocusPolicy(Qt::NoFocus);
    return button;
}

} // namespace

TNumberEdit::TNumberEdit(QWidget* parent) : QLineEdit(parent)
{
    setAlignment(Qt::AlignCenter);
    setFrame(false);
    setValidator(new QRegularExpressionValidator(NumberPattern(false), this));
    setFont(KitFontPx(TKitFace::kfSemilight, 15));
    SetAvailableLook(true);
    // Enter and loss of focus both emit left(), so a caller handles finished input in one place.
    connect(this, &QLineEdit::returnPressed, this, &TNumberEdit::left);
}

bool TNumberEdit::HoldsNumber() const
{
    bool ok = false;
    QLocale::c().toDouble(QString(text()).replace(QLatin1Char(','), QLatin1Char('.')), &ok);
    return ok;
}

double TNumberEdit::Value() const
{
    bool ok = false;
    double value = QLocale::c().toDouble(QString(text()).replace(QLatin1Char(','), QLatin1Char('.')), &ok);
    // Text that is not a number, such as "" or "-", reads as 0.
    if (!ok)
        value = 0;
    if (FWholeNumbers)
        value = std::trunc(value);
    // Example: "12,5" becomes 12.5; with WholeNumbers it is truncated to 12; with a maximum of 10
    // the result is 10. No lower bound is applied.
    return FHasMaximum ? std::min(value, FMaximum) : value;
}

void TNumberEdit::SetValue(double value)
{
    // The chosen language's decimal mark, never a group separator: the field
    // reads a comma or a point alike, and "1.200" would read as 1.2.
    QString shown = QLocale::c().toString(value, 'f', FDecimals);
    // Example: 70 with 2 decimals gives "70.00", or "70,00" where the default locale uses a comma.
    shown.replace(QLatin1Char('.'), QLocale().decimalPoint());
    setText(shown);
}

void TNumberEdit::SetWholeNumbers(bool value)
{
    FWholeNumbers = value;
    // A new validator is set so that typing follows the new rule at once.
    setValidator(new QRegularExpressionValidator(NumberPattern(value), this));
}

void TNumberEdit::SetAvailableLook(bool available)
{
    QPalette colours = palette();
    const QColor fill = TColorToQColor(available ? kAvailableColour : kUnavailableColour);
    colours.setColor(QPalette::Base, fill);
    colours.setColor(QPalette::Window, fill);
    colours.setColor(QPalette::Text, TColorToQColor(kTextColour));
    setPalette(colours);
}

void TNumberEdit::keyReleaseEvent(QKeyEvent* event)
{
    QLineEdit::keyReleaseEvent(event);
    emit keyReleased();
}

void TNumberEdit::focusOutEvent(QFocusEvent* event)
{
    QLineEdit::focusOutEvent(event);
    emit left();
}

TNumberFieldPanel::TNumberFieldPanel(QWidget* parent, const QString& suffix) : QWidget(parent)
{
    setFixedSize(kSize);
    // Worked layout: buttonsLeft = 91 - 19 = 72 and the editor is 66 wide; with a unit label it is
    // 50 wide and the label sits at x = 53, 16 wide.
    const int buttonsLeft = kSize.width() - kStepButtonSize.width();
    FEdit = new TNumberEdit(this);
    int editWidth = buttonsLeft - 6;
    if (!suffix.isEmpty()) {
        FSuffix = new QLabel(suffix, this);
        FSuffix->setFont(KitFontPx(TKitFace::kfSemilight, 15));
        FSuffix->setAlignment(Qt::AlignVCenter | Qt::AlignLeft);
        editWidth -= 16;
        FSuffix->setGeometry(3 + editWidth, 3, 16, kSize.height() - 6);
    }
    FEdit->setGeometry(3, 3, editWidth, kSize.height() - 6);
    FUpBtn = StepButton(true, this);
    FDownBtn = StepButton(false, this);
    FUpBtn->setToolTip(tr("Increase"));
    FDownBtn->setToolTip(tr("Decrease"));
    FUpBtn->setGeometry(QRect(QPoint(buttonsLeft, 0), kStepButtonSize));
    // The two 15-pixel buttons stack to the panel's full 30-pixel height.
    FDownBtn->setGeometry(QRect(QPoint(buttonsLeft, kStepButtonSize.height()), kStepButtonSize));
    for (TSmartButton* button : {FUpBtn, FDownBtn}) {
        button->OnClick = [this](QObject* sender) {
            if (OnStep)
                OnStep(static_cast<TSmartButton*>(sender)->Tag());
        };
    }
}

void TNumberFieldPanel::SetAvailableLook(bool available)
{
    FAvailable = available;
    FEdit->SetAvailableLook(available);
    update();
}

void TNumberFieldPanel::SetReadOnlyLook(bool readOnly)
{
    FReadOnly = readOnly;
    FUpBtn->setVisible(!readOnly);
    FDownBtn->setVisible(!readOnly);
    update();
}

void TNumberFieldPanel::paintEvent(QPaintEvent*)
{
    // In the read-only look nothing is painted, so the window's own background shows through.
    if (FReadOnly)
        return;
    QPainter painter(this);
    painter.fillRect(rect(), TColorToQColor(kFrameColour));
    const int buttonsLeft = kSize.width() - kStepButtonSize.width();
    // The shape ends at x = 71, which leaves a strip of frame colour between it and the buttons at
    // x = 72. The frame's colour remains as a 2-pixel border on the other sides.
    painter.fillRect(QRect(2, 2, buttonsLeft - 3, height() - 4),
                     TColorToQColor(FAvailable ? kAvailableColour : kUnavailableColour));
}
