// The chat of the peer's world between two socket clients: speech with its
// bubble, emotes, global, channel and guild chat, private messages to a
// player, to a figure and to nobody, the player information, the server
// version, the location and the list of players online as people come and go.
#include "support/peer_client.h"
#include "testpeer/world.h"
#include "testpeer/world_chat.h"
#include "testpeer/world_map.h"
#include "testpeer/world_staff.h"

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

class WorldChat : public ::testing::Test {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(peer.Listen());
        ovpeer::AttachWorldMap(world, map);
        ovpeer::AttachWorldStaff(world);
        ovpeer::AttachWorldChat(world, map);
        world.Attach(peer);
        world.AddAccount("Ash", "secret").characters[0] = ovpeer::WorldCharacter{"Wren", "", 2, 1, 1, 15, 3, 4, 6, 11};
        a = std::make_unique<Client>(peer);
        a->Enter("demo", "demo");
        b = std::make_unique<Client>(peer);
        b->Enter("Ash", "secret");
    }
    ovpeer::Peer peer;
    ovpeer::World world;
    ovpeer::WorldState map;
    std::unique_ptr<Client> a, b;
};

TEST_F(WorldChat, SpeechAndEmotesReachTheMapWithABubble)
{
    a->Send(Code(6), {"hello"});
    for (Client *c : {a.get(), b.get()}) {
        ASSERT_TRUE(c->Take(Code(188), {"Wanderer: hello", "15"}));
        ASSERT_TRUE(c->Take(Code(206), {"hello", "1"}));
    }
    b->Send(Code(7), {"waves"});
    ASSERT_TRUE(a->Take(Code(188), {"Wren waves", "13"}));
}

// The client passes "/help" on as speech after listing the commands; the
// world does not say a slash line aloud: the next speech is the next line.
TEST_F(WorldChat, ASlashLineIsNotSaidAloud)
{
    a->Send(Code(6), {"/help"});
    a->Send(Code(6), {" /dance"});
    a->Send(Code(6), {"after"});
    for (Client *c : {a.get(), b.get()}) {
        for (int code : {188, 206}) {
            const std::optional<ovpeer::Packet> first = c->Take(Code(code));
            ASSERT_TRUE(first) << code;
            ASSERT_FALSE(first->fields.empty());
            EXPECT_EQ(first->fields[0], code == 188 ? "Wanderer: after" : "after");
        }
    }
}

TEST_F(WorldChat, GlobalChannelAndGuildChatReachEveryone)
{
    a->Send(Code(8), {"hi all"});
    a->Send(Code(97), {"lfg"});
    a->Send(Code(98), {"guildies"});
    for (Client *c : {a.get(), b.get()}) {
        ASSERT_TRUE(c->Take(Code(186), {"Wanderer (global): hi all", "11"}));
        ASSERT_TRUE(c->Take(Code(8), {"[Channel] Wanderer: lfg", "10"}));
        ASSERT_TRUE(c->Take(Code(187), {"[Guild] Wanderer: guildies", "14"}));
    }
}

TEST_F(WorldChat, PrivateMessagesToAPlayerAFigureOrNobody)
{
    a->Send(Code(11), {"wren", "psst"});
    ASSERT_TRUE(a->Take(Code(87), {"You tell Wren, 'psst'", "13"}));
    ASSERT_TRUE(b->Take(Code(87), {"Wanderer tells you, 'psst'", "13"}));
    a->Send(Code(11), {"Mira", "hi"});
    ASSERT_TRUE(a->Take(Code(87), {"You tell Mira, 'hi'"}));
    ASSERT_TRUE(a->Take(Code(87), {"Mira tells you, '" + ovpeer::FigureAnswer("Mira", "Wanderer") + "'"}));
    a->Send(Code(11), {"Nobody", "hi"});
    ASSERT_TRUE(a->Take(Code(153), {"10"}));
}

TEST_F(WorldChat, InformationVersionAndLocation)
{
    a->Send(Code(21), {"Wren"});
    ASSERT_TRUE(a->Take(Code(11), {"Name: Wren", "12"}));
    ASSERT_TRUE(a->Take(Code(11)));
    a->Send(Code(21), {""});
    ASSERT_TRUE(a->Take(Code(11), {"Name: Wanderer"}));
    a->Send(Code(21), {"Nobody"});
    ASSERT_TRUE(a->Take(Code(153), {"10"}));
    a->Send(Code(96));
    ASSERT_TRUE(a->Take(Code(11), {"Server: Ostravale local world (testpeer)"}));
    a->Send(Code(123));
    ASSERT_TRUE(a->Take(Code(11), {"Map: 1, X: 7, Y: 6"})) << "the demo plays as staff";
    // A player without the right gets no location: the version answer is next.
    b->got.clear();
    b->Send(Code(123));
    b->Send(Code(96));
    ASSERT_EQ(b->Codes(1), Strings{Code(11)});
    EXPECT_EQ(b->got[0].fields.at(0), "Server: Ostravale local world (testpeer)");
}

TEST_F(WorldChat, TheOnlineListFollowsPlayersComingAndGoing)
{
    ASSERT_TRUE(a->Take(Code(127), {"4", "Wanderer", "Wren", "Mira", "Tor"}));
    a->Send(Code(128));
    ASSERT_TRUE(a->Take(Code(127), {"4"}));
    b.reset();
    ASSERT_TRUE(a->Take(Code(127), {"3", "Wanderer", "Mira", "Tor"}));
}

} // namespace
