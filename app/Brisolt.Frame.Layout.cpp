// The work area's layout settings page, print and export commands.
#include "app/Brisolt.Frame.h"

#include "engine/layout/Layout.Frame.h"
#include "engine/layout/Layout.Module.h"
#include "kit/Corvadine.Interceptors.h"
#include "platform/views/LayerView.h"

#include <QStackedWidget>
#include <QTimer>

void TBrisoltFrame::BuildLayoutPage()
{
    // Both widgets are only parented to the layouts page; neither is added to a layout here.
    LayoutIDPrevieEnView = new platform::LayerView(LayoutsTS);
    LayoutIDPrevieEnView->setObjectName(QStringLiteral("LayoutIDPrevieEnView"));
    BandSizeCB = new TComboBox(LayoutsTS);
    BandSizeCB->setObjectName(QStringLiteral("BandSizeCB"));
}

void TBrisoltFrame::FillBands()
{
    QStringList bands;
    // The module fills the list, and the combo box is cleared before the bands are added, so
    // repeated calls do not duplicate entries.
    LayoutFrame1->Module->GetBands(bands);
    BandSizeCB->clear();
    BandSizeCB->addItems(bands);
}

void TBrisoltFrame::OnUpdateLayutPaperLenght(double) {}

void TBrisoltFrame::OpenLayoutTimerTimer()
{
    // Stopping the timer makes each start give a single tick.
    OpenLayoutTimer->stop();
}

void TBrisoltFrame::EnterLayoutStep()
{
    BusyScope busy(*this);
    // On the right, index 3 is LayoutsTS, the fourth page BuildStepPages adds.
    StatePageControl->setCurrentIndex(3);
    CenterPageControl->setCurrentIndex(3);
}
