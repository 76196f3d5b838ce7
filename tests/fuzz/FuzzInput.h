#pragma once
// Shared by the fuzz targets: the input written to a file, because the readers
// under test take file names, and a Qt application object for the readers
// that need one.
#include "platform/data/Database.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QString>
#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <unistd.h>

namespace fuzzing {

inline void startQt()
{
    static int argc = 1;
    static char name[] = "fuzz";
    static char* argv[] = {name, nullptr};
    static QCoreApplication app(argc, argv);
}

// A file of this process holding the input; rewritten for every input.
inline QString inputFile(const uint8_t* data, size_t size, const char* extension)
{
    const QString path = QDir::tempPath() + QStringLiteral("/vorlane-fuzz-%1%2").arg(::getpid()).arg(QLatin1String(extension));
    QFile file(path);
    if (file.open(QIODevice::WriteOnly | QIODevice::Truncate))
        file.write(reinterpret_cast<const char*>(data), qint64(size));
    return path;
}

// Removes what SQLite may have left beside a database file (a journal, a
// write-ahead log), so that no input is read together with an earlier one's.
inline void removeDatabaseSidecars(const QString& path)
{
    for (const char* suffix : {"-journal", "-wal", "-shm"})
        QFile::remove(path + QLatin1String(suffix));
}

// An input that begins with this line is an SQL script (see databaseFromScript);
// any other is the database file itself.
inline bool isScript(const uint8_t* data, size_t size)
{
    static const char marker[] = "--sql\n";
    return size >= sizeof marker - 1 && std::equal(marker, marker + sizeof marker - 1, data);
}

// A database file built by running the input as an SQL script, so that the
// readers meet odd schemas and values rather than only damaged pages. A script
// that could reach another file (ATTACH, VACUUM INTO) is cut short; a refused
// statement ends the script with the file as built so far.
inline void databaseFromScript(const QString& path, const uint8_t* data, size_t size)
{
    QFile::remove(path);
    removeDatabaseSidecars(path);
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly))
        return;
    file.close();
    const QString script = QString::fromUtf8(reinterpret_cast<const char*>(data), qsizetype(size));
    const auto mentions = [&script](const char* word) { return script.contains(QLatin1String(word), Qt::CaseInsensitive); };
    if (mentions("ATTACH") || (mentions("VACUUM") && mentions("INTO")))
        return;
    try {
        const platform::Database database = platform::Database::Open(path);
        database.setStatementTimeLimit(2000);
        database.execScript(script);
    } catch (const platform::DatabaseError&) {
    }
}

} // namespace fuzzing
