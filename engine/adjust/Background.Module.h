#pragma once
// Background replacement in the adjust view. The user traces the outline of
// head and shoulders with a round brush; the region that the outline shuts off
// from the bottom of the picture is the background. Its average colour is the
// reference for a soft mask along the traced band, and a new background (a
// colour or a picture) is laid under the person through that mask.
//
// Layers added to the stack the connected view shows, the adjust module's (0
// and 1 belong to the adjust pipeline):
// 2 the new background, whose alpha is the mask (255 = new background shows);
// 3 the traced outline; 4 the brush cursor. Points handed to the mouse hooks
// are the view's screen pixels.
#include "kit/Brisolt.Common.h"
#include "platform/imaging/Bitmap.h"
#include "platform/imaging/LayerStack.h"

#include <QImage>
#include <QObject>
#include <QPoint>
#include <QPointer>
#include <array>

namespace platform {
class LayerView;
}

// The traced outline does not shut the background off from the bottom of the picture.
class EInvalidTrace : public platform::Exception {
public:
    EInvalidTrace() : platform::Exception(QStringLiteral("Invalid trace")) {}
};

// Distance between two colours, weighted for the eye: with the larger red value
// below 128, sqrt(2 dR^2 + 4 dG^2 + 3 dB^2), otherwise sqrt(3 dR^2 + 4 dG^2 + 2 dB^2).
float ColorDistance(const TRGB& a, const TRGB& b);

class TBackgroundModule : public QObject {
    Q_OBJECT
public:
    static constexpr int kBackgroundLayer = 2;
    static constexpr int kTraceLayer = 3;
    static constexpr int kBrushLayer = 4;
    // Colour tolerance of the magic wand that finds the background.
    static constexpr int kWandTolerance = 15;

    explicit TBackgroundModule(QObject* owner = nullptr);
    ~TBackgroundModule() override;

    void Connect(platform::LayerView* WorkImgView);
    void Disconnect();
    platform::LayerView* WorkImgView() const;

    void SetBrush(TColor Color);
    void ShowBrush();
    void HideBrush();
    void ShowTrace();
    void ClearMask();
    void ClearTrace();
    // Finds the background region and its average colour; raises EInvalidTrace
    // (changing nothing but the selection) when the outline has a gap.
    void CleanBackground();
    void PrepareReplaceBackground();
    void PerformReplaceBackground(int Threshold, int Opacity);
    void BlurReplaceBackground(double Radius);
    void SetBackgroundColor(TColor Color);
    // Raises platform::IOError when the file cannot be read as a picture.
    void SetBackgroundPicture(const QString& FileName);
    void SetAvgBGColor(const TRGB& Color) { FBGAvgRGB = Color; }
    TRGB AvgBGColor() const { return FBGAvgRGB; }
    TColor BGColor() const { return FBGColor; }
    void Apply();

    // Removes the selection.
    void DeSelect() { FSelection = QImage(); }
    // The current selection mask (empty when nothing is selected).
    const QImage& Selection() const { return FSelection; }
    int BrushSize() const { return FBrushSize; }

    // Mouse hooks that take the view's mouse input while connected.
    void WorkImgViewMouseDown(Qt::MouseButtons Buttons, Qt::KeyboardModifiers Modifiers, const QPoint& ScreenPoint);
    void WorkImgViewMouseMove(Qt::MouseButtons Buttons, const QPoint& ScreenPoint);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    // The two newest saved states of the background layer (0 newest).
    class TwoStates {
    public:
        void clear() { m_count = 0; }
        void save(const platform::Bitmap& state);
        const platform::Bitmap& at(int position) const;
        bool isEmpty() const { return m_count == 0; }

    private:
        std::array<platform::Bitmap, 2> m_states;
        int m_count = 0;
    };

    bool connected() const;
    platform::Bitmap& layerBitmap(int index);
    void setCurrent(int index);
    void restoreBackground(int position);
    void saveBackgroundTwice();
    void paintDab(const QPoint& at);
    void eraseDab(const QPoint& at);

    QPointer<platform::LayerView> FWorkImgView;
    // The layers the connected view shows: the adjust module's.
    platform::LayerStack* FLayers = nullptr;
    int FStartX = 0;
    int FStartY = 0;
    int FLastX = 0;
    int FLastY = 0;
    TColor FBGColor = 0xFFFFFF;
    bool FWorkImgViewMouseTracking = false;
    TRGB FBGAvgRGB{255, 255, 255};
    int FBrushSize = 0;
    QImage FSelection;
    TwoStates FMaskStates;
};
