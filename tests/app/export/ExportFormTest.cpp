// The export dialog: folder, names, samples, the two modes, and what
// "Confirm" refuses or asks before the dialog closes.
#include "app/export/ExportID.Form.h"

#include "app/export/ExportID.Names.h"
#include "kit/Corvadine.Dialogs.h"
#include "kit/ImageButton.h"
#include "kit/SmartButton.h"
#include "platform/desktop/Localizer.h"
#include "support/MessageAnswers.h"
#include "support/OtherUser.h"
#include "support/ScratchMount.h"

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>
#include <gtest/gtest.h>
#include <optional>

using testsupport::MessageAnswers;

// A folder with or without a final separator gives the same two paths, and
// the samples show the file names after ".../".
TEST(ExportIDForm, PathsAndSamples)
{
    for (const char* folder : {"/data/Photos", "/data/Photos/", " /data/Photos "}) {
        TExportIDForm form;
        form.SetRootPath(folder);
        form.SetFileName("Order#0001");
        EXPECT_EQ(form.RootPath(), "/data/Photos/") << folder;
        EXPECT_EQ(form.SingleIDPath(), "/data/Photos/Order#0001-single.jpg") << folder;
        EXPECT_EQ(form.MultiIDPath(), "/data/Photos/Order#0001-multi.jpg") << folder;
        EXPECT_EQ(form.SingleIDLabel->text(), ".../Order#0001-single.jpg");
        EXPECT_EQ(form.MultiIDLabel->text(), ".../Order#0001-multi.jpg");
        EXPECT_TRUE(form.FolderHintLabel->text().isEmpty());
    }
    // Typing into a suffix rebuilds the path at once.
    TExportIDForm form;
    form.SetRootPath("/data");
    form.SetFileName("A");
    form.MultiIDEdit->setText("");
    EXPECT_EQ(form.MultiIDPath(), "/data/A.jpg");
}

// With no folder typed the files go to the user's pictures folder, and the
// dialog says so; never to the file-system root.
TEST(ExportIDForm, EmptyFolderFallsBackToPictures)
{
    TExportIDForm form;
    form.SetRootPath("  ");
    form.SetFileName("Order#0001");
    const QString pictures = DefaultExportFolder() + "/";
    EXPECT_EQ(form.RootPath(), pictures);
    EXPECT_EQ(form.SingleIDPath(), pictures + "Order#0001-single.jpg");
    EXPECT_TRUE(form.FolderHintLabel->text().contains(DefaultExportFolder()));
    form.PathEdit->setText("/data");
    EXPECT_TRUE(form.FolderHintLabel->text().isEmpty());
}

// "Confirm" with something that cannot be written shows why and keeps the
// dialog open: no mode, each refused name, one path for both files.
TEST(ExportIDForm, ConfirmRefusesWithTheReason)
{
    const struct {
        const char* name;
        const char* singleSuffix;
        const char* multiSuffix;
        bool single, multi;
        const char* reason;
    } cases[] = {
        {"Order#0001", "-single", "-multi", false, false, "Please select at least one export mode"},
        {"../Order", "-single", "-multi", true, true, "must not hold"},
        {"..", "-single", "-multi", true, true, "must not be"},
        {"   ", "-single", "-multi", true, true, "Please enter a file name."},
        {"Order", "/x", "-multi", true, true, "must not hold"},
        {"Order", "-single", "..", true, true, "must not be"},
        {"Order", "-a", "-a", true, true, "would both be written to"},
        {"Order", "", "", true, true, "would both be written to"},
    };
    QTemporaryDir dir;
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        MessageAnswers answers(mrOk);
        TExportIDForm form;
        form.SetRootPath(dir.path());
        form.SetFileName(c.name);
        form.SingleIDEdit->setText(c.singleSuffix);
        form.MultiIDEdit->setText(c.multiSuffix);
        form.SetSingleChecked(c.single);
        form.SetMultiChecked(c.multi);
        form.open();
        form.ConfirmBtn->click();
        ASSERT_EQ(answers.asked.size(), 1);
        EXPECT_TRUE(answers.asked.front().contains(c.reason)) << answers.asked.front().toStdString();
        EXPECT_TRUE(form.isVisible());
        EXPECT_EQ(form.result(), 0);
    }
    EXPECT_TRUE(QDir(dir.path()).isEmpty());
}

