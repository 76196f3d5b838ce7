// The work area's steps: the step buttons and pages of the right column, the
// current step, the document type, the busy state and the comparison
// screen's hand-over.
#include "app/Brisolt.Frame.h"

#include "kit/Brisolt.Common.h"

#include <QGuiApplication>
#include <QStackedWidget>
#include <QVBoxLayout>

namespace {

QWidget* Page(QStackedWidget* pages, const char* name)
{
    auto* page = new QWidget(pages);
    page->setObjectName(QLatin1String(name));
    pages->addWidget(page);
    return page;
}

} // namespace

void TBrisoltFrame::BuildStepPages()
{
    auto* column = new QVBoxLayout(RightPanel);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(0);
    HeaderPageControlPanel = new QWidget(RightPanel);
    HeaderPageControlPanel->setObjectName(QStringLiteral("HeaderPageControlPanel"));
    HeaderPageControlPanel->setFixedHeight(48);
    StatePageControl = new QStackedWidget(RightPanel);
    StatePageControl->setObjectName(QStringLiteral("StatePageControl"));
    IDTypeTS = Page(StatePageControl, "IDTypeTS");
    CropTS = Page(StatePageControl, "CropTS");
    EditTS = Page(StatePageControl, "EditTS");
    LayoutsTS = Page(StatePageControl, "LayoutsTS");
    IDTypePanel = new QWidget(HeaderPageControlPanel);
    CropPanel = new QWidget(HeaderPageControlPanel);
    AdjustPanel = new QWidget(HeaderPageControlPanel);
    LayoutPanel = new QWidget(HeaderPageControlPanel);
    column->addWidget(HeaderPageControlPanel);
    column->addWidget(StatePageControl, 1);
}

void TBrisoltFrame::SetIDInfo(const TIDInformation& Value)
{
    FIDInfo = Value;
}

void TBrisoltFrame::SetModuleState(TPassportModuleState Value)
{
    FState = Value;
}

void TBrisoltFrame::SelectIDType() {}

// Busy while the count is above zero: the hourglass shows once however deeply
// the calls nest.
void TBrisoltFrame::SetBusy(bool Value)
{
    if (Value) {
        if (FBusyCount++ == 0)
            QGuiApplication::setOverrideCursor(Qt::WaitCursor);
    } else if (FBusyCount > 0 && --FBusyCount == 0) {
        QGuiApplication::restoreOverrideCursor();
    }
}

void TBrisoltFrame::MViewDblClick() {}

void TBrisoltFrame::ComparePicturesNextClick() {}

void TBrisoltFrame::MarkStep(TPassportModuleState) {}

void TBrisoltFrame::ShowStatePages(int RightPage, int CenterPage)
{
    StatePageControl->setCurrentIndex(RightPage);
    CenterPageControl->setCurrentIndex(CenterPage);
}

void TBrisoltFrame::TabChange(QObject*) {}
