/*
 * Reads and writes the frame's settings in an INI file through one table that pairs each section
 * and key with the value it fills. Each row holds a pointer to a member of the frame settings or
 * of their Adjust part, or a FilterBit whose key stands for one kind in the ImgFilters set, and
 * std::visit picks the matching read or write. A direction mask lets a row be only read or only
 * written. Each read passes the field's current value as its default, so values set beforehand,
 * such as those DefaultFrameSettings gives, are what a missing key leaves in place.
 */
#include "app/Brisolt.FrameSettings.h"

#include "platform/data/IniFile.h"

#include <QCoreApplication>
#include <variant>

namespace {

// Marks a row whose key is one member of the ImgFilters set rather than a struct field.
struct FilterBit {
    TImgFlt kind;
};
using Field = std::variant<int TBrisoltFrameSettings::*, bool TBrisoltFrameSettings::*, QString TBrisoltFrameSettings::*,
                           int TAdjustPanelSettings::*, bool TAdjustPanelSettings::*, TColor TAdjustPanelSettings::*,
                           FilterBit>;

// A bit mask: Both is Read | Write, and each loop tests only its own bit.
enum Direction : unsigned { Read = 1, Write = 2, Both = 3 };

// One table row; direction is Both when an entry gives only three values.
struct Setting {
    const char* section;
    const char* key;
    Field field;
    unsigned direction = Both;
};

using S = TBrisoltFrameSettings;
using A = TAdjustPanelSettings;

// Section names shared by several rows; the frame settings and their Adjust part are spread over
// these sections.
constexpr const char* kSel = "TImgSelFrame";
constexpr const char* kFilters = "TImgSelFrame.ImgFilters";
constexpr const char* kPassport = "PassportFrame";
constexpr const char* kAdjustValues = "PassportFrame.AdjustFrame";
constexpr const char* kAdjustPanels = "PassportFrame.Adjust";

// In the order the file is read and written.
const Setting kSettings[] = {
    {kSel, "PanelColumnLeftWidth", &S::PanelColumnLeftWidth},
    {kSel, "PanelColumnRightWidth", &S::PanelColumnRightWidth},
    {kSel, "SelectionMode", &S::SelectionMode},
    {kSel, "ThumbSize", &S::ThumbSize, Write},
    {kSel, "LastHDPath", &S::LastHDPath},
    {kSel, "LastCardPath", &S::LastCardPath},
    {kSel, "LastUSBPath", &S::LastUSBPath},
    {kSel, "LastSrcType", &S::LastSrcType},
    {kSel, "LastSrcPath", &S::LastSrcPath, Write},
    {kSel, "ClearFolders", &S::ClearFolders},
    {kSel, "SubFolders", &S::SubFolders},
    {kFilters, "imfJpg", FilterBit{TImgFlt::imfJpg}},
    {kFilters, "imfTif", FilterBit{TImgFlt::imfTif}},
    {kFilters, "imfPsd", FilterBit{TImgFlt::imfPsd}},
    {kFilters, "imfPng", FilterBit{TImgFlt::imfPng}},
    {"ManagementForm", "CountriesID", &S::CountriesID, Read},
    {"ManagementForm", "ID_Card", &S::ID_Card, Read},
    {kPassport, "ID_Layout", &S::ID_Layout},
    {kPassport, "ExportPathRoot", &S::ExportPathRoot},
    {kPassport, "ExportFileName", &S::ExportFileName},
    {kPassport, "ExportSingleEnabled", &S::ExportSingleEnabled},
    {kPassport, "ExportMultiEnabled", &S::ExportMultiEnabled},
    {kPassport, "SelectedPrinter", &S::SelectedPrinter},
    {kPassport, "SelectedPaper", &S::SelectedPaper},
    {kAdjustValues, "Cyan", &A::Cyan},
    {kAdjustValues, "Magenta", &A::Magenta},
    {kAdjustValues, "Yellow", &A::Yellow},
    {kAdjustValues, "Brightness", &A::Brightness},
    {kAdjustValues, "Contrast", &A::Contrast},
    {kAdjustValues, "Hue", &A::Hue},
    {kAdjustValues, "Saturation", &A::Saturation},
    {kAdjustValues, "BackgndColor", &A::BackgndColor},
    {kAdjustValues, "Lightness", &A::Lightness},
    {kAdjustValues, "CompareOriginal", &A::CompareOriginal},
    {kPassport, "SortBy", &S::SortBy},
    {kPassport, "SortAscending", &S::SortAscending},
    {kAdjustPanels, "LevelsPanel", &A::LevelsPanel},
    {kAdjustPanels, "ColBalancePanel", &A::ColBalancePanel},
    {kAdjustPanels, "BrigContrPanel", &A::BrigContrPanel},
    {kAdjustPanels, "HslPanel", &A::HslPanel},
    {kAdjustPanels, "ImprovePanel", &A::ImprovePanel},
    {kAdjustPanels, "BackgndPanel", &A::BackgndPanel},
};

// Merges the lambdas into one visitor for std::visit; the braces build it by aggregate deduction.
template <class... Ts>
struct Overloaded : Ts... {
    using Ts::operator()...;
};

// The variant's active alternative decides whether the key goes to the frame struct, its Adjust
// member or the filter set.
void readOne(const platform::IniFile& ini, const Setting& setting, S& values)
{
    // The table's names are plain ASCII, converted here to QString for the INI calls.
    const QString section = QLatin1String(setting.section);
    const QString key = QLatin1String(setting.key);
    std::visit(Overloaded{
                   [&](int S::*field) { values.*field = ini.readInteger(section, key, values.*field); },
                   [&](bool S::*field) { values.*field = ini.readBool(section, key, values.*field); },
                   [&](QString S::*field) { values.*field = ini.readString(section, key, values.*field); },
                   [&](int A::*field) { values.Adjust.*field = ini.readInteger(section, key, values.Adjust.*field); },
                   [&](bool A::*field) { values.Adjust.*field = ini.readBool(section, key, values.Adjust.*field); },
                   [&](TColor A::*field) {
                       // TColor is kept in the file as a plain integer, so it passes through int
                       // on the way in and out.
                       values.Adjust.*field = TColor(ini.readInteger(section, key, int(values.Adjust.*field)));
                   },
                   [&](FilterBit bit) {
                       // The bit's present state is the default; true includes the kind and false
                       // excludes it, so the file can clear a filter as well as set one.
                       if (ini.readBool(section, key, values.ImgFilters.contains(bit.kind)))
                           values.ImgFilters.include(bit.kind);
                       else
                           values.ImgFilters.exclude(bit.kind);
                   },
               },
               setting.field);
}

// Mirrors readOne with the same visitor shape, writing each field instead of reading it.
void writeOne(platform::IniFile& ini, const Setting& setting, const S& values)
{
    const QString section = QLatin1String(setting.section);
    const QString key = QLatin1String(setting.key);
    std::visit(Overloaded{
                   [&](int S::*field) { ini.writeInteger(section, key, values.*field); },
                   [&](bool S::*field) { ini.writeBool(section, key, values.*field); },
                   [&](QString S::*field) { ini.writeString(section, key, values.*field); },
                   [&](int A::*field) { ini.writeInteger(section, key, values.Adjust.*field); },
                   [&](bool A::*field) { ini.writeBool(section, key, values.Adjust.*field); },
                   [&](TColor A::*field) { ini.writeInteger(section, key, int(values.Adjust.*field)); },
                   [&](FilterBit bit) { ini.writeBool(section, key, values.ImgFilters.contains(bit.kind)); },
               },
               setting.field);
}

} // namespace

