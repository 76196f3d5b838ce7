// The document rule at the counter: nothing is cropped without one, a rule
// merely looked at in the selector never becomes the one in use, and a rule
// deleted while in use is not worked with any further.
#include "CounterDesk.h"

#include "app/workarea/Brisolt.Frame.h"
#include "app/workarea/Brisolt.SourcesPanel.h"
#include "app/workarea/Brisolt.IDTypePage.h"
#include "app/rules/ID.Management.Form.h"
#include "engine/crop/ID.Frame.h"
#include "engine/crop/ID.Module.h"
#include "kit/Corvadine.Interceptors.h"
#include "kit/SmartButton.h"
#include "support/Named.h"
#include "support/DataHome.h"
#include "support/TestSupport.h"

#include <QPointer>
#include <QTemporaryDir>
#include <QTest>
#include <deque>
#include <gtest/gtest.h>

namespace {

using namespace counterdesk;
using S = TPassportModuleState;

// What the user does in each rules selector that opens, in turn: the first
// action in the first window, the next one in the next window.
class SelectorScript {
public:
    using Action = std::function<void(TIDManagementForm&)>;

    explicit SelectorScript(std::deque<Action> actions) : m_actions(std::move(actions))
    {
        m_poll.setInterval(20);
        QObject::connect(&m_poll, &QTimer::timeout, [this] { poll(); });
        m_poll.start();
    }
    int handled() const { return m_handled; }

private:
    void poll()
    {
        auto* form = qobject_cast<TIDManagementForm*>(QApplication::activeModalWidget());
        // A window is new once the one handled last is gone.
        if (!form || !form->isVisible() || m_current || m_actions.empty())
            return;
        m_current = form;
        const Action action = std::move(m_actions.front());
        m_actions.pop_front();
        ++m_handled;
        action(*form);
    }

    QTimer m_poll;
    std::deque<Action> m_actions;
    QPointer<TIDManagementForm> m_current;
    int m_handled = 0;
};

// The ways a user leaves the selector without taking a rule.
enum class Leave { Cancel, Escape, Close };

const char* Name(Leave how)
{
    switch (how) {
    case Leave::Cancel: return "Cancel";
    case Leave::Escape: return "Escape";
    case Leave::Close: return "the close button";
    }
    return "";
}

void LeaveWithoutChoosing(TIDManagementForm& form, Leave how)
{
    switch (how) {
    case Leave::Cancel:
        Click(form.CancelBtn);
        break;
    case Leave::Escape:
        QTest::keyClick(form.focusWidget() ? form.focusWidget() : &form, Qt::Key_Escape);
        break;
    case Leave::Close:
        Click(form.XBtn);
        break;
    }
}

// Shows the rule of that country and document in the selector, without taking it.
bool LookAt(TIDManagementForm& form, const QString& country, const QString& document)
{
    return ChooseInList(form.CountriesCB, country) && ClickGridLine(form.IDAvailableGrid, 1, document);
}

SelectorScript::Action Take(const QString& country, const QString& document)
{
    return [=](TIDManagementForm& form) {
        EXPECT_TRUE(LookAt(form, country, document));
        Click(form.SelectIDBtn);
    };
}

SelectorScript::Action LookAtThenLeave(const QString& country, const QString& document, Leave how)
{
    return [=](TIDManagementForm& form) {
        EXPECT_TRUE(LookAt(form, country, document));
        LeaveWithoutChoosing(form, how);
    };
}

SelectorScript::Action LeaveAlone(Leave how)
{
    return [=](TIDManagementForm& form) { LeaveWithoutChoosing(form, how); };
}

class CounterRules : public testing::Test {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(pictures.isValid());
        ASSERT_TRUE(QFile::copy(testsupport::facesFixturePath(kPortrait), pictures.filePath(kPortrait)));
    }

    // Starts the program; the selector that the first start opens gets the
    // script's first action.
    void startProgram()
    {
        program = std::make_unique<Program>();
        ASSERT_TRUE(program->shown);
    }

