// Volume types from a mount table and the kernel's block-device description.
#include "platform/shell/VolumeInfo.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>
#include <gtest/gtest.h>

using platform::MountEntry;
using platform::VolumeInfo;
using platform::VolumeType;

namespace {

void writeLine(const QTemporaryDir& sys, const QString& name, const QByteArray& value)
{
    QDir(sys.path()).mkpath(QFileInfo(name).path());
    QFile file(sys.filePath(name));
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write(value + "\n");
}

} // namespace

// Each kind of mount is classified from its device, the kernel's removable
// flag and its file-system type.
TEST(VolumeInfo, ClassifiesEachKindOfMount)
{
    QTemporaryDir sys;
    writeLine(sys, "sda/removable", "0");
    writeLine(sys, "sdb/removable", "1");
    writeLine(sys, "nvme0n1/removable", "0");
    writeLine(sys, "mmcblk0/removable", "0");
    writeLine(sys, "mmcblk0/device/type", "SD");
    writeLine(sys, "mmcblk1/removable", "0");
    writeLine(sys, "mmcblk1/device/type", "MMC");
    const VolumeInfo info({}, sys.path());
    struct Case {
        MountEntry mount;
        VolumeType type;
    } const cases[] = {
        {{"/", "/dev/sda1", "ext4"}, VolumeType::Fixed},
        {{"/data", "/dev/nvme0n1p3", "xfs"}, VolumeType::Fixed},
        {{"/media/u/STICK", "/dev/sdb1", "vfat"}, VolumeType::Removable},
        {{"/media/u/WHOLE", "/dev/sdb", "exfat"}, VolumeType::Removable},
        {{"/media/u/SDCARD", "/dev/mmcblk0p1", "vfat"}, VolumeType::Removable},
        {{"/boot", "/dev/mmcblk1p1", "vfat"}, VolumeType::Fixed},
        {{"/media/u/DISC", "/dev/sr0", "udf"}, VolumeType::Optical},
        {{"/media/u/CD", "/dev/sr1", "iso9660"}, VolumeType::Optical},
        {{"/mnt/nas", "nas:/export", "nfs4"}, VolumeType::Remote},
        {{"/mnt/win", "//server/share", "cifs"}, VolumeType::Remote},
        {{"/mnt/win2", "//server/share", "smb3"}, VolumeType::Remote},
        {{"/tmp", "tmpfs", "tmpfs"}, VolumeType::Fixed},
        {{"/", "overlay", "overlay"}, VolumeType::Fixed},
        {{"/proc", "proc", "proc"}, VolumeType::Unknown},
        {{"/sys", "sysfs", "sysfs"}, VolumeType::Unknown},
        {{"/media/u/GONE", "/dev/sdz1", "vfat"}, VolumeType::Fixed}, // no kernel description
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.mount.rootPath.toStdString());
        EXPECT_EQ(info.classify(c.mount), c.type);
    }
}

// A path belongs to the mount with the longest root that holds it; a mount
// root is matched whole ("/media/u/CARD2" is not on "/media/u/CARD"); a path
// on no mount has no root.
TEST(VolumeInfo, PathsFindTheirMount)
{
    QTemporaryDir sys;
    writeLine(sys, "sdb/removable", "1");
    const VolumeInfo info({{"/home", "/dev/sda3", "ext4"},
                           {"/media/u/CARD", "/dev/sdb1", "vfat"},
                           {"/mnt/nas", "nas:/x", "nfs"}},
                          sys.path());
    struct Case {
        const char* path;
        VolumeType type;
        const char* root;
    } const cases[] = {
        {"/home/u/Pictures", VolumeType::Fixed, "/home"},
        {"/media/u/CARD", VolumeType::Removable, "/media/u/CARD"},
        {"/media/u/CARD/DCIM/100", VolumeType::Removable, "/media/u/CARD"},
        {"/media/u/CARD/../CARD/x", VolumeType::Removable, "/media/u/CARD"},
        {"/media/u/CARD2", VolumeType::NoRootDir, ""},
        {"/mnt/nas/a", VolumeType::Remote, "/mnt/nas"},
        {"/opt", VolumeType::NoRootDir, ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.path);
        EXPECT_EQ(info.typeOf(c.path), c.type);
        EXPECT_EQ(info.mountRootOf(c.path), QString::fromLatin1(c.root));
    }
    EXPECT_EQ(info.mountRoots({VolumeType::Removable}), QStringList{"/media/u/CARD"});
}

// A later mount on the same folder hides the earlier one, as in the kernel.
TEST(VolumeInfo, LaterMountOnTheSameRootWins)
{
    QTemporaryDir sys;
    writeLine(sys, "sdb/removable", "1");
    const VolumeInfo info({{"/mnt/x", "/dev/sda4", "ext4"}, {"/mnt/x", "/dev/sdb1", "vfat"}}, sys.path());
    EXPECT_EQ(info.typeOf("/mnt/x/a"), VolumeType::Removable);
    EXPECT_EQ(info.mountRoots({VolumeType::Fixed}), QStringList{});
}

// The system's own table always has a root volume, and the kernel's own
// folders are not taken for the root disk.
TEST(VolumeInfo, SystemTableHoldsTheRoot)
{
    const VolumeInfo info = VolumeInfo::fromSystem();
    EXPECT_FALSE(info.mountRootOf(QDir::homePath()).isEmpty());
    if (QFileInfo::exists("/proc/self")) {
        EXPECT_EQ(info.typeOf("/proc/self"), VolumeType::Unknown);
    }
}
