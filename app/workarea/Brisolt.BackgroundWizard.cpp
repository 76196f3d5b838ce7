/*
 * A three-page background wizard (idle, trace, edit) sits in a stacked widget inside the given
 * panel body, and each step drives the adjust view's module. Next and Back move between the pages
 * through SetBackgndState, which shows the page whose index equals the step's ordinal. Each step
 * calls the module in a fixed order: BackgndBeginTrace, then BackgndEndTrace, BackgndClean,
 * BackgndBeginReplace and BackgndSetColor, then BackgndApply and BackgndFinalize. Back from the
 * edit page resumes the trace, and Back from the trace page finalizes. The edit page's threshold,
 * blur, colour and picture controls send their values to the module while the replacement is open.
 */
#include "app/workarea/Brisolt.BackgroundWizard.h"

#include "app/workarea/Brisolt.PageHost.h"
#include "engine/adjust/Adjust.Frame.h"
#include "engine/adjust/Adjust.Module.h"
#include "engine/adjust/Background.Module.h"
#include "kit/Corvadine.Dialogs.h"
#include "kit/Corvadine.Interceptors.h"
#include "kit/ErrorBoundary.h"
#include "kit/KitShared.h"
#include "kit/PageParts.h"

#include <QColorDialog>
#include <QCoreApplication>
#include <QFileDialog>
#include <QHBoxLayout>
#include <QLabel>
#include <QSignalBlocker>
#include <QStackedWidget>
#include <QVBoxLayout>

namespace {

using BS = TBackgndStep;

// The wizard's Back, Next, Start and Rotate buttons.
constexpr QSize kWizardButtonSize(96, 32);
constexpr int kWizardButtonPx = 14;

// Holds the wizard's buttons disabled while one of its commands runs: a click
// that arrives meanwhile (the second of a double click) is dropped instead of
// running a command inside another.
class WizardCommandLock {
public:
    // The state of WA_ForceDisabled is recorded before the disable. If an outer lock has already
    // disabled the page control, this flag is true, so the inner lock's destructor leaves the
    // control disabled and only the outer lock enables it again.
    explicit WizardCommandLock(QWidget* buttons)
        : m_buttons(buttons), m_wasDisabled(buttons->testAttribute(Qt::WA_ForceDisabled))
    {
        // Disabling the page control also disables every button on its pages, because child
        // widgets take on their parent's disabled state.
        m_buttons->setEnabled(false);
    }
    // The control is enabled again only if it was not explicitly disabled before this lock was
    // taken.
    ~WizardCommandLock() { m_buttons->setEnabled(!m_wasDisabled); }
    WizardCommandLock(const WizardCommandLock&) = delete;
    WizardCommandLock& operator=(const WizardCommandLock&) = delete;

private:
    QWidget* m_buttons;
    bool m_wasDisabled;
};

// Colours offered for a new background ($00BBGGRR).
const std::pair<const char*, TColor> kBackgroundColours[] = {
    {QT_TRANSLATE_NOOP("TBackgroundWizard", "White"), 0xFFFFFF},
    {QT_TRANSLATE_NOOP("TBackgroundWizard", "Light grey"), 0xE0E0E0},
    {QT_TRANSLATE_NOOP("TBackgroundWizard", "Grey"), 0xC0C0C0},
    {QT_TRANSLATE_NOOP("TBackgroundWizard", "Light blue"), 0xF5E6D2},
    {QT_TRANSLATE_NOOP("TBackgroundWizard", "Blue"), 0xD8A060},
    {QT_TRANSLATE_NOOP("TBackgroundWizard", "Off-white"), 0xF0F8FF},
};

} // namespace

