#pragma once
// The number fields of the rules editor: a line edit that holds a number as the
// user types it (it never clamps or rounds while typing, unlike a spin box), and
// the framed panel around it with its up and down buttons.
#include "kit/KitShared.h"

#include <QLineEdit>
#include <QWidget>

class QLabel;
class TSmartButton;

// A number editor with centred text. Decimals sets how a value given by the
// program is shown; the user may type decimals unless WholeNumbers is set
// (then only zero decimals, as shown).
// A point or a comma separates the decimals. Maximum bounds Value() (none when
// not set). Text that is no number reads as 0.
class TNumberEdit : public QLineEdit {
    Q_OBJECT
public:
    explicit TNumberEdit(QWidget* parent = nullptr);

    double Value() const;
    // Shows value with Decimals decimals.
    void SetValue(double value);
    // The typed text is a number (an empty or partial text such as "-" or "." is not).
    bool HoldsNumber() const;

    int Decimals() const { return FDecimals; }
    void SetDecimals(int value) { FDecimals = value; }
    bool WholeNumbers() const { return FWholeNumbers; }
    void SetWholeNumbers(bool value);
    void SetMaximum(double value) { FMaximum = value; FHasMaximum = true; }

    // Shown available (white) or unavailable (silver).
    void SetAvailableLook(bool available);

signals:
    // A key was released while the editor had the focus.
    void keyReleased();
    // The editor lost the focus or the user pressed Enter.
    void left();

protected:
    void keyReleaseEvent(QKeyEvent* event) override;
    void focusOutEvent(QFocusEvent* event) override;

private:
    int FDecimals = 0;
    bool FWholeNumbers = false;
    bool FHasMaximum = false;
    double FMaximum = 0;
};

// The framed panel of one number field: a white shape holding the editor, an
// optional unit text after it ("%") and, on the right, an up button (Tag 1)
// above a down button (Tag -1). Disabling the panel disables all of it.
class TNumberFieldPanel : public QWidget {
    Q_OBJECT
public:
    static constexpr QSize kSize{91, 30};

    explicit TNumberFieldPanel(QWidget* parent = nullptr, const QString& suffix = QString());

    TNumberEdit* Edit() const { return FEdit; }
    TSmartButton* UpBtn() const { return FUpBtn; }
    TSmartButton* DownBtn() const { return FDownBtn; }

    // The shape, the unit text and the editor in white (available) or silver.
    void SetAvailableLook(bool available);
    bool AvailableLook() const { return FAvailable; }
    // While a rule is only looked at: no frame and no step buttons, the value
    // shown as plain text on the window's own background.
    void SetReadOnlyLook(bool readOnly);

    // Called with +1 or -1 when an up or down button is clicked.
    std::function<void(int step)> OnStep;

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    TNumberEdit* FEdit;
    QLabel* FSuffix = nullptr;
    TSmartButton* FUpBtn;
    TSmartButton* FDownBtn;
    bool FAvailable = true;
    bool FReadOnly = false;
};
