// The world's conversation, books, sign and guild between socket clients: a
// click on the Villager, the table and the chest; the quest accepted once;
// the pages turned; the sign read from below it only; the guild's ranks sent
// on entering, and invites, promotions, demotions, disgrace and quitting.
#include "support/peer_client.h"
#include "testpeer/world.h"
#include "testpeer/world_guild.h"
#include "testpeer/world_map.h"
#include "testpeer/world_talk.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

namespace {

using ovtest::Client;
using Strings = std::vector<std::string>;

std::string Code(int c)
{
    return std::string(1, static_cast<char>(c));
}

class WorldTalk : public ::testing::Test {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(peer.Listen());
        map = ovpeer::MakeWorld();
        ovpeer::AttachWorldMap(world, map);
        ovpeer::AttachWorldTalk(world, map);
        ovpeer::AttachWorldGuild(world, map);
        world.Attach(peer);
        world.AddAccount("Ash", "secret").characters[0] = ovpeer::WorldCharacter{"Wren", "", 2, 1, 1, 15, 3, 4, 6, 11};
        a = std::make_unique<Client>(peer);
        a->Enter("demo", "demo");
        b = std::make_unique<Client>(peer);
        b->Enter("Ash", "secret");
    }
    ovpeer::WorldSession &Of(const Client &c) { return *world.SessionOf(c.number); }
    ovpeer::Peer peer;
    ovpeer::World world;
    ovpeer::WorldState map;
    std::unique_ptr<Client> a, b;
};

TEST_F(WorldTalk, TheVillagerTalksAndHisQuestIsTakenOnce)
{
    const ovpeer::WorldActor &villager = map.npcs.front();
    ASSERT_EQ(villager.num, ovpeer::kTalkNpc);
    a->Send(Code(116), {"0", "0", "0"}); // grass: nothing
    a->Send(Code(116), {std::to_string(villager.x), std::to_string(villager.y), "0"});
    const auto convo = a->Take(Code(171), {"1", "Villager"});
    ASSERT_TRUE(convo);
    ASSERT_EQ(convo->fields.size(), 14u);
    EXPECT_EQ(convo->fields[3], "Accept Quest");
    EXPECT_EQ(convo->fields[13], std::to_string(villager.sprite));
    a->Send(Code(137), {"1"});
    a->Send(Code(137), {"1"});
    EXPECT_TRUE(a->Take(Code(11), {ovpeer::kQuestAccepted}));
    EXPECT_TRUE(a->Take(Code(11), {ovpeer::kQuestTaken}));
}

TEST_F(WorldTalk, BooksTurnTheirPagesAndTheQuestBookIsAccepted)
{
    a->Send(Code(116), {std::to_string(ovpeer::kTableX), std::to_string(ovpeer::kTableY), "0"});
    const auto first = a->Take(Code(170));
    ASSERT_TRUE(first);
    ASSERT_EQ(first->fields.size(), 7u);
    EXPECT_EQ((Strings{first->fields[4], first->fields[5], first->fields[6]}), (Strings{"2", "1", "0"}));
    a->Send(Code(150), {"1", "2"});
    const auto second = a->Take(Code(170));
    ASSERT_TRUE(second);
    EXPECT_EQ((Strings{second->fields[4], second->fields[5]}), (Strings{"0", "2"}));
    a->Send(Code(150), {"1", "accept"}); // no quest in that book: nothing
    a->Send(Code(150), {"2", "9"});      // no such page: nothing
    a->Send(Code(116), {std::to_string(ovpeer::kChestX), std::to_string(ovpeer::kChestY), "0"});
    ASSERT_TRUE(a->Take(Code(170), {"A Call for Help"}));
    a->Send(Code(150), {"3", "accept"});
    const auto line = a->Take(Code(11));
    ASSERT_TRUE(line);
    EXPECT_EQ(line->fields[0], ovpeer::kBookQuestAccepted);
}

TEST_F(WorldTalk, TheSignReadsOnlyFromTheTileBelowIt)
{
    Of(*a).x = ovpeer::kSignX;
    Of(*a).y = ovpeer::kSignY + 1;
    a->Send(Code(134));
    const auto sign = a->Take(Code(172));
    ASSERT_TRUE(sign);
    EXPECT_EQ(sign->fields, ovpeer::TalkSignFields(world));
    // A tile further off: no sign; the chest's book, asked for next, comes first.
    a->got.clear();
    Of(*a).y = ovpeer::kSignY + 2;
    a->Send(Code(134));
    a->Send(Code(116), {std::to_string(ovpeer::kChestX), std::to_string(ovpeer::kChestY), "0"});
    EXPECT_EQ(a->Codes(1), Strings{Code(170)});
}

TEST_F(WorldTalk, TheGuildRanksArriveAndTheWardenRunsTheGuild)
{
    // On entering: the four ranks (before the map, which the client's Enter
    // takes), then the own line with the guild.
    EXPECT_EQ(ovpeer::GuildRankFields(4), (Strings{"4", "Warden", "1", "1", "1", "1", "1", "0", "1", "1"}));
    EXPECT_EQ(ovpeer::GuildRankFields(2), (Strings{"2", "Scout", "1", "0", "0", "0", "0", "0", "1", "1"}));
    ASSERT_TRUE(a->Take(Code(176), {std::to_string(Of(*a).playerIndex), "Wanderer"}));
    EXPECT_EQ(Of(*a).guild, ovpeer::kGuildName);
    EXPECT_EQ(Of(*a).guildRank, ovpeer::kGuildWarden);
    EXPECT_EQ(Of(*b).guildRank, ovpeer::kGuildMember);

    // A member may not promote; the Warden may, up to Captain.
    b->Send(Code(101), {"Mira"});
    ASSERT_TRUE(b->Take(Code(11), {"You may not do that in the guild."}));
    for (int i = 0; i < 3; ++i)
        a->Send(Code(101), {" wren "});
    ASSERT_TRUE(a->Take(Code(11), {"Wren is now a Scout."}));
    ASSERT_TRUE(a->Take(Code(11), {"Wren is now a Captain."}));
    ASSERT_TRUE(a->Take(Code(11), {"Wren is still a Captain."}));
    ASSERT_TRUE(b->Take(Code(176), {std::to_string(Of(*b).playerIndex), "Wren"}));
    a->Send(Code(102), {"Wren"});
    ASSERT_TRUE(a->Take(Code(11), {"Wren is now a Scout."}));

    // Figures: Mira is a member already, Tor joins.
    a->Send(Code(104), {"Mira"});
    a->Send(Code(104), {"Tor"});
    a->Send(Code(104), {"Nobody"});
    ASSERT_TRUE(a->Take(Code(11), {"Mira is already in the guild."}));
    ASSERT_TRUE(a->Take(Code(11), {"Tor joins the Hollow Wardens."}));
    ASSERT_TRUE(a->Take(Code(11), {"Nobody is not online."}));

    // Disgraced and quitting players lose the guild line.
    a->Send(Code(103), {"Wren"});
    ASSERT_TRUE(b->Take(Code(11), {"Wren has been disgraced and leaves the guild."}));
    EXPECT_TRUE(Of(*b).guild.empty());
    a->Send(Code(107));
    ASSERT_TRUE(a->Take(Code(11), {"You have left the Hollow Wardens."}));
    EXPECT_TRUE(Of(*a).guild.empty());
    EXPECT_EQ(world.Shared<ovpeer::GuildState>().members.count("wanderer"), 0u);
}

} // namespace