// The wizard fills the panel body with a zero-margin layout. The idle, trace and edit sheets are
// added in that order, so their stack indices 0, 1 and 2 match the step ordinals that
// SetBackgndState and the kNext table in BackgndNextBtnClick rely on.
TBackgroundWizard::TBackgroundWizard(TBrisoltPageHost& host, QWidget* body, TAdjustFrame& view, TButton* reset)
    : QWidget(body), FHost(host), FView(view), BackgndResetBtn(reset)
{
    setObjectName(QStringLiteral("BackgroundWizard"));
    auto* bodyFill = new QVBoxLayout(body);
    bodyFill->setContentsMargins(0, 0, 0, 0);
    bodyFill->addWidget(this);
    auto* fill = new QVBoxLayout(this);
    fill->setContentsMargins(0, 0, 0, 0);
    BackgndPageControl = new QStackedWidget(this);
    BackgndPageControl->setObjectName(QStringLiteral("BackgndPageControl"));
    fill->addWidget(BackgndPageControl);
    // The reset button belongs to the caller's panel header, but its click is handled here.
    connect(BackgndResetBtn, &QPushButton::clicked, this, Guarded([this] { BackgndResetBtnClick(); }));

    // Each call adds a new sheet to the end of the stack, so the order of calls fixes the page
    // indices. The step label ("1 / 2") is shown only when it is not empty, so the idle page has
    // none.
    const auto page = [&](const char* name, const QString& header, const QString& step) {
        auto* sheet = new QWidget(BackgndPageControl);
        sheet->setObjectName(QLatin1String(name));
        BackgndPageControl->addWidget(sheet);
        auto* rows = new QVBoxLayout(sheet);
        rows->setContentsMargins(12, 10, 12, 10);
        rows->setSpacing(6);
        auto* title = new QHBoxLayout;
        title->addWidget(Label(header, sheet, 15, TKitFace::kfSemibold));
        title->addStretch(1);
        if (!step.isEmpty())
            title->addWidget(Label(step, sheet, 13));
        rows->addLayout(title);
        return std::pair{sheet, rows};
    };
    const auto text = [](const QString& words, QWidget* parent) {
        QLabel* label = Label(words, parent);
        label->setWordWrap(true);
        return label;
    };
    // The stretch added above the row pushes the buttons to the bottom of the sheet. The idle page
    // passes no left button and shows only Start.
    const auto buttonRow = [&](QVBoxLayout* rows, TButton* left, TButton* right) {
        auto* line = new QHBoxLayout;
        if (left)
            line->addWidget(left);
        line->addStretch(1);
        line->addWidget(right);
        rows->addStretch(1);
        rows->addLayout(line);
    };

    // Idle: the start page.
    auto [idle, idleRows] = page("BackgndTabSheet0", tr("Background clean&replace"), QString());
    idleRows->addWidget(text(tr("Use this wizard to clean the background from shadows and to replace it with "
                                "another color"),
                             idle));
    BackgndStartBtn = WizardButton(tr("Start"), idle, kWizardButtonSize, kWizardButtonPx, "BackgndStartBtn");
    buttonRow(idleRows, nullptr, BackgndStartBtn);

    // Trace: the outline of head and shoulders.
    auto [trace, traceRows] = page("BackgndTabSheet2", tr("Head and shoulders profile"), QStringLiteral("1 / 2"));
    traceRows->addWidget(text(tr("Use the left button to trace the profile of the head and shoulders.") + QLatin1Char('\n')
                                  + tr("Use the right button to clear the trace."),
                              trace));
    // The quarter turn it is bound to turns the crop picture, which this page
    // does not show (and whose finished crop it would spoil): not offered here.
    Button1 = WizardButton(tr("Rotate"), trace, kWizardButtonSize, kWizardButtonPx, "Button1");
    traceRows->addWidget(Button1, 0, Qt::AlignLeft);
    Button1->hide();
    BackgndBack01Btn = WizardButton(tr("Back"), trace, kWizardButtonSize, kWizardButtonPx, "BackgndBack01Btn");
    BackgndNext01Btn = WizardButton(tr("Next"), trace, kWizardButtonSize, kWizardButtonPx, "BackgndNext01Btn");
    buttonRow(traceRows, BackgndBack01Btn, BackgndNext01Btn);

    // Edit: threshold, colour or picture, blur.
    auto [edit, editRows] = page("BackgndTabSheet3", tr("Fine cleaning"), QStringLiteral("2 / 2"));
    // The dec and inc buttons capture the slider pointer by value, so they still work after the
    // reference parameter goes out of scope. Stepping the slider emits valueChanged, which reaches
    // the handlers connected further down, just as dragging it does.
    const auto barRow = [&](const QString& caption, TTrackBar*& bar, const char* barName, int maximum,
                            const char* decName, const char* incName) {
        editRows->addWidget(Label(caption, edit));
        auto* line = new QHBoxLayout;
        bar = new TTrackBar(edit);
        bar->setObjectName(QLatin1String(barName));
        bar->setRange(0, maximum);
        TButton* dec = SmallButton(QStringLiteral("\u2212"), edit, decName);
        TButton* inc = SmallButton(QStringLiteral("+"), edit, incName);
        line->addWidget(dec);
        line->addWidget(bar, 1);
        line->addWidget(inc);
        editRows->addLayout(line);
        TTrackBar* moved = bar;
        connect(dec, &QPushButton::clicked, this, Guarded([moved] { StepSlider(moved, -1); }));
        connect(inc, &QPushButton::clicked, this, Guarded([moved] { StepSlider(moved, 1); }));
    };
    // The threshold runs from 0 to 440. The blur runs from 0 to 40, and its handler scales this by
    // a quarter.
    barRow(tr("Threshold"), BackgndReplThresholdTrackBar, "BackgndReplThresholdTrackBar", 440,
           "BackgndThresholdDecBtn", "BackgndThresholdIncBtn");
    editRows->addWidget(text(tr("Change the threshold to find the best cleaning result.") + QLatin1Char('\n')
                                 + tr("Background replace is also possible."),
                             edit));
    editRows->addWidget(Label(tr("Background color"), edit));
    BackgndColorPicker = new TComboBox(edit);
    BackgndColorPicker->setObjectName(QStringLiteral("BackgndColorPicker"));
    BackgndColorPicker->setFixedHeight(28);
    // The names were only marked with QT_TRANSLATE_NOOP in the TBackgroundWizard context, so tr()
    // here translates them at runtime.
    for (const auto& [name, colour] : kBackgroundColours)
        AddBackgroundColour(tr(name), colour);
    auto* colourRow = new QHBoxLayout;
    colourRow->addWidget(BackgndColorPicker, 1);
    TButton* otherColour = SmallButton(tr("Other..."), edit, "BackgndOtherColorBtn", 72);
    otherColour->setFixedHeight(28);
    colourRow->addWidget(otherColour);
    editRows->addLayout(colourRow);
    auto* pictureRow = new QHBoxLayout;
    pictureRow->addWidget(Label(tr("Background picture"), edit));
    pictureRow->addStretch(1);
    BackgndLoadPictureBtn = SmallButton(QStringLiteral("..."), edit, "BackgndLoadPictureBtn", 40);
    pictureRow->addWidget(BackgndLoadPictureBtn);
    editRows->addLayout(pictureRow);
    barRow(tr("Blur"), BackgndReplBlurTrackBar, "BackgndReplBlurTrackBar", 40, "BackgndBlurDecBtn",
           "BackgndBlurIncBtn");
    BackgndBack02Btn = WizardButton(tr("Back"), edit, kWizardButtonSize, kWizardButtonPx, "BackgndBack02Btn");
    BackgndNext02Btn = WizardButton(tr("Next"), edit, kWizardButtonSize, kWizardButtonPx, "BackgndNext02Btn");
    buttonRow(editRows, BackgndBack02Btn, BackgndNext02Btn);

    // Start and both Next buttons share one handler, and Back shares another. The handler chooses
    // its action from FBackgndState, not from which button sent the click.
    for (TButton* next : {BackgndStartBtn, BackgndNext01Btn, BackgndNext02Btn})
        connect(next, &QPushButton::clicked, this, Guarded([this] { BackgndNextBtnClick(); }));
    for (TButton* back : {BackgndBack01Btn, BackgndBack02Btn})
        connect(back, &QPushButton::clicked, this, Guarded([this] { BackgndBackBtnClick(); }));
    connect(Button1, &QPushButton::clicked, this, Guarded([this] { FHost.RotateCropPicture(); }));
    connect(BackgndReplThresholdTrackBar, &QSlider::valueChanged, this,
            Guarded([this] { BackgndReplThresholdTrackBarChange(); }));
    connect(BackgndReplBlurTrackBar, &QSlider::valueChanged, this,
            Guarded([this] { BackgndReplBlurTrackBarChange(); }));
    // activated fires only on a user's choice, never on setCurrentIndex. Code that sets the picker
    // itself must therefore call BackgndColorPickerSelect itself, as BackgndOtherColorClick does.
    connect(BackgndColorPicker, &QComboBox::activated, this, Guarded([this] { BackgndColorPickerSelect(); }));
    connect(otherColour, &QPushButton::clicked, this, Guarded([this] { BackgndOtherColorClick(); }));
    connect(BackgndLoadPictureBtn, &QPushButton::clicked, this, Guarded([this] { BackgndLoadPictureBtnClick(); }));
    BackgndPageControl->setCurrentIndex(0);
}

