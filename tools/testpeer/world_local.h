// The whole local world as `testpeer --world` serves it: the menu road, Green
// Hollow with its walkers, the play, and every feature added since. A feature
// in a file of its own adds its attach call to AttachLocalWorld.
#pragma once

#include "testpeer/world.h"

namespace ovpeer {

// Joins every part of the world to the road and starts its timers (they run
// once the world is attached to a peer).
void AttachLocalWorld(World &w);

} // namespace ovpeer
