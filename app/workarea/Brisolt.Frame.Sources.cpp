// The work area's left column: picture sources, folder tree, extension
// filters, loading, thumbnail size, sorting and selection mode.
#include "app/workarea/Brisolt.Frame.h"

#include "app/workarea/Brisolt.PictureSources.h"
#include "app/workarea/Brisolt.ThumbDelegate.h"
#include "app/workarea/Brisolt.ThumbGrid.h"
#include "engine/rules/Brisolt.ThumbnailView.h"
#include "kit/Corvadine.Dialogs.h"
#include "kit/Corvadine.Interceptors.h"
#include "kit/SmartButton.h"
#include "platform/shell/FolderTree.h"

#include <QFileInfo>
#include <QScopeGuard>
#include <QScrollBar>
#include <QSignalBlocker>
#include <QStackedWidget>
#include <QTimer>
#include <QTreeView>

// ---- Sources and folder tree ----

void TBrisoltFrame::SetSrcType(TImgSrcType Value)
{
    // The source is stored first because RootFolderTree reads FSrcType.
    FSrcType = Value;
    for (TSmartButton* button : {HDDSrcBtn, DVDSrcBtn, CardSrcBtn, USBSrcBtn, SmartSrcBtn})
        button->SetDown(button->Tag() == EnumToOrd(Value));
    RootFolderTree();
    // The shell tree shows only once FInitialized is set and the source is not the smart one; the
    // smart tree shows only for the smart source.
    PathShellTree->setVisible(FInitialized && Value != TImgSrcType::istSmart);
    SmartTreeView->setVisible(Value == TImgSrcType::istSmart);
}

// Roots the tree for the source, with the volumes mounted now: a drive
// inserted since the last change shows.
void TBrisoltFrame::RootFolderTree()
{
    FVolumes = FVolumeSource();
    const TImgSrcType source = FSrcType;
    PathShellTree->setFolderFilter(
        [this, source](const QString& path) { return SourceShowsFolder(source, FVolumes, path); });
    // A source without a tree root gets an empty root path; every other source is rooted at "/".
    PathShellTree->setRootPath(SourceTreeRoot(source) == TSourceTreeRoot::strNone ? QString() : QStringLiteral("/"));
}

void TBrisoltFrame::SelectLastFolder()
{
    const QString* last = LastFolderOf(FSrcType);
    // Only the hard-disk, card and USB sources keep a last folder; for the others, and for a
    // folder that is no longer a directory, nothing is selected.
    if (!last || !QFileInfo(*last).isDir())
        return;
    // For sources other than the hard disk, the folder must lie on a volume of the source's types
    // that is mounted now.
    if (FSrcType != TImgSrcType::istHD && !IsDrivePresent(*last))
        return;
    PathShellTree->setSelectedFolder(*last);
}

bool TBrisoltFrame::IsDrivePresent(const QString& Path) const
{
    const QString root = FVolumes.mountRootOf(Path);
    // An empty root means the path is on no known mount, so the drive counts as absent.
    return !root.isEmpty() && FVolumes.mountRoots(SourceVolumeTypes(FSrcType)).contains(root);
}

QString* TBrisoltFrame::LastFolderOf(TImgSrcType source)
{
    switch (source) {
    case TImgSrcType::istHD:
        return &FLastHDPath;
    case TImgSrcType::istCard:
        return &FLastCardPath;
    case TImgSrcType::istUSB:
        return &FLastUSBPath;
    default:
        return nullptr;
    }
}

void TBrisoltFrame::SrcBtnClick(QObject* Sender)
{
    auto* button = qobject_cast<TSmartButton*>(Sender);
    if (!button)
        return;
    // Confirmation is asked only when the list holds pictures. If the answer is not Yes, the
    // click's toggle is undone, and the source and list stay as they were.
    if (MView->imageCount() > 0 &&
        ShowMessageDialog(tr("Source change will erase the image list, continue?"), TMsgDlgType::mtConfirmation,
                          {TMsgDlgBtn::mbYes, TMsgDlgBtn::mbNo}, true) != mrYes) {
        button->SetDown(!button->Down());
    } else {
        SetSrcType(OrdToEnum<TImgSrcType>(button->Tag()));
        MView->clear();
    }
    // Runs in both branches; after a refusal, it reselects the current source's last folder.
    SelectLastFolder();
}

