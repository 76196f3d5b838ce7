// Saves pictures of the work area's crop wizard pages and adjust panel, to
// look at how they draw.
//
//   WizardShot <output-folder>
//
// Writes
//   crop-page-0.png ... crop-page-7.png   the right column on each crop page
//                                          (a rule with the facial-area check)
//   crop-frame-0.png, crop-frame-2.png    the whole work area on pages 0 and 2
//   adjust-closed.png, adjust-<panel>.png  the adjust menu, all folded and
//                                          with each panel open
//   background-trace.png                   the work area while the outline
//                                          is traced, covers shown
//   background-edit-page.png               the wizard's last page alone
#include "app/workarea/Brisolt.AdjustPage.h"
#include "app/workarea/Brisolt.BackgroundWizard.h"
#include "app/workarea/Brisolt.Frame.h"
#include "app/workarea/Brisolt.SourcesPanel.h"
#include "engine/adjust/Adjust.Frame.h"
#include "engine/adjust/Adjust.Module.h"
#include "engine/crop/ID.Frame.h"
#include "engine/crop/ID.Module.h"
#include "engine/rules/Brisolt.RulesDatabase.h"
#include "kit/SmartButton.h"
#include "engine/rules/Brisolt.ThumbnailModel.h"
#include "engine/rules/Brisolt.ThumbnailView.h"
#include "platform/shell/FolderTree.h"
#include "tools/ToolSupport.h"




#include <QApplication>
#include <QDir>
#include <QFileInfo>
#include <QStackedWidget>
#include <QTemporaryDir>
#include <cstdio>

namespace {

// Waits 150 ms of event-loop time before grabbing, so timers and delayed drawing can land in the
// picture; returns whether the file was written, and the file is named on the standard output
// either way.
bool Save(QWidget* widget, const QString& file)
{
    tools::Settle(150);
    return tools::SaveAndReport(widget, file);
}

} // namespace

