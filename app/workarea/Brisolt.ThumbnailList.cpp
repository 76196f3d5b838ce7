/*
 * Builds the thumbnail list: a zoom bar (size slider, one-picture and compare buttons), a sort bar
 * (order combo, direction toggle) and the thumbnail view. The size step FThumbSize drives the cell
 * size through ThumbCellSize. Cells change at once, and a one-second timer later asks the work
 * module to remake the pictures. The sort and selection-mode setters update their controls without
 * firing handlers, then call the work module or OnSelectionModeChange. Initialize picks a smaller
 * default step only while the view is visible, since that choice depends on the view's measured
 * size.
 */
#include "app/workarea/Brisolt.ThumbnailList.h"

#include "app/workarea/Brisolt.PageHost.h"
#include "app/workarea/Brisolt.SourcesParts.h"
#include "app/workarea/Brisolt.ThumbDelegate.h"
#include "app/workarea/Brisolt.ThumbGrid.h"
#include "engine/rules/Brisolt.Module.h"
#include "engine/rules/Brisolt.ThumbnailView.h"
#include "kit/Corvadine.Interceptors.h"
#include "kit/ErrorBoundary.h"
#include "kit/SmartButton.h"

#include <QEvent>
#include <QHBoxLayout>
#include <QPainter>
#include <QPainterPath>
#include <QScrollBar>
#include <QSignalBlocker>
#include <QTimer>
#include <QVBoxLayout>

TThumbnailList::TThumbnailList(TBrisoltPageHost& host, QWidget* parent) : QWidget(parent), FHost(host)
{
    setObjectName(QStringLiteral("ThumbnailList"));
    // ReloadTimerTimer stops the timer, so each start yields a single reload.
    FReloadTimer = new QTimer(this);
    FReloadTimer->setInterval(1000);
    connect(FReloadTimer, &QTimer::timeout, this, Guarded([this] { ReloadTimerTimer(); }));
    auto* column = new QVBoxLayout(this);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(0);
    column->addWidget(BuildZoomBar());
    column->addWidget(BuildSortBar());
    BuildView();
    column->addWidget(FMView, 1);
}

TThumbnailList::~TThumbnailList()
{
    FReloadTimer->stop();
}

void TThumbnailList::BuildView()
{
    FMView = new TThumbnailView(this);
    FMView->setObjectName(QStringLiteral("FMView"));
    FMView->setFrameShape(QFrame::NoFrame);
    FMView->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    // The same 4-pixel borders that TThumbViewMetrics defaults to.
    FMView->setBorders(4, 4);
    // The 14-pixel bar width matches kThumbScrollBarRoom, which ThumbCellSize subtracts, and the
    // background matches kThumbBack.
    FMView->setStyleSheet(QStringLiteral("QListView { background: #D7D7D7; }"
                                        "QScrollBar:vertical { width: 14px; background: #D7D7D7; margin: 0; }"
                                        "QScrollBar::handle:vertical { background: #A8A8A8; min-height: 24px; }"
                                        "QScrollBar::add-line:vertical, QScrollBar::sub-line:vertical { height: 0; }"));
    FMView->setItemDelegate(new TFrameThumbnailDelegate(FMView));
    // The filter catches the view's resizes so the cells are recomputed (see eventFilter).
    FMView->installEventFilter(this);
    connect(FMView, &QAbstractItemView::doubleClicked, this, [this] {
        if (OnPictureDoubleClick)
            OnPictureDoubleClick();
    });
}

