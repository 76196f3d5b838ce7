// The layout page alone with its layout module, on a host standing in for the
// work area: the settings it reads, its number fields driven by their buttons
// and keys, and the stored layouts driven by clicks.
#include "app/workarea/Brisolt.LayoutPage.h"

#include "PageHostStub.h"
#include "app/main/Main.Settings.h"
#include "app/rules/ID.Management.NumberEdit.h"
#include "engine/layout/Layout.Frame.h"
#include "engine/layout/Layout.Module.h"
#include "engine/rules/Brisolt.RulesDatabase.h"
#include "kit/Corvadine.Dialogs.h"
#include "kit/Corvadine.Interceptors.h"
#include "kit/KitShared.h"
#include "kit/SmartButton.h"
#include "platform/data/IniFile.h"
#include "support/DataHome.h"
#include "support/MessageAnswers.h"
#include "support/Named.h"
#include "support/UserHands.h"

#include <QLineEdit>
#include <QLocale>
#include <QStackedWidget>
#include <QTest>
#include <functional>
#include <gtest/gtest.h>

namespace {

using testsupport::Click;
using testsupport::Named;

// The page in a column and a centre of its own, on a fresh data folder.
struct LonePage {
    explicit LonePage(const std::function<void()>& prepareDataFolder = [] {})
    {
        ForceAppDataFolder();
        prepareDataFolder();
        page = std::make_unique<TLayoutPage>(host, &column, &centre);
    }
    TLayoutModule& layout() const { return *page->LayoutFrame1()->Module; }
    template <typename W>
    W* named(const char* name) const
    {
        return Named<W>(page.get(), name);
    }

    ScopedDataHome home;
    PageHostStub host;
    QWidget column;
    QWidget centre;
    std::unique_ptr<TLayoutPage> page;
};

} // namespace

// The label strip's settings come from section "LayoutModule" of the
// program's settings file; without the file the strip is off.
TEST(LayoutPage, LabelStripSettingsComeFromTheSettingsFile)
{
    LonePage configured([] {
        platform::IniFile ini(SettingsFilePath());
        ini.writeBool("LayoutModule", "LabelBoxEnabled", true);
        ini.writeBool("LayoutModule", "LabelBoxPict", true);
        ini.writeString("LayoutModule", "LabelBoxLogo", "/logos/shop.png");
        ini.save();
    });
    EXPECT_TRUE(configured.layout().LabelBoxEnabled());
    EXPECT_TRUE(configured.layout().LabelBoxPict());
    EXPECT_EQ(configured.layout().LabelBoxLogo(), "/logos/shop.png");

    LonePage plain;
    EXPECT_FALSE(plain.layout().LabelBoxEnabled());
    EXPECT_FALSE(plain.layout().LabelBoxPict());
    EXPECT_TRUE(plain.layout().LabelBoxLogo().isEmpty());
}

// A value typed into a number field counts from the next click of its up or
// down button, which never goes below the field's limit; the module follows.
TEST(LayoutPage, NumberFieldsStepFromTheTypedValueToTheirLimit)
{
    struct Case {
        const char* unitButton;
        const char* panel;
        const char* edit;
        const char* typed;
        bool up;
        const char* shown;
        std::function<double(const TLayoutModule&)> property;
        double value;
    };
    const Case cases[] = {
        {"InchBtn", "LRBorderPanel", "LRBorderEdit", "0.05", false, "0.00",
         [](const TLayoutModule& m) { return m.PaperMarginsLR(); }, 0},
        {"InchBtn", "TBBorderPanel", "TBBorderEdit", "1.00", true, "1.10",
         [](const TLayoutModule& m) { return m.PaperMarginsTB(); }, 1.1},
        {"MmBtn", "IDBleedPanel", "IDBleedEdit", "0.25", false, "0.00",
         [](const TLayoutModule& m) { return m.IDBleed(); }, 0},
        {"MmBtn", "MaxRowNumberPanel", "MaxRowNumber", "1", false, "1",
         [](const TLayoutModule& m) { return m.MaxRows(); }, 1},
        {"MmBtn", "NumberOfPhotosPanel", "NumberOfPhotos", "1", false, "0",
         [](const TLayoutModule& m) { return m.NumOfIds(); }, 0},
        {"PxBtn", "HorizIDSpacesPanel", "HorizIDSpacesEdit", "7", true, "8",
         [](const TLayoutModule& m) { return m.HorizGap(); }, 8},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.edit);
        LonePage lone;
        Click(lone.named<TSmartButton>(c.unitButton));
        EXPECT_TRUE(lone.named<TSmartButton>(c.unitButton)->Down());
        testsupport::TypeInto(lone.named<TNumberEdit>(c.edit), QLatin1String(c.typed));
        auto* panel = lone.named<TNumberFieldPanel>(c.panel);
        Click(c.up ? panel->UpBtn() : panel->DownBtn());
        EXPECT_EQ(lone.named<TNumberEdit>(c.edit)->text(), c.shown);
        EXPECT_NEAR(c.property(lone.layout()), c.value, 1e-9);
    }
}

