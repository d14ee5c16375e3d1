// The game window's keyboard: key presses become the held-key flags that the
// movement and attack rules read, and the window's shortcuts (panels, pick-up
// and signs, spell keys, the staff panel, screenshots, turning on the spot).
// Key codes are Windows virtual-key numbers (platform/key_state.h).
#pragma once

#include <QImage>

#include <string>

namespace ov {

// A key press or one of its automatic repeats: the spell keys (F2 to F8,
// Insert), then CheckInput.
void KeyDown(int keyCode, int shift);

// The key-press handling proper: nothing while a map is awaited; Space (WASD
// mode) picks up and reads the sign to the north; Ctrl attacks; the letter
// hotkeys while the chat line is off; the direction keys (W, A, S, D too
// while the chat line is off); Shift runs.
void CheckInput(int keyCode);

// The pick-up and sign key (Space in WASD mode, Enter otherwise): asks to pick
// up, then looks at the tile straight north of the player: a sign there is
// asked for while its pop-up is hidden (answers true: the key's handling ends
// there) and hidden while it is shown.
bool PickUpAndReadSign();

// A key release: F1 the staff panel, F11 and F12 screenshots, End turns the
// standing player clockwise; every release ends the tile picker's Shift.
void KeyUp(int keyCode, int shift);

// The first free screenshot number from 0 (Screenshots/<n>.bmp).
int NextScreenshotNumber();
// Saves the picture as the next screenshot; answers the file written, empty
// when nothing could be written.
std::string SaveScreenshot(const QImage &picture);

} // namespace ov
