// A counter's day without a restart: several people, several rules, steps
// gone back and forth, the rule changed during a composition, exports one
// after another; each photo measured for the size its rule asks.
#include "CounterDesk.h"

#include "app/workarea/Brisolt.AdjustPage.h"
#include "app/workarea/Brisolt.CropPage.h"
#include "app/workarea/Brisolt.Frame.h"
#include "app/workarea/Brisolt.BackgroundWizard.h"
#include "app/workarea/Brisolt.SourcesPanel.h"
#include "app/workarea/Brisolt.IDTypePage.h"
#include "app/workarea/Brisolt.LayoutPage.h"
#include "app/compare/ComparePicture.Frame.h"
#include "app/compare/ComparePicturesList.Frame.h"
#include "app/export/ExportID.Form.h"
#include "app/rules/ID.Management.NumberEdit.h"
#include "app/rules/ID.Management.Form.h"
#include "engine/adjust/Adjust.Frame.h"
#include "engine/crop/ID.Export.h"
#include "engine/crop/ID.Frame.h"
#include "engine/crop/ID.Module.h"
#include "engine/layout/Layout.Frame.h"
#include "engine/layout/Layout.Module.h"
#include "engine/layout/Layout.PrintDialog.h"
#include "engine/rules/Brisolt.Module.h"
#include "kit/Brisolt.Lang.h"
#include "kit/Corvadine.Dialogs.h"
#include "kit/Corvadine.Interceptors.h"
#include "kit/ImageButton.h"
#include "kit/Morvex.SmartSplitView.h"
#include "kit/SmartButton.h"
#include "platform/data/IniFile.h"
#include "platform/imaging/Bitmap.h"
#include "platform/print/PrintBackend.h"
#include "platform/views/LayerView.h"
#include "support/Named.h"
#include "support/DataHome.h"
#include "support/JpegProbe.h"
#include "support/TestSupport.h"

#include <QBuffer>
#include <QDir>
#include <QFile>
#include <QStackedWidget>
#include <QTemporaryDir>
#include <QTest>
#include <gtest/gtest.h>
#include <optional>

namespace {

using namespace counterdesk;
using S = TPassportModuleState;

class CounterDay : public testing::Test {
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

    void chooseRule(TIDManagementForm& form, const QString& country, const QString& document)
    {
        EXPECT_TRUE(ChooseInList(form.CountriesCB, country));
        EXPECT_TRUE(ClickGridLine(form.IDAvailableGrid, 1, document));
        Click(form.SelectIDBtn);
    }

    void start(const QString& country, const QString& document)
    {
        ModalWatch selector;
        selector.when<TIDManagementForm>([=, this](TIDManagementForm& form) { chooseRule(form, country, document); });
        program = std::make_unique<Program>();
        ASSERT_TRUE(program->shown);
        ASSERT_TRUE(QTest::qWaitFor([&] { return selector.done(); }, 20000));
        ASSERT_TRUE(QTest::qWaitFor([&] { return area().IDInfo().ID > 0; }, 5000));
    }

    // The rule changed by "Select ID type" on the right, whatever the step.
    void changeRule(const QString& country, const QString& document)
    {
        ModalWatch selector;
        selector.when<TIDManagementForm>([=, this](TIDManagementForm& form) { chooseRule(form, country, document); });
        Click(testsupport::Named<TSmartButton>(area(), "IDTypeBtn"));
        QTest::qWait(100);
        Click(testsupport::Named<TButton>(area().IDTypePage(), "SelectIDBtn"));
        ASSERT_TRUE(QTest::qWaitFor([&] { return selector.done() && !area().Busy(); }, 20000));
    }

    void load()
    {
        if (!testsupport::Named<TSmartButton>(area().SourcesPanel(), "HDDSrcBtn")->Down())
            Click(testsupport::Named<TSmartButton>(area().SourcesPanel(), "HDDSrcBtn"));
        ASSERT_TRUE(PickFolder(area().SourcesPanel()->PathShellTree(), pictures.path()));
        Click(testsupport::Named<TButton>(area().SourcesPanel(), "LoadImageBtn"));
        ASSERT_TRUE(QTest::qWaitFor([&] { return area().SourcesPanel()->MView()->imageCount() > 0 && !area().Busy(); }, 10000));
    }

    void compose(const QString& name)
    {
        ASSERT_TRUE(DoubleClickThumbnail(area().SourcesPanel()->MView(), name));
        ASSERT_TRUE(QTest::qWaitFor([&] { return !area().Busy(); }, 20000));
    }

    void step(TSmartButton* button)
    {
        Click(button);
        ASSERT_TRUE(QTest::qWaitFor([&] { return !area().Busy() && !area().LayoutPage()->OpenLayoutTimer()->isActive(); }, 20000));
    }

    QString exportBoth()
    {
        QString name;
        ModalWatch exporter;
        exporter.when<TExportIDForm>([&](TExportIDForm& dialog) {
            TypeInto(dialog.PathEdit, out.path());
            name = dialog.FileNameEdit->text();
            Click(dialog.ConfirmBtn);
        });
        Click(testsupport::Named<TButton>(area().LayoutPage(), "ExportLayoutBtn"));
        EXPECT_TRUE(exporter.done());
        return name;
    }

    TBrisoltFrame& area() const { return *program->form->BrisoltFrame(); }

    ScopedDataHome home;
    QTemporaryDir pictures;
    QTemporaryDir out;
    std::unique_ptr<MessageAnswers> answers;
    std::unique_ptr<Program> program;
};

} // namespace

TEST_F(CounterDay, ThreeOrdersInARowEachExportedAtItsRulesSize)
{
    copyPortrait(QStringLiteral("london_002.jpg"));
    copyPortrait(QStringLiteral("london_003.jpg"));
    copyPortrait(QStringLiteral("london_004.jpg"));
    start(QStringLiteral("Germany"), QStringLiteral("Passport"));
    load();

    compose(QStringLiteral("london_002.jpg"));
    ASSERT_EQ(area().State(), S::pmsCrop);
    Shot(program->window(), "day-1-crop");
    step(testsupport::Named<TSmartButton>(area(), "EditBtn"));
    step(testsupport::Named<TSmartButton>(area(), "LayoutBtn"));
    Shot(program->window(), "day-1-layout");
    EXPECT_EQ(exportBoth(), QStringLiteral("Order#0001"));
    testsupport::JpegFacts photo = testsupport::ProbeJpeg(out.filePath(QStringLiteral("Order#0001-single.jpg")));
    EXPECT_EQ(photo.pixels.size(), QSize(413, 531));

    // Second person, the US rule chosen before the picture.
    changeRule(QStringLiteral("United States"), QStringLiteral("Passport"));
    Shot(program->window(), "day-2-rule");
    compose(QStringLiteral("london_003.jpg"));
    ASSERT_EQ(area().State(), S::pmsCrop);
    Shot(program->window(), "day-2-crop");
    step(testsupport::Named<TSmartButton>(area(), "EditBtn"));
    step(testsupport::Named<TSmartButton>(area(), "CropBtn"));
    step(testsupport::Named<TSmartButton>(area(), "LayoutBtn"));
    Shot(program->window(), "day-2-layout");
    EXPECT_EQ(exportBoth(), QStringLiteral("Order#0002"));
    photo = testsupport::ProbeJpeg(out.filePath(QStringLiteral("Order#0002-single.jpg")));
    EXPECT_EQ(photo.pixels.size(), QSize(600, 600));

    // Third person: the rule changed back to Germany while in the layout step.
    compose(QStringLiteral("london_004.jpg"));
    ASSERT_EQ(area().State(), S::pmsCrop);
    step(testsupport::Named<TSmartButton>(area(), "LayoutBtn"));
    changeRule(QStringLiteral("Germany"), QStringLiteral("Passport"));
    Shot(program->window(), "day-3-rule-changed");
    step(testsupport::Named<TSmartButton>(area(), "LayoutBtn"));
    Shot(program->window(), "day-3-layout");
    EXPECT_EQ(exportBoth(), QStringLiteral("Order#0003"));
    photo = testsupport::ProbeJpeg(out.filePath(QStringLiteral("Order#0003-single.jpg")));
    EXPECT_EQ(photo.pixels.size(), QSize(413, 531));
    // Once more the same: the names count on.
    EXPECT_EQ(exportBoth(), QStringLiteral("Order#0004"));
    EXPECT_TRUE(QFileInfo::exists(out.filePath(QStringLiteral("Order#0004-multi.jpg"))));
    EXPECT_EQ(answers->asked, QStringList(2, SCancelComposition())) << "only when a new person replaces one under way";
}

