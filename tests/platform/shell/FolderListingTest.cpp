#include "platform/shell/FolderListing.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <cstdio>
#include <gtest/gtest.h>
#include <map>
#include <sys/stat.h>
#include <unistd.h>

namespace {

void touch(const QByteArray& path)
{
    FILE* file = std::fopen(path.constData(), "wb");
    ASSERT_NE(file, nullptr) << path.constData();
    std::fclose(file);
}

} // namespace

// Names go from bytes to text and back unchanged, valid UTF-8 or not; valid UTF-8 reads as itself.
TEST(FolderListing, NamesRoundTripWhateverTheirBytes)
{
    struct Case {
        QByteArray native;
        QString text; // null: only the round trip is checked
    };
    const Case cases[] = {
        {"plain.jpg", QStringLiteral("plain.jpg")},
        {"caf\xC3\xA9.jpg", QStringLiteral(u"café.jpg")},
        {"\xF0\x9F\x93\xB7.png", QStringLiteral(u"📷.png")},
        {"caf\xE9.jpg", {}},         // Latin-1
        {"\xC0\xAF.jpg", {}},        // overlong "/"
        {"\xED\xA0\x80.jpg", {}},    // an encoded surrogate
        {"end\xE2\x82", {}},         // cut short
        {"\xFF\xFE\x80", {}},
    };
    for (const Case& c : cases) {
        const QString text = platform::FileNameFromNative(c.native);
        if (!c.text.isNull()) {
            EXPECT_EQ(text, c.text) << c.native.toHex().constData();
        }
        EXPECT_EQ(platform::NativeFileName(text), c.native) << c.native.toHex().constData();
    }
    // A real character beyond the basic plane keeps its surrogate pair.
    EXPECT_EQ(platform::NativeFileName(QStringLiteral(u"\U0001F4F7")), QByteArray("\xF0\x9F\x93\xB7"));
}

// Each entry is judged by what it is or, for a link, by what it points to.
TEST(FolderListing, KindsJudgedByTarget)
{
    QTemporaryDir dir;
    const QByteArray root = QFile::encodeName(dir.path()) + '/';
    touch(root + "file.jpg");
    touch(root + "caf\xE9.jpg");
    ASSERT_TRUE(QDir(dir.path()).mkdir("folder"));
    ASSERT_EQ(::mkfifo(root + "fifo.jpg", 0600), 0);
    ASSERT_TRUE(QFile::link(dir.filePath("file.jpg"), dir.filePath("to-file.jpg")));
    ASSERT_TRUE(QFile::link(dir.filePath("folder"), dir.filePath("to-folder")));
    ASSERT_TRUE(QFile::link(dir.filePath("fifo.jpg"), dir.filePath("to-fifo.jpg")));
    ASSERT_TRUE(QFile::link("/dev/zero", dir.filePath("zero.jpg")));
    ASSERT_TRUE(QFile::link(dir.filePath("nowhere"), dir.filePath("broken.jpg")));
    ASSERT_TRUE(QFile::link(dir.filePath("loop.jpg"), dir.filePath("loop.jpg")));

    std::map<QString, std::pair<platform::EntryKind, bool>> found;
    for (const platform::FolderEntry& entry : platform::ListFolder(dir.path()))
        found[entry.name] = {entry.kind, entry.link};
    using K = platform::EntryKind;
    const std::map<QString, std::pair<K, bool>> expected{
        {QStringLiteral("file.jpg"), {K::File, false}},
        {platform::FileNameFromNative("caf\xE9.jpg"), {K::File, false}},
        {QStringLiteral("folder"), {K::Folder, false}},
        {QStringLiteral("fifo.jpg"), {K::Other, false}},
        {QStringLiteral("to-file.jpg"), {K::File, true}},
        {QStringLiteral("to-folder"), {K::Folder, true}},
        {QStringLiteral("to-fifo.jpg"), {K::Other, true}},
        {QStringLiteral("zero.jpg"), {K::Other, true}},
        {QStringLiteral("broken.jpg"), {K::Other, true}},
        {QStringLiteral("loop.jpg"), {K::Other, true}},
    };
    EXPECT_EQ(found, expected);
    EXPECT_TRUE(platform::ListFolder(dir.filePath("missing")).empty());
    ::unlink(root + "caf\xE9.jpg"); // Qt cannot see it to remove it

}
