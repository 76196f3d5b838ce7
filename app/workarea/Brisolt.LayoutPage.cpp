/*
 * Builds and drives the layout step: a scrolling column of sheet settings and, in the centre
 * column, the sheet view. Every setting lives in the layout frame's module: ShowLayoutSettings
 * copies the module's values into the controls, and the arrows, typed values, combos and unit
 * buttons write back through SetLayoutField or the module's setters. Enter runs on each entry to
 * the step; when the host reports the photo out of date it leaves the rest to OpenLayoutTimerTimer
 * half a second later, the host staying busy in between. Stored layouts sit in TStoredLayouts,
 * printing and export in TSheetOutput.
 */
#include "app/workarea/Brisolt.LayoutPage.h"

#include "app/main/Main.Settings.h"
#include "app/rules/ID.Management.NumberEdit.h"
#include "app/workarea/Brisolt.LayoutParts.h"
#include "app/workarea/Brisolt.PageHost.h"
#include "app/workarea/Brisolt.SheetOutput.h"
#include "app/workarea/Brisolt.StoredLayouts.h"
#include "engine/layout/Layout.Frame.h"
#include "engine/layout/Layout.Module.h"
#include "engine/rules/Brisolt.Module.h"
#include "kit/Corvadine.Dialogs.h"
#include "kit/Corvadine.Interceptors.h"
#include "kit/ErrorBoundary.h"
#include "kit/KitShared.h"
#include "kit/SmartButton.h"
#include "platform/views/LayerView.h"

#include <QColorDialog>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLoggingCategory>
#include <QPainter>
#include <QSignalBlocker>
#include <QScrollArea>
#include <QScrollBar>
#include <QStackedWidget>
#include <QTimer>
#include <QVBoxLayout>

namespace {

constexpr TColor kGreen = 0x609329;
constexpr TColor kPreviewBackground = 0xB6B6B6;

// The sheet backgrounds offered in the list; any other colour is added to it.
const TColor kBackgroundColours[] = {0xFFFFFF, 0xF0F0F0, 0xD3D3D3, 0xFFF8F0, 0xE6F0FA, 0xDCF5F5};

// A unit button's face: a rounded tile, grey at rest and green when pressed.
QPixmap UnitFace(const QSize& size, TColor fill)
{
    // The tile is inset by half a pixel so the antialiased edge stays inside the pixmap, with
    // corners of radius 3.
    QPixmap pixmap(size);
    pixmap.fill(Qt::transparent);
    QPainter painter(&pixmap);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setBrush(TColorToQColor(fill));
    painter.setPen(Qt::NoPen);
    painter.drawRoundedRect(QRectF(0.5, 0.5, size.width() - 1, size.height() - 1), 3, 3);
    return pixmap;
}

// A unit button: its caption as the button's text, the tile as wide as the
// caption needs in the user's language.
TSmartButton* UnitButton(const QString& text, int tag, QWidget* parent, const char* name)
{
    const QFont font = KitFontPx(TKitFace::kfSemilight, 15);
    // The tile is the caption's width plus 16, never under 52 and always 28 high: e.g. a caption
    // 30 px wide gives 52 × 28, one 50 px wide gives 66 × 28.
    const QSize size(std::max(52, QFontMetrics(font).horizontalAdvance(text) + 16), 28);
    auto* button = new TSmartButton(parent);
    button->setObjectName(QLatin1String(name));
    // Check style: the button stays down once pressed; the page itself keeps exactly one of the
    // three down.
    button->SetStyle(TButtonStyle::bsCheck);
    button->SetPictureIdle(UnitFace(size, 0xB0B0B0));
    button->SetPictureUp(UnitFace(size, 0xC0C0C0));
    button->SetPictureDown(UnitFace(size, kGreen));
    button->SetPictureUpUsedDown(UnitFace(size, 0x70A636));
    button->SetCaption(text);
    button->LabelInner()->SetAlignment(Qt::AlignCenter);
    button->SetLabelEnabledFont({font, TColorToQColor(kLayoutLabelColour)});
    button->SetLabelUpFont({font, TColorToQColor(kLayoutLabelColour)});
    button->SetLabelDownFont({font, Qt::white});
    // The tag holds the unit's ordinal, which UoMChangeBtn turns back into the unit and
    // ShowLayoutSettings compares with the module's unit.
    button->SetTag(tag);
    return button;
}

// An 18 × 14 icon filled with the colour and framed in grey, so light colours still show against
// the list.
QIcon Swatch(TColor colour)
{
    QPixmap pixmap(18, 14);
    pixmap.fill(TColorToQColor(colour));
    QPainter painter(&pixmap);
    painter.setPen(QColor(0x80, 0x80, 0x80));
    painter.drawRect(0, 0, 17, 13);
    return QIcon(pixmap);
}

// Ends a busy state begun elsewhere when it goes out of scope, also on an exception.
class BusyEnd {
public:
    explicit BusyEnd(std::function<void()> end) : m_end(std::move(end)) {}
    ~BusyEnd() { m_end(); }
    // Copying is deleted so the end call runs exactly once, from the one object that holds it.
    BusyEnd(const BusyEnd&) = delete;
    BusyEnd& operator=(const BusyEnd&) = delete;

private:
    std::function<void()> m_end;
};

// Only used to log a rules database that is not open yet when the page is built.
Q_LOGGING_CATEGORY(lcLayoutPage, "vorlane.app.layoutpage")

} // namespace

