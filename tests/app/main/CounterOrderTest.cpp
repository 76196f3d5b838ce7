// A photo counter's whole order, driven through the program's own windows as
// a user drives them: the program starts on an empty data folder, the rules
// selector chooses a 35 x 45 mm passport, the folder tree and "Load images"
// bring the portraits, a double-click crops one, a slider adjusts it, the
// stored 152 mm layout puts eight copies on the band, the sheet is printed on
// a real CUPS queue and the photo and the sheet are exported; after a restart
// the rule, the layout and the settings are as they were left. A second order
// finishes a picture whose detection fails through the crop wizard by clicks.
//
// The checks are the counter's: the exported photo measured with the
// program's own detection, the files' sizes and resolutions, the printed page
// and the copies on it.
//
// With VORLANE_SCREENSHOT_DIR set (under Xvfb: QT_QPA_PLATFORM=xcb), each step
// is also saved there as a picture.
#include "CounterDesk.h"

#include "app/workarea/Brisolt.AdjustPage.h"
#include "app/workarea/Brisolt.CropPage.h"
#include "app/workarea/Brisolt.Frame.h"
#include "app/workarea/Brisolt.SourcesPanel.h"
#include "app/workarea/Brisolt.LayoutPage.h"
#include "app/export/ExportID.Form.h"
#include "app/rules/ID.Management.Form.h"
#include "app/rules/ID.Management.NumberEdit.h"
#include "engine/crop/ID.Export.h"
#include "engine/crop/ID.Frame.h"
#include "engine/crop/ID.Module.h"
#include "engine/layout/Layout.Frame.h"
#include "engine/layout/Layout.Module.h"
#include "engine/layout/Layout.PrintDialog.h"
#include "engine/layout/PdfProbe.h"
#include "engine/rules/Brisolt.Module.h"
#include "engine/rules/Brisolt.ThumbnailView.h"
#include "kit/Brisolt.Lang.h"
#include "kit/Corvadine.Dialogs.h"
#include "kit/Corvadine.Interceptors.h"
#include "kit/Morvex.SmartSplitView.h"
#include "kit/SmartButton.h"
#include "platform/print/PrintBackend.h"
#include "platform/shell/FolderTree.h"
#include "platform/views/LayerView.h"
#include "support/Named.h"
#include "support/DataHome.h"
#include "support/JpegProbe.h"
#include "support/PrivateCupsd.h"
#include "support/TestSupport.h"

#include <QDir>
#include <QFile>
#include <QImageReader>
#include <QLineEdit>
#include <QPainter>
#include <QStackedWidget>
#include <QTemporaryDir>
#include <QTest>
#include <gtest/gtest.h>
#include <cmath>

namespace {

using namespace counterdesk;
using S = TPassportModuleState;

const QString kCountry = QStringLiteral("Germany");
const QString kDocument = QStringLiteral("Passport");
const QString kLayout = QStringLiteral("Band 152 mm - 8 photos");
const QString kQueue = QStringLiteral("Vorlane-Counter-SL-D700");
constexpr double kMM = 300 / 25.4; // pixels per millimetre at the rule's 300 dpi

// A roll printer on a private CUPS queue; empty reason when it runs. Its
// PDF files land in a folder of its own: cups-pdf reads the configuration
// named after the device of the queue, which this printer writes and removes.
struct CounterPrinter {
    CounterPrinter()
    {
        reason = cupsd.start();
        if (!reason.isEmpty())
            return;
        const QString device = QStringLiteral("vorlane-counter-%1").arg(QCoreApplication::applicationPid());
        configuration.setFileName(QStringLiteral("/etc/cups/cups-pdf-%1.conf").arg(device));
        if (!configuration.open(QIODevice::WriteOnly)) {
            reason = configuration.errorString();
            return;
        }
        configuration.write(QStringLiteral("Out %1\nGrp lpadmin\n").arg(pdfFolder.path()).toLocal8Bit());
        configuration.close();
        reason = cupsd.addCupsPdfQueue(kQueue, QStringLiteral("cups-pdf:/") + device);
        if (!reason.isEmpty())
            return;
        previous = platform::SetPrinter(std::make_unique<platform::QtPrintBackend>());
    }
    ~CounterPrinter()
    {
        configuration.remove();
        if (previous)
            platform::SetPrinter(std::move(previous));
    }
    // The PDF files printed on the queue.
    QStringList printed() const
    {
        QStringList files;
        for (const QString& file : testsupport::PdfFiles(pdfFolder.path()))
            files << QDir(pdfFolder.path()).filePath(file);
        return files;
    }

