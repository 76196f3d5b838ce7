#pragma once
// The update component: asks the update server whether a newer version of the
// program exists, downloads its files, checks them and installs them into the
// program's folder (or the data folder), and restarts the program.
//
// What it trusts: the control file (see Update.ControlFile.h) only when its
// Ed25519 signature matches PublicKey; a payload only when its size and
// SHA-256 match the control file; a target only inside the program's folder or
// the data folder (see Update.Targets.h). Downloads go to a private temporary
// folder; nothing is written to either folder unless every check held.
#include "app/update/Update.ControlFile.h"
#include "app/update/Update.Targets.h"

#include <QByteArray>
#include <QDate>
#include <QString>
#include <QUrl>
#include <functional>
#include <optional>

class TWebUpdate {
public:
    // The control file's address; it must be https.
    QUrl URL;
    // The publisher's Ed25519 public key, 32 raw bytes.
    QByteArray PublicKey;
    TUpdateFolders Folders;
    QString CurrentVersion;
    // The update store: the data of the last installation, "LastDate"
    // ("dd/mm/yyyy") and "LastTime" ("hh:mm") in section "Update".
    QString StoreFileName;
    // The version check gives up after this long: it runs while the program starts.
    int CheckTimeoutMs = 5000;
    // A download gives up when no byte arrived for this long, when it runs
    // longer than DownloadTimeoutMs in all, or when fewer than
    // DownloadMinBytesPerSecond arrive, counted over each DownloadRateWindowMs.
    int DownloadIdleTimeoutMs = 30000;
    int DownloadTimeoutMs = 15 * 60 * 1000;
    int DownloadMinBytesPerSecond = 1024;
    int DownloadRateWindowMs = 30000;
    // When set, the window takes user input during the downloads, and they
    // end (nothing installed) as soon as this answers true.
    std::function<bool()> Cancelled;

    // Rewrites each target path of the control file before it is checked.
    std::function<void(QString& Path)> OnConvertPrefix;
    // Raised before a restart; leaving Allow true lets it happen.
    std::function<void(bool& Allow)> OnAppRestart;
    // One line of the updater's log.
    std::function<void(const QString& Line)> OnLog;
    // Progress of the download: the file (from 0), its bytes and all bytes so far.
    std::function<void(int File, qint64 FileBytes, qint64 TotalBytes)> OnProgress;
    // Ends this program and starts it anew; set by the program's owner.
    std::function<void()> OnRelaunch;

    // Fetches and checks the control file; true when it offers a version newer
    // than CurrentVersion. Raises platform::NetworkError when the server cannot
    // be reached or refuses, EUpdateRefused when the file does not check out.
    bool NewVersionAvailable();
    // The control file of the last successful NewVersionAvailable.
    const TUpdateControl& Control() const { return m_control; }
    qint64 TotalSize() const;

    // Checks every target, downloads every payload into a private temporary
    // folder, checks its size and SHA-256, and only then installs all of them
    // and records the date in the update store. Raises EUpdateRefused,
    // platform::NetworkError (platform::FetchCancelled when Cancelled asked
    // for it) or platform::IOError; on any of them nothing has been written
    // to the program's folder or the data folder.
    void DownloadAndInstall();

    // Raises OnAppRestart and, unless it forbids, relaunches the program.
    void Restart();

    // The date of the last installation from the update store, when it holds a valid one.
    std::optional<QDate> LastUpdateDate() const;

private:
    void log(const QString& line) const;
    QStringList resolveTargets() const;
    void downloadAll(const QString& folder) const;
    void install(const QString& folder, const QStringList& targets) const;
    void recordInstallation() const;

    TUpdateControl m_control;
    bool m_checked = false;
};

// The update store's date format, fixed whatever the user's locale.
inline constexpr char kUpdateStoreDateFormat[] = "dd/MM/yyyy";
inline constexpr char kUpdateStoreTimeFormat[] = "HH:mm";
