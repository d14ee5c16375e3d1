// The tile picker: a 7 x 7 window onto the tile sheet (tiles 0 to NumTiles,
// TilesPerRow a row), scrolled by two bars, with a selection of one tile or a
// block that Shift grows from its top-left corner. The selection stays inside
// the window, and a cell that shows no tile gives no tile number, so painting
// never writes a number outside the sheet.
#pragma once

#include <cstdint>
#include <optional>

namespace ov {

// The scroll maxima for the sheet: the last row and column can be reached,
// and neither maximum is below 0. The scroll values are kept within them.
void SetPickerRange(int32_t numTiles, int32_t tilesPerRow);

// The tile number shown in cell (c, r) of the window, or nothing when the
// cell shows no tile of the sheet.
std::optional<int32_t> PickerCellTile(int32_t c, int32_t r);

// The tile number of the selection's top-left cell, or nothing.
std::optional<int32_t> SelectedTile();

// The selection's size in cells (at least 1 x 1).
int32_t SelectionColumns();
int32_t SelectionRows();

// Makes cell (c, r) of the window the one-tile selection (kept inside the window).
void PickerSelectCell(int32_t c, int32_t r);

// One tile chosen at the picker's pixel (x, y).
void EditorChooseTile(int button, int shift, float x, float y);

// A press or a move over the picker (pixels): the left button chooses a
// tile, or with Shift held grows or shrinks the block; then the selected cell
// follows the rectangle.
void PickerMouse(int button, int shift, float x, float y);

// A key pressed (Shift: the block grows) or let go over the picker.
void PickerKeyDown(int keyCode);
void PickerKeyUp();

// A new scroll value (kept within its range). The selection stays on its
// cells of the window, so it now names other tiles.
void SetPickerScroll(int32_t h, int32_t v);

// Selects tile `n` of the sheet as the eyedropper does: scrolls the window so
// that it shows the tile (its column the rightmost when it lies right of the
// first seven) and selects its cell.
void PickerShowTile(int32_t n);

} // namespace ov
