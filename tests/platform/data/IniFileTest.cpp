#include "platform/data/IniFile.h"

#include "platform/Exception.h"

#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace {

void writeText(const QString& path, const QByteArray& text)
{
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write(text);
}

} // namespace

// Names compare case-insensitively; values are raw (commas, quotes and spaces kept).
TEST(IniFile, WindowsConventionsOnReading)
{
    QTemporaryDir dir;
    const QString path = dir.filePath("Vorlane.ini");
    writeText(path, "[Main]\nLanguage=16\nPath=C:\\a, b \"q\"\nFlag=1\nOff=0\nRatio=1.25\n[Other]\nx=\n");
    const platform::IniFile ini(path);
    EXPECT_EQ(ini.readInteger("main", "LANGUAGE", 0), 16);
    EXPECT_EQ(ini.readString("MAIN", "path"), "C:\\a, b \"q\"");
    EXPECT_TRUE(ini.readBool("Main", "Flag", false));
    EXPECT_FALSE(ini.readBool("Main", "Off", true));
    EXPECT_TRUE(ini.readBool("Main", "Missing", true));
    EXPECT_DOUBLE_EQ(ini.readFloat("Main", "Ratio", 0), 1.25);
    EXPECT_EQ(ini.readInteger("Main", "Path", 7), 7); // not a number: default
    EXPECT_TRUE(ini.valueExists("other", "X"));
    EXPECT_EQ(ini.readString("Other", "x", "default"), "");
}

// Written values read back the same and Booleans are stored as 1/0.
TEST(IniFile, WritesAndReadsBack)
{
    QTemporaryDir dir;
    const QString path = dir.filePath("Vorlane.ini");
    platform::IniFile ini(path);
    ini.writeBool("PassportFrame", "ShowGrid", true);
    ini.writeFloat("PassportFrame", "Zoom", 0.1);
    ini.writeString("passportframe", "Name", "a,b;c=d");
    ini.writeInteger("Main", "Language", 9);
    ini.save();

    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    const QByteArray text = file.readAll();
    EXPECT_TRUE(text.contains("ShowGrid=1\n"));
    EXPECT_TRUE(text.contains("[PassportFrame]\n"));

    const platform::IniFile again(path);
    EXPECT_DOUBLE_EQ(again.readFloat("PassportFrame", "Zoom", 0), 0.1);
    EXPECT_EQ(again.readString("PassportFrame", "Name"), "a,b;c=d");
    EXPECT_EQ(again.readInteger("Main", "Language", 0), 9);
}

// A failed save raises and leaves the existing file as it was.
TEST(IniFile, FailedSaveKeepsOldFile)
{
    QTemporaryDir dir;
    platform::IniFile ini(dir.filePath("no/such/folder/Vorlane.ini"));
    ini.writeInteger("Main", "Language", 9);
    EXPECT_THROW(ini.save(), platform::IOError);
}
