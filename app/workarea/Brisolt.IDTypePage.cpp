/*
 * Builds the ID Type step's column and fills it from one document rule. The constructor lays the
 * page into its column: the select button on top, then a panel with the country and rule name, a
 * crop preview beside a grid of lengths, three unit indicators and the requirements text. The
 * panel stays hidden until ShowRule fills and shows it; ShowNoRule hides it again. The button only
 * forwards to OnSelectIDClick, so what choosing a rule does is left to the frame. ShowRule may run
 * any number of times, and each call rewrites the values it shows from the rule given.
 */
#include "app/workarea/Brisolt.IDTypePage.h"

#include "engine/crop/ID.Frame.h"
#include "engine/crop/ID.Module.h"
#include "kit/Brisolt.Lang.h"
#include "kit/Corvadine.Interceptors.h"
#include "kit/KitShared.h"
#include "kit/PageParts.h"
#include "platform/views/LayerView.h"

#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLocale>
#include <QPlainTextEdit>
#include <QVBoxLayout>

namespace {

// A kit caption in the given font and colour; the object name is set only when one is passed, so
// the value labels and indicators can be found by name while plain captions stay unnamed.
QLabel* TextLabel(QWidget* parent, const QString& text, const QFont& font, TColor colour, const char* name = nullptr)
{
    QLabel* label = NewKitCaption(text, parent, font, colour);
    if (name)
        label->setObjectName(QLatin1String(name));
    return label;
}

// A rule's length as the ID Type page shows it: the user's number format with
// thousands separators, two decimals for inches and none otherwise.
QString RuleLength(double value, TUnitOfMeasure unit)
{
    // Uses the user's locale, e.g. in an English locale 1234.5 inches shows as 1,234.50 and 35.4
    // mm as 35; pixels also get no decimals.
    return QLocale().toString(value, 'f', unit == TUnitOfMeasure::uomInch ? 2 : 0);
}

} // namespace

TIDTypePage::TIDTypePage(QWidget* column) : QWidget(column)
{
    setObjectName(QStringLiteral("IDTypePage"));
    // The page lays itself into the given column with no margins, so the page takes the column's
    // whole size; the column must not already have a layout.
    auto* columnFill = new QVBoxLayout(column);
    columnFill->setContentsMargins(0, 0, 0, 0);
    columnFill->addWidget(this);
    SetKitBackground(this, 0xC9C9C9);
    auto* page = new QVBoxLayout(this);
    page->setContentsMargins(16, 16, 16, 16);
    page->setSpacing(12);

    SelectIDBtn = new TButton(tr("Select ID type"), this);
    SelectIDBtn->setObjectName(QStringLiteral("SelectIDBtn"));
    SelectIDBtn->setFixedHeight(44);
    SelectIDBtn->setFont(KitFontPx(TKitFace::kfRegular, 16));
    // The click only forwards to OnSelectIDClick; with no handler set it does nothing.
    connect(SelectIDBtn, &QPushButton::clicked, this, [this] {
        if (OnSelectIDClick)
            OnSelectIDClick();
    });
    page->addWidget(SelectIDBtn);

    IDTypeStepPanel = new QWidget(this);
    IDTypeStepPanel->setObjectName(QStringLiteral("IDTypeStepPanel"));
    // Hidden until ShowRule has filled it, so an empty rule is never shown.
    IDTypeStepPanel->hide();
    // Stretch 1 gives the panel all the height left below the button.
    page->addWidget(IDTypeStepPanel, 1);
    auto* info = new QVBoxLayout(IDTypeStepPanel);
    info->setContentsMargins(0, 0, 0, 0);
    info->setSpacing(6);

    const QFont nameFont = KitFontPx(TKitFace::kfSemibold, 15);
    CountryLabel = TextLabel(IDTypeStepPanel, QString(), nameFont, 0x333333, "CountryLabel");
    IDTypeLabel = TextLabel(IDTypeStepPanel, QString(), KitFontPx(TKitFace::kfRegular, 14), 0x333333, "IDTypeLabel");
    IDTypeLabel->setWordWrap(true);
    info->addWidget(CountryLabel);
    info->addWidget(IDTypeLabel);

    auto* middle = new QHBoxLayout;
    middle->setSpacing(12);
    IDFramePreview = new TIDFrame(IDTypeStepPanel);
    IDFramePreview->setObjectName(QStringLiteral("IDFramePreview"));
    // The preview keeps a fixed 121 × 134 size, aligned to the top beside the values.
    IDFramePreview->setFixedSize(121, 134);
    middle->addWidget(IDFramePreview, 0, Qt::AlignTop);

    auto* values = new QGridLayout;
    values->setHorizontalSpacing(8);
    values->setVerticalSpacing(4);
    const QFont captionFont = KitFontPx(TKitFace::kfRegular, 13);
    const QFont valueFont = KitFontPx(TKitFace::kfSemibold, 13);
    // Each row pairs a caption with the member that receives its value label, so one loop builds
    // the four length rows and stores their labels.
    struct Row {
        QString caption;
        QLabel** value;
        const char* name;
    };
    const Row rows[] = {
        {tr("Width"), &WidthLabel, "WidthLabel"},
        {tr("Height"), &HeightLabel, "HeightLabel"},
        {tr("Top margin"), &TopMarginLabel, "TopMarginLabel"},
        {tr("Bottom Margin"), &BottomMarginLabel, "BottomMarginLabel"},
    };
    int line = 0;
    for (const Row& row : rows) {
        values->addWidget(TextLabel(IDTypeStepPanel, row.caption, captionFont, 0x515151), line, 0);
        *row.value = TextLabel(IDTypeStepPanel, QString(), valueFont, 0x333333, row.name);
        // line moves to the next grid row only after the value is placed, so the head size row and
        // the unit row follow directly below.
        values->addWidget(*row.value, line++, 1, Qt::AlignRight);
    }
    // This row's caption changes with the rule's detection method, so it is kept in a member
    // instead of being made in the loop; it starts as the head size caption.
    FacialAreaHeadSizeLabel =
        TextLabel(IDTypeStepPanel, SHeadSize(), captionFont, 0x515151, "FacialAreaHeadSizeLabel");
    FacialAreaHeadSizeValueLabel =
        TextLabel(IDTypeStepPanel, QString(), valueFont, 0x333333, "FacialAreaHeadSizeValueLabel");
    values->addWidget(FacialAreaHeadSizeLabel, line, 0);
    values->addWidget(FacialAreaHeadSizeValueLabel, line++, 1, Qt::AlignRight);

    // Unit indicators, plain texts: the rule's unit is lit, the others are faded.
    auto* units = new QHBoxLayout;
    units->setSpacing(14);
    struct Unit {
        QLabel** indicator;
        QString caption;
        const char* name;
    };
    const Unit unitIndicators[] = {
        {&UoMmmBtn, tr("mm"), "UoMmmBtn"}, {&UoMinchBtn, tr("inch"), "UoMinchBtn"}, {&UoMpixelBtn, tr("px"), "UoMpixelBtn"}};
    for (const Unit& unit : unitIndicators) {
        QLabel* indicator = TextLabel(IDTypeStepPanel, unit.caption, valueFont, 0x333333, unit.name);
        // A disabled label draws in this faded grey; ShowRule enables only the indicator of the
        // rule's unit, which then draws in the normal dark colour.
        QPalette faded = indicator->palette();
        faded.setColor(QPalette::Disabled, QPalette::WindowText, TColorToQColor(0x7A7A7A));
        indicator->setPalette(faded);
        // All three start disabled, so none is lit before a rule is shown.
        indicator->setEnabled(false);
        *unit.indicator = indicator;
        units->addWidget(*unit.indicator);
    }
    units->addStretch(1);
    // The unit row spans both columns; the stretch on the row below keeps the rows packed at the
    // top when the preview is taller than them.
    values->addLayout(units, line, 0, 1, 2);
    values->setRowStretch(line + 1, 1);
    middle->addLayout(values, 1);
    info->addLayout(middle);

    info->addWidget(TextLabel(IDTypeStepPanel, tr("Requirements"), KitFontPx(TKitFace::kfSemibold, 13), 0x333333));
    RequirementsMemo = new QPlainTextEdit(IDTypeStepPanel);
    RequirementsMemo->setObjectName(QStringLiteral("RequirementsMemo"));
    RequirementsMemo->setReadOnly(true);
    RequirementsMemo->setFont(KitFontPx(TKitFace::kfRegular, 12));
    // Stretch 1 gives the requirements text the height left under the preview and values.
    info->addWidget(RequirementsMemo, 1);
}