namespace {

// The JPEG bytes with an EXIF block saying the stored picture is to be turned
// by orientation (6: a quarter turn clockwise) before it is shown.
QByteArray WithExifOrientation(const QByteArray& jpeg, quint16 orientation)
{
    QByteArray tiff("MM\0*\0\0\0\x08", 8);
    const char entries[] = {0, 1, 0x01, 0x12, 0, 3, 0, 0, 0, 1, char(orientation >> 8), char(orientation & 0xff), 0, 0,
                            0, 0, 0, 0};
    tiff.append(entries, sizeof entries);
    QByteArray segment("Exif\0\0", 6);
    segment.append(tiff);
    const int length = segment.size() + 2;
    QByteArray app1("\xff\xe1", 2);
    app1.append(char(length >> 8)).append(char(length & 0xff)).append(segment);
    return jpeg.left(2) + app1 + jpeg.mid(2);
}

} // namespace

TEST_F(CounterDay, OddPicturesAreCroppedAtTheRulesSize)
{
    const QImage portrait(testsupport::facesFixturePath(QStringLiteral("london_002.jpg")));
    ASSERT_FALSE(portrait.isNull());
    {
        QByteArray jpeg;
        QBuffer buffer(&jpeg);
        buffer.open(QIODevice::WriteOnly);
        portrait.transformed(QTransform().rotate(-90)).save(&buffer, "JPEG", 92);
        QFile file(pictures.filePath(QStringLiteral("turned.jpg")));
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(WithExifOrientation(jpeg, 6));
    }
    ASSERT_TRUE(portrait.save(pictures.filePath(QStringLiteral("portrait.png"))));
    ASSERT_TRUE(portrait.save(pictures.filePath(QStringLiteral("portrait.tif"))));
    ASSERT_TRUE(portrait.scaled(portrait.size() * 4).save(pictures.filePath(QStringLiteral("huge.jpg")), "JPEG", 80));
    ASSERT_TRUE(portrait.scaled(portrait.size() / 12).save(pictures.filePath(QStringLiteral("tiny.jpg"))));
    start(QStringLiteral("Germany"), QStringLiteral("Passport"));
    // The extension check boxes are on the filter menu, which the user opens first.
    Click(testsupport::Named<TSmartButton>(area().SourcesPanel(), "FilterBtn"));
    for (TSmartButton* type : {testsupport::Named<TSmartButton>(area().SourcesPanel(), "TifBtn"), testsupport::Named<TSmartButton>(area().SourcesPanel(), "PngBtn")})
        if (!type->Down())
            Click(type);
    load();
    Shot(program->window(), "odd-loaded");
    int order = 0;
    for (const char* file : {"turned.jpg", "portrait.png", "portrait.tif", "huge.jpg", "tiny.jpg"}) {
        SCOPED_TRACE(file);
        compose(QString::fromLatin1(file));
        Shot(program->window(), QStringLiteral("odd-%1").arg(QString::fromLatin1(file)));
        ASSERT_EQ(area().State(), S::pmsCrop);
        EXPECT_EQ(area().CropState(), TCropState::csCropped);
        step(testsupport::Named<TSmartButton>(area(), "LayoutBtn"));
        const QString name = exportBoth();
        EXPECT_EQ(name, QStringLiteral("Order#%1").arg(++order, 4, 10, QLatin1Char('0')));
        const testsupport::JpegFacts photo = testsupport::ProbeJpeg(out.filePath(name + QStringLiteral("-single.jpg")));
        EXPECT_EQ(photo.pixels.size(), QSize(413, 531));
    }
}

TEST_F(CounterDay, APictureChosenAmongSeveralInTheComparisonReplacesTheComposition)
{
    for (const char* name : {"london_002.jpg", "london_003.jpg", "london_004.jpg"})
        copyPortrait(QString::fromLatin1(name));
    start(QStringLiteral("United States"), QStringLiteral("Passport"));
    load();
    compose(QStringLiteral("london_002.jpg"));
    ASSERT_EQ(area().State(), S::pmsCrop);
    step(testsupport::Named<TSmartButton>(area(), "LayoutBtn"));

    Click(testsupport::Named<TSmartButton>(area().SourcesPanel(), "ComparePictBtn"));
    for (const char* name : {"london_003.jpg", "london_004.jpg", "london_002.jpg"})
        compose(QString::fromLatin1(name));
    TComparePicturesListFrame& grid = *area().ComparePicturesFrame();
    ASSERT_EQ(grid.PictureFrames().Count(), 3);
    EXPECT_EQ(area().State(), S::pmsProduce) << "adding to the comparison leaves the composition alone";
    Shot(program->window(), "compare-three");
    TComparePictureFrame* chosen = grid.PictureFrames().GetItemByName(pictures.filePath(QStringLiteral("london_004.jpg")));
    ASSERT_NE(chosen, nullptr);
    Click(chosen->SelectBtn);
    ASSERT_TRUE(grid.NextBtn->isVisible());
    Shot(program->window(), "compare-chosen");
    Click(grid.NextBtn);
    ASSERT_TRUE(QTest::qWaitFor([&] { return !area().Busy(); }, 20000));
    EXPECT_EQ(area().CurrentFileName(), pictures.filePath(QStringLiteral("london_004.jpg")));
    ASSERT_EQ(area().State(), S::pmsCrop);
    Shot(program->window(), "compare-composed");
    step(testsupport::Named<TSmartButton>(area(), "LayoutBtn"));
    const QString name = exportBoth();
    const testsupport::JpegFacts photo = testsupport::ProbeJpeg(out.filePath(name + QStringLiteral("-single.jpg")));
    EXPECT_EQ(photo.pixels.size(), QSize(600, 600));
}

