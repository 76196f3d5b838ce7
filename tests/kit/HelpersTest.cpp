#include "kit/Brisolt.Common.h"
#include "kit/Brisolt.Lang.h"
#include "support/DataHome.h"

#include <QAbstractItemView>
#include <QComboBox>
#include <QStyle>
#include <QDir>
#include <QFile>
#include <QRegularExpression>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTest>
#include <gtest/gtest.h>


// Without a "Vorlane" folder the data folder names "Corvadine/" and is not created.
TEST(DataFolder, FallsBackToCorvadineWithoutCreatingIt)
{
    ScopedDataHome home;
    EXPECT_EQ(GetAppDataFolder(), home.path() + "/Corvadine/");
    EXPECT_FALSE(QDir(home.path() + "/Corvadine").exists());
}

// An existing "Vorlane" folder is the data folder.
TEST(DataFolder, PrefersExistingVorlaneFolder)
{
    ScopedDataHome home;
    ASSERT_TRUE(QDir().mkpath(home.path() + "/Vorlane"));
    EXPECT_EQ(GetAppDataFolder(), home.path() + "/Vorlane/");
}

// A plain file named "Vorlane" is not a folder and is not taken.
TEST(DataFolder, IgnoresAFileNamedVorlane)
{
    ScopedDataHome home;
    QFile file(home.path() + "/Vorlane");
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.close();
    EXPECT_EQ(GetAppDataFolder(), home.path() + "/Corvadine/");
}

// Whoever writes there creates the folder first.
TEST(DataFolder, ForceCreatesTheFolder)
{
    ScopedDataHome home;
    const QString folder = ForceAppDataFolder();
    EXPECT_TRUE(QDir(folder).exists());
    EXPECT_TRUE(folder.endsWith('/'));
}

// On a fresh machine the data home itself is missing: both are made, and the
// data folder is private to the user.
TEST(DataFolder, ForceMakesAMissingDataHomeAndAPrivateFolder)
{
    ScopedDataHome home;
    const QString dataHome = home.path() + "/fresh/.local/share";
    qputenv("XDG_DATA_HOME", dataHome.toLocal8Bit());
    const QString folder = ForceAppDataFolder();
    EXPECT_EQ(folder, dataHome + "/Corvadine/");
    EXPECT_TRUE(QDir(folder).exists());
    // User, group and other bits: rwx------.
    EXPECT_EQ(QFile::permissions(folder) & 0x0777, QFile::ReadUser | QFile::WriteUser | QFile::ExeUser);
    EXPECT_EQ(ForceAppDataFolder(), folder);
}

TEST(PicturesFolder, EndsWithSlash)
{
    EXPECT_TRUE(GetPicturesFolder().endsWith('/'));
}

// The language codes of the primary language identifiers; anything else is English.
TEST(Language, CodesOfIdentifiers)
{
    const std::pair<int, const char*> cases[] = {{1, "AR"}, {4, "CH"},  {7, "DE"},  {9, "EN"}, {10, "ES"},
                                                 {12, "FR"}, {16, "IT"}, {3, "EN"}, {0, "EN"}, {255, "EN"}};
    for (const auto& [id, code] : cases)
        EXPECT_EQ(LangIDToCode(id), QString::fromLatin1(code)) << id;
}

// A code counts only while its file (the program's name with the code as extension) exists.
TEST(Language, FileCodeFollowsTheLanguageFile)
{
    QTemporaryDir dir;
    const QString program = dir.filePath("Vorlane");
    EXPECT_EQ(GetLanguageFileCode(16, program), QString());
    EXPECT_EQ(GetLanguageFileCode(9, program), QString()); // English is built in
    QFile italian(dir.filePath("Vorlane.IT"));
    ASSERT_TRUE(italian.open(QIODevice::WriteOnly));
    italian.close();
    EXPECT_EQ(GetLanguageFileCode(16, program), "IT");
    EXPECT_EQ(GetLanguageFileCode(16, dir.filePath("Vorlane.exe")), "IT"); // extension replaced
    ASSERT_TRUE(italian.remove());
    EXPECT_EQ(GetLanguageFileCode(16, program), QString());
}

TEST(PrinterModel, RecognisesRollPrinters)
{
    const std::pair<const char*, int> cases[] = {
        {"Samsung SL-D700", 1}, {"my sl-d700 printer", 1}, {"SL-D800", 2},
        {"SL-D800 and SL-D700", 1}, {"SL-D70", 0}, {"", 0}, {"Office laser", 0}};
    for (const auto& [name, model] : cases)
        EXPECT_EQ(GetPrinterModel(QString::fromUtf8(name)), model) << name;
}

