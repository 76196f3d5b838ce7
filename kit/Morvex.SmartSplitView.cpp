#include "kit/Morvex.SmartSplitView.h"

#include "kit/PictureButton.h"

#include <QBoxLayout>
#include <QCursor>
#include <QEnterEvent>
#include <QResizeEvent>
#include <QTimer>

namespace {

bool isClosing(TSplitViewState state)
{
    return state == TSplitViewState::svsClosed || state == TSplitViewState::svsClosing;
}

QBoxLayout* boxLayoutOf(const QWidget* parent)
{
    return parent ? qobject_cast<QBoxLayout*>(parent->layout()) : nullptr;
}

} // namespace

TSmartSplitView::TSmartSplitView(QWidget* parent)
    : QWidget(parent), FAnimationTimer(new QTimer(this)), FAutoCloseTimer(new QTimer(this))
{
    setAutoFillBackground(true);
    SetColor(FColor);
    setFixedWidth(FOpenedWidth);
    FAnimationTimer->setInterval(FAnimationDelay);
    connect(FAnimationTimer, &QTimer::timeout, this, &TSmartSplitView::AnimationTimerTimer);
    FAutoCloseTimer->setInterval(FAutoCloseDelay);
    connect(FAutoCloseTimer, &QTimer::timeout, this, &TSmartSplitView::AutoCloseTimerTimer);
    if (parent)
        parent->installEventFilter(this);
}

TSmartSplitView::~TSmartSplitView()
{
    FAnimationTimer->stop();
    FAutoCloseTimer->stop();
    // The placeholder lives in the parent, but it is the panel's: it goes with it.
    delete FOverlayPadding;
}

// ---------------------------------------------------------------------------
// Requests

void TSmartSplitView::Open()
{
    SetState(FUseAnimation ? TSplitViewState::svsOpening : TSplitViewState::svsOpened);
}

void TSmartSplitView::Close()
{
    SetState(FUseAnimation ? TSplitViewState::svsClosing : TSplitViewState::svsClosed);
}

void TSmartSplitView::Close(bool UseAnimation)
{
    const bool saved = FUseAnimation;
    FUseAnimation = UseAnimation;
    Close();
    FUseAnimation = saved;
}

void TSmartSplitView::SetOpened(bool value)
{
    if (!animates()) {
        SetState(value ? TSplitViewState::svsOpened : TSplitViewState::svsClosed);
        return;
    }
    if (value && FState == TSplitViewState::svsOpened)
        return;
    if (!value && FState == TSplitViewState::svsClosed)
        return;
    SetState(value ? TSplitViewState::svsOpening : TSplitViewState::svsClosing);
}

void TSmartSplitView::AddSubMenu(TSmartSplitView* Item)
{
    FSubMenus.append(Item);
}

void TSmartSplitView::Compact()
{
    int total = 0;
    for (auto* button : findChildren<TPictureButtonBase*>(Qt::FindDirectChildrenOnly)) {
        if (button->isVisibleTo(this))
            total += button->height();
    }
    resize(width(), total);
}

// ---------------------------------------------------------------------------
// States

void TSmartSplitView::SetState(TSplitViewState New)
{
    if (!animates()) {
        // Without animation a request for a movement is a request for its end:
        // an opening asked for before the panel is shown ends opened, not closed.
        if (New == TSplitViewState::svsOpening)
            New = TSplitViewState::svsOpened;
        else if (New == TSplitViewState::svsClosing)
            New = TSplitViewState::svsClosed;
    }
    if (New == FState)
        return;
    FState = New;
    updateAutoCloseTimer();
    if (isClosing(FState))
        closeSubMenus();

    if (animates()) {
        const bool moving = FState == TSplitViewState::svsOpening || FState == TSplitViewState::svsClosing;
        if (moving)
            FAnimationTimer->start();
        else
            FAnimationTimer->stop();
        switch (FState) {
        case TSplitViewState::svsOpened:
            DoOpened();
            break;
        case TSplitViewState::svsOpening:
            DoOpening();
            break;
        case TSplitViewState::svsClosed:
            DoClosed();
            break;
        case TSplitViewState::svsClosing:
            DoClosing();
            break;
        }
        return;
    }
    FAnimationTimer->stop();
    if (FState == TSplitViewState::svsOpened) {
        setPanelWidth(FOpenedWidth);
        DoOpened();
    } else {
        setPanelWidth(closedWidth());
        DoClosed();
    }
}

