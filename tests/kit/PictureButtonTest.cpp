/*
 * Tests the picture buttons TSmartButton and TImageButton by sending them synthetic enter, leave
 * and mouse events through play. Each state picture is a solid fill of its own colour, so the
 * top-left pixel of the shown picture tells which state the button is in. The label fonts differ
 * only in point size, so the size read back tells which font is applied. Parameterised tables pair
 * an event sequence with the expected picture, font and Down state. Other tests cover the disabled
 * look, linking to a QAction, clicks by mouse button and release point, the modal result written
 * to the owning form, auto-size and label layout. execWith runs a dialog modally, with a 5 s
 * limit.
 */
#include "kit/ImageButton.h"
#include "kit/SmartButton.h"

#include <QAction>
#include <QApplication>
#include <QDialog>
#include <QEnterEvent>
#include <QTest>
#include <QTimer>
#include <gtest/gtest.h>

namespace {

// Builds a single-colour pixmap, 60×30 by default, so that any one pixel of a shown picture
// identifies it.
QPixmap solid(QColor colour, QSize size = {60, 30})
{
    QPixmap pixmap(size);
    pixmap.fill(colour);
    return pixmap;
}

// The point size is what the tests read back to tell fonts apart; the colour is checked only for
// the disabled caption.
TKitFont fontOfSize(int points, QColor colour)
{
    return {KitFontPt(TKitFace::kfRegular, points), colour};
}

void sendEnter(QWidget* widget)
{
    // The local position (5,5) lies inside every button built here, and the global position is
    // mapped from it, so the event reports the pointer inside the widget.
    QEnterEvent enter(QPointF(5, 5), QPointF(5, 5), widget->mapToGlobal(QPointF(5, 5)));
    QCoreApplication::sendEvent(widget, &enter);
}

void sendLeave(QWidget* widget)
{
    // sendEvent delivers synchronously, so the button has reacted before play moves to the next
    // event.
    QEvent leave(QEvent::Leave);
    QCoreApplication::sendEvent(widget, &leave);
}

enum class Ev { Enter, Leave, Press, Release, Click };

// Replays the events in order, all at (5,5). Click is a press and a release at the same point,
// while Press and Release let a case stop between them.
void play(QWidget* button, const std::vector<Ev>& events)
{
    for (Ev event : events) {
        switch (event) {
        case Ev::Enter:
            sendEnter(button);
            break;
        case Ev::Leave:
            sendLeave(button);
            break;
        case Ev::Press:
            QTest::mousePress(button, Qt::LeftButton, {}, QPoint(5, 5));
            break;
        case Ev::Release:
            QTest::mouseRelease(button, Qt::LeftButton, {}, QPoint(5, 5));
            break;
        case Ev::Click:
            QTest::mouseClick(button, Qt::LeftButton, {}, QPoint(5, 5));
            break;
        }
    }
}

// The state pictures, told apart by colour.
enum class Pic { Idle, Up, Down, Disabled, IdleUsed, UpUsed, UpUsedDown };

// Gives each picture a distinct colour; black is returned only for a value outside the enum.
QColor colourOf(Pic picture)
{
    switch (picture) {
    case Pic::Idle:
        return Qt::gray;
    case Pic::Up:
        return Qt::blue;
    case Pic::Down:
        return Qt::darkBlue;
    case Pic::Disabled:
        return Qt::lightGray;
    case Pic::IdleUsed:
        return Qt::yellow;
    case Pic::UpUsed:
        return Qt::green;
    case Pic::UpUsedDown:
        return Qt::magenta;
    }
    return Qt::black;
}

// Reads the top-left pixel of the picture the button currently shows, which names the state
// because every picture is a solid fill.
QColor shownColour(const TPictureButtonBase& button)
{
    return button.CurrentPicture().toImage().pixelColor(0, 0);
}

// Fonts told apart by size: enabled 10, disabled 11, up 12, down 13, down-up 14.
enum class Fnt { Enabled = 10, Disabled = 11, Up = 12, Down = 13, DownUp = 14 };

// Fills in every picture and label font. The UpUsedDown picture and the DownUp font are optional
// so that the table can check what a down check button falls back to without them: the Down
// picture and the Down font.
void setUpSmartButton(TSmartButton& button, bool withUpUsedDown, bool withDownUpFont)
{
    button.SetPictureIdle(solid(colourOf(Pic::Idle)));
    button.SetPictureUp(solid(colourOf(Pic::Up)));
    button.SetPictureDown(solid(colourOf(Pic::Down)));
    button.SetPictureDisabled(solid(colourOf(Pic::Disabled)));
    button.SetPictureIdleUsed(solid(colourOf(Pic::IdleUsed)));
    button.SetPictureUpUsed(solid(colourOf(Pic::UpUsed)));
    if (withUpUsedDown)
        button.SetPictureUpUsedDown(solid(colourOf(Pic::UpUsedDown)));
    button.SetLabelEnabledFont(fontOfSize(10, Qt::white));
    button.SetLabelDisabledFont(fontOfSize(11, Qt::gray));
    button.SetLabelEnabledFont(fontOfSize(10, Qt::white));
    button.SetLabelUpFont(fontOfSize(12, Qt::white));
    button.SetLabelDownFont(fontOfSize(13, Qt::white));
    if (withDownUpFont)
        button.SetLabelDownUpFont(fontOfSize(14, Qt::white));
}

// One row of the smart-button table: the style and used flag the button starts with, the events to
// play, then the expected picture, font size and Down state.
struct SmartCase {
    const char* name;
    TButtonStyle style;
    bool used;
    bool withUpUsedDown;
    bool withDownUpFont;
    std::vector<Ev> events;
    Pic picture;
    Fnt font;
    bool down;
};

void PrintTo(const SmartCase& c, std::ostream* os) { *os << c.name; }

class SmartButtonStates : public testing::TestWithParam<SmartCase> {};

constexpr auto Push = TButtonStyle::bsButton;
constexpr auto Check = TButtonStyle::bsCheck;

// Example: CheckUnchecked plays enter, click and click again. The button ends up not down and
// shows the Up picture, yet it keeps the DownUp font. Adding a leave (CheckUncheckedThenLeft)
// returns it to the Idle picture and the Enabled font.
const SmartCase kSmartCases[] = {
    // Push buttons.
    {"PushAtRest", Push, false, true, true, {}, Pic::Idle, Fnt::Enabled, false},
    {"PushHovered", Push, false, true, true, {Ev::Enter}, Pic::Up, Fnt::Up, false},
    {"PushPressed", Push, false, true, true, {Ev::Enter, Ev::Press}, Pic::Down, Fnt::Down, false},
    {"PushReleased", Push, false, true, true, {Ev::Enter, Ev::Click}, Pic::Up, Fnt::Up, false},
    {"PushLeft", Push, false, true, true, {Ev::Enter, Ev::Click, Ev::Leave}, Pic::Idle, Fnt::Enabled, false},
    {"UsedPushHoverKeepsPicture", Push, true, true, true, {Ev::Enter}, Pic::IdleUsed, Fnt::Up, false},
    {"UsedPushLeftShowsDown", Push, true, true, true, {Ev::Enter, Ev::Leave}, Pic::Down, Fnt::Enabled, false},
    // Check buttons without an action.
    {"CheckChecked", Check, false, true, true, {Ev::Enter, Ev::Click}, Pic::UpUsedDown, Fnt::DownUp, true},
    {"CheckCheckedNoUpUsedDown", Check, false, false, false, {Ev::Enter, Ev::Click}, Pic::Down, Fnt::Down, true},
    {"CheckCheckedThenLeft", Check, false, true, true, {Ev::Enter, Ev::Click, Ev::Leave}, Pic::Down, Fnt::Down,
     true},
    {"CheckUnchecked", Check, false, true, true, {Ev::Enter, Ev::Click, Ev::Click}, Pic::Up, Fnt::DownUp, false},
    {"CheckUncheckedThenLeft", Check, false, true, true, {Ev::Enter, Ev::Click, Ev::Click, Ev::Leave}, Pic::Idle,
     Fnt::Enabled, false},
    {"CheckDownReentered", Check, false, true, true, {Ev::Click, Ev::Leave, Ev::Enter}, Pic::UpUsedDown,
     Fnt::DownUp, true},
    {"CheckDownReenteredNoUpUsedDown", Check, false, false, false, {Ev::Click, Ev::Leave, Ev::Enter}, Pic::Down,
     Fnt::Down, true},
    // Used check buttons.
    {"UsedCheckHovered", Check, true, true, true, {Ev::Enter}, Pic::UpUsed, Fnt::Up, false},
    {"UsedCheckLeft", Check, true, true, true, {Ev::Enter, Ev::Leave}, Pic::IdleUsed, Fnt::Enabled, false},
    {"UsedCheckChecked", Check, true, true, true, {Ev::Enter, Ev::Click}, Pic::Down, Fnt::DownUp, true},
};

} // namespace

