#include "support/DataHome.h"
#include "engine/rules/Brisolt.Module.h"
#include "engine/rules/Brisolt.RulesDatabase.h"
#include "engine/crop/ID.Module.h"
#include "platform/data/Database.h"
#include "platform/views/LayerView.h"

#include <cmath>
#include <gtest/gtest.h>

namespace {

// The starter rules installed in a data folder of the test's own.
class DefaultRules : public testing::Test {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(InstallDefaultRulesDatabase());
        module = std::make_unique<TBrisoltModule>();
    }

    QList<int> ids(const QString& sql)
    {
        QList<int> result;
        for (const platform::Row& row : module->DBConn().query(sql))
            result.append(row.at(0).toInt());
        return result;
    }

    ScopedDataHome home;
    std::unique_ptr<TBrisoltModule> module;
};

// A crop view of canvas, picture and mask layers, as the crop view sets it up.
void setUpCropView(platform::LayerView& view, TIDModule& idModule, int side)
{
    view.resize(side, side);
    idModule.SetImageEnVect(&view);
    idModule.SetGrayLevelAlpha(0x7D7D7D);
    idModule.SetGuideSize(1);
    idModule.ResetImageEnVect();
    for (int layer = 0; layer < 3; ++layer) {
        platform::Bitmap bitmap(side, side);
        bitmap.fill(Qt::white);
        idModule.Layers().add(bitmap);
    }
    idModule.InitGuideline();
}

} // namespace

// Every rule, country and document kind the rules point to exists, and every layout's band.
TEST_F(DefaultRules, ReferencesResolve)
{
    EXPECT_EQ(ids("SELECT COUNT(*) FROM ID WHERE CountryID NOT IN (SELECT ID FROM Countries)"), QList<int>{0});
    EXPECT_EQ(ids("SELECT COUNT(*) FROM ID WHERE Type_ID NOT IN (SELECT ID FROM IDType)"), QList<int>{0});
    EXPECT_EQ(ids("SELECT COUNT(*) FROM IDLayout WHERE BandID NOT IN (SELECT ID FROM PaperBand)"), QList<int>{0});
    EXPECT_EQ(ids("SELECT [Size] FROM PaperBand ORDER BY ID"), QList<int>({102, 127, 152}));
    EXPECT_EQ(ids("SELECT DISTINCT Type_ID FROM ID ORDER BY Type_ID"), QList<int>({1, 2, 3}));
    EXPECT_EQ(module->GetCountry(4), "Germany");
}

// Each rule's margins and head add up to its height, and the crop it gives on a
// picture has the rule's proportions.
TEST_F(DefaultRules, EveryRuleGivesAConsistentCrop)
{
    const QList<int> rules = ids("SELECT ID FROM ID ORDER BY ID");
    ASSERT_GE(rules.size(), 10);
    for (int id : rules) {
        TIDInformation rule;
        ASSERT_TRUE(module->LoadIDInfo(id, rule)) << id;
        SCOPED_TRACE(QString("rule %1 %2").arg(id).arg(rule.Name).toStdString());
        ASSERT_EQ(rule.FaceDetectionMethod, TFaceDetectionMethod::fdmTwoPoints);
        EXPECT_NEAR(rule.TopMargin + rule.HeadSize + rule.BottomMargin, rule.Height, 1e-9);
        EXPECT_GT(rule.TopMargin, 0);
        EXPECT_GT(rule.BottomMargin, 0);
        EXPECT_EQ(rule.DpiResolution, 300);
        if (rule.CheckFacialArea) {
            EXPECT_LT(rule.FacialAreaFrom, rule.FacialAreaTo);
        }

        // A head of 1000 / Height pixels per unit, well inside a 1600-pixel picture.
        platform::LayerView view;
        TIDModule idModule;
        setUpCropView(view, idModule, 1600);
        idModule.SetIDInformation(rule);
        const int headTop = 300;
        const int headPixels = int(std::lround(rule.HeadSize * 1000.0 / rule.Height));
        idModule.HeadTopGL.PosY = headTop;
        idModule.EyesGL.PosY = headTop + headPixels / 2;
        idModule.HeadBottomGL.PosY = headTop + headPixels;
        idModule.MiddleVertGL.PosX = 800;
        idModule.UpdateMask();

        const QRect crop = idModule.LastMaskRect();
        ASSERT_GT(crop.height(), 900);
        EXPECT_NEAR(double(crop.width()) / crop.height(), rule.Width / rule.Height, 2.0 / crop.height());
        EXPECT_NEAR(crop.height(), 1000, 2);
        EXPECT_TRUE(QRect(0, 0, 1600, 1600).contains(crop));
        EXPECT_NEAR(idModule.HeadSize(), rule.HeadSize, 1e-9);
    }
}

