// The rules selector and editor on a small rules database: what it selects on
// entry, its states, the prompts, the typed values and their pauses, what a
// save keeps, and the settings written on close.
#include "app/rules/ID.Management.Form.h"
#include "app/rules/ID.Management.Module.h"
#include "app/rules/ID.Management.NumberEdit.h"
#include "RulesTestData.h"
#include "kit/Corvadine.Dialogs.h"
#include "kit/Corvadine.Interceptors.h"
#include "kit/SmartButton.h"
#include "platform/data/IniFile.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QTableWidget>
#include <QTest>
#include <QTimer>
#include <gtest/gtest.h>

namespace {

using namespace rulestest;
using F = TRuleField;
using S = TFormManagementState;

QString IniPath()
{
    return ForceAppDataFolder() + "Vorlane.ini";
}

void Remember(int country, int card)
{
    platform::IniFile ini(IniPath());
    ini.writeInteger("ManagementForm", "CountriesID", country);
    ini.writeInteger("ManagementForm", "ID_Card", card);
    ini.save();
}

class ManagementForm : public testing::Test {
protected:
    void TearDown() override
    {
        if (form)
            form->done(mrCancel);
        form.reset();
        SetMessageDialogRunner(previousRunner);
    }

    // Shows the window with the remembered country and rule.
    TIDManagementForm& Open(int country, int card)
    {
        Remember(country, card);
        form = std::make_unique<TIDManagementForm>();
        form->Module->SetFDDBConnection(data.db);
        form->show();
        return *form;
    }

    // Every message is answered with the given result; the texts are kept.
    void Answer(int result)
    {
        SetMessageDialogRunner([this, result](TMessageDialog& dialog) {
            messages << dialog.Msg();
            return result;
        });
    }

    TNumberEdit* Edit(F field) { return form->FieldPanel(field)->Edit(); }

    // Types text into a field as the user would, replacing what it shows.
    void Type(F field, const QString& text)
    {
        Edit(field)->selectAll();
        QTest::keyClicks(Edit(field), text);
    }

