// The private-message window's send: the typed line, without blanks around
// it, to the chosen recipient. Nothing goes out without a recipient or
// without text (each with its message); the line box is emptied either way.
#pragma once

namespace ov {

void SendWindowMessage();

} // namespace ov
