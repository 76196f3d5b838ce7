#include "app/workarea/Brisolt.Frame.h"
#include "app/main/Main.Form.h"
#include "engine/rules/Brisolt.RulesDatabase.h"
#include "app/main/Main.Module.h"
#include "kit/Corvadine.Dialogs.h"
#include "kit/Morvex.SmartSplitView.h"
#include "kit/SmartButton.h"
#include "platform/data/IniFile.h"
#include "support/DataHome.h"

#include <QAction>
#include <QDir>
#include <QFile>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <gtest/gtest.h>
#include <vector>

namespace {

struct ShownMessage {
    QString text;
    TMsgDlgType type;
};

// Records every message dialog instead of showing it, answering OK.
class DialogRecorder {
public:
    DialogRecorder()
        : m_previous(SetMessageDialogRunner([this](TMessageDialog& dialog) {
              shown.push_back({dialog.Msg(), dialog.DlgType()});
              return mrOk;
          }))
    {
    }
    ~DialogRecorder() { SetMessageDialogRunner(m_previous); }

    std::vector<ShownMessage> shown;

private:
    TMessageDialogRunner m_previous;
};

// Installs the starter rules first, as the program's start does.
struct RulesInstalled {
    RulesInstalled() { InstallDefaultRulesDatabase(); }
};

// A main window with its module; the program "lives" in a folder holding the
// language files of the given codes.
class Window : RulesInstalled {
public:
    explicit Window(const std::vector<const char*>& languageFiles = {})
    {
        for (const char* code : languageFiles) {
            QFile file(m_program.filePath(QStringLiteral("Vorlane.") + QLatin1String(code)));
            EXPECT_TRUE(file.open(QIODevice::WriteOnly));
        }
        module.SetProgramFilePath(m_program.filePath(QStringLiteral("Vorlane")));
        form.SetMainModule(&module);
    }

    void show()
    {
        form.show();
        EXPECT_TRUE(QTest::qWaitForWindowExposed(&form));
    }

    QTemporaryDir m_program;
    TMainModule module;
    TMainForm form;
};

} // namespace

// The language menu offers English and each language whose file is beside the
// program, stacked from the top, 46 pixels a command.
TEST(MainForm, LanguageMenuFollowsTheFilesPresent)
{
    ScopedDataHome home;
    const struct {
        std::vector<const char*> files;
        std::vector<int> visible;
    } cases[] = {
        {{}, {9}},
        {{"DE", "ES", "FR", "IT"}, {7, 9, 10, 12, 16}},
        {{"IT", "AR", "CH"}, {9, 16}},
    };
    for (const auto& c : cases) {
        Window window(c.files);
        window.show();
        std::vector<int> visible;
        int top = 0;
        for (int id : {7, 9, 10, 12, 16}) {
            TSmartButton* button = window.form.LangMenuButton(id);
            ASSERT_NE(button, nullptr);
            EXPECT_EQ(button->Tag(), id);
            if (!button->isVisibleTo(window.form.LangMenuSplitView()))
                continue;
            visible.push_back(id);
            EXPECT_EQ(button->y(), top) << id;
            top += 46;
        }
        EXPECT_EQ(visible, c.visible);
        EXPECT_EQ(window.form.LangMenuSplitView()->height(), 46 * int(c.visible.size()));
    }
}

// A language command saves its identifier, shows the notice in its language
// and asks for the program to start again.
TEST(MainForm, LanguageCommandSavesTheLanguage)
{
    ScopedDataHome home;
    DialogRecorder dialogs;
    const struct {
        int id;
        const char* notice;
    } cases[] = {
        {16, "La modificà avrà effetto dopo il riavvio di Vorlane"},
        {7, "The change will take effect after restarting Vorlane"},
        {10, "The change will take effect after restarting Vorlane"},
    };
    Window window({"DE", "ES", "IT"});
    ForceAppDataFolder();
    TakeRestartRequest();
    for (const auto& c : cases) {
        dialogs.shown.clear();
        window.form.LangAction(c.id)->trigger();
        EXPECT_EQ(platform::IniFile(SettingsFilePath()).readInteger("Main", "Language", 0), c.id);
        ASSERT_EQ(dialogs.shown.size(), 1u);
        EXPECT_EQ(dialogs.shown[0].text, QString::fromUtf8(c.notice));
        EXPECT_EQ(dialogs.shown[0].type, TMsgDlgType::mtInformation);
        EXPECT_TRUE(TakeRestartRequest());
    }
}