    RulesDatabase data;
    std::unique_ptr<TIDManagementForm> form;
    QStringList messages;
    TMessageDialogRunner previousRunner = SetMessageDialogRunner({});
};

// The remembered rule of the remembered country is selected; a remembered
// rule that is not in the country's list selects its first rule.
TEST_F(ManagementForm, SelectsTheRememberedRule)
{
    struct Case {
        int card;
        int row;
        int shown;
    };
    for (const Case& c : {Case{2, 1, 2}, Case{42, 0, 1}}) {
        TIDManagementForm& f = Open(kGermany, c.card);
        EXPECT_EQ(f.CountriesCB->currentText(), "Germany");
        EXPECT_EQ(f.IDAvailableGrid->rowCount(), 2);
        EXPECT_EQ(f.IDAvailableGrid->currentRow(), c.row) << c.card;
        EXPECT_EQ(f.IDInfo().ID, c.shown) << c.card;
        EXPECT_FALSE(f.CenterPanel->isHidden());
        EXPECT_FALSE(f.SelectIDBtn->isHidden());
        form->done(mrCancel);
    }
}

// A remembered country no row has: no country chosen, no rules, the "no IDs"
// text and only Add usable. A rule added there cannot be saved until a
// country is chosen, and nothing is written.
TEST_F(ManagementForm, UnknownRememberedCountry)
{
    TIDManagementForm& f = Open(77, 1);
    EXPECT_EQ(f.CountriesCB->currentIndex(), -1);
    EXPECT_EQ(f.IDAvailableGrid->rowCount(), 0);
    EXPECT_TRUE(f.CenterPanel->isHidden());
    EXPECT_FALSE(f.NoIDAvailableLabel->isHidden());
    EXPECT_TRUE(f.SelectIDBtn->isHidden());
    EXPECT_TRUE(f.AddIDCardBtn->isEnabled());
    EXPECT_FALSE(f.EditIDBtn->isEnabled());
    EXPECT_FALSE(f.DelIdCardBtn->isEnabled());

    f.SetState(S::fmsAppend);
    EXPECT_FALSE(f.CenterPanel->isHidden());
    EXPECT_THROW(f.SaveBtnClick(), EInformation);
    EXPECT_EQ(f.State(), S::fmsAppend);
    EXPECT_EQ(data.ruleCount(), 4);
}

// Deleting the last row selects the row before it; deleting the only row hides
// the rule and "Select"; answering No changes nothing.
TEST_F(ManagementForm, DeletesTheLastAndTheOnlyRow)
{
    Answer(mrNo);
    TIDManagementForm& f = Open(kGermany, 2);
    f.SetState(S::fmsDelete);
    EXPECT_EQ(data.ruleCount(), 4);
    EXPECT_EQ(f.IDAvailableGrid->currentRow(), 1);
    ASSERT_EQ(messages.size(), 1);
    EXPECT_EQ(messages[0], "Are you sure to delte ID: \"Germany - Identity card \"?");

    Answer(mrYes);
    f.SetState(S::fmsDelete);
    EXPECT_EQ(f.State(), S::fmsSelect);
    EXPECT_EQ(f.IDAvailableGrid->rowCount(), 1);
    EXPECT_EQ(f.IDAvailableGrid->currentRow(), 0);
    EXPECT_EQ(f.IDInfo().ID, 1);
    EXPECT_EQ(data.stored(2, "ID"), QVariant());

    f.SetState(S::fmsDelete);
    EXPECT_EQ(f.IDAvailableGrid->rowCount(), 0);
    EXPECT_TRUE(f.CenterPanel->isHidden());
    EXPECT_TRUE(f.SelectIDBtn->isHidden());
    EXPECT_FALSE(f.EditIDBtn->isEnabled());
    EXPECT_FALSE(f.DelIdCardBtn->isEnabled());
    EXPECT_EQ(data.ruleCount(), 2);
}

// A deletion the database refuses is reported and the window goes back to
// choosing, with the list as the database now has it.
TEST_F(ManagementForm, RefusedDeletionReturnsToChoosing)
{
    Answer(mrYes);
    TIDManagementForm& f = Open(kGermany, 2);
    data.db.exec("DELETE FROM ID WHERE ID = 2");
    EXPECT_THROW(f.SetState(S::fmsDelete), platform::DatabaseError);
    EXPECT_EQ(f.State(), S::fmsSelect);
    EXPECT_EQ(f.IDAvailableGrid->rowCount(), 1);
    EXPECT_EQ(f.IDInfo().ID, 1);
    EXPECT_TRUE(f.EditIDBtn->isEnabled());
}

// A height typed into its delayed field is applied 1.5 s after typing stops,
// and the head size follows once.
TEST_F(ManagementForm, DelayedFieldAppliesAfterThePause)
{
    TIDManagementForm& f = Open(kGermany, 1);
    f.SetState(S::fmsEdit);
    QElapsedTimer clock;
    clock.start();
    Type(F::rfHeight, "50");
    EXPECT_TRUE(f.FieldPending(F::rfHeight));
    EXPECT_EQ(f.IDInfo().Height, 45);
    EXPECT_EQ(f.IDInfo().HeadSize, 34);

    EXPECT_TRUE(QTest::qWaitFor([&] { return !f.FieldPending(F::rfHeight); }, 5000));
    EXPECT_GE(clock.elapsed(), TIDManagementForm::kDigitDelayMs - 5);
    EXPECT_EQ(f.IDInfo().Height, 50);
    EXPECT_EQ(f.IDInfo().HeadSize, 39);
    EXPECT_EQ(Edit(F::rfHeadSize)->text(), "39");
}

// Saving within the pause applies every pending value first, each with its
// limit: the stored rule keeps height = top + head + bottom.
TEST_F(ManagementForm, SavingAppliesPendingValuesWithTheirLimits)
{
    Answer(mrYes);
    TIDManagementForm& f = Open(kGermany, 1);
    f.SetState(S::fmsEdit);
    Type(F::rfHeight, "5");
    Type(F::rfHeadSize, "60");
    ASSERT_TRUE(f.FieldPending(F::rfHeight));
    ASSERT_TRUE(f.FieldPending(F::rfHeadSize));
    f.SaveBtnClick();

    const double height = data.stored(1, "Height").toDouble();
    EXPECT_EQ(height, 10);
    EXPECT_EQ(data.stored(1, "HeadSize").toDouble(), 3);
    EXPECT_EQ(data.stored(1, "TopMargin").toDouble() + data.stored(1, "HeadSize").toDouble() +
                  data.stored(1, "BottomMargin").toDouble(),
              height);
}

// A field with a floor that applies at once can still be typed: "12" is taken
// as typed, not as the floor after the "1"; a value below the floor gets its
// limit when the field is left.
TEST_F(ManagementForm, FloorFieldsCanBeTyped)
{
    TIDManagementForm& f = Open(kGermany, 2); // three-point: facial area editable
    f.SetState(S::fmsEdit);
    ASSERT_TRUE(f.FieldPanel(F::rfFacialArea)->isEnabled());
    Type(F::rfFacialArea, "12");
    EXPECT_EQ(f.IDInfo().FacialArea, 12);
    EXPECT_EQ(Edit(F::rfFacialArea)->text(), "12");
    EXPECT_FALSE(f.FieldPending(F::rfFacialArea));

    Type(F::rfFacialArea, "1");
    EXPECT_EQ(Edit(F::rfFacialArea)->text(), "1");
    f.FieldLeft(F::rfFacialArea);
    EXPECT_EQ(f.IDInfo().FacialArea, 10);
    EXPECT_EQ(Edit(F::rfFacialArea)->text(), "10");
}

// Saving an edited rule keeps the values that have no editor: a 600-dpi pixel
// rule keeps its resolution, price, finish, corners and black-and-white.
TEST_F(ManagementForm, EditKeepsFieldsWithoutEditor)
{
    Answer(mrYes);
    TIDManagementForm& f = Open(kIreland, 3);
    f.SetState(S::fmsEdit);
    f.NameEdit->setText("Visa renamed");
    f.SaveBtnClick();
    ASSERT_EQ(messages.size(), 1);
    EXPECT_EQ(messages[0], "Are you sure to modify ID: \"Ireland - Visa 600 dpi \"?");
    EXPECT_EQ(data.stored(3, "NameEN").toString(), "Visa renamed");
    EXPECT_EQ(data.stored(3, "DpiResolution").toInt(), 600);
    EXPECT_EQ(data.stored(3, "Width").toDouble(), 826);
    EXPECT_EQ(data.stored(3, "Price").toDouble(), 12.5);
    EXPECT_EQ(data.stored(3, "PaperFinish_ID").toInt(), 2);
    EXPECT_EQ(data.stored(3, "PhotoCorner_ID").toInt(), 1);
    EXPECT_EQ(data.stored(3, "PhotoCornerHeight").toDouble(), 4);
    EXPECT_EQ(data.stored(3, "BlackAndWhite").toInt(), 1);
    EXPECT_EQ(f.State(), S::fmsSelect);
    EXPECT_EQ(f.NameEdit->text(), "Visa renamed");
}

// Answering No to the edit question discards the edits.
TEST_F(ManagementForm, AnsweringNoDiscardsTheEdits)
{
    Answer(mrNo);
    TIDManagementForm& f = Open(kGermany, 1);
    f.SetState(S::fmsEdit);
    f.NameEdit->setText("Changed");
    Type(F::rfWidth, "40");
    f.SaveBtnClick();
    EXPECT_EQ(f.State(), S::fmsSelect);
    EXPECT_EQ(f.NameEdit->text(), "Passport");
    EXPECT_EQ(Edit(F::rfWidth)->text(), "35");
    EXPECT_EQ(data.stored(1, "Width").toDouble(), 35);
}

// A new rule typed with quotes and SQL in its texts is stored verbatim with
// the new-rule values, comes last and is selected.
TEST_F(ManagementForm, NewRuleIsStoredVerbatimAndSelected)
{
    TIDManagementForm& f = Open(kAlbania, 5);
    f.SetState(S::fmsAppend);
    EXPECT_EQ(f.NameEdit->text(), "New ID name");
    const QString name = "O'Brien \"kid\"'); DROP TABLE ID; --";
    f.NameEdit->selectAll();
    QTest::keyClicks(f.NameEdit, name);
    f.SaveBtnClick();

    EXPECT_EQ(f.State(), S::fmsSelect);
    ASSERT_EQ(f.IDAvailableGrid->rowCount(), 2);
    EXPECT_EQ(f.IDAvailableGrid->currentRow(), 1);
    EXPECT_EQ(f.IDInfo().ID, 6);
    EXPECT_EQ(data.stored(6, "NameEN").toString(), name);
    EXPECT_EQ(data.stored(6, "CountryID").toInt(), kAlbania);
    EXPECT_EQ(data.stored(6, "DpiResolution").toInt(), 300);
    EXPECT_EQ(data.stored(6, "Height").toDouble(), 45);
    EXPECT_EQ(data.stored(6, "Price").toDouble(), 0);
    EXPECT_EQ(data.stored(6, "PhotoCornerWidth").toDouble(), 0);
    EXPECT_EQ(data.stored(6, "BlackAndWhite").toInt(), 0);
    EXPECT_EQ(data.stored(6, "CheckFacialArea").toInt(), 1);
    EXPECT_EQ(data.ruleCount(), 5);
}

// Adding a rule: the header names the country the rule is added to, and the
// rule shown while adding is the rule stored, its fields without an editor
// (resolution, price, paper, corners, black and white) included.
TEST_F(ManagementForm, NewRuleShowsItsCountryAndIsStoredAsShown)
{
    for (const int country : {kGermany, kIreland}) {
        TIDManagementForm& f = Open(country, 1);
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&f));
        QTest::mouseClick(f.AddIDCardBtn, Qt::LeftButton);
        ASSERT_EQ(f.State(), S::fmsAppend);
        EXPECT_EQ(f.CountryNameLabel->text(), f.CountriesCB->currentText());
        EXPECT_FALSE(f.CountryNameLabel->text().isEmpty());
        EXPECT_GT(f.IDInformationLabel->x(), f.CountryNameLabel->x() + f.CountryNameLabel->sizeHint().width() - 1);
        const TIDInformation shown = f.IDInfo();
        EXPECT_EQ(shown.CountryID, country);
        QTest::mouseClick(f.SaveBtn, Qt::LeftButton);
        ASSERT_EQ(f.State(), S::fmsSelect);
        const int id = f.IDInfo().ID;
        EXPECT_EQ(data.stored(id, "CountryID").toInt(), country);
        EXPECT_EQ(data.stored(id, "DpiResolution").toInt(), shown.DpiResolution);
        EXPECT_EQ(data.stored(id, "Price").toDouble(), 0);
        EXPECT_EQ(shown.Price, TCurrency(0));
        EXPECT_EQ(data.stored(id, "PaperFinish_ID").toInt(), shown.PaperFinishID);
        EXPECT_EQ(data.stored(id, "PhotoCorner_ID").toInt(), shown.PhotoCornerID);
        EXPECT_EQ(data.stored(id, "PhotoCornerWidth").toDouble(), shown.PhotoCornerWidth);
        EXPECT_EQ(data.stored(id, "PhotoCornerHeight").toDouble(), shown.PhotoCornerHeight);
        EXPECT_EQ(data.stored(id, "BlackAndWhite").toBool(), shown.BlackAndWhite);
        form->done(mrCancel);
        form.reset();
    }
}

