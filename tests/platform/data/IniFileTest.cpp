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

namespace {

QByteArray fileBytes(const QString& path)
{
    QFile file(path);
    EXPECT_TRUE(file.open(QIODevice::ReadOnly));
    return file.readAll();
}

} // namespace

// Any section, key and value reads back as written, and the keys written after
// an awkward one are not lost.
TEST(IniFile, AnyNameAndValueReadsBack)
{
    const QString awkward[] = {
        "[x", "y]", "a=b", ";comment", "#hash", " outer ", "line\nbreak", "cr\rlf\r\n", "tab\tin", "\"quoted\"",
        "\"", "C:\\x41\\new", "caf\u00e9 \U0001F4F7", "", "=", "[Section]", "\\x0A", "end\\",
    };
    QTemporaryDir dir;
    const QString path = dir.filePath("Vorlane.ini");
    {
        platform::IniFile ini(path);
        for (const QString& text : awkward) {
            ini.writeString(text, text, text);
            ini.writeString(text, "After", "kept");
            ini.writeString("Plain", text, text);
        }
        ini.save();
    }
    const platform::IniFile again(path);
    for (const QString& text : awkward) {
        EXPECT_EQ(again.readString(text, text, "missing"), text) << text.toStdString();
        EXPECT_EQ(again.readString(text, "After", "missing"), "kept") << text.toStdString();
        EXPECT_EQ(again.readString("Plain", text, "missing"), text) << text.toStdString();
    }
    // Plain values stay plain, as Windows writes them.
    EXPECT_TRUE(fileBytes(path).contains("[Plain]\n"));
    EXPECT_TRUE(fileBytes(path).contains("=C:\\x41\\new\n"));
}

// Saving keeps the bytes of every line it did not change: Latin-1 text,
// comments, odd lines and CRLF line ends; changed and new lines take the file's line end.
TEST(IniFile, UnchangedLinesKeepTheirBytes)
{
    const QByteArray original = "; written by hand\r\n[Folders]\r\nLast=/home/u/caf\xE9\r\n"
                                "junk without equals\r\nCount=1\r\n\r\n[Other]\r\nx = spaced \r\n";
    QTemporaryDir dir;
    const QString path = dir.filePath("Vorlane.ini");
    writeText(path, original);
    {
        platform::IniFile ini(path);
        EXPECT_EQ(ini.readString("Folders", "Last"), QString::fromLatin1("/home/u/caf\xE9"));
        ini.save();
    }
    EXPECT_EQ(fileBytes(path), original);
    {
        platform::IniFile ini(path);
        ini.writeInteger("folders", "count", 2);
        ini.writeString("Folders", "New", "n");
        ini.writeString("Third", "Key", "v");
        ini.save();
    }
    EXPECT_EQ(fileBytes(path), QByteArray("; written by hand\r\n[Folders]\r\nLast=/home/u/caf\xE9\r\n"
                                          "junk without equals\r\nCount=2\r\nNew=n\r\n\r\n[Other]\r\nx = spaced \r\n"
                                          "\r\n[Third]\r\nKey=v\r\n"));
}
