/*
 * Keeps the stored layouts of the layout module in step with a combo box whose last entry is "[New
 * Layout]", plus Save and Delete buttons on the settings page and a naming page added to the
 * shared page stack. The settings page is index 0 of that stack and the naming page index 1. Save
 * opens the naming page. Confirm either renames or overwrites the selected layout, or adds a new
 * one, then refills the combo and returns to index 0. The remembered layout's ID is a field in the
 * host's settings, reached by reference through LayoutID. It is written to disk through
 * FHost.SaveSettings after a layout is chosen or added.
 */
#include "app/workarea/Brisolt.StoredLayouts.h"

#include "app/workarea/Brisolt.LayoutParts.h"
#include "app/workarea/Brisolt.PageHost.h"
#include "engine/layout/Layout.Frame.h"
#include "engine/layout/Layout.Module.h"
#include "kit/Corvadine.Dialogs.h"
#include "kit/Corvadine.Interceptors.h"
#include "kit/ErrorBoundary.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QSignalBlocker>
#include <QStackedWidget>
#include <QVBoxLayout>

namespace {

constexpr TColor kHeaderColour = 0x3A3A3A;

} // namespace

TStoredLayouts::TStoredLayouts(TBrisoltPageHost& host, TLayoutFrame& sheet, QStackedWidget* pages,
                               QWidget* settingsPage)
    : QObject(pages), FHost(host), FSheet(sheet), FPages(pages)
{
    // The controls are children of settingsPage, while this object itself is a child of pages.
    FLayoutNameCB = new TComboBox(settingsPage);
    FLayoutNameCB->setObjectName(QStringLiteral("LayoutNameCB"));
    StyleLayoutCombo(FLayoutNameCB, 40);
    FLayoutNameCB->SetMaxCharVisible(36);
    FSaveLayoutBtn = LayoutCommandButton(tr("Save layout"), settingsPage, false, "SaveLayoutBtn");
    FDeleteLayoutBtn = LayoutCommandButton(tr("Delete layout"), settingsPage, false, "DeleteLayoutBtn");
    // The handlers below address this page as index 1 of FPages.
    FPages->addWidget(BuildNamePage());
    Wire();
}

QWidget* TStoredLayouts::BuildNamePage()
{
    auto* LayoutStep2TS = new QWidget(FPages);
    LayoutStep2TS->setObjectName(QStringLiteral("LayoutStep2TS"));
    auto* page = new QVBoxLayout(LayoutStep2TS);
    page->setContentsMargins(kLayoutPageMargin, 16, kLayoutPageMargin, 16);
    page->setSpacing(10);
    auto* header = LayoutCaption(tr("Save layout"), LayoutStep2TS, 20);
    SetKitTextColor(header, kHeaderColour);
    page->addWidget(header);
    page->addWidget(LayoutCaption(tr("Name"), LayoutStep2TS));
    NameEdit = new QLineEdit(LayoutStep2TS);
    NameEdit->setObjectName(QStringLiteral("NameEdit"));
    NameEdit->setFont(KitFontPx(TKitFace::kfSemilight, 16));
    NameEdit->setFixedHeight(32);
    NameEdit->setMaxLength(255); // the longest name the database stores
    page->addWidget(NameEdit);
    auto* buttons = new QHBoxLayout;
    CancelLayoutBtn = LayoutCommandButton(tr("Cancel"), LayoutStep2TS, false, "CancelLayoutBtn");
    ConfirmLayoutBtn = LayoutCommandButton(tr("Confirm"), LayoutStep2TS, true, "ConfirmLayoutBtn");
    // Confirm stays hidden until the name has text (NameEditKeyDown) or SaveLayoutBtnClick fills
    // in an existing name.
    ConfirmLayoutBtn->hide();
    buttons->addWidget(CancelLayoutBtn);
    buttons->addWidget(ConfirmLayoutBtn);
    page->addLayout(buttons);
    page->addStretch(1);
    return LayoutStep2TS;
}

