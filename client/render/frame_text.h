// The loop's own lines of text over the view: the frame rate, the staff
// position line and the map's name. Drawn on TextDC while the frame's text is.
#pragma once

#include <cstdint>
#include <string_view>

namespace ov {

// "FPS: " and the frame count of the last second, white, at (6, 6).
void DrawFrameRate(int32_t gameFps);

// "Map: m X: x Y: y", white, at (6, 25): the staff's own position.
void DrawStaffPosition(int32_t map, int32_t x, int32_t y);

// The map's name centred at the top in the colour of its moral's colour code
// (0 to 15 console colours, 17 and 18 the two fixed colours; others hide it).
void DrawMapName(std::string_view name, int32_t colorCode);

} // namespace ov