    bool waitForSelectors(const SelectorScript& script, int count)
    {
        return QTest::qWaitFor([&] { return script.handled() == count && !QApplication::activeModalWidget(); },
                               20000)
               && QTest::qWaitFor([&] { return !area().Busy(); }, 20000);
    }

    // The program started with that rule taken in the selector of the first start.
    void startWith(const QString& country, const QString& document)
    {
        SelectorScript script({Take(country, document)});
        startProgram();
        ASSERT_TRUE(waitForSelectors(script, 1));
        ASSERT_TRUE(area().RuleInUse());
        ASSERT_EQ(area().IDInfo().Name, document);
    }

    // A start with a rule remembered: no selector, the work area waits for a picture.
    void restart()
    {
        program.reset();
        startProgram();
        ASSERT_TRUE(QTest::qWaitFor([&] { return area().State() == S::pmsSelImg && !area().Busy(); }, 10000));
    }

    void load()
    {
        if (!testsupport::Named<TSmartButton>(area().SourcesPanel(), "HDDSrcBtn")->Down())
            Click(testsupport::Named<TSmartButton>(area().SourcesPanel(), "HDDSrcBtn"));
        ASSERT_TRUE(PickFolder(area().SourcesPanel()->PathShellTree(), pictures.path()));
        Click(testsupport::Named<TButton>(area().SourcesPanel(), "LoadImageBtn"));
        ASSERT_TRUE(QTest::qWaitFor([&] { return area().SourcesPanel()->MView()->imageCount() > 0 && !area().Busy(); }, 10000));
    }

    void openSelector()
    {
        if (area().State() != S::pmsSelImg)
            Click(testsupport::Named<TSmartButton>(area(), "IDTypeBtn"));
        ASSERT_TRUE(QTest::qWaitFor([&] { return testsupport::Named<TButton>(area().IDTypePage(), "SelectIDBtn")->isVisible(); }, 5000));
        Click(testsupport::Named<TButton>(area().IDTypePage(), "SelectIDBtn"));
    }

    // Nothing is being composed and nothing of a crop shows.
    void expectNoComposition()
    {
        EXPECT_FALSE(area().InComposing());
        EXPECT_EQ(area().CropState(), TCropState::csNone);
        EXPECT_FALSE(testsupport::Named<QWidget>(area(), "CropPanel")->isVisible());
        EXPECT_EQ(std::as_const(*area().IDFrame()->IDModule()).Layers().count(), 0);
    }

    TBrisoltFrame& area() const { return *program->form->BrisoltFrame(); }

    static inline const QString kPortrait = QStringLiteral("london_002.jpg");
    ScopedDataHome home;
    QTemporaryDir pictures;
    MessageAnswers answers{mrYes};
    std::unique_ptr<Program> program;
};

} // namespace

// The first start's selector closed without a choice leaves no rule: a
// double-click on a picture asks for one before anything is cropped, does
// nothing more when the selector is closed again, and crops with the rule
// taken the next time.
TEST_F(CounterRules, WithoutARuleADoubleClickAsksForOneFirst)
{
    SelectorScript script({LeaveAlone(Leave::Escape), LeaveAlone(Leave::Close), Take("Germany", "Passport")});
    startProgram();
    ASSERT_TRUE(waitForSelectors(script, 1));
    EXPECT_FALSE(area().RuleInUse());
    EXPECT_EQ(area().State(), S::pmsNone);
    EXPECT_FALSE(testsupport::Named<QWidget>(area().IDTypePage(), "IDTypeStepPanel")->isVisible());
    load();

    ASSERT_TRUE(DoubleClickThumbnail(area().SourcesPanel()->MView(), kPortrait));
    ASSERT_TRUE(waitForSelectors(script, 2)) << "the selector opens before the crop";
    EXPECT_FALSE(area().RuleInUse());
    EXPECT_EQ(area().State(), S::pmsNone);
    expectNoComposition();

    ASSERT_TRUE(DoubleClickThumbnail(area().SourcesPanel()->MView(), kPortrait));
    ASSERT_TRUE(waitForSelectors(script, 3));
    ASSERT_TRUE(QTest::qWaitFor([&] { return area().CropState() == TCropState::csCropped; }, 20000));
    EXPECT_EQ(area().State(), S::pmsCrop);
    EXPECT_TRUE(area().InComposing());
    EXPECT_EQ(area().IDFrame()->IDModule()->IDInformation().ID, area().IDInfo().ID);
    EXPECT_EQ(area().IDInfo().Name, QStringLiteral("Passport"));
    EXPECT_TRUE(answers.asked.isEmpty()) << answers.asked.join("; ").toStdString();
}