// Pictures and fonts follow the enter, leave, press and release tables.
TEST_P(SmartButtonStates, FollowStateTables)
{
    const SmartCase& c = GetParam();
    TSmartButton button;
    // The style is set before the pictures and fonts, and the used flag after them. The events are
    // played only once setup is complete.
    button.SetStyle(c.style);
    setUpSmartButton(button, c.withUpUsedDown, c.withDownUpFont);
    button.SetUsed(c.used);
    play(&button, c.events);
    EXPECT_EQ(shownColour(button), colourOf(c.picture));
    // The font is checked both in the button's CaptionFont and on the inner label, so the two must
    // change together.
    EXPECT_EQ(button.CaptionFont().Font.pointSize(), int(c.font));
    EXPECT_EQ(button.LabelInner()->font().pointSize(), int(c.font));
    // Down is the checked state. Every push-button row expects false, even after a click.
    EXPECT_EQ(button.Down(), c.down);
}

INSTANTIATE_TEST_SUITE_P(SmartButton, SmartButtonStates, testing::ValuesIn(kSmartCases),
                         [](const auto& info) { return std::string(info.param.name); });

// A disabled button shows its disabled picture and font and takes no clicks.
TEST(SmartButton, DisabledShowsDisabledLookAndIgnoresClicks)
{
    TSmartButton button;
    setUpSmartButton(button, true, true);
    int clicks = 0;
    button.OnClick = [&](QObject*) { ++clicks; };
    // Disabled before any event, so the enter and the click reach a button that is already
    // disabled.
    button.setEnabled(false);
    play(&button, {Ev::Enter, Ev::Click});
    EXPECT_EQ(clicks, 0);
    EXPECT_EQ(shownColour(button), colourOf(Pic::Disabled));
    EXPECT_EQ(button.CaptionFont().Font.pointSize(), int(Fnt::Disabled));
    // The grey here is the colour of the disabled font given in setUpSmartButton, read from the
    // label's palette.
    EXPECT_EQ(button.LabelInner()->palette().color(QPalette::WindowText), QColor(Qt::gray));
}