// The unit change converts what the editors show, with the unit's decimals.
TEST_F(ManagementForm, UnitChangeConvertsTheEditors)
{
    TIDManagementForm& f = Open(kGermany, 1);
    f.SetState(S::fmsEdit);
    const auto change = [&](int unit) {
        f.UoMCB->setCurrentIndex(unit);
        f.UoMCBChange();
        return QStringList{Edit(F::rfWidth)->text(), Edit(F::rfHeight)->text(), Edit(F::rfFacialAreaFrom)->text()};
    };
    EXPECT_EQ(change(1), (QStringList{"1.38", "1.77", "70.00"}));
    EXPECT_EQ(change(0), (QStringList{"35", "45", "70"}));
    EXPECT_EQ(change(2), (QStringList{"413", "531", "70"}));
    EXPECT_EQ(f.IDInfo().UnitMeasure_ID, TUnitOfMeasure::uomPixel);
}

// The step buttons go through the limits: lengths step by 0.01 in inches, the
// number of photos by 1, which a unit change then keeps.
TEST_F(ManagementForm, StepButtonsStepWithinTheLimits)
{
    TIDManagementForm& f = Open(kGermany, 1);
    f.SetState(S::fmsEdit);
    QTest::mouseClick(f.FieldPanel(F::rfNumberOfPhotos)->UpBtn(), Qt::LeftButton);
    EXPECT_EQ(f.IDInfo().NumberOfPhotos, 5);
    EXPECT_EQ(Edit(F::rfNumberOfPhotos)->text(), "5");
    f.FieldStep(F::rfFacialAreaTo, 1);
    f.FieldStep(F::rfFacialAreaTo, 1);
    EXPECT_EQ(f.IDInfo().FacialAreaTo, 82);

    f.UoMCB->setCurrentIndex(1);
    f.UoMCBChange();
    EXPECT_EQ(Edit(F::rfNumberOfPhotos)->text(), "5");
    f.FieldStep(F::rfHeight, 1);
    EXPECT_EQ(Edit(F::rfHeight)->text(), "1.78");
    EXPECT_NEAR(f.IDInfo().HeadSize, 1.78 - f.IDInfo().TopMargin - f.IDInfo().BottomMargin, 1e-9);
    f.FieldStep(F::rfWidth, -1);
    EXPECT_EQ(Edit(F::rfWidth)->text(), "1.37");
}

