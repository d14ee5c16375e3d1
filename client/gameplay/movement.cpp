// CanMove, CheckMovement, CheckAttack and CheckMapGetItem.
#include "gameplay/movement.h"

#include "core/globals.h"
#include "core/guard.h"
#include "core/input_flags.h"
#include "core/player_accessors.h"
#include "core/tables.h"
#include "core/tick_stamps.h"
#include "net/connection.h"
#include "net/packet_codes.h"
#include "net/requests_player.h"
#include "platform/text.h"

#include <exception>
#include <string>

namespace ov {
namespace {

constexpr const char *kModule = "modGameLogic";

// Locks on starting a step.
constexpr int32_t kResyncLockMs = 1000;
constexpr int32_t kCastLockMs = 1000;
constexpr int32_t kNoWeaponAttackMs = 1000;
constexpr int32_t kPickUpGapMs = 250;

// One held direction: its number and the step it makes.
struct HeldDirection {
    const bool &held;
    uint8_t dir;
    int dx, dy;
};

bool IsDirectionBlock(uint8_t type, int16_t data, uint8_t dir)
{
    if (type != TILE_TYPE_DIRBLOCK)
        return false;
    // The editor writes one digit per direction (up, down, left, right),
    // "1" blocked and "2" open; a shorter value blocks what it leaves out.
    const std::string digits = std::to_string(data);
    return digits.size() < static_cast<size_t>(dir) + 1 || digits[dir] == '1';
}

bool IsClosedKeyDoor(uint8_t type, int x, int y)
{
    return type == TILE_TYPE_KEY && TempTile(x, y) == 0;
}

// Whether a player on the own map, or an NPC, stands on the tile.
bool IsOccupied(int x, int y)
{
    const int32_t myMap = GetPlayerMap(MyIndex);
    for (int32_t i = 1; i <= MAX_PLAYERS; ++i)
        if (IsPlaying(i) && GetPlayerMap(i) == myMap && GetPlayerX(i) == x && GetPlayerY(i) == y)
            return true;
    for (const MapNpcRec &npc : MapNpc)
        if (npc.Num > 0 && npc.X == x && npc.Y == y)
            return true;
    return false;
}

// A step off the edge towards a neighbour map, unless the player stands on a
// No Xing tile. Sends the crossing and waits for the new map.
bool StartsEdgeCrossing(int x, int y)
{
    const TileRec *here = Map.Tile.Find(GetPlayerX(MyIndex), GetPlayerY(MyIndex));
    if (here && (here->Type == TILE_TYPE_NOCROSS || here->Type2 == TILE_TYPE_NOCROSS))
        return false;
    const bool towardsNeighbour = (y < 0 && Map.Up > 0) || (y > MAX_MAPY && Map.Down > 0) ||
                                  (x < 0 && Map.Left > 0) || (x > MAX_MAPX && Map.Right > 0);
    if (!towardsNeighbour)
        return false;
    SendMapEdgeMove();
    GettingMap = true;
    return true;
}

// Whether the tile (x, y) may be entered in direction dir.
bool MayEnter(int x, int y, uint8_t dir)
{
    if (!TileGrid::Has(x, y))
        return false;
    const TileRec &t = Map.Tile(x, y);
    for (uint8_t type : {t.Type, t.Type2})
        if (type == TILE_TYPE_BLOCKED || type == TILE_TYPE_SIGN)
            return false;
    if (IsDirectionBlock(t.Type, t.Data1, dir) || IsDirectionBlock(t.Type2, t.Data1b, dir))
        return false;
    if (IsClosedKeyDoor(t.Type, x, y) || IsClosedKeyDoor(t.Type2, x, y))
        return false;
    if (t.Type == TILE_TYPE_WALKTHRU || t.Type2 == TILE_TYPE_WALKTHRU)
        return true;
    return !IsOccupied(x, y);
}

} // namespace

bool CanMove()
{
    if (!IsConnected() || !Player.Has(MyIndex))
        return false;
    PlayerRec &me = Player[MyIndex];
    if (TicksUntil(me.StunUntil) > 0)
        return false;
    me.StunUntil = 0; // over: a stale deadline must not read as ahead once the clock wraps
    if (me.Moving != 0)
        return false;
    if (TicksSince(me.ResyncTimer) < kResyncLockMs)
        return false;
    if (me.CastedSpell == 1) {
        if (TicksSince(me.AttackTimer) <= kCastLockMs)
            return false;
        me.CastedSpell = 0;
    }

    const HeldDirection order[] = {
        {DirUp, DIR_UP, 0, -1},
        {DirDown, DIR_DOWN, 0, 1},
        {DirLeft, DIR_LEFT, -1, 0},
        {DirRight, DIR_RIGHT, 1, 0},
    };
    const HeldDirection *held = nullptr;
    for (const HeldDirection &h : order)
        if (h.held) {
            held = &h;
            break;
        }
    if (!held)
        return false;
    const int x = GetPlayerX(MyIndex) + held->dx;
    const int y = GetPlayerY(MyIndex) + held->dy;
    SetPlayerDir(MyIndex, held->dir);

    // Before any tile test, so that pushing against a wall turns the player.
    SendPlayerDir();

    if (StartsEdgeCrossing(x, y))
        return false;
    return MayEnter(x, y, held->dir);
}

void CheckMovement()
{
    Guard(kModule, "CheckMovement", [&] {
        if (GettingMap || !IsMoveKeyDown() || !CanMove())
            return;
        PlayerRec &me = Player[MyIndex];
        me.Moving = ShiftDown ? 2 : 1;
        const int32_t dir = GetPlayerDir(MyIndex);
        SendPlayerMove();
        me.MoveTick = TickStamp();
        // The tile changes at once; the offset draws the sprite back on the
        // old tile and the frame loop slides it home.
        switch (dir) {
        case DIR_UP:
            me.YOffset = PIC_Y;
            SetPlayerY(MyIndex, GetPlayerY(MyIndex) - 1);
            break;
        case DIR_DOWN:
            me.YOffset = -PIC_Y;
            SetPlayerY(MyIndex, GetPlayerY(MyIndex) + 1);
            break;
        case DIR_LEFT:
            me.XOffset = PIC_X;
            SetPlayerX(MyIndex, GetPlayerX(MyIndex) - 1);
            break;
        case DIR_RIGHT:
            me.XOffset = -PIC_X;
            SetPlayerX(MyIndex, GetPlayerX(MyIndex) + 1);
            break;
        default:
            break;
        }
        const int32_t x = GetPlayerX(MyIndex), y = GetPlayerY(MyIndex);
        if (x > MAX_MAPX || y > MAX_MAPY)
            return;
        const uint8_t type = Map.Tile(x, y).Type;
        if (type == TILE_TYPE_DOOR || type == TILE_TYPE_WARP)
            GettingMap = true;
    });
}

int32_t OwnAttackSpeed()
{
    const int32_t weapon = GetPlayerWeapon(MyIndex);
    if (weapon <= 0)
        return kNoWeaponAttackMs;
    // A weapon the item table does not hold attacks as slowly as a bare hand.
    const ItemRec *item = Item.Find(weapon);
    return item ? item->AttackSpeed : kNoWeaponAttackMs;
}

void CheckAttack()
{
    if (!Player.Has(MyIndex))
        return;
    PlayerRec &me = Player[MyIndex];
    if (TicksSince(me.AttackTimer) > OwnAttackSpeed() && ControlDown && me.Attacking == 0) {
        me.Attacking = 1;
        me.AttackTimer = TickStamp();
        SendPacket(PacketCode::PlayerAttack);
    }
}

void CheckMapGetItem()
{
    if (!Player.Has(MyIndex))
        return;
    PlayerRec &me = Player[MyIndex];
    if (TicksSince(me.MapGetTimer) > kPickUpGapMs && TrimView(MyText).empty()) {
        me.MapGetTimer = TickStamp();
        SendPacket(PacketCode::MapGetItem);
    }
}

} // namespace ov
