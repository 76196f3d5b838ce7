// The libraries depend one way: app -> engine -> kit -> platform. A file may
// include headers of its own library and of those below it; the third-party
// libraries behind the stand-in layers (OpenCV, libjpeg, Magick++, Qt SQL, libsodium, CUPS) are
// seen only inside platform/. Relative includes that climb out of a folder are
// refused because they would get round the include roots.
// Inside app/, each concern has its folder, and a folder includes another only
// along an arrow: the main window knows every concern, the work area uses the
// rules editor, the comparison and the export form, and the rest stand alone.
// The settings unit of app/main is the one header every concern may include.
#include <QDirIterator>
#include <QFile>
#include <QHash>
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

const QHash<QString, QStringList> kAppArrows = {
    {"main", {"update", "workarea", "rules", "compare", "export"}},
    {"workarea", {"rules", "compare", "export"}},
    {"update", {}},
    {"rules", {}},
    {"compare", {}},
    {"export", {}},
};

// The concern folder under app/ of a path inside app/ or tests/app/ (the
// program's entry file beside the folders counts as the main window's);
// empty for every other path.
QString appFolderOf(const QString& path)
{
    const QString inSources = path.startsWith("tests/") ? path.mid(6) : path;
    if (!inSources.startsWith("app/"))
        return {};
    return inSources.count('/') == 1 ? QStringLiteral("main") : inSources.section('/', 1, 1);
}

const QStringList kHeadersForEveryConcern = {"app/main/Main.Settings.h"};

bool crossesAppFolders(const QString& relativePath, const QString& header)
{
    if (kHeadersForEveryConcern.contains(header))
        return false;
    const QString from = appFolderOf(relativePath);
    const QString to = appFolderOf(header);
    if (from.isEmpty() || to.isEmpty() || from == to)
        return false;
    return !kAppArrows.value(from).contains(to);
}

bool isPlatformOnlyHeader(const QString& header)
{
    static const QRegularExpression pattern(
        R"(^(opencv2?/|jpeglib\.h$|jerror\.h$|jconfig\.h$|turbojpeg\.h$|Magick\+\+|QSql|QtSql/|sodium\.h$|sodium/|cups/))");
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
        if (match.captured(1) == "\"" && crossesAppFolders(relativePath, header))
            breaches << line + " (crosses app/ folders against the arrows)";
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
        {"engine/crop/ID.Module.cpp", "#include \"app/workarea/Brisolt.Frame.h\"", true},
        {"platform/imaging/Bitmap.cpp", "  #  include \"kit/KitShared.h\"", true},
        {"kit/SmartButton.cpp", "#include \"engine/layout/Layout.Module.h\"", true},
        {"app/main/Main.Form.cpp", "#include \"engine/crop/ID.Module.h\"", false},
        {"engine/crop/ID.Module.cpp", "#include <opencv2/core.hpp>", true},
        {"kit/KitShared.cpp", "#include <jpeglib.h>", true},
        {"app/main/Main.Form.cpp", "#include <Magick++.h>", true},
        {"app/update/Update.Client.cpp", "#include <sodium.h>", true},
        {"engine/layout/Layout.Module.cpp", "#include <cups/cups.h>", true},
        {"platform/print/CupsServer.cpp", "#include <cups/cups.h>", false},
        {"engine/rules/Brisolt.Module.h", "#include <QSqlDatabase>", true},
        {"platform/data/Database.h", "#include <QSqlDatabase>", false},
        {"platform/vision/ObjectsFinder.cpp", "#include <opencv2/objdetect.hpp>", false},
        {"engine/crop/ID.Module.cpp", "#include \"../../app/workarea/Brisolt.Frame.h\"", true},
        {"tests/platform/imaging/BitmapTest.cpp", "#include \"engine/crop/ID.Module.h\"", true},
        {"tests/engine/layout/LayoutStoredTest.cpp", "#include <QSqlQuery>", false},
        {"tests/engine/crop/IDFrameTest.cpp", "#include \"support/TestRules.h\"", false},
        {"app/main/Main.Form.cpp", "#include \"app/workarea/Brisolt.Frame.h\"", false},
        {"app/main.cpp", "#include \"app/update/Update.Module.h\"", false},
        {"app/workarea/Brisolt.Frame.cpp", "#include \"app/compare/ComparePicturesList.Frame.h\"", false},
        {"app/workarea/Brisolt.Frame.cpp", "#include \"app/workarea/Brisolt.ThumbGrid.h\"", false},
        {"app/update/Update.Module.cpp", "#include \"app/workarea/Brisolt.Frame.h\"", true},
        {"app/compare/ComparePicture.Frame.cpp", "#include \"app/rules/ID.Management.Form.h\"", true},
        {"app/workarea/Brisolt.Frame.cpp", "#include \"app/main/Main.Module.h\"", true},
        {"app/workarea/Brisolt.Frame.cpp", "#include \"app/main/Main.Settings.h\"", false},
        {"app/update/Update.Module.cpp", "#include \"app/main/Main.Settings.h\"", false},
        {"app/export/ExportID.Form.cpp", "#include \"app/workarea/Brisolt.Frame.h\"", true},
        {"tests/app/update/UpdateCheckTest.cpp", "#include \"app/main/Main.Form.h\"", true},
        {"tests/app/main/CounterDayTest.cpp", "#include \"app/compare/ComparePicture.Frame.h\"", false},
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
