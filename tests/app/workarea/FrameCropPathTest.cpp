// The crop wizard as the user goes through it: a portrait lying on its side
// is turned upright and found; a picture without a face is cropped by hand.
#include "app/workarea/Brisolt.CropPage.h"
#include "app/workarea/Brisolt.Frame.h"
#include "app/workarea/Brisolt.SourcesPanel.h"

#include "engine/crop/ID.Frame.h"
#include "engine/crop/ID.ManualMarks.h"
#include "engine/crop/ID.Module.h"
#include "engine/rules/Brisolt.RulesDatabase.h"
#include "engine/rules/Brisolt.ThumbnailView.h"
#include "kit/Corvadine.Dialogs.h"
#include "kit/Corvadine.Interceptors.h"
#include "kit/SmartButton.h"
#include "platform/shell/FolderTree.h"
#include "platform/views/LayerView.h"
#include "support/Named.h"
#include "support/DataHome.h"
#include "support/RootOnly.h"
#include "support/TestRules.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QImage>
#include <QLabel>
#include <QPainter>
#include <QRegularExpression>
#include <QStackedWidget>
#include <QTemporaryDir>
#include <QTest>
#include <QTextStream>
#include <gtest/gtest.h>
#include <optional>
#include <sys/stat.h>

namespace {

using CS = TCropState;

using testsupport::RootOnly;

struct Eyes {
    QPointF left, right;
};

// The annotated pupils of a fixture photograph.
Eyes AnnotatedEyes(const QString& photo)
{
    QFile file(QStringLiteral(VORLANE_FIXTURES_DIR "/faces/eyes.csv"));
    EXPECT_TRUE(file.open(QIODevice::ReadOnly | QIODevice::Text));
    QTextStream in(&file);
    while (!in.atEnd()) {
        const QStringList cells = in.readLine().split(QLatin1Char(','));
        if (cells.size() >= 5 && cells[0] == photo)
            return {{cells[1].toDouble(), cells[2].toDouble()}, {cells[3].toDouble(), cells[4].toDouble()}};
    }
    ADD_FAILURE() << "no annotation for " << photo.toStdString();
    return {};
}

// A work area with its picture folder, answering every question with Yes and
// noting what it asked.
class CropPath : public testing::Test {
protected:
    void SetUp() override
    {
        previousRunner = SetMessageDialogRunner([this](TMessageDialog& dialog) {
            asked << dialog.Msg();
            return mrYes;
        });
        ASSERT_TRUE(rulesInstalled);
        frame.resize(1504, 900);
        frame.show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&frame));
        testsupport::Named<QWidget>(frame, "RightPanel")->show();
    }
    void TearDown() override { SetMessageDialogRunner(previousRunner); }

    // Lists the folder and double-clicks its only picture.
    void compose(const TIDInformation& rule)
    {
        frame.SetIDInfo(rule);
        ASSERT_TRUE(frame.SourcesPanel()->PathShellTree()->setSelectedFolder(pictures.path()));
        frame.SourcesPanel()->LoadImagesActionExecute();
        ASSERT_EQ(frame.SourcesPanel()->MView()->imageCount(), 1);
        frame.SourcesPanel()->MView()->setSelectedImage(0);
        frame.MViewDblClick();
    }

    // A click of the user in the crop view at a picture point.
    void clickAt(QPoint bitmap)
    {
        platform::LayerView* view = frame.IDFrame()->ImageEnVect1;
        const QPoint screen(qRound(view->xBmp2Scr(bitmap.x())), qRound(view->yBmp2Scr(bitmap.y())));
        QTest::mouseMove(view, screen);
        QTest::mouseClick(view, Qt::LeftButton, {}, screen);
    }

    ScopedDataHome home;
    const bool rulesInstalled = (ForceAppDataFolder(), InstallDefaultRulesDatabase());
    QTemporaryDir pictures;
    TBrisoltFrame frame{nullptr, RootOnly};
    QStringList asked;
    TMessageDialogRunner previousRunner;
};