// An existing file is replaced only when the user says yes; "No" keeps the
// dialog open. A good choice closes it with OK; "Cancel", the close button
// and Esc close it with cancel.
TEST(ExportIDForm, ConfirmAsksBeforeReplacingAndClosesWithItsResult)
{
    QTemporaryDir dir;
    QFile existing(dir.filePath("Order-multi.jpg"));
    ASSERT_TRUE(existing.open(QIODevice::WriteOnly));
    existing.close();
    for (const int answer : {mrNo, mrYes}) {
        MessageAnswers answers(answer);
        TExportIDForm form;
        form.SetRootPath(dir.path());
        form.SetFileName("Order");
        form.open();
        form.ConfirmBtn->click();
        ASSERT_EQ(answers.asked.size(), 1);
        EXPECT_TRUE(answers.asked.front().contains("Order-multi.jpg"));
        EXPECT_EQ(form.isVisible(), answer == mrNo);
        EXPECT_EQ(form.result(), answer == mrNo ? 0 : mrOk);
    }
    const auto closeWith = [](const std::function<void(TExportIDForm&)>& action) {
        TExportIDForm form;
        form.open();
        action(form);
        return std::pair{form.isVisible(), form.result()};
    };
    EXPECT_EQ(closeWith([](TExportIDForm& f) { f.CancelBtn->click(); }), std::pair(false, int(mrCancel)));
    EXPECT_EQ(closeWith([](TExportIDForm& f) { f.CloseClick(); }), std::pair(false, int(mrCancel)));
    EXPECT_EQ(closeWith([](TExportIDForm& f) { QTest::keyClick(&f, Qt::Key_Escape); }), std::pair(false, int(mrCancel)));
}

// The two modes and the thumbnails are what the caller set.
TEST(ExportIDForm, ModesAndThumbnails)
{
    TExportIDForm form;
    form.SetSingleChecked(false);
    form.SetMultiChecked(true);
    EXPECT_FALSE(form.SingleChecked());
    EXPECT_TRUE(form.MultiChecked());
    platform::Bitmap photo(413, 531);
    photo.fill(Qt::red);
    form.SetSingleIEBitmap(photo);
    EXPECT_EQ(form.SingleIEBitmap(), photo);
    ASSERT_FALSE(form.IEViewSingleID->pixmap().isNull());
    EXPECT_LE(form.IEViewSingleID->pixmap().width(), 81);
    EXPECT_LE(form.IEViewSingleID->pixmap().height(), 83);
}

// From the keyboard: Tab reaches both mode check boxes in reading order,
// Space ticks the one with the focus, and Enter in a field confirms.
TEST(ExportIDForm, KeyboardReachesTheModesAndEnterConfirms)
{
    QTemporaryDir dir;
    MessageAnswers answers(mrYes);
    TExportIDForm form;
    form.SetRootPath(dir.path());
    form.SetFileName("Order");
    form.SetSingleChecked(true);
    form.SetMultiChecked(true);
    form.open();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&form));
    form.FileNameEdit->setFocus();
    QList<QWidget*> reached;
    for (int i = 0; i < 12; ++i) {
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        reached << QApplication::focusWidget();
    }
    const qsizetype single = reached.indexOf(form.SingleIDCheckBtn);
    const qsizetype multi = reached.indexOf(form.MultiIDCheckBtn);
    ASSERT_GE(single, 0);
    ASSERT_GE(multi, 0);
    EXPECT_LT(single, multi);

    form.MultiIDCheckBtn->setFocus();
    QTest::keyClick(form.MultiIDCheckBtn, Qt::Key_Space);
    EXPECT_FALSE(form.MultiChecked());
    QTest::keyClick(form.MultiIDCheckBtn, Qt::Key_Space);
    EXPECT_TRUE(form.MultiChecked());

    QTest::keyClick(form.FileNameEdit, Qt::Key_Return);
    EXPECT_FALSE(form.isVisible());
    EXPECT_EQ(form.result(), int(mrOk));
}

