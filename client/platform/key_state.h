// The keyboard as the game asks it: which keys are held down now, by their
// Windows virtual-key numbers. The windows' key events keep the table; a
// window losing the focus clears it, so no key stays "held" after the user
// has switched away.
#pragma once

#include <cstdint>

namespace ov {

// The virtual-key numbers the game names.
enum : int {
    vbKeyBack = 8,
    vbKeyTab = 9,
    vbKeyReturn = 13,
    vbKeyShift = 16,
    vbKeyControl = 17,
    vbKeyMenu = 18,
    vbKeyPause = 19,
    vbKeyCapital = 20,
    vbKeyEscape = 27,
    vbKeySpace = 32,
    vbKeyPageUp = 33,
    vbKeyPageDown = 34,
    vbKeyEnd = 35,
    vbKeyHome = 36,
    vbKeyLeft = 37,
    vbKeyUp = 38,
    vbKeyRight = 39,
    vbKeyDown = 40,
    vbKeySnapshot = 44,
    vbKeyInsert = 45,
    vbKeyDelete = 46,
    vbKey0 = 48, // to vbKey0 + 9
    vbKeyA = 65, // to vbKeyA + 25
    vbKeyNumpad0 = 96,
    vbKeyMultiply = 106,
    vbKeyAdd = 107,
    vbKeySubtract = 109,
    vbKeyDecimal = 110,
    vbKeyDivide = 111,
    vbKeyF1 = 112, // to vbKeyF1 + 23
    vbKeyNumlock = 144,
    vbKeyScroll = 145,
};

// The letter key of an upper-case letter 'A'..'Z'.
constexpr int VirtualKeyOfLetter(char letter)
{
    return vbKeyA + (letter - 'A');
}
// Function key F1..F24.
constexpr int VirtualKeyOfF(int n)
{
    return vbKeyF1 + n - 1;
}

// Whether the key is held down now (0..255; any other number is never down).
bool IsKeyDown(int virtualKey);

// Kept by the key events: a press marks the key down, a release up.
void SetKeyDown(int virtualKey, bool down);

// Every key up: the window lost the focus, or a test starts afresh.
void ClearKeyStates();

} // namespace ov