void TStoredLayouts::Wire()
{
    // activated fires only on user choices; programmatic changes elsewhere are additionally
    // wrapped in QSignalBlocker.
    connect(FLayoutNameCB, &QComboBox::activated, this, Guarded([this] { LayoutNameCBChange(); }));
    connect(FSaveLayoutBtn, &QPushButton::clicked, this, Guarded([this] { SaveLayoutBtnClick(); }));
    connect(FDeleteLayoutBtn, &QPushButton::clicked, this, Guarded([this] { DeleteLayoutBtnClick(); }));
    connect(NameEdit, &QLineEdit::textChanged, this, Guarded([this] { NameEditKeyDown(); }));
    // Enter confirms the name, as the button does once there is a name.
    connect(NameEdit, &QLineEdit::returnPressed, this, Guarded([this] {
                // isVisibleTo tests the button's own visibility inside the stack, so Enter does
                // nothing while Confirm is hidden for an empty name.
                if (ConfirmLayoutBtn->isVisibleTo(FPages))
                    ConfirmLayoutBtnClick();
            }));
    connect(CancelLayoutBtn, &QPushButton::clicked, this, Guarded([this] { CancelLayoutBtnClick(); }));
    connect(ConfirmLayoutBtn, &QPushButton::clicked, this, Guarded([this] { ConfirmLayoutBtnClick(); }));
}

int& TStoredLayouts::LayoutID() const
{
    // Returns a reference into the host's settings, so assigning to LayoutID() changes the setting
    // in memory; writing it out still needs FHost.SaveSettings().
    return FHost.Settings().ID_Layout;
}

void TStoredLayouts::FillLayoutNames()
{
    QStringList names;
    FSheet.Module->GetLayouts(names);
    // Blocking signals during clear and refill keeps the intermediate selections from reaching any
    // handler.
    const QSignalBlocker quiet(FLayoutNameCB);
    FLayoutNameCB->clear();
    FLayoutNameCB->addItems(names);
}

int TStoredLayouts::StoredLayoutPosition() const
{
    const QStringList& lines = FSheet.Module->FLayoutList;
    for (qsizetype i = 0; i < lines.size(); ++i) {
        // Only the text before the first '=' of each line is compared: with ID 7, a line beginning
        // "7=" matches and its position is returned.
        if (lines.at(i).section(QLatin1Char('='), 0, 0) == QString::number(LayoutID()))
            return int(i);
    }
    return -1;
}

bool TStoredLayouts::NewLayoutSelected() const
{
    const int index = FLayoutNameCB->currentIndex();
    // "[New Layout]" is the last entry, so with 3 entries indexes 0 and 1 are stored layouts, and
    // 2 or -1 count as new. The combo's entries must line up index for index with the module's
    // layout list.
    return index < 0 || index >= FLayoutNameCB->count() - 1;
}

int TStoredLayouts::SelectedLayoutID() const
{
    if (NewLayoutSelected())
        return -1;
    const QStringList& lines = FSheet.Module->FLayoutList;
    const int index = FLayoutNameCB->currentIndex();
    // The combo index is used directly as a line index into FLayoutList; -1 is returned when the
    // list is shorter.
    return index < lines.size() ? lines.at(index).section(QLatin1Char('='), 0, 0).toInt() : -1;
}

void TStoredLayouts::LayoutNameCBChange()
{
    if (NewLayoutSelected())
        return;
    // ChangeLayout returns the ID of the layout at that position, which becomes the remembered ID
    // before listeners are told and the settings are saved.
    LayoutID() = FSheet.Module->ChangeLayout(FLayoutNameCB->currentIndex());
    if (OnLayoutLoaded)
        OnLayoutLoaded();
    FHost.SaveSettings();
}

void TStoredLayouts::SaveLayoutBtnClick()
{
    // A new layout starts with an empty name and a hidden Confirm; a stored one gets its name
    // filled in and Confirm shown, so confirming the unchanged name goes to EditID below.
    NameEdit->setEnabled(true);
    if (NewLayoutSelected()) {
        NameEdit->clear();
        ConfirmLayoutBtn->hide();
    } else {
        NameEdit->setText(FLayoutNameCB->currentText());
        ConfirmLayoutBtn->show();
    }
    // Index 1 is the naming page appended in the constructor.
    FPages->setCurrentIndex(1);
    NameEdit->setFocus();
}

