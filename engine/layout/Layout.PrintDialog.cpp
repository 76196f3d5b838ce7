/*
 * Builds the frameless printer-and-paper dialog from four stacked panels and keeps its two lists
 * in step with a layout module, which holds the current printer and paper. A printer choice makes
 * the module load that printer's papers, and then the module's paper is selected. After each
 * control handler, updateActions runs, so Confirm and Settings track whether a printer is chosen.
 * widenLists does nothing until the dialog is visible, so showEvent repeats it once the layout is
 * active.
 */
#include "engine/layout/Layout.PrintDialog.h"

#include "engine/layout/Layout.Module.h"
#include "kit/Corvadine.Dialogs.h"
#include "kit/DialogParts.h"
#include "kit/ErrorBoundary.h"
#include "kit/Brisolt.Common.h"
#include "kit/ImageButton.h"
#include "kit/KitShared.h"

#include <QComboBox>
#include <QCoreApplication>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>
#include <exception>

namespace {

constexpr TColor kFormColour = 0xB6B6B6;
constexpr TColor kLabelColour = 0x515151;
constexpr TColor kTitleBarColour = 0x663A47;
constexpr int kLabelLeft = 50;
constexpr int kLabelWidth = 102;
// The paper list ends this far from the right, in line with the printer list
// that the "Settings..." button follows.
constexpr int kListRightMargin = 158;
constexpr int kListGap = 10;

QLabel* rowLabel(const QString& text, QWidget* parent)
{
    // The regular cut: the light one standing in for the semilight face draws
    // the dark gray text too thin to read on the gray form.
    QLabel* label = NewKitCaption(text, parent, KitFontPx(TKitFace::kfRegular, 16), kLabelColour);
    // The fixed label width makes both lists start at the same x, 50 + 102 = 152 pixels from the
    // left.
    label->setFixedWidth(kLabelWidth);
    return label;
}

QComboBox* dropDownList(QWidget* parent)
{
    auto* list = new QComboBox(parent);
    list->setEditable(false);
    list->setFont(KitFontPx(TKitFace::kfRegular, 16));
    // With this policy the box does not grow to its longest name; Expanding lets it take the row's
    // spare width instead.
    list->setSizeAdjustPolicy(QComboBox::AdjustToMinimumContentsLengthWithIcon);
    list->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
    return list;
}

QHBoxLayout* rowLayout(QWidget* row, int rightMargin)
{
    auto* layout = new QHBoxLayout(row);
    // Only the right margin differs between rows, so the rows can end their lists at the same
    // place.
    layout->setContentsMargins(kLabelLeft, 0, rightMargin, 0);
    layout->setSpacing(0);
    return layout;
}

} // namespace

QString SNoPrinterInstalled()
{
    return QCoreApplication::translate("TPrintDialog", "No printer installed");
}

// The window has no system frame; the title bar built in buildTopPanel supplies the caption and
// the close button.
TPrintDialog::TPrintDialog(QWidget* AOwner) : QDialog(AOwner, Qt::Dialog | Qt::FramelessWindowHint)
{
    setFixedSize(650, 287);
    SetKitBackground(this, kFormColour);
    setFont(KitFormFont());

    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    layout->addWidget(buildTopPanel());
    layout->addSpacing(30);
    layout->addWidget(buildPrinterRow());
    layout->addSpacing(20);
    layout->addWidget(buildPaperRow());
    layout->addStretch(1);
    layout->addWidget(buildBottomPanel());

    // activated fires only on a user's choice, not on setCurrentIndex, so selecting items from
    // code never re-enters these handlers.
    connect(PrinterComboBox, &QComboBox::activated, this, [this] {
        RunGuarded([this] { PrinterComboBoxChange(); });
        updateActions();
    });
    connect(PaperComboBox, &QComboBox::activated, this, [this] {
        RunGuarded([this] { PaperComboBoxChange(); });
        updateActions();
    });
    connect(SettingsBtn, &QPushButton::clicked, this, [this] {
        RunGuarded([this] { SettingsBtnClick(); });
        updateActions();
    });
    connect(ConfirmBtn, &QPushButton::clicked, this, [this] { done(mrOk); });
    connect(CancelBtn, &QPushButton::clicked, this, [this] { done(mrCancel); });
    // No module is set yet, so this first call disables Confirm and Settings.
    updateActions();
}

QWidget* TPrintDialog::buildTopPanel()
{
    const TDialogTitleBar bar = NewDialogTitleBar(tr("Select printer"), kTitleBarColour, this);
    TopPanel = bar.Panel;
    Label3 = bar.Title;
    CloseButton = bar.CloseButton;
    CloseButton->SetModalResult(mrCancel);
    return TopPanel;
}

QWidget* TPrintDialog::buildPrinterRow()
{
    Panel8 = new QWidget(this);
    const QSize settingsSize(118, 31);
    // 158 - 10 - 118 = 30, so the Settings button ends 30 pixels from the right and the printer
    // list ends 158 pixels from the right, like the paper list.
    auto* row = rowLayout(Panel8, kListRightMargin - kListGap - settingsSize.width());
    Label1 = rowLabel(tr("Printer"), Panel8);
    PrinterComboBox = dropDownList(Panel8);
    SettingsBtn = NewDialogPushButton(tr("Settings..."), settingsSize, Panel8);
    row->addWidget(Label1);
    row->addWidget(PrinterComboBox, 1);
    row->addSpacing(kListGap);
    row->addWidget(SettingsBtn);
    return Panel8;
}

