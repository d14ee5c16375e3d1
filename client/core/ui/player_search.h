// A click on the game view: asks the server what lies on the tile, and lets
// staff with the right warp there with the right button.
#pragma once

namespace ov {

// Called by the view's mouse-down handler outside the map editor with the
// button (1 left, 2 right), the shift state (not used) and the pixel on the
// view. Failures are reported and the click is dropped.
void PlayerSearch(int button, int shift, float x, float y);

} // namespace ov
