#include "kit/SettingsTable.h"

#include "platform/data/IniFile.h"

#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace {

struct Fields {
    bool flag = false;
    int count = 0;
    double length = 0;
    QString name;

    SettingsTable table()
    {
        return {
            {"Sheet", "Flag", &flag, true},
            {"Sheet", "Count", &count, 7},
            {"Sheet", "Length", &length, 2.5},
            {"Label", "Name", &name, QStringLiteral("none")},
        };
    }
};

QString writeFile(const QTemporaryDir& dir, const QByteArray& text)
{
    const QString path = dir.filePath(QStringLiteral("settings.ini"));
    QFile file(path);
    EXPECT_TRUE(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
    file.write(text);
    return path;
}

// What each stored text reads as; missing and unreadable values give the default.
TEST(SettingsTable, ReadsStoredValuesOrTheDefault)
{
    struct Case {
        const char* file;
        bool flag;
        int count;
        double length;
        const char* name;
    };
    const Case cases[] = {
        {"", true, 7, 2.5, "none"},
        {"[Sheet]\nFlag=0\nCount=12\nLength=0.25\n[Label]\nName=Shop = Main\n", false, 12, 0.25, "Shop = Main"},
        {"[sheet]\nflag=-3\ncount= 4 \n", true, 4, 2.5, "none"},
        {"[Sheet]\nFlag=2\n", true, 7, 2.5, "none"},
        {"[Sheet]\nFlag=yes\nCount=1.5\nLength=wide\n", true, 7, 2.5, "none"},
        {"[Sheet]\nFlag=true\nCount=99999999999\n[Label]\nName=\n", true, 7, 2.5, ""},
    };
    for (const Case& c : cases) {
        QTemporaryDir dir;
        const platform::IniFile ini(writeFile(dir, c.file));
        Fields fields;
        fields.flag = !c.flag;
        ReadSettings(ini, fields.table());
        EXPECT_EQ(fields.flag, c.flag) << c.file;
        EXPECT_EQ(fields.count, c.count) << c.file;
        EXPECT_DOUBLE_EQ(fields.length, c.length) << c.file;
        EXPECT_EQ(fields.name, QString::fromUtf8(c.name)) << c.file;
    }
}

// Written values are stored in the ini conventions and read back unchanged.
TEST(SettingsTable, WrittenValuesReadBack)
{
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("settings.ini"));
    Fields written;
    written.flag = true;
    written.count = -42;
    written.length = 0.1;
    written.name = QStringLiteral("Caf\u00e9 % 1");
    {
        platform::IniFile ini(path);
        WriteSettings(ini, written.table());
        ini.save();
        EXPECT_EQ(ini.readString("Sheet", "Flag"), QStringLiteral("1"));
    }
    Fields read;
    ReadSettings(platform::IniFile(path), read.table());
    EXPECT_EQ(read.flag, true);
    EXPECT_EQ(read.count, -42);
    EXPECT_EQ(read.length, 0.1);
    EXPECT_EQ(read.name, written.name);

    written.flag = false;
    platform::IniFile ini(path);
    WriteSettings(ini, written.table());
    EXPECT_EQ(ini.readString("Sheet", "Flag"), QStringLiteral("0"));
}

} // namespace
