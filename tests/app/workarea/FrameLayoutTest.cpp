// The work area's layout step: entering it with a freshly cropped portrait,
// the settings page's buttons, the stored layouts, export and printing.
#include "app/workarea/Brisolt.Frame.h"
#include "app/workarea/Brisolt.LayoutPage.h"

#include "app/export/ExportID.Form.h"
#include "app/export/ExportID.Names.h"
#include "app/main/Main.Settings.h"
#include "app/rules/ID.Management.NumberEdit.h"
#include "engine/crop/ID.Frame.h"
#include "engine/crop/ID.Module.h"
#include "engine/layout/Layout.Frame.h"
#include "engine/layout/Layout.Module.h"
#include "engine/layout/Layout.PrintDialog.h"
#include "engine/rules/Brisolt.Module.h"
#include "engine/rules/Brisolt.RulesDatabase.h"
#include "kit/Corvadine.Dialogs.h"
#include "kit/Corvadine.Interceptors.h"
#include "kit/SmartButton.h"
#include "platform/data/IniFile.h"
#include "platform/desktop/Localizer.h"
#include "platform/views/LayerView.h"
#include "support/Named.h"
#include "support/UserHands.h"
#include "support/DataHome.h"
#include "support/FatLikeDisk.h"
#include "support/FatStick.h"
#include "support/FileSizeLimit.h"
#include "engine/layout/PdfProbe.h"
#include "platform/print/PrintBackend.h"
#include "support/JpegProbe.h"
#include "support/MessageAnswers.h"
#include "support/PrivateCupsd.h"
#include "support/RootOnly.h"
#include "support/TestRules.h"
#include "support/TestSupport.h"

#include <QApplication>
#include <sys/mount.h>
#include <QComboBox>
#include <QDir>
#include <QLineEdit>
#include <QPushButton>
#include <QStackedWidget>
#include <QFile>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <gtest/gtest.h>
#include <memory>

namespace {

using testsupport::RootOnly;

using testsupport::MessageAnswers;

// Runs action on the first modal dialog of type D that shows, from inside its
// event loop, as a user would.
template <typename D>
void WhenModal(std::function<void(D&)> action)
{
    auto* poll = new QTimer(qApp);
    poll->setInterval(20);
    QObject::connect(poll, &QTimer::timeout, poll, [poll, action] {
        if (auto* dialog = qobject_cast<D*>(QApplication::activeModalWidget())) {
            poll->stop();
            poll->deleteLater();
            action(*dialog);
        }
    });
    poll->start();
}

// The work area on a data folder of its own with the default rules database,
// started as the main window starts it (without the rule loading, which would
// reset the crop).
struct LayoutArea {
    explicit LayoutArea(int storedLayoutId = -1)
    {
        ForceAppDataFolder();
        EXPECT_TRUE(InstallDefaultRulesDatabase());
        platform::IniFile ini(GetAppDataFolder() + "Vorlane.ini");
        ini.writeInteger("PassportFrame", "ID_Layout", storedLayoutId);
        ini.save();
        Start();
    }

    // Starts the work area on the data folder as it stands, as the program does.
    void Start()
    {
        frame = std::make_unique<TBrisoltFrame>(nullptr, RootOnly);
        frame->Initialize();
        frame->LoadIDTimer()->stop();
    }

    // Closes the work area and starts it again on the same data folder.
    void Restart()
    {
        frame.reset();
        Start();
    }

    template <typename W>
    W* named(const char* name) const
    {
        return testsupport::Named<W>(frame->LayoutPage(), name);
    }

    TLayoutModule& layout() const { return *frame->LayoutPage()->LayoutFrame1()->Module; }

    // Crops a real portrait to the rule, as the crop step leaves it.
    void CropPortrait(const TIDInformation& rule)
    {
        frame->SetIDInfo(rule);
        frame->IDFrame()->resize(700, 700);
        frame->IDFrame()->IDModule()->SetIDInformation(rule);
        frame->IDFrame()->InitializeAuto(testsupport::facesFixturePath("london_001.jpg"));
        frame->IDFrame()->SetState(TIDFrameState::idfsNormal);
    }

    // Enters the step as its button does and waits for a deferred preparation to end.
    void Enter()
    {
        frame->SetModuleState(TPassportModuleState::pmsProduce);
        ASSERT_TRUE(QTest::qWaitFor([this] { return !frame->LayoutPage()->OpenLayoutTimer()->isActive() && !frame->Busy(); }, 5000));
    }

    ScopedDataHome home;
    std::unique_ptr<TBrisoltFrame> frame;
};

TIDInformation RuleAt600()
{
    TIDInformation rule = PassportRule();
    rule.Name = "Passport 600";
    rule.DpiResolution = 600;
    return rule;
}

} // namespace