// Another rule looked at in the selector, which is then cancelled, escaped
// or closed, is neither the rule in use now nor the one of the next start.
TEST_F(CounterRules, ARuleLookedAtAndLeftIsNotUsedNowNorAfterARestart)
{
    for (Leave how : {Leave::Cancel, Leave::Escape, Leave::Close}) {
        SCOPED_TRACE(Name(how));
        ScopedDataHome caseHome;
        startWith("Germany", "Passport");
        const TIDInformation inUse = area().IDInfo();
        SelectorScript script({LookAtThenLeave("United States", "Passport", how)});
        openSelector();
        ASSERT_TRUE(waitForSelectors(script, 1));
        EXPECT_EQ(area().IDInfo().ID, inUse.ID);
        EXPECT_EQ(testsupport::Named<QLabel>(area().IDTypePage(), "CountryLabel")->text(), QStringLiteral("Germany"));

        restart();
        EXPECT_EQ(area().IDInfo().ID, inUse.ID);
        EXPECT_EQ(area().IDInfo().CountryID, inUse.CountryID);
        program.reset();
    }
}

// The rule in use deleted in the selector: the user is told and chooses
// again; a rule taken then applies to the composition under way, and none
// taken leaves the work area without a rule, the composition ended, also
// after a restart.
TEST_F(CounterRules, DeletingTheRuleInUseAsksForAnotherOne)
{
    for (bool takeAnother : {true, false}) {
        SCOPED_TRACE(takeAnother ? "another rule taken" : "none taken");
        ScopedDataHome caseHome;
        startWith("Germany", "Passport");
        const TIDInformation deleted = area().IDInfo();
        load();
        ASSERT_TRUE(DoubleClickThumbnail(area().SourcesPanel()->MView(), kPortrait));
        ASSERT_TRUE(QTest::qWaitFor([&] { return area().CropState() == TCropState::csCropped && !area().Busy(); },
                                    20000));
        answers.asked.clear();

        SelectorScript script({[](TIDManagementForm& form) {
                                   Click(form.DelIdCardBtn);
                                   Click(form.CancelBtn);
                               },
                               takeAnother ? Take("United States", "Passport") : LeaveAlone(Leave::Cancel)});
        openSelector();
        ASSERT_TRUE(waitForSelectors(script, 2)) << "the selector opens again";
        ASSERT_EQ(answers.asked.size(), 2) << answers.asked.join("; ").toStdString();
        EXPECT_TRUE(answers.asked[1].contains(deleted.Name)) << answers.asked[1].toStdString();
        if (takeAnother) {
            EXPECT_TRUE(area().RuleInUse());
            EXPECT_EQ(testsupport::Named<QLabel>(area().IDTypePage(), "CountryLabel")->text(), QStringLiteral("United States"));
            EXPECT_TRUE(area().InComposing());
            EXPECT_EQ(area().IDFrame()->IDModule()->IDInformation().ID, area().IDInfo().ID);
            EXPECT_NE(area().IDInfo().ID, deleted.ID);
        } else {
            EXPECT_FALSE(area().RuleInUse());
            EXPECT_FALSE(testsupport::Named<QWidget>(area().IDTypePage(), "IDTypeStepPanel")->isVisible());
            EXPECT_EQ(area().State(), S::pmsSelImg);
            expectNoComposition();

            SelectorScript atStart({LeaveAlone(Leave::Cancel)});
            program.reset();
            startProgram();
            ASSERT_TRUE(waitForSelectors(atStart, 1)) << "the deleted rule is not taken up at the next start";
            EXPECT_FALSE(area().RuleInUse());
        }
        program.reset();
    }
}
