#pragma once
// The small modal window in which the user picks the printer and its paper
// before the sheet is printed. It works entirely through a layout module,
// which holds the printer and paper state: every choice is applied to the
// printer at once, and "Cancel" only skips the print.
//
// Calling order: create, SetModule, SetSelectedPrinter, SetSelectedPaper,
// exec; on mrOk print, then read SelectedPrinter and SelectedPaper back.
#include <QDialog>

class QComboBox;
class QLabel;
class QPushButton;
class TImageButton;
class TLayoutModule;

// Shown in the empty printer list when the system has no printer.
QString SNoPrinterInstalled();

class TPrintDialog : public QDialog {
    Q_OBJECT
public:
    explicit TPrintDialog(QWidget* AOwner = nullptr);

    TLayoutModule* Module() const { return FModule; }
    // Lists the printers with the module's current one selected, and that
    // printer's papers with its current paper selected.
    void SetModule(TLayoutModule* Value);

    QString SelectedPrinter() const;
    // A listed name becomes the module's printer; any other keeps the current
    // one. The paper list is filled again with no paper selected.
    void SetSelectedPrinter(const QString& Value);
    QString SelectedPaper() const;
    // A listed name becomes the printer's paper; any other keeps the current one.
    void SetSelectedPaper(const QString& Value);

    // Handlers of the controls.
    void PrinterComboBoxChange();
    void PaperComboBoxChange();
    void SettingsBtnClick();

    // Esc closes with mrCancel, as the "Cancel" button does.
    void reject() override;

    QWidget* TopPanel = nullptr;
    QLabel* Label3 = nullptr;
    TImageButton* CloseButton = nullptr;
    QWidget* Panel8 = nullptr;
    QLabel* Label1 = nullptr;
    QComboBox* PrinterComboBox = nullptr;
    QPushButton* SettingsBtn = nullptr;
    QWidget* Panel5 = nullptr;
    QLabel* Label5 = nullptr;
    QComboBox* PaperComboBox = nullptr;
    QWidget* BottomPanel = nullptr;
    QPushButton* ConfirmBtn = nullptr;
    QPushButton* CancelBtn = nullptr;

protected:
    void showEvent(QShowEvent* event) override;

private:
    QWidget* buildTopPanel();
    QWidget* buildPrinterRow();
    QWidget* buildPaperRow();
    QWidget* buildBottomPanel();
    void fillPapers();
    // Opened lists are as wide as their longest name, whatever the box's width.
    void widenLists();
    void selectCurrentPaper();
    // With no printer chosen there is nothing to print on or to set up.
    void updateActions();

    TLayoutModule* FModule = nullptr;
};
