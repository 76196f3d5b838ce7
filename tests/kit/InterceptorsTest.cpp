#include "kit/Corvadine.Interceptors.h"

#include <QApplication>
#include <QHBoxLayout>
#include <QEnterEvent>
#include <QPainter>
#include <QStyleOptionViewItem>
#include <QTest>
#include <algorithm>
#include <functional>
#include <gtest/gtest.h>
#include <cmath>

namespace {

void sendEnter(QWidget* widget)
{
    QEnterEvent enter(QPointF(5, 5), QPointF(5, 5), widget->mapToGlobal(QPointF(5, 5)));
    QCoreApplication::sendEvent(widget, &enter);
}

void sendLeave(QWidget* widget)
{
    QEvent leave(QEvent::Leave);
    QCoreApplication::sendEvent(widget, &leave);
}

QColor cornerColour(QWidget* widget)
{
    return widget->grab().toImage().pixelColor(2, 2);
}

enum class Step { Enter, Leave, Press, Release };

struct FlatButtonCase {
    const char* name;
    std::vector<Step> steps;
    TColor fill;
};

void PrintTo(const FlatButtonCase& c, std::ostream* os) { *os << c.name; }

class FlatButton : public testing::TestWithParam<FlatButtonCase> {};

const FlatButtonCase kFlatButtonCases[] = {
    {"AtRest", {}, 0xAA9A58},
    {"Hovered", {Step::Enter}, 0x94864A},
    {"HoveredThenLeft", {Step::Enter, Step::Leave}, 0xAA9A58},
    {"Pressed", {Step::Enter, Step::Press}, 0x81702A},
    {"PressedPointerLeft", {Step::Enter, Step::Press, Step::Leave}, 0x81702A},
    {"ReleasedOverIt", {Step::Enter, Step::Press, Step::Release}, 0x94864A},
};

} // namespace

// The fill follows the pointer: default, hover, and the down colour while pressed.
TEST_P(FlatButton, FillFollowsPointer)
{
    TButton button("OK");
    button.resize(94, 40);
    for (Step step : GetParam().steps) {
        switch (step) {
        case Step::Enter:
            sendEnter(&button);
            break;
        case Step::Leave:
            sendLeave(&button);
            break;
        case Step::Press:
            QTest::mousePress(&button, Qt::LeftButton, {}, QPoint(10, 10));
            break;
        case Step::Release:
            QTest::mouseRelease(&button, Qt::LeftButton, {}, QPoint(10, 10));
            break;
        }
    }
    EXPECT_EQ(cornerColour(&button), TColorToQColor(GetParam().fill));
}

INSTANTIATE_TEST_SUITE_P(Interceptors, FlatButton, testing::ValuesIn(kFlatButtonCases),
                         [](const auto& info) { return std::string(info.param.name); });

// A new default colour shows at once even under the pointer; the hover colour
// comes back only at the next entry.
TEST(FlatButton, DefaultColourChangeShowsAtOnceUnderPointer)
{
    TButton button("OK");
    button.resize(94, 40);
    sendEnter(&button);
    button.SetDefaultColor(0x123456);
    EXPECT_EQ(cornerColour(&button), TColorToQColor(0x123456));
    sendLeave(&button);
    sendEnter(&button);
    EXPECT_EQ(cornerColour(&button), TColorToQColor(0x94864A));
}

// A new hover colour waits for the next entry.
TEST(FlatButton, HoverColourChangeWaitsForNextEntry)
{
    TButton button("OK");
    button.resize(94, 40);
    sendEnter(&button);
    button.SetHoverColor(0x00FF00);
    EXPECT_EQ(cornerColour(&button), TColorToQColor(0x94864A));
    sendLeave(&button);
    sendEnter(&button);
    EXPECT_EQ(cornerColour(&button), TColorToQColor(0x00FF00));
}