// The colour is stored as a qint64 so that findData in SetBackgndPickerColour compares values of
// the same type.
void TBackgroundWizard::AddBackgroundColour(const QString& Name, TColor Colour)
{
    QPixmap swatch(16, 16);
    swatch.fill(TColorToQColor(Colour));
    BackgndColorPicker->addItem(QIcon(swatch), Name, QVariant::fromValue(qint64(Colour)));
}

void TBackgroundWizard::BackgndResetBtnClick()
{
    FView.Module->RestoreImage();
}

// OnRunningChange fires only when the wizard leaves or returns to idle. Going from idle to trace
// reports true, trace to edit reports nothing, and edit to idle reports false.
void TBackgroundWizard::SetBackgndState(TBackgndStep Value)
{
    if (Value == FBackgndState)
        return;
    const bool wasIdle = FBackgndState == BS::bsIdle;
    FBackgndState = Value;
    BackgndPageControl->setCurrentIndex(EnumToOrd(Value));
    const bool idle = Value == BS::bsIdle;
    if (idle != wasIdle && OnRunningChange)
        OnRunningChange(!idle);
}

// If the module throws EInvalidTrace, the trace is resumed and the method returns before the state
// changes, so the trace page stays up. On the trace step the threshold is applied again when it is
// above its minimum. For example, after going back from edit with the threshold at 120, Next
// replaces again at 120 without a slider move.
void TBackgroundWizard::BackgndNextBtnClick()
{
    TAdjustModule* adjust = FView.Module;
    const WizardCommandLock lock(BackgndPageControl);
    try {
        switch (FBackgndState) {
        case BS::bsIdle:
            adjust->BackgndBeginTrace();
            break;
        case BS::bsTrace:
            adjust->BackgndEndTrace();
            {
                const WaitCursor wait;
                // The hourglass shows; clicks wait until the clean is done.
                QCoreApplication::processEvents(QEventLoop::ExcludeUserInputEvents);
                adjust->BackgndClean();
            }
            adjust->BackgndBeginReplace();
            adjust->BackgndSetColor(BackgndPickerColour());
            if (BackgndReplThresholdTrackBar->value() > BackgndReplThresholdTrackBar->minimum())
                BackgndReplThresholdTrackBarChange();
            break;
        case BS::bsEdit:
            adjust->BackgndApply();
            adjust->BackgndFinalize();
            ResetThresholdBar();
            break;
        }
    } catch (const EInvalidTrace&) {
        adjust->BackgndResumeTrace();
        ShowMessageDialog(tr("The head and shoulder profile trace is not complete. Please retry."),
                          TMsgDlgType::mtInformation, {TMsgDlgBtn::mbOK}, true);
        return;
    }
    // Indexing by the current ordinal works because FBackgndState has not changed since the switch
    // above: idle goes to trace, trace to edit, and edit back to idle.
    static constexpr BS kNext[] = {BS::bsTrace, BS::bsEdit, BS::bsIdle};
    SetBackgndState(kNext[EnumToOrd(FBackgndState)]);
}

