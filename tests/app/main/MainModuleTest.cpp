#include "app/main/Main.Module.h"
#include "app/update/Update.Module.h"
#include "platform/data/IniFile.h"
#include "support/DataHome.h"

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