// A disabled button keeps its fill and draws no click.
TEST(FlatButton, DisabledKeepsFillAndIgnoresClicks)
{
    TButton button("OK");
    button.resize(94, 40);
    int clicks = 0;
    QObject::connect(&button, &QPushButton::clicked, [&] { ++clicks; });
    button.setEnabled(false);
    QTest::mouseClick(&button, Qt::LeftButton);
    EXPECT_EQ(clicks, 0);
    EXPECT_EQ(cornerColour(&button), TColorToQColor(0xAA9A58));
}

// The closed box cuts a long name to MaxCharVisible characters, the last one an ellipsis.
// Two buttons with long captions side by side in a column narrower than the
// captions: the buttons narrow and break their captions at the spaces
// instead of widening the column; a one-word caption always shows whole.
TEST(FlatButton, SqueezedByItsLayoutBreaksItsCaption)
{
    QWidget column;
    auto* row = new QHBoxLayout(&column);
    auto* save = new TButton(QStringLiteral("Enregistrer la mise en page"), &column);
    auto* remove = new TButton(QStringLiteral("Supprimer la mise en page"), &column);
    row->addWidget(save);
    row->addWidget(remove);
    const int captions = save->sizeHint().width() + remove->sizeHint().width();
    EXPECT_LT(column.minimumSizeHint().width(), captions * 2 / 3);
    column.resize(column.minimumSizeHint().width(), 60);
    column.show();
    for (TButton* button : {save, remove})
        EXPECT_GE(button->width(), button->fontMetrics().horizontalAdvance(QStringLiteral("Enregistrer")) + 4);

    TButton word(QStringLiteral("Imprimer"));
    EXPECT_GT(word.minimumSizeHint().width(), word.fontMetrics().horizontalAdvance(word.text()));
}

TEST(ComboBox, ShortensLongNames)
{
    const struct {
        QString text;
        int maxChars;
        QString shown;
    } cases[] = {
        {"", 15, ""},
        {"Passport Italy", 15, "Passport Italy"},
        {"ABCDEFGHIJKLMNO", 15, "ABCDEFGHIJKLMNO"},
        {"ABCDEFGHIJKLMNOP", 15, QString("ABCDEFGHIJKLMN") + QChar(0x2026)},
        {"Identity card Germany", 15, QString("Identity card ") + QChar(0x2026)},
        {"Visa", 3, QString("Vi") + QChar(0x2026)},
    };
    for (const auto& c : cases)
        EXPECT_EQ(TComboBox::ShortenedText(c.text, c.maxChars), c.shown) << c.text.toStdString();
}

// The closed box is one colour, darker under the pointer, with the matching
// glyph; with no selection it paints only the fill and the glyph.
TEST(ComboBox, ClosedBoxColourFollowsPointer)
{
    TComboBox combo;
    combo.resize(160, 26);
    QPixmap glyph(16, 16);
    glyph.fill(Qt::red);
    QPixmap over(16, 16);
    over.fill(Qt::green);
    combo.SetImageList({glyph, over, glyph});
    EXPECT_EQ(combo.currentIndex(), -1);
    QImage image = combo.grab().toImage();
    EXPECT_EQ(image.pixelColor(2, 2), TColorToQColor(0xAA9A58));
    EXPECT_EQ(image.pixelColor(30, 13), TColorToQColor(0xAA9A58)) << "no text without a selection";
    const QPoint glyphAt(160 - combo.style()->pixelMetric(QStyle::PM_ScrollBarExtent) - 2 - 16 + 8, 26 - 16 + 8);
    EXPECT_EQ(image.pixelColor(glyphAt), QColor(Qt::red));

    sendEnter(&combo);
    image = combo.grab().toImage();
    EXPECT_EQ(image.pixelColor(2, 2), TColorToQColor(0x94864A));
    EXPECT_EQ(image.pixelColor(glyphAt), QColor(Qt::green));
}

