#include "support/DataHome.h"
#include "engine/Brisolt.Module.h"
#include "engine/Brisolt.RulesDatabase.h"
#include "engine/ID.Module.h"
#include "platform/Database.h"
#include "platform/LayerView.h"

#include <QSqlQuery>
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
        QSqlQuery query = platform::Exec(module->DBConn(), sql);
        QList<int> result;
        while (query.next())
            result.append(query.value(0).toInt());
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
        view.layers().add(bitmap);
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
