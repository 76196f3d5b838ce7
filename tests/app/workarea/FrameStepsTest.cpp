// The work area's steps through real portraits: a double-click starts the
// automatic crop, the step buttons lead to adjust and layout, each crop
// failure gives its message and next step, the comparison screen hands each
// chosen picture over as a new composition, and the busy state nests.
#include "app/workarea/Brisolt.AdjustPage.h"
#include "app/workarea/Brisolt.Frame.h"
#include "app/workarea/Brisolt.SourcesPanel.h"
#include "app/workarea/Brisolt.IDTypePage.h"

#include "app/compare/ComparePicturesList.Frame.h"
#include "engine/adjust/Adjust.Frame.h"
#include "engine/adjust/Adjust.Handoff.h"
#include "engine/adjust/Adjust.Module.h"
#include "engine/crop/ID.Frame.h"
#include "engine/crop/ID.Module.h"
#include "engine/rules/Brisolt.RulesDatabase.h"
#include "engine/rules/Brisolt.ThumbnailModel.h"
#include "engine/rules/Brisolt.ThumbnailView.h"
#include "kit/Brisolt.Lang.h"
#include "kit/Corvadine.Dialogs.h"
#include "kit/Corvadine.Interceptors.h"
#include "kit/ImageButton.h"
#include "kit/SmartButton.h"
#include "platform/desktop/Localizer.h"
#include "platform/views/LayerView.h"
#include "support/Named.h"
#include "support/UserHands.h"
#include "support/DataHome.h"
#include "support/MessageAnswers.h"
#include "support/RootOnly.h"
#include "support/TestRules.h"
#include "support/TestSupport.h"

#include <QBuffer>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QStackedWidget>
#include <QTimer>
#include <QTemporaryDir>
#include <QTest>
#include <gtest/gtest.h>

namespace {

using S = TPassportModuleState;

using testsupport::RootOnly;

using testsupport::MessageAnswers;

// Each test gets a forced app data folder, the default rules database, its own temporary picture
// folder and a shown frame set to the passport rule; tests that loop over cases call makeFrame
// again so each case starts without an earlier composition.
class FrameSteps : public testing::Test {
protected:
    // ASSERT_TRUE here is a fatal failure in SetUp, so googletest skips the test body when the
    // rules database cannot be installed or the temporary folder was not created, instead of
    // running against a half-built frame.
    void SetUp() override
    {
        ForceAppDataFolder();
        ASSERT_TRUE(InstallDefaultRulesDatabase());
        ASSERT_TRUE(pictures.isValid());
        makeFrame();
    }

    // The frame is built, initialized, shown at 1400x900 and only then given the passport rule;
    // the real size matters for geometry the tests read back, such as a thumbnail's visualRect and
    // the preview's rect.
    void makeFrame()
    {
        // The old frame is destroyed before the new one is made, so two frames never exist at
        // once.
        frame.reset();
        frame = std::make_unique<TBrisoltFrame>(nullptr, RootOnly);
        // The chooser always answers with an empty optional, so no rule is picked through it while
        // the frame runs.
        frame->SetRuleChooser([](QWidget*, const platform::Database&) { return std::optional<TIDInformation>(); });
        frame->Initialize();
        frame->LoadIDTimer()->stop(); // no remembered rule: the test chooses its own
        frame->resize(1400, 900);
        frame->show();
        frame->SetIDInfo(PassportRule());
    }

    // A copy of a fixture photo in a folder of the test's own.
    QString picture(const QString& fixture, const QString& name = {})
    {
        // The copy keeps the fixture's name unless another is given. QFile::copy does not
        // overwrite, so a second call with the same target keeps the first copy.
        const QString target = pictures.filePath(name.isEmpty() ? fixture : name);
        QFile::copy(testsupport::fixturePath(QStringLiteral("faces/") + fixture), target);
        return target;
    }

