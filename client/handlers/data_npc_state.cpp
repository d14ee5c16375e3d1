// The map NPCs' state from the server: NpcMove, NpcHP, NpcDir, NpcAttack,
// SpawnNpc and NpcDead. The frame loop slides and draws what these set.
#include "handlers/handlers.h"

#include "core/tables.h"
#include "core/tick_stamps.h"
#include "handlers/slot_check.h"

#include <array>
#include <utility>

namespace ov {
namespace {

constexpr const char *kBlock = "HandleData";

bool NpcInRange(const char *procedure, int64_t slot)
{
    return InRange(procedure, "map NPC slot", slot, 1, MAX_MAP_NPCS);
}

bool TileInRange(const char *procedure, int64_t x, int64_t y)
{
    return InRange(procedure, "tile x", x, 0, MAX_MAPX) && InRange(procedure, "tile y", y, 0, MAX_MAPY);
}

// A number stored in a byte field: a value beyond a byte fails the packet.
uint8_t ByteOf(const Fields &Parse, size_t n)
{
    const int16_t v = Parse.Number<int16_t>(n);
    if (v < 0 || v > 255)
        throw PacketFailure(errOverflow, "Overflow (field " + std::to_string(n) + ")");
    return static_cast<uint8_t>(v);
}

} // namespace

void Data_NpcMove(const Fields &Parse)
{
    const int16_t n = Parse.Number<int16_t>(1);
    const uint8_t x = ByteOf(Parse, 2), y = ByteOf(Parse, 3), dir = ByteOf(Parse, 4), moving = ByteOf(Parse, 5);
    if (!NpcInRange("Data_NpcMove", n) || !TileInRange("Data_NpcMove", x, y))
        return;
    MapNpcRec &npc = MapNpc[n];
    npc.X = x;
    npc.Y = y;
    npc.Dir = dir;
    npc.XOffset = 0;
    npc.YOffset = 0;
    npc.Moving = moving;
    // On the new tile at once, drawn one tile back; the frame loop slides it.
    switch (dir) {
    case DIR_UP: npc.YOffset = PIC_Y; break;
    case DIR_DOWN: npc.YOffset = -PIC_Y; break;
    case DIR_LEFT: npc.XOffset = PIC_X; break;
    case DIR_RIGHT: npc.XOffset = -PIC_X; break;
    default: return;
    }
    npc.MoveTimer = TickStamp();
}

void Data_NpcHP(const Fields &Parse)
{
    // Read whole first: a bad field keeps nothing of the packet.
    std::array<std::pair<int32_t, int32_t>, MAX_MAP_NPCS> hp{};
    for (int32_t j = 1; j <= MAX_MAP_NPCS; ++j)
        hp[static_cast<size_t>(j - 1)] = {Parse.Number<int32_t>(static_cast<size_t>(2 * j - 1)),
                                          Parse.Number<int32_t>(static_cast<size_t>(2 * j))};
    for (int32_t j = 1; j <= MAX_MAP_NPCS; ++j) {
        MapNpc[j].HP = hp[static_cast<size_t>(j - 1)].first;
        MapNpc[j].MaxHP = hp[static_cast<size_t>(j - 1)].second;
    }
}

void Data_NpcDir(const Fields &Parse)
{
    const int32_t n = Parse.Number<int32_t>(1);
    const uint8_t dir = Parse.LowByte(2);
    if (!NpcInRange(kBlock, n))
        return;
    MapNpcRec &npc = MapNpc[n];
    npc.Dir = dir;
    npc.XOffset = 0;
    npc.YOffset = 0;
    npc.Moving = 0;
}

void Data_NpcAttack(const Fields &Parse)
{
    const int32_t n = Parse.Number<int32_t>(1);
    if (!NpcInRange(kBlock, n))
        return;
    MapNpc[n].Attacking = 1;
    MapNpc[n].AttackTimer = TickStamp();
}

void Data_SpawnNpc(const Fields &Parse)
{
    const int32_t n = Parse.Number<int32_t>(1);
    const int32_t num = Parse.Number<int32_t>(2);
    const uint8_t x = ByteOf(Parse, 3), y = ByteOf(Parse, 4), dir = ByteOf(Parse, 5);
    if (!NpcInRange(kBlock, n) || !TileInRange(kBlock, x, y))
        return;
    MapNpcRec &npc = MapNpc[n];
    npc.Num = num;
    npc.X = x;
    npc.Y = y;
    npc.Dir = dir;
    npc.XOffset = 0;
    npc.YOffset = 0;
    npc.Moving = 0;
}

void Data_NpcDead(const Fields &Parse)
{
    const int32_t n = Parse.Number<int32_t>(1);
    if (!NpcInRange(kBlock, n))
        return;
    MapNpcRec &npc = MapNpc[n];
    npc.Num = 0;
    npc.X = 0;
    npc.Y = 0;
    npc.Dir = 0;
    npc.XOffset = 0;
    npc.YOffset = 0;
    npc.Moving = 0;
}

} // namespace ov
