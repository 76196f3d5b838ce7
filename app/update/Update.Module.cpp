/*
 * Wires the update client to the program's data folder and runs the start-up steps. The
 * constructor fills FWebUpdate's folders, store path, version and callbacks, then writes missing
 * start-up files; CheckUpdates sets the server and key, asks for a newer version and opens the
 * wizard; CheckDB merges a waiting catalog with its log open and deletes the catalog afterwards.
 * WriteLog serves both paths, writing to FLog while OpenLog has it open.
 */
#include "app/update/Update.Module.h"

#include "app/main/Main.Settings.h"
#include "app/update/Update.Merge.h"
#include "app/update/Update.Wizard.h"
#include "engine/rules/Brisolt.RulesDatabase.h"
#include "kit/Brisolt.Common.h"
#include "kit/ErrorBoundary.h"
#include "platform/data/FileReplacement.h"
#include "platform/modules/ProgramModule.h"
#include "platform/net/HttpsFetch.h"

#include <QApplication>
#include <QDateTime>
#include <QFileInfo>
#include <QLocale>
#include <QRegularExpression>

namespace {

// The file's texts; the context is the struct's own name, which the
// translation tools find however a call is written.
struct UpdateModuleText {
    Q_DECLARE_TR_FUNCTIONS(UpdateModuleText)
};

// The publisher's Ed25519 public key, as "MakeUpdate keygen" prints it. Its
// secret key stays with the publisher, who signs each update with it; a
// publisher with a key of their own puts its public half here.
constexpr char kPublisherKey[] = "4URqK5ymjD2zSh1od0vBqVqlQQZBInjd7mOxZIg9s0k=";


// Strips every trailing slash or backslash but keeps a lone root: "C:/Data//" gives "C:/Data", and
// "/" stays "/".
QString withoutFinalSeparator(QString folder)
{
    while (folder.size() > 1 && (folder.endsWith(QLatin1Char('/')) || folder.endsWith(QLatin1Char('\\'))))
        folder.chop(1);
    return folder;
}

TUpdateSettings configuredUpdateSettings()
{
    return ReadUpdateSettings({QLatin1String(kDefaultUpdateServer), QLatin1String(kPublisherKey)});
}

} // namespace

TUpdateModule::TUpdateModule() : FDataFolder(ForceAppDataFolder())
{
    // Only Folders loses the final separator; the file names below are appended to FDataFolder
    // with none added, so those paths rely on it ending in one.
    FWebUpdate.Folders = {QCoreApplication::applicationDirPath(), withoutFinalSeparator(FDataFolder)};
    FWebUpdate.StoreFileName = FDataFolder + QLatin1String(kUpdateStoreFileName);
    FWebUpdate.CurrentVersion = GetAppVersion();
    FWebUpdate.OnLog = [this](const QString& line) { WriteLog(line); };
    FWebUpdate.OnAppRestart = [this](bool& allow) { WebUpdateAppRestart(allow); };
    FWebUpdate.OnConvertPrefix = [this](QString& path) { WebUpdateConvertPrefix(path); };
    writeStartUpFiles();
}

TUpdateModule::~TUpdateModule() = default;

void TUpdateModule::writeStartUpFiles() const
{
    if (!QFile::exists(FWebUpdate.StoreFileName)) {
        // Written as the ini layer writes a new file; a failure names this
        // record, not the settings, and says why it could not be made.
        const QDateTime now = QDateTime::currentDateTime();
        const QByteArray store = "[Update]\nLastDate="
                                 + now.date().toString(QLatin1String(kUpdateStoreDateFormat)).toUtf8()
                                 + "\nLastTime=" + now.time().toString(QLatin1String(kUpdateStoreTimeFormat)).toUtf8()
                                 + "\n";
        try {
            platform::ReplaceFileContent(FWebUpdate.StoreFileName, store);
        } catch (const platform::IOError& error) {
            throw platform::IOError(
                UpdateModuleText::tr("The program could not create its record of update checks. %1").arg(error.message()));
        }
    }
    // The flag file holds only "|" and is written when missing; a failure here raises its IOError
    // unwrapped.
    const QString flag = FDataFolder + QLatin1String(kDBFlagFileName);
    if (!QFileInfo::exists(flag))
        platform::ReplaceFileContent(flag, "|");
}

