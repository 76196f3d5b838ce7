#include "kit/Corvadine.Dialogs.h"
#include "kit/Corvadine.Interceptors.h"

#include <QApplication>
#include <QLabel>
#include <QLineEdit>
#include <QTest>
#include <QTimer>
#include <gtest/gtest.h>
#include <stdexcept>

namespace {

using B = TMsgDlgBtn;

// Shows a message and, once its dialog is the active modal widget, runs act on
// it. A dialog still open 5 s after that is closed with -1, so that a fault
// fails the test instead of hanging it.
int showAndAct(TMsgDlgButtons buttons, const std::function<void(TMessageDialog&)>& act, bool overlay = true,
               TMsgDlgType type = TMsgDlgType::mtConfirmation)
{
    bool acted = false;
    int ticks = 0;
    QTimer poll;
    poll.setInterval(10);
    QObject::connect(&poll, &QTimer::timeout, [&] {
        auto* dialog = qobject_cast<TMessageDialog*>(QApplication::activeModalWidget());
        ++ticks;
        if (dialog && !acted) {
            acted = true;
            ticks = 0;
            act(*dialog);
        } else if (dialog && ticks > 500) {
            dialog->done(-1);
        } else if (!dialog && ticks > 500) {
            poll.stop();
        }
    });
    poll.start();
    return ShowMessageDialog(QStringLiteral("Message"), type, buttons, overlay);
}

void clickButton(TMessageDialog& dialog, const char* name)
{
    auto* button = dialog.findChild<TButton*>(QString::fromLatin1(name));
    ASSERT_NE(button, nullptr) << name;
    QTest::mouseClick(button, Qt::LeftButton);
}

void pressKey(TMessageDialog& dialog, Qt::Key key)
{
    QWidget* target = dialog.focusWidget() ? dialog.focusWidget() : &dialog;
    QTest::keyClick(target, key);
}

struct ButtonSetCase {
    const char* name;
    TMsgDlgButtons buttons;
    const char* row;
    QStringList captions;
    QList<int> results; // per button, left to right
    int onEnter;
    int onEsc;
};

void PrintTo(const ButtonSetCase& c, std::ostream* os) { *os << c.name; }

class ButtonSets : public testing::TestWithParam<ButtonSetCase> {};

const ButtonSetCase kButtonSets[] = {
    {"OK", {B::mbOK}, "SngPanel", {"OK"}, {1}, 1, 1},
    {"Cancel", {B::mbCancel}, "SngPanel", {"Cancel"}, {2}, 2, 2},
    {"Close", {B::mbClose}, "SngPanel", {"&Close"}, {8}, 8, 8},
    {"YesNo", {B::mbYes, B::mbNo}, "DBLPanel", {"&Yes", "&No"}, {6, 7}, 6, 7},
    {"OKCancel", {B::mbOK, B::mbCancel}, "DBLPanel", {"OK", "Cancel"}, {1, 2}, 1, 2},
    {"YesNoCancel", {B::mbYes, B::mbNo, B::mbCancel}, "TrpPanel", {"&Yes", "&No", "Cancel"}, {6, 7, 2}, 6, 2},
};

QList<TButton*> rowButtons(const TMessageDialog& dialog, const char* row)
{
    return dialog.findChild<QWidget*>(QString::fromLatin1(row))->findChildren<TButton*>();
}

} // namespace

// Each set shows exactly its own row, with the captions in order.
TEST_P(ButtonSets, ShowsItsRowAndCaptions)
{
    const ButtonSetCase& c = GetParam();
    TMessageDialog dialog;
    dialog.SetButtons(c.buttons);
    for (const char* row : {"SngPanel", "DBLPanel", "TrpPanel"}) {
        const bool shown = dialog.findChild<QWidget*>(QString::fromLatin1(row))->isVisibleTo(&dialog);
        EXPECT_EQ(shown, QByteArray(row) == c.row) << row;
    }
    QStringList captions;
    for (TButton* button : rowButtons(dialog, c.row))
        captions << button->text();
    EXPECT_EQ(captions, c.captions);
}

// Every button closes the dialog with its modal result.
TEST_P(ButtonSets, EachButtonReturnsItsResult)
{
    const ButtonSetCase& c = GetParam();
    for (int i = 0; i < c.results.size(); ++i) {
        const int result = showAndAct(c.buttons, [&](TMessageDialog& dialog) {
            QTest::mouseClick(rowButtons(dialog, c.row).at(i), Qt::LeftButton);
        });
        EXPECT_EQ(result, c.results.at(i)) << "button " << i;
    }
}

