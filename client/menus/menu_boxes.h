// The account menu's text boxes: their text as bytes, the masked password
// boxes with the password typing rule, and one-line behaviour (Enter never
// adds a line).
#pragma once

#include <QColor>

#include <functional>
#include <string>
#include <string_view>

class QKeyEvent;
class QTextEdit;

namespace ov {

// The box's text as Windows-1252 bytes, line breaks left out; for a password
// box, the password it keeps (never the asterisks it shows).
std::string BoxText(const QTextEdit *box);

// Replaces the box's text; a password box keeps it and shows the asterisks.
void SetBoxText(QTextEdit *box, std::string_view text);

// Makes the box a password box: typed characters go into `kept` (the box's own
// store when null) and the box shows one "*" for each. Pasting, dragging,
// deleting and caret moves cannot put other text into it.
void MakePasswordBox(QTextEdit *box, std::string *kept = nullptr);
bool IsPasswordBox(const QTextEdit *box);

// Enter in the box runs onEnter (when given) and never adds a line.
void MakeSingleLine(QTextEdit *box, std::function<void()> onEnter = {});

// The colour in which the box shows what is typed (the skin's menu font colour).
void SetTypingColour(QTextEdit *box, const QColor &colour);

// The password typing rule for one key code: Enter (13) is taken and changes
// nothing, Backspace (8) drops the last character, codes from 30 up are
// appended. Answers whether the key was taken; other codes change nothing.
bool PasswordKey(std::string &password, int code);

// The key code of a key press as the key events of the menus read it: 8, 13
// and 27 for Backspace, Enter and Escape, else the Windows-1252 code of the
// character typed; 0 for keys that type nothing.
int KeyCode(const QKeyEvent *e);

} // namespace ov

namespace ov {

// Whether the text holds a character outside the codes 32 to 126.
bool HasHighAscii(std::string_view text);

// Whether the text holds one of the two bytes that cannot travel inside a
// field ("í" and "ÿ" in Windows-1252); the requests would drop them silently.
bool HasFieldBytes(std::string_view text);

} // namespace ov
