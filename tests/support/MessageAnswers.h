#pragma once
// Answers the program's message dialogs in tests, without showing them.
#include "kit/Corvadine.Dialogs.h"

#include <QStringList>

namespace testsupport {

// Answers every message dialog with answer and keeps what it was asked; the
// previous way of running them is back when it goes.
class MessageAnswers {
public:
    explicit MessageAnswers(int answer)
        : m_previous(SetMessageDialogRunner([this, answer](TMessageDialog& dialog) {
              asked.append(dialog.Msg());
              return answer;
          }))
    {
    }
    ~MessageAnswers() { SetMessageDialogRunner(m_previous); }
    MessageAnswers(const MessageAnswers&) = delete;
    MessageAnswers& operator=(const MessageAnswers&) = delete;

    QStringList asked;

private:
    TMessageDialogRunner m_previous;
};

} // namespace testsupport
