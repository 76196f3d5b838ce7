// The work area's settings in "Vorlane.ini".
#include "app/workarea/Brisolt.Frame.h"
#include "app/workarea/Brisolt.SourcesPanel.h"
#include "app/main/Main.Settings.h"

#include "engine/rules/Brisolt.RulesDatabase.h"
#include "kit/SmartButton.h"
#include "platform/shell/FolderTree.h"
#include "platform/data/IniFile.h"
#include "support/Named.h"
#include "support/DataHome.h"
#include "support/RootOnly.h"

#include <QDir>
#include <QFile>
#include <QStackedWidget>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace {

using testsupport::RootOnly;

// One expected or stored setting as text, addressed by its ini section and key.
struct KeyText {
    const char* section;
    const char* key;
    QString text;
};

} // namespace

// Without a settings file a start and a close write the documented defaults;
// the two keys the rules editor owns are not written, and the thumbnail size
// is the slider's starting step.
TEST(FrameSettings, FirstCloseWritesTheDefaults)
{
    ScopedDataHome home;
    ForceAppDataFolder();
    ASSERT_TRUE(InstallDefaultRulesDatabase());
    {
        // The frame lives only in this block so that its destruction, the close, writes the
        // settings file before it is read below.
        TBrisoltFrame frame(nullptr, RootOnly);
        frame.Initialize();
    }
    const platform::IniFile ini(SettingsFilePath());
    // Every value is compared as the text in the file; BackgndColor 16777215 is 0xFFFFFF written
    // in decimal.
    const KeyText expected[] = {
        {"TImgSelFrame", "PanelColumnLeftWidth", "275"},
        {"TImgSelFrame", "PanelColumnRightWidth", "335"},
        {"TImgSelFrame", "SelectionMode", "0"},
        {"TImgSelFrame", "ThumbSize", "6"},
        {"TImgSelFrame", "LastHDPath", ""},
        {"TImgSelFrame", "LastCardPath", ""},
        {"TImgSelFrame", "LastUSBPath", ""},
        {"TImgSelFrame", "LastSrcType", "1"},
        {"TImgSelFrame", "LastSrcPath", ""},
        {"TImgSelFrame", "ClearFolders", "1"},
        {"TImgSelFrame", "SubFolders", "0"},
        {"TImgSelFrame.ImgFilters", "imfJpg", "1"},
        {"TImgSelFrame.ImgFilters", "imfTif", "1"},
        {"TImgSelFrame.ImgFilters", "imfPsd", "1"},
        {"TImgSelFrame.ImgFilters", "imfPng", "1"},
        {"PassportFrame", "ID_Layout", "-1"},
        {"PassportFrame", "ExportPathRoot", GetPicturesFolder()},
        {"PassportFrame", "ExportFileName", "Order#0000"},
        {"PassportFrame", "ExportSingleEnabled", "1"},
        {"PassportFrame", "ExportMultiEnabled", "1"},
        {"PassportFrame", "SelectedPrinter", ""},
        {"PassportFrame", "SelectedPaper", ""},
        {"PassportFrame.AdjustFrame", "Cyan", "0"},
        {"PassportFrame.AdjustFrame", "Magenta", "0"},
        {"PassportFrame.AdjustFrame", "Yellow", "0"},
        {"PassportFrame.AdjustFrame", "Brightness", "0"},
        {"PassportFrame.AdjustFrame", "Contrast", "0"},
        {"PassportFrame.AdjustFrame", "Hue", "0"},
        {"PassportFrame.AdjustFrame", "Saturation", "0"},
        {"PassportFrame.AdjustFrame", "BackgndColor", "16777215"},
        {"PassportFrame.AdjustFrame", "Lightness", "0"},
        {"PassportFrame.AdjustFrame", "CompareOriginal", "0"},
        {"PassportFrame", "SortBy", "iesbFilename"},
        {"PassportFrame", "SortAscending", "1"},
        {"PassportFrame.Adjust", "LevelsPanel", "0"},
        {"PassportFrame.Adjust", "ColBalancePanel", "0"},
        {"PassportFrame.Adjust", "BrigContrPanel", "0"},
        {"PassportFrame.Adjust", "HslPanel", "0"},
        {"PassportFrame.Adjust", "ImprovePanel", "0"},
        {"PassportFrame.Adjust", "BackgndPanel", "0"},
    };
    // The existence check is separate so that a key written as empty text, such as LastHDPath, is
    // told apart from one never written, whatever readString returns for a missing key.
    for (const KeyText& row : expected) {
        SCOPED_TRACE(row.key);
        EXPECT_TRUE(ini.valueExists(row.section, row.key));
        EXPECT_EQ(ini.readString(row.section, row.key), row.text);
    }
    // These two keys must be absent after a plain start and close, even though ReadFrameSettings
    // reads them.
    EXPECT_FALSE(ini.valueExists("ManagementForm", "CountriesID"));
    EXPECT_FALSE(ini.valueExists("ManagementForm", "ID_Card"));
}

