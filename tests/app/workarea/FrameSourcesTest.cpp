// The work area's left column: loading a folder, filters, sources, the
// thumbnail size and its reload, sorting and the selection mode.
#include "app/workarea/Brisolt.Frame.h"
#include "app/workarea/Brisolt.SourcesPanel.h"

#include "app/workarea/Brisolt.ThumbGrid.h"
#include "app/workarea/Brisolt.ThumbnailList.h"
#include "engine/rules/Brisolt.ThumbnailView.h"
#include "kit/Corvadine.Dialogs.h"
#include "kit/Corvadine.Interceptors.h"
#include "kit/SmartButton.h"
#include "platform/data/IniFile.h"
#include "platform/shell/FolderTree.h"
#include "support/Named.h"
#include "support/DataHome.h"
#include "support/RootOnly.h"
#include "support/UserHands.h"

#include <QDir>
#include <QFile>
#include <QHash>
#include <QImage>
#include <QMutex>
#include <QScrollBar>
#include <QSignalSpy>
#include <QStackedWidget>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <gtest/gtest.h>

namespace {

const TImgFltSet kAllKinds{TImgFlt::imfJpg, TImgFlt::imfTif, TImgFlt::imfPsd, TImgFlt::imfPng};

using testsupport::RootOnly;

void touch(const QString& path)
{
    QDir().mkpath(QFileInfo(path).path());
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
}

// A folder of mixed files: every picture kind in both spellings, files that
// are no pictures, and pictures in sub-folders.
class MixedFolder : public testing::Test {
protected:
    void SetUp() override
    {
        for (const char* name : {"a.jpg", "b.JPEG", "c.tif", "d.TIFF", "e.psd", "f.png", "g.gif", "h.txt",
                                 "jpg", "sub/i.jpg", "sub/deeper/j.png", "sub/k.psd", "other/l.tif"})
            touch(m_dir.filePath(name));
    }

    // The captions listed after loading folder with the filter.
    QStringList load(const QString& folder, TImgFltSet filter, bool subFolders)
    {
        EXPECT_TRUE(m_frame.SourcesPanel()->PathShellTree()->setSelectedFolder(folder));
        m_frame.SetImageFilter(filter);
        testsupport::Named<TSmartButton>(m_frame.SourcesPanel(), "SubFoldersBtn")->SetDown(subFolders);
        m_frame.SourcesPanel()->LoadImagesActionExecute();
        return listed();
    }
    QStringList listed() const
    {
        QStringList names;
        for (int row = 0; row < m_frame.SourcesPanel()->MView()->imageCount(); ++row)
            names.append(QDir(m_dir.path()).relativeFilePath(m_frame.SourcesPanel()->MView()->thumbnails()->imageFileName(row)));
        return names;
    }

    ScopedDataHome m_home;
    QTemporaryDir m_dir;
    TBrisoltFrame m_frame{nullptr, RootOnly};
};

} // namespace

