// The libraries depend one way: app -> engine -> kit -> platform. A file may
// include headers of its own library and of those below it; the third-party
// libraries behind the stand-in layers (OpenCV, libjpeg, Magick++, Qt SQL, libsodium) are
// seen only inside platform/. Relative includes that climb out of a folder are
// refused because they would get round the include roots.
#include <QDirIterator>
#include <QFile>
#include <QRegularExpression>
#include <QStringList>
#include <gtest/gtest.h>

namespace {

const QStringList kLayers = {"platform", "kit", "engine", "app"};

int layerOf(const QString& relativePath)
{
    const QString first = relativePath.section('/', 0, 0);
    const QString layerFolder = first == "tests" ? relativePath.section('/', 1, 1) : first;
    return kLayers.indexOf(layerFolder);
}

bool isPlatformOnlyHeader(const QString& header)
{
    static const QRegularExpression pattern(
        R"(^(opencv2?/|jpeglib\.h$|jerror\.h$|jconfig\.h$|turbojpeg\.h$|Magick\+\+|QSql|QtSql/|sodium\.h$|sodium/))");
    return pattern.match(header).hasMatch();
}

// Every include of text (the file at relativePath, from the project root) that
// breaks the layering, one line each.
QStringList layeringBreaches(const QString& relativePath, const QString& text)
{
    QStringList breaches;
    const int layer = layerOf(relativePath);
    const bool productCode = !relativePath.startsWith("tests/");
    static const QRegularExpression include(R"(^\s*#\s*include\s*([<"])([^>"]+)[>"])",
                                            QRegularExpression::MultilineOption);
    for (auto it = include.globalMatch(text); it.hasNext();) {
        const auto match = it.next();
        const QString header = match.captured(2);
        const QString line = relativePath + ": " + match.captured(0).trimmed();
        if (header.contains("../")) {
            breaches << line + " (climbs out of its folder)";
            continue;
        }
        const int target = kLayers.indexOf(header.section('/', 0, 0));
        if (match.captured(1) == "\"" && target >= 0 && layer >= 0 && target > layer)
            breaches << line + " (includes upwards)";
        if (productCode && layer > 0 && isPlatformOnlyHeader(header))
            breaches << line + " (library header outside platform/)";
    }
    return breaches;
}

TEST(Layering, JudgesIncludesByTheFilesLayer)
{
    struct Case {
        const char* path;
        const char* text;
        bool breach;
    };
    const Case cases[] = {
        {"engine/crop/ID.Module.cpp", "#include \"platform/imaging/Bitmap.h\"", false},
        {"engine/crop/ID.Module.cpp", "#include \"kit/Brisolt.Common.h\"", false},
        {"engine/crop/ID.Module.cpp", "#include \"engine/rules/Brisolt.Module.h\"", false},
        {"engine/crop/ID.Module.cpp", "#include \"app/Brisolt.Frame.h\"", true},
        {"platform/imaging/Bitmap.cpp", "  #  include \"kit/KitShared.h\"", true},
        {"kit/SmartButton.cpp", "#include \"engine/layout/Layout.Module.h\"", true},
        {"app/Main.Form.cpp", "#include \"engine/crop/ID.Module.h\"", false},
        {"engine/crop/ID.Module.cpp", "#include <opencv2/core.hpp>", true},
        {"kit/KitShared.cpp", "#include <jpeglib.h>", true},
        {"app/Main.Form.cpp", "#include <Magick++.h>", true},
        {"app/Update.Client.cpp", "#include <sodium.h>", true},
        {"engine/rules/Brisolt.Module.h", "#include <QSqlDatabase>", true},
        {"platform/data/Database.h", "#include <QSqlDatabase>", false},
        {"platform/vision/ObjectsFinder.cpp", "#include <opencv2/objdetect.hpp>", false},
        {"engine/crop/ID.Module.cpp", "#include \"../../app/Brisolt.Frame.h\"", true},
        {"tests/platform/imaging/BitmapTest.cpp", "#include \"engine/crop/ID.Module.h\"", true},
        {"tests/engine/layout/LayoutStoredTest.cpp", "#include <QSqlQuery>", false},
        {"tests/engine/crop/IDFrameTest.cpp", "#include \"support/TestRules.h\"", false},
    };
    for (const Case& c : cases)
        EXPECT_EQ(!layeringBreaches(c.path, c.text).isEmpty(), c.breach) << c.path << ": " << c.text;
}

TEST(Layering, NoSourceFileOfTheProjectBreaksIt)
{
    const QString root = QStringLiteral(VORLANE_SOURCE_DIR);
    QStringList breaches;
    for (const char* folder : {"platform", "kit", "engine", "app", "tests"}) {
        QDirIterator it(root + "/" + QLatin1String(folder), {"*.h", "*.cpp"}, QDir::Files, QDirIterator::Subdirectories);
        while (it.hasNext()) {
            const QString path = it.next();
            QFile file(path);
            ASSERT_TRUE(file.open(QIODevice::ReadOnly)) << path.toStdString();
            breaches << layeringBreaches(path.mid(root.size() + 1), QString::fromUtf8(file.readAll()));
        }
    }
    EXPECT_TRUE(breaches.isEmpty()) << breaches.join('\n').toStdString();
}

} // namespace