// Lengths show the decimal comma of a language that writes one; a value typed
// with either a comma or a point is taken.
TEST(LayoutPage, NumberFieldsWriteLengthsAsTheChosenLanguageDoes)
{
    struct Case {
        QLocale::Language language;
        const char* typed;
        const char* shown;
        double value;
    };
    const Case cases[] = {
        {QLocale::German, "1,00", "1,10", 1.1},
        {QLocale::German, "0.50", "0,60", 0.6},
        {QLocale::French, "2,5", "2,60", 2.6},
        {QLocale::English, "1.00", "1.10", 1.1},
    };
    const QLocale before;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.typed);
        QLocale::setDefault(QLocale(c.language));
        LonePage lone;
        Click(lone.named<TSmartButton>("InchBtn"));
        testsupport::TypeInto(lone.named<TNumberEdit>("TBBorderEdit"), QLatin1String(c.typed));
        Click(lone.named<TNumberFieldPanel>("TBBorderPanel")->UpBtn());
        EXPECT_EQ(lone.named<TNumberEdit>("TBBorderEdit")->text(), c.shown);
        EXPECT_NEAR(lone.layout().PaperMarginsTB(), c.value, 1e-9);
    }
    QLocale::setDefault(before);
}

// Saving under a new name keeps the remembered layout; choosing a stored one
// remembers it and saves the settings at once; deleting asks first and then
// loads the first stored layout.
TEST(LayoutPage, StoredLayoutsAreRememberedInTheHostsSettings)
{
    testsupport::MessageAnswers answers(mrNo);
    LonePage lone([] { ASSERT_TRUE(InstallDefaultRulesDatabase()); });
    lone.page->Enter();
    auto* names = lone.named<TComboBox>("LayoutNameCB");
    ASSERT_EQ(names->count(), 4);

    QTest::keyClick(names, Qt::Key_End); // "[New Layout]"
    Click(lone.named<TButton>("SaveLayoutBtn"));
    EXPECT_EQ(lone.page->LayoutPG()->currentWidget(), lone.named<QWidget>("LayoutStep2TS"));
    testsupport::TypeInto(lone.named<QLineEdit>("NameEdit"), "Counter A4");
    Click(lone.named<TButton>("ConfirmLayoutBtn"));
    EXPECT_EQ(lone.page->LayoutPG()->currentWidget(), lone.named<QWidget>("LayoutStep1TS"));
    ASSERT_EQ(names->count(), 5);
    EXPECT_EQ(names->currentText(), "Counter A4");
    EXPECT_EQ(lone.host.settings.ID_Layout, -1);
    EXPECT_EQ(lone.host.saves, 0);

    QTest::keyClick(names, Qt::Key_Home);
    EXPECT_EQ(lone.host.settings.ID_Layout, 1);
    EXPECT_EQ(lone.host.saves, 1);

    QTest::keyClick(names, Qt::Key_Down);
    const int second = lone.host.settings.ID_Layout;
    Click(lone.named<TButton>("DeleteLayoutBtn"));
    EXPECT_EQ(answers.asked.size(), 1);
    EXPECT_EQ(names->count(), 5) << "No deletes nothing";
    EXPECT_EQ(lone.host.settings.ID_Layout, second);

    testsupport::MessageAnswers yes(mrYes);
    Click(lone.named<TButton>("DeleteLayoutBtn"));
    EXPECT_EQ(names->count(), 4);
    EXPECT_EQ(names->currentIndex(), 0);
    EXPECT_EQ(lone.host.settings.ID_Layout, 1);
    EXPECT_EQ(lone.host.busyCount, 0);
}