// A portrait lying on its side (turned a quarter counter-clockwise) is not
// found; the user agrees to crop by hand, turns it once and presses Next: the
// straightened copy is found and the eye line sits on the annotated eyes.
TEST_F(CropPath, QuarterTurnedPortraitIsFoundAfterOneTurn)
{
    const QImage upright(QStringLiteral(VORLANE_FIXTURES_DIR "/faces/london_001.jpg"));
    ASSERT_FALSE(upright.isNull());
    const QImage lying = upright.transformed(QTransform().rotate(-90));
    ASSERT_TRUE(lying.save(pictures.filePath(QStringLiteral("portrait.png"))));

    compose(PassportRule());
    ASSERT_EQ(asked.size(), 1) << "the turned portrait must not be found";
    EXPECT_EQ(frame.CropState(), CS::csRotation);
    EXPECT_EQ(testsupport::Named<QLabel>(frame.CropPage(), QStringLiteral("Step%1Label").arg(0))->text(), QStringLiteral("Step 1 of 5"));

    frame.CropPage()->RotateWCMBtnClick();
    EXPECT_DOUBLE_EQ(frame.IDFrame()->ImgRotationAngle(), -90);
    frame.GoNextClick();
    ASSERT_EQ(asked.size(), 1) << asked.join(QLatin1Char('|')).toStdString();
    EXPECT_EQ(frame.CropState(), CS::csCropped);
    EXPECT_EQ(testsupport::Named<QStackedWidget>(frame.CropPage(), "CropWizardPC")->currentWidget(), testsupport::Named<QWidget>(frame.CropPage(), "CroppedTS"));
    EXPECT_TRUE(frame.InComposing());
    EXPECT_EQ(frame.IDFrame()->State(), TIDFrameState::idfsNormal);

    // The copy: JPEG data under the picture's name in the private folder.
    const QFileInfo copy(frame.CurrentFileName());
    EXPECT_EQ(QDir(copy.absolutePath()), QDir(frame.PathTemp()));
    EXPECT_TRUE(copy.fileName().endsWith(QStringLiteral("portrait-Rotate.png"))) << copy.fileName().toStdString();
    QFile data(copy.filePath());
    ASSERT_TRUE(data.open(QIODevice::ReadOnly));
    EXPECT_EQ(data.read(3), QByteArray("\xFF\xD8\xFF", 3));
    struct stat folder {};
    ASSERT_EQ(::stat(QFile::encodeName(frame.PathTemp()).constData(), &folder), 0);
    EXPECT_EQ(folder.st_mode & 0777, 0700u);

    // The eyes in the loaded copy: the annotation turned back upright (the
    // copy is the original orientation) and scaled to the loaded size.
    const TIDModule& crop = *frame.IDFrame()->IDModule();
    const QSize loaded = crop.Layers().layer(TIDModule::kPictureLayer).bitmap.size();
    const double scale = double(loaded.width()) / upright.width();
    const Eyes eyes = AnnotatedEyes(QStringLiteral("london_001.jpg"));
    const double eyeDistance = (eyes.right.x() - eyes.left.x()) * scale;
    const double tolerance = 0.15 * eyeDistance;
    const double higherEyeY = std::min(eyes.left.y(), eyes.right.y()) * scale;
    const double middleX = (eyes.left.x() + eyes.right.x()) / 2 * scale;
    EXPECT_NEAR(crop.EyesGL.PosY, higherEyeY, tolerance);
    EXPECT_NEAR(crop.MiddleVertGL.PosX, middleX, tolerance);
    EXPECT_NEAR(std::min(crop.Eye1.x(), crop.Eye2.x()), eyes.left.x() * scale, tolerance);
    EXPECT_NEAR(std::max(crop.Eye1.x(), crop.Eye2.x()), eyes.right.x() * scale, tolerance);
    EXPECT_FALSE(testsupport::Named<QLabel>(frame.CropPage(), "HeadSizeLabel")->text().isEmpty());
}

// A picture whose name is as long as the file system allows: "Next" on the
// rotation page still writes the straightened copy (its name shortened to
// fit, the unique part and "-Rotate" kept) and goes on to the pointing pages.
TEST_F(CropPath, LongFileNameStillGetsItsStraightenedCopy)
{
    const QString base = QString(246, QLatin1Char('n'));
    const QString file = pictures.filePath(base + QStringLiteral(".png"));
    QImage blank(300, 400, QImage::Format_RGB32);
    blank.fill(QColor(200, 205, 210));
    ASSERT_TRUE(blank.save(file, "PNG"));

    compose(PassportRule());
    ASSERT_EQ(frame.CropState(), CS::csRotation);
    QTest::mouseClick(testsupport::Named<TButton>(frame.CropPage(), "GoNextBtn"), Qt::LeftButton);
    ASSERT_EQ(asked.size(), 2) << asked.join(QLatin1Char('|')).toStdString();
    EXPECT_EQ(asked[1], asked[0]) << "the detection was retried on the copy";
    EXPECT_EQ(frame.CropState(), CS::csLeftEye);
    EXPECT_TRUE(frame.InComposing());

    const QFileInfo copy(frame.CurrentFileName());
    EXPECT_TRUE(copy.exists());
    EXPECT_EQ(QDir(copy.absolutePath()), QDir(frame.PathTemp()));
    EXPECT_LE(QFile::encodeName(copy.fileName()).size(), 255);
    EXPECT_TRUE(copy.fileName().endsWith(QStringLiteral("nnnn-Rotate.png"))) << copy.fileName().toStdString();
    EXPECT_TRUE(copy.fileName().contains(QRegularExpression(QStringLiteral("^[0-9a-f]{8}-[0-9a-f-]{27}-[0-9]+-n"))))
        << copy.fileName().toStdString();
}

