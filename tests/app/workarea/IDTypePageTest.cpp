// The ID Type page alone: the chosen rule as the counter sees it, and the
// button that asks for the rules selector.
#include "app/workarea/Brisolt.IDTypePage.h"

#include "kit/Brisolt.Lang.h"
#include "kit/Corvadine.Interceptors.h"
#include "kit/SmartButton.h"
#include "support/Named.h"
#include "support/TestRules.h"
#include "support/UserHands.h"

#include <QLabel>
#include <QLocale>
#include <QPlainTextEdit>
#include <gtest/gtest.h>

namespace {

using testsupport::Named;

struct ShownRule {
    const char* name;
    TUnitOfMeasure unit;
    TFaceDetectionMethod detection;
    const char* unitButton;
    // The sizes in the rule's unit: width, height, top and bottom margin, head size or facial area.
    double sizes[5];
    QString sizeCaption;
};

TIDInformation RuleOf(const ShownRule& shown)
{
    TIDInformation rule = PassportRule();
    rule.Name = QString::fromLatin1(shown.name);
    rule.UnitMeasure_ID = shown.unit;
    rule.FaceDetectionMethod = shown.detection;
    rule.Width = shown.sizes[0];
    rule.Height = shown.sizes[1];
    rule.TopMargin = shown.sizes[2];
    rule.BottomMargin = shown.sizes[3];
    rule.HeadSize = shown.sizes[4];
    rule.FacialArea = shown.sizes[4];
    rule.Requirements = QStringLiteral("Neutral expression.");
    return rule;
}

} // namespace

// The rule's country, name, sizes in its own unit (two decimals for inches),
// the head size or the facial area by its detection, and its requirements;
// without a rule the panel is hidden.
TEST(IDTypePage, ShowsTheRuleInItsOwnUnit)
{
    const ShownRule cases[] = {
        {"Passport", TUnitOfMeasure::uomMM, TFaceDetectionMethod::fdmTwoPoints, "UoMmmBtn", {35, 45, 4, 7, 34}, SHeadSize()},
        {"Visa US", TUnitOfMeasure::uomInch, TFaceDetectionMethod::fdmTrheePoint, "UoMinchBtn", {2, 2, 0.25, 0.5, 1.375},
         SFacialArea()},
        {"Web", TUnitOfMeasure::uomPixel, TFaceDetectionMethod::fdmTwoPoints, "UoMpixelBtn", {600, 800, 40, 60, 500},
         SHeadSize()},
    };
    for (const ShownRule& c : cases) {
        SCOPED_TRACE(c.name);
        QWidget column;
        TIDTypePage page(&column);
        page.ShowRule(RuleOf(c), QStringLiteral("Freedonia"));
        const int decimals = c.unit == TUnitOfMeasure::uomInch ? 2 : 0;
        EXPECT_EQ(Named<QLabel>(page, "CountryLabel")->text(), "Freedonia");
        EXPECT_EQ(Named<QLabel>(page, "IDTypeLabel")->text(), c.name);
        const char* sizeLabels[] = {"WidthLabel", "HeightLabel", "TopMarginLabel", "BottomMarginLabel",
                                    "FacialAreaHeadSizeValueLabel"};
        for (int i = 0; i < 5; ++i)
            EXPECT_EQ(Named<QLabel>(page, sizeLabels[i])->text(), QLocale().toString(c.sizes[i], 'f', decimals))
                << sizeLabels[i];
        EXPECT_EQ(Named<QLabel>(page, "FacialAreaHeadSizeLabel")->text(), c.sizeCaption);
        // The units are indicators: only the rule's own is lit.
        for (const char* unit : {"UoMmmBtn", "UoMinchBtn", "UoMpixelBtn"})
            EXPECT_EQ(Named<QLabel>(page, unit)->isEnabled(), QLatin1String(unit) == QLatin1String(c.unitButton)) << unit;
        EXPECT_EQ(Named<QPlainTextEdit>(page, "RequirementsMemo")->toPlainText(), "Neutral expression.");
        EXPECT_FALSE(Named<QWidget>(page, "IDTypeStepPanel")->isHidden());

        page.ShowNoRule();
        EXPECT_TRUE(Named<QWidget>(page, "IDTypeStepPanel")->isHidden());
    }
}

// A click on "Select ID type" asks for the rules selector, once per click.
TEST(IDTypePage, SelectButtonAsksForTheSelector)
{
    QWidget column;
    TIDTypePage page(&column);
    int asked = 0;
    page.OnSelectIDClick = [&] { ++asked; };
    column.show();
    testsupport::Click(Named<TButton>(page, "SelectIDBtn"));
    testsupport::Click(Named<TButton>(page, "SelectIDBtn"));
    EXPECT_EQ(asked, 2);
}
