#pragma once
// The lower part of the work area's left column: the zoom bar (thumbnail
// size, single or comparison mode), the sort bar and the thumbnails of the
// loaded pictures.
#include "engine/rules/Brisolt.Module.h"

#include <QWidget>
#include <functional>

class QTimer;
class TBrisoltPageHost;
struct TThumbViewMetrics;
class TComboBox;
class TSmartButton;
class TThumbnailView;
class TTrackBar;

class TThumbnailList : public QWidget {
    Q_OBJECT
public:
    TThumbnailList(TBrisoltPageHost& host, QWidget* parent);
    ~TThumbnailList() override;

    TThumbnailView* MView() const { return FMView; }
    QTimer* ReloadTimer() const { return FReloadTimer; }
    // The file of the thumbnail selected now; empty when none is.
    QString SelectedPictureFile() const;
    // Highlights the thumbnail of that file and scrolls it into view; no
    // thumbnail is highlighted when the file is not among them.
    void SelectPictureFile(const QString& FileName);

    // The start's second half: the thumbnail size of the slider.
    void Initialize();
    int ThumbSize() const { return FThumbSize; }
    void SetThumbSize(int Value, bool Force = false);
    // The size to keep: before Initialize it is still the slider's.
    int StoredThumbSize() const;
    TSelectionMode SelectionMode() const { return FSelectionMode; }
    void SetSelectionMode(TSelectionMode Value);
    TThumbSortBy SortBy() const { return FSortBy; }
    void SetSortBy(TThumbSortBy Value);
    bool SortAscending() const { return FSortAscending; }
    void SetSortAscending(bool Value);

    // Single or comparison mode changed; the work area shows the matching centre page.
    std::function<void(TSelectionMode)> OnSelectionModeChange;
    // A thumbnail was double-clicked.
    std::function<void()> OnPictureDoubleClick;

    // Handlers of the list's controls.
    void ThumbSizeTrackBarChange();
    void MViewResize();
    void ReloadTimerTimer();
    void OnOrderByChange();
    void OrderByDirBtnClick();
    void ChangeSelMode(QObject* Sender);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    QWidget* BuildZoomBar();
    QWidget* BuildSortBar();
    void BuildView();
    void ApplyThumbCells(bool scrollToSelected);
    // The view's size, borders and pictures, as the grid's cells follow them.
    TThumbViewMetrics ViewMetrics() const;

    TBrisoltPageHost& FHost;
    int FThumbSize = 0;
    TSelectionMode FSelectionMode = TSelectionMode::smSinglePict;
    TThumbSortBy FSortBy = TThumbSortBy::iesbFilename;
    bool FSortAscending = true;

    QTimer* FReloadTimer = nullptr;
    TTrackBar* ThumbSizeTrackBar = nullptr;
    TSmartButton* SinglePictBtn = nullptr;
    TSmartButton* ComparePictBtn = nullptr;
    TComboBox* OrderByCB = nullptr;
    TSmartButton* OrderByDirBtn = nullptr;
    TThumbnailView* FMView = nullptr;
};
