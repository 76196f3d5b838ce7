// Saves pictures of the work area with a folder of portraits listed, to look
// at how it draws.
//
//   FrameShot <output-folder> [<picture-folder>]
//
// The work area starts as the main window starts it (settings, Initialize)
// in a data folder of its own with the default rules; the picture folder (the
// test faces unless one is given) is chosen in the folder tree and loaded.
// Writes
//   frame-listed.png    the whole work area, thumbnails made, first selected
//   frame-filters.png   the left column with the extension filter menu open
//   frame-small.png     the left column at the smallest thumbnail step
//   frame-cropped.png   the work area after the automatic crop of the first
//                       picture, on the tools' passport rule
#include "app/workarea/Brisolt.Frame.h"
#include "app/workarea/Brisolt.SourcesPanel.h"
#include "engine/rules/Brisolt.RulesDatabase.h"
#include "engine/rules/Brisolt.ThumbnailView.h"
#include "kit/Corvadine.Interceptors.h"
#include "kit/SmartButton.h"
#include "platform/shell/FolderTree.h"
#include "tools/ToolSupport.h"



#include <QApplication>
#include <QDir>
#include <QTemporaryDir>
#include <cstdio>

int main(int argc, char** argv)
{
    QTemporaryDir dataHome;
    qputenv("XDG_DATA_HOME", dataHome.path().toLocal8Bit());
    QApplication app(argc, argv);
    if (argc < 2) {
        std::fprintf(stderr, "usage: FrameShot <output-folder> [<picture-folder>]\n");
        return 2;
    }
    const QString output = QString::fromLocal8Bit(argv[1]);
    const QString pictures = argc > 2 ? QString::fromLocal8Bit(argv[2])
                                      : QStringLiteral(VORLANE_SOURCE_DIR "/tests/fixtures/faces");
    QDir().mkpath(output);
    ForceAppDataFolder();
    InstallDefaultRulesDatabase();

    TBrisoltFrame frame;
    // No rule is remembered in a fresh data folder: the selector is not shown,
    // the tools' rule is used instead.
    frame.SetRuleChooser([](QWidget*, const platform::Database&) { return std::optional<TIDInformation>(); });
    frame.resize(1504, 900);
    frame.show();
    tools::WaitExposed(frame);
    frame.Initialize();
    tools::Settle(700);
    if (!frame.SourcesPanel()->PathShellTree()->setSelectedFolder(QFileInfo(pictures).absoluteFilePath()))
        std::fprintf(stderr, "the folder %s is not in the tree\n", qPrintable(pictures));
    frame.SourcesPanel()->LoadImagesActionExecute();
    tools::Settle(300);
    frame.SourcesPanel()->MView()->thumbnails()->waitForThumbnails(10000);
    tools::Settle(1500);
    bool ok = tools::SaveAndReport(&frame, output + "/frame-listed.png");

    frame.SourcesPanel()->findChild<TSmartButton*>("FilterBtn")->SetDown(true);
    frame.SourcesPanel()->FilterBtnClick();
    tools::Settle(200);
    ok = tools::SaveAndReport(frame.findChild<QWidget*>("LeftPanel"), output + "/frame-filters.png") && ok;
    frame.SourcesPanel()->CloseFilterBtnClick();

    frame.SourcesPanel()->findChild<TTrackBar*>("ThumbSizeTrackBar")->setValue(1);
    tools::Settle(1500);
    frame.SourcesPanel()->MView()->thumbnails()->waitForThumbnails(10000);
    tools::Settle(300);
    ok = tools::SaveAndReport(frame.findChild<QWidget*>("LeftPanel"), output + "/frame-small.png") && ok;

    frame.SourcesPanel()->findChild<TTrackBar*>("ThumbSizeTrackBar")->setValue(6);
    tools::Settle(300);
    frame.SetIDInfo(PassportRule());
    frame.SourcesPanel()->MView()->setSelectedImage(0);
    frame.MViewDblClick();
    tools::Settle(500);
    ok = tools::SaveAndReport(&frame, output + "/frame-cropped.png") && ok;
    return ok ? 0 : 1;
}
