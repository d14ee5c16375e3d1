// The fixed lists (user groups, guild ranks, morals) live as long as the
// program and no message wipes them, so a test that writes into them must
// leave them fresh for the next test of the same program.
#pragma once

#include "core/tables.h"

namespace nettest {

inline void ClearFixedLists()
{
    for (auto &g : ov::UserGroup)
        g = ov::UserGroupRec{};
    for (auto &r : ov::GuildRank)
        r = ov::GuildRankRec{};
    for (auto &m : ov::Moral)
        m = ov::MoralRec{};
}

} // namespace nettest
