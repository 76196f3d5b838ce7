/*
 * Builds the crop step's side column as a stack of pages: the finished-crop page (a sample, colour
 * legend, fine-rotation row and measures), one wizard page for each manual crop step from
 * csRotation to csRighFace, and a blank page for csNone. The stack's indices must match
 * TCropState's ordinals, because ShowPage selects pages by EnumToOrd. The pages are built lazily
 * by EnsurePages. Until then, the rule flags and the measures that the crop view reports through
 * its callbacks are cached in members and replayed once the widgets exist. The magnifier is moved
 * between the two iris pages, and a self-rescheduling timer drives the held-down rotation arrows.
 */
#include "app/workarea/Brisolt.CropPage.h"

#include "app/workarea/Brisolt.CropWizard.h"
#include "app/workarea/Brisolt.PageHost.h"
#include "engine/crop/ID.Frame.Portrait.h"
#include "engine/crop/ID.Frame.h"
#include "engine/crop/ID.Module.h"
#include "kit/Brisolt.Lang.h"
#include "kit/Corvadine.Dialogs.h"
#include "kit/Corvadine.Interceptors.h"
#include "kit/ErrorBoundary.h"
#include "kit/KitShared.h"
#include "kit/PageParts.h"
#include "kit/SmartButton.h"
#include "platform/views/LayerView.h"

#include <QEvent>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPainter>
#include <QScrollArea>
#include <QStackedWidget>
#include <QTimer>
#include <QVBoxLayout>

namespace {

using CS = TCropState;
using FS = TIDFrameState;

// Wizard texts ($00BBGGRR colours of the page).
constexpr TColor kWizardPageColor = 0xC9C9C9;
constexpr TColor kWizardHeaderColor = 0x515151;
// The wizard's Back, Next and Rotate buttons.
constexpr QSize kWizardButtonSize(110, 36);
constexpr int kWizardButtonPx = 15;
// Magnifier: 239 x 182 pixels on silver.
constexpr QSize kMagnifierSize(239, 182);
// Background of the magnifier, set once in the constructor.
constexpr TColor kSilver = 0xC0C0C0;
// The sample of the finished crop.
constexpr int kCroppedPreviewSide = 155;
// The legend's sample colours.
constexpr TColor kHeadAndChinColor = 0x0000FF;
// The first and third of these colours are also used by WizardExample: the head-and-chin colour
// for the iris crosses and the top and bottom lines, and the face-sides colour for the side lines.
constexpr TColor kEyesColor = 0x00BF36;
constexpr TColor kFaceSidesColor = 0xA34D00;
constexpr TColor kHorizCenterColor = 0x00E4FF;

// Runs a handler when the watched widget loses the focus.
class FocusOutWatcher : public QObject {
public:
    // The parent given here owns the watcher; in BuildRotationRow that parent is the watched edit
    // itself, so the watcher goes when the edit does.
    FocusOutWatcher(QObject* parent, std::function<void()> onFocusOut)
        : QObject(parent), m_onFocusOut(std::move(onFocusOut))
    {
    }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        // The handler runs through RunGuarded, and the base eventFilter's result is returned, so
        // the focus-out still reaches the edit as usual.
        if (event->type() == QEvent::FocusOut)
            RunGuarded(m_onFocusOut);
        return QObject::eventFilter(watched, event);
    }

private:
    std::function<void()> m_onFocusOut;
};

// The page texts of the manual crop: title and instruction.
struct TWizardPageText {
    // These are untranslated source texts marked with QT_TRANSLATE_NOOP under the TCropPage
    // context; BuildWizardPage translates them with tr when it builds each page.
    const char* Title;
    const char* Instruction;
};