// Entering the step with a photo cropped since the last layout makes the
// photo again at the rule's size and resolution (600 dpi here) before the
// sheet is built, and shows the settings in millimetres with the stored
// layouts listed and "[New Layout]" last.
TEST(FrameLayoutStep, EnteringPreparesThePhotoAtTheRulesResolution)
{
    MessageAnswers answers(mrOk);
    LayoutArea area;
    area.CropPortrait(RuleAt600());
    ASSERT_TRUE(area.frame->IDFrame()->IDModule()->UpdateNecessary());
    area.Enter();

    TBrisoltFrame& frame = *area.frame;
    EXPECT_EQ(frame.State(), TPassportModuleState::pmsProduce);
    EXPECT_EQ(testsupport::Named<QStackedWidget>(frame, "StatePageControl")->currentIndex(), 3);
    EXPECT_EQ(testsupport::Named<QStackedWidget>(frame, "CenterPageControl")->currentIndex(), 3);
    EXPECT_EQ(frame.LayoutPage()->LayoutPG()->currentIndex(), 0);
    EXPECT_EQ(area.layout().Dpi(), 600);
    EXPECT_EQ(area.layout().IDIEBitmap().size(), IDCardPixelSize(RuleAt600()));
    EXPECT_EQ(area.layout().UoM(), TUnitOfMeasure::uomMM);
    EXPECT_TRUE(testsupport::Named<TSmartButton>(frame.LayoutPage(), "MmBtn")->Down());
    EXPECT_FALSE(testsupport::Named<TSmartButton>(frame.LayoutPage(), "InchBtn")->Down());
    ASSERT_EQ(testsupport::Named<TComboBox>(frame.LayoutPage(), "LayoutNameCB")->count(), 4);
    EXPECT_EQ(testsupport::Named<TComboBox>(frame.LayoutPage(), "LayoutNameCB")->itemText(3), "[New Layout]");
    EXPECT_EQ(testsupport::Named<TComboBox>(frame.LayoutPage(), "LayoutNameCB")->currentIndex(), 0);
    EXPECT_EQ(frame.LayoutID(), 1);
    // The first stored layout: two rows of up to four photos on the first band.
    EXPECT_EQ(area.layout().PaperBandID(), 1);
    EXPECT_EQ(area.layout().MaxRows(), 2);
    EXPECT_EQ(area.layout().NumOfIds(), 4);
    EXPECT_EQ(testsupport::Named<TNumberEdit>(frame.LayoutPage(), "NumberOfPhotos")->text(), "4");
    EXPECT_EQ(testsupport::Named<TComboBox>(frame.LayoutPage(), "BandSizeCB")->currentIndex(), 0);
    EXPECT_GT(area.layout().Layers().count(), 1);
    EXPECT_TRUE(frame.LayoutPage()->LayoutFrame1()->LayoutIEVect->isVisibleTo(&frame));
    EXPECT_FALSE(area.frame->IDFrame()->IDModule()->UpdateNecessary());
    EXPECT_TRUE(answers.asked.isEmpty()) << answers.asked.join("; ").toStdString();
}

// A rule whose photo has no size stops the preparation with a message that
// names the rule, instead of a sheet of empty photos that fails on export.
TEST(FrameLayoutStep, RuleWithoutSizeIsNamed)
{
    MessageAnswers answers(mrOk);
    LayoutArea area;
    area.CropPortrait(PassportRule());
    TIDInformation empty = RuleAt600();
    empty.Name = "Broken rule";
    empty.Width = 0;
    area.frame->SetIDInfo(empty);
    area.Enter();
    ASSERT_EQ(answers.asked.size(), 1);
    EXPECT_TRUE(answers.asked.front().contains("Broken rule")) << answers.asked.front().toStdString();
    EXPECT_FALSE(area.frame->Busy()) << "the busy state ends also when the preparation fails";
}

// The up and down buttons step from what the edit shows, in the unit, never
// below their floors, and hand the value to the layout; the unit buttons
// convert the lengths and change the decimals.
TEST(FrameLayoutStep, StepButtonsAndUnits)
{
    MessageAnswers answers(mrOk);
    LayoutArea area;
    area.CropPortrait(PassportRule());
    area.Enter();
    TBrisoltFrame& frame = *area.frame;

    testsupport::Named<TNumberEdit>(frame.LayoutPage(), "TBBorderEdit")->setText("6");
    testsupport::Named<TNumberFieldPanel>(frame.LayoutPage(), "TBBorderPanel")->UpBtn()->OnClick(testsupport::Named<TNumberFieldPanel>(frame.LayoutPage(), "TBBorderPanel")->UpBtn());
    EXPECT_EQ(testsupport::Named<TNumberEdit>(frame.LayoutPage(), "TBBorderEdit")->text(), "7");
    EXPECT_DOUBLE_EQ(area.layout().PaperMarginsTB(), 7);

    testsupport::Named<TNumberEdit>(frame.LayoutPage(), "MaxRowNumber")->setText("1");
    testsupport::Named<TNumberFieldPanel>(frame.LayoutPage(), "MaxRowNumberPanel")->DownBtn()->OnClick(testsupport::Named<TNumberFieldPanel>(frame.LayoutPage(), "MaxRowNumberPanel")->DownBtn());
    EXPECT_EQ(testsupport::Named<TNumberEdit>(frame.LayoutPage(), "MaxRowNumber")->text(), "1");
    EXPECT_EQ(area.layout().MaxRows(), 1);

    testsupport::Named<TNumberEdit>(frame.LayoutPage(), "NumberOfPhotos")->setText("1");
    testsupport::Named<TNumberFieldPanel>(frame.LayoutPage(), "NumberOfPhotosPanel")->DownBtn()->OnClick(testsupport::Named<TNumberFieldPanel>(frame.LayoutPage(), "NumberOfPhotosPanel")->DownBtn());
    EXPECT_EQ(testsupport::Named<TNumberEdit>(frame.LayoutPage(), "NumberOfPhotos")->text(), "0");
    EXPECT_EQ(area.layout().NumOfIds(), 0);

    testsupport::Named<TNumberEdit>(frame.LayoutPage(), "IDBleedEdit")->setText("0.25");
    frame.LayoutPage()->IDBLeedChange(-1);
    EXPECT_EQ(testsupport::Named<TNumberEdit>(frame.LayoutPage(), "IDBleedEdit")->text(), "0.00");

    testsupport::Named<TSmartButton>(frame.LayoutPage(), "InchBtn")->OnClick(testsupport::Named<TSmartButton>(frame.LayoutPage(), "InchBtn"));
    EXPECT_EQ(area.layout().UoM(), TUnitOfMeasure::uomInch);
    EXPECT_TRUE(testsupport::Named<TSmartButton>(frame.LayoutPage(), "InchBtn")->Down());
    EXPECT_FALSE(testsupport::Named<TSmartButton>(frame.LayoutPage(), "MmBtn")->Down());
    EXPECT_EQ(testsupport::Named<TNumberEdit>(frame.LayoutPage(), "TBBorderEdit")->text(), "0.28"); // 7 mm
    testsupport::Named<TNumberEdit>(frame.LayoutPage(), "LRBorderEdit")->setText("0.05");
    frame.LayoutPage()->LRBorderChnageBtn(-1);
    EXPECT_EQ(testsupport::Named<TNumberEdit>(frame.LayoutPage(), "LRBorderEdit")->text(), "0.00");
    EXPECT_DOUBLE_EQ(area.layout().PaperMarginsLR(), 0);

    testsupport::Named<TSmartButton>(frame.LayoutPage(), "PxBtn")->OnClick(testsupport::Named<TSmartButton>(frame.LayoutPage(), "PxBtn"));
    EXPECT_EQ(testsupport::Named<TNumberEdit>(frame.LayoutPage(), "TBBorderEdit")->text(), "83"); // 7 mm at 300 dpi
}