void TIDTypePage::ShowRule(const TIDInformation& rule, const QString& country)
{
    // Exactly one indicator is lit when the rule's unit is one of the three; any other unit leaves
    // all three faded.
    UoMmmBtn->setEnabled(rule.UnitMeasure_ID == TUnitOfMeasure::uomMM);
    UoMinchBtn->setEnabled(rule.UnitMeasure_ID == TUnitOfMeasure::uomInch);
    UoMpixelBtn->setEnabled(rule.UnitMeasure_ID == TUnitOfMeasure::uomPixel);
    const TUnitOfMeasure unit = rule.UnitMeasure_ID;
    CountryLabel->setText(country);
    IDTypeLabel->setText(rule.Name);
    // Lengths are written in the rule's own unit as stored, with RuleLength choosing the decimals.
    WidthLabel->setText(RuleLength(rule.Width, unit));
    HeightLabel->setText(RuleLength(rule.Height, unit));
    TopMarginLabel->setText(RuleLength(rule.TopMargin, unit));
    BottomMarginLabel->setText(RuleLength(rule.BottomMargin, unit));
    // The three-point method shows the facial area, every other method the head size; caption and
    // value switch together so the two always agree.
    if (rule.FaceDetectionMethod == TFaceDetectionMethod::fdmTrheePoint) {
        FacialAreaHeadSizeValueLabel->setText(RuleLength(rule.FacialArea, unit));
        FacialAreaHeadSizeLabel->setText(SFacialArea());
    } else {
        FacialAreaHeadSizeValueLabel->setText(RuleLength(rule.HeadSize, unit));
        FacialAreaHeadSizeLabel->setText(SHeadSize());
    }
    RequirementsMemo->setPlainText(rule.Requirements);
    // The preview gets the rule through its own module, apart from the frame's crop view, and is
    // then put in its preview state.
    IDFramePreview->IDModule()->SetIDInformation(rule);
    IDFramePreview->SetState(TIDFrameState::idfsPreview);
    IDTypeStepPanel->show();
    // The view fits by itself only when resized; the sample must show whole.
    IDFramePreview->ImageEnVect1->fit();
}

void TIDTypePage::ShowNoRule()
{
    // Only the panel hides: the select button stays, and the labels keep the last rule's text
    // until ShowRule writes over them.
    IDTypeStepPanel->hide();
}
