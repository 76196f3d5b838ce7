#pragma once
// The crop editor view: the picture being cropped with its dimming mask, and
// over it the six guide lines, the red crop frame and the eye crosses. The user
// drags guide lines (kept a minimum distance apart) and, in the manual crop
// wizard, places the eyes, head top, chin and face sides by clicks. The frame
// owns the crop module and reports its state and the changed measures through
// four events.
#include "engine/crop/ID.ManualMarks.h"
#include "kit/Brisolt.Common.h"
#include "platform/imaging/Bitmap.h"

#include <QImage>
#include <QPointer>
#include <QWidget>

class QMouseEvent;
class QPainter;
class TIDModule;

namespace platform {
class LayerView;
}

class TIDFrame : public QWidget {
    Q_OBJECT
public:
    // Picking tolerance around a guide line, in screen pixels.
    static constexpr int kSelTollerance = 5;
    // Half the arm length of an eye cross, in screen pixels.
    static constexpr int kCrossArm = 25;
    // Minimum distance in picture pixels between dragged lines: main view and previews.
    static constexpr int kMinLineDistance = 50;
    static constexpr int kPreviewMinLineDistance = 100;
    // Largest side of a loaded picture, and of the sample portrait in the previews.
    static constexpr int kMaxPictureSide = 3000;
    static constexpr int kMaxPreviewSide = 280;

    explicit TIDFrame(QWidget* AOwner = nullptr);
    ~TIDFrame() override;

    // Loads a photograph and runs the automatic detection. The module's
    // exceptions (missing file or detector, detection failures) pass unchanged.
    void InitializeAuto(const QString& Path);
    // Shows the sample portrait with the default guide lines.
    void InitializePreview();

    TIDFrameState State() const { return FState; }
    // Acts on every call, also when the state does not change.
    void SetState(TIDFrameState Value);

    TColor Color() const { return FColor; }
    void SetColor(TColor Value);
    QString ApplicationPath() const { return FApplicationPath; }
    void SetApplicationPath(const QString& Value) { FApplicationPath = Value; }
    TFaceDetectionMethod FaceDetectionMethod() const { return FFaceDetectionMethod; }
    void SetFaceDetectionMethod(TFaceDetectionMethod Value);
    TIDModule* IDModule() const { return FIDModule; }
    // Stores the reference only; the module made by the constructor stays owned by the frame.
    void SetIDModule(TIDModule* Value) { FIDModule = Value; }
    // The picture layer's current turn in degrees (positive counter-clockwise),
    // whoever set it.
    double ImgRotationAngle() const;
    void SetImgRotationAngle(double Value);

    // Raise the measure events with the module's current values.
    void UpdateFacialArea();
    void UpdateHeadSize();
    void UpdateEyesDistance();

    TGuideLineType SelectedGuideLine() const { return FSelectedGuideLine; }
    bool MouseDownOnGuide() const { return FMouseDownOnGuide; }
    // The view's zoom factor as last stored by a paint or a pick.
    double ZoomFact() const { return FZoomFact; }

    TOnFacialAreaChange OnFacialAreaChange;
    TOnHeadSizeChange OnHeadSizeChange;
    TOnEyesDistanceChange OnEyesDistanceChange;
    TOnCropStateChange OnCropStateChange;
    // A click of the manual crop that cannot mark the face was refused; the
    // view still waits for the same point.
    TOnMarkRefused OnMarkRefused;

    platform::LayerView* const ImageEnVect1;
    // The sample portrait of the previews (256 x 280).
    const QImage PreviewImage;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
    // The height in device pixels of the screen the frame is on; bounds the
    // loaded picture's size, which is then the same at every display scale.
    virtual int ScreenHeight() const;

private:
    void ApplyModuleSettings(int maxPictureSide, int minLineDistance);

    void MouseDown(const QPoint& pointer);
    void MouseMove(const QPoint& pointer);
    void MouseUp();
    void PickGuideLine(const QPoint& pointer, bool press);
    void DragGuideLine(const QPoint& pointer);
    void FollowPointer(const QPoint& pointer, Qt::CursorShape cursor);
    bool ChecksFacialArea() const;

    // Screen position of a bitmap coordinate by the frame's own mapping with the stored zoom.
    int GuideScreenX(int bitmapX) const;
    int GuideScreenY(int bitmapY) const;

    void DrawBackBuffer(QPainter& canvas);
    void DrawOverhang(QPainter& canvas);
    // Fits the view to the picture and the crop frame around it.
    void ShowCropInView();
    void DrawGuideLine(QPainter& canvas, const TGuideLine& line, int x, int y);
    void DrawGuideLines(QPainter& canvas, int left, int right, int top, int bottom);
    void DrawCropFrame(QPainter& canvas, int penWidth);
    void DrawCross(QPainter& canvas, const QPoint& centre);
    void DrawWizardLines(QPainter& canvas);

    double FZoomFact = 0;
    TColor FColor = 0;
    QString FApplicationPath;
    TFaceDetectionMethod FFaceDetectionMethod = TFaceDetectionMethod::fdmTwoPoints;
    TGuideLineType FSelectedGuideLine = TGuideLineType::glNone;
    bool FMouseDownOnGuide = false;
    int FSelTollerance = kSelTollerance;
    TIDModule* FIDModule = nullptr;
    QPointer<TIDModule> FOwnModule;
    double FImgRotationAngle = 0;
    TIDFrameState FState = TIDFrameState::idfsNone;
    // What the export holds beyond the canvas, as last drawn: kept while
    // picture, turn, crop and zoom stay the same.
    struct TOverhangCache {
        qint64 canvasKey = 0, pictureKey = 0;
        double rotate = 0;
        QPointF pos, centre;
        platform::Bitmap shown;
        QRect crop;
        double zoom = 0;
        QImage image;
        QPoint overhang;
    } FOverhang;
};
