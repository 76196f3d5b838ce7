/*
 * Keeps the adjust step's picture as a chain of three images: the pre-intermediate base, the
 * intermediate image made from it by the unsharp level and tone correction, and the working
 * picture layer made from the intermediate image. The working layer comes from one pass of
 * per-channel tables followed by hue, saturation and lightness. Each colour setter writes both its
 * field and the FImgInfo snapshot, which InitilizeFilters reads back. Healing dabs edit the base
 * and the intermediate image together. Background work runs through the owned TBackgroundModule,
 * and its applied result becomes the new base.
 */
#include "engine/adjust/Adjust.Module.h"

#include "engine/adjust/Background.Module.h"
#include "engine/adjust/Brisolt.Unsharp.h"
#include "platform/Exception.h"
#include "platform/imaging/Filters.h"
#include "platform/views/HistogramBox.h"
#include "platform/vision/Inpaint.h"
#include "platform/views/LayerView.h"
#include "platform/views/RulerBox.h"

#include <QApplication>
#include <QColor>
#include <QDebug>
#include <QLayout>
#include <QMessageBox>
#include <QSignalBlocker>
#include <exception>

namespace {

// Cursor layer: half transparent.
constexpr double kCursorOpacity = 128.0 / 255.0;

// ResetImage writes 10x10 bitmaps, which count as empty here, so the next AddImage seeds both
// images again. A picture 11 pixels wide does not count as empty.
bool isEmptyImage(const platform::Bitmap& bitmap)
{
    return bitmap.width() <= TAdjustModule::kEmptyWidth;
}

// Builds a red, green and blue table set in which all three channels use the same table.
platform::RgbLuts sameForAll(const platform::ChannelLut& lut)
{
    return {lut, lut, lut};
}

// Grip colours of both level rulers: the black point and the white point.
const QColor kLowGripColor(0, 0, 0);
const QColor kHighGripColor(0xF7, 0xF7, 0xF7);

// Places the low and high grips without telling the ruler's listeners, so that
// restoring the values never calls back into whoever handles the grips.
void placeLevelGrips(platform::RulerBox* ruler, int low, int high)
{
    if (!ruler)
        return;
    // The blocker lasts until the function returns, so it covers the grip count change as well as
    // both positions and colours.
    const QSignalBlocker quiet(ruler);
    // A ruler with fewer than two grips gets two, so that indices 0 and 1 exist below.
    if (ruler->gripCount() < 2)
        ruler->setGripCount(2);
    ruler->setGripPos(0, low);
    ruler->setGripColor(0, kLowGripColor);
    ruler->setGripPos(1, high);
    ruler->setGripColor(1, kHighGripColor);
}

} // namespace

// The snapshot's level fields start from the neutral defaults (0..255 in and out), so an
// InitilizeFilters before any setter restores neutral levels. The background module is a child of
// this object.
TAdjustModule::TAdjustModule(QObject* owner) : QObject(owner)
{
    FImgInfo.LevelsDown = FLevelDownValue;
    FImgInfo.LevelsUp = FLevelUpValue;
    FImgInfo.OutputLevelsDown = qint16(FOutputLevelDownValue);
    FImgInfo.OutputLevelsUp = qint16(FOutputLevelUpValue);
    FBackgndModule = new TBackgroundModule(this);
}

TAdjustModule::~TAdjustModule()
{
    // The background module is disconnected first, then both views are detached.
    FBackgndModule->Disconnect();
    SetIEVEct(nullptr);
    SetOriginalIEVEct(nullptr);
}

platform::Bitmap& TAdjustModule::workingPicture()
{
    // Layer 0 is created on demand, empty, so callers can write the picture even before AddImage.
    if (FLayers.isEmpty())
        FLayers.add(platform::Bitmap());
    return FLayers.layer(kPictureLayer).bitmap;
}