// Each filter lists exactly its kinds, with and without the sub-folders,
// sorted by file name.
TEST_F(MixedFolder, ListedPerFilter)
{
    const QString top = m_dir.path();
    struct Case {
        TImgFltSet filter;
        bool subFolders;
        QStringList names;
    } const cases[] = {
        {kAllKinds, false, {"a.jpg", "b.JPEG", "c.tif", "d.TIFF", "e.psd", "f.png"}},
        {{TImgFlt::imfJpg}, false, {"a.jpg", "b.JPEG"}},
        {{TImgFlt::imfTif}, false, {"c.tif", "d.TIFF"}},
        {{TImgFlt::imfPsd}, false, {"e.psd"}},
        {{TImgFlt::imfPng}, false, {"f.png"}},
        {kAllKinds, true,
         {"a.jpg", "b.JPEG", "c.tif", "d.TIFF", "e.psd", "f.png", "other/l.tif", "sub/deeper/j.png", "sub/i.jpg",
          "sub/k.psd"}},
        {{TImgFlt::imfJpg}, true, {"a.jpg", "b.JPEG", "sub/i.jpg"}},
        {{TImgFlt::imfPng, TImgFlt::imfPsd}, true, {"e.psd", "f.png", "sub/deeper/j.png", "sub/k.psd"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(int(c.filter.bits()) * 10 + c.subFolders);
        EXPECT_EQ(load(top, c.filter, c.subFolders), c.names);
    }
    EXPECT_EQ(m_frame.PathList(), QStringList{top});
}

// With "Clear" up, folders add up and one folder is never listed twice; with
// it down only the chosen folder is listed. The folder is remembered as the
// hard disk's last folder.
TEST_F(MixedFolder, ClearDecidesWhetherFoldersAddUp)
{
    testsupport::Named<TSmartButton>(m_frame.SourcesPanel(), "ClearFoldersBtn")->SetDown(false);
    load(m_dir.filePath("sub"), kAllKinds, false);
    EXPECT_EQ(load(m_dir.filePath("other"), kAllKinds, false), (QStringList{"other/l.tif", "sub/i.jpg", "sub/k.psd"}));
    EXPECT_EQ(load(m_dir.filePath("other"), kAllKinds, false), (QStringList{"other/l.tif", "sub/i.jpg", "sub/k.psd"}));
    EXPECT_EQ(m_frame.PathList().size(), 2);

    testsupport::Named<TSmartButton>(m_frame.SourcesPanel(), "ClearFoldersBtn")->SetDown(true);
    EXPECT_EQ(load(m_dir.filePath("other"), kAllKinds, false), QStringList{"other/l.tif"});
    EXPECT_EQ(m_frame.PathList(), QStringList{m_dir.filePath("other")});
}

// The extensions chosen before the filter menu was first opened show on its
// check boxes, and what is ticked there is what the next load lists, with
// the menu closed again.
TEST_F(MixedFolder, FilterMenuShowsAndSetsTheChosenExtensions)
{
    m_frame.SetImageFilter({TImgFlt::imfTif});
    const auto button = [this](const char* name) { return testsupport::Named<TSmartButton>(m_frame.SourcesPanel(), name); };
    testsupport::Click(button("FilterBtn"));
    EXPECT_FALSE(button("JpgBtn")->Down());
    EXPECT_TRUE(button("TifBtn")->Down());
    EXPECT_FALSE(button("PsdBtn")->Down());
    EXPECT_FALSE(button("PngBtn")->Down());
    testsupport::Click(button("PngBtn"));
    testsupport::Click(button("TifBtn"));
    testsupport::Click(testsupport::Named<TButton>(m_frame.SourcesPanel(), "CloseFilterBtn"));
    ASSERT_TRUE(m_frame.SourcesPanel()->PathShellTree()->setSelectedFolder(m_dir.path()));
    m_frame.SourcesPanel()->LoadImagesActionExecute();
    EXPECT_EQ(listed(), QStringList{"f.png"});
}

// Releasing the last chosen extension button presses it again at once.
TEST_F(MixedFolder, LastExtensionButtonStaysDown)
{
    m_frame.SetImageFilter({TImgFlt::imfPng});
    const auto button = [this](const char* name) { return testsupport::Named<TSmartButton>(m_frame.SourcesPanel(), name); };
    testsupport::Click(button("FilterBtn"));
    ASSERT_TRUE(m_frame.FilterMenuVis());
    testsupport::Click(button("PngBtn"));
    EXPECT_TRUE(button("PngBtn")->Down());
    testsupport::Click(button("JpgBtn"));
    testsupport::Click(button("PngBtn"));
    EXPECT_EQ(m_frame.ImageFilter(), TImgFltSet{TImgFlt::imfJpg});
    testsupport::Click(testsupport::Named<TButton>(m_frame.SourcesPanel(), "CloseFilterBtn"));
    EXPECT_FALSE(m_frame.FilterMenuVis());
    EXPECT_FALSE(button("FilterBtn")->Down());
}

// A source change with pictures listed asks first: "No" keeps the old source
// and its list, "Yes" empties the list and roots the new source's tree.
TEST_F(MixedFolder, SourceChangeAsksFirst)
{
    load(m_dir.path(), kAllKinds, false);
    ASSERT_GT(m_frame.SourcesPanel()->MView()->imageCount(), 0);
    QStringList asked;
    int answer = mrNo;
    const TMessageDialogRunner previous = SetMessageDialogRunner([&](TMessageDialog& dialog) {
        asked.append(dialog.Msg());
        return answer;
    });
    testsupport::Named<TSmartButton>(m_frame.SourcesPanel(), "DVDSrcBtn")->SetDown(true);
    m_frame.SourcesPanel()->SrcBtnClick(testsupport::Named<TSmartButton>(m_frame.SourcesPanel(), "DVDSrcBtn"));
    EXPECT_EQ(asked, QStringList{"Source change will erase the image list, continue?"});
    EXPECT_EQ(m_frame.SrcType(), TImgSrcType::istHD);
    EXPECT_TRUE(testsupport::Named<TSmartButton>(m_frame.SourcesPanel(), "HDDSrcBtn")->Down());
    EXPECT_FALSE(testsupport::Named<TSmartButton>(m_frame.SourcesPanel(), "DVDSrcBtn")->Down());
    EXPECT_EQ(m_frame.SourcesPanel()->MView()->imageCount(), 6);

    answer = mrYes;
    testsupport::Named<TSmartButton>(m_frame.SourcesPanel(), "DVDSrcBtn")->SetDown(true);
    m_frame.SourcesPanel()->SrcBtnClick(testsupport::Named<TSmartButton>(m_frame.SourcesPanel(), "DVDSrcBtn"));
    EXPECT_EQ(m_frame.SrcType(), TImgSrcType::istDVD);
    EXPECT_TRUE(testsupport::Named<TSmartButton>(m_frame.SourcesPanel(), "DVDSrcBtn")->Down());
    EXPECT_FALSE(testsupport::Named<TSmartButton>(m_frame.SourcesPanel(), "HDDSrcBtn")->Down());
    EXPECT_EQ(m_frame.SourcesPanel()->MView()->imageCount(), 0);
    // No optical disc is mounted: its tree shows nothing.
    EXPECT_TRUE(m_frame.SourcesPanel()->PathShellTree()->shownFolders().isEmpty());

    // Without pictures nothing is asked.
    testsupport::Named<TSmartButton>(m_frame.SourcesPanel(), "HDDSrcBtn")->SetDown(true);
    m_frame.SourcesPanel()->SrcBtnClick(testsupport::Named<TSmartButton>(m_frame.SourcesPanel(), "HDDSrcBtn"));
    EXPECT_EQ(asked.size(), 2);
    EXPECT_EQ(m_frame.SrcType(), TImgSrcType::istHD);
    SetMessageDialogRunner(previous);
}

// Sorting by edit date and back re-sorts the listed pictures at once; the
// direction button down means descending.
TEST_F(MixedFolder, SortingResortsTheList)
{
    const QDateTime base(QDate(2024, 5, 1), QTime(12, 0), Qt::UTC);
    const std::pair<const char*, int> ages[] = {{"a.jpg", 3}, {"b.JPEG", 1}, {"f.png", 2}};
    for (const auto& [name, hours] : ages) {
        QFile file(m_dir.filePath(name));
        ASSERT_TRUE(file.open(QIODevice::ReadWrite));
        ASSERT_TRUE(file.setFileTime(base.addSecs(hours * 3600), QFileDevice::FileModificationTime));
    }
    load(m_dir.path(), {TImgFlt::imfJpg, TImgFlt::imfPng}, false);
    auto* orderBy = testsupport::Named<TComboBox>(m_frame.SourcesPanel(), "OrderByCB");
    ASSERT_EQ(orderBy->currentIndex(), 1);
    QTest::keyClick(orderBy, Qt::Key_Up); // "Edit date"
    EXPECT_EQ(m_frame.SortBy(), TThumbSortBy::iesbEditDate);
    EXPECT_EQ(listed(), (QStringList{"b.JPEG", "f.png", "a.jpg"}));
    testsupport::Click(testsupport::Named<TSmartButton>(m_frame.SourcesPanel(), "OrderByDirBtn"));
    EXPECT_EQ(listed(), (QStringList{"a.jpg", "f.png", "b.JPEG"}));
    QTest::keyClick(orderBy, Qt::Key_Down); // "Filename"
    EXPECT_EQ(listed(), (QStringList{"f.png", "b.JPEG", "a.jpg"}));
}

// Comparison mode hides the right column and shows the comparison screen;
// single mode brings back the crop view and the right column.
TEST(BrisoltFrameSources, SelectionModeSwitchesTheCentre)
{
    ScopedDataHome home;
    TBrisoltFrame frame(nullptr, RootOnly);
    testsupport::Click(testsupport::Named<TSmartButton>(frame.SourcesPanel(), "ComparePictBtn"));
    EXPECT_EQ(frame.SelectionMode(), TSelectionMode::smComparePict);
    EXPECT_TRUE(testsupport::Named<QWidget>(frame, "RightPanel")->isHidden());
    EXPECT_EQ(testsupport::Named<QStackedWidget>(frame, "CenterPageControl")->currentWidget(), testsupport::Named<QWidget>(frame, "ComparePictureTS"));
    EXPECT_FALSE(testsupport::Named<TSmartButton>(frame.SourcesPanel(), "SinglePictBtn")->Down());

    testsupport::Click(testsupport::Named<TSmartButton>(frame.SourcesPanel(), "SinglePictBtn"));
    EXPECT_FALSE(testsupport::Named<QWidget>(frame, "RightPanel")->isHidden());
    EXPECT_EQ(testsupport::Named<QStackedWidget>(frame, "CenterPageControl")->currentWidget(), testsupport::Named<QWidget>(frame, "CroppingTS"));
    EXPECT_FALSE(testsupport::Named<TSmartButton>(frame.SourcesPanel(), "ComparePictBtn")->Down());
}

// While the work area is disabled (at start until the splash closes, and
// while it is busy) the source tiles and the load bar's check boxes keep the
// face and the size of their captions; only the colour fades.
TEST(BrisoltFrameSources, DisabledCaptionsKeepTheirFace)
{
    ScopedDataHome home;
    TBrisoltFrame frame(nullptr, RootOnly);
    frame.resize(1200, 800);
    frame.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&frame));
    struct Case {
        const char* button;
        int pixelSize;
    };
    const Case cases[] = {{"SubFoldersBtn", 13}, {"ClearFoldersBtn", 13}, {"DVDSrcBtn", 11}, {"USBSrcBtn", 11}};
    QHash<QString, QSize> enabledSize;
    QHash<QString, QColor> enabledColour;
    for (const Case& c : cases) {
        auto* button = testsupport::Named<TSmartButton>(frame.SourcesPanel(), c.button);
        enabledSize[c.button] = button->size();
        enabledColour[c.button] = button->LabelInner()->palette().color(QPalette::WindowText);
    }
    frame.setEnabled(false);
    QCoreApplication::processEvents();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.button);
        auto* button = testsupport::Named<TSmartButton>(frame.SourcesPanel(), c.button);
        EXPECT_EQ(button->LabelInner()->font().pixelSize(), c.pixelSize);
        EXPECT_EQ(button->size(), enabledSize[c.button]);
        EXPECT_NE(button->LabelInner()->palette().color(QPalette::WindowText), enabledColour[c.button]);
    }
}

