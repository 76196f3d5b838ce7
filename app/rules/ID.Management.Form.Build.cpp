// Construction of the rules selector and editor: its panels, fields and
// buttons, laid out at fixed positions in a window that is not scaled.
#include "app/rules/ID.Management.Form.h"

#include "app/rules/ID.Management.NumberEdit.h"
#include "engine/crop/ID.Frame.h"
#include "kit/Corvadine.Dialogs.h"
#include "kit/Corvadine.Interceptors.h"
#include "kit/DialogParts.h"
#include "kit/KitShared.h"
#include "kit/SmartButton.h"

#include <QApplication>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QPainter>
#include <QPainterPath>
#include <QPlainTextEdit>
#include <QScreen>
#include <QScrollArea>
#include <QStyle>
#include <QVBoxLayout>
#include <QHBoxLayout>
#include <QGridLayout>
#include <QStackedWidget>
#include <QTableWidget>
#include <QTimer>

namespace {

// Shared colours. IconButton uses kGreen, kLightGreen, kDarkGreen and kSilver for the idle, up,
// down and disabled pictures.
constexpr TColor kGreen = 0x86A723;
constexpr TColor kLightGreen = 0x95B927;
constexpr TColor kDarkGreen = 0x6F8A1D;
constexpr TColor kLabelColour = 0x505A23;
constexpr TColor kCentreColour = 0xE8E8E8;
constexpr TColor kTabColour = 0xD7D7D7;
constexpr TColor kBottomColour = 0x616161;
constexpr TColor kLeftColour = 0xF6F6F6;
constexpr TColor kSilver = 0xC0C0C0;

constexpr int kFormWidth = 939;
constexpr int kFormHeight = 654;
constexpr int kTitleHeight = 40;
constexpr int kBottomHeight = 70;
constexpr int kLeftWidth = 241;
// The height of the scrolling middle band is 654 - 40 - 70 = 544 pixels. The left and centre
// panels are placed at fixed geometry within this height.
constexpr int kMiddleHeight = kFormHeight - kTitleHeight - kBottomHeight;

QWidget* Panel(TColor colour, QWidget* parent)
{
    auto* panel = new QWidget(parent);
    SetKitBackground(panel, colour);
    return panel;
}

QLabel* Caption(const QString& text, QWidget* parent, int pixelSize = 15, TKitFace face = TKitFace::kfSemilight)
{
    // Plain text format stops Qt from treating a caption as rich text because of what it contains.
    QLabel* label = NewKitCaption(text, parent, KitFontPx(face, pixelSize), kLabelColour);
    label->setTextFormat(Qt::PlainText);
    return label;
}

QPixmap NewPixmap(const QSize& size)
{
    // This uses the application's ratio, or 1 when no QApplication exists yet. At ratio 2, a 32 x
    // 32 icon gets a 64 x 64 backing that still lays out as 32 x 32.
    const qreal ratio = qApp ? qApp->devicePixelRatio() : 1.0;
    QPixmap pixmap(size * ratio);
    pixmap.setDevicePixelRatio(ratio);
    // The pixmap starts transparent so that only the painted shape shows over the panel's colour.
    pixmap.fill(Qt::transparent);
    return pixmap;
}

enum class Glyph { Add, Edit, Delete };

// A 32 x 32 round button with a white plus, pen or minus.
QPixmap IconPicture(Glyph glyph, TColor fill)
{
    QPixmap pixmap = NewPixmap(QSize(32, 32));
    QPainter painter(&pixmap);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(Qt::NoPen);
    painter.setBrush(TColorToQColor(fill));
    // The circle is inset by 1 pixel so its antialiased edge is not clipped at the border of the
    // 32-pixel pixmap.
    painter.drawEllipse(QRectF(1, 1, 30, 30));
    painter.setPen(QPen(Qt::white, 3, Qt::SolidLine, Qt::RoundCap));
    switch (glyph) {
    case Glyph::Add:
        painter.drawLine(QPointF(16, 9), QPointF(16, 23));
        painter.drawLine(QPointF(9, 16), QPointF(23, 16));
        break;
    case Glyph::Delete:
        painter.drawLine(QPointF(9, 16), QPointF(23, 16));
        break;
    case Glyph::Edit:
        // The pen is a thick diagonal stroke rising to the right, a thin line under its lower end
        // and a dot beyond its upper end.
        painter.drawLine(QPointF(11, 21), QPointF(20, 12));
        painter.setPen(QPen(Qt::white, 1.5));
        painter.drawLine(QPointF(9.5, 22.5), QPointF(13, 22.5));
        // The thick round pen is restored so that the dot is drawn 3 pixels wide and round.
        painter.setPen(QPen(Qt::white, 3, Qt::SolidLine, Qt::RoundCap));
        painter.drawPoint(QPointF(22, 10));
        break;
    }
    return pixmap;
}

TSmartButton* IconButton(Glyph glyph, QWidget* parent)
{
    // All four pictures show the same glyph and differ only in fill, so the button changes colour,
    // not shape, between its states.
    auto* button = new TSmartButton(parent);
    button->SetPictureIdle(IconPicture(glyph, kGreen));
    button->SetPictureUp(IconPicture(glyph, kLightGreen));
    button->SetPictureDown(IconPicture(glyph, kDarkGreen));
    button->SetPictureDisabled(IconPicture(glyph, kSilver));
    return button;
}

// A tab of the settings header: a rounded tile, grey at rest and green when it
// is the tab shown; its caption is the button's own text above it.
QPixmap TabPicture(TColor fill)
{
    const QSize size(110, 28);
    QPixmap pixmap = NewPixmap(size);
    QPainter painter(&pixmap);
    painter.setRenderHint(QPainter::Antialiasing);
    QPainterPath shape;
    // The half-pixel inset keeps the antialiased rounded edge inside the 110 x 28 pixmap.
    shape.addRoundedRect(QRectF(0.5, 0.5, size.width() - 1, size.height() - 1), 3, 3);
    painter.fillPath(shape, TColorToQColor(fill));
    return pixmap;
}

TSmartButton* TabButton(const QString& text, int tag, QWidget* parent)
{
    auto* button = new TSmartButton(parent);
    // With the check style the tab stays down, and its green down picture and white down font mark
    // the tab that is shown.
    button->SetStyle(TButtonStyle::bsCheck);
    button->SetPictureIdle(TabPicture(kTabColour));
    button->SetPictureUp(TabPicture(0xCACACA));
    button->SetPictureDown(TabPicture(kGreen));
    button->SetPictureUpUsedDown(TabPicture(kLightGreen));
    button->SetCaption(text);
    button->LabelInner()->SetAlignment(Qt::AlignCenter);
    const QFont font = KitFontPx(TKitFace::kfSemilight, 15);
    button->SetLabelEnabledFont({font, TColorToQColor(kLabelColour)});
    button->SetLabelUpFont({font, TColorToQColor(kLabelColour)});
    button->SetLabelDownFont({font, Qt::white});
    // The tag is the tab's index, 0 to 3, which is also the index of its page in StatePageControl.
    button->SetTag(tag);
    return button;
}

// The marker under the shown tab: a small green triangle pointing at the page.
QLabel* TabMarker(QWidget* parent)
{
    QPixmap pixmap = NewPixmap(QSize(110, 12));
    QPainter painter(&pixmap);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(Qt::NoPen);
    painter.setBrush(TColorToQColor(kGreen));
    // The triangle is centred on the 110-pixel tab: its base runs from x 47 to 63 and its tip is
    // at x 55, 9 pixels down.
    painter.drawPolygon(QPolygonF{{47, 0}, {63, 0}, {55, 9}});
    // The painter is ended before the pixmap is given to the label, so no painting is still open
    // on it.
    painter.end();
    auto* marker = new QLabel(parent);
    marker->setPixmap(pixmap);
    marker->setFixedSize(110, 12);
    return marker;
}

TComboBox* Combo(QWidget* parent, const QRect& geometry)
{
    auto* combo = new TComboBox(parent);
    combo->setGeometry(geometry);
    combo->SetImageList({KitPicture(QStringLiteral("combo-expand"), QSize(12, 12)),
                         KitPicture(QStringLiteral("combo-expand-over"), QSize(12, 12)),
                         KitPicture(QStringLiteral("combo-collapse"), QSize(12, 12))});
    combo->FFontColor = 0xEBFFD7;
    combo->FFontColorUp = 0xFFFFFF;
    combo->FFontDDColor = 0xFFFFFF;
    combo->FFontDDColorUP = 0x505A23;
    combo->FDDbkColor = 0xFFFFFF;
    combo->FDDhlColor = 0x95B927;
    combo->FCBColor = kGreen;
    combo->FCBColorUp = kGreen;
    combo->SetMaxCharVisible(25);
    return combo;
}

TButton* BarButton(const QString& caption, QWidget* parent)
{
    auto* button = new TButton(caption, parent);
    SetButtonColors(button, kGreen, kLightGreen, kDarkGreen, 0xEBFFD7, 0xFFFFFF, 0xFFFFFF);
    button->setFixedSize(130, 38);
    return button;
}

QLineEdit* TextEdit(QWidget* parent, const QRect& geometry)
{
    auto* edit = new QLineEdit(parent);
    edit->setGeometry(geometry);
    edit->setFont(KitFontPx(TKitFace::kfSemilight, 15));
    edit->setMaxLength(255); // the width of the name and background columns
    return edit;
}

} // namespace

