// The two tools that answer a click on the view instead of painting: the
// tile inspector, which describes the clicked tile's attribute in the chat,
// and the eyedropper, which makes the picker select the clicked tile's
// picture in the chosen layer. Positions beyond the map's edges are taken as
// the nearest edge tile.
#pragma once

#include "core/map_records.h"

#include <string>
#include <vector>

namespace ov {

// The lines describing attribute layer 1 (2 with `layer2`) of the tile at
// view pixel (x, y); none for attributes 21 and above.
std::vector<std::string> TileInfoLines(const MapRec &map, float x, float y, bool layer2);

// The eyedropper: the picker scrolls to and selects the picture that the tile
// at view pixel (x, y) shows in the chosen layer (tile 0 with an attribute
// chosen); the eyedropper is then off.
void EyedropTile(const MapRec &map, float x, float y);

} // namespace ov
