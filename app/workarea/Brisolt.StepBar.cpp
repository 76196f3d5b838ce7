/*
 * Builds four step panels side by side, each holding a step button and a hidden mark, and keeps
 * them in three parallel arrays indexed 0 (ID Type) to 3 (Layout). MarkStep maps a module state to
 * one of those indexes through StepPosition, then presses that button and shows its mark while
 * releasing the others. ShowStepPanels and ShowCropPanel decide which of the later panels are
 * visible. Every button reports its click through the single OnStepClick callback, passing itself
 * as the sender.
 */
#include "app/workarea/Brisolt.StepBar.h"

#include "kit/ErrorBoundary.h"
#include "kit/PageParts.h"
#include "kit/SmartButton.h"

#include <QLabel>
#include <QPainter>

namespace {

using S = TPassportModuleState;

// The small mark under the step being worked on.
QPixmap StepIndicator()
{
    // 24 x 12 is the same size as the label each mark is placed in below the button.
    QPixmap picture(24, 12);
    picture.fill(Qt::transparent);
    QPainter painter(&picture);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(Qt::NoPen);
    painter.setBrush(TColorToQColor(0xAA9A58));
    // An upward triangle whose base lies on the picture's bottom edge, so it points up at the
    // button above.
    painter.drawPolygon(QPolygonF({QPointF(4, 12), QPointF(12, 3), QPointF(20, 12)}));
    return picture;
}

// The position in the bar of the step's button; -1 for none.
int StepPosition(S Step)
{
    // Both selection states share the ID Type button; pmsNone falls through to -1.
    switch (Step) {
    case S::pmsSelImg:
    case S::pmsSelectID:
        return 0;
    case S::pmsCrop:
        return 1;
    case S::pmsEdit:
        return 2;
    case S::pmsProduce:
        return 3;
    case S::pmsNone:
        break;
    }
    return -1;
}

} // namespace

TStepBar::TStepBar(QWidget* parent) : QWidget(parent)
{
    setObjectName(QStringLiteral("HeaderPageControlPanel"));
    setFixedHeight(48);
    SetKitBackground(this, 0x616161);
    struct Step {
        QString caption;
        int left;
        int width;
        const char* panelName;
        const char* buttonName;
    };
    // The left edges are running sums of the widths (0 + 88 = 88, 88 + 86 = 174, 174 + 85 = 259);
    // ShowStepPanels repeats the last three.
    const Step steps[] = {
        {tr("ID Type"), 0, 88, "IDTypePanel", "IDTypeBtn"},
        {tr("Crop"), 88, 86, "CropPanel", "CropBtn"},
        {tr("Adjust"), 174, 85, "AdjustPanel", "EditBtn"},
        {tr("Layout"), 259, 76, "LayoutPanel", "LayoutBtn"},
    };
    for (int i = 0; i < 4; ++i) {
        const Step& step = steps[i];
        auto* panel = new QWidget(this);
        panel->setObjectName(QLatin1String(step.panelName));
        panel->setGeometry(step.left, 0, step.width, 48);
        FPanels[i] = panel;
        // The tag is i + 1, so the sender passed to OnStepClick carries 1 to 4.
        FButtons[i] = StepButton(panel, step.caption, i + 1, step.buttonName, {step.width, 36});
        FButtons[i]->move(0, 0);
        // OnStepClick is read at click time, so it can be assigned after construction; while it is
        // unset a click does nothing.
        FButtons[i]->OnClick = [this](QObject* sender) {
            RunGuarded([this, sender] {
                if (OnStepClick)
                    OnStepClick(sender);
            });
        };
        FMarks[i] = new QLabel(panel);
        FMarks[i]->setPixmap(StepIndicator());
        // Centred under the 36-pixel-high button: for Crop, (86 - 24) / 2 = 31.
        FMarks[i]->setGeometry((step.width - 24) / 2, 36, 24, 12);
        FMarks[i]->hide();
    }
    // Crop, Adjust and Layout show once the crop wizard reaches its result.
    ShowStepPanels(false);
}

void TStepBar::MarkStep(TPassportModuleState Step)
{
    // For pmsNone marked is -1, which matches no index, so every button is released and every mark
    // hidden.
    const int marked = StepPosition(Step);
    for (int i = 0; i < 4; ++i) {
        FButtons[i]->SetDown(i == marked);
        FMarks[i]->setVisible(i == marked);
    }
}

// The Crop, Adjust and Layout step buttons follow the ID Type button in this order.
void TStepBar::ShowStepPanels(bool Visible)
{
    // The same left edges as in the constructor; they are reapplied only when showing, and each
    // panel keeps its y.
    static constexpr int kLeft[] = {88, 174, 259};
    for (int i = 0; i < 3; ++i) {
        QWidget* panel = FPanels[i + 1];
        if (Visible)
            panel->move(kLeft[i], panel->y());
        panel->setVisible(Visible);
    }
}

void TStepBar::ShowCropPanel()
{
    // Only the Crop panel is shown; Adjust and Layout keep whatever visibility they had.
    FPanels[1]->show();
}

void TStepBar::SetIDTypeEnabled(bool Enabled)
{
    // Disabling the panel also disables the ID Type button inside it.
    FPanels[0]->setEnabled(Enabled);
}