namespace {

// A folder of small real pictures, shown, with a loader that counts how
// often each picture is made.
class ShownPictures : public testing::Test {
protected:
    void SetUp() override
    {
        QImage picture(400, 300, QImage::Format_RGB32);
        for (int i = 0; i < 30; ++i) {
            picture.fill(QColor::fromHsv(i * 12, 200, 200));
            ASSERT_TRUE(picture.save(m_dir.filePath(QString("p%1.png").arg(i, 2, 10, QChar('0')))));
        }
        m_frame.resize(1200, 800);
        m_frame.show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&m_frame));
        m_frame.SourcesPanel()->MView()->thumbnails()->setLoader([this](const QString& path, const QSize& bounds) {
            {
                QMutexLocker lock(&m_mutex);
                ++m_loads[QFileInfo(path).fileName()];
            }
            return LoadThumbnailImage(path, bounds);
        });
        m_frame.SetThumbSize(kMaxThumbStep);
        ASSERT_TRUE(m_frame.SourcesPanel()->PathShellTree()->setSelectedFolder(m_dir.path()));
        m_frame.SourcesPanel()->LoadImagesActionExecute();
        QTest::qWait(50);
        ASSERT_TRUE(m_frame.SourcesPanel()->MView()->thumbnails()->waitForThumbnails(5000));
        QCoreApplication::processEvents();
    }
    int loads(const QString& name)
    {
        QMutexLocker lock(&m_mutex);
        return m_loads.value(name);
    }

    ScopedDataHome m_home;
    QTemporaryDir m_dir;
    TBrisoltFrame m_frame{nullptr, RootOnly};
    QMutex m_mutex;
    QHash<QString, int> m_loads;
};

} // namespace

