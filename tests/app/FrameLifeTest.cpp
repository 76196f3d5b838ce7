// The work area's construction, start and end.
#include "app/Brisolt.Frame.h"

#include "engine/rules/Brisolt.RulesDatabase.h"
#include "engine/rules/Brisolt.ThumbnailView.h"
#include "kit/SmartButton.h"
#include "platform/data/IniFile.h"
#include "support/DataHome.h"

#include <QStackedWidget>
#include <gtest/gtest.h>

namespace {

platform::VolumeInfo RootOnly()
{
    return platform::VolumeInfo({{QStringLiteral("/"), QStringLiteral("/dev/vda1"), QStringLiteral("ext4")}},
                                QStringLiteral("/nonexistent-sys-block"));
}

} // namespace

// A first start without a settings file gives the documented look: hard disk
// source, single-picture mode with the crop view shown, all extensions, sort
// by file name ascending.
TEST(BrisoltFrameLife, FirstStartDefaults)
{
    ScopedDataHome home;
    TBrisoltFrame frame(nullptr, RootOnly);
    EXPECT_EQ(frame.SrcType(), TImgSrcType::istHD);
    EXPECT_TRUE(frame.HDDSrcBtn->Down());
    EXPECT_EQ(frame.SelectionMode(), TSelectionMode::smSinglePict);
    EXPECT_EQ(frame.CenterPageControl->currentIndex(), 0);
    EXPECT_EQ(frame.ImageFilter(), (TImgFltSet{TImgFlt::imfJpg, TImgFlt::imfTif, TImgFlt::imfPsd, TImgFlt::imfPng}));
    EXPECT_EQ(frame.SortBy(), TThumbSortBy::iesbFilename);
    EXPECT_TRUE(frame.SortAscending());
    EXPECT_TRUE(frame.ClearFoldersBtn->Down());
    EXPECT_FALSE(frame.SubFoldersBtn->Down());
    EXPECT_EQ(frame.State(), TPassportModuleState::pmsNone);
    EXPECT_FALSE(frame.Initialized());
}