    QTemporaryDir pdfFolder;
    QFile configuration;
    testsupport::PrivateCupsd cupsd;
    QString reason;
    std::unique_ptr<platform::PrintBackend> previous;
};

// The rows of the crown, the eyes and the chin that the program's detection
// finds in a photo file.
struct Measured {
    bool found = false;
    double crown = 0, eyes = 0, chin = 0, eyeTilt = 0;
};

Measured MeasureWithDetection(const QString& file)
{
    TIDModule module;
    ApplyCropViewSettings(module);
    module.SetImagePixelMaxSize(3000);
    module.LoadImageIDFromFile(file);
    module.CheckIEVisionDLL();
    Measured measured;
    try {
        measured.found = module.AutoDetect();
    } catch (const std::exception&) {
        return measured;
    }
    measured.crown = module.HeadTopGL.PosY;
    measured.chin = module.HeadBottomGL.PosY;
    measured.eyes = module.EyesGL.PosY;
    measured.eyeTilt = std::abs(module.Eye1.y() - module.Eye2.y());
    return measured;
}

double MeanGrey(const QImage& picture)
{
    double sum = 0;
    for (int y = 0; y < picture.height(); ++y)
        for (int x = 0; x < picture.width(); ++x)
            sum += qGray(picture.pixel(x, y));
    return sum / std::max<qint64>(1, qint64(picture.width()) * picture.height());
}

// Where the crop step put the detected eye line, as a row of the photo.
double EyeRowInPhoto(const TIDModule& crop, int photoHeight)
{
    const QRect cut = crop.LastMaskRect();
    return (crop.EyesGL.PosY - cut.top()) * double(photoHeight) / cut.height();
}

// The copies on a printed page: the separate areas of ink, each with its box,
// on the page rendered at dpi; specks smaller than a tenth of a photo are left out.
QList<QRect> CopiesOnPage(const QImage& page, double minimumArea)
{
    const QImage grey = page.convertToFormat(QImage::Format_Grayscale8);
    std::vector<uchar> seen(size_t(grey.width() * grey.height()), 0);
    auto ink = [&](int x, int y) { return grey.constScanLine(y)[x] < 235; };
    QList<QRect> copies;
    for (int y = 0; y < grey.height(); ++y)
        for (int x = 0; x < grey.width(); ++x) {
            if (seen[size_t(y * grey.width() + x)] || !ink(x, y))
                continue;
            QRect box;
            std::vector<QPoint> todo{{x, y}};
            seen[size_t(y * grey.width() + x)] = 1;
            qint64 area = 0;
            while (!todo.empty()) {
                const QPoint p = todo.back();
                todo.pop_back();
                ++area;
                box |= QRect(p, QSize(1, 1));
                for (const QPoint step : {QPoint(1, 0), QPoint(-1, 0), QPoint(0, 1), QPoint(0, -1)}) {
                    const QPoint n = p + step;
                    if (n.x() < 0 || n.y() < 0 || n.x() >= grey.width() || n.y() >= grey.height())
                        continue;
                    uchar& mark = seen[size_t(n.y() * grey.width() + n.x())];
                    if (!mark && ink(n.x(), n.y())) {
                        mark = 1;
                        todo.push_back(n);
                    }
                }
            }
            if (area >= minimumArea)
                copies << box;
        }
    return copies;
}

// The annotated points of a fixture portrait (eyes.csv, crowns.csv).
struct Landmarks {
    QPointF leftEye, rightEye, chin, crown;
};

Landmarks ReadLandmarks(const QString& name)
{
    auto line = [&](const QString& table) {
        QFile file(testsupport::facesFixturePath(table));
        EXPECT_TRUE(file.open(QIODevice::ReadOnly | QIODevice::Text));
        for (const QString& row : QString::fromUtf8(file.readAll()).split(QLatin1Char('\n'))) {
            if (row.startsWith(name + QLatin1Char(',')))
                return row.split(QLatin1Char(','));
        }
        return QStringList();
    };
    const QStringList eyes = line(QStringLiteral("eyes.csv"));
    const QStringList crown = line(QStringLiteral("crowns.csv"));
    if (eyes.size() < 7 || crown.size() < 3)
        return {};
    auto at = [](const QStringList& row, int i) { return QPointF(row[i].toDouble(), row[i + 1].toDouble()); };
    return {at(eyes, 1), at(eyes, 3), at(eyes, 5), at(crown, 1)};
}

// A portrait the detection cannot crop: its eyes hidden under blue bars. Small
// red marks at the crown and the chin show in the photo where they went.
QString HideEyes(const QString& fixture, const Landmarks& points, const QString& target)
{
    QImage picture(testsupport::facesFixturePath(fixture));
    QPainter painter(&picture);
    const double barWidth = (points.rightEye.x() - points.leftEye.x()) * 0.8;
    for (const QPointF eye : {points.leftEye, points.rightEye})
        painter.fillRect(QRectF(eye.x() - barWidth / 2, eye.y() - 40, barWidth, 80), QColor(0, 0, 255));
    for (const QPointF mark : {points.crown, points.chin})
        painter.fillRect(QRectF(mark.x() - 8, mark.y() - 8, 16, 16), QColor(255, 0, 0));
    painter.end();
    picture.save(target, "JPEG", 95);
    return target;
}

// The middle row of the pixels of one pure colour in a photo; -1 when none.
double RowOf(const QImage& photo, QRgb colour)
{
    double sum = 0;
    int count = 0;
    for (int y = 0; y < photo.height(); ++y)
        for (int x = 0; x < photo.width(); ++x) {
            const QRgb p = photo.pixel(x, y);
            if (std::abs(qRed(p) - qRed(colour)) < 60 && std::abs(qGreen(p) - qGreen(colour)) < 60
                && std::abs(qBlue(p) - qBlue(colour)) < 60) {
                sum += y;
                ++count;
            }
        }
    return count ? sum / count : -1;
}

class CounterOrder : public testing::Test {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(pictures.isValid());
        ASSERT_TRUE(out.isValid());
        answers = std::make_unique<MessageAnswers>(mrYes);
    }