// A down check button disabled for a while (its window busy) and enabled
// again looks down once more, caption included; an up one looks at rest.
TEST(SmartButton, CheckButtonKeepsItsLookThroughABusySpell)
{
    for (const bool down : {true, false}) {
        TSmartButton button;
        button.SetStyle(TButtonStyle::bsCheck);
        setUpSmartButton(button, true, true);
        // Down is set before the disable and enable round trip. Afterwards the button must show
        // the Down picture and font again, not the resting look.
        button.SetDown(down);
        button.setEnabled(false);
        button.setEnabled(true);
        EXPECT_EQ(shownColour(button), colourOf(down ? Pic::Down : Pic::Idle)) << down;
        EXPECT_EQ(button.CaptionFont().Font.pointSize(), int(down ? Fnt::Down : Fnt::Enabled)) << down;
    }
}

// A check button linked to a checked action shows the down picture on press;
// linked to an unchecked one the press changes nothing visible.
TEST(SmartButton, LinkedCheckButtonPressFollowsAction)
{
    for (bool checked : {true, false}) {
        TSmartButton button;
        button.SetStyle(Check);
        setUpSmartButton(button, true, true);
        QAction action("Language");
        action.setCheckable(true);
        action.setChecked(checked);
        // Once the button is linked, the press follows the action's checked state. After the
        // release, the button's Down state equals the action's checked state, whatever it was
        // before.
        button.SetAction(&action);
        sendEnter(&button);
        const QColor before = shownColour(button);
        QTest::mousePress(&button, Qt::LeftButton, {}, QPoint(5, 5));
        EXPECT_EQ(shownColour(button), checked ? colourOf(Pic::Down) : before) << checked;
        QTest::mouseRelease(&button, Qt::LeftButton, {}, QPoint(5, 5));
        EXPECT_EQ(button.Down(), action.isChecked());
    }
}