QWidget* TPrintDialog::buildPaperRow()
{
    Panel5 = new QWidget(this);
    auto* row = rowLayout(Panel5, kListRightMargin);
    Label5 = rowLabel(tr("Paper"), Panel5);
    PaperComboBox = dropDownList(Panel5);
    row->addWidget(Label5);
    row->addWidget(PaperComboBox, 1);
    return Panel5;
}

QWidget* TPrintDialog::buildBottomPanel()
{
    const TDialogButtonRow bottom = NewDialogButtonRow(tr("Confirm"), tr("Cancel"), this);
    BottomPanel = bottom.Panel;
    ConfirmBtn = bottom.ConfirmButton;
    CancelBtn = bottom.CancelButton;
    return BottomPanel;
}

void TPrintDialog::SetModule(TLayoutModule* Value)
{
    FModule = Value;
    // Both lists are cleared first, so with a null module they stay empty.
    PrinterComboBox->clear();
    PaperComboBox->clear();
    if (FModule) {
        QStringList printers;
        FModule->LoadPrinters(printers);
        PrinterComboBox->addItems(printers);
        // The placeholder shows while no item is selected, which is the case when the list is
        // empty.
        PrinterComboBox->setPlaceholderText(printers.isEmpty() ? SNoPrinterInstalled() : QString());
        const int printer = FModule->PrinterIndex();
        // An index of -1 leaves no printer selected.
        PrinterComboBox->setCurrentIndex(printer);
        // The module's current printer is set on it again before its papers are loaded.
        if (printer >= 0)
            FModule->SetPrinterIndex(printer);
        fillPapers();
        // fillPapers leaves no paper selected, so the module's current paper is selected after it.
        selectCurrentPaper();
    }
    widenLists();
    updateActions();
}

QString TPrintDialog::SelectedPrinter() const
{
    return PrinterComboBox->currentText();
}

void TPrintDialog::SetSelectedPrinter(const QString& Value)
{
    if (!FModule)
        return;
    // Only an exact, case-sensitive match counts. For any other name the box is set back to the
    // module's printer.
    int printer = PrinterComboBox->findText(Value, Qt::MatchExactly);
    if (printer >= 0)
        FModule->SetPrinterIndex(printer);
    else
        printer = FModule->PrinterIndex();
    PrinterComboBox->setCurrentIndex(printer);
    // The papers are reloaded without selecting one; SetSelectedPaper is expected next.
    fillPapers();
    updateActions();
}

QString TPrintDialog::SelectedPaper() const
{
    return PaperComboBox->currentText();
}

void TPrintDialog::SetSelectedPaper(const QString& Value)
{
    if (!FModule)
        return;
    int paper = PaperComboBox->findText(Value, Qt::MatchExactly);
    if (paper >= 0)
        FModule->SetPaperIndex(paper);
    else
        paper = FModule->PaperIndex();
    // No updateActions here, because the buttons depend only on the printer.
    PaperComboBox->setCurrentIndex(paper);
}

void TPrintDialog::PrinterComboBoxChange()
{
    // Expects a module; the index is the list position, which matches the order the module loaded
    // its printers in.
    FModule->SetPrinterIndex(PrinterComboBox->currentIndex());
    fillPapers();
    selectCurrentPaper();
}

void TPrintDialog::PaperComboBoxChange()
{
    FModule->SetPaperIndex(PaperComboBox->currentIndex());
}

void TPrintDialog::SettingsBtnClick()
{
    FModule->EditPrintDeviceConf(this);
    // The printer's own dialog may have chosen another paper.
    selectCurrentPaper();
}

void TPrintDialog::fillPapers()
{
    QStringList papers;
    FModule->LoadPapers(papers);
    PaperComboBox->clear();
    PaperComboBox->addItems(papers);
    // Clears the selection that addItems sets on the first item, so the caller decides which paper
    // is shown.
    PaperComboBox->setCurrentIndex(-1);
    widenLists();
}

void TPrintDialog::widenLists()
{
    // The lists know their final width only once the dialog is laid out.
    if (!isVisible())
        return;
    AdjustComboDropDownWidth(PrinterComboBox);
    AdjustComboDropDownWidth(PaperComboBox);
}

void TPrintDialog::selectCurrentPaper()
{
    // A PaperIndex of -1 shows no paper.
    PaperComboBox->setCurrentIndex(FModule->PaperIndex());
}

void TPrintDialog::updateActions()
{
    // Both a module and a selected printer are needed, because the Settings handler and printing
    // both go through the module.
    const bool printerChosen = FModule && PrinterComboBox->currentIndex() >= 0;
    ConfirmBtn->setEnabled(printerChosen);
    SettingsBtn->setEnabled(printerChosen);
}

void TPrintDialog::reject()
{
    // Esc ends the dialog with mrCancel rather than QDialog::Rejected, so callers see one cancel
    // result.
    done(mrCancel);
}

void TPrintDialog::showEvent(QShowEvent* event)
{
    QDialog::showEvent(event);
    // The layout is activated first, so the lists have their final widths before their drop-downs
    // are sized.
    layout()->activate();
    widenLists();
    // Centres on the owner's top-level window. With that frame centred at (500, 400) and this 650
    // x 287 rect centred at (324, 143), the dialog moves to (176, 257).
    if (QWidget* owner = parentWidget())
        move(owner->window()->frameGeometry().center() - rect().center());
}
