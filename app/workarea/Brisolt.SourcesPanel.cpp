#include "app/workarea/Brisolt.SourcesPanel.h"

#include "app/workarea/Brisolt.PageHost.h"
#include "app/workarea/Brisolt.PictureSources.h"
#include "app/workarea/Brisolt.ThumbDelegate.h"
#include "app/workarea/Brisolt.ThumbGrid.h"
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
#include <QEvent>
#include <QFileInfo>
#include <QScopeGuard>
#include <QScrollBar>
#include <QSignalBlocker>
#include <QTimer>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QPainter>
#include <QPainterPath>
#include <QTreeView>
#include <QVBoxLayout>

namespace {

// Colours as $BBGGRR values.
constexpr TColor kGreenBar = 0x87D052;
constexpr TColor kSourceBar = 0xDDDDDD;
constexpr TColor kToolBar = 0xBEBEBE;
constexpr TColor kThumbBack = 0xD7D7D7;
constexpr TColor kFilterMenu = 0x9ADE69;
constexpr TColor kCloseFilter = 0x728E1D;

void Colour(QWidget* widget, TColor colour)
{
    QPalette palette = widget->palette();
    palette.setColor(QPalette::Window, TColorToQColor(colour));
    palette.setColor(QPalette::Base, TColorToQColor(colour));
    widget->setPalette(palette);
    widget->setAutoFillBackground(true);
}

QWidget* Bar(QWidget* parent, TColor colour, int height)
{
    auto* bar = new QWidget(parent);
    bar->setFixedHeight(height);
    Colour(bar, colour);
    return bar;
}

// A flat picture for a button drawn by the frame: a filled tile and a glyph.
using GlyphPainter = std::function<void(QPainter&, const QRectF&, const QColor&)>;

QPixmap Tile(const QSize& size, TColor back, TColor fore, const GlyphPainter& glyph)
{
    QPixmap picture(size);
    picture.fill(TColorToQColor(back));
    QPainter painter(&picture);
    painter.setRenderHint(QPainter::Antialiasing);
    glyph(painter, QRectF(QPointF(0, 0), QSizeF(size)), TColorToQColor(fore));
    return picture;
}

void SetTilePictures(TSmartButton* button, const QSize& size, TColor idle, TColor hover, TColor down,
                     TColor foreIdle, TColor foreDown, const GlyphPainter& glyph)
{
    button->SetPictureIdle(Tile(size, idle, foreIdle, glyph));
    button->SetPictureUp(Tile(size, hover, foreIdle, glyph));
    button->SetPictureDown(Tile(size, down, foreDown, glyph));
    button->SetPictureUpUsedDown(Tile(size, down, foreDown, glyph));
}

// A source glyph: a small drawing above the place of the source's name.
GlyphPainter SourceGlyph(int kind)
{
    return [kind](QPainter& p, const QRectF& r, const QColor& c) {
        p.setPen(QPen(c, 2));
        p.setBrush(Qt::NoBrush);
        const QRectF icon(r.center().x() - 13, 10, 26, 26);
        switch (kind) {
        case 1: // hard disk
            p.drawRoundedRect(icon.adjusted(0, 5, 0, -5), 3, 3);
            p.drawEllipse(QPointF(icon.right() - 6, icon.center().y()), 2, 2);
            break;
        case 2: // optical disc
            p.drawEllipse(icon);
            p.drawEllipse(icon.center(), 4, 4);
            break;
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
            p.drawRect(QRectF(icon.center().x() - 6, icon.top(), 12, 9));
            p.drawRoundedRect(QRectF(icon.center().x() - 8, icon.top() + 9, 16, 17), 3, 3);
            break;
        }
    };
}

TSmartButton* CheckButton(QWidget* parent, const QString& caption)
{
    auto* button = new TSmartButton(parent);
    button->SetStyle(TButtonStyle::bsCheck);
    button->SetPictureIdle(KitPicture(QStringLiteral("check-idle"), QSize(22, 30)));
    button->SetPictureUp(KitPicture(QStringLiteral("check-up"), QSize(22, 30)));
    button->SetPictureDown(KitPicture(QStringLiteral("check-down"), QSize(22, 30)));
    button->SetPictureUpUsedDown(KitPicture(QStringLiteral("check-up-down"), QSize(22, 30)));
    button->SetCaption(caption);
    // The caption's line (about 18 pixels) level with the box in the middle of the 30-pixel picture.
    button->SetPadding({28, 6, 0, 0});
    const TKitFont font{KitFontPx(TKitFace::kfRegular, 13), Qt::white};
    button->SetLabelEnabledFont(font);
    button->SetLabelUpFont(font);
    button->SetLabelDownFont(font);
    button->SetAutoSize(true);
    button->SetAutoSizeMode(TAutoSizeMode::amLabel);
    // The caption sizes the button, but never below the picture's height,
    // which would cut the box off.
    button->setMinimumHeight(30);
    return button;
}

} // namespace

