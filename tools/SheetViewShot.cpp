// Saves pictures of the sheet view with eight copies of a cropped portrait, to
// look at how it draws.
//
//   SheetViewShot <photo> <output-prefix> [<eyes.csv>]
//
// The portrait is cropped to a 35 x 45 mm passport photo at 300 dpi: from the
// automatic detection, or, with an eyes file (columns file, left_eye_x,
// left_eye_y, right_eye_x, right_eye_y, chin_x, chin_y in pixels of the photo),
// from its annotations. Writes <prefix>-sheet.png (the arranged sheet with the
// rulers and the pointer's grips) and <prefix>-manual.png (arranged by hand: a
// copy moved, the label strip selected and turned).
#include "tools/ToolSupport.h"
#include "engine/rules/Brisolt.RulesDatabase.h"
#include "engine/crop/ID.Frame.h"
#include "engine/crop/ID.Module.h"
#include "engine/layout/Layout.Frame.h"
#include "engine/layout/Layout.Handoff.h"
#include "engine/layout/Layout.Module.h"
#include "kit/SmartButton.h"
#include "platform/data/Database.h"
#include "platform/views/LayerInteraction.h"
#include "platform/views/LayerView.h"

#include <QApplication>
#include <QFile>
#include <QFileInfo>
#include <QImageReader>
#include <QMouseEvent>
#include <QTemporaryDir>
#include <QTextStream>
#include <QWindow>
#include <cstdio>
#include <optional>
#include <typeinfo>

namespace {

using namespace tools;

// The portrait in the crop module, cropped to the passport photo (413 x 531 at
// 300 dpi) without any view; false when it has no crop.
bool CropPortrait(TIDModule& module, const QString& photo, const std::optional<Annotation>& annotation)
{
    ApplyCropViewSettings(module);
    module.SetImagePixelMaxSize(TIDFrame::kMaxPictureSide);
    module.SetEyesGLMinPixDistance(TIDFrame::kMinLineDistance);
    module.SetIDInformation(PassportRuleWithFacialCheck());
    try {
        module.LoadImageIDFromFile(photo);
        module.CheckIEVisionDLL();
        module.AutoDetect();
    } catch (const platform::Exception& error) {
        if (!annotation || module.IDPath().isEmpty()) {
            std::fprintf(stderr, "no crop for %s (%s)\n", qPrintable(photo), typeid(error).name());
            return false;
        }
    }
    if (annotation) {
        const int loadedWidth = module.Layers().layer(TIDModule::kPictureLayer).bitmap.width();
        PlaceFromAnnotation(module, *annotation, double(loadedWidth) / QImageReader(photo).size().width());
    }
    module.UpdateMask();
    return true;
}

void Drag(QWidget* target, const QPointF& from, const QPointF& to)
{
    SendMouse(target, QEvent::MouseButtonPress, from);
    SendMouse(target, QEvent::MouseMove, to);
    SendMouse(target, QEvent::MouseButtonRelease, to);
}

} // namespace

int main(int argc, char** argv)
{
    QApplication app(argc, argv);
    const QStringList args = app.arguments();
    if (args.size() < 3) {
        std::fprintf(stderr, "usage: SheetViewShot <photo> <output-prefix> [<eyes.csv>]\n");
        return 2;
    }
    const QString photoPath = args[1];
    const QString prefix = args[2];
    std::optional<Annotation> annotation;
    if (args.size() > 3) {
        annotation = ReadAnnotation(args[3], QFileInfo(photoPath).fileName());
        if (!annotation) {
            std::fprintf(stderr, "no annotation for %s in %s\n", qPrintable(photoPath), qPrintable(args[3]));
            return 1;
        }
    }
    TIDModule crop;
    if (!CropPortrait(crop, photoPath, annotation))
        return 1;

    QTemporaryDir dir;
    const QString databasePath = dir.filePath(QString::fromLatin1(kRulesDatabaseFileName));
    CreateRulesDatabaseFile(databasePath, TRulesDatabaseContent::rdcStarterRules);
    const platform::Database database = platform::Database::Open(databasePath);

    TLayoutFrame frame;
    frame.resize(1000, 760);
    frame.show();
    WaitExposed(frame);
    TLayoutModule& module = *frame.Module;
    module.SetFDDBConnection(database);
    QStringList bands;
    module.GetBands(bands);
    const int band152 = int(bands.indexOf(QStringLiteral("152")));
    module.Initialize(2, 8, std::max(band152, 0));
    if (!GivePhotoToLayout(crop, module))
        return 1;
    module.SetIDPath(photoPath);
    module.SetLabelBoxEnabled(true);
    module.SetLabelBoxPict(true);
    module.SetPrintMarkUp(TPrintMarkUp::pmuLine);
    module.SetPaperMarginsTB(3);
    module.SetHorizGap(2);
    module.SetPaperMarginsLR(4);
    platform::LayerView& view = *frame.LayoutIEVect;
    SendMouse(&view, QEvent::MouseMove, view.bitmapToScreen(QPointF(600, 900)));
    if (!SaveWidget(frame, prefix + QStringLiteral("-sheet.png")))
        return 1;

    const QPointF toggle = frame.ArrangeManuallyCB->rect().center();
    SendMouse(frame.ArrangeManuallyCB, QEvent::MouseButtonPress, toggle);
    SendMouse(frame.ArrangeManuallyCB, QEvent::MouseButtonRelease, toggle);
    const QPointF copy = view.bitmapToScreen(QPointF(200, 300));
    Drag(&view, copy, copy + QPointF(40, 25));
    const int strip = view.layers().count() - 1;
    const QPointF stripCentre = frame.LayoutInteraction->turningCentre(strip);
    SendMouse(&view, QEvent::MouseButtonPress, stripCentre);
    SendMouse(&view, QEvent::MouseButtonRelease, stripCentre);
    const QPointF corner = frame.LayoutInteraction->layerOutline(strip).at(1);
    Drag(&view, corner, corner + QPointF(0, -30));
    return SaveWidget(frame, prefix + QStringLiteral("-manual.png")) ? 0 : 1;
}
