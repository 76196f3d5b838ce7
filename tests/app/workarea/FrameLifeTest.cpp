// The work area's construction, start and end.
#include "app/workarea/Brisolt.Frame.h"
#include "app/workarea/Brisolt.SourcesPanel.h"
#include "app/workarea/Brisolt.LayoutPage.h"

#include "engine/rules/Brisolt.RulesDatabase.h"
#include "engine/rules/Brisolt.ThumbnailView.h"
#include "kit/Corvadine.Interceptors.h"
#include "kit/SmartButton.h"
#include "platform/shell/FolderTree.h"
#include "platform/data/IniFile.h"
#include "support/Named.h"
#include "support/DataHome.h"
#include "support/FileSizeLimit.h"
#include "support/RootOnly.h"

#include <QDir>
#include <QFileInfo>
#include <QStackedWidget>
#include <QTest>
#include <QTimer>
#include <gtest/gtest.h>

namespace {

using testsupport::RootOnly;

} // namespace

// A first start without a settings file gives the documented look: hard disk
// source, single-picture mode with the crop view shown, all extensions, sort
// by file name ascending.
TEST(BrisoltFrameLife, FirstStartDefaults)
{
    ScopedDataHome home;
    TBrisoltFrame frame(nullptr, RootOnly);
    EXPECT_EQ(frame.SrcType(), TImgSrcType::istHD);
    EXPECT_TRUE(testsupport::Named<TSmartButton>(frame.SourcesPanel(), "HDDSrcBtn")->Down());
    EXPECT_EQ(frame.SelectionMode(), TSelectionMode::smSinglePict);
    EXPECT_EQ(testsupport::Named<QStackedWidget>(frame, "CenterPageControl")->currentIndex(), 0);
    EXPECT_EQ(frame.ImageFilter(), (TImgFltSet{TImgFlt::imfJpg, TImgFlt::imfTif, TImgFlt::imfPsd, TImgFlt::imfPng}));
    EXPECT_EQ(frame.SortBy(), TThumbSortBy::iesbFilename);
    EXPECT_TRUE(frame.SortAscending());
    EXPECT_TRUE(testsupport::Named<TSmartButton>(frame.SourcesPanel(), "ClearFoldersBtn")->Down());
    EXPECT_FALSE(testsupport::Named<TSmartButton>(frame.SourcesPanel(), "SubFoldersBtn")->Down());
    EXPECT_EQ(frame.State(), TPassportModuleState::pmsNone);
    EXPECT_FALSE(frame.Initialized());
}

namespace {

void StoreRuleId(int id)
{
    ForceAppDataFolder();
    platform::IniFile ini(GetAppDataFolder() + "Vorlane.ini");
    ini.writeInteger("ManagementForm", "ID_Card", id);
    ini.save();
}

} // namespace

// Half a second after Initialize the last document rule is loaded and the
// work area waits for a picture; a rule that no longer exists leaves it
// without a step (the rules selector takes over).
TEST(BrisoltFrameLife, LoadsTheLastRuleAfterInitialize)
{
    struct Case {
        int storedId;
        TPassportModuleState state;
        int id;
        int selectorOpened;
    } const cases[] = {{1, TPassportModuleState::pmsSelImg, 1, 0}, {987654, TPassportModuleState::pmsNone, -1, 1}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.storedId);
        ScopedDataHome home;
        ForceAppDataFolder();
        ASSERT_TRUE(InstallDefaultRulesDatabase());
        StoreRuleId(c.storedId);
        TBrisoltFrame frame(nullptr, RootOnly);
        int selectorOpened = 0;
        frame.SetRuleChooser([&](QWidget*, const platform::Database&) {
            ++selectorOpened;
            return std::optional<TIDInformation>();
        });
        frame.Initialize();
        EXPECT_TRUE(frame.Initialized());
        EXPECT_EQ(frame.ThumbSize(), 6);
        EXPECT_GT(testsupport::Named<TComboBox>(frame.LayoutPage(), "BandSizeCB")->count(), 0);
        EXPECT_TRUE(frame.LoadIDTimer()->isActive());
        ASSERT_TRUE(QTest::qWaitFor([&] { return !frame.LoadIDTimer()->isActive(); }, 3000));
        EXPECT_EQ(frame.State(), c.state);
        EXPECT_EQ(frame.IDInfo().ID, c.id);
        // A remembered rule that no longer exists opens the rules selector.
        EXPECT_EQ(selectorOpened, c.selectorOpened);
    }
}

