// The mouse over the game view: outside the map editor a click asks the
// server what stands on the tile (and lets staff warp there with the right
// button); inside the editor clicks and drags go to the editor. Moving the
// mouse keeps the tile under it for the name display.
#pragma once

namespace ov {

// A button pressed on the view (x, y in the view's pixels).
void ScreenMouseDown(int button, int shift, float x, float y);

// The mouse moved over the view with these buttons held (a mask: 1 left,
// 2 right, 4 middle).
void ScreenMouseMove(int button, int shift, float x, float y);

// The tile inspector: the attribute of the clicked tile described in the chat.
void ShowView(int button, int shift, float x, float y);

// Sends the clicked tile as a search when it lies on the map; a right click
// by staff with the "Warpto" right outside the editor also asks to warp there.
void PlayerSearch(int button, int shift, float x, float y);

} // namespace ov
