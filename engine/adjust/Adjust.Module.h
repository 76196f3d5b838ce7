#pragma once
// The picture while the user adjusts it. Three images are kept:
// - the pre-intermediate image, the base: the loaded picture plus healing
//   strokes and an applied background;
// - the intermediate image: the base after the unsharp level and the tone
//   correction (plus healing strokes);
// - layer 0 of the module's working layers: the intermediate image after the
//   colour chain (levels, colour balance, brightness, contrast,
//   hue/saturation/lightness); the working view shows these layers;
// - the compare layers: the loaded picture, which is never changed here; the
//   compare view shows them.
// Every change of a colour value re-runs the chain from the intermediate image.
#include "kit/Brisolt.Common.h"
#include "platform/imaging/Bitmap.h"
#include "platform/imaging/LayerStack.h"

#include <QObject>
#include <QPointer>

namespace platform {
class HistogramBox;
class LayerView;
class RulerBox;
} // namespace platform
class TBackgroundModule;

class TAdjustModule : public QObject {
    Q_OBJECT
public:
    static constexpr int kPictureLayer = 0;
    // The healing-brush cursor, sized and moved by the adjust view.
    static constexpr int kCursorLayer = 1;
    // Images at most this wide count as empty.
    static constexpr int kEmptyWidth = 10;
    static constexpr TColor kTraceBrushColor = 0x3F3FBF;

    explicit TAdjustModule(QObject* owner = nullptr);
    ~TAdjustModule() override;

    // The views show the module's layers; a view given before stops showing them.
    platform::LayerView* IEVEct() const;
    void SetIEVEct(platform::LayerView* view);
    platform::LayerView* OriginalIEVEct() const;
    void SetOriginalIEVEct(platform::LayerView* view);
    // The working layers (0 the adjusted picture, 1 the brush cursor while a
    // view is given) and the compare layers (0 the loaded picture).
    const platform::LayerStack& Layers() const { return FLayers; }
    platform::LayerStack& Layers() { return FLayers; }
    const platform::LayerStack& OriginalLayers() const { return FOriginalLayers; }

    // Colour values; each setter records the value and runs the chain.
    qint16 Cyan() const { return FCyan; }
    void SetCyan(qint16 value);
    qint16 Magenta() const { return FMagenta; }
    void SetMagenta(qint16 value);
    qint16 Yellow() const { return FYellow; }
    void SetYellow(qint16 value);
    qint16 Brightness() const { return FBrightness; }
    void SetBrightness(qint16 value);
    qint16 Contrast() const { return FContrast; }
    void SetContrast(qint16 value);
    qint16 Hue() const { return FHue; }
    void SetHue(qint16 value);
    qint16 Saturation() const { return FSaturation; }
    void SetSaturation(qint16 value);
    qint16 Lightness() const { return FLightness; }
    void SetLightness(qint16 value);
    TAdjAutoMode AutoAdjMode() const { return FAutoAdjMode; }
    void SetAutoAdjMode(TAdjAutoMode value);
    // The low values of both level pairs only record; the high values record
    // and run the chain. Callers set low first, then high: one run per change.
    TRGB LevelDownValue() const { return FLevelDownValue; }
    void SetLevelDownValue(const TRGB& value);
    TRGB LevelUpValue() const { return FLevelUpValue; }
    void SetLevelUpValue(const TRGB& value);
    int OutputLevelDownValue() const { return FOutputLevelDownValue; }
    void SetOutputLevelDownValue(int value);
    int OutputLevelUpValue() const { return FOutputLevelUpValue; }
    void SetOutputLevelUpValue(int value);

    // The levels panel's displays; the module does not own them. The histogram
    // follows the working view's picture; the rulers' grips are placed by
    // InitilizeFilters (grip 0 low, grip 1 high), quietly.
    platform::HistogramBox* HistogramBox() const;
    void SetHistogramBox(platform::HistogramBox* box);
    platform::RulerBox* HistoRulerBox() const;
    void SetHistoRulerBox(platform::RulerBox* ruler);
    platform::RulerBox* OutputLRulerBox() const;
    void SetOutputLRulerBox(platform::RulerBox* ruler);

