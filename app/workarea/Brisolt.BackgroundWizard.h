#pragma once
// The adjust page's background wizard: trace the head and shoulders, then
// clean the background and replace it with a colour or a picture. While it
// runs, everything else on the work area is covered; the page does that when
// told through OnRunningChange.
#include "engine/rules/Brisolt.Module.h"
#include "kit/Brisolt.Common.h"

#include <QWidget>
#include <functional>

class QStackedWidget;
class TAdjustFrame;
class TBrisoltPageHost;
class TButton;
class TComboBox;
class TTrackBar;

class TBackgroundWizard : public QWidget {
    Q_OBJECT
public:
    // Fills body, the Background panel's body; reset is the panel header's
    // Reset button; the wizard works on view's picture.
    TBackgroundWizard(TBrisoltPageHost& host, QWidget* body, TAdjustFrame& view, TButton* reset);

    TBackgndStep BackgndState() const { return FBackgndState; }
    TColor BackgndPickerColour() const;
    void SetBackgndPickerColour(TColor Colour);

    // The wizard started (true) or ended (false).
    std::function<void(bool)> OnRunningChange;

    // Handlers of the wizard's controls.
    void BackgndNextBtnClick();
    void BackgndBackBtnClick();
    void BackgndReplThresholdTrackBarChange();
    void BackgndReplBlurTrackBarChange();
    void BackgndColorPickerSelect();
    // "Other...": any colour, chosen in the platform's colour dialog.
    void BackgndOtherColorClick();
    void BackgndLoadPictureBtnClick();
    void BackgndResetBtnClick();

private:
    void AddBackgroundColour(const QString& Name, TColor Colour);
    void SetBackgndState(TBackgndStep Value);
    void ResetThresholdBar();

    TBrisoltPageHost& FHost;
    TAdjustFrame& FView;
    TBackgndStep FBackgndState = TBackgndStep::bsIdle;

    // Pages: the TBackgndStep positions.
    QStackedWidget* BackgndPageControl = nullptr;
    TButton* BackgndResetBtn = nullptr;
    TButton* BackgndStartBtn = nullptr;
    TButton* Button1 = nullptr;
    TButton* BackgndBack01Btn = nullptr;
    TButton* BackgndNext01Btn = nullptr;
    TButton* BackgndBack02Btn = nullptr;
    TButton* BackgndNext02Btn = nullptr;
    TTrackBar* BackgndReplThresholdTrackBar = nullptr;
    TTrackBar* BackgndReplBlurTrackBar = nullptr;
    TComboBox* BackgndColorPicker = nullptr;
    TButton* BackgndLoadPictureBtn = nullptr;
};
