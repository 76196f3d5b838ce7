/*
 * The work area's left column: a collapsible source panel (five source buttons, a folder tree, a
 * load bar) above the thumbnail list, plus the handlers of these controls. FSrcType decides which
 * tree shows, how the folder tree is rooted and filtered against the volumes read from
 * FVolumeSource, and which last-folder string is remembered. Loading adds the selected folder to
 * FPathList and passes that list, the extension filter, the sorting and the sub-folder choice to
 * the host's work module. BeforeShow roots the tree and starts a 300 ms timer that shows it.
 * Before Initialize, SetSrcType leaves the folder tree hidden; ApplySettings and StoreSettings
 * move state to and from the frame settings.
 */
#include "app/workarea/Brisolt.SourcesPanel.h"

#include "app/workarea/Brisolt.ExtensionFilter.h"
#include "app/workarea/Brisolt.PageHost.h"
#include "app/workarea/Brisolt.PictureSources.h"
#include "app/workarea/Brisolt.SourcesParts.h"
#include "app/workarea/Brisolt.ThumbGrid.h"
#include "app/workarea/Brisolt.ThumbnailList.h"
#include "engine/rules/Brisolt.Module.h"
#include "engine/rules/Brisolt.ThumbnailView.h"
#include "kit/Corvadine.Dialogs.h"
#include "kit/Corvadine.Interceptors.FlipPanel.h"
#include "kit/Corvadine.Interceptors.h"
#include "kit/ErrorBoundary.h"
#include "kit/KitShared.h"
#include "kit/SmartButton.h"
#include "platform/shell/FolderTree.h"

#include <QAction>
#include <QFileInfo>
#include <QScopeGuard>
#include <QTimer>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QPainter>
#include <QPainterPath>
#include <QScrollArea>
#include <QTreeView>
#include <QVBoxLayout>

namespace {

// The line between the sources panel and the thumbnails.
constexpr int kSourceLine = 1;

// A source glyph: a small drawing above the place of the source's name.
GlyphPainter SourceGlyph(int kind)
{
    // The icon is a 26-pixel square centred across the tile, from y 10 to 36. On a 55-wide tile it
    // spans x 14.5 to 40.5, which leaves the caption, padded 40 pixels down, clear below it.
    return [kind](QPainter& p, const QRectF& r, const QColor& c) {
        p.setPen(QPen(c, 2));
        p.setBrush(Qt::NoBrush);
        const QRectF icon(r.center().x() - 13, 10, 26, 26);
        // kind is the source's ordinal; any value other than 1, 2 or 3 gets the plug drawing.
        switch (kind) {
        case 1: // hard disk
            // Trimming 5 pixels top and bottom gives a 26 by 16 box; the dot sits 6 pixels in from
            // its right edge, at mid height.
            p.drawRoundedRect(icon.adjusted(0, 5, 0, -5), 3, 3);
            p.drawEllipse(QPointF(icon.right() - 6, icon.center().y()), 2, 2);
            break;
        case 2: // optical disc
            p.drawEllipse(icon);
            p.drawEllipse(icon.center(), 4, 4);
            break;
        // A card outline whose top-right corner is cut by a 6-pixel diagonal.
        case 3: { // memory card
            QPainterPath card;
            card.moveTo(icon.left() + 4, icon.top());
            card.lineTo(icon.right() - 8, icon.top());
            card.lineTo(icon.right() - 2, icon.top() + 6);
            card.lineTo(icon.right() - 2, icon.bottom());
            card.lineTo(icon.left() + 4, icon.bottom());
            card.closeSubpath();
            p.drawPath(card);
            break;
        }
        default: // USB plug
            // A 12 by 9 head, with a 16 by 17 body below it that ends at the icon's bottom (9 + 17
            // = 26).
            p.drawRect(QRectF(icon.center().x() - 6, icon.top(), 12, 9));
            p.drawRoundedRect(QRectF(icon.center().x() - 8, icon.top() + 9, 16, 17), 3, 3);
            break;
        }
    };
}

} // namespace

