// The staff desk of the local world: the demo's staff group gets the desk's
// rights, a second account ("admin", password "admin") plays at the top
// level with every right, and the world keeps two user groups (the staff's
// and the admins'), ten guild ranks, a ban list and a mute list with one
// entry each. It answers the staff panel's and the staff windows' requests:
// warn, kick and ban (both send the player away), rename, found a guild,
// look a character up and save its statistics, kill, voice, the user-group,
// guild-rank, ban and mute lists and records and their saves; and it mirrors
// the chat that players say to the top level's chat viewer.
//
// Wiring: AttachWorldStaffDesk after AttachWorldStaff and AttachWorldChat.
#pragma once

#include "testpeer/world.h"

#include <array>
#include <string>
#include <vector>

namespace ovpeer {

inline constexpr int kTopLevel = 9;

// Right numbers the desk checks (the user-group editor's box numbers).
inline constexpr int kRightKick = 0, kRightWarn = 1, kRightWarpMeTo = 5, kRightWarpToMe = 6, kRightSetSprite = 8,
                     kRightPlayerSprite = 9, kRightBan = 12, kRightJail = 13, kRightKill = 24,
                     kRightMuteUnmute = 25, kRightUnban = 26, kRightCreateGuild = 27, kRightRestart = 31,
                     kRightEditRestrictions = 32, kRightRename = 33, kRightDisableGlobal = 35,
                     kRightEditStats = 38, kRightEditGuildPerm = 40, kRightViewBanlist = 44;

// One entry of the ban or mute list, in the messages' order: name, login, IP,
// serial, reason, date, time, by whom, and (bans) the end date.
using DeskEntry = std::array<std::string, 9>;

struct WorldDesk {
    std::vector<std::string> admins;               // the top level's group: name, 54 bytes
    std::array<std::vector<std::string>, 10> ranks; // each: name and 8 bytes
    std::vector<DeskEntry> bans, mutes;             // entries 1 .. sizes.bans
    std::vector<std::string> guilds;                // founded: "name [acronym] by founder"
    std::vector<std::string> saved;                 // every save, as "code fields..." (for tests)
};

// Whether the player in the game holds the right: the top level by its
// group's bytes, the staff level by the staff group.
bool HasDeskRight(World &w, const WorldSession &s, int right);

// The player is told why and his connection is closed (a kick, a ban).
void SendAway(World &w, const WorldSession &s, const std::string &why);

// The user group of a level as its message carries it (number, name, 54 bytes).
std::vector<std::string> DeskGroupFields(World &w, int level);

void AttachWorldStaffDesk(World &w);

// Warps, the jail and the effect of a mute (world_staff_acts.cpp), after
// AttachWorldStaffDesk and the chat.
void AttachWorldStaffActs(World &w);

} // namespace ovpeer
