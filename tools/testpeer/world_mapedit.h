// Map editing in the local world: the staff group may edit maps, report them
// and place items; the edit request is granted on the map the player stands
// on, an uploaded map becomes the map with the next revision (everyone on it
// receives it, and so does every later visit), and the map report lists the
// world's map.
//
// Wiring: AttachWorldMapEdit after AttachWorldMap (with the same map state)
// and AttachWorldStaff.
#pragma once

#include "testpeer/world.h"
#include "testpeer/world_map.h"
#include "testpeer/world_staff.h"

#include <string>
#include <vector>

namespace ovpeer {

// The rights the map editing grants the staff group.
inline constexpr int kRightMapEditor = 3, kRightWarpTo = 4, kRightMapReport = 10, kRightSpawnItems = 41;

// Who edited the map last, and when (empty before the first save).
struct WorldMapEdits {
    std::string editor;
    std::string date;
};

// Takes an upload (the map message's fields) as the new map of the world;
// false when it is not a whole map of the world's map number.
bool TakeUploadedMap(WorldState &map, const std::vector<std::string> &fields);

void AttachWorldMapEdit(World &road, WorldState &map);

} // namespace ovpeer