TSourcesPanel::TSourcesPanel(TBrisoltPageHost& host, QWidget* column, TVolumeSource volumes)
    : QWidget(column),
      FHost(host),
      FVolumeSource(volumes ? std::move(volumes) : TVolumeSource(&platform::VolumeInfo::fromSystem)),
      FVolumes(FVolumeSource())
{
    setObjectName(QStringLiteral("SourcesPanel"));
    auto* columnFill = new QVBoxLayout(column);
    columnFill->setContentsMargins(0, 0, 0, 0);
    columnFill->addWidget(this);
    FReloadTimer = new QTimer(this);
    FReloadTimer->setInterval(1000);
    FPathShellThreeTimer = new QTimer(this);
    FPathShellThreeTimer->setInterval(300);
    connect(FReloadTimer, &QTimer::timeout, this, Guarded([this] { ReloadTimerTimer(); }));
    connect(FPathShellThreeTimer, &QTimer::timeout, this, Guarded([this] { PathShellThreeTimerTimer(); }));
    FLoadImagesAction = new QAction(tr("Load images"), this);
    connect(FLoadImagesAction, &QAction::triggered, this, Guarded([this] { LoadImagesActionExecute(); }));
    BuildLeftColumn();
    FHost.WorkModule().SetMView(FMView);
}

TSourcesPanel::~TSourcesPanel()
{
    FReloadTimer->stop();
    FPathShellThreeTimer->stop();
    // The tree's filter reads this panel's members, which go before the tree does.
    FPathShellTree->setRootPath(QString());
}

void TSourcesPanel::BuildLeftColumn()
{
    Colour(this, kThumbBack);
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
    SelectSrcFlipPanel->setFixedHeight(452);
    auto* source = new QVBoxLayout(SelectSrcFlipPanel);
    source->setSpacing(0);
    source->addWidget(BuildSourceBar());
    auto* hint = Bar(SelectSrcFlipPanel, kGreenBar, 34);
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
    FilterBtn->OnClick = [this](QObject*) { Guarded([this] { FilterBtnClick(); })(); };
    hintRow->addWidget(FilterBtn);
    source->addWidget(hint);
    source->addWidget(BuildFolderArea(), 1);
    column->addWidget(SelectSrcFlipPanel);

    auto* sourceSplitter = Bar(this, 0xA2A2A2, 1);
    sourceSplitter->setObjectName(QStringLiteral("SorgenteSplitter"));
    column->addWidget(sourceSplitter);
    column->addWidget(BuildZoomBar());
    column->addWidget(BuildSortBar());

    FMView = new TThumbnailView(this);
    FMView->setObjectName(QStringLiteral("FMView"));
    FMView->setFrameShape(QFrame::NoFrame);
    FMView->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    FMView->setBorders(4, 4);
    FMView->setStyleSheet(QStringLiteral("QListView { background: #D7D7D7; }"
                                        "QScrollBar:vertical { width: 14px; background: #D7D7D7; margin: 0; }"
                                        "QScrollBar::handle:vertical { background: #A8A8A8; min-height: 24px; }"
                                        "QScrollBar::add-line:vertical, QScrollBar::sub-line:vertical { height: 0; }"));
    FMView->setItemDelegate(new TFrameThumbnailDelegate(FMView));
    FMView->installEventFilter(this);
    connect(FMView, &QAbstractItemView::doubleClicked, this, [this] {
        if (OnPictureDoubleClick)
            OnPictureDoubleClick();
    });
    column->addWidget(FMView, 1);
}

