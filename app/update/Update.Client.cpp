/*
 * Updates the program over HTTPS in a fixed order: NewVersionAvailable fetches the control file,
 * parses it with PublicKey, keeps it in m_control and sets m_checked. DownloadAndInstall refuses
 * to run until that has happened. It resolves every target, downloads each payload into a private
 * temporary folder and checks its size and SHA-256. It then installs all files together or none,
 * and stores the installation date in an ini file that LastUpdateDate reads back. Restart then
 * lets OnAppRestart veto before OnRelaunch is called.
 */
#include "app/update/Update.Client.h"

#include "platform/crypto/Signing.h"
#include "platform/data/FileReplacement.h"
#include "platform/data/IniFile.h"
#include "platform/net/HttpsFetch.h"

#include <QCoreApplication>
#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <memory>

namespace {

// The file's texts; the context is the struct's own name, which the
// translation tools find however a call is written.
struct UpdateClientText {
    Q_DECLARE_TR_FUNCTIONS(UpdateClientText)
};

// The ini section that holds LastDate and LastTime.
const QString kStoreSection = QStringLiteral("Update");

QString payloadFile(const QString& folder, size_t index)
{
    // Payload i is kept as "<folder>/i.part", and install() finds it by the same index.
    return folder + QStringLiteral("/%1.part").arg(index);
}

// Copies in pieces, so that a large payload is never held in memory whole.
// Raises platform::IOError.
void copyInto(const QString& from, platform::FileReplacement& to)
{
    QFile part(from);
    if (!part.open(QIODevice::ReadOnly))
        throw platform::IOError(UpdateClientText::tr("Cannot read %1: %2").arg(from, part.errorString()));
    while (!part.atEnd()) {
        // Pieces are 1 MiB. An empty read before the end means a read error, not the end of the
        // file.
        const QByteArray piece = part.read(1 << 20);
        if (piece.isEmpty())
            throw platform::IOError(UpdateClientText::tr("Cannot read %1: %2").arg(from, part.errorString()));
        to.write(piece);
    }
}

// Makes the folder of target, adding each folder made to made (outermost first).
void makeFolderOf(const QString& target, QStringList& made)
{
    QStringList missing;
    // Walks up from the target's folder until it reaches one that exists, prepending each missing
    // one. Example: for /a/b/c/f where only /a exists, the result is [/a/b, /a/b/c], which lets
    // the folders be created outermost first.
    for (QFileInfo folder(QFileInfo(target).absolutePath()); !folder.exists(); folder.setFile(folder.absolutePath()))
        missing.prepend(folder.absoluteFilePath());
    for (const QString& folder : missing) {
        if (!QDir().mkdir(folder))
            throw platform::IOError(UpdateClientText::tr("Cannot create the folder %1").arg(folder));
        made << folder;
    }
}

} // namespace

void TWebUpdate::log(const QString& line) const
{
    if (OnLog)
        OnLog(line);
}

bool TWebUpdate::NewVersionAvailable()
{
    // Cleared first, so that a failed check also blocks installing a control file from an earlier
    // check.
    m_checked = false;
    log(UpdateClientText::tr("Checking for updates at %1").arg(URL.toDisplayString()));
    platform::FetchOptions options;
    options.totalTimeoutMs = CheckTimeoutMs;
    options.idleTimeoutMs = CheckTimeoutMs;
    options.maxBytes = kMaxControlFileBytes;
    try {
        m_control = ParseControlFile(platform::FetchHttps(URL, options), PublicKey);
    } catch (const platform::Exception& error) {
        log(error.message());
        throw;
    }
    m_checked = true;
    // Only a strictly newer version counts; an equal version returns false.
    const bool newer = CompareVersions(m_control.Version, CurrentVersion) > 0;
    log(newer ? UpdateClientText::tr("Version %1 is available (this is %2)").arg(m_control.Version, CurrentVersion)
              : UpdateClientText::tr("No newer version on the server (this is %1)").arg(CurrentVersion));
    return newer;
}

qint64 TWebUpdate::TotalSize() const
{
    qint64 total = 0;
    for (const TUpdatePayload& file : m_control.Files)
        total += file.Size;
    // The sum of the declared payload sizes, which is the total that OnProgress's running count
    // reaches.
    return total;
}

QStringList TWebUpdate::resolveTargets() const
{
    QStringList targets;
    for (const TUpdatePayload& file : m_control.Files) {
        QString path = file.Target;
        if (OnConvertPrefix)
            OnConvertPrefix(path);
        // OnConvertPrefix may rewrite the path before it is resolved against Folders.
        targets.append(ResolveUpdateTarget(path, Folders));
    }
    return targets;
}

