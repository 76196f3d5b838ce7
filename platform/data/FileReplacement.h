#pragma once
// Replacing a file as a whole. The new content goes to a file without a name
// in the old one's folder (O_TMPFILE) where the file system allows it, or else
// to a temporary beside it; every write, the flush to the disk and the size on
// the disk are checked, and only then does the file get a name and is renamed
// over the old one. When any step fails the old file stays as it was, the
// temporary is removed and IOError names the file and the reason (a full disk
// included): nothing half-written ever carries the final name.
//
// Every name the program gives a file of its own here is hidden and marked
// (".<name>.~vorlane-" and six letters or digits), a name no person chooses,
// so that what a killed program left can be told from the user's files. A
// replacement keeps its files locked while it uses them (flock), so that a
// clean-up by another process leaves them alone.
#include "platform/Exception.h"

#include <QString>
#include <QStringList>
#include <functional>
#include <vector>

namespace platform {

// A folder opened once: files are then found and written relative to it, so
// that whatever is put in place of its path afterwards (a link, another
// folder) changes nothing.
class OpenedFolder {
public:
    enum class EntryKind { Missing, File, Link, Other };

    OpenedFolder() = default;
    // Links in the path are followed now, as the user chose the folder.
    // Raises IOError when path is no folder that can be opened.
    static OpenedFolder Open(const QString& path);
    ~OpenedFolder();
    OpenedFolder(OpenedFolder&& other) noexcept;
    OpenedFolder& operator=(OpenedFolder&& other) noexcept;
    OpenedFolder(const OpenedFolder&) = delete;
    OpenedFolder& operator=(const OpenedFolder&) = delete;

    bool isOpen() const { return m_handle >= 0; }
    // The path as opened, ending with "/".
    QString path() const { return m_path; }
    int handle() const { return m_handle; }
    // A second handle on the same folder. Raises IOError.
    OpenedFolder duplicate() const;
    // What the name is inside the folder; a link is reported as a link, never followed.
    EntryKind entryKind(const QString& name) const;

private:
    int m_handle = -1;
    QString m_path;
};

// What a replacement does when the final name is a symbolic link.
enum class FinalLink {
    Follow, // the file the link points at is replaced, as editors do
    Refuse, // IOError: nothing is written through a link
};

class FileReplacement {
public:
    // Creates the temporary beside filePath. Raises IOError.
    explicit FileReplacement(const QString& filePath, FinalLink finalLink = FinalLink::Follow);
    // The same for a name inside an opened folder; a link at the name is refused.
    FileReplacement(const OpenedFolder& folder, const QString& name);
    // Removes the temporary unless it was put in place.
    ~FileReplacement();
    FileReplacement(const FileReplacement&) = delete;
    FileReplacement& operator=(const FileReplacement&) = delete;

    // The access rights the file gets (as chmod takes them), in place of the
    // old file's. Raises IOError.
    void setMode(unsigned mode);
    // Raises IOError when not every byte was written.
    void write(const char* data, qint64 size);
    void write(const QByteArray& bytes) { write(bytes.constData(), bytes.size()); }
    // Flushes to the disk and checks the size there; nothing can be written
    // afterwards. A file written without a name keeps none until it is put in place.
    void finish();
    // finish() unless done, then puts the file in place under its final name.
    void commit();
    // The same for a file that must be new: raises IOError, and leaves the
    // other file as it is, when a file has the final name by then.
    void commitNew();
    // Removes the temporary; the old file stays.
    void cancel();

    // The final name, for messages.
    QString filePath() const { return m_folder.path() + m_name; }
    qint64 bytesWritten() const { return m_written; }

private:
    friend void CommitTogether(const std::vector<FileReplacement*>&, const std::function<void(size_t)>&);
    void open(FinalLink finalLink);
    [[noreturn]] void fail(const QString& reason);
    void checkFinalName() const;
    void closeHandle();
    void closeChecked();
    void nameTheFile();
    void takeMarkedName();
    void putInPlace(bool replace);
    void placed();

    OpenedFolder m_folder;
    QString m_name;
    QString m_temporaryName; // empty while the new file has no name in the folder
    int m_handle = -1;
    int m_lock = -1; // keeps the temporary locked until it is in place or gone
    qint64 m_written = 0;
    bool m_refuseLinks = false;
    bool m_finished = false;
    bool m_committed = false;
};

// The whole content of a file, replaced as above.
void ReplaceFileContent(const QString& filePath, const QByteArray& content, FinalLink finalLink = FinalLink::Follow);

// Puts every replacement in place, or none of them. Each is finished first;
// the files they replace are kept aside until all are in place and
// checkInPlace (given the index) accepted each one as it now lies under its
// final name. When any step fails or checkInPlace raises, the old files come
// back, files that were new are removed, and the error goes on to the caller.
void CommitTogether(const std::vector<FileReplacement*>& files,
                    const std::function<void(size_t index)>& checkInPlace = {});

// The path pattern (as QTemporaryFile takes it) of a marked temporary beside
// filePath, for files that must be built under a name of their own.
QString MarkedTemporaryTemplate(const QString& filePath);

// Removes what interrupted replacements left in folder: the marked
// temporaries of one of names (regular files, with the journal SQLite keeps
// beside one) that no running program holds. Returns the files removed.
QStringList RemoveStaleReplacements(const QString& folder, const QStringList& names);
// The same for every marked temporary in an opened folder, whatever file it
// was for (exports). Failures are passed over: nothing here is the user's.
QStringList RemoveStaleReplacements(const OpenedFolder& folder);

// The two calls of a replacement that some file systems refuse: a second link
// to a file (FAT: EPERM) and a file opened without a name (FAT: EOPNOTSUPP).
// Both have a fallback that every file system allows; tests put refusing
// calls in place to act as such a disk.
struct LinkingCalls {
    int (*linkAt)(int fromFolder, const char* from, int toFolder, const char* to, int flags);
    // A file without a name in folder, open for writing, as open(O_TMPFILE) gives it.
    int (*openNameless)(int folder, unsigned mode);
};
// Puts calls in place and returns the ones used until then.
LinkingCalls SetLinkingCalls(const LinkingCalls& calls);

// The call that renames a finished file over its final name (renameat); tests
// put one in place that stops the program between two files put in place.
using RenameCall = int (*)(int fromFolder, const char* from, int toFolder, const char* to);
RenameCall SetRenameCall(RenameCall call);

} // namespace platform
