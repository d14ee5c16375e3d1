// The private-message window's send: the typed line, without blanks around
// it, to the chosen recipient. Nothing goes out without a recipient or
// without text (each with its message); the line box is emptied either way.
#pragma once

#include <string_view>

namespace ov {

void SendWindowMessage();

// Chooses `name` in the recipient list when it is listed (letter case aside):
// the player last whispered to, or the sender of a private message.
void ChooseRecipient(std::string_view name);

} // namespace ov
