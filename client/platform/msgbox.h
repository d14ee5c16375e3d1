// Message boxes without a widget dependency. The window layer installs the real
// dialog at start-up; until then (and in tests) a quiet twin answers.
#pragma once

#include <cstddef>
#include <functional>
#include <string>
#include <string_view>

namespace ov {

// Button sets and icons, combinable as the old message box flags were.
enum : int {
    vbOKOnly = 0,
    vbOKCancel = 1,
    vbYesNoCancel = 3,
    vbYesNo = 4,
    vbCritical = 16,
    vbQuestion = 32,
    vbExclamation = 48,
    vbInformation = 64,
};

// Answers.
enum : int { vbOK = 1, vbCancel = 2, vbYes = 6, vbNo = 7 };

// Shows a message (Windows-1252 text) and waits for the answer. For the
// player's own actions; a packet handler uses ServerMsgBox.
int MsgBox(std::string_view prompt, int buttons, std::string_view title);

// A box a packet handler opens: the server's alerts and questions. It shows at
// once when no box is up, else it waits its turn (see msgbox.cpp); `answered`
// runs with the answer when the player gives it, which may be after the
// handler has returned, so it must act on the state of that moment.
void ServerMsgBox(std::string_view prompt, int buttons, std::string_view title,
                  std::function<void(int answer)> answered = {});

// Work posted to the event loop whenever a server box opens, so that it runs
// inside the box's own loop: the receive loop hands over the packets that
// were already waiting behind the one whose handler opened the box.
void SetServerBoxOpening(std::function<void()> work);

// Server boxes waiting for their turn.
size_t WaitingServerBoxes();
// Forgets the waiting boxes (a fresh start: tests, the fuzz targets).
void ForgetWaitingServerBoxes();

// Counts a modal window as up while it lives. MsgBox and InputBox count
// themselves; a window shown modally by other means holds one of these.
class ModalBoxUp {
public:
    ModalBoxUp();
    ~ModalBoxUp();
    ModalBoxUp(const ModalBoxUp &) = delete;
    ModalBoxUp &operator=(const ModalBoxUp &) = delete;
};

using MsgBoxHandler = std::function<int(const std::string &prompt, int buttons, const std::string &title)>;

// Installs the handler; an empty one restores the quiet twin, which writes the
// message to standard error and answers OK (or Yes).
void SetMsgBoxHandler(MsgBoxHandler handler);

} // namespace ov