QWidget* TSourcesPanel::BuildSourceBar()
{
    QWidget* bar = Bar(SelectSrcFlipPanel, kSourceBar, 61);
    auto* row = new QHBoxLayout(bar);
    row->setContentsMargins(0, 0, 0, 0);
    row->setSpacing(0);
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
        button->SetPadding({0, 40, 0, 3});
        const QFont nameFont = KitFontPx(TKitFace::kfSemibold, 11);
        button->SetLabelEnabledFont({nameFont, TColorToQColor(0x5A5A5A)});
        button->SetLabelUpFont({nameFont, TColorToQColor(0x5A5A5A)});
        button->SetLabelDownFont({nameFont, Qt::white});
        if (entry.source != TImgSrcType::istSmart)
            button->OnClick = [this](QObject* sender) { Guarded([this, sender] { SrcBtnClick(sender); })(); };
        *entry.button = button;
        row->addWidget(button);
    }
    SmartSrcBtn->hide();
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
    Colour(FolderPanel, 0xFFFFFF);
    auto* place = new QGridLayout(FolderPanel);
    place->setContentsMargins(0, 0, 0, 0);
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
    place->addWidget(FPathShellTree, 0, 0);
    place->addWidget(SmartTreeView, 0, 0);
    place->addWidget(BuildFilterMenu(), 0, 0);
    rows->addWidget(FolderPanel, 1);

    QWidget* load = Bar(area, kGreenBar, 76);
    auto* loadGrid = new QGridLayout(load);
    loadGrid->setContentsMargins(10, 4, 10, 6);
    // The two rows (check boxes 30 pixels high, the button 33) fill the bar
    // exactly; any spacing would squeeze the check boxes and clip their box.
    loadGrid->setVerticalSpacing(0);
    SubFoldersBtn = CheckButton(load, tr("Include sub folders"));
    SubFoldersBtn->setObjectName(QStringLiteral("SubFoldersBtn"));
    ClearFoldersBtn = CheckButton(load, tr("Clear"));
    ClearFoldersBtn->setObjectName(QStringLiteral("ClearFoldersBtn"));
    ClearFoldersBtn->SetDown(true);
    LoadImageBtn = new TButton(load);
    LoadImageBtn->setObjectName(QStringLiteral("LoadImageBtn"));
    LoadImageBtn->setFixedSize(114, 33);
    LoadImageBtn->setText(FLoadImagesAction->text());
    SetButtonColors(LoadImageBtn, 0x70A636, 0x5A7D1B, 0x659229, 0x343A16, 0xFFFFFF, 0xC3D2B4);
    connect(LoadImageBtn, &QPushButton::clicked, FLoadImagesAction, &QAction::trigger);
    loadGrid->addWidget(SubFoldersBtn, 0, 0, 1, 2, Qt::AlignLeft);
    loadGrid->addWidget(ClearFoldersBtn, 1, 0, Qt::AlignLeft);
    loadGrid->addWidget(LoadImageBtn, 1, 1, Qt::AlignRight | Qt::AlignVCenter);
    rows->addWidget(load);
    return area;
}

