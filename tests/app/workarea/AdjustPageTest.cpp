// The adjust page alone with its adjust module, on a host standing in for the
// work area: the kept values and open panels at start, and the sliders driven
// by their buttons and keys.
#include "app/workarea/Brisolt.AdjustPage.h"

#include "PageHostStub.h"
#include "engine/adjust/Adjust.Frame.h"
#include "engine/adjust/Adjust.Module.h"
#include "kit/Corvadine.Interceptors.h"
#include "kit/KitShared.h"
#include "kit/SmartButton.h"
#include "support/DataHome.h"
#include "support/Named.h"
#include "support/UserHands.h"

#include <QLabel>
#include <QTest>
#include <gtest/gtest.h>

namespace {

using testsupport::Click;
using testsupport::Named;

} // namespace

// The kept values reach the module and the sliders at once, and the panels
// kept open are open; the "+" and "-" buttons and the arrow keys move a
// slider by one, and the module and the values to keep follow.
TEST(AdjustPage, KeptValuesStartTheSlidersAndTheButtonsMoveThem)
{
    ScopedDataHome home;
    PageHostStub host;
    host.settings.Adjust.Cyan = 20;
    host.settings.Adjust.Brightness = -10;
    host.settings.Adjust.ColBalancePanel = true;
    QWidget column;
    QWidget centre;
    TAdjustPage page(host, &column, &centre);
    const TAdjustModule& module = *page.AdjustFrame1()->Module;
    EXPECT_EQ(module.Cyan(), 20);
    EXPECT_EQ(module.Brightness(), -10);
    EXPECT_EQ(Named<TTrackBar>(page, "CRTrackBar")->value(), 20);
    EXPECT_EQ(Named<QLabel>(page, "CRValueLabel")->text(), "20");
    EXPECT_TRUE(Named<TSmartButton>(page, "ColorBalanceBtn")->Down());
    EXPECT_FALSE(Named<QWidget>(page, "ColorBalancePanelBody")->isHidden());
    EXPECT_TRUE(Named<QWidget>(page, "LevelsPanelBody")->isHidden());

    Click(Named<TButton>(page, "IncCRValue"));
    EXPECT_EQ(module.Cyan(), 21);
    Click(Named<TButton>(page, "DecBrigValue"));
    EXPECT_EQ(module.Brightness(), -11);
    auto* magenta = Named<TTrackBar>(page, "MGTrackBar");
    magenta->setFocus();
    QTest::keyClick(magenta, Qt::Key_Right);
    EXPECT_EQ(module.Magenta(), 1);
    EXPECT_EQ(Named<QLabel>(page, "MGValueLabel")->text(), "1");

    const TAdjustPanelSettings kept = page.AdjustSettings();
    EXPECT_EQ(kept.Cyan, 21);
    EXPECT_EQ(kept.Brightness, -11);
    EXPECT_EQ(kept.Magenta, 1);
    EXPECT_TRUE(kept.ColBalancePanel);
}

// Every slider's label reads its value as a plain integer, whether the slider
// is unmoved, moved by a key or set to any value of its range.
TEST(AdjustPage, SliderLabelsReadPlainValues)
{
    ScopedDataHome home;
    PageHostStub host;
    QWidget column;
    QWidget centre;
    TAdjustPage page(host, &column, &centre);
    for (const char* name : {"HueValueLabel", "SatValueLabel", "LightnessValueLabel", "CRValueLabel", "MGValueLabel",
                             "YBValueLabel", "BrigValueLabel", "ContrValueLabel"})
        EXPECT_EQ(Named<QLabel>(page, name)->text().toStdString(), "0") << name;

    auto* hue = Named<TTrackBar>(page, "HueTrackBar");
    auto* label = Named<QLabel>(page, "HueValueLabel");
    hue->setFocus();
    QTest::keyClick(hue, Qt::Key_Right);
    EXPECT_EQ(label->text().toStdString(), "1");
    QTest::keyClick(hue, Qt::Key_Left);
    EXPECT_EQ(label->text().toStdString(), "0") << "back at 0 as unmoved";
    QTest::keyClick(hue, Qt::Key_Left);
    EXPECT_EQ(label->text().toStdString(), "-1");

    const struct {
        int value;
        const char* shown;
    } cases[] = {{41, "41"}, {-12, "-12"}, {0, "0"}, {180, "180"}, {-180, "-180"}, {7, "7"}};
    for (const auto& c : cases) {
        hue->setValue(c.value);
        EXPECT_EQ(label->text().toStdString(), c.shown) << c.value;
    }
}
