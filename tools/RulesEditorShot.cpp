// Saves pictures of the rules selector and editor on the starter rules, to look
// at how it draws.
//
//   RulesEditorShot <output-folder>
//
// The window runs in a data folder of its own (a temporary one), so the
// user's rules and settings are never touched. Writes
//   rules-select.png     choosing: Germany's passport rule with its preview
//   rules-edit.png       editing that rule, the Main page
//   rules-advanced.png   editing, the Advanced page
//   rules-inches.png     editing, the unit changed to inches, facial check on
//   rules-empty.png      a country without rules
#include "app/rules/ID.Management.Form.h"
#include "kit/Corvadine.Interceptors.h"
#include "engine/rules/Brisolt.RulesDatabase.h"
#include "platform/data/IniFile.h"
#include "tools/ToolSupport.h"

#include <QApplication>
#include <QDir>
#include <QTemporaryDir>
#include <cstdio>

namespace {

void Save(QWidget& window, const QString& folder, const QString& name)
{
    tools::Settle(200);
    tools::SaveWidget(window, QDir(folder).filePath(name));
}

void Remember(int country, int card)
{
    platform::IniFile ini(ForceAppDataFolder() + "Vorlane.ini");
    ini.writeInteger("ManagementForm", "CountriesID", country);
    ini.writeInteger("ManagementForm", "ID_Card", card);
    ini.save();
}

} // namespace

int main(int argc, char** argv)
{
    QTemporaryDir home;
    qputenv("XDG_DATA_HOME", home.path().toLocal8Bit());
    QApplication app(argc, argv);
    if (argc < 2) {
        std::fprintf(stderr, "usage: RulesEditorShot <output-folder>\n");
        return 2;
    }
    const QString folder = QString::fromLocal8Bit(argv[1]);
    QDir().mkpath(folder);
    InstallDefaultRulesDatabase();
    const platform::Database db = platform::Database::Open(RulesDatabasePath());

    Remember(4, 1);
    {
        TIDManagementForm form;
        form.Module->SetFDDBConnection(db);
        form.show();
        Save(form, folder, "rules-select.png");
        form.SetState(TFormManagementState::fmsEdit);
        Save(form, folder, "rules-edit.png");
        form.SettingsTabChange(2);
        Save(form, folder, "rules-advanced.png");
        form.UoMCB->setCurrentIndex(1);
        form.UoMCBChange();
        form.SetCheckFacialArea(true);
        Save(form, folder, "rules-inches.png");
        form.done(0);
    }
    db.exec("DELETE FROM ID WHERE CountryID = 9");
    Remember(9, 0);
    {
        TIDManagementForm form;
        form.Module->SetFDDBConnection(db);
        form.show();
        Save(form, folder, "rules-empty.png");
        form.done(0);
    }
    return 0;
}