    // A picture without any face: a smooth grey gradient.
    QString faceless()
    {
        // Red and green rise with x from 120 to 179 (599 / 10 = 59) and blue with y from 120 to
        // 159 (799 / 20 = 39): a smooth 600x800 image with no features for a face detector.
        QImage image(600, 800, QImage::Format_RGB32);
        for (int y = 0; y < image.height(); ++y)
            for (int x = 0; x < image.width(); ++x)
                image.setPixel(x, y, qRgb(120 + x / 10, 120 + x / 10, 120 + y / 20));
        const QString target = pictures.filePath(QStringLiteral("wall.png"));
        image.save(target);
        return target;
    }

    // The file is appended to the thumbnails and the last row (imageCount() - 1) is selected, so
    // the handler acts on this file even when earlier thumbnails are listed; MViewDblClick is
    // called directly, with no mouse events.
    void doubleClick(const QString& file)
    {
        frame->SourcesPanel()->MView()->thumbnails()->appendImages({file});
        frame->SourcesPanel()->MView()->setSelectedImage(frame->SourcesPanel()->MView()->imageCount() - 1);
        frame->MViewDblClick();
    }

    // The cell is found by the file's name, and its select button is set down before OnClick runs,
    // as a user's toggle would leave it.
    void chooseInGrid(const QString& file)
    {
        TComparePicturesListFrame* grid = frame->ComparePicturesFrame();
        grid->AddPicture(file);
        TComparePictureFrame* cell = grid->PictureFrames().GetItemByName(file);
        // OnClick reads the button's state, so SetDown must come first for the cell to count as
        // chosen.
        cell->SelectBtn->SetDown(true);
        cell->SelectBtn->OnClick(cell->SelectBtn);
    }

    // Checks the state, that of the four step buttons only the marked one is down, both page
    // indexes, and that the frame is neither busy nor disabled. A failing button check prints the
    // button's object name.
    void expectStep(S state, TSmartButton* marked, int rightPage, int centrePage)
    {
        EXPECT_EQ(frame->State(), state);
        for (TSmartButton* button : {testsupport::Named<TSmartButton>(*frame, "IDTypeBtn"), testsupport::Named<TSmartButton>(*frame, "CropBtn"), testsupport::Named<TSmartButton>(*frame, "EditBtn"), testsupport::Named<TSmartButton>(*frame, "LayoutBtn")})
            EXPECT_EQ(button->Down(), button == marked) << button->objectName().toStdString();
        EXPECT_EQ(testsupport::Named<QStackedWidget>(*frame, "StatePageControl")->currentIndex(), rightPage);
        EXPECT_EQ(testsupport::Named<QStackedWidget>(*frame, "CenterPageControl")->currentIndex(), centrePage);
        EXPECT_FALSE(frame->Busy());
        EXPECT_TRUE(frame->isEnabled());
    }

    // Members are destroyed in reverse order, so the frame goes first, then the picture folder,
    // then the data home it was built on.
    ScopedDataHome home;
    QTemporaryDir pictures;
    std::unique_ptr<TBrisoltFrame> frame;
};

} // namespace

