// What each picture source admits, and the extension filter's last button.
#include "app/workarea/Brisolt.PictureSources.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>

using platform::VolumeType;

namespace {

// A small machine: a fixed root disk, a network share, a memory card, a USB
// stick, a DVD and the kernel's own file system.
class SourceMounts : public testing::Test {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(m_sys.isValid());
        writeFlag("sdb/removable", "1");
        writeFlag("sdc/removable", "1");
        writeFlag("sda/removable", "0");
    }
    void writeFlag(const QString& name, const QByteArray& value)
    {
        QDir(m_sys.path()).mkpath(QFileInfo(name).path());
        QFile file(m_sys.filePath(name));
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(value + "\n");
    }
    platform::VolumeInfo volumes() const
    {
        return platform::VolumeInfo({{"/", "/dev/sda2", "ext4"},
                                     {"/mnt/share", "//server/photos", "cifs"},
                                     {"/media/anna/CARD", "/dev/sdb1", "vfat"},
                                     {"/media/anna/STICK", "/dev/sdc1", "exfat"},
                                     {"/media/anna/DVD", "/dev/sr0", "iso9660"},
                                     {"/proc", "proc", "proc"}},
                                    m_sys.path());
    }

    QTemporaryDir m_sys;
};

} // namespace

// Each source's tree shows its own volumes, and for the drive sources the
// way down to their mount points; nothing else.
TEST_F(SourceMounts, EachSourceShowsItsVolumes)
{
    const platform::VolumeInfo mounts = volumes();
    struct Case {
        const char* path;
        bool hd, dvd, card, usb;
    } const cases[] = {
        {"/home/anna/Pictures", true, false, false, false},
        {"/mnt/share/2024", true, false, false, false},
        {"/media/anna/CARD/DCIM", false, false, true, true},
        {"/media/anna/STICK", false, false, true, true},
        {"/media/anna/DVD/photos", false, true, false, false},
        {"/media", true, true, true, true},       // fixed disk, and the way to the drives
        {"/media/anna", true, true, true, true},
        {"/home", true, false, false, false},
        {"/proc/self", false, false, false, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.path);
        EXPECT_EQ(SourceShowsFolder(TImgSrcType::istHD, mounts, c.path), c.hd);
        EXPECT_EQ(SourceShowsFolder(TImgSrcType::istDVD, mounts, c.path), c.dvd);
        EXPECT_EQ(SourceShowsFolder(TImgSrcType::istCard, mounts, c.path), c.card);
        EXPECT_EQ(SourceShowsFolder(TImgSrcType::istUSB, mounts, c.path), c.usb);
        EXPECT_FALSE(SourceShowsFolder(TImgSrcType::istSmart, mounts, c.path));
    }
}

// Trees: the hard disk from the file system's top, the drives from theirs,
// no tree for the phone source.
TEST(PictureSources, TreesAndLastFolders)
{
    struct Case {
        TImgSrcType source;
        TSourceTreeRoot root;
        bool lastFolder;
    } const cases[] = {
        {TImgSrcType::istNone, TSourceTreeRoot::strNone, false},
        {TImgSrcType::istHD, TSourceTreeRoot::strDesktop, true},
        {TImgSrcType::istDVD, TSourceTreeRoot::strDrives, false},
        {TImgSrcType::istCard, TSourceTreeRoot::strDrives, true},
        {TImgSrcType::istUSB, TSourceTreeRoot::strDrives, true},
        {TImgSrcType::istSmart, TSourceTreeRoot::strNone, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(EnumToOrd(c.source));
        EXPECT_EQ(SourceTreeRoot(c.source), c.root);
        EXPECT_EQ(SourceHasLastFolder(c.source), c.lastFolder);
    }
}

// A stored source number outside the sources starts on the hard disk.
TEST(PictureSources, StoredSourceType)
{
    const std::pair<int, TImgSrcType> cases[] = {
        {1, TImgSrcType::istHD},  {2, TImgSrcType::istDVD}, {3, TImgSrcType::istCard}, {4, TImgSrcType::istUSB},
        {5, TImgSrcType::istSmart}, {0, TImgSrcType::istHD}, {6, TImgSrcType::istHD},   {-1, TImgSrcType::istHD},
        {256 + 2, TImgSrcType::istHD},
    };
    for (const auto& [stored, source] : cases)
        EXPECT_EQ(StoredSourceType(stored), source) << stored;
}

// Releasing the last chosen extension keeps it chosen; others come and go.
TEST(PictureSources, LastExtensionStaysChosen)
{
    const TImgFltSet jpgOnly{TImgFlt::imfJpg};
    const TImgFltSet jpgPng{TImgFlt::imfJpg, TImgFlt::imfPng};
    EXPECT_EQ(FilterAfterClick(jpgOnly, TImgFlt::imfJpg, false), jpgOnly);
    EXPECT_EQ(FilterAfterClick(jpgPng, TImgFlt::imfPng, false), jpgOnly);
    EXPECT_EQ(FilterAfterClick(jpgOnly, TImgFlt::imfPng, true), jpgPng);
    EXPECT_EQ(UsableImageFilter(TImgFltSet{}), jpgOnly);
    EXPECT_EQ(UsableImageFilter(jpgPng), jpgPng);
}
