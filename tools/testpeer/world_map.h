// The local world's map: "Green Hollow", a 16 x 12 village green drawn with
// the default media's tiles, with items lying about, three NPCs that wander and
// two figures of the world's own (Mira and Tor) who walk; it is its own
// neighbour on every side, so stepping off an edge comes in at the opposite
// one. Every player in the game stands on it: each sees the others arrive,
// walk, turn and leave.
//
// Wiring: AttachWorldMap joins it to the world's road (entering the game
// starts the map exchange; the map answer, the own steps, turns and edge
// crossings are answered); StartWorldWalks lets the NPCs and figures walk.
// It expects the server information to have been sent already, with room for
// the items and NPCs it names (MAX_ITEMS and MAX_NPCS of at least 10).
#pragma once

#include "testpeer/peer.h"
#include "testpeer/world.h"

#include <cstdint>
#include <string>
#include <vector>

namespace ovpeer {

inline constexpr int kWorldMapNum = 1;
inline constexpr int kWorldMapRevision = 5;
inline constexpr int kWorldMapMusic = 1; // Music/music1.mid or .mp3 of the default media
inline constexpr int kWorldStartX = 7; // a tile on the path, free on every side
inline constexpr int kWorldStartY = 6;
inline constexpr int kWorldJailX = 1; // the pen in the south-west corner, fenced all round
inline constexpr int kWorldJailY = 10;

// Someone standing on the map who is not a client's player: one of the
// world's own figures (slot = player slot) or a map NPC (slot = map NPC slot,
// num = NPC number, with its hit points).
struct WorldActor {
    int slot = 0;
    int num = 0;
    std::string name;
    int sprite = 0;
    int x = 0;
    int y = 0;
    int dir = 1; // 0 up, 1 down, 2 left, 3 right
    int hp = 0, maxHp = 0;
    bool still = false; // stands where it was put (a shopkeeper at the counter)
};

// Something lying on the map (map item slot 1 to 100).
struct WorldItem {
    int slot = 0;
    int num = 0; // item number
    int value = 1;
    int x = 0, y = 0;
};

// Green Hollow as everyone on it shares it.
struct WorldState {
    std::vector<WorldActor> npcs;    // the map's NPCs still standing
    std::vector<WorldActor> players; // the world's own figures
    std::vector<WorldItem> items;    // what lies on the map
    uint32_t seed = 20240611;        // the walks are the same on every run
    uint32_t fightSeed = 7;          // and so are the blows
    size_t nextWalker = 0;
    bool mapSent = false; // the last map answer carried the map itself
    // The map as the map editor last saved it (the map message's fields) and
    // its revision; empty: Green Hollow as made, at kWorldMapRevision.
    std::vector<std::string> savedMap;
    int revision = kWorldMapRevision;
};

// The map as it starts: its NPCs, the two figures (player slots 2 and 3) and
// the items lying about.
WorldState MakeWorld();

// The map message's 3294 fields: the map number, the name, the header (the
// map itself as its neighbour on every side), the tiles row by row, the NPC
// numbers.
std::vector<std::string> WorldMapFields();
// What lies on the map (500 fields) and the NPCs on it (56 fields).
std::vector<std::string> WorldItemFields(const WorldState &map);
std::vector<std::string> WorldNpcFields(const WorldState &map);

// Whether a tile cannot be walked on (off the map, or blocked).
bool WorldTileBlocked(int x, int y);
// Whether a tile can be stepped on: not blocked, and nobody (NPC, figure or
// a player on the map) stands there.
bool WorldTileFree(World &w, const WorldState &map, int x, int y);

// The free tile nearest to (x, y) at a distance of `from` tiles or more
// (counted as the larger of the two steps); false when there is none.
bool WorldNearestFreeTile(World &w, const WorldState &map, int x, int y, int from, int &freeX, int &freeY);
// Whether a roof covers the tile (it hides what stands under it).
bool WorldTileRoofed(int x, int y);

// A player in the game as the player data message carries him (14 fields),
// with his guild.
std::vector<std::string> WorldPlayerFields(const WorldSession &s);

// The map NPC standing on a tile, if any.
WorldActor *WorldNpcAt(WorldState &map, int x, int y);

// The player placed on the map (the start tile, or the nearest free one), the
// item and NPC records the map uses, then the map check (code 181).
void SendWorldOnEnter(World &w, WorldSession &s, WorldState &map);

// Answers the client's packets on the map: the map answer (the map when asked
// for, then its items, NPCs, map done and everyone on it), the own steps and
// turns (shown to the others) and the steps off an edge. True when the
// packet was the map's.
bool HandleWorldPacket(World &w, WorldSession &s, WorldState &map, const Packet &packet);

// One NPC or figure (in turn) takes a step onto a free tile, when one is free
// around it; nothing while nobody is on the map.
void StepWorld(World &w, WorldState &map);

// Joins the map, made afresh, to the world's road: the map exchange on
// entering, the answers above, the others told when a player leaves; the
// figures' player slots are kept from the clients. The state must outlive the
// world.
void AttachWorldMap(World &road, WorldState &map);

// The NPCs and figures walk, one step every `ms` milliseconds.
void StartWorldWalks(World &w, WorldState &map, int ms = 700);

} // namespace ovpeer