// The method decides which of facial area, bottom margin and head size can be edited.
TEST_F(ManagementForm, MethodDecidesTheEditableFields)
{
    TIDManagementForm& f = Open(kGermany, 1);
    EXPECT_FALSE(f.FieldPanel(F::rfHeadSize)->isEnabled()); // nothing is edited while choosing
    f.SetState(S::fmsEdit);
    EXPECT_TRUE(f.FieldPanel(F::rfHeadSize)->isEnabled());
    EXPECT_FALSE(f.FieldPanel(F::rfFacialArea)->isEnabled());
    EXPECT_FALSE(f.FieldPanel(F::rfFacialArea)->AvailableLook());

    f.FaceDetectionMethodCB->setCurrentIndex(1);
    f.FaceDetectionMethodCBChange();
    EXPECT_EQ(f.IDInfo().FaceDetectionMethod, TFaceDetectionMethod::fdmTrheePoint);
    EXPECT_TRUE(f.FieldPanel(F::rfFacialArea)->isEnabled());
    EXPECT_TRUE(f.FieldPanel(F::rfFacialArea)->AvailableLook());
    EXPECT_FALSE(f.FieldPanel(F::rfHeadSize)->isEnabled());
    EXPECT_FALSE(f.FieldPanel(F::rfBottomMargin)->AvailableLook());
}

