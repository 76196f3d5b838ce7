#pragma once
// What a user's hands do with any widget, for tests that drive windows as a
// user does: a click, typing into an edit, and answering a modal window from
// inside its event loop.
#include <QApplication>
#include <QLineEdit>
#include <QTest>
#include <QTimer>
#include <functional>

namespace testsupport {

inline void Click(QWidget* widget, QPoint at = {})
{
    QTest::mouseClick(widget, Qt::LeftButton, {}, at.isNull() ? widget->rect().center() : at);
}

// Replaces what the edit holds with text, typed key by key.
inline void TypeInto(QLineEdit* edit, const QString& text)
{
    edit->setFocus();
    edit->selectAll();
    QTest::keyClick(edit, Qt::Key_Delete);
    QTest::keyClicks(edit, text);
}

// Runs an action on the first modal window of type D that shows, from inside
// its event loop, as a user would.
class ModalWatch {
public:
    template <typename D>
    void when(std::function<void(D&)> action)
    {
        m_poll.setInterval(20);
        QObject::connect(&m_poll, &QTimer::timeout, [this, action] {
            if (auto* dialog = qobject_cast<D*>(QApplication::activeModalWidget())) {
                m_poll.stop();
                m_done = true;
                action(*dialog);
            }
        });
        m_poll.start();
    }
    bool done() const { return m_done; }

private:
    QTimer m_poll;
    bool m_done = false;
};

} // namespace testsupport