// Indexed by EnumToOrd(page) - 1, so entry 0 is csRotation and the order must follow the enum up
// to csRighFace: one entry for each of the seven wizard pages.
const TWizardPageText kWizardTexts[] = {
    {QT_TRANSLATE_NOOP("TCropPage", "Rotate/Straighten Photo"),
     QT_TRANSLATE_NOOP("TCropPage", "Press on \"Rotate\" button to rotate the photo until she looks like the "
                                        "picture below. Press \"next\" button to continue.")},
    {QT_TRANSLATE_NOOP("TCropPage", "Select the left iris center"),
     QT_TRANSLATE_NOOP("TCropPage", "Move the mouse around the left liris center. When it's centered click on "
                                        "left button of the mouse.")},
    {QT_TRANSLATE_NOOP("TCropPage", "Select the right iris center"),
     QT_TRANSLATE_NOOP("TCropPage", "Move the mouse around the right iris center. When it's centered click on "
                                        "left button of the mouse.")},
    {QT_TRANSLATE_NOOP("TCropPage", "Select the top of the head"),
     QT_TRANSLATE_NOOP("TCropPage",
                       "Move the mouse on the top of the head and then click on left button of the mouse.")},
    {QT_TRANSLATE_NOOP("TCropPage", "Select the bottom of the chin"),
     QT_TRANSLATE_NOOP("TCropPage",
                       "Move the mouse on the bottom of the chin and then click on left button of the mouse.")},
    {QT_TRANSLATE_NOOP("TCropPage", "Select the left side of the head"),
     QT_TRANSLATE_NOOP("TCropPage",
                       "Move the mouse on the left side of the head and then click on left button of the mouse.")},
    {QT_TRANSLATE_NOOP("TCropPage", "Select the right side of the head"),
     QT_TRANSLATE_NOOP("TCropPage",
                       "Move the mouse on the right side of the head and then click on left button of the mouse.")},
};

// The example of a wizard page: the sample portrait upright, with the point
// or line that the page asks for marked in the legend's colour.
QPixmap WizardExample(TCropState page)
{
    // The sample is converted to a 32-bit RGB image before the painter opens on it, so the marks
    // are drawn on a known format whatever DrawSamplePortrait returns.
    QImage example = DrawSamplePortrait().convertToFormat(QImage::Format_RGB32);
    QPainter painter(&example);
    painter.setRenderHint(QPainter::Antialiasing);
    // Draws a 2-pixel dashed line in the given colour; the callers draw it across the full width
    // or height of the sample.
    const auto line = [&](TColor colour, QLineF at) {
        painter.setPen(QPen(TColorToQColor(colour), 2, Qt::DashLine));
        painter.drawLine(at);
    };
    // A plus sign 28 pixels across, centred on the given point and always in the head-and-chin
    // colour.
    const auto cross = [&](QPointF at) {
        painter.setPen(QPen(TColorToQColor(kHeadAndChinColor), 1.5));
        painter.drawLine(at - QPointF(14, 0), at + QPointF(14, 0));
        painter.drawLine(at - QPointF(0, 14), at + QPointF(0, 14));
    };
    const int width = example.width();
    const int height = example.height();
    // The coordinates are fixed pixel positions on the sample portrait; for example, csHeadTop
    // draws a line at y = 52 from x = 0 to the image's width. Rotation and the other states fall
    // to default and get the plain sample.
    switch (page) {
    case TCropState::csLeftEye: cross({106, 140}); break;
    case TCropState::csRightEye: cross({150, 140}); break;
    case TCropState::csHeadTop: line(kHeadAndChinColor, QLineF(0, 52, width, 52)); break;
    case TCropState::csHeadBottom: line(kHeadAndChinColor, QLineF(0, 215, width, 215)); break;
    case TCropState::csLeftFace: line(kFaceSidesColor, QLineF(75, 0, 75, height)); break;
    case TCropState::csRighFace: line(kFaceSidesColor, QLineF(180, 0, 180, height)); break;
    default: break;
    }
    // The painter is ended before the image is converted, so every mark is in the pixmap.
    painter.end();
    return QPixmap::fromImage(example);
}

} // namespace

// ---- Building the page ----