    QString copyPortrait(const QString& name)
    {
        const QString target = pictures.filePath(name);
        EXPECT_TRUE(QFile::copy(testsupport::facesFixturePath(name), target));
        return target;
    }

    // The first start on an empty data folder: the rules selector opens by
    // itself, and the passport is chosen there by clicks.
    void startAndChooseTheRule()
    {
        ModalWatch selector;
        selector.when<TIDManagementForm>([this](TIDManagementForm& form) {
            Shot(&form, "rules-selector");
            EXPECT_TRUE(ChooseInList(form.CountriesCB, kCountry));
            EXPECT_TRUE(ClickGridLine(form.IDAvailableGrid, 1, kDocument));
            Shot(&form, "rules-selector-chosen");
            Click(form.SelectIDBtn);
        });
        program = std::make_unique<Program>();
        ASSERT_TRUE(program->shown);
        ASSERT_TRUE(QTest::qWaitFor([&] { return selector.done(); }, 20000)) << "the rules selector did not open";
        ASSERT_TRUE(QTest::qWaitFor([&] { return area().IDInfo().ID > 0; }, 5000));
        Shot(program->window(), "rule-chosen");
    }

    // The left column: the hard disk, the folder picked in its tree, "Load images".
    void loadThePictures()
    {
        if (!testsupport::Named<TSmartButton>(area().SourcesPanel(), "HDDSrcBtn")->Down())
            Click(testsupport::Named<TSmartButton>(area().SourcesPanel(), "HDDSrcBtn"));
        ASSERT_TRUE(PickFolder(area().SourcesPanel()->PathShellTree(), pictures.path()));
        Click(testsupport::Named<TButton>(area().SourcesPanel(), "LoadImageBtn"));
        ASSERT_TRUE(QTest::qWaitFor([&] { return area().SourcesPanel()->MView()->imageCount() > 0 && !area().Busy(); }, 10000));
        Shot(program->window(), "pictures-loaded");
    }

    void doubleClickPicture(const QString& name)
    {
        ASSERT_TRUE(DoubleClickThumbnail(area().SourcesPanel()->MView(), name));
        ASSERT_TRUE(QTest::qWaitFor([&] { return !area().Busy(); }, 20000));
    }

