// The demo account plays as staff: as it enters the game its player gets the
// world's staff level, and the client receives that level's user group, whose
// rights are those the world's features granted when they were attached. A
// feature that answers staff requests grants the rights it checks:
//
//   GrantStaffRight(w, kRightEditSigns);
//   ... if (!HasStaffRight(w, s, kRightEditSigns)) return;
//
// Wiring: AttachWorldStaff once, before the features that grant rights.
#pragma once

#include "testpeer/world.h"

#include <set>
#include <string>
#include <vector>

namespace ovpeer {

// The demo's staff level and the look of its group.
inline constexpr int kStaffLevel = 3;
inline constexpr int kStaffNameColor = 14; // yellow

// Right numbers (the group's check boxes 0 to 52).
inline constexpr int kRightEditItems = 14, kRightEditNpcs = 15, kRightEditShops = 16, kRightEditSpells = 17,
                     kRightEditBooks = 18, kRightEditArrows = 19, kRightEditSigns = 20, kRightEditQuests = 21,
                     kRightEditScripts = 22, kRightEditClasses = 39, kRightEditMapMorals = 50;

// The staff group of the world.
struct WorldStaff {
    std::string name = "Staff";
    std::set<int> rights;
};

void GrantStaffRight(World &w, int right);
// Whether the session's player is in the game at the staff level and its group holds the right.
bool HasStaffRight(World &w, const WorldSession &s, int right);

// The group's record as the user-group message carries it: the level, the
// name and the 54 bytes of rights with the name colour among them.
std::vector<std::string> StaffGroupFields(World &w);

// The demo account enters at the staff level and receives its group.
void AttachWorldStaff(World &w);

} // namespace ovpeer