// A country change shows the new country's first rule; cancelling an Add
// selects the row selected before, or in a country without rules hides the
// rule again.
TEST_F(ManagementForm, CountryChangeAndCancelledAdd)
{
    TIDManagementForm& f = Open(kGermany, 2);
    f.SetState(S::fmsAppend);
    f.SetState(S::fmsSelect);
    EXPECT_EQ(f.IDAvailableGrid->currentRow(), 1);

    f.CountriesCB->setCurrentIndex(f.CountriesCB->findText("Ireland"));
    f.CountriesCBChange();
    EXPECT_EQ(f.CountryID(), kIreland);
    EXPECT_EQ(f.IDInfo().ID, 3);
    EXPECT_EQ(f.CountryNameLabel->text(), "Ireland");

    f.CountriesCB->setCurrentIndex(f.CountriesCB->findText("Côte d'Ivoire"));
    f.CountriesCBChange();
    EXPECT_TRUE(f.CenterPanel->isHidden());
    f.SetState(S::fmsAppend);
    EXPECT_FALSE(f.CenterPanel->isHidden());
    f.SetState(S::fmsSelect);
    EXPECT_TRUE(f.CenterPanel->isHidden());
    EXPECT_TRUE(f.SelectIDBtn->isHidden());
}

// "+" and then "Cancel" (or Escape) leave the selection where it was, so
// that "Select" takes the rule chosen before "+", first or last in the list.
TEST_F(ManagementForm, CancelledAddKeepsTheSelection)
{
    const struct {
        const char* how;
        int card;
        bool escape;
        const char* name;
    } cases[] = {
        {"first row, Cancel", 1, false, "Passport"},
        {"first row, Escape", 1, true, "Passport"},
        {"last row, Cancel", 2, false, "Identity card"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.how);
        Remember(kGermany, c.card);
        int rowAfterCancel = -1;
        QTimer::singleShot(0, [&] {
            auto* f = qobject_cast<TIDManagementForm*>(QApplication::activeModalWidget());
            ASSERT_NE(f, nullptr);
            QTest::mouseClick(f->AddIDCardBtn, Qt::LeftButton);
            ASSERT_EQ(f->State(), S::fmsAppend);
            if (c.escape)
                QTest::keyClick(f->NameEdit, Qt::Key_Escape);
            else
                QTest::mouseClick(f->Cancel2Btn, Qt::LeftButton);
            rowAfterCancel = f->IDAvailableGrid->currentRow();
            QTest::mouseClick(f->SelectIDBtn, Qt::LeftButton);
        });
        const std::optional<TIDInformation> chosen = TIDManagementForm::ChooseRule(nullptr, data.db);
        EXPECT_EQ(rowAfterCancel, c.card - 1);
        ASSERT_TRUE(chosen.has_value());
        EXPECT_EQ(chosen->ID, c.card);
        EXPECT_EQ(chosen->Name, c.name);
        EXPECT_EQ(data.ruleCount(), 4);
    }
}