// A failure inside a command's slot reaches the error dialog with its message,
// and the window goes on.
TEST(MainForm, ExceptionInASlotReachesTheErrorDialog)
{
    ScopedDataHome home;
    DialogRecorder dialogs;
    Window window({"DE"});
    // A folder where the settings file should be: it cannot be saved.
    ASSERT_TRUE(QDir().mkpath(SettingsFilePath()));
    window.form.LangAction(7)->trigger();
    ASSERT_EQ(dialogs.shown.size(), 1u);
    EXPECT_EQ(dialogs.shown[0].type, TMsgDlgType::mtError);
    EXPECT_TRUE(dialogs.shown[0].text.contains("Vorlane.ini")) << dialogs.shown[0].text.toStdString();
}

// Moving from "Language" to "Assistance" closes one sub-menu and opens the
// other; any other place in the main menu closes both.
TEST(MainForm, MainMenuButtonsOpenTheirSubMenu)
{
    ScopedDataHome home;
    Window window;
    window.show();
    TMainForm& form = window.form;
    auto settled = [](TSmartSplitView* menu, bool opened) {
        return QTest::qWaitFor([&] { return menu->Opened() == opened && (opened || menu->width() == 0); }, 3000);
    };
    form.MainMenuBtnMouseEnter(form.MainMenuLangBtn());
    EXPECT_TRUE(settled(form.LangMenuSplitView(), true));
    EXPECT_TRUE(form.MainMenuLangBtn()->Down());
    form.MainMenuBtnMouseEnter(form.MainMenuAssBtn());
    EXPECT_TRUE(settled(form.LangMenuSplitView(), false));
    EXPECT_TRUE(settled(form.AssMenuSplitView(), true));
    EXPECT_FALSE(form.MainMenuLangBtn()->Down());
    EXPECT_TRUE(form.MainMenuAssBtn()->Down());
    form.MainMenuBtnMouseEnter(form.MainMenuExitBtn());
    EXPECT_TRUE(settled(form.AssMenuSplitView(), false));
    EXPECT_FALSE(form.MainMenuAssBtn()->Down());
}

// The pointer travels from a main-menu button into its sub-menu: the sub-menu
// stays open past the menus' auto-close delay and its entry takes the click.
TEST(MainForm, PointerReachesTheSubMenusEntries)
{
    ScopedDataHome home;
    DialogRecorder dialogs;
    Window window;
    window.show();
    TMainForm& form = window.form;
    // The menus alone: the work area's start (and its rules selector) stays out.
    form.StartTimer()->stop();
    form.setEnabled(true);
    ForceAppDataFolder();
    TakeRestartRequest();
    const struct {
        const char* name;
        TSmartButton* mainButton;
        TSmartSplitView* subMenu;
        TSmartButton* entry;
        QAction* action;
    } cases[] = {
        {"language", form.MainMenuLangBtn(), form.LangMenuSplitView(), form.LangMenuButton(9), form.LangAction(9)},
        {"assistance", form.MainMenuAssBtn(), form.AssMenuSplitView(),
         form.AssMenuSplitView()->findChild<TSmartButton*>(QStringLiteral("AssMenuAssBtn")), form.OpenSupportAction()},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        ASSERT_NE(c.entry, nullptr);
        QTest::mouseMove(&form, QPoint(form.width() - 5, form.height() - 5));
        if (!form.MainMenuSplitView()->Opened())
            QTest::mouseClick(form.WorkAreaMenuBtn(), Qt::LeftButton);
        ASSERT_TRUE(QTest::qWaitFor([&] { return form.MainMenuSplitView()->Opened(); }, 3000));
        QTest::mouseMove(c.mainButton);
        ASSERT_TRUE(QTest::qWaitFor([&] { return c.subMenu->Opened() && c.entry->isVisible(); }, 3000));
        QTest::mouseMove(c.entry);
        QTest::qWait(form.MainMenuSplitView()->AutoCloseDelay() + 200);
        EXPECT_TRUE(c.subMenu->Opened());
        EXPECT_TRUE(form.MainMenuSplitView()->Opened());
        QSignalSpy triggered(c.action, &QAction::triggered);
        QTest::mouseClick(c.entry, Qt::LeftButton);
        EXPECT_EQ(triggered.count(), 1);
    }
    EXPECT_EQ(platform::IniFile(SettingsFilePath()).readInteger("Main", "Language", 0), 9);
}