// ---- building ----

TLayoutPage::TLayoutPage(TBrisoltPageHost& host, QWidget* column, QWidget* centre) : QWidget(column), FHost(host)
{
    setObjectName(QStringLiteral("LayoutPage"));
    // column takes the settings and centre the sheet view; both receive a layout here, so neither
    // may have one already.
    auto* columnFill = new QVBoxLayout(column);
    columnFill->setContentsMargins(0, 0, 0, 0);
    columnFill->addWidget(this);
    auto* pageFill = new QVBoxLayout(this);
    pageFill->setContentsMargins(0, 0, 0, 0);
    // On a low screen the settings scroll rather than squeezing their captions.
    auto* scroller = new QScrollArea(this);
    scroller->setObjectName(QStringLiteral("LayoutScrollBox"));
    scroller->setFrameShape(QFrame::NoFrame);
    // What cannot narrow in a narrow column scrolls sideways rather than being cut.
    scroller->setHorizontalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    scroller->setWidgetResizable(true);
    scroller->viewport()->setAutoFillBackground(false);
    auto* centreFill = new QVBoxLayout(centre);
    centreFill->setContentsMargins(0, 0, 0, 0);
    // Built before the settings page, which hands this frame to the stored layouts.
    FLayoutFrame1 = new TLayoutFrame(centre, &LoadSettingsTable);
    FLayoutFrame1->setObjectName(QStringLiteral("FLayoutFrame1"));
    centreFill->addWidget(FLayoutFrame1);

    // Position 0 is the settings page; TStoredLayouts adds the name page at position 1, which the
    // scroll handler below relies on.
    FLayoutPG = new QStackedWidget(scroller);
    FLayoutPG->setObjectName(QStringLiteral("LayoutPG"));
    FLayoutPG->setAutoFillBackground(false);
    BuildSettingsPage();
    scroller->setWidget(FLayoutPG);
    pageFill->addWidget(scroller);
    // The name page opens at its top, its header and "Name" in view, however
    // far the settings were scrolled to reach "Save layout"; back on the
    // settings, they are where the user left them.
    connect(FLayoutPG, &QStackedWidget::currentChanged, this, [this, scroller](int index) {
        QScrollBar* bar = scroller->verticalScrollBar();
        if (index == 1) {
            FSettingsScroll = bar->value();
            bar->setValue(0);
        } else {
            bar->setValue(FSettingsScroll);
        }
    });

    FOpenLayoutTimer = new QTimer(this);
    // Ticks every 500 ms once Enter starts it; OpenLayoutTimerTimer stops it on its first tick.
    FOpenLayoutTimer->setInterval(500);
    connect(FOpenLayoutTimer, &QTimer::timeout, this, Guarded([this] { OpenLayoutTimerTimer(); }));
    // Wired only after BuildSettingsPage, since every control it connects must exist.
    Wire();

    // The work module draws into this page's photo preview; the destructor hands it nullptr so the
    // module keeps no pointer to a view that is gone.
    FHost.WorkModule().SetIDCardIEview(FLayoutIDPrevieEnView);
    TLayoutModule* layout = FLayoutFrame1->Module;
    // The module reports each new paper length into the read-only length field; the destructor
    // clears this callback.
    layout->OnUpdateLayutPaperLenght = [this](double value) { OnUpdateLayutPaperLenght(value); };
    try {
        ConnectRules();
    } catch (const platform::Exception& error) {
        // The main window installs the rules database at start; until then the
        // sheet has no bands, and the step cannot be entered anyway.
        qCDebug(lcLayoutPage) << "Rules database not open yet:" << error.message();
    }
    // Built into a work area already on screen: shown at once, not at the next turn of the event loop.
    show();
    FLayoutFrame1->show();
}

TLayoutPage::~TLayoutPage()
{
    // A field losing the focus while the widgets go must not reach a page that is going.
    for (const auto& [field, edit] : NumberFields())
        disconnect(edit, nullptr, this, nullptr);
    // Stopped so that a pending tick cannot run OpenLayoutTimerTimer on a page being destroyed.
    FOpenLayoutTimer->stop();
    if (FLayoutFrame1->Module)
        FLayoutFrame1->Module->OnUpdateLayutPaperLenght = nullptr;
    FHost.WorkModule().SetIDCardIEview(nullptr);
}

