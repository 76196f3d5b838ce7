#include "engine/adjust/Adjust.Module.h"

#include "platform/views/HistogramBox.h"
#include "platform/views/LayerView.h"
#include "platform/views/RulerBox.h"

#include <QColor>
#include <QSignalSpy>
#include <gtest/gtest.h>

using platform::Bitmap;

namespace {

// The module with its working view and the levels panel's three displays,
// bound in the order the work area uses when the adjust step starts.
struct LevelBoxes : testing::Test {
    platform::LayerView working;
    platform::LayerView original;
    platform::HistogramBox* histogram = new platform::HistogramBox;
    platform::RulerBox* inputRuler = new platform::RulerBox;
    platform::RulerBox* outputRuler = new platform::RulerBox;
    TAdjustModule module;

    LevelBoxes()
    {
        for (platform::RulerBox* ruler : {inputRuler, outputRuler}) {
            ruler->setRange(0, 255);
            ruler->setFitInView(true);
        }
        module.SetIEVEct(&working);
        module.SetOriginalIEVEct(&original);
    }
    ~LevelBoxes() override
    {
        delete histogram;
        delete inputRuler;
        delete outputRuler;
    }

    void enterStep(QRgb colour)
    {
        Bitmap picture(20, 10);
        picture.fill(QColor(colour));
        module.AddImage(picture, picture);
        module.SetHistogramBox(histogram);
        module.SetHistoRulerBox(inputRuler);
        module.SetOutputLRulerBox(outputRuler);
        module.InitilizeFilters();
    }
};

} // namespace

// Entering the step places both rulers' grips at the kept levels, black low
// and light high, without reporting them as user moves.
TEST_F(LevelBoxes, StartingTheStepPlacesTheGripsQuietly)
{
    module.SetLevelDownValue(TRGB{20, 20, 20});
    module.SetLevelUpValue(TRGB{230, 230, 230});
    module.SetOutputLevelDownValue(10);
    module.SetOutputLevelUpValue(240);
    QSignalSpy inputMoves(inputRuler, &platform::RulerBox::gripMoved);
    QSignalSpy outputMoves(outputRuler, &platform::RulerBox::gripMoved);

    enterStep(qRgb(90, 90, 90));

    ASSERT_EQ(inputRuler->gripCount(), 2);
    EXPECT_DOUBLE_EQ(inputRuler->gripPos(0), 20);
    EXPECT_DOUBLE_EQ(inputRuler->gripPos(1), 230);
    ASSERT_EQ(outputRuler->gripCount(), 2);
    EXPECT_DOUBLE_EQ(outputRuler->gripPos(0), 10);
    EXPECT_DOUBLE_EQ(outputRuler->gripPos(1), 240);
    EXPECT_EQ(inputRuler->gripColor(0), QColor(0, 0, 0));
    EXPECT_EQ(inputRuler->gripColor(1), QColor(0xF7, 0xF7, 0xF7));
    EXPECT_EQ(outputRuler->gripColor(1), QColor(0xF7, 0xF7, 0xF7));
    EXPECT_EQ(inputMoves.count(), 0);
    EXPECT_EQ(outputMoves.count(), 0);
    // The rulers still report later moves.
    inputRuler->setGripPos(0, 40);
    EXPECT_EQ(inputMoves.count(), 1);
}

// The histogram shows the picture the user sees: bound, it counts the picture
// at once, and every chain run counts the filtered result again.
TEST_F(LevelBoxes, HistogramFollowsTheFilteredPicture)
{
    enterStep(qRgb(100, 100, 100));
    EXPECT_EQ(histogram->attachedView(), &working);
    EXPECT_EQ(histogram->counts()[100], 200);

    module.SetBrightness(20);
    EXPECT_EQ(histogram->counts()[120], 200);
    EXPECT_EQ(histogram->counts()[100], 0);

    module.SetOutputLevelDownValue(0);
    module.SetOutputLevelUpValue(127);
    // 100 -> 49 by the output levels, then +20 brightness.
    EXPECT_EQ(histogram->counts()[69], 200);
}

// The displays belong to the panel; once they are gone the chain and the
// next start of the step carry on without them.
TEST_F(LevelBoxes, DisplaysDeletedBeforeTheModule)
{
    enterStep(qRgb(100, 100, 100));
    delete histogram;
    delete inputRuler;
    delete outputRuler;
    histogram = nullptr;
    inputRuler = outputRuler = nullptr;

    module.SetBrightness(10);
    module.InitilizeFilters();
    EXPECT_EQ(QColor(working.layers().layer(0).bitmap.pixel(1, 1)), QColor(110, 110, 110));
    EXPECT_EQ(module.HistogramBox(), nullptr);
}
