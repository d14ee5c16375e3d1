// Every gated chat command and the staff's right click on the view open with
// their own right alone and stay closed without it, even with every other
// right granted. The rights are set by their byte in the record (the numbers
// the "/help" list names, the name starting at byte 0), so the test checks the
// mapping from the record to the rights as well as the gates.
#include "core/player_accessors.h"
#include "core/tables.h"
#include "gameplay/chat_commands.h"
#include "gameplay/screen_clicks.h"
#include "platform/ui/controls.h"
#include "support/game_session.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

namespace {

constexpr int kFirstRightByte = 40; // the rights follow the name
constexpr int kNameColourByte = 79;
constexpr int kLastGroupByte = 93;
constexpr int kStaffLevel = 2;

// The command words and the record bytes of the rights that open them: any
// one of `bytes` opens the gate; `level9` also opens it at access level 9.
struct GateCase {
    std::string word;
    std::vector<int> bytes;
    bool level9 = false;
    bool guild = false; // the bytes are the guild rank's
};

// clang-format off
const std::vector<GateCase> kGates = {
    {"/resign", {40}, false, true}, {"/disgrace", {41}, false, true}, {"/promote", {42}, false, true},
    {"/demote", {43}, false, true}, {"/gmotd", {44}, false, true},
    {"/kick", {40}}, {"/warn", {41}}, {"/loc", {42}}, {"/map", {43}}, {"/warpto", {44}}, {"/warpmeto", {45}},
    {"/warptome", {46}}, {"/warpplayer", {47}}, {"/setsprite", {48}}, {"/playersprite", {49}}, {"/report", {50}},
    {"/respawn", {51}}, {"/ban", {52}}, {"/jail", {53}}, {"/item", {54}}, {"/npc", {55}}, {"/shop", {56}},
    {"/spell", {57}}, {"/book", {58}}, {"/arrow", {59}}, {"/sign", {60}}, {"/quest", {61}}, {"/script", {62}},
    {"/search", {63}}, {"/kill", {64}}, {"/mute", {65}}, {"/unmute", {65}}, {"/mutelist", {65}},
    {"/banlist", {66, 85}}, {"/create", {67}}, {"/motd", {68}}, {"/smotd", {69}}, {"/setaccess", {70}},
    {"/restart", {71}}, {"/admin", {72}, true}, {"/rename", {73}}, {"/global", {75}}, {"/editscript", {76}},
    {"/settings", {76}}, {"/shutdown", {77}}, {"/stats", {78}}, {"/class", {80}}, {"/guild", {81}},
    {"/weather", {89}}, {"/time", {90}}, {"/moral", {91}}, {"/chat", {}, true},
};
// clang-format on

class StaffGates : public ::testing::Test {
protected:
    void SetUp() override { Clear(); }
    void TearDown() override { Clear(); }

    static void Clear()
    {
        for (auto &g : ov::UserGroup)
            g = ov::UserGroupRec{};
        for (auto &r : ov::GuildRank)
            r = ov::GuildRankRec{};
        ov::SetPlayerAccess(1, 0);
        ov::SetPlayerGuildAccess(1, 0);
    }

    // Grants the bytes (and nothing else) to the own level, or to the own
    // guild rank.
    static void Grant(const std::vector<int> &bytes, bool guild, int level = kStaffLevel)
    {
        Clear();
        ov::SetPlayerAccess(1, level);
        ov::SetPlayerGuildAccess(1, 1);
        for (int byte : bytes) {
            if (guild) {
                ov::GuildRankRec &rank = ov::GuildRank[1];
                uint8_t *rights[] = {&rank.Resign, &rank.KickMembers, &rank.Promote, &rank.Demote, &rank.ChangeGMOTD};
                *rights[byte - kFirstRightByte] = 1;
            } else {
                *ov::UserGroupByte(ov::UserGroup[level], byte - kFirstRightByte) = 1;
            }
        }
    }

    // Every right of the record but `except` (never the name colour).
    static std::vector<int> AllBut(const std::vector<int> &except, bool guild)
    {
        std::vector<int> bytes;
        for (int b = kFirstRightByte; b <= (guild ? kFirstRightByte + 4 : kLastGroupByte); ++b)
            if (b != kNameColourByte && std::find(except.begin(), except.end(), b) == except.end())
                bytes.push_back(b);
        return bytes;
    }

    ovtest::GameSession game;
};

TEST_F(StaffGates, EachCommandOpensWithItsOwnRightAlone)
{
    // Every gated row of the table has its case here.
    for (const ov::ChatCommand &row : ov::ChatCommands()) {
        if (row.gate.kind == ov::ChatGate::Anyone)
            continue;
        const bool listed = std::any_of(kGates.begin(), kGates.end(), [&](const GateCase &c) { return c.word == row.word; });
        EXPECT_TRUE(listed) << row.word << " is gated but has no case";
    }
    for (const GateCase &c : kGates) {
        SCOPED_TRACE(c.word);
        const auto row = std::find_if(ov::ChatCommands().begin(), ov::ChatCommands().end(),
                                      [&](const ov::ChatCommand &r) { return r.word == c.word; });
        ASSERT_NE(row, ov::ChatCommands().end());

        Grant({}, c.guild);
        EXPECT_FALSE(ov::GatePasses(row->gate)) << "without any right";
        Grant(AllBut(c.bytes, c.guild), c.guild, 8);
        EXPECT_FALSE(ov::GatePasses(row->gate)) << "with every other right";
        for (int byte : c.bytes) {
            Grant({byte}, c.guild);
            EXPECT_TRUE(ov::GatePasses(row->gate)) << "with byte " << byte;
        }
        Grant({}, c.guild, 9);
        EXPECT_EQ(ov::GatePasses(row->gate), c.level9) << "at level 9 without rights";
    }
}

TEST_F(StaffGates, TheChainRunsAGatedCommandOnlyWithItsRight)
{
    // Without the right the line is no command and ends as speech.
    Grant(AllBut({64}, false), false);
    EXPECT_FALSE(ov::RunChatCommands("/kill Bob", ov::StageStaff, ov::StageStaff));
    Grant({64}, false);
    EXPECT_TRUE(ov::RunChatCommands("/kill Bob", ov::StageStaff, ov::StageStaff));
    EXPECT_EQ(ovtest::RequestTexts(game.Requests()), std::vector<std::string>{"56 Bob"});
}

TEST_F(StaffGates, ARightClickWarpsOnlyWithTheWarptoRight)
{
    ov::SetPlayerMap(1, 3);
    const float x = 2 * ov::PIC_X + 1, y = 4 * ov::PIC_Y + 1;
    struct Case {
        std::vector<int> bytes;
        int button;
        std::vector<std::string> requests;
    };
    const Case cases[] = {
        {AllBut({44}, false), ov::vbRightButton, {"116 2 4 0"}},
        {{44}, ov::vbRightButton, {"116 2 4 0", "133 3 2 4"}},
        {{44}, ov::vbLeftButton, {"116 2 4 0"}},
    };
    for (const Case &c : cases) {
        Grant(c.bytes, false);
        ov::SetPlayerMap(1, 3);
        game.ClearSent();
        ov::PlayerSearch(c.button, 0, x, y);
        EXPECT_EQ(ovtest::RequestTexts(game.Requests()), c.requests) << c.bytes.size() << " rights, button " << c.button;
    }
}

} // namespace
