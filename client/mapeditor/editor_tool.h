// What the map editor's palette can choose: a graphic layer, an attribute or
// the tile inspector, and the attribute dialog's panels. A header of its own,
// so that the windows that show the choice need no map records.
#pragma once

#include <cstdint>

namespace ov {

// What a click on the view does: paint a graphic layer, place an attribute,
// or describe the tile. One of them is chosen at any time.
enum class EditorTool : uint8_t {
    // the nine graphic layers
    Ground, Mask, Anim, Fringe, Mask2, M2Anim, FAnim, Fringe2, F2Anim,
    // the seventeen attributes
    Blocked, Door, Item, NpcAvoid, Key, KeyOpen, Damage, Heal, Arena, Warp, Sign, Npc, Shop, DirBlock, NoXing,
    WalkThru, Roof,
    // the tile inspector
    TileInfo,
};
inline constexpr int kEditorToolCount = static_cast<int>(EditorTool::TileInfo) + 1;

// The attribute dialog's panels.
enum class AttributePanel : uint8_t { None, Warp, Item, Key, Damage, Heal, Sign, NpcSpawn, Shop, DirBlock, KeyOpen };

} // namespace ov