// Stored layouts: "[New Layout]" changes nothing and saves under a new name,
// selecting the entry before it and using it; a stored one is loaded,
// renamed in place after a yes to the question naming it, and deleted after
// a yes.
TEST(FrameLayoutStep, StoredLayouts)
{
    MessageAnswers answers(mrYes);
    LayoutArea area;
    area.CropPortrait(PassportRule());
    area.Enter();
    TBrisoltFrame& frame = *area.frame;

    auto* names = testsupport::Named<TComboBox>(frame.LayoutPage(), "LayoutNameCB");
    QTest::keyClick(names, Qt::Key_End); // "[New Layout]"
    ASSERT_EQ(names->currentIndex(), 3);
    EXPECT_EQ(frame.LayoutID(), 1);

    testsupport::Click(testsupport::Named<TButton>(frame.LayoutPage(), "SaveLayoutBtn"));
    EXPECT_EQ(frame.LayoutPage()->LayoutPG()->currentIndex(), 1);
    EXPECT_EQ(frame.LayoutPage()->LayoutPG()->currentWidget(), testsupport::Named<QWidget>(frame.LayoutPage(), "LayoutStep2TS"));
    EXPECT_TRUE(testsupport::Named<QLineEdit>(frame.LayoutPage(), "NameEdit")->text().isEmpty());
    EXPECT_TRUE(testsupport::Named<TButton>(frame.LayoutPage(), "ConfirmLayoutBtn")->isHidden());
    QTest::keyClicks(testsupport::Named<QLineEdit>(frame.LayoutPage(), "NameEdit"), "Mine");
    EXPECT_FALSE(testsupport::Named<TButton>(frame.LayoutPage(), "ConfirmLayoutBtn")->isHidden());
    testsupport::Named<QLineEdit>(frame.LayoutPage(), "NameEdit")->clear();
    EXPECT_TRUE(testsupport::Named<TButton>(frame.LayoutPage(), "ConfirmLayoutBtn")->isHidden());
    QTest::keyClicks(testsupport::Named<QLineEdit>(frame.LayoutPage(), "NameEdit"), "Mine");
    testsupport::Named<TButton>(frame.LayoutPage(), "ConfirmLayoutBtn")->click();
    EXPECT_EQ(frame.LayoutPage()->LayoutPG()->currentIndex(), 0);
    ASSERT_EQ(testsupport::Named<TComboBox>(frame.LayoutPage(), "LayoutNameCB")->count(), 5);
    EXPECT_EQ(testsupport::Named<TComboBox>(frame.LayoutPage(), "LayoutNameCB")->currentIndex(), 3);
    EXPECT_EQ(testsupport::Named<TComboBox>(frame.LayoutPage(), "LayoutNameCB")->currentText(), "Mine");
    EXPECT_EQ(frame.LayoutID(), 4) << "the new layout is the one in use";

    QTest::keyClick(names, Qt::Key_Up);
    ASSERT_EQ(names->currentIndex(), 2);
    EXPECT_EQ(frame.LayoutID(), 3);
    EXPECT_EQ(area.layout().NumOfIds(), 8);
    EXPECT_EQ(testsupport::Named<TNumberEdit>(frame.LayoutPage(), "NumberOfPhotos")->text(), "8");
    EXPECT_EQ(testsupport::Named<TComboBox>(frame.LayoutPage(), "BandSizeCB")->currentIndex(), 2);

    testsupport::Click(testsupport::Named<TButton>(frame.LayoutPage(), "SaveLayoutBtn"));
    EXPECT_EQ(testsupport::Named<QLineEdit>(frame.LayoutPage(), "NameEdit")->text(), "Band 152 mm - 8 photos");
    EXPECT_FALSE(testsupport::Named<TButton>(frame.LayoutPage(), "ConfirmLayoutBtn")->isHidden());
    testsupport::TypeInto(testsupport::Named<QLineEdit>(frame.LayoutPage(), "NameEdit"), "Big band");
    testsupport::Click(testsupport::Named<TButton>(frame.LayoutPage(), "ConfirmLayoutBtn"));
    ASSERT_EQ(answers.asked.size(), 1);
    EXPECT_TRUE(answers.asked.front().contains("\"Band 152 mm - 8 photos\" to \"Big band\""))
        << answers.asked.front().toStdString();
    EXPECT_EQ(testsupport::Named<TComboBox>(frame.LayoutPage(), "LayoutNameCB")->itemText(2), "Big band");
    EXPECT_EQ(testsupport::Named<TComboBox>(frame.LayoutPage(), "LayoutNameCB")->currentIndex(), 2);

    testsupport::Click(testsupport::Named<TButton>(frame.LayoutPage(), "DeleteLayoutBtn"));
    ASSERT_EQ(answers.asked.size(), 2);
    EXPECT_EQ(answers.asked.back(), "Are you sure to delte layout: \"Big band\"?");
    EXPECT_EQ(testsupport::Named<TComboBox>(frame.LayoutPage(), "LayoutNameCB")->count(), 4);
    EXPECT_EQ(testsupport::Named<TComboBox>(frame.LayoutPage(), "LayoutNameCB")->currentIndex(), 0);
    EXPECT_EQ(frame.LayoutID(), 1); // the first stored layout is loaded

    QTest::keyClick(names, Qt::Key_End);
    ASSERT_EQ(names->currentIndex(), 3);
    testsupport::Click(testsupport::Named<TButton>(frame.LayoutPage(), "DeleteLayoutBtn"));
    EXPECT_EQ(answers.asked.size(), 2) << "nothing asked for [New Layout]";
    EXPECT_EQ(testsupport::Named<TComboBox>(frame.LayoutPage(), "LayoutNameCB")->count(), 4);
}

