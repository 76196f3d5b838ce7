#pragma once
// Shared by the fuzz targets: the input written to a file, because the readers
// under test take file names, and a Qt application object for the readers
// that need one.
#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QString>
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

} // namespace fuzzing
