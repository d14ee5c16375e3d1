// The checks every staff tool makes before it sends: a player must be chosen
// (a name of blanks is none), and the connection must be up, so that nothing
// looks sent that the connection dropped. Each refusal says why in a message
// box and answers false; the caller then sends nothing and stays open.
#pragma once

#include <string_view>

namespace ov {

inline constexpr const char *kChoosePlayer = "You must first choose a player.";
inline constexpr const char *kNotSent = "You are not connected to the server, so nothing was sent.";

// Whether the name holds more than blanks; otherwise says kChoosePlayer.
bool PlayerChosen(std::string_view name);
// Whether the connection is up; otherwise says kNotSent.
bool ConnectedToSend();

} // namespace ov