// A remembered layout that no longer exists is forgotten without an error:
// the first stored layout is in use; with nothing selected, saving and
// deleting act on a new layout.
TEST(FrameLayoutStep, RememberedLayoutThatIsGone)
{
    MessageAnswers answers(mrYes);
    LayoutArea area(987654);
    area.CropPortrait(PassportRule());
    area.Enter();
    TBrisoltFrame& frame = *area.frame;
    EXPECT_TRUE(answers.asked.isEmpty()) << answers.asked.join("; ").toStdString();
    EXPECT_EQ(frame.LayoutID(), 1);
    EXPECT_EQ(testsupport::Named<TComboBox>(frame.LayoutPage(), "LayoutNameCB")->currentIndex(), 0);

    testsupport::Named<TComboBox>(frame.LayoutPage(), "LayoutNameCB")->setCurrentIndex(-1);
    testsupport::Click(testsupport::Named<TButton>(frame.LayoutPage(), "DeleteLayoutBtn"));
    testsupport::Click(testsupport::Named<TButton>(frame.LayoutPage(), "SaveLayoutBtn"));
    EXPECT_TRUE(testsupport::Named<QLineEdit>(frame.LayoutPage(), "NameEdit")->text().isEmpty());
    EXPECT_TRUE(answers.asked.isEmpty());
    EXPECT_EQ(testsupport::Named<TComboBox>(frame.LayoutPage(), "LayoutNameCB")->count(), 4);
}

// When the step opens, the list, the fields and the sheet show the same
// layout: the remembered one, or the first stored one when none is
// remembered or the remembered one is gone.
TEST(FrameLayoutStep, OpeningShowsTheListedLayout)
{
    struct Case {
        int remembered;
        const char* listed;
        int layoutId;
        const char* border;
        const char* gap;
        const char* photos;
        const char* marks;
    };
    const Case cases[] = {
        {-1, "Band 102 mm - 4 photos", 1, "3", "3", "4", "Line"},
        {987654, "Band 102 mm - 4 photos", 1, "3", "3", "4", "Line"},
        {3, "Band 152 mm - 8 photos", 3, "6", "4", "8", "Line"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.remembered);
        MessageAnswers answers(mrOk);
        LayoutArea area(c.remembered);
        area.CropPortrait(PassportRule());
        area.Enter();
        TLayoutPage* page = area.frame->LayoutPage();
        EXPECT_EQ(testsupport::Named<TComboBox>(page, "LayoutNameCB")->currentText(), c.listed);
        EXPECT_EQ(area.frame->LayoutID(), c.layoutId);
        EXPECT_EQ(testsupport::Named<TNumberEdit>(page, "TBBorderEdit")->text(), c.border);
        EXPECT_EQ(testsupport::Named<TNumberEdit>(page, "LRBorderEdit")->text(), c.border);
        EXPECT_EQ(testsupport::Named<TNumberEdit>(page, "HorizIDSpacesEdit")->text(), c.gap);
        EXPECT_EQ(testsupport::Named<TNumberEdit>(page, "NumberOfPhotos")->text(), c.photos);
        EXPECT_EQ(testsupport::Named<TComboBox>(page, "PrintMarkUpCB")->currentText(), c.marks);
        // The sheet is built from the same settings.
        EXPECT_EQ(QString::number(area.layout().PaperMarginsTB()), c.border);
        EXPECT_EQ(QString::number(area.layout().HorizGap()), c.gap);
        EXPECT_EQ(area.layout().Layers().count(), 1 + QString(c.photos).toInt());
        EXPECT_EQ(area.layout().PrintMarkUp(), TPrintMarkUp::pmuLine);
        EXPECT_TRUE(answers.asked.isEmpty()) << answers.asked.join("; ").toStdString();
    }
}

// Borders and the space between photos have an upper limit: a value typed
// (and left with Enter) or stepped to that leaves no room for one photo on
// the band, or on the longest paper, is refused as a value below the floor
// is: the field shows the value in use again, the sheet keeps its photos,
// and the buttons step on from there without an error.
TEST(FrameLayoutStep, BordersThatLeaveNoRoomForAPhotoAreRefused)
{
    struct Case {
        const char* edit;
        const char* typed;
        int shown;
        int afterUp; // what the field shows after a click of its up button
    };
    const Case cases[] = {
        {"TBBorderEdit", "999", 6, 7},
        {"TBBorderEdit", "99999999999999999999", 6, 7},
        {"TBBorderEdit", "54", 6, 7}, // 2 x 638 + 531 pixels > the band's 1795
        {"TBBorderEdit", "53", 53, 53}, // the largest: up leaves it where it is
        {"LRBorderEdit", "99999999999999999999", 6, 7},
        {"LRBorderEdit", "1700", 6, 7}, // two photos with it: longer than the longest paper
        {"HorizIDSpacesEdit", "99999999999999999999", 4, 5},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.edit) + " typed " + c.typed);
        MessageAnswers answers(mrOk);
        LayoutArea area(3); // band 152 mm, borders 6, space 4, two rows of four
        area.CropPortrait(PassportRule());
        area.Enter();
        ASSERT_EQ(area.layout().Layers().count(), 9);
        auto* edit = area.named<TNumberEdit>(c.edit);
        testsupport::TypeInto(edit, QLatin1String(c.typed));
        QTest::keyClick(edit, Qt::Key_Return);
        EXPECT_EQ(edit->text().toStdString(), std::to_string(c.shown));
        EXPECT_EQ(area.layout().Layers().count(), 9) << "the sheet keeps its photos";

        const QString panel = QString::fromLatin1(c.edit).remove(QLatin1String("Edit")) + QLatin1String("Panel");
        auto* buttons = area.named<TNumberFieldPanel>(panel.toLatin1().constData());
        testsupport::Click(buttons->UpBtn());
        EXPECT_EQ(edit->text().toStdString(), std::to_string(c.afterUp));
        testsupport::Click(buttons->DownBtn());
        EXPECT_EQ(edit->text().toStdString(), std::to_string(c.afterUp - 1));
        EXPECT_EQ(area.layout().Layers().count(), 9);
        EXPECT_TRUE(answers.asked.isEmpty()) << answers.asked.join("; ").toStdString();
    }
}

