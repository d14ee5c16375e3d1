// Painting on the map: what a click or a drag on the view does with the
// chosen layer or attribute. The left button puts the picker's selection (or
// the attribute with its stored values) on the tile under the pointer, the
// right button clears it; with Ctrl held a single click replaces or clears
// every tile of the map that matches the clicked one.
#pragma once

#include "core/map_records.h"
#include "mapeditor/editor_state.h"

#include <cstdint>

namespace ov {

// One press or drag step on the view at pixel (x, y) with the button (1 left,
// 2 right; others do nothing). Positions off the map do nothing.
void EditorPaint(MapRec &map, int button, float x, float y, bool ctrl);

// Writes the chosen attribute with its stored values into one attribute
// layer (2 with `layer2`) of a tile.
void EditorSetAttribute(TileRec &tile, EditorTool tool, bool layer2);

// The tile's attribute layer (type and three values) set to 0.
void EditorClearAttribute(TileRec &tile, bool layer2);

} // namespace ov
