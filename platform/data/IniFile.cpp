/*
 * Keeps an INI file as the raw bytes of its lines, grouped into sections, with each entry's key
 * and value decoded beside them, so that save() writes every untouched line back byte for byte.
 * Reads look names up case-insensitively and take the first match; writes change only the lines in
 * memory until save() replaces the file whole through ReplaceFileContent. Text that would not read
 * back as written is put in quotes with \xHH escapes.
 */
#include "platform/data/IniFile.h"

#include "platform/Exception.h"
#include "platform/data/FileReplacement.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QLocale>

namespace platform {

namespace {

bool sameName(const QString& a, const QString& b)
{
    return a.compare(b, Qt::CaseInsensitive) == 0;
}

// Line endings are cut before decoding, and each line is checked on its own, so UTF-8 and Latin-1
// lines can mix in one file.
QString decodeLine(const QByteArray& raw)
{
    QByteArray text = raw;
    while (text.endsWith('\n') || text.endsWith('\r'))
        text.chop(1);
    const QString utf8 = QString::fromUtf8(text);
    // Not valid UTF-8: a Windows file in Latin-1.
    return utf8.toUtf8() == text ? utf8 : QString::fromLatin1(text);
}

bool isControl(QChar c)
{
    return c.unicode() < 0x20 || c.unicode() == 0x7F;
}

bool hasControl(const QString& text)
{
    return std::any_of(text.begin(), text.end(), isControl);
}

bool hasOuterSpace(const QString& text)
{
    return !text.isEmpty() && (text.front().isSpace() || text.back().isSpace());
}

bool quotedAtBothEnds(const QString& text)
{
    return text.size() >= 2 && text.startsWith(QLatin1Char('"')) && text.endsWith(QLatin1Char('"'));
}

bool isHex(QChar c)
{
    return (c >= QLatin1Char('0') && c <= QLatin1Char('9')) || (c >= QLatin1Char('a') && c <= QLatin1Char('f')) ||
           (c >= QLatin1Char('A') && c <= QLatin1Char('F'));
}

bool escapeAt(const QString& text, qsizetype at)
{
    return at + 3 < text.size() && text[at] == QLatin1Char('\\') && text[at + 1] == QLatin1Char('x') &&
           isHex(text[at + 2]) && isHex(text[at + 3]);
}

// Inside quotes: control characters, the characters in also, and a backslash
// that would read as an escape become \xHH; everything else stays as it is,
// so a Windows path keeps its backslashes.
QString escaped(const QString& text, const QString& also = {})
{
    QString out;
    for (qsizetype at = 0; at < text.size(); ++at) {
        const QChar c = text[at];
        // For example a tab becomes \x09, and a backslash that starts the text \x41 becomes \x5C,
        // so \x41 is written as \x5Cx41 and unescaped reads it back as a backslash followed by
        // x41.
        if (isControl(c) || also.contains(c) || escapeAt(text, at))
            out += QStringLiteral("\\x") + QString::number(c.unicode(), 16).rightJustified(2, QLatin1Char('0')).toUpper();
        else
            out += c;
    }
    return out;
}

QString unescaped(const QString& text)
{
    QString out;
    for (qsizetype at = 0; at < text.size(); ++at) {
        if (escapeAt(text, at)) {
            // Two hex digits give a character below 0x100; at then skips the rest of the
            // four-character escape.
            out += QChar(char16_t(text.mid(at + 2, 2).toUShort(nullptr, 16)));
            at += 3;
        } else {
            out += text[at];
        }
    }
    return out;
}

QString quoted(const QString& text, const QString& also = {})
{
    return QLatin1Char('"') + escaped(text, also) + QLatin1Char('"');
}

// Section names are trimmed and unquoted when read, so outer spaces or quotes at both ends would
// be lost without quoting.
QString sectionText(const QString& name)
{
    return hasControl(name) || hasOuterSpace(name) || quotedAtBothEnds(name) ? quoted(name) : name;
}

// A key is also quoted when it is empty or would read as a comment, a header, a quoted key or an
// entry split at its own '='; quotes inside become \x22, so parseEntry's search for the closing
// quote stops at the right one.
QString keyText(const QString& key)
{
    const bool plain = !key.isEmpty() && !hasControl(key) && !hasOuterSpace(key) && !key.contains(QLatin1Char('=')) &&
                       !key.startsWith(QLatin1Char(';')) && !key.startsWith(QLatin1Char('[')) &&
                       !key.startsWith(QLatin1Char('"'));
    return plain ? key : quoted(key, QStringLiteral("\""));
}

// Values are read without trimming, so only control characters and quotes at both ends need
// quoting.
QString valueText(const QString& value)
{
    return hasControl(value) || quotedAtBothEnds(value) ? quoted(value) : value;
}

QString readValue(const QString& text)
{
    return quotedAtBothEnds(text) ? unescaped(text.mid(1, text.size() - 2)) : text;
}

// The key and value of an entry line; false for a line that is none.
bool parseEntry(const QString& line, QString& key, QString& value)
{
    // A line starting with a quote is a quoted key only when the closing quote is followed by '=';
    // otherwise it falls through to the plain form, split at the first '='.
    const QString trimmed = line.trimmed();
    if (trimmed.startsWith(QLatin1Char('"'))) {
        const qsizetype close = trimmed.indexOf(QLatin1Char('"'), 1);
        if (close > 0) {
            const QString rest = trimmed.mid(close + 1).trimmed();
            if (rest.startsWith(QLatin1Char('='))) {
                key = unescaped(trimmed.mid(1, close - 1));
                // The leading blanks of line plus close give the closing quote's position in line,
                // so the '=' found from there is the one after the key, not one inside it.
                const qsizetype equals = line.indexOf(QLatin1Char('='), line.indexOf(QLatin1Char('"')) + close);
                value = readValue(line.mid(equals + 1));
                return true;
            }
        }
    }
    const qsizetype equals = line.indexOf(QLatin1Char('='));
    if (equals < 0)
        return false;
    key = line.left(equals).trimmed();
    value = readValue(line.mid(equals + 1));
    return !key.isEmpty();
}

} // namespace

IniFile::IniFile(const QString& filePath) : m_path(filePath)
{
    load();
}

void IniFile::load()
{
    QFile file(m_path);
    // A file that cannot be opened adds no sections; sectionForWrite then adds the unnamed one.
    if (!file.open(QIODevice::ReadOnly))
        return;
    const QByteArray bytes = file.readAll();
    // When the first line ends with CR LF, lines added later end the same way.
    const qsizetype firstEnd = bytes.indexOf('\n');
    if (firstEnd > 0 && bytes[firstEnd - 1] == '\r')
        m_lineEnd = "\r\n";
    // An unnamed first section with an empty header holds the lines before any header; they are
    // kept but never parsed as entries, and lookups skip it.
    m_sections.push_back({});
    qsizetype at = 0;
    while (at < bytes.size()) {
        const qsizetype end = bytes.indexOf('\n', at);
        const qsizetype next = end < 0 ? bytes.size() : end + 1;
        const QByteArray raw = bytes.mid(at, next - at);
        QString text = decodeLine(raw);
        // The byte order mark is dropped from the decoded text only; raw keeps it, so save writes
        // it back.
        if (at == 0 && text.startsWith(QChar(0xFEFF)))
            text.remove(0, 1);
        at = next;
        const QString trimmed = text.trimmed();
        if (trimmed.startsWith(QLatin1Char('[')) && trimmed.endsWith(QLatin1Char(']'))) {
            m_sections.push_back({readValue(trimmed.mid(1, trimmed.size() - 2).trimmed()), raw, {}});
            continue;
        }
        Line line{raw, false, {}, {}};
        if (!trimmed.startsWith(QLatin1Char(';')) && m_sections.size() > 1)
            line.entry = parseEntry(text, line.key, line.value);
        m_sections.back().lines.push_back(std::move(line));
    }
}

const IniFile::Section* IniFile::findSection(const QString& name) const
{
    for (const Section& section : m_sections)
        if (!section.header.isEmpty() && sameName(section.name, name))
            return &section;
    return nullptr;
}

// Returns the first section of that name, or appends a new one at the end of the file.
IniFile::Section& IniFile::sectionForWrite(const QString& name)
{
    if (const Section* found = findSection(name))
        return const_cast<Section&>(*found);
    if (m_sections.empty())
        m_sections.push_back({});
    // A blank line between sections, and every line ended.
    Section& last = m_sections.back();
    QByteArray* lastRaw = !last.lines.empty() ? &last.lines.back().raw : &last.header;
    // A last line without a line end, as at the end of a file, gets one, so that the new header
    // starts on a line of its own.
    if (!lastRaw->isEmpty() && !lastRaw->endsWith('\n'))
        *lastRaw += m_lineEnd;
    // A blank line goes before the new header unless the file is empty or already ends with a
    // blank line.
    if (m_sections.size() > 1 || !last.lines.empty())
        if (last.lines.empty() || !last.lines.back().raw.trimmed().isEmpty())
            last.lines.push_back({m_lineEnd, false, {}, {}});
    m_sections.push_back({name, (QLatin1Char('[') + sectionText(name) + QLatin1Char(']')).toUtf8() + m_lineEnd, {}});
    return m_sections.back();
}

const IniFile::Line* IniFile::findEntry(const QString& section, const QString& key) const
{
    for (const Section& s : m_sections) {
        if (s.header.isEmpty() || !sameName(s.name, section))
            continue;
        for (const Line& line : s.lines)
            if (line.entry && sameName(line.key, key))
                return &line;
    }
    return nullptr;
}

IniFile::Line* IniFile::findEntry(const QString& section, const QString& key)
{
    return const_cast<Line*>(std::as_const(*this).findEntry(section, key));
}

QString IniFile::readString(const QString& section, const QString& key, const QString& defaultValue) const
{
    const Line* entry = findEntry(section, key);
    return entry ? entry->value : defaultValue;
}

int IniFile::readInteger(const QString& section, const QString& key, int defaultValue) const
{
    bool ok = false;
    const QString text = readString(section, key).trimmed();
    // For example "0x1F" reads as 31 and "12" as 12; a value that does not parse wholly, an empty
    // or missing one included, gives defaultValue.
    const int value = text.startsWith(QLatin1String("0x"), Qt::CaseInsensitive) ? text.mid(2).toInt(&ok, 16)
                                                                                : text.toInt(&ok);
    return ok ? value : defaultValue;
}

double IniFile::readFloat(const QString& section, const QString& key, double defaultValue) const
{
    bool ok = false;
    const double value = readString(section, key).trimmed().toDouble(&ok);
    return ok ? value : defaultValue;
}

// Only integers count: "1" and "-3" are true and "0" is false, while "true" or "yes" give
// defaultValue.
bool IniFile::readBool(const QString& section, const QString& key, bool defaultValue) const
{
    bool ok = false;
    const int value = readString(section, key).trimmed().toInt(&ok);
    return ok ? value != 0 : defaultValue;
}

void IniFile::writeString(const QString& section, const QString& key, const QString& value)
{
    Line* entry = findEntry(section, key);
    // The decoded values are compared, so an entry written in the file as "x" in quotes keeps its
    // bytes when it is set to x.
    if (entry && entry->value == value)
        return; // unchanged: its bytes stay
    // A changed entry keeps the key's spelling from the file, so a key found case-insensitively is
    // not renamed.
    const QString keyShown = entry ? entry->key : key;
    const QByteArray raw = (keyText(keyShown) + QLatin1Char('=') + valueText(value)).toUtf8() + m_lineEnd;
    if (entry) {
        entry->value = value;
        entry->raw = raw;
        return;
    }
    Section& target = sectionForWrite(section);
    // After the section's last entry, so that the blank lines and comments
    // that end it stay at its end.
    auto after = target.lines.end();
    // Steps back over the trailing lines that are not entries; with no entry at all, the new one
    // goes right after the header.
    while (after != target.lines.begin() && !std::prev(after)->entry)
        --after;
    QByteArray& previous = after == target.lines.begin() ? target.header : std::prev(after)->raw;
    // The line before the insertion point may lack a line end when it was the last line of the
    // file.
    if (!previous.endsWith('\n'))
        previous += m_lineEnd;
    target.lines.insert(after, Line{raw, true, key, value});
}

void IniFile::writeInteger(const QString& section, const QString& key, int value)
{
    writeString(section, key, QString::number(value));
}

void IniFile::writeFloat(const QString& section, const QString& key, double value)
{
    writeString(section, key, QString::number(value, 'g', QLocale::FloatingPointShortest));
}

void IniFile::writeBool(const QString& section, const QString& key, bool value)
{
    writeString(section, key, value ? QStringLiteral("1") : QStringLiteral("0"));
}

bool IniFile::sectionExists(const QString& section) const
{
    return findSection(section) != nullptr;
}

bool IniFile::valueExists(const QString& section, const QString& key) const
{
    return findEntry(section, key) != nullptr;
}

QStringList IniFile::sections() const
{
    QStringList names;
    for (const Section& section : m_sections)
        if (!section.header.isEmpty() && findSection(section.name) == &section)
            names << section.name;
    return names;
}

QStringList IniFile::keys(const QString& section) const
{
    QStringList names;
    for (const Section& s : m_sections) {
        if (s.header.isEmpty() || !sameName(s.name, section))
            continue;
        for (const Line& line : s.lines)
            if (line.entry && findEntry(section, line.key) == &line)
                names << line.key;
    }
    return names;
}

// Every section of that name goes, duplicates included, with its header, comments and blank lines.
void IniFile::eraseSection(const QString& section)
{
    std::erase_if(m_sections, [&](const Section& s) { return !s.header.isEmpty() && sameName(s.name, section); });
}

void IniFile::deleteKey(const QString& section, const QString& key)
{
    // Every entry with that key is removed from every section of that name.
    for (Section& s : m_sections)
        if (!s.header.isEmpty() && sameName(s.name, section))
            std::erase_if(s.lines, [&](const Line& line) { return line.entry && sameName(line.key, key); });
}

void IniFile::save() const
{
    QByteArray content;
    for (const Section& section : m_sections) {
        content += section.header;
        for (const Line& line : section.lines)
            content += line.raw;
    }
    try {
        ReplaceFileContent(m_path, content);
    } catch (const IOError& error) {
        // The reason from the replacement is appended; on failure the replacement leaves the old
        // file as it was, so the message says the file kept its content.
        throw IOError(QCoreApplication::translate("platform::IniFile", "The settings file %1 was not saved and keeps its "
                                                                        "earlier content. %2")
                          .arg(QDir::toNativeSeparators(m_path), error.message()));
    }
}

} // namespace platform