// A left press released off the button still clicks; a right click on it clicks
// too, a right release off it does not.
TEST(SmartButton, ClicksByButtonAndPlace)
{
    const struct {
        const char* name;
        Qt::MouseButton button;
        QPoint release;
        int clicks;
    } cases[] = {
        {"left inside", Qt::LeftButton, {5, 5}, 1},
        {"left released outside", Qt::LeftButton, {300, 300}, 1},
        {"right inside", Qt::RightButton, {5, 5}, 1},
        {"right released outside", Qt::RightButton, {300, 300}, 0},
    };
    for (const auto& c : cases) {
        TSmartButton button;
        setUpSmartButton(button, true, true);
        int clicks = 0;
        button.OnClick = [&](QObject*) { ++clicks; };
        // The press is always at (5,5); only the release point differs, and (300,300) lies outside
        // the button.
        QTest::mousePress(&button, c.button, {}, QPoint(5, 5));
        QTest::mouseRelease(&button, c.button, {}, c.release);
        EXPECT_EQ(clicks, c.clicks) << c.name;
    }
}

namespace {

// Runs dialog modally; act is called once it is up. Bounded to 5 s.
int execWith(QDialog& dialog, const std::function<void()>& act)
{
    // With the dialog as context, the zero-delay shot runs act from inside the event loop of exec,
    // so the dialog is already up. The 5000 ms shot ends exec with -1 if act never closes the
    // dialog.
    QTimer::singleShot(0, &dialog, act);
    QTimer::singleShot(5000, &dialog, [&] { dialog.done(-1); });
    return dialog.exec();
}

} // namespace

// Each click writes the button's modal result (0 too) into its form before the
// click handler, so a handler that sets the form's result wins.
TEST(SmartButton, ModalResultWrittenBeforeHandler)
{
    QDialog dialog;
    TSmartButton button(&dialog);
    setUpSmartButton(button, true, true);
    SetFormModalResult(&dialog, mrNo);
    int seenInHandler = -1;
    button.OnClick = [&](QObject*) { seenInHandler = FormModalResult(&button); };
    // The button's modal result is still mrNone, and the click writes it into the form before
    // calling the handler, replacing the mrNo set above.
    play(&button, {Ev::Click});
    EXPECT_EQ(seenInHandler, mrNone);

    button.SetModalResult(mrOk);
    // The form receives mrOk first, then the handler overwrites it with mrCancel, so exec returns
    // Cancel.
    button.OnClick = [&](QObject*) { SetFormModalResult(&dialog, mrCancel); };
    EXPECT_EQ(execWith(dialog, [&] { play(&button, {Ev::Click}); }), mrCancel);

    // With no handler, the button's own result, mrOk, is the one that ends exec.
    button.OnClick = nullptr;
    EXPECT_EQ(execWith(dialog, [&] { play(&button, {Ev::Click}); }), mrOk);
}

// Sized to its caption with a least width, the button and its label take that width.
TEST(SmartButton, AutoSizeToLabelKeepsMinWidth)
{
    TSmartButton button;
    button.SetPictureIdle(solid(Qt::gray, {40, 30}));
    button.SetPadding({5, 5, 5, 5});
    button.SetCaption("Go");
    button.SetMinWidth(120);
    button.SetAutoSizeMode(TAutoSizeMode::amLabel);
    button.SetAutoSize(true);
    // The caption "Go" is narrower than 120 pixels, so the least width decides the size of both
    // the button and its label.
    EXPECT_EQ(button.width(), 120);
    EXPECT_EQ(button.LabelInner()->width(), 120);

    button.SetCaption("A much longer caption than one hundred and twenty pixels");
    // A wide caption widens the label, and the button adds the left and right padding: label width
    // + 5 + 5.
    EXPECT_EQ(button.width(), button.LabelInner()->width() + 10);
    EXPECT_GT(button.width(), 120);
}