// The open list paints the highlighted item on its own background, the others on the list colour.
TEST(ComboBox, ListItemsUseListColours)
{
    TComboBox combo;
    combo.resize(160, 26);
    combo.addItems({"Italy", "France"});
    QAbstractItemDelegate* delegate = combo.itemDelegate();
    for (bool selected : {true, false}) {
        QImage image(160, 26, QImage::Format_RGB32);
        image.fill(Qt::black);
        QPainter painter(&image);
        QStyleOptionViewItem option;
        option.rect = QRect(0, 0, 160, 26);
        option.state = QStyle::State_Enabled | (selected ? QStyle::State_Selected : QStyle::State_None);
        delegate->paint(&painter, option, combo.model()->index(0, 0));
        painter.end();
        EXPECT_EQ(image.pixelColor(3, 2), TColorToQColor(selected ? 0xE8E4D6 : 0xF3EFDF)) << selected;
    }
}

namespace {

// Counts the paints of a slider.
class CountingTrackBar : public TTrackBar {
public:
    int paints = 0;

protected:
    void paintEvent(QPaintEvent* event) override
    {
        ++paints;
        TTrackBar::paintEvent(event);
    }
};

} // namespace

// A value change repaints the slider only when the thumb's left edge moved.
TEST(TrackBar, RepaintsOnlyWhenThumbMoves)
{
    CountingTrackBar slider;
    slider.setRange(0, 100000);
    slider.resize(200, 20);
    slider.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&slider));
    QCoreApplication::processEvents();

    slider.paints = 0;
    const int left = slider.ThumbRect().left();
    slider.setValue(1);
    ASSERT_EQ(slider.ThumbRect().left(), left);
    QCoreApplication::processEvents();
    EXPECT_EQ(slider.paints, 0);

    slider.setValue(60000);
    EXPECT_NE(slider.ThumbRect().left(), left);
    EXPECT_EQ(slider.ThumbLeftAtLastScroll(), slider.ThumbRect().left());
    EXPECT_TRUE(QTest::qWaitFor([&] { return slider.paints > 0; }, 2000));
}

// The channel is the progression colour left of the thumb and the background
// colour right of it; tick marks never show.
TEST(TrackBar, PaintsChannelAroundThumb)
{
    TTrackBar slider;
    slider.setRange(0, 100);
    slider.setValue(50);
    slider.setTickPosition(QSlider::TicksBothSides);
    slider.resize(200, 20);
    const QImage image = slider.grab().toImage();
    const QRect thumb = slider.ThumbRect();
    EXPECT_EQ(image.pixelColor(slider.Offset + 1, 10), TColorToQColor(0xD0BD71));
    EXPECT_EQ(image.pixelColor(thumb.center().x(), 10), TColorToQColor(0xAA9A58));
    EXPECT_EQ(image.pixelColor(200 - slider.Offset - 2, 10), TColorToQColor(0xD8D8D8));
}

// The channel stops short of its right inset, and the thumb's band is exactly as
// wide as the thumb: each band's right edge is not painted.
TEST(TrackBar, BandsEndBeforeTheirRightEdge)
{
    TTrackBar slider;
    QPalette palette = slider.palette();
    palette.setColor(QPalette::Window, Qt::red);
    slider.setPalette(palette);
    slider.setRange(0, 100);
    slider.setValue(30);
    slider.resize(200, 20);
    const QImage image = slider.grab().toImage();
    const QRect thumb = slider.ThumbRect();
    const int y = 10;
    EXPECT_EQ(image.pixelColor(200 - slider.Offset - 1, y), TColorToQColor(0xD8D8D8));
    EXPECT_EQ(image.pixelColor(200 - slider.Offset, y), QColor(Qt::red));
    EXPECT_EQ(image.pixelColor(slider.Offset - 1, y), QColor(Qt::red));
    EXPECT_EQ(image.pixelColor(thumb.left() - 1, y), TColorToQColor(0xD0BD71));
    EXPECT_EQ(image.pixelColor(thumb.left(), y), TColorToQColor(0xAA9A58));
    EXPECT_EQ(image.pixelColor(thumb.right(), y), TColorToQColor(0xAA9A58));
    EXPECT_EQ(image.pixelColor(thumb.right() + 1, y), TColorToQColor(0xD8D8D8));
}

