// Routines of the game window that other parts of the client fill in later:
// the chat boxes' width in layout mode and the staff panel. Until then each is
// a placeholder that does nothing; whoever writes one moves it out of
// pending_calls.cpp into its own module.
#pragma once

namespace ov {

// Layout mode: asks for the chat boxes' width and keeps it in the skin.
void EditChatBoxWidth();

// Opens or closes the staff panel by the own access level.
void ToggleAdminPanel();

} // namespace ov
