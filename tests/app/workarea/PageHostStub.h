#pragma once
// What a page of the work area needs of the frame, for tests that build one
// page alone: the engine module, a rule, the busy count, the settings and how
// often they were saved.
#include "app/workarea/Brisolt.PageHost.h"
#include "engine/rules/Brisolt.Module.h"

#include <QString>

class PageHostStub : public TBrisoltPageHost {
public:
    TBrisoltModule& WorkModule() override { return module; }
    const TIDInformation& CurrentRule() const override { return rule; }
    const QString& CompositionFile() const override { return composition; }
    void SetBusy(bool busy) override { busyCount += busy ? 1 : -1; }
    bool PhotoOutOfDate() const override { return false; }
    void ShowPhotoIn(platform::LayerView*) override {}
    void CoverOtherSteps(bool, QWidget*) override {}
    void RotateCropPicture() override {}
    TBrisoltFrameSettings& Settings() override { return settings; }
    void SaveSettings() override { ++saves; }

    TBrisoltModule module;
    TIDInformation rule;
    QString composition;
    TBrisoltFrameSettings settings;
    int busyCount = 0;
    int saves = 0;
};
