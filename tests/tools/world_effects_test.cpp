// The local world's effects against the real client code in one process:
// Tor's arrows start beside him with their kind's picture and range, Mira's
// spells run over an NPC and over a player, and the rain comes and goes.
#include "core/server_state.h"
#include "core/tables.h"
#include "net/connection.h"
#include "platform/events.h"
#include "support/game_session.h"
#include "testpeer/world_effects.h"
#include "testpeer/world_play.h"

#include <gtest/gtest.h>

namespace {

class WorldEffects : public ::testing::Test {
protected:
    void SetUp() override
    {
        ov::Arrow.Recreate(1, 5);
        ov::Spell.Recreate(1, 20);
        ovpeer::AttachWorldMap(road, map);
        ovpeer::AttachWorldPlay(road, map);
        ovpeer::AttachWorldEffects(road, map);
        me = ovtest::JoinWorld(road, game);
        ASSERT_NE(me, nullptr);
        // Mira (slot 2) and Tor (slot 3); one rat on the map.
        map.players = {{2, 0, "Mira", 1, 10, 6, 2}, {3, 0, "Tor", 8, 1, 8, 3}};
        map.npcs = {{4, 4, "Rat", 0, 12, 3, 1, 8, 8}};
    }
    void TearDown() override
    {
        ov::GameWeather = 0;
        ov::Arrow.Recreate(1, 0);
        ov::Spell.Recreate(1, 0);
    }
    static bool Until(const std::function<bool()> &done) { return ov::WaitUntil(done, 60000); }

    ovtest::GameSession game;
    ovpeer::World road;
    ovpeer::WorldState map;
    ovpeer::WorldSession *me = nullptr;
};

TEST_F(WorldEffects, TorShootsTheKindsTheWorldSentTheWayHeFaces)
{
    ovpeer::SendWorldArrowKinds(*me);
    ASSERT_TRUE(Until([] { return ov::Arrow[2].Range == 9; }));
    EXPECT_EQ(ov::Arrow[1].Name, "Wooden Arrow");
    ov::Player[3].X = 1; // where the client has Tor
    ov::Player[3].Y = 8;
    ovpeer::ShootWorldArrow(road, map);
    const ov::PlayerArrowRec &a = ov::Player[3].Arrow[1];
    ASSERT_TRUE(Until([&] { return a.InUse == 1; }));
    EXPECT_EQ(a.ArrowNum, 1);
    EXPECT_EQ(a.X, 2) << "one tile right of Tor";
    EXPECT_EQ(a.Y, 8);
    EXPECT_EQ(a.Dir, 2);
}

TEST_F(WorldEffects, MiraCastsOnTheNpcsAndThePlayersInTurn)
{
    ovpeer::CastWorldSpell(road, map);
    ovpeer::CastWorldSpell(road, map);
    const ov::SpellAnimRec &first = ov::Player[2].SpellAnim[1];
    const ov::SpellAnimRec &second = ov::Player[2].SpellAnim[2];
    ASSERT_TRUE(Until([&] { return second.Active == 1; }));
    EXPECT_EQ(first.TargetIsNpc, 1);
    EXPECT_EQ(first.TargetSlot, 4);
    EXPECT_EQ(second.TargetIsNpc, 0);
    EXPECT_EQ(second.TargetSlot, 1);
    EXPECT_EQ(ov::Player[2].SpellNum, 2);
    EXPECT_EQ(ov::Spell[2].SpellAnim, 2);
}

TEST_F(WorldEffects, TheRainComesAndGoes)
{
    ovpeer::ToggleWorldRain(road);
    ASSERT_TRUE(Until([] { return ov::GameWeather == 1; }));
    EXPECT_EQ(road.weather, 1) << "players who enter now see it too";
    ovpeer::ToggleWorldRain(road);
    ASSERT_TRUE(Until([] { return ov::GameWeather == 0; }));
}

} // namespace
