// The map message's fields as the map layout lays them out, written
// independently of the client's packet writer, for exact-bytes tests.
#pragma once

#include "core/map_records.h"

#include <string>
#include <vector>

namespace ovtest {

// The map message's fields written out by hand, in the order the server
// reads them: the map number, the trimmed name, the header, the 17 numbers of
// each tile row by row, the NPC numbers.
inline std::vector<std::string> MapPacketFields(const ov::MapRec &m, int mapNum)
{
    auto s = [](long v) { return std::to_string(v); };
    std::vector<std::string> f = {s(mapNum),    m.Name.Trimmed(), s(m.Revision), s(m.Moral),  s(m.Up),
                                  s(m.Down),    s(m.Left),        s(m.Right),    s(m.Music),  s(m.BootMap),
                                  s(m.BootX),   s(m.BootY),       s(m.Shop),     s(m.Respawn), s(m.Indoors),
                                  s(m.Weather)};
    for (int y = 0; y <= ov::MAX_MAPY; ++y)
        for (int x = 0; x <= ov::MAX_MAPX; ++x) {
            const ov::TileRec &t = m.Tile(x, y);
            for (long v : {long{t.Ground}, long{t.Mask}, long{t.Anim}, long{t.Mask2}, long{t.M2Anim}, long{t.Fringe},
                           long{t.FAnim}, long{t.Fringe2}, long{t.F2Anim}, long{t.Type}, long{t.Data1}, long{t.Data2},
                           long{t.Data3}, long{t.Type2}, long{t.Data1b}, long{t.Data2b}, long{t.Data3b}})
                f.push_back(s(v));
        }
    for (int i = 1; i <= ov::MAX_MAP_NPCS; ++i)
        f.push_back(s(m.Npc[i]));
    return f;
}

} // namespace ovtest
