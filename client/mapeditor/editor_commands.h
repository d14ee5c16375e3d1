// The editor's mode and its commands on the whole map: entering and leaving,
// saving, Copy, Paste, Delete Map, Fill and Clear. They work on data only;
// the palette shows the result through its refresh.
#pragma once

#include "core/map_records.h"

#include <string_view>

namespace ov {

// Enters the editor on the live map: the "Item" attribute by the own group's
// "Spawn Items" right, a backup of Map, the picker's scroll ranges.
void EnterMapEditor();

// Leaves the editor; with `restore` Map becomes the backup again.
void LeaveMapEditor(bool restore);

// How a save ended.
enum class EditorSaveResult {
    Sent,        // uploaded; the editor is left with the edited map shown
    NotConnected, // refused with a message; the editor stays open with the edits
    Lost,        // the connection dropped during the upload; the editor stays open
};

// Uploads the live map as the own player's map. Without a connection nothing
// is sent; after the upload Map stays the edited map and its caches are
// rebuilt until the server sends the map back.
EditorSaveResult SaveEditedMap();

// Copy and Paste of the whole map. Paste keeps the current map's name, its
// neighbours and its boot point.
void EditorCopy(const MapRec &map);
void EditorPaste(MapRec &map);

// After a Yes: every tile and header field cleared (indoors and respawn on),
// the revision kept. `caption` titles the question.
void EditorDeleteMap(MapRec &map, std::string_view caption);

// Every tile's chosen layer set to the selection's tile number (its top-left
// cell). Attributes are not filled.
void EditorFill(MapRec &map);

// After a Yes to its question: the chosen layer cleared on every tile, or,
// with "Blocked" chosen, the attribute type of the layer "Layer 2" names.
void EditorClearLayer(MapRec &map, std::string_view caption);

// The messages of a refused save.
inline constexpr const char *kSaveNotConnected =
    "You are not connected to the server, so the map was not saved. Your changes are kept.";
inline constexpr const char *kSaveLost =
    "The connection was lost while the map was being saved. Your changes are kept; save again once you are "
    "connected.";

} // namespace ov
