#pragma once
// The update control file, "/updates/Vorlane.inf" on the update server: which
// version the server offers and which files make it up, signed by the
// publisher. Nothing it lists is fetched or installed unless its signature
// holds.
//
// Format: UTF-8 text, lines ended by "\n", fields separated by one tab.
//   VorlaneUpdate <TAB> 1                 first line: the format and its revision
//   Version <TAB> 1.0.1.0                 the offered version, dotted whole numbers
//   WhatsNew <TAB> text                   any number: one line of "What's new" each
//   File <TAB> sha256 <TAB> size <TAB> mode <TAB> source <TAB> target
//       sha256  the payload's SHA-256, 64 lower-case hexadecimal digits
//       size    its length in bytes
//       mode    644, or 755 for a program
//       source  its path on the server, relative to the control file's folder
//               ("/" between names; no "..", ".", "\", ":", "?", "#" or "%")
//       target  where it goes: a path relative to the program's folder, or
//               beginning with "{CAD}" (any letter case) for the data folder
//   Signature <TAB> base64                last line: the Ed25519 signature of every
//                                         byte of the file before this line
// A payload is the installed file itself, byte for byte: no archive and no
// compression, so nothing is unpacked and the hash covers exactly what is written.
#include "platform/Exception.h"

#include <QByteArray>
#include <QString>
#include <QStringList>
#include <vector>

// An update was refused because what the server sent does not check out; the
// message says why. Nothing has been written when it is raised.
class EUpdateRefused : public platform::Exception {
public:
    using platform::Exception::Exception;
};

struct TUpdatePayload {
    QByteArray Sha256; // 32 raw bytes
    qint64 Size = 0;
    bool Executable = false;
    QString Source;
    QString Target;
};

struct TUpdateControl {
    QString Version;
    QStringList WhatsNew;
    std::vector<TUpdatePayload> Files;
};

inline constexpr char kControlFileMagic[] = "VorlaneUpdate";
inline constexpr int kControlFileRevision = 1;
// The largest payload accepted; larger sizes are refused before any download.
inline constexpr qint64 kMaxPayloadBytes = qint64(1) << 30;
// The largest control file accepted.
inline constexpr qint64 kMaxControlFileBytes = 1 << 20;

// Checks the signature with publicKey, then reads the file. Raises
// EUpdateRefused when the signature is missing or wrong, or a line is not in
// the format above.
TUpdateControl ParseControlFile(const QByteArray& data, const QByteArray& publicKey);
// The signed control file; raises platform::Exception when the content cannot
// be written in the format (a tab or line break in a field, a bad path).
QByteArray BuildControlFile(const TUpdateControl& control, const QByteArray& secretKey);

// Compares dotted versions ("1.0.10" > "1.0.9"; a leading "v" is ignored;
// missing parts count 0): negative, 0 or positive. Raises EUpdateRefused when
// either is not dotted whole numbers.
int CompareVersions(const QString& a, const QString& b);

// True when source is a server path the format allows.
[[nodiscard]] bool IsValidSourcePath(const QString& source);