TEST_F(FrameSteps, DoubleClickCropsThenTheStepButtonsLeadToAdjustAndLayout)
{
    // Every dialog is answered with mrOk and its text is kept in asked; a clean crop of a real
    // portrait must ask nothing.
    MessageAnswers dialogs(mrOk);
    doubleClick(picture(QStringLiteral("london_001.jpg")));
    expectStep(S::pmsCrop, testsupport::Named<TSmartButton>(*frame, "CropBtn"), 1, 0);
    EXPECT_TRUE(frame->InComposing());
    EXPECT_TRUE(dialogs.asked.isEmpty()) << dialogs.asked.join('\n').toStdString();
    // A non-empty intermediate image shows the automatic crop produced a result.
    EXPECT_FALSE(frame->IDFrame()->IDModule()->IntermediateImage().isEmpty());

    frame->TabChange(testsupport::Named<TSmartButton>(*frame, "EditBtn"));
    expectStep(S::pmsEdit, testsupport::Named<TSmartButton>(*frame, "EditBtn"), 2, 2);
    // The adjust step starts from the cropped picture, so its adjusted output is near the crop
    // module's intermediate image.
    EXPECT_TRUE(testsupport::imagesNear(AdjustedPicture(*frame->AdjustPage()->AdjustFrame1()->Module).toImage(),
                                        frame->IDFrame()->IDModule()->IntermediateImage().toImage()));

    frame->TabChange(testsupport::Named<TSmartButton>(*frame, "LayoutBtn"));
    // A new photo is laid out a moment later; the step stays busy until then.
    ASSERT_TRUE(QTest::qWaitFor([&] { return !frame->Busy(); }, 10000));
    // The pages follow the steps: crop shows right page 1 and centre 0, edit 2 and 2, layout 3 and
    // 3, rule choice 0 and 0.
    expectStep(S::pmsProduce, testsupport::Named<TSmartButton>(*frame, "LayoutBtn"), 3, 3);

    // The crop step is only shown again once the picture is cropped.
    frame->TabChange(testsupport::Named<TSmartButton>(*frame, "IDTypeBtn"));
    expectStep(S::pmsSelectID, testsupport::Named<TSmartButton>(*frame, "IDTypeBtn"), 0, 0);
    EXPECT_TRUE(testsupport::Named<QWidget>(frame->IDTypePage(), "IDTypeStepPanel")->isVisibleTo(frame.get()));
    // Pressing the current step's button changes nothing but the marking.
    frame->TabChange(testsupport::Named<TSmartButton>(*frame, "IDTypeBtn"));
    expectStep(S::pmsSelectID, testsupport::Named<TSmartButton>(*frame, "IDTypeBtn"), 0, 0);
}

TEST_F(FrameSteps, APictureGoneFromTheDiskReturnsToThePictureChoice)
{
    MessageAnswers dialogs(mrOk);
    const QString file = picture(QStringLiteral("london_002.jpg"));
    frame->SourcesPanel()->MView()->thumbnails()->appendImages({file});
    // The thumbnail stays listed while its file is gone, so the double-click reaches the loader
    // and fails there.
    QFile::remove(file);
    frame->SourcesPanel()->MView()->setSelectedImage(0);
    frame->MViewDblClick();
    EXPECT_EQ(dialogs.asked, QStringList{SLoadImageFileNotFound()});
    // After the failure the frame is back at picture choice, not composing, so nothing needs
    // cancelling.
    expectStep(S::pmsSelImg, testsupport::Named<TSmartButton>(*frame, "IDTypeBtn"), 0, 0);
    EXPECT_FALSE(frame->InComposing());

    // The next double-click asks nothing about a composition.
    dialogs.asked.clear();
    doubleClick(picture(QStringLiteral("london_003.jpg")));
    EXPECT_TRUE(dialogs.asked.isEmpty());
    EXPECT_EQ(frame->State(), S::pmsCrop);
}

TEST_F(FrameSteps, WithoutTheCascadeFilesEveryCropSaysTheDetectorIsMissing)
{
    MessageAnswers dialogs(mrOk);
    QTemporaryDir emptyCascades;
    // An empty temporary folder has no cascade files, so the detector cannot start and the crop
    // stops before any face search.
    frame->IDFrame()->IDModule()->SetCascadeFolder(emptyCascades.path());
    doubleClick(picture(QStringLiteral("london_004.jpg")));
    EXPECT_EQ(dialogs.asked, QStringList{SVisionLibraryNotFound()});
    expectStep(S::pmsSelImg, testsupport::Named<TSmartButton>(*frame, "IDTypeBtn"), 0, 0);
}

