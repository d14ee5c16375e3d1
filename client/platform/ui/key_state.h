// The present state of keys, as the game asks for it between key events: a
// table kept from the application's key presses and releases, emptied when the
// application loses focus (a key released elsewhere sends us no release).
#pragma once

#include <Qt>

namespace ov {

// Windows virtual-key numbers of the keys the game polls.
enum VirtualKey : int {
    VK_SHIFT = 16,
    VK_CONTROL = 17,
    VK_LEFT = 37,
    VK_UP = 38,
    VK_RIGHT = 39,
    VK_DOWN = 40,
    VK_A = 65,
    VK_D = 68,
    VK_S = 83,
    VK_W = 87,
};

// The virtual-key number of a Qt key, 0 for keys the table does not know.
int VirtualKeyOf(int qtKey);

// Starts keeping the table (an event filter on the application); once is enough.
void InstallKeyState();

// Whether the key is held now.
bool IsKeyDown(int virtualKey);

// Tests set and clear keys by hand; ClearKeyState releases every key.
void SetKeyDown(int virtualKey, bool down);
void ClearKeyState();

} // namespace ov
