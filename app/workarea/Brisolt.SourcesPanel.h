#pragma once
// The work area's left column: picture sources, folder tree, extension
// filters, loading, thumbnail size, sorting, single or comparison mode, and
// the thumbnails. Its widgets are built in the first half of the source file,
// its handlers follow.
#include "app/main/Main.Settings.h"
#include "engine/rules/Brisolt.Module.h"
#include "kit/Brisolt.Common.h"
#include "platform/shell/VolumeInfo.h"

#include <QStringList>
#include <QWidget>
#include <functional>

class QAction;
class QTimer;
class QTreeView;
class TBrisoltPageHost;
class TButton;
class TComboBox;
class TNxFlipPanel;
class TSmartButton;
class TThumbnailView;
class TTrackBar;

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

    TThumbnailView* MView() const { return FMView; }
    platform::FolderTree* PathShellTree() const { return FPathShellTree; }
    QAction* LoadImagesAction() const { return FLoadImagesAction; }
    QTimer* ReloadTimer() const { return FReloadTimer; }
    QTimer* PathShellThreeTimer() const { return FPathShellThreeTimer; }
    // The file of the thumbnail selected now; empty when none is.
    QString SelectedPictureFile() const;

    TImgSrcType SrcType() const { return FSrcType; }
    void SetSrcType(TImgSrcType Value);
    int ThumbSize() const { return FThumbSize; }
    void SetThumbSize(int Value, bool Force = false);
    bool FilterMenuVis() const { return FFilterMenuVis; }
    void SetFilterMenuVis(bool Value);
    TImgFltSet ImageFilter() const;
    void SetImageFilter(TImgFltSet Value);
    TSelectionMode SelectionMode() const { return FSelectionMode; }
    TThumbSortBy SortBy() const { return FSortBy; }
    bool SortAscending() const { return FSortAscending; }
    const QStringList& PathList() const { return FPathList; }

    // Single or comparison mode changed; the work area shows the matching centre page.
    std::function<void(TSelectionMode)> OnSelectionModeChange;
    // A thumbnail was double-clicked.
    std::function<void()> OnPictureDoubleClick;

    // Handlers of the panel's controls.
    void SrcBtnClick(QObject* Sender);
    void PathShellThreeTimerTimer();
    void FilterBtnClick();
    void CloseFilterBtnClick();
    void FiltersBtnClick(QObject* Sender);
    void LoadImagesActionExecute();
    void ThumbSizeTrackBarChange();
    void MViewResize();
    void ReloadTimerTimer();
    void OnOrderByChange();
    void OrderByDirBtnClick();
    void ChangeSelMode(QObject* Sender);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void BuildLeftColumn();
    QWidget* BuildSourceBar();
    QWidget* BuildFolderArea();
    QWidget* BuildFilterMenu();
    QWidget* BuildZoomBar();
    QWidget* BuildSortBar();
    void RootFolderTree();
    void SelectLastFolder();
    bool IsDrivePresent(const QString& Path) const;
    QString* LastFolderOf(TImgSrcType source);
    void SetSortBy(TThumbSortBy Value);
    void SetSortAscending(bool Value);
    void SetSelectionMode(TSelectionMode Value);
    void ApplyThumbCells(bool scrollToSelected);

    TBrisoltPageHost& FHost;
    TVolumeSource FVolumeSource;
    platform::VolumeInfo FVolumes;
    QStringList FPathList;
    TImgSrcType FSrcType = TImgSrcType::istNone;
    QString FLastHDPath;
    QString FLastCardPath;
    QString FLastUSBPath;
    int FThumbSize = 0;
    bool FFilterMenuVis = false;
    bool FInitialized = false;
    TSelectionMode FSelectionMode = TSelectionMode::smSinglePict;
    TThumbSortBy FSortBy = TThumbSortBy::iesbFilename;
    bool FSortAscending = true;

    QAction* FLoadImagesAction = nullptr;
    QTimer* FReloadTimer = nullptr;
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
    QWidget* FilterMenuPanel = nullptr;
    TSmartButton* JpgBtn = nullptr;
    TSmartButton* TifBtn = nullptr;
    TSmartButton* PsdBtn = nullptr;
    TSmartButton* PngBtn = nullptr;
    TButton* CloseFilterBtn = nullptr;
    TTrackBar* ThumbSizeTrackBar = nullptr;
    TSmartButton* SinglePictBtn = nullptr;
    TSmartButton* ComparePictBtn = nullptr;
    TComboBox* OrderByCB = nullptr;
    TSmartButton* OrderByDirBtn = nullptr;
    TThumbnailView* FMView = nullptr;
};