// An empty volumes function falls back to the system's volume reader. FVolumes can call
// FVolumeSource in its initializer only because FVolumeSource is declared before it in the class;
// swapping the two declarations would call an empty function.
TSourcesPanel::TSourcesPanel(TBrisoltPageHost& host, QWidget* column, TVolumeSource volumes)
    : QWidget(column),
      FHost(host),
      FVolumeSource(volumes ? std::move(volumes) : TVolumeSource(&platform::VolumeInfo::fromSystem)),
      FVolumes(FVolumeSource())
{
    setObjectName(QStringLiteral("SourcesPanel"));
    // The panel fills column through a new zero-margin layout, so column should not already have
    // one.
    auto* columnFill = new QVBoxLayout(column);
    columnFill->setContentsMargins(0, 0, 0, 0);
    columnFill->addWidget(this);
    // The timer only runs after BeforeShow starts it; its handler stops it, so each start gives a
    // single timeout.
    FPathShellThreeTimer = new QTimer(this);
    FPathShellThreeTimer->setInterval(300);
    connect(FPathShellThreeTimer, &QTimer::timeout, this, Guarded([this] { PathShellThreeTimerTimer(); }));
    FLoadImagesAction = new QAction(tr("Load images"), this);
    connect(FLoadImagesAction, &QAction::triggered, this, Guarded([this] { LoadImagesActionExecute(); }));
    BuildLeftColumn();
    // Must follow BuildLeftColumn: MView goes through FThumbs, which does not exist before it.
    FHost.WorkModule().SetMView(MView());
}

TSourcesPanel::~TSourcesPanel()
{
    FPathShellThreeTimer->stop();
    // The tree's filter reads this panel's members, which go before the tree does.
    FPathShellTree->setRootPath(QString());
}

// Top to bottom: the flip panel (source bar, green hint bar with the filter button, folder area
// taking the spare height), a 1-pixel line, then the thumbnail list taking the rest of the column.
void TSourcesPanel::BuildLeftColumn()
{
    FillBackground(this, kThumbBack);
    auto* column = new QVBoxLayout(this);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(0);

    SelectSrcFlipPanel = new TNxFlipPanel(this);
    SelectSrcFlipPanel->setObjectName(QStringLiteral("SelectSrcFlipPanel"));
    SelectSrcFlipPanel->SetCaption(tr("Source"));
    SelectSrcFlipPanel->SetCollapsedCaption(tr("Source"));
    SelectSrcFlipPanel->SetHeaderHeight(48);
    SelectSrcFlipPanel->SetColor(0xC6C6C6);
    SelectSrcFlipPanel->SetHeaderColor(0xC6C6C6);
    SelectSrcFlipPanel->SetHeaderFont({KitFontPx(TKitFace::kfLight, 15), TColorToQColor(0x333333)});
    SelectSrcFlipPanel->SetImageList({KitPicture(QStringLiteral("flip-expand"), QSize(48, 48)),
                                      KitPicture(QStringLiteral("flip-expand-over"), QSize(48, 48)),
                                      KitPicture(QStringLiteral("flip-collapse"), QSize(48, 48)),
                                      KitPicture(QStringLiteral("flip-collapse-over"), QSize(48, 48))});
    // The starting height; resizeEvent adjusts it while the panel is expanded.
    SelectSrcFlipPanel->setFixedHeight(kSourcesPanelHeight);
    auto* source = new QVBoxLayout(SelectSrcFlipPanel);
    source->setSpacing(0);
    source->addWidget(BuildSourceBar());
    auto* hint = ColourBar(SelectSrcFlipPanel, kGreenBar, 34);
    auto* hintRow = new QHBoxLayout(hint);
    hintRow->setContentsMargins(10, 0, 6, 0);
    hintRow->addWidget(NewKitCaption(tr("Select folder and press load"), hint, KitFontPx(TKitFace::kfLight, 16), 0xFFFFFF));
    hintRow->addStretch(1);
    FilterBtn = new TSmartButton(hint);
    FilterBtn->setObjectName(QStringLiteral("FilterBtn"));
    FilterBtn->setToolTip(tr("Available extensions filter"));
    FilterBtn->SetStyle(TButtonStyle::bsCheck);
    SetTilePictures(FilterBtn, QSize(24, 25), kGreenBar, 0x75BC45, 0x5A9A30, 0xFFFFFF, 0xFFFFFF,
                    [](QPainter& p, const QRectF& r, const QColor& c) {
                        QPainterPath funnel;
                        funnel.moveTo(r.left() + 4, r.top() + 6);
                        funnel.lineTo(r.right() - 4, r.top() + 6);
                        funnel.lineTo(r.center().x() + 2, r.center().y() + 1);
                        funnel.lineTo(r.center().x() + 2, r.bottom() - 5);
                        funnel.lineTo(r.center().x() - 2, r.bottom() - 7);
                        funnel.lineTo(r.center().x() - 2, r.center().y() + 1);
                        funnel.closeSubpath();
                        p.fillPath(funnel, c);
                    });
    // The Guarded wrapper is built and called at once on each click.
    FilterBtn->OnClick = [this](QObject*) { Guarded([this] { FilterBtnClick(); })(); };
    hintRow->addWidget(FilterBtn);
    source->addWidget(hint);
    source->addWidget(BuildFolderArea(), 1);
    column->addWidget(SelectSrcFlipPanel);

    auto* sourceSplitter = ColourBar(this, 0xA2A2A2, kSourceLine);
    sourceSplitter->setObjectName(QStringLiteral("SorgenteSplitter"));
    column->addWidget(sourceSplitter);
    FThumbs = new TThumbnailList(FHost, this);
    column->addWidget(FThumbs, 1);
}