// Three slider moves within the reload interval resize the cells at once
// each time, and renew the pictures once, about a second after the first move.
TEST_F(ShownPictures, SliderBurstReloadsOnce)
{
    ASSERT_EQ(loads("p00.png"), 1);
    const int smallWidth = m_frame.SourcesPanel()->MView()->thumbWidth();
    QSignalSpy reloads(m_frame.SourcesPanel()->Thumbnails()->ReloadTimer(), &QTimer::timeout);
    for (int slider : {9, 10, 11}) {
        testsupport::Named<TTrackBar>(m_frame.SourcesPanel(), "ThumbSizeTrackBar")->setValue(slider);
        EXPECT_EQ(m_frame.ThumbSize(), ThumbStepOfSlider(slider));
        QTest::qWait(100);
    }
    EXPECT_GT(m_frame.SourcesPanel()->MView()->thumbWidth(), smallWidth);
    EXPECT_EQ(reloads.size(), 0);
    ASSERT_TRUE(QTest::qWaitFor([&] { return reloads.size() > 0; }, 3000));
    QTest::qWait(1300);
    EXPECT_EQ(reloads.size(), 1);
    ASSERT_TRUE(m_frame.SourcesPanel()->MView()->thumbnails()->waitForThumbnails(5000));
    QCoreApplication::processEvents();
    EXPECT_EQ(loads("p00.png"), 2);
    EXPECT_EQ(m_frame.SourcesPanel()->MView()->thumbnails()->storedThumbnailSize(0).width(),
              std::min(400, m_frame.SourcesPanel()->MView()->thumbWidth() - 6));
}