    // The adjust step: the brightness panel opened and its slider moved.
    void adjustBrightness()
    {
        Click(testsupport::Named<TSmartButton>(area(), "EditBtn"));
        ASSERT_EQ(area().State(), S::pmsEdit);
        if (!testsupport::Named<TSmartButton>(area().AdjustPage(), "BrigContrBtn")->Down())
            Click(testsupport::Named<TSmartButton>(area().AdjustPage(), "BrigContrBtn"));
        const int before = testsupport::Named<TTrackBar>(area().AdjustPage(), "BrigTrackBar")->value();
        testsupport::Named<TTrackBar>(area().AdjustPage(), "BrigTrackBar")->setFocus();
        QTest::keyClick(testsupport::Named<TTrackBar>(area().AdjustPage(), "BrigTrackBar"), Qt::Key_PageUp);
        ASSERT_GT(testsupport::Named<TTrackBar>(area().AdjustPage(), "BrigTrackBar")->value(), before);
        brightness = testsupport::Named<TTrackBar>(area().AdjustPage(), "BrigTrackBar")->value();
        EXPECT_EQ(testsupport::Named<QLabel>(area().AdjustPage(), "BrigValueLabel")->text(), QString::number(brightness));
        Shot(program->window(), "adjusted");
    }

    // The layout step with the stored 152 mm band layout chosen in its list.
    void layOutEightCopies()
    {
        Click(testsupport::Named<TSmartButton>(area(), "LayoutBtn"));
        ASSERT_TRUE(QTest::qWaitFor([&] { return !area().Busy() && !area().LayoutPage()->OpenLayoutTimer()->isActive(); }, 20000));
        ASSERT_EQ(area().State(), S::pmsProduce);
        ASSERT_TRUE(ChooseInList(testsupport::Named<TComboBox>(area().LayoutPage(), "LayoutNameCB"), kLayout));
        EXPECT_EQ(testsupport::Named<TNumberEdit>(area().LayoutPage(), "NumberOfPhotos")->text(), QStringLiteral("8"));
        EXPECT_TRUE(testsupport::Named<TComboBox>(area().LayoutPage(), "BandSizeCB")->currentText().contains(QStringLiteral("152")));
        EXPECT_EQ(area().LayoutPage()->LayoutFrame1()->Module->NumOfIds(), 8);
        Shot(program->window(), "layout");
    }

    void exportPhotoAndSheet()
    {
        ModalWatch exporter;
        exporter.when<TExportIDForm>([this](TExportIDForm& dialog) {
            TypeInto(dialog.PathEdit, out.path());
            proposedName = dialog.FileNameEdit->text();
            Shot(&dialog, "export-dialog");
            Click(dialog.ConfirmBtn);
        });
        Click(testsupport::Named<TButton>(area().LayoutPage(), "ExportLayoutBtn"));
        ASSERT_TRUE(exporter.done());
    }

    void exitByTheMainMenu()
    {
        Click(area().MenuBtn());
        ASSERT_TRUE(QTest::qWaitFor([&] { return program->form->MainMenuSplitView()->Opened(); }, 5000));
        Shot(program->window(), "main-menu");
        Click(program->form->MainMenuExitBtn());
        ASSERT_TRUE(QTest::qWaitFor([&] { return !program->form->isVisible(); }, 5000));
        program.reset();
    }

    TBrisoltFrame& area() const { return *program->form->BrisoltFrame(); }

    ScopedDataHome home;
    QTemporaryDir pictures;
    QTemporaryDir out;
    std::unique_ptr<MessageAnswers> answers;
    std::unique_ptr<Program> program;
    int brightness = 0;
    QString proposedName;
};

} // namespace