// The sources panel's height follows the column's (resizeEvent): the column
// needs no more than the least of both.
QSize TSourcesPanel::minimumSizeHint() const
{
    const QSize sources = SelectSrcFlipPanel->minimumSizeHint();
    const QSize thumbs = FThumbs->minimumSizeHint();
    // Widths take the wider part; heights stack. For example, minimums of 300 and 200 pixels give
    // 300 + 1 + 200 = 501.
    return {std::max(sources.width(), thumbs.width()), sources.height() + kSourceLine + thumbs.height()};
}

// On a low screen the sources panel gives up height, so that the thumbnails
// and their bars show below it.
void TSourcesPanel::resizeEvent(QResizeEvent* event)
{
    QWidget::resizeEvent(event);
    // A collapsed panel keeps its own header height; only the expanded one is resized.
    if (SelectSrcFlipPanel->Expanded())
        SelectSrcFlipPanel->setFixedHeight(
            SourcesPanelHeight(height() - kSourceLine, SelectSrcFlipPanel->minimumSizeHint().height()));
}

QWidget* TSourcesPanel::BuildSourceBar()
{
    QWidget* bar = ColourBar(SelectSrcFlipPanel, kSourceBar, 61);
    auto* row = new QHBoxLayout(bar);
    row->setContentsMargins(0, 0, 0, 0);
    row->setSpacing(0);
    // The Tag set from each entry holds the source's ordinal; SetSrcType and SrcBtnClick map a
    // button back to its source through it.
    const struct {
        TSmartButton** button;
        const char* name;
        QString caption;
        TImgSrcType source;
    } sources[] = {
        {&HDDSrcBtn, "HDDSrcBtn", tr("HDD"), TImgSrcType::istHD},
        {&DVDSrcBtn, "DVDSrcBtn", tr("DVD"), TImgSrcType::istDVD},
        {&CardSrcBtn, "CardSrcBtn", tr("Card"), TImgSrcType::istCard},
        {&USBSrcBtn, "USBSrcBtn", tr("USB"), TImgSrcType::istUSB},
        {&SmartSrcBtn, "SmartSrcBtn", tr("Phone"), TImgSrcType::istSmart},
    };
    for (const auto& entry : sources) {
        auto* button = new TSmartButton(bar);
        button->setObjectName(QLatin1String(entry.name));
        button->SetStyle(TButtonStyle::bsCheck);
        button->SetTag(EnumToOrd(entry.source));
        SetTilePictures(button, QSize(55, 61), kSourceBar, 0xCBCBCB, kGreenBar, 0x5A5A5A, 0xFFFFFF,
                        SourceGlyph(EnumToOrd(entry.source)));
        // The name under the glyph, dark at rest and white when chosen.
        button->SetCaption(entry.caption);
        button->LabelInner()->SetAlignment(Qt::AlignCenter);
        // A top padding of 40 starts the caption just below the glyph, which ends at 36.
        button->SetPadding({0, 40, 0, 3});
        const QFont nameFont = KitFontPx(TKitFace::kfSemibold, 11);
        // Disabled: the name faded as the glyph is.
        button->SetLabelDisabledFont({nameFont, TColorToQColor(kFadedGlyph)});
        button->SetLabelEnabledFont({nameFont, TColorToQColor(0x5A5A5A)});
        button->SetLabelUpFont({nameFont, TColorToQColor(0x5A5A5A)});
        button->SetLabelDownFont({nameFont, Qt::white});
        // The phone button gets no click handler and is hidden below, so it can become down only
        // through SetSrcType.
        if (entry.source != TImgSrcType::istSmart)
            button->OnClick = [this](QObject* sender) { Guarded([this, sender] { SrcBtnClick(sender); })(); };
        *entry.button = button;
        row->addWidget(button);
    }
    SmartSrcBtn->hide();
    // This sets only the button's look; FSrcType stays istNone until SetSrcType runs.
    HDDSrcBtn->SetDown(true);
    row->addStretch(1);
    return bar;
}

