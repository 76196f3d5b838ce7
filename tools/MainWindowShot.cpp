// Saves pictures of the splash and of the main window, to look at how they
// draw, in one language:
//
//   MainWindowShot <output-folder> [<language code, e.g. DE>]
//
// The language file is read from beside the program (build/app). Writes
//   splash.png            the splash with its version
//   main.png              the main window as it starts, menus closed
//   main-language.png     the main menu open, its language menu beside it
//   main-assistance.png   the main menu open, its assistance menu beside it
// The data folder is a fresh temporary one with the starter rules, a rule chosen.
#include "app/main/Main.Form.h"
#include "app/main/Main.Module.h"
#include "app/main/Splash.Form.h"
#include "engine/rules/Brisolt.RulesDatabase.h"
#include "kit/Morvex.SmartSplitView.h"
#include "kit/SmartButton.h"
#include "platform/data/IniFile.h"
#include "platform/desktop/Localizer.h"
#include "tools/ToolSupport.h"

#include <QApplication>
#include <QCursor>
#include <QDir>
#include <QScreen>
#include <QTemporaryDir>
#include <QWindow>
#include <cstdio>

namespace {

void Save(QWidget& widget, const QString& path)
{
    tools::Settle(200);
    // The screen's pixels: the menus float over the work area as separate children.
    const QPixmap shot = widget.screen()->grabWindow(widget.winId());
    if (!shot.save(path))
        std::fprintf(stderr, "cannot write %s\n", qPrintable(path));
}

} // namespace

int main(int argc, char** argv)
{
    QTemporaryDir dataHome;
    qputenv("XDG_DATA_HOME", dataHome.path().toLocal8Bit());
    QApplication application(argc, argv);
    if (argc < 2) {
        std::fprintf(stderr, "usage: MainWindowShot <output-folder> [<language code>]\n");
        return 2;
    }
    const QDir out(QString::fromLocal8Bit(argv[1]));
    QDir().mkpath(out.path());
    platform::Localizer localizer;
    localizer.setFolder(QStringLiteral(VORLANE_BINARY_DIR "/app"));
    if (argc > 2)
        localizer.loadLanguage(QStringLiteral("Vorlane"), QString::fromLocal8Bit(argv[2]));
    InstallDefaultRulesDatabase();
    // A document rule is chosen already (the starter rules' German passport),
    // so the work area starts on its first step instead of the rules selector.
    platform::IniFile settings(GetAppDataFolder() + QStringLiteral("Vorlane.ini"));
    settings.writeInteger(QStringLiteral("ManagementForm"), QStringLiteral("CountriesID"), 4);
    settings.writeInteger(QStringLiteral("ManagementForm"), QStringLiteral("ID_Card"), 1);
    settings.save();

    ShowSplash();
    Save(*SplashForm(), out.filePath("splash.png"));

    TMainForm form;
    TMainModule module;
    module.SetProgramFilePath(QStringLiteral(VORLANE_BINARY_DIR "/app/Vorlane"));
    form.SetMainModule(&module);
    CloseSplash(&form);
    form.showMaximized();
    tools::Settle(1800);
    Save(form, out.filePath("main.png"));

    // The pointer goes where a user's would: on the menu button, then over the
    // menu's entries (the menu closes by itself once the pointer is elsewhere).
    auto pointAt = [](QWidget* widget) {
        QCursor::setPos(widget->mapToGlobal(widget->rect().center()));
        tools::Settle(600);
    };
    pointAt(form.WorkAreaMenuBtn());
    form.BrisoltFrameMenuBtnClick();
    tools::Settle(600);
    pointAt(form.MainMenuLangBtn());
    Save(form, out.filePath("main-language.png"));
    pointAt(form.MainMenuAssBtn());
    Save(form, out.filePath("main-assistance.png"));
    return 0;
}