// One table of the six typed fields, used both to connect their leave signals and to disconnect
// them, so the two lists cannot differ.
std::array<std::pair<TLayoutField, TNumberEdit*>, 6> TLayoutPage::NumberFields() const
{
    return {{{TLayoutField::lfBorderTB, TBBorderEdit},
             {TLayoutField::lfBorderLR, LRBorderEdit},
             {TLayoutField::lfHorizSpace, HorizIDSpacesEdit},
             {TLayoutField::lfIDBleed, IDBleedEdit},
             {TLayoutField::lfNumberOfPhotos, NumberOfPhotos},
             {TLayoutField::lfMaxRows, MaxRowNumber}}};
}

int& TLayoutPage::LayoutID()
{
    // Returned by reference into the host's settings, so Enter can assign the choice and it is
    // saved with them.
    return FHost.Settings().ID_Layout;
}

void TLayoutPage::BuildSettingsPage()
{
    auto* LayoutStep1TS = new QWidget(FLayoutPG);
    LayoutStep1TS->setObjectName(QStringLiteral("LayoutStep1TS"));
    // The settings page first; the stored layouts add the name page after it.
    FLayoutPG->addWidget(LayoutStep1TS);
    auto* page = new QVBoxLayout(LayoutStep1TS);
    page->setContentsMargins(kLayoutPageMargin, 10, kLayoutPageMargin, 10);
    page->setSpacing(8);

    // The stored layouts get the page stack to add their name page, and refresh every field here
    // when a layout is loaded.
    FStored = new TStoredLayouts(FHost, *FLayoutFrame1, FLayoutPG, LayoutStep1TS);
    FStored->OnLayoutLoaded = [this] { ShowLayoutSettings(); };
    page->addWidget(FStored->LayoutNameCB());
    page->addWidget(BuildUnitButtons(LayoutStep1TS));

    auto* grid = new QGridLayout;
    grid->setHorizontalSpacing(8);
    grid->setVerticalSpacing(6);
    grid->setColumnStretch(0, 1);
    int row = 0;
    // Makes one grid row; the panel's name is the edit's with "Edit" removed and "Panel" added,
    // e.g. TBBorderEdit gives TBBorderPanel and NumberOfPhotos gives NumberOfPhotosPanel.
    const auto field = [&](const QString& caption, TNumberFieldPanel*& panel, TNumberEdit*& edit, double value,
                           const char* name) {
        panel = new TNumberFieldPanel(LayoutStep1TS);
        panel->setObjectName(QString::fromLatin1(name).remove(QLatin1String("Edit")) + QLatin1String("Panel"));
        edit = panel->Edit();
        edit->setObjectName(QLatin1String(name));
        edit->SetDecimals(2);
        edit->SetValue(value);
        QLabel* label = LayoutCaption(caption, LayoutStep1TS);
        label->setWordWrap(true); // the longer captions take two lines in narrow columns
        grid->addWidget(label, row, 0);
        grid->addWidget(panel, row++, 1, Qt::AlignRight);
    };
    auto* borders = LayoutCaption(tr("Page borders"), LayoutStep1TS);
    borders->setFont(KitFontPx(TKitFace::kfSemibold, 15));
    grid->addWidget(borders, row++, 0, 1, 2);
    // These start values (6, 6, 4, 0.25, 4, 2) show before any layout is loaded; Enter starts a
    // new layout from the last two.
    field(tr("T/B"), TBBorderPanel, TBBorderEdit, 6, "TBBorderEdit");
    field(tr("L/R"), LRBorderPanel, LRBorderEdit, 6, "LRBorderEdit");
    field(tr("Horizontal space between photo"), HorizIDSpacesPanel, HorizIDSpacesEdit, 4, "HorizIDSpacesEdit");
    field(tr("Id bleed"), IDBleedPanel, IDBleedEdit, 0.25, "IDBleedEdit");
    field(tr("Number of photos"), NumberOfPhotosPanel, NumberOfPhotos, 4, "NumberOfPhotos");
    field(tr("Max row number"), MaxRowNumberPanel, MaxRowNumber, 2, "MaxRowNumber");
    // The two counts drop their decimals; setting the value again rewrites it in the new format.
    for (TNumberEdit* count : {NumberOfPhotos, MaxRowNumber}) {
        count->SetDecimals(0);
        count->SetWholeNumbers(true);
        count->SetValue(count->Value());
    }

    PaperLengthEdit = new TNumberEdit(LayoutStep1TS);
    PaperLengthEdit->setObjectName(QStringLiteral("PaperLengthEdit"));
    // Read-only: only the module fills it, through its callback and ShowLayoutSettings.
    PaperLengthEdit->setReadOnly(true);
    PaperLengthEdit->setFixedSize(TNumberFieldPanel::kSize);
    PaperLengthEdit->SetValue(0);
    // Every caption may take two lines in a narrow column.
    const auto caption = [&](const QString& text) {
        QLabel* label = LayoutCaption(text, LayoutStep1TS);
        label->setWordWrap(true);
        return label;
    };
    grid->addWidget(caption(tr("Length (estimated)")), row, 0);
    grid->addWidget(PaperLengthEdit, row++, 1, Qt::AlignRight);

    const auto comboRow = [&](const QString& text, TComboBox* combo) {
        StyleLayoutCombo(combo, 21 + 8);
        combo->setFixedWidth(150);
        grid->addWidget(caption(text), row, 0);
        grid->addWidget(combo, row++, 1, Qt::AlignRight);
    };
    BandSizeCB = new TComboBox(LayoutStep1TS);
    BandSizeCB->setObjectName(QStringLiteral("BandSizeCB"));
    comboRow(tr("Band size"), BandSizeCB);
    PrintMarkUpCB = new TComboBox(LayoutStep1TS);
    PrintMarkUpCB->setObjectName(QStringLiteral("PrintMarkUpCB"));
    // The list's positions are read as TPrintMarkUp ordinals, so the order here must follow that
    // enum.
    PrintMarkUpCB->addItems({tr("None"), tr("Line")});
    comboRow(tr("Print mark up"), PrintMarkUpCB);

    BackgroundcolorCP = new TComboBox(LayoutStep1TS);
    BackgroundcolorCP->setObjectName(QStringLiteral("BackgroundcolorCP"));
    // Each entry carries its TColor as data, so findData can match a colour the module reports.
    for (TColor colour : kBackgroundColours)
        BackgroundcolorCP->addItem(Swatch(colour), TColorToQColor(colour).name().toUpper(), QVariant::fromValue(colour));
    StyleLayoutCombo(BackgroundcolorCP, 21 + 8);
    BackgroundcolorBtn = new TButton(QStringLiteral("..."), LayoutStep1TS);
    BackgroundcolorBtn->setObjectName(QStringLiteral("BackgroundcolorBtn"));
    BackgroundcolorBtn->setFixedSize(30, 29);
    SetButtonColors(BackgroundcolorBtn, 0x7A7A7A, 0x686868, 0x5A5A5A, 0xFFFFFF, 0xFFFFFF, 0xE0E0E0);
    auto* colourRow = new QHBoxLayout;
    colourRow->setSpacing(4);
    colourRow->addWidget(BackgroundcolorCP, 1);
    colourRow->addWidget(BackgroundcolorBtn);
    auto* colourBox = new QWidget(LayoutStep1TS);
    colourBox->setFixedWidth(150);
    colourBox->setLayout(colourRow);
    colourRow->setContentsMargins(0, 0, 0, 0);
    grid->addWidget(caption(tr("Background color")), row, 0);
    grid->addWidget(colourBox, row++, 1, Qt::AlignRight);
    page->addLayout(grid);

    // The photo preview; the constructor hands it to the work module, which draws the photo into
    // it.
    FLayoutIDPrevieEnView = new platform::LayerView(LayoutStep1TS);
    FLayoutIDPrevieEnView->setObjectName(QStringLiteral("LayoutIDPrevieEnView"));
    FLayoutIDPrevieEnView->setBackgroundColor(TColorToQColor(kPreviewBackground));
    FLayoutIDPrevieEnView->setMinimumHeight(120);
    page->addWidget(FLayoutIDPrevieEnView, 1);

    auto* commands = new QGridLayout;
    commands->setSpacing(8);
    PrintBtn = LayoutCommandButton(tr("Print"), LayoutStep1TS, true, "PrintBtn");
    ExportLayoutBtn = LayoutCommandButton(tr("Export JPG"), LayoutStep1TS, true, "ExportLayoutBtn");
    commands->addWidget(FStored->SaveLayoutBtn(), 0, 0);
    commands->addWidget(FStored->DeleteLayoutBtn(), 0, 1);
    commands->addWidget(PrintBtn, 1, 0);
    commands->addWidget(ExportLayoutBtn, 1, 1);
    page->addLayout(commands);
}