QWidget* TSourcesPanel::BuildFolderArea()
{
    auto* area = new QWidget(SelectSrcFlipPanel);
    auto* rows = new QVBoxLayout(area);
    rows->setContentsMargins(0, 0, 0, 0);
    rows->setSpacing(0);

    FolderPanel = new QWidget(area);
    FolderPanel->setObjectName(QStringLiteral("FolderPanel"));
    FillBackground(FolderPanel, 0xFFFFFF);
    auto* place = new QGridLayout(FolderPanel);
    place->setContentsMargins(0, 0, 0, 0);
    // Both trees share grid cell 0,0 and start hidden; SetSrcType and the timer show at most one
    // of them, and the filter menu's box joins the same cell later.
    FPathShellTree = new platform::FolderTree(FolderPanel);
    FPathShellTree->setObjectName(QStringLiteral("FPathShellTree"));
    FPathShellTree->setFrameShape(QFrame::NoFrame);
    FPathShellTree->setFont(KitFontPx(TKitFace::kfRegular, 12));
    FPathShellTree->hide();
    SmartTreeView = new QTreeView(FolderPanel);
    SmartTreeView->setObjectName(QStringLiteral("SmartTreeView"));
    SmartTreeView->setFrameShape(QFrame::NoFrame);
    SmartTreeView->setHeaderHidden(true);
    SmartTreeView->setEditTriggers(QAbstractItemView::NoEditTriggers);
    SmartTreeView->hide();
    // The room the tree needs also while it waits to show.
    FolderPanel->setMinimumHeight(FPathShellTree->minimumSizeHint().height());
    place->addWidget(FPathShellTree, 0, 0);
    place->addWidget(SmartTreeView, 0, 0);
    rows->addWidget(FolderPanel, 1);

    QWidget* load = ColourBar(area, kGreenBar, 76);
    auto* loadGrid = new QGridLayout(load);
    loadGrid->setContentsMargins(10, 4, 10, 6);
    // The two rows (check boxes 30 pixels high, the button 33) fill the bar
    // exactly; any spacing would squeeze the check boxes and clip their box.
    loadGrid->setVerticalSpacing(0);
    SubFoldersBtn = PanelCheckButton(load, tr("Include sub folders"));
    SubFoldersBtn->setObjectName(QStringLiteral("SubFoldersBtn"));
    ClearFoldersBtn = PanelCheckButton(load, tr("Clear"));
    ClearFoldersBtn->setObjectName(QStringLiteral("ClearFoldersBtn"));
    // Starts checked: unless the user unchecks it, each load replaces the folder list instead of
    // adding to it.
    ClearFoldersBtn->SetDown(true);
    LoadImageBtn = new TButton(load);
    LoadImageBtn->setObjectName(QStringLiteral("LoadImageBtn"));
    LoadImageBtn->setFixedSize(114, 33);
    LoadImageBtn->setText(FLoadImagesAction->text());
    SetButtonColors(LoadImageBtn, 0x70A636, 0x5A7D1B, 0x659229, 0x343A16, 0xFFFFFF, 0xC3D2B4);
    // The button triggers the action, so any other user of FLoadImagesAction runs the same
    // handler.
    connect(LoadImageBtn, &QPushButton::clicked, FLoadImagesAction, &QAction::trigger);
    loadGrid->addWidget(SubFoldersBtn, 0, 0, 1, 2, Qt::AlignLeft);
    loadGrid->addWidget(ClearFoldersBtn, 1, 0, Qt::AlignLeft);
    loadGrid->addWidget(LoadImageBtn, 1, 1, Qt::AlignRight | Qt::AlignVCenter);
    rows->addWidget(load);
    return area;
}

