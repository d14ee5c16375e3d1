// Map editing in the local world: the demo account plays as a mapper (a staff
// level whose group may edit maps, report them and place items), the edit
// request is granted on the map the player stands on, an uploaded map
// becomes the map with the next revision (everyone on it receives it, and so
// does every later visit), and the map report lists the world's map.
//
// Wiring: AttachWorldMapEdit after AttachWorldMap, with the same map state.
#pragma once

#include "testpeer/world.h"
#include "testpeer/world_map.h"

#include <string>
#include <vector>

namespace ovpeer {

// The mapper's staff level and the rights of its group (right numbers).
inline constexpr int kMapperLevel = 2;
inline constexpr int kRightMapEditor = 3;
inline constexpr int kRightWarpTo = 4;
inline constexpr int kRightMapReport = 10;
inline constexpr int kRightSpawnItems = 41;

// The mapper group's record as the user-group message carries it: the group
// number, its name and the 54 bytes of rights and name colour.
std::vector<std::string> MapperGroupFields();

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
