// The editor's mode, save and whole-map commands.
#include "mapeditor/editor_commands.h"

#include "core/globals.h"
#include "core/play_state.h"
#include "core/player_accessors.h"
#include "core/tables.h"
#include "core/user_rights.h"
#include "mapeditor/editor_picker.h"
#include "mapeditor/editor_state.h"
#include "net/connection.h"
#include "net/map_packet.h"
#include "platform/msgbox.h"
#include "render/surfaces.h"

namespace ov {
namespace {

bool Confirmed(std::string_view question, std::string_view title)
{
    return MsgBox(question, vbYesNo | vbQuestion, title) == vbYes;
}

} // namespace

void EnterMapEditor()
{
    // Read once on entry, so a right that changes while the editor is open is not seen until the
    // next entry.
    Editor.ItemAllowed = HasRight(Right::CanSpawnItems);
    // The whole map is copied before any edit, which is what lets LeaveMapEditor(true) undo
    // everything at once.
    Editor.Backup = Map;
    InEditor = true;
    SetPickerRange(NumTiles, TilesPerRow);
}

void LeaveMapEditor(bool restore)
{
    if (restore)
        Map = Editor.Backup;
    InEditor = false;
    // Needed with or without a restore, since the picture may still show the editor's view.
    RedrawMap = true;
}

EditorSaveResult SaveEditedMap()
{
    // Checked before the upload, so a refused save leaves InEditor set and the edits in Map.
    if (!IsConnected()) {
        MsgBox(kSaveNotConnected, vbOKOnly | vbExclamation, GameName);
        return EditorSaveResult::NotConnected;
    }
    SendMap();
    // The send lets events run: the server's answer may already have replaced
    // the map and closed the editor.
    if (!InEditor)
        return EditorSaveResult::Sent;
    // Reached only with the editor still open, so a connection missing here was lost during the
    // send and the edits must stay.
    if (!IsConnected()) {
        MsgBox(kSaveLost, vbOKOnly | vbExclamation, GameName);
        return EditorSaveResult::Lost;
    }
    // Passing false keeps the edited map; true would bring back the backup over the work just
    // sent.
    LeaveMapEditor(false);
    return EditorSaveResult::Sent;
}

void EditorCopy(const MapRec &map)
{
    MapClipboard = map;
}

void EditorPaste(MapRec &map)
{
    // Built in a separate record so the clipboard stays as copied and can be pasted again. Fields
    // not put back below come from the clipboard.
    MapRec pasted = MapClipboard;
    pasted.Name = map.Name;
    pasted.Up = map.Up;
    pasted.Down = map.Down;
    pasted.Left = map.Left;
    pasted.Right = map.Right;
    pasted.BootMap = map.BootMap;
    pasted.BootX = map.BootX;
    pasted.BootY = map.BootY;
    map = pasted;
}

void EditorDeleteMap(MapRec &map, std::string_view caption)
{
    if (!Confirmed("Are you sure you wish to delete the current map?", caption))
        return;
    // Starts from a default record, so a field that must survive or differ from its default has to
    // be set here.
    MapRec empty;
    empty.Revision = map.Revision;
    empty.Indoors = 1;
    empty.Respawn = 1;
    map = empty;
}

void EditorFill(MapRec &map)
{
    const EditorLayer *layer = LayerOf(Editor.Tool);
    const std::optional<int32_t> v = SelectedTile();
    // A tool without a tile layer, or an empty selection, leaves the map as it was.
    if (!layer || !v)
        return;
    // The layer holds a pointer to a TileRec member, so this one loop serves every tile layer.
    for (TileRec &t : map.Tile.Cells)
        t.*layer->field = static_cast<int16_t>(*v);
}

void EditorClearLayer(MapRec &map, std::string_view caption)
{
    // A tool that has no tile layer and is not Blocked falls through both branches: no question,
    // no change.
    if (const EditorLayer *layer = LayerOf(Editor.Tool)) {
        if (!Confirmed(layer->clearQuestion, layer->clearTitledByCaption ? caption : std::string_view(GameName)))
            return;
        for (TileRec &t : map.Tile.Cells)
            t.*layer->field = 0;
    } else if (Editor.Tool == EditorTool::Blocked) {
        // Only the attribute types: the data values stay.
        const bool layer2 = Editor.Layer2;
        if (!Confirmed(layer2 ? "Are you sure you wish to clear the attribute layer 2?"
                              : "Are you sure you wish to clear the attribute layer 1?",
                       caption))
            return;
        for (TileRec &t : map.Tile.Cells)
            (layer2 ? t.Type2 : t.Type) = 0;
    }
}

} // namespace ov