// While choosing, a check button stays as the shown rule has it.
TEST_F(ManagementForm, ChecksDoNotChangeWhileChoosing)
{
    TIDManagementForm& f = Open(kGermany, 1);
    f.SettingsTabChange(2);
    ASSERT_TRUE(f.CheckFacialAreaCB->Down());
    QTest::mouseClick(f.CheckFacialAreaCB, Qt::LeftButton);
    EXPECT_TRUE(f.CheckFacialAreaCB->Down());
    EXPECT_TRUE(f.IDInfo().CheckFacialArea);
}

// The country shown is remembered however the window closes; the rule only
// when it is taken with "Select". A rule looked at in another country, or one
// being added, leaves the remembered rule as it was when the window is
// cancelled, rejected (Escape) or closed.
TEST_F(ManagementForm, RemembersTheRuleOnlyWhenItIsSelected)
{
    const struct {
        const char* how;
        int result;
        bool adding;
        int card;
    } cases[] = {
        {"Select", mrOk, false, 3},
        {"Cancel", mrCancel, false, 2},
        {"Escape", QDialog::Rejected, false, 2},
        {"Cancel while adding", mrCancel, true, 2},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.how);
        TIDManagementForm& f = Open(kGermany, 2);
        f.CountriesCB->setCurrentIndex(f.CountriesCB->findText("Ireland"));
        f.CountriesCBChange();
        ASSERT_EQ(f.IDInfo().ID, 3);
        if (c.adding)
            f.SetState(S::fmsAppend);
        f.done(c.result);
        const platform::IniFile after(IniPath());
        EXPECT_EQ(after.readInteger("ManagementForm", "CountriesID", -9), kIreland);
        EXPECT_EQ(after.readInteger("ManagementForm", "ID_Card", -9), c.card);
        form.reset();
    }
}

