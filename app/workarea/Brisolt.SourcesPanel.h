#pragma once
// The work area's left column: picture sources, folder tree, extension
// filters and loading; below them the thumbnail list (TThumbnailList) with
// its size, sorting and single or comparison mode. The widgets are built in
// the first half of the source file, the handlers follow.
#include "app/main/Main.Settings.h"
#include "engine/rules/Brisolt.Module.h"
#include "kit/Brisolt.Common.h"
#include "platform/shell/VolumeInfo.h"

#include <QStringList>
#include <QWidget>
#include <functional>

class QAction;
class QScrollArea;
class QTimer;
class QTreeView;
class TBrisoltPageHost;
class TButton;
class TExtensionFilterMenu;
class TNxFlipPanel;
class TSmartButton;
class TThumbnailList;
class TThumbnailView;

namespace platform {
class FolderTree;
}

class TSourcesPanel : public QWidget {
    Q_OBJECT
public:
    // Where the panel finds the system's mounted volumes; replaced by tests.
    using TVolumeSource = std::function<platform::VolumeInfo()>;

    // Fills column, the work area's left column.
    TSourcesPanel(TBrisoltPageHost& host, QWidget* column, TVolumeSource volumes);
    ~TSourcesPanel() override;

    // Roots the folder tree at the source's place, selects its last folder and
    // starts the timer that shows the tree.
    void BeforeShow();
    // The start's second half: the thumbnail size of the slider; the tree may show from now on.
    void Initialize();
    void HideTrees();
    void ApplySettings(const TBrisoltFrameSettings& settings);
    void StoreSettings(TBrisoltFrameSettings& settings) const;

    // The thumbnails, their size, sorting and selection mode.
    TThumbnailList* Thumbnails() const { return FThumbs; }
    TThumbnailView* MView() const;
    platform::FolderTree* PathShellTree() const { return FPathShellTree; }
    QAction* LoadImagesAction() const { return FLoadImagesAction; }
    QTimer* PathShellThreeTimer() const { return FPathShellThreeTimer; }
    // The file of the thumbnail selected now; empty when none is.
    QString SelectedPictureFile() const;
    // Highlights the thumbnail of that file, or none when it is not listed.
    void SelectPictureFile(const QString& FileName);

    TImgSrcType SrcType() const { return FSrcType; }
    void SetSrcType(TImgSrcType Value);
    int ThumbSize() const;
    void SetThumbSize(int Value, bool Force = false);
    bool FilterMenuVis() const { return FFilterMenuVis; }
    void SetFilterMenuVis(bool Value);
    TImgFltSet ImageFilter() const;
    void SetImageFilter(TImgFltSet Value);
    TSelectionMode SelectionMode() const;
    TThumbSortBy SortBy() const;
    bool SortAscending() const;
    const QStringList& PathList() const { return FPathList; }

    // Handlers of the panel's controls.
    void SrcBtnClick(QObject* Sender);
    void PathShellThreeTimerTimer();
    void FilterBtnClick();
    void CloseFilterBtnClick();
    void LoadImagesActionExecute();

    QSize minimumSizeHint() const override;

protected:
    void resizeEvent(QResizeEvent* event) override;

private:
    void BuildLeftColumn();
    QWidget* BuildSourceBar();
    QWidget* BuildFolderArea();
    void RootFolderTree();
    void SelectLastFolder();
    bool IsDrivePresent(const QString& Path) const;
    QString* LastFolderOf(TImgSrcType source);
    // The filter menu, built when it is first opened.
    TExtensionFilterMenu* FilterMenu();

    TBrisoltPageHost& FHost;
    TVolumeSource FVolumeSource;
    platform::VolumeInfo FVolumes;
    QStringList FPathList;
    TImgSrcType FSrcType = TImgSrcType::istNone;
    QString FLastHDPath;
    QString FLastCardPath;
    QString FLastUSBPath;
    bool FFilterMenuVis = false;
    // The extensions loaded; the menu's check boxes show them once it is built.
    TImgFltSet FImageFilter{TImgFlt::imfJpg, TImgFlt::imfTif, TImgFlt::imfPsd, TImgFlt::imfPng};
    bool FInitialized = false;

    QAction* FLoadImagesAction = nullptr;
    QTimer* FPathShellThreeTimer = nullptr;
    TNxFlipPanel* SelectSrcFlipPanel = nullptr;
    TSmartButton* HDDSrcBtn = nullptr;
    TSmartButton* DVDSrcBtn = nullptr;
    TSmartButton* CardSrcBtn = nullptr;
    TSmartButton* USBSrcBtn = nullptr;
    TSmartButton* SmartSrcBtn = nullptr;
    TSmartButton* FilterBtn = nullptr;
    QWidget* FolderPanel = nullptr;
    platform::FolderTree* FPathShellTree = nullptr;
    QTreeView* SmartTreeView = nullptr;
    TSmartButton* SubFoldersBtn = nullptr;
    TSmartButton* ClearFoldersBtn = nullptr;
    TButton* LoadImageBtn = nullptr;
    TExtensionFilterMenu* FFilterMenu = nullptr;
    QScrollArea* FFilterMenuBox = nullptr;
    TThumbnailList* FThumbs = nullptr;
};
