// The held message boxes.
#include "support/held_boxes.h"

#include "core/server_boxes.h"
#include "platform/msgbox.h"

#include <QDeadlineTimer>
#include <QEventLoop>
#include <QTimer>

#include <algorithm>

namespace ovtest {

// Keeps each message box open in an event loop of its own, where a 1 ms timer asks whether it may
// close. A packet or timer handled in that loop can open another box through the same handler; the
// outer box then returns only after the inner one, and up counts the depth.
HeldBoxes::HeldBoxes()
{
    ov::SetMsgBoxHandler([this](const std::string &prompt, int buttons, const std::string &title) {
        shown.push_back(title + "|" + prompt);
        ++up;
        mostUp = std::max(mostUp, up);
        const QDeadlineTimer deadline(deadlineMs);
        QEventLoop loop;
        QTimer turn;
        QObject::connect(&turn, &QTimer::timeout, [&] {
            const bool late = deadline.hasExpired();
            if (late || closeWhen()) {
                // Once the deadline has passed, closeWhen is no longer asked.
                timedOut += late ? 1 : 0;
                turn.stop();
                loop.quit();
            }
        });
        turn.start(1);
        loop.exec();
        --up;
        if (answer)
            return answer(prompt, buttons);
        const int set = buttons & 7;
        return set == ov::vbYesNo || set == ov::vbYesNoCancel ? static_cast<int>(ov::vbYes)
                                                              : static_cast<int>(ov::vbOK);
    });
}

HeldBoxes::~HeldBoxes()
{
    ov::SetMsgBoxHandler({});
    ov::ForgetWaitingServerBoxes();
}

} // namespace ovtest
