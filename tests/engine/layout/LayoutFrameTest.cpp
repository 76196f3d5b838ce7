#include "LayoutTestSupport.h"
#include "PdfProbe.h"

#include "engine/layout/Layout.Frame.h"
#include "kit/SmartButton.h"
#include "platform/views/LayerInteraction.h"
#include "platform/views/LayerView.h"
#include "platform/print/PrintBackend.h"
#include "platform/views/SheetRuler.h"

#include <QApplication>
#include <QMouseEvent>
#include <QTemporaryDir>
#include <QTest>
#include <cmath>
#include <gtest/gtest.h>

namespace {

using platform::LayerAction;
using platform::LayerActions;

void sendMouse(QWidget* target, QEvent::Type type, const QPointF& at)
{
    const Qt::MouseButtons held = type == QEvent::MouseButtonRelease ? Qt::NoButton : Qt::LeftButton;
    QMouseEvent event(type, at, target->mapToGlobal(at), type == QEvent::MouseMove ? Qt::NoButton : Qt::LeftButton,
                      held, Qt::NoModifier);
    QApplication::sendEvent(target, &event);
}

void drag(QWidget* target, const QPointF& from, const QPointF& to)
{
    sendMouse(target, QEvent::MouseButtonPress, from);
    sendMouse(target, QEvent::MouseMove, to);
    sendMouse(target, QEvent::MouseButtonRelease, to);
}

// The frame at its design size, shown (offscreen), with the standard layout:
// 4 copies of 413 x 531 in two rows on the 152 mm band, 1015 x 1795 pixels.
class LayoutFrameTest : public testing::Test {
protected:
    void SetUp() override
    {
        frame.Module->SetFDDBConnection(db.database());
        frame.show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&frame));
        layouttest::ApplyStandardLayout(module());
    }

    TLayoutModule& module() { return *frame.Module; }
    platform::LayerView& view() { return *frame.LayoutIEVect; }
    platform::Layer& layer(int index) { return module().Layers().layer(index); }
    QPointF onScreen(QPointF bitmap) { return view().bitmapToScreen(bitmap); }
    void toggleArrangement() { QTest::mouseClick(frame.ArrangeManuallyCB, Qt::LeftButton); }

    LayoutTestDatabase db;
    TLayoutFrame frame;
};

struct RulerCase {
    const char* name;
    TUnitOfMeasure unit;
    int dpi;
    double zoom;
    double dotsPerUnit; // m_dpi
    double rulerDotPerUnit;
    double horizFrequency, vertFrequency;
    double horizLabelFreq, vertLabelFreq;
};

void PrintTo(const RulerCase& c, std::ostream* os) { *os << c.name; }

class LayoutFrameRulers : public LayoutFrameTest, public testing::WithParamInterface<RulerCase> {};

// The rulers' scale, tick and value spacing for each unit and zoom.
TEST_P(LayoutFrameRulers, FollowUnitAndZoom)
{
    const RulerCase& c = GetParam();
    module().SetUoM(c.unit);
    module().SetDpi(c.dpi);
    view().setZoom(c.zoom);
    EXPECT_NEAR(frame.DotsPerRulerUnit(), c.dotsPerUnit, 1e-9);
    for (platform::SheetRuler* ruler : {frame.HorizRuler, frame.VertRuler})
        EXPECT_NEAR(ruler->dotPerUnit(), c.rulerDotPerUnit, 1e-9);
    EXPECT_NEAR(frame.HorizRuler->frequency(), c.horizFrequency, 1e-9);
    EXPECT_NEAR(frame.VertRuler->frequency(), c.vertFrequency, 1e-9);
    EXPECT_NEAR(frame.HorizRuler->labelFrequency(), c.horizLabelFreq, 1e-9);
    EXPECT_NEAR(frame.VertRuler->labelFrequency(), c.vertLabelFreq, 1e-9);
}

