#pragma once
// TUpdateModule keeps the program and its rules database current.
//
// Start-up contract (the main module calls, on the window's thread):
// - Construction prepares the updater's files in the data folder (created when
//   missing): the update store "VorlaneUpdate.ini" (written only when missing,
//   date "dd/mm/yyyy" and time "HH:mm" whatever the locale) and the flag file
//   "VorlaneDB.flg". Raises platform::IOError when the data folder cannot be written.
// - SetLangID(Value) picks the update wizard's language: 7 German, 12 French,
//   16 Italian, any other English.
// - CheckUpdates() asks the update server whether a newer version exists and,
//   when one does, runs the update wizard, where the user decides whether to
//   install it. It waits at most a few seconds for the server; a server that
//   cannot be reached (offline, timeout, refused connection, certificate
//   error) is only logged and start-up goes on. It raises EUpdateRefused when
//   the server address is not https or the server's control file fails its
//   check: show the message and go on with start-up.
// - Restarting() is true once the user finished the wizard with "Restart":
//   the program is being restarted, so end start-up quietly and skip CheckDB.
// - CheckDB() merges "CatalogUpdate.dat", when one lies in the data folder,
//   into the rules database "Vorlane.dat", logging to "VorlaneUpdate.log". The
//   merge is all or nothing; the catalog is deleted only after it committed.
//   It raises platform::Exception (platform::DatabaseError for a bad catalog)
//   leaving the rules database as it was and the catalog in place: show the
//   message and go on with start-up.
//
// Settings (the settings file in the data folder, section "Update"): "Server", the
// update server's https address (default kDefaultUpdateServer), and
// "PublicKey", the publisher's Ed25519 key in base64 (default: the key
// compiled in), which tests replace with a key of their own.
#include "app/update/Update.Client.h"
#include "app/update/Update.WizardTexts.h"

#include <QFile>
#include <QString>
#include <memory>

// The publisher's server goes here; ".example" names never resolve, so until
// then the check ends at once as "cannot connect".
inline constexpr char kDefaultUpdateServer[] = "https://updates.vorlane.example";
inline constexpr char kUpdateControlPath[] = "/updates/Vorlane.inf";
inline constexpr char kUpdateStoreFileName[] = "VorlaneUpdate.ini";
inline constexpr char kUpdateLogFileName[] = "VorlaneUpdate.log";
inline constexpr char kDBFlagFileName[] = "VorlaneDB.flg";

class TUpdateModule {
public:
    // DataModuleCreate.
    TUpdateModule();
    ~TUpdateModule();
    TUpdateModule(const TUpdateModule&) = delete;
    TUpdateModule& operator=(const TUpdateModule&) = delete;

    void SetLangID(unsigned Value);
    TWebUpdateWizardLanguage WizardLanguage() const { return FWizardLanguage; }
    void CheckUpdates();
    void CheckDB();
    bool Restarting() const { return FRestarting; }

    // The update component's events.
    void WebUpdateAppRestart(bool& Allow);
    // Replaces every "{CAD}", in any letter case, by the data folder without its final separator.
    void WebUpdateConvertPrefix(QString& Path) const;

    void OpenLog();
    void CloseLog();
    // One log line: local date and time, " : ", the text, CR LF. Outside a
    // merge the line is appended to the log on its own.
    void WriteLog(const QString& Text);

    TWebUpdate& WebUpdate() { return FWebUpdate; }
    QString DataFolder() const { return FDataFolder; }

private:
    void writeStartUpFiles() const;

    QString FDataFolder;
    TWebUpdate FWebUpdate;
    TWebUpdateWizardLanguage FWizardLanguage = TWebUpdateWizardLanguage::English;
    std::unique_ptr<QFile> FLog;
    bool FRestarting = false;
};