// The splitter's handle is filled with its colour and reports double clicks.
TEST(Splitter, HandlePaintsColourAndReportsDoubleClick)
{
    TSplitter splitter(Qt::Horizontal);
    splitter.addWidget(new QWidget);
    splitter.addWidget(new QWidget);
    splitter.SetColor(0x3355AA);
    splitter.setHandleWidth(6);
    splitter.resize(200, 100);
    splitter.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&splitter));
    QSplitterHandle* handle = splitter.handle(1);
    EXPECT_EQ(handle->grab().toImage().pixelColor(2, 50), TColorToQColor(0x3355AA));

    QObject* sender = nullptr;
    splitter.OnDblClick = [&](QObject* s) { sender = s; };
    QTest::mouseDClick(handle, Qt::LeftButton);
    EXPECT_EQ(sender, &splitter);
}

namespace {

// A control of the kit set up as a screen would, inside a shown window of its own.
struct KitControlCase {
    const char* name;
    std::function<QWidget*(QWidget* host)> make;
    // Colours only a live (enabled) control paints.
    std::vector<TColor> liveColours;
    // Whether a disabled control draws its marks fainter; a combo box keeps
    // its value readable instead (see DisabledBoxIsReadableAndColourless).
    bool fainterWhenDisabled = true;
};

void PrintTo(const KitControlCase& c, std::ostream* os) { *os << c.name; }

// Whether some pixel has the colour, give or take the blending of text edges.
bool holdsColour(const QImage& image, const QColor& colour)
{
    constexpr int tolerance = 16;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x) {
            const QColor c = image.pixelColor(x, y);
            if (std::abs(c.red() - colour.red()) <= tolerance && std::abs(c.green() - colour.green()) <= tolerance
                && std::abs(c.blue() - colour.blue()) <= tolerance)
                return true;
        }
    return false;
}

// Largest difference of one channel between any pixel and the colour at (2, 2),
// i.e. how strongly anything stands out from the control's fill.
int contrastWithFill(const QImage& image)
{
    const QColor fill = image.pixelColor(2, 2);
    int most = 0;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x) {
            const QColor c = image.pixelColor(x, y);
            most = std::max({most, std::abs(c.red() - fill.red()), std::abs(c.green() - fill.green()),
                             std::abs(c.blue() - fill.blue())});
        }
    return most;
}

const KitControlCase kKitControls[] = {
    {"FlatButton",
     [](QWidget* host) {
         auto* button = new TButton("Print", host);
         button->resize(94, 40);
         return button;
     },
     {0xD7D2B9}},
    {"ComboBox",
     [](QWidget* host) {
         auto* combo = new TComboBox(host);
         combo->resize(160, 26);
         combo->addItems({"Passport", "Identity card"});
         combo->setCurrentIndex(0);
         return combo;
     },
     {0xE8E4D6},
     false},
    {"Slider",
     [](QWidget* host) {
         auto* slider = new TTrackBar(host);
         slider->setRange(0, 100);
         slider->setValue(50);
         slider->resize(200, 20);
         return slider;
     },
     {0xD0BD71, 0xAA9A58}},
};

class KitControls : public testing::TestWithParam<KitControlCase> {};

} // namespace

// A control with the keyboard focus shows a mark that the same control without
// focus does not, so that the user sees what Enter or Space will act on.
TEST_P(KitControls, FocusShowsAMark)
{
    QWidget host;
    host.resize(300, 80);
    QWidget* control = GetParam().make(&host);
    auto* other = new QWidget(&host);
    other->setFocusPolicy(Qt::StrongFocus);
    host.show();
    QApplication::setActiveWindow(&host);
    ASSERT_TRUE(QTest::qWaitForWindowActive(&host));

    other->setFocus();
    const QImage unfocused = control->grab().toImage();
    control->setFocus();
    ASSERT_TRUE(control->hasFocus());
    const QImage focused = control->grab().toImage();
    EXPECT_NE(focused, unfocused);
    // The mark lies inside the control, off its outer ring of pixels.
    for (int x = 0; x < focused.width(); ++x) {
        EXPECT_EQ(focused.pixelColor(x, 0), unfocused.pixelColor(x, 0)) << x;
        EXPECT_EQ(focused.pixelColor(x, focused.height() - 1), unfocused.pixelColor(x, focused.height() - 1)) << x;
    }
}

