// Saves pictures of the work area's layout step and of the export dialog, to
// look at how they draw.
//
//   LayoutStepShot <output-folder>
//
// The work area starts in a data folder of its own with the default rules,
// crops a test portrait to the passport rule and enters the layout step with
// the stored layout of the 152 mm band. Writes
//   layout-step.png         the whole work area in the layout step
//   layout-step-inch.png    the right column after choosing inches
//   layout-name.png         the right column on the page that names a layout
//   export-dialog.png       the export dialog with both thumbnails
//   export-dialog-empty.png the export dialog with no folder typed
#include "app/workarea/Brisolt.Frame.h"
#include "app/workarea/Brisolt.LayoutPage.h"
#include "app/export/ExportID.Form.h"
#include "engine/crop/ID.Frame.h"
#include "engine/crop/ID.Module.h"
#include "engine/layout/Layout.Frame.h"
#include "engine/layout/Layout.Module.h"
#include "engine/rules/Brisolt.RulesDatabase.h"
#include "kit/Corvadine.Interceptors.h"
#include "kit/SmartButton.h"
#include "platform/data/IniFile.h"
#include "tools/ToolSupport.h"



#include <QApplication>
#include <QDir>
#include <QLineEdit>
#include <QStackedWidget>
#include <QTemporaryDir>
#include <cstdio>

int main(int argc, char** argv)
{
    QTemporaryDir dataHome;
    qputenv("XDG_DATA_HOME", dataHome.path().toLocal8Bit());
    QApplication app(argc, argv);
    if (argc < 2) {
        std::fprintf(stderr, "usage: LayoutStepShot <output-folder>\n");
        return 2;
    }
    const QString output = QString::fromLocal8Bit(argv[1]);
    QDir().mkpath(output);
    ForceAppDataFolder();
    InstallDefaultRulesDatabase();
    {
        platform::IniFile ini(GetAppDataFolder() + "Vorlane.ini");
        ini.writeInteger("PassportFrame", "ID_Layout", 3);
        ini.save();
    }

    TBrisoltFrame frame;
    frame.resize(1504, 900);
    frame.show();
    tools::WaitExposed(frame);
    frame.Initialize();
    frame.LoadIDTimer()->stop();
    TIDInformation rule = PassportRule();
    rule.Name = QStringLiteral("Passport");
    frame.SetIDInfo(rule);
    frame.IDFrame()->IDModule()->SetIDInformation(rule);
    frame.IDFrame()->InitializeAuto(QStringLiteral(VORLANE_SOURCE_DIR "/tests/fixtures/faces/london_001.jpg"));
    frame.IDFrame()->SetState(TIDFrameState::idfsNormal);
    frame.SetModuleState(TPassportModuleState::pmsProduce);
    tools::Settle(1200);
    bool ok = tools::SaveAndReport(&frame, output + "/layout-step.png");

    frame.LayoutPage()->UoMChangeBtn(frame.LayoutPage()->findChild<TSmartButton*>("InchBtn"));
    tools::Settle(100);
    ok = tools::SaveAndReport(frame.findChild<QWidget*>("RightPanel"), output + "/layout-step-inch.png") && ok;
    frame.LayoutPage()->UoMChangeBtn(frame.LayoutPage()->findChild<TSmartButton*>("MmBtn"));

    frame.LayoutPage()->findChild<TButton*>("SaveLayoutBtn")->click();
    tools::Settle(100);
    ok = tools::SaveAndReport(frame.findChild<QWidget*>("RightPanel"), output + "/layout-name.png") && ok;
    frame.LayoutPage()->findChild<TButton*>("CancelLayoutBtn")->click();

    TLayoutModule& layout = *frame.LayoutPage()->LayoutFrame1()->Module;
    TExportIDForm dialog(&frame);
    dialog.SetRootPath(QStringLiteral("/home/clerk/Orders"));
    dialog.SetFileName(QStringLiteral("Order#0001"));
    dialog.SetSingleChecked(true);
    dialog.SetMultiChecked(true);
    dialog.SetSingleIEBitmap(layout.IDIEBitmap());
    dialog.SetMultiIEBitmap(layout.GetMultiIDBitmap());
    dialog.show();
    tools::WaitExposed(dialog);
    tools::Settle(200);
    ok = tools::SaveAndReport(&dialog, output + "/export-dialog.png") && ok;
    dialog.PathEdit->clear();
    dialog.SetMultiChecked(false);
    tools::Settle(100);
    ok = tools::SaveAndReport(&dialog, output + "/export-dialog-empty.png") && ok;
    return ok ? 0 : 1;
}