// A look at the comparison screen from any step, and back to one picture:
// the centre shows the page of the step that is marked, with its picture.
TEST_F(CounterDay, BackFromTheComparisonTheMarkedStepIsTheOneShown)
{
    for (const char* name : {"london_002.jpg", "london_003.jpg"})
        copyPortrait(QString::fromLatin1(name));
    start(QStringLiteral("Germany"), QStringLiteral("Passport"));
    load();
    compose(QStringLiteral("london_002.jpg"));
    ASSERT_EQ(area().State(), S::pmsCrop);
    auto* centre = testsupport::Named<QStackedWidget>(area(), "CenterPageControl");
    const struct {
        const char* button;
        S state;
        QWidget* page;
    } steps[] = {
        {"EditBtn", S::pmsEdit, area().findChild<QWidget*>(QStringLiteral("IDEditTS"))},
        {"LayoutBtn", S::pmsProduce, area().findChild<QWidget*>(QStringLiteral("LayoutTS"))},
        {"CropBtn", S::pmsCrop, area().findChild<QWidget*>(QStringLiteral("CroppingTS"))},
        {"IDTypeBtn", S::pmsSelectID, area().findChild<QWidget*>(QStringLiteral("CroppingTS"))},
    };
    for (const auto& s : steps) {
        step(testsupport::Named<TSmartButton>(area(), s.button));
        ASSERT_EQ(area().State(), s.state) << s.button;
        ASSERT_EQ(centre->currentWidget(), s.page) << s.button;
        Click(testsupport::Named<TSmartButton>(area().SourcesPanel(), "ComparePictBtn"));
        compose(QStringLiteral("london_003.jpg"));
        EXPECT_EQ(centre->currentWidget(), area().findChild<QWidget*>(QStringLiteral("ComparePictureTS")));
        Click(testsupport::Named<TSmartButton>(area().SourcesPanel(), "SinglePictBtn"));
        Shot(program->window(), QStringLiteral("back-from-compare-%1").arg(QLatin1String(s.button)));
        EXPECT_EQ(area().State(), s.state) << s.button;
        EXPECT_TRUE(testsupport::Named<TSmartButton>(area(), s.button)->Down()) << s.button;
        EXPECT_EQ(centre->currentWidget(), s.page) << "shown under " << s.button;
    }
}

// A layout of the counter's own, saved under a new name, is in the list with
// its settings after a restart; deleted, it is gone for good.
TEST_F(CounterDay, ASavedLayoutOutlivesARestartAndADeletedOneIsGone)
{
    const QString mine = QStringLiteral("Counter 6 photos");
    copyPortrait(QStringLiteral("london_002.jpg"));
    start(QStringLiteral("Germany"), QStringLiteral("Passport"));
    load();
    compose(QStringLiteral("london_002.jpg"));
    step(testsupport::Named<TSmartButton>(area(), "LayoutBtn"));
    ASSERT_TRUE(ChooseInList(testsupport::Named<TComboBox>(area().LayoutPage(), "LayoutNameCB"), QStringLiteral("Band 152 mm - 8 photos")));
    ASSERT_TRUE(ChooseInList(testsupport::Named<TComboBox>(area().LayoutPage(), "LayoutNameCB"), SNewLayout()));
    for (int i = 0; i < 2; ++i)
        Click(testsupport::Named<TNumberFieldPanel>(area().LayoutPage(), "NumberOfPhotosPanel")->DownBtn());
    Click(testsupport::Named<TButton>(area().LayoutPage(), "SaveLayoutBtn"));
    TypeInto(testsupport::Named<QLineEdit>(area().LayoutPage(), "NameEdit"), mine);
    Click(testsupport::Named<TButton>(area().LayoutPage(), "ConfirmLayoutBtn"));
    ASSERT_EQ(testsupport::Named<TComboBox>(area().LayoutPage(), "LayoutNameCB")->currentText(), mine);
    ASSERT_EQ(area().LayoutPage()->LayoutFrame1()->Module->NumOfIds(), 6);
    Shot(program->window(), "layout-saved");

    auto restartInTheLayoutStep = [this] {
        program.reset();
        program = std::make_unique<Program>();
        Click(testsupport::Named<TButton>(area().SourcesPanel(), "LoadImageBtn"));
        ASSERT_TRUE(QTest::qWaitFor([&] { return area().SourcesPanel()->MView()->imageCount() == 1 && !area().Busy(); }, 10000));
        compose(QStringLiteral("london_002.jpg"));
        step(testsupport::Named<TSmartButton>(area(), "LayoutBtn"));
    };
    restartInTheLayoutStep();
    ASSERT_TRUE(ChooseInList(testsupport::Named<TComboBox>(area().LayoutPage(), "LayoutNameCB"), mine));
    EXPECT_EQ(area().LayoutPage()->LayoutFrame1()->Module->NumOfIds(), 6);
    EXPECT_TRUE(testsupport::Named<TComboBox>(area().LayoutPage(), "BandSizeCB")->currentText().contains(QStringLiteral("152")));

    Click(testsupport::Named<TButton>(area().LayoutPage(), "DeleteLayoutBtn"));
    EXPECT_EQ(testsupport::Named<TComboBox>(area().LayoutPage(), "LayoutNameCB")->findText(mine), -1);
    Shot(program->window(), "layout-deleted");
    restartInTheLayoutStep();
    EXPECT_EQ(testsupport::Named<TComboBox>(area().LayoutPage(), "LayoutNameCB")->findText(mine), -1);
}

// At the counter: the Layout step opens on the listed layout's settings; a
// border typed and left with Tab goes on the sheet; saving it under a new
// name asks before renaming the stored layout, and "Save as new" keeps it.
TEST_F(CounterDay, ATypedBorderIsSavedAsANewLayoutBesideTheStoredOne)
{
    const QString mine = QStringLiteral("Counter 152 border 2");
    copyPortrait(QStringLiteral("london_002.jpg"));
    start(QStringLiteral("Germany"), QStringLiteral("Passport"));
    load();
    compose(QStringLiteral("london_002.jpg"));
    step(testsupport::Named<TSmartButton>(area(), "LayoutBtn"));
    program->form->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(program->form.get()));
    TLayoutPage* page = area().LayoutPage();
    TLayoutModule& sheet = *page->LayoutFrame1()->Module;
    auto* names = testsupport::Named<TComboBox>(page, "LayoutNameCB");
    EXPECT_EQ(names->currentText(), QStringLiteral("Band 102 mm - 4 photos"));
    EXPECT_EQ(testsupport::Named<TNumberEdit>(page, "TBBorderEdit")->text(), QStringLiteral("3"));
    EXPECT_EQ(testsupport::Named<TComboBox>(page, "PrintMarkUpCB")->currentText(), QStringLiteral("Line"));

    ASSERT_TRUE(ChooseInList(names, QStringLiteral("Band 152 mm - 8 photos")));
    auto* border = testsupport::Named<TNumberEdit>(page, "TBBorderEdit");
    TypeInto(border, QStringLiteral("2"));
    QTest::keyClick(border, Qt::Key_Tab);
    EXPECT_EQ(border->text(), QStringLiteral("2"));
    EXPECT_DOUBLE_EQ(sheet.PaperMarginsTB(), 2);

    answers.reset(); // the answers in force give way first, then the new ones take over
    answers = std::make_unique<MessageAnswers>(mrNo); // "Save as new"
    Click(testsupport::Named<TButton>(page, "SaveLayoutBtn"));
    auto* name = testsupport::Named<QLineEdit>(page, "NameEdit");
    TypeInto(name, mine);
    QTest::keyClick(name, Qt::Key_Return);
    ASSERT_EQ(answers->asked.size(), 1);
    EXPECT_TRUE(answers->asked.front().contains(QStringLiteral("\"Band 152 mm - 8 photos\"")))
        << answers->asked.front().toStdString();
    EXPECT_EQ(names->currentText(), mine);
    ASSERT_NE(names->findText(QStringLiteral("Band 152 mm - 8 photos")), -1);

    ASSERT_TRUE(ChooseInList(names, QStringLiteral("Band 152 mm - 8 photos")));
    EXPECT_DOUBLE_EQ(sheet.PaperMarginsTB(), 6);
    ASSERT_TRUE(ChooseInList(names, mine));
    EXPECT_DOUBLE_EQ(sheet.PaperMarginsTB(), 2);
    EXPECT_EQ(border->text(), QStringLiteral("2"));
}

