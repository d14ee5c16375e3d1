// The play part of the peer's local world: vitals, experience, statistics,
// inventory, attacks, pick-ups and the other players' turns and swings.
#include "testpeer/world_play.h"

#include <algorithm>

namespace ovpeer {
namespace {

using namespace playcode;

constexpr int kDx[4] = {0, 0, -1, 1}; // up, down, left, right
constexpr int kDy[4] = {-1, 1, 0, 0};

std::string CodeText(int code)
{
    return std::string(1, static_cast<char>(code));
}

std::string S(long long v)
{
    return std::to_string(v);
}

void SendCode(Peer &peer, int code, const std::vector<std::string> &fields)
{
    peer.Send(CodeText(code), fields);
}

void Relay(const PlayState &play, int code, const std::vector<std::string> &fields)
{
    play.relay(Frame(CodeText(code), fields));
}

int FieldNumber(const Packet &p, size_t i)
{
    if (i >= p.fields.size())
        return -1;
    try {
        return std::stoi(p.fields[i]);
    } catch (...) {
        return -1;
    }
}

uint32_t NextRandom(PlayState &play)
{
    play.seed = play.seed * 1103515245u + 12345u;
    return (play.seed >> 16) & 0x7FFF;
}

PlayFoe *FindFoe(PlayState &play, int slot)
{
    for (PlayFoe &f : play.foes)
        if (f.slot == slot)
            return &f;
    return nullptr;
}

void SendVital(Peer &peer, int code, int max, int value)
{
    SendCode(peer, code, {S(max), S(value)});
}

void SendExperience(Peer &peer, const PlayState &play)
{
    SendCode(peer, ExpInfo, {S(play.level), "0", S(play.exp), S(play.nextLevel)});
}

void LevelUp(Peer &peer, PlayState &play)
{
    while (play.exp >= play.nextLevel) {
        ++play.level;
        play.points += 3;
        play.nextLevel *= 2;
        play.maxHp += 10;
        play.hp = play.maxHp;
    }
    SendVital(peer, PlayerHP, play.maxHp, play.hp);
    SendCode(peer, GetStats, PlayStatsFields(play));
}

void Attack(Peer &peer, PlayState &play)
{
    const PlayActor me = play.me();
    Relay(play, PlayerAttack, {S(play.myIndex)});
    if (me.dir < 0 || me.dir > 3)
        return;
    const int slot = play.npcAt(me.x + kDx[me.dir], me.y + kDy[me.dir]);
    PlayFoe *foe = slot > 0 ? FindFoe(play, slot) : nullptr;
    if (!foe)
        return;
    const int damage = 2 + play.str / 2 + static_cast<int>(NextRandom(play) % 3);
    foe->hp = std::max(0, foe->hp - damage);
    SendCode(peer, BlitPlayerDmg, {S(damage), S(slot)});
    SendCode(peer, Target, {foe->name, S(foe->hp), S(foe->maxHp), S(slot)});
    if (foe->hp > 0)
        return;
    SendCode(peer, NpcDead, {S(slot)});
    play.defeated(slot);
    foe->hp = foe->maxHp; // back when the map brings it again
    play.exp += foe->exp;
    SendExperience(peer, play);
    if (play.exp >= play.nextLevel)
        LevelUp(peer, play);
}

void PickUp(Peer &peer, PlayState &play)
{
    const PlayActor me = play.me();
    auto lying = std::find_if(play.items.begin(), play.items.end(),
                              [&](const PlayItem &i) { return i.x == me.x && i.y == me.y && i.num > 0; });
    if (lying == play.items.end())
        return;
    // The same item stacks; anything else takes the first empty slot.
    auto slot = std::find_if(play.inventory.begin(), play.inventory.end(),
                             [&](const PlaySlot &s) { return s.num == lying->num; });
    if (slot == play.inventory.end())
        slot = std::find_if(play.inventory.begin(), play.inventory.end(), [](const PlaySlot &s) { return s.num == 0; });
    if (slot == play.inventory.end())
        return;
    slot->num = lying->num;
    slot->value += lying->value;
    const int invSlot = static_cast<int>(slot - play.inventory.begin()) + 1;
    SendCode(peer, PlayerInvU, {S(invSlot), S(slot->num), S(slot->value), S(slot->dur)});
    SendCode(peer, SpawnItem, {S(lying->slot), "0", "0", "0", S(lying->x), S(lying->y)});
    play.items.erase(lying);
}

} // namespace

std::vector<std::string> PlayStatsFields(const PlayState &play)
{
    return {S(play.level),  S(play.nextLevel - play.exp), S(play.str),  S(play.def), S(play.magi), S(play.speed),
            "0",            S(play.points),               S(play.crit), S(play.block), "0"};
}

void SendPlayStart(Peer &peer, PlayState &play)
{
    SendVital(peer, PlayerHP, play.maxHp, play.hp);
    SendVital(peer, PlayerMP, play.maxMp, play.mp);
    SendVital(peer, PlayerSP, play.maxSp, play.sp);
    SendCode(peer, PlayerStats, {S(play.str), S(play.def), S(play.speed), S(play.magi), "0", "0", "0", "0"});
    SendExperience(peer, play);
    std::vector<std::string> inv;
    for (const PlaySlot &s : play.inventory) {
        inv.push_back(S(s.num));
        inv.push_back(S(s.value));
        inv.push_back(S(s.dur));
    }
    SendCode(peer, PlayerInv, inv);
    SendCode(peer, PlayerWornEq, {"0", S(play.weapon), "0", "0", "0", "0", "0", "0", "0", "0"});
    SendCode(peer, Spells, std::vector<std::string>(40, "0"));
}

bool HandlePlayPacket(Peer &peer, PlayState &play, const Packet &packet)
{
    if (packet.code.size() != 1)
        return false;
    switch (static_cast<unsigned char>(packet.code[0])) {
    case PlayerMove: {
        const PlayActor me = play.me();
        const int moving = FieldNumber(packet, 1);
        Relay(play, PlayerMove, {S(play.myIndex), S(me.x), S(me.y), S(me.dir), S(moving == 2 ? 2 : 1)});
        return false;
    }
    case PlayerDir:
        Relay(play, PlayerDir, {S(play.myIndex), S(play.me().dir)});
        return false;
    case PlayerAttack:
        Attack(peer, play);
        return true;
    case MapGetItem:
        PickUp(peer, play);
        return true;
    case GetStats:
        SendCode(peer, GetStats, PlayStatsFields(play));
        return true;
    case Spells:
        SendCode(peer, Spells, std::vector<std::string>(40, "0"));
        return true;
    default:
        return false;
    }
}

void StepPlay(Peer &peer, PlayState &play)
{
    if (!peer.HasClient())
        return;
    const std::vector<PlayActor> others = play.others();
    if (!others.empty()) {
        const PlayActor &who = others[NextRandom(play) % others.size()];
        if (NextRandom(play) % 2 == 0)
            SendCode(peer, PlayerDir, {S(who.slot), S(NextRandom(play) % 4)});
        else
            SendCode(peer, PlayerAttack, {S(who.slot)});
    }
    // An NPC beside the player, struck and still standing, strikes back now and then.
    const PlayActor me = play.me();
    for (int d = 0; d < 4; ++d) {
        const int slot = play.npcAt(me.x + kDx[d], me.y + kDy[d]);
        PlayFoe *foe = slot > 0 ? FindFoe(play, slot) : nullptr;
        if (!foe || foe->hp >= foe->maxHp || NextRandom(play) % 2 != 0)
            continue;
        const int damage = 1 + static_cast<int>(NextRandom(play) % 3);
        play.hp = std::max(1, play.hp - damage); // the demo never kills the player
        SendCode(peer, NpcAttack, {S(slot)});
        SendCode(peer, BlitNPCDmg, {S(damage), "12", S(play.myIndex)});
        SendVital(peer, PlayerHP, play.maxHp, play.hp);
        break;
    }
}

} // namespace ovpeer