void TIDManagementForm::BuildWindow()
{
    // The window is frameless, so the green title bar with XBtn takes the place of the system
    // frame.
    setWindowFlags(Qt::Dialog | Qt::FramelessWindowHint);
    SetKitBackground(this, kCentreColour);
    auto* column = new QVBoxLayout(this);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(0);

    TitleBarPanel = Panel(kGreen, this);
    TitleBarPanel->setFixedHeight(kTitleHeight);
    auto* titleRow = new QHBoxLayout(TitleBarPanel);
    titleRow->setContentsMargins(0, 0, 0, 0);
    // The stretch pushes the close button to the right end of the title bar.
    titleRow->addStretch(1);
    XBtn = new TSmartButton(TitleBarPanel);
    XBtn->SetPictureIdle(KitPicture(QStringLiteral("close-idle"), QSize(41, 40)));
    XBtn->SetPictureUp(KitPicture(QStringLiteral("close-up"), QSize(41, 40)));
    XBtn->SetPictureDown(KitPicture(QStringLiteral("close-down"), QSize(41, 40)));
    XBtn->SetModalResult(mrCancel);
    XBtn->setToolTip(tr("Close"));
    titleRow->addWidget(XBtn);

    // The lists and the rule keep their room; where the screen is smaller
    // they scroll between the title bar and the buttons, which stay in view.
    auto* scroller = new QScrollArea(this);
    scroller->setObjectName(QStringLiteral("RulesScrollBox"));
    scroller->setFrameShape(QFrame::NoFrame);
    // Being resizable, the body grows with a larger viewport. Its minimum size makes it scroll in
    // a smaller one.
    scroller->setWidgetResizable(true);
    auto* body = Panel(kCentreColour, scroller);
    // The minimum is 939 x 544, because the panels inside are placed at fixed positions and sizes
    // rather than by a layout.
    body->setMinimumSize(kFormWidth, kMiddleHeight);
    NoIDAvailableLabel = Caption(tr("No IDs available for this country"), body, 21);
    NoIDAvailableLabel->setAlignment(Qt::AlignCenter);
    NoIDAvailableLabel->setWordWrap(true);
    // The caption covers the same rectangle as CenterPanel, to the right of the 241-pixel left
    // panel.
    NoIDAvailableLabel->setGeometry(kLeftWidth, 0, kFormWidth - kLeftWidth, kMiddleHeight);
    // The panel is built with the form as its parent and then moved into the body, so it scrolls
    // with the rest.
    LeftPanel = BuildLeftPanel();
    LeftPanel->setParent(body);
    LeftPanel->setGeometry(0, 0, kLeftWidth, kMiddleHeight);
    CenterPanel = BuildCenterPanel();
    // While a rule is only looked at, its fields read as text on the window's
    // grey; the white boxes come back when it is edited.
    CenterPanel->setStyleSheet(QStringLiteral("QLineEdit:disabled { background: transparent; border: none; }"));
    CenterPanel->setParent(body);
    CenterPanel->setGeometry(kLeftWidth, 0, kFormWidth - kLeftWidth, kMiddleHeight);
    scroller->setWidget(body);

    BottomPanel = BuildBottomPanel();
    BottomPanel->setFixedHeight(kBottomHeight);
    column->addWidget(TitleBarPanel);
    // Stretch 1 gives the scroller all the height left after the fixed 40-pixel title and the
    // fixed 70-pixel bottom.
    column->addWidget(scroller, 1);
    column->addWidget(BottomPanel);
    // This is the full design size. FitToScreen shrinks it to fit a smaller work area.
    resize(kFormWidth, kFormHeight);
}

