#pragma once
// What a page of the work area may ask of the frame that holds it: the engine
// module and the current document rule, the busy state, the photo handed on
// from the earlier steps, and the settings kept between runs. Pages know this
// interface only, never the frame or one another's widgets.
#include "app/main/Main.Settings.h"
#include "kit/Brisolt.Common.h"

class TBrisoltModule;
class QWidget;

namespace platform {
class LayerView;
}

class TBrisoltPageHost {
public:
    virtual TBrisoltModule& WorkModule() = 0;
    // The document rule the order is made for.
    virtual const TIDInformation& CurrentRule() const = 0;
    // The picture of the composition: the chosen file or its straightened copy.
    virtual const QString& CompositionFile() const = 0;
    // The busy state nests; see TPageBusy.
    virtual void SetBusy(bool busy) = 0;
    // True when the crop or the adjustments changed since the photo was last made.
    virtual bool PhotoOutOfDate() const = 0;
    // Draws the cropped photo into view.
    virtual void ShowPhotoIn(platform::LayerView* view) = 0;
    // Covers (or uncovers) and locks everything a wizard leaves out: the
    // picture sources, the step buttons, and the right column above the
    // bottom of below.
    virtual void CoverOtherSteps(bool covered, QWidget* below) = 0;
    // The crop's picture turned by a quarter, while the crop asks for its rotation.
    virtual void RotateCropPicture() = 0;
    // The settings of this run, saved when the work area closes.
    virtual TBrisoltFrameSettings& Settings() = 0;
    // Saves them now: the user made a lasting choice.
    virtual void SaveSettings() = 0;

protected:
    ~TBrisoltPageHost() = default;
};

// Busy from construction to destruction, also when the work fails.
class TPageBusy {
public:
    explicit TPageBusy(TBrisoltPageHost& host) : FHost(host) { FHost.SetBusy(true); }
    ~TPageBusy() { FHost.SetBusy(false); }
    TPageBusy(const TPageBusy&) = delete;
    TPageBusy& operator=(const TPageBusy&) = delete;

private:
    TBrisoltPageHost& FHost;
};