// The folder tree shows about 300 ms after construction once the frame is
// visible; until then it is rooted but hidden.
TEST(BrisoltFrameLife, TreeShowsAfterItsTimer)
{
    ScopedDataHome home;
    TBrisoltFrame frame(nullptr, RootOnly);
    frame.show();
    EXPECT_TRUE(frame.SourcesPanel()->PathShellTree()->isHidden());
    EXPECT_EQ(frame.SourcesPanel()->PathShellTree()->rootPath(), "/");
    EXPECT_TRUE(QTest::qWaitFor([&] { return frame.SourcesPanel()->PathShellTree()->isVisible(); }, 3000));
}

namespace {

void touch(const QString& path)
{
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write("customer photo");
}

} // namespace

// Straightened copies never outlive a run: the ones a crash or a kill left
// behind go when the work area starts, this run's when it closes; a
// sub-folder and a link stay, the link's target untouched, and the settings
// are saved.
TEST(BrisoltFrameLife, StartAndCloseEmptyTheTemporaryFolder)
{
    ScopedDataHome home;
    QTemporaryDir outside;
    ForceAppDataFolder();
    const QString temp = GetAppDataFolder() + "VorlaneTmp/";
    ASSERT_TRUE(QDir().mkpath(temp + "sub"));
    touch(temp + "crashed-run-Rotate.jpg");
    touch(outside.filePath("kept.jpg"));
    ASSERT_TRUE(QFile::link(outside.filePath("kept.jpg"), temp + "link.jpg"));
    QStringList made;
    {
        TBrisoltFrame frame(nullptr, RootOnly);
        EXPECT_EQ(frame.PathTemp(), temp);
        EXPECT_FALSE(QFileInfo::exists(temp + "crashed-run-Rotate.jpg"));
        for (int i = 0; i < 2; ++i) {
            made.append(frame.NewTempFileName(".jpg"));
            touch(made.last());
        }
        EXPECT_EQ(QFileInfo(temp).permissions() & (QFile::ReadGroup | QFile::ReadOther | QFile::ExeOther),
                  QFile::Permissions());
        touch(temp + "left-by-another-step.jpg");
    }
    for (const QString& file : made + QStringList{temp + "left-by-another-step.jpg"})
        EXPECT_FALSE(QFileInfo::exists(file)) << file.toStdString();
    EXPECT_TRUE(QFileInfo(temp + "sub").isDir());
    EXPECT_TRUE(QFileInfo(temp + "link.jpg").isSymLink());
    EXPECT_TRUE(QFileInfo::exists(outside.filePath("kept.jpg")));
    EXPECT_TRUE(QFileInfo::exists(GetAppDataFolder() + "Vorlane.ini"));
}

// A planted link in place of the temporary folder is refused, not followed.
TEST(BrisoltFrameLife, LinkedTemporaryFolderIsRefused)
{
    ScopedDataHome home;
    QTemporaryDir elsewhere;
    ForceAppDataFolder();
    ASSERT_TRUE(QFile::link(elsewhere.path(), GetAppDataFolder() + "VorlaneTmp"));
    TBrisoltFrame frame(nullptr, RootOnly);
    EXPECT_THROW(frame.NewTempFileName(".jpg"), platform::IOError);
    EXPECT_TRUE(QDir(elsewhere.path()).isEmpty());
}

// Hide hides the frame and its trees and saves the settings.
TEST(BrisoltFrameLife, HideSavesTheSettings)
{
    ScopedDataHome home;
    TBrisoltFrame frame(nullptr, RootOnly);
    frame.show();
    frame.Hide();
    EXPECT_TRUE(frame.isHidden());
    EXPECT_TRUE(frame.SourcesPanel()->PathShellTree()->isHidden());
    EXPECT_TRUE(QFileInfo::exists(GetAppDataFolder() + "Vorlane.ini"));
}

// Settings that cannot be saved (a full disk) at the end of the day: Hide,
// which the program runs while a message can still be shown, raises and says
// why; the old settings stay whole, and the frame's own save at its end
// changes nothing either.
TEST(BrisoltFrameLife, FullDiskAtTheEndKeepsTheOldSettings)
{
    ScopedDataHome home;
    const QString path = ForceAppDataFolder() + "Vorlane.ini";
    {
        platform::IniFile ini(path);
        ini.writeString("PassportFrame", "ExportPathRoot", "/home/counter/Orders/");
        ini.save();
    }
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    const QByteArray before = file.readAll();
    file.close();
    {
        auto frame = std::make_unique<TBrisoltFrame>(nullptr, RootOnly);
        const testsupport::FileSizeLimit full(0);
        EXPECT_THROW(frame->Hide(), platform::IOError);
        frame.reset();
    }
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    EXPECT_EQ(file.readAll(), before);
    EXPECT_EQ(QDir(GetAppDataFolder()).entryList(QDir::Files), QStringList{"Vorlane.ini"});
}
