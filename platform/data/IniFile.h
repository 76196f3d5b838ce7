#pragma once
// A settings file with Windows ini conventions: "[Section]" headers and
// "Key=Value" lines; section and key names compare case-insensitively (their
// first spelling is kept); values are raw text to the end of the line;
// Booleans are written 1/0. Saving replaces the file atomically.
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

    // Writes the file through a temporary file and a rename; raises
    // platform::IOError when it cannot, leaving the old file as it was.
    void save() const;

private:
    struct Entry {
        QString key;
        QString value;
    };
    struct Section {
        QString name;
        std::vector<Entry> entries;
    };
    const Section* findSection(const QString& name) const;
    Section& sectionForWrite(const QString& name);
    const Entry* findEntry(const QString& section, const QString& key) const;
    void load();

    QString m_path;
    std::vector<Section> m_sections;
};

} // namespace platform
