// The play part of the peer's world against the real client code in one
// process: the start of play, attacks down to a defeat, a pick-up, the
// statistics answer, the relays and the other players' turns and swings.
#include "core/input_flags.h"
#include "core/damage_numbers.h"
#include "core/player_accessors.h"
#include "core/tables.h"
#include "gameplay/frm_ov.h"
#include "gameplay/movement.h"
#include "net/connection.h"
#include "net/packet_codes.h"
#include "net/requests_player.h"
#include "platform/events.h"
#include "support/game_session.h"
#include "testpeer/world_play.h"
#include "testpeer/world_play_attach.h"

#include <algorithm>

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

class WorldPlay : public ::testing::Test {
protected:
    void SetUp() override
    {
        ov::SetSendTap({}); // the requests go to the peer
        play.me = [this] { return me; };
        play.npcAt = [this](int x, int y) { return x == 7 && y == 5 && ratStanding ? 2 : 0; };
        play.defeated = [this](int slot) { ratStanding = !(slot == 2); };
        play.relay = [this](const std::string &framed) { relayed.push_back(ovpeer::Cut(framed.substr(0, framed.size() - 1))); };
        play.foes = {{2, "Rat", 8, 8, 20}};
        game.peer.OnPacket([this](const ovpeer::Packet &p, ovpeer::Peer &peer) { ovpeer::HandlePlayPacket(peer, play, p); });
        ov::MapNpc[2].Num = 4;
    }
    bool Until(const std::function<bool()> &done) { return ov::WaitUntil(done, 3000); }

    ovtest::GameSession game;
    ovpeer::PlayState play;
    ovpeer::PlayActor me{1, 7, 6, 0};
    bool ratStanding = true;
    std::vector<ovpeer::Packet> relayed;
};

TEST_F(WorldPlay, TheStartOfPlayFillsVitalsExperienceInventoryAndSpells)
{
    play.inventory[0] = {3, 5, 0};
    ovpeer::SendPlayStart(game.peer, play);
    ASSERT_TRUE(Until([] { return ov::frmOV()->lstSpells->count() == 40; }));
    EXPECT_EQ(ov::GetPlayerMaxHP(1), 60);
    EXPECT_EQ(ov::GetPlayerSP(1), 40);
    EXPECT_EQ(ov::frmOV()->lblExp->text(), "0/100");
    EXPECT_EQ(ov::GetPlayerInvItemNum(1, 1), 3);
    EXPECT_EQ(ov::GetPlayerInvItemValue(1, 1), 5);
}

TEST_F(WorldPlay, AttacksShowDamageAndTheTargetUntilTheNpcFalls)
{
    ov::ControlDown = true;
    for (int swing = 0; swing < 6 && ratStanding; ++swing) {
        ov::Player[1].Attacking = 0;
        game.now += 2000;
        ov::CheckAttack();
        ASSERT_TRUE(Until([&] { return ov::frmOV()->lblTarget->text() == "Rat"; }));
        ASSERT_TRUE(Until([&] { return ov::MapNpc[2].HP == play.foes[0].hp || !ratStanding; }));
    }
    ASSERT_FALSE(ratStanding);
    ASSERT_TRUE(Until([] { return ov::MapNpc[2].Num == 0; }));
    ASSERT_TRUE(Until([] { return ov::frmOV()->lblExp->text() == "20/100"; }));
    EXPECT_EQ(ov::frmOV()->lblTarget2->text(), "0/8");
    EXPECT_GT(ov::PlayerDamage[1].Damage, 0);
    EXPECT_EQ(ov::PlayerDamage[1].NpcSlot, 2);
    ASSERT_FALSE(relayed.empty());
    EXPECT_EQ(relayed[0].code, "\x0F");
    EXPECT_EQ(relayed[0].fields, (std::vector<std::string>{"1"}));
}