QWidget* TThumbnailList::BuildZoomBar()
{
    QWidget* bar = ColourBar(this, kToolBar, 34);
    auto* row = new QHBoxLayout(bar);
    row->setContentsMargins(10, 0, 0, 0);
    row->setSpacing(4);
    row->addWidget(NewKitCaption(tr("Zoom"), bar, KitFontPx(TKitFace::kfRegular, 13), 0x333333));
    ThumbSizeTrackBar = new TTrackBar(bar);
    ThumbSizeTrackBar->setObjectName(QStringLiteral("ThumbSizeTrackBar"));
    ThumbSizeTrackBar->setRange(kMinThumbStep, kMaxThumbStep);
    // The slider shows 12 minus the step, so the standard step 6 sits at position 6; Initialize
    // may move it.
    ThumbSizeTrackBar->setValue(SliderOfThumbStep(kStandardThumbStep));
    // Elsewhere the slider is set under a QSignalBlocker, so this handler runs only on user moves.
    connect(ThumbSizeTrackBar, &QSlider::valueChanged, this, Guarded([this] { ThumbSizeTrackBarChange(); }));
    row->addWidget(ThumbSizeTrackBar, 1);

    const GlyphPainter single = [](QPainter& p, const QRectF& r, const QColor& c) {
        p.fillRect(r.adjusted(9, 9, -9, -9), c);
    };
    const GlyphPainter grid = [](QPainter& p, const QRectF& r, const QColor& c) {
        const QRectF inner = r.adjusted(9, 9, -9, -9);
        // Two squares per row with a 2-pixel gap: a 34-pixel tile gives a 16-pixel inner square
        // and halves of 7.
        const double half = (inner.width() - 2) / 2;
        for (int i = 0; i < 4; ++i)
            p.fillRect(QRectF(inner.left() + (i % 2) * (half + 2), inner.top() + (i / 2) * (half + 2), half, half), c);
    };
    SinglePictBtn = new TSmartButton(bar);
    SinglePictBtn->setObjectName(QStringLiteral("SinglePictBtn"));
    ComparePictBtn = new TSmartButton(bar);
    ComparePictBtn->setObjectName(QStringLiteral("ComparePictBtn"));
    SinglePictBtn->setToolTip(tr("One picture"));
    ComparePictBtn->setToolTip(tr("Compare pictures"));
    // Tags 0 and 1 are turned into a TSelectionMode by ChangeSelMode, so they follow that enum's
    // order.
    for (auto [button, tag, glyph] : {std::tuple{SinglePictBtn, 0, single}, std::tuple{ComparePictBtn, 1, grid}}) {
        button->SetStyle(TButtonStyle::bsCheck);
        button->SetTag(tag);
        SetTilePictures(button, QSize(34, 34), kToolBar, 0xAEAEAE, 0x8E8E8E, 0x5A5A5A, 0xFFFFFF, glyph);
        button->OnClick = [this](QObject* sender) { Guarded([this, sender] { ChangeSelMode(sender); })(); };
        row->addWidget(button);
    }
    SinglePictBtn->SetDown(true);
    return bar;
}

QWidget* TThumbnailList::BuildSortBar()
{
    QWidget* bar = ColourBar(this, kToolBar, 36);
    auto* row = new QHBoxLayout(bar);
    row->setContentsMargins(10, 0, 0, 0);
    row->setSpacing(6);
    row->addWidget(NewKitCaption(tr("Sort by"), bar, KitFontPx(TKitFace::kfRegular, 13), 0x333333));
    OrderByCB = new TComboBox(bar);
    OrderByCB->setObjectName(QStringLiteral("OrderByCB"));
    OrderByCB->addItems({tr("Edit date"), tr("Filename")});
    // Index 1 is Filename; OnOrderByChange maps 0 to edit date and any other index to filename.
    OrderByCB->setCurrentIndex(1);
    OrderByCB->setFixedHeight(28);
    OrderByCB->SetImageList({KitPicture(QStringLiteral("combo-expand"), QSize(16, 16)),
                             KitPicture(QStringLiteral("combo-expand-over"), QSize(16, 16)),
                             KitPicture(QStringLiteral("combo-collapse"), QSize(16, 16))});
    connect(OrderByCB, &QComboBox::activated, this, Guarded([this] { OnOrderByChange(); }));
    row->addWidget(OrderByCB, 1);
    OrderByDirBtn = new TSmartButton(bar);
    OrderByDirBtn->setObjectName(QStringLiteral("OrderByDirBtn"));
    OrderByDirBtn->setToolTip(tr("Ascending or descending"));
    OrderByDirBtn->SetStyle(TButtonStyle::bsCheck);
    // arrow(false) puts the base at the bottom and the tip at the top (an up arrow); arrow(true)
    // gives a down arrow, used for the pressed (descending) pictures.
    const auto arrow = [](bool down) {
        return [down](QPainter& p, const QRectF& r, const QColor& c) {
            QPainterPath path;
            const double x = r.center().x();
            const double top = r.top() + 11;
            const double bottom = r.bottom() - 11;
            path.moveTo(x - 7, down ? top : bottom);
            path.lineTo(x + 7, down ? top : bottom);
            path.lineTo(x, down ? bottom : top);
            path.closeSubpath();
            p.fillPath(path, c);
        };
    };
    OrderByDirBtn->SetPictureIdle(TilePicture(QSize(30, 36), kToolBar, 0x5A5A5A, arrow(false)));
    OrderByDirBtn->SetPictureUp(TilePicture(QSize(30, 36), 0xAEAEAE, 0x5A5A5A, arrow(false)));
    OrderByDirBtn->SetPictureDown(TilePicture(QSize(30, 36), kToolBar, 0x5A5A5A, arrow(true)));
    OrderByDirBtn->SetPictureUpUsedDown(TilePicture(QSize(30, 36), 0xAEAEAE, 0x5A5A5A, arrow(true)));
    OrderByDirBtn->OnClick = [this](QObject*) { Guarded([this] { OrderByDirBtnClick(); })(); };
    row->addWidget(OrderByDirBtn);
    return bar;
}

