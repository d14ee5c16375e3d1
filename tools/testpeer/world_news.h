// What his play brings a player, told in his chat box: what he picked up, the
// NPC he killed, the experience and a new level.
//
// Wiring: AttachWorldNews after AttachWorldPlay and AttachWorldItems (it
// wraps their answers to the pick-up and the attack); the map's state must
// outlive the world.
#pragma once

#include "testpeer/world.h"
#include "testpeer/world_map.h"

namespace ovpeer {

void AttachWorldNews(World &w, WorldState &map);

} // namespace ovpeer