// Enter answers with the focused (or default) button.
TEST_P(ButtonSets, EnterChoosesTheFirstButton)
{
    const ButtonSetCase& c = GetParam();
    EXPECT_EQ(showAndAct(c.buttons, [](TMessageDialog& dialog) { pressKey(dialog, Qt::Key_Return); }), c.onEnter);
}

// Esc answers as the way out of the question: Cancel where there is one, else
// No, else the only button.
TEST_P(ButtonSets, EscAnswersCancelOrNo)
{
    const ButtonSetCase& c = GetParam();
    EXPECT_EQ(showAndAct(c.buttons, [](TMessageDialog& dialog) { pressKey(dialog, Qt::Key_Escape); }), c.onEsc);
}

// The underlined letter of a caption answers with that button, as a click does.
TEST_P(ButtonSets, CaptionLetterAnswersWithItsButton)
{
    const ButtonSetCase& c = GetParam();
    for (int i = 0; i < c.captions.size(); ++i) {
        const QKeySequence letter = QKeySequence::mnemonic(c.captions.at(i));
        if (letter.isEmpty())
            continue;
        const int result = showAndAct(c.buttons, [&](TMessageDialog& dialog) {
            pressKey(dialog, Qt::Key(letter[0].key()));
        });
        EXPECT_EQ(result, c.results.at(i)) << c.captions.at(i).toStdString();
    }
}

INSTANTIATE_TEST_SUITE_P(MessageDialog, ButtonSets, testing::ValuesIn(kButtonSets),
                         [](const auto& info) { return std::string(info.param.name); });

// A set without a row of its own still gets a button, so the dialog can be closed.
TEST(MessageDialog, UnknownButtonSetFallsBackToOk)
{
    const int result = showAndAct({B::mbAbort, B::mbRetry}, [](TMessageDialog& dialog) {
        EXPECT_TRUE(dialog.findChild<QWidget*>("SngPanel")->isVisible());
        clickButton(dialog, "SngBtn");
    });
    EXPECT_EQ(result, mrOk);
}

namespace {

struct KindCase {
    const char* name;
    TMsgDlgType kind;
    QString title;
    TColor text;
    TColor dialog;
    TColor topBar;
    TColor button;
    TColor buttonText;
};

void PrintTo(const KindCase& c, std::ostream* os) { *os << c.name; }

class Kinds : public testing::TestWithParam<KindCase> {};

const KindCase kKinds[] = {
    {"Warning", TMsgDlgType::mtWarning, "Warning", 0x2C2C2C, 0x69D0FD, 0x69C5EE, 0x69C5EE, 0x2C2C2C},
    {"Error", TMsgDlgType::mtError, "Error", 0xFFFFFF, 0x5D67D9, 0x525CD0, 0x525CD0, 0xFFFFFF},
    {"Information", TMsgDlgType::mtInformation, "Information", 0xFFFFFF, 0xC6B172, 0xBDA867, 0xBDA867, 0xFFFFFF},
    {"Confirm", TMsgDlgType::mtConfirmation, "Confirm", 0xFFFFFF, 0xA2C25F, 0x93B846, 0x93B846, 0xFFFFFF},
    {"Custom", TMsgDlgType::mtCustom, "Titolo", 0xFFFFFF, 0xA2C25F, 0x93B846, 0x93B846, 0xFFFFFF},
};

} // namespace

// The kind sets the title, the text colour and the colours of box, bar and buttons.
TEST_P(Kinds, AppliesTitleAndColours)
{
    const KindCase& c = GetParam();
    TMessageDialog dialog;
    dialog.SetDlgType(c.kind);
    dialog.SetButtons({B::mbOK});
    auto* title = dialog.findChild<QLabel*>("TitleLabel");
    auto* message = dialog.findChild<QLabel*>("MsgLabel");
    EXPECT_EQ(title->text(), c.title);
    EXPECT_EQ(title->palette().color(QPalette::WindowText), TColorToQColor(c.text));
    EXPECT_EQ(message->palette().color(QPalette::WindowText), TColorToQColor(c.text));

    const QImage image = dialog.grab().toImage();
    EXPECT_EQ(image.pixelColor(3, 3), TColorToQColor(c.topBar));
    EXPECT_EQ(image.pixelColor(3, 150), TColorToQColor(c.dialog));
    auto* ok = dialog.findChild<TButton*>("SngBtn");
    EXPECT_EQ(ok->DefaultColor(), c.button);
    EXPECT_EQ(ok->DefaultTextColor(), c.buttonText);
    EXPECT_EQ(ok->font().pointSize(), 10);
    const QPoint buttonCorner = ok->mapTo(&dialog, QPoint(2, 2));
    EXPECT_EQ(image.pixelColor(buttonCorner), TColorToQColor(c.button));
}