// When the straightened copy cannot be written at all (here the private
// folder's place is taken by a link), "Next" reports it and the work area
// waits for a picture again instead of keeping a blank page as a composition.
TEST_F(CropPath, CopyThatCannotBeWrittenEndsTheComposition)
{
    QImage blank(300, 400, QImage::Format_RGB32);
    blank.fill(QColor(200, 205, 210));
    ASSERT_TRUE(blank.save(pictures.filePath(QStringLiteral("noface.png")), "PNG"));
    compose(PassportRule());
    ASSERT_EQ(frame.CropState(), CS::csRotation);
    QTemporaryDir elsewhere;
    QDir(frame.PathTemp()).removeRecursively();
    ASSERT_TRUE(QFile::link(elsewhere.path(), QDir::cleanPath(frame.PathTemp())));

    QTest::mouseClick(testsupport::Named<TButton>(frame.CropPage(), "GoNextBtn"), Qt::LeftButton);
    ASSERT_EQ(asked.size(), 2);
    EXPECT_TRUE(asked[1].contains(QStringLiteral("VorlaneTmp"))) << asked[1].toStdString();
    EXPECT_EQ(frame.State(), TPassportModuleState::pmsSelImg);
    EXPECT_FALSE(frame.InComposing());
    EXPECT_TRUE(QDir(elsewhere.path()).isEmpty());
    QFile::remove(QDir::cleanPath(frame.PathTemp()));
}

// A picture without a face fails twice (automatic, then after Next); the user
// then points out both irises, the head top and the chin, and with a
// facial-area rule both face sides; every click moves the wizard one page on
// and the last one shows the finished crop with its measures.
TEST_F(CropPath, ManualPathOnAPictureWithoutAFace)
{
    for (bool check : {false, true}) {
        SCOPED_TRACE(check);
        asked.clear();
        QImage blank(600, 800, QImage::Format_RGB32);
        blank.fill(QColor(200, 205, 210));
        QPainter(&blank).fillRect(QRect(200, 200, 200, 300), QColor(150, 120, 100));
        const QString file = pictures.filePath(QStringLiteral("noface.png"));
        ASSERT_TRUE(blank.save(file));
        TIDInformation rule = PassportRule();
        rule.CheckFacialArea = check;
        rule.FacialAreaFrom = 40;
        rule.FacialAreaTo = 80;
        compose(rule);
        ASSERT_EQ(frame.CropState(), CS::csRotation);
        frame.GoNextClick();
        ASSERT_EQ(asked.size(), 2) << "asked again after Next";
        EXPECT_EQ(asked[1], asked[0]);

        const int steps = check ? 7 : 5;
        EXPECT_EQ(frame.CropState(), CS::csLeftEye);
        EXPECT_EQ(testsupport::Named<QLabel>(frame.CropPage(), QStringLiteral("Step%1Label").arg(1))->text(), QStringLiteral("Step 2 of %1").arg(steps));
        const double scale = frame.IDFrame()->IDModule()->Layers().layer(TIDModule::kPictureLayer).bitmap.width() / 600.0;
        const auto at = [scale](int x, int y) { return QPoint(qRound(x * scale), qRound(y * scale)); };

        struct Click {
            QPoint point;
            CS next;
        };
        std::vector<Click> clicks = {{at(250, 300), CS::csRightEye},
                                     {at(350, 300), CS::csHeadTop},
                                     {at(300, 180), CS::csHeadBottom},
                                     {at(300, 480), check ? CS::csLeftFace : CS::csCropped}};
        if (check) {
            clicks.push_back({at(210, 350), CS::csRighFace});
            clicks.push_back({at(390, 350), CS::csCropped});
        }
        for (const Click& click : clicks) {
            clickAt(click.point);
            EXPECT_EQ(frame.CropState(), click.next);
            EXPECT_EQ(testsupport::Named<QStackedWidget>(frame.CropPage(), "CropWizardPC")->currentIndex(), EnumToOrd(click.next));
            if (click.next != CS::csCropped) {
                EXPECT_EQ(testsupport::Named<QLabel>(frame.CropPage(), QStringLiteral("Step%1Label").arg(size_t(EnumToOrd(click.next) - 1)))->text(),
                          QStringLiteral("Step %1 of %2").arg(EnumToOrd(click.next)).arg(steps));
            }
        }
        const TIDModule& crop = *frame.IDFrame()->IDModule();
        EXPECT_NEAR(crop.HeadTopGL.PosY, 180 * scale, 2);
        EXPECT_NEAR(crop.HeadBottomGL.PosY, 480 * scale, 2);
        EXPECT_NEAR(crop.EyesGL.PosY, 300 * scale, 2);
        EXPECT_TRUE(frame.InComposing());
        EXPECT_TRUE(testsupport::Named<QWidget>(frame, "AdjustPanel")->isVisibleTo(&frame));
        // The measures belong to the crop just made: head 34 mm of the rule.
        EXPECT_EQ(testsupport::Named<QLabel>(frame.CropPage(), "HeadSizeLabel")->text().left(4), QStringLiteral("34mm"));
        EXPECT_EQ(testsupport::Named<QLabel>(frame.CropPage(), "FacialAreaLabel")->text().isEmpty(), false);
        QFile::remove(file);
        frame.SetModuleState(TPassportModuleState::pmsSelImg);
    }
}

