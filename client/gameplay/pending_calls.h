// Routines of the game window that other parts of the client fill in later:
// the chat line and the staff panel. Until then each is a placeholder that
// does nothing; whoever writes one moves it out of pending_calls.cpp into its
// own module.
#pragma once

namespace ov {

// The chat line's handling of one typed character (KeyAscii).
void HandleKeypresses(int keyAscii);

// Opens or closes the staff panel by the own access level.
void ToggleAdminPanel();

} // namespace ov