// Leaving the trace page finalizes the wizard and resets the threshold. Leaving the edit page only
// resumes the trace and keeps the threshold, which Next applies again later.
void TBackgroundWizard::BackgndBackBtnClick()
{
    TAdjustModule* adjust = FView.Module;
    const WizardCommandLock lock(BackgndPageControl);
    switch (FBackgndState) {
    case BS::bsIdle:
        return;
    case BS::bsTrace:
        adjust->BackgndFinalize();
        ResetThresholdBar();
        SetBackgndState(BS::bsIdle);
        break;
    case BS::bsEdit:
        adjust->BackgndResumeTrace();
        SetBackgndState(BS::bsTrace);
        break;
    }
}

// The threshold returns to its minimum once the replacement is finished or
// abandoned; nothing is replaced any more, so the change is not applied.
void TBackgroundWizard::ResetThresholdBar()
{
    const QSignalBlocker quiet(BackgndReplThresholdTrackBar);
    BackgndReplThresholdTrackBar->setValue(BackgndReplThresholdTrackBar->minimum());
}

// The slider value is passed along with a fixed second argument of 255.
void TBackgroundWizard::BackgndReplThresholdTrackBarChange()
{
    FView.Module->BackgndPerformReplace(std::abs(BackgndReplThresholdTrackBar->value()), 255);
}

