#include "app/main/Main.Module.h"
#include "app/update/Update.Module.h"
#include "platform/data/IniFile.h"
#include "support/DataHome.h"
#include "support/MessageAnswers.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QTest>
#include <gtest/gtest.h>

// The home page is the setting when there is one, else the product's address.
TEST(MainModule, HomePageFromTheSettings)
{
    const struct {
        const char* setting; // nullptr: no key
        const char* expected;
    } cases[] = {
        {nullptr, kDefaultHomePage},
        {"   ", kDefaultHomePage},
        {"https://help.example.org/vorlane", "https://help.example.org/vorlane"},
    };
    for (const auto& c : cases) {
        ScopedDataHome home;
        ForceAppDataFolder();
        if (c.setting) {
            platform::IniFile ini(SettingsFilePath());
            ini.writeString("Main", "HomePage", c.setting);
            ini.save();
        }
        EXPECT_EQ(TMainModule().HomePage(), QString::fromLatin1(c.expected));
    }
}

// The assistance program starts from the program's folder when it is there;
// without it the command does nothing.
TEST(MainModule, AssistanceStartsOnlyWhenPresent)
{
    for (bool present : {false, true}) {
        QTemporaryDir programFolder;
        const QString marker = programFolder.filePath("started");
        if (present) {
            QFile program(programFolder.filePath(kAssistanceProgram));
            ASSERT_TRUE(program.open(QIODevice::WriteOnly));
            program.write(QStringLiteral("#!/bin/sh\ntouch '%1'\n").arg(marker).toUtf8());
            program.close();
            program.setPermissions(QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
        }
        TMainModule module;
        module.SetProgramFilePath(programFolder.filePath("Vorlane"));
        module.OpenAssistance();
        if (present)
            EXPECT_TRUE(QTest::qWaitFor([&] { return QFile::exists(marker); }, 5000));
        else
            EXPECT_FALSE(QFile::exists(marker));
    }
}

// An update finished with "Restart" ends the start-up work silently, before the
// catalog merge, and asks for the program to start again once this one has
// ended (main starts it after freeing the single-instance guard), never at once.
TEST(MainModule, UpdateRestartWaitsForTheProgramsEnd)
{
    ScopedDataHome home;
    TakeRestartRequest();
    TUpdateModule update;
    TUpdateSteps steps = UpdateStepsOf(update, 16);
    EXPECT_EQ(update.WizardLanguage(), TWebUpdateWizardLanguage::Italian);
    bool merged = false;
    TMainModule module;
    module.SetUpdateSteps({[&] { update.WebUpdate().Restart(); }, steps.Restarting, [&] { merged = true; }});
    EXPECT_THROW(module.Initialize(), platform::SilentAbort);
    EXPECT_FALSE(merged);
    EXPECT_TRUE(TakeRestartRequest());
    EXPECT_FALSE(RestartRequested());
}

// A data folder "Vorlane" that cannot be used (a file, a link whose target is
// gone such as an unmounted share, a link to a file): the program works in the
// other folder, and says so once at start with both paths. A real folder, or
// none, says nothing.
TEST(MainModule, DataFolderThatCannotBeUsedIsToldOnce)
{
    enum class Planted { file, danglingLink, linkToFile, folder, nothing };
    const struct {
        const char* name;
        Planted planted;
        bool told;
    } cases[] = {
        {"a file", Planted::file, true},
        {"a dangling link", Planted::danglingLink, true},
        {"a link to a file", Planted::linkToFile, true},
        {"a folder", Planted::folder, false},
        {"nothing", Planted::nothing, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        ScopedDataHome home;
        const QString vorlane = home.path() + "/Vorlane";
        QFile other(home.path() + "/notes.txt");
        ASSERT_TRUE(other.open(QIODevice::WriteOnly));
        other.close();
        switch (c.planted) {
        case Planted::file:
            ASSERT_TRUE(QFile::copy(other.fileName(), vorlane));
            break;
        case Planted::danglingLink:
            ASSERT_TRUE(QFile::link(home.path() + "/share-not-mounted/Vorlane", vorlane));
            break;
        case Planted::linkToFile:
            ASSERT_TRUE(QFile::link(other.fileName(), vorlane));
            break;
        case Planted::folder:
            ASSERT_TRUE(QDir().mkpath(vorlane));
            break;
        case Planted::nothing:
            break;
        }
        testsupport::MessageAnswers answers(mrOk);
        TMainModule module;
        module.Initialize();
        if (!c.told) {
            EXPECT_TRUE(answers.asked.isEmpty()) << answers.asked.join("; ").toStdString();
            continue;
        }
        ASSERT_EQ(answers.asked.size(), 1);
        EXPECT_TRUE(answers.asked[0].contains(vorlane)) << answers.asked[0].toStdString();
        EXPECT_TRUE(answers.asked[0].contains(home.path() + "/Corvadine")) << answers.asked[0].toStdString();
    }
}
