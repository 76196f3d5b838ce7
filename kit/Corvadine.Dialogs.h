#pragma once
// The one modal message dialog of the program's screens and the translucent
// black cover that dims the screen behind it. ShowMessageDialog is the call the
// screens use; TOverlayForm can also be shown alone behind a screen's own dialog.
#include "kit/KitShared.h"

#include <QDialog>
#include <QString>
#include <QStringList>
#include <functional>
#include <initializer_list>

class QLabel;
class QLineEdit;
class QScreen;
class TButton;

enum class TMsgDlgType : std::uint8_t { mtWarning = 0, mtError = 1, mtInformation = 2, mtConfirmation = 3, mtCustom = 4 };

enum class TMsgDlgBtn : std::uint8_t {
    mbYes = 0,
    mbNo = 1,
    mbOK = 2,
    mbCancel = 3,
    mbAbort = 4,
    mbRetry = 5,
    mbIgnore = 6,
    mbAll = 7,
    mbNoToAll = 8,
    mbYesToAll = 9,
    mbHelp = 10,
    mbClose = 11,
};

// A set of message buttons; bit n is the button of value n.
class TMsgDlgButtons {
public:
    constexpr TMsgDlgButtons() = default;
    constexpr TMsgDlgButtons(std::initializer_list<TMsgDlgBtn> buttons)
    {
        for (TMsgDlgBtn button : buttons)
            m_bits |= bit(button);
    }
    constexpr bool contains(TMsgDlgBtn button) const { return (m_bits & bit(button)) != 0; }
    constexpr quint16 bits() const { return m_bits; }
    friend constexpr bool operator==(TMsgDlgButtons, TMsgDlgButtons) = default;

private:
    static constexpr quint16 bit(TMsgDlgBtn button) { return quint16(1u << unsigned(button)); }
    quint16 m_bits = 0;
};

// The dialog's own translatable texts, looked up when called.
QString SDlgWarning();
QString SDlgError();
QString SDlgInformation();
QString SDlgConfirm();
QString SDlgYes();
QString SDlgNo();
QString SDlgOK();
QString SDlgCancel();
QString SDlgClose();

// Sets the six colours of one flat button (default, hover, down fill; default,
// hover, down caption) and its font size to 10 points.
void SetButtonColors(TButton* button, TColor defaultColor, TColor hoverColor, TColor downColor,
                     TColor defaultTextColor, TColor hoverTextColor, TColor downTextColor);

// A borderless 500 x 280 box coloured by the kind of message, with one, two or
// three flat buttons; each button closes it with its modal result. Texts are
// shown as plain text; a message too long for the box makes it taller.
class TMessageDialog : public QDialog {
    Q_OBJECT
public:
    explicit TMessageDialog(QWidget* parent = nullptr);

    QString Msg() const { return FMsg; }
    void SetMsg(const QString& value);
    QString Title() const { return FTitle; }
    void SetTitle(const QString& value);
    TMsgDlgType DlgType() const { return FDlgType; }
    // Applies the kind's title and colours.
    void SetDlgType(TMsgDlgType value);
    TMsgDlgButtons Buttons() const { return FButtons; }
    // Shows the button row of the set. A set the dialog has no row for gets the
    // OK row, so that the dialog can always be closed.
    void SetButtons(TMsgDlgButtons value);
    // Input mode: the message becomes the input field's label, and the first of
    // two buttons is enabled only while the field holds more than blanks.
    bool Input() const { return FInput; }
    void SetInput(bool value);
    QString Value() const;
    // Replaces the captions of the shown row's buttons, from the left, where a
    // question's answers say more than Yes and No; their results stay.
    void SetButtonCaptions(const QStringList& captions);

    void InpEditChange();
    // Esc: Cancel where the set has it, else No, else the only button.
    void reject() override;

protected:
    void keyPressEvent(QKeyEvent* event) override;
    void showEvent(QShowEvent* event) override;

private:
    QWidget* makeRow(const char* name, const std::initializer_list<std::pair<const char*, int>>& buttons);
    void showRow(QWidget* row, const std::initializer_list<std::pair<QString, TModalResult>>& captions);
    QList<TButton*> allButtons() const;
    int BodyHeight() const;
    void layOut();

    QString FMsg;
    QString FTitle;
    TMsgDlgType FDlgType = TMsgDlgType::mtCustom;
    TMsgDlgButtons FButtons;
    bool FInput = false;

    QWidget* TopBarPanel;
    QLabel* TitleLabel;
    QLabel* MsgLabel;
    QWidget* SngPanel;
    QWidget* DBLPanel;
    QWidget* TrpPanel;
    QWidget* InpPanel;
    QLabel* InpLabel;
    QLineEdit* InpEdit;
};

// The translucent black cover behind a modal dialog: borderless, over the
// screen's work area, 150 of 255 opaque, and blind to input.
class TOverlayForm : public QWidget {
    Q_OBJECT
public:
    TOverlayForm();

    // The cover's largest height for a work area: its bottom coordinate minus 1
    // when the bottom lies below 730, else no limit (QWIDGETSIZE_MAX).
    static int MaxHeightForWorkArea(const QRect& workArea);
    // Limits the height for the work area and covers it.
    void AlignToWorkArea(const QRect& workArea);
    // Covers the work area of the screen (the primary one when null) and shows.
    void ShowOverScreen(QScreen* screen);
};

int ShowMessageDialog(const QString& Msg, TMsgDlgType DlgType, TMsgDlgButtons Buttons);
// Shows the dialog modally, with the cover behind it when Overlay is true, and
// returns the modal result (mrOk, mrCancel, mrYes, mrNo or mrClose). Both
// windows are gone when the call returns, also when showing failed.
int ShowMessageDialog(const QString& Msg, TMsgDlgType DlgType, TMsgDlgButtons Buttons, bool Overlay);

// A question whose buttons carry captions of their own (from the left, one
// per button of the set's row) instead of Yes, No and Cancel; run and
// answered as ShowMessageDialog is, with the cover behind it.
int ShowChoiceDialog(const QString& Msg, TMsgDlgType DlgType, TMsgDlgButtons Buttons, const QStringList& Captions);

// An information message with its own title and button caption, for a text
// in another language than the loaded one; run as ShowMessageDialog runs it.
int ShowNoticeDialog(const QString& Title, const QString& Msg, const QString& ButtonCaption);

// The program is ending on a signal and shows no more windows: every open
// dialog is closed as Esc closes it (their waits end), and from then on
// ShowMessageDialog and ShowNoticeDialog show nothing: they log the message
// and return at once with the answer that Esc would give.
void EndDialogs();
// True once EndDialogs was called: a screen about to open a dialog of its own
// opens none.
bool DialogsEnded();

// How ShowMessageDialog runs the dialog; QDialog::exec unless replaced.
using TMessageDialogRunner = std::function<int(TMessageDialog& dialog)>;
// Replaces the runner (an empty one restores exec) and returns the previous one.
TMessageDialogRunner SetMessageDialogRunner(TMessageDialogRunner runner);