namespace {

// The crown and the chin rows that the program's detection finds in a photo file.
std::optional<std::pair<double, double>> CrownAndChin(const QString& file)
{
    TIDModule module;
    ApplyCropViewSettings(module);
    module.SetImagePixelMaxSize(3000);
    module.LoadImageIDFromFile(file);
    module.CheckIEVisionDLL();
    try {
        if (!module.AutoDetect())
            return std::nullopt;
    } catch (const std::exception&) {
        return std::nullopt;
    }
    return std::pair<double, double>(module.HeadTopGL.PosY, module.HeadBottomGL.PosY);
}

} // namespace

// The rule's own unit, inches or pixels, gives the photo's size and puts
// the crown and the chin at its margins.
TEST_F(CounterDay, RulesInInchesAndInPixelsGiveTheirPhotoAndHeadSizes)
{
    copyPortrait(QStringLiteral("london_003.jpg"));
    start(QStringLiteral("United States"), QStringLiteral("Passport"));
    load();
    compose(QStringLiteral("london_003.jpg"));
    step(testsupport::Named<TSmartButton>(area(), "LayoutBtn"));
    QString name = exportBoth();
    testsupport::JpegFacts photo = testsupport::ProbeJpeg(out.filePath(name + QStringLiteral("-single.jpg")));
    ASSERT_EQ(photo.pixels.size(), QSize(600, 600));
    const TIDInformation us = area().IDInfo();
    auto measured = CrownAndChin(out.filePath(name + QStringLiteral("-single.jpg")));
    ASSERT_TRUE(measured);
    EXPECT_NEAR(measured->first / 300, us.TopMargin, 0.04);
    EXPECT_NEAR((measured->second - measured->first) / 300, us.HeadSize, 0.04);

    // The German passport turned into a pixel rule in the rules form.
    ModalWatch selector;
    selector.when<TIDManagementForm>([&](TIDManagementForm& form) {
        EXPECT_TRUE(ChooseInList(form.CountriesCB, QStringLiteral("Germany")));
        EXPECT_TRUE(ClickGridLine(form.IDAvailableGrid, 1, QStringLiteral("Passport")));
        Click(form.EditIDBtn);
        EXPECT_TRUE(ChooseInList(form.UoMCB, form.UoMCB->itemText(2)));
        Shot(&form, "pixel-rule");
        Click(form.SaveBtn);
        Click(form.SelectIDBtn);
    });
    Click(testsupport::Named<TSmartButton>(area(), "IDTypeBtn"));
    Click(testsupport::Named<TButton>(area().IDTypePage(), "SelectIDBtn"));
    ASSERT_TRUE(QTest::qWaitFor([&] { return selector.done() && !area().Busy(); }, 20000));
    const TIDInformation pixels = area().IDInfo();
    ASSERT_EQ(pixels.UnitMeasure_ID, TUnitOfMeasure::uomPixel);
    Shot(program->window(), "pixel-rule-chosen");
    compose(QStringLiteral("london_003.jpg"));
    step(testsupport::Named<TSmartButton>(area(), "LayoutBtn"));
    name = exportBoth();
    photo = testsupport::ProbeJpeg(out.filePath(name + QStringLiteral("-single.jpg")));
    EXPECT_EQ(photo.pixels.size(), QSize(413, 531));
    EXPECT_EQ(photo.xDensity, 300);
    measured = CrownAndChin(out.filePath(name + QStringLiteral("-single.jpg")));
    ASSERT_TRUE(measured);
    EXPECT_NEAR(measured->first, pixels.TopMargin, 12);
    EXPECT_NEAR(measured->second - measured->first, pixels.HeadSize, 12);
}

namespace {

double MeanGreyOf(const QImage& picture)
{
    double sum = 0;
    for (int y = 0; y < picture.height(); ++y)
        for (int x = 0; x < picture.width(); ++x)
            sum += qGray(picture.pixel(x, y));
    return sum / std::max<qint64>(1, qint64(picture.width()) * picture.height());
}

} // namespace

// Back from the adjust step to the crop, the picture turned a little, then on
// to the layout: the brightness set before is still in the exported photo.
TEST_F(CounterDay, GoingBackToTheCropKeepsTheAdjustment)
{
    copyPortrait(QStringLiteral("london_002.jpg"));
    start(QStringLiteral("Germany"), QStringLiteral("Passport"));
    load();
    compose(QStringLiteral("london_002.jpg"));
    step(testsupport::Named<TSmartButton>(area(), "LayoutBtn"));
    const double plain = MeanGreyOf(testsupport::ProbeJpeg(out.filePath(exportBoth() + "-single.jpg")).pixels);

    step(testsupport::Named<TSmartButton>(area(), "EditBtn"));
    if (!testsupport::Named<TSmartButton>(area().AdjustPage(), "BrigContrBtn")->Down())
        Click(testsupport::Named<TSmartButton>(area().AdjustPage(), "BrigContrBtn"));
    testsupport::Named<TTrackBar>(area().AdjustPage(), "BrigTrackBar")->setFocus();
    for (int i = 0; i < 3; ++i)
        QTest::keyClick(testsupport::Named<TTrackBar>(area().AdjustPage(), "BrigTrackBar"), Qt::Key_PageUp);
    const int brightness = testsupport::Named<TTrackBar>(area().AdjustPage(), "BrigTrackBar")->value();
    ASSERT_GT(brightness, 0);
    step(testsupport::Named<TSmartButton>(area(), "CropBtn"));
    Click(testsupport::Named<TButton>(area().CropPage(), "AngleUpBtn"));
    ASSERT_TRUE(QTest::qWaitFor([&] { return !area().Busy(); }, 20000));
    Shot(program->window(), "back-to-crop");
    step(testsupport::Named<TSmartButton>(area(), "LayoutBtn"));
    Shot(program->window(), "back-then-layout");
    EXPECT_EQ(testsupport::Named<TTrackBar>(area().AdjustPage(), "BrigTrackBar")->value(), brightness);
    const double brighter = MeanGreyOf(testsupport::ProbeJpeg(out.filePath(exportBoth() + "-single.jpg")).pixels);
    EXPECT_GT(brighter, plain + 0.4 * brightness);

    step(testsupport::Named<TSmartButton>(area(), "EditBtn"));
    Shot(program->window(), "back-to-adjust");
    step(testsupport::Named<TSmartButton>(area(), "LayoutBtn"));
    const double again = MeanGreyOf(testsupport::ProbeJpeg(out.filePath(exportBoth() + "-single.jpg")).pixels);
    EXPECT_NEAR(again, brighter, 1.0);
}

// A language chosen in the menu during the day is the one of the next start,
// and the closing program keeps the rest of what it remembers beside it.
TEST_F(CounterDay, TheLanguageChosenInTheMenuOutlivesTheClosingWindow)
{
    copyPortrait(QStringLiteral("london_002.jpg"));
    start(QStringLiteral("United States"), QStringLiteral("Passport"));
    load();
    const int rule = area().IDInfo().ID;
    Click(area().MenuBtn());
    ASSERT_TRUE(QTest::qWaitFor([&] { return program->form->MainMenuSplitView()->Opened(); }, 5000));
    QTest::mouseMove(program->form->MainMenuLangBtn());
    program->form->MainMenuBtnMouseEnter(program->form->MainMenuLangBtn());
    Shot(program->window(), "language-menu");
    QAction* german = program->form->LangAction(7);
    ASSERT_NE(german, nullptr);
    german->trigger();
    program.reset();
    const platform::IniFile settings(SettingsFilePath());
    EXPECT_EQ(settings.readInteger("Main", "Language", 0), 7);
    program = std::make_unique<Program>();
    EXPECT_EQ(area().IDInfo().ID, rule);
}