void TBackgroundWizard::BackgndReplBlurTrackBarChange()
{
    // The slider steps become quarter units: a value of 6 gives 1.5, and the full range of 40
    // gives 10.
    FView.Module->BackgndBlurReplace(BackgndReplBlurTrackBar->value() * 0.25);
}

void TBackgroundWizard::BackgndColorPickerSelect()
{
    FView.Module->BackgndSetColor(BackgndPickerColour());
}

void TBackgroundWizard::BackgndOtherColorClick()
{
    // Cancelling the dialog returns an invalid colour, and the picker and the module are then left
    // unchanged.
    const QColor chosen = QColorDialog::getColor(TColorToQColor(BackgndPickerColour()), this, tr("Background color"));
    if (!chosen.isValid())
        return;
    SetBackgndPickerColour(QColorToTColor(chosen));
    BackgndColorPickerSelect();
}

void TBackgroundWizard::BackgndLoadPictureBtnClick()
{
    const QString file = QFileDialog::getOpenFileName(
        this, QString(), QString(), tr("Supported Images ") + QStringLiteral("(*.jpg *.jpeg *.png *.tif *.tiff *.psd *.bmp *.gif)"));
    if (!file.isEmpty())
        FView.Module->BackgndSetPicture(file);
}

// White is used when no item is current, since currentData is then invalid.
TColor TBackgroundWizard::BackgndPickerColour() const
{
    const QVariant colour = BackgndColorPicker->currentData();
    return colour.isValid() ? TColor(colour.toLongLong()) : TColor(0xFFFFFF);
}

// A colour that is already listed is selected again instead of being added twice. A new colour is
// added once and labelled "#RRGGBB", made from QColor::name with the '#' removed and the letters
// in upper case. Choosing 0xFFFFFF in the dialog therefore selects the existing "White" entry.
void TBackgroundWizard::SetBackgndPickerColour(TColor Colour)
{
    int index = BackgndColorPicker->findData(QVariant::fromValue(qint64(Colour)));
    if (index < 0) {
        AddBackgroundColour(QStringLiteral("#%1").arg(TColorToQColor(Colour).name().mid(1).toUpper()), Colour);
        index = BackgndColorPicker->count() - 1;
    }
    BackgndColorPicker->setCurrentIndex(index);
}