// Writing the resting picture resizes the button to it.
TEST(PictureButtons, PictureIdleSetsSize)
{
    TSmartButton smart;
    smart.SetPictureIdle(solid(Qt::gray, {200, 46}));
    // Setting the idle picture resizes both kinds of button to the pixmap: 200×46 and 36×37.
    EXPECT_EQ(smart.size(), QSize(200, 46));
    TImageButton image;
    image.SetPictureIdle(solid(Qt::gray, {36, 37}));
    EXPECT_EQ(image.size(), QSize(36, 37));
}

// An action gives its caption with its shortcut, its tag, hint and enabled state.
TEST(SmartButton, TakesOverActionState)
{
    TSmartButton button;
    QAction action("Exit");
    action.setShortcut(QKeySequence("Ctrl+Q"));
    action.setData(16);
    action.setToolTip("Leave the program");
    button.SetAction(&action);
    // The caption is the action's text followed by its shortcut in native text, in parentheses.
    // The action's data, 16, becomes the tag, and its tooltip becomes the hint.
    EXPECT_EQ(button.Caption(), "Exit (" + QKeySequence("Ctrl+Q").toString(QKeySequence::NativeText) + ")");
    EXPECT_EQ(button.Tag(), 16);
    EXPECT_EQ(button.toolTip(), "Leave the program");

    int triggered = 0;
    QObject::connect(&action, &QAction::triggered, [&] { ++triggered; });
    // A click triggers the action exactly once; disabling the action afterwards disables the
    // button.
    play(&button, {Ev::Click});
    EXPECT_EQ(triggered, 1);
    action.setEnabled(false);
    EXPECT_FALSE(button.isEnabled());
    action.setShortcut({});
    action.setText("Quit");
    // With the shortcut cleared, the caption is the bare text, with no parentheses.
    EXPECT_EQ(button.Caption(), "Quit");
}

// Linking copies the action's tag once, 0 included; later changes of the action
// leave the button's tag alone.
TEST(SmartButton, TakesActionTagWhenLinked)
{
    TSmartButton button;
    button.SetTag(5);
    QAction untagged("Back");
    button.SetAction(&untagged);
    // Linking to an action without data sets the tag to 0, replacing 5.
    EXPECT_EQ(button.Tag(), 0);

    QAction tagged("Next");
    tagged.setData(3);
    button.SetAction(&tagged);
    EXPECT_EQ(button.Tag(), 3);
    button.SetTag(7);
    tagged.setData(9);
    tagged.setText("Forward");
    EXPECT_EQ(button.Caption(), "Forward");
    // The text change still reaches the caption, but the data change (9) does not replace the tag
    // set after linking (7).
    EXPECT_EQ(button.Tag(), 7);
}

// A caption holding markup shows as typed.
TEST(PictureButtons, CaptionIsPlainText)
{
    TSmartButton button;
    button.SetCaption("<b>Italia</b>");
    EXPECT_EQ(button.LabelInner()->textFormat(), Qt::PlainText);
    EXPECT_EQ(button.LabelInner()->text(), "<b>Italia</b>");
}

// The caption label lies at the inset plus LabelLeft/LabelTop, as wide as the
// button less the inset.
TEST(ImageButton, LabelLaidOutInsideInset)
{
    QWidget parent;
    TImageButton button(&parent);
    button.setGeometry(10, 20, 100, 40);
    button.SetPadding({5, 5, 5, 5});
    button.SetLabelLeft(3);
    const QRect label(button.LabelInner()->mapTo(&parent, QPoint(0, 0)), button.LabelInner()->size());
    // Button at (10,20) with 5-pixel padding on each side and LabelLeft 3. The label starts at x =
    // 10 + 5 + 3 = 18 and y = 20 + 5 = 25. Its size is 100 − 10 = 90 by 40 − 10 = 30, so LabelLeft
    // moves the label without narrowing it.
    EXPECT_EQ(label, QRect(18, 25, 90, 30));
}

