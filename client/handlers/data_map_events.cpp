// Changes to the current map while the player is on it (one tile's picture,
// a key door's state, an item lying on the map), the map editor's grant, and
// the map report. A column, row, slot or item outside its range changes
// nothing (reported once per kind).
#include "handlers/handlers.h"

#include "core/globals.h"
#include "core/tables.h"
#include "handlers/slot_check.h"
#include "mapeditor/editor_state.h"
#include "mapeditor/map_editor_panel.h"
#include "mapeditor/frm_map_report.h"
#include "render/map_layers.h"

#include <array>
#include <string_view>

namespace ov {
namespace {

// The layer a tile change names, by its exact text "0" to "8".
int16_t TileRec::*TileChangeLayer(std::string_view text)
{
    static constexpr std::array<int16_t TileRec::*, 9> kLayers = {
        &TileRec::Ground, &TileRec::Mask,   &TileRec::Anim,    &TileRec::Mask2,  &TileRec::M2Anim,
        &TileRec::Fringe, &TileRec::FAnim, &TileRec::Fringe2, &TileRec::F2Anim,
    };
    if (text.size() != 1 || text[0] < '0' || text[0] > '8')
        return nullptr;
    return kLayers[static_cast<size_t>(text[0] - '0')];
}

bool OnMap(std::string_view procedure, int64_t x, int64_t y)
{
    return InRange(procedure, "tile x", x, 0, MAX_MAPX) && InRange(procedure, "tile y", y, 0, MAX_MAPY);
}

} // namespace

void Data_TileChange(const Fields &Parse)
{
    const int32_t x = Parse.Strict<int32_t>(1);
    const int32_t y = Parse.Strict<int32_t>(2);
    const int32_t tile = Parse.Strict<int32_t>(4);
    if (int16_t TileRec::*layer = TileChangeLayer(Parse.Text(3)); layer && OnMap("Data_TileChange", x, y))
        Map.Tile(x, y).*layer = static_cast<int16_t>(tile & 0xFFFF);
    BltCacheMap(EditorHidesFringe());
}

void Data_TempTileState(const Fields &Parse)
{
    const int32_t x = Parse.Number<int32_t>(1);
    const int32_t y = Parse.Number<int32_t>(2);
    const uint8_t state = Parse.LowByte(3);
    if (OnMap("Data_TempTileState", x, y))
        TempTile(x, y) = state;
}

void Data_SpawnItem(const Fields &Parse)
{
    // Every field is read before the slot changes, so a bad one leaves it whole.
    const int32_t slot = Parse.Number<int32_t>(1);
    MapItemRec item;
    item.Num = Parse.Number<int32_t>(2);
    item.Value = Parse.Number<int32_t>(3);
    item.Dur = Parse.Number<int16_t>(4);
    const int32_t x = Parse.Number<int32_t>(5);
    const int32_t y = Parse.Number<int32_t>(6);
    constexpr std::string_view kProc = "Data_SpawnItem";
    if (!InRange(kProc, "map item slot", slot, 1, MAX_MAP_ITEMS) || !InRange(kProc, "item", item.Num, 0, MAX_ITEMS) ||
        !OnMap(kProc, x, y))
        return;
    item.X = static_cast<uint8_t>(x);
    item.Y = static_cast<uint8_t>(y);
    MapItem[slot] = item;
}

void Data_EditMap(const Fields &Parse)
{
    EditorInit();
    Editor.LastEdit = HasLetters(Parse.Text(1)) ? "Last Edit (" + std::to_string(Map.Revision) + ") by " +
                                                      std::string(Parse.Trimmed(1)) + " on " +
                                                      std::string(Parse.Trimmed(2)) + "."
                                                : std::string();
    RefreshMapEditor();
}

void Data_MapReport(const Fields &)
{
    StartMapReport();
}

void Data_MapReportLine(const Fields &Parse)
{
    AddMapReportLine(Parse.Text(1), Parse.Text(2));
}

void Data_MapReportDone(const Fields &)
{
    EndMapReport();
}

} // namespace ov