namespace {

// The user's pictures folder is below home while it lives: HOME and the
// folder settings point into a temporary folder.
class ScopedHome {
public:
    ScopedHome() : m_home(qgetenv("HOME")), m_config(qgetenv("XDG_CONFIG_HOME"))
    {
        qputenv("HOME", m_dir.path().toLocal8Bit());
        qputenv("XDG_CONFIG_HOME", m_dir.filePath(".config").toLocal8Bit());
    }
    ~ScopedHome()
    {
        qputenv("HOME", m_home);
        qputenv("XDG_CONFIG_HOME", m_config);
    }
    QString path() const { return m_dir.path(); }

private:
    QTemporaryDir m_dir;
    QByteArray m_home;
    QByteArray m_config;
};

// The program's working folder is a temporary one while it lives.
class ScopedWorkingFolder {
public:
    ScopedWorkingFolder() : m_previous(QDir::currentPath()) { QDir::setCurrent(m_dir.path()); }
    ~ScopedWorkingFolder() { QDir::setCurrent(m_previous); }
    QString path() const { return m_dir.path(); }

private:
    QTemporaryDir m_dir;
    QString m_previous;
};

} // namespace

// A typed folder that does not exist is made, with the folders above it,
// only when the user says yes to making it; "No" keeps the dialog open with
// nothing made. The user's pictures folder, which the program proposes
// itself, is made without a question, typed out or left empty.
TEST(ExportIDForm, MissingFolderIsMadeOnlyWhenAllowed)
{
    enum class Typed { NewFolder, PicturesFolder, Nothing };
    const struct {
        const char* name;
        Typed typed;
        int answer;
        bool asked;
        bool made;
    } cases[] = {
        {"typo answered no", Typed::NewFolder, mrNo, true, false},
        {"new folder answered yes", Typed::NewFolder, mrYes, true, true},
        {"pictures folder typed", Typed::PicturesFolder, mrNo, false, true},
        {"no folder typed", Typed::Nothing, mrNo, false, true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const ScopedHome home;
        const QString pictures = QDir::cleanPath(DefaultExportFolder());
        ASSERT_TRUE(pictures.startsWith(home.path())) << pictures.toStdString();
        const QString newFolder = home.path() + "/media/usb0/Fotso";
        const QString target = c.typed == Typed::NewFolder ? newFolder : pictures;
        MessageAnswers answers(c.answer);
        TExportIDForm form;
        form.SetFileName("Order");
        form.open();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&form));
        if (c.typed != Typed::Nothing)
            QTest::keyClicks(form.PathEdit, target);
        QTest::mouseClick(form.ConfirmBtn, Qt::LeftButton);

        ASSERT_EQ(answers.asked.size(), c.asked ? 1 : 0) << answers.asked.join('|').toStdString();
        if (c.asked)
            EXPECT_EQ(answers.asked.front(),
                      QString("The folder %1 does not exist. Do you want to create it?").arg(target));
        EXPECT_EQ(QFileInfo(target).isDir(), c.made);
        EXPECT_EQ(QFileInfo(home.path() + "/media").exists(), c.typed == Typed::NewFolder && c.made);
        EXPECT_EQ(form.isVisible(), !c.made);
        EXPECT_EQ(form.result(), c.made ? int(mrOk) : 0);
        ASSERT_EQ(form.ChosenFolder().isOpen(), c.made);
        if (c.made) {
            EXPECT_EQ(form.ChosenFolder().path(), target + "/");
            EXPECT_EQ(form.SingleIDPath(), target + "/Order-single.jpg");
        }
    }
}

// A folder that is not a full path would be taken from wherever the program
// was started: it is refused with a message, whether it exists there or not,
// and nothing is made.
TEST(ExportIDForm, RelativeFolderIsRefused)
{
    const ScopedWorkingFolder working;
    ASSERT_TRUE(QDir(working.path()).mkdir("Existing"));
    for (const char* typed : {"Fotos", "Existing", "./Fotos/2026", "../Fotos", "~/Fotos"}) {
        SCOPED_TRACE(typed);
        MessageAnswers answers(mrYes);
        TExportIDForm form;
        form.SetFileName("Order");
        form.open();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&form));
        QTest::keyClicks(form.PathEdit, typed);
        QTest::mouseClick(form.ConfirmBtn, Qt::LeftButton);
        ASSERT_EQ(answers.asked.size(), 1);
        EXPECT_TRUE(answers.asked.front().contains("is not a full path")) << answers.asked.front().toStdString();
        EXPECT_TRUE(form.isVisible());
        EXPECT_EQ(form.result(), 0);
        EXPECT_FALSE(form.ChosenFolder().isOpen());
        EXPECT_EQ(QDir(working.path()).entryList(QDir::AllEntries | QDir::NoDotAndDotDot), QStringList{"Existing"});
        EXPECT_TRUE(QDir(working.path() + "/Existing").isEmpty());
        EXPECT_FALSE(QFileInfo::exists(working.path() + "/../Fotos"));
    }
}