// A sheet without photos is neither printed nor exported: "Print" and
// "Export JPG" say why instead of opening their dialogs, whether no photo
// was asked for or a narrower band leaves no room for the borders in use.
TEST(FrameLayoutStep, EmptySheetIsNeitherPrintedNorExported)
{
    struct Case {
        const char* name;
        std::function<void(LayoutArea&)> empty;
        std::string told;
    };
    const Case cases[] = {
        {"no photos",
         [](LayoutArea& area) {
             auto* photos = area.named<TNumberEdit>("NumberOfPhotos");
             testsupport::TypeInto(photos, "0");
             QTest::keyClick(photos, Qt::Key_Return);
         },
         "The sheet holds no photo. Please change the number of photos."},
        {"narrower band",
         [](LayoutArea& area) {
             auto* border = area.named<TNumberEdit>("TBBorderEdit");
             testsupport::TypeInto(border, "53");
             QTest::keyClick(border, Qt::Key_Return);
             auto* bands = area.named<TComboBox>("BandSizeCB");
             QTest::keyClick(bands, Qt::Key_Home); // 102 mm
         },
         "The printing area is too small. Please change layout settings."},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        MessageAnswers answers(mrOk);
        LayoutArea area(3);
        area.CropPortrait(PassportRule());
        area.Enter();
        c.empty(area);
        ASSERT_EQ(area.layout().Layers().count(), 1) << "no photo on the sheet";

        testsupport::ModalWatch print;
        print.when<TPrintDialog>([](TPrintDialog& dialog) { dialog.CancelBtn->click(); });
        testsupport::Click(area.named<TButton>("PrintBtn"));
        EXPECT_FALSE(print.done()) << "the print dialog opened";
        testsupport::ModalWatch save;
        save.when<TExportIDForm>([](TExportIDForm& dialog) { dialog.CancelBtn->click(); });
        testsupport::Click(area.named<TButton>("ExportLayoutBtn"));
        EXPECT_FALSE(save.done()) << "the export dialog opened";
        EXPECT_EQ(answers.asked.join(" | ").toStdString(), c.told + " | " + c.told);
    }
}

// A layout saved as a new one, from "[New Layout]" or by keeping a stored
// layout under another name, is the one in use: the list shows it and it is
// remembered at once, so that after a restart the step opens on it with its
// settings.
TEST(FrameLayoutStep, LayoutSavedAsNewIsRememberedAcrossARestart)
{
    struct Case {
        const char* from;
        int answer;
    };
    const Case cases[] = {
        {"[New Layout]", mrOk},
        {"Band 152 mm - 8 photos", mrNo}, // "Save as new" to the question
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.from);
        MessageAnswers answers(c.answer);
        LayoutArea area(3);
        area.CropPortrait(PassportRule());
        area.Enter();
        auto* names = area.named<TComboBox>("LayoutNameCB");
        QTest::keyClick(names, Qt::Key_Home);
        while (names->currentText() != c.from && names->currentIndex() < names->count() - 1)
            QTest::keyClick(names, Qt::Key_Down);
        ASSERT_EQ(names->currentText().toStdString(), c.from);
        auto* border = area.named<TNumberEdit>("TBBorderEdit");
        testsupport::TypeInto(border, "2");
        QTest::keyClick(border, Qt::Key_Return);

        testsupport::Click(area.named<TButton>("SaveLayoutBtn"));
        testsupport::TypeInto(area.named<QLineEdit>("NameEdit"), "Counter 152");
        QTest::keyClick(area.named<QLineEdit>("NameEdit"), Qt::Key_Return);
        EXPECT_EQ(names->currentText().toStdString(), "Counter 152");
        EXPECT_EQ(area.frame->LayoutID(), 4);
        EXPECT_EQ(platform::IniFile(SettingsFilePath()).readInteger("PassportFrame", "ID_Layout", -1), 4)
            << "remembered at once";

        area.Restart();
        area.CropPortrait(PassportRule());
        area.Enter();
        EXPECT_EQ(area.named<TComboBox>("LayoutNameCB")->currentText().toStdString(), "Counter 152");
        EXPECT_EQ(area.frame->LayoutID(), 4);
        EXPECT_EQ(area.named<TNumberEdit>("TBBorderEdit")->text().toStdString(), "2");
        EXPECT_DOUBLE_EQ(area.layout().PaperMarginsTB(), 2);
    }
}

