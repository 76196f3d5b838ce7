#pragma once
// A small file system of its own (tmpfs) mounted on a folder for a while:
// read-only, to meet a write-protected medium, with no room for one more
// entry, to meet a full disk, or with room for a few small files only (64 KiB),
// to meet a disk that fills while a file is written. Only possible where the
// tests may mount (as root); check active() and skip otherwise.
#include <QByteArray>
#include <QFile>
#include <QString>
#include <sys/mount.h>

namespace testsupport {

class ScratchMount {
public:
    enum class Kind { ReadOnly, Full, Small };

    ScratchMount(const QString& folder, Kind kind) : m_folder(QFile::encodeName(folder))
    {
        // One inode is the root's: nothing more can be made on a "full" one.
        const char* options = kind == Kind::Full ? "size=64k,nr_inodes=1" : "size=64k";
        const unsigned long flags = kind == Kind::ReadOnly ? MS_RDONLY : 0;
        m_active = ::mount("tmpfs", m_folder.constData(), "tmpfs", flags, options) == 0;
    }
    ~ScratchMount()
    {
        if (m_active)
            ::umount2(m_folder.constData(), MNT_DETACH);
    }
    ScratchMount(const ScratchMount&) = delete;
    ScratchMount& operator=(const ScratchMount&) = delete;

    bool active() const { return m_active; }

private:
    QByteArray m_folder;
    bool m_active = false;
};

} // namespace testsupport
