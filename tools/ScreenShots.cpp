// Saves pictures of the adjust view and of the printer and paper dialog, to
// look at how they draw.
//
//   ScreenShots <output-folder> [<photo>]
//
// The adjust view gets the photo (a portrait of the test faces unless one is
// given) as the work area gives it: the loaded picture, prepared by the crop
// view, as both the picture to adjust and its original, with a levels column
// beside it holding the histogram and the two level rulers. Writes
//   adjust-normal.png    the working view alone
//   adjust-healing.png   the healing brush on, its cursor over the face
//   adjust-toolbar.png   the tool bar of the last, twice as large
//   adjust-levels.png    the levels moved, the histogram following the picture
//   adjust-compare.png   the original and the adjusted picture side by side
//   adjust-unsharp.png   the screen with the unsharp list opened
//   print-roll.png       the dialog on the roll printer, "Auto size" chosen
//   print-office.png     the dialog on the office printer
//   print-printers.png   the screen with the printer list opened
//   print-none.png       the dialog with no printer installed
// The dialog runs on an in-memory printer list, never on the system's printers.
#include "engine/adjust/Adjust.Frame.h"
#include "engine/adjust/Adjust.Module.h"
#include "engine/crop/ID.Frame.h"
#include "engine/crop/ID.Module.h"
#include "engine/layout/Layout.Module.h"
#include "engine/layout/Layout.PrintDialog.h"
#include "kit/Corvadine.Interceptors.h"
#include "kit/SmartButton.h"
#include "platform/views/HistogramBox.h"
#include "platform/views/LayerView.h"
#include "platform/print/PrintBackend.h"
#include "platform/views/RulerBox.h"
#include "tools/ToolSupport.h"

#include <QApplication>
#include <QComboBox>
#include <QDir>
#include <QHBoxLayout>
#include <QLabel>
#include <QMouseEvent>
#include <QScreen>
#include <QVBoxLayout>
#include <QWindow>
#include <cstdio>
#include <typeinfo>

