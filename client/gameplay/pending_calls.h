// Routines of the game window that other parts of the client fill in later:
// the chat boxes' width in layout mode, the item information's name and the
// staff panel. Until then each is a placeholder that does nothing; whoever
// writes one moves it out of pending_calls.cpp into its own module.
#pragma once

#include <cstdint>

namespace ov {

// Layout mode: asks for the chat boxes' width and keeps it in the skin.
void EditChatBoxWidth();

// While the item information window is shown: its name label anew from the
// own inventory slot (amount and item name).
void RefreshItemInfoName(int32_t slot);

// Opens or closes the staff panel by the own access level.
void ToggleAdminPanel();

} // namespace ov
