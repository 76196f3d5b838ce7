// Portraits the crop step must turn a long way, taken through the whole
// program as a clerk takes them: the rule chosen in the rules selector, the
// pictures loaded, each double-clicked, "Layout" pressed and the photo and the
// sheet exported. The crop view's canvas is painted a marker colour: every
// photo must be made, without a message, and none may show the marker.
//
// Registered once more on a 1920 x 1080 screen at scales 1 and 2 (working
// pictures of 1080 and 2160 pixels), where the turned pictures reach farthest.
#include "CounterDesk.h"

#include "app/export/ExportID.Form.h"
#include "app/rules/ID.Management.Form.h"
#include "app/workarea/Brisolt.Frame.h"
#include "app/workarea/Brisolt.LayoutPage.h"
#include "app/workarea/Brisolt.SourcesPanel.h"
#include "engine/crop/ID.Frame.h"
#include "engine/layout/Layout.Frame.h"
#include "engine/layout/Layout.Module.h"
#include "engine/rules/Brisolt.Module.h"
#include "kit/Corvadine.Dialogs.h"
#include "kit/Corvadine.Interceptors.h"
#include "kit/SmartButton.h"
#include "platform/views/LayerView.h"
#include "support/DataHome.h"
#include "support/JpegProbe.h"
#include "support/Named.h"
#include "support/TestSupport.h"

#include <QDir>
#include <QFile>
#include <QLineEdit>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTimer>
#include <gtest/gtest.h>
#include <ostream>

namespace {

using namespace counterdesk;

// The crop view's canvas is painted this colour before each picture, so any pixel near it in a
// photo means the canvas, not the picture, filled that spot.
const QColor kMarker(255, 0, 255);
// Copied into the pictures folder in SetUp; the test double-clicks them in this order, and
// loadThePictures waits for exactly this many thumbnails.
const char* const kPortraits[] = {"portrait_016.jpg", "portrait_022.jpg", "london_001.jpg", "portrait_007.jpg"};

struct Rule {
    const char* country;
    const char* document;
};

// Lets gtest print a parameter as "country document" in failure messages instead of raw bytes.
void PrintTo(const Rule& rule, std::ostream* out)
{
    *out << rule.country << " " << rule.document;
}

// Counts pixels whose red, green and blue each differ from the marker by less than 24, so
// near-marker pixels count too: (240, 10, 250) differs by 15, 10, 5 and counts, while (200, 0,
// 255) differs by 55 in red and does not.
int MarkerPixels(const QImage& photo)
{
    int count = 0;
    for (int y = 0; y < photo.height(); ++y)
        for (int x = 0; x < photo.width(); ++x) {
            const QColor pixel = photo.pixelColor(x, y);
            // The comparison yields a bool, which adds 0 or 1.
            count += std::abs(pixel.red() - kMarker.red()) < 24 && std::abs(pixel.green() - kMarker.green()) < 24
                && std::abs(pixel.blue() - kMarker.blue()) < 24;
        }
    return count;
}

class CounterTurned : public testing::TestWithParam<Rule> {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(pictures.isValid());
        ASSERT_TRUE(out.isValid());
        for (const char* name : kPortraits)
            ASSERT_TRUE(QFile::copy(testsupport::facesFixturePath(name), pictures.filePath(name)));
        // Every message is answered with mrYes; the test then reads the asked list to see which
        // questions were put.
        answers = std::make_unique<MessageAnswers>(mrYes);
    }

    void startAndChooseTheRule()
    {
        // The watch is armed before the program starts, because the rules selector opens during
        // start-up. Its handler picks the country, clicks the document's line in column 1 and
        // confirms.
        ModalWatch selector;
        selector.when<TIDManagementForm>([](TIDManagementForm& form) {
            EXPECT_TRUE(ChooseInList(form.CountriesCB, QString::fromLatin1(GetParam().country)));
            EXPECT_TRUE(ClickGridLine(form.IDAvailableGrid, 1, QString::fromLatin1(GetParam().document)));
            Click(form.SelectIDBtn);
        });
        program = std::make_unique<Program>();
        ASSERT_TRUE(program->shown);
        ASSERT_TRUE(QTest::qWaitFor([&] { return selector.done(); }, 20000)) << "the rules selector did not open";
        // An ID above zero is taken as the sign that the chosen rule reached the work area.
        ASSERT_TRUE(QTest::qWaitFor([&] { return area().IDInfo().ID > 0; }, 5000));
    }

