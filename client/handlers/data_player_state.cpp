// Players' state from the server: PlayerData, PlayerMove, PlayerDir,
// PlayerXY, PlayerAttack, the stun, Emoticon, PlayerArrow, SpellAnim and
// TargetPlayer. The frame loop slides, draws and expires what these start.
#include "handlers/handlers.h"

#include "core/input_flags.h"
#include "core/player_accessors.h"
#include "core/tables.h"
#include "core/tick_stamps.h"
#include "gameplay/frm_ov.h"
#include "gameplay/pending_calls.h"
#include "handlers/slot_check.h"

#include <cstdlib>

namespace ov {
namespace {

constexpr const char *kBlock = "HandleData";
// With PIC_Y at 32 this is 67108864: (67108864 - 1) x 32 = 2147483616 still fits an int32_t, while
// the next number would give 2147483648, one past its maximum.
constexpr int32_t kMaxEmoticonNum = INT32_MAX / PIC_Y + 1;

bool PlayerInRange(const char *procedure, int64_t index)
{
    return InRange(procedure, "player slot", index, 1, MAX_PLAYERS);
}

// A tile as the setters store it (the absolute value) must lie on the map.
bool TileInRange(const char *procedure, int64_t x, int64_t y)
{
    // A column of -5 is tested as 5. The arguments are 64 bits wide, so even the lowest 32-bit
    // number has an absolute value that fits.
    return InRange(procedure, "tile x", std::llabs(x), 0, MAX_MAPX) &&
           InRange(procedure, "tile y", std::llabs(y), 0, MAX_MAPY);
}

// Starts the slide of a step onto the tile just set: the sprite is drawn one
// tile back, towards where it came from. Another direction starts no slide.
template <typename Offset>
void StartSlide(int32_t dir, Offset &xOffset, Offset &yOffset, int32_t &moveTick)
{
    // A step up from row 6 to row 5 finds Y already at 5. The offset of +PIC_Y draws the sprite at
    // row 6 again, and the slide then runs the offset back to 0.
    switch (dir) {
    case DIR_UP: yOffset = PIC_Y; break;
    case DIR_DOWN: yOffset = -PIC_Y; break;
    case DIR_LEFT: xOffset = PIC_X; break;
    case DIR_RIGHT: xOffset = -PIC_X; break;
    // Returns before the stamp, so both offsets and the old move tick stay as the caller left
    // them.
    default: return;
    }
    moveTick = TickStamp();
}

} // namespace

// Fills in one player's public state. All fields are read into locals and the slot and tile
// checked before the first setter runs, so a bad packet cannot leave a half-updated player.
void Data_PlayerData(const Fields &Parse)
{
    const int16_t i = Parse.Number<int16_t>(1);
    const std::string name(Parse.Text(2));
    const int32_t sprite = Parse.Number<int32_t>(3);
    const int32_t map = Parse.Number<int32_t>(4);
    const int32_t x = Parse.Number<int32_t>(5);
    const int32_t y = Parse.Number<int32_t>(6);
    const int32_t dir = Parse.Number<int32_t>(7);
    const int32_t access = Parse.Number<int32_t>(8);
    const int32_t pk = Parse.Number<int32_t>(9);
    const std::string guild(Parse.Text(10));
    const int32_t guildAccess = Parse.Number<int32_t>(11);
    const std::string guildTag(Parse.Text(12));
    const int32_t hp = Parse.Number<int32_t>(13);
    const int32_t maxHp = Parse.Number<int32_t>(14);
    if (!PlayerInRange("Data_PlayerData", i) || !TileInRange("Data_PlayerData", x, y))
        return;
    SetPlayerName(i, name);
    SetPlayerSprite(i, sprite);
    SetPlayerMap(i, map);
    SetPlayerX(i, x);
    SetPlayerY(i, y);
    SetPlayerDir(i, dir);
    SetPlayerAccess(i, access);
    SetPlayerPK(i, pk);
    SetPlayerGuild(i, guild);
    SetPlayerGuildAccess(i, guildAccess);
    SetPlayerGuildTag(i, guildTag);
    SetPlayerMaxHP(i, maxHp);
    SetPlayerHP(i, hp);
    PlayerRec &p = Player[i];
    // The player now stands on the tile just set. An offset left from an earlier step would draw
    // the sprite beside it.
    p.Moving = 0;
    p.XOffset = 0;
    p.YOffset = 0;
    // What follows concerns the own keyboard and window only; news about other players ends here.
    if (i != MyIndex)
        return;
    // The server placed the own player: a held key must not walk on.
    DirUp = DirDown = DirLeft = DirRight = false;
    // Toggled twice, so that a panel that is showing is showing again afterwards.
    if (!frmOV()->fraPlayerName->isHidden()) {
        ToggleAdminPanel();
        ToggleAdminPanel();
    }
}

// Puts the player on the new tile at once and leaves the visible walk to the offsets, which
// StartSlide sets and the frame loop runs down.
void Data_PlayerMove(const Fields &Parse)
{
    const int16_t i = Parse.Number<int16_t>(1);
    const int16_t x = Parse.Number<int16_t>(2);
    const int16_t y = Parse.Number<int16_t>(3);
    const int16_t dir = Parse.Number<int16_t>(4);
    // Keeps the low byte instead of failing the packet: 257 is stored as 1.
    const uint8_t moving = static_cast<uint8_t>(Parse.Number<int16_t>(5) & 0xFF);
    if (!PlayerInRange("Data_PlayerMove", i) || !TileInRange("Data_PlayerMove", x, y))
        return;
    SetPlayerX(i, x);
    SetPlayerY(i, y);
    SetPlayerDir(i, dir);
    PlayerRec &p = Player[i];
    // Both offsets are cleared first because StartSlide sets just one axis. Without this, a turn
    // in mid-step would keep the old sideways offset and slide diagonally.
    p.XOffset = 0;
    p.YOffset = 0;
    p.Moving = moving;
    // Takes the direction back from the accessor, so the slide follows the value as stored rather
    // than as received.
    StartSlide(GetPlayerDir(i), p.XOffset, p.YOffset, p.MoveTick);
}

// Turns the player on the spot; a slide in progress is cut off and the sprite jumps to its tile.
void Data_PlayerDir(const Fields &Parse)
{
    const int16_t i = Parse.Number<int16_t>(1);
    const int16_t dir = Parse.Number<int16_t>(2);
    if (!PlayerInRange("Data_PlayerDir", i))
        return;
    SetPlayerDir(i, dir);
    PlayerRec &p = Player[i];
    p.XOffset = 0;
    p.YOffset = 0;
    p.Moving = 0;
}

// The packet holds no player number: it always means the own player. The direction is left as it
// was.
void Data_PlayerXY(const Fields &Parse)
{
    const int32_t x = Parse.Number<int32_t>(1);
    const int32_t y = Parse.Number<int32_t>(2);
    if (!InRange(kBlock, "own player slot", MyIndex, 1, MAX_PLAYERS) || !TileInRange(kBlock, x, y))
        return;
    SetPlayerX(MyIndex, x);
    SetPlayerY(MyIndex, y);
    PlayerRec &me = Player[MyIndex];
    me.Moving = 0;
    me.XOffset = 0;
    me.YOffset = 0;
}

void Data_PlayerAttack(const Fields &Parse)
{
    const int32_t i = Parse.Number<int32_t>(1);
    if (!PlayerInRange(kBlock, i))
        return;
    Player[i].Attacking = 1;
    // Stamped again by each attack message, so a second attack during the first restarts its
    // timing.
    Player[i].AttackTimer = TickStamp();
}

void Data_PlayerStun(const Fields &Parse)
{
    const double ms = Parse.Value(1);
    if (!InRange(kBlock, "own player slot", MyIndex, 1, MAX_PLAYERS))
        return;
    // The result is empty when the rounded length does not fit 32 bits. The test below is for
    // that, not for a length of 0, which passes and ends the stun at the present tick.
    const auto length = RoundToFit<int32_t>(ms);
    if (!length)
        throw PacketFailure(errOverflow, "Overflow (stun end)");
    // Holds the tick at which the stun ends, not its length. A later message replaces this end and
    // does not add to it.
    Player[MyIndex].StunUntil = StampAfter(GetTickCount(), *length);
}

void Data_Emoticon(const Fields &Parse)
{
    const int32_t i = Parse.Number<int32_t>(1);
    const int32_t emoticon = Parse.Number<int32_t>(2);
    // Numbers below 1 show nothing, and so do rows beyond the sheet; the bound
    // keeps the row's pixel offset, (number - 1) x 32, within 32 bits.
    if (!PlayerInRange(kBlock, i) ||
        !InRange(kBlock, "emoticon number", emoticon, INT32_MIN, kMaxEmoticonNum))
        return;
    PlayerRec &p = Player[i];
    p.EmoticonNum = emoticon;
    p.EmoticonTime = TickStamp();
    // Time and frame start over, so a new emoticon replaces one still showing and plays from its
    // first frame.
    p.EmoticonFrame = 0;
}

// Puts an arrow into the shooter's first free arrow slot, one tile ahead of the shooter in the
// direction given.
void Data_PlayerArrow(const Fields &Parse)
{
    const int32_t i = Parse.Number<int32_t>(1);
    const int32_t kind = Parse.Number<int32_t>(2);
    const int32_t dir = Parse.Number<int32_t>(3);
    if (!PlayerInRange(kBlock, i) || !InRange(kBlock, "arrow kind", kind, Arrow.First, Arrow.Last))
        return;
    PlayerRec &shooter = Player[i];
    PlayerArrowRec *slot = nullptr;
    for (PlayerArrowRec &a : shooter.Arrow)
        if (a.InUse == 0) {
            slot = &a;
            break;
        }
    // With all of the shooter's arrow slots in flight the new shot is dropped without a report.
    if (!slot)
        return;
    PlayerArrowRec &a = *slot;
    // Claimed before the direction is known; the cases below give the slot back by setting InUse
    // to 0 again.
    a.InUse = 1;
    a.ArrowNum = kind;
    a.ArrowPic = Arrow[kind].Pic;
    a.ArrowTime = TickStamp();
    a.XOffset = 0;
    a.YOffset = 0;
    a.X = GetPlayerX(i);
    a.Y = GetPlayerY(i);
    // The flight numbers its directions its own way: 0 down, 1 up, 2 right, 3 left.
    switch (dir) {
    // A shooter at (4, 7) facing down gets an arrow starting at (4, 8) with Dir 0. Only the
    // coordinate along the flight changes; the other keeps the shooter's.
    case DIR_DOWN:
        a.Y = GetPlayerY(i) + 1;
        a.Dir = 0;
        if (GetPlayerY(i) > MAX_MAPY)
            a.InUse = 0;
        break;
    case DIR_UP:
        a.Y = GetPlayerY(i) - 1;
        a.Dir = 1;
        break;
    case DIR_RIGHT:
        a.X = GetPlayerX(i) + 1;
        a.Dir = 2;
        if (GetPlayerX(i) > MAX_MAPX)
            a.InUse = 0;
        break;
    case DIR_LEFT:
        a.X = GetPlayerX(i) - 1;
        a.Dir = 3;
        break;
    default:
        // No direction to fly in: the arrow is not shot.
        a.InUse = 0;
        break;
    }
}

void Data_SpellAnim(const Fields &Parse)
{
    int32_t v[7];
    for (size_t n = 0; n < 7; ++n)
        v[n] = Parse.Number<int32_t>(n + 1);
    const int32_t spell = v[0], caster = v[4];
    if (!InRange(kBlock, "spell", spell, Spell.First, Spell.Last) || !PlayerInRange(kBlock, caster))
        return;
    // These three values go into the shared spell table, not the caster's record, so they hold for
    // everyone who casts this spell until the next such message.
    SpellRec &s = Spell[spell];
    s.SpellAnim = v[1];
    s.SpellTime = v[2];
    s.SpellDone = v[3];
    PlayerRec &p = Player[caster];
    // Kept once for the player, not for each animation slot.
    p.SpellNum = spell;
    // Starts the first inactive animation slot and stops there. When all are active no new
    // animation begins, though the spell's values and SpellNum above are already stored.
    for (SpellAnimRec &a : p.SpellAnim) {
        if (a.Active != 0)
            continue;
        a.FramePointer = 0;
        a.Cycles = 0;
        a.FrameTime = TickStamp();
        a.TargetIsNpc = v[5];
        a.TargetSlot = v[6];
        a.Active = 1;
        break;
    }
}

// Sets the own player's target and, with it, the hit points of the targeted player. All three
// fields must be readable even when the target is 0.
void Data_TargetPlayer(const Fields &Parse)
{
    const int32_t target = Parse.Number<int32_t>(1);
    const int32_t hp = Parse.Number<int32_t>(2);
    const int32_t maxHp = Parse.Number<int32_t>(3);
    if (!InRange(kBlock, "own player slot", MyIndex, 1, MAX_PLAYERS))
        return;
    // 0 clears the target; any other number must be a player slot.
    if (target != 0 && !PlayerInRange(kBlock, target))
        return;
    Player[MyIndex].TargetIndex = target;
    // Slot 0 is no player, so there is no record to take the hit points.
    if (target == 0)
        return;
    Player[target].HP = hp;
    Player[target].MaxHP = maxHp;
}

} // namespace ov