// Stored values are read as the file's conventions say: Booleans true for
// any non-zero whole number, text that is no number gives the default, and
// numbers or names outside their range give the default choice.
TEST(FrameSettings, OddStoredValues)
{
    ScopedDataHome home;
    ForceAppDataFolder();
    {
        // The block ends only after save(), so the file is on disk before it is read back.
        platform::IniFile ini(SettingsFilePath());
        const KeyText stored[] = {
            {"TImgSelFrame", "SelectionMode", "7"},
            {"TImgSelFrame", "LastSrcType", "9"},
            {"TImgSelFrame", "ClearFolders", "-3"},
            {"TImgSelFrame", "SubFolders", "2"},
            {"TImgSelFrame", "PanelColumnRightWidth", "wide"},
            {"TImgSelFrame.ImgFilters", "imfJpg", "0"},
            {"TImgSelFrame.ImgFilters", "imfTif", "yes"},
            {"TImgSelFrame.ImgFilters", "imfPsd", "0"},
            {"TImgSelFrame.ImgFilters", "imfPng", "0"},
            {"imgselframe", "lastsrctype", "9"}, // names compare case-insensitively
            {"PassportFrame", "SortBy", "iesbSize"},
            {"PassportFrame", "SortAscending", "0"},
            {"ManagementForm", "ID_Card", "12"},
            {"ManagementForm", "CountriesID", "3"},
            {"PassportFrame.AdjustFrame", "BackgndColor", "255"},
        };
        for (const KeyText& row : stored)
            ini.writeString(row.section, row.key, row.text);
        ini.save();
    }
    // Defaults are filled first, because every unusable stored value falls back to what is already
    // in the struct.
    TBrisoltFrameSettings settings = DefaultFrameSettings();
    ReadFrameSettings(platform::IniFile(SettingsFilePath()), settings);
    // ClearFolders "-3" and SubFolders "2" are both non-zero, so both read as true.
    EXPECT_TRUE(settings.ClearFolders);
    EXPECT_TRUE(settings.SubFolders);
    // "wide" is no number, so the default 335 stays.
    EXPECT_EQ(settings.PanelColumnRightWidth, 335);
    // imfJpg, imfPsd and imfPng are stored as "0"; imfTif's "yes" is no number and keeps its
    // default of 1, so only Tif remains.
    EXPECT_EQ(settings.ImgFilters, (TImgFltSet{TImgFlt::imfTif}));
    // Both keys are read into the settings although a first close never writes them.
    EXPECT_EQ(settings.ID_Card, 12);
    EXPECT_EQ(settings.CountriesID, 3);
    // The stored 255 is 0xFF, so the colour is 0x0000FF.
    EXPECT_EQ(settings.Adjust.BackgndColor, TColor(0x0000FF));

    // The frame is built without Initialize and still shows the stored values: SelectionMode 7
    // falls back to single-picture mode on page 0, LastSrcType 9 to the hard disk, and the
    // unaccepted SortBy name to file name.
    TBrisoltFrame frame(nullptr, RootOnly);
    EXPECT_EQ(frame.SelectionMode(), TSelectionMode::smSinglePict);
    EXPECT_EQ(testsupport::Named<QStackedWidget>(frame, "CenterPageControl")->currentIndex(), 0);
    EXPECT_EQ(frame.SrcType(), TImgSrcType::istHD);
    EXPECT_EQ(frame.SortBy(), TThumbSortBy::iesbFilename);
    EXPECT_FALSE(frame.SortAscending());
    // SortAscending "0" shows as the direction button pressed, which means descending.
    EXPECT_TRUE(testsupport::Named<TSmartButton>(frame.SourcesPanel(), "OrderByDirBtn")->Down());
    EXPECT_EQ(frame.ImageFilter(), (TImgFltSet{TImgFlt::imfTif}));
    // The rule's ID and country come from the ManagementForm keys.
    EXPECT_EQ(frame.IDInfo().ID, 12);
    EXPECT_EQ(frame.IDInfo().CountryID, 3);
}

