/*
 * Reads and writes the signed update control file. ParseControlFile caps the size, has
 * verifiedBody check the Ed25519 signature over every byte before the final Signature line, and
 * only then splits the verified body into lines and tab-separated fields, checked by versionParts
 * and parsePayload. BuildControlFile writes the same layout and signs exactly the bytes that
 * verifiedBody later passes to the verifier.
 */
#include "app/update/Update.ControlFile.h"

#include "platform/crypto/Signing.h"

#include <QCoreApplication>
#include <QRegularExpression>

namespace {

// The file's texts; the context is the struct's own name, which the
// translation tools find however a call is written.
struct UpdateControlFileText {
    Q_DECLARE_TR_FUNCTIONS(UpdateControlFileText)
};

const QLatin1String kSignatureKey("Signature");

[[noreturn]] void refuse(const QString& why)
{
    throw EUpdateRefused(UpdateControlFileText::tr("The update control file is refused: %1").arg(why));
}

// Splits off the last line, which must be the signature, and checks it.
QByteArray verifiedBody(const QByteArray& data, const QByteArray& publicKey)
{
    // The trailing break is dropped only to find the last line: "A\nSignature\tXYZ\n" becomes
    // "A\nSignature\tXYZ", whose last break is at index 1, the same index as in data; a file with
    // no break at all is refused as unsigned.
    QByteArray text = data;
    if (text.endsWith('\n'))
        text.chop(1);
    const qsizetype lastBreak = text.lastIndexOf('\n');
    const QByteArray lastLine = text.mid(lastBreak + 1);
    const QByteArray prefix = QByteArray(kSignatureKey.data()) + '\t';
    if (lastBreak < 0 || !lastLine.startsWith(prefix))
        refuse(UpdateControlFileText::tr("it is not signed"));
    const auto decoded = QByteArray::fromBase64Encoding(lastLine.mid(prefix.size()), QByteArray::AbortOnBase64DecodingErrors);
    // The signed body runs through the break before the signature line, "A\n" in the example
    // above, which is exactly what BuildControlFile signs.
    const QByteArray body = data.left(lastBreak + 1);
    if (!decoded || !platform::VerifySignature(body, *decoded, publicKey))
        refuse(UpdateControlFileText::tr("its signature does not match the publisher's key"));
    return body;
}

// Turns " v1.02" into [1, 2]: a leading v in either case is stripped, and each dot-separated part
// must read as a whole number of at least 0 without a "+". An empty part, as in "1..2" or an empty
// version, raises EUpdateRefused.
QVector<int> versionParts(const QString& version)
{
    QString text = version.trimmed();
    if (text.startsWith(QLatin1Char('v'), Qt::CaseInsensitive))
        text.remove(0, 1);
    QVector<int> parts;
    for (const QString& part : text.split(QLatin1Char('.'))) {
        bool ok = false;
        const int value = part.toInt(&ok);
        if (!ok || value < 0 || part.startsWith(QLatin1Char('+')))
            throw EUpdateRefused(UpdateControlFileText::tr("\"%1\" is not a version number").arg(version));
        parts.append(value);
    }
    return parts;
}

TUpdatePayload parsePayload(const QStringList& fields)
{
    // Exactly 64 lower-case digits, so fromHex yields the 32 raw bytes TUpdatePayload expects.
    static const QRegularExpression hex(QStringLiteral("^[0-9a-f]{64}$"));
    if (fields.size() != 6)
        refuse(UpdateControlFileText::tr("a File line must have 6 fields"));
    TUpdatePayload payload;
    if (!hex.match(fields[1]).hasMatch())
        refuse(UpdateControlFileText::tr("\"%1\" is not a SHA-256 digest").arg(fields[1]));
    payload.Sha256 = QByteArray::fromHex(fields[1].toLatin1());
    bool ok = false;
    payload.Size = fields[2].toLongLong(&ok);
    if (!ok || payload.Size < 0 || payload.Size > kMaxPayloadBytes)
        refuse(UpdateControlFileText::tr("\"%1\" is not an allowed file size").arg(fields[2]));
    if (fields[3] != QLatin1String("644") && fields[3] != QLatin1String("755"))
        refuse(UpdateControlFileText::tr("\"%1\" is not an allowed file mode").arg(fields[3]));
    payload.Executable = fields[3] == QLatin1String("755");
    if (!IsValidSourcePath(fields[4]))
        refuse(UpdateControlFileText::tr("\"%1\" is not an allowed server path").arg(fields[4]));
    payload.Source = fields[4];
    // A blank target is refused; a target that passes is kept untrimmed.
    if (fields[5].trimmed().isEmpty())
        refuse(UpdateControlFileText::tr("a File line has no target"));
    payload.Target = fields[5];
    return payload;
}

// A tab or line break would split the field into extra fields or lines when the file is read back.
void checkField(const QString& field)
{
    if (field.contains(QLatin1Char('\t')) || field.contains(QLatin1Char('\n')) || field.contains(QLatin1Char('\r')))
        throw platform::Exception(UpdateControlFileText::tr("\"%1\" holds a tab or a line break").arg(field));
}

} // namespace

