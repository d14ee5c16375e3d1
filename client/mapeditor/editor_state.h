// The map editor's state: what the palette has chosen (a graphic layer, an
// attribute or the tile inspector), the view boxes, the tile picker's window
// and selection, the values the attribute dialog stored, and the backup and
// clipboard of the map. The palette's controls show this state; their events
// store into it. It lives for the whole run: leaving the editor resets nothing.
#pragma once

#include "core/map_records.h"
#include "mapeditor/editor_tool.h"

#include <array>
#include <cstdint>
#include <string>

namespace ov {

// A graphic layer: its option, caption, tile field and the Clear command's
// question (asked in a box titled with the main window's caption, or else
// with the game name).
struct EditorLayer {
    EditorTool tool;
    const char *option;
    const char *caption;
    int16_t TileRec::*field;
    const char *clearQuestion;
    bool clearTitledByCaption;
};
extern const std::array<EditorLayer, 9> kEditorLayers;

struct MapEditorRec;

// An attribute: its option, caption, the number written into Type (Type2),
// the panel that asks for its values, and where its three data values come
// from (nullptr: 0). Blocked keeps the data values the tile held.
struct EditorAttribute {
    EditorTool tool;
    const char *option;
    const char *caption;
    uint8_t type;
    AttributePanel panel;
    std::array<int32_t MapEditorRec::*, 3> data;
    bool keepsData = false;
};
extern const std::array<EditorAttribute, 17> kEditorAttributes;

// The layer or attribute entry of a tool; nullptr for the other kind.
const EditorLayer *LayerOf(EditorTool tool);
const EditorAttribute *AttributeOf(EditorTool tool);

// The picker's selection rectangle (shpSelected) in the picker's pixels,
// multiples of 32 inside its 224 x 224 window.
struct PickerRect {
    int32_t Left = 0;
    int32_t Top = 0;
    int32_t Width = 32;
    int32_t Height = 32;
};

inline constexpr int32_t kPickerCells = 7; // the picker shows 7 x 7 tiles

// ==== The editor: fresh at start-up, never reset by leaving the editor =========
struct MapEditorRec {
    // ---- The palette's choices ----
    EditorTool Tool = EditorTool::Ground;
    bool Layer2 = false;         // "Layer 2": attributes go to attribute layer 2
    bool EyeDropper = false;     // the next click on the view picks its tile
    bool HideFringe = false;     // "F": the upper layers are not drawn
    bool HideAttributes = false; // "A": no attribute letters
    bool ShowTile = false;       // "S": the selection is previewed at the pointer
    bool ItemAllowed = false;    // the "Item" attribute may be chosen
    std::string LastEdit;        // the last-edit line of the palette

    // ---- The tile picker ----
    PickerRect Selected;         // the selection; its size is the brush
    int32_t TileX = 0;           // its top-left cell in the 7 x 7 window
    int32_t TileY = 0;
    int32_t ScrollH = 0;         // first column and row of the sheet shown
    int32_t ScrollV = 0;
    int32_t ScrollHMax = 0;
    int32_t ScrollVMax = 0;
    bool ScrollHShown = true;
    bool ShiftDown = false;      // Shift held while the picker has the keyboard

    // ---- Values of the attribute to place, stored by the dialog's OK ----
    int32_t WarpMap = 0, WarpX = 0, WarpY = 0;
    int32_t ItemNum = 0, ItemValue = 0;
    int32_t Key1 = 0, KeyTake = 0, Key2 = 0;
    int32_t KeyOpenX = 0, KeyOpenY = 0, KeyOpenTime = 0;
    int32_t TileDamage = 0, DamageArmor = 0;
    int32_t HealHP = 0, HealMP = 0, HealSP = 0;
    int32_t SignNum = 0;
    int32_t NpcSpawnMode = 0, NpcSpawnNum = 0;
    int32_t ShopNum = 0, ShopNoAutoOpen = 0;
    int32_t DirBlock1 = 0, DirBlock2 = 0; // four digits each, Up Down Left Right: 1 blocked, 2 open

    // ---- The map as it was at entry: what Exit puts back. Only the editor
    // touches it, so a map arriving meanwhile can not take its place. ----
    MapRec Backup;
};
extern MapEditorRec Editor;

// Whether the upper layers are hidden: the "F" box, while editing only.
bool EditorHidesFringe();

// Puts the editor back to its start-up state (the clipboard included).
void ClearEditorState();

} // namespace ov