// The rule changed while the picture is being adjusted: the photo takes the
// new rule's size and keeps the adjustment.
TEST_F(CounterDay, ARuleChangedDuringTheAdjustmentGivesTheNewSizeWithTheAdjustment)
{
    copyPortrait(QStringLiteral("london_002.jpg"));
    start(QStringLiteral("Germany"), QStringLiteral("Passport"));
    load();
    compose(QStringLiteral("london_002.jpg"));
    auto exportedGrey = [this] {
        step(testsupport::Named<TSmartButton>(area(), "LayoutBtn"));
        const QString name = exportBoth();
        return MeanGreyOf(testsupport::ProbeJpeg(out.filePath(name + "-single.jpg")).pixels);
    };
    const double germanPlain = exportedGrey();
    step(testsupport::Named<TSmartButton>(area(), "EditBtn"));
    if (!testsupport::Named<TSmartButton>(area().AdjustPage(), "BrigContrBtn")->Down())
        Click(testsupport::Named<TSmartButton>(area().AdjustPage(), "BrigContrBtn"));
    testsupport::Named<TTrackBar>(area().AdjustPage(), "BrigTrackBar")->setFocus();
    for (int i = 0; i < 3; ++i)
        QTest::keyClick(testsupport::Named<TTrackBar>(area().AdjustPage(), "BrigTrackBar"), Qt::Key_PageUp);
    const double germanBrighter = exportedGrey();

    step(testsupport::Named<TSmartButton>(area(), "EditBtn"));
    changeRule(QStringLiteral("United States"), QStringLiteral("Passport"));
    step(testsupport::Named<TSmartButton>(area(), "EditBtn"));
    Shot(program->window(), "rule-changed-in-adjust");
    const double usBrighter = exportedGrey();
    Shot(program->window(), "rule-changed-layout");
    const QString photoFile = out.filePath(QStringLiteral("Order#0003-single.jpg"));
    EXPECT_EQ(testsupport::ProbeJpeg(photoFile).pixels.size(), QSize(600, 600));
    const auto measured = CrownAndChin(photoFile);
    ASSERT_TRUE(measured);
    EXPECT_NEAR((measured->second - measured->first) / 300, area().IDInfo().HeadSize, 0.04);

    step(testsupport::Named<TSmartButton>(area(), "EditBtn"));
    Click(testsupport::Named<TButton>(area().AdjustPage(), "ResetBrigContrBtn"));
    const double usPlain = exportedGrey();
    EXPECT_NEAR(usBrighter - usPlain, germanBrighter - germanPlain, 3) << "the adjustment, once";
}

// Broken files among the customer's pictures: each is refused with a message
// and the next good picture is cropped as usual.
TEST_F(CounterDay, BrokenPicturesAreRefusedAndTheDayGoesOn)
{
    copyPortrait(QStringLiteral("london_002.jpg"));
    QFile whole(testsupport::facesFixturePath(QStringLiteral("london_003.jpg")));
    ASSERT_TRUE(whole.open(QIODevice::ReadOnly));
    const QByteArray bytes = whole.readAll();
    // A JPEG cut in half still shows its upper part; the others show nothing.
    const struct {
        const char* name;
        QByteArray content;
        bool shows;
    } broken[] = {
        {"empty.jpg", QByteArray(), false},
        {"half.jpg", bytes.left(bytes.size() / 2), true},
        {"header.jpg", bytes.left(600), false},
        {"text.png", QByteArray("not a picture at all"), false},
        {"gone.jpg", bytes, false},
    };
    for (const auto& b : broken) {
        QFile file(pictures.filePath(QString::fromLatin1(b.name)));
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(b.content);
    }
    start(QStringLiteral("Germany"), QStringLiteral("Passport"));
    Click(testsupport::Named<TSmartButton>(area().SourcesPanel(), "FilterBtn"));
    if (!testsupport::Named<TSmartButton>(area().SourcesPanel(), "PngBtn")->Down())
        Click(testsupport::Named<TSmartButton>(area().SourcesPanel(), "PngBtn"));
    load();
    ASSERT_TRUE(QFile::remove(pictures.filePath(QStringLiteral("gone.jpg"))));
    for (const auto& b : broken) {
        SCOPED_TRACE(b.name);
        answers->asked.clear();
        ASSERT_TRUE(DoubleClickThumbnail(area().SourcesPanel()->MView(), QString::fromLatin1(b.name)));
        ASSERT_TRUE(QTest::qWaitFor([&] { return !area().Busy(); }, 20000));
        Shot(program->window(), QStringLiteral("broken-%1").arg(QString::fromLatin1(b.name)));
        EXPECT_FALSE(answers->asked.isEmpty()) << "the refusal is told";
        if (!b.shows) {
            EXPECT_EQ(area().State(), S::pmsSelImg) << "no composition is left half begun";
        }
    }
    answers->asked.clear();
    compose(QStringLiteral("london_002.jpg"));
    Shot(program->window(), "after-broken");
    EXPECT_EQ(area().CurrentFileName(), pictures.filePath(QStringLiteral("london_002.jpg")));
    EXPECT_EQ(area().CropState(), TCropState::csCropped);
    ASSERT_EQ(area().State(), S::pmsCrop);
    step(testsupport::Named<TSmartButton>(area(), "LayoutBtn"));
    const testsupport::JpegFacts photo = testsupport::ProbeJpeg(out.filePath(exportBoth() + "-single.jpg"));
    EXPECT_EQ(photo.pixels.size(), QSize(413, 531));
}

// The rule changed while the eyes are being marked by hand in the crop wizard.
TEST_F(CounterDay, ARuleChangedInTheMiddleOfTheCropWizard)
{
    QImage faceless(800, 1000, QImage::Format_RGB32);
    faceless.fill(QColor(200, 200, 210));
    ASSERT_TRUE(faceless.save(pictures.filePath(QStringLiteral("faceless.jpg"))));
    copyPortrait(QStringLiteral("london_002.jpg"));
    start(QStringLiteral("Germany"), QStringLiteral("Passport"));
    load();
    compose(QStringLiteral("faceless.jpg"));
    ASSERT_EQ(area().CropState(), TCropState::csRotation);
    Click(testsupport::Named<TButton>(area().CropPage(), "GoNextBtn"));
    ASSERT_TRUE(QTest::qWaitFor([&] { return !area().Busy(); }, 20000));
    ASSERT_EQ(area().CropState(), TCropState::csLeftEye);
    Click(area().IDFrame()->ImageEnVect1, area().IDFrame()->ImageEnVect1->rect().center() - QPoint(50, 0));
    ASSERT_EQ(area().CropState(), TCropState::csRightEye);
    changeRule(QStringLiteral("United States"), QStringLiteral("Passport"));
    Shot(program->window(), "wizard-rule-changed");
    EXPECT_EQ(area().IDInfo().Width, 2);
    // With only one eye marked there is no crop yet to shade around.
    const platform::LayerStack& layers = area().IDFrame()->IDModule()->Layers();
    ASSERT_GT(layers.count(), TIDModule::kMaskLayer);
    const QImage shade = layers.layer(TIDModule::kMaskLayer).bitmap.toImage();
    bool shaded = false;
    for (int y = 0; y < shade.height() && !shaded; y += 4)
        for (int x = 0; x < shade.width() && !shaded; x += 4)
            shaded = qAlpha(shade.pixel(x, y)) != 0;
    EXPECT_FALSE(shaded) << "a crop mask drawn from half-marked points";
    compose(QStringLiteral("london_002.jpg"));
    ASSERT_EQ(area().CropState(), TCropState::csCropped);
    step(testsupport::Named<TSmartButton>(area(), "LayoutBtn"));
    const testsupport::JpegFacts photo = testsupport::ProbeJpeg(out.filePath(exportBoth() + "-single.jpg"));
    EXPECT_EQ(photo.pixels.size(), QSize(600, 600));
}

