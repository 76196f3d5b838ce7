#include "app/main/Main.Application.h"
#include "kit/Brisolt.Common.h"
#include "kit/Corvadine.Dialogs.h"

#include <QEvent>
#include <QMouseEvent>
#include <QObject>
#include <QPushButton>
#include <QTest>
#include <gtest/gtest.h>
#include <stdexcept>
#include <vector>

namespace {

// An object whose event handling, or a slot run from it, throws.
class Thrower : public QObject {
public:
    std::function<void()> failure;

protected:
    bool event(QEvent* event) override
    {
        if (event->type() == QEvent::User)
            failure();
        return QObject::event(event);
    }
};

} // namespace

// Whatever an event handler throws stops at the application's notify: error
// dialog with the message, information for EInformation, nothing for the
// silent abort; the event counts as not handled.
TEST(MainApplication, ExceptionsStopAtNotify)
{
    const struct {
        std::function<void()> failure;
        bool shown;
        QString text;
        TMsgDlgType type;
    } cases[] = {
        {[] { throw platform::IOError("Cannot read order.jpg: it is empty"); }, true,
         "Cannot read order.jpg: it is empty", TMsgDlgType::mtError},
        {[] { throw EInformation("No rule is chosen yet."); }, true, "No rule is chosen yet.",
         TMsgDlgType::mtInformation},
        // A library's own text goes to the log; the user reads what happened in their words.
        {[] { throw std::runtime_error("out of range"); }, true,
         "The work could not be finished because of an unexpected failure. Its details are in the program's log.",
         TMsgDlgType::mtError},
        {[] { throw platform::SilentAbort(); }, false, {}, TMsgDlgType::mtError},
    };
    for (const auto& c : cases) {
        std::vector<std::pair<QString, TMsgDlgType>> shown;
        const TMessageDialogRunner previous = SetMessageDialogRunner([&](TMessageDialog& dialog) {
            shown.emplace_back(dialog.Msg(), dialog.DlgType());
            return mrOk;
        });
        Thrower thrower;
        thrower.failure = c.failure;
        QEvent event(QEvent::User);
        EXPECT_FALSE(DeliverGuarded(&thrower, &event));
        SetMessageDialogRunner(previous);
        ASSERT_EQ(shown.size(), c.shown ? 1u : 0u);
        if (c.shown) {
            EXPECT_EQ(shown[0].first, c.text);
            EXPECT_EQ(shown[0].second, c.type);
        }
    }
}

// A slot connected without a guard, run by a click, throws: the exception
// travels back through the click's event and is shown there.
TEST(MainApplication, UnguardedSlotReachesTheDialog)
{
    std::vector<QString> shown;
    const TMessageDialogRunner previous = SetMessageDialogRunner([&](TMessageDialog& dialog) {
        shown.push_back(dialog.Msg());
        return mrOk;
    });
    QPushButton button("Print");
    QObject::connect(&button, &QPushButton::clicked, [] { throw platform::IOError("The printer is offline."); });
    button.show();
    QMouseEvent press(QEvent::MouseButtonPress, QPointF(5, 5), button.mapToGlobal(QPointF(5, 5)), Qt::LeftButton,
                      Qt::LeftButton, Qt::NoModifier);
    QMouseEvent release(QEvent::MouseButtonRelease, QPointF(5, 5), button.mapToGlobal(QPointF(5, 5)), Qt::LeftButton,
                        Qt::NoButton, Qt::NoModifier);
    DeliverGuarded(&button, &press);
    DeliverGuarded(&button, &release);
    SetMessageDialogRunner(previous);
    ASSERT_EQ(shown.size(), 1u);
    EXPECT_EQ(shown[0], "The printer is offline.");
}
