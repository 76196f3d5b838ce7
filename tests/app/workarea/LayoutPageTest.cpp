// The layout page alone with its layout module, on a host standing in for the
// work area: the settings it reads, its number fields driven by their buttons
// and keys, and the stored layouts driven by clicks.
#include "app/workarea/Brisolt.LayoutPage.h"

#include "PageHostStub.h"
#include "app/main/Main.Settings.h"
#include "app/rules/ID.Management.NumberEdit.h"
#include "engine/layout/Layout.Frame.h"
#include "engine/layout/Layout.Module.h"
#include "engine/layout/Layout.StoredLayouts.h"
#include "engine/rules/Brisolt.RulesDatabase.h"
#include "kit/Corvadine.Dialogs.h"
#include "kit/Corvadine.Interceptors.h"
#include "kit/KitShared.h"
#include "kit/SmartButton.h"
#include "platform/data/IniFile.h"
#include "support/DataHome.h"
#include "support/MessageAnswers.h"
#include "support/MouseWheel.h"
#include "support/Named.h"
#include "support/UserHands.h"

#include <QApplication>
#include <QLineEdit>
#include <QLocale>
#include <QScrollArea>
#include <QScrollBar>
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
    // The column on screen and active, size pixels large: a low one must be
    // scrolled to reach the lower settings, as at a large screen scale.
    bool show(QSize size = {360, 1000})
    {
        column.resize(size);
        column.show();
        QApplication::setActiveWindow(&column);
        return QTest::qWaitForWindowActive(&column);
    }
    QScrollBar* scrollBar() const { return named<QScrollArea>("LayoutScrollBox")->verticalScrollBar(); }
    // Chooses the stored layout called name with the keyboard, as a clerk does.
    void choose(const QString& name) const
    {
        auto* names = named<TComboBox>("LayoutNameCB");
        names->setFocus();
        QTest::keyClick(names, Qt::Key_Home);
        while (names->currentText() != name && names->currentIndex() < names->count() - 1)
            QTest::keyClick(names, Qt::Key_Down);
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

// Saving under a new name remembers the new layout and saves the settings at
// once, as choosing a stored one does; deleting asks first and then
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
    EXPECT_EQ(lone.host.settings.ID_Layout, 4);
    EXPECT_EQ(lone.host.saves, 1);

    QTest::keyClick(names, Qt::Key_Home);
    EXPECT_EQ(lone.host.settings.ID_Layout, 1);
    EXPECT_EQ(lone.host.saves, 2);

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

// A value typed into a number field is taken when the clerk is done with it
// (Enter, Tab or a click elsewhere): the sheet uses it and "Save layout"
// stores it. A value outside the field's limits gives way to the value in use.
TEST(LayoutPage, TypedValuesAreTakenWhenTheFieldIsLeft)
{
    enum class Done { Tab, Enter, ClickElsewhere };
    struct Case {
        const char* edit;
        const char* typed;
        Done done;
        const char* shown;
        std::function<double(const TLayoutModule&)> property;
        double value;
    };
    const auto tb = [](const TLayoutModule& m) { return m.PaperMarginsTB(); };
    const auto gap = [](const TLayoutModule& m) { return m.HorizGap(); };
    const auto rows = [](const TLayoutModule& m) { return double(m.MaxRows()); };
    const Case cases[] = {
        {"TBBorderEdit", "2", Done::Tab, "2", tb, 2},
        {"TBBorderEdit", "3", Done::Enter, "3", tb, 3},
        {"HorizIDSpacesEdit", "7", Done::ClickElsewhere, "7", gap, 7},
        {"NumberOfPhotos", "6", Done::Tab, "6", [](const TLayoutModule& m) { return double(m.NumOfIds()); }, 6},
        {"IDBleedEdit", "0.5", Done::Tab, "0.50", [](const TLayoutModule& m) { return m.IDBleed(); }, 0.5},
        // Outside the limits, or no number: the value in use stays and shows.
        {"HorizIDSpacesEdit", "-3", Done::Tab, "4", gap, 4},
        {"MaxRowNumber", "0", Done::Tab, "2", rows, 2},
        {"TBBorderEdit", "", Done::ClickElsewhere, "6", tb, 6},
        {"TBBorderEdit", "-", Done::Tab, "6", tb, 6},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.edit) + " typed \"" + c.typed + "\"");
        LonePage lone([] { ASSERT_TRUE(InstallDefaultRulesDatabase()); });
        ASSERT_TRUE(lone.show());
        lone.page->Enter();
        lone.choose("Band 152 mm - 8 photos");
        ASSERT_DOUBLE_EQ(lone.layout().PaperMarginsTB(), 6);

        auto* edit = lone.named<TNumberEdit>(c.edit);
        testsupport::TypeInto(edit, QLatin1String(c.typed));
        switch (c.done) {
        case Done::Tab:
            QTest::keyClick(edit, Qt::Key_Tab);
            break;
        case Done::Enter:
            QTest::keyClick(edit, Qt::Key_Return);
            break;
        case Done::ClickElsewhere:
            Click(lone.named<TNumberEdit>("LRBorderEdit"));
            break;
        }
        EXPECT_EQ(edit->text(), c.shown);
        EXPECT_NEAR(c.property(lone.layout()), c.value, 1e-9);
    }
}