// The entry point returns the rule shown when "Select" is pressed, nothing
// when the window is cancelled.
TEST_F(ManagementForm, ChooseRuleReturnsTheSelectedRule)
{
    Remember(kGermany, 2);
    const auto pressLater = [](bool select) {
        QTimer::singleShot(0, [select] {
            auto* window = qobject_cast<TIDManagementForm*>(QApplication::activeModalWidget());
            ASSERT_NE(window, nullptr);
            (select ? window->SelectIDBtn : window->CancelBtn)->click();
        });
    };
    pressLater(true);
    const std::optional<TIDInformation> chosen = TIDManagementForm::ChooseRule(nullptr, data.db);
    ASSERT_TRUE(chosen.has_value());
    EXPECT_EQ(chosen->ID, 2);
    EXPECT_EQ(chosen->Name, "Identity card");

    pressLater(false);
    EXPECT_FALSE(TIDManagementForm::ChooseRule(nullptr, data.db).has_value());
}

// Enter in the selector does what its highlighted button does: "Select" takes
// the rule shown, on the first start too (no country remembered yet), with
// the row clicked or the one selected at once; a focused "Cancel" cancels.
// Where no rule can be chosen Enter does nothing, and the window stays open.
TEST_F(ManagementForm, EnterTakesTheShownRuleOrNothing)
{
    const struct {
        const char* how;
        const char* country;
        int clickedRow;      // -1: none
        bool focusCancel;
        int taken;           // 0: no rule taken
        bool openAfterEnter;
    } cases[] = {
        {"Germany, no row clicked", "Germany", -1, false, 1, false},
        {"Germany, second row clicked", "Germany", 1, false, 2, false},
        {"Cancel focused", "Germany", 1, true, 0, false},
        {"country without rules", "C\u00f4te d'Ivoire", -1, false, 0, true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.how);
        QFile::remove(IniPath());
        bool openAfterEnter = false;
        QTimer::singleShot(0, [&] {
            auto* f = qobject_cast<TIDManagementForm*>(QApplication::activeModalWidget());
            ASSERT_NE(f, nullptr);
            f->CountriesCB->setCurrentIndex(f->CountriesCB->findText(QString::fromUtf8(c.country)));
            f->CountriesCBChange();
            QWidget* target = f;
            if (c.clickedRow >= 0) {
                QTableWidget* grid = f->IDAvailableGrid;
                const QRect cell = grid->visualRect(grid->model()->index(c.clickedRow, 1));
                QTest::mouseClick(grid->viewport(), Qt::LeftButton, {}, cell.center());
                target = grid;
            }
            if (c.focusCancel) {
                f->CancelBtn->setFocus();
                target = f->CancelBtn;
            }
            QTest::keyClick(target, Qt::Key_Enter);
            QApplication::processEvents();
            openAfterEnter = f->isVisible();
            if (openAfterEnter)
                f->CancelBtn->click();
        });
        const std::optional<TIDInformation> chosen = TIDManagementForm::ChooseRule(nullptr, data.db);
        EXPECT_EQ(openAfterEnter, c.openAfterEnter);
        EXPECT_EQ(chosen.has_value(), c.taken != 0);
        if (chosen) {
            EXPECT_EQ(chosen->ID, c.taken);
        }
        const platform::IniFile after(IniPath());
        EXPECT_EQ(after.readInteger("ManagementForm", "ID_Card", 0), c.taken);
    }
}

// While a rule is edited, Enter in a text field neither saves nor closes.
TEST_F(ManagementForm, EnterWhileEditingNeitherSavesNorCloses)
{
    Answer(mrYes);
    TIDManagementForm& f = Open(kGermany, 1);
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&f));
    QTest::mouseClick(f.EditIDBtn, Qt::LeftButton);
    f.NameEdit->setFocus();
    QTest::keyClicks(f.NameEdit, "X");
    QTest::keyClick(f.NameEdit, Qt::Key_Return);
    EXPECT_TRUE(f.isVisible());
    EXPECT_EQ(f.State(), S::fmsEdit);
    EXPECT_TRUE(messages.isEmpty());
    EXPECT_EQ(data.stored(1, "NameEN").toString(), "Passport");
}

} // namespace