void TIDManagementForm::FitToScreen()
{
    // screen() can be null, and then the geometry is left as it is.
    const QScreen* shown = screen();
    if (!shown)
        return;
    const QRect area = shown->availableGeometry();
    // Each side is clamped on its own. On a 1366 x 600 work area the form becomes 939 x 600,
    // centred, and the middle band scrolls.
    const QSize size(qMin(kFormWidth, area.width()), qMin(kFormHeight, area.height()));
    setGeometry(QStyle::alignedRect(Qt::LeftToRight, Qt::AlignCenter, size, area));
}

QWidget* TIDManagementForm::BuildLeftPanel()
{
    QWidget* panel = Panel(kLeftColour, this);
    auto* column = new QVBoxLayout(panel);
    column->setContentsMargins(12, 10, 10, 0);
    column->setSpacing(4);
    QLabel* countries = Caption(tr("Available Countries / Area"), panel);
    countries->setWordWrap(true);
    column->addWidget(countries);
    CountriesCB = Combo(panel, QRect(0, 0, 217, 30));
    // The geometry given to Combo is overridden by a fixed size, so the layout keeps the combo at
    // 217 x 30.
    CountriesCB->setFixedSize(217, 30);
    column->addWidget(CountriesCB);
    column->addSpacing(10);
    QLabel* documents = Caption(tr("Available IDs for the Country"), panel);
    documents->setWordWrap(true);
    column->addWidget(documents);

    // Column 0 is hidden and keeps the ID. Column 1 is the only visible column and shows the name.
    IDAvailableGrid = new QTableWidget(0, 2, panel);
    column->addWidget(IDAvailableGrid, 1);
    IDAvailableGrid->setFixedWidth(222);
    IDAvailableGrid->setHorizontalHeaderLabels({tr("ID"), tr(" Name")});
    IDAvailableGrid->setColumnHidden(0, true);
    // The single visible column takes the fixed 222-pixel width, and stretching the last section
    // keeps it filling the table.
    IDAvailableGrid->setColumnWidth(1, 222);
    IDAvailableGrid->horizontalHeader()->setStretchLastSection(true);
    IDAvailableGrid->horizontalHeader()->hide();
    IDAvailableGrid->verticalHeader()->hide();
    IDAvailableGrid->verticalHeader()->setDefaultSectionSize(34);
    // The table is read-only, and one whole row at a time can be selected.
    IDAvailableGrid->setEditTriggers(QAbstractItemView::NoEditTriggers);
    IDAvailableGrid->setSelectionBehavior(QAbstractItemView::SelectRows);
    IDAvailableGrid->setSelectionMode(QAbstractItemView::SingleSelection);
    IDAvailableGrid->setFont(KitFontPx(TKitFace::kfSemilight, 15));
    IDAvailableGrid->setGridStyle(Qt::SolidLine);
    IDAvailableGrid->setStyleSheet(QStringLiteral("QTableWidget { background: white; gridline-color: white; border: none; color: #235A50; }"));
    QPalette colours = IDAvailableGrid->palette();
    // The highlight is the same green whether or not the window has focus, so the chosen ID stays
    // visible.
    for (auto group : {QPalette::Active, QPalette::Inactive}) {
        colours.setColor(group, QPalette::Highlight, TColorToQColor(kGreen));
        colours.setColor(group, QPalette::HighlightedText, Qt::white);
    }
    IDAvailableGrid->setPalette(colours);

    IdMenuPanel = Panel(kLeftColour, panel);
    // This is a 219 x 46 bar under the list that holds the three round buttons at y 7.
    IdMenuPanel->setFixedSize(kLeftWidth - 22, 46);
    column->addWidget(IdMenuPanel);
    AddIDCardBtn = IconButton(Glyph::Add, IdMenuPanel);
    AddIDCardBtn->move(0, 7);
    AddIDCardBtn->setToolTip(tr("New"));
    EditIDBtn = IconButton(Glyph::Edit, IdMenuPanel);
    EditIDBtn->move(40, 7);
    EditIDBtn->setToolTip(tr("Edit"));
    DelIdCardBtn = IconButton(Glyph::Delete, IdMenuPanel);
    // Delete sits at the right end: x 241 - 56 = 185 keeps its 32-pixel button inside the
    // 219-pixel bar.
    DelIdCardBtn->move(kLeftWidth - 56, 7);
    DelIdCardBtn->setToolTip(tr("Delete"));
    return panel;
}