// "Save layout" stores what the clerk typed into a field and left with Tab;
// Enter on the name page confirms the name.
TEST(LayoutPage, TypedBorderIsSavedWithTheLayout)
{
    testsupport::MessageAnswers answers(mrCancel);
    LonePage lone([] { ASSERT_TRUE(InstallDefaultRulesDatabase()); });
    ASSERT_TRUE(lone.show());
    lone.page->Enter();
    lone.choose("Band 152 mm - 8 photos");
    testsupport::TypeInto(lone.named<TNumberEdit>("TBBorderEdit"), "2");
    QTest::keyClick(lone.named<TNumberEdit>("TBBorderEdit"), Qt::Key_Tab);

    Click(lone.named<TButton>("SaveLayoutBtn"));
    ASSERT_EQ(lone.page->LayoutPG()->currentIndex(), 1);
    QTest::keyClick(lone.named<QLineEdit>("NameEdit"), Qt::Key_Return);
    EXPECT_EQ(lone.page->LayoutPG()->currentIndex(), 0);
    EXPECT_TRUE(answers.asked.isEmpty()) << "the same name updates the layout without a question";
    const std::optional<TStoredLayout> stored = ReadStoredLayout(lone.layout().FDDBConnection(), 3);
    ASSERT_TRUE(stored);
    EXPECT_EQ(stored->Name, "Band 152 mm - 8 photos");
    EXPECT_DOUBLE_EQ(stored->PgBordersTB, 2);
}

// Saving a stored layout under another name asks first, naming the layout
// that would be renamed: "Rename" renames it, "Save as new" keeps it and
// adds the new one, "Cancel" goes back to the name and stores nothing.
// Enter confirms the name as the button does.
TEST(LayoutPage, SavingUnderAnotherNameAsksBeforeRenaming)
{
    struct Case {
        int answer;
        QStringList listed;
        const char* selected;
        int page;
    };
    const Case cases[] = {
        {mrYes, {"Band 102 mm - 4 photos", "Band 127 mm - 6 photos", "Counter 152 border 2"}, "Counter 152 border 2", 0},
        {mrNo,
         {"Band 102 mm - 4 photos", "Band 127 mm - 6 photos", "Band 152 mm - 8 photos", "Counter 152 border 2"},
         "Counter 152 border 2",
         0},
        {mrCancel, {"Band 102 mm - 4 photos", "Band 127 mm - 6 photos", "Band 152 mm - 8 photos"}, "Band 152 mm - 8 photos", 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.answer);
        QStringList asked;
        QStringList buttons;
        const TMessageDialogRunner previous = SetMessageDialogRunner([&](TMessageDialog& dialog) {
            asked.append(dialog.Msg());
            for (TButton* button : dialog.findChildren<TButton*>())
                if (button->isVisibleTo(&dialog))
                    buttons.append(button->text());
            return c.answer;
        });
        LonePage lone([] { ASSERT_TRUE(InstallDefaultRulesDatabase()); });
        ASSERT_TRUE(lone.show());
        lone.page->Enter();
        lone.choose("Band 152 mm - 8 photos");
        testsupport::TypeInto(lone.named<TNumberEdit>("TBBorderEdit"), "2");
        QTest::keyClick(lone.named<TNumberEdit>("TBBorderEdit"), Qt::Key_Tab);

        Click(lone.named<TButton>("SaveLayoutBtn"));
        testsupport::TypeInto(lone.named<QLineEdit>("NameEdit"), "Counter 152 border 2");
        QTest::keyClick(lone.named<QLineEdit>("NameEdit"), Qt::Key_Return);
        SetMessageDialogRunner(previous);

        ASSERT_EQ(asked.size(), 1);
        EXPECT_TRUE(asked.front().contains("\"Band 152 mm - 8 photos\"")) << asked.front().toStdString();
        EXPECT_TRUE(asked.front().contains("\"Counter 152 border 2\"")) << asked.front().toStdString();
        EXPECT_EQ(buttons, QStringList({"Rename", "Save as new", "Cancel"}));
        auto* names = lone.named<TComboBox>("LayoutNameCB");
        QStringList listed;
        for (int i = 0; i + 1 < names->count(); ++i)
            listed.append(names->itemText(i));
        EXPECT_EQ(listed, c.listed);
        EXPECT_EQ(names->currentText(), c.selected);
        EXPECT_EQ(lone.page->LayoutPG()->currentIndex(), c.page);
        const std::optional<TStoredLayout> original = ReadStoredLayout(lone.layout().FDDBConnection(), 3);
        ASSERT_TRUE(original);
        EXPECT_DOUBLE_EQ(original->PgBordersTB, c.answer == mrYes ? 2 : 6);
    }
}

