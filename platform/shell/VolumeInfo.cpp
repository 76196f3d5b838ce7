#include "platform/shell/VolumeInfo.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QRegularExpression>
#include <QStorageInfo>
#include <algorithm>

namespace platform {

namespace {

bool isOneOf(const QString& value, std::initializer_list<const char*> names)
{
    return std::any_of(names.begin(), names.end(), [&](const char* name) { return value == QLatin1String(name); });
}

bool isRemoteFileSystem(const QString& type)
{
    return isOneOf(type, {"nfs", "nfs4", "cifs", "smb3", "smbfs", "sshfs", "fuse.sshfs", "9p", "afs", "ceph",
                          "glusterfs", "fuse.glusterfs", "davfs", "fuse.davfs2", "fuse.rclone", "lustre", "ncpfs"});
}

bool isOpticalFileSystem(const QString& type)
{
    return isOneOf(type, {"iso9660", "udf"});
}

// Kernel and pseudo file systems: no user folders, never shown.
bool isSystemFileSystem(const QString& type)
{
    return isOneOf(type, {"proc", "sysfs", "devtmpfs", "devpts", "cgroup", "cgroup2", "securityfs", "debugfs",
                          "tracefs", "mqueue", "pstore", "bpf", "configfs", "fusectl", "autofs", "binfmt_misc",
                          "hugetlbfs", "efivarfs", "rpc_pipefs", "nsfs", "selinuxfs"});
}

QString readFirstLine(const QString& path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return {};
    return QString::fromLatin1(file.readLine()).trimmed();
}

// "/dev/sdb1" -> "sdb1"; links such as /dev/disk/by-uuid/... are followed
// when they exist on this system.
QString deviceName(const QString& device)
{
    QString path = device;
    const QFileInfo info(device);
    if (info.isSymLink()) {
        const QString target = info.canonicalFilePath();
        if (!target.isEmpty())
            path = target;
    }
    return path.startsWith(QLatin1String("/dev/")) ? path.mid(5) : QString();
}

// Whether root holds path: the same folder, or path lies beneath it.
bool holds(const QString& root, const QString& path)
{
    if (root == QLatin1String("/"))
        return path.startsWith(QLatin1Char('/'));
    return path == root || (path.startsWith(root) && path.at(root.size()) == QLatin1Char('/'));
}

} // namespace

VolumeInfo::VolumeInfo(QList<MountEntry> mounts, const QString& sysBlockFolder) : m_sysBlock(sysBlockFolder)
{
    for (const MountEntry& mount : mounts)
        m_volumes.append({QDir::cleanPath(mount.rootPath), classify(mount)});
    // Longest root first, so that the first root holding a path is its volume;
    // a later mount on the same root hides an earlier one, as in the kernel.
    std::stable_sort(m_volumes.begin(), m_volumes.end(),
                     [](const Volume& a, const Volume& b) { return a.root.size() > b.root.size(); });
    for (int i = m_volumes.size() - 1; i > 0; --i) {
        for (int j = 0; j < i; ++j) {
            if (m_volumes[j].root == m_volumes[i].root) {
                m_volumes[j].type = m_volumes[i].type;
                m_volumes.removeAt(i);
                break;
            }
        }
    }
}

// The kernel's own file systems (proc, sysfs, ...) as the mount table lists
// them; QStorageInfo leaves them out, but their folders must not count as
// the root disk's.
static QList<MountEntry> SystemFileSystemMounts(const QString& mountsFile)
{
    QList<MountEntry> mounts;
    QFile file(mountsFile);
    if (!file.open(QIODevice::ReadOnly | QIODevice::Text))
        return mounts;
    // Fields: device, mount point, type, ...; blanks in names are written \040.
    const auto unescape = [](QByteArray field) {
        return QString::fromLocal8Bit(field.replace("\\040", " ").replace("\\011", "\t").replace("\\134", "\\"));
    };
    for (QByteArray line = file.readLine(); !line.isEmpty(); line = file.readLine()) {
        const QList<QByteArray> fields = line.simplified().split(' ');
        if (fields.size() >= 3 && isSystemFileSystem(QString::fromLatin1(fields[2])))
            mounts.append({unescape(fields[1]), unescape(fields[0]), QString::fromLatin1(fields[2])});
    }
    return mounts;
}

VolumeInfo VolumeInfo::fromSystem()
{
    QList<MountEntry> mounts = SystemFileSystemMounts(QStringLiteral("/proc/self/mounts"));
    for (const QStorageInfo& volume : QStorageInfo::mountedVolumes())
        mounts.append({volume.rootPath(), QString::fromLocal8Bit(volume.device()),
                       QString::fromLatin1(volume.fileSystemType())});
    return VolumeInfo(mounts, QStringLiteral("/sys/block"));
}

VolumeType VolumeInfo::classify(const MountEntry& mount) const
{
    const QString type = mount.fileSystemType.toLower();
    if (isRemoteFileSystem(type) || mount.device.startsWith(QLatin1String("//")))
        return VolumeType::Remote;
    if (isSystemFileSystem(type))
        return VolumeType::Unknown;
    const QString name = deviceName(mount.device);
    if (isOpticalFileSystem(type) || name.startsWith(QLatin1String("sr")))
        return VolumeType::Optical;
    if (!name.isEmpty() && blockDeviceRemovable(name))
        return VolumeType::Removable;
    return VolumeType::Fixed;
}

bool VolumeInfo::blockDeviceRemovable(const QString& device) const
{
    // The kernel describes whole disks; a partition's disk is its name without
    // the partition number: "sdb1" -> "sdb", "mmcblk0p1" -> "mmcblk0".
    static const QRegularExpression numberedDisk(QStringLiteral("^(.*\\d)p\\d+$"));
    static const QRegularExpression lettered(QStringLiteral("^([a-z]+)\\d+$"));
    QString disk = device;
    if (!QFileInfo::exists(m_sysBlock + '/' + disk)) {
        if (const auto match = numberedDisk.match(device); match.hasMatch())
            disk = match.captured(1);
        else if (const auto letters = lettered.match(device); letters.hasMatch())
            disk = letters.captured(1);
    }
    const QString folder = m_sysBlock + '/' + disk;
    if (readFirstLine(folder + QLatin1String("/removable")) == QLatin1String("1"))
        return true;
    // Card readers on the MMC bus report their cards as not removable.
    return readFirstLine(folder + QLatin1String("/device/type")) == QLatin1String("SD");
}

const VolumeInfo::Volume* VolumeInfo::volumeOf(const QString& path) const
{
    const QString clean = QDir::cleanPath(path);
    for (const Volume& volume : m_volumes) {
        if (holds(volume.root, clean))
            return &volume;
    }
    return nullptr;
}

VolumeType VolumeInfo::typeOf(const QString& path) const
{
    const Volume* volume = volumeOf(path);
    return volume ? volume->type : VolumeType::NoRootDir;
}

QString VolumeInfo::mountRootOf(const QString& path) const
{
    const Volume* volume = volumeOf(path);
    return volume ? volume->root : QString();
}

QStringList VolumeInfo::mountRoots(const QList<VolumeType>& types) const
{
    QStringList roots;
    for (const Volume& volume : m_volumes) {
        if (types.contains(volume.type))
            roots.append(volume.root);
    }
    return roots;
}

} // namespace platform