QWidget* TLayoutPage::BuildUnitButtons(QWidget* parent)
{
    auto* bar = new QWidget(parent);
    auto* row = new QHBoxLayout(bar);
    row->setContentsMargins(0, 0, 0, 0);
    row->setSpacing(6);
    MmBtn = UnitButton(tr("mm"), EnumToOrd(TUnitOfMeasure::uomMM), bar, "MmBtn");
    InchBtn = UnitButton(tr("inch"), EnumToOrd(TUnitOfMeasure::uomInch), bar, "InchBtn");
    PxBtn = UnitButton(tr("px"), EnumToOrd(TUnitOfMeasure::uomPixel), bar, "PxBtn");
    // Millimetres are pressed at build; Enter selects millimetres again on each entry.
    MmBtn->SetDown(true);
    row->addStretch(1);
    for (TSmartButton* button : {MmBtn, InchBtn, PxBtn}) {
        row->addWidget(button);
        // The button passes itself as sender; the guarded call is built and run at once for each
        // click.
        button->OnClick = [this](QObject* sender) {
            Guarded([this, sender] { UoMChangeBtn(static_cast<TSmartButton*>(sender)); })();
        };
    }
    return bar;
}

void TLayoutPage::Wire()
{
    // Binds a panel's arrows to one of the step handlers, passing the panel's tag on inside a
    // guard.
    const auto step = [this](TNumberFieldPanel* panel, void (TLayoutPage::*handler)(int)) {
        panel->OnStep = [this, handler](int tag) { Guarded([this, handler, tag] { (this->*handler)(tag); })(); };
    };
    // A typed value counts once the user is done with it: Enter, Tab or leaving the field.
    for (const auto& [field, edit] : NumberFields())
        connect(edit, &TNumberEdit::left, this, Guarded([this, field, edit] { TakeTypedValue(field, edit); }));
    step(TBBorderPanel, &TLayoutPage::TBBordersChangeBTtn);
    step(LRBorderPanel, &TLayoutPage::LRBorderChnageBtn);
    step(HorizIDSpacesPanel, &TLayoutPage::HorizSpaceChangeBtn);
    step(IDBleedPanel, &TLayoutPage::IDBLeedChange);
    step(NumberOfPhotosPanel, &TLayoutPage::NumbersPhotosChange);
    step(MaxRowNumberPanel, &TLayoutPage::MaxRowChangeBtn);

    // activated fires only on a user's choice, not on setCurrentIndex, so ShowLayoutSettings
    // filling the combos writes nothing back to the module.
    connect(BandSizeCB, &QComboBox::activated, this, Guarded([this] { BandSizeCBChange(); }));
    connect(PrintMarkUpCB, &QComboBox::activated, this, Guarded([this] { PrintMarkUpCBChange(); }));
    connect(BackgroundcolorCP, &QComboBox::activated, this, Guarded([this] { BackgroundcolorCPChange(); }));
    connect(BackgroundcolorBtn, &QPushButton::clicked, this, Guarded([this] { BackgroundcolorBtnClick(); }));
    connect(PrintBtn, &QPushButton::clicked, this, Guarded([this] { PrintBtnClick(); }));
    connect(ExportLayoutBtn, &QPushButton::clicked, this, Guarded([this] { ExportLayoutBtnClick(); }));
}