// Another band chosen for a stored layout: the exported sheet is as wide as
// the band and holds the photos at the rule's size.
TEST_F(CounterDay, AnotherBandGivesASheetOfItsWidth)
{
    copyPortrait(QStringLiteral("london_002.jpg"));
    start(QStringLiteral("Germany"), QStringLiteral("Passport"));
    load();
    compose(QStringLiteral("london_002.jpg"));
    step(testsupport::Named<TSmartButton>(area(), "LayoutBtn"));
    ASSERT_TRUE(ChooseInList(testsupport::Named<TComboBox>(area().LayoutPage(), "LayoutNameCB"), QStringLiteral("Band 152 mm - 8 photos")));
    for (const QString& band : {QStringLiteral("127"), QStringLiteral("102"), QStringLiteral("152")}) {
        SCOPED_TRACE(band.toStdString());
        const int row = testsupport::Named<TComboBox>(area().LayoutPage(), "BandSizeCB")->findText(band, Qt::MatchContains);
        ASSERT_GE(row, 0);
        ASSERT_TRUE(ChooseInList(testsupport::Named<TComboBox>(area().LayoutPage(), "BandSizeCB"), testsupport::Named<TComboBox>(area().LayoutPage(), "BandSizeCB")->itemText(row)));
        Shot(program->window(), QStringLiteral("band-%1").arg(band));
        const QString name = exportBoth();
        const testsupport::JpegFacts sheet = testsupport::ProbeJpeg(out.filePath(name + QStringLiteral("-multi.jpg")));
        ASSERT_TRUE(sheet.readable);
        const double across = std::min(sheet.pixels.width(), sheet.pixels.height()) * 25.4 / 300;
        EXPECT_NEAR(across, band.toDouble(), 0.5);
        EXPECT_EQ(testsupport::ProbeJpeg(out.filePath(name + QStringLiteral("-single.jpg"))).pixels.size(),
                  QSize(413, 531));
    }
}

namespace {

// A roll printer held in memory for the test, the real printing system put back after it.
struct FakeRollPrinter {
    FakeRollPrinter()
    {
        previous = platform::SetPrinter(std::make_unique<platform::FakePrintBackend>(
            std::vector<platform::FakePrintBackend::FakePrinter>{
                {QStringLiteral("Office Laser"), {{{9, QStringLiteral("A4")}, {210, 297}}}, 9},
                {QStringLiteral("Counter SL-D700"),
                 {{{0x10000, QStringLiteral("PR 6x8")}, {152, 203}}, {{256, QStringLiteral("User")}, {}}},
                 0x10000}}));
    }
    ~FakeRollPrinter() { platform::SetPrinter(std::move(previous)); }

    std::unique_ptr<platform::PrintBackend> previous;
};

} // namespace

// Each lasting choice is in the settings file the moment it is made, so a
// logout or a crash later in the day loses none of them: the rule taken, the
// stored layout, the printer and the export folder.
TEST_F(CounterDay, EachLastingChoiceIsInTheSettingsFileAtOnce)
{
    FakeRollPrinter printer;
    copyPortrait(QStringLiteral("london_002.jpg"));
    auto stored = [](const char* section, const char* key) {
        return platform::IniFile(SettingsFilePath())
            .readString(QLatin1String(section), QLatin1String(key), "<none>")
            .toStdString();
    };
    start(QStringLiteral("Germany"), QStringLiteral("Passport"));
    EXPECT_EQ(stored("ManagementForm", "ID_Card"), std::to_string(area().IDInfo().ID));
    load();
    compose(QStringLiteral("london_002.jpg"));
    step(testsupport::Named<TSmartButton>(area(), "LayoutBtn"));

    ASSERT_TRUE(ChooseInList(testsupport::Named<TComboBox>(area().LayoutPage(), "LayoutNameCB"), QStringLiteral("Band 152 mm - 8 photos")));
    ASSERT_NE(area().LayoutID(), -1);
    EXPECT_EQ(stored("PassportFrame", "ID_Layout"), std::to_string(area().LayoutID()));

    ModalWatch printing;
    printing.when<TPrintDialog>([](TPrintDialog& dialog) {
        EXPECT_TRUE(ChooseInList(dialog.PrinterComboBox, QStringLiteral("Counter SL-D700")));
        Click(dialog.ConfirmBtn);
    });
    Click(testsupport::Named<TButton>(area().LayoutPage(), "PrintBtn"));
    ASSERT_TRUE(printing.done());
    EXPECT_EQ(stored("PassportFrame", "SelectedPrinter"), "Counter SL-D700");
    EXPECT_NE(stored("PassportFrame", "SelectedPaper"), "<none>");

    exportBoth();
    EXPECT_EQ(stored("PassportFrame", "ExportPathRoot"), (out.path() + QLatin1Char('/')).toStdString());
    EXPECT_EQ(stored("PassportFrame", "ExportFileName"), "Order#0001");
}

