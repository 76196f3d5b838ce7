// The update control file on any bytes. An input whose first byte is odd is
// signed here with the fixed test key (the rest of the input is the body), so
// the reader behind the signature check is reached; any other input is read
// as it stands, so the signature check itself is fuzzed (the seeds are signed
// with the same key). What is read must write back and read again unchanged,
// and every target must resolve inside the program or the data folder.
#include "FuzzInput.h"
#include "app/update/Update.ControlFile.h"
#include "app/update/Update.Targets.h"
#include "platform/crypto/Signing.h"

#include <QFileInfo>
#include <QRegularExpression>
#include <QTemporaryDir>

namespace {

// A test key pair (seed 0x40..0x5f); never a key of a real publisher.
const QByteArray kSecretKey = QByteArray::fromHex(
    "404142434445464748494a4b4c4d4e4f505152535455565758595a5b5c5d5e5f"
    "2543b92ff1095511476adc8369db6ddc933665a11978dda1404ee1066ca9559d");
const QByteArray kPublicKey = kSecretKey.right(platform::kSigningPublicKeyBytes);

TUpdateFolders* folders = nullptr;

bool sameControl(const TUpdateControl& a, const TUpdateControl& b)
{
    if (a.Version != b.Version || a.WhatsNew != b.WhatsNew || a.Files.size() != b.Files.size())
        return false;
    for (size_t i = 0; i < a.Files.size(); ++i) {
        const TUpdatePayload& x = a.Files[i];
        const TUpdatePayload& y = b.Files[i];
        if (x.Sha256 != y.Sha256 || x.Size != y.Size || x.Executable != y.Executable || x.Source != y.Source ||
            x.Target != y.Target)
            return false;
    }
    return true;
}

bool inside(const QString& path, const QString& folder)
{
    return path.startsWith(QFileInfo(folder).canonicalFilePath() + QLatin1Char('/'));
}

void checkTarget(const QString& target)
{
    static const QRegularExpression prefix(QStringLiteral("\\{CAD\\}"), QRegularExpression::CaseInsensitiveOption);
    QString expanded = target;
    expanded.replace(prefix, QDir::cleanPath(folders->Data));
    QString resolved;
    try {
        resolved = ResolveUpdateTarget(expanded, *folders);
    } catch (const EUpdateRefused&) {
        return;
    }
    if (!inside(resolved, folders->Program) && !inside(resolved, folders->Data))
        __builtin_trap(); // a target that escapes both folders
}

} // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***)
{
    fuzzing::startQt();
    // A target holding a NUL makes Qt warn on every file look-up; the look-up
    // fails, the target is refused later, and the warnings only slow the run.
    qInstallMessageHandler([](QtMsgType, const QMessageLogContext&, const QString&) {});
    static QTemporaryDir root;
    QDir(root.path()).mkpath(QStringLiteral("program"));
    QDir(root.path()).mkpath(QStringLiteral("data"));
    folders = new TUpdateFolders{root.path() + QStringLiteral("/program/"), root.path() + QStringLiteral("/data/")};
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    if (size == 0)
        return 0;
    QByteArray input(reinterpret_cast<const char*>(data + 1), qsizetype(size - 1));
    if (data[0] & 1)
        input += QByteArray("Signature\t") + platform::Sign(input, kSecretKey).toBase64() + '\n';
    TUpdateControl control;
    try {
        control = ParseControlFile(input, kPublicKey);
    } catch (const EUpdateRefused&) {
        return 0;
    }
    for (const TUpdatePayload& file : control.Files) {
        if (file.Sha256.size() != platform::kSha256Bytes || file.Size < 0 || file.Size > kMaxPayloadBytes ||
            !IsValidSourcePath(file.Source) || file.Target.trimmed().isEmpty())
            __builtin_trap(); // accepted a payload line the format does not allow
        checkTarget(file.Target);
    }
    QByteArray rebuilt;
    try {
        rebuilt = BuildControlFile(control, kSecretKey);
    } catch (const platform::Exception&) {
        return 0; // a field the writer cannot write back (a carriage return)
    }
    if (!sameControl(ParseControlFile(rebuilt, kPublicKey), control))
        __builtin_trap(); // written back, it reads differently
    return 0;
}