void TLayoutPage::ConnectRules()
{
    TLayoutModule* layout = FLayoutFrame1->Module;
    // Only an unopened connection is replaced by the work module's; then the band list is read,
    // which the constructor's catch covers when no database is open yet.
    if (!layout->FDDBConnection().isOpen())
        layout->SetFDDBConnection(FHost.WorkModule().DBConn());
    FillBands();
}

void TLayoutPage::FillBands()
{
    QStringList bands;
    FLayoutFrame1->Module->GetBands(bands);
    // Cleared first, so a second call replaces the bands instead of adding them twice.
    BandSizeCB->clear();
    BandSizeCB->addItems(bands);
}

// ---- entering the step ----

void TLayoutPage::Enter()
{
    TLayoutModule* layout = FLayoutFrame1->Module;
    // Busy for the whole of Enter; on the timer path the extra SetBusy(true) below keeps the host
    // busy after this guard ends.
    TPageBusy busy(FHost);
    layout->SetIDPath(FHost.CompositionFile());
    // The sheet stays hidden until it is filled, here at the end or in OpenLayoutTimerTimer.
    FLayoutFrame1->LayoutIEVect->hide();
    // Each entry opens on the settings page, not on the name page.
    FLayoutPG->setCurrentIndex(0);
    // Each entry starts in millimetres, whatever unit was shown last.
    UoMChangeBtn(MmBtn);
    FStored->FillLayoutNames();

    // A remembered layout that no longer exists is forgotten, as if none was
    // stored; then the list's first entry is the layout in use, so that the
    // list, the fields and the sheet show the same layout: the first stored
    // one, loaded below, or a new one from the first band when none is stored.
    const int stored = LayoutID() == -1 ? -1 : FStored->StoredLayoutPosition();
    if (stored < 0) {
        FStored->LayoutNameCB()->setCurrentIndex(0);
        // The first entry's ID is remembered; it is -1 when that entry is no stored layout, which
        // leads to the new layout below.
        LayoutID() = FStored->SelectedLayoutID();
    } else {
        FStored->LayoutNameCB()->setCurrentIndex(stored);
    }
    // No stored layout: a new one starts from the first band, its rows and photo count taken from
    // the two count fields with a step of 0.
    if (LayoutID() == -1) {
        BandSizeCB->setCurrentIndex(0);
        const int rows = int(SteppedLayoutValue(TLayoutField::lfMaxRows, layout->UoM(), MaxRowNumber->Value(), 0));
        const int photos =
            int(SteppedLayoutValue(TLayoutField::lfNumberOfPhotos, layout->UoM(), NumberOfPhotos->Value(), 0));
        layout->Initialize(rows, photos, BandSizeCB->currentIndex());
    }
    BandSizeCB->update();
    FLayoutIDPrevieEnView->hide();

    if (FHost.PhotoOutOfDate()) {
        // The photo is made again 500 ms later; the step stays busy until the
        // timer has run (its own end, also on failure).
        FHost.SetBusy(true);
        // The rest runs in OpenLayoutTimerTimer, which ends the busy state this call began.
        FOpenLayoutTimer->start();
        return;
    }
    FLayoutIDPrevieEnView->show();
    // A stored layout is loaded by its position in the list; a new one was already set up above.
    if (LayoutID() != -1)
        layout->ChangeLayout(FStored->LayoutNameCB()->currentIndex());
    layout->UpdateAll();
    FLayoutFrame1->LayoutIEVect->show();
    // Fitted after being shown, the same order OpenLayoutTimerTimer keeps.
    FLayoutFrame1->LayoutIEVect->fit();
    ShowLayoutSettings();
}

