#include "kit/PictureButton.h"

#include <QAction>
#include <QEnterEvent>
#include <QMouseEvent>
#include <QPainter>

TAlBoundLabel::TAlBoundLabel(QWidget* parent) : QLabel(parent)
{
    setTextFormat(Qt::PlainText);
    setAlignment(Qt::AlignLeft | Qt::AlignTop);
    setAttribute(Qt::WA_TransparentForMouseEvents);
    setAttribute(Qt::WA_TranslucentBackground);
    setAutoFillBackground(false);
}

TPictureButtonBase::TPictureButtonBase(QWidget* parent) : QWidget(parent), FLabelInner(new TAlBoundLabel(this))
{
    setAttribute(Qt::WA_Hover);
    setFocusPolicy(Qt::NoFocus);
    setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);
    FLabelInner->setFont(KitFontPt(TKitFace::kfRegular, 12));
}

void TPictureButtonBase::SetCaption(const QString& value)
{
    FLabelInner->setText(value);
    ApplyBounds();
    CaptionChanged();
}

void TPictureButtonBase::SetPadding(const TPadding& value)
{
    if (value == FPadding)
        return;
    FPadding = value;
    ApplyBounds();
}

void TPictureButtonBase::SetTag(int value)
{
    FTag = value;
}

void TPictureButtonBase::ApplyBounds()
{
    FLabelInner->setGeometry(FPadding.Left, FPadding.Top, width() - FPadding.Left - FPadding.Right,
                             height() - FPadding.Top - FPadding.Bottom);
}

QSize TPictureButtonBase::sizeHint() const
{
    return FOwnSize.isValid() ? FOwnSize : QWidget::sizeHint();
}

void TPictureButtonBase::SetOwnSize(const QSize& size)
{
    FOwnSize = size;
    resize(size);
    updateGeometry();
}

void TPictureButtonBase::ShowPicture(const QPixmap& picture)
{
    FCurrentPicture = picture;
    update();
}

void TPictureButtonBase::ApplyLabelFont(const TKitFont& font)
{
    FLabelInner->setFont(font.Font);
    QPalette palette = FLabelInner->palette();
    for (QPalette::ColorGroup group : {QPalette::Active, QPalette::Inactive, QPalette::Disabled})
        palette.setColor(group, QPalette::WindowText, font.Color);
    FLabelInner->setPalette(palette);
}

void TPictureButtonBase::Click()
{
    SetFormModalResult(this, FModalResult);
    if (FAction)
        FAction->trigger();
    else
        RaiseEvent(OnClick, this);
}

void TPictureButtonBase::SetAction(QAction* action)
{
    if (FAction)
        FAction->disconnect(this);
    FAction = action;
    if (!action)
        return;
    connect(action, &QAction::changed, this, &TPictureButtonBase::applyAction);
    applyAction();
    ActionLinked(action);
}

QString TPictureButtonBase::ActionCaption(const QAction* action) const
{
    return action->text();
}

void TPictureButtonBase::applyAction()
{
    if (!FAction)
        return;
    SetCaption(ActionCaption(FAction));
    setEnabled(FAction->isEnabled());
    setToolTip(FAction->toolTip());
    setVisible(FAction->isVisible());
    if (FStyle == TButtonStyle::bsCheck && FAction->isChecked() != FDown)
        SetDown(FAction->isChecked());
    ActionApplied(FAction);
}

void TPictureButtonBase::paintEvent(QPaintEvent*)
{
    if (FCurrentPicture.isNull())
        return;
    QPainter painter(this);
    painter.drawPixmap(0, 0, FCurrentPicture);
    if (hasFocus() && (focusPolicy() & Qt::TabFocus))
        DrawKitFocusMark(painter, rect().adjusted(0, 0, -1, -1), palette().color(QPalette::WindowText));
}

void TPictureButtonBase::resizeEvent(QResizeEvent* event)
{
    QWidget::resizeEvent(event);
    ApplyBounds();
}

void TPictureButtonBase::mousePressEvent(QMouseEvent* event)
{
    OverlayMouseDown(event->button(), event->modifiers(), event->position().toPoint());
}

void TPictureButtonBase::mouseReleaseEvent(QMouseEvent* event)
{
    // Qt keeps the mouse for the widget that got the press, whatever the button.
    // The left button counts wherever it is released (the button captured the
    // mouse); any other button only over the button.
    const QPoint pos = event->position().toPoint();
    if (event->button() != Qt::LeftButton && !rect().contains(pos))
        return;
    OverlayMouseUp(event->button(), event->modifiers(), pos);
}

void TPictureButtonBase::enterEvent(QEnterEvent* event)
{
    QWidget::enterEvent(event);
    OverlayMouseEnter();
}

void TPictureButtonBase::leaveEvent(QEvent* event)
{
    QWidget::leaveEvent(event);
    OverlayMouseLeave();
}

void TPictureButtonBase::changeEvent(QEvent* event)
{
    QWidget::changeEvent(event);
    if (event->type() == QEvent::EnabledChange)
        EnabledChanged();
}