INSTANTIATE_TEST_SUITE_P(MessageDialog, Kinds, testing::ValuesIn(kKinds),
                         [](const auto& info) { return std::string(info.param.name); });

// Texts are shown as typed: markup in a file name is not interpreted.
TEST(MessageDialog, ShowsTextsAsPlainText)
{
    TMessageDialog dialog;
    const QString text = QStringLiteral("Cannot open <b>C:/photos/a<b>.jpg</b> & \"x\"");
    dialog.SetMsg(text);
    for (const char* name : {"MsgLabel", "InpLabel", "TitleLabel"}) {
        auto* label = dialog.findChild<QLabel*>(name);
        EXPECT_EQ(label->textFormat(), Qt::PlainText) << name;
    }
    EXPECT_EQ(dialog.findChild<QLabel*>("MsgLabel")->text(), text);
}

// A long message wraps inside the 460-pixel label between the bar and the buttons.
TEST(MessageDialog, LongMessageWrapsInsideTheBox)
{
    TMessageDialog dialog;
    EXPECT_EQ(dialog.size(), QSize(500, 280));
    dialog.SetMsg(QString("The picture could not be read. ").repeated(6));
    auto* message = dialog.findChild<QLabel*>("MsgLabel");
    EXPECT_EQ(message->geometry(), QRect(20, 90, 460, 106));
    EXPECT_TRUE(message->wordWrap());
    EXPECT_GT(message->heightForWidth(460), 2 * message->fontMetrics().height());
}

// A message of many lines is shown whole: the box grows downwards, keeping its
// width, so that every line lies between the title bar and the buttons.
TEST(MessageDialog, LongMessageIsShownWhole)
{
    QStringList lines;
    for (int i = 1; i <= 10; ++i)
        lines << QStringLiteral("Line %1 of a long message").arg(i);
    TMessageDialog dialog;
    dialog.SetMsg(lines.join('\n'));
    dialog.SetButtons({B::mbYes, B::mbNo});
    auto* message = dialog.findChild<QLabel*>("MsgLabel");
    const QRect row = dialog.findChild<QWidget*>("DBLPanel")->geometry();
    EXPECT_EQ(dialog.width(), 500);
    EXPECT_GT(dialog.height(), 280);
    EXPECT_GE(message->height(), message->heightForWidth(460));
    EXPECT_GE(message->y(), 70);
    EXPECT_LE(message->geometry().bottom(), row.top());
    EXPECT_EQ(row.bottom(), dialog.height() - 1) << "the buttons stay at the bottom";

    // The first and the last line are painted inside the label's area.
    dialog.SetDlgType(TMsgDlgType::mtError);
    const QImage image = dialog.grab().toImage();
    const auto inkRows = [&](int from, int to) {
        int rows = 0;
        const QColor fill = image.pixelColor(5, from);
        for (int y = from; y < to; ++y)
            for (int x = 20; x < 480; ++x)
                if (image.pixelColor(x, y) != fill) {
                    ++rows;
                    break;
                }
        return rows;
    };
    const int lineHeight = message->fontMetrics().lineSpacing();
    const int textTop = message->y() + (message->height() - message->heightForWidth(460)) / 2;
    EXPECT_GT(inkRows(textTop, textTop + lineHeight), 0) << "first line";
    const int textBottom = textTop + message->heightForWidth(460);
    EXPECT_GT(inkRows(textBottom - lineHeight, textBottom), 0) << "last line";
}

