// Message boxes without a widget dependency. The window layer installs the real
// dialog at start-up; until then (and in tests) a quiet twin answers.
#pragma once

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
// player's own actions; a packet handler uses ServerMsgBox (core/server_boxes.h).
int MsgBox(std::string_view prompt, int buttons, std::string_view title);

// Counts a modal window as up while it lives. MsgBox and InputBox count
// themselves; a window shown modally by other means holds one of these.
class ModalBoxUp {
public:
    ModalBoxUp();
    ~ModalBoxUp();
    ModalBoxUp(const ModalBoxUp &) = delete;
    ModalBoxUp &operator=(const ModalBoxUp &) = delete;
};

// Modal windows up now.
int ModalBoxesUp();

// Work run when the last modal window up closes (the server boxes' turn). It
// runs inside the closing, so it may only post work to the event loop: a
// window closing, at shut-down above all, is no place to open the next one.
void SetLastBoxClosed(std::function<void()> work);

using MsgBoxHandler = std::function<int(const std::string &prompt, int buttons, const std::string &title)>;

// Installs the handler; an empty one restores the quiet twin, which writes the
// message to standard error and answers OK (or Yes).
void SetMsgBoxHandler(MsgBoxHandler handler);

} // namespace ov