TEST_F(CounterOrder, PassportFromDetectionToPrintAndExportThenTheSameAfterARestart)
{
    CounterPrinter printer;
    copyPortrait(QStringLiteral("london_002.jpg"));
    copyPortrait(QStringLiteral("london_003.jpg"));
    startAndChooseTheRule();
    const TIDInformation rule = area().IDInfo();
    EXPECT_EQ(rule.Name, kDocument);
    EXPECT_EQ(rule.Width, 35);
    EXPECT_EQ(rule.Height, 45);
    loadThePictures();
    EXPECT_EQ(area().SourcesPanel()->MView()->imageCount(), 2);

    doubleClickPicture(QStringLiteral("london_002.jpg"));
    ASSERT_EQ(area().State(), S::pmsCrop);
    EXPECT_TRUE(answers->asked.isEmpty()) << answers->asked.join("; ").toStdString();
    Shot(program->window(), "cropped");
    const QSize photoSize = IDCardPixelSize(rule);
    const double eyeRow = EyeRowInPhoto(*area().IDFrame()->IDModule(), photoSize.height());
    const double greyBeforeAdjusting = MeanGrey(CroppedIDPhoto(*area().IDFrame()->IDModule()).rgb());

    adjustBrightness();
    layOutEightCopies();

    if (printer.reason.isEmpty()) {
        ModalWatch printing;
        printing.when<TPrintDialog>([](TPrintDialog& dialog) {
            EXPECT_TRUE(ChooseInList(dialog.PrinterComboBox, kQueue));
            Shot(&dialog, "print-dialog");
            Click(dialog.ConfirmBtn);
        });
        Click(testsupport::Named<TButton>(area().LayoutPage(), "PrintBtn"));
        ASSERT_TRUE(printing.done());
        ASSERT_TRUE(printer.cupsd.waitForIdleQueue(kQueue, 60000)) << printer.cupsd.errorLog().toStdString();
    }
    exportPhotoAndSheet();
    EXPECT_EQ(proposedName, QStringLiteral("Order#0001"));
    EXPECT_TRUE(answers->asked.isEmpty()) << answers->asked.join("; ").toStdString();

    // The photo: the rule's pixels and resolution, the head where the rule
    // puts it and the eyes where the crop put them, as the detection finds them.
    const QString photoFile = out.filePath(QStringLiteral("Order#0001-single.jpg"));
    const testsupport::JpegFacts photo = testsupport::ProbeJpeg(photoFile);
    ASSERT_TRUE(photo.readable) << photo.error.toStdString();
    EXPECT_EQ(photo.pixels.size(), photoSize);
    EXPECT_EQ(photo.densityUnit, 1);
    EXPECT_EQ(photo.xDensity, 300);
    EXPECT_EQ(photo.yDensity, 300);
    const Measured measured = MeasureWithDetection(photoFile);
    ASSERT_TRUE(measured.found);
    EXPECT_NEAR(measured.crown / kMM, rule.TopMargin, 1.0);
    EXPECT_NEAR((measured.chin - measured.crown) / kMM, rule.HeadSize, 1.0);
    EXPECT_NEAR((photo.pixels.height() - measured.chin) / kMM, rule.BottomMargin, 1.0);
    EXPECT_NEAR(measured.eyes / kMM, eyeRow / kMM, 1.0);
    EXPECT_LT(measured.eyeTilt / kMM, 1.0) << "the eyes lie level";
    EXPECT_GT(MeanGrey(photo.pixels), greyBeforeAdjusting + 0.4 * brightness) << "the brighter picture is exported";

    // The sheet: eight copies on the 152 mm band, 6 + 4 x 35 + 3 x 4 + 6 = 164 mm long.
    const testsupport::JpegFacts sheet = testsupport::ProbeJpeg(out.filePath(QStringLiteral("Order#0001-multi.jpg")));
    ASSERT_TRUE(sheet.readable) << sheet.error.toStdString();
    EXPECT_EQ(sheet.xDensity, 300);
    const QSizeF sheetMM = QSizeF(sheet.pixels.size()) / kMM;
    const QSizeF bandAcross = sheetMM.width() > sheetMM.height() ? sheetMM : sheetMM.transposed();
    EXPECT_NEAR(bandAcross.width(), 164, 0.5);
    EXPECT_NEAR(bandAcross.height(), 152, 0.5);
    EXPECT_EQ(CopiesOnPage(sheet.pixels, 0.1 * photoSize.width() * photoSize.height()).size(), 8);

    // The printed page: the sheet's size, eight photos of 35 x 45 mm on it.
    if (printer.reason.isEmpty()) {
        const QStringList printed = printer.printed();
        ASSERT_EQ(printed.size(), 1) << printer.cupsd.errorLog().toStdString();
        const QSizeF page = pdfprobe::PageSizePoints(printed.front()) / pdfprobe::kPointsPerMM;
        const QSizeF pageAcross = page.width() > page.height() ? page : page.transposed();
        EXPECT_NEAR(pageAcross.width(), 164, 1);
        EXPECT_NEAR(pageAcross.height(), 152, 1);
        constexpr int kRenderDpi = 50;
        const QImage rendered = pdfprobe::Render(printed.front(), kRenderDpi);
        ASSERT_FALSE(rendered.isNull());
        const double dots = kRenderDpi / 25.4;
        const QList<QRect> copies = CopiesOnPage(rendered, 0.1 * 35 * 45 * dots * dots);
        EXPECT_EQ(copies.size(), 8);
        for (const QRect& copy : copies) {
            const QSizeF mm = QSizeF(copy.size()) / dots;
            const QSizeF upright = mm.height() > mm.width() ? mm : mm.transposed();
            EXPECT_NEAR(upright.width(), 35, 1.5);
            EXPECT_NEAR(upright.height(), 45, 1.5);
        }
    }

    exitByTheMainMenu();

    // The second start: no rules selector, the rule, the folder, the adjust
    // panel, the layout, the printer and the export folder as they were left.
    ModalWatch noSelector;
    noSelector.when<TIDManagementForm>([](TIDManagementForm& form) { Click(form.CancelBtn); });
    program = std::make_unique<Program>();
    ASSERT_TRUE(QTest::qWaitFor([&] { return area().State() == S::pmsSelImg; }, 5000));
    EXPECT_FALSE(noSelector.done()) << "the rules selector opened again";
    EXPECT_EQ(area().IDInfo().ID, rule.ID);
    EXPECT_EQ(area().IDInfo().Name, kDocument);
    EXPECT_TRUE(QTest::qWaitFor([&] { return area().SourcesPanel()->PathShellTree()->selectedFolder() == pictures.path(); }, 5000));
    EXPECT_TRUE(testsupport::Named<TSmartButton>(area().AdjustPage(), "BrigContrBtn")->Down());
    EXPECT_EQ(testsupport::Named<TTrackBar>(area().AdjustPage(), "BrigTrackBar")->value(), brightness);
    Shot(program->window(), "restarted");

    Click(testsupport::Named<TButton>(area().SourcesPanel(), "LoadImageBtn"));
    ASSERT_TRUE(QTest::qWaitFor([&] { return area().SourcesPanel()->MView()->imageCount() == 2; }, 10000));
    doubleClickPicture(QStringLiteral("london_003.jpg"));
    ASSERT_EQ(area().State(), S::pmsCrop);
    Click(testsupport::Named<TSmartButton>(area(), "LayoutBtn"));
    ASSERT_TRUE(QTest::qWaitFor([&] { return !area().Busy() && !area().LayoutPage()->OpenLayoutTimer()->isActive(); }, 20000));
    EXPECT_EQ(testsupport::Named<TComboBox>(area().LayoutPage(), "LayoutNameCB")->currentText(), kLayout);
    EXPECT_EQ(area().LayoutPage()->LayoutFrame1()->Module->NumOfIds(), 8);
    Shot(program->window(), "restarted-layout");

    if (printer.reason.isEmpty()) {
        QString printerShown;
        ModalWatch printing;
        printing.when<TPrintDialog>([&](TPrintDialog& dialog) {
            printerShown = dialog.PrinterComboBox->currentText();
            Click(dialog.CancelBtn);
        });
        Click(testsupport::Named<TButton>(area().LayoutPage(), "PrintBtn"));
        EXPECT_EQ(printerShown, kQueue);
    }
    QString folderShown, nameShown;
    ModalWatch exporter;
    exporter.when<TExportIDForm>([&](TExportIDForm& dialog) {
        folderShown = dialog.PathEdit->text();
        nameShown = dialog.FileNameEdit->text();
        Click(dialog.CancelBtn);
    });
    Click(testsupport::Named<TButton>(area().LayoutPage(), "ExportLayoutBtn"));
    EXPECT_EQ(QDir::cleanPath(folderShown), QDir::cleanPath(out.path()));
    EXPECT_EQ(nameShown, QStringLiteral("Order#0002"));
    program.reset();
    if (!printer.reason.isEmpty())
        GTEST_SKIP() << "printing not checked, cupsd cannot run here: " << printer.reason.toStdString();
}