void TLayoutPage::OpenLayoutTimerTimer()
{
    // Stopped first: the timer repeats, and this must run once per entry.
    FOpenLayoutTimer->stop();
    // Ends the busy state Enter began on every way out, the throw below included.
    BusyEnd busy([this] { FHost.SetBusy(false); });
    TLayoutModule* layout = FLayoutFrame1->Module;
    const TIDInformation& rule = FHost.CurrentRule();
    TBrisoltModule& work = FHost.WorkModule();
    // The work module gets the current rule before it prepares the photo's background.
    work.SetIDInfo(rule);
    work.PrepareIDCardBackground();
    FHost.ShowPhotoIn(FLayoutIDPrevieEnView);
    const platform::LayerStack& photoLayers = work.IDCardLayers();
    // An empty layer stack or an empty first bitmap means the rule gives no photo; the throw stops
    // here, before the sheet takes the bitmap.
    if (photoLayers.isEmpty() || photoLayers.layer(0).bitmap.isEmpty())
        throw EInformation(tr("The document rule \"%1\" gives no photo size. Please check its width, height and "
                              "resolution.")
                               .arg(rule.Name));
    layout->SetDpi(rule.DpiResolution);
    layout->SetIDIEBitmap(photoLayers.layer(0).bitmap);
    FLayoutIDPrevieEnView->show();
    // Unlike Enter, a remembered ID is not loaded while the new-layout entry is selected.
    if (LayoutID() != -1 && !FStored->NewLayoutSelected())
        layout->ChangeLayout(FStored->LayoutNameCB()->currentIndex());
    // UpdateAll returning false means the printing area is too small; the user is told, and the
    // sheet is still shown.
    if (!layout->UpdateAll())
        ShowMessageDialog(SPrintingAreaTooSmall(), TMsgDlgType::mtInformation, {TMsgDlgBtn::mbOK}, true);
    FLayoutFrame1->LayoutIEVect->show();
    FLayoutFrame1->LayoutIEVect->fit();
    ShowLayoutSettings();
}

// ---- the settings page ----

void TLayoutPage::ShowLengthDecimals(TUnitOfMeasure unit)
{
    // The three lengths and the paper length follow the unit's decimals; the bleed and the two
    // counts keep theirs.
    const int decimals = LayoutLengthDecimals(unit);
    for (TNumberEdit* edit : {PaperLengthEdit, TBBorderEdit, LRBorderEdit, HorizIDSpacesEdit}) {
        edit->SetDecimals(decimals);
        // Whole-number mode is set again only when it disagrees with the decimals or no validator
        // exists yet, e.g. a unit with 0 decimals turns it on.
        if (edit->WholeNumbers() != (decimals == 0) || !edit->validator())
            edit->SetWholeNumbers(decimals == 0);
    }
}

