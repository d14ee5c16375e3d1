// What the player is doing with the keyboard and the mouse, as the movement
// and attack rules read it every frame. The game window's key and mouse
// events set these; the frame loop clears the held-key flags when it finds
// their keys released. All false or 0 at start.
#pragma once

#include <cstdint>
#include <string>

namespace ov {

// ---- Held keys: set by the key-down handling, cleared by the frame loop's poll ----
extern bool DirUp;       // at most one direction is set by a key press
extern bool DirDown;
extern bool DirLeft;
extern bool DirRight;
extern bool ShiftDown;   // run instead of walk
extern bool ControlDown; // attack; the map editor's fill reads it too

// Whether any direction is held.
inline bool IsMoveKeyDown()
{
    return DirUp || DirDown || DirLeft || DirRight;
}

// Sets every input flag false.
void ClearInputFlags();

// ---- The mouse over the game view: set by its mouse-move event ----
extern int16_t MouseTileX; // the map tile under the mouse
extern int16_t MouseTileY;
extern int32_t EditorCursorX; // the map editor's cursor box, multiples of 32 pixels
extern int32_t EditorCursorY;

// The chat line's text as the frame loop copied it last (the pick-up key
// sends nothing while the player is typing).
extern std::string MyText;

} // namespace ov
