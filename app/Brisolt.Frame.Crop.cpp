// The work area's crop wizard page and the crop view's events.
#include "app/Brisolt.Frame.h"

#include "platform/views/LayerView.h"

#include <QVBoxLayout>

void TBrisoltFrame::BuildCropPage()
{
    // The magnifier view is parented to the crop page and starts hidden; it is not put into any
    // layout here.
    MagnifyIEView = new platform::LayerView(CropTS);
    MagnifyIEView->setObjectName(QStringLiteral("MagnifyIEView"));
    MagnifyIEView->hide();
}

void TBrisoltFrame::ColourCropLegend() {}

void TBrisoltFrame::SetCropStep(TCropState Value)
{
    // Only records the step; nothing on screen changes here.
    FCropState = Value;
}

void TBrisoltFrame::OnFacialAreaChange(qint32, bool) {}

void TBrisoltFrame::OnHeadSizeChange(double, qint32) {}

void TBrisoltFrame::OnEyesDistanceChange(double) {}

void TBrisoltFrame::OnCropStateChange(TIDFrameState) {}
