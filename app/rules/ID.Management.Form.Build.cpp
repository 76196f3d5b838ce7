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
#include <QStackedWidget>
#include <QTableWidget>
#include <QTimer>

namespace {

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
constexpr int kMiddleHeight = kFormHeight - kTitleHeight - kBottomHeight;

QWidget* Panel(TColor colour, QWidget* parent)
{
    auto* panel = new QWidget(parent);
    SetKitBackground(panel, colour);
    return panel;
}

QLabel* Caption(const QString& text, QWidget* parent, int pixelSize = 15, TKitFace face = TKitFace::kfSemilight)
{
    QLabel* label = NewKitCaption(text, parent, KitFontPx(face, pixelSize), kLabelColour);
    label->setTextFormat(Qt::PlainText);
    return label;
}

QPixmap NewPixmap(const QSize& size)
{
    const qreal ratio = qApp ? qApp->devicePixelRatio() : 1.0;
    QPixmap pixmap(size * ratio);
    pixmap.setDevicePixelRatio(ratio);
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
        painter.drawLine(QPointF(11, 21), QPointF(20, 12));
        painter.setPen(QPen(Qt::white, 1.5));
        painter.drawLine(QPointF(9.5, 22.5), QPointF(13, 22.5));
        painter.setPen(QPen(Qt::white, 3, Qt::SolidLine, Qt::RoundCap));
        painter.drawPoint(QPointF(22, 10));
        break;
    }
    return pixmap;
}

TSmartButton* IconButton(Glyph glyph, QWidget* parent)
{
    auto* button = new TSmartButton(parent);
    button->SetPictureIdle(IconPicture(glyph, kGreen));
    button->SetPictureUp(IconPicture(glyph, kLightGreen));
    button->SetPictureDown(IconPicture(glyph, kDarkGreen));
    button->SetPictureDisabled(IconPicture(glyph, kSilver));
    return button;
}

// A tab of the settings header: its caption on the header's grey, white on
// green when it is the tab shown.
QPixmap TabPicture(const QString& text, TColor fill, TColor textColour)
{
    const QSize size(110, 28);
    QPixmap pixmap = NewPixmap(size);
    QPainter painter(&pixmap);
    painter.setRenderHint(QPainter::Antialiasing);
    QPainterPath shape;
    shape.addRoundedRect(QRectF(0.5, 0.5, size.width() - 1, size.height() - 1), 3, 3);
    painter.fillPath(shape, TColorToQColor(fill));
    painter.setPen(TColorToQColor(textColour));
    painter.setFont(KitFontPx(TKitFace::kfSemilight, 15));
    painter.drawText(QRect(QPoint(0, 0), size), Qt::AlignCenter, text);
    return pixmap;
}

TSmartButton* TabButton(const QString& text, int tag, QWidget* parent)
{
    auto* button = new TSmartButton(parent);
    button->SetStyle(TButtonStyle::bsCheck);
    button->SetPictureIdle(TabPicture(text, kTabColour, kLabelColour));
    button->SetPictureUp(TabPicture(text, 0xCACACA, kLabelColour));
    button->SetPictureDown(TabPicture(text, kGreen, 0xFFFFFF));
    button->SetPictureUpUsedDown(TabPicture(text, kLightGreen, 0xFFFFFF));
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
    painter.drawPolygon(QPolygonF{{47, 0}, {63, 0}, {55, 9}});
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
    setWindowFlags(Qt::Dialog | Qt::FramelessWindowHint);
    setFixedSize(kFormWidth, kFormHeight);
    SetKitBackground(this, kCentreColour);

    NoIDAvailableLabel = Caption(tr("No IDs available for this country"), this, 21);
    NoIDAvailableLabel->setAlignment(Qt::AlignCenter);
    NoIDAvailableLabel->setGeometry(kLeftWidth, kTitleHeight, kFormWidth - kLeftWidth, kMiddleHeight);

    TitleBarPanel = Panel(kGreen, this);
    TitleBarPanel->setGeometry(0, 0, kFormWidth, kTitleHeight);
    XBtn = new TSmartButton(TitleBarPanel);
    XBtn->SetPictureIdle(KitPicture(QStringLiteral("close-idle"), QSize(41, 40)));
    XBtn->SetPictureUp(KitPicture(QStringLiteral("close-up"), QSize(41, 40)));
    XBtn->SetPictureDown(KitPicture(QStringLiteral("close-down"), QSize(41, 40)));
    XBtn->SetModalResult(mrCancel);
    XBtn->move(kFormWidth - 41, 0);

    LeftPanel = BuildLeftPanel();
    LeftPanel->setGeometry(0, kTitleHeight, kLeftWidth, kMiddleHeight);
    CenterPanel = BuildCenterPanel();
    CenterPanel->setGeometry(kLeftWidth, kTitleHeight, kFormWidth - kLeftWidth, kMiddleHeight);
    BottomPanel = BuildBottomPanel();
    BottomPanel->setGeometry(0, kFormHeight - kBottomHeight, kFormWidth, kBottomHeight);
}