void TBrisoltFrame::PathShellThreeTimerTimer()
{
    // The timer is single-use: it is stopped before anything else.
    PathShellThreeTimer->stop();
    PathShellTree->setVisible(isVisible() && FSrcType != TImgSrcType::istSmart);
    // The last folder was chosen while the tree was hidden: bring it in sight.
    if (PathShellTree->isVisible() && PathShellTree->currentIndex().isValid())
        PathShellTree->scrollTo(PathShellTree->currentIndex(), QAbstractItemView::PositionAtCenter);
}

// ---- Extension filters ----

void TBrisoltFrame::SetFilterMenuVis(bool Value)
{
    // An unchanged value does nothing, so the menu is raised only when it opens.
    if (Value == FFilterMenuVis)
        return;
    FFilterMenuVis = Value;
    FilterBtn->SetDown(Value);
    FilterMenuPanel->setVisible(Value);
    if (Value)
        FilterMenuPanel->raise();
}

void TBrisoltFrame::FilterBtnClick()
{
    // FilterBtn has already toggled itself, so its new down state is the wanted visibility.
    SetFilterMenuVis(FilterBtn->Down());
}

void TBrisoltFrame::CloseFilterBtnClick()
{
    SetFilterMenuVis(false);
}

void TBrisoltFrame::FiltersBtnClick(QObject* Sender)
{
    auto* button = qobject_cast<TSmartButton*>(Sender);
    if (!button)
        return;
    // Same rule as the menu's own handler, applied to the frame's buttons, with no callback.
    SetImageFilter(FilterAfterClick(ImageFilter(), OrdToEnum<TImgFlt>(button->Tag()), button->Down()));
}

TImgFltSet TBrisoltFrame::ImageFilter() const
{
    TImgFltSet filter;
    for (TSmartButton* button : {JpgBtn, TifBtn, PsdBtn, PngBtn}) {
        if (button->Down())
            filter.include(OrdToEnum<TImgFlt>(button->Tag()));
    }
    return filter;
}

void TBrisoltFrame::SetImageFilter(TImgFltSet Value)
{
    for (TSmartButton* button : {JpgBtn, TifBtn, PsdBtn, PngBtn})
        button->SetDown(Value.contains(OrdToEnum<TImgFlt>(button->Tag())));
}

// ---- Loading ----

void TBrisoltFrame::LoadImagesActionExecute()
{
    SetBusy(true);
    // The guard clears the busy state and puts focus on the list even if loading throws.
    const auto done = qScopeGuard([this] {
        SetBusy(false);
        MView->setFocus();
    });
    MView->clear();
    // With ClearFoldersBtn down, loading starts a new folder list; otherwise folders add up across
    // loads.
    if (ClearFoldersBtn->Down())
        FPathList.clear();
    const QString folder = PathShellTree->selectedFolder();
    // An empty selection or a folder already listed is not added again.
    if (!folder.isEmpty() && !FPathList.contains(folder))
        FPathList.append(folder);
    FModule->LoadImages(FPathList, ImageFilter(), SubFoldersBtn->Down(), FSrcType, FSortBy, FSortAscending,
                        [this] { SetThumbSize(FThumbSize, true); });
    // The folder is remembered only for sources that keep a last folder, and only when one was
    // selected.
    if (QString* last = LastFolderOf(FSrcType); last && !folder.isEmpty())
        *last = folder;
    MView->setSelectedImage(0);
}

// ---- Thumbnail size ----

void TBrisoltFrame::SetThumbSize(int Value, bool Force)
{
    // A value that is not a thumbnail step is ignored; an unchanged value is skipped unless Force
    // is set.
    if (!IsThumbStep(Value) || (!Force && Value == FThumbSize))
        return;
    FThumbSize = Value;
    {
        // The blocker keeps setValue from re-entering ThumbSizeTrackBarChange; it ends at the
        // closing brace.
        const QSignalBlocker quiet(ThumbSizeTrackBar);
        ThumbSizeTrackBar->setValue(SliderOfThumbStep(Value));
    }
    ThumbSizeTrackBar->update();
    ApplyThumbCells(true);
    // Cells change size at once; the pictures are remade once the changes
    // stop: a running timer is not restarted, so a burst gives one reload.
    if (MView->imageCount() > 0 && !MView->updatesLocked() && !ReloadTimer->isActive())
        ReloadTimer->start();
}