TCropPage::TCropPage(TBrisoltPageHost& host, QWidget* column, TIDFrame& view)
    : QWidget(column), FHost(host), FView(view)
{
    setObjectName(QStringLiteral("CropPage"));
    // The column gets a new, margin-free layout that holds only this page, so the page fills the
    // whole column.
    auto* columnFill = new QVBoxLayout(column);
    columnFill->setContentsMargins(0, 0, 0, 0);
    columnFill->addWidget(this);
    auto* fill = new QVBoxLayout(this);
    fill->setContentsMargins(0, 0, 0, 0);
    // On a low screen the wizard's pages scroll rather than squeezing.
    auto* scroller = new QScrollArea(this);
    scroller->setObjectName(QStringLiteral("CropScrollBox"));
    scroller->setFrameShape(QFrame::NoFrame);
    // What cannot narrow in a narrow column scrolls sideways rather than being cut.
    scroller->setHorizontalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    // With widgetResizable set, the stack follows the viewport's size and scrolls only when its
    // minimum size is larger than the viewport.
    scroller->setWidgetResizable(true);
    scroller->viewport()->setAutoFillBackground(false);
    CropWizardPC = new QStackedWidget(scroller);
    CropWizardPC->setObjectName(QStringLiteral("CropWizardPC"));
    scroller->setWidget(CropWizardPC);
    fill->addWidget(scroller);

    // The magnifier starts as a hidden child of the page; PlaceMagnifier later moves it into an
    // iris page's panel and shows it.
    FMagnifyIEView = new platform::LayerView(this);
    FMagnifyIEView->setObjectName(QStringLiteral("MagnifyIEView"));
    FMagnifyIEView->setFixedSize(kMagnifierSize);
    FMagnifyIEView->setBackgroundColor(TColorToQColor(kSilver));
    FMagnifyIEView->hide();

    // StartRepeat sets kRepeatFirstInterval before every start, and RepeatTimerTimer sets each
    // later interval, so the interval set here is replaced before the timer runs.
    FRepeatTimer = new QTimer(this);
    FRepeatTimer->setInterval(500);
    FRepeatTimer->setSingleShot(false);
    connect(FRepeatTimer, &QTimer::timeout, this, Guarded([this] { RepeatTimerTimer(); }));

    // Each callback caches its values before updating any label, so measures that arrive before
    // the pages exist are shown by EnsurePages.
    FView.OnFacialAreaChange = [this](qint32 area, bool ok) { OnFacialAreaChange(area, ok); };
    FView.OnHeadSizeChange = [this](double size, qint32 percent) { OnHeadSizeChange(size, percent); };
    FView.OnEyesDistanceChange = [this](double distance) { OnEyesDistanceChange(distance); };
    // The magnifier is handed to the crop view's module only if that module exists when this page
    // is built.
    if (FView.IDModule())
        FView.IDModule()->SetMagnifyImageView(FMagnifyIEView);
    // The magnifier shows the module's square under the crop page's own
    // dotted cross-hair, which takes the place of the module's mark.
    FMagnifyIEView->overlayPainter = [this](QPainter& canvas) { MagnifyIEViewDrawBackBuffer(canvas); };
}

TCropPage::~TCropPage()
{
    // Stops the repeat so no tick runs while the page is being torn down.
    FRepeatTimer->stop();
}

// The pages are built when the crop step first shows or one of them is asked
// for: at start the work area shows another step. What reached the page before
// (the rule, the crop view's measures) is shown on them then.
void TCropPage::EnsurePages()
{
    // CroppedTS is created first in BuildCroppedPage, so a non-null value means every page has
    // been built.
    if (CroppedTS)
        return;
    // The order of these steps sets the stack indices: the finished-crop page takes index 0, the
    // wizard pages follow in enum order, and the blank page comes last at csNone's position.
    BuildCroppedPage();
    for (int page = EnumToOrd(CS::csRotation); page <= EnumToOrd(CS::csRighFace); ++page)
        BuildWizardPage(OrdToEnum<CS>(page));
    // The none state shows no page.
    auto* blank = new QWidget(CropWizardPC);
    blank->setObjectName(QStringLiteral("NoCropPageTS"));
    CropWizardPC->addWidget(blank);
    // Replays the page last asked for through ShowPage.
    if (FShownState)
        CropWizardPC->setCurrentIndex(EnumToOrd(*FShownState));
    // Replays what arrived before the pages existed. Both rule replays read FHost.CurrentRule()
    // now, not the rule that was passed earlier.
    ColourCropLegend();
    if (FLegendRuleGiven)
        ShowLegendFor(FHost.CurrentRule());
    if (FPreviewRuleGiven)
        ApplyRuleToPreview(FHost.CurrentRule());
    if (FFacialArea)
        OnFacialAreaChange(FFacialArea->first, FFacialArea->second);
    if (FHeadSize)
        OnHeadSizeChange(FHeadSize->first, FHeadSize->second);
    if (FEyesDistance)
        OnEyesDistanceChange(*FEyesDistance);
}

void TCropPage::showEvent(QShowEvent* event)
{
    EnsurePages();
    QWidget::showEvent(event);
}

TIDFrame* TCropPage::CroppedPreviewIDFrame()
{
    // Builds the pages first, so the caller gets the preview frame and not a null pointer.
    EnsurePages();
    return FCroppedPreviewIDFrame;
}

