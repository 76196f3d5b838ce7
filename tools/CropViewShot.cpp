// Saves pictures of the crop view on a photograph, to look at how it draws.
//
//   CropViewShot <photo> <output-prefix> [<eyes.csv>]
//
// The photo goes through the automatic detection. With an eyes file (columns
// file, left_eye_x, left_eye_y, right_eye_x, right_eye_y, chin_x, chin_y in
// pixels of the photo) the lines are placed from its annotations instead, the
// head top and face sides estimated from the eye and chin positions. Writes
// <prefix>-normal.png (lines, crop frame, dimming), <prefix>-export.png (the
// photo the export cuts out of that crop) and <prefix>-eyes.png (the
// manual wizard with its crosses on both eyes), <prefix>-magnifier.png (the
// magnifier over the second eye) and <prefix>-preview.png
// (the sample portrait of the previews).
#include "tools/ToolSupport.h"
#include "engine/crop/ID.Export.h"
#include "engine/crop/ID.Frame.h"
#include "engine/crop/ID.Module.h"
#include "platform/views/LayerView.h"

#include <QApplication>
#include <QFile>
#include <QFileInfo>
#include <QImageReader>
#include <QMouseEvent>
#include <QTextStream>
#include <QWindow>
#include <cstdio>
#include <optional>
#include <typeinfo>

namespace {

using namespace tools;

QPoint OnScreen(const platform::LayerView& view, QPoint bitmap)
{
    return QPoint(int(view.xBmp2Scr(bitmap.x())), int(view.yBmp2Scr(bitmap.y())));
}

} // namespace

int main(int argc, char** argv)
{
    QApplication app(argc, argv);
    const QStringList args = app.arguments();
    if (args.size() < 3) {
        std::fprintf(stderr, "usage: CropViewShot <photo> <output-prefix> [<eyes.csv>]\n");
        return 2;
    }
    const QString photo = args[1];
    const QString prefix = args[2];

    TIDFrame frame;
    frame.resize(900, 900);
    frame.show();
    WaitExposed(frame);
    TIDModule& module = *frame.IDModule();
    module.SetIDInformation(PassportRuleWithFacialCheck());

    std::optional<Annotation> annotation;
    if (args.size() > 3) {
        annotation = ReadAnnotation(args[3], QFileInfo(photo).fileName());
        if (!annotation) {
            std::fprintf(stderr, "no annotation for %s in %s\n", qPrintable(photo), qPrintable(args[3]));
            return 1;
        }
    }
    try {
        frame.InitializeAuto(photo);
    } catch (const platform::Exception& error) {
        if (!annotation || module.IDPath().isEmpty()) {
            std::fprintf(stderr, "the crop view could not prepare %s (%s)\n", qPrintable(photo),
                         typeid(error).name());
            return 1;
        }
    }
    if (annotation) {
        const int loadedWidth = frame.ImageEnVect1->layers().layer(TIDModule::kPictureLayer).bitmap.width();
        const int fileWidth = QImageReader(photo).size().width();
        PlaceFromAnnotation(module, *annotation, double(loadedWidth) / fileWidth);
        frame.ImageEnVect1->fit();
    }
    frame.SetState(TIDFrameState::idfsNormal);
    if (!SaveWidget(frame, prefix + QStringLiteral("-normal.png")))
        return 1;
    // What the export holds, to compare with the crop frame's inside.
    if (!CroppedIDPhoto(module).toImage().save(prefix + QStringLiteral("-export.png")))
        return 1;

    // The manual wizard after the first eye click, the pointer on the second eye.
    const QPoint eye1 = module.Eye1;
    const QPoint eye2 = module.Eye2;
    frame.SetState(TIDFrameState::idfsRotation);
    frame.SetImgRotationAngle(0);
    frame.SetState(TIDFrameState::idfsLeftEyeSel);
    module.SetGuidelineDrawable(true);
    platform::LayerView magnifier;
    magnifier.resize(150, 150);
    magnifier.show();
    WaitExposed(magnifier);
    module.SetMagnifyImageView(&magnifier);
    platform::LayerView* view = frame.ImageEnVect1;
    SendMouse(view, QEvent::MouseButtonPress, OnScreen(*view, eye1));
    SendMouse(view, QEvent::MouseButtonRelease, OnScreen(*view, eye1));
    SendMouse(view, QEvent::MouseMove, OnScreen(*view, eye2));
    if (!SaveWidget(frame, prefix + QStringLiteral("-eyes.png")) ||
        !SaveWidget(magnifier, prefix + QStringLiteral("-magnifier.png")))
        return 1;
    module.SetMagnifyImageView(nullptr);

    // A small preview with the sample portrait and the default lines.
    TIDFrame preview;
    preview.resize(300, 330);
    preview.show();
    preview.IDModule()->SetIDInformation(PassportRuleWithFacialCheck());
    preview.SetState(TIDFrameState::idfsPreview);
    return SaveWidget(preview, prefix + QStringLiteral("-preview.png")) ? 0 : 1;
}
