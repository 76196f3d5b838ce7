#pragma once
// The picture area of the adjust step: the working view with the adjusted
// picture, the loaded picture side by side on demand, and a tool bar with the
// compare toggle, fit, the healing brush (brush and range sizes, undo) and the
// unsharp level with the tone-correction toggle. The frame owns its module;
// the work area sets the adjustment values through it.
#include <QWidget>

class QLabel;
class TAdjustModule;
class TComboBox;
class TSmartButton;
namespace platform {
class LayerView;
}

class TAdjustFrame : public QWidget {
    Q_OBJECT
public:
    // What a mouse drag in the working view does.
    enum class TMouseInteraction { miMoveLayers, miNone, miScroll };

    explicit TAdjustFrame(QWidget* parent = nullptr);
    ~TAdjustFrame() override;

    TAdjustModule* Module = nullptr;

    QWidget* TopPanel = nullptr;
    TSmartButton* CompareCB = nullptr;
    QLabel* Label17 = nullptr;
    TSmartButton* FitInBtn = nullptr;
    TSmartButton* HealingBrushBtn = nullptr;
    QWidget* HealingBrushPanel = nullptr;
    QLabel* BrushSizeLabel = nullptr;
    TSmartButton* BrushSizeUpBtn = nullptr;
    TSmartButton* BrushSizeDwnBtn = nullptr;
    QLabel* RangeSizeLabel = nullptr;
    TSmartButton* RangeSizeUpBtn = nullptr;
    TSmartButton* RangeSizeDwnBtn = nullptr;
    TSmartButton* UndoBtn = nullptr;
    TSmartButton* RedoBtn = nullptr;
    QWidget* UnsharpPanel = nullptr;
    TComboBox* UnsharpComboBox = nullptr;
    TSmartButton* PerfTouchCB = nullptr;
    platform::LayerView* IEVect = nullptr;
    platform::LayerView* OriginalIEVect = nullptr;

    bool CompareOriginal() const { return FCompareOriginal; }
    void SetCompareOriginal(bool value);
    bool KeySpaceDown() const { return FKeySpaceDown; }
    TMouseInteraction MouseInteraction() const { return FMouseInteraction; }
    // Back to "None" and tone correction off, with empty images (a new picture).
    void Reset();

    void CompareCBClick();
    void FitInBtnClick();
    void HealingBrushBtnClick();
    void BrushSizeChange(int tag);
    void RangeSizeChange(int tag);
    void UndoBtnClick();
    // Runs the chosen unsharp level and tone correction; failures pass to the
    // caller once the cursor is back.
    void UnsharpChange();

signals:
    // The tool bar's unsharp level or tone correction was applied.
    void unsharpChanged();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    QWidget* buildTopPanel();
    QWidget* buildSizeControl(QLabel*& value, TSmartButton*& up, TSmartButton*& down);
    void buildUnsharpPanel(QWidget* parent);
    void IEVectMouseDown(Qt::MouseButtons buttons, const QPoint& at);
    void IEVectMouseMove(Qt::MouseButtons buttons, const QPoint& at);
    void IEVectKeyDown(int key);
    void IEVectKeyUP();
    void pan(const QPoint& at);
    void zoomAt(double factor, const QPointF& at);
    void ZoomChange();
    void OrigZoomChage();
    void IEVectViewChange();
    void setHealingCursor();
    // Runs work from a signal; an exception shows an error box instead of
    // leaving the slot.

    bool FKeySpaceDown = false;
    bool FCompareOriginal = false;
    TMouseInteraction FMouseInteraction = TMouseInteraction::miMoveLayers;
    QPoint FPanFrom;
};