INSTANTIATE_TEST_SUITE_P(
    Units, LayoutFrameRulers,
    testing::Values(
        RulerCase{"mm_300dpi_zoom100", TUnitOfMeasure::uomMM, 300, 1.0, 300 / 25.4, 300 / 25.4, 1, 1, 5, 5},
        RulerCase{"mm_300dpi_zoom40", TUnitOfMeasure::uomMM, 300, 0.4, 300 / 25.4, 0.4 * 300 / 25.4, 2.5, 2.5, 20,
                  20},
        RulerCase{"mm_300dpi_zoom50", TUnitOfMeasure::uomMM, 300, 0.5, 300 / 25.4, 0.5 * 300 / 25.4, 1, 1, 5, 5},
        RulerCase{"inch_300dpi_zoom50", TUnitOfMeasure::uomInch, 300, 0.5, 300, 150, 10.0 / 150, 10.0 / 150,
                  100.0 / 150, 100.0 / 150},
        RulerCase{"inch_600dpi_zoom200", TUnitOfMeasure::uomInch, 600, 2.0, 600, 1200, 10.0 / 1200, 10.0 / 1200,
                  100.0 / 1200, 100.0 / 1200},
        RulerCase{"pixel_zoom30", TUnitOfMeasure::uomPixel, 300, 0.3, 1, 0.3, 25, 25, 50, 100},
        RulerCase{"pixel_zoom100", TUnitOfMeasure::uomPixel, 300, 1.0, 1, 1, 10, 10, 50, 50}),
    [](const auto& info) { return std::string(info.param.name); });

// A unit outside the three leaves the ruler settings as they were.
TEST_F(LayoutFrameTest, UnknownUnitKeepsTheRulerSettings)
{
    view().setZoom(1.0);
    module().SetUoM(static_cast<TUnitOfMeasure>(3));
    view().setZoom(0.4);
    EXPECT_NEAR(frame.HorizRuler->dotPerUnit(), 300 / 25.4, 1e-9);
    EXPECT_EQ(frame.HorizRuler->frequency(), 1);
    EXPECT_EQ(frame.VertRuler->labelFrequency(), 5);
}

// Whatever the zoom and scrolling, a sheet position and its value on the
// rulers are the same screen pixel.
TEST_F(LayoutFrameTest, RulersLineUpWithTheSheet)
{
    const QPoint rulerStart = frame.HorizRuler->mapTo(&frame, QPoint(0, 0));
    const QPoint vertStart = frame.VertRuler->mapTo(&frame, QPoint(0, 0));
    const QPoint viewStart = view().mapTo(&frame, QPoint(0, 0));
    ASSERT_EQ(rulerStart.x(), viewStart.x());
    ASSERT_EQ(vertStart.y(), viewStart.y());

    const auto expectLinedUp = [&](const char* state) {
        SCOPED_TRACE(state);
        const double unitPixels = frame.DotsPerRulerUnit();
        for (const QPointF sheet : {QPointF(0, 0), QPointF(500, 900), QPointF(1015, 1795)}) {
            EXPECT_NEAR(frame.HorizRuler->screenPos(sheet.x() / unitPixels), onScreen(sheet).x(), 1e-6);
            EXPECT_NEAR(frame.VertRuler->screenPos(sheet.y() / unitPixels), onScreen(sheet).y(), 1e-6);
        }
    };
    expectLinedUp("fitted");
    view().setZoom(2);
    view().setScrollPos(QPointF(300, 700));
    expectLinedUp("zoomed and scrolled");
    module().SetUoM(TUnitOfMeasure::uomInch);
    view().setZoom(0.3);
    expectLinedUp("inches, centred");
    frame.resize(900, 600);
    QApplication::processEvents();
    expectLinedUp("resized");
}

// The grips show the pointer's sheet position in the layout's unit; before the
// first view change the unit's scale is unknown and they stay put.
TEST_F(LayoutFrameTest, GripsFollowThePointerInTheLayoutsUnit)
{
    view().setZoom(1.0);
    sendMouse(&view(), QEvent::MouseMove, onScreen(QPointF(118.2, 236.2)));
    EXPECT_NEAR(frame.HorizRuler->gripPos(), 118 / (300 / 25.4), 1e-9); // 9.99 mm
    EXPECT_NEAR(frame.VertRuler->gripPos(), 236 / (300 / 25.4), 1e-9);

    TLayoutFrame fresh;
    ASSERT_EQ(fresh.DotsPerRulerUnit(), 0);
    sendMouse(fresh.LayoutIEVect, QEvent::MouseMove, QPointF(100, 100));
    EXPECT_EQ(fresh.HorizRuler->gripPos(), 0);
    EXPECT_EQ(fresh.VertRuler->gripPos(), 0);
}

