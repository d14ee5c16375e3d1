// The play of the local world once a player is in the game: the own vitals
// (those of the character's class), experience, statistics, inventory and
// spells; attacks on the map's NPCs with their damage numbers, the target
// display, deaths and experience; picking up what lies on the own tile; the
// world's own figures turning and swinging; struck NPCs striking back; and
// HP and MP coming back slowly while the player rests. Everyone on the map
// sees a player's swings, the NPCs fall and the items go for all.
//
// Wiring: AttachWorldPlay after AttachWorldMap (the start of play joins the
// way into the game; attacks, pick-ups and the statistics and spell requests
// are answered); StartPlaySteps for the figures, the NPCs' blows and the rest.
#pragma once

#include "testpeer/world.h"
#include "testpeer/world_map.h"

#include <array>
#include <cstdint>
#include <string>
#include <vector>

namespace ovpeer {

struct PlaySlot {
    int num = 0, value = 0, dur = 0;
};

// One player's play, kept with his session (WorldSession::State).
struct PlayState {
    int hp = 60, maxHp = 60, mp = 30, maxMp = 30, sp = 40, maxSp = 40;
    int level = 1;
    int64_t exp = 0, nextLevel = 100;
    int points = 0;
    int str = 5, def = 5, speed = 5, magi = 5;
    int crit = 5, block = 5;
    int weapon = 0; // worn weapon item
    std::array<PlaySlot, 100> inventory{};
    int64_t lastFight = -1000000; // when he last struck or was struck (PlayClock)
};

// Message codes of this part.
namespace playcode {
inline constexpr int PlayerMove = 12, PlayerDir = 13, PlayerAttack = 15, GetStats = 17, PlayerSP = 18,
                     MapGetItem = 32, Spells = 120, BlitPlayerDmg = 142, BlitNPCDmg = 143, ExpInfo = 144,
                     Target = 149, PlayerInv = 165, PlayerInvU = 166, PlayerWornEq = 167, PlayerHP = 168,
                     PlayerMP = 173, PlayerExp = 174, PlayerStats = 175, NpcAttack = 180, SpawnItem = 189,
                     SystemMessage = 153, NpcDead = 198;
} // namespace playcode

// Milliseconds of a steady clock: the time of the fights and the rest.
int64_t PlayClock();
// How long after the last blow a player counts as resting.
inline constexpr int64_t kRestAfterMs = 4000;

// The play of a character as he enters: his class's vitals, full; his level
// and statistics.
PlayState MakePlay(const World &w, const WorldCharacter &c);

// What the client needs once it is in the game: vitals, experience,
// statistics, inventory, worn equipment and spells.
void SendPlayStart(WorldSession &s, const PlayState &play);

// Answers the client's attack, pick-up, statistics and spell requests; true
// when the packet was this part's.
bool HandlePlayPacket(World &w, WorldSession &s, WorldState &map, const Packet &packet);

// One of the figures turns or swings, and a struck NPC next to a player may
// strike back.
void StepPlay(World &w, WorldState &map);

// Every player who has rested since kRestAfterMs gets back a twentieth of his
// HP and MP (at least 1 each), up to the maximum.
void RestPlayers(World &w, int64_t now);

// The answer to the statistics request (11 fields).
std::vector<std::string> PlayStatsFields(const PlayState &play);

// Joins the play to the road, after AttachWorldMap; the map must outlive the
// world.
void AttachWorldPlay(World &road, WorldState &map);

// The figures and NPCs' blows every `ms` milliseconds, the rest every 2 s.
void StartPlaySteps(World &w, WorldState &map, int ms = 1500);

} // namespace ovpeer
