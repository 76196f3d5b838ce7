// The record of a photo-and-sheet replacement on any bytes, as a planted or
// damaged file on a memory stick would hold it: the clean-up of the export
// folder reads it and may put files back, but only files of that folder, and
// it never makes a name the folder did not hold nor touches a file outside.
#include "FuzzInput.h"
#include "platform/data/FileReplacement.h"

#include <QByteArray>
#include <QDir>
#include <QFile>
#include <QSet>
#include <QString>
#include <sys/stat.h>
#include <unistd.h>

extern "C" int LLVMFuzzerInitialize(int*, char***)
{
    fuzzing::startQt();
    return 0;
}

namespace {

const QString kOutsideContent = QStringLiteral("outside");

QString root()
{
    return QDir::tempPath() + QStringLiteral("/vorlane-fuzz-pair-%1").arg(::getpid());
}

void writeFile(const QString& path, const QByteArray& content)
{
    QFile file(path);
    if (file.open(QIODevice::WriteOnly | QIODevice::Truncate))
        file.write(content);
}

// An export folder with a photo and a sheet, files kept aside for both, one
// link leading out of the folder and a file of that outside folder.
QString plantedFolder()
{
    QDir(root()).removeRecursively();
    const QString folder = root() + QStringLiteral("/export");
    const QString outside = root() + QStringLiteral("/outside");
    QDir().mkpath(folder);
    QDir().mkpath(outside);
    writeFile(outside + QStringLiteral("/keep.jpg"), kOutsideContent.toUtf8());
    for (const char* name : {"photo.jpg", "sheet.jpg", ".photo.jpg.~vorlane-AAAAAA", ".sheet.jpg.~vorlane-BBBBBB",
                             ".link.jpg.~vorlane-DDDDDD"})
        writeFile(folder + QLatin1Char('/') + QLatin1String(name), name);
    QFile::link(outside + QStringLiteral("/keep.jpg"), folder + QStringLiteral("/link.jpg"));
    return folder;
}

QSet<QString> names(const QString& folder)
{
    const QStringList entries = QDir(folder).entryList(QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot);
    return QSet<QString>(entries.begin(), entries.end());
}

// The input with "INODE" standing for the photo's file number and "LINKNODE"
// for the link's, so that inputs can name the files the folder holds.
QByteArray recordFrom(const uint8_t* data, size_t size, const QString& folder)
{
    const auto inode = [&folder](const char* name) {
        struct stat info {};
        ::lstat(QFile::encodeName(folder + QLatin1Char('/') + QLatin1String(name)).constData(), &info);
        return QByteArray::number(quint64(info.st_ino));
    };
    return QByteArray(reinterpret_cast<const char*>(data), qsizetype(size))
        .replace("LINKNODE", inode("link.jpg"))
        .replace("INODE", inode("photo.jpg"));
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    const QString folder = plantedFolder();
    writeFile(folder + QStringLiteral("/.photo.jpg.~vorlane-CCCCCC.pair"), recordFrom(data, size, folder));
    const QSet<QString> before = names(folder);
    platform::RemoveStaleReplacements(platform::OpenedFolder::Open(folder));
    if (!before.contains(names(folder)))
        __builtin_trap(); // a name the folder did not hold
    if (names(root()) != QSet<QString>{QStringLiteral("export"), QStringLiteral("outside")} ||
        names(root() + QStringLiteral("/outside")) != QSet<QString>{QStringLiteral("keep.jpg")})
        __builtin_trap(); // something changed outside the folder
    QFile kept(root() + QStringLiteral("/outside/keep.jpg"));
    if (!kept.open(QIODevice::ReadOnly) || kept.readAll() != kOutsideContent.toUtf8())
        __builtin_trap();
    return 0;
}