namespace {

// A starter rule and the published requirement it must meet, in the rule's
// unit: the photo size, the head from chin to crown, the space above the
// head and below the chin where the authority sets one, the eye line's
// height above the bottom edge, and the accepted head width in whole percent
// of the photo width (0 to 0 when not checked).
struct PublishedRule {
    int id;
    const char* country;
    int type;
    TUnitOfMeasure unit;
    double width, height;
    double headFrom, headTo;
    double topFrom, topTo;       // 0 to the height when not set
    double bottomFrom;           // 0 when not set
    double eyesFrom, eyesTo;     // 0 to the height when not set
    double facialFrom, facialTo; // percent; 0 to 0 when not checked
};

constexpr TUnitOfMeasure mm = TUnitOfMeasure::uomMM;
constexpr TUnitOfMeasure inch = TUnitOfMeasure::uomInch;

const PublishedRule kPublishedRules[] = {
    // ICAO 35 x 45 mm, head 32 to 36 mm.
    {1, "Germany", 1, mm, 35, 45, 32, 36, 0, 45, 0, 0, 45, 0, 0},
    {2, "Germany", 2, mm, 35, 45, 32, 36, 0, 45, 0, 0, 45, 0, 0},
    {3, "France", 1, mm, 35, 45, 32, 36, 0, 45, 0, 0, 45, 0, 0},
    {4, "France", 2, mm, 35, 45, 32, 36, 0, 45, 0, 0, 45, 0, 0},
    {5, "Italy", 1, mm, 35, 45, 32, 36, 0, 45, 0, 0, 45, 0, 0},
    {6, "Italy", 2, mm, 35, 45, 32, 36, 0, 45, 0, 0, 45, 0, 0},
    // 70 to 80 % of 45 mm.
    {7, "Spain", 3, mm, 35, 45, 31.5, 36, 0, 45, 0, 0, 45, 0, 0},
    // HM Passport Office: head 29 to 34 mm.
    {8, "United Kingdom", 1, mm, 35, 45, 29, 34, 0, 45, 0, 0, 45, 0, 0},
    // Department of State: 2 x 2 in, head 1 to 1 3/8 in, eyes 1 1/8 to 1 3/8 in above the bottom.
    {9, "United States", 1, inch, 2, 2, 1, 1.375, 0, 2, 0, 1.125, 1.375, 0, 0},
    {10, "United States", 3, inch, 2, 2, 1, 1.375, 0, 2, 0, 1.125, 1.375, 0, 0},
    // 33 x 48 mm, head 28 to 33 mm, crown 3 to 5 mm below the top, chin at least
    // 7 mm above the bottom; visa head 15 to 22 mm wide (45.45 to 66.67 %).
    {11, "China", 1, mm, 33, 48, 28, 33, 3, 5, 7, 0, 48, 0, 0},
    {12, "China", 3, mm, 33, 48, 28, 33, 3, 5, 7, 0, 48, 45, 67},
    // IRCC: 50 x 70 mm, face 31 to 36 mm.
    {13, "Canada", 1, mm, 50, 70, 31, 36, 0, 70, 0, 0, 70, 0, 0},
    // 2 x 2 in, head 1 to 1 3/8 in.
    {14, "India", 1, inch, 2, 2, 1, 1.375, 0, 2, 0, 0, 2, 0, 0},
    {15, "India", 3, inch, 2, 2, 1, 1.375, 0, 2, 0, 0, 2, 0, 0},
};

} // namespace

// Each starter rule meets the published requirement its comment names.
TEST_F(DefaultRules, RulesMeetTheirPublishedRequirements)
{
    EXPECT_EQ(ids("SELECT ID FROM ID ORDER BY ID").size(), qsizetype(std::size(kPublishedRules)));
    for (const PublishedRule& p : kPublishedRules) {
        SCOPED_TRACE(testing::Message() << "rule " << p.id << " " << p.country);
        TIDInformation rule;
        ASSERT_TRUE(module->LoadIDInfo(p.id, rule));
        EXPECT_EQ(module->GetCountry(rule.CountryID), p.country);
        EXPECT_EQ(rule.Type_ID, p.type);
        EXPECT_EQ(rule.UnitMeasure_ID, p.unit);
        EXPECT_EQ(rule.Width, p.width);
        EXPECT_EQ(rule.Height, p.height);
        EXPECT_GE(rule.HeadSize, p.headFrom);
        EXPECT_LE(rule.HeadSize, p.headTo);
        EXPECT_GE(rule.TopMargin, p.topFrom);
        EXPECT_LE(rule.TopMargin, p.topTo);
        EXPECT_GE(rule.BottomMargin, p.bottomFrom);
        // The eye line lies FacialArea above the chin.
        EXPECT_GE(rule.BottomMargin + rule.FacialArea, p.eyesFrom);
        EXPECT_LE(rule.BottomMargin + rule.FacialArea, p.eyesTo);
        // Where the authority sets an eye band, the eye line sits in its middle,
        // so that faces whose eyes lie a little above or below half the head pass.
        if (p.eyesFrom > 0) {
            EXPECT_NEAR(rule.BottomMargin + rule.FacialArea, (p.eyesFrom + p.eyesTo) / 2, p.height / 128);
        }
        EXPECT_EQ(rule.CheckFacialArea, p.facialTo > 0);
        if (rule.CheckFacialArea) {
            EXPECT_EQ(rule.FacialAreaFrom, p.facialFrom);
            EXPECT_EQ(rule.FacialAreaTo, p.facialTo);
        }
    }
}