TEST_F(FrameSteps, AFacelessPictureOffersTheManualCrop)
{
    // Each case pairs the answer to SFaceNotRecognized with the expected state. mrYes leads to the
    // manual crop at its rotation step with the crop button down; mrNo returns to picture choice
    // with no crop step.
    struct Case {
        int answer;
        S state;
        TCropState cropStep;
        bool composing;
    };
    for (const Case& c : {Case{mrYes, S::pmsCrop, TCropState::csRotation, true},
                          Case{mrNo, S::pmsSelImg, TCropState::csNone, false}}) {
        // A fresh frame per case keeps the first case's composition from raising
        // SCancelComposition in the second, and the dialogs object is made inside the loop so
        // asked starts empty.
        makeFrame();
        MessageAnswers dialogs(c.answer);
        doubleClick(faceless());
        EXPECT_EQ(dialogs.asked, QStringList{SFaceNotRecognized()});
        EXPECT_EQ(frame->State(), c.state);
        EXPECT_EQ(frame->CropState(), c.cropStep);
        EXPECT_EQ(frame->InComposing(), c.composing);
        EXPECT_TRUE(frame->isEnabled());
        EXPECT_EQ(testsupport::Named<TSmartButton>(*frame, "CropBtn")->Down(), c.answer == mrYes);
    }
}

#ifdef VORLANE_PROGRAM

namespace {

// A small JPEG whose header declares width x height pixels.
QByteArray jpegDeclaring(int width, int height)
{
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    // A real 16x16 JPEG is encoded first, so every segment is well formed and only the declared
    // size is changed afterwards.
    QImage(16, 16, QImage::Format_RGB32).save(&buffer, "JPG");
    // The SOF0 segment's height and width follow its marker at bytes 5 and 7.
    const qsizetype sof = bytes.indexOf(QByteArray("\xFF\xC0", 2));
    // Each value is written big-endian in two bytes; 40000 is 0x9C40, giving 0x9C then 0x40.
    for (const auto& [at, value] : {std::pair{sof + 5, height}, std::pair{sof + 7, width}}) {
        bytes[at] = char(value >> 8);
        bytes[at + 1] = char(value & 0xFF);
    }
    return bytes;
}

} // namespace

// A picture the reader refuses is told in the user's language, with the file
// and the reason, when it is double-clicked in the list.
TEST_F(FrameSteps, RefusedPictureIsToldInTheUsersLanguage)
{
    // One case declares a size far beyond the limit and one is plain text; each carries the German
    // reason expected after the file name.
    const struct {
        const char* name;
        QByteArray bytes;
        const char* german;
    } cases[] = {
        {"huge.jpg", jpegDeclaring(40000, 40000),
         "das Bild gibt 40000 x 40000 Pixel an, mehr als die erlaubten 120 Megapixel."},
        {"letter.jpg", QByteArray("Dear clerk, this is no picture."),
         "die Datei ist kein Bild in einem bekannten Format."},
    };
    // German texts are loaded from the folder holding the program named by VORLANE_PROGRAM, so the
    // message is compared in German.
    platform::Localizer localizer;
    localizer.setFolder(QFileInfo(QStringLiteral(VORLANE_PROGRAM)).absolutePath());
    localizer.loadLanguage("Vorlane", "DE");
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // SCOPED_TRACE names the case in each failure, and a new frame keeps one case's failure
        // from affecting the next.
        makeFrame();
        const QString path = pictures.filePath(QString::fromLatin1(c.name));
        QFile file(path);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(c.bytes);
        file.close();
        TThumbnailView* view = frame->SourcesPanel()->MView();
        // The cases' file names differ, so each appended thumbnail is a new last row.
        view->thumbnails()->appendImages({path});
        const QModelIndex index = view->model()->index(view->imageCount() - 1, 0);
        const QPoint at = view->visualRect(index).center();
        MessageAnswers answers(mrOk);
        // A single click then a double-click at the row's centre go through the view's own mouse
        // handling, not MViewDblClick.
        QTest::mouseClick(view->viewport(), Qt::LeftButton, {}, at);
        QTest::mouseDClick(view->viewport(), Qt::LeftButton, {}, at);
        // The message may come after the event, so the test waits up to five seconds; none at all
        // fails the case.
        ASSERT_TRUE(QTest::qWaitFor([&] { return !answers.asked.isEmpty(); }, 5000));
        // The path is expected with native separators, followed by the case's reason.
        EXPECT_EQ(answers.asked.front(), QString::fromUtf8("Das Bild „%1“ kann nicht geladen werden: %2")
                                             .arg(QDir::toNativeSeparators(path), QString::fromUtf8(c.german)));
        EXPECT_EQ(frame->State(), S::pmsSelImg);
    }
}