void TWebUpdate::downloadAll(const QString& folder) const
{
    qint64 before = 0;
    for (size_t i = 0; i < m_control.Files.size(); ++i) {
        const TUpdatePayload& payload = m_control.Files[i];
        QFile part(payloadFile(folder, i));
        if (!part.open(QIODevice::WriteOnly))
            throw platform::IOError(UpdateClientText::tr("Cannot write %1: %2").arg(part.fileName(), part.errorString()));
        platform::FetchOptions options;
        options.idleTimeoutMs = DownloadIdleTimeoutMs;
        options.totalTimeoutMs = DownloadTimeoutMs;
        options.minBytesPerSecond = DownloadMinBytesPerSecond;
        options.rateWindowMs = DownloadRateWindowMs;
        options.cancelled = Cancelled;
        // The fetch is capped at the declared size, and the size is checked again after the file
        // is closed.
        options.maxBytes = payload.Size;
        options.progress = [&](qint64 received, qint64) {
            if (OnProgress)
                OnProgress(int(i), received, before + received);
        };
        log(UpdateClientText::tr("Downloading %1").arg(payload.Source));
        platform::FetchHttps(URL.resolved(QUrl(payload.Source)), part, options);
        part.close();
        if (part.size() != payload.Size)
            throw EUpdateRefused(UpdateClientText::tr("%1 has %2 bytes instead of %3").arg(payload.Source).arg(part.size()).arg(payload.Size));
        if (platform::Sha256OfFile(part.fileName()) != payload.Sha256)
            throw EUpdateRefused(UpdateClientText::tr("%1 does not match its SHA-256 digest").arg(payload.Source));
        // The running total advances only after both checks pass.
        before += payload.Size;
    }
}

void TWebUpdate::install(const QString& folder, const QStringList& targets) const
{
    // Every file is written beside its target first; all of them are put in
    // place together, each checked against its signed digest once there, or
    // none is: a full disk or a failed check gives back the old files.
    log(UpdateClientText::tr("Installing version %1").arg(m_control.Version));
    QStringList madeFolders;
    try {
        std::vector<std::unique_ptr<platform::FileReplacement>> files;
        for (size_t i = 0; i < m_control.Files.size(); ++i) {
            const QString& target = targets[int(i)];
            makeFolderOf(target, madeFolders);
            auto file = std::make_unique<platform::FileReplacement>(target, platform::FinalLink::Refuse);
            // Executable payloads get mode 0755 and the others 0644.
            file->setMode(m_control.Files[i].Executable ? 0755 : 0644);
            copyInto(payloadFile(folder, i), *file);
            files.push_back(std::move(file));
        }
        std::vector<platform::FileReplacement*> together;
        for (const auto& file : files)
            together.push_back(file.get());
        platform::CommitTogether(together, [&](size_t i) {
            if (platform::Sha256OfFile(targets[int(i)]) != m_control.Files[i].Sha256)
                throw EUpdateRefused(UpdateClientText::tr("%1 does not match its SHA-256 digest once installed; the "
                                                          "earlier files were put back")
                                         .arg(targets[int(i)]));
        });
    } catch (const platform::Exception&) {
        // Created folders are removed innermost first, because rmdir removes only empty folders
        // and each outer one holds the next.
        for (auto it = madeFolders.crbegin(); it != madeFolders.crend(); ++it)
            QDir().rmdir(*it);
        throw;
    }
    for (const QString& target : targets)
        log(UpdateClientText::tr("Installed %1").arg(target));
}

void TWebUpdate::recordInstallation() const
{
    platform::IniFile store(StoreFileName);
    const QDateTime now = QDateTime::currentDateTime();
    store.writeString(kStoreSection, QStringLiteral("LastDate"), now.date().toString(QLatin1String(kUpdateStoreDateFormat)));
    store.writeString(kStoreSection, QStringLiteral("LastTime"), now.time().toString(QLatin1String(kUpdateStoreTimeFormat)));
    store.save();
}

std::optional<QDate> TWebUpdate::LastUpdateDate() const
{
    const platform::IniFile store(StoreFileName);
    const QDate date = QDate::fromString(store.readString(kStoreSection, QStringLiteral("LastDate")),
                                         QLatin1String(kUpdateStoreDateFormat));
    return date.isValid() ? std::optional<QDate>(date) : std::nullopt;
}

void TWebUpdate::DownloadAndInstall()
{
    try {
        if (!m_checked)
            throw EUpdateRefused(UpdateClientText::tr("No checked control file"));
        // Targets are resolved before anything is fetched, so a bad target fails before any
        // download.
        const QStringList targets = resolveTargets();
        QTemporaryDir folder(QDir::tempPath() + QStringLiteral("/VorlaneUpdate-XXXXXX"));
        // The temporary folder is limited to its owner, and QTemporaryDir deletes it with the
        // parts when it goes out of scope.
        if (!folder.isValid() || !QFile::setPermissions(folder.path(), QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner))
            throw platform::IOError(UpdateClientText::tr("Cannot create a private temporary folder: %1").arg(folder.errorString()));
        downloadAll(folder.path());
        // This catches a cancel that comes after the last file has finished downloading, before
        // anything is installed.
        if (Cancelled && Cancelled())
            throw platform::FetchCancelled(UpdateClientText::tr("The update was cancelled; nothing was installed"));
        install(folder.path(), targets);
        try {
            recordInstallation();
        } catch (const platform::Exception& error) {
            // The files are in place; only the date of this installation is missing.
            log(error.message());
        }
        log(UpdateClientText::tr("Version %1 installed").arg(m_control.Version));
    } catch (const platform::Exception& error) {
        // Every failure is logged once here and then raised again to the caller.
        log(error.message());
        throw;
    }
}

void TWebUpdate::Restart()
{
    bool allow = true;
    // The handler may set allow to false to stop the restart.
    if (OnAppRestart)
        OnAppRestart(allow);
    if (!allow)
        return;
    log(UpdateClientText::tr("Restarting the program"));
    if (OnRelaunch)
        OnRelaunch();
}