void TAdjustModule::refreshPicture()
{
    if (FIEVEct)
        FIEVEct->refreshLayer(kPictureLayer);
}

void TAdjustModule::addCursorLayer()
{
    platform::LayerStack& layers = FLayers;
    // Two or more layers means the cursor layer is already there; this keeps repeated calls from
    // stacking cursors.
    if (layers.count() >= 2)
        return;
    // Dereferences FIEVEct, so it is reached only with a view given; both callers check for one
    // first.
    FIEVEct->enableAlphaChannel = true;
    // An empty stack gets an empty picture layer first, so the cursor lands at index 1,
    // kCursorLayer.
    if (layers.isEmpty())
        layers.add(platform::Bitmap());
    // A 1x1 white layer, half transparent, locked, without a box and hidden; the adjust view sizes
    // and shows it.
    platform::Bitmap white(1, 1);
    white.fill(Qt::white);
    platform::Layer& cursor = layers.layer(layers.add(white));
    cursor.opacity = kCursorOpacity;
    cursor.locked = true;
    cursor.visibleBox = false;
    cursor.visible = false;
    // Current goes back to the picture layer, so later edits and refreshes address layer 0.
    layers.setCurrent(kPictureLayer);
}

platform::LayerView* TAdjustModule::IEVEct() const
{
    return FIEVEct;
}

platform::LayerView* TAdjustModule::OriginalIEVEct() const
{
    return FOriginalIEVEct;
}

void TAdjustModule::SetIEVEct(platform::LayerView* view)
{
    platform::ShowLayersIn(FIEVEct, view, FLayers);
    // Every new view gets the cursor layer check; addCursorLayer returns early once the layer
    // exists.
    if (view)
        addCursorLayer();
    // The histogram follows whichever view is set, including none.
    if (FHistogramBox)
        FHistogramBox->attach(view);
}

platform::HistogramBox* TAdjustModule::HistogramBox() const
{
    return FHistogramBox;
}

void TAdjustModule::SetHistogramBox(platform::HistogramBox* box)
{
    FHistogramBox = box;
    // The box counts gray levels only; attaching takes the counts anew.
    if (box)
        box->attach(FIEVEct);
}

platform::RulerBox* TAdjustModule::HistoRulerBox() const
{
    return FHistoRulerBox;
}

void TAdjustModule::SetHistoRulerBox(platform::RulerBox* ruler)
{
    FHistoRulerBox = ruler;
}

platform::RulerBox* TAdjustModule::OutputLRulerBox() const
{
    return FOutputLRulerBox;
}

void TAdjustModule::SetOutputLRulerBox(platform::RulerBox* ruler)
{
    FOutputLRulerBox = ruler;
}

void TAdjustModule::repaintLevelBoxes()
{
    if (FHistoRulerBox)
        FHistoRulerBox->update();
    if (FOutputLRulerBox)
        FOutputLRulerBox->update();
    if (FHistogramBox)
        FHistogramBox->refresh();
}

void TAdjustModule::SetOriginalIEVEct(platform::LayerView* view)
{
    platform::ShowLayersIn(FOriginalIEVEct, view, FOriginalLayers);
    // The compare view only displays the loaded picture, so it takes no input.
    if (view)
        view->setEnabled(false);
}

void TAdjustModule::SetCyan(qint16 value)
{
    FCyan = FImgInfo.Cyan = value;
    ApplyFilters();
}

void TAdjustModule::SetMagenta(qint16 value)
{
    FMagenta = FImgInfo.Magenta = value;
    ApplyFilters();
}

void TAdjustModule::SetYellow(qint16 value)
{
    FYellow = FImgInfo.Yellow = value;
    ApplyFilters();
}

void TAdjustModule::SetBrightness(qint16 value)
{
    FBrightness = FImgInfo.Brightness = value;
    ApplyFilters();
}

void TAdjustModule::SetContrast(qint16 value)
{
    FContrast = FImgInfo.Contrast = value;
    ApplyFilters();
}