QWidget* TIDManagementForm::BuildCenterPanel()
{
    QWidget* panel = Panel(kCentreColour, this);
    CountryNameLabel = Caption(QString(), panel, 20, TKitFace::kfLight);
    // CountryNameLabel and IDInformationLabel are placed at the same spot, 20, 8, and overlap.
    CountryNameLabel->setGeometry(20, 8, 300, 30);
    IDInformationLabel = Caption(tr("- ID Information"), panel, 20, TKitFace::kfLight);
    IDInformationLabel->setGeometry(20, 8, 400, 30);

    PreviewIDFrame = new TIDFrame(panel);
    PreviewIDFrame->setGeometry(20, 46, 156, 165);

    // Captions take the width their language needs; the fields follow them.
    auto* fields = new QWidget(panel);
    // The width is 939 - 241 - 196 - 10 = 492 and the height is 226 - 46 = 180. This is the area
    // right of the preview, down to the tab band at y 226.
    fields->setGeometry(196, 46, kFormWidth - kLeftWidth - 196 - 10, 226 - 46);
    auto* grid = new QGridLayout(fields);
    grid->setContentsMargins(0, 0, 0, 0);
    grid->setHorizontalSpacing(10);
    grid->setVerticalSpacing(6);
    // This adds a wrapped caption to the grid, so a long translation takes more lines instead of
    // pushing the fields out.
    const auto caption = [&](const QString& text, int row, int column) {
        QLabel* label = Caption(text, fields);
        label->setWordWrap(true);
        grid->addWidget(label, row, column);
    };
    caption(tr("Name"), 0, 0);
    NameEdit = TextEdit(fields, QRect(0, 0, 340, 30));
    NameEdit->setFixedHeight(30);
    // The text fields span four columns after the caption column. Only column 4 stretches, so the
    // width and height fields keep their size.
    grid->addWidget(NameEdit, 0, 1, 1, 4);
    caption(tr("Background info"), 1, 0);
    BackgroundInfoEdit = TextEdit(fields, QRect(0, 0, 340, 30));
    BackgroundInfoEdit->setFixedHeight(30);
    grid->addWidget(BackgroundInfoEdit, 1, 1, 1, 4);
    caption(tr("ID Type"), 2, 0);
    IDTypeCB = Combo(fields, QRect(0, 0, 200, 30));
    IDTypeCB->setFixedSize(200, 30);
    // Left alignment keeps the fixed-size combo at the start of its span instead of centring it.
    grid->addWidget(IDTypeCB, 2, 1, 1, 4, Qt::AlignLeft);
    caption(tr("Unit of measure"), 3, 0);
    UoMCB = Combo(fields, QRect(0, 0, 120, 30));
    UoMCB->setFixedSize(120, 30);
    // UoMCBChange turns the index straight into a TUnitOfMeasure, so this item order must follow
    // that enum.
    UoMCB->addItems({tr("mm"), tr("inches"), tr("pixel")});
    grid->addWidget(UoMCB, 3, 1, 1, 4, Qt::AlignLeft);
    caption(tr("Width"), 4, 0);
    // Width is applied as it is typed. Height is created as delayed, so it waits for a pause in
    // typing.
    grid->addWidget(MakeField(TRuleField::rfWidth, fields, false), 4, 1);
    caption(tr("Height"), 4, 2);
    grid->addWidget(MakeField(TRuleField::rfHeight, fields, true), 4, 3);
    grid->setColumnStretch(4, 1);

    QWidget* tabs = Panel(kTabColour, panel);
    // The tab band runs from y 226 to the bottom of the 544-pixel middle, which makes it 318
    // pixels high.
    tabs->setGeometry(0, 226, kFormWidth - kLeftWidth, kMiddleHeight - 226);
    const QStringList captions{tr("Main"), tr("Corners"), tr("Advanced"), tr("Prices")};
    for (int i = 0; i < 4; ++i) {
        // The tabs are 120 pixels apart from x 20, and each marker sits under its tab at y 36.
        TabBtns[size_t(i)] = TabButton(captions[i], i, tabs);
        TabBtns[size_t(i)]->move(20 + 120 * i, 8);
        TabMarkers[size_t(i)] = TabMarker(tabs);
        TabMarkers[size_t(i)]->move(20 + 120 * i, 36);
    }
    // Corners and prices have no pages of their own yet: their tabs stay hidden.
    for (int hidden : {1, 3}) {
        TabBtns[size_t(hidden)]->hide();
        TabMarkers[size_t(hidden)]->hide();
    }
    // With Corners hidden, Advanced moves into the second slot at x 140.
    TabBtns[2]->move(140, 8);
    TabMarkers[2]->move(140, 36);

    StatePageControl = new QStackedWidget(tabs);
    // The pages start at y 50 inside the band. Their width is 698 - 40 = 658 and their height is
    // 318 - 58 = 260.
    StatePageControl->setGeometry(20, 50, kFormWidth - kLeftWidth - 40, kMiddleHeight - 226 - 58);
    StatePageControl->addWidget(BuildMainPage());
    // Empty pages hold indices 1 and 3, so each page index still matches its tab's tag.
    StatePageControl->addWidget(new QWidget);
    StatePageControl->addWidget(BuildAdvancedPage());
    StatePageControl->addWidget(new QWidget);
    return panel;
}