void TCropPage::ShowPage(TCropState Value)
{
    // The state is recorded even before the pages exist, so EnsurePages can select the page later.
    FShownState = Value;
    // The blank page shows nothing: no reason to build the others for it.
    if (Value == CS::csNone && !CroppedTS)
        return;
    EnsurePages();
    CropWizardPC->setCurrentIndex(EnumToOrd(Value));
    const TIDInformation& rule = FHost.CurrentRule();
    switch (Value) {
    // The preview gets the current rule, is put in its preview state and has its mask rebuilt
    // before it is fitted, and the angle edit is refreshed from the crop view.
    case CS::csCropped:
        FCroppedPreviewIDFrame->IDModule()->SetIDInformation(rule);
        FCroppedPreviewIDFrame->SetState(FS::idfsPreview);
        FCroppedPreviewIDFrame->IDModule()->UpdateMask();
        FCroppedPreviewIDFrame->ImageEnVect1->fit();
        RefreshAngleEdit();
        break;
    case CS::csNone:
        break;
    default:
        // Only the left-iris page pulls in the magnifier here; PlaceMagnifierFor moves it to the
        // right-iris panel when the view enters idfsRightEyeSel.
        if (Value == CS::csLeftEye)
            PlaceMagnifier(Step1MagnifyPanel);
        // StepLabel is indexed by ordinal minus one, so csRotation uses slot 0 and csRighFace uses
        // slot 6; the caption depends on the rule's CheckFacialArea.
        StepLabel[size_t(EnumToOrd(Value) - 1)]->setText(CropWizardStepCaption(Value, rule.CheckFacialArea));
        break;
    }
}

void TCropPage::PlaceMagnifierFor(TIDFrameState ViewState)
{
    // The iris pages that hold the magnifier exist once one of them was shown.
    if (!CroppedTS)
        return;
    // View states other than the two iris selections leave the magnifier where it is.
    if (ViewState == FS::idfsLeftEyeSel)
        PlaceMagnifier(Step1MagnifyPanel);
    else if (ViewState == FS::idfsRightEyeSel)
        PlaceMagnifier(Step2MagnifyPanel);
}

void TCropPage::ShowLegendFor(const TIDInformation& rule)
{
    // The flag is set even when the legend is not built yet, so EnsurePages applies the current
    // rule later.
    FLegendRuleGiven = true;
    if (FacialAreaLegendPanel)
        FacialAreaLegendPanel->setVisible(rule.CheckFacialArea);
}

void TCropPage::ApplyRuleToPreview(const TIDInformation& rule)
{
    // As with the legend, the flag is kept so EnsurePages can apply the rule to the preview once
    // it exists.
    FPreviewRuleGiven = true;
    if (!FCroppedPreviewIDFrame)
        return;
    FCroppedPreviewIDFrame->IDModule()->SetIDInformation(rule);
    FCroppedPreviewIDFrame->IDModule()->UpdateMask();
}

void TCropPage::BuildCroppedPage()
{
    CroppedTS = new QWidget(CropWizardPC);
    CroppedTS->setObjectName(QStringLiteral("CroppedTS"));
    SetKitBackground(CroppedTS, kWizardPageColor);
    auto* column = new QVBoxLayout(CroppedTS);
    column->setContentsMargins(16, 12, 16, 12);
    column->setSpacing(8);

    column->addWidget(Label(tr("Photo sample"), CroppedTS, 16, TKitFace::kfSemibold));
    FCroppedPreviewIDFrame = new TIDFrame(CroppedTS);
    FCroppedPreviewIDFrame->setObjectName(QStringLiteral("CroppedPreviewIDFrame"));
    // The sample of the crop is a fixed square, kCroppedPreviewSide pixels on each side.
    FCroppedPreviewIDFrame->setFixedSize(kCroppedPreviewSide, kCroppedPreviewSide);
    FCroppedPreviewIDFrame->SetColor(kWizardPageColor);
    column->addWidget(FCroppedPreviewIDFrame, 0, Qt::AlignHCenter);

    column->addWidget(BuildCropLegend());
    column->addWidget(BuildRotationRow());
    column->addWidget(BuildMeasuresRow());
    column->addStretch(1);
    // Added when whole: a page added to the shown stack shows with its contents.
    CropWizardPC->addWidget(CroppedTS);
}