    void loadThePictures()
    {
        // Clicked only when not already down, so an already pressed source button is not clicked a
        // second time.
        if (!testsupport::Named<TSmartButton>(area().SourcesPanel(), "HDDSrcBtn")->Down())
            Click(testsupport::Named<TSmartButton>(area().SourcesPanel(), "HDDSrcBtn"));
        ASSERT_TRUE(PickFolder(area().SourcesPanel()->PathShellTree(), pictures.path()));
        Click(testsupport::Named<TButton>(area().SourcesPanel(), "LoadImageBtn"));
        // All four thumbnails shown and the area idle: only then may a thumbnail be
        // double-clicked.
        ASSERT_TRUE(QTest::qWaitFor(
            [&] { return area().SourcesPanel()->MView()->imageCount() == int(std::size(kPortraits)) && !area().Busy(); },
            10000));
    }

    // Double-click, "Layout": the photo the layout step was given, empty when none.
    QImage photoOf(const QString& name)
    {
        // Repainted before each picture, so every crop starts over the marker.
        area().IDFrame()->ImageEnVect1->setBackgroundColor(kMarker);
        EXPECT_TRUE(DoubleClickThumbnail(area().SourcesPanel()->MView(), name));
        EXPECT_TRUE(QTest::qWaitFor([&] { return !area().Busy(); }, 20000));
        EXPECT_EQ(area().State(), TPassportModuleState::pmsCrop) << name.toStdString();
        // Only the question whether the last picture's work may go comes before.
        answers->asked.removeAll(QStringLiteral("Do you want to cancel current composition?"));
        Click(testsupport::Named<TSmartButton>(area(), "LayoutBtn"));
        // Idle alone is not enough: the layout page also waits on its open timer, and the bitmap
        // is read only after that timer stops.
        EXPECT_TRUE(QTest::qWaitFor(
            [&] { return !area().Busy() && !area().LayoutPage()->OpenLayoutTimer()->isActive(); }, 20000));
        return area().LayoutPage()->LayoutFrame1()->Module->IDIEBitmap().toImage();
    }

    void exportPhotoAndSheet()
    {
        ModalWatch exporter;
        exporter.when<TExportIDForm>([this](TExportIDForm& dialog) {
            TypeInto(dialog.PathEdit, out.path());
            Click(dialog.ConfirmBtn);
        });
        Click(testsupport::Named<TButton>(area().LayoutPage(), "ExportLayoutBtn"));
        // Checked right after the click, so the dialog's handler must already have run during that
        // click.
        EXPECT_TRUE(exporter.done());
    }

    // Valid only once startAndChooseTheRule has created the program.
    TBrisoltFrame& area() const { return *program->form->BrisoltFrame(); }

    ScopedDataHome home;
    QTemporaryDir pictures;
    QTemporaryDir out;
    std::unique_ptr<MessageAnswers> answers;
    // Declared last, so it is destroyed first, before the answers and the temporary folders it may
    // still use.
    std::unique_ptr<Program> program;
};

TEST_P(CounterTurned, EveryPhotoIsMadeFromThePictureAndExported)
{
    startAndChooseTheRule();
    // Taken from the chosen rule before any picture is loaded; every photo and exported single
    // must match it.
    const QSize photoSize = IDCardPixelSize(area().IDInfo());
    loadThePictures();
    int exported = 0;
    for (const char* name : kPortraits) {
        SCOPED_TRACE(name);
        const QImage photo = photoOf(QString::fromLatin1(name));
        EXPECT_TRUE(answers->asked.isEmpty()) << answers->asked.join("; ").toStdString();
        ASSERT_EQ(photo.size(), photoSize);
        EXPECT_EQ(MarkerPixels(photo), 0) << "the crop view's canvas shows in the photo";
        EXPECT_GT(area().LayoutPage()->LayoutFrame1()->Module->NumOfIds(), 0);

        exportPhotoAndSheet();
        // Each export writes two files, the photo and the sheet, so after the four pictures the
        // folder holds 8.
        exported += 2;
        EXPECT_EQ(QDir(out.path()).entryList(QDir::Files).size(), exported);
    }
    // Only the exported single photos are probed; the sheets are counted above but not inspected.
    for (const QString& file : QDir(out.path()).entryList({QStringLiteral("*-single.jpg")}, QDir::Files)) {
        const testsupport::JpegFacts facts = testsupport::ProbeJpeg(out.filePath(file));
        ASSERT_TRUE(facts.readable) << file.toStdString();
        EXPECT_EQ(facts.pixels.size(), photoSize) << file.toStdString();
        EXPECT_EQ(MarkerPixels(facts.pixels), 0) << file.toStdString();
    }
    program.reset();
}

INSTANTIATE_TEST_SUITE_P(Rules, CounterTurned,
                         testing::Values(Rule{"Germany", "Passport"}, Rule{"United States", "Passport"},
                                         Rule{"United Kingdom", "Passport"}),
                         [](const testing::TestParamInfo<Rule>& rule) {
                             // Spaces are dropped because gtest parameter names may not contain
                             // them: "United States" becomes "UnitedStates".
                             return QString::fromLatin1(rule.param.country).remove(' ').toStdString();
                         });

} // namespace