// A disabled control no longer paints any of its live colours, and what it
// still draws stands out less from its fill than when it was enabled.
TEST_P(KitControls, DisabledLooksDisabled)
{
    QWidget host;
    QWidget* control = GetParam().make(&host);
    const QImage enabled = control->grab().toImage();
    for (TColor colour : GetParam().liveColours)
        EXPECT_TRUE(holdsColour(enabled, TColorToQColor(colour))) << std::hex << colour;

    control->setEnabled(false);
    sendEnter(control);
    const QImage disabled = control->grab().toImage();
    for (TColor colour : GetParam().liveColours)
        EXPECT_FALSE(holdsColour(disabled, TColorToQColor(colour))) << std::hex << colour;
    EXPECT_GT(contrastWithFill(disabled), 0) << "the control is still drawn";
    if (GetParam().fainterWhenDisabled) {
        EXPECT_LT(contrastWithFill(disabled), contrastWithFill(enabled));
    }
}

INSTANTIATE_TEST_SUITE_P(Interceptors, KitControls, testing::ValuesIn(kKitControls),
                         [](const auto& info) { return std::string(info.param.name); });

// A disabled button or box takes no colour from the pointer passing over it.
TEST(FlatButton, DisabledIgnoresPointer)
{
    TButton button("OK");
    button.resize(94, 40);
    button.setEnabled(false);
    sendEnter(&button);
    EXPECT_EQ(cornerColour(&button), TColorToQColor(0xAA9A58));

    TComboBox combo;
    combo.resize(160, 26);
    combo.setEnabled(false);
    const QColor resting = cornerColour(&combo);
    sendEnter(&combo);
    EXPECT_EQ(cornerColour(&combo), resting);
}


namespace {

// Relative luminance and contrast ratio as the web's accessibility rules define them.
double Luminance(const QColor& colour)
{
    const auto channel = [](double c) { return c <= 0.03928 ? c / 12.92 : std::pow((c + 0.055) / 1.055, 2.4); };
    return 0.2126 * channel(colour.redF()) + 0.7152 * channel(colour.greenF()) + 0.0722 * channel(colour.blueF());
}

double Contrast(const QColor& a, const QColor& b)
{
    const double la = Luminance(a), lb = Luminance(b);
    return (std::max(la, lb) + 0.05) / (std::min(la, lb) + 0.05);
}

} // namespace

// A disabled combo box reads clearly on every fill the screens give it (at
// least 4.5 : 1 between its text and its box) and shows no colour, so that it
// does not pass for a live one.
TEST(TComboBox, DisabledBoxIsReadableAndColourless)
{
    const TColor fills[] = {0x86A723, 0x6F8A1D, 0xAA9A58, 0x7A4E5B, 0x434343, 0xF3EFDF, 0x000000, 0xFFFFFF};
    for (TColor fill : fills) {
        TComboBox box;
        box.FCBColor = fill;
        box.FCBColorUp = fill;
        box.addItem(QStringLiteral("Passport"));
        box.resize(200, 30);
        box.setEnabled(false);
        const QImage drawn = box.grab().toImage();
        const QColor boxColour = drawn.pixelColor(2, 2);
        QColor darkest = boxColour;
        for (int y = 0; y < drawn.height(); ++y)
            for (int x = 0; x < drawn.width() / 2; ++x) {
                const QColor c = drawn.pixelColor(x, y);
                if (Contrast(c, boxColour) > Contrast(darkest, boxColour))
                    darkest = c;
            }
        EXPECT_EQ(boxColour.saturation(), 0) << std::hex << fill;
        EXPECT_GE(Contrast(darkest, boxColour), 4.5) << std::hex << fill;
    }
}