// Only the export folder and file name get defaults beyond the struct's own; Order#0000 is
// translated under the TBrisoltFrame context.
TBrisoltFrameSettings DefaultFrameSettings()
{
    TBrisoltFrameSettings settings;
    settings.ExportPathRoot = GetPicturesFolder();
    settings.ExportFileName = QCoreApplication::translate("TBrisoltFrame", "Order#0000");
    return settings;
}

// Walks the table in order and skips rows without the Read bit, so ThumbSize and LastSrcPath are
// only ever written.
void ReadFrameSettings(const platform::IniFile& ini, TBrisoltFrameSettings& settings)
{
    for (const Setting& setting : kSettings) {
        if (setting.direction & Read)
            readOne(ini, setting, settings);
    }
}

// Skips rows without the Write bit, so CountriesID and ID_Card in the ManagementForm section are
// read but never written back.
void WriteFrameSettings(platform::IniFile& ini, const TBrisoltFrameSettings& settings)
{
    for (const Setting& setting : kSettings) {
        if (setting.direction & Write)
            writeOne(ini, setting, settings);
    }
}

// No separator is added between folder and file name, so the folder string has to end with its
// own.
QString FrameSettingsFileName()
{
    return GetAppDataFolder() + QStringLiteral("Vorlane.ini");
}