// In zoom mode a click zooms in and the rulers follow; the fit button brings
// the whole sheet back into view.
TEST_F(LayoutFrameTest, ClickZoomsAndFitButtonFits)
{
    const double fitted = view().zoom();
    sendMouse(&view(), QEvent::MouseButtonPress, onScreen(QPointF(500, 900)));
    sendMouse(&view(), QEvent::MouseButtonRelease, onScreen(QPointF(500, 900)));
    EXPECT_NEAR(view().zoom(), fitted * platform::LayerInteraction::kZoomStep, 1e-9);
    EXPECT_NEAR(frame.HorizRuler->dotPerUnit(), view().zoom() * 300 / 25.4, 1e-9);
    QTest::mouseClick(frame.FitInBtn, Qt::LeftButton);
    EXPECT_NEAR(view().zoom(), fitted, 1e-9);
}

// The toggle lets the copies be dragged; releasing it arranges the sheet anew.
TEST_F(LayoutFrameTest, ToggleMovesCopiesByHandAndReleasingRestoresThem)
{
    EXPECT_EQ(frame.LayoutInteraction->actions(), LayerActions(LayerAction::Zoom));
    toggleArrangement();
    ASSERT_TRUE(frame.ArrangeManuallyCB->Down());
    EXPECT_EQ(frame.LayoutInteraction->actions(), LayerActions(LayerAction::MoveLayers));

    const double zoom = view().zoom();
    drag(&view(), onScreen(QPointF(200, 300)), onScreen(QPointF(200, 300)) + QPointF(200 * zoom, 0));
    // The moved copy rose above the others: it lies over its neighbour, not under it.
    const int moved = view().layers().count() - 1;
    EXPECT_NEAR(layer(moved).pos.x(), 271, 1);
    EXPECT_EQ(layer(moved).pos.y(), 71);
    EXPECT_EQ(layer(1).pos, QPoint(531, 71));
    EXPECT_EQ(frame.LayoutInteraction->layerAt(onScreen(QPointF(600, 300))), moved);

    toggleArrangement();
    EXPECT_FALSE(frame.ArrangeManuallyCB->Down());
    EXPECT_EQ(frame.LayoutInteraction->actions(), LayerActions(LayerAction::Zoom));
    EXPECT_EQ(layer(1).pos, QPoint(71, 71));
}

struct NotifyCase {
    const char* name;
    bool labelStrip;
    QPointF pressAt; // sheet pixels
    LayerActions expected;
};

void PrintTo(const NotifyCase& c, std::ostream* os) { *os << c.name; }

class LayoutFrameLayerNotify : public LayoutFrameTest, public testing::WithParamInterface<NotifyCase> {};

// With the toggle down only the label strip (the last layer) may also turn.
TEST_P(LayoutFrameLayerNotify, OnlyTheLabelStripMayTurn)
{
    const NotifyCase& c = GetParam();
    module().SetLabelBoxEnabled(c.labelStrip);
    module().UpdateAll();
    toggleArrangement();
    sendMouse(&view(), QEvent::MouseButtonPress, onScreen(c.pressAt));
    sendMouse(&view(), QEvent::MouseButtonRelease, onScreen(c.pressAt));
    EXPECT_EQ(frame.LayoutInteraction->actions(), c.expected);
}

// The strip lies across the band's middle (y 838..956) between the rows; the
// last copy is at (531, 1193).
INSTANTIATE_TEST_SUITE_P(
    Layers, LayoutFrameLayerNotify,
    testing::Values(NotifyCase{"strip", true, QPointF(500, 897), LayerAction::MoveLayers | LayerAction::RotateLayers},
                    NotifyCase{"copy_with_strip", true, QPointF(200, 300), LayerAction::MoveLayers},
                    NotifyCase{"last_copy_without_strip", false, QPointF(700, 1400), LayerAction::MoveLayers}),
    [](const auto& info) { return std::string(info.param.name); });

// A layer notice with the toggle up changes nothing: the view keeps zooming.
TEST_F(LayoutFrameTest, LayerNoticeWithToggleUpKeepsZooming)
{
    module().SetLabelBoxEnabled(true);
    module().UpdateAll();
    frame.LayoutIEVectLayerNotify(view().layers().count() - 1);
    EXPECT_EQ(frame.LayoutInteraction->actions(), LayerActions(LayerAction::Zoom));
}

