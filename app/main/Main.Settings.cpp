/*
 * Builds the settings tables for the work area, the rules selector, the language, the home page
 * and the update server, and reads and writes them in the settings file in the data folder. The
 * work area's rows are each tagged for reading, writing or both, and FrameTable keeps only those
 * that match the direction at hand. The filter flags and the background colour pass through a
 * FileForm because the table points at plain fields. Saves force the data folder, fill an IniFile
 * and save it; loads open the file and keep each field's present value where a key is missing.
 */
#include "app/main/Main.Settings.h"

#include "platform/data/IniFile.h"

#include <QCoreApplication>

namespace {

// Bit flags: Both is Read|Write, so a row is kept when its flag and the requested direction share
// a bit. Example: a Write row asked for Read gives 2 & 1 = 0 and is dropped.
enum Direction : unsigned { Read = 1, Write = 2, Both = 3 };

// The record's values that the table cannot point at directly, as the plain
// types the file holds.
struct FileForm {
    bool jpg = true;
    bool tif = true;
    bool psd = true;
    bool png = true;
    int backgndColor = 0;
};

// Pairs each filter kind with its FileForm flag, so the conversions in both directions walk one
// list and cannot disagree.
const std::pair<TImgFlt, bool FileForm::*> kFilterFields[] = {
    {TImgFlt::imfJpg, &FileForm::jpg},
    {TImgFlt::imfTif, &FileForm::tif},
    {TImgFlt::imfPsd, &FileForm::psd},
    {TImgFlt::imfPng, &FileForm::png},
};

FileForm ToFileForm(const TBrisoltFrameSettings& settings)
{
    FileForm form;
    // A flag is true exactly when the set holds that kind.
    for (const auto& [kind, field] : kFilterFields)
        form.*field = settings.ImgFilters.contains(kind);
    form.backgndColor = int(settings.Adjust.BackgndColor);
    return form;
}

void FromFileForm(const FileForm& form, TBrisoltFrameSettings& settings)
{
    for (const auto& [kind, field] : kFilterFields) {
        // Each kind is included or excluded explicitly, so the file replaces the whole set: a
        // false flag removes a kind that was on by default.
        if (form.*field)
            settings.ImgFilters.include(kind);
        else
            settings.ImgFilters.exclude(kind);
    }
    settings.Adjust.BackgndColor = TColor(form.backgndColor);
}

template <typename T>
QVariant Default(const T& value)
{
    // Wraps the field's present value, so the default a read falls back on is whatever the record
    // held before reading.
    return QVariant::fromValue(value);
}

// Every key in the order the file is read and written; the fields' present
// values are the defaults a read falls back on.
SettingsTable FrameTable(TBrisoltFrameSettings& s, FileForm& f, Direction direction)
{
    const QString sel = QStringLiteral("TImgSelFrame");
    const QString filters = QStringLiteral("TImgSelFrame.ImgFilters");
    const QString management = QStringLiteral("ManagementForm");
    const QString passport = QStringLiteral("PassportFrame");
    const QString values = QStringLiteral("PassportFrame.AdjustFrame");
    const QString panels = QStringLiteral("PassportFrame.Adjust");
    // Short alias so that the adjust rows stay on one line; the rows still point into s.
    TAdjustPanelSettings& a = s.Adjust;
    const struct {
        Setting row;
        Direction direction;
    } rows[] = {
        {{sel, "PanelColumnLeftWidth", &s.PanelColumnLeftWidth, Default(s.PanelColumnLeftWidth)}, Both},
        {{sel, "PanelColumnRightWidth", &s.PanelColumnRightWidth, Default(s.PanelColumnRightWidth)}, Both},
        {{sel, "SelectionMode", &s.SelectionMode, Default(s.SelectionMode)}, Both},
        // Written for other tools; every start takes the slider's own position.
        {{sel, "ThumbSize", &s.ThumbSize, Default(s.ThumbSize)}, Write},
        {{sel, "LastHDPath", &s.LastHDPath, Default(s.LastHDPath)}, Both},
        {{sel, "LastCardPath", &s.LastCardPath, Default(s.LastCardPath)}, Both},
        {{sel, "LastUSBPath", &s.LastUSBPath, Default(s.LastUSBPath)}, Both},
        {{sel, "LastSrcType", &s.LastSrcType, Default(s.LastSrcType)}, Both},
        {{sel, "LastSrcPath", &s.LastSrcPath, Default(s.LastSrcPath)}, Write},
        {{sel, "ClearFolders", &s.ClearFolders, Default(s.ClearFolders)}, Both},
        {{sel, "SubFolders", &s.SubFolders, Default(s.SubFolders)}, Both},
        {{filters, "imfJpg", &f.jpg, Default(f.jpg)}, Both},
        {{filters, "imfTif", &f.tif, Default(f.tif)}, Both},
        {{filters, "imfPsd", &f.psd, Default(f.psd)}, Both},
        {{filters, "imfPng", &f.png, Default(f.png)}, Both},
        // The rules editor writes these two.
        {{management, "CountriesID", &s.CountriesID, Default(s.CountriesID)}, Read},
        {{management, "ID_Card", &s.ID_Card, Default(s.ID_Card)}, Read},
        {{passport, "ID_Layout", &s.ID_Layout, Default(s.ID_Layout)}, Both},
        {{passport, "ExportPathRoot", &s.ExportPathRoot, Default(s.ExportPathRoot)}, Both},
        {{passport, "ExportFileName", &s.ExportFileName, Default(s.ExportFileName)}, Both},
        {{passport, "ExportSingleEnabled", &s.ExportSingleEnabled, Default(s.ExportSingleEnabled)}, Both},
        {{passport, "ExportMultiEnabled", &s.ExportMultiEnabled, Default(s.ExportMultiEnabled)}, Both},
        {{passport, "SelectedPrinter", &s.SelectedPrinter, Default(s.SelectedPrinter)}, Both},
        {{passport, "SelectedPaper", &s.SelectedPaper, Default(s.SelectedPaper)}, Both},
        {{values, "Cyan", &a.Cyan, Default(a.Cyan)}, Both},
        {{values, "Magenta", &a.Magenta, Default(a.Magenta)}, Both},
        {{values, "Yellow", &a.Yellow, Default(a.Yellow)}, Both},
        {{values, "Brightness", &a.Brightness, Default(a.Brightness)}, Both},
        {{values, "Contrast", &a.Contrast, Default(a.Contrast)}, Both},
        {{values, "Hue", &a.Hue, Default(a.Hue)}, Both},
        {{values, "Saturation", &a.Saturation, Default(a.Saturation)}, Both},
        {{values, "BackgndColor", &f.backgndColor, Default(f.backgndColor)}, Both},
        {{values, "Lightness", &a.Lightness, Default(a.Lightness)}, Both},
        {{values, "CompareOriginal", &a.CompareOriginal, Default(a.CompareOriginal)}, Both},
        {{passport, "SortBy", &s.SortBy, Default(s.SortBy)}, Both},
        {{passport, "SortAscending", &s.SortAscending, Default(s.SortAscending)}, Both},
        {{panels, "LevelsPanel", &a.LevelsPanel, Default(a.LevelsPanel)}, Both},
        {{panels, "ColBalancePanel", &a.ColBalancePanel, Default(a.ColBalancePanel)}, Both},
        {{panels, "BrigContrPanel", &a.BrigContrPanel, Default(a.BrigContrPanel)}, Both},
        {{panels, "HslPanel", &a.HslPanel, Default(a.HslPanel)}, Both},
        {{panels, "ImprovePanel", &a.ImprovePanel, Default(a.ImprovePanel)}, Both},
        {{panels, "BackgndPanel", &a.BackgndPanel, Default(a.BackgndPanel)}, Both},
    };
    SettingsTable table;
    // Rows keep their listed order after filtering, so the file's key order is the same for
    // reading and writing.
    for (const auto& entry : rows) {
        if (entry.direction & direction)
            table.push_back(entry.row);
    }
    return table;
}

} // namespace