int main(int argc, char** argv)
{
    // Set before the application object is built, so the program's data is written into a
    // temporary folder that is removed when main returns.
    QTemporaryDir dataHome;
    qputenv("XDG_DATA_HOME", dataHome.path().toLocal8Bit());
    QApplication app(argc, argv);
    if (argc < 2) {
        std::fprintf(stderr, "usage: WizardShot <output-folder>\n");
        return 2;
    }
    const QString output = QString::fromLocal8Bit(argv[1]);
    // Any failure here is not reported; it shows later as FAILED lines when the pictures cannot be
    // saved.
    QDir().mkpath(output);
    ForceAppDataFolder();
    InstallDefaultRulesDatabase();
    const QString photo = QStringLiteral(VORLANE_SOURCE_DIR "/tests/fixtures/faces/london_003.jpg");

    TBrisoltFrame frame;
    // The rule is chosen here, not in the rules selector.
    frame.SetRuleChooser([](QWidget*, const platform::Database&) {
        return std::optional<TIDInformation>(tools::PassportRuleWithFacialCheck());
    });
    // The frame is shown and exposed before Initialize, and then given 700 ms so that start-up
    // timers have fired before anything is driven.
    frame.resize(1504, 900);
    frame.show();
    tools::WaitExposed(frame);
    frame.Initialize();
    tools::Settle(700);
    frame.findChild<QWidget*>("RightPanel")->show();
    frame.SetIDInfo(tools::PassportRuleWithFacialCheck());
    // Every save is written as Save(...) && ok, so the save runs even after an earlier failure and
    // ok only collects the result.
    bool ok = true;
    // The user's way in: the picture's folder listed, its thumbnail double-clicked.
    const QString folder = QFileInfo(photo).absolutePath();
    // A missing folder is only reported; then no thumbnail matches and the double-click below has
    // nothing selected, which the crop-state check catches.
    if (!frame.SourcesPanel()->PathShellTree()->setSelectedFolder(folder))
        std::fprintf(stderr, "the folder %s is not in the tree\n", qPrintable(folder));
    frame.SourcesPanel()->LoadImagesActionExecute();
    // Compares full paths, so the photo must be listed under exactly the path built above; if
    // several rows matched, the last would stay selected.
    for (int row = 0; row < frame.SourcesPanel()->MView()->imageCount(); ++row)
        if (frame.SourcesPanel()->MView()->thumbnails()->imageFileName(row) == photo)
            frame.SourcesPanel()->MView()->setSelectedImage(row);
    frame.MViewDblClick();
    if (frame.CropState() != TCropState::csCropped) {
        std::fprintf(stderr, "the automatic crop failed\n");
        ok = false;
    }
    frame.findChild<QStackedWidget*>("StatePageControl")->setCurrentIndex(1);
    frame.findChild<QStackedWidget*>("CenterPageControl")->setCurrentIndex(0);
    // Tilts the picture by 1.5 degrees for the crop-page pictures; the matching +1.5 after the
    // loop turns it back before the adjust pictures.
    frame.IDFrame()->SetImgRotationAngle(frame.IDFrame()->ImgRotationAngle() - 1.5);
    frame.SetCropStep(TCropState::csCropped);
    ok = Save(frame.findChild<QWidget*>("RightPanel"), output + "/crop-page-0.png") && ok;
    ok = Save(&frame, output + "/crop-frame-0.png") && ok;
    // Steps through crop pages 1 to 7 by their ordinal; page 2 also gets a picture of the whole
    // frame.
    for (int page = 1; page <= 7; ++page) {
        frame.SetCropStep(OrdToEnum<TCropState>(page));
        ok = Save(frame.findChild<QWidget*>("RightPanel"), output + QStringLiteral("/crop-page-%1.png").arg(page)) && ok;
        if (page == 2)
            ok = Save(&frame, output + "/crop-frame-2.png") && ok;
    }

    frame.IDFrame()->SetImgRotationAngle(frame.IDFrame()->ImgRotationAngle() + 1.5);
    frame.SetCropStep(TCropState::csCropped);
    frame.IDFrame()->SetState(TIDFrameState::idfsNormal);
    frame.SetModuleState(TPassportModuleState::pmsEdit);
    ok = Save(frame.findChild<QWidget*>("RightPanel"), output + "/adjust-closed.png") && ok;
    // Pairs each fold button of the adjust page with the name put into its file,
    // adjust-<name>.png.
    const std::pair<TSmartButton*, const char*> folds[] = {
        {frame.AdjustPage()->findChild<TSmartButton*>("LevelsBtn"), "levels"},         {frame.AdjustPage()->findChild<TSmartButton*>("HslBtn"), "hsl"},         {frame.AdjustPage()->findChild<TSmartButton*>("ColorBalanceBtn"), "colour"},
        {frame.AdjustPage()->findChild<TSmartButton*>("BrigContrBtn"), "brightness"}, {frame.AdjustPage()->findChild<TSmartButton*>("ImproveBtn"), "improve"}, {frame.AdjustPage()->findChild<TSmartButton*>("BackgndBtn"), "background"}};
    for (const auto& [button, name] : folds) {
        button->SetDown(true);
        frame.AdjustPage()->PanelOpenCloseChange(button);
        ok = Save(frame.findChild<QWidget*>("RightPanel"), output + QStringLiteral("/adjust-%1.png").arg(QLatin1String(name))) && ok;
    }
    // Moves to the outline-tracing step for its picture and back again, then shows the wizard's
    // third page directly, so only that page is grabbed.
    frame.AdjustPage()->BackgroundWizard()->BackgndNextBtnClick();
    ok = Save(&frame, output + "/background-trace.png") && ok;
    frame.AdjustPage()->BackgroundWizard()->BackgndBackBtnClick();
    frame.AdjustPage()->findChild<QStackedWidget*>("BackgndPageControl")->setCurrentIndex(2);
    ok = Save(frame.AdjustPage()->findChild<QStackedWidget*>("BackgndPageControl"), output + "/background-edit-page.png") && ok;
    // Exits with 1 if the crop failed or any picture could not be written.
    return ok ? 0 : 1;
}