void TSmartSplitView::closeSubMenus()
{
    for (const QPointer<TSmartSplitView>& subMenu : FSubMenus) {
        if (!subMenu)
            continue;
        const bool saved = subMenu->FUseAnimation;
        subMenu->FUseAnimation = false;
        subMenu->SetState(TSplitViewState::svsClosed);
        subMenu->FUseAnimation = saved;
    }
}

void TSmartSplitView::updateAutoCloseTimer()
{
    if (FAutoClose && FState == TSplitViewState::svsOpened && FEverShown)
        FAutoCloseTimer->start();
    else
        FAutoCloseTimer->stop();
}

void TSmartSplitView::AnimationTimerTimer()
{
    const int present = width();
    switch (FState) {
    case TSplitViewState::svsOpened:
    case TSplitViewState::svsClosed:
        FAnimationTimer->stop();
        return;
    case TSplitViewState::svsOpening: {
        const int next = qMin(present + FAnimationStep, FOpenedWidth);
        setPanelWidth(next);
        if (next == FOpenedWidth)
            SetState(TSplitViewState::svsOpened);
        return;
    }
    case TSplitViewState::svsClosing: {
        const int next = qMax(closedWidth(), qMin(present - FAnimationStep, FOpenedWidth));
        setPanelWidth(next);
        if (next == closedWidth())
            SetState(TSplitViewState::svsClosed);
        return;
    }
    }
}

bool TSmartSplitView::pointerInside(const QWidget* widget) const
{
    return widget->rect().contains(widget->mapFromGlobal(QCursor::pos()));
}

void TSmartSplitView::AutoCloseTimerTimer()
{
    bool inside = pointerInside(this);
    if (!inside && FSwitchControl && FSwitchControl->isVisible())
        inside = pointerInside(FSwitchControl);
    for (const QPointer<TSmartSplitView>& subMenu : FSubMenus) {
        if (!inside && subMenu && subMenu->isVisible())
            inside = pointerInside(subMenu);
    }
    if (!inside)
        SetOpened(false);
}

// ---------------------------------------------------------------------------
// Sizes

int TSmartSplitView::closedWidth() const
{
    return FCloseStyle == TSplitViewCloseStyle::svcCompact ? FCompactWidth : 0;
}

void TSmartSplitView::setPanelWidth(int newWidth)
{
    const int rightEdge = x() + width();
    setFixedWidth(qMax(0, newWidth));
    if (FPlacement == TSplitViewPlacement::svpRight)
        move(rightEdge - width(), y());
}

void TSmartSplitView::SetAnimationDelay(int value)
{
    if (value == FAnimationDelay)
        return;
    FAnimationDelay = value;
    FUseAnimation = value != 0;
    FAnimationTimer->setInterval(value);
}

void TSmartSplitView::SetAutoCloseDelay(int value)
{
    FAutoCloseDelay = value;
    FAutoCloseTimer->setInterval(value);
}

void TSmartSplitView::SetOpenedWidth(int value)
{
    if (value == FOpenedWidth)
        return;
    FOpenedWidth = qMax(value, FCompactWidth);
    if (FConstraints.MaxWidth > 0)
        FOpenedWidth = qMin(FOpenedWidth, FConstraints.MaxWidth);
    if (FState == TSplitViewState::svsOpened)
        setPanelWidth(FOpenedWidth);
}

void TSmartSplitView::SetWidth(int value)
{
    if (value == FOpenedWidth)
        return;
    FOpenedWidth = value;
    if (FState == TSplitViewState::svsOpened)
        setPanelWidth(FOpenedWidth);
}

void TSmartSplitView::SetCompactWidth(int value)
{
    if (value == FCompactWidth)
        return;
    FCompactWidth = qMin(qMax(value, FConstraints.MinWidth), FOpenedWidth);
    // A panel closed to nothing stays so: only a compact strip takes the new width.
    if (FDisplayMode == TSplitViewDisplayMode::svmOverlay && isClosing(FState)
        && FCloseStyle == TSplitViewCloseStyle::svcCompact) {
        setPanelWidth(FCompactWidth);
        if (FOverlayPadding)
            FOverlayPadding->setFixedWidth(FCompactWidth);
    }
}