QWidget* TIDManagementForm::BuildMainPage()
{
    auto* page = new QWidget;
    auto* grid = new QGridLayout(page);
    grid->setContentsMargins(0, 4, 0, 0);
    grid->setHorizontalSpacing(10);
    grid->setVerticalSpacing(10);
    const auto caption = [&](const QString& text, int row, int column) {
        QLabel* label = Caption(text, page);
        label->setWordWrap(true);
        grid->addWidget(label, row, column);
    };
    caption(tr("Face detection method"), 0, 0);
    FaceDetectionMethodCB = Combo(page, QRect(0, 0, 230, 30));
    FaceDetectionMethodCB->setFixedSize(230, 30);
    // ChosenMethod turns this index into a TFaceDetectionMethod, so the item order must follow
    // that enum.
    FaceDetectionMethodCB->addItems({tr("Two points - based"), tr("Trhee points - based")});
    grid->addWidget(FaceDetectionMethodCB, 0, 1, 1, 3, Qt::AlignLeft);
    Caption(tr("Paper finishing"), page)->hide();
    PaperFinishingCB = Combo(page, QRect(430, 4, 200, 30));
    PaperFinishingCB->hide();

    struct Row {
        const char* text;
        TRuleField field;
        // A delayed field waits for a pause in typing before its value is applied. Other fields
        // may apply at once.
        bool delayed;
        int row, column;
    };
    // The captions are marked here and translated where they are shown.
    static const Row rows[] = {
        {QT_TR_NOOP("Top margin"), TRuleField::rfTopMargin, true, 1, 0},
        {QT_TR_NOOP("Bottom margin"), TRuleField::rfBottomMargin, true, 1, 2},
        {QT_TR_NOOP("Facial area"), TRuleField::rfFacialArea, false, 2, 0},
        {QT_TR_NOOP("Head size"), TRuleField::rfHeadSize, true, 2, 2},
        {QT_TR_NOOP("Number of photos"), TRuleField::rfNumberOfPhotos, false, 3, 0},
    };
    for (const Row& row : rows) {
        caption(tr(row.text), row.row, row.column);
        grid->addWidget(MakeField(row.field, page, row.delayed), row.row, row.column + 1);
    }
    // Caption columns 0 and 2 take the spare width, and the empty row 4 takes the spare height, so
    // the rows stay packed at the top.
    grid->setColumnStretch(0, 1);
    grid->setColumnStretch(2, 1);
    grid->setRowStretch(4, 1);
    FieldPanel(TRuleField::rfNumberOfPhotos)->Edit()->SetWholeNumbers(true);
    return page;
}