TBrisoltFrameSettings DefaultFrameSettings()
{
    TBrisoltFrameSettings settings;
    settings.ExportPathRoot = GetPicturesFolder();
    // The name follows whatever translation is loaded when this runs.
    settings.ExportFileName = QCoreApplication::translate("TBrisoltFrame", "Order#0000");
    return settings;
}

void ReadFrameSettings(const platform::IniFile& ini, TBrisoltFrameSettings& settings)
{
    // The form is filled from settings first, so that missing keys keep the current filters and
    // colour, and it is copied back only after the read.
    FileForm form = ToFileForm(settings);
    // Only Read rows are used, so write-only keys such as ThumbSize and LastSrcPath keep their
    // values in settings.
    ReadSettings(ini, FrameTable(settings, form, Read));
    FromFileForm(form, settings);
}

void WriteFrameSettings(platform::IniFile& ini, const TBrisoltFrameSettings& settings)
{
    // A copy because the table's rows point at fields they may change, which a const reference
    // cannot give.
    TBrisoltFrameSettings copy = settings;
    FileForm form = ToFileForm(copy);
    WriteSettings(ini, FrameTable(copy, form, Write));
}

TBrisoltFrameSettings LoadFrameSettings()
{
    // Defaults first, so that a missing file or key leaves the first-start value in place.
    TBrisoltFrameSettings settings = DefaultFrameSettings();
    ReadFrameSettings(platform::IniFile(SettingsFilePath()), settings);
    return settings;
}