void TBrisoltFrame::ApplyThumbCells(bool scrollToSelected)
{
    TThumbViewMetrics metrics;
    metrics.Width = MView->width();
    metrics.ClientHeight = MView->viewport()->height();
    metrics.HorizBorder = MView->horizBorder();
    metrics.VertBorder = MView->vertBorder();
    metrics.ImageCount = MView->imageCount();
    const QSize cell = ThumbCellSize(FThumbSize, metrics);
    // A wrapping list keeps room for its scroll bar whenever the bar may show;
    // the bar is therefore switched off while every picture fits, so that the
    // cells can use the whole width.
    const TThumbGrid grid = ThumbGridOfStep(FThumbSize);
    // Example: with a grid of 4 columns by 3 rows, 12 pictures switch the bar off and 13 let it
    // show.
    MView->setVerticalScrollBarPolicy(metrics.ImageCount > grid.Columns * grid.Rows ? Qt::ScrollBarAsNeeded
                                                                                    : Qt::ScrollBarAlwaysOff);
    // The column count is passed on only when the delegate is the frame's own thumbnail delegate.
    if (auto* delegate = dynamic_cast<TFrameThumbnailDelegate*>(MView->itemDelegate()))
        delegate->setColumns(grid.Columns);
    MView->setThumbSize(cell.width(), cell.height());
    const int selected = MView->selectedImage();
    // A selection of -1 means none, and then nothing is scrolled.
    if (scrollToSelected && selected >= 0) {
        MView->verticalScrollBar()->setValue(
            ThumbScrollTop(FThumbSize, cell.height(), metrics.VertBorder, metrics.UpperGap, selected));
        MView->scrollTo(MView->model()->index(selected, 0), QAbstractItemView::PositionAtCenter);
    }
}

void TBrisoltFrame::ThumbSizeTrackBarChange()
{
    SetThumbSize(ThumbStepOfSlider(ThumbSizeTrackBar->value()));
}

void TBrisoltFrame::MViewResize()
{
    // A resize forces the cells to be recomputed at the same step, since the width they fill has
    // changed.
    SetThumbSize(FThumbSize, true);
}

void TBrisoltFrame::ReloadTimerTimer()
{
    ReloadTimer->stop();
    // The picture area is inset by 3 pixels at the left, top and right and by 18 at the bottom;
    // the corners are inclusive. Example: a 120 by 140 cell gives (3,3) to (116,121), which is 114
    // by 119.
    const QRect picture(QPoint(3, 3), QPoint(MView->thumbWidth() - 3 - 1, MView->thumbHeight() - 18 - 1));
    FModule->ReloadThumbs(picture);
}

// ---- Sorting ----

void TBrisoltFrame::SetSortBy(TThumbSortBy Value)
{
    if (Value == FSortBy)
        return;
    FSortBy = Value;
    {
        const QSignalBlocker quiet(OrderByCB);
        // Combo index 1 is file name; every other order shows index 0. The blocker keeps
        // OnOrderByChange from running again.
        OrderByCB->setCurrentIndex(Value == TThumbSortBy::iesbFilename ? 1 : 0);
    }
    // FModule may still be null early on; the order is then only stored.
    if (FModule)
        FModule->SortImages(FSortBy, FSortAscending);
}

void TBrisoltFrame::SetSortAscending(bool Value)
{
    if (Value == FSortAscending)
        return;
    FSortAscending = Value;
    // The button is down for a descending order.
    OrderByDirBtn->SetDown(!Value);
    if (FModule)
        FModule->SortImages(FSortBy, FSortAscending);
}

void TBrisoltFrame::OnOrderByChange()
{
    SetSortBy(OrderByCB->currentIndex() == 0 ? TThumbSortBy::iesbEditDate : TThumbSortBy::iesbFilename);
}

void TBrisoltFrame::OrderByDirBtnClick()
{
    // Inverted because a down button means descending.
    SetSortAscending(!OrderByDirBtn->Down());
}

// ---- Selection mode ----

void TBrisoltFrame::SetSelectionMode(TSelectionMode Value)
{
    FSelectionMode = Value;
    const bool single = Value == TSelectionMode::smSinglePict;
    SinglePictBtn->SetDown(single);
    ComparePictBtn->SetDown(!single);
    // The right panel hides in compare mode.
    RightPanel->setVisible(!ComparePictBtn->Down());
    // The centre page index is the mode's ordinal.
    CenterPageControl->setCurrentIndex(EnumToOrd(Value));
}

void TBrisoltFrame::ChangeSelMode(QObject* Sender)
{
    // A sender that is not a TSmartButton changes nothing.
    if (auto* button = qobject_cast<TSmartButton*>(Sender))
        SetSelectionMode(OrdToEnum<TSelectionMode>(button->Tag()));
}
