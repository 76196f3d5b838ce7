// The photo on the sheet follows the crop: whatever the user changes after a
// sheet was built (the fine turn typed or stepped, the adjustments) reaches
// the sheet and the export the next time the Layout step is entered.
#include "app/workarea/Brisolt.CropPage.h"
#include "app/workarea/Brisolt.Frame.h"
#include "app/workarea/Brisolt.SourcesPanel.h"
#include "app/workarea/Brisolt.AdjustPage.h"
#include "app/workarea/Brisolt.LayoutPage.h"
#include "engine/crop/ID.Export.h"
#include "engine/crop/ID.Frame.h"
#include "engine/crop/ID.Module.h"
#include "engine/layout/Layout.Frame.h"
#include "engine/layout/Layout.Module.h"
#include "engine/rules/Brisolt.RulesDatabase.h"
#include "kit/Corvadine.Interceptors.h"
#include "kit/SmartButton.h"
#include "engine/rules/Brisolt.ThumbnailView.h"
#include "platform/shell/FolderTree.h"
#include "support/Named.h"
#include "support/DataHome.h"
#include "support/MessageAnswers.h"
#include "support/RootOnly.h"
#include "support/TestRules.h"
#include "support/TestSupport.h"
#include "support/UserHands.h"

#include <QFile>
#include <QLineEdit>
#include <QTemporaryDir>
#include <QTest>
#include <gtest/gtest.h>
#include <functional>

namespace {

using testsupport::Click;
using testsupport::MessageAnswers;
using testsupport::TypeInto;
using S = TPassportModuleState;

// A shown work area with the bundled rules, a passport rule and a folder
// holding one portrait; every question is answered Yes.
class SheetPhoto : public testing::Test {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(rulesInstalled);
        ASSERT_TRUE(QFile::copy(testsupport::facesFixturePath("london_001.jpg"),
                                pictures.filePath(QStringLiteral("portrait.jpg"))));
        frame.Initialize();
        frame.LoadIDTimer()->stop();
        frame.SetIDInfo(PassportRule());
        frame.resize(1504, 900);
        frame.show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&frame));
        testsupport::Named<QWidget>(frame, "RightPanel")->show();
    }

    bool settled() { return QTest::qWaitFor([this] { return !frame.Busy() && !frame.LayoutPage()->OpenLayoutTimer()->isActive(); }, 20000); }

    // The portrait cropped by a double-click, then laid out by the Layout button.
    void cropAndLayOut()
    {
        ASSERT_TRUE(frame.SourcesPanel()->PathShellTree()->setSelectedFolder(pictures.path()));
        Click(testsupport::Named<TButton>(frame.SourcesPanel(), "LoadImageBtn"));
        ASSERT_TRUE(QTest::qWaitFor([this] { return frame.SourcesPanel()->MView()->imageCount() == 1 && !frame.Busy(); }, 10000));
        const QPoint thumbnail = frame.SourcesPanel()->MView()->visualRect(frame.SourcesPanel()->MView()->model()->index(0, 0)).center();
        QTest::mouseClick(frame.SourcesPanel()->MView()->viewport(), Qt::LeftButton, {}, thumbnail);
        QTest::mouseDClick(frame.SourcesPanel()->MView()->viewport(), Qt::LeftButton, {}, thumbnail);
        ASSERT_TRUE(settled());
        ASSERT_EQ(frame.CropState(), TCropState::csCropped);
        Click(testsupport::Named<TSmartButton>(frame, "LayoutBtn"));
        ASSERT_TRUE(settled());
        ASSERT_EQ(frame.State(), S::pmsProduce);
    }

    TLayoutModule& layout() { return *frame.LayoutPage()->LayoutFrame1()->Module; }

    MessageAnswers answers{mrYes};
    ScopedDataHome home;
    const bool rulesInstalled = (ForceAppDataFolder(), InstallDefaultRulesDatabase());
    QTemporaryDir pictures;
    TBrisoltFrame frame{nullptr, testsupport::RootOnly};
};

// Each change is made as the user makes it, from the Layout step back to it;
// the sheet's photo is then the photo the crop makes now, not the one before.
TEST_F(SheetPhoto, ChangesAfterTheSheetReachIt)
{
    cropAndLayOut();
    const struct {
        const char* name;
        std::function<void()> change;
    } changes[] = {
        {"angle typed",
         [this] {
             Click(testsupport::Named<TSmartButton>(frame, "CropBtn"));
             TypeInto(testsupport::Named<QLineEdit>(frame.CropPage(), "ImgRotationAngleEdit"), QStringLiteral("12"));
         }},
        {"angle stepped",
         [this] {
             Click(testsupport::Named<TSmartButton>(frame, "CropBtn"));
             for (int i = 0; i < 3; ++i)
                 Click(testsupport::Named<TButton>(frame.CropPage(), "AngleDwnBtn"));
         }},
        {"brightness",
         [this] {
             Click(testsupport::Named<TSmartButton>(frame, "EditBtn"));
             if (!testsupport::Named<TSmartButton>(frame.AdjustPage(), "BrigContrBtn")->Down())
                 Click(testsupport::Named<TSmartButton>(frame.AdjustPage(), "BrigContrBtn"));
             testsupport::Named<TTrackBar>(frame.AdjustPage(), "BrigTrackBar")->setFocus();
             QTest::keyClick(testsupport::Named<TTrackBar>(frame.AdjustPage(), "BrigTrackBar"), Qt::Key_PageUp);
         }},
    };
    for (const auto& c : changes) {
        SCOPED_TRACE(c.name);
        const platform::Bitmap before = layout().IDIEBitmap();
        ASSERT_FALSE(before.isEmpty());
        c.change();
        ASSERT_TRUE(settled());
        Click(testsupport::Named<TSmartButton>(frame, "LayoutBtn"));
        ASSERT_TRUE(settled());
        ASSERT_EQ(frame.State(), S::pmsProduce);
        EXPECT_FALSE(layout().IDIEBitmap() == before) << "the sheet kept the photo made before the change";
        EXPECT_TRUE(layout().IDIEBitmap() == CroppedIDPhoto(*frame.IDFrame()->IDModule()))
            << "the sheet's photo is not the one the crop makes now";
    }
    EXPECT_NEAR(frame.IDFrame()->ImgRotationAngle(), -11.7, 1e-9);
}

} // namespace
