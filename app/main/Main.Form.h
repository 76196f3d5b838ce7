/*
 * Declarations only: the window's menu, action, timer and minimize handlers are public methods,
 * and its child widgets, actions and timer are kept as raw pointers that getters hand out to other
 * code. The private create methods build the parts, and newCommand ties an action's caption and
 * tag to a member handler. The main module is held through a QPointer, which Qt clears to null
 * when that module is destroyed, so the window neither owns it nor keeps it alive.
 */
#pragma once
// The program's only main window: borderless and maximized, filled by the
// work area, with three slide-out menus (main, language, assistance) over it,
// the start timer that runs the deferred start-up work, and the answer to a
// second start of the program.
#include "kit/PictureButton.h"

#include <QPointer>
#include <QWidget>

// Forward declarations are enough here because the class only stores and returns pointers to these
// types.
class QAction;
class QTimer;
class TBrisoltFrame;
class TMainModule;
class TPictureButtonBase;
class TSmartButton;
class TSmartSplitView;

class TMainForm : public QWidget {
    Q_OBJECT
public:
    explicit TMainForm(QWidget* parent = nullptr);
    ~TMainForm() override;

    // The main module; must be set before the window is first shown.
    void SetMainModule(TMainModule* module) { FMainModule = module; }

    void StartTimerTimer();
    void LangActionExecute(QAction* Sender);
    void ExitActionExecute();
    void OpenHelpActionExecute();
    void OpenSupportActionExecute();
    void OnClosePassportFrame();
    void MainMenuBtnMouseEnter(QObject* Sender);
    void BrisoltFrameMenuBtnClick();
    void MainMenuSplitViewClosed();
    void SetMenuVisible(bool Value);
    bool MenuVisible() const { return FMenuVisible; }
    void BrisoltFrame1MinimizeBtnClick();
    // Another start handed over its command line (which is not used).
    void JvAppInstancesCmdLineReceived(const QStringList& CmdLine);
    void ActivateMaximized();

    TBrisoltFrame* BrisoltFrame() const { return FBrisoltFrame; }
    TSmartSplitView* MainMenuSplitView() const { return FMainMenuSplitView; }
    TSmartSplitView* LangMenuSplitView() const { return FLangMenuSplitView; }
    TSmartSplitView* AssMenuSplitView() const { return FAssMenuSplitView; }
    TSmartButton* MainMenuLangBtn() const { return FMainMenuLangBtn; }
    TSmartButton* MainMenuAssBtn() const { return FMainMenuAssBtn; }
    TSmartButton* MainMenuExitBtn() const { return FMainMenuExitBtn; }
    TSmartButton* LangMenuButton(int languageId) const;
    QAction* LangAction(int languageId) const;
    QAction* ExitAction() const { return FExitAction; }
    QAction* OpenHelpAction() const { return FOpenHelpAction; }
    QAction* OpenSupportAction() const { return FOpenSupportAction; }
    QTimer* StartTimer() const { return FStartTimer; }
    TPictureButtonBase* WorkAreaMenuBtn() const;

protected:
    void showEvent(QShowEvent* event) override;
    void closeEvent(QCloseEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;

private:
    void FormCreate();
    void FormShow();
    void createWorkArea();
    void createMenus();
    void createActions();
    // The handler is a pointer to a parameterless TMainForm member such as ExitActionExecute, so
    // only this class's own methods fit; a handler taking a sender, like LangActionExecute, cannot
    // be passed here.
    QAction* newCommand(const QString& caption, int tag, void (TMainForm::*handler)());
    // The symbol defaults to an empty string, so a caller may leave it out.
    TSmartButton* menuButton(TSmartSplitView* menu, int width, const TPadding& inset, TColor colour,
                             const QString& symbol = {});
    void placeMenus();

    // Guarded pointer: reads as null after the module object is destroyed, so any use must check
    // it first.
    QPointer<TMainModule> FMainModule;
    TBrisoltFrame* FBrisoltFrame = nullptr;
    TSmartButton* FMenuBtn = nullptr;
    TSmartSplitView* FMainMenuSplitView = nullptr;
    TSmartSplitView* FLangMenuSplitView = nullptr;
    TSmartSplitView* FAssMenuSplitView = nullptr;
    TSmartButton* FMainMenuLangBtn = nullptr;
    TSmartButton* FMainMenuAssBtn = nullptr;
    TSmartButton* FMainMenuExitBtn = nullptr;
    QList<TSmartButton*> FLangMenuButtons;
    TSmartButton* FAssMenuHelpBtn = nullptr;
    TSmartButton* FAssMenuAssBtn = nullptr;
    QList<QAction*> FLangActions;
    QAction* FExitAction = nullptr;
    QAction* FOpenHelpAction = nullptr;
    QAction* FOpenSupportAction = nullptr;
    QTimer* FStartTimer = nullptr;
    bool FMenuVisible = false;
    bool FShownOnce = false;
};