// ---- Thumbnail size ----

void TThumbnailList::SetThumbSize(int Value, bool Force)
{
    // Steps outside 1 to 11 are ignored; Force re-applies an unchanged step, as a resize needs.
    if (!IsThumbStep(Value) || (!Force && Value == FThumbSize))
        return;
    FThumbSize = Value;
    {
        const QSignalBlocker quiet(ThumbSizeTrackBar);
        // Moved quietly so ThumbSizeTrackBarChange does not re-enter SetThumbSize.
        ThumbSizeTrackBar->setValue(SliderOfThumbStep(Value));
    }
    ThumbSizeTrackBar->update();
    // A size change also scrolls the selected picture back into view.
    ApplyThumbCells(true);
    // Cells change size at once; the pictures are remade once the changes
    // stop: a running timer is not restarted, so a burst gives one reload.
    if (FMView->imageCount() > 0 && !FMView->updatesLocked() && !FReloadTimer->isActive())
        FReloadTimer->start();
}

TThumbViewMetrics TThumbnailList::ViewMetrics() const
{
    TThumbViewMetrics metrics;
    metrics.Width = FMView->width();
    // The viewport's height excludes the frame; UpperGap stays 0.
    metrics.ClientHeight = FMView->viewport()->height();
    metrics.HorizBorder = FMView->horizBorder();
    metrics.VertBorder = FMView->vertBorder();
    metrics.ImageCount = FMView->imageCount();
    return metrics;
}

void TThumbnailList::ApplyThumbCells(bool scrollToSelected)
{
    const TThumbViewMetrics metrics = ViewMetrics();
    const QSize cell = ThumbCellSize(FThumbSize, metrics);
    // A wrapping list keeps room for its scroll bar whenever the bar may show;
    // the bar is therefore switched off while every picture fits, so that the
    // cells can use the whole width.
    const TThumbGrid grid = ThumbGridOfStep(FThumbSize);
    FMView->setVerticalScrollBarPolicy(metrics.ImageCount > grid.Columns * grid.Rows ? Qt::ScrollBarAsNeeded
                                                                                    : Qt::ScrollBarAlwaysOff);
    // The columns reach the delegate only while it is a TFrameThumbnailDelegate, as set in
    // BuildView.
    if (auto* delegate = dynamic_cast<TFrameThumbnailDelegate*>(FMView->itemDelegate()))
        delegate->setColumns(grid.Columns);
    FMView->setThumbSize(cell.width(), cell.height());
    const int selected = FMView->selectedImage();
    if (scrollToSelected && selected >= 0) {
        // The bar is first placed so the selected row is the last on screen; scrollTo is then
        // asked to centre that row.
        FMView->verticalScrollBar()->setValue(
            ThumbScrollTop(FThumbSize, cell.height(), metrics.VertBorder, metrics.UpperGap, selected));
        FMView->scrollTo(FMView->model()->index(selected, 0), QAbstractItemView::PositionAtCenter);
    }
}

void TThumbnailList::ThumbSizeTrackBarChange()
{
    // Position p gives step 12 - p: the right end, 11, is step 1.
    SetThumbSize(ThumbStepOfSlider(ThumbSizeTrackBar->value()));
}

void TThumbnailList::MViewResize()
{
    // Forced because the step is unchanged; only the view's size differs.
    SetThumbSize(FThumbSize, true);
}

