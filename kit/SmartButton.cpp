#include "kit/SmartButton.h"

#include <QAction>
#include <QKeyEvent>

TSmartButton::TSmartButton(QWidget* parent) : TPictureButtonBase(parent)
{
    const TKitFont captionFont{KitFontPt(TKitFace::kfRegular, 12), Qt::black};
    FLabelEnabledFont = captionFont;
    FLabelDisabledFont = captionFont;
    FLabelUpFont = captionFont;
    FLabelDownFont = captionFont;
    FLabelDownUpFont = captionFont;
    FLabelDownUpFont.Font.setPointSize(1);
    showFont(captionFont);
}

void TSmartButton::SetPictureIdle(const QPixmap& value)
{
    FPictureIdle = value;
    SetOwnSize(value.deviceIndependentSize().toSize());
    ShowPicture(FPictureIdle);
}

void TSmartButton::SetPictureUp(const QPixmap& value)
{
    FPictureUp = value;
    FPictUpAvailable = true;
}

void TSmartButton::showFont(const TKitFont& font)
{
    FCaptionFont = font;
    ApplyLabelFont(font);
    if (labelAutoSizes())
        applyAutoSize();
}

void TSmartButton::repickFont()
{
    if (!isEnabled())
        showFont(FLabelDisabledFont);
    else if (Down())
        showFont(FLabelDownFont);
    else
        showFont(FLabelEnabledFont);
}

const TKitFont& TSmartButton::downHoverFont() const
{
    return FLabelDownUpFont.Font.pointSize() != 1 ? FLabelDownUpFont : FLabelDownFont;
}

void TSmartButton::SetLabelEnabledFont(const TKitFont& value)
{
    FLabelEnabledFont = value;
    repickFont();
}

void TSmartButton::SetLabelDisabledFont(const TKitFont& value)
{
    FLabelDisabledFont = value;
    FLabelEnabledFont = FCaptionFont;
    repickFont();
}

void TSmartButton::SetLabelUpFont(const TKitFont& value)
{
    FLabelUpFont = value;
    repickFont();
}

void TSmartButton::SetLabelDownFont(const TKitFont& value)
{
    FLabelDownFont = value;
    repickFont();
}

void TSmartButton::SetLabelDownUpFont(const TKitFont& value)
{
    FLabelDownUpFont = value;
    repickFont();
}

void TSmartButton::SetUsed(bool value)
{
    FUsed = value;
    ShowPicture(restingPicture());
}

void TSmartButton::SetHint(const QString& value)
{
    FHint = value;
    setToolTip(FShowHint ? FHint : QString());
}

void TSmartButton::SetShowHint(bool value)
{
    FShowHint = value;
    setToolTip(FShowHint ? FHint : QString());
}

void TSmartButton::SetDown(bool value)
{
    StoreDown(value);
    if (!isEnabled()) {
        ShowPicture(FPictureDisabled);
    } else if (value) {
        ShowPicture(FPictureDown);
        showFont(FLabelDownFont);
    } else {
        ShowPicture(restingPicture());
        showFont(FLabelEnabledFont);
    }
}

void TSmartButton::EnabledChanged()
{
    if (!isEnabled())
        ShowPicture(FPictureDisabled);
    else if (Style() == TButtonStyle::bsCheck && Down())
        ShowPicture(FPictureDown);
    else
        ShowPicture(restingPicture());
    // A down check button keeps its down caption, as its picture stays down.
    const bool downCheck = Style() == TButtonStyle::bsCheck && Down();
    showFont(!isEnabled() ? FLabelDisabledFont : downCheck ? FLabelDownFont : FLabelEnabledFont);
}

void TSmartButton::OverlayMouseEnter()
{
    if (isEnabled()) {
        const bool check = Style() == TButtonStyle::bsCheck;
        if (!check && !FUsed)
            ShowPicture(FPictureUp);
        else if (check && !FUsed && !Down())
            ShowPicture(FPictureUp);
        else if (check && !FUsed && Down() && !FPictureUpUsedDown.isNull())
            ShowPicture(FPictureUpUsedDown);
        else if (check && FUsed && !Down())
            ShowPicture(FPictureUpUsed.isNull() ? FPictureUp : FPictureUpUsed);
        showFont(Down() ? downHoverFont() : FLabelUpFont);
    }
    RaiseEvent(OnMouseEnter, this);
}

void TSmartButton::OverlayMouseLeave()
{
    if (isEnabled()) {
        const bool check = Style() == TButtonStyle::bsCheck;
        if ((!check && FUsed) || (check && Down()))
            ShowPicture(FPictureDown);
        else if (check && FUsed)
            ShowPicture(FPictureIdleUsed);
        else
            ShowPicture(FPictureIdle);
        showFont(Down() ? FLabelDownFont : FLabelEnabledFont);
    }
    RaiseEvent(OnMouseLeave, this);
}