QWidget* TIDManagementForm::BuildAdvancedPage()
{
    auto* page = new QWidget;
    auto* grid = new QGridLayout(page);
    grid->setContentsMargins(0, 4, 0, 0);
    grid->setHorizontalSpacing(8);
    grid->setVerticalSpacing(10);
    const auto wrapped = [&](const QString& text) {
        QLabel* label = Caption(text, page);
        label->setWordWrap(true);
        return label;
    };
    int row = 0;
    // Each row holds a picture check button, its caption, and From and To fields in columns 3 and
    // 5 with an optional unit suffix. The row counter advances after each row.
    const auto checkRow = [&](TSmartButton*& button, const QString& text, TRuleField from, TRuleField to,
                              const QString& suffix) {
        button = NewPictureCheckButton(page);
        button->setToolTip(text);
        grid->addWidget(button, row, 0);
        grid->addWidget(wrapped(text), row, 1);
        grid->addWidget(wrapped(tr("From")), row, 2);
        grid->addWidget(MakeField(from, page, false, suffix), row, 3);
        grid->addWidget(wrapped(tr("To")), row, 4);
        grid->addWidget(MakeField(to, page, false, suffix), row, 5);
        ++row;
    };
    checkRow(CheckFacialAreaCB, tr("Check facial area"), TRuleField::rfFacialAreaFrom, TRuleField::rfFacialAreaTo,
             QStringLiteral("%"));
    checkRow(CheckEyesDistanceCB, tr("Check eyes distance"), TRuleField::rfEyeDistanceFrom,
             TRuleField::rfEyeDistanceTo, QString());
    // The facial area range takes whole percent values, and its upper end is capped at 100. The
    // eye distance fields get no such setting here.
    FieldPanel(TRuleField::rfFacialAreaFrom)->Edit()->SetWholeNumbers(true);
    FieldPanel(TRuleField::rfFacialAreaTo)->Edit()->SetWholeNumbers(true);
    FieldPanel(TRuleField::rfFacialAreaTo)->Edit()->SetMaximum(100);

    // The caption and the memo each span all 7 columns under the check rows.
    grid->addWidget(wrapped(tr("Important requirements")), row++, 0, 1, 7);
    RequirementsMemo = new QPlainTextEdit(page);
    RequirementsMemo->setFixedHeight(82);
    RequirementsMemo->setFont(KitFontPx(TKitFace::kfSemilight, 14));
    grid->addWidget(RequirementsMemo, row++, 0, 1, 7);
    grid->setColumnStretch(1, 1);
    grid->setColumnStretch(6, 1);
    // The row after the memo takes the spare height, keeping everything at the top.
    grid->setRowStretch(row, 1);
    return page;
}

