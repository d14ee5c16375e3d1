// The local world's guild, the Hollow Wardens: every player belongs to it on
// entering (the demo account's characters as its Warden, who holds every
// right; others as Members), and so do the figure Mira. Its four ranks reach
// the client as guild permission records. From the guild panel a player with
// the right invites, promotes, demotes or disgraces a player or a figure by
// name, and anyone may quit; the world answers each with a line, and the
// others on the map see a player's new guild line.
//
// Wiring: AttachWorldGuild after AttachWorldMap.
#pragma once

#include "testpeer/world.h"
#include "testpeer/world_map.h"

#include <map>
#include <string>
#include <vector>

namespace ovpeer {

namespace guildcode {
inline constexpr int PlayerMsg = 11, GuildPromote = 101, GuildDemote = 102, GuildDisgrace = 103, GuildInvite = 104,
                     GuildResign = 107, PlayerData = 176, UpdateGuildPermissions = 213;
} // namespace guildcode

inline constexpr const char *kGuildName = "Hollow Wardens";
inline constexpr const char *kGuildTag = "HW";

// Ranks 1 to 4: Member, Scout, Captain, Warden.
inline constexpr int kGuildMember = 1, kGuildWarden = 4;

// The rank record as the guild permission message carries it (10 fields):
// number, name, resign, disgrace, promote, demote, message of the day, name
// colour, invite, guild chat.
std::vector<std::string> GuildRankFields(int rank);

// Who is in the guild, by name in lower case, with the rank.
struct GuildState {
    std::map<std::string, int> members;
};

// The figures named by the guild actions come from the map's state, which
// must outlive the world.
void AttachWorldGuild(World &w, WorldState &map);

} // namespace ovpeer
