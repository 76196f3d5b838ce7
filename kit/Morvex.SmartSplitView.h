#pragma once
// A panel that slides open and shut at the side of its parent: animated in
// steps of a few pixels on a timer, closing to nothing or to a narrow strip,
// optionally closing by itself once the pointer has left it, and closing its
// registered sub-menu panels with it. The panel knows nothing of its content.
//
// The panel changes only its own width (keeping its left edge, or its right
// edge when placed right); a parent layout, when there is one, places it. In
// overlay mode it floats over its parent's other children and an empty
// placeholder takes its place in the layout at the closed width.
#include "kit/KitShared.h"

#include <QList>
#include <QPointer>
#include <QWidget>

class QTimer;

enum class TSplitViewState : std::uint8_t { svsOpened = 0, svsOpening = 1, svsClosed = 2, svsClosing = 3 };
enum class TSplitViewCloseStyle : std::uint8_t { svcCollapse = 0, svcCompact = 1 };
enum class TSplitViewDisplayMode : std::uint8_t { svmDocked = 0, svmOverlay = 1 };
enum class TSplitViewPlacement : std::uint8_t { svpLeft = 0, svpRight = 1 };

// Width limits of the panel; 0 is "no limit".
struct TSizeConstraints {
    int MinWidth = 0;
    int MaxWidth = 0;
};

class TSmartSplitView : public QWidget {
    Q_OBJECT
public:
    explicit TSmartSplitView(QWidget* parent = nullptr);
    ~TSmartSplitView() override;

    void Open();
    void Close();
    // Close with the given choice of animation; UseAnimation is restored afterwards.
    void Close(bool UseAnimation);
    // Registers a panel that closes at once whenever this one closes; not owned.
    void AddSubMenu(TSmartSplitView* Item);
    // Makes the panel exactly as tall as its visible picture buttons.
    void Compact();

    // The state transition; raises the new state's event.
    virtual void SetState(TSplitViewState New);
    TSplitViewState State() const { return FState; }

    int AnimationDelay() const { return FAnimationDelay; }
    // 0 turns the animation off.
    void SetAnimationDelay(int value);
    int AnimationStep() const { return FAnimationStep; }
    void SetAnimationStep(int value) { FAnimationStep = value; }
    bool UseAnimation() const { return FUseAnimation; }
    void SetUseAnimation(bool value) { FUseAnimation = value; }
    TSplitViewCloseStyle CloseStyle() const { return FCloseStyle; }
    void SetCloseStyle(TSplitViewCloseStyle value);
    int CompactWidth() const { return FCompactWidth; }
    void SetCompactWidth(int value);
    TSplitViewDisplayMode DisplayMode() const { return FDisplayMode; }
    void SetDisplayMode(TSplitViewDisplayMode value);
    bool Opened() const { return FState == TSplitViewState::svsOpened; }
    void SetOpened(bool value);
    int OpenedWidth() const { return FOpenedWidth; }
    // Kept between CompactWidth and the largest width the constraints allow.
    void SetOpenedWidth(int value);
    TSplitViewPlacement Placement() const { return FPlacement; }
    void SetPlacement(TSplitViewPlacement value);
    // The present width; writing sets the opened width without OpenedWidth's limits.
    int Width() const { return width(); }
    void SetWidth(int value);
    bool AutoClose() const { return FAutoClose; }
    void SetAutoClose(bool value) { FAutoClose = value; }
    int AutoCloseDelay() const { return FAutoCloseDelay; }
    void SetAutoCloseDelay(int value);
    // A control outside the panel that counts as inside for the automatic closing.
    QWidget* SwitchControl() const { return FSwitchControl; }
    void SetSwitchControl(QWidget* value) { FSwitchControl = value; }
    TSizeConstraints Constraints() const { return FConstraints; }
    void SetConstraints(const TSizeConstraints& value) { FConstraints = value; }
    TColor Color() const { return FColor; }
    void SetColor(TColor value);
    // The overlay placeholder; null when docked.
    QWidget* OverlayPadding() const { return FOverlayPadding; }

    // One animation step and one pointer check, as their timers run them.
    void AnimationTimerTimer();
    void AutoCloseTimerTimer();

    TNotifyEvent OnOpening;
    TNotifyEvent OnOpened;
    TNotifyEvent OnClosing;
    TNotifyEvent OnClosed;
    TNotifyEvent OnMouseEnter;
    TNotifyEvent OnMouseLeave;

protected:
    virtual void DoOpening() { RaiseEvent(OnOpening, this); }
    virtual void DoOpened() { RaiseEvent(OnOpened, this); }
    virtual void DoClosing() { RaiseEvent(OnClosing, this); }
    virtual void DoClosed() { RaiseEvent(OnClosed, this); }

    bool event(QEvent* event) override;
    void showEvent(QShowEvent* event) override;
    void enterEvent(QEnterEvent* event) override;
    void leaveEvent(QEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    // Until the panel is first shown, requests take effect at once, as while a
    // form is being loaded: there is nothing to animate yet.
    bool animates() const { return FUseAnimation && FEverShown; }
    int closedWidth() const;
    void setPanelWidth(int width);
    void updateAutoCloseTimer();
    void closeSubMenus();
    void createPlaceholder();
    void removePlaceholder();
    bool pointerInside(const QWidget* widget) const;

    TSplitViewCloseStyle FCloseStyle = TSplitViewCloseStyle::svcCollapse;
    int FCompactWidth = 50;
    TSplitViewDisplayMode FDisplayMode = TSplitViewDisplayMode::svmDocked;
    int FOpenedWidth = 200;
    TSplitViewPlacement FPlacement = TSplitViewPlacement::svpLeft;
    QPointer<QWidget> FOverlayPadding;
    TSplitViewState FState = TSplitViewState::svsOpened;
    int FAnimationStep = 20;
    int FAnimationDelay = 15;
    bool FUseAnimation = true;
    QTimer* FAnimationTimer;
    QTimer* FAutoCloseTimer;
    bool FAutoClose = false;
    int FAutoCloseDelay = 500;
    QPointer<QWidget> FSwitchControl;
    QList<QPointer<TSmartSplitView>> FSubMenus;
    TSizeConstraints FConstraints;
    TColor FColor = 0xF0F0F0;
    bool FEverShown = false;
};