// Each legend row is a 24 x 4 colour strip next to a wrapping caption. ColourCropLegend colours
// the strips after they are built.
QWidget* TCropPage::BuildCropLegend()
{
    auto* legend = new QWidget(CroppedTS);
    auto* rows = new QVBoxLayout(legend);
    rows->setContentsMargins(0, 0, 0, 0);
    rows->setSpacing(2);
    // Writes the new strip into the member passed by reference and returns the whole row.
    const auto row = [&](QWidget*& shape, const QString& text, const char* name) {
        auto* line = new QWidget(legend);
        auto* cells = new QHBoxLayout(line);
        cells->setContentsMargins(0, 0, 0, 0);
        shape = new QWidget(line);
        shape->setObjectName(QLatin1String(name));
        shape->setFixedSize(24, 4);
        cells->addWidget(shape);
        cells->addSpacing(8);
        QLabel* caption = Label(text, line, 13);
        caption->setWordWrap(true);
        cells->addWidget(caption, 1);
        rows->addWidget(line);
        return line;
    };
    row(HeadAndChinColorShape, tr("Tip of the chin / Top of the head"), "HeadAndChinColorShape");
    row(EyesColorShape, tr("Eyes"), "EyesColorShape");
    row(HorizCenterColorShape, tr("Horizontal face center"), "HorizCenterColorShape");
    // The face-sides row is kept as FacialAreaLegendPanel so ShowLegendFor can hide it when the
    // rule does not check the facial area.
    FacialAreaLegendPanel = row(FaceSidesShape, tr("Left / Right sides of the face"), "FaceSidesShape");
    FacialAreaLegendPanel->setObjectName(QStringLiteral("FacialAreaLegendPanel"));
    return legend;
}

QWidget* TCropPage::BuildRotationRow()
{
    auto* rotation = new QWidget(CroppedTS);
    auto* cells = new QHBoxLayout(rotation);
    cells->setContentsMargins(0, 6, 0, 0);
    QLabel* caption = Label(tr("image rotation degrees"), rotation, 13);
    caption->setWordWrap(true);
    cells->addWidget(caption, 1);
    AngleDwnBtn = new TButton(QStringLiteral("\u25BC"), rotation);
    AngleUpBtn = new TButton(QStringLiteral("\u25B2"), rotation);
    AngleDwnBtn->setObjectName(QStringLiteral("AngleDwnBtn"));
    AngleUpBtn->setObjectName(QStringLiteral("AngleUpBtn"));
    // The edit starts at the text for angle 0; RefreshAngleEdit replaces it with the crop view's
    // angle.
    ImgRotationAngleEdit = new QLineEdit(ShownRotationAngle(0), rotation);
    ImgRotationAngleEdit->setObjectName(QStringLiteral("ImgRotationAngleEdit"));
    ImgRotationAngleEdit->setAlignment(Qt::AlignCenter);
    ImgRotationAngleEdit->setFixedSize(64, 28);
    cells->addWidget(ImgRotationAngleEdit);
    // AngleUpBtn turns clockwise (tag -1): the shown angle rises.
    for (auto [button, tag] : {std::pair{AngleUpBtn, -1}, std::pair{AngleDwnBtn, 1}}) {
        button->setFixedSize(28, 28);
        // Repeating comes from FRepeatTimer, not from the button's own auto-repeat.
        button->setAutoRepeat(false);
        connect(button, &QPushButton::pressed, this, Guarded([this, tag] { AngleMouseDown(tag); }));
        connect(button, &QPushButton::released, this, Guarded([this] { AngleMouseUp(); }));
        connect(button, &QPushButton::clicked, this, Guarded([this, tag] { AngleChange(tag); }));
        cells->addWidget(button);
    }
    // textEdited fires only on the user's typing, not on setText, so RefreshAngleEdit does not
    // feed back into ImgRotationAngleEditChange.
    connect(ImgRotationAngleEdit, &QLineEdit::textEdited, this, Guarded([this] { ImgRotationAngleEditChange(); }));
    // On leaving the edit, its text is rewritten from the view's angle, which drops any half-typed
    // or invalid entry.
    ImgRotationAngleEdit->installEventFilter(new FocusOutWatcher(ImgRotationAngleEdit, [this] {
        ImgRotationAngleEditExit();
    }));
    return rotation;
}