// A picture whose detection fails: the wizard's rotation page, a second
// failed detection, then the eyes, the crown and the chin marked by clicks on
// the picture; the photo made from them has the crown and the chin where the
// rule puts them and the eyes between in the picture's proportion.
TEST_F(CounterOrder, APictureTheDetectionCannotCropIsFinishedByClicksInTheCropWizard)
{
    const QString name = QStringLiteral("london_003.jpg");
    const Landmarks points = ReadLandmarks(name);
    ASSERT_GT(points.chin.y(), points.crown.y());
    HideEyes(name, points, pictures.filePath(QStringLiteral("hidden-eyes.jpg")));
    startAndChooseTheRule();
    const TIDInformation rule = area().IDInfo();
    loadThePictures();

    doubleClickPicture(QStringLiteral("hidden-eyes.jpg"));
    ASSERT_EQ(answers->asked, QStringList{SFaceNotRecognized()});
    ASSERT_EQ(area().CropState(), TCropState::csRotation);
    Shot(program->window(), "wizard-rotation");
    Click(testsupport::Named<TButton>(area().CropPage(), "GoNextBtn"));
    ASSERT_TRUE(QTest::qWaitFor([&] { return !area().Busy(); }, 20000));
    ASSERT_EQ(answers->asked.size(), 2) << "the detection is tried again on the upright picture";
    ASSERT_EQ(area().CropState(), TCropState::csLeftEye);

    // The picture is shown scaled: the annotated points in the view's pixels.
    const platform::LayerView* view = area().IDFrame()->ImageEnVect1;
    const double scale = double(area().IDFrame()->IDModule()->Layers().layer(TIDModule::kPictureLayer).bitmap.width())
                         / QImageReader(pictures.filePath(QStringLiteral("hidden-eyes.jpg"))).size().width();
    auto onScreen = [&](QPointF point) { return view->bitmapToScreen(point * scale).toPoint(); };
    const struct {
        QPointF point;
        TCropState pageAfter;
        const char* shot;
    } marks[] = {
        {points.leftEye, TCropState::csRightEye, "wizard-left-eye"},
        {points.rightEye, TCropState::csHeadTop, "wizard-right-eye"},
        {points.crown, TCropState::csHeadBottom, "wizard-crown"},
        {points.chin, TCropState::csCropped, "wizard-chin"},
    };
    for (const auto& mark : marks) {
        QTest::mouseMove(area().IDFrame()->ImageEnVect1, onScreen(mark.point));
        Shot(program->window(), mark.shot);
        Click(area().IDFrame()->ImageEnVect1, onScreen(mark.point));
        ASSERT_EQ(area().CropState(), mark.pageAfter) << mark.shot;
    }
    EXPECT_EQ(area().State(), S::pmsCrop);
    Shot(program->window(), "wizard-cropped");

    adjustBrightness();
    layOutEightCopies();
    exportPhotoAndSheet();
    EXPECT_EQ(answers->asked.size(), 2) << answers->asked.join("; ").toStdString();

    const testsupport::JpegFacts photo =
        testsupport::ProbeJpeg(out.filePath(QStringLiteral("Order#0001-single.jpg")));
    ASSERT_TRUE(photo.readable) << photo.error.toStdString();
    EXPECT_EQ(photo.pixels.size(), IDCardPixelSize(rule));
    EXPECT_EQ(photo.xDensity, 300);
    const QImage upper = photo.pixels.copy(0, 0, photo.pixels.width(), photo.pixels.height() / 2);
    const QImage lower = photo.pixels.copy(0, photo.pixels.height() / 2, photo.pixels.width(), photo.pixels.height() / 2);
    const double crown = RowOf(upper, qRgb(255, 0, 0));
    const double chin = photo.pixels.height() / 2 + RowOf(lower, qRgb(255, 0, 0));
    const double eyes = RowOf(photo.pixels, qRgb(0, 0, 255));
    ASSERT_GE(crown, 0);
    ASSERT_GE(eyes, 0);
    EXPECT_NEAR(crown / kMM, rule.TopMargin, 1.0);
    EXPECT_NEAR((chin - crown) / kMM, rule.HeadSize, 1.0);
    const double eyeShare = (points.leftEye.y() - points.crown.y()) / (points.chin.y() - points.crown.y());
    EXPECT_NEAR(eyes / kMM, rule.TopMargin + eyeShare * rule.HeadSize, 1.0);
    EXPECT_TRUE(QFileInfo::exists(out.filePath(QStringLiteral("Order#0001-multi.jpg"))));
}