void TLayoutPage::ShowLayoutSettings()
{
    const TLayoutModule* layout = FLayoutFrame1->Module;
    const TUnitOfMeasure unit = layout->UoM();
    // Only the button of the module's unit is down.
    for (TSmartButton* button : {MmBtn, InchBtn, PxBtn})
        button->SetDown(button->Tag() == EnumToOrd(unit));
    ShowLengthDecimals(unit);
    SelectBackgroundColor(layout->BackgroundColor());
    IDBleedEdit->SetValue(layout->IDBleed());
    NumberOfPhotos->SetValue(layout->NumOfIds());
    // An ordinal past the list's end selects nothing (-1) rather than a wrong entry.
    PrintMarkUpCB->setCurrentIndex(EnumToOrd(layout->PrintMarkUp()) < PrintMarkUpCB->count()
                                       ? EnumToOrd(layout->PrintMarkUp())
                                       : -1);
    // Each FBandsList entry starts with its band's ID before '='; e.g. an entry "12=A" matches
    // band 12. The last match is selected, no match gives -1.
    int band = -1;
    for (qsizetype i = 0; i < layout->FBandsList.size(); ++i) {
        if (layout->FBandsList.at(i).section(QLatin1Char('='), 0, 0) == QString::number(layout->PaperBandID()))
            band = int(i);
    }
    BandSizeCB->setCurrentIndex(band);
    PaperLengthEdit->SetValue(layout->PaperLength());
    TBBorderEdit->SetValue(layout->PaperMarginsTB());
    LRBorderEdit->SetValue(layout->PaperMarginsLR());
    HorizIDSpacesEdit->SetValue(layout->HorizGap());
    MaxRowNumber->SetValue(layout->MaxRows());
}

void TLayoutPage::UoMChangeBtn(TSmartButton* Sender)
{
    TLayoutModule* layout = FLayoutFrame1->Module;
    // Only the sender stays down, so the three act as one choice.
    for (TSmartButton* button : {MmBtn, InchBtn, PxBtn})
        button->SetDown(button == Sender);
    layout->SetUoM(OrdToEnum<TUnitOfMeasure>(Sender->Tag()));
    // The lengths and bleed are read back after the unit changes, so the fields show the module's
    // values in the new unit; the counts are left as they are.
    ShowLengthDecimals(layout->UoM());
    IDBleedEdit->SetValue(layout->IDBleed());
    PaperLengthEdit->SetValue(layout->PaperLength());
    TBBorderEdit->SetValue(layout->PaperMarginsTB());
    LRBorderEdit->SetValue(layout->PaperMarginsLR());
    HorizIDSpacesEdit->SetValue(layout->HorizGap());
}

void TLayoutPage::StepLayoutField(TLayoutField field, TNumberEdit* edit, int tag)
{
    // The panel's tag steps the shown value; the module takes the new value only when it keeps
    // room for photos, otherwise the field shows the module's value again.
    edit->SetValue(SteppedLayoutValue(field, FLayoutFrame1->Module->UoM(), edit->Value(), tag));
    if (KeepsRoomForPhotos(field, edit->Value()))
        SetLayoutField(field, edit->Value());
    else
        edit->SetValue(LayoutFieldValue(field));
}

void TLayoutPage::TakeTypedValue(TLayoutField field, TNumberEdit* edit)
{
    const double typed = edit->Value();
    // Taken only when the text is a number the field accepts, differs from the value in use and
    // keeps room for photos; e.g. text that is no number is refused and replaced below.
    if (edit->HoldsNumber() && LayoutFieldTakes(field, typed) && typed != LayoutFieldValue(field) &&
        KeepsRoomForPhotos(field, typed))
        SetLayoutField(field, typed);
    // The value in use, written as the field writes it.
    edit->SetValue(LayoutFieldValue(field));
}

bool TLayoutPage::KeepsRoomForPhotos(TLayoutField field, double value) const
{
    const TLayoutModule* layout = FLayoutFrame1->Module;
    double marginsTB = layout->PaperMarginsTB();
    double marginsLR = layout->PaperMarginsLR();
    double gap = layout->HorizGap();
    switch (field) {
    case TLayoutField::lfBorderTB:
        marginsTB = value;
        break;
    case TLayoutField::lfBorderLR:
        marginsLR = value;
        break;
    case TLayoutField::lfHorizSpace:
        gap = value;
        break;
    default:
        return true;
    }
    // A smaller length only gives room, also on a layout that has none yet.
    return value <= LayoutFieldValue(field) || layout->LeavesRoomForPhotos(marginsTB, marginsLR, gap);
}

double TLayoutPage::LayoutFieldValue(TLayoutField field) const
{
    const TLayoutModule* layout = FLayoutFrame1->Module;
    switch (field) {
    case TLayoutField::lfBorderTB:
        return layout->PaperMarginsTB();
    case TLayoutField::lfBorderLR:
        return layout->PaperMarginsLR();
    case TLayoutField::lfHorizSpace:
        return layout->HorizGap();
    case TLayoutField::lfIDBleed:
        return layout->IDBleed();
    case TLayoutField::lfNumberOfPhotos:
        return layout->NumOfIds();
    case TLayoutField::lfMaxRows:
        return layout->MaxRows();
    }
    // Reached only for a value outside the six fields.
    return 0;
}