// In a column too low for the settings, the name page of "Save layout" opens
// at its top, its header and "Name" in view; "Cancel" brings the settings
// back as far down as they were.
TEST(LayoutPage, NamePageOpensAtItsTop)
{
    LonePage lone([] { ASSERT_TRUE(InstallDefaultRulesDatabase()); });
    ASSERT_TRUE(lone.show({360, 420}));
    lone.page->Enter();
    QScrollBar* bar = lone.scrollBar();
    ASSERT_GT(bar->maximum(), 0);
    bar->setValue(bar->maximum());
    const int settings = bar->value();

    Click(lone.named<TButton>("SaveLayoutBtn"));
    ASSERT_EQ(lone.page->LayoutPG()->currentIndex(), 1);
    EXPECT_EQ(bar->value(), 0);
    QWidget* viewport = lone.named<QScrollArea>("LayoutScrollBox")->viewport();
    auto* name = lone.named<QLineEdit>("NameEdit");
    EXPECT_TRUE(viewport->rect().contains(QRect(name->mapTo(viewport, QPoint(0, 0)), name->size())));

    Click(lone.named<TButton>("CancelLayoutBtn"));
    EXPECT_EQ(bar->value(), settings);
}

// The wheel turned over the lower settings of a scrolled column scrolls it:
// the print marks list under the pointer keeps "Line" until it is clicked.
TEST(LayoutPage, WheelOverAListScrollsTheColumn)
{
    LonePage lone([] { ASSERT_TRUE(InstallDefaultRulesDatabase()); });
    ASSERT_TRUE(lone.show({360, 420}));
    lone.page->Enter();
    auto* marks = lone.named<TComboBox>("PrintMarkUpCB");
    ASSERT_EQ(marks->currentText(), "Line");
    QScrollArea* scroller = lone.named<QScrollArea>("LayoutScrollBox");
    scroller->ensureWidgetVisible(marks);
    const int before = lone.scrollBar()->value();
    ASSERT_GT(before, 0);

    ASSERT_TRUE(testsupport::TurnWheel(marks, 1));
    EXPECT_EQ(marks->currentText(), "Line");
    EXPECT_EQ(lone.layout().PrintMarkUp(), TPrintMarkUp::pmuLine);
    EXPECT_LT(lone.scrollBar()->value(), before);
}

// Opening the step with no layout remembered, the fields show the layout the
// list shows: the first stored one, with its borders, space and marks.
TEST(LayoutPage, OpeningShowsTheListedLayoutInTheFields)
{
    LonePage lone([] { ASSERT_TRUE(InstallDefaultRulesDatabase()); });
    lone.page->Enter();
    EXPECT_EQ(lone.named<TComboBox>("LayoutNameCB")->currentText(), "Band 102 mm - 4 photos");
    EXPECT_EQ(lone.host.settings.ID_Layout, 1);
    for (const char* edit : {"TBBorderEdit", "LRBorderEdit", "HorizIDSpacesEdit"})
        EXPECT_EQ(lone.named<TNumberEdit>(edit)->text(), "3") << edit;
    EXPECT_EQ(lone.named<TComboBox>("PrintMarkUpCB")->currentText(), "Line");
    EXPECT_DOUBLE_EQ(lone.layout().PaperMarginsTB(), 3);
}
