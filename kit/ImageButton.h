#pragma once
// The simpler picture button: four state pictures, a caption that can be moved
// from its inset by LabelLeft/LabelTop, push or check behaviour, an action link
// and a modal result for its form. The dialogs use it as their close button.
#include "kit/PictureButton.h"

class TImageButton : public TPictureButtonBase {
    Q_OBJECT
public:
    explicit TImageButton(QWidget* parent = nullptr);

    // The resting picture; the button takes its size.
    const QPixmap& PictureIdle() const { return FPictureIdle; }
    void SetPictureIdle(const QPixmap& value);
    const QPixmap& PictureUp() const { return FPictureUp; }
    void SetPictureUp(const QPixmap& value) { FPictureUp = value; }
    const QPixmap& PictureDown() const { return FPictureDown; }
    void SetPictureDown(const QPixmap& value) { FPictureDown = value; }
    const QPixmap& PictureDisabled() const { return FPictureDisabled; }
    void SetPictureDisabled(const QPixmap& value) { FPictureDisabled = value; }

    int LabelLeft() const { return FImageLabelLeft; }
    void SetLabelLeft(int value);
    int LabelTop() const { return FImageLabelTop; }
    void SetLabelTop(int value);

    const TKitFont& LabelEnabledFont() const { return FLabelEnabledFont; }
    void SetLabelEnabledFont(const TKitFont& value);
    const TKitFont& LabelDisabledFont() const { return FLabelDisabledFont; }
    void SetLabelDisabledFont(const TKitFont& value);

    void SetDown(bool value) override;
    void ApplyBounds() override;

protected:
    void OverlayMouseDown(Qt::MouseButton button, Qt::KeyboardModifiers shift, QPoint pos) override;
    void OverlayMouseUp(Qt::MouseButton button, Qt::KeyboardModifiers shift, QPoint pos) override;
    void OverlayMouseEnter() override;
    void OverlayMouseLeave() override;
    void EnabledChanged() override;

private:
    // Enter and leave change the picture only for a push button or a check button that is up.
    bool followsPointer() const;

    QPixmap FPictureUp;
    QPixmap FPictureDown;
    QPixmap FPictureIdle;
    QPixmap FPictureDisabled;
    int FImageLabelTop = 0;
    int FImageLabelLeft = 0;
    TKitFont FLabelDisabledFont;
    TKitFont FLabelEnabledFont;
};
