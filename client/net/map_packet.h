// The map packet, which carries a whole map both ways (the server's map data
// and the map editor's upload), and the client's answer to the map check.
#pragma once

#include "core/map_records.h"

#include <cstddef>
#include <cstdint>
#include <string>

namespace ov {

// Fields after the code: the map number, the name, 14 header numbers, 17
// numbers for each of the 192 tiles, then the 14 NPC numbers.
inline constexpr size_t MAP_PACKET_FIELDS = 3294;
inline constexpr size_t MAP_PACKET_HEADER_FIRST = 3;  // field of Revision
inline constexpr size_t MAP_PACKET_TILE_FIRST = 17;   // first field of tile (0, 0)
inline constexpr size_t MAP_PACKET_TILE_FIELDS = 17;
inline constexpr size_t MAP_PACKET_NPC_FIRST = 3281;  // field of Npc(1)

// Visits the numbers of the map in packet order from field 3 on: the header
// (Revision to Weather), then each tile row by row in its wire order. The NPC
// numbers and the name are not visited: their rules differ by direction.
template <typename MapT, typename Visit>
void VisitMapPacketNumbers(MapT &m, Visit &&visit)
{
    visit(m.Revision);
    visit(m.Moral);
    visit(m.Up);
    visit(m.Down);
    visit(m.Left);
    visit(m.Right);
    visit(m.Music);
    visit(m.BootMap);
    visit(m.BootX);
    visit(m.BootY);
    visit(m.Shop);
    visit(m.Respawn);
    visit(m.Indoors);
    visit(m.Weather);
    for (int32_t y = 0; y <= MAX_MAPY; ++y)
        for (int32_t x = 0; x <= MAX_MAPX; ++x) {
            auto &t = m.Tile(x, y);
            visit(t.Ground);
            visit(t.Mask);
            visit(t.Anim);
            visit(t.Mask2);
            visit(t.M2Anim);
            visit(t.Fringe);
            visit(t.FAnim);
            visit(t.Fringe2);
            visit(t.F2Anim);
            visit(t.Type);
            visit(t.Data1);
            visit(t.Data2);
            visit(t.Data3);
            visit(t.Type2);
            visit(t.Data1b);
            visit(t.Data2b);
            visit(t.Data3b);
        }
}

// The upload of `map` as map number `mapNum`: every field in plain decimal,
// the name trimmed, and one SEP more before END.
std::string MakeMapPacket(const MapRec &map, int32_t mapNum);

// Uploads the live map as the map the own player stands on.
void SendMap();

// Answers the server's map check: true asks for the map, false says the
// cached copy is current.
void SendNeedMap(bool sendMap);

} // namespace ov