// Every value that is both read and written comes back as it was saved.
TEST(FrameSettings, RoundTrip)
{
    TBrisoltFrameSettings saved;
    saved.PanelColumnLeftWidth = 310;
    saved.PanelColumnRightWidth = 360;
    saved.SelectionMode = 1;
    // The paths and names hold "=", ";", "#" and ",", which ini lines use as separators or comment
    // marks, so the write must keep them as part of the value.
    saved.LastHDPath = "/home/anna/Pictures/2024 = summer";
    saved.LastCardPath = "/media/anna/CARD/DCIM";
    saved.LastUSBPath = "/media/anna/STICK;photos";
    saved.LastSrcType = 3;
    saved.ClearFolders = false;
    saved.SubFolders = true;
    saved.ImgFilters = TImgFltSet{TImgFlt::imfPsd, TImgFlt::imfPng};
    saved.ID_Layout = 17;
    saved.ExportPathRoot = "/srv/export";
    saved.ExportFileName = "Order#0042";
    saved.ExportSingleEnabled = false;
    saved.ExportMultiEnabled = false;
    saved.SelectedPrinter = "Counter, first floor";
    saved.SelectedPaper = "10x15";
    saved.Adjust = {1, -2, 3, -4, 5, -6, 7, 0x00ABCDEF, 8, true, true, false, true, false, true, false};
    saved.SortBy = "iesbEditDate";
    saved.SortAscending = false;

    QTemporaryDir dir;
    {
        // The file is saved before the block ends so that the second IniFile reads what was
        // written.
        platform::IniFile ini(dir.filePath("Vorlane.ini"));
        WriteFrameSettings(ini, saved);
        ini.save();
    }
    TBrisoltFrameSettings read;
    ReadFrameSettings(platform::IniFile(dir.filePath("Vorlane.ini")), read);
    // These two fields are copied across so that the comparison covers only values that both
    // WriteFrameSettings and ReadFrameSettings handle.
    read.ThumbSize = saved.ThumbSize;
    read.LastSrcPath = saved.LastSrcPath;
    // The whole struct is compared at once, so a field that is lost in either direction fails
    // here.
    EXPECT_EQ(read, saved);
}

// The frame applies what it read and saves it back at close unchanged.
TEST(FrameSettings, FrameKeepsWhatItRead)
{
    ScopedDataHome home;
    ForceAppDataFolder();
    QTemporaryDir pictures;
    // The stored settings start from the defaults, so the comparison after close involves only the
    // fields changed here.
    TBrisoltFrameSettings stored = DefaultFrameSettings();
    stored.SelectionMode = 1;
    stored.LastHDPath = pictures.path();
    stored.ClearFolders = false;
    stored.SubFolders = true;
    stored.ImgFilters = TImgFltSet{TImgFlt::imfJpg, TImgFlt::imfPng};
    stored.ID_Layout = 4;
    stored.SelectedPrinter = "PDF";
    stored.SortBy = "iesbEditDate";
    stored.SortAscending = false;
    stored.Adjust.CompareOriginal = true;
    stored.Adjust.Hue = 12;
    {
        platform::IniFile ini(SettingsFilePath());
        WriteFrameSettings(ini, stored);
        ini.save();
    }
    {
        // The frame is destroyed at the end of this block, and that close saves the settings that
        // are compared below.
        TBrisoltFrame frame(nullptr, RootOnly);
        EXPECT_EQ(frame.SelectionMode(), TSelectionMode::smComparePict);
        // SelectionMode 1 is comparison mode, which shows page 1 and hides the right column.
        EXPECT_EQ(testsupport::Named<QStackedWidget>(frame, "CenterPageControl")->currentIndex(), 1);
        EXPECT_TRUE(testsupport::Named<QWidget>(frame, "RightPanel")->isHidden());
        EXPECT_EQ(frame.SortBy(), TThumbSortBy::iesbEditDate);
        // The hard-disk tree selects the stored LastHDPath.
        EXPECT_EQ(frame.SourcesPanel()->PathShellTree()->selectedFolder(), pictures.path());
    }
    TBrisoltFrameSettings again = DefaultFrameSettings();
    ReadFrameSettings(platform::IniFile(SettingsFilePath()), again);
    // The reread struct must equal what was stored. Its LastSrcPath is still the default empty
    // text although the file now holds the picture folder, so ReadFrameSettings does not read that
    // key.
    EXPECT_EQ(again, stored);
    // At close the frame writes the folder selected in the tree as LastSrcPath.
    EXPECT_EQ(platform::IniFile(SettingsFilePath()).readString("TImgSelFrame", "LastSrcPath"), pictures.path());
}