namespace {

// Image-button rows have no used flag and no fonts, only the four pictures and the Down state.
struct ImageCase {
    const char* name;
    TButtonStyle style;
    std::vector<Ev> events;
    Pic picture;
    bool down;
};

void PrintTo(const ImageCase& c, std::ostream* os) { *os << c.name; }

class ImageButtonStates : public testing::TestWithParam<ImageCase> {};

// Unlike the smart push button, a push image button flips Down on each click, as
// PushReleasedFlipsDown shows. A check image button that is down keeps the Down picture through
// leave and enter.
const ImageCase kImageCases[] = {
    {"PushHovered", Push, {Ev::Enter}, Pic::Up, false},
    {"PushPressed", Push, {Ev::Enter, Ev::Press}, Pic::Down, false},
    {"PushReleasedFlipsDown", Push, {Ev::Enter, Ev::Click}, Pic::Up, true},
    {"PushLeft", Push, {Ev::Enter, Ev::Click, Ev::Leave}, Pic::Idle, true},
    {"CheckFirstClick", Check, {Ev::Enter, Ev::Click}, Pic::Down, true},
    {"CheckDownIgnoresLeave", Check, {Ev::Enter, Ev::Click, Ev::Leave}, Pic::Down, true},
    {"CheckDownIgnoresEnter", Check, {Ev::Enter, Ev::Click, Ev::Leave, Ev::Enter}, Pic::Down, true},
    {"CheckSecondClick", Check, {Ev::Enter, Ev::Click, Ev::Click}, Pic::Up, false},
};

} // namespace

// The four pictures follow the pointer; a check button that is down ignores enter and leave.
TEST_P(ImageButtonStates, FollowPointer)
{
    const ImageCase& c = GetParam();
    TImageButton button;
    button.SetStyle(c.style);
    button.SetPictureIdle(solid(colourOf(Pic::Idle)));
    button.SetPictureUp(solid(colourOf(Pic::Up)));
    button.SetPictureDown(solid(colourOf(Pic::Down)));
    button.SetPictureDisabled(solid(colourOf(Pic::Disabled)));
    play(&button, c.events);
    EXPECT_EQ(shownColour(button), colourOf(c.picture));
    EXPECT_EQ(button.Down(), c.down);
}

INSTANTIATE_TEST_SUITE_P(ImageButton, ImageButtonStates, testing::ValuesIn(kImageCases),
                         [](const auto& info) { return std::string(info.param.name); });

// A disabled image button shows its disabled picture and font and ignores clicks.
TEST(ImageButton, DisabledShowsDisabledLook)
{
    TImageButton button;
    button.SetPictureIdle(solid(colourOf(Pic::Idle)));
    // Only the idle and disabled pictures are set here; the disabled font is told apart by its
    // point size, 11.
    button.SetPictureDisabled(solid(colourOf(Pic::Disabled)));
    button.SetLabelEnabledFont(fontOfSize(10, Qt::white));
    button.SetLabelDisabledFont(fontOfSize(11, Qt::gray));
    int clicks = 0;
    button.OnClick = [&](QObject*) { ++clicks; };
    button.setEnabled(false);
    play(&button, {Ev::Click});
    EXPECT_EQ(clicks, 0);
    EXPECT_EQ(shownColour(button), colourOf(Pic::Disabled));
    EXPECT_EQ(button.LabelInner()->font().pointSize(), 11);
}

// A close button with modal result Cancel closes its dialog with 2.
TEST(ImageButton, CloseButtonClosesDialogWithCancel)
{
    QDialog dialog;
    TImageButton close(&dialog);
    close.SetPictureIdle(solid(Qt::gray, {36, 37}));
    // The button's result is mrCancel (2), and the click made from within exec ends the dialog
    // with it.
    close.SetModalResult(mrCancel);
    EXPECT_EQ(execWith(dialog, [&] { play(&close, {Ev::Click}); }), mrCancel);
}