// Escape while a rule is edited or added leaves the editing as "Cancel" does,
// the edits dropped and the window still open; Escape while choosing closes it.
TEST_F(ManagementForm, EscapeLeavesEditingAsCancelDoes)
{
    const struct {
        const char* name;
        TSmartButton* TIDManagementForm::*button;
    } cases[] = {{"edit", &TIDManagementForm::EditIDBtn}, {"add", &TIDManagementForm::AddIDCardBtn}};
    for (const auto& c : cases) {
        QString shownAfter[2];
        for (bool escape : {false, true}) {
            TIDManagementForm& f = Open(kGermany, 1);
            ASSERT_TRUE(QTest::qWaitForWindowExposed(&f));
            QTest::mouseClick(f.*c.button, Qt::LeftButton);
            ASSERT_NE(f.State(), S::fmsSelect) << c.name;
            f.NameEdit->setFocus();
            QTest::keyClicks(f.NameEdit, "changed");
            if (escape)
                QTest::keyClick(f.NameEdit, Qt::Key_Escape);
            else
                QTest::mouseClick(f.Cancel2Btn, Qt::LeftButton);
            EXPECT_EQ(f.State(), S::fmsSelect) << c.name;
            EXPECT_TRUE(f.isVisible()) << c.name;
            EXPECT_FALSE(f.NameEdit->text().contains("changed")) << c.name;
            shownAfter[escape] = f.IDInfo().Name;
            if (escape) {
                QTest::keyClick(&f, Qt::Key_Escape);
                EXPECT_FALSE(f.isVisible()) << c.name;
            }
            form.reset();
        }
        EXPECT_EQ(shownAfter[1], shownAfter[0]) << c.name;
    }
}

// While choosing, the rule's fields show their values as plain text on the
// window's grey, not as white boxes that ask to be typed in; editing brings
// the boxes back.
TEST_F(ManagementForm, FieldsLookReadOnlyWhileChoosing)
{
    TIDManagementForm& f = Open(kGermany, 1);
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&f));
    const auto boxColour = [&f](QWidget* field) {
        return f.grab(QRect(field->mapTo(&f, QPoint(4, 4)), QSize(1, 1))).toImage().pixelColor(0, 0);
    };
    QWidget* fields[] = {f.NameEdit, f.BackgroundInfoEdit, f.FieldPanel(F::rfWidth)->Edit()};
    // The number fields' frames and step buttons, which only editing offers.
    const F framed[] = {F::rfWidth, F::rfTopMargin, F::rfNumberOfPhotos};
    // A point of the window just inside a field's frame, and its background just beside it.
    const auto windowColour = [&](F field, QPoint at) {
        return f.grab(QRect(f.FieldPanel(field)->mapTo(&f, at), QSize(1, 1))).toImage().pixelColor(0, 0);
    };
    const auto frameColour = [&](F field) { return windowColour(field, QPoint(1, 1)); };
    const auto besideColour = [&](F field) { return windowColour(field, QPoint(-3, 1)); };
    ASSERT_EQ(f.State(), S::fmsSelect);
    for (QWidget* field : fields)
        EXPECT_EQ(boxColour(field), TColorToQColor(0xE8E8E8)) << field->objectName().toStdString();
    for (F field : framed) {
        EXPECT_EQ(frameColour(field), besideColour(field)) << int(field);
        EXPECT_FALSE(f.FieldPanel(field)->UpBtn()->isVisible()) << int(field);
        EXPECT_FALSE(f.FieldPanel(field)->DownBtn()->isVisible()) << int(field);
    }
    QTest::mouseClick(f.EditIDBtn, Qt::LeftButton);
    ASSERT_EQ(f.State(), S::fmsEdit);
    for (QWidget* field : fields)
        EXPECT_NE(boxColour(field), TColorToQColor(0xE8E8E8)) << field->objectName().toStdString();
    for (F field : framed) {
        EXPECT_EQ(frameColour(field), TColorToQColor(0x86A723)) << int(field);
        EXPECT_TRUE(f.FieldPanel(field)->UpBtn()->isVisible()) << int(field);
    }
    // Leaving editing makes them read-only again.
    QTest::mouseClick(f.Cancel2Btn, Qt::LeftButton);
    ASSERT_EQ(f.State(), S::fmsSelect);
    for (F field : framed)
        EXPECT_EQ(frameColour(field), besideColour(field)) << int(field);
}