QWidget* TCropPage::BuildMeasuresRow()
{
    auto* measures = new QWidget(CroppedTS);
    auto* cells = new QHBoxLayout(measures);
    cells->setContentsMargins(0, 6, 0, 0);
    cells->setSpacing(4);
    // captionLabel is optional; only the facial-area cell hands back its caption, because
    // OnFacialAreaChange recolours it.
    const auto cell = [&](const QString& caption, QLabel*& value, const char* name, QLabel** captionLabel) {
        auto* panel = new QWidget(measures);
        SetKitBackground(panel, 0x808080);
        auto* lines = new QVBoxLayout(panel);
        lines->setContentsMargins(4, 4, 4, 4);
        auto* title = Label(caption, panel, 12, TKitFace::kfRegular, 0xCDCDCD);
        value = Label(QString(), panel, 15, TKitFace::kfSemibold, 0xFFFFFF);
        value->setObjectName(QLatin1String(name));
        // A length with its share ("34mm (49%)") breaks at its space rather
        // than widening the column.
        for (QLabel* label : {title, value}) {
            label->setWordWrap(true);
            label->setAlignment(Qt::AlignCenter);
            lines->addWidget(label);
        }
        if (captionLabel)
            *captionLabel = title;
        cells->addWidget(panel, 1);
        return panel;
    };
    // The facial-area panel and both of its labels are kept, because their colours follow the rule
    // and the check result.
    FacialAreaPanel = cell(tr("Facial area"), FacialAreaLabel, "FacialAreaLabel", &FacialAreaTxtLabel);
    FacialAreaTxtLabel->setObjectName(QStringLiteral("FacialAreaTxtLabel"));
    FacialAreaPanel->setObjectName(QStringLiteral("FacialAreaPanel"));
    cell(tr("Head size"), HeadSizeLabel, "HeadSizeLabel", nullptr);
    cell(tr("Eyes distance"), EyesDistanceLabel, "EyesDistanceLabel", nullptr);
    return measures;
}

void TCropPage::BuildWizardPage(TCropState page)
{
    const int index = EnumToOrd(page);
    // index runs from 1 for csRotation to 7 for csRighFace, picking entries 0 to 6 of
    // kWizardTexts.
    const TWizardPageText& text = kWizardTexts[index - 1];
    auto* sheet = new QWidget(CropWizardPC);
    sheet->setObjectName(index == 1 ? QStringLiteral("ManuallyStep0TS") : QStringLiteral("ManullyStep%1TS").arg(index - 1));
    SetKitBackground(sheet, kWizardPageColor);
    auto* column = new QVBoxLayout(sheet);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(10);

    auto* header = Label(tr("Wizard Crop-Mode"), sheet, 18, TKitFace::kfLight, 0xFFFFFF);
    header->setWordWrap(true);
    SetKitBackground(header, kWizardHeaderColor);
    header->setContentsMargins(16, 8, 16, 8);
    column->addWidget(header);

    auto* body = new QVBoxLayout;
    body->setContentsMargins(16, 0, 16, 0);
    body->setSpacing(8);
    // A reference into StepLabel, so the assignment below fills the array slot that ShowPage
    // writes to.
    QLabel*& stepLabel = StepLabel[size_t(index - 1)];
    stepLabel = Label(QString(), sheet, 13);
    stepLabel->setObjectName(QStringLiteral("Step%1Label").arg(index - 1));
    body->addWidget(stepLabel);
    QLabel* title = Label(tr(text.Title), sheet, 17, TKitFace::kfSemibold);
    // A long title breaks rather than widening the column.
    title->setWordWrap(true);
    body->addWidget(title);
    auto* instruction = Label(tr(text.Instruction), sheet, 13);
    instruction->setWordWrap(true);
    body->addWidget(instruction);

    auto* example = new QLabel(sheet);
    example->setObjectName(QStringLiteral("Example%1").arg(index));
    example->setPixmap(WizardExample(page));
    body->addWidget(example, 0, Qt::AlignHCenter);
    // The rotation page gets the Rotate button. Each iris page gets an empty, magnifier-sized
    // panel whose layout PlaceMagnifier uses through Panel->layout().
    if (page == CS::csRotation) {
        RotateWCMBtn = WizardButton(tr("Rotate"), sheet, kWizardButtonSize, kWizardButtonPx);
        RotateWCMBtn->setObjectName(QStringLiteral("RotateWCMBtn"));
        connect(RotateWCMBtn, &QPushButton::clicked, this, Guarded([this] { RotateWCMBtnClick(); }));
        body->addWidget(RotateWCMBtn, 0, Qt::AlignHCenter);
    } else if (page == CS::csLeftEye || page == CS::csRightEye) {
        QWidget*& panel = page == CS::csLeftEye ? Step1MagnifyPanel : Step2MagnifyPanel;
        panel = new QWidget(sheet);
        panel->setObjectName(page == CS::csLeftEye ? QStringLiteral("Step1MagnifyPanel")
                                                   : QStringLiteral("Step2MagnifyPanel"));
        panel->setFixedSize(kMagnifierSize);
        auto* holder = new QVBoxLayout(panel);
        holder->setContentsMargins(0, 0, 0, 0);
        body->addWidget(panel, 0, Qt::AlignHCenter);
    }
    column->addLayout(body);
    column->addStretch(1);

    auto* bar = new QWidget(sheet);
    SetKitBackground(bar, 0xB5B5B5);
    auto* barRow = new QHBoxLayout(bar);
    barRow->setContentsMargins(16, 8, 16, 8);
    // The rotation page has only Next, and the other pages only Back. The Back tag is index - 1,
    // so csLeftEye sends 1 to BackBtn[0], and csRighFace sends 6 to BackBtn[5]. OnNextClick and
    // OnBackClick are checked when clicked, so they may be set after building.
    if (page == CS::csRotation) {
        GoNextBtn = WizardButton(tr("Next"), bar, kWizardButtonSize, kWizardButtonPx);
        GoNextBtn->setObjectName(QStringLiteral("GoNextBtn"));
        connect(GoNextBtn, &QPushButton::clicked, this, [this] {
            if (OnNextClick)
                OnNextClick();
        });
        barRow->addStretch(1);
        barRow->addWidget(GoNextBtn);
    } else {
        const int tag = index - 1;
        TButton* back = WizardButton(tr("Back"), bar, kWizardButtonSize, kWizardButtonPx);
        back->setObjectName(QStringLiteral("BackBtn%1").arg(tag));
        BackBtn[size_t(tag - 1)] = back;
        connect(back, &QPushButton::clicked, this, [this, tag] {
            if (OnBackClick)
                OnBackClick(tag);
        });
        barRow->addWidget(back);
        barRow->addStretch(1);
    }
    column->addWidget(bar);
    // Each sheet is added to the stack after the previous one, which keeps the stack in enum
    // order.
    CropWizardPC->addWidget(sheet);
}

