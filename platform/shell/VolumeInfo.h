#pragma once
// What kind of volume a folder lies on: a fixed disk, a network share, a
// removable drive (memory card, USB stick), an optical disc. The mount table is
// read once into a snapshot; the type of a folder is then found without any
// file-system call, so that a folder tree may ask for every folder it shows.
#include <QList>
#include <QString>
#include <cstdint>

namespace platform {

enum class VolumeType : std::uint8_t {
    NoRootDir = 0, // the path lies on no mounted volume
    Fixed = 1,
    Remote = 2,
    Removable = 3,
    Optical = 4,
    Unknown = 5, // a system file system (proc, sysfs, ...) that holds no pictures
};

// One mounted volume as the mount table lists it.
struct MountEntry {
    QString rootPath;       // the mount point, e.g. "/media/anna/CARD"
    QString device;         // e.g. "/dev/sdb1", "//server/share", "tmpfs"
    QString fileSystemType; // e.g. "vfat", "ext4", "nfs4", "iso9660"

    friend bool operator==(const MountEntry&, const MountEntry&) = default;
};

class VolumeInfo {
public:
    // A snapshot of the given mounts. sysBlockFolder is where the kernel
    // describes block devices ("/sys/block"): "<name>/removable" holds 1 for
    // drives whose medium can be taken out, "<name>/device/type" "SD" for
    // memory cards.
    VolumeInfo(QList<MountEntry> mounts, const QString& sysBlockFolder);
    // A snapshot of the system's mounts now (QStorageInfo) and its /sys/block.
    static VolumeInfo fromSystem();

    // The type of the volume the path lies on (the mount with the longest root
    // that holds the path). Paths are compared as given, cleaned but not
    // resolved: callers pass the paths the tree shows.
    VolumeType typeOf(const QString& path) const;
    // The mount point of the volume the path lies on, empty when none.
    QString mountRootOf(const QString& path) const;
    // Mount points of the volumes of these types.
    QStringList mountRoots(const QList<VolumeType>& types) const;

    // The type of one mounted volume, from its device and file-system type.
    VolumeType classify(const MountEntry& mount) const;

private:
    struct Volume {
        QString root;
        VolumeType type;
    };
    const Volume* volumeOf(const QString& path) const;
    bool blockDeviceRemovable(const QString& device) const;

    QList<Volume> m_volumes; // longest root first
    QString m_sysBlock;
};

} // namespace platform