void TSmartSplitView::SetCloseStyle(TSplitViewCloseStyle value)
{
    if (value == FCloseStyle)
        return;
    FCloseStyle = value;
    if (FState == TSplitViewState::svsClosed) {
        if (FOverlayPadding)
            FOverlayPadding->setFixedWidth(closedWidth());
        setPanelWidth(closedWidth());
    } else if (FState == TSplitViewState::svsOpened && FOverlayPadding) {
        FOverlayPadding->setFixedWidth(closedWidth());
    }
}

void TSmartSplitView::SetColor(TColor value)
{
    FColor = value;
    QPalette colours = palette();
    colours.setColor(QPalette::Window, TColorToQColor(value));
    setPalette(colours);
}

// ---------------------------------------------------------------------------
// Placement and display mode

void TSmartSplitView::SetPlacement(TSplitViewPlacement value)
{
    if (value == FPlacement)
        return;
    FPlacement = value;
    QWidget* parent = parentWidget();
    const bool inLayout = boxLayoutOf(parent) && boxLayoutOf(parent)->indexOf(this) >= 0;
    if (!parent || inLayout)
        return;
    move(value == TSplitViewPlacement::svpLeft ? 0 : parent->width() - width(), y());
}

void TSmartSplitView::createPlaceholder()
{
    QWidget* parent = parentWidget();
    if (!parent)
        return;
    auto* placeholder = new QWidget(parent);
    placeholder->setGeometry(geometry());
    placeholder->setFixedWidth(closedWidth());
    if (QBoxLayout* box = boxLayoutOf(parent); box && box->indexOf(this) >= 0) {
        const QRect bounds = geometry();
        const int index = box->indexOf(this);
        box->removeWidget(this);
        box->insertWidget(index, placeholder);
        setGeometry(bounds);
    }
    placeholder->show();
    placeholder->lower();
    raise();
    FOverlayPadding = placeholder;
}

void TSmartSplitView::removePlaceholder()
{
    if (!FOverlayPadding)
        return;
    if (QBoxLayout* box = boxLayoutOf(parentWidget()); box && box->indexOf(FOverlayPadding) >= 0)
        box->insertWidget(box->indexOf(FOverlayPadding), this);
    delete FOverlayPadding;
}

void TSmartSplitView::SetDisplayMode(TSplitViewDisplayMode value)
{
    if (value == FDisplayMode)
        return;
    FDisplayMode = value;
    if (value == TSplitViewDisplayMode::svmOverlay)
        createPlaceholder();
    else
        removePlaceholder();
}

bool TSmartSplitView::eventFilter(QObject* watched, QEvent* event)
{
    // Floating over the parent, the panel keeps its distance to the parent's
    // top and bottom, and to the side it is placed at.
    if (watched == parentWidget() && event->type() == QEvent::Resize
        && FDisplayMode == TSplitViewDisplayMode::svmOverlay) {
        const auto* resize = static_cast<QResizeEvent*>(event);
        if (resize->oldSize().isValid()) {
            const QSize delta = resize->size() - resize->oldSize();
            const int left = FPlacement == TSplitViewPlacement::svpRight ? x() + delta.width() : x();
            setGeometry(left, y(), width(), qMax(0, height() + delta.height()));
        }
    }
    return QWidget::eventFilter(watched, event);
}

// ---------------------------------------------------------------------------
// Events

bool TSmartSplitView::event(QEvent* event)
{
    if (event->type() == QEvent::ParentAboutToChange && parentWidget())
        parentWidget()->removeEventFilter(this);
    const bool handled = QWidget::event(event);
    if (event->type() == QEvent::ParentChange && parentWidget()) {
        parentWidget()->installEventFilter(this);
        if (FOverlayPadding) {
            FOverlayPadding->setParent(parentWidget());
            FOverlayPadding->show();
            FOverlayPadding->lower();
        }
    }
    return handled;
}

void TSmartSplitView::showEvent(QShowEvent* event)
{
    QWidget::showEvent(event);
    FEverShown = true;
    updateAutoCloseTimer();
}

void TSmartSplitView::enterEvent(QEnterEvent* event)
{
    QWidget::enterEvent(event);
    RaiseEvent(OnMouseEnter, this);
}

void TSmartSplitView::leaveEvent(QEvent* event)
{
    QWidget::leaveEvent(event);
    RaiseEvent(OnMouseLeave, this);
}