TEST_F(WorldPlay, EnoughExperienceRaisesTheLevel)
{
    play.exp = 90;
    ov::ControlDown = true;
    for (int swing = 0; swing < 6 && ratStanding; ++swing) {
        ov::Player[1].Attacking = 0;
        game.now += 2000;
        ov::CheckAttack();
        ASSERT_TRUE(Until([&] { return ov::MapNpc[2].HP == play.foes[0].hp || !ratStanding; }));
    }
    ASSERT_TRUE(Until([] { return ov::frmOV()->lblLvl->text() == "2"; }));
    EXPECT_EQ(ov::frmOV()->lblPoints->text(), "3");
    EXPECT_EQ(ov::GetPlayerMaxHP(1), 70);
}

TEST_F(WorldPlay, PickingUpTakesWhatLiesOnTheOwnTile)
{
    play.items = {{4, 9, 2, 7, 6}, {5, 8, 1, 3, 3}};
    play.inventory[0] = {6, 1, 0};
    ov::CheckMapGetItem();
    ASSERT_TRUE(Until([] { return ov::GetPlayerInvItemNum(1, 2) == 9; }));
    EXPECT_EQ(ov::GetPlayerInvItemValue(1, 2), 2);
    EXPECT_EQ(play.items.size(), 1u);

    // Nothing lies here any more: no answer.
    game.now += 1000;
    ov::CheckMapGetItem();
    game.peer.Wait(200);
    EXPECT_EQ(ov::GetPlayerInvItemNum(1, 3), 0);
}

TEST_F(WorldPlay, StatisticsAnswerAndMovesAreRelayed)
{
    ov::SendPacket(ov::PacketCode::GetStats);
    ASSERT_TRUE(Until([] { return ov::frmOV()->lblTNL->text() == "100"; }));
    EXPECT_EQ(ov::frmOV()->lblSTR->text(), "5");

    ov::DirLeft = true;
    me.x = 6; // where the map put the player after the step
    me.dir = 2;
    ov::CheckMovement();
    ASSERT_TRUE(Until([&] { return relayed.size() >= 2; }));
    EXPECT_EQ(relayed[0].code, "\x0D");
    EXPECT_EQ(relayed[1].code, "\x0C");
    EXPECT_EQ(relayed[1].fields, (std::vector<std::string>{"1", "6", "6", "2", "1"}));
}

TEST_F(WorldPlay, OtherPlayersTurnAndSwingAndAStruckNpcStrikesBack)
{
    play.others = [] { return std::vector<ovpeer::PlayActor>{{3, 2, 2, 1}}; };
    ov::SetPlayerName(3, "Ann");
    ov::Player[1].HP = 60;
    play.foes[0].hp = 5; // struck before
    for (int step = 0; step < 20; ++step)
        ovpeer::StepPlay(game.peer, play);
    ASSERT_TRUE(Until([] { return ov::Player[3].Attacking == 1; }));
    ASSERT_TRUE(Until([&] { return ov::GetPlayerHP(1) == play.hp && play.hp < 60; }));
    EXPECT_EQ(ov::MapNpc[2].Attacking, 1);
    EXPECT_EQ(ov::NpcDamage[1].PlayerSlot, 1);
}

} // namespace

namespace {

TEST(WorldPlayAttach, GreenHollowIsItsOwnNeighbourAndItsItemsAndNpcsArePlayed)
{
    const std::vector<std::string> f = ovpeer::WrappedMapFields();
    ASSERT_EQ(f.size(), ovpeer::WorldMapFields().size());
    for (size_t i = 4; i < 8; ++i)
        EXPECT_EQ(f[i], "1") << i; // up, down, left, right
    ovpeer::WorldState map = ovpeer::MakeWorld(1, "Me", 0);
    ovpeer::PlayState play = ovpeer::MakePlay(map);
    ASSERT_EQ(play.foes.size(), map.npcs.size());
    EXPECT_EQ(play.foes[0].name, "Villager");
    EXPECT_TRUE(std::any_of(play.items.begin(), play.items.end(),
                            [](const ovpeer::PlayItem &i) { return i.num == 1 && i.x == 7 && i.y == 8; }));
    EXPECT_EQ(play.npcAt(map.npcs[0].x, map.npcs[0].y), map.npcs[0].slot);
    play.defeated(map.npcs[0].slot);
    EXPECT_EQ(play.foes.size(), map.npcs.size() + 1);
    EXPECT_EQ(play.me().x, ovpeer::kWorldStartX);
}

} // namespace
