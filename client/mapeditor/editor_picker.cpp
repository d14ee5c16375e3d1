// The tile picker's window, selection and scrolling.
#include "mapeditor/editor_picker.h"

#include "core/map_records.h"
#include "mapeditor/editor_state.h"
#include "platform/ui/controls.h"
#include "render/surfaces.h"

#include <algorithm>
#include <cmath>

namespace ov {
namespace {

constexpr int kShiftKey = 16;
constexpr int32_t kLastCell = kPickerCells - 1;

// The cell of a picker pixel, rounded towards minus infinity and kept within
// an int (a press can come from far outside while the button is held).
int32_t CellOf(float pixel)
{
    const double cell = std::floor(static_cast<double>(pixel) / PIC_X);
    return static_cast<int32_t>(std::clamp(cell, -1.0e6, 1.0e6));
}

// The selected cell follows the rectangle's top-left corner.
void FollowRectangle()
{
    Editor.TileX = Editor.Selected.Left / PIC_X;
    Editor.TileY = Editor.Selected.Top / PIC_Y;
}

} // namespace

void SetPickerRange(int32_t numTiles, int32_t tilesPerRow)
{
    const int32_t perRow = std::max(tilesPerRow, 1);
    const int32_t lastRow = std::max(numTiles, 0) / perRow;
    Editor.ScrollVMax = std::max(lastRow - kLastCell, 0);
    Editor.ScrollHMax = std::max(perRow - kPickerCells, 0);
    Editor.ScrollHShown = perRow != kPickerCells;
    SetPickerScroll(Editor.ScrollH, Editor.ScrollV);
}

std::optional<int32_t> PickerCellTile(int32_t c, int32_t r)
{
    if (c < 0 || c > kLastCell || r < 0 || r > kLastCell)
        return std::nullopt;
    const int32_t column = c + Editor.ScrollH;
    if (column >= std::max(TilesPerRow, 1))
        return std::nullopt;
    const int64_t n = static_cast<int64_t>(r + Editor.ScrollV) * TilesPerRow + column;
    if (n < 0 || n > NumTiles)
        return std::nullopt;
    return static_cast<int32_t>(n);
}

std::optional<int32_t> SelectedTile()
{
    return PickerCellTile(Editor.TileX, Editor.TileY);
}

int32_t SelectionColumns()
{
    return std::max(Editor.Selected.Width / PIC_X, 1);
}

int32_t SelectionRows()
{
    return std::max(Editor.Selected.Height / PIC_Y, 1);
}

void PickerSelectCell(int32_t c, int32_t r)
{
    Editor.TileX = std::clamp(c, 0, kLastCell);
    Editor.TileY = std::clamp(r, 0, kLastCell);
    Editor.Selected = {Editor.TileX * PIC_X, Editor.TileY * PIC_Y, PIC_X, PIC_Y};
}

void EditorChooseTile(int button, int shift, float x, float y)
{
    PickerSelectCell(CellOf(x), CellOf(y));
}

void PickerMouse(int button, int shift, float x, float y)
{
    if (button == vbLeftButton) {
        PickerRect &r = Editor.Selected;
        if (!Editor.ShiftDown) {
            EditorChooseTile(button, shift, x, y);
        } else {
            // The block keeps its top-left corner; a column or row left of or
            // above it leaves that side as it is.
            const int32_t cx = std::min(CellOf(x), kLastCell);
            const int32_t cy = std::min(CellOf(y), kLastCell);
            if (cx * PIC_X >= r.Left)
                r.Width = (cx + 1) * PIC_X - r.Left;
            if (cy * PIC_Y >= r.Top)
                r.Height = (cy + 1) * PIC_Y - r.Top;
        }
    }
    FollowRectangle();
}

void PickerKeyDown(int keyCode)
{
    if (keyCode == kShiftKey)
        Editor.ShiftDown = true;
}

void PickerKeyUp()
{
    Editor.ShiftDown = false;
}

void SetPickerScroll(int32_t h, int32_t v)
{
    Editor.ScrollH = std::clamp(h, 0, Editor.ScrollHMax);
    Editor.ScrollV = std::clamp(v, 0, Editor.ScrollVMax);
}

void PickerShowTile(int32_t n)
{
    const int32_t perRow = std::max(TilesPerRow, 1);
    const int32_t tile = std::max(n, 0);
    const int32_t row = tile / perRow;
    const int32_t column = tile % perRow;
    SetPickerScroll(column <= kLastCell ? 0 : column - kLastCell, row);
    PickerSelectCell(column - Editor.ScrollH, row - Editor.ScrollV);
}

} // namespace ov
