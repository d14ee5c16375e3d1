// The local world's map for the peer: "Green Hollow", a 16 x 12 village green
// drawn with the default media's tiles, with items lying about, three NPCs that
// wander and two other players who walk. The menu road (world.h) hands over to
// it when the player enters the game: SendWorldOnEnter starts the map
// exchange, HandleWorldPacket answers what the client sends in the world, and
// StepWorld (on a timer) lets one NPC or player take a step.
//
// It expects the server information to have been sent already, with room for
// the items and NPCs it names (MAX_ITEMS and MAX_NPCS of at least 10).
#pragma once

#include "testpeer/peer.h"
#include "testpeer/world.h"

#include <cstdint>
#include <string>
#include <vector>

class QTimer;

namespace ovpeer {

inline constexpr int kWorldMapNum = 1;
inline constexpr int kWorldMapRevision = 3;
inline constexpr int kWorldStartX = 7; // a free tile on the path
inline constexpr int kWorldStartY = 6;

// Someone standing on the map: a player (slot = player slot) or a map NPC
// (slot = map NPC slot, num = NPC number).
struct WorldActor {
    int slot = 0;
    int num = 0;
    std::string name;
    int sprite = 0;
    int x = 0;
    int y = 0;
    int dir = 1; // 0 up, 1 down, 2 left, 3 right
};

struct WorldState {
    WorldActor me;                   // the client's own player
    std::vector<WorldActor> npcs;    // the map's NPCs, by map NPC slot
    std::vector<WorldActor> players; // the other players
    uint32_t seed = 20240611;        // the walks are the same on every run
    size_t nextWalker = 0;
    bool mapSent = false;            // the client asked for the map and got it
    int client = 0;                  // the peer's client that entered; 0: none yet
};

// The world with the own player (slot, name, sprite) on the start tile.
WorldState MakeWorld(int myIndex, const std::string &name, int sprite);

// The map message's 3294 fields: the map number, the name, the header, the
// tiles row by row, the NPC numbers.
std::vector<std::string> WorldMapFields();
// The items lying on the map (500 fields) and the NPCs on it (56 fields).
std::vector<std::string> WorldItemFields();
std::vector<std::string> WorldNpcFields(const WorldState &world);

// Whether a tile cannot be walked on (off the map, or blocked).
bool WorldTileBlocked(int x, int y);

// The item and NPC records the map uses, then the map check (code 181).
void SendWorldOnEnter(Peer &peer, WorldState &world);

// Answers the client's packets in the world: the map answer (the map when
// asked for, then its items, NPCs, map done and everyone on it), the own
// steps and turns. True when the packet was the world's.
bool HandleWorldPacket(Peer &peer, WorldState &world, const Packet &packet);

// One NPC or other player (in turn) takes a step onto a free tile, when one is
// free around it; nothing until the peer's current client has entered.
void StepWorld(Peer &peer, WorldState &world);

// A timer, owned by the peer, that calls StepWorld every `ms` milliseconds.
// The state must outlive the peer.
QTimer *StartWorldWalks(Peer &peer, WorldState &world, int ms = 700);

// Carries the menu road on into Green Hollow: entering the game makes the
// state afresh for the character in play and starts the map exchange, and the
// world answers the map answer and the own steps. The state must outlive the
// world.
void AttachWorldMap(World &road, WorldState &state);

} // namespace ovpeer
