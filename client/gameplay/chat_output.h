// Every line of text the player reads in a chat box goes through these
// writers: the main box, the four channel boxes with their unread tabs and
// logs, the staff chat viewer and the private-message window. A line is
// coloured by a colour code: 0 to 15 the console colours, 16 and 17 two more;
// 18 and above keep the colour the box has at its end; below 0 adds nothing.
#pragma once

#include <QColor>

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace ov {

class LineBox;

// Lines a chat box keeps; older lines drop off the top, so a long session
// does not grow without end.
inline constexpr int kChatBoxLines = 1000;

// Colour codes of lines that many windows write.
inline constexpr int32_t kGreyText = 7;        // a refused inventory or panel action, a wait
inline constexpr int32_t kBrightGreenText = 10; // what to do next
inline constexpr int32_t kBrightRedText = 12;   // a player command's usage line, a warning

// The colour of a code 0 to 17; nothing for any other code.
std::optional<QColor> ChatColour(int32_t code);

// The line as a box shows it: a line break, then "[time] " when the chat
// time stamps are on, then the text.
std::string ChatLine(std::string_view text);

// Appends a line (built by the caller, line break included) at the end of
// the box in the code's colour, keeps the box within its line bound and
// scrolls to the new line. A code below 0 adds nothing.
void AppendChatLine(LineBox *box, std::string_view line, int32_t code);
void AppendChatLine(LineBox *box, std::string_view line, const QColor &colour);

// The main chat box. Failures are reported (modText, AddText) and the line lost.
void AddText(std::string_view text, int32_t code);

// The channel boxes: each marks its tab unread when neither its box nor the
// main box is shown, adds the line and logs it (map lines of code 9 are not
// logged). The admin writer first makes its tab visible. The packet handlers
// call AddText with the same line afterwards.
void AddAdminText(std::string_view text, int32_t code);
void AddGlobalText(std::string_view text, int32_t code);
void AddGuildText(std::string_view text, int32_t code);
void AddMapText(std::string_view text, int32_t code);

// The staff chat viewer's writer (admin/frm_chat_viewer.cpp); while the
// viewer is paused the line waits in its queue.
void AddViewerText(std::string_view text, int32_t code);

// The private-message window: a time-stamped line in the skin's list colour;
// a hidden window is shown with the sender chosen; the taskbar flashes unless
// the line is the player's own; the line is logged to private.txt.
void AddPrivateText(std::string_view text, int32_t code);

// Appends the line to the log file when the player logs chat. A log that
// cannot be written fails the caller.
void WriteChatLog(std::string_view text, std::string_view file);

// Routes the connection's "do not repeat yourself" refusals to the main box.
void InstallChatOutput();

} // namespace ov
