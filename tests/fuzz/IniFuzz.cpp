// The ini reader on any bytes: what it reads, it writes back and reads again
// unchanged, and a file saved without changes keeps every byte.
#include "FuzzInput.h"
#include "platform/Exception.h"
#include "platform/data/IniFile.h"

#include <QFile>

extern "C" int LLVMFuzzerInitialize(int*, char***)
{
    fuzzing::startQt();
    return 0;
}

namespace {

QList<QStringList> contents(const platform::IniFile& ini)
{
    QList<QStringList> all;
    for (const QString& section : ini.sections())
        for (const QString& key : ini.keys(section))
            all.append({section, key, ini.readString(section, key)});
    return all;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    const QString path = fuzzing::inputFile(data, size, ".ini");
    const platform::IniFile first(path);
    const QList<QStringList> read = contents(first);
    try {
        first.save();
    } catch (const platform::Exception&) {
        return 0;
    }
    QFile saved(path);
    if (!saved.open(QIODevice::ReadOnly) || saved.readAll() != QByteArray(reinterpret_cast<const char*>(data), qsizetype(size)))
        __builtin_trap(); // saved unchanged, yet some byte differs
    saved.close();
    platform::IniFile changed(path);
    changed.writeString(QStringLiteral("Fuzz"), QStringLiteral("Key"), QStringLiteral("line\nbreak"));
    try {
        changed.save();
    } catch (const platform::Exception&) {
        return 0;
    }
    const platform::IniFile again(path);
    if (again.readString(QStringLiteral("Fuzz"), QStringLiteral("Key")) != QStringLiteral("line\nbreak"))
        __builtin_trap();
    QList<QStringList> before = read;
    before.removeIf([](const QStringList& row) { return row[0].compare(QStringLiteral("Fuzz"), Qt::CaseInsensitive) == 0; });
    QList<QStringList> after = contents(again);
    after.removeIf([](const QStringList& row) { return row[0].compare(QStringLiteral("Fuzz"), Qt::CaseInsensitive) == 0; });
    if (after != before)
        __builtin_trap(); // a change to one section lost or altered another
    return 0;
}