// ---- Sources and folder tree ----

void TSourcesPanel::SetSrcType(TImgSrcType Value)
{
    // The button whose tag matches the new source goes down and every other goes up, which keeps
    // the buttons behaving as one choice.
    FSrcType = Value;
    for (TSmartButton* button : {HDDSrcBtn, DVDSrcBtn, CardSrcBtn, USBSrcBtn, SmartSrcBtn})
        button->SetDown(button->Tag() == EnumToOrd(Value));
    RootFolderTree();
    // Before Initialize the folder tree stays hidden here; the timer can still show it.
    FPathShellTree->setVisible(FInitialized && Value != TImgSrcType::istSmart);
    SmartTreeView->setVisible(Value == TImgSrcType::istSmart);
}

// Roots the tree for the source, with the volumes mounted now: a drive
// inserted since the last change shows.
void TSourcesPanel::RootFolderTree()
{
    // The filter captures source by value but reaches FVolumes through this, so it also sees the
    // volumes re-read by later calls.
    FVolumes = FVolumeSource();
    const TImgSrcType source = FSrcType;
    FPathShellTree->setFolderFilter(
        [this, source](const QString& path) { return SourceShowsFolder(source, FVolumes, path); });
    // Sources rooted strNone get an empty root path; every other source is rooted at "/" and
    // narrowed by the folder filter.
    FPathShellTree->setRootPath(SourceTreeRoot(source) == TSourceTreeRoot::strNone ? QString() : QStringLiteral("/"));
}

void TSourcesPanel::SelectLastFolder()
{
    // Only HD, card and USB remember a folder, so DVD and phone select nothing; a stored path that
    // is no longer a folder is ignored too.
    const QString* last = LastFolderOf(FSrcType);
    if (!last || !QFileInfo(*last).isDir())
        return;
    // For removable sources the folder must sit on a mounted volume of the source's kind, checked
    // against the volumes just read.
    if (FSrcType != TImgSrcType::istHD && !IsDrivePresent(*last))
        return;
    FPathShellTree->setSelectedFolder(*last);
}

bool TSourcesPanel::IsDrivePresent(const QString& Path) const
{
    // An empty root means the path lies under no known mount.
    const QString root = FVolumes.mountRootOf(Path);
    return !root.isEmpty() && FVolumes.mountRoots(SourceVolumeTypes(FSrcType)).contains(root);
}

QString* TSourcesPanel::LastFolderOf(TImgSrcType source)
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

void TSourcesPanel::SrcBtnClick(QObject* Sender)
{
    // A sender that is not a TSmartButton is ignored.
    auto* button = qobject_cast<TSmartButton*>(Sender);
    if (!button)
        return;
    // Confirmation is asked only when thumbnails are listed.
    if (MView()->imageCount() > 0 &&
        ShowMessageDialog(tr("Source change will erase the image list, continue?"), TMsgDlgType::mtConfirmation,
                          {TMsgDlgBtn::mbYes, TMsgDlgBtn::mbNo}, true) != mrYes) {
        // On refusal the clicked button's down state is flipped and FSrcType stays as it was.
        button->SetDown(!button->Down());
    } else {
        SetSrcType(OrdToEnum<TImgSrcType>(button->Tag()));
        MView()->clear();
    }
    // Runs in both branches; after a refusal it reselects the current source's last folder.
    SelectLastFolder();
}