QWidget* TSourcesPanel::BuildFilterMenu()
{
    FilterMenuPanel = new QWidget(FolderPanel);
    FilterMenuPanel->setObjectName(QStringLiteral("FilterMenuPanel"));
    Colour(FilterMenuPanel, kFilterMenu);
    auto* rows = new QVBoxLayout(FilterMenuPanel);
    rows->setContentsMargins(0, 10, 0, 0);
    rows->setSpacing(4);
    auto* title = NewKitCaption(tr("Available extensions filter"), FilterMenuPanel,
                                KitFontPx(TKitFace::kfLight, 16), 0x333333);
    title->setContentsMargins(12, 0, 0, 6);
    rows->addWidget(title);
    const struct {
        TSmartButton** button;
        const char* name;
        const char* caption;
        TImgFlt kind;
    } kinds[] = {
        {&JpgBtn, "JpgBtn", "*.jpg", TImgFlt::imfJpg},
        {&TifBtn, "TifBtn", "*.tif", TImgFlt::imfTif},
        {&PsdBtn, "PsdBtn", "*.psd", TImgFlt::imfPsd},
        {&PngBtn, "PngBtn", "*.png", TImgFlt::imfPng},
    };
    for (const auto& entry : kinds) {
        auto* button = CheckButton(FilterMenuPanel, QLatin1String(entry.caption));
        button->setObjectName(QLatin1String(entry.name));
        button->SetTag(EnumToOrd(entry.kind));
        const TKitFont font{KitFontPx(TKitFace::kfRegular, 14), TColorToQColor(0x333333)};
        button->SetLabelEnabledFont(font);
        button->SetLabelUpFont(font);
        button->SetLabelDownFont(font);
        button->SetDown(true);
        button->OnClick = [this](QObject* sender) { Guarded([this, sender] { FiltersBtnClick(sender); })(); };
        *entry.button = button;
        auto* line = new QHBoxLayout;
        line->setContentsMargins(20, 0, 0, 0);
        line->addWidget(button);
        line->addStretch(1);
        rows->addLayout(line);
    }
    rows->addStretch(1);
    CloseFilterBtn = new TButton(tr("Close Filter"), FilterMenuPanel);
    CloseFilterBtn->setObjectName(QStringLiteral("CloseFilterBtn"));
    CloseFilterBtn->setFixedHeight(46);
    SetButtonColors(CloseFilterBtn, kCloseFilter, 0x5E7618, 0x4C6013, 0xFFFFFF, 0xFFFFFF, 0xE0E0E0);
    connect(CloseFilterBtn, &QPushButton::clicked, this, Guarded([this] { CloseFilterBtnClick(); }));
    rows->addWidget(CloseFilterBtn);
    FilterMenuPanel->hide();
    return FilterMenuPanel;
}

