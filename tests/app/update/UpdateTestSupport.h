#pragma once
// Shared pieces of the updater's tests: a picture of a folder's files to show
// that nothing was written, and a published update on the test server.
#include "app/update/Update.ControlFile.h"
#include "platform/crypto/Signing.h"

#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QFileInfo>
#include <QMap>

namespace updatetest {

// Every file below folder (name relative to it) with its content; a symbolic
// link shows as "-> target". Files named in ignore are left out.
inline QMap<QString, QByteArray> Snapshot(const QString& folder, const QStringList& ignore = {})
{
    QMap<QString, QByteArray> files;
    QDirIterator it(folder, QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden | QDir::System, QDirIterator::Subdirectories);
    while (it.hasNext()) {
        const QString path = it.next();
        const QString name = QDir(folder).relativeFilePath(path);
        if (ignore.contains(name))
            continue;
        const QFileInfo info(path);
        if (info.isSymLink()) {
            files.insert(name, "-> " + info.symLinkTarget().toUtf8());
        } else if (info.isFile()) {
            QFile file(path);
            file.open(QIODevice::ReadOnly);
            files.insert(name, file.readAll());
        } else {
            files.insert(name, "<folder>");
        }
    }
    return files;
}

inline QByteArray ReadAll(const QString& path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// An update as the server offers it: the control file's content and the
// payloads by server path (below "updates/").
struct Published {
    TUpdateControl control;
    QMap<QString, QByteArray> payloads;

    void add(const QString& source, const QString& target, const QByteArray& content, bool executable = false)
    {
        control.Files.push_back({platform::Sha256(content), content.size(), executable, source, target});
        payloads.insert(source, content);
    }
};

} // namespace updatetest
