#pragma once
// The sheet view: the sheet of the layout module in a layered view, with a
// horizontal and a vertical ruler in the layout's unit of measure, a toggle
// that lets the user move the copies by hand (and turn the label strip), and
// a button that fits the sheet into the view. The frame creates and owns the
// layout module; the work area reaches it through Module.
#include "kit/SettingsTable.h"

#include <QWidget>

class QLabel;
class TLayoutModule;
class TSmartButton;

namespace platform {
class LayerInteraction;
class LayerView;
class SheetRuler;
} // namespace platform

class TLayoutFrame : public QWidget {
    Q_OBJECT
public:
    // settings: where the layout module reads its settings; none gives the defaults.
    explicit TLayoutFrame(QWidget* AOwner = nullptr, const SettingsSource& settings = {});
    ~TLayoutFrame() override;

    // Prints the sheet as it stands in the view, manual moves included.
    void Print();

    // Sheet pixels per ruler unit; 0 until the view first changed.
    double DotsPerRulerUnit() const { return m_dpi; }

    // Handlers, public so that the work area and tests can drive them.
    void ArrangeManuallyCBClick();
    void FitInBtnClick();
    void LayoutIEVectLayerNotify(int layer);
    void LayoutIEVectMouseMove(const QPoint& pointer);
    void LayoutIEVectMouseLeave();
    // changeCode: 1 after a zoom or a new arrangement, 0 after scrolling.
    void LayoutIEVectViewChange(int changeCode);

    TLayoutModule* Module = nullptr;

    QWidget* TopPanel = nullptr;
    TSmartButton* ArrangeManuallyCB = nullptr;
    QLabel* Label17 = nullptr;
    TSmartButton* FitInBtn = nullptr;
    QLabel* Label1 = nullptr;
    QWidget* Panel1 = nullptr;
    QWidget* Panel2 = nullptr;
    platform::SheetRuler* HorizRuler = nullptr;
    QWidget* Panel3 = nullptr;
    platform::SheetRuler* VertRuler = nullptr;
    platform::LayerView* LayoutIEVect = nullptr;
    // The view's mouse actions: zoom, or moving (and turning) layers.
    platform::LayerInteraction* LayoutInteraction = nullptr;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    QWidget* buildTopPanel();
    QWidget* buildSheetArea();
    // Runs a handler from an event; an exception shows the error message
    // instead of leaving the event loop.

    double m_dpi = 0;
};
