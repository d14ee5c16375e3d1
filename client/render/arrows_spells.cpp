// Flying arrows with their walls and hits, and the spell animations over
// players and NPCs.
#include "render/arrows_spells.h"

#include "core/guard.h"
#include "core/play_state.h"
#include "core/player_accessors.h"
#include "core/range_report.h"
#include "core/tables.h"
#include "net/connection.h"
#include "net/requests_player.h"
#include "platform/tick.h"
#include "render/surfaces.h"

#include <string>

namespace ov {
namespace {

constexpr int32_t kCell = 32;
constexpr int32_t kSpellLastFrame = 15; // frames 0 to 15 make a cycle
constexpr int32_t errDraw = 5;

// Flight directions of an arrow, and the digit of a direction block that stops
// an arrow flying that way (1 up, 2 down, 3 left, 4 right).
enum ArrowDir : uint8_t { kDown = 0, kUp = 1, kRight = 2, kLeft = 3 };
constexpr int kBlockDigit[4] = {2, 1, 4, 3};

// Whether a direction-block value stops an arrow: its digit for the direction
// is "1". A digit past the end of the value never blocks.
bool DigitBlocks(int16_t data, uint8_t dir)
{
    const std::string digits = std::to_string(data);
    const size_t at = static_cast<size_t>(kBlockDigit[dir] - 1);
    return at < digits.size() && digits[at] == '1';
}

bool WallStops(int32_t tx, int32_t ty, uint8_t dir)
{
    if (tx < 0 || tx > MAX_MAPX || ty < 0 || ty > MAX_MAPY)
        return false;
    const TileRec &t = Map.Tile(tx, ty);
    if (t.Type == TILE_TYPE_DIRBLOCK)
        return DigitBlocks(t.Data2, dir);
    if (t.Type2 == TILE_TYPE_DIRBLOCK)
        return DigitBlocks(t.Data2b, dir);
    return t.Type == TILE_TYPE_BLOCKED || t.Type == TILE_TYPE_SIGN;
}

// One step of a flight: the tile it is on, whether it ends there, and where it
// is drawn (nowhere when off the map).
struct Flight {
    int32_t tx = 0, ty = 0;
    bool ends = false;
    bool drawn = false;
    int32_t x = 0, y = 0;
};

Flight Fly(const PlayerArrowRec &ar, int32_t range)
{
    Flight f;
    const int32_t down = ar.YOffset / kCell, across = ar.XOffset / kCell;
    switch (ar.Dir) {
    case kDown:
        f = {ar.X, ar.Y + down, ar.Y + down > ar.Y + range - 2, ar.Y + down <= MAX_MAPY, ar.X * kCell,
             ar.Y * kCell + ar.YOffset};
        break;
    case kUp:
        f = {ar.X, ar.Y - down, ar.Y - down < ar.Y - range + 2, ar.Y - down >= 0, ar.X * kCell,
             ar.Y * kCell - ar.YOffset};
        break;
    case kRight:
        f = {ar.X + across, ar.Y, ar.X + across > ar.X + range - 2, ar.X + across <= MAX_MAPX,
             ar.X * kCell + ar.XOffset, ar.Y * kCell};
        break;
    default:
        f = {ar.X - across, ar.Y, ar.X - across < ar.X - range + 2, ar.X - across >= 0, ar.X * kCell - ar.XOffset,
             ar.Y * kCell};
        break;
    }
    return f;
}

// The first player other than the shooter, on the shooter's map, standing on
// the tile; 0 when none.
int32_t PlayerOnTile(int32_t shooter, int32_t tx, int32_t ty)
{
    const int32_t map = GetPlayerMap(shooter);
    for (int32_t i = 1; i <= MAX_PLAYERS; ++i)
        if (i != shooter && IsPlaying(i) && GetPlayerMap(i) == map && GetPlayerX(i) == tx && GetPlayerY(i) == ty)
            return i;
    return 0;
}

int32_t NpcOnTile(int32_t tx, int32_t ty)
{
    for (int32_t k = 1; k <= MAX_MAP_NPCS; ++k)
        if (MapNpc[k].Num > 0 && MapNpc[k].X == tx && MapNpc[k].Y == ty)
            return k;
    return 0;
}

// Moves and draws one arrow; answers true when it hit something (the pass ends).
bool FlyArrow(int32_t a, PlayerArrowRec &ar, int64_t now)
{
    const ArrowRec *kind = Arrow.Find(ar.ArrowNum);
    if (!kind || ar.Dir > kLeft) {
        ar.InUse = 0; // a kind outside the table or no direction: no flight
        return false;
    }
    if (TicksSince(now, ar.ArrowTime) > kArrowStepMs) {
        ar.ArrowTime = StampOf(now);
        ar.XOffset += kArrowStepPixels;
        ar.YOffset += kArrowStepPixels;
    }
    const Flight f = Fly(ar, kind->Range);
    if (f.ends)
        ar.InUse = 0; // still drawn and hit-tested in this frame
    if (f.drawn)
        if (const auto cell = SheetCell(ArrowSheet, ar.Dir, ar.ArrowPic))
            BackBuffer.BltFast(f.x, f.y, ArrowSheet, *cell, true);
    if (WallStops(f.tx, f.ty, ar.Dir))
        ar.InUse = 0;
    if (const int32_t i = PlayerOnTile(a, f.tx, f.ty)) {
        if (a == MyIndex)
            SendArrowHit(0, i, f.tx, f.ty);
        ar.InUse = 0;
        return true;
    }
    if (const int32_t k = NpcOnTile(f.tx, f.ty)) {
        if (a == MyIndex)
            SendArrowHit(1, k, f.tx, f.ty);
        ar.InUse = 0;
        return true;
    }
    return false;
}

// Where a spell shows: over a living map NPC, or over a player on the own map
// (walking offsets included). False when it shows nowhere this frame.
bool SpellSpot(const SpellAnimRec &s, int32_t &x, int32_t &y)
{
    if (s.TargetIsNpc != 0) {
        const MapNpcRec *npc = MapNpc.Find(s.TargetSlot);
        if (!npc || npc->HP <= 0)
            return false;
        x = npc->X * kCell + npc->XOffset;
        y = npc->Y * kCell + npc->YOffset;
        return true;
    }
    if (s.TargetSlot <= 0)
        return false;
    const PlayerRec *p = Player.Find(s.TargetSlot);
    if (!p || GetPlayerMap(s.TargetSlot) != GetPlayerMap(MyIndex))
        return false;
    x = p->X * kCell + p->XOffset;
    y = p->Y * kCell + p->YOffset;
    return true;
}

} // namespace

void BltArrow(int32_t a, int64_t now)
{
    PlayerRec *p = Player.Find(a);
    if (!p)
        return;
    Guard(kDirectXModule, "BltArrow", [&] {
        for (PlayerArrowRec &ar : p->Arrow)
            if (ar.InUse != 0 && FlyArrow(a, ar, now))
                return; // the slots after a hit wait for the next frame
    }, errDraw);
}

void BltSpell(int32_t a, int64_t now)
{
    PlayerRec *p = Player.Find(a);
    if (!p)
        return;
    const SpellRec *spell = Spell.Has(p->SpellNum) ? &Spell[p->SpellNum] : nullptr;
    if (!spell || spell->SpellAnim < 1)
        return;
    Guard(kDirectXModule, "BltSpell", [&] {
        for (SpellAnimRec &s : p->SpellAnim) {
            if (s.Active != 1)
                continue;
            if (s.Cycles < spell->SpellDone && s.FramePointer > kSpellLastFrame) {
                ++s.Cycles;
                s.FramePointer = 0;
            }
            if (s.Cycles >= spell->SpellDone) {
                s.Active = 0;
                continue;
            }
            if (TicksSince(now, s.FrameTime) > spell->SpellTime) {
                s.FrameTime = StampOf(now);
                ++s.FramePointer;
            }
            int32_t x = 0, y = 0;
            if (SpellSpot(s, x, y))
                if (const auto cell = SheetCell(SpellSheet, s.FramePointer, spell->SpellAnim))
                    BackBuffer.BltFast(x, y, SpellSheet, *cell, true);
        }
    }, errDraw);
}

} // namespace ov
