#include "kit/SettingsTable.h"

#include "platform/data/IniFile.h"

namespace {

template <typename... Handlers>
struct Overloaded : Handlers... {
    using Handlers::operator()...;
};
// Clang before 17 does not deduce an aggregate's arguments by itself.
template <typename... Handlers>
Overloaded(Handlers...) -> Overloaded<Handlers...>;

} // namespace

void ReadSettings(const platform::IniFile& ini, const SettingsTable& table)
{
    for (const Setting& row : table) {
        std::visit(Overloaded{
                       [&](bool* field) { *field = ini.readBool(row.section, row.key, row.defaultValue.toBool()); },
                       [&](int* field) { *field = ini.readInteger(row.section, row.key, row.defaultValue.toInt()); },
                       [&](double* field) { *field = ini.readFloat(row.section, row.key, row.defaultValue.toDouble()); },
                       [&](QString* field) {
                           *field = ini.readString(row.section, row.key, row.defaultValue.toString());
                       },
                   },
                   row.field);
    }
}

void WriteSettings(platform::IniFile& ini, const SettingsTable& table)
{
    for (const Setting& row : table) {
        std::visit(Overloaded{
                       [&](bool* field) { ini.writeBool(row.section, row.key, *field); },
                       [&](int* field) { ini.writeInteger(row.section, row.key, *field); },
                       [&](double* field) { ini.writeFloat(row.section, row.key, *field); },
                       [&](QString* field) { ini.writeString(row.section, row.key, *field); },
                   },
                   row.field);
    }
}
