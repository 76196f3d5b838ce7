#pragma once
// What the two picture buttons (TImageButton, TSmartButton) share: the push or
// check style, the caption label, the inset, the action link, and the mouse
// input that one widget receives over the whole button (picture and caption
// react as one). Each button decides in its own state tables which picture and
// font a pointer event shows.
#include "kit/KitShared.h"

#include <QLabel>
#include <QPointer>
#include <QWidget>

class QAction;

enum class TButtonStyle : std::uint8_t { bsButton = 0, bsCheck = 1 };

// The caption label of a picture button: plain text (a name holding "<" shows as
// typed), transparent, and blind to the mouse so that the button gets every event.
class TAlBoundLabel : public QLabel {
    Q_OBJECT
public:
    explicit TAlBoundLabel(QWidget* parent = nullptr);

    Qt::Alignment Alignment() const { return alignment(); }
    void SetAlignment(Qt::Alignment value) { setAlignment(value); }
};

// Space between a button's edges and its caption label, in pixels.
struct TPadding {
    int Left = 0;
    int Top = 0;
    int Right = 0;
    int Bottom = 0;

    friend bool operator==(const TPadding&, const TPadding&) = default;
};

class TPictureButtonBase : public QWidget {
    Q_OBJECT
public:
    QString Caption() const { return FLabelInner->text(); }
    void SetCaption(const QString& value);
    TAlBoundLabel* LabelInner() const { return FLabelInner; }

    TPadding Padding() const { return FPadding; }
    void SetPadding(const TPadding& value);

    int Tag() const { return FTag; }
    void SetTag(int value);
    TButtonStyle Style() const { return FStyle; }
    void SetStyle(TButtonStyle value) { FStyle = value; }
    bool Down() const { return FDown; }
    virtual void SetDown(bool value) = 0;
    TModalResult ModalResult() const { return FModalResult; }
    void SetModalResult(TModalResult value) { FModalResult = value; }

    // Links the button to an action: caption, enabled state, hint, visibility,
    // the click and, for a check button, Down follow the action. nullptr unlinks.
    QAction* Action() const { return FAction; }
    void SetAction(QAction* action);

    // The picture shown now.
    const QPixmap& CurrentPicture() const { return FCurrentPicture; }

    // Lays the caption label out inside the button.
    virtual void ApplyBounds();
    // The size the button gave itself (from its picture or its caption), for layouts.
    QSize sizeHint() const override;

    TNotifyEvent OnClick;
    TMouseEvent OnMouseDown;
    TMouseEvent OnMouseUp;
    TNotifyEvent OnMouseEnter;
    TNotifyEvent OnMouseLeave;

protected:
    explicit TPictureButtonBase(QWidget* parent);

    // The pointer events of the whole button, in the button's coordinates.
    virtual void OverlayMouseDown(Qt::MouseButton button, Qt::KeyboardModifiers shift, QPoint pos) = 0;
    virtual void OverlayMouseUp(Qt::MouseButton button, Qt::KeyboardModifiers shift, QPoint pos) = 0;
    virtual void OverlayMouseEnter() = 0;
    virtual void OverlayMouseLeave() = 0;
    // Called after the enabled state changed.
    virtual void EnabledChanged() = 0;
    // The caption an action gives the button.
    virtual QString ActionCaption(const QAction* action) const;
    virtual void ActionApplied(const QAction*) {}
    // Called once when an action is linked, after its state was taken over.
    virtual void ActionLinked(const QAction*) {}
    virtual void CaptionChanged() {}

    void ShowPicture(const QPixmap& picture);
    // Resizes the button and tells a parent layout about its new size.
    void SetOwnSize(const QSize& size);
    void ApplyLabelFont(const TKitFont& font);
    // Writes the button's modal result into its form, then clicks: the linked
    // action runs, or else OnClick. A click handler may still change the form's result.
    void Click();
    void StoreDown(bool value) { FDown = value; }
    bool LinkedToAction() const { return !FAction.isNull(); }

    void paintEvent(QPaintEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void enterEvent(QEnterEvent* event) override;
    void leaveEvent(QEvent* event) override;
    void changeEvent(QEvent* event) override;

private:
    void applyAction();

    TAlBoundLabel* FLabelInner;
    TPadding FPadding;
    int FTag = 0;
    TButtonStyle FStyle = TButtonStyle::bsButton;
    bool FDown = false;
    TModalResult FModalResult = mrNone;
    QPointer<QAction> FAction;
    QPixmap FCurrentPicture;
    QSize FOwnSize;
};