#endif

TEST_F(FrameSteps, AnotherDoubleClickAnsweredNoKeepsTheFirstPicture)
{
    // mrNo answers SCancelComposition, so the second picture must not replace the first.
    MessageAnswers dialogs(mrNo);
    const QString first = picture(QStringLiteral("london_005.jpg"));
    doubleClick(first);
    ASSERT_EQ(frame->State(), S::pmsCrop);
    doubleClick(picture(QStringLiteral("london_006.jpg")));
    EXPECT_EQ(dialogs.asked, QStringList{SCancelComposition()});
    EXPECT_EQ(frame->CurrentFileName(), first);
    EXPECT_TRUE(frame->InComposing());
    EXPECT_EQ(frame->State(), S::pmsCrop);
}

// Compose A from the grid, adjust it, then compose B: the adjust step shows
// B, and nothing of A comes back.
TEST_F(FrameSteps, EachPictureChosenOnTheComparisonScreenIsANewComposition)
{
    // mrYes accepts SCancelComposition, so the second choice from the grid replaces the first
    // composition.
    MessageAnswers dialogs(mrYes);
    const QString a = picture(QStringLiteral("london_007.jpg"));
    const QString b = picture(QStringLiteral("portrait_016.jpg"));
    testsupport::Click(testsupport::Named<TSmartButton>(frame->SourcesPanel(), "ComparePictBtn"));
    // The grid shows as soon as its mode is chosen.
    const auto* shown = frame->findChild<TComparePicturesListFrame*>(QStringLiteral("ComparePicturesFrame"));
    ASSERT_NE(shown, nullptr);
    EXPECT_TRUE(shown->isVisible());

    // Nothing is being composed yet, so handing over A asks nothing; only B's hand-over is
    // expected to ask.
    chooseInGrid(a);
    frame->ComparePicturesNextClick();
    ASSERT_EQ(frame->State(), S::pmsCrop);
    EXPECT_EQ(frame->CurrentFileName(), a);
    frame->TabChange(testsupport::Named<TSmartButton>(*frame, "EditBtn"));
    // A's adjusted image is kept to show that B's adjust step does not reuse it.
    const QImage adjustedA = AdjustedPicture(*frame->AdjustPage()->AdjustFrame1()->Module).toImage();

    chooseInGrid(b);
    frame->ComparePicturesNextClick();
    EXPECT_EQ(dialogs.asked, QStringList{SCancelComposition()});
    ASSERT_EQ(frame->State(), S::pmsCrop);
    EXPECT_EQ(frame->CurrentFileName(), b);
    frame->TabChange(testsupport::Named<TSmartButton>(*frame, "EditBtn"));
    const QImage adjustedB = AdjustedPicture(*frame->AdjustPage()->AdjustFrame1()->Module).toImage();
    EXPECT_TRUE(testsupport::imagesNear(adjustedB, frame->IDFrame()->IDModule()->IntermediateImage().toImage()));
    // B's adjusted image must differ from A's even when imagesNear is given 40 as its third
    // argument.
    EXPECT_FALSE(testsupport::imagesNear(adjustedB, adjustedA, 40));
}

