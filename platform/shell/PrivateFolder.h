#pragma once
// A folder of working files private to the user: made with mode 0700, never
// through a link, and emptied of its files without following any link.
#include <QString>
#include <QStringList>

namespace platform {

class PrivateFolder {
public:
    PrivateFolder() = default;
    explicit PrivateFolder(const QString& path) : m_path(path) {}

    QString path() const { return m_path; }

    // Makes the folder when it is missing and makes sure it is a real folder
    // (not a link) owned by the user with mode 0700. Raises platform::IOError,
    // naming the folder and the reason, when it cannot.
    void ensure() const;

    // The longest file name that Linux file systems take, in bytes.
    static constexpr int kMaxNameBytes = 255;
    // The unique part of newFileName's names: a UUID, "-" and a counter.
    static constexpr int kMaxUniqueBytes = 36 + 1 + 20;
    // The longest suffix whose names still fit kMaxNameBytes.
    static constexpr int kMaxSuffixBytes = kMaxNameBytes - kMaxUniqueBytes;

    // A new file name in the folder, "<unique><suffix>". The folder is
    // ensured first; the file is not created.
    QString newFileName(const QString& suffix);

    // Removes every regular file directly in the folder, whichever run made
    // it, each on its own: one that cannot be removed does not stop the
    // others. Sub-folders and links stay; no link is followed, the folder
    // itself included. A missing folder has nothing to remove. Returns what
    // could not be removed (the folder itself when it cannot be opened).
    QStringList removeFiles() const;

private:
    QString m_path;
    quint64 m_counter = 0;
};

} // namespace platform
