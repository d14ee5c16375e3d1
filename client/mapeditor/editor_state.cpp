// The editor's state and its tables of layers and attributes.
#include "mapeditor/editor_state.h"

#include "core/globals.h"
#include "core/tables.h"

namespace ov {

// Holds the one editor state object and the two constant tables through which a palette tool is
// turned into data. LayerOf and AttributeOf search these tables, and a layer or attribute tool is
// found in just one of them, while the tile inspector gets nullptr from both. The rows carry
// member pointers, so the painting code reaches the tile field to write, or the stored value to
// copy, without a case for each tool.
MapEditorRec Editor;

using T = EditorTool;
using E = MapEditorRec;
using P = AttributePanel;

// Rows are found by their tool, not by position. The size is fixed at 9, so removing a row without
// lowering it leaves a zeroed entry whose tool reads as Ground and whose field pointer is null.
const std::array<EditorLayer, 9> kEditorLayers = {{
    {T::Ground, "optGround", "Ground", &TileRec::Ground, "Are you sure you wish to clear the ground layer?", true},
    {T::Mask, "optMask", "Mask", &TileRec::Mask, "Are you sure you wish to clear the mask layer?", true},
    {T::Anim, "optAnim", "Animation", &TileRec::Anim, "Are you sure you wish to clear the animation layer?", true},
    {T::Fringe, "optFringe", "Fringe", &TileRec::Fringe, "Are you sure you wish to clear the fringe layer?", true},
    {T::Mask2, "optMask2", "Mask2", &TileRec::Mask2, "Are you sure you wish to clear the mask 2 layer?", false},
    {T::M2Anim, "optM2Anim", "Mask2 Anim", &TileRec::M2Anim,
     "Are you sure you wish to clear the mask 2 animation layer?", false},
    {T::FAnim, "optFAnim", "Fringe Anim", &TileRec::FAnim, "Are you sure you wish to clear the fringe animation layer?",
     false},
    {T::Fringe2, "optFringe2", "Roof", &TileRec::Fringe2, "Are you sure you wish to clear the fringe 2 layer?", false},
    {T::F2Anim, "optF2Anim", "Fringe2 Anim", &TileRec::F2Anim,
     "Are you sure you wish to clear the fringe 2 animation layer?", false},
}};

// The three member pointers fill Data1, Data2 and Data3 in that order: Key writes Key1, KeyTake,
// Key2. An empty list is three null pointers, so placing Arena sets all three values to 0. Door
// and Warp share the same stored destination.
const std::array<EditorAttribute, 17> kEditorAttributes = {{
    {T::Blocked, "optBlocked", "Blocked", TILE_TYPE_BLOCKED, P::None, {}, true},
    {T::Door, "optDoor", "Door", TILE_TYPE_DOOR, P::Warp, {&E::WarpMap, &E::WarpX, &E::WarpY}},
    {T::Item, "optItem", "Item", TILE_TYPE_ITEM, P::Item, {&E::ItemNum, &E::ItemValue, nullptr}},
    {T::NpcAvoid, "optNpcAvoid", "Npc Avoid", TILE_TYPE_NPCAVOID, P::None, {}},
    {T::Key, "optKey", "Key", TILE_TYPE_KEY, P::Key, {&E::Key1, &E::KeyTake, &E::Key2}},
    {T::KeyOpen, "optKeyOpen", "Key Open", TILE_TYPE_KEYOPEN, P::KeyOpen, {&E::KeyOpenX, &E::KeyOpenY, &E::KeyOpenTime}},
    {T::Damage, "optDamage", "Damage", TILE_TYPE_DAMAGE, P::Damage, {&E::TileDamage, &E::DamageArmor, nullptr}},
    {T::Heal, "optHeal", "Heal", TILE_TYPE_HEAL, P::Heal, {&E::HealHP, &E::HealMP, &E::HealSP}},
    {T::Arena, "optArena", "Arena", TILE_TYPE_ARENA, P::None, {}},
    {T::Warp, "optWarp", "Warp", TILE_TYPE_WARP, P::Warp, {&E::WarpMap, &E::WarpX, &E::WarpY}},
    {T::Sign, "optSign", "Sign", TILE_TYPE_SIGN, P::Sign, {&E::SignNum, nullptr, nullptr}},
    {T::Npc, "optNpc", "Npc", TILE_TYPE_NPCSPAWN, P::NpcSpawn, {&E::NpcSpawnMode, &E::NpcSpawnNum, nullptr}},
    {T::Shop, "optShop", "Shop", TILE_TYPE_SHOP, P::Shop, {&E::ShopNum, &E::ShopNoAutoOpen, nullptr}},
    {T::DirBlock, "optDirBlock", "Direction Block", TILE_TYPE_DIRBLOCK, P::DirBlock, {&E::DirBlock1, &E::DirBlock2, nullptr}},
    {T::NoXing, "optNoXing", "No Xing", TILE_TYPE_NOCROSS, P::None, {}},
    {T::WalkThru, "optWalkThru", "Walkthru", TILE_TYPE_WALKTHRU, P::None, {}},
    {T::Roof, "optRoof", "Roof", TILE_TYPE_ROOF, P::None, {}},
}};

const EditorLayer *LayerOf(EditorTool tool)
{
    for (const EditorLayer &l : kEditorLayers)
        if (l.tool == tool)
            return &l;
    return nullptr;
}

const EditorAttribute *AttributeOf(EditorTool tool)
{
    for (const EditorAttribute &a : kEditorAttributes)
        if (a.tool == tool)
            return &a;
    return nullptr;
}

bool EditorHidesFringe()
{
    // HideFringe survives leaving the editor, so without the InEditor test the upper layers would
    // stay hidden in normal play.
    return InEditor && Editor.HideFringe;
}

void ClearEditorState()
{
    // The fresh record also empties Backup and sets the scroll maxima to 0, so the picker can't
    // scroll until SetPickerRange runs again.
    Editor = MapEditorRec{};
    MapClipboard = MapRec{};
}

} // namespace ov