namespace {

// A user account on which the program never ran: a home without a pictures
// folder and without any user folders configured. The process's own
// environment is put back afterwards.
class FreshAccount {
public:
    FreshAccount()
    {
        for (const char* name : {"HOME", "XDG_CONFIG_HOME"})
            m_saved.emplace_back(name, qgetenv(name));
        qputenv("HOME", m_home.path().toLocal8Bit());
        qputenv("XDG_CONFIG_HOME", (m_home.path() + QStringLiteral("/.config")).toLocal8Bit());
    }
    ~FreshAccount()
    {
        for (const auto& [name, value] : m_saved)
            qputenv(name, value);
    }
    QString picturesFolder() const { return m_home.filePath(QStringLiteral("Pictures")); }

private:
    QTemporaryDir m_home;
    std::vector<std::pair<const char*, QByteArray>> m_saved;
};

// The mean difference per channel of two pictures of the same size; 255 when
// the sizes differ.
double MeanDifference(const QImage& a, const QImage& b)
{
    if (a.size() != b.size() || a.isNull())
        return 255;
    double sum = 0;
    for (int y = 0; y < a.height(); ++y)
        for (int x = 0; x < a.width(); ++x) {
            const QRgb p = a.pixel(x, y), q = b.pixel(x, y);
            sum += std::abs(qRed(p) - qRed(q)) + std::abs(qGreen(p) - qGreen(q)) + std::abs(qBlue(p) - qBlue(q));
        }
    return sum / (3.0 * a.width() * a.height());
}

// The mean colour of a square of side 2r+1 around (x, y).
QColor MeanColour(const QImage& picture, int x, int y, int r)
{
    double red = 0, green = 0, blue = 0;
    int count = 0;
    for (int dy = -r; dy <= r; ++dy)
        for (int dx = -r; dx <= r; ++dx) {
            const QPoint at(std::clamp(x + dx, 0, picture.width() - 1), std::clamp(y + dy, 0, picture.height() - 1));
            const QRgb p = picture.pixel(at);
            red += qRed(p);
            green += qGreen(p);
            blue += qBlue(p);
            ++count;
        }
    return QColor(int(red / count), int(green / count), int(blue / count));
}

bool NearlyWhite(const QColor& colour)
{
    return colour.red() > 235 && colour.green() > 235 && colour.blue() > 235;
}

// The photo's two upper corners are the background.
bool BackgroundIsWhite(const QImage& photo)
{
    const int r = std::max(2, photo.width() / 40);
    return NearlyWhite(MeanColour(photo, r, r, r)) && NearlyWhite(MeanColour(photo, photo.width() - 1 - r, r, r));
}

// The first copy on the sheet, cut out where the layout put it, against the
// photo exported beside it: the sheet is made of this photo, not of an older one.
double FirstCopyDifference(const QImage& sheet, const platform::LayerStack& sheetLayers, const QImage& photo)
{
    if (sheetLayers.count() < 2)
        return 255;
    const platform::Layer& copy = sheetLayers.layer(1);
    QImage cut = sheet.copy(QRect(copy.pos, copy.bitmap.size()));
    if (cut.size() != photo.size())
        cut = cut.transformed(QTransform().rotate(copy.rotate));
    return MeanDifference(cut.convertToFormat(QImage::Format_RGB32), photo.convertToFormat(QImage::Format_RGB32));
}

// Clicks queued twice on a button before the first is handled, as a quick
// double click on a busy program arrives.
void QueueTwoClicks(QWidget* button)
{
    const QPointF at = QRectF(button->rect()).center();
    const QPointF global = button->mapToGlobal(at);
    for (int i = 0; i < 2; ++i) {
        QCoreApplication::postEvent(button, new QMouseEvent(QEvent::MouseButtonPress, at, global, Qt::LeftButton,
                                                            Qt::LeftButton, Qt::NoModifier));
        QCoreApplication::postEvent(button, new QMouseEvent(QEvent::MouseButtonRelease, at, global, Qt::LeftButton,
                                                            Qt::NoButton, Qt::NoModifier));
    }
}

// Draws a line with the left button held, in steps of a few pixels.
void Drag(QWidget* view, const std::vector<QPoint>& path)
{
    QTest::mousePress(view, Qt::LeftButton, {}, path.front());
    for (size_t i = 1; i < path.size(); ++i) {
        const QPoint from = path[i - 1], to = path[i];
        const int steps = std::max(1, int(QLineF(from, to).length() / 3));
        for (int s = 1; s <= steps; ++s)
            QTest::mouseMove(view, from + (to - from) * s / steps);
    }
    QTest::mouseRelease(view, Qt::LeftButton, {}, path.back());
}

// A portrait turned on its side without any note of it in the file: the
// detection finds no upright face until the crop wizard turns it.
void SaveOnItsSide(const QString& fixture, const QString& target)
{
    const QImage portrait(testsupport::facesFixturePath(fixture));
    ASSERT_FALSE(portrait.isNull());
    ASSERT_TRUE(portrait.transformed(QTransform().rotate(-90)).save(target, "JPEG", 92));
}

} // namespace