void TAdjustModule::SetHue(qint16 value)
{
    FHue = FImgInfo.Hue = value;
    ApplyFilters();
}

void TAdjustModule::SetSaturation(qint16 value)
{
    FSaturation = FImgInfo.Saturation = value;
    ApplyFilters();
}

void TAdjustModule::SetLightness(qint16 value)
{
    FLightness = FImgInfo.Lightness = value;
    ApplyFilters();
}

void TAdjustModule::SetAutoAdjMode(TAdjAutoMode value)
{
    FAutoAdjMode = FImgInfo.AutoAdjMode = value;
    ApplyFilters();
}

void TAdjustModule::SetLevelDownValue(const TRGB& value)
{
    FLevelDownValue = FImgInfo.LevelsDown = value;
}

void TAdjustModule::SetLevelUpValue(const TRGB& value)
{
    FLevelUpValue = FImgInfo.LevelsUp = value;
    ApplyFilters();
}

void TAdjustModule::SetOutputLevelDownValue(int value)
{
    FOutputLevelDownValue = value;
    FImgInfo.OutputLevelsDown = qint16(value);
}

void TAdjustModule::SetOutputLevelUpValue(int value)
{
    FOutputLevelUpValue = value;
    FImgInfo.OutputLevelsUp = qint16(value);
    ApplyFilters();
}

void TAdjustModule::ApplyFilters()
{
    platform::Bitmap& picture = workingPicture();
    // Makes the picture layer current before it is written.
    FLayers.setCurrent(kPictureLayer);
    // Every point operation of the chain is folded into one table per channel,
    // in the chain's order, so the picture is walked once.
    platform::RgbLuts luts = sameForAll(platform::identityLut());
    const TRGB& low = FLevelDownValue;
    const TRGB& high = FLevelUpValue;
    // Input levels go in only when the pair leaves the full 0..255 range (judged by the red
    // values) and low differs from high. For example, low (0,0,0) with high (255,255,255) keeps
    // the identity table.
    if ((low.r > 0 || high.r < 255) && !(low == high))
        luts = {platform::inputLevelsLut(low.r, high.r), platform::inputLevelsLut(low.g, high.g),
                platform::inputLevelsLut(low.b, high.b)};
    // Output levels use one table for all three channels, composed after the input levels.
    if (FOutputLevelDownValue > 0 || FOutputLevelUpValue < 255)
        luts = platform::composeLuts(
            luts, sameForAll(platform::outputLevelsLut(FOutputLevelDownValue, FOutputLevelUpValue)));
    // Colour balance adds an offset per channel: red takes brightness minus magenta and yellow,
    // green brightness minus cyan and yellow, blue brightness minus cyan and magenta. With
    // Brightness 10, Magenta 5, Yellow 3 and Cyan 0 the offsets are red +2, green +7, blue +5.
    if (FCyan != 0 || FMagenta != 0 || FYellow != 0 || FBrightness != 0)
        luts = platform::composeLuts(luts, {platform::addLut(FBrightness - FMagenta - FYellow),
                                            platform::addLut(FBrightness - FCyan - FYellow),
                                            platform::addLut(FBrightness - FCyan - FMagenta)});
    // Contrast is the last table composed.
    if (FContrast != 0)
        luts = platform::composeLuts(luts, sameForAll(platform::contrastLut(FContrast)));
    // The tables read the intermediate image and write the working picture, so each run starts
    // afresh and earlier runs never compound. Hue, saturation and lightness then work on that
    // result.
    platform::applyLuts(FIntermediateImage, picture, luts);
    platform::hslVar(picture, FHue, FSaturation, FLightness);
    repaintLevelBoxes();
    refreshPicture();
    // Every run raises the flag; in the code here only SetUpdateNecessary clears it.
    FUpdateNecessary = true;
}

void TAdjustModule::showPicture(const platform::Bitmap& bitmap)
{
    workingPicture() = bitmap;
    refreshPicture();
}