QWidget* TIDManagementForm::BuildLeftPanel()
{
    QWidget* panel = Panel(kLeftColour, this);
    Caption(tr("Available Countries / Area"), panel)->setGeometry(12, 10, 220, 22);
    CountriesCB = Combo(panel, QRect(12, 36, 217, 30));
    Caption(tr("Available IDs for the Country"), panel)->setGeometry(12, 80, 220, 22);

    IDAvailableGrid = new QTableWidget(0, 2, panel);
    IDAvailableGrid->setGeometry(10, 106, 222, kMiddleHeight - 106 - 52);
    IDAvailableGrid->setHorizontalHeaderLabels({tr("ID"), tr(" Name")});
    IDAvailableGrid->setColumnHidden(0, true);
    IDAvailableGrid->setColumnWidth(1, 222);
    IDAvailableGrid->horizontalHeader()->setStretchLastSection(true);
    IDAvailableGrid->horizontalHeader()->hide();
    IDAvailableGrid->verticalHeader()->hide();
    IDAvailableGrid->verticalHeader()->setDefaultSectionSize(34);
    IDAvailableGrid->setEditTriggers(QAbstractItemView::NoEditTriggers);
    IDAvailableGrid->setSelectionBehavior(QAbstractItemView::SelectRows);
    IDAvailableGrid->setSelectionMode(QAbstractItemView::SingleSelection);
    IDAvailableGrid->setFont(KitFontPx(TKitFace::kfSemilight, 15));
    IDAvailableGrid->setGridStyle(Qt::SolidLine);
    IDAvailableGrid->setStyleSheet(QStringLiteral("QTableWidget { background: white; gridline-color: white; border: none; color: #235A50; }"));
    QPalette colours = IDAvailableGrid->palette();
    for (auto group : {QPalette::Active, QPalette::Inactive}) {
        colours.setColor(group, QPalette::Highlight, TColorToQColor(kGreen));
        colours.setColor(group, QPalette::HighlightedText, Qt::white);
    }
    IDAvailableGrid->setPalette(colours);

    IdMenuPanel = Panel(kLeftColour, panel);
    IdMenuPanel->setGeometry(0, kMiddleHeight - 46, kLeftWidth, 46);
    AddIDCardBtn = IconButton(Glyph::Add, IdMenuPanel);
    AddIDCardBtn->move(12, 7);
    EditIDBtn = IconButton(Glyph::Edit, IdMenuPanel);
    EditIDBtn->move(52, 7);
    DelIdCardBtn = IconButton(Glyph::Delete, IdMenuPanel);
    DelIdCardBtn->move(kLeftWidth - 44, 7);
    return panel;
}

