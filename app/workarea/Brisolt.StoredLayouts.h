#pragma once
// The stored layouts of the layout step: the list to choose one from, the
// buttons that save and delete one, and the page that names a layout being
// saved. The layout step's page places the list and the buttons on its
// settings page; the name page is the second page of its switch.
#include <QObject>
#include <functional>

class QLineEdit;
class QString;
class QStackedWidget;
class QWidget;
class TBrisoltPageHost;
class TButton;
class TComboBox;
class TLayoutFrame;

class TStoredLayouts : public QObject {
    Q_OBJECT
public:
    // Makes the list and the buttons on settingsPage and adds the name page to pages.
    TStoredLayouts(TBrisoltPageHost& host, TLayoutFrame& sheet, QStackedWidget* pages, QWidget* settingsPage);

    // The stored layouts, "[New Layout]" last.
    TComboBox* LayoutNameCB() const { return FLayoutNameCB; }
    TButton* SaveLayoutBtn() const { return FSaveLayoutBtn; }
    TButton* DeleteLayoutBtn() const { return FDeleteLayoutBtn; }

    // Refills the list from the layout module, running no handler.
    void FillLayoutNames();
    // The position of the remembered layout's line in the module's layout list; -1 when none.
    int StoredLayoutPosition() const;
    // True while "[New Layout]", or nothing, is selected.
    bool NewLayoutSelected() const;
    // The identifier of the selected stored layout; -1 when none is selected.
    int SelectedLayoutID() const;

    // A stored layout was loaded into the layout module.
    std::function<void()> OnLayoutLoaded;

    // Handlers of the controls.
    void LayoutNameCBChange();
    void SaveLayoutBtnClick();
    void NameEditKeyDown();
    void ConfirmLayoutBtnClick();
    void CancelLayoutBtnClick();
    void DeleteLayoutBtnClick();

private:
    QWidget* BuildNamePage();
    void Wire();
    // Asks before the stored layout is renamed name: mrYes renames it, mrNo
    // saves a new layout instead, anything else goes back to the name.
    static int AskRename(const QString& stored, const QString& name);
    int& LayoutID() const;

    TBrisoltPageHost& FHost;
    TLayoutFrame& FSheet;
    QStackedWidget* FPages;
    TComboBox* FLayoutNameCB = nullptr;
    TButton* FSaveLayoutBtn = nullptr;
    TButton* FDeleteLayoutBtn = nullptr;
    QLineEdit* NameEdit = nullptr;
    TButton* CancelLayoutBtn = nullptr;
    TButton* ConfirmLayoutBtn = nullptr;
};