void TSourcesPanel::PathShellThreeTimerTimer()
{
    FPathShellThreeTimer->stop();
    // Shown only while the panel itself is visible and the source is not the phone.
    FPathShellTree->setVisible(isVisible() && FSrcType != TImgSrcType::istSmart);
    // The last folder was chosen while the tree was hidden: bring it in sight.
    if (FPathShellTree->isVisible() && FPathShellTree->currentIndex().isValid())
        FPathShellTree->scrollTo(FPathShellTree->currentIndex(), QAbstractItemView::PositionAtCenter);
}

// ---- Extension filters ----

void TSourcesPanel::SetFilterMenuVis(bool Value)
{
    // Repeating the current value does nothing, so FilterBtn and the box are not set again.
    if (Value == FFilterMenuVis)
        return;
    FFilterMenuVis = Value;
    FilterBtn->SetDown(Value);
    // Closing a menu that was never opened does not build it.
    if (!Value && !FFilterMenu)
        return;
    // Called for its effect: it builds the menu and FFilterMenuBox on first use, so the box exists
    // below.
    FilterMenu();
    FFilterMenuBox->setVisible(Value);
    if (Value)
        FFilterMenuBox->raise();
}

TExtensionFilterMenu* TSourcesPanel::FilterMenu()
{
    if (!FFilterMenu) {
        FFilterMenu = new TExtensionFilterMenu(FolderPanel);
        FFilterMenu->SetImageFilter(FImageFilter);
        FFilterMenu->OnCloseClick = [this] { CloseFilterBtnClick(); };
        // Writes FImageFilter directly rather than through SetImageFilter, so the menu is not
        // handed back its own change.
        FFilterMenu->OnFilterChange = [this](TImgFltSet filter) { FImageFilter = filter; };
        // Over the folder tree, as high as the tree: on a low screen the
        // menu scrolls up and down within it.
        FFilterMenuBox = new QScrollArea(FolderPanel);
        FFilterMenuBox->setObjectName(QStringLiteral("FilterMenuBox"));
        FFilterMenuBox->setFrameShape(QFrame::NoFrame);
        FFilterMenuBox->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
        FFilterMenuBox->setWidgetResizable(true);
        // The menu is laid out in the room it has beside the full-height
        // panel, however much less the panel has.
        const int besideTree = SelectSrcFlipPanel->minimumSizeHint().height() - FolderPanel->minimumHeight();
        FFilterMenu->setMinimumHeight(kSourcesPanelHeight - besideTree);
        FFilterMenuBox->setWidget(FFilterMenu);
        // The menu shows inside the box, while the box stays hidden until SetFilterMenuVis; it
        // joins the trees' grid cell, and the raise there keeps it above them.
        FFilterMenu->show();
        FFilterMenuBox->hide();
        static_cast<QGridLayout*>(FolderPanel->layout())->addWidget(FFilterMenuBox, 0, 0);
    }
    return FFilterMenu;
}

void TSourcesPanel::FilterBtnClick()
{
    // The button's down state after the click decides whether the menu opens or closes.
    SetFilterMenuVis(FilterBtn->Down());
}

void TSourcesPanel::CloseFilterBtnClick()
{
    SetFilterMenuVis(false);
}

TImgFltSet TSourcesPanel::ImageFilter() const
{
    return FImageFilter;
}

void TSourcesPanel::SetImageFilter(TImgFltSet Value)
{
    // Kept even before the menu exists; FilterMenu hands it to the menu when it builds it.
    FImageFilter = Value;
    if (FFilterMenu)
        FFilterMenu->SetImageFilter(Value);
}

// ---- Loading ----

void TSourcesPanel::LoadImagesActionExecute()
{
    // The guard clears the busy state and returns focus to the thumbnails on every exit, including
    // a thrown error.
    FHost.SetBusy(true);
    const auto done = qScopeGuard([this] {
        FHost.SetBusy(false);
        MView()->setFocus();
    });
    MView()->clear();
    // With Clear unchecked folders add up: list [A], select B gives [A, B]; selecting A again
    // leaves [A, B]. An empty selection adds nothing, and the load still runs on the list as it
    // is.
    if (ClearFoldersBtn->Down())
        FPathList.clear();
    const QString folder = FPathShellTree->selectedFolder();
    if (!folder.isEmpty() && !FPathList.contains(folder))
        FPathList.append(folder);
    // The callback reapplies the current thumbnail size with Force set.
    FHost.WorkModule().LoadImages(FPathList, ImageFilter(), SubFoldersBtn->Down(), FSrcType, SortBy(), SortAscending(),
                                  [this] { SetThumbSize(ThumbSize(), true); });
    // Only HD, card and USB remember the folder, and only when one was selected.
    if (QString* last = LastFolderOf(FSrcType); last && !folder.isEmpty())
        *last = folder;
    MView()->setSelectedImage(0);
}