// Refuses empty or absolute paths, backslash, colon, "?", "#", "%" and control characters, and any
// empty, "." or ".." name, so "a//b" and "a/" fail while "bin/app" passes.
bool IsValidSourcePath(const QString& source)
{
    static const QRegularExpression forbidden(QStringLiteral("[\\\\:?#%\\x00-\\x1f]"));
    if (source.isEmpty() || source.startsWith(QLatin1Char('/')) || forbidden.match(source).hasMatch())
        return false;
    for (const QString& name : source.split(QLatin1Char('/')))
        if (name.isEmpty() || name == QLatin1String(".") || name == QLatin1String(".."))
            return false;
    return true;
}

TUpdateControl ParseControlFile(const QByteArray& data, const QByteArray& publicKey)
{
    if (data.size() > kMaxControlFileBytes)
        refuse(UpdateControlFileText::tr("it is larger than %1 bytes").arg(kMaxControlFileBytes));
    const QByteArray body = verifiedBody(data, publicKey);
    QStringList lines = QString::fromUtf8(body).split(QLatin1Char('\n'));
    lines.removeLast(); // the body ends with a line break
    // The first line must be exactly the magic, one tab and the revision; the lines after it may
    // come in any order.
    if (lines.isEmpty() || lines.first() != QStringLiteral("%1\t%2").arg(QLatin1String(kControlFileMagic)).arg(kControlFileRevision))
        refuse(UpdateControlFileText::tr("it does not begin with the format line"));
    TUpdateControl control;
    for (const QString& line : lines.mid(1)) {
        const QStringList fields = line.split(QLatin1Char('\t'));
        const QString& key = fields.first();
        // A second Version line fails this condition and ends in the refusal below; versionParts
        // refuses a malformed or empty version before it is stored.
        if (key == QLatin1String("Version") && fields.size() == 2 && control.Version.isEmpty()) {
            versionParts(fields[1]);
            control.Version = fields[1];
        } else if (key == QLatin1String("WhatsNew") && fields.size() == 2) {
            control.WhatsNew.append(fields[1]);
        } else if (key == QLatin1String("File")) {
            control.Files.push_back(parsePayload(fields));
        } else {
            refuse(UpdateControlFileText::tr("the line \"%1\" is not understood").arg(line.left(80)));
        }
    }
    if (control.Version.isEmpty())
        refuse(UpdateControlFileText::tr("it names no version"));
    return control;
}

QByteArray BuildControlFile(const TUpdateControl& control, const QByteArray& secretKey)
{
    // Checked with the parser's own rule, raising EUpdateRefused, so no unreadable version is
    // signed.
    versionParts(control.Version);
    QString text = QStringLiteral("%1\t%2\n").arg(QLatin1String(kControlFileMagic)).arg(kControlFileRevision);
    checkField(control.Version);
    text += QStringLiteral("Version\t%1\n").arg(control.Version);
    for (const QString& line : control.WhatsNew) {
        checkField(line);
        text += QStringLiteral("WhatsNew\t%1\n").arg(line);
    }
    for (const TUpdatePayload& file : control.Files) {
        checkField(file.Target);
        if (!IsValidSourcePath(file.Source))
            throw platform::Exception(UpdateControlFileText::tr("\"%1\" is not an allowed server path").arg(file.Source));
        text += QStringLiteral("File\t%1\t%2\t%3\t%4\t%5\n")
                    .arg(QString::fromLatin1(file.Sha256.toHex()))
                    .arg(file.Size)
                    .arg(file.Executable ? QStringLiteral("755") : QStringLiteral("644"), file.Source, file.Target);
    }
    const QByteArray body = text.toUtf8();
    return body + QByteArray(kSignatureKey.data()) + '\t' + platform::Sign(body, secretKey).toBase64() + '\n';
}

// The shorter version is padded with zeros: "1.0.10" against "1.0.9" gives [1,0,10] and [1,0,9],
// so 1; "1.2" against "1.2.0" gives 0.
int CompareVersions(const QString& a, const QString& b)
{
    QVector<int> left = versionParts(a);
    QVector<int> right = versionParts(b);
    const qsizetype length = std::max(left.size(), right.size());
    left.resize(length, 0);
    right.resize(length, 0);
    for (qsizetype i = 0; i < length; ++i)
        if (left[i] != right[i])
            return left[i] < right[i] ? -1 : 1;
    return 0;
}