void TCropPage::ColourCropLegend()
{
    // The strips exist only after BuildCropLegend; EnsurePages calls this right after building.
    if (!HeadAndChinColorShape)
        return;
    SetKitBackground(HeadAndChinColorShape, kHeadAndChinColor);
    SetKitBackground(EyesColorShape, kEyesColor);
    SetKitBackground(FaceSidesShape, kFaceSidesColor);
    SetKitBackground(HorizCenterColorShape, kHorizCenterColor);
}

// ---- Pages ----

void TCropPage::PlaceMagnifier(QWidget* Panel)
{
    // The magnifier is reparented and added to the panel's layout only when it moves. show()
    // follows on every call, because a widget that gets a new parent becomes hidden.
    if (FMagnifyIEView->parentWidget() != Panel) {
        FMagnifyIEView->setParent(Panel);
        Panel->layout()->addWidget(FMagnifyIEView);
    }
    FMagnifyIEView->show();
}

// ---- The wizard's buttons ----

// Also the "Rotate" button of the background wizard's trace page. The turn is
// the crop picture's and belongs to the wizard's rotation page: anywhere else
// it would turn the finished crop out from under its guide lines unseen.
void TCropPage::RotateWCMBtnClick()
{
    // The turn applies only while the crop view is on its rotation step; in any other state the
    // click does nothing.
    if (FView.State() != FS::idfsRotation)
        return;
    FView.IDModule()->RotateAll90();
}

// ---- Fine rotation ----

void TCropPage::RefreshAngleEdit()
{
    // Before the pages are built there is no edit to refresh.
    if (!ImgRotationAngleEdit)
        return;
    ImgRotationAngleEdit->setText(ShownRotationAngle(FView.ImgRotationAngle()));
}

void TCropPage::AngleChange(int Tag)
{
    // For example, an angle of 2.0 with Tag 1 becomes 2.1, and the edit then shows the new value.
    FView.SetImgRotationAngle(FView.ImgRotationAngle() + Tag / 10.0);
    RefreshAngleEdit();
}