QWidget* TSourcesPanel::BuildZoomBar()
{
    QWidget* bar = Bar(this, kToolBar, 34);
    auto* row = new QHBoxLayout(bar);
    row->setContentsMargins(10, 0, 0, 0);
    row->setSpacing(4);
    row->addWidget(NewKitCaption(tr("Zoom"), bar, KitFontPx(TKitFace::kfRegular, 13), 0x333333));
    ThumbSizeTrackBar = new TTrackBar(bar);
    ThumbSizeTrackBar->setObjectName(QStringLiteral("ThumbSizeTrackBar"));
    ThumbSizeTrackBar->setRange(kMinThumbStep, kMaxThumbStep);
    ThumbSizeTrackBar->setValue(6);
    connect(ThumbSizeTrackBar, &QSlider::valueChanged, this, Guarded([this] { ThumbSizeTrackBarChange(); }));
    row->addWidget(ThumbSizeTrackBar, 1);

    const GlyphPainter single = [](QPainter& p, const QRectF& r, const QColor& c) {
        p.fillRect(r.adjusted(9, 9, -9, -9), c);
    };
    const GlyphPainter grid = [](QPainter& p, const QRectF& r, const QColor& c) {
        const QRectF inner = r.adjusted(9, 9, -9, -9);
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

QWidget* TSourcesPanel::BuildSortBar()
{
    QWidget* bar = Bar(this, kToolBar, 36);
    auto* row = new QHBoxLayout(bar);
    row->setContentsMargins(10, 0, 0, 0);
    row->setSpacing(6);
    row->addWidget(NewKitCaption(tr("Sort by"), bar, KitFontPx(TKitFace::kfRegular, 13), 0x333333));
    OrderByCB = new TComboBox(bar);
    OrderByCB->setObjectName(QStringLiteral("OrderByCB"));
    OrderByCB->addItems({tr("Edit date"), tr("Filename")});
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
    OrderByDirBtn->SetPictureIdle(Tile(QSize(30, 36), kToolBar, 0x5A5A5A, arrow(false)));
    OrderByDirBtn->SetPictureUp(Tile(QSize(30, 36), 0xAEAEAE, 0x5A5A5A, arrow(false)));
    OrderByDirBtn->SetPictureDown(Tile(QSize(30, 36), kToolBar, 0x5A5A5A, arrow(true)));
    OrderByDirBtn->SetPictureUpUsedDown(Tile(QSize(30, 36), 0xAEAEAE, 0x5A5A5A, arrow(true)));
    OrderByDirBtn->OnClick = [this](QObject*) { Guarded([this] { OrderByDirBtnClick(); })(); };
    row->addWidget(OrderByDirBtn);
    return bar;
}

// ---- Sources and folder tree ----

void TSourcesPanel::SetSrcType(TImgSrcType Value)
{
    FSrcType = Value;
    for (TSmartButton* button : {HDDSrcBtn, DVDSrcBtn, CardSrcBtn, USBSrcBtn, SmartSrcBtn})
        button->SetDown(button->Tag() == EnumToOrd(Value));
    RootFolderTree();
    FPathShellTree->setVisible(FInitialized && Value != TImgSrcType::istSmart);
    SmartTreeView->setVisible(Value == TImgSrcType::istSmart);
}

// Roots the tree for the source, with the volumes mounted now: a drive
// inserted since the last change shows.
void TSourcesPanel::RootFolderTree()
{
    FVolumes = FVolumeSource();
    const TImgSrcType source = FSrcType;
    FPathShellTree->setFolderFilter(
        [this, source](const QString& path) { return SourceShowsFolder(source, FVolumes, path); });
    FPathShellTree->setRootPath(SourceTreeRoot(source) == TSourceTreeRoot::strNone ? QString() : QStringLiteral("/"));
}

void TSourcesPanel::SelectLastFolder()
{
    const QString* last = LastFolderOf(FSrcType);
    if (!last || !QFileInfo(*last).isDir())
        return;
    if (FSrcType != TImgSrcType::istHD && !IsDrivePresent(*last))
        return;
    FPathShellTree->setSelectedFolder(*last);
}

bool TSourcesPanel::IsDrivePresent(const QString& Path) const
{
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
    auto* button = qobject_cast<TSmartButton*>(Sender);
    if (!button)
        return;
    if (FMView->imageCount() > 0 &&
        ShowMessageDialog(tr("Source change will erase the image list, continue?"), TMsgDlgType::mtConfirmation,
                          {TMsgDlgBtn::mbYes, TMsgDlgBtn::mbNo}, true) != mrYes) {
        button->SetDown(!button->Down());
    } else {
        SetSrcType(OrdToEnum<TImgSrcType>(button->Tag()));
        FMView->clear();
    }
    SelectLastFolder();
}

void TSourcesPanel::PathShellThreeTimerTimer()
{
    FPathShellThreeTimer->stop();
    FPathShellTree->setVisible(isVisible() && FSrcType != TImgSrcType::istSmart);
    // The last folder was chosen while the tree was hidden: bring it in sight.
    if (FPathShellTree->isVisible() && FPathShellTree->currentIndex().isValid())
        FPathShellTree->scrollTo(FPathShellTree->currentIndex(), QAbstractItemView::PositionAtCenter);
}

// ---- Extension filters ----

void TSourcesPanel::SetFilterMenuVis(bool Value)
{
    if (Value == FFilterMenuVis)
        return;
    FFilterMenuVis = Value;
    FilterBtn->SetDown(Value);
    FilterMenuPanel->setVisible(Value);
    if (Value)
        FilterMenuPanel->raise();
}

void TSourcesPanel::FilterBtnClick()
{
    SetFilterMenuVis(FilterBtn->Down());
}

void TSourcesPanel::CloseFilterBtnClick()
{
    SetFilterMenuVis(false);
}

void TSourcesPanel::FiltersBtnClick(QObject* Sender)
{
    auto* button = qobject_cast<TSmartButton*>(Sender);
    if (!button)
        return;
    SetImageFilter(FilterAfterClick(ImageFilter(), OrdToEnum<TImgFlt>(button->Tag()), button->Down()));
}

TImgFltSet TSourcesPanel::ImageFilter() const
{
    TImgFltSet filter;
    for (TSmartButton* button : {JpgBtn, TifBtn, PsdBtn, PngBtn}) {
        if (button->Down())
            filter.include(OrdToEnum<TImgFlt>(button->Tag()));
    }
    return filter;
}

void TSourcesPanel::SetImageFilter(TImgFltSet Value)
{
    for (TSmartButton* button : {JpgBtn, TifBtn, PsdBtn, PngBtn})
        button->SetDown(Value.contains(OrdToEnum<TImgFlt>(button->Tag())));
}

// ---- Loading ----

void TSourcesPanel::LoadImagesActionExecute()
{
    FHost.SetBusy(true);
    const auto done = qScopeGuard([this] {
        FHost.SetBusy(false);
        FMView->setFocus();
    });
    FMView->clear();
    if (ClearFoldersBtn->Down())
        FPathList.clear();
    const QString folder = FPathShellTree->selectedFolder();
    if (!folder.isEmpty() && !FPathList.contains(folder))
        FPathList.append(folder);
    FHost.WorkModule().LoadImages(FPathList, ImageFilter(), SubFoldersBtn->Down(), FSrcType, FSortBy, FSortAscending,
                        [this] { SetThumbSize(FThumbSize, true); });
    if (QString* last = LastFolderOf(FSrcType); last && !folder.isEmpty())
        *last = folder;
    FMView->setSelectedImage(0);
}

// ---- Thumbnail size ----

void TSourcesPanel::SetThumbSize(int Value, bool Force)
{
    if (!IsThumbStep(Value) || (!Force && Value == FThumbSize))
        return;
    FThumbSize = Value;
    {
        const QSignalBlocker quiet(ThumbSizeTrackBar);
        ThumbSizeTrackBar->setValue(SliderOfThumbStep(Value));
    }
    ThumbSizeTrackBar->update();
    ApplyThumbCells(true);
    // Cells change size at once; the pictures are remade once the changes
    // stop: a running timer is not restarted, so a burst gives one reload.
    if (FMView->imageCount() > 0 && !FMView->updatesLocked() && !FReloadTimer->isActive())
        FReloadTimer->start();
}

void TSourcesPanel::ApplyThumbCells(bool scrollToSelected)
{
    TThumbViewMetrics metrics;
    metrics.Width = FMView->width();
    metrics.ClientHeight = FMView->viewport()->height();
    metrics.HorizBorder = FMView->horizBorder();
    metrics.VertBorder = FMView->vertBorder();
    metrics.ImageCount = FMView->imageCount();
    const QSize cell = ThumbCellSize(FThumbSize, metrics);
    // A wrapping list keeps room for its scroll bar whenever the bar may show;
    // the bar is therefore switched off while every picture fits, so that the
    // cells can use the whole width.
    const TThumbGrid grid = ThumbGridOfStep(FThumbSize);
    FMView->setVerticalScrollBarPolicy(metrics.ImageCount > grid.Columns * grid.Rows ? Qt::ScrollBarAsNeeded
                                                                                    : Qt::ScrollBarAlwaysOff);
    if (auto* delegate = dynamic_cast<TFrameThumbnailDelegate*>(FMView->itemDelegate()))
        delegate->setColumns(grid.Columns);
    FMView->setThumbSize(cell.width(), cell.height());
    const int selected = FMView->selectedImage();
    if (scrollToSelected && selected >= 0) {
        FMView->verticalScrollBar()->setValue(
            ThumbScrollTop(FThumbSize, cell.height(), metrics.VertBorder, metrics.UpperGap, selected));
        FMView->scrollTo(FMView->model()->index(selected, 0), QAbstractItemView::PositionAtCenter);
    }
}

void TSourcesPanel::ThumbSizeTrackBarChange()
{
    SetThumbSize(ThumbStepOfSlider(ThumbSizeTrackBar->value()));
}

void TSourcesPanel::MViewResize()
{
    SetThumbSize(FThumbSize, true);
}

void TSourcesPanel::ReloadTimerTimer()
{
    FReloadTimer->stop();
    const QRect picture(QPoint(3, 3), QPoint(FMView->thumbWidth() - 3 - 1, FMView->thumbHeight() - 18 - 1));
    FHost.WorkModule().ReloadThumbs(picture);
}

// ---- Sorting ----

void TSourcesPanel::SetSortBy(TThumbSortBy Value)
{
    if (Value == FSortBy)
        return;
    FSortBy = Value;
    {
        const QSignalBlocker quiet(OrderByCB);
        OrderByCB->setCurrentIndex(Value == TThumbSortBy::iesbFilename ? 1 : 0);
    }
    FHost.WorkModule().SortImages(FSortBy, FSortAscending);
}

void TSourcesPanel::SetSortAscending(bool Value)
{
    if (Value == FSortAscending)
        return;
    FSortAscending = Value;
    OrderByDirBtn->SetDown(!Value);
    FHost.WorkModule().SortImages(FSortBy, FSortAscending);
}

void TSourcesPanel::OnOrderByChange()
{
    SetSortBy(OrderByCB->currentIndex() == 0 ? TThumbSortBy::iesbEditDate : TThumbSortBy::iesbFilename);
}

void TSourcesPanel::OrderByDirBtnClick()
{
    SetSortAscending(!OrderByDirBtn->Down());
}

// ---- Selection mode ----

void TSourcesPanel::SetSelectionMode(TSelectionMode Value)
{
    FSelectionMode = Value;
    const bool single = Value == TSelectionMode::smSinglePict;
    SinglePictBtn->SetDown(single);
    ComparePictBtn->SetDown(!single);
    if (OnSelectionModeChange)
        OnSelectionModeChange(Value);
}

void TSourcesPanel::ChangeSelMode(QObject* Sender)
{
    if (auto* button = qobject_cast<TSmartButton*>(Sender))
        SetSelectionMode(OrdToEnum<TSelectionMode>(button->Tag()));
}

// ---- Start, end and settings ----

void TSourcesPanel::BeforeShow()
{
    // The tree is rooted and its last folder chosen now; it shows 300 ms later.
    RootFolderTree();
    SelectLastFolder();
    if (FSrcType != TImgSrcType::istSmart && !FPathShellThreeTimer->isActive())
        FPathShellThreeTimer->start();
}

void TSourcesPanel::Initialize()
{
    SetThumbSize(ThumbStepOfSlider(ThumbSizeTrackBar->value()));
    FInitialized = true;
}

void TSourcesPanel::HideTrees()
{
    FPathShellTree->hide();
    SmartTreeView->hide();
}

QString TSourcesPanel::SelectedPictureFile() const
{
    const int row = FMView->selectedImage();
    return row < 0 ? QString() : FMView->thumbnails()->imageFileName(row);
}

bool TSourcesPanel::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == FMView && event->type() == QEvent::Resize)
        Guarded([this] { MViewResize(); })();
    return QWidget::eventFilter(watched, event);
}

