#pragma once
// The work area's settings in "Vorlane.ini": one plain record, read and written
// through one table of (section, key, field, default), so that reading and
// writing cannot drift apart. Booleans are written 1/0 and read true for any
// non-zero whole number; a missing or unreadable value gives the default.
#include "kit/Brisolt.Common.h"

#include <QString>

namespace platform {
class IniFile;
}

// Values of the adjust panel kept between runs.
struct TAdjustPanelSettings {
    int Cyan = 0;
    int Magenta = 0;
    int Yellow = 0;
    int Brightness = 0;
    int Contrast = 0;
    int Hue = 0;
    int Saturation = 0;
    TColor BackgndColor = 0xFFFFFF; // $BBGGRR
    int Lightness = 0;
    bool CompareOriginal = false;
    // Open (true) or closed adjust panels.
    bool LevelsPanel = false;
    bool ColBalancePanel = false;
    bool BrigContrPanel = false;
    bool HslPanel = false;
    bool ImprovePanel = false;
    bool BackgndPanel = false;

    friend bool operator==(const TAdjustPanelSettings&, const TAdjustPanelSettings&) = default;
};

struct TBrisoltFrameSettings {
    int PanelColumnLeftWidth = 275;
    int PanelColumnRightWidth = 335;
    int SelectionMode = 0;           // TSelectionMode position
    int ThumbSize = 6;               // written only: every start begins at the slider's own position
    QString LastHDPath;
    QString LastCardPath;
    QString LastUSBPath;
    int LastSrcType = 1;             // TImgSrcType position
    QString LastSrcPath;             // written only
    bool ClearFolders = true;
    bool SubFolders = false;
    TImgFltSet ImgFilters{TImgFlt::imfJpg, TImgFlt::imfTif, TImgFlt::imfPsd, TImgFlt::imfPng};
    int CountriesID = 0;             // read only: the rules editor writes them
    int ID_Card = -1;
    int ID_Layout = -1;
    QString ExportPathRoot;          // default: the user's pictures folder
    QString ExportFileName;          // default: the translated "Order#0000"
    bool ExportSingleEnabled = true;
    bool ExportMultiEnabled = true;
    QString SelectedPrinter;
    QString SelectedPaper;
    TAdjustPanelSettings Adjust;
    QString SortBy = QStringLiteral("iesbFilename");
    bool SortAscending = true;

    friend bool operator==(const TBrisoltFrameSettings&, const TBrisoltFrameSettings&) = default;
};

// The values a first start uses (no settings file).
TBrisoltFrameSettings DefaultFrameSettings();

// Reads every key that is read; keys that are written only keep their values
// in settings.
void ReadFrameSettings(const platform::IniFile& ini, TBrisoltFrameSettings& settings);
// Writes every key that is written (into the ini's memory; the caller saves).
void WriteFrameSettings(platform::IniFile& ini, const TBrisoltFrameSettings& settings);

// The settings file: "Vorlane.ini" in the data folder.
QString FrameSettingsFileName();