// ---- Start, end and settings ----

void TSourcesPanel::BeforeShow()
{
    // The tree is rooted and its last folder chosen now; it shows 300 ms later.
    RootFolderTree();
    SelectLastFolder();
    // A timer already running is not restarted, so calling BeforeShow again does not delay the
    // showing.
    if (FSrcType != TImgSrcType::istSmart && !FPathShellThreeTimer->isActive())
        FPathShellThreeTimer->start();
}

void TSourcesPanel::Initialize()
{
    FThumbs->Initialize();
    // From here on SetSrcType shows the folder tree itself.
    FInitialized = true;
}

void TSourcesPanel::HideTrees()
{
    FPathShellTree->hide();
    SmartTreeView->hide();
}

TThumbnailView* TSourcesPanel::MView() const
{
    return FThumbs->MView();
}

QString TSourcesPanel::SelectedPictureFile() const
{
    return FThumbs->SelectedPictureFile();
}

void TSourcesPanel::SelectPictureFile(const QString& FileName)
{
    FThumbs->SelectPictureFile(FileName);
}

int TSourcesPanel::ThumbSize() const
{
    return FThumbs->ThumbSize();
}

void TSourcesPanel::SetThumbSize(int Value, bool Force)
{
    FThumbs->SetThumbSize(Value, Force);
}

TSelectionMode TSourcesPanel::SelectionMode() const
{
    return FThumbs->SelectionMode();
}

TThumbSortBy TSourcesPanel::SortBy() const
{
    return FThumbs->SortBy();
}

bool TSourcesPanel::SortAscending() const
{
    return FThumbs->SortAscending();
}

void TSourcesPanel::ApplySettings(const TBrisoltFrameSettings& settings)
{
    // Any stored mode other than the comparison ordinal gives single-picture mode.
    FThumbs->SetSelectionMode(settings.SelectionMode == EnumToOrd(TSelectionMode::smComparePict)
                                  ? TSelectionMode::smComparePict
                                  : TSelectionMode::smSinglePict);
    FLastHDPath = settings.LastHDPath;
    FLastCardPath = settings.LastCardPath;
    FLastUSBPath = settings.LastUSBPath;
    // The last paths are set first, so they are in place for the next SelectLastFolder.
    SetSrcType(StoredSourceType(settings.LastSrcType));
    ClearFoldersBtn->SetDown(settings.ClearFolders);
    SubFoldersBtn->SetDown(settings.SubFolders);
    SetImageFilter(UsableImageFilter(settings.ImgFilters));
    // A sort name that is not recognised falls back to sorting by file name.
    FThumbs->SetSortBy(ThumbSortByFromName(settings.SortBy).value_or(TThumbSortBy::iesbFilename));
    FThumbs->SetSortAscending(settings.SortAscending);
}

void TSourcesPanel::StoreSettings(TBrisoltFrameSettings& settings) const
{
    settings.SelectionMode = EnumToOrd(SelectionMode());
    settings.ThumbSize = FThumbs->StoredThumbSize();
    settings.LastHDPath = FLastHDPath;
    settings.LastCardPath = FLastCardPath;
    settings.LastUSBPath = FLastUSBPath;
    settings.LastSrcType = EnumToOrd(FSrcType);
    // The folder selected in the tree now, which may differ from the folder last loaded.
    settings.LastSrcPath = FPathShellTree->selectedFolder();
    settings.ClearFolders = ClearFoldersBtn->Down();
    settings.SubFolders = SubFoldersBtn->Down();
    settings.ImgFilters = ImageFilter();
    settings.SortBy = ThumbSortByName(SortBy());
    settings.SortAscending = SortAscending();
}
