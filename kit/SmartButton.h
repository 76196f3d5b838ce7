#pragma once
// The picture button of the program's own screens: seven state pictures, a
// caption drawn in one of five fonts, push or check behaviour, an optional
// "used" look, an action link, a modal result for its form, and sizing to its
// picture or to its caption.
#include "kit/PictureButton.h"

enum class TAutoSizeMode : std::uint8_t { amImage = 0, amLabel = 1 };

class TSmartButton : public TPictureButtonBase {
    Q_OBJECT
public:
    explicit TSmartButton(QWidget* parent = nullptr);

    // The resting picture; the button takes its size.
    const QPixmap& PictureIdle() const { return FPictureIdle; }
    void SetPictureIdle(const QPixmap& value);
    // The hover picture.
    const QPixmap& PictureUp() const { return FPictureUp; }
    void SetPictureUp(const QPixmap& value);
    const QPixmap& PictureDown() const { return FPictureDown; }
    void SetPictureDown(const QPixmap& value) { FPictureDown = value; }
    const QPixmap& PictureDisabled() const { return FPictureDisabled; }
    void SetPictureDisabled(const QPixmap& value) { FPictureDisabled = value; }
    // Resting picture of a used button.
    const QPixmap& PictureIdleUsed() const { return FPictureIdleUsed; }
    void SetPictureIdleUsed(const QPixmap& value) { FPictureIdleUsed = value; }
    // Hover picture of a used check button that is up.
    const QPixmap& PictureUpUsed() const { return FPictureUpUsed; }
    void SetPictureUpUsed(const QPixmap& value) { FPictureUpUsed = value; }
    // Hover picture of a check button that is down.
    const QPixmap& PictureUpUsedDown() const { return FPictureUpUsedDown; }
    void SetPictureUpUsedDown(const QPixmap& value) { FPictureUpUsedDown = value; }

    // Caption fonts: at rest, disabled, hovered, pressed or checked, and checked
    // while hovered. A LabelDownUpFont of point size 1 is "not set": the down font serves.
    const TKitFont& LabelEnabledFont() const { return FLabelEnabledFont; }
    void SetLabelEnabledFont(const TKitFont& value);
    // Also copies the caption's present font into LabelEnabledFont.
    const TKitFont& LabelDisabledFont() const { return FLabelDisabledFont; }
    void SetLabelDisabledFont(const TKitFont& value);
    const TKitFont& LabelUpFont() const { return FLabelUpFont; }
    void SetLabelUpFont(const TKitFont& value);
    const TKitFont& LabelDownFont() const { return FLabelDownFont; }
    void SetLabelDownFont(const TKitFont& value);
    const TKitFont& LabelDownUpFont() const { return FLabelDownUpFont; }
    void SetLabelDownUpFont(const TKitFont& value);
    // The font the caption shows now.
    TKitFont CaptionFont() const { return FCaptionFont; }

    bool Used() const { return FUsed; }
    void SetUsed(bool value);

    bool AutoSize() const { return FAutoSize; }
    void SetAutoSize(bool value);
    TAutoSizeMode AutoSizeMode() const { return FAutoSizeMode; }
    void SetAutoSizeMode(TAutoSizeMode value);
    // Least width when sizing to the caption.
    int MinWidth() const { return FMinWidth; }
    void SetMinWidth(int value) { FMinWidth = value; }

    QString Hint() const { return FHint; }
    void SetHint(const QString& value);
    bool ShowHint() const { return FShowHint; }
    void SetShowHint(bool value);

    void SetDown(bool value) override;
    void ApplyBounds() override;

    TKeyEvent OnKeyDown;
    TKeyEvent OnKeyUp;
    TKeyPressEvent OnKeyPress;

protected:
    void OverlayMouseDown(Qt::MouseButton button, Qt::KeyboardModifiers shift, QPoint pos) override;
    void OverlayMouseUp(Qt::MouseButton button, Qt::KeyboardModifiers shift, QPoint pos) override;
    void OverlayMouseEnter() override;
    void OverlayMouseLeave() override;
    void EnabledChanged() override;
    QString ActionCaption(const QAction* action) const override;
    // The action's tag (its data; 0 when it has none) becomes the button's.
    void ActionLinked(const QAction* action) override;
    void CaptionChanged() override { applyAutoSize(); }

    void keyPressEvent(QKeyEvent* event) override;
    void keyReleaseEvent(QKeyEvent* event) override;

private:
    void showFont(const TKitFont& font);
    // Caption font after a font changed: disabled, else down, else at rest.
    void repickFont();
    const TKitFont& downHoverFont() const;
    const QPixmap& restingPicture() const { return FUsed ? FPictureIdleUsed : FPictureIdle; }
    void applyAutoSize();
    bool labelAutoSizes() const { return FAutoSize && FAutoSizeMode == TAutoSizeMode::amLabel; }

    QPixmap FPictureUp;
    QPixmap FPictureDown;
    QPixmap FPictureIdle;
    QPixmap FPictureDisabled;
    QPixmap FPictureIdleUsed;
    QPixmap FPictureUpUsed;
    QPixmap FPictureUpUsedDown;
    TKitFont FLabelDisabledFont;
    TKitFont FLabelEnabledFont;
    TKitFont FLabelDownFont;
    TKitFont FLabelUpFont;
    TKitFont FLabelDownUpFont;
    TKitFont FCaptionFont;
    bool FPictUpAvailable = false;
    bool FUsed = false;
    bool FAutoSize = false;
    TAutoSizeMode FAutoSizeMode = TAutoSizeMode::amImage;
    int FMinWidth = 0;
    QString FHint;
    bool FShowHint = false;
};