namespace {

using platform::FakePrintBackend;

void Settle(int milliseconds = 100)
{
    for (int waited = 0; waited < milliseconds; waited += 10)
        QApplication::processEvents(QEventLoop::AllEvents, 10);
}

void ClickButton(QWidget* button)
{
    const QPoint middle = button->rect().center();
    tools::SendMouse(button, QEvent::MouseButtonPress, middle);
    tools::SendMouse(button, QEvent::MouseButtonRelease, middle);
}

void WaitShown(QWidget& widget)
{
    tools::WaitExposed(widget);
    Settle();
}

bool Save(const QPixmap& picture, const QString& path)
{
    if (picture.save(path)) {
        std::printf("%s\n", qPrintable(path));
        return true;
    }
    std::fprintf(stderr, "cannot write %s\n", qPrintable(path));
    return false;
}

bool SaveWidget(QWidget& widget, const QString& path)
{
    Settle();
    return Save(widget.grab(), path);
}

// The whole screen, for what lies outside the window (an opened list).
bool SaveScreen(const QString& path)
{
    Settle(300);
    return Save(QGuiApplication::primaryScreen()->grabWindow(0), path);
}

// The picture and its original as the crop view holds them after loading a
// photo; a face the detection misses still leaves the picture loaded.
struct LoadedPicture {
    platform::Bitmap picture, original;
};

std::optional<LoadedPicture> LoadAsCropView(const QString& photo)
{
    TIDFrame cropView;
    cropView.resize(900, 900);
    TIDModule& module = *cropView.IDModule();
    module.SetIDInformation(tools::PassportRuleWithFacialCheck());
    try {
        cropView.InitializeAuto(photo);
    } catch (const platform::Exception& error) {
        if (module.IDPath().isEmpty()) {
            std::fprintf(stderr, "cannot load %s (%s)\n", qPrintable(photo), typeid(error).name());
            return std::nullopt;
        }
    }
    return LoadedPicture{module.IntermediateImage(), module.OriginalImage()};
}

// A stand-in for the work area's levels panel: only what the adjust module
// binds (histogram, input ruler, gradient with the output ruler) and their
// captions, in the work area's right-menu width.
struct LevelsColumn {
    QWidget* widget = nullptr;
    platform::HistogramBox* histogram = nullptr;
    platform::RulerBox* inputRuler = nullptr;
    platform::RulerBox* outputRuler = nullptr;
};

// A palette colour rather than a style sheet, which would pass on to the
// children and hide their own colours.
void Paint(QWidget* widget, const QColor& colour)
{
    widget->setAutoFillBackground(true);
    QPalette colours = widget->palette();
    colours.setColor(QPalette::Window, colour);
    widget->setPalette(colours);
}

QLabel* ColumnCaption(const QString& text, QWidget* parent)
{
    auto* label = new QLabel(text, parent);
    label->setStyleSheet(QStringLiteral("color: #CDCDCD; font-size: 13px;"));
    return label;
}

QHBoxLayout* EndLabels(const QString& low, const QString& high, QWidget* parent)
{
    auto* row = new QHBoxLayout;
    row->addWidget(ColumnCaption(low, parent));
    row->addStretch(1);
    row->addWidget(ColumnCaption(high, parent));
    return row;
}

LevelsColumn BuildLevelsColumn(QWidget* parent)
{
    LevelsColumn column;
    column.widget = new QWidget(parent);
    column.widget->setFixedWidth(300);
    Paint(column.widget, QColor(0x43, 0x43, 0x43));
    auto* layout = new QVBoxLayout(column.widget);
    layout->setContentsMargins(20, 16, 20, 16);
    layout->setSpacing(4);
    layout->addWidget(ColumnCaption(QStringLiteral("Gray levels"), column.widget));
    column.histogram = new platform::HistogramBox(column.widget);
    column.histogram->setFixedHeight(120);
    column.histogram->setScale(platform::HistogramBox::Scale::LinearClipped);
    layout->addWidget(column.histogram);
    column.inputRuler = new platform::RulerBox(column.widget);
    layout->addWidget(column.inputRuler);
    layout->addLayout(EndLabels(QStringLiteral("0"), QStringLiteral("255"), column.widget));
    layout->addSpacing(12);
    layout->addWidget(ColumnCaption(QStringLiteral("Output levels"), column.widget));
    column.outputRuler = new platform::RulerBox(column.widget);
    column.outputRuler->setFixedHeight(32);
    column.outputRuler->setGradient(Qt::black, Qt::white);
    layout->addWidget(column.outputRuler);
    layout->addLayout(EndLabels(QStringLiteral("0"), QStringLiteral("255"), column.widget));
    layout->addStretch(1);
    for (platform::RulerBox* ruler : {column.inputRuler, column.outputRuler}) {
        ruler->setRange(0, 255);
        ruler->setFitInView(true);
        ruler->setBackgroundColor(QColor(0x43, 0x43, 0x43));
    }
    // The bars line up with the ruler's range, which keeps a grip's half width
    // from both edges.
    const int inset = platform::RulerBox::kGripHalfWidth;
    column.histogram->setContentsMargins(inset, 0, inset + 1, 0);
    return column;
}

void SendMouseMove(QWidget* target, const QPoint& at)
{
    QMouseEvent move(QEvent::MouseMove, QPointF(at), target->mapToGlobal(QPointF(at)), Qt::NoButton, Qt::NoButton,
                     Qt::NoModifier);
    QApplication::sendEvent(target, &move);
}

bool ShootAdjustView(const QString& photo, const QDir& out)
{
    const std::optional<LoadedPicture> loaded = LoadAsCropView(photo);
    if (!loaded)
        return false;

    QWidget host;
    host.resize(1590, 640);
    auto* row = new QHBoxLayout(&host);
    row->setContentsMargins(0, 0, 0, 0);
    row->setSpacing(0);
    auto* frame = new TAdjustFrame(&host);
    row->addWidget(frame, 1);
    const LevelsColumn levels = BuildLevelsColumn(&host);
    row->addWidget(levels.widget);
    host.show();
    WaitShown(host);

    // Entering the adjust step, in the work area's order.
    TAdjustModule& module = *frame->Module;
    frame->Reset();
    module.AddImage(loaded->picture, loaded->original);
    module.SetHistogramBox(levels.histogram);
    module.SetHistoRulerBox(levels.inputRuler);
    module.SetOutputLRulerBox(levels.outputRuler);
    module.InitilizeFilters();
    frame->FitInBtnClick();
    bool saved = SaveWidget(host, out.filePath(QStringLiteral("adjust-normal.png")));

    ClickButton(frame->HealingBrushBtn);
    for (int i = 0; i < 12; ++i)
        ClickButton(frame->BrushSizeUpBtn);
    ClickButton(frame->RangeSizeDwnBtn);
    platform::LayerView& view = *frame->IEVect;
    const QPoint face(int(view.xBmp2Scr(loaded->picture.width() / 2.0)),
                      int(view.yBmp2Scr(loaded->picture.height() * 0.4)));
    SendMouseMove(&view, face);
    saved = SaveWidget(host, out.filePath(QStringLiteral("adjust-healing.png"))) && saved;
    const QPixmap bar = frame->TopPanel->grab();
    saved = Save(bar.scaled(bar.size() * 2), out.filePath(QStringLiteral("adjust-toolbar.png"))) && saved;
    ClickButton(frame->HealingBrushBtn);
    SendMouseMove(&view, face);

    module.SetLevelDownValue(TRGB{40, 40, 40});
    module.SetLevelUpValue(TRGB{210, 210, 210});
    module.SetOutputLevelDownValue(20);
    module.SetOutputLevelUpValue(235);
    module.InitilizeFilters();
    saved = SaveWidget(host, out.filePath(QStringLiteral("adjust-levels.png"))) && saved;

    frame->SetCompareOriginal(true);
    saved = SaveWidget(host, out.filePath(QStringLiteral("adjust-compare.png"))) && saved;

    frame->UnsharpComboBox->showPopup();
    saved = SaveScreen(out.filePath(QStringLiteral("adjust-unsharp.png"))) && saved;
    frame->UnsharpComboBox->hidePopup();
    return saved;
}

std::vector<FakePrintBackend::FakePrinter> Printers()
{
    const FakePrintBackend::FakePaper a4{{9, QStringLiteral("A4")}, {210, 297}};
    const FakePrintBackend::FakePaper a5{{11, QStringLiteral("A5")}, {148, 210}};
    const FakePrintBackend::FakePaper letter{{1, QStringLiteral("Letter")}, {215.9, 279.4}};
    const FakePrintBackend::FakePaper roll4x6{{300, QStringLiteral("4x6 (102 x 152 mm)")}, {102, 152}};
    const FakePrintBackend::FakePaper roll5x7{{301, QStringLiteral("5x7 (127 x 178 mm)")}, {127, 178}};
    const FakePrintBackend::FakePaper custom{{platform::PrintBackend::kCustomPaperId, QStringLiteral("Custom")},
                                             {0, 0}};
    return {
        {QStringLiteral("Office Laser MFP 4200 (second floor, next to the reception desk)"), {a4, a5, letter}, 9},
        {QStringLiteral("Samsung SL-D700"), {roll4x6, roll5x7, custom}, 300},
    };
}

bool ShootPrintDialog(const QDir& out)
{
    auto* backend = new FakePrintBackend(Printers());
    std::unique_ptr<platform::PrintBackend> previous =
        platform::SetPrinter(std::unique_ptr<platform::PrintBackend>(backend));
    backend->setCurrentIndex(0);

    // The dialog sits over the work area's window, as when printing.
    QWidget owner;
    Paint(&owner, QColor(0x80, 0x80, 0x80));
    owner.resize(900, 560);
    owner.show();
    WaitShown(owner);

    TLayoutModule module;
    bool saved = true;
    {
        TPrintDialog dialog(&owner);
        dialog.SetModule(&module);
        dialog.SetSelectedPrinter(QStringLiteral("Samsung SL-D700"));
        dialog.SetSelectedPaper(QString());
        dialog.show();
        WaitShown(dialog);
        saved = SaveWidget(dialog, out.filePath(QStringLiteral("print-roll.png")));

        dialog.SetSelectedPrinter(backend->printerNames().at(0));
        dialog.SetSelectedPaper(QStringLiteral("A4"));
        saved = SaveWidget(dialog, out.filePath(QStringLiteral("print-office.png"))) && saved;

        dialog.PrinterComboBox->showPopup();
        saved = SaveScreen(out.filePath(QStringLiteral("print-printers.png"))) && saved;
        dialog.PrinterComboBox->hidePopup();
    }

    platform::SetPrinter(std::make_unique<FakePrintBackend>(std::vector<FakePrintBackend::FakePrinter>{}));
    {
        TPrintDialog dialog(&owner);
        dialog.SetModule(&module);
        dialog.show();
        WaitShown(dialog);
        saved = SaveWidget(dialog, out.filePath(QStringLiteral("print-none.png"))) && saved;
    }
    platform::SetPrinter(std::move(previous));
    return saved;
}

} // namespace

int main(int argc, char** argv)
{
    QApplication app(argc, argv);
    const QStringList args = app.arguments();
    if (args.size() < 2) {
        std::fprintf(stderr, "usage: ScreenShots <output-folder> [<photo>]\n");
        return 2;
    }
    const QDir out(args[1]);
    if (!QDir().mkpath(out.path())) {
        std::fprintf(stderr, "cannot create %s\n", qPrintable(out.path()));
        return 1;
    }
    const QString photo = args.size() > 2
                              ? args[2]
                              : QStringLiteral(VORLANE_SOURCE_DIR "/tests/fixtures/faces/london_001.jpg");
    const bool adjustSaved = ShootAdjustView(photo, out);
    const bool printSaved = ShootPrintDialog(out);
    return adjustSaved && printSaved ? 0 : 1;
}
