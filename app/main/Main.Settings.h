#pragma once
// The program's settings: the settings file, named here and nowhere else, and
// every table of settings the program keeps in it. Each table is one plain
// record read and written through one list of (section, key, field, default),
// so that reading and writing cannot drift apart. Booleans are written 1/0 and
// read true for any non-zero whole number; a missing or unreadable value gives
// the default. No window opens the file itself: each loads and saves its
// record here.
//
// Every concern of the application may include this header; it includes
// nothing of theirs.
#include "kit/Brisolt.Common.h"
#include "kit/SettingsTable.h"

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

// The settings file in the data folder.
inline constexpr char kSettingsFileName[] = "Vorlane.ini";
QString SettingsFilePath();

// Reads the table's fields from the settings file; without the file every
// field takes its default.
void LoadSettingsTable(const SettingsTable& table);
// Writes the table's fields into a copy of the settings file, which then
// replaces the old file in one step: a crash or a full disk leaves it whole.
void SaveSettingsTable(const SettingsTable& table);

// ---- The work area ----

// The values a first start uses (no settings file).
TBrisoltFrameSettings DefaultFrameSettings();
// The defaults overlaid with what the settings file holds.
TBrisoltFrameSettings LoadFrameSettings();
void SaveFrameSettings(const TBrisoltFrameSettings& settings);

// Reads every key that is read; keys that are written only keep their values
// in settings.
void ReadFrameSettings(const platform::IniFile& ini, TBrisoltFrameSettings& settings);
// Writes every key that is written (into the ini's memory; the caller saves).
void WriteFrameSettings(platform::IniFile& ini, const TBrisoltFrameSettings& settings);

// ---- The rules selector: the country and document type chosen last ----

struct TRulesSelectorSettings {
    int CountriesID = 0;
    int ID_Card = -1;
};
TRulesSelectorSettings LoadRulesSelectorSettings();
// Writes the country always, and the document type only when withRule: the
// work area starts with the rule named there.
void SaveRulesSelectorSettings(const TRulesSelectorSettings& settings, bool withRule);

// ---- The main window: language and home page ("Main") ----

// The language chosen last; 0 without the file or the key.
int ReadLanguageSetting();
void WriteLanguageSetting(int language);
// The home page the settings name; empty when they name none.
QString ReadHomePageSetting();

// ---- Updates: the server and the publisher's key ("Update") ----

struct TUpdateSettings {
    QString Server;
    // The publisher's public key, base64.
    QString PublicKey;
};
// The settings file's values, defaults where it has none.
TUpdateSettings ReadUpdateSettings(const TUpdateSettings& defaults);