// Clicks that cannot mark a face (the right iris left of the left one, the
// crown below the eyes, the chin above them, a side of the head between the
// eyes) are refused with their reason; the page stays, the refused point is
// not kept, and the next click on the page is taken.
TEST_F(CropPath, ImpossibleMarksAreRefusedAndThePageWaitsForAnotherClick)
{
    QImage blank(600, 800, QImage::Format_RGB32);
    blank.fill(QColor(200, 205, 210));
    ASSERT_TRUE(blank.save(pictures.filePath(QStringLiteral("noface.png"))));
    TIDInformation rule = PassportRule();
    rule.CheckFacialArea = true;
    rule.FacialAreaFrom = 40;
    rule.FacialAreaTo = 80;
    compose(rule);
    ASSERT_EQ(frame.CropState(), CS::csRotation);
    frame.GoNextClick();
    ASSERT_EQ(frame.CropState(), CS::csLeftEye);
    asked.clear();
    const double scale = frame.IDFrame()->IDModule()->Layers().layer(TIDModule::kPictureLayer).bitmap.width() / 600.0;
    const auto at = [scale](int x, int y) { return QPoint(qRound(x * scale), qRound(y * scale)); };

    const struct {
        QPoint point;
        CS page;
        std::optional<TMarkFault> refused;
    } clicks[] = {
        {at(250, 300), CS::csRightEye, std::nullopt},
        {at(150, 300), CS::csRightEye, TMarkFault::mfRightEyeNotRightOfLeft},
        {at(350, 300), CS::csHeadTop, std::nullopt},
        {at(300, 480), CS::csHeadTop, TMarkFault::mfHeadTopNotAboveEyes},
        {at(300, 180), CS::csHeadBottom, std::nullopt},
        {at(300, 120), CS::csHeadBottom, TMarkFault::mfChinNotBelowEyes},
        {at(300, 480), CS::csLeftFace, std::nullopt},
        {at(300, 350), CS::csLeftFace, TMarkFault::mfFaceLeftNotLeftOfEyes},
        {at(210, 350), CS::csRighFace, std::nullopt},
        {at(210, 350), CS::csRighFace, TMarkFault::mfFaceRightNotRightOfEyes},
        {at(390, 350), CS::csCropped, std::nullopt},
    };
    for (const auto& click : clicks) {
        asked.clear();
        clickAt(click.point);
        EXPECT_EQ(frame.CropState(), click.page);
        EXPECT_EQ(testsupport::Named<QStackedWidget>(frame.CropPage(), "CropWizardPC")->currentIndex(), EnumToOrd(click.page));
        EXPECT_EQ(asked, click.refused ? QStringList{MarkFaultText(*click.refused)} : QStringList());
    }
    const TIDModule& crop = *frame.IDFrame()->IDModule();
    EXPECT_NEAR(crop.HeadTopGL.PosY, 180 * scale, 2);
    EXPECT_NEAR(crop.HeadBottomGL.PosY, 480 * scale, 2);
    EXPECT_NEAR(crop.FaceLeftGL.PosX, 210 * scale, 2);
    EXPECT_NEAR(crop.FaceRightGL.PosX, 390 * scale, 2);
    EXPECT_EQ(testsupport::Named<QLabel>(frame.CropPage(), "HeadSizeLabel")->text().left(4), QStringLiteral("34mm"));
}

} // namespace