// The selected picture is framed in the selection colour, the band under it
// included, at once after a size change; the others are not.
TEST_F(ShownPictures, SelectedThumbnailIsFramed)
{
    m_frame.SetThumbSize(6);
    m_frame.SourcesPanel()->MView()->setSelectedImage(0);
    QCoreApplication::processEvents();
    const QImage shot = m_frame.SourcesPanel()->MView()->viewport()->grab().toImage();
    const QRect cell = m_frame.SourcesPanel()->MView()->visualRect(m_frame.SourcesPanel()->MView()->model()->index(0, 0));
    // The landscape pictures fill their area's width: the band starts left of it.
    const QRect area = ThumbPictureRect(cell);
    EXPECT_EQ(shot.pixelColor(area.left() - 1, area.bottom() + 2), TColorToQColor(0xAA9A58));
    const QRect next = ThumbPictureRect(m_frame.SourcesPanel()->MView()->visualRect(m_frame.SourcesPanel()->MView()->model()->index(1, 0)));
    EXPECT_NE(shot.pixelColor(next.left() - 1, next.bottom() + 2), TColorToQColor(0xAA9A58));
}

namespace {

// A machine of folders standing in for drives: a memory card, a USB stick and
// a DVD mounted beneath a temporary folder, the rest on the fixed root disk.
class MountedDrives : public testing::Test {
protected:
    void SetUp() override
    {
        for (const char* folder : {"card/DCIM", "stick/photos", "disc/pictures", "home/pictures"})
            ASSERT_TRUE(QDir(m_machine.path()).mkpath(folder));
        for (const char* flag : {"sdb/removable", "sdc/removable"}) {
            QDir(m_sys.path()).mkpath(QFileInfo(flag).path());
            QFile file(m_sys.filePath(flag));
            ASSERT_TRUE(file.open(QIODevice::WriteOnly));
            file.write("1\n");
        }
        m_mounts = {{"/", "/dev/sda1", "ext4"},
                    {m_machine.filePath("card"), "/dev/sdb1", "vfat"},
                    {m_machine.filePath("stick"), "/dev/sdc1", "exfat"},
                    {m_machine.filePath("disc"), "/dev/sr0", "iso9660"}};
    }
    TBrisoltFrame::TVolumeSource volumes()
    {
        return [this] { return platform::VolumeInfo(m_mounts, m_sys.path()); };
    }

    ScopedDataHome m_home;
    QTemporaryDir m_machine;
    QTemporaryDir m_sys;
    QList<platform::MountEntry> m_mounts;
};

} // namespace

