// Joins the play part to the local world: the world's way into the game sends
// the start of play, Green Hollow gets itself as its neighbour on every side
// (stepping off an edge comes in at the opposite one), and the client's
// moves, turns, attacks, pick-ups and requests go to the map and the play.
#pragma once

#include "testpeer/world.h"
#include "testpeer/world_map.h"
#include "testpeer/world_play.h"

class QTimer;

namespace ovpeer {

// Installs the play into the road after AttachWorldMap; both states must
// outlive the road.
void AttachWorldPlay(World &road, WorldState &map, PlayState &play);

// The play as it starts on the map: the own player, the map's NPCs as foes,
// what lies on the map, the other players; hooks into the map's state.
PlayState MakePlay(WorldState &map);

// The map message with Green Hollow as its own neighbour on every side.
std::vector<std::string> WrappedMapFields();

// A timer, owned by the peer, that calls StepPlay every `ms` milliseconds.
QTimer *StartPlaySteps(Peer &peer, PlayState &play, int ms = 1500);

} // namespace ovpeer