void SaveFrameSettings(const TBrisoltFrameSettings& settings)
{
    ForceAppDataFolder();
    platform::IniFile ini(SettingsFilePath());
    WriteFrameSettings(ini, settings);
    ini.save();
}

QString SettingsFilePath()
{
    // The folder and the name are joined with no separator between them, so GetAppDataFolder's
    // result must end in one.
    return GetAppDataFolder() + QLatin1String(kSettingsFileName);
}

void LoadSettingsTable(const SettingsTable& table)
{
    ReadSettings(platform::IniFile(SettingsFilePath()), table);
}

void SaveSettingsTable(const SettingsTable& table)
{
    ForceAppDataFolder();
    platform::IniFile ini(SettingsFilePath());
    WriteSettings(ini, table);
    ini.save();
}

namespace {

// The document type last, so that a save without it can leave it out.
SettingsTable RulesSelectorTable(TRulesSelectorSettings& s)
{
    // ID_Card is the last row, so that pop_back in SaveRulesSelectorSettings drops exactly it. Its
    // default of -1 matches the record's.
    const QString section = QStringLiteral("ManagementForm");
    return {{section, QStringLiteral("CountriesID"), &s.CountriesID, 0},
            {section, QStringLiteral("ID_Card"), &s.ID_Card, -1}};
}

const QString kMainSection = QStringLiteral("Main");
const QString kUpdateSection = QStringLiteral("Update");

} // namespace

TRulesSelectorSettings LoadRulesSelectorSettings()
{
    TRulesSelectorSettings settings;
    LoadSettingsTable(RulesSelectorTable(settings));
    return settings;
}

void SaveRulesSelectorSettings(const TRulesSelectorSettings& settings, bool withRule)
{
    TRulesSelectorSettings copy = settings;
    SettingsTable table = RulesSelectorTable(copy);
    // Without withRule only CountriesID is written, and any ID_Card already in the file stays as
    // it was.
    if (!withRule)
        table.pop_back();
    SaveSettingsTable(table);
}

int ReadLanguageSetting()
{
    // Stays 0 when the file or the key is missing, since 0 is also the row's default.
    int language = 0;
    LoadSettingsTable({{kMainSection, QStringLiteral("Language"), &language, 0}});
    return language;
}

void WriteLanguageSetting(int language)
{
    SaveSettingsTable({{kMainSection, QStringLiteral("Language"), &language, 0}});
}

QString ReadHomePageSetting()
{
    QString page;
    LoadSettingsTable({{kMainSection, QStringLiteral("HomePage"), &page, QString()}});
    // Trimmed so that spaces around an address do not count, and a value of only spaces reads as
    // empty.
    return page.trimmed();
}

TUpdateSettings ReadUpdateSettings(const TUpdateSettings& defaults)
{
    // Starts from the defaults so that a field the file lacks keeps its default value, which is
    // also the row's fallback.
    TUpdateSettings settings = defaults;
    LoadSettingsTable({{kUpdateSection, QStringLiteral("Server"), &settings.Server, defaults.Server},
                       {kUpdateSection, QStringLiteral("PublicKey"), &settings.PublicKey, defaults.PublicKey}});
    return settings;
}