// The strip turned by its grip, and a copy dragged by its corner only moves.
TEST_F(LayoutFrameTest, StripTurnsByItsGripCopiesDoNot)
{
    module().SetLabelBoxEnabled(true);
    module().UpdateAll();
    toggleArrangement();
    const int strip = view().layers().count() - 1;
    sendMouse(&view(), QEvent::MouseButtonPress, onScreen(QPointF(500, 897)));
    sendMouse(&view(), QEvent::MouseButtonRelease, onScreen(QPointF(500, 897)));
    const QPointF corner = frame.LayoutInteraction->layerOutline(strip).at(0);
    drag(&view(), corner, corner + QPointF(0, 40));
    EXPECT_GT(std::abs(layer(strip).rotate), 1);

    sendMouse(&view(), QEvent::MouseButtonPress, onScreen(QPointF(200, 300)));
    sendMouse(&view(), QEvent::MouseButtonRelease, onScreen(QPointF(200, 300)));
    // The clicked copy rose to just below the strip, which stays on top.
    const int copy = strip - 1;
    EXPECT_EQ(frame.LayoutInteraction->selectedLayer(), copy);
    const QPointF copyCorner = frame.LayoutInteraction->layerOutline(copy).at(0);
    drag(&view(), copyCorner + QPointF(1, 1), copyCorner + QPointF(1, 41));
    EXPECT_EQ(layer(copy).rotate, 0);
    EXPECT_GT(layer(copy).pos.y(), 71);
    EXPECT_GT(std::abs(layer(strip).rotate), 1);
}

// A copy moved by hand is at its new place in the exported sheet and on the
// printed page; the place it left shows the background.
class LayoutFrameOutput : public LayoutFrameTest {
protected:
    void moveFirstCopyRight()
    {
        toggleArrangement();
        const double zoom = view().zoom();
        drag(&view(), onScreen(QPointF(200, 300)), onScreen(QPointF(200, 300)) + QPointF(200 * zoom, 0));
        ASSERT_NEAR(layer(view().layers().count() - 1).pos.x(), 271, 1);
    }
    static bool isPhoto(const QColor& c)
    {
        return std::abs(c.red() - layouttest::kPhotoColour.red()) < 25 &&
               std::abs(c.green() - layouttest::kPhotoColour.green()) < 25 &&
               std::abs(c.blue() - layouttest::kPhotoColour.blue()) < 25;
    }
    static bool isWhite(const QColor& c) { return c.red() > 230 && c.green() > 230 && c.blue() > 230; }

    QTemporaryDir dir;
};

TEST_F(LayoutFrameOutput, ExportedSheetShowsTheMovedCopy)
{
    moveFirstCopyRight();
    const QString path = dir.filePath("sheet.jpg");
    module().ExportMultiID(path);
    const QImage sheet(path);
    ASSERT_EQ(sheet.size(), QSize(1015, 1795));
    EXPECT_TRUE(isWhite(sheet.pixelColor(150, 300)));  // left behind
    EXPECT_TRUE(isPhoto(sheet.pixelColor(500, 300)));  // the former gap
    EXPECT_TRUE(isPhoto(sheet.pixelColor(150, 1400))); // the copy below did not move
}

TEST_F(LayoutFrameOutput, PrintedPageShowsTheMovedCopy)
{
    const QString pdfPath = dir.filePath("sheet.pdf");
    auto previous = platform::SetPrinter(std::make_unique<platform::QtPrintBackend>(pdfPath, "PDF writer"));
    module().SetPrinterIndex(0);
    const int autoSize = int(module().PaperList().indexOf("256=Auto size"));
    ASSERT_GE(autoSize, 0);
    module().SetPaperIndex(autoSize); // the page is the sheet: 85.94 x 152 mm
    moveFirstCopyRight();
    frame.Print();
    platform::SetPrinter(std::move(previous));

    const int dpi = 100;
    const QImage page = pdfprobe::Render(pdfPath, dpi);
    ASSERT_FALSE(page.isNull());
    const auto atSheet = [&](int x, int y) { return page.pixelColor(x * dpi / 300, y * dpi / 300); };
    EXPECT_TRUE(isWhite(atSheet(150, 300)));
    EXPECT_TRUE(isPhoto(atSheet(500, 300)));
    EXPECT_TRUE(isPhoto(atSheet(150, 1400)));
}

} // namespace
