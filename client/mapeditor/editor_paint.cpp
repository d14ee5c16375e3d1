// EditorPaint: layers and attributes placed and cleared by the mouse.
#include "mapeditor/editor_paint.h"

#include "mapeditor/editor_picker.h"
#include "mapeditor/editor_state.h"
#include "platform/ui/controls.h"

#include <cmath>
#include <functional>

namespace ov {
namespace {

// The map tile of a view pixel; false off the map.
bool TileAt(float x, float y, int32_t &tx, int32_t &ty)
{
    const double fx = std::floor(static_cast<double>(x) / PIC_X);
    const double fy = std::floor(static_cast<double>(y) / PIC_Y);
    if (!(fx >= 0 && fx <= MAX_MAPX && fy >= 0 && fy <= MAX_MAPY))
        return false;
    tx = static_cast<int32_t>(fx);
    ty = static_cast<int32_t>(fy);
    return true;
}

void ForEachTile(MapRec &map, const std::function<void(TileRec &)> &visit)
{
    for (TileRec &t : map.Tile.Cells)
        visit(t);
}

// Sets `field` to v on every tile of the map that `matches`.
void ReplaceWhere(MapRec &map, int16_t TileRec::*field, int16_t v, const std::function<bool(const TileRec &)> &matches)
{
    ForEachTile(map, [&](TileRec &t) {
        if (matches(t))
            t.*field = v;
    });
}

// The tiles that Ctrl with "Blocked" blocks along with the clicked one: the
// same topmost picture. On both attribute layers a tile with no such
// picture matches by its ground only, never because it too has no mask.
bool BlockMatches(const TileRec &t, const TileRec &target, bool layer2)
{
    auto same = [&](int16_t TileRec::*f) { return target.*f > 0 && t.*f == target.*f; };
    if (layer2)
        return same(&TileRec::Mask) || (target.Mask < 1 && t.Ground == target.Ground);
    return same(&TileRec::Fringe2) || same(&TileRec::Fringe) || same(&TileRec::Mask2) || same(&TileRec::Mask) ||
           (target.Fringe2 < 1 && target.Fringe < 1 && target.Mask2 < 1 && target.Mask < 1 &&
            t.Ground == target.Ground);
}

// A one-cell selection, left button, layer chosen.
void PlaceLayer(MapRec &map, const EditorLayer &layer, TileRec &target, bool ctrl)
{
    const std::optional<int32_t> v = SelectedTile();
    if (!v)
        return;
    const int16_t value = static_cast<int16_t>(*v);
    const TileRec before = target;
    if (ctrl && (layer.tool == EditorTool::Ground || layer.tool == EditorTool::Mask)) {
        const int16_t old = before.*layer.field;
        ReplaceWhere(map, layer.field, value, [&](const TileRec &t) { return t.*layer.field == old; });
    } else if (ctrl && layer.tool == EditorTool::Anim) {
        // An animation goes on every tile of the same mask, or of the same
        // ground when the clicked tile has no mask.
        if (before.Mask > 0)
            ReplaceWhere(map, &TileRec::Anim, value, [&](const TileRec &t) { return t.Mask == before.Mask; });
        else
            ReplaceWhere(map, &TileRec::Anim, value, [&](const TileRec &t) { return t.Ground == before.Ground; });
    }
    target.*layer.field = value;
}

// A block selection: the picker's block anchored at the clicked tile, cut at
// the map's right and bottom edges; clearing sets the covered tiles to 0.
void PlaceBlock(MapRec &map, const EditorLayer &layer, int32_t tx, int32_t ty, bool clear)
{
    for (int32_t i = 0; i < SelectionRows(); ++i)
        for (int32_t j = 0; j < SelectionColumns(); ++j) {
            if (tx + j > MAX_MAPX || ty + i > MAX_MAPY)
                continue;
            std::optional<int32_t> v = clear ? std::optional<int32_t>(0)
                                             : PickerCellTile(Editor.TileX + j, Editor.TileY + i);
            if (v)
                map.Tile(tx + j, ty + i).*layer.field = static_cast<int16_t>(*v);
        }
}

void OneCellSelection()
{
    Editor.Selected.Width = PIC_X;
    Editor.Selected.Height = PIC_Y;
}

void PlaceAttribute(MapRec &map, const EditorAttribute &attr, int32_t tx, int32_t ty, bool ctrl)
{
    TileRec &target = map.Tile(tx, ty);
    // With "Key Open" a click on a key tile names the door to open, and places nothing.
    if (attr.tool == EditorTool::KeyOpen && (target.Type == TILE_TYPE_KEY || target.Type2 == TILE_TYPE_KEY)) {
        Editor.KeyOpenX = tx;
        Editor.KeyOpenY = ty;
        return;
    }
    const TileRec before = target;
    EditorSetAttribute(target, attr.tool, Editor.Layer2);
    if (ctrl && attr.tool == EditorTool::Blocked)
        ForEachTile(map, [&](TileRec &t) {
            if (BlockMatches(t, before, Editor.Layer2))
                (Editor.Layer2 ? t.Type2 : t.Type) = TILE_TYPE_BLOCKED;
        });
    OneCellSelection();
}

void ClearLayerAt(MapRec &map, const EditorLayer &layer, TileRec &target, bool ctrl)
{
    if (ctrl) {
        const int16_t old = target.*layer.field;
        ReplaceWhere(map, layer.field, 0, [&](const TileRec &t) { return t.*layer.field == old; });
    }
    target.*layer.field = 0;
}

} // namespace

void EditorSetAttribute(TileRec &tile, EditorTool tool, bool layer2)
{
    const EditorAttribute *attr = AttributeOf(tool);
    if (!attr)
        return;
    uint8_t &type = layer2 ? tile.Type2 : tile.Type;
    const std::array<int16_t *, 3> data = layer2 ? std::array{&tile.Data1b, &tile.Data2b, &tile.Data3b}
                                                 : std::array{&tile.Data1, &tile.Data2, &tile.Data3};
    type = attr->type;
    if (attr->keepsData)
        return;
    // The stored values are written as their low 16 bits.
    for (size_t i = 0; i < data.size(); ++i)
        *data[i] = attr->data[i] ? static_cast<int16_t>(static_cast<uint16_t>(Editor.*attr->data[i])) : 0;
}

void EditorClearAttribute(TileRec &tile, bool layer2)
{
    if (layer2) {
        tile.Type2 = 0;
        tile.Data1b = tile.Data2b = tile.Data3b = 0;
    } else {
        tile.Type = 0;
        tile.Data1 = tile.Data2 = tile.Data3 = 0;
    }
}

void EditorPaint(MapRec &map, int button, float x, float y, bool ctrl)
{
    int32_t tx = 0, ty = 0;
    if ((button != vbLeftButton && button != vbRightButton) || !TileAt(x, y, tx, ty))
        return;
    const EditorLayer *layer = LayerOf(Editor.Tool);
    const EditorAttribute *attr = AttributeOf(Editor.Tool);
    const bool single = Editor.Selected.Width <= PIC_X && Editor.Selected.Height <= PIC_Y;
    TileRec &target = map.Tile(tx, ty);
    if (!single) {
        // A block paints or clears a layer; attributes take one tile at a time.
        if (layer)
            PlaceBlock(map, *layer, tx, ty, button == vbRightButton);
        return;
    }
    if (button == vbLeftButton) {
        if (layer)
            PlaceLayer(map, *layer, target, ctrl);
        else if (attr)
            PlaceAttribute(map, *attr, tx, ty, ctrl);
    } else {
        if (layer) {
            ClearLayerAt(map, *layer, target, ctrl);
        } else if (attr) {
            EditorClearAttribute(target, Editor.Layer2);
            OneCellSelection();
        }
    }
}

} // namespace ov