// In input mode a long label wraps instead of squeezing the field.
TEST(MessageDialog, LongInputLabelLeavesTheFieldWide)
{
    TMessageDialog dialog;
    dialog.SetMsg("Name under which the new layout is stored in the list of layouts");
    dialog.SetButtons({B::mbOK, B::mbCancel});
    dialog.SetInput(true);
    dialog.show();
    auto* label = dialog.findChild<QLabel*>("InpLabel");
    auto* edit = dialog.findChild<QLineEdit*>("InpEdit");
    EXPECT_GE(edit->width(), 230);
    EXPECT_TRUE(label->wordWrap());
    EXPECT_GE(label->height(), label->heightForWidth(label->width())) << "the label shows all its lines";
    EXPECT_LE(label->geometry().right() + 10, edit->geometry().left());
    EXPECT_LE(dialog.findChild<QWidget*>("InpPanel")->geometry().bottom(),
              dialog.findChild<QWidget*>("DBLPanel")->geometry().top());
}

// In a Yes/No message the focus starts on "Yes" and is drawn there; Tab moves
// focus and mark to "No", and Enter then answers "No".
TEST(MessageDialog, FocusIsMarkedAndEnterAnswersTheMarkedButton)
{
    bool yesMarked = false, noMarkedAfterTab = false, yesUnmarkedAfterTab = false;
    const int result = showAndAct(
        {B::mbYes, B::mbNo},
        [&](TMessageDialog& dialog) {
            auto* yes = dialog.findChild<TButton*>("DblBtn1");
            auto* no = dialog.findChild<TButton*>("DblBtn2");
            if (!QTest::qWaitForWindowActive(&dialog))
                return;
            const QImage yesUnfocused = [&] {
                no->setFocus();
                return yes->grab().toImage();
            }();
            yes->setFocus();
            // The mark is drawn in the caption's colour, a few pixels in from the edge.
            const auto marked = [](TButton* button) {
                const QImage image = button->grab().toImage();
                const QColor caption = TColorToQColor(button->CurrentTextColor());
                int dots = 0;
                for (int x = 0; x < image.width(); ++x)
                    dots += image.pixelColor(x, 3) == caption;
                return dots > image.width() / 4;
            };
            yesMarked = yes->hasFocus() && marked(yes) && yes->grab().toImage() != yesUnfocused;
            QTest::keyClick(dialog.focusWidget(), Qt::Key_Tab);
            noMarkedAfterTab = no->hasFocus() && marked(no);
            yesUnmarkedAfterTab = !marked(yes);
            QTest::keyClick(dialog.focusWidget(), Qt::Key_Return);
        },
        true, TMsgDlgType::mtWarning);
    EXPECT_TRUE(yesMarked);
    EXPECT_TRUE(noMarkedAfterTab);
    EXPECT_TRUE(yesUnmarkedAfterTab);
    EXPECT_EQ(result, 7);
}

// Input mode hides the message, shows the input row, and enables the first of
// two buttons only for a text that is not blank.
TEST(MessageDialog, InputModeEnablesFirstButtonForNonBlankText)
{
    TMessageDialog dialog;
    dialog.SetMsg("Name");
    dialog.SetButtons({B::mbOK, B::mbCancel});
    dialog.SetInput(true);
    auto* ok = dialog.findChild<TButton*>("DblBtn1");
    auto* edit = dialog.findChild<QLineEdit*>("InpEdit");
    EXPECT_FALSE(dialog.findChild<QLabel*>("MsgLabel")->isVisibleTo(&dialog));
    EXPECT_TRUE(dialog.findChild<QWidget*>("InpPanel")->isVisibleTo(&dialog));
    EXPECT_EQ(dialog.findChild<QLabel*>("InpLabel")->text(), "Name");

    const struct {
        QString typed;
        bool enabled;
    } cases[] = {{"", false}, {"   ", false}, {" a ", true}, {"\t", false}, {"Passport 2", true}};
    for (const auto& c : cases) {
        edit->setText(c.typed);
        EXPECT_EQ(ok->isEnabled(), c.enabled) << c.typed.toStdString();
    }
    EXPECT_EQ(dialog.Value(), "Passport 2");
}