// The day the faults of the application met at the counter, on a fresh
// account: the first rules selector cancelled, a rule highlighted and
// cancelled later, a fine turn made after the sheet was built, the
// background wizard's "Next" clicked twice, the rule in use deleted in the
// selector, and a picture with a long name that needs the crop wizard's
// straightened copy. Every file written is the one the screen shows: the
// rule's size, the latest turn and background, the sheet made of the photo
// beside it; and no customer's copy is left in the temporary folder.
TEST_F(CounterDay, ADayOfOrdersEveryMishapIncludedEndsWithTheRightFiles)
{
    FreshAccount account;
    copyPortrait(QStringLiteral("london_002.jpg"));
    const QString longName = QString(216, QLatin1Char('p')) + QStringLiteral(".jpg");
    SaveOnItsSide(QStringLiteral("london_003.jpg"), pictures.filePath(longName));
    auto storedRule = [] { return platform::IniFile(SettingsFilePath()).readInteger("ManagementForm", "ID_Card", -1); };
    auto photoOf = [](const QString& folder, const QString& name) {
        return testsupport::ProbeJpeg(QDir(folder).filePath(name + QStringLiteral("-single.jpg"))).pixels;
    };
    // How far the sheet's first copy is from the photo exported beside it.
    auto sheetAgainst = [this](const QString& folder, const QString& name, const QImage& photo) {
        const QImage sheet = testsupport::ProbeJpeg(QDir(folder).filePath(name + QStringLiteral("-multi.jpg"))).pixels;
        return FirstCopyDifference(sheet, area().LayoutPage()->LayoutFrame1()->Module->Layers(), photo);
    };
    auto adjustWidget = [this](const char* name) { return testsupport::Named<QWidget>(area().AdjustPage(), name); };
    auto backgroundStep = [this] { return area().AdjustPage()->BackgroundWizard()->BackgndState(); };

    // First start: the rules selector is closed without a choice.
    {
        ModalWatch selector;
        selector.when<TIDManagementForm>([](TIDManagementForm& form) { Click(form.CancelBtn); });
        program = std::make_unique<Program>();
        ASSERT_TRUE(program->shown);
        ASSERT_TRUE(QTest::qWaitFor([&] { return selector.done() && !area().Busy(); }, 20000));
    }
    EXPECT_LE(area().IDInfo().ID, 0);
    EXPECT_LE(storedRule(), 0) << "a cancelled selector chose the rule of the next start";
    load();

    // A double-click without a rule asks for the rule first.
    {
        ModalWatch selector;
        selector.when<TIDManagementForm>([this](TIDManagementForm& form) {
            chooseRule(form, QStringLiteral("Germany"), QStringLiteral("Passport"));
        });
        ASSERT_TRUE(DoubleClickThumbnail(area().SourcesPanel()->MView(), QStringLiteral("london_002.jpg")));
        ASSERT_TRUE(QTest::qWaitFor([&] { return selector.done() && !area().Busy(); }, 20000))
            << "no rules selector before composing without a rule";
    }
    const TIDInformation germany = area().IDInfo();
    ASSERT_EQ(germany.Name, QStringLiteral("Passport"));
    if (area().State() != S::pmsCrop)
        compose(QStringLiteral("london_002.jpg"));
    ASSERT_EQ(area().State(), S::pmsCrop);
    ASSERT_EQ(area().CropState(), TCropState::csCropped);
    EXPECT_EQ(storedRule(), germany.ID);

    // Another rule highlighted, then Cancel: nothing changes, now or at the next start.
    {
        ModalWatch selector;
        selector.when<TIDManagementForm>([](TIDManagementForm& form) {
            EXPECT_TRUE(ChooseInList(form.CountriesCB, QStringLiteral("United States")));
            EXPECT_TRUE(ClickGridLine(form.IDAvailableGrid, 1, QStringLiteral("Passport")));
            Click(form.CancelBtn);
        });
        Click(testsupport::Named<TSmartButton>(area(), "IDTypeBtn"));
        Click(testsupport::Named<TButton>(area().IDTypePage(), "SelectIDBtn"));
        ASSERT_TRUE(QTest::qWaitFor([&] { return selector.done() && !area().Busy(); }, 20000));
    }
    EXPECT_EQ(area().IDInfo().ID, germany.ID);
    EXPECT_EQ(storedRule(), germany.ID);

    // The first export of the account goes to the pictures folder, which is made for it.
    step(testsupport::Named<TSmartButton>(area(), "LayoutBtn"));
    {
        ModalWatch exporter;
        exporter.when<TExportIDForm>([](TExportIDForm& dialog) { Click(dialog.ConfirmBtn); });
        Click(testsupport::Named<TButton>(area().LayoutPage(), "ExportLayoutBtn"));
        ASSERT_TRUE(exporter.done());
    }
    const QImage straight = photoOf(account.picturesFolder(), QStringLiteral("Order#0001"));
    ASSERT_EQ(straight.size(), QSize(413, 531)) << "nothing written in the new account's pictures folder";
    EXPECT_LT(sheetAgainst(account.picturesFolder(), QStringLiteral("Order#0001"), straight), 8);

    // A fine turn typed after the sheet was built reaches the sheet and the photo.
    step(testsupport::Named<TSmartButton>(area(), "CropBtn"));
    // Clicking into the field brings the window forward, as the window manager does.
    program->form->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(program->form.get()));
    Click(testsupport::Named<QLineEdit>(area().CropPage(), "ImgRotationAngleEdit"));
    TypeInto(testsupport::Named<QLineEdit>(area().CropPage(), "ImgRotationAngleEdit"), QStringLiteral("12"));
    QTest::keyClick(testsupport::Named<QLineEdit>(area().CropPage(), "ImgRotationAngleEdit"), Qt::Key_Return);
    ASSERT_TRUE(QTest::qWaitFor([&] { return !area().Busy(); }, 20000));
    step(testsupport::Named<TSmartButton>(area(), "LayoutBtn"));
    const QString turnedName = exportBoth();
    const QImage turned = photoOf(out.path(), turnedName);
    ASSERT_EQ(turned.size(), QSize(413, 531));
    EXPECT_GT(MeanDifference(turned, straight), 10) << "the photo of the sheet before the turn was exported";
    EXPECT_LT(sheetAgainst(out.path(), turnedName, turned), 8);

    // A white background by the wizard, its trace page's "Next" clicked twice at once.
    ASSERT_FALSE(BackgroundIsWhite(turned)) << "the portrait's own background is white already";
    step(testsupport::Named<TSmartButton>(area(), "EditBtn"));
    if (!testsupport::Named<TSmartButton>(area().AdjustPage(), "BackgndBtn")->Down())
        Click(adjustWidget("BackgndBtn"));
    Click(adjustWidget("BackgndStartBtn"));
    ASSERT_EQ(backgroundStep(), TBackgndStep::bsTrace);
    platform::LayerView* view = area().AdjustPage()->AdjustFrame1()->IEVect;
    const QSize picture = view->shownLayers()->layer(0).bitmap.size();
    auto at = [&](double x, double y) {
        return view->bitmapToScreen(QPointF(x * picture.width(), y * picture.height())).toPoint();
    };
    // Around the head and shoulders, from the bottom edge to the bottom edge.
    Drag(view, {at(0.0, 0.99), at(0.12, 0.99), at(0.12, 0.55), at(0.25, 0.05), at(0.75, 0.05), at(0.88, 0.55),
                at(0.88, 0.99), at(1.0, 0.99)});
    QueueTwoClicks(adjustWidget("BackgndNext01Btn"));
    ASSERT_TRUE(QTest::qWaitFor([&] { return !area().Busy() && backgroundStep() != TBackgndStep::bsTrace; }, 20000));
    EXPECT_EQ(backgroundStep(), TBackgndStep::bsEdit) << "the second click ran inside the first";
    EXPECT_EQ(testsupport::Named<QStackedWidget>(area().AdjustPage(), "BackgndPageControl")->currentIndex(), 2);
    EXPECT_FALSE(testsupport::Named<QWidget>(area(), "LeftPanel")->isEnabled()) << "the covers were lifted during the wizard";
    QWidget* threshold = adjustWidget("BackgndReplThresholdTrackBar");
    threshold->setFocus();
    QTest::keyClick(threshold, Qt::Key_End);
    Click(adjustWidget("BackgndNext02Btn"));
    ASSERT_TRUE(QTest::qWaitFor([&] { return !area().Busy() && backgroundStep() == TBackgndStep::bsIdle; }, 20000));
    EXPECT_TRUE(testsupport::Named<QWidget>(area(), "LeftPanel")->isEnabled());
    const QImage onScreen = view->shownLayers()->layer(0).bitmap.toImage();
    EXPECT_TRUE(NearlyWhite(MeanColour(onScreen, 10, 10, 5))) << "the screen kept the old background";
    step(testsupport::Named<TSmartButton>(area(), "LayoutBtn"));
    const QString whiteName = exportBoth();
    const QImage white = photoOf(out.path(), whiteName);
    ASSERT_EQ(white.size(), QSize(413, 531));
    EXPECT_TRUE(BackgroundIsWhite(white)) << "the export kept the old background";
    EXPECT_LT(sheetAgainst(out.path(), whiteName, white), 8);

    // The rule in use deleted in the selector: the work area does not go on with it.
    answers->asked.clear();
    bool askedAgain = false;
    {
        // Asked again for a rule, the counter takes the US passport.
        ModalWatch again;
        auto takeUSPassport = [this](TIDManagementForm& form) {
            chooseRule(form, QStringLiteral("United States"), QStringLiteral("Passport"));
        };
        ModalWatch selector;
        selector.when<TIDManagementForm>([&](TIDManagementForm& form) {
            EXPECT_TRUE(ChooseInList(form.CountriesCB, QStringLiteral("Germany")));
            EXPECT_TRUE(ClickGridLine(form.IDAvailableGrid, 1, QStringLiteral("Passport")));
            Click(form.DelIdCardBtn);
            EXPECT_FALSE(answers->asked.isEmpty()) << "the deletion was not confirmed";
            Click(form.CancelBtn);
            again.when<TIDManagementForm>(takeUSPassport);
        });
        Click(testsupport::Named<TSmartButton>(area(), "IDTypeBtn"));
        Click(testsupport::Named<TButton>(area().IDTypePage(), "SelectIDBtn"));
        ASSERT_TRUE(QTest::qWaitFor([&] { return selector.done() && !area().Busy(); }, 20000));
        // The work area may ask again at once or a moment later, or say why it has no rule.
        askedAgain = QTest::qWaitFor([&] { return again.done() && !area().Busy(); }, 2000);
    }
    EXPECT_NE(area().IDInfo().ID, germany.ID) << "the deleted rule is still in use";
    EXPECT_NE(storedRule(), germany.ID) << "the deleted rule is the one of the next start";
    if (!askedAgain) {
        EXPECT_LE(area().IDInfo().ID, 0);
        EXPECT_GE(answers->asked.size(), 2) << "the rule was dropped without a word";
        changeRule(QStringLiteral("United States"), QStringLiteral("Passport"));
    }
    ASSERT_EQ(area().IDInfo().Width, 2) << "the US passport, in inches";

    // The next customer's picture has a long name and needs the crop wizard's upright copy.
    answers->asked.clear();
    compose(longName);
    ASSERT_EQ(area().CropState(), TCropState::csRotation);
    Click(testsupport::Named<TButton>(area().CropPage(), "RotateWCMBtn"));
    Click(testsupport::Named<TButton>(area().CropPage(), "GoNextBtn"));
    ASSERT_TRUE(QTest::qWaitFor([&] { return !area().Busy(); }, 20000));
    ASSERT_EQ(area().CropState(), TCropState::csCropped) << "the upright copy of a long-named picture was not made";
    ASSERT_EQ(area().State(), S::pmsCrop);
    step(testsupport::Named<TSmartButton>(area(), "LayoutBtn"));
    const QString lastName = exportBoth();
    const QImage last = photoOf(out.path(), lastName);
    ASSERT_EQ(last.size(), QSize(600, 600));
    EXPECT_FALSE(BackgroundIsWhite(last)) << "the last customer's photo has the background of the one before";
    EXPECT_LT(sheetAgainst(out.path(), lastName, last), 8);

    // At the end of the day no customer's photo stays in the temporary folder.
    const QString temp = area().PathTemp();
    program.reset();
    EXPECT_TRUE(QDir(temp).entryList(QDir::Files | QDir::Hidden | QDir::System).isEmpty());
}