QWidget* TIDManagementForm::BuildBottomPanel()
{
    QWidget* panel = Panel(kBottomColour, this);
    SelectionIDPanel = new QWidget(panel);
    // The panel sits at x 639 in the fixed 939 width. Buttons at x 0 and x 145 use 130 + 15 + 130
    // = 275 of its 290 pixels.
    SelectionIDPanel->setGeometry(kFormWidth - 300, 16, 290, 38);
    CancelBtn = BarButton(tr("Cancel"), SelectionIDPanel);
    CancelBtn->move(0, 0);
    SelectIDBtn = BarButton(tr("Select"), SelectionIDPanel);
    SelectIDBtn->move(145, 0);

    // The edit pair takes the same place and starts hidden, so Cancel and Select show at first.
    EditIDPanel = new QWidget(panel);
    EditIDPanel->setGeometry(kFormWidth - 300, 16, 290, 38);
    Cancel2Btn = BarButton(tr("Cancel"), EditIDPanel);
    Cancel2Btn->move(0, 0);
    SaveBtn = BarButton(tr("Save"), EditIDPanel);
    SaveBtn->move(145, 0);
    EditIDPanel->hide();
    return panel;
}

TNumberFieldPanel* TIDManagementForm::MakeField(TRuleField field, QWidget* parent, bool delayed, const QString& suffix)
{
    // Each field has one slot in FFields, indexed by its TRuleField. Calling this again for the
    // same field overwrites the slot.
    TNumberField& slot = FFields[size_t(field)];
    slot.Panel = new TNumberFieldPanel(parent, suffix);
    slot.Delayed = delayed;
    // The timer is parented to the form. While it runs, the field's typed value is pending:
    // FieldKeyUp starts it, and ShowField leaves such a field untouched.
    slot.Pending = new QTimer(this);
    slot.Pending->setSingleShot(true);
    slot.Pending->setInterval(kDigitDelayMs);
    slot.Pending->setTimerType(Qt::PreciseTimer); // a coarse timer may fire 5 % early
    return slot.Panel;
}