void TLayoutPage::SetLayoutField(TLayoutField field, double value)
{
    TLayoutModule* layout = FLayoutFrame1->Module;
    switch (field) {
    case TLayoutField::lfBorderTB:
        layout->SetPaperMarginsTB(value);
        break;
    case TLayoutField::lfBorderLR:
        layout->SetPaperMarginsLR(value);
        break;
    case TLayoutField::lfHorizSpace:
        layout->SetHorizGap(value);
        break;
    case TLayoutField::lfIDBleed:
        layout->SetIDBleed(value);
        break;
    case TLayoutField::lfNumberOfPhotos:
        // The counts are cut to int, e.g. 3.9 becomes 3.
        layout->SetNumOfIds(int(value));
        break;
    case TLayoutField::lfMaxRows:
        layout->SetMaxRows(int(value));
        break;
    }
}

void TLayoutPage::TBBordersChangeBTtn(int Tag)
{
    // Each arrow handler names its field and edit and passes the panel's tag on.
    StepLayoutField(TLayoutField::lfBorderTB, TBBorderEdit, Tag);
}

void TLayoutPage::LRBorderChnageBtn(int Tag)
{
    StepLayoutField(TLayoutField::lfBorderLR, LRBorderEdit, Tag);
}

void TLayoutPage::HorizSpaceChangeBtn(int Tag)
{
    StepLayoutField(TLayoutField::lfHorizSpace, HorizIDSpacesEdit, Tag);
}

void TLayoutPage::IDBLeedChange(int Tag)
{
    StepLayoutField(TLayoutField::lfIDBleed, IDBleedEdit, Tag);
}

void TLayoutPage::NumbersPhotosChange(int Tag)
{
    StepLayoutField(TLayoutField::lfNumberOfPhotos, NumberOfPhotos, Tag);
}

void TLayoutPage::MaxRowChangeBtn(int Tag)
{
    StepLayoutField(TLayoutField::lfMaxRows, MaxRowNumber, Tag);
}

void TLayoutPage::BandSizeCBChange()
{
    TLayoutModule* layout = FLayoutFrame1->Module;
    const int index = BandSizeCB->currentIndex();
    // A position outside FBandsList, such as -1 for an empty list, changes nothing.
    if (index < 0 || index >= layout->FBandsList.size())
        return;
    // The band's ID is the text before the first '='; the sheet is redrawn for the new band.
    layout->SetPaperBandID(layout->FBandsList.at(index).section(QLatin1Char('='), 0, 0).toInt());
    layout->UpdateAll();
}

void TLayoutPage::PrintMarkUpCBChange()
{
    // With nothing selected (-1) the module's mark-up stays as it is.
    if (PrintMarkUpCB->currentIndex() >= 0)
        FLayoutFrame1->Module->SetPrintMarkUp(OrdToEnum<TPrintMarkUp>(PrintMarkUpCB->currentIndex()));
}

void TLayoutPage::SelectBackgroundColor(TColor colour)
{
    // A colour not in the list is appended as a new swatch and selected; findData keeps a colour
    // from being added twice.
    int index = BackgroundcolorCP->findData(QVariant::fromValue(colour));
    if (index < 0) {
        BackgroundcolorCP->addItem(Swatch(colour), TColorToQColor(colour).name().toUpper(), QVariant::fromValue(colour));
        index = BackgroundcolorCP->count() - 1;
    }
    BackgroundcolorCP->setCurrentIndex(index);
}

void TLayoutPage::BackgroundcolorCPChange()
{
    if (BackgroundcolorCP->currentIndex() >= 0)
        FLayoutFrame1->Module->SetBackgroundColor(BackgroundcolorCP->currentData().value<TColor>());
}

void TLayoutPage::BackgroundcolorBtnClick()
{
    // The dialog opens on the module's colour; closing it without a choice gives an invalid colour
    // and changes nothing.
    const QColor chosen = QColorDialog::getColor(TColorToQColor(FLayoutFrame1->Module->BackgroundColor()), this);
    if (!chosen.isValid())
        return;
    SelectBackgroundColor(QColorToTColor(chosen));
    // setCurrentIndex emits no activated, so the chosen colour is handed to the module here.
    BackgroundcolorCPChange();
}

void TLayoutPage::OnUpdateLayutPaperLenght(double NewValue)
{
    // Called by the module through the callback set in the constructor.
    PaperLengthEdit->SetValue(NewValue);
}

// ---- print and export ----

void TLayoutPage::PrintBtnClick()
{
    // The module's empty-sheet check runs before any print dialog opens.
    FLayoutFrame1->Module->RefuseEmptySheet();
    // The host's settings are saved only when printing reports success, so the chosen printer and
    // paper are kept at once.
    if (TSheetOutput::Print(this, *FLayoutFrame1, FHost.Settings()))
        FHost.SaveSettings();
}

void TLayoutPage::ExportLayoutBtnClick()
{
    FLayoutFrame1->Module->RefuseEmptySheet();
    // As for printing: the module's check first, and the settings saved only after a successful
    // export.
    if (TSheetOutput::Export(this, *FLayoutFrame1, FHost.Settings()))
        FHost.SaveSettings();
}
