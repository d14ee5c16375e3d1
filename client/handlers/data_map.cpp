// The map transfer: the server's map check, the map, its items and NPCs, and
// the map-done message that makes them current.
#include "handlers/data_map.h"

#include "core/clear_records.h"
#include "core/error_report.h"
#include "core/globals.h"
#include "core/map_cache.h"
#include "core/play_state.h"
#include "core/player_accessors.h"
#include "core/tables.h"
#include "gameplay/frm_ov.h"
#include "handlers/handlers.h"
#include "mapeditor/map_editor_panel.h"
#include "menus/frm_options.h"
#include "net/map_packet.h"
#include "platform/numbers.h"
#include "render/sound_music.h"
#include "render/weather.h"

#include <type_traits>

namespace ov {

MapArrival MapBufferArrival = MapArrival::None;

namespace {

// A map-done with nothing whole to show is reported once: a server that does
// it keeps doing it.
bool g_ReportedKeptMap = false;

} // namespace

void Data_CheckForMap(const Fields &Parse)
{
    // The other players leave the view until the server sends them again.
    for (int32_t i = 1; i <= MAX_PLAYERS; ++i)
        if (i != MyIndex)
            SetPlayerMap(i, 0);
    const int32_t mapNum = Parse.Number<int32_t>(1);
    const int32_t revision = Parse.Number<int32_t>(2);
    const int32_t keepDoors = Parse.Number<int32_t>(3);
    frmOV()->picTradeWindow->hide();
    if (keepDoors != 1)
        ClearTempTile();
    if (PlayerRec *me = Player.Has(MyIndex) ? &Player[MyIndex] : nullptr)
        for (PlayerArrowRec &arrow : me->Arrow)
            arrow.InUse = 0;
    // A missing, damaged or older cache file: the map is asked for.
    if (LoadMapOfRevision(mapNum, revision)) {
        MapBufferArrival = MapArrival::Whole;
        SendNeedMap(false);
        return;
    }
    MapBufferArrival = MapArrival::Awaited;
    SendNeedMap(true);
}

void Data_MapData(const Fields &Parse)
{
    // Read into a copy, so that a packet that fails half-way leaves the buffer
    // as it was; the NPC numbers the packet may not set keep the buffer's.
    MapBufferArrival = MapArrival::Partial;
    MapRec map = MapBuffer;
    const int32_t mapNum = Parse.Number<int32_t>(1);
    map.Name = Parse.Text(2);
    size_t field = MAP_PACKET_HEADER_FIRST;
    VisitMapPacketNumbers(map, [&](auto &value) {
        value = Parse.Number<std::remove_reference_t<decltype(value)>>(field++);
    });
    for (int32_t &npc : map.Npc) {
        const int32_t n = Parse.Number<int32_t>(field++);
        if (n <= MAX_NPCS)
            npc = n;
    }
    MapBuffer = map;
    MapBufferArrival = MapArrival::Whole;
    if (!SaveMap(mapNum))
        ReportError(kHandlerModule, "Data_MapData", errPermission,
                    "The map could not be written to " + MapCacheFile(mapNum));
    ResetWeather();
}

// Both lists are read whole before anything is stored: a bad field keeps
// nothing of the packet.
void Data_MapItemData(const Fields &Parse)
{
    MapItemTable items = MapItemBuffer;
    for (int32_t j = 1; j <= MAX_MAP_ITEMS; ++j) {
        const size_t b = 5 * static_cast<size_t>(j - 1) + 1;
        MapItemRec item;
        item.Num = Parse.Number<int32_t>(b);
        item.Value = Parse.Number<int32_t>(b + 1);
        item.Dur = Parse.Number<int16_t>(b + 2);
        item.X = Parse.Number<uint8_t>(b + 3);
        item.Y = Parse.Number<uint8_t>(b + 4);
        items[j] = item;
    }
    MapItemBuffer = items;
}

void Data_MapNpcData(const Fields &Parse)
{
    MapNpcTable npcs = MapNpcBuffer;
    for (int32_t j = 1; j <= MAX_MAP_NPCS; ++j) {
        const size_t b = 4 * static_cast<size_t>(j - 1) + 1;
        MapNpcRec &npc = npcs[j];
        npc.Num = Parse.Number<int32_t>(b);
        npc.X = Parse.Number<uint8_t>(b + 1);
        npc.Y = Parse.Number<uint8_t>(b + 2);
        npc.Dir = Parse.Number<uint8_t>(b + 3);
    }
    MapNpcBuffer = npcs;
}

void Data_MapDone(const Fields &)
{
    if (MapBufferArrival == MapArrival::Whole) {
        Map = MapBuffer;
        MapItem = MapItemBuffer;
        MapNpc = MapNpcBuffer;
    } else if (!g_ReportedKeptMap) {
        g_ReportedKeptMap = true;
        ReportError(kHandlerModule, "Data_MapDone", errSubscriptOutOfRange,
                    MapBufferArrival == MapArrival::None
                        ? "Map done without a map: nothing to show yet"
                        : "Map done before the whole map arrived: the old map stays");
    }
    ResetWeather();
    RedrawMap = true;
    GettingMap = false;
    PlayMapMusic(CurrentMapMusic(IsTicked(frmOptions()->chkMusic)));
    CloseMapEditor();
}

} // namespace ov
