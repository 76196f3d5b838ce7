// The work area's adjust panels, background wizard and the adjust values
// kept in the settings.
#include "app/Brisolt.Frame.h"

#include "engine/adjust/Adjust.Frame.h"

void TBrisoltFrame::BuildAdjustPage() {}

void TBrisoltFrame::ApplyAdjustSettings(const TAdjustPanelSettings& settings)
{
    // The whole struct is stored first, then CompareOriginal is pushed to the adjust frame, which
    // holds the live value shown on screen.
    FAdjustSettings = settings;
    SetCompareOriginal(settings.CompareOriginal);
}

TAdjustPanelSettings TBrisoltFrame::AdjustSettings() const
{
    // The stored copy's CompareOriginal may be stale, so the adjust frame's current value replaces
    // it and saved settings match the screen.
    TAdjustPanelSettings settings = FAdjustSettings;
    settings.CompareOriginal = GetCompareOriginal();
    return settings;
}

void TBrisoltFrame::OpenSavedAdjustPanels() {}

void TBrisoltFrame::SetPanelOpen(int, bool) {}

void TBrisoltFrame::SetCompareOriginal(bool Value)
{
    // Delegates to AdjustFrame1, so that frame must already exist when this is called.
    AdjustFrame1->SetCompareOriginal(Value);
}

bool TBrisoltFrame::GetCompareOriginal() const
{
    return AdjustFrame1->CompareOriginal();
}

void TBrisoltFrame::SetUnsharpMask(TUnsharpMask Value)
{
    FUnsharpMask = Value;
}

void TBrisoltFrame::SetPerfectTouch(bool Value)
{
    FPerfectTouch = Value;
}

void TBrisoltFrame::AdjustFrame1HealingBrushBtnClick() {}

void TBrisoltFrame::ConnectAdjustDisplays() {}
