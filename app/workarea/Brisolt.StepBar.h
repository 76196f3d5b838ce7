#pragma once
// The bar above the work area's right column: one toggle per step (ID Type,
// Crop, Adjust, Layout), each with a small mark beneath the step being worked
// on. Crop, Adjust and Layout show once a crop is finished.
#include "engine/rules/Brisolt.Module.h"

#include <QWidget>
#include <array>
#include <functional>

class QLabel;
class TSmartButton;

class TStepBar : public QWidget {
    Q_OBJECT
public:
    explicit TStepBar(QWidget* parent);

    // A step's button was clicked; the sender's Tag is 1 (ID Type) to 4 (Layout).
    std::function<void(QObject*)> OnStepClick;

    // Presses and marks the button of the step; none for the other states.
    void MarkStep(TPassportModuleState Step);
    // Shows or hides the Crop, Adjust and Layout buttons.
    void ShowStepPanels(bool Visible);
    // Shows the Crop button alone, for the crop wizard.
    void ShowCropPanel();
    void SetIDTypeEnabled(bool Enabled);
    TSmartButton* CropBtn() const { return FButtons[1]; }

private:
    // ID Type, Crop, Adjust, Layout.
    std::array<QWidget*, 4> FPanels{};
    std::array<TSmartButton*, 4> FButtons{};
    std::array<QLabel*, 4> FMarks{};
};