// Export from the work area: the cropped portrait as the photo (the rule's
// size and resolution) and the sheet (the layout's resolution), both
// progressive JPEG files of quality 100 that read back; the choices are
// remembered, and the next export proposes the next name. A cancelled
// export writes and remembers nothing.
TEST(FrameLayoutExport, PhotoAndSheetFromTheWorkArea)
{
    MessageAnswers answers(mrOk);
    LayoutArea area(3);
    area.CropPortrait(RuleAt600());
    area.Enter();
    TBrisoltFrame& frame = *area.frame;
    ASSERT_EQ(frame.LayoutID(), 3);
    QTemporaryDir out;

    QString proposed;
    WhenModal<TExportIDForm>([&](TExportIDForm& dialog) {
        proposed = dialog.FileName();
        dialog.SetRootPath(out.path());
        dialog.ConfirmBtn->click();
    });
    frame.LayoutPage()->ExportLayoutBtnClick();
    EXPECT_TRUE(answers.asked.isEmpty()) << answers.asked.join("; ").toStdString();
    EXPECT_EQ(proposed, "Order#0001");

    const testsupport::JpegFacts photo = testsupport::ProbeJpeg(out.filePath("Order#0001-single.jpg"));
    const testsupport::JpegFacts sheet = testsupport::ProbeJpeg(out.filePath("Order#0001-multi.jpg"));
    for (const testsupport::JpegFacts* facts : {&photo, &sheet}) {
        ASSERT_TRUE(facts->readable) << facts->error.toStdString();
        EXPECT_TRUE(facts->progressive);
        EXPECT_TRUE(facts->qualityHundred);
        EXPECT_EQ(facts->densityUnit, 1);
    }
    EXPECT_EQ(photo.pixels.size(), IDCardPixelSize(RuleAt600()));
    EXPECT_EQ(photo.xDensity, 600);
    EXPECT_EQ(sheet.xDensity, area.layout().Dpi());
    EXPECT_EQ(sheet.pixels.size(), area.layout().GetMultiIDBitmap().size());
    EXPECT_EQ(sheet.pixels.height(), 3591) << "the 152 mm band at 600 dpi";
    // The photo's middle is the portrait, not the white canvas.
    const QRgb middle = photo.pixels.pixel(photo.pixels.width() / 2, photo.pixels.height() / 2);
    EXPECT_LT(qGray(middle), 230);

    WhenModal<TExportIDForm>([&](TExportIDForm& dialog) {
        proposed = dialog.FileName();
        EXPECT_EQ(dialog.RootPath(), out.path() + "/");
        dialog.CancelBtn->click();
    });
    frame.LayoutPage()->ExportLayoutBtnClick();
    EXPECT_EQ(proposed, "Order#0002");
    EXPECT_EQ(QDir(out.path()).entryList(QDir::Files).size(), 2);

    WhenModal<TExportIDForm>([&](TExportIDForm& dialog) {
        proposed = dialog.FileName();
        dialog.CloseClick();
    });
    frame.LayoutPage()->ExportLayoutBtnClick();
    EXPECT_EQ(proposed, "Order#0002") << "a cancelled export is not remembered";

    // A folder that cannot be made (a file is in the way) is named while the
    // dialog stays open, and nothing is remembered.
    QTemporaryDir elsewhere;
    QFile inTheWay(elsewhere.filePath("file"));
    ASSERT_TRUE(inTheWay.open(QIODevice::WriteOnly));
    inTheWay.close();
    bool stayedOpen = false;
    WhenModal<TExportIDForm>([&](TExportIDForm& dialog) {
        dialog.SetRootPath(elsewhere.filePath("file/missing"));
        dialog.ConfirmBtn->click();
        stayedOpen = dialog.isVisible();
        dialog.CloseClick();
    });
    frame.LayoutPage()->ExportLayoutBtnClick();
    EXPECT_TRUE(stayedOpen);
    ASSERT_FALSE(answers.asked.isEmpty());
    EXPECT_TRUE(answers.asked.last().contains("missing")) << answers.asked.last().toStdString();
    WhenModal<TExportIDForm>([&](TExportIDForm& dialog) {
        proposed = dialog.FileName();
        EXPECT_EQ(dialog.RootPath(), out.path() + "/");
        dialog.CloseClick();
    });
    frame.LayoutPage()->ExportLayoutBtnClick();
    EXPECT_EQ(proposed, "Order#0002");
}

namespace {

QByteArray fileBytes(const QString& path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray("<missing>");
}

QStringList filesIn(const QString& folder)
{
    return QDir(folder).entryList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden | QDir::System, QDir::Name);
}

// Exports as the user does: "Export JPG", then in the dialog the folder and
// "Confirm"; afterChecked runs once the dialog has checked and closed, before
// anything is written. Returns the base name the dialog proposed.
QString ExportByClicks(TBrisoltFrame& frame, const QString& folder, std::function<void()> afterChecked = {})
{
    QString proposed;
    WhenModal<TExportIDForm>([&](TExportIDForm& dialog) {
        proposed = dialog.FileName();
        if (afterChecked)
            QObject::connect(&dialog, &QDialog::finished, &dialog, [afterChecked](int result) {
                if (result == mrOk)
                    afterChecked();
            });
        dialog.SetRootPath(folder);
        QTest::mouseClick(dialog.ConfirmBtn, Qt::LeftButton);
        if (dialog.isVisible()) // a message kept it open
            QTest::mouseClick(dialog.CancelBtn, Qt::LeftButton);
    });
    QTest::mouseClick(testsupport::Named<TButton>(frame.LayoutPage(), "ExportLayoutBtn"), Qt::LeftButton);
    return proposed;
}

// A work area in its layout step with a cropped portrait.
struct ExportArea : LayoutArea {
    ExportArea() : LayoutArea(3)
    {
        CropPortrait(RuleAt600());
        Enter();
    }
};

} // namespace

// A disk that fills up during an export (the photo fits, the sheet does not):
// the user is told why, neither file is left under its name, and the next
// export proposes the same order number.
TEST(FrameLayoutExport, FullDiskLeavesNoFileAndKeepsTheOrderNumber)
{
    MessageAnswers answers(mrOk);
    ExportArea area;
    QTemporaryDir out;
    ExportByClicks(*area.frame, out.path());
    const qint64 photoSize = QFileInfo(out.filePath("Order#0001-single.jpg")).size();
    const qint64 sheetSize = QFileInfo(out.filePath("Order#0001-multi.jpg")).size();
    ASSERT_GT(photoSize, 0);
    ASSERT_LT(photoSize, sheetSize);
    ASSERT_TRUE(answers.asked.isEmpty()) << answers.asked.join("; ").toStdString();

    QString proposed;
    {
        const testsupport::FileSizeLimit full(rlim_t(photoSize + sheetSize) / 2);
        proposed = ExportByClicks(*area.frame, out.path());
    }
    EXPECT_EQ(proposed, "Order#0002");
    ASSERT_EQ(answers.asked.size(), 1);
    EXPECT_TRUE(answers.asked[0].contains("Order#0002-multi.jpg")) << answers.asked[0].toStdString();
    EXPECT_TRUE(answers.asked[0].contains("too large")) << answers.asked[0].toStdString();
    EXPECT_EQ(filesIn(out.path()), (QStringList{"Order#0001-multi.jpg", "Order#0001-single.jpg"}));

    EXPECT_EQ(ExportByClicks(*area.frame, out.path()), "Order#0002") << "the failed export used up the number";
}