// Each source's tree holds the folders of its own drives and no others.
TEST_F(MountedDrives, EachSourceTreeShowsItsDrives)
{
    TBrisoltFrame frame(nullptr, volumes());
    struct Case {
        TImgSrcType source;
        bool card, stick, disc, home;
    } const cases[] = {
        {TImgSrcType::istHD, false, false, false, true},
        {TImgSrcType::istDVD, false, false, true, false},
        {TImgSrcType::istCard, true, true, false, false},
        {TImgSrcType::istUSB, true, true, false, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(EnumToOrd(c.source));
        frame.SetSrcType(c.source);
        EXPECT_EQ(frame.SourcesPanel()->PathShellTree()->setSelectedFolder(m_machine.filePath("card/DCIM")), c.card);
        EXPECT_EQ(frame.SourcesPanel()->PathShellTree()->setSelectedFolder(m_machine.filePath("stick/photos")), c.stick);
        EXPECT_EQ(frame.SourcesPanel()->PathShellTree()->setSelectedFolder(m_machine.filePath("disc/pictures")), c.disc);
        EXPECT_EQ(frame.SourcesPanel()->PathShellTree()->setSelectedFolder(m_machine.filePath("home/pictures")), c.home);
    }
}

// Choosing the card source selects its last folder while the card is in; a
// card taken out leaves the tree as it is, without a message.
TEST_F(MountedDrives, LastCardFolderOnlyWhileTheCardIsIn)
{
    const QString lastCard = m_machine.filePath("card/DCIM");
    {
        TBrisoltFrameSettings settings = DefaultFrameSettings();
        settings.LastCardPath = lastCard;
        ForceAppDataFolder();
        platform::IniFile ini(SettingsFilePath());
        WriteFrameSettings(ini, settings);
        ini.save();
    }
    TBrisoltFrame frame(nullptr, volumes());
    testsupport::Named<TSmartButton>(frame.SourcesPanel(), "CardSrcBtn")->SetDown(true);
    frame.SourcesPanel()->SrcBtnClick(testsupport::Named<TSmartButton>(frame.SourcesPanel(), "CardSrcBtn"));
    EXPECT_EQ(frame.SrcType(), TImgSrcType::istCard);
    EXPECT_EQ(frame.SourcesPanel()->PathShellTree()->selectedFolder(), lastCard);

    m_mounts.removeAt(1);
    testsupport::Named<TSmartButton>(frame.SourcesPanel(), "HDDSrcBtn")->SetDown(true);
    frame.SourcesPanel()->SrcBtnClick(testsupport::Named<TSmartButton>(frame.SourcesPanel(), "HDDSrcBtn"));
    testsupport::Named<TSmartButton>(frame.SourcesPanel(), "CardSrcBtn")->SetDown(true);
    frame.SourcesPanel()->SrcBtnClick(testsupport::Named<TSmartButton>(frame.SourcesPanel(), "CardSrcBtn"));
    EXPECT_EQ(frame.SrcType(), TImgSrcType::istCard);
    EXPECT_TRUE(frame.SourcesPanel()->PathShellTree()->selectedFolder().isEmpty());
}

// At every step the view shows the step's number of columns, whether the
// pictures need a scroll bar or not.
TEST_F(ShownPictures, EveryStepShowsItsColumns)
{
    for (int step = kMinThumbStep; step <= kMaxThumbStep; ++step) {
        SCOPED_TRACE(step);
        m_frame.SetThumbSize(step);
        QTest::qWait(150);
        const int top = m_frame.SourcesPanel()->MView()->visualRect(m_frame.SourcesPanel()->MView()->model()->index(0, 0)).top();
        int columns = 0;
        while (columns < m_frame.SourcesPanel()->MView()->imageCount() &&
               m_frame.SourcesPanel()->MView()->visualRect(m_frame.SourcesPanel()->MView()->model()->index(columns, 0)).top() == top)
            ++columns;
        EXPECT_EQ(columns, std::min(ThumbGridOfStep(step).Columns, m_frame.SourcesPanel()->MView()->imageCount()));
    }
}

// The green bar under the tree holds its two check boxes whole (their
// 30-pixel picture), each caption level with its box, and "Load images"
// below the first row, inside the bar.
TEST_F(ShownPictures, TheLoadBarShowsItsCheckBoxesWhole)
{
    QWidget* bar = testsupport::Named<TButton>(m_frame.SourcesPanel(), "LoadImageBtn")->parentWidget();
    for (TSmartButton* check : {testsupport::Named<TSmartButton>(m_frame.SourcesPanel(), "SubFoldersBtn"), testsupport::Named<TSmartButton>(m_frame.SourcesPanel(), "ClearFoldersBtn")}) {
        SCOPED_TRACE(check->objectName().toStdString());
        EXPECT_GE(check->height(), 30);
        EXPECT_NEAR(check->LabelInner()->geometry().center().y(), check->height() / 2, 4);
    }
    const QRect load = testsupport::Named<TButton>(m_frame.SourcesPanel(), "LoadImageBtn")->geometry();
    EXPECT_GE(load.top(), testsupport::Named<TSmartButton>(m_frame.SourcesPanel(), "SubFoldersBtn")->geometry().bottom());
    EXPECT_LE(load.bottom(), bar->height() - 1);
}