    bool CompareImage() const { return FCompareImage; }
    void SetCompareImage(bool value);
    int BrushSize() const { return FBrushSize; }
    void SetBrushSize(int value) { FBrushSize = value; }
    int RangeSize() const { return FRangeSize; }
    void SetRangeSize(int value) { FRangeSize = value; }
    const platform::Bitmap& IntermediateImage() const { return FIntermediateImage; }
    // Copies the bitmap in without running the chain.
    void SetIntermediateImage(const platform::Bitmap& value) { FIntermediateImage = value; }
    const platform::Bitmap& PreIntermedImage() const { return FPreIntermedImage; }
    bool UpdateNecessary() const { return FUpdateNecessary; }
    void SetUpdateNecessary(bool value) { FUpdateNecessary = value; }
    const TImageInfo& ImgInfo() const { return FImgInfo; }
    TUnsharpMask UnsharpMask() const { return FUnsharpMask; }
    bool PerfectTouch() const { return FPerfectTouch; }
    TBackgroundModule* BackgndModule() const { return FBackgndModule; }

    // Entering the adjust step: Image is the engine's intermediate image,
    // OriginalImage the loaded picture.
    void AddImage(const platform::Bitmap& Image, const platform::Bitmap& OriginalImage);
    // Restores every value from the snapshot and runs the chain.
    void InitilizeFilters();
    void ApplyFilters();
    void ApplyUnsharpMask(TUnsharpMask Level, bool PerfectTouch);
    // One healing dab at a point in the working view's screen pixels. Failures
    // are shown in an error box; the dab is then skipped.
    void InPaintBrush(int X, int Y);
    void ResetImage();
    void RestoreImage();
    void GetImageFiltered(platform::LayerView* IDIEVect);

    void BackgndBeginTrace();
    void BackgndEndTrace();
    void BackgndResumeTrace();
    void BackgndClean();
    void BackgndBeginReplace();
    void BackgndPerformReplace(int Threshold, int Opacity);
    void BackgndBlurReplace(double Radius);
    void BackgndSetColor(TColor Color);
    void BackgndSetPicture(const QString& FileName);
    void BackgndSetAvgBGColor(TColor Color);
    void BackgndApply();
    void BackgndFinalize();

private:
    void addCursorLayer();
    platform::Bitmap& workingPicture();
    void refreshPicture();
    void showPicture(const platform::Bitmap& bitmap);
    void runUnsharpAndTone();
    void healDab(int x, int y);
    void showError(const QString& message);
    void repaintLevelBoxes();

    QPointer<platform::LayerView> FIEVEct;
    platform::LayerStack FLayers;
    platform::LayerStack FOriginalLayers;
    qint16 FContrast = 0;
    TAdjAutoMode FAutoAdjMode = TAdjAutoMode::aamNone;
    qint16 FSaturation = 0;
    qint16 FCyan = 0;
    qint16 FYellow = 0;
    qint16 FBrightness = 0;
    qint16 FMagenta = 0;
    TRGB FLevelDownValue{0, 0, 0};
    QPointer<platform::HistogramBox> FHistogramBox;
    TRGB FLevelUpValue{255, 255, 255};
    QPointer<platform::RulerBox> FHistoRulerBox;
    QPointer<platform::RulerBox> FOutputLRulerBox;
    qint16 FHue = 0;
    qint16 FLightness = 0;
    int FOutputLevelUpValue = 255;
    int FOutputLevelDownValue = 0;
    QPointer<platform::LayerView> FOriginalIEVEct;
    TImageInfo FImgInfo;
    bool FCompareImage = false;
    int FBrushSize = 8;
    int FRangeSize = 8;
    platform::Bitmap FIntermediateImage;
    platform::Bitmap FPreIntermedImage;
    bool FUpdateNecessary = false;
    TUnsharpMask FUnsharpMask = TUnsharpMask::umNone;
    bool FPerfectTouch = false;
    double FBlurRadius = 0;
    int FThreshold = 0;
    TBackgroundModule* FBackgndModule = nullptr;
};