// The work area's menu button opens and closes the main menu and shows its state.
TEST(MainForm, MenuButtonTogglesTheMainMenu)
{
    ScopedDataHome home;
    Window window;
    window.show();
    TMainForm& form = window.form;
    EXPECT_FALSE(form.MainMenuSplitView()->Opened());
    form.BrisoltFrameMenuBtnClick();
    EXPECT_TRUE(form.MenuVisible());
    EXPECT_TRUE(form.WorkAreaMenuBtn()->Down());
    EXPECT_TRUE(QTest::qWaitFor([&] { return form.MainMenuSplitView()->Opened(); }, 3000));
    form.BrisoltFrameMenuBtnClick();
    EXPECT_TRUE(QTest::qWaitFor([&] { return !form.MenuVisible() && !form.WorkAreaMenuBtn()->Down(); }, 3000));
}

// The start-up work: a failing update check is shown and the merge and the
// work area's start still run; a restarting update check ends the work silently.
TEST(MainForm, StartTimerRunsEachStepGuarded)
{
    ScopedDataHome home;
    const struct {
        bool checkFails;
        bool mergeFails;
        bool restarting;
        bool mergeRuns;
        std::vector<QString> dialogs;
    } cases[] = {
        {false, false, false, true, {}},
        {true, false, false, true, {"The update server cannot be reached."}},
        {false, true, false, true, {"The catalog is damaged."}},
        {true, true, false, true, {"The update server cannot be reached.", "The catalog is damaged."}},
        {false, false, true, false, {}},
    };
    for (const auto& c : cases) {
        DialogRecorder dialogs;
        Window window;
        bool checked = false;
        bool merged = false;
        window.module.SetUpdateSteps({[&] {
                                          checked = true;
                                          if (c.checkFails)
                                              throw platform::IOError("The update server cannot be reached.");
                                      },
                                      [&] { return c.restarting; },
                                      [&] {
                                          merged = true;
                                          if (c.mergeFails)
                                              throw platform::DatabaseError("The catalog is damaged.");
                                      }});
        window.show();
        EXPECT_TRUE(window.form.StartTimer()->isActive());
        EXPECT_TRUE(QTest::qWaitFor([&] { return checked && !window.form.StartTimer()->isActive(); }, 3000));
        QTest::qWait(10);
        EXPECT_EQ(merged, c.mergeRuns);
        EXPECT_EQ(window.form.BrisoltFrame()->Initialized(), !c.restarting);
        ASSERT_EQ(dialogs.shown.size(), c.dialogs.size());
        for (size_t i = 0; i < c.dialogs.size(); ++i) {
            EXPECT_EQ(dialogs.shown[i].text, c.dialogs[i]);
            EXPECT_EQ(dialogs.shown[i].type, TMsgDlgType::mtError);
        }
    }
}

// A second start brings the window back from the task bar, maximized.
TEST(MainForm, CommandLineOfASecondStartActivatesTheWindow)
{
    ScopedDataHome home;
    Window window;
    window.show();
    window.form.showMinimized();
    window.form.JvAppInstancesCmdLineReceived({"Vorlane"});
    EXPECT_FALSE(window.form.windowState() & Qt::WindowMinimized);
    EXPECT_TRUE(window.form.windowState() & Qt::WindowMaximized);
    EXPECT_TRUE(window.form.isVisible());
}