void TCropPage::ImgRotationAngleEditChange()
{
    // Only typing in the focused edit turns the view. Text that TypedRotationAngle cannot read
    // leaves the angle as it is until the text is valid.
    if (!ImgRotationAngleEdit->hasFocus())
        return;
    if (const std::optional<double> angle = TypedRotationAngle(ImgRotationAngleEdit->text()))
        FView.SetImgRotationAngle(*angle);
}

void TCropPage::ImgRotationAngleEditExit()
{
    RefreshAngleEdit();
}

void TCropPage::AngleMouseDown(int Tag)
{
    // The repeat starts with a step of Tag / 10. On each tick, RepeatTurn takes the current angle,
    // the last step and the current interval and returns the new angle and step, and the step is
    // kept for the next tick.
    StartRepeat(
        [this] {
            const TRepeatedTurn turn = RepeatTurn(FView.ImgRotationAngle(), FRepeatValue, FRepeatTimer->interval());
            FRepeatValue = turn.Step;
            FView.SetImgRotationAngle(turn.Angle);
            RefreshAngleEdit();
        },
        Tag / 10.0);
}

void TCropPage::AngleMouseUp()
{
    StopRepeat();
}

void TCropPage::StartRepeat(std::function<void()> Action, double Value)
{
    // Stopping first means a new press restarts from the first interval and the initial step.
    FRepeatTimer->stop();
    FRepeatValue = Value;
    FRepeatProc = std::move(Action);
    FRepeatTimer->setInterval(kRepeatFirstInterval);
    FRepeatTimer->start();
}

void TCropPage::StopRepeat()
{
    FRepeatTimer->stop();
}

void TCropPage::RepeatTimerTimer()
{
    // The timer is stopped while the action runs and restarted afterwards, with an interval that
    // NextRepeatInterval derives from the current one, so each wait begins after the previous turn
    // is done.
    FRepeatTimer->stop();
    if (FRepeatProc)
        FRepeatProc();
    FRepeatTimer->setInterval(NextRepeatInterval(FRepeatTimer->interval()));
    FRepeatTimer->start();
}

// The magnifier's cross-hair: dotted red lines through its middle.
void TCropPage::MagnifyIEViewDrawBackBuffer(QPainter& Canvas)
{
    QPen pen(TColorToQColor(0x0000FF), 1, Qt::DotLine);
    Canvas.setPen(pen);
    Canvas.setBrush(Qt::NoBrush);
    // The lines cross at the integer centre; at the 239 x 182 magnifier size, that is y = 91 and x
    // = 119.
    const int w = FMagnifyIEView->width();
    const int h = FMagnifyIEView->height();
    Canvas.drawLine(0, h / 2, w, h / 2);
    Canvas.drawLine(w / 2, 0, w / 2, h);
}

// ---- Measures ----

void TCropPage::OnFacialAreaChange(qint32 FacialArea, bool CheckFacialOK)
{
    // The values are cached before the null check so EnsurePages can replay them.
    FFacialArea = {FacialArea, CheckFacialOK};
    if (!FacialAreaLabel)
        return;
    FacialAreaLabel->setText(FacialAreaText(FacialArea));
    // The colours depend on both the rule's CheckFacialArea and the check result; the value, the
    // caption and the panel are recoloured together.
    const TFacialAreaColours colours = FacialAreaColours(FHost.CurrentRule().CheckFacialArea, CheckFacialOK);
    SetKitTextColor(FacialAreaLabel, colours.Text);
    SetKitTextColor(FacialAreaTxtLabel, colours.Text);
    SetKitBackground(FacialAreaPanel, colours.Panel);
}

void TCropPage::OnHeadSizeChange(double HeadSize, qint32 HeadSizePerc)
{
    FHeadSize = {HeadSize, HeadSizePerc};
    if (!HeadSizeLabel)
        return;
    // The length is written in the crop view module's unit of measure, together with its
    // percentage.
    HeadSizeLabel->setText(::HeadSizeText(HeadSize, HeadSizePerc, FView.IDModule()->UoM()));
}

void TCropPage::OnEyesDistanceChange(double EyesDistance)
{
    // The value is cached first, and then written as a length in the module's unit once the label
    // exists.
    FEyesDistance = EyesDistance;
    if (!EyesDistanceLabel)
        return;
    EyesDistanceLabel->setText(MeasureLengthText(EyesDistance, FView.IDModule()->UoM()));
}