void TAdjustModule::AddImage(const platform::Bitmap& Image, const platform::Bitmap& OriginalImage)
{
    // Clearing also removes any cursor layer, so it is added again below when a view is set.
    FLayers.clear();
    FLayers.add(Image);
    FOriginalLayers.clear();
    FOriginalLayers.add(OriginalImage);
    if (FOriginalIEVEct)
        FOriginalIEVEct->refresh();
    // The intermediate and base images are seeded only while empty. Images kept from an earlier
    // visit stay unless ResetImage made them 10x10.
    if (isEmptyImage(FIntermediateImage))
        FIntermediateImage = Image;
    if (isEmptyImage(FPreIntermedImage))
        FPreIntermedImage = OriginalImage;
    if (FIEVEct) {
        addCursorLayer();
        FIEVEct->unsetCursor();
        FIEVEct->refresh();
    }
    // Reapplies the stored compare state to the views, which also fits the working view to the new
    // picture.
    SetCompareImage(FCompareImage);
}

void TAdjustModule::InitilizeFilters()
{
    // Values come back from the snapshot, which each setter writes along with its field.
    FLevelDownValue = FImgInfo.LevelsDown;
    FLevelUpValue = FImgInfo.LevelsUp;
    FOutputLevelDownValue = FImgInfo.OutputLevelsDown;
    FOutputLevelUpValue = FImgInfo.OutputLevelsUp;
    FCyan = FImgInfo.Cyan;
    FMagenta = FImgInfo.Magenta;
    FYellow = FImgInfo.Yellow;
    FBrightness = FImgInfo.Brightness;
    FContrast = FImgInfo.Contrast;
    FHue = FImgInfo.Hue;
    FSaturation = FImgInfo.Saturation;
    FLightness = FImgInfo.Lightness;
    FUnsharpMask = FImgInfo.UnsharpMask;
    FPerfectTouch = FImgInfo.PerferctTouch;
    // The input ruler shows the red pair only. Both rulers are placed with their signals blocked,
    // before the chain runs.
    placeLevelGrips(FHistoRulerBox, FLevelDownValue.r, FLevelUpValue.r);
    placeLevelGrips(FOutputLRulerBox, FOutputLevelDownValue, FOutputLevelUpValue);
    ApplyFilters();
    SetCompareImage(FCompareImage);
}

void TAdjustModule::runUnsharpAndTone()
{
    // Starting over from the base keeps the unsharp level and tone correction from being applied
    // twice to the same pixels.
    FIntermediateImage = FPreIntermedImage;
    if (FUnsharpMask != TUnsharpMask::umNone)
        ApplyUnsharpLevel(FUnsharpMask, FIntermediateImage);
    if (FPerfectTouch)
        ApplyPerfectTouch(FIntermediateImage);
    showPicture(FIntermediateImage);
    ApplyFilters();
}

void TAdjustModule::ApplyUnsharpMask(TUnsharpMask Level, bool PerfectTouch)
{
    FUnsharpMask = FImgInfo.UnsharpMask = Level;
    FPerfectTouch = FImgInfo.PerferctTouch = PerfectTouch;
    runUnsharpAndTone();
}

void TAdjustModule::RestoreImage()
{
    // The base goes back to the loaded picture, dropping healing strokes and any applied
    // background, before unsharp, tone and chain run again. Without compare layers the current
    // base is kept.
    if (!FOriginalLayers.isEmpty())
        FPreIntermedImage = FOriginalLayers.layer(0).bitmap;
    runUnsharpAndTone();
}

void TAdjustModule::ResetImage()
{
    FIntermediateImage = platform::Bitmap(kEmptyWidth, kEmptyWidth);
    FPreIntermedImage = platform::Bitmap(kEmptyWidth, kEmptyWidth);
}

void TAdjustModule::GetImageFiltered(platform::LayerView*) {}

