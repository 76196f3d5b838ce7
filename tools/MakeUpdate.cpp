// Builds a signed update for the update server from a folder of files.
//
//   MakeUpdate keygen <secret-key-file>
//       Writes a new secret key (base64) to a file that must not exist yet,
//       readable by its owner only, and prints the matching public key: put it
//       into the program (the "PublicKey" of app/update/Update.Module.cpp).
//   MakeUpdate sign <secret-key-file> <version> <folder> <out-folder> [<whats-new-file>]
//       Makes <out-folder>/Vorlane.inf, signed with the secret key, and copies
//       every file of <folder> to <out-folder>/files/...; upload the whole
//       out-folder as "/updates/" of the update server. A file below
//       <folder>/{CAD}/ is installed into the user's data folder, any other
//       into the program's folder at its path inside <folder>; files the
//       owner may run are installed as programs (mode 755). Each line of the
//       whats-new file becomes a line of "What's new".
//
// The secret key is only ever read from the file named on the command line;
// keep it off the repository and off the update server.
#include "app/update/Update.ControlFile.h"
#include "platform/crypto/Signing.h"

#include <QCoreApplication>
#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QFileInfo>
#include <QSaveFile>
#include <cstdio>

namespace {

const QString kDataPrefix = QStringLiteral("{CAD}");

[[noreturn]] void fail(const QString& message)
{
    std::fprintf(stderr, "MakeUpdate: %s\n", qPrintable(message));
    std::exit(1);
}

QByteArray readFile(const QString& path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        fail(QStringLiteral("cannot read %1: %2").arg(path, file.errorString()));
    return file.readAll();
}

int keygen(const QString& secretKeyFile)
{
    if (QFileInfo::exists(secretKeyFile))
        fail(QStringLiteral("%1 exists already; a key is never overwritten").arg(secretKeyFile));
    const platform::SigningKeyPair pair = platform::GenerateSigningKeyPair();
    QFile file(secretKeyFile);
    if (!file.open(QIODevice::NewOnly | QIODevice::WriteOnly) || !file.setPermissions(QFile::ReadOwner | QFile::WriteOwner) ||
        file.write(pair.secretKey.toBase64() + '\n') < 0)
        fail(QStringLiteral("cannot write %1: %2").arg(secretKeyFile, file.errorString()));
    std::printf("%s\n", pair.publicKey.toBase64().constData());
    return 0;
}

// The payload of one file of the input folder: its server path and its target.
TUpdatePayload payloadOf(const QString& folder, const QString& filePath)
{
    const QString relative = QDir(folder).relativeFilePath(filePath);
    TUpdatePayload payload;
    const QByteArray content = readFile(filePath);
    payload.Sha256 = platform::Sha256(content);
    payload.Size = content.size();
    payload.Executable = QFileInfo(filePath).permissions().testFlag(QFile::ExeOwner);
    if (relative.startsWith(kDataPrefix + QLatin1Char('/'), Qt::CaseInsensitive)) {
        payload.Target = kDataPrefix + relative.mid(kDataPrefix.size());
        payload.Source = QStringLiteral("files/data") + relative.mid(kDataPrefix.size());
    } else {
        payload.Target = relative;
        payload.Source = QStringLiteral("files/program/") + relative;
    }
    return payload;
}

void writeFile(const QString& path, const QByteArray& content)
{
    QDir().mkpath(QFileInfo(path).path());
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly) || file.write(content) != content.size() || !file.commit())
        fail(QStringLiteral("cannot write %1: %2").arg(path, file.errorString()));
}

int sign(const QStringList& args)
{
    const QByteArray secretKey = QByteArray::fromBase64(readFile(args[0]).trimmed());
    TUpdateControl control;
    control.Version = args[1];
    const QString folder = QFileInfo(args[2]).absoluteFilePath();
    const QString out = args[3];
    if (args.size() > 4)
        control.WhatsNew = QString::fromUtf8(readFile(args[4])).split(QLatin1Char('\n'), Qt::SkipEmptyParts);
    QDirIterator files(folder, QDir::Files | QDir::Hidden | QDir::System, QDirIterator::Subdirectories);
    while (files.hasNext()) {
        const QString path = files.next();
        if (QFileInfo(path).isSymLink())
            fail(QStringLiteral("%1 is a symbolic link; copy the file itself").arg(path));
        control.Files.push_back(payloadOf(folder, path));
        writeFile(out + QLatin1Char('/') + control.Files.back().Source, readFile(path));
    }
    std::sort(control.Files.begin(), control.Files.end(),
              [](const TUpdatePayload& a, const TUpdatePayload& b) { return a.Source < b.Source; });
    try {
        writeFile(out + QStringLiteral("/Vorlane.inf"), BuildControlFile(control, secretKey));
    } catch (const platform::Exception& error) {
        fail(error.message());
    }
    std::printf("%s/Vorlane.inf: version %s, %d files\n", qPrintable(out), qPrintable(control.Version), int(control.Files.size()));
    return 0;
}

} // namespace

int main(int argc, char** argv)
{
    QCoreApplication application(argc, argv);
    const QStringList args = application.arguments().mid(1);
    if (args.size() == 2 && args[0] == QLatin1String("keygen"))
        return keygen(args[1]);
    if ((args.size() == 5 || args.size() == 6) && args[0] == QLatin1String("sign"))
        return sign(args.mid(1));
    std::fprintf(stderr, "usage: MakeUpdate keygen <secret-key-file>\n"
                         "       MakeUpdate sign <secret-key-file> <version> <folder> <out-folder> [<whats-new-file>]\n");
    return 2;
}