QWidget* TIDManagementForm::BuildCenterPanel()
{
    QWidget* panel = Panel(kCentreColour, this);
    CountryNameLabel = Caption(QString(), panel, 20, TKitFace::kfLight);
    CountryNameLabel->setGeometry(20, 8, 300, 30);
    IDInformationLabel = Caption(tr("- ID Information"), panel, 20, TKitFace::kfLight);
    IDInformationLabel->setGeometry(20, 8, 400, 30);

    PreviewIDFrame = new TIDFrame(panel);
    PreviewIDFrame->setGeometry(20, 46, 156, 165);

    const int labelX = 196;
    const int fieldX = 330;
    Caption(tr("Name"), panel)->setGeometry(labelX, 46, 130, 30);
    NameEdit = TextEdit(panel, QRect(fieldX, 46, 340, 30));
    Caption(tr("Background info"), panel)->setGeometry(labelX, 82, 130, 30);
    BackgroundInfoEdit = TextEdit(panel, QRect(fieldX, 82, 340, 30));
    Caption(tr("ID Type"), panel)->setGeometry(labelX, 118, 130, 30);
    IDTypeCB = Combo(panel, QRect(fieldX, 118, 200, 30));
    Caption(tr("Unit of measure"), panel)->setGeometry(labelX, 154, 130, 30);
    UoMCB = Combo(panel, QRect(fieldX, 154, 120, 30));
    UoMCB->addItems({tr("mm"), tr("inches"), tr("pixel")});
    Caption(tr("Width"), panel)->setGeometry(labelX, 190, 130, 30);
    MakeField(TRuleField::rfWidth, panel, false)->move(fieldX, 190);
    Caption(tr("Height"), panel)->setGeometry(fieldX + 110, 190, 70, 30);
    MakeField(TRuleField::rfHeight, panel, true)->move(fieldX + 180, 190);

    QWidget* tabs = Panel(kTabColour, panel);
    tabs->setGeometry(0, 226, kFormWidth - kLeftWidth, kMiddleHeight - 226);
    const QStringList captions{tr("Main"), tr("Corners"), tr("Advanced"), tr("Prices")};
    for (int i = 0; i < 4; ++i) {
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
    TabBtns[2]->move(140, 8);
    TabMarkers[2]->move(140, 36);

    StatePageControl = new QStackedWidget(tabs);
    StatePageControl->setGeometry(20, 50, kFormWidth - kLeftWidth - 40, kMiddleHeight - 226 - 58);
    StatePageControl->addWidget(BuildMainPage());
    StatePageControl->addWidget(new QWidget);
    StatePageControl->addWidget(BuildAdvancedPage());
    StatePageControl->addWidget(new QWidget);
    return panel;
}

QWidget* TIDManagementForm::BuildMainPage()
{
    auto* page = new QWidget;
    Caption(tr("Face detection method"), page)->setGeometry(0, 4, 170, 30);
    FaceDetectionMethodCB = Combo(page, QRect(180, 4, 230, 30));
    FaceDetectionMethodCB->addItems({tr("Two points - based"), tr("Trhee points - based")});
    Caption(tr("Paper finishing"), page)->hide();
    PaperFinishingCB = Combo(page, QRect(430, 4, 200, 30));
    PaperFinishingCB->hide();

    struct Row {
        const char* text;
        TRuleField field;
        bool delayed;
        QPoint at;
    };
    const Row rows[] = {
        {"Top margin", TRuleField::rfTopMargin, true, {0, 46}},
        {"Bottom margin", TRuleField::rfBottomMargin, true, {330, 46}},
        {"Facial area", TRuleField::rfFacialArea, false, {0, 86}},
        {"Head size", TRuleField::rfHeadSize, true, {330, 86}},
        {"Number of photos", TRuleField::rfNumberOfPhotos, false, {0, 126}},
    };
    for (const Row& row : rows) {
        Caption(tr(row.text), page)->setGeometry(row.at.x(), row.at.y(), 170, 30);
        MakeField(row.field, page, row.delayed)->move(row.at.x() + 180, row.at.y());
    }
    FieldPanel(TRuleField::rfNumberOfPhotos)->Edit()->SetWholeNumbers(true);
    return page;
}

QWidget* TIDManagementForm::BuildAdvancedPage()
{
    auto* page = new QWidget;
    const auto checkRow = [&](TSmartButton*& button, const QString& text, int y, TRuleField from, TRuleField to,
                              const QString& suffix) {
        button = NewPictureCheckButton(page);
        button->move(0, y);
        Caption(text, page)->setGeometry(26, y, 170, 30);
        Caption(tr("From"), page)->setGeometry(200, y, 50, 30);
        MakeField(from, page, false, suffix)->move(250, y);
        Caption(tr("To"), page)->setGeometry(360, y, 30, 30);
        MakeField(to, page, false, suffix)->move(395, y);
    };
    checkRow(CheckFacialAreaCB, tr("Check facial area"), 4, TRuleField::rfFacialAreaFrom, TRuleField::rfFacialAreaTo,
             QStringLiteral("%"));
    checkRow(CheckEyesDistanceCB, tr("Check eyes distance"), 44, TRuleField::rfEyeDistanceFrom,
             TRuleField::rfEyeDistanceTo, QString());
    FieldPanel(TRuleField::rfFacialAreaFrom)->Edit()->SetWholeNumbers(true);
    FieldPanel(TRuleField::rfFacialAreaTo)->Edit()->SetWholeNumbers(true);
    FieldPanel(TRuleField::rfFacialAreaTo)->Edit()->SetMaximum(100);

    Caption(tr("Important requirements"), page)->setGeometry(0, 84, 250, 26);
    RequirementsMemo = new QPlainTextEdit(page);
    RequirementsMemo->setGeometry(0, 110, 650, 82);
    RequirementsMemo->setFont(KitFontPx(TKitFace::kfSemilight, 14));
    return page;
}

QWidget* TIDManagementForm::BuildBottomPanel()
{
    QWidget* panel = Panel(kBottomColour, this);
    SelectionIDPanel = new QWidget(panel);
    SelectionIDPanel->setGeometry(kFormWidth - 300, 16, 290, 38);
    CancelBtn = BarButton(tr("Cancel"), SelectionIDPanel);
    CancelBtn->move(0, 0);
    SelectIDBtn = BarButton(tr("Select"), SelectionIDPanel);
    SelectIDBtn->move(145, 0);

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
    TNumberField& slot = FFields[size_t(field)];
    slot.Panel = new TNumberFieldPanel(parent, suffix);
    slot.Delayed = delayed;
    slot.Pending = new QTimer(this);
    slot.Pending->setSingleShot(true);
    slot.Pending->setInterval(kDigitDelayMs);
    slot.Pending->setTimerType(Qt::PreciseTimer); // a coarse timer may fire 5 % early
    return slot.Panel;
}
