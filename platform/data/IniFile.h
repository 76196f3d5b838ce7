#pragma once
// A settings file with Windows ini conventions: "[Section]" headers and
// "Key=Value" lines; section and key names compare case-insensitively (their
// first spelling is kept); values are raw text to the end of the line;
// Booleans are written 1/0. Saving replaces the file atomically.
//
// Whatever is written reads back the same, for any section, key and value.
// Plain text is written as it is; only what a plain line cannot hold is
// quoted, as Windows does for values ("..." around the text, which Windows
// strips): names and values with line breaks or other control characters
// (inside the quotes as \xHH), keys holding "=" or starting with ";", "[" or a
// quote, names with spaces at their ends, values that start and end with a
// quote. Lines that are not changed keep their bytes: a file in Latin-1 (read
// as such where a line is not valid UTF-8), its comments, line ends and order
// survive a save; changed and new lines are written in UTF-8.
#include <QString>
#include <QStringList>
#include <vector>

namespace platform {

class IniFile {
public:
    // Reads the file when it exists; a missing file is an empty ini.
    explicit IniFile(const QString& filePath);

    QString filePath() const { return m_path; }

    QString readString(const QString& section, const QString& key, const QString& defaultValue = {}) const;
    // A value that is not a whole number yields the default.
    int readInteger(const QString& section, const QString& key, int defaultValue) const;
    // A value that is not a number yields the default.
    double readFloat(const QString& section, const QString& key, double defaultValue) const;
    // "0" is false, any other whole number true; anything else yields the default.
    bool readBool(const QString& section, const QString& key, bool defaultValue) const;

    void writeString(const QString& section, const QString& key, const QString& value);
    void writeInteger(const QString& section, const QString& key, int value);
    // Shortest text that reads back the same number, with "." as decimal point.
    void writeFloat(const QString& section, const QString& key, double value);
    void writeBool(const QString& section, const QString& key, bool value);

    bool sectionExists(const QString& section) const;
    bool valueExists(const QString& section, const QString& key) const;
    QStringList sections() const;
    QStringList keys(const QString& section) const;
    void eraseSection(const QString& section);
    void deleteKey(const QString& section, const QString& key);

    // Writes the file through a temporary file and a rename, each write and
    // the flush to the disk checked (see FileReplacement.h); raises
    // platform::IOError when it cannot, leaving the old file as it was.
    void save() const;

private:
    // One line of the file: an entry, or anything else (comment, blank line,
    // text that is no entry), kept as its bytes.
    struct Line {
        QByteArray raw; // as in the file, line end included
        bool entry = false;
        QString key;
        QString value;
    };
    struct Section {
        QString name;
        QByteArray header; // the header line's bytes; empty before the first header
        std::vector<Line> lines;
    };
    const Section* findSection(const QString& name) const;
    Section& sectionForWrite(const QString& name);
    const Line* findEntry(const QString& section, const QString& key) const;
    Line* findEntry(const QString& section, const QString& key);
    void load();

    QString m_path;
    QByteArray m_lineEnd = "\n";
    // Lines before the first header, then the sections in file order; the
    // same name may head several (the first entry of a key wins).
    std::vector<Section> m_sections;
};

} // namespace platform