#ifdef VORLANE_PROGRAM
// A real disk that fills up during an export: the user reads the reason in
// the user's language, not the system's English, said once, and no file is left.
TEST(FrameLayoutExport, DiskFullDuringTheWriteIsSaidInTheUsersLanguage)
{
    MessageAnswers answers(mrOk);
    ExportArea area;
    QTemporaryDir sizes;
    ExportByClicks(*area.frame, sizes.path());
    const qint64 photoSize = QFileInfo(sizes.filePath("Order#0001-single.jpg")).size();
    const qint64 sheetSize = QFileInfo(sizes.filePath("Order#0001-multi.jpg")).size();
    ASSERT_TRUE(answers.asked.isEmpty()) << answers.asked.join("; ").toStdString();

    QTemporaryDir out;
    const QByteArray options = "size=" + QByteArray::number(photoSize + sheetSize / 2);
    if (::mount("tmpfs", QFile::encodeName(out.path()).constData(), "tmpfs", 0, options.constData()) != 0)
        GTEST_SKIP() << "mounting needs root";
    platform::Localizer localizer;
    localizer.setFolder(QFileInfo(QStringLiteral(VORLANE_PROGRAM)).absolutePath());
    localizer.loadLanguage("Vorlane", "DE");

    ExportByClicks(*area.frame, out.path());

    localizer.backToProgram();
    const QStringList left = filesIn(out.path());
    ::umount2(QFile::encodeName(out.path()).constData(), MNT_DETACH);
    ASSERT_EQ(answers.asked.size(), 1);
    EXPECT_TRUE(answers.asked[0].contains(QString::fromUtf8("der Datenträger ist voll"))) << answers.asked[0].toStdString();
    EXPECT_FALSE(answers.asked[0].contains("No space")) << answers.asked[0].toStdString();
    EXPECT_EQ(answers.asked[0].count(QString::fromUtf8("kann nicht geschrieben werden")), 1)
        << "the file's own message is not wrapped in a second one: " << answers.asked[0].toStdString();
    EXPECT_TRUE(left.isEmpty()) << left.join(", ").toStdString();
}
#endif

// A link under the next export name, pointing at another file: the dialog
// refuses the name even when the user would replace the file, and the file
// the link points at keeps its content.
TEST(FrameLayoutExport, LinkAtTheExportNameIsRefused)
{
    MessageAnswers answers(mrYes);
    ExportArea area;
    QTemporaryDir out;
    QTemporaryDir other;
    const QString precious = other.filePath("accounts.txt");
    QFile file(precious);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write("precious");
    file.close();
    ASSERT_TRUE(QFile::link(precious, out.filePath("Order#0001-single.jpg")));

    ExportByClicks(*area.frame, out.path());

    EXPECT_EQ(fileBytes(precious), "precious");
    ASSERT_FALSE(answers.asked.isEmpty());
    EXPECT_TRUE(answers.asked.last().contains("link")) << answers.asked.last().toStdString();
    EXPECT_EQ(filesIn(out.path()), QStringList{"Order#0001-single.jpg"});
}

// What changes between the dialog's check and the writing is checked again or
// cannot matter: a link planted under the sheet's name is refused (and the
// photo is not left alone either); a folder replaced by a link still gets the
// files in the folder that was chosen, nothing in the link's target.
TEST(FrameLayoutExport, ChangesAfterTheDialogsCheck)
{
    MessageAnswers answers(mrOk);
    ExportArea area;
    QTemporaryDir root;
    ASSERT_TRUE(QDir(root.path()).mkpath("Orders"));
    ASSERT_TRUE(QDir(root.path()).mkpath("elsewhere"));
    const QString orders = root.filePath("Orders");
    const QString precious = root.filePath("elsewhere/accounts.txt");
    QFile file(precious);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write("precious");
    file.close();

    ExportByClicks(*area.frame, orders, [&] { QFile::link(precious, orders + "/Order#0001-multi.jpg"); });
    EXPECT_EQ(fileBytes(precious), "precious");
    ASSERT_EQ(answers.asked.size(), 1);
    EXPECT_TRUE(answers.asked[0].contains("link")) << answers.asked[0].toStdString();
    EXPECT_EQ(filesIn(orders), QStringList{"Order#0001-multi.jpg"});
    ASSERT_TRUE(QFile::remove(orders + "/Order#0001-multi.jpg"));

    const QString proposed = ExportByClicks(*area.frame, orders, [&] {
        QDir(root.path()).rename("Orders", "moved");
        QFile::link(root.filePath("elsewhere"), orders);
    });
    EXPECT_EQ(proposed, "Order#0001");
    EXPECT_EQ(filesIn(root.filePath("moved")), (QStringList{"Order#0001-multi.jpg", "Order#0001-single.jpg"}));
    EXPECT_EQ(filesIn(root.filePath("elsewhere")), QStringList{"accounts.txt"});
    EXPECT_EQ(fileBytes(precious), "precious");
}

namespace {

// "Export JPG" into folder over an earlier order, answering "Yes, replace":
// both files are the new JPEGs and nothing else is left in the folder.
void ReplaceAnOrderIn(const QString& folder)
{
    MessageAnswers answers(mrYes);
    ExportArea area;
    for (const char* name : {"Order#0001-single.jpg", "Order#0001-multi.jpg"}) {
        QFile old(folder + "/" + name);
        ASSERT_TRUE(old.open(QIODevice::WriteOnly));
        old.write("last week's order");
    }

    ExportByClicks(*area.frame, folder);

    ASSERT_EQ(answers.asked.size(), 2) << answers.asked.join("; ").toStdString();
    EXPECT_TRUE(answers.asked[0].contains("replace")) << answers.asked[0].toStdString();
    EXPECT_TRUE(answers.asked[1].contains("replace")) << answers.asked[1].toStdString();
    EXPECT_EQ(filesIn(folder), (QStringList{"Order#0001-multi.jpg", "Order#0001-single.jpg"}));
    for (const char* name : {"Order#0001-single.jpg", "Order#0001-multi.jpg"})
        EXPECT_TRUE(fileBytes(folder + "/" + name).startsWith("\xFF\xD8\xFF")) << name;
}

} // namespace