void TAdjustModule::InPaintBrush(int X, int Y)
{
    // Without a working view the screen point cannot be mapped to the bitmap.
    if (!FIEVEct)
        return;
    // A platform::Exception shows its own message. Any other std::exception has its text logged,
    // and the user gets a generic message.
    try {
        healDab(X, Y);
    } catch (const platform::Exception& error) {
        showError(QCoreApplication::translate("HealingBrush", "An error was encountered processing this image: %1")
                      .arg(error.message()));
    } catch (const std::exception& error) {
        // A library's own words, in English and about its insides, go to the log only.
        qWarning().noquote() << "Healing failed:" << QString::fromUtf8(error.what());
        showError(QCoreApplication::translate("HealingBrush", "An error was encountered processing this image: %1")
                      .arg(QCoreApplication::translate("HealingBrush",
                                                       "an unexpected failure. Its details are in the program's log.")));
    }
}

void TAdjustModule::healDab(int X, int Y)
{
    FLayers.setCurrent(kPictureLayer);
    // The dab point arrives in the view's screen pixels and is mapped to bitmap pixels.
    const int x = FIEVEct->xScr2Bmp(X);
    const int y = FIEVEct->yScr2Bmp(Y);
    // The healed spot is brush-sized; the range around it is where the healing
    // looks for the pixels it fills the spot from.
    const int side = FBrushSize + 2 * FRangeSize;
    // Worked example: brush 8 and range 8 give side 24. At bitmap point (5,5) the square starts at
    // (-7,-7) and is clipped to 17x17 at (0,0); the brush rectangle itself is not clipped.
    const QRect square = QRect(x - side / 2, y - side / 2, side, side).intersected(FIntermediateImage.rect());
    // A point wholly outside the picture leaves nothing to heal.
    if (square.isEmpty())
        return;
    const QRect brush(x - FBrushSize / 2, y - FBrushSize / 2, FBrushSize, FBrushSize);
    platform::inpaint(FIntermediateImage, square, brush, FRangeSize);
    // The base gets the same dab, so the stroke survives the next unsharp or tone run, which
    // rebuilds the intermediate image from the base.
    platform::inpaint(FPreIntermedImage, square, brush, FRangeSize);
    // The healed intermediate image is shown, then the chain redraws the working picture from it.
    showPicture(FIntermediateImage);
    ApplyFilters();
}

void TAdjustModule::showError(const QString& message)
{
    // The box sits over the working view's window when there is one.
    QWidget* parent = FIEVEct ? FIEVEct->window() : nullptr;
    QMessageBox::critical(parent, QCoreApplication::applicationName(), message);
}

void TAdjustModule::SetCompareImage(bool value)
{
    FCompareImage = value;
    // The value is kept even without both views and takes effect on the next AddImage or
    // InitilizeFilters.
    if (!FIEVEct || !FOriginalIEVEct)
        return;
    // The views share their parent's layout, which splits the width in halves
    // while both are shown.
    FOriginalIEVEct->setVisible(value);
    // The layout is activated before fitting, so fit works on the widths after the compare view is
    // shown or hidden.
    if (QWidget* parent = FIEVEct->parentWidget(); parent && parent->layout())
        parent->layout()->activate();
    FIEVEct->fit();
    // The compare view is fitted and repainted only while it is shown.
    if (value) {
        FOriginalIEVEct->fit();
        FOriginalIEVEct->refresh();
    }
}

void TAdjustModule::BackgndBeginTrace()
{
    if (!FIEVEct)
        return;
    // Tracing starts from the loaded picture: the base is reset from the compare layer, dropping
    // earlier healing, and the working view shows it while the background module draws over it.
    FBackgndModule->DeSelect();
    if (!FOriginalLayers.isEmpty())
        FPreIntermedImage = FOriginalLayers.layer(0).bitmap;
    showPicture(FPreIntermedImage);
    FBackgndModule->Connect(FIEVEct);
    FBackgndModule->SetBrush(kTraceBrushColor);
}