void TThumbnailList::ReloadTimerTimer()
{
    FReloadTimer->stop();
    // QPoint corners are inclusive, hence the -1s. For a 91 x 100 cell this is (3, 3) to (87, 81),
    // the same as ThumbPictureRect of that cell at the origin.
    const QRect picture(QPoint(3, 3), QPoint(FMView->thumbWidth() - 3 - 1, FMView->thumbHeight() - 18 - 1));
    FHost.WorkModule().ReloadThumbs(picture);
}

// ---- Sorting ----

void TThumbnailList::SetSortBy(TThumbSortBy Value)
{
    // Setting the current order does not sort again.
    if (Value == FSortBy)
        return;
    FSortBy = Value;
    {
        const QSignalBlocker quiet(OrderByCB);
        // Quiet so OnOrderByChange does not call back into this setter.
        OrderByCB->setCurrentIndex(Value == TThumbSortBy::iesbFilename ? 1 : 0);
    }
    FHost.WorkModule().SortImages(FSortBy, FSortAscending);
}

void TThumbnailList::SetSortAscending(bool Value)
{
    if (Value == FSortAscending)
        return;
    FSortAscending = Value;
    // A pressed button stands for descending order.
    OrderByDirBtn->SetDown(!Value);
    FHost.WorkModule().SortImages(FSortBy, FSortAscending);
}

void TThumbnailList::OnOrderByChange()
{
    SetSortBy(OrderByCB->currentIndex() == 0 ? TThumbSortBy::iesbEditDate : TThumbSortBy::iesbFilename);
}

void TThumbnailList::OrderByDirBtnClick()
{
    // Pressed reads as descending, matching SetSortAscending.
    SetSortAscending(!OrderByDirBtn->Down());
}

// ---- Selection mode ----

void TThumbnailList::SetSelectionMode(TSelectionMode Value)
{
    // There is no unchanged-value check, so the buttons are reset and OnSelectionModeChange runs
    // on every call.
    FSelectionMode = Value;
    const bool single = Value == TSelectionMode::smSinglePict;
    SinglePictBtn->SetDown(single);
    ComparePictBtn->SetDown(!single);
    if (OnSelectionModeChange)
        OnSelectionModeChange(Value);
}

void TThumbnailList::ChangeSelMode(QObject* Sender)
{
    if (auto* button = qobject_cast<TSmartButton*>(Sender))
        SetSelectionMode(OrdToEnum<TSelectionMode>(button->Tag()));
}

void TThumbnailList::Initialize()
{
    // On a screen where the view is too low for the standard step's pictures
    // (a large screen scale), the slider starts at larger thumbnails.
    if (FMView->isVisible() && ThumbStepOfSlider(ThumbSizeTrackBar->value()) == kStandardThumbStep) {
        const QSignalBlocker quiet(ThumbSizeTrackBar);
        ThumbSizeTrackBar->setValue(SliderOfThumbStep(DefaultThumbStep(ViewMetrics())));
    }
    SetThumbSize(ThumbStepOfSlider(ThumbSizeTrackBar->value()));
}

int TThumbnailList::StoredThumbSize() const
{
    // Until FThumbSize holds a valid step, the slider's position is reported.
    return IsThumbStep(FThumbSize) ? FThumbSize : ThumbStepOfSlider(ThumbSizeTrackBar->value());
}

QString TThumbnailList::SelectedPictureFile() const
{
    const int row = FMView->selectedImage();
    return row < 0 ? QString() : FMView->thumbnails()->imageFileName(row);
}

void TThumbnailList::SelectPictureFile(const QString& FileName)
{
    int row = -1;
    // The first matching file wins; with no match row stays -1 and is passed on as such.
    for (int i = 0; i < FMView->imageCount() && row < 0; ++i) {
        if (FMView->thumbnails()->imageFileName(i) == FileName)
            row = i;
    }
    FMView->setSelectedImage(row);
    if (row >= 0)
        FMView->scrollTo(FMView->model()->index(row, 0));
}

bool TThumbnailList::eventFilter(QObject* watched, QEvent* event)
{
    // The event is still passed on, so the view handles its own resize as well.
    if (watched == FMView && event->type() == QEvent::Resize)
        Guarded([this] { MViewResize(); })();
    return QWidget::eventFilter(watched, event);
}