// After "Next" on the comparison screen the thumbnails highlight the picture
// handed over, not the one last double-clicked into the comparison; a picture
// whose thumbnail is no longer listed leaves none highlighted.
TEST_F(FrameSteps, ThumbnailHighlightFollowsThePictureChosenOnTheComparisonScreen)
{
    MessageAnswers dialogs(mrYes);
    const QString a = picture(QStringLiteral("london_007.jpg"));
    const QString b = picture(QStringLiteral("portrait_016.jpg"));
    const QString c = picture(QStringLiteral("london_008.jpg"));
    TThumbnailView* thumbs = frame->SourcesPanel()->MView();
    // Rows are a = 0, b = 1, c = 2.
    thumbs->thumbnails()->appendImages({a, b, c});
    testsupport::Click(testsupport::Named<TSmartButton>(frame->SourcesPanel(), "ComparePictBtn"));
    // In comparison mode a double-click adds the selected thumbnail to the grid; the order used is
    // a, c, b, so b is the last selected.
    const auto addByDoubleClick = [&](int row) {
        thumbs->setSelectedImage(row);
        frame->MViewDblClick();
    };
    const auto chooseAndGoOn = [&](const QString& file) {
        TComparePictureFrame* cell = frame->ComparePicturesFrame()->PictureFrames().GetItemByName(file);
        // A fatal assertion inside this void lambda returns only from the lambda; the ASSERT_EQ on
        // CurrentFileName after each call stops the test.
        ASSERT_NE(cell, nullptr);
        cell->SelectBtn->SetDown(true);
        cell->SelectBtn->OnClick(cell->SelectBtn);
        // The Next button is clicked rather than ComparePicturesNextClick being called, so the
        // button's own connection is exercised.
        frame->ComparePicturesFrame()->NextBtn->click();
    };
    addByDoubleClick(0);
    addByDoubleClick(2);
    addByDoubleClick(1);
    ASSERT_EQ(frame->SourcesPanel()->SelectedPictureFile(), b);
    chooseAndGoOn(a);
    ASSERT_EQ(frame->CurrentFileName(), a);
    // A is row 0, although b was the last row selected by a double-click.
    EXPECT_EQ(thumbs->selectedImage(), 0);
    EXPECT_EQ(frame->SourcesPanel()->SelectedPictureFile(), a);

    chooseAndGoOn(c);
    ASSERT_EQ(frame->CurrentFileName(), c);
    EXPECT_EQ(frame->SourcesPanel()->SelectedPictureFile(), c);

    // Another folder's thumbnails: the grid's picture is not among them.
    thumbs->clear();
    thumbs->thumbnails()->appendImages({picture(QStringLiteral("london_009.jpg"))});
    thumbs->setSelectedImage(0);
    chooseAndGoOn(b);
    ASSERT_EQ(frame->CurrentFileName(), b);
    EXPECT_EQ(thumbs->selectedImage(), -1);
}

TEST_F(FrameSteps, ADoubleClickInComparisonModeLeavesTheCompositionAlone)
{
    MessageAnswers dialogs(mrYes);
    const QString a = picture(QStringLiteral("london_008.jpg"));
    // The composition and its adjusted image are made before comparison mode is entered, so they
    // can be checked afterwards.
    doubleClick(a);
    frame->TabChange(testsupport::Named<TSmartButton>(*frame, "EditBtn"));
    const QImage adjusted = AdjustedPicture(*frame->AdjustPage()->AdjustFrame1()->Module).toImage();
    testsupport::Click(testsupport::Named<TSmartButton>(frame->SourcesPanel(), "ComparePictBtn"));
    doubleClick(picture(QStringLiteral("london_009.jpg")));
    EXPECT_TRUE(dialogs.asked.isEmpty());
    // The double-click only added a cell to the grid: no question, one cell, and the composition
    // and its adjusted image are unchanged.
    EXPECT_EQ(frame->ComparePicturesFrame()->PictureFrames().Count(), 1);
    EXPECT_EQ(frame->CurrentFileName(), a);
    EXPECT_TRUE(testsupport::imagesNear(AdjustedPicture(*frame->AdjustPage()->AdjustFrame1()->Module).toImage(), adjusted));
}

TEST_F(FrameSteps, TheBusyStateNestsAndAnExceptionCannotKeepIt)
{
    {
        // Scopes nest: the frame stays busy and disabled until the outermost scope ends, not when
        // an inner one does.
        TBrisoltFrame::BusyScope outer(*frame);
        {
            TBrisoltFrame::BusyScope inner(*frame);
            EXPECT_FALSE(frame->isEnabled());
        }
        EXPECT_TRUE(frame->Busy());
        EXPECT_FALSE(frame->isEnabled());
    }
    EXPECT_TRUE(frame->isEnabled());
    try {
        TBrisoltFrame::BusyScope busy(*frame);
        // Unwinding destroys the scope, so leaving by an exception clears the busy state as a
        // normal exit does.
        throw std::runtime_error("failed");
    } catch (const std::runtime_error&) {
    }
    EXPECT_FALSE(frame->Busy());
    EXPECT_TRUE(frame->isEnabled());
}

