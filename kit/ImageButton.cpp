#include "kit/ImageButton.h"

TImageButton::TImageButton(QWidget* parent) : TPictureButtonBase(parent)
{
    FLabelEnabledFont = {LabelInner()->font(), Qt::black};
    FLabelDisabledFont = {LabelInner()->font(), Qt::gray};
    ApplyLabelFont(FLabelEnabledFont);
}

void TImageButton::SetPictureIdle(const QPixmap& value)
{
    FPictureIdle = value;
    SetOwnSize(value.deviceIndependentSize().toSize());
    ShowPicture(FPictureIdle);
}

void TImageButton::SetLabelLeft(int value)
{
    FImageLabelLeft = value;
    ApplyBounds();
}

void TImageButton::SetLabelTop(int value)
{
    FImageLabelTop = value;
    ApplyBounds();
}

void TImageButton::SetLabelEnabledFont(const TKitFont& value)
{
    FLabelEnabledFont = value;
    if (isEnabled())
        ApplyLabelFont(FLabelEnabledFont);
}

void TImageButton::SetLabelDisabledFont(const TKitFont& value)
{
    FLabelDisabledFont = value;
    if (!isEnabled())
        ApplyLabelFont(FLabelDisabledFont);
}

void TImageButton::ApplyBounds()
{
    const TPadding inset = Padding();
    LabelInner()->setGeometry(inset.Left + FImageLabelLeft, inset.Top + FImageLabelTop,
                              width() - inset.Left - inset.Right, height() - inset.Top - inset.Bottom);
}

void TImageButton::SetDown(bool value)
{
    StoreDown(value);
    if (!isEnabled())
        ShowPicture(FPictureDisabled);
    else
        ShowPicture(value ? FPictureDown : FPictureIdle);
}

bool TImageButton::followsPointer() const
{
    return Style() == TButtonStyle::bsButton || !Down();
}

void TImageButton::OverlayMouseDown(Qt::MouseButton button, Qt::KeyboardModifiers shift, QPoint pos)
{
    ShowPicture(FPictureDown);
    RaiseEvent(OnMouseDown, this, button, shift, pos.x(), pos.y());
}

void TImageButton::OverlayMouseEnter()
{
    if (isEnabled() && followsPointer())
        ShowPicture(FPictureUp);
    RaiseEvent(OnMouseEnter, this);
}

void TImageButton::OverlayMouseLeave()
{
    if (isEnabled() && followsPointer())
        ShowPicture(FPictureIdle);
    RaiseEvent(OnMouseLeave, this);
}

void TImageButton::OverlayMouseUp(Qt::MouseButton button, Qt::KeyboardModifiers shift, QPoint pos)
{
    // Down flips on every release, for push buttons too.
    StoreDown(!Down());
    if (followsPointer())
        ShowPicture(FPictureUp);
    Click();
    RaiseEvent(OnMouseUp, this, button, shift, pos.x(), pos.y());
}

void TImageButton::EnabledChanged()
{
    if (!isEnabled())
        ShowPicture(FPictureDisabled);
    else if (Style() == TButtonStyle::bsCheck && Down())
        ShowPicture(FPictureDown);
    else
        ShowPicture(FPictureIdle);
    ApplyLabelFont(isEnabled() ? FLabelEnabledFont : FLabelDisabledFont);
}
