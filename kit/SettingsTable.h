#pragma once
// Settings as a table: each row names a section and key of the settings file,
// the field that holds the value and the value it takes when the file has none
// (or one that does not read as the field's type). Reading and writing go
// through the same table, so the two cannot drift apart.
#include <QString>
#include <QVariant>
#include <functional>
#include <variant>
#include <vector>

namespace platform {
class IniFile;
}

using SettingField = std::variant<bool*, int*, double*, QString*>;

struct Setting {
    QString section;
    QString key;
    SettingField field;
    QVariant defaultValue;
};

using SettingsTable = std::vector<Setting>;

// Fills a table's fields from the program's settings. The application hands
// one to each module that keeps settings, so that the settings unit alone
// knows the file; a module given none uses the defaults.
using SettingsSource = std::function<void(const SettingsTable&)>;

// Fills every field from the file; a missing or unreadable value gives the
// row's default. Booleans read any non-zero whole number as true.
void ReadSettings(const platform::IniFile& ini, const SettingsTable& table);
// Writes every field into the file (Booleans as 1/0); saving is the caller's.
void WriteSettings(platform::IniFile& ini, const SettingsTable& table);