void TAdjustModule::BackgndEndTrace()
{
    FBackgndModule->HideBrush();
}

void TAdjustModule::BackgndResumeTrace()
{
    // Tracing works on the base picture, as when it began: the unsharp level
    // and the tone correction are applied once, when the wizard finishes.
    FBackgndModule->DeSelect();
    showPicture(FPreIntermedImage);
    FBackgndModule->ClearMask();
    FBackgndModule->ShowTrace();
    FBackgndModule->ShowBrush();
    if (FIEVEct)
        FIEVEct->refresh();
}

void TAdjustModule::BackgndClean()
{
    FBackgndModule->CleanBackground();
}

void TAdjustModule::BackgndBeginReplace()
{
    // Zero marks that no replace has run yet. BackgndSetColor and BackgndSetPicture redo a replace
    // only once the threshold is above zero.
    FThreshold = 0;
    FBackgndModule->PrepareReplaceBackground();
}

void TAdjustModule::BackgndPerformReplace(int Threshold, int Opacity)
{
    // An unchanged threshold is ignored, even if Opacity changed.
    if (Threshold == FThreshold)
        return;
    FThreshold = Threshold;
    FBackgndModule->PerformReplaceBackground(Threshold, Opacity);
    // A replace is followed by the current blur again when a radius is set.
    if (FBlurRadius > 0)
        FBackgndModule->BlurReplaceBackground(FBlurRadius);
}

void TAdjustModule::BackgndBlurReplace(double Radius)
{
    // An equal radius is ignored. The stored radius is reused by later replaces and by colour or
    // picture changes.
    if (Radius == FBlurRadius)
        return;
    FBlurRadius = Radius;
    FBackgndModule->BlurReplaceBackground(Radius);
}

void TAdjustModule::BackgndSetColor(TColor Color)
{
    FBackgndModule->SetBackgroundColor(Color);
    // A new colour re-runs a replace already made, at full opacity, followed by its blur.
    if (FThreshold > 0) {
        FBackgndModule->PerformReplaceBackground(FThreshold, 255);
        if (FBlurRadius > 0)
            FBackgndModule->BlurReplaceBackground(FBlurRadius);
    }
}

void TAdjustModule::BackgndSetPicture(const QString& FileName)
{
    FBackgndModule->SetBackgroundPicture(FileName);
    // Same as for a colour: a replace already made is redone at full opacity with the picture,
    // then blurred.
    if (FThreshold > 0) {
        FBackgndModule->PerformReplaceBackground(FThreshold, 255);
        if (FBlurRadius > 0)
            FBackgndModule->BlurReplaceBackground(FBlurRadius);
    }
}

void TAdjustModule::BackgndSetAvgBGColor(TColor Color)
{
    // TColor is unpacked with bits 16-23 as red, 8-15 as green and 0-7 as blue; 0x102030 gives red
    // 0x10, green 0x20, blue 0x30.
    FBackgndModule->SetAvgBGColor(TRGB{quint8((Color >> 16) & 0xFF), quint8((Color >> 8) & 0xFF), quint8(Color & 0xFF)});
}

void TAdjustModule::BackgndApply()
{
    // Needs both the working view and the background module's work view; otherwise nothing is
    // applied and the base stays.
    if (!FIEVEct || !FBackgndModule->WorkImgView())
        return;
    FBackgndModule->Apply();
    // The picture layer after Apply becomes the new base, so later unsharp and tone runs start
    // from the new background.
    FPreIntermedImage = FLayers.layer(kPictureLayer).bitmap;
}

void TAdjustModule::BackgndFinalize()
{
    // Ends the wizard: the background module lets go of the view, then unsharp and tone correction
    // run once on the new base and the chain redraws.
    FBackgndModule->Disconnect();
    runUnsharpAndTone();
}