void TSmartButton::OverlayMouseDown(Qt::MouseButton button, Qt::KeyboardModifiers shift, QPoint pos)
{
    const bool linkedCheck = Style() == TButtonStyle::bsCheck && LinkedToAction();
    if (!linkedCheck || Action()->isChecked()) {
        ShowPicture(FPictureDown);
        showFont(FLabelDownFont);
    }
    RaiseEvent(OnMouseDown, this, button, shift, pos.x(), pos.y());
}

void TSmartButton::OverlayMouseUp(Qt::MouseButton button, Qt::KeyboardModifiers shift, QPoint pos)
{
    const bool check = Style() == TButtonStyle::bsCheck;
    if (!check)
        StoreDown(false);
    else
        StoreDown(LinkedToAction() ? Action()->isChecked() : !Down());

    if (!check && !FUsed)
        ShowPicture(FPictureUp);
    else if (check && !FUsed && Down())
        ShowPicture(FPictureUpUsedDown.isNull() ? FPictureDown : FPictureUpUsedDown);
    else if (check && !FUsed && !Down())
        ShowPicture(FPictureUp);
    else if (check && FUsed && !Down())
        ShowPicture(FPictureUpUsed.isNull() ? FPictureUp : FPictureUpUsed);

    // A check button keeps the down-hover font whether the click checked or unchecked it.
    showFont(check ? downHoverFont() : FLabelUpFont);
    Click();
    RaiseEvent(OnMouseUp, this, button, shift, pos.x(), pos.y());
}

QString TSmartButton::ActionCaption(const QAction* action) const
{
    QString caption = action->text() + QLatin1Char(' ');
    if (!action->shortcut().isEmpty())
        caption += QLatin1Char('(') + action->shortcut().toString(QKeySequence::NativeText) + QLatin1Char(')');
    return caption.trimmed();
}

void TSmartButton::ActionLinked(const QAction* action)
{
    SetTag(action->data().toInt());
}

void TSmartButton::SetAutoSize(bool value)
{
    if (value == FAutoSize)
        return;
    FAutoSize = value;
    applyAutoSize();
}

void TSmartButton::SetAutoSizeMode(TAutoSizeMode value)
{
    if (value == FAutoSizeMode)
        return;
    FAutoSizeMode = value;
    applyAutoSize();
}

void TSmartButton::ApplyBounds()
{
    if (!labelAutoSizes()) {
        TPictureButtonBase::ApplyBounds();
        return;
    }
    LabelInner()->move(Padding().Left, Padding().Top);
}

void TSmartButton::applyAutoSize()
{
    if (!FAutoSize)
        return;
    const TPadding inset = Padding();
    if (FAutoSizeMode == TAutoSizeMode::amImage) {
        if (!CurrentPicture().isNull())
            SetOwnSize(CurrentPicture().deviceIndependentSize().toSize());
        return;
    }
    TAlBoundLabel* label = LabelInner();
    label->resize(label->sizeHint());
    int newWidth = label->width() + inset.Left + inset.Right;
    if (newWidth < FMinWidth) {
        newWidth = FMinWidth;
        label->resize(FMinWidth, label->height());
    }
    const int newHeight = label->height() > height() ? label->height() + inset.Top + inset.Bottom
                                                     : CurrentPicture().deviceIndependentSize().toSize().height();
    SetOwnSize({newWidth, newHeight});
    ApplyBounds();
}

void TSmartButton::keyPressEvent(QKeyEvent* event)
{
    // A button the Tab key reaches is pressed with Space, as a click.
    if ((focusPolicy() & Qt::TabFocus) && event->key() == Qt::Key_Space && event->modifiers() == Qt::NoModifier) {
        const QPoint middle = rect().center();
        OverlayMouseDown(Qt::LeftButton, Qt::NoModifier, middle);
        OverlayMouseUp(Qt::LeftButton, Qt::NoModifier, middle);
        event->accept();
        return;
    }
    int key = event->key();
    RaiseEvent(OnKeyDown, this, key, event->modifiers());
    if (key == 0) {
        event->accept();
        return;
    }
    if (OnKeyPress && !event->text().isEmpty()) {
        QChar character = event->text().at(0);
        OnKeyPress(this, character);
    }
    event->ignore();
}

void TSmartButton::keyReleaseEvent(QKeyEvent* event)
{
    int key = event->key();
    RaiseEvent(OnKeyUp, this, key, event->modifiers());
    if (key == 0)
        event->accept();
    else
        event->ignore();
}
