// The play part of the peer's world against the real client code in one
// process: the start of play, attacks down to a defeat, a pick-up, the
// statistics answer and the world's figures' turns and swings.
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

#include <algorithm>

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

class WorldPlay : public ::testing::Test {
protected:
    void SetUp() override
    {
        // The play part is attached after the map part, and both before the client joins.
        ovpeer::AttachWorldMap(road, map);
        ovpeer::AttachWorldPlay(road, map);
        me = ovtest::JoinWorld(road, game);
        ASSERT_NE(me, nullptr);
        // In the game at (7, 6), facing a rat (map NPC slot 2) on (7, 5).
        me->x = 7;
        me->y = 6;
        me->dir = 0;
        map.npcs = {{2, 4, "Rat", 0, 7, 5, 1, 8, 8}};
        map.players.clear();
        // The rat was put into the world by hand and not sent, so the client's slot 2 is filled
        // directly to match.
        ov::MapNpc[2].Num = 4;
        // The rat's record, which the kill message names.
        if (!ov::Npc.Has(4))
            ov::Npc.Recreate(1, 4);
        ov::Npc[4].Name.Set("Rat");
    }
    bool Until(const std::function<bool()> &done) { return ov::WaitUntil(done, 60000); }
    // A defeated NPC leaves the list. Since the rat is the only one, an empty list means it fell,
    // and npcs[0] may be read only while this is true.
    bool RatStanding() const { return !map.npcs.empty(); }
    ovpeer::PlayState &Play() { return me->State<ovpeer::PlayState>(); }

    ovtest::GameSession game;
    ovpeer::World road;
    ovpeer::WorldState map;
    ovpeer::WorldSession *me = nullptr;
};

TEST_F(WorldPlay, TheStartOfPlayFillsVitalsExperienceInventoryAndSpells)
{
    Play().inventory[0] = {3, 5, 0};
    ovpeer::SendPlayStart(*me, Play());
    // Only the spell list is waited for. The checks below read at once, so they count on the
    // vitals, experience and inventory having arrived before it.
    ASSERT_TRUE(Until([] { return ov::frmOV()->lstSpells->count() == 40; }));
    EXPECT_EQ(ov::GetPlayerMaxHP(1), 60);
    EXPECT_EQ(ov::GetPlayerSP(1), 40);
    EXPECT_EQ(ov::frmOV()->lblExp->text(), "0/100");
    // The world counts inventory places from 0 and the client from 1, so inventory[0] shows up as
    // slot 1.
    EXPECT_EQ(ov::GetPlayerInvItemNum(1, 1), 3);
    EXPECT_EQ(ov::GetPlayerInvItemValue(1, 1), 5);
}

TEST_F(WorldPlay, AttacksShowDamageAndTheTargetUntilTheNpcFalls)
{
    ov::ControlDown = true;
    // Six swings must be enough for the rat's 8 hit points; the bound keeps a fight without damage
    // from running forever.
    for (int swing = 0; swing < 6 && RatStanding(); ++swing) {
        // The last swing is cleared and the clock moved on two seconds, so that the client's own
        // attack delay does not hold back the next one.
        ov::Player[1].Attacking = 0;
        game.now += 2000;
        ov::CheckAttack();
        ASSERT_TRUE(Until([&] { return !RatStanding() || ov::frmOV()->lblTarget->text() == "Rat"; }));
        // The order matters: the list is tested first, because npcs[0] is gone once the rat falls.
        ASSERT_TRUE(Until([&] { return !RatStanding() || ov::MapNpc[2].HP == map.npcs[0].hp; }));
    }
    ASSERT_FALSE(RatStanding());
    // The world drops the rat before the client has handled the news, so the client's side is
    // waited for separately.
    ASSERT_TRUE(Until([] { return ov::MapNpc[2].Num == 0; }));
    ASSERT_TRUE(Until([] { return ov::frmOV()->lblExp->text() == "20/100"; }));
    // The kill message tells the fall and empties the target display.
    ASSERT_TRUE(Until([] { return ov::frmOV()->lblTarget->text().isEmpty(); }));
    EXPECT_TRUE(ov::frmOV()->lblTarget2->text().isEmpty());
    EXPECT_GT(ov::PlayerDamage[1].Damage, 0);
    EXPECT_EQ(ov::PlayerDamage[1].NpcSlot, 2);
}

TEST_F(WorldPlay, EnoughExperienceRaisesTheLevel)
{
    // The rat is worth 20, so 90 becomes 110 and passes the 100 needed for level 2.
    Play().exp = 90;
    ov::ControlDown = true;
    for (int swing = 0; swing < 6 && RatStanding(); ++swing) {
        ov::Player[1].Attacking = 0;
        game.now += 2000;
        ov::CheckAttack();
        ASSERT_TRUE(Until([&] { return !RatStanding() || ov::MapNpc[2].HP == map.npcs[0].hp; }));
    }
    ASSERT_TRUE(Until([] { return ov::frmOV()->lblLvl->text() == "2"; }));
    EXPECT_EQ(ov::frmOV()->lblPoints->text(), "3");
    EXPECT_EQ(ov::GetPlayerMaxHP(1), 70);
}

TEST_F(WorldPlay, PickingUpTakesWhatLiesOnTheOwnTile)
{
    // Only the first item lies on the player's tile (7, 6); the one on (3, 3) must stay. With the
    // first place occupied, the pick-up goes to the client's slot 2.
    map.items = {{4, 9, 2, 7, 6}, {5, 8, 1, 3, 3}};
    Play().inventory[0] = {6, 1, 0};
    ov::CheckMapGetItem();
    ASSERT_TRUE(Until([] { return ov::GetPlayerInvItemNum(1, 2) == 9; }));
    EXPECT_EQ(ov::GetPlayerInvItemValue(1, 2), 2);
    EXPECT_EQ(map.items.size(), 1u);

    // Nothing lies here any more: no answer.
    game.now += 1000;
    ov::CheckMapGetItem();
    // An answer that must not come gives nothing to wait for, so a fixed time passes before the
    // slot is found still empty.
    game.peer.Wait(200);
    EXPECT_EQ(ov::GetPlayerInvItemNum(1, 3), 0);
}

TEST_F(WorldPlay, StatisticsAreAnswered)
{
    ov::SendPacket(ov::PacketCode::GetStats);
    ASSERT_TRUE(Until([] { return ov::frmOV()->lblTNL->text() == "100"; }));
    EXPECT_EQ(ov::frmOV()->lblSTR->text(), "5");
}

TEST_F(WorldPlay, FiguresTurnAndSwingAndAStruckNpcStrikesBack)
{
    map.players = {{3, 0, "Ann", 1, 2, 2, 1}};
    ov::SetPlayerName(3, "Ann");
    ov::Player[1].HP = 60;
    // At 5 of 8 hit points the rat counts as struck, which is what makes it hit the player beside
    // it.
    map.npcs[0].hp = 5; // struck before
    for (int step = 0; step < 20; ++step)
        ovpeer::StepPlay(road, map);
    ASSERT_TRUE(Until([] { return ov::Player[3].Attacking == 1; }));
    // Both sides must agree on a value below the 60 set above, so the starting value alone cannot
    // satisfy the wait.
    ASSERT_TRUE(Until([&] { return ov::GetPlayerHP(1) == Play().hp && Play().hp < 60; }));
    EXPECT_EQ(ov::MapNpc[2].Attacking, 1);
    EXPECT_EQ(ov::NpcDamage[1].PlayerSlot, 1);
}

} // namespace