TEST(AppVersion, FourNumbersWithLeadingV)
{
    EXPECT_TRUE(QRegularExpression("^v\\d+\\.\\d+\\.\\d+\\.\\d+$").match(GetAppVersion()).hasMatch())
        << GetAppVersion().toStdString();
}

// The drop-down is widened to the widest item only when the box is narrower than it.
TEST(ComboDropDown, WidensOnlyWhenNeeded)
{
    QComboBox empty;
    const int before = empty.view()->minimumWidth();
    AdjustComboDropDownWidth(&empty);
    EXPECT_EQ(empty.view()->minimumWidth(), before);

    QComboBox wide;
    wide.addItem("ab");
    wide.resize(400, 24);
    AdjustComboDropDownWidth(&wide);
    EXPECT_EQ(wide.view()->minimumWidth(), before);

    QComboBox narrow;
    const QString longest = "A much longer item than the box";
    narrow.addItems({"short", longest});
    narrow.resize(20, 24);
    AdjustComboDropDownWidth(&narrow);
    const int text = QFontMetrics(narrow.font()).horizontalAdvance(longest);
    EXPECT_EQ(narrow.view()->minimumWidth(), text + int(RoundHalfEven(text * 0.2)) + 8);
}

// A list longer than the visible count also gets room for the scroll bar.
TEST(ComboDropDown, AddsScrollBarWhenListScrolls)
{
    QComboBox combo;
    combo.setMaxVisibleItems(2);
    combo.addItems({"one", "two", "three item"});
    combo.resize(10, 24);
    AdjustComboDropDownWidth(&combo);
    const int text = QFontMetrics(combo.font()).horizontalAdvance("three item");
    const int scrollBar = combo.style()->pixelMetric(QStyle::PM_ScrollBarExtent, nullptr, &combo);
    EXPECT_EQ(combo.view()->minimumWidth(), text + int(RoundHalfEven(text * 0.2)) + 8 + scrollBar);
}

// Names are inserted in one pass: a name holding a placeholder cannot change the message.
TEST(Messages, FormatInsertsNamesInOnePass)
{
    EXPECT_EQ(FormatMessage(SConfirmDeleteID(), {"Italy %S", "Passport %2"}),
              "Are you sure to delte ID: \"Italy %S - Passport %2 \"?");
    EXPECT_EQ(FormatMessage(SStepOf(), {"3", "7"}), "Step 3 of 7");
    EXPECT_EQ(FormatMessage("100%% <%s>", {"x"}), "100% <x>");
    EXPECT_EQ(FormatMessage(SSystemFolderError(), {"XDG_DATA_HOME"}),
              "Impossibile ottenere il percorso di sistema <XDG_DATA_HOME>");
}

// The texts stay as written, spelling included, with their identifiers in order.
TEST(Messages, TextsAreVerbatim)
{
    int count = 0;
    const TLangText* texts = LangTexts(&count);
    ASSERT_EQ(count, 15);
    for (int i = 0; i < count; ++i)
        EXPECT_EQ(texts[i].Id, 64240 + i);
    EXPECT_EQ(SFaceNotRecognized(), "Impossible to recongize the face. Do you want to proceed manually?");
    EXPECT_EQ(SConfirmDeleteLayout(), "Are you sure to delte layout: \"%S\"?");
    EXPECT_EQ(SVisionLibraryNotFound(), "File not found: IEVision.dll");
    EXPECT_EQ(SNewLayout(), "[New Layout]");
}

// The open list is really as wide as asked, not only its view's minimum.
TEST(ComboDropDown, OpenListTakesTheWidth)
{
    QWidget window;
    auto* combo = new QComboBox(&window);
    const QString longest = "A much longer item than the box itself";
    combo->addItems({"short", longest});
    combo->setGeometry(10, 10, 40, 24);
    window.resize(300, 100);
    window.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));
    AdjustComboDropDownWidth(combo);
    const int wanted = combo->view()->minimumWidth();
    ASSERT_GT(wanted, combo->width());
    combo->showPopup();
    QCoreApplication::processEvents();
    EXPECT_GE(combo->view()->window()->width(), wanted);
    EXPECT_GE(combo->view()->width(), wanted);
    combo->hidePopup();
}
