// The play of the peer's local world once the player is in the game: the own
// vitals, experience, statistics, inventory and spells; attacks on the map's
// NPCs with their damage numbers, the target display, deaths and experience;
// picking up what lies on the own tile; and the other players' turns and
// swings relayed as the server relays them. The map itself (tiles, NPC and
// player walks, the own steps) is the world map's; the world tells this part
// where everyone stands through the hooks of PlayState.
//
// Wiring into the world: after the map is done call SendPlayStart; hand every
// client packet to the map's handler and then to HandlePlayPacket (it answers
// attacks, pick-ups and the statistics and spell requests, and relays the own
// moves, turns and attacks, as the map has applied them, to other clients);
// call StepPlay on a timer.
#pragma once

#include "testpeer/peer.h"

#include <array>
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

namespace ovpeer {

// Someone on the map as this part needs to know them.
struct PlayActor {
    int slot = 0; // player slot, or map NPC slot
    int x = 0, y = 0, dir = 1;
};

// A map NPC that can be struck.
struct PlayFoe {
    int slot = 0; // map NPC slot
    std::string name;
    int hp = 10, maxHp = 10;
    int exp = 20; // experience for defeating it
};

// Something lying on the map.
struct PlayItem {
    int slot = 0; // map item slot
    int num = 0;  // item number
    int value = 1;
    int x = 0, y = 0;
};

struct PlaySlot {
    int num = 0, value = 0, dur = 0;
};

struct PlayState {
    int myIndex = 1;
    int hp = 60, maxHp = 60, mp = 30, maxMp = 30, sp = 40, maxSp = 40;
    int level = 1;
    int64_t exp = 0, nextLevel = 100;
    int points = 0;
    int str = 5, def = 5, speed = 5, magi = 5;
    int crit = 5, block = 5;
    int weapon = 0; // worn weapon item
    std::array<PlaySlot, 100> inventory{};
    std::vector<PlayFoe> foes;   // by map NPC slot
    std::vector<PlayItem> items; // what lies on the map
    uint32_t seed = 7;           // the same swings on every run

    // ---- Hooks the world fills ----
    // The own player as the map keeps it.
    std::function<PlayActor()> me = [] { return PlayActor{1, 7, 6, 1}; };
    // The NPC standing on a tile, if any (its map NPC slot), else 0.
    std::function<int(int x, int y)> npcAt = [](int, int) { return 0; };
    // The map takes a defeated NPC away.
    std::function<void(int npcSlot)> defeated = [](int) {};
    // The other players on the map (their slots), who turn and swing.
    std::function<std::vector<PlayActor>()> others = [] { return std::vector<PlayActor>{}; };
    // Packets for the other clients on the map (one client: nobody hears).
    std::function<void(const std::string &framed)> relay = [](const std::string &) {};
};

// Message codes of this part.
namespace playcode {
inline constexpr int PlayerMove = 12, PlayerDir = 13, PlayerAttack = 15, GetStats = 17, PlayerSP = 18,
                     MapGetItem = 32, Spells = 120, BlitPlayerDmg = 142, BlitNPCDmg = 143, ExpInfo = 144,
                     Target = 149, PlayerInv = 165, PlayerInvU = 166, PlayerWornEq = 167, PlayerHP = 168,
                     PlayerMP = 173, PlayerExp = 174, PlayerStats = 175, NpcAttack = 180, SpawnItem = 189,
                     NpcDead = 198;
} // namespace playcode

// What the client needs once it is in the game: vitals, experience,
// statistics, inventory, worn equipment and spells.
void SendPlayStart(Peer &peer, PlayState &play);

// Answers the client's attack, pick-up, statistics and spell requests (true:
// the packet was this part's) and relays its moves and turns (false: they are
// the map's; call this after the map's handler so the relay carries the tile
// the map settled on).
bool HandlePlayPacket(Peer &peer, PlayState &play, const Packet &packet);

// One of the other players turns or swings, and a struck NPC next to the
// player may strike back.
void StepPlay(Peer &peer, PlayState &play);

// The answer to the statistics request (11 fields).
std::vector<std::string> PlayStatsFields(const PlayState &play);

} // namespace ovpeer
