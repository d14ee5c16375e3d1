// The play part of the local world: vitals, experience, statistics,
// inventory, attacks, pick-ups, the figures' turns and swings, and the rest.
#include "testpeer/world_play.h"

#include <algorithm>
#include <chrono>

namespace ovpeer {
namespace {

using namespace playcode;

// Read together with kDy by direction: y grows downwards, so a player at (5,5) facing 3 aims at
// (6,5), and facing 0 at (5,4).
constexpr int kDx[4] = {0, 0, -1, 1}; // up, down, left, right
constexpr int kDy[4] = {-1, 1, 0, 0};
constexpr int kFoeExp = 20; // experience for defeating an NPC

std::string S(long long v)
{
    return std::to_string(v);
}

// A linear congruential step that returns 15 bits, 0 to 32767. The seed lives in the map, so
// damage, counterblows and figures share one sequence; an added draw shifts all later ones.
uint32_t NextRandom(WorldState &map)
{
    map.fightSeed = map.fightSeed * 1103515245u + 12345u;
    return (map.fightSeed >> 16) & 0x7FFF;
}

void SendVital(const WorldSession &s, int code, int max, int value)
{
    s.Send(CodeText(code), {S(max), S(value)});
}

void SendExperience(const WorldSession &s, const PlayState &play)
{
    s.Send(CodeText(ExpInfo), {S(play.level), "0", S(play.exp), S(play.nextLevel)});
}

// The level goes with the character, and so is kept.
void LevelUp(World &w, WorldSession &s, PlayState &play)
{
    // Experience is a running total and is not spent: reaching 100 at level 1 gives level 2 with
    // the next threshold at 200. The loop handles a gain that passes several thresholds.
    while (play.exp >= play.nextLevel) {
        ++play.level;
        play.points += 3;
        play.nextLevel *= 2;
        play.maxHp += 10;
        play.hp = play.maxHp;
    }
    // Slots count from 1 and are 0 after login until a character is chosen, so the range is
    // checked before indexing with slot - 1.
    if (WorldAccount *a = s.Account(); a && s.slot >= 1 && s.slot <= 3 && a->characters[size_t(s.slot - 1)]) {
        a->characters[size_t(s.slot - 1)]->level = play.level;
        w.Save();
    }
    SendVital(s, PlayerHP, play.maxHp, play.hp);
    s.Send(CodeText(GetStats), PlayStatsFields(play));
}

void Attack(World &w, WorldSession &s, WorldState &map)
{
    PlayState &play = s.State<PlayState>();
    // Sent before the checks below, so a swing at an empty tile is still seen.
    w.SendToMap(s.map, CodeText(PlayerAttack), {S(s.playerIndex)}, &s);
    // The direction indexes kDx and kDy, which have four entries.
    if (s.dir < 0 || s.dir > 3)
        return;
    WorldActor *foe = WorldNpcAt(map, s.x + kDx[s.dir], s.y + kDy[s.dir]);
    if (!foe)
        return;
    play.lastFight = PlayClock();
    // Copied because the erase below invalidates foe, while the slot is still needed to find the
    // entry to remove.
    const int slot = foe->slot;
    // Strength is halved with integer division: 5 gives 2 + 2 plus 0 to 2, so 4 to 6 damage.
    const int damage = 2 + play.str / 2 + static_cast<int>(NextRandom(map) % 3);
    foe->hp = std::max(0, foe->hp - damage);
    s.Send(CodeText(BlitPlayerDmg), {S(damage), S(slot)});
    s.Send(CodeText(Target), {foe->name, S(foe->hp), S(foe->maxHp), S(slot)});
    if (foe->hp > 0)
        return;
    // The kill message (its first kind: the NPC, the damage, the experience)
    // tells the player and empties his target display.
    s.Send(CodeText(SystemMessage), {"1", S(foe->num), S(damage), S(kFoeExp)});
    w.SendToMap(s.map, CodeText(NpcDead), {S(slot)});
    // The dead NPC must leave the list within this call: TellFight in the news part compares the
    // list before and after the attack to report the kill.
    std::erase_if(map.npcs, [slot](const WorldActor &n) { return n.slot == slot; });
    play.exp += kFoeExp;
    SendExperience(s, play);
    if (play.exp >= play.nextLevel)
        LevelUp(w, s, play);
}

void PickUp(World &w, WorldSession &s, WorldState &map)
{
    PlayState &play = s.State<PlayState>();
    // One request takes one item, the first found on the tile; others there wait for the next
    // request.
    auto lying = std::find_if(map.items.begin(), map.items.end(),
                              [&](const WorldItem &i) { return i.x == s.x && i.y == s.y && i.num > 0; });
    if (lying == map.items.end())
        return;
    // The same item stacks; anything else takes the first empty slot.
    auto slot = std::find_if(play.inventory.begin(), play.inventory.end(),
                             [&](const PlaySlot &k) { return k.num == lying->num; });
    if (slot == play.inventory.end())
        slot = std::find_if(play.inventory.begin(), play.inventory.end(), [](const PlaySlot &k) { return k.num == 0; });
    // With no matching and no empty slot, the item stays on the ground and nothing is sent.
    if (slot == play.inventory.end())
        return;
    slot->num = lying->num;
    slot->value += lying->value;
    // The client counts inventory slots from 1, so array index 0 is sent as 1.
    const int invSlot = static_cast<int>(slot - play.inventory.begin()) + 1;
    s.Send(CodeText(PlayerInvU), {S(invSlot), S(slot->num), S(slot->value), S(slot->dur)});
    // Item number 0 clears the map slot for everyone on the map. It is sent before the erase
    // because lying is not valid afterwards.
    w.SendToMap(s.map, CodeText(SpawnItem), {S(lying->slot), "0", "0", "0", S(lying->x), S(lying->y)});
    map.items.erase(lying);
}

// An NPC beside the player, struck and still standing, strikes back now and then.
void StrikeBack(World &w, WorldSession &s, WorldState &map)
{
    PlayState &play = s.State<PlayState>();
    for (int d = 0; d < 4; ++d) {
        WorldActor *foe = WorldNpcAt(map, s.x + kDx[d], s.y + kDy[d]);
        // Full hit points mean the NPC was not struck. The draw comes last, so only a wounded
        // neighbour uses up a random number, and it strikes about half the time.
        if (!foe || foe->hp >= foe->maxHp || NextRandom(map) % 2 != 0)
            continue;
        const int damage = 1 + static_cast<int>(NextRandom(map) % 3);
        play.hp = std::max(1, play.hp - damage); // the demo never kills the player
        play.lastFight = PlayClock();
        w.SendToMap(s.map, CodeText(NpcAttack), {S(foe->slot)});
        s.Send(CodeText(BlitNPCDmg), {S(damage), "12", S(s.playerIndex)});
        SendVital(s, PlayerHP, play.maxHp, play.hp);
        // At most one NPC hits a given player per step.
        return;
    }
}

} // namespace

int64_t PlayClock()
{
    using namespace std::chrono;
    return duration_cast<milliseconds>(steady_clock::now().time_since_epoch()).count();
}

// An unknown class index keeps the default vitals of PlayState instead of reading outside the
// class list.
PlayState MakePlay(const World &w, const WorldCharacter &c)
{
    PlayState play;
    if (c.classIndex >= 0 && c.classIndex < static_cast<int>(w.classes.size())) {
        const WorldClass &k = w.classes[size_t(c.classIndex)];
        play.hp = play.maxHp = k.maxHP;
        play.mp = play.maxMp = k.maxMP;
        play.sp = play.maxSp = k.maxSP;
    }
    // Each level doubles the experience the next one needs and adds 10 HP.
    play.level = std::clamp(c.level, 1, 50);
    // Repeats the threshold and HP growth of LevelUp, so the two must change together. Level 3
    // gives a threshold of 400 and 20 extra HP; the clamp to 50 keeps the doubling within 64 bits.
    for (int l = 1; l < play.level; ++l) {
        play.nextLevel *= 2;
        play.maxHp += 10;
    }
    play.hp = play.maxHp;
    // Half the threshold is the total at which this level was reached: 200 of 400 at level 3.
    play.exp = play.level > 1 ? play.nextLevel / 2 : 0;
    play.str = c.str;
    play.def = c.def;
    play.speed = c.speed;
    play.magi = c.magi;
    return play;
}

std::vector<std::string> PlayStatsFields(const PlayState &play)
{
    // The second field is the experience still missing, not the threshold: 120 of 200 gives 80.
    // Magi comes before speed here, the reverse of the PlayerStats message.
    return {S(play.level),  S(play.nextLevel - play.exp), S(play.str),  S(play.def), S(play.magi), S(play.speed),
            "0",            S(play.points),               S(play.crit), S(play.block), "0"};
}

void SendPlayStart(WorldSession &s, const PlayState &play)
{
    SendVital(s, PlayerHP, play.maxHp, play.hp);
    SendVital(s, PlayerMP, play.maxMp, play.mp);
    SendVital(s, PlayerSP, play.maxSp, play.sp);
    s.Send(CodeText(PlayerStats), {S(play.str), S(play.def), S(play.speed), S(play.magi), "0", "0", "0", "0"});
    SendExperience(s, play);
    std::vector<std::string> inv;
    // Empty slots are sent too, as three zeros, since position alone tells the slot: 100 slots
    // make 300 fields.
    for (const PlaySlot &k : play.inventory) {
        inv.push_back(S(k.num));
        inv.push_back(S(k.value));
        inv.push_back(S(k.dur));
    }
    s.Send(CodeText(PlayerInv), inv);
    s.Send(CodeText(PlayerWornEq), {"0", S(play.weapon), "0", "0", "0", "0", "0", "0", "0", "0"});
    s.Send(CodeText(Spells), std::vector<std::string>(40, "0"));
}

bool HandlePlayPacket(World &w, WorldSession &s, WorldState &map, const Packet &packet)
{
    if (packet.code.size() != 1 || !s.inGame)
        return false;
    // Through unsigned char, a code above 127 does not turn negative where char is signed.
    switch (static_cast<unsigned char>(packet.code[0])) {
    case PlayerAttack:
        Attack(w, s, map);
        return true;
    case MapGetItem:
        PickUp(w, s, map);
        return true;
    case GetStats:
        s.Send(CodeText(GetStats), PlayStatsFields(s.State<PlayState>()));
        return true;
    case Spells:
        s.Send(CodeText(Spells), std::vector<std::string>(40, "0"));
        return true;
    default:
        return false;
    }
}

void StepPlay(World &w, WorldState &map)
{
    const std::vector<WorldSession *> here = w.PlayingOn(kWorldMapNum);
    if (here.empty())
        return;
    // The check also keeps the modulo below from dividing by zero.
    if (!map.players.empty()) {
        const WorldActor &who = map.players[NextRandom(map) % map.players.size()];
        if (NextRandom(map) % 2 == 0)
            w.SendToMap(kWorldMapNum, CodeText(PlayerDir), {S(who.slot), S(NextRandom(map) % 4)});
        else
            w.SendToMap(kWorldMapNum, CodeText(PlayerAttack), {S(who.slot)});
    }
    for (WorldSession *s : here)
        StrikeBack(w, *s, map);
}

void RestPlayers(World &w, int64_t now)
{
    for (WorldSession *s : w.Playing()) {
        PlayState &play = s->State<PlayState>();
        // A blow given or taken restarts the wait for both HP and MP. The default lastFight lies
        // far enough back that a player who has just entered already counts as resting.
        if (now - play.lastFight < kRestAfterMs)
            continue;
        if (play.hp < play.maxHp) {
            // With a maximum of 60 each call gives 3; with 15 the division gives 0, so 1 is used.
            play.hp = std::min(play.maxHp, play.hp + std::max(1, play.maxHp / 20));
            SendVital(*s, PlayerHP, play.maxHp, play.hp);
        }
        if (play.mp < play.maxMp) {
            play.mp = std::min(play.maxMp, play.mp + std::max(1, play.maxMp / 20));
            SendVital(*s, PlayerMP, play.maxMp, play.mp);
        }
    }
}

void AttachWorldPlay(World &road, WorldState &map)
{
    road.OnEnterGame([](World &w, WorldSession &s) {
        const WorldCharacter *c = s.Character();
        PlayState &play = s.State<PlayState>();
        // The state stays with the session, so it is replaced on each entry; otherwise a second
        // character would start with the first one's inventory and experience.
        play = c ? MakePlay(w, *c) : PlayState{};
        SendPlayStart(s, play);
    });
    for (int code : {PlayerAttack, MapGetItem, GetStats, Spells})
        road.On(CodeText(code), [&map](World &w, WorldSession &s, const Packet &p) { HandlePlayPacket(w, s, map, p); });
}

void StartPlaySteps(World &w, WorldState &map, int ms)
{
    w.Every(ms, [&map](World &world) { StepPlay(world, map); });
    w.Every(2000, [](World &world) { RestPlayers(world, PlayClock()); });
}

} // namespace ovpeer
