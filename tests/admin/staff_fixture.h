// A staff member in the game for the staff desk's tests: the own player at an
// access level whose group grants the rights asked for, the online list
// filled, and every request caught.
#pragma once

#include "core/globals.h"
#include "core/player_accessors.h"
#include "core/tables.h"
#include "core/user_rights.h"
#include "support/game_session.h"

#include <gtest/gtest.h>

#include <initializer_list>
#include <string>
#include <vector>

namespace stafftest {

using Strings = std::vector<std::string>;

inline std::string Code(int c)
{
    return std::string(1, static_cast<char>(c));
}

// A request as it goes out: code, SEP + field for each field, END.
inline std::string Pk(int code, const Strings &fields = {})
{
    std::string p = Code(code);
    for (const std::string &f : fields)
        p += '\xFF' + f;
    return p + '\xED';
}

class StaffTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        ov::GameName = "Ostravale";
        ov::MAX_MAPS = 30;
        for (ov::UserGroupRec &g : ov::UserGroup)
            g = ov::UserGroupRec{};
    }
    void TearDown() override
    {
        for (ov::UserGroupRec &g : ov::UserGroup)
            g = ov::UserGroupRec{};
    }
    // The own player at `level`, whose group grants exactly these rights.
    void Staff(int level, std::initializer_list<ov::Right> rights, uint8_t value = 1)
    {
        ov::SetPlayerAccess(ov::MyIndex, level);
        if (!ov::UserGroup.Has(level))
            return;
        ov::UserGroup[level] = ov::UserGroupRec{};
        for (ov::Right r : rights)
            ov::SetRightByte(ov::UserGroup[level], r, value);
    }
    // The messages shown since the last call, as prompts.
    Strings Shown()
    {
        Strings out;
        for (const auto &m : game.app.messages)
            out.push_back(m.prompt);
        game.app.messages.clear();
        return out;
    }

    ovtest::GameSession game;
};

} // namespace stafftest