// Replacing an order on a USB stick or memory card, whose FAT refuses second
// links: on a disk that refuses them as FAT does, and on a real FAT stick.
TEST(FrameLayoutExport, ReplaceOnAStickWithoutLinks)
{
    const testsupport::FatLikeDisk fat;
    QTemporaryDir stick;
    ReplaceAnOrderIn(stick.path());
    EXPECT_GT(testsupport::FatLikeDisk::refusedLinks, 0) << "the stick was never asked for a link";
}

TEST(FrameLayoutExport, ReplaceOnAFatStick)
{
    const testsupport::FatStick stick;
    if (!stick.unavailable().isEmpty())
        GTEST_SKIP() << stick.unavailable().toStdString();
    ReplaceAnOrderIn(stick.path());
}

// An export removes what an export killed half-way left in its folder (the
// program's own marked temporaries, of any order); the user's own copies
// beside the orders, whatever their names, stay.
TEST(FrameLayoutExport, ExportRemovesWhatAKilledExportLeft)
{
    MessageAnswers answers(mrOk);
    ExportArea area;
    QTemporaryDir out;
    const QStringList users = {"Order#0000-multi.jpg", "Order#0000-multi.jpg.before", "Order#0000-single.jpg.a1B2c3"};
    const QStringList leftovers = {".Order#0000-multi.jpg.~vorlane-x7Kq2Z", ".Order#0000-single.jpg.~vorlane-Q1w2E3"};
    for (const QString& name : users + leftovers) {
        QFile file(out.filePath(name));
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(name.toUtf8());
    }

    ExportByClicks(*area.frame, out.path());

    EXPECT_TRUE(answers.asked.isEmpty()) << answers.asked.join("; ").toStdString();
    EXPECT_EQ(filesIn(out.path()), (QStringList{"Order#0000-multi.jpg", "Order#0000-multi.jpg.before",
                                                "Order#0000-single.jpg.a1B2c3", "Order#0001-multi.jpg",
                                                "Order#0001-single.jpg"}));
    for (const QString& name : users)
        EXPECT_EQ(fileBytes(out.filePath(name)), name.toUtf8());
}

// On a fresh account the pictures folder, where exports go when no folder is
// given, does not exist yet: the first export makes it and writes there.
TEST(FrameLayoutExport, FirstExportOnAFreshAccountMakesThePicturesFolder)
{
    MessageAnswers answers(mrOk);
    ExportArea area;
    QTemporaryDir home;
    const QByteArray previousHome = qgetenv("HOME");
    const QByteArray previousConfig = qgetenv("XDG_CONFIG_HOME");
    qputenv("HOME", home.path().toLocal8Bit());
    qputenv("XDG_CONFIG_HOME", home.filePath(".config").toLocal8Bit());
    const QString pictures = DefaultExportFolder();

    ExportByClicks(*area.frame, QString());

    qputenv("HOME", previousHome);
    qputenv("XDG_CONFIG_HOME", previousConfig);
    EXPECT_TRUE(pictures.startsWith(home.path())) << pictures.toStdString();
    EXPECT_TRUE(answers.asked.isEmpty()) << answers.asked.join("; ").toStdString();
    EXPECT_EQ(filesIn(pictures), (QStringList{"Order#0001-multi.jpg", "Order#0001-single.jpg"}));
}

// Printing from the work area on a real CUPS queue (a private cupsd with a
// cups-pdf queue named like a roll printer): the printer dialog's choice
// prints the sheet on an "Auto size" page of the sheet's size, and the
// printer and paper are remembered in the settings.
TEST(FrameLayoutPrint, PrintsTheSheetOnTheChosenQueue)
{
    testsupport::PrivateCupsd cupsd;
    const QString cannotRun = cupsd.start();
    if (!cannotRun.isEmpty())
        GTEST_SKIP() << "cupsd cannot run here: " << cannotRun.toStdString();
    const QString queue = QStringLiteral("Vorlane-Test-SL-D700");
    const QString notAdded = cupsd.addCupsPdfQueue(queue);
    ASSERT_TRUE(notAdded.isEmpty()) << notAdded.toStdString();
    auto previous = platform::SetPrinter(std::make_unique<platform::QtPrintBackend>());
    struct Restore {
        std::unique_ptr<platform::PrintBackend>& previous;
        ~Restore() { platform::SetPrinter(std::move(previous)); }
    } restore{previous};

    const QString outFolder = testsupport::CupsPdfOutputFolder();
    const QSet<QString> before = testsupport::PdfFiles(outFolder);
    MessageAnswers answers(mrOk);
    QString remembered;
    {
        LayoutArea area(3); // band 152 mm, two rows of four: 6 + 4 x 35 + 3 x 4 + 6 = 164 mm long
        area.CropPortrait(PassportRule());
        area.Enter();
        WhenModal<TPrintDialog>([&](TPrintDialog& dialog) {
            dialog.PrinterComboBox->setCurrentIndex(dialog.PrinterComboBox->findText(queue));
            dialog.PrinterComboBoxChange();
            dialog.ConfirmBtn->click();
        });
        area.frame->LayoutPage()->PrintBtnClick();
        EXPECT_TRUE(answers.asked.isEmpty()) << answers.asked.join("; ").toStdString();
        ASSERT_TRUE(cupsd.waitForIdleQueue(queue, 60000)) << cupsd.errorLog().toStdString();
        area.frame.reset();
        remembered = platform::IniFile(GetAppDataFolder() + "Vorlane.ini").readString("PassportFrame", "SelectedPrinter", "");
    }
    EXPECT_EQ(remembered, queue);

    const QSet<QString> created = testsupport::PdfFiles(outFolder) - before;
    ASSERT_EQ(created.size(), 1) << cupsd.errorLog().toStdString();
    const QString pdf = QDir(outFolder).filePath(*created.begin());
    const QSizeF page = pdfprobe::PageSizePoints(pdf);
    QFile::remove(pdf);
    testsupport::RunTool("lpadmin", {"-h", cupsd.socket(), "-x", queue});
    const QSizeF lengthByBand = page.width() > page.height() ? page : page.transposed();
    EXPECT_NEAR(lengthByBand.width(), 164 * pdfprobe::kPointsPerMM, 2);
    EXPECT_NEAR(lengthByBand.height(), 152 * pdfprobe::kPointsPerMM, 2);
}