void TStoredLayouts::NameEditKeyDown()
{
    // Hiding Confirm also blocks Enter, because the returnPressed handler checks this visibility.
    ConfirmLayoutBtn->setVisible(!NameEdit->text().isEmpty());
}

void TStoredLayouts::ConfirmLayoutBtnClick()
{
    TLayoutModule* layout = FSheet.Module;
    const QString name = NameEdit->text();
    // The rename question below can still turn an edit of a stored layout into a new layout.
    bool asNew = NewLayoutSelected();
    if (!asNew && name != FLayoutNameCB->currentText()) {
        // A stored layout saved under another name is renamed: the user says so first.
        switch (AskRename(FLayoutNameCB->currentText(), name)) {
        case mrYes:
            break;
        case mrNo:
            asNew = true;
            break;
        default:
            return; // back to the name
        }
    }
    // The name is set on the module before both branches that follow.
    layout->SetLayoutName(name);
    // The index is read before FillLayoutNames rebuilds the list, so the edited layout can be
    // reselected at the same position.
    const int select = FLayoutNameCB->currentIndex();
    if (asNew) {
        // The new layout is the one in use: listed (before "[New Layout]"),
        // shown in the fields and remembered for the next start.
        LayoutID() = layout->AddLayout();
    } else {
        layout->EditID(select);
    }
    FillLayoutNames();
    {
        const QSignalBlocker quiet(FLayoutNameCB);
        // A new layout's position is looked up by its ID in the refreshed list; with signals
        // blocked, LayoutNameCBChange does not load it a second time.
        FLayoutNameCB->setCurrentIndex(asNew ? StoredLayoutPosition() : select);
    }
    FPages->setCurrentIndex(0);
    // Only a new layout changes the remembered ID, so only then are the settings saved.
    if (asNew)
        FHost.SaveSettings();
}

int TStoredLayouts::AskRename(const QString& stored, const QString& name)
{
    const QString question =
        tr("Saving under another name renames the stored layout \"%1\" to \"%2\". Rename it, or save \"%2\" as "
           "a new layout and keep \"%1\" as it is?")
            .arg(stored, name);
    // The three buttons are Yes, No and Cancel relabelled, so the caller still compares the result
    // with mrYes and mrNo.
    return ShowChoiceDialog(question, TMsgDlgType::mtConfirmation,
                            {TMsgDlgBtn::mbYes, TMsgDlgBtn::mbNo, TMsgDlgBtn::mbCancel},
                            {tr("Rename"), tr("Save as new"), SDlgCancel()});
}

void TStoredLayouts::CancelLayoutBtnClick()
{
    // Nothing stored changes; the name edit is reset the next time Save is clicked.
    FPages->setCurrentIndex(0);
}

void TStoredLayouts::DeleteLayoutBtnClick()
{
    // "[New Layout]" or an empty selection has nothing to delete.
    if (NewLayoutSelected())
        return;
    const QString question = tr("Are you sure to delte layout: \"%1\"?").arg(FLayoutNameCB->currentText());
    if (ShowMessageDialog(question, TMsgDlgType::mtError, {TMsgDlgBtn::mbYes, TMsgDlgBtn::mbNo}, true) != mrYes)
        return;
    // The combo index is passed as the position in the module's list, relying on the same
    // index-for-index match.
    FSheet.Module->DeleteID(FLayoutNameCB->currentIndex());
    FillLayoutNames();
    {
        const QSignalBlocker quiet(FLayoutNameCB);
        // The first entry is selected quietly and the handler is then run by hand. If that entry
        // is a stored layout, it is loaded, remembered and saved. If only "[New Layout]" remains,
        // the handler returns early and the ID stays -1 without being saved.
        FLayoutNameCB->setCurrentIndex(0);
    }
    LayoutID() = -1;
    LayoutNameCBChange();
}