// The cover's height limit depends on the work area's bottom (one past its last row).
TEST(OverlayForm, HeightLimitFollowsWorkAreaBottom)
{
    const struct {
        QRect workArea;
        int maxHeight;
    } cases[] = {
        {{0, 0, 1280, 720}, QWIDGETSIZE_MAX},
        {{0, 0, 1024, 730}, QWIDGETSIZE_MAX},
        {{0, 0, 1024, 731}, 730},
        {{0, 0, 1920, 1040}, 1039},
        {{0, 40, 1920, 1000}, 1039},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(TOverlayForm::MaxHeightForWorkArea(c.workArea), c.maxHeight);
        TOverlayForm overlay;
        overlay.AlignToWorkArea(c.workArea);
        EXPECT_LE(overlay.height(), c.maxHeight);
        EXPECT_EQ(overlay.maximumHeight(), c.maxHeight);
    }
}

namespace {

QList<QWidget*> kitWindows()
{
    QList<QWidget*> found;
    for (QWidget* widget : QApplication::topLevelWidgets()) {
        if (qobject_cast<TOverlayForm*>(widget) || qobject_cast<TMessageDialog*>(widget))
            found << widget;
    }
    return found;
}

} // namespace

// While the dialog is up a translucent, input-blind black cover is shown;
// both are gone after the call.
TEST(ShowMessageDialog, ShowsOverlayBehindAndReleasesBoth)
{
    bool sawOverlay = false;
    showAndAct({B::mbOK}, [&](TMessageDialog& dialog) {
        for (QWidget* widget : QApplication::topLevelWidgets()) {
            auto* overlay = qobject_cast<TOverlayForm*>(widget);
            if (!overlay || !overlay->isVisible())
                continue;
            sawOverlay = true;
            EXPECT_FALSE(overlay->isEnabled());
            EXPECT_NEAR(overlay->windowOpacity(), 150.0 / 255.0, 0.01);
            EXPECT_TRUE(overlay->windowFlags().testFlag(Qt::WindowTransparentForInput));
            EXPECT_EQ(overlay->palette().color(QPalette::Window), QColor(Qt::black));
        }
        clickButton(dialog, "SngBtn");
    });
    EXPECT_TRUE(sawOverlay);
    EXPECT_TRUE(kitWindows().isEmpty());
}

// Without the overlay flag no cover is shown.
TEST(ShowMessageDialog, NoOverlayWhenNotAsked)
{
    bool sawOverlay = false;
    showAndAct(
        {B::mbOK},
        [&](TMessageDialog& dialog) {
            for (QWidget* widget : QApplication::topLevelWidgets())
                sawOverlay |= qobject_cast<TOverlayForm*>(widget) != nullptr;
            clickButton(dialog, "SngBtn");
        },
        false);
    EXPECT_FALSE(sawOverlay);
    EXPECT_TRUE(kitWindows().isEmpty());
}

// A failure while showing still releases the dialog and its cover.
TEST(ShowMessageDialog, ReleasesBothWindowsWhenShowingFails)
{
    const TMessageDialogRunner previous = SetMessageDialogRunner([](TMessageDialog&) -> int {
        EXPECT_EQ(kitWindows().size(), 2);
        throw std::runtime_error("show failed");
    });
    EXPECT_THROW(ShowMessageDialog("Message", TMsgDlgType::mtError, {B::mbOK}), std::runtime_error);
    SetMessageDialogRunner(previous);
    EXPECT_TRUE(kitWindows().isEmpty());
}

// A question with answers of its own: the row shows the captions given, left
// to right, and each button still closes it with its set's result.
TEST(ShowChoiceDialog, OwnCaptionsWithTheSetsResults)
{
    const QStringList captions{"Rename", "Save as new", "Cancel"};
    const QList<int> results{mrYes, mrNo, mrCancel};
    for (int i = 0; i < results.size(); ++i) {
        QStringList shown;
        int ticks = 0;
        QTimer poll;
        poll.setInterval(10);
        QObject::connect(&poll, &QTimer::timeout, [&] {
            auto* dialog = qobject_cast<TMessageDialog*>(QApplication::activeModalWidget());
            if (!dialog) {
                if (++ticks > 500)
                    poll.stop();
                return;
            }
            poll.stop();
            for (TButton* button : rowButtons(*dialog, "TrpPanel"))
                shown << button->text();
            QTest::mouseClick(rowButtons(*dialog, "TrpPanel").at(i), Qt::LeftButton);
        });
        poll.start();
        const int result =
            ShowChoiceDialog("Question", TMsgDlgType::mtConfirmation, {B::mbYes, B::mbNo, B::mbCancel}, captions);
        EXPECT_EQ(shown, captions);
        EXPECT_EQ(result, results.at(i)) << "button " << i;
    }
}