void TUpdateModule::SetLangID(unsigned Value)
{
    FWizardLanguage = WizardLanguageOf(Value);
}

void TUpdateModule::CheckUpdates()
{
    const TUpdateSettings settings = configuredUpdateSettings();
    const QUrl server(settings.Server);
    // fromBase64 here reports no bad input, so a malformed key is not refused at this point.
    FWebUpdate.PublicKey = QByteArray::fromBase64(settings.PublicKey.trimmed().toLatin1());
    FWebUpdate.URL = server.resolved(QUrl(QLatin1String(kUpdateControlPath)));
    // The scheme is checked before any request, so a non-https address never reaches
    // NewVersionAvailable.
    if (server.scheme() != QLatin1String("https") || server.host().isEmpty()) {
        const QString why = UpdateModuleText::tr("The update server address \"%1\" is refused: only https addresses are allowed")
                                .arg(server.toDisplayString());
        WriteLog(why);
        throw EUpdateRefused(why);
    }
    try {
        if (!FWebUpdate.NewVersionAvailable())
            return;
    } catch (const platform::NetworkError&) {
        return; // offline or no answer: logged, and start-up goes on
    } catch (const platform::ModuleError& error) {
        // Logged; no update check can run until the program is installed again.
        ReportModuleFailure(error);
        return;
    }
    TWebUpdateWizard wizard(FWebUpdate, FWizardLanguage, QApplication::activeWindow());
    wizard.Execute(true);
}

void TUpdateModule::WebUpdateAppRestart(bool& Allow)
{
    // Allow is left as it came, so the restart goes ahead; the flag only tells start-up, through
    // Restarting(), to stop.
    Q_UNUSED(Allow);
    FRestarting = true;
}

void TUpdateModule::WebUpdateConvertPrefix(QString& Path) const
{
    // Matches "{CAD}" anywhere in the path and in any case: with FDataFolder "C:/Data/",
    // "{cad}/Rules/x.dat" becomes "C:/Data/Rules/x.dat".
    static const QRegularExpression prefix(QStringLiteral("\\{CAD\\}"), QRegularExpression::CaseInsensitiveOption);
    Path.replace(prefix, withoutFinalSeparator(FDataFolder));
}

void TUpdateModule::OpenLog()
{
    auto log = std::make_unique<QFile>(FDataFolder + QLatin1String(kUpdateLogFileName));
    // FLog is replaced only after the open succeeded.
    if (!log->open(QIODevice::WriteOnly | QIODevice::Append))
        throw platform::IOError(UpdateModuleText::tr("Cannot write %1: %2").arg(log->fileName(), log->errorString()));
    FLog = std::move(log);
}

void TUpdateModule::CloseLog()
{
    FLog.reset();
}

void TUpdateModule::WriteLog(const QString& Text)
{
    const QString line = QLocale().toString(QDateTime::currentDateTime(), QLocale::ShortFormat) + QStringLiteral(" : ") + Text +
                         QStringLiteral("\r\n");
    const QByteArray bytes = line.toUtf8();
    if (FLog) {
        FLog->write(bytes);
        FLog->flush();
        return;
    }
    // Without FLog the file is opened for each line, and a failed open drops the line silently.
    QFile log(FDataFolder + QLatin1String(kUpdateLogFileName));
    if (log.open(QIODevice::WriteOnly | QIODevice::Append))
        log.write(bytes);
}

void TUpdateModule::CheckDB()
{
    const QString catalog = FDataFolder + QLatin1String(kCatalogFileName);
    if (!QFile::exists(catalog))
        return;
    // Opened before the try, so if the log cannot be opened nothing is merged and the catalog
    // stays.
    OpenLog();
    try {
        WriteLog(QStringLiteral("Found catalog update file: %1").arg(catalog));
        MergeCatalog(catalog, FDataFolder + QLatin1String(kRulesDatabaseFileName), [this](const QString& text) { WriteLog(text); });
    } catch (const platform::Exception& error) {
        WriteLog(error.message());
        CloseLog();
        throw;
    }
    CloseLog();
    QFile file(catalog);
    // If the delete fails the next start merges again; rows already added then match their keys
    // and are skipped.
    if (!file.remove())
        throw platform::IOError(UpdateModuleText::tr("Cannot delete %1: %2").arg(catalog, file.errorString()));
}