#ifdef VORLANE_PROGRAM

// A folder that cannot take the files keeps the dialog open with a message
// in the user's language that names the folder and the reason: a folder of
// another user, a write-protected medium, a full disk (no new folder can be
// made) and a path through a file.
TEST(ExportIDForm, UnwritableFolderSaysWhyInTheUsersLanguage)
{
    using testsupport::ScratchMount;
    enum class Setting { Stranger, ReadOnlyMedium, FullDisk, ThroughAFile };
    const struct {
        const char* name;
        Setting setting;
        const char* typed;  // below the prepared folder
        const char* german;
    } cases[] = {
        {"another user's folder", Setting::Stranger, "", "In den Ordner %1 können keine Dateien geschrieben werden: Sie haben keine Berechtigung, dort zu schreiben."},
        {"read-only medium", Setting::ReadOnlyMedium, "", "In den Ordner %1 können keine Dateien geschrieben werden: der Datenträger ist schreibgeschützt."},
        {"new folder on a full disk", Setting::FullDisk, "/New", "Der Ordner %1 kann nicht angelegt werden: der Datenträger ist voll."},
        {"path through a file", Setting::ThroughAFile, "/file/New", "Der Ordner %1 kann nicht angelegt werden: der Ordner oder ein übergeordneter Ordner existiert nicht."},
    };
    platform::Localizer localizer;
    localizer.setFolder(QFileInfo(QStringLiteral(VORLANE_PROGRAM)).absolutePath());
    localizer.loadLanguage("Vorlane", "DE");
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        QTemporaryDir dir;
        const QString prepared = dir.filePath("Target");
        ASSERT_TRUE(QDir().mkpath(prepared));
        // Others may pass through the test's folder to reach the target.
        QFile::setPermissions(dir.path(), QFile::permissions(dir.path()) | QFile::ExeOther | QFile::ReadOther);
        QFile::setPermissions(prepared, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner | QFile::ReadOther |
                                            QFile::ExeOther);
        std::optional<ScratchMount> mount;
        if (c.setting == Setting::ReadOnlyMedium || c.setting == Setting::FullDisk) {
            mount.emplace(prepared, c.setting == Setting::FullDisk ? ScratchMount::Kind::Full
                                                                   : ScratchMount::Kind::ReadOnly);
            if (!mount->active())
                GTEST_SKIP() << "mounting needs root";
        }
        if (c.setting == Setting::ThroughAFile) {
            QFile file(prepared + "/file");
            ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        }
        const QString typed = prepared + QLatin1String(c.typed);
        const bool missing = !QFileInfo::exists(typed);
        MessageAnswers answers(mrYes);
        TExportIDForm form;
        form.SetFileName("Order");
        form.open();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&form));
        QTest::keyClicks(form.PathEdit, typed);
        {
            std::optional<testsupport::AsOtherUser> stranger;
            if (c.setting == Setting::Stranger) {
                stranger.emplace();
                if (!stranger->active())
                    GTEST_SKIP() << "acting as another user needs root";
            }
            QTest::mouseClick(form.ConfirmBtn, Qt::LeftButton);
        }
        // A missing folder is first offered to be made, in the same language.
        ASSERT_EQ(answers.asked.size(), missing ? 2 : 1);
        if (missing)
            EXPECT_EQ(answers.asked.front(),
                      QString::fromUtf8("Der Ordner %1 existiert nicht. Möchten Sie ihn anlegen?").arg(typed));
        EXPECT_EQ(answers.asked.last(), QString::fromUtf8(c.german).arg(QDir::toNativeSeparators(typed)));
        EXPECT_TRUE(form.isVisible());
        EXPECT_EQ(form.result(), 0);
        EXPECT_FALSE(form.ChosenFolder().isOpen());
        form.CancelBtn->click();
    }
}

#endif
