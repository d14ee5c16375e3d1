// The local world answers the staff's content search: where an item lies or
// is dropped or traded, where an NPC or a shop is, which maps lead to a map.
// The answers come from the world's map and from the records the editors
// keep (world_editors), so an edited shop or NPC is found as it now is.
//
// Wiring: AttachWorldSearch after AttachWorldEditors.
#pragma once

#include "testpeer/world.h"
#include "testpeer/world_map.h"

namespace ovpeer {

inline constexpr int kSearchMapCode = 129;
inline constexpr int kRightSearch = 23;

void AttachWorldSearch(World &w, WorldState &map);

} // namespace ovpeer