void TSourcesPanel::ApplySettings(const TBrisoltFrameSettings& settings)
{
    SetSelectionMode(settings.SelectionMode == EnumToOrd(TSelectionMode::smComparePict) ? TSelectionMode::smComparePict
                                                                                         : TSelectionMode::smSinglePict);
    FLastHDPath = settings.LastHDPath;
    FLastCardPath = settings.LastCardPath;
    FLastUSBPath = settings.LastUSBPath;
    SetSrcType(StoredSourceType(settings.LastSrcType));
    ClearFoldersBtn->SetDown(settings.ClearFolders);
    SubFoldersBtn->SetDown(settings.SubFolders);
    SetImageFilter(UsableImageFilter(settings.ImgFilters));
    SetSortBy(ThumbSortByFromName(settings.SortBy).value_or(TThumbSortBy::iesbFilename));
    SetSortAscending(settings.SortAscending);
}

void TSourcesPanel::StoreSettings(TBrisoltFrameSettings& settings) const
{
    settings.SelectionMode = EnumToOrd(FSelectionMode);
    // Before Initialize the size is still the slider's.
    settings.ThumbSize = IsThumbStep(FThumbSize) ? FThumbSize : ThumbStepOfSlider(ThumbSizeTrackBar->value());
    settings.LastHDPath = FLastHDPath;
    settings.LastCardPath = FLastCardPath;
    settings.LastUSBPath = FLastUSBPath;
    settings.LastSrcType = EnumToOrd(FSrcType);
    settings.LastSrcPath = FPathShellTree->selectedFolder();
    settings.ClearFolders = ClearFoldersBtn->Down();
    settings.SubFolders = SubFoldersBtn->Down();
    settings.ImgFilters = ImageFilter();
    settings.SortBy = ThumbSortByName(FSortBy);
    settings.SortAscending = FSortAscending;
}