TEST_F(FrameSteps, TheIDTypePageShowsTheRuleInItsUnit)
{
    MessageAnswers dialogs(mrOk);
    struct Case {
        TUnitOfMeasure unit;
        double width;
        TFaceDetectionMethod method;
        QString width_text;
        QString caption;
    };
    // The default locale formats the expected widths as the page does, for example 2.0 with two
    // decimals as 2.00 or 2,00.
    const QLocale locale;
    const Case cases[] = {
        {TUnitOfMeasure::uomMM, 35, TFaceDetectionMethod::fdmTwoPoints, QStringLiteral("35"), SHeadSize()},
        {TUnitOfMeasure::uomInch, 2, TFaceDetectionMethod::fdmTwoPoints, locale.toString(2.0, 'f', 2), SHeadSize()},
        {TUnitOfMeasure::uomPixel, 1200, TFaceDetectionMethod::fdmTrheePoint, locale.toString(1200.0, 'f', 0),
         SFacialArea()},
    };
    for (const Case& c : cases) {
        // Only unit, width and detection method change from the passport rule; the two-point
        // method is captioned as head size, the three-point one as facial area.
        TIDInformation rule = PassportRule();
        rule.UnitMeasure_ID = c.unit;
        rule.Width = c.width;
        rule.FaceDetectionMethod = c.method;
        frame->SetIDInfo(rule);
        // The three presses make the page show the new rule rather than one shown earlier.
        frame->TabChange(testsupport::Named<TSmartButton>(*frame, "IDTypeBtn"));
        frame->TabChange(testsupport::Named<TSmartButton>(*frame, "CropBtn")); // no picture: back to the picture choice, then to the page again
        frame->TabChange(testsupport::Named<TSmartButton>(*frame, "IDTypeBtn"));
        EXPECT_EQ(testsupport::Named<QLabel>(frame->IDTypePage(), "WidthLabel")->text(), c.width_text);
        EXPECT_EQ(testsupport::Named<QLabel>(frame->IDTypePage(), "FacialAreaHeadSizeLabel")->text(), c.caption);
        // The units are indicators, not buttons: only the rule's unit is lit.
        const std::pair<const char*, TUnitOfMeasure> units[] = {
            {"UoMmmBtn", TUnitOfMeasure::uomMM}, {"UoMinchBtn", TUnitOfMeasure::uomInch}, {"UoMpixelBtn", TUnitOfMeasure::uomPixel}};
        for (const auto& [name, unit] : units) {
            auto* indicator = testsupport::Named<QLabel>(frame->IDTypePage(), name);
            ASSERT_NE(indicator, nullptr) << name;
            EXPECT_EQ(indicator->isEnabled(), c.unit == unit) << name;
            EXPECT_EQ(indicator->focusPolicy(), Qt::NoFocus) << name;
        }
        // The rule's sample shows whole in the small preview.
        platform::LayerView* preview = testsupport::Named<TIDFrame>(frame->IDTypePage(), "IDFramePreview")->ImageEnVect1;
        const QSizeF sample = preview->layers().layer(0).bitmap.size();
        // An empty sample would make the containment check trivially true, so the test stops here.
        ASSERT_FALSE(sample.isEmpty());
        // The sample's top-left and bottom-right corners are mapped to the screen, giving the
        // rectangle it covers in the preview.
        const QRectF shown(preview->bitmapToScreen({0, 0}), preview->bitmapToScreen({sample.width(), sample.height()}));
        // One pixel of slack on each side allows for rounding in the mapping.
        EXPECT_TRUE(QRectF(preview->rect()).adjusted(-1, -1, 1, 1).contains(shown))
            << shown.x() << "," << shown.y() << " " << shown.width() << "x" << shown.height() << " in "
            << preview->width() << "x" << preview->height();
    }
}
