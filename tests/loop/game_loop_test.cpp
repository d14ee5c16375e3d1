// The frame loop's pass driven with the tests' own ticks: sprites sliding from
// tile to tile, the map animation, the sweep of idle graphics, the panels, the
// key poll, the frame counter and the end of a pass without a connection.
#include "app/game_loop.h"

#include "core/globals.h"
#include "core/input_flags.h"
#include "core/play_state.h"
#include "core/player_accessors.h"
#include "gameplay/frm_ov.h"
#include "loop_fixture.h"
#include "menus/frm_options.h"
#include "platform/key_state.h"

#include <gtest/gtest.h>

namespace {

using namespace rendertest;
using looptest::LoopTest;

TEST_F(LoopTest, WalkingSlidesATileIn400MsAndRunningIn200Ms)
{
    // The own player walks up onto (5, 4); a player on another map runs right;
    // NPC 1 walks left; NPC 2 stands in a slot the map does not place an NPC in.
    ov::PlayerRec &me = PutPlayer(1, 5, 4, ov::DIR_UP, 0);
    me.Moving = 1;
    me.MoveTick = static_cast<int32_t>(g_now);
    me.YOffset = 32;
    ov::PlayerRec &away = PutPlayer(2, 9, 9, ov::DIR_RIGHT, 1);
    away.Map = 2;
    away.Moving = 2;
    away.MoveTick = static_cast<int32_t>(g_now);
    away.XOffset = -32;
    ov::Map.Npc[1] = 1;
    ov::MapNpcRec &npc = PutNpc(1, 1, 10, 2, ov::DIR_LEFT);
    npc.Moving = 1;
    npc.MoveTimer = static_cast<int32_t>(g_now);
    npc.XOffset = 32;
    ov::MapNpcRec &stray = PutNpc(2, 1, 12, 2, ov::DIR_LEFT);
    stray.Moving = 1;
    stray.MoveTimer = static_cast<int32_t>(g_now);
    stray.XOffset = 32;
    const int64_t start = g_now;

    Pass(start + 100);
    EXPECT_EQ(me.YOffset, 24);
    EXPECT_EQ(npc.XOffset, 24);
    EXPECT_EQ(away.XOffset, -16) << "a player on another map still slides";
    EXPECT_EQ(stray.XOffset, 32) << "a slot the map places no NPC in is not moved";

    // The frame drawn in this pass shows the sprite where the step put it then.
    Pass(start + 200);
    EXPECT_EQ(me.YOffset, 16);
    EXPECT_TRUE(BlockShowsFrame(5 * 32, 4 * 32 + 24 - 4, FixtureFrame(0, ov::DIR_UP, 0)));
    EXPECT_EQ(away.Moving, 0) << "running ends after 200 ms";
    EXPECT_EQ(away.XOffset, 0);

    Pass(start + 300);
    EXPECT_EQ(me.YOffset, 8);
    EXPECT_EQ(npc.XOffset, 8);
    Pass(start + 400);
    EXPECT_EQ(me.Moving, 0);
    EXPECT_EQ(me.YOffset, 0);
    EXPECT_EQ(npc.Moving, 0);
    Pass(start + 450);
    // Standing on the tile; facing up a standing player shows the second phase.
    EXPECT_TRUE(BlockShowsFrame(5 * 32, 4 * 32 - 4, FixtureFrame(0, ov::DIR_UP, 1)));

    // What was composed is what the view shows: 511 columns of it.
    const QImage shown = ov::frmOV()->picScreen->Drawing();
    ASSERT_EQ(shown.size(), QSize(511, 384));
    EXPECT_EQ(shown.pixel(5 * 32 + 15, 4 * 32) & 0xFFFFFF, ov::BackBuffer.Pixel(5 * 32 + 15, 4 * 32));
}

TEST_F(LoopTest, TheMapAnimatesEvery250MsAndIdleTilesAreSweptEvery5s)
{
    ov::MapAnim = 0;
    ov::MapAnimTimer = g_now;
    const int64_t start = g_now;
    Pass(start + 250);
    EXPECT_EQ(ov::MapAnim, 0);
    Pass(start + 251);
    EXPECT_EQ(ov::MapAnim, 1);
    Pass(start + 400);
    EXPECT_EQ(ov::MapAnim, 1);
    Pass(start + 502);
    EXPECT_EQ(ov::MapAnim, 0);

    // The caches were built in the fixture's first pass; the tile pictures are
    // not used again and go at the first sweep that finds them 10 s old.
    ASSERT_GT(ov::TileSheetTime[kPath], 0);
    Pass(start + 5200);
    EXPECT_GT(ov::TileSheetTime[kPath], 0);
    Pass(start + 9000); // no sweep: the last was at +5200
    Pass(start + 10201);
    EXPECT_EQ(ov::TileSheetTime[kPath], 0);
    EXPECT_TRUE(ov::TileSheet[kPath].IsNull());
}

TEST_F(LoopTest, PanelsAreRefreshedAtOnceThenEvery500Ms)
{
    ov::FrmOV *ov = ov::frmOV();
    ov->picInv->show();
    ov->picEquipment->show();
    ov::Item[2].Pic = 3;
    ov::Item[2].Name = "Sword";
    ov::Item[2].Data1 = 30;
    ov::Item[2].Data2 = 7;
    ov::Item[4].Data1 = 50;
    ov::Item[4].Data3 = 1;
    ov::SetPlayerInvItemNum(1, 1, 2);
    ov::SetPlayerWeapon(1, 2);
    ov::SetPlayerWeaponDur(1, 5);
    ov::SetPlayerShield(1, 4);
    ov::SetPlayerShieldDur(1, 9);
    ov::SetPlayerArmor(1, 0);
    ov->picInvItem[1]->SetPicture(QPixmap(32, 32)); // a picture someone else put there
    looptest::RestartLoop();

    const int64_t first = g_now + 10;
    Pass(first);
    EXPECT_FALSE(ov->picInvItem[0]->Drawing().isNull()) << "the sword's icon";
    EXPECT_TRUE(ov->picInvItem[1]->Picture().isNull()) << "a picture is cleared on one refresh";
    EXPECT_TRUE(ov->picInvItem[1]->Drawing().isNull());
    EXPECT_EQ(ov->lblWepDur->text(), "5/30");
    EXPECT_EQ(ov->lblWepDur->palette().color(QPalette::WindowText), QColor(255, 0, 0));
    EXPECT_EQ(ov->lblShieldDur->text(), "Indestructible");
    EXPECT_EQ(ov->lblArmorDur->text(), "No Armor");
    EXPECT_EQ(ov->picEquip[2]->toolTip(), "Sword - 7");

    ov::SetPlayerWeaponDur(1, 8);
    ov->picInvItem[5]->SetPicture(QPixmap(32, 32));
    Pass(first + 500);
    EXPECT_EQ(ov->lblWepDur->text(), "5/30") << "not yet 500 ms";
    EXPECT_FALSE(ov->picInvItem[5]->Picture().isNull());
    Pass(first + 501);
    EXPECT_EQ(ov->lblWepDur->text(), "8/30");
    EXPECT_EQ(ov->lblWepDur->palette().color(QPalette::WindowText), QColor(255, 255, 0));
    EXPECT_TRUE(ov->picInvItem[5]->Picture().isNull());
    ov->picInv->hide();
    ov->picEquipment->hide();
}

TEST_F(LoopTest, ReleasedKeysClearTheirFlags)
{
    ov::DirUp = ov::DirLeft = ov::ControlDown = ov::ShiftDown = true;
    ov::SetKeyDown(ov::VirtualKeyOfLetter('W'), true);
    ov::SetKeyDown(ov::vbKeyControl, true);
    ov::PollReleasedKeys();
    EXPECT_TRUE(ov::DirUp) << "W still held";
    EXPECT_FALSE(ov::DirLeft);
    EXPECT_TRUE(ov::ControlDown);
    EXPECT_TRUE(ov::ShiftDown) << "autorun keeps running after Shift is up";

    ov::ClearKeyStates();
    ov::SetCheckValue(ov::frmOptions()->chkDisableAutorun, 1);
    ov::PollReleasedKeys();
    EXPECT_FALSE(ov::DirUp);
    EXPECT_FALSE(ov::ControlDown);
    EXPECT_FALSE(ov::ShiftDown);
    ov::SetCheckValue(ov::frmOptions()->chkDisableAutorun, 0);
}

TEST_F(LoopTest, ThePassesOfEachWholeSecondAreCounted)
{
    looptest::RestartLoop();
    const int64_t start = g_now;
    ov::GameFPS = -1;
    for (int64_t t = start; t <= start + 1000; t += 10)
        Pass(t);
    EXPECT_EQ(ov::GameFPS, -1);
    Pass(start + 1010);
    EXPECT_EQ(ov::GameFPS, 101);
}

TEST_F(LoopTest, AMinimisedWindowStandsStill)
{
    ov::PlayerRec &me = PutPlayer(1, 5, 4, ov::DIR_UP, 0);
    me.Moving = 1;
    me.MoveTick = static_cast<int32_t>(g_now);
    me.YOffset = 32;
    ov::GameFPS = 33;
    ov::frmOV()->setWindowState(Qt::WindowMinimized);
    EXPECT_EQ(ov::GameLoopPass(g_now + 2000), ov::PassEnd::Minimised);
    ov::frmOV()->setWindowState(Qt::WindowNoState);
    EXPECT_EQ(me.YOffset, 32);
    EXPECT_EQ(ov::GameFPS, 33);
}

TEST_F(LoopTest, ALostConnectionEndsTheLoopAfterACompletePass)
{
    ov::PlayerRec &me = PutPlayer(1, 5, 4, ov::DIR_LEFT, 0);
    me.Moving = 1;
    me.MoveTick = static_cast<int32_t>(g_now);
    me.XOffset = 32;
    ov::InGame = true; // the tests have no connection
    EXPECT_EQ(ov::GameLoopPass(g_now + 200), ov::PassEnd::Drawn);
    EXPECT_FALSE(ov::InGame);
    EXPECT_EQ(me.XOffset, 16) << "the pass went on to its end";
}

using LoopDeathTest = LoopTest;

TEST_F(LoopDeathTest, TheLoopEndsTheGameWithAMessageWhenTheConnectionIsLost)
{
    EXPECT_EXIT(
        {
            ov::InGame = true;
            ov::GameLoop();
        },
        ::testing::ExitedWithCode(0), "The connection to the server was lost");
}

TEST(FrameCap, ShortestPassBySettingAndAlwaysAMillisecondsWait)
{
    const int expected[] = {0, 50, 40, 20, 10, 0, 0, 0, 0, 0};
    for (int lock = 0; lock <= 9; ++lock)
        EXPECT_EQ(ov::ShortestPass(lock), expected[lock]) << lock;
    struct Case {
        int64_t now;
        int lock, refresh, wait;
        const char *why;
    };
    for (const Case &c : {Case{1010, 1, 16, 40, "the rest of the cap"}, Case{1000, 2, 16, 40, "a whole cap"},
                          Case{1030, 4, 16, 1, "a pass longer than its cap still yields"},
                          Case{1000, 0, 16, 16, "no cap: until the next refresh"},
                          Case{1010, 0, 16, 6, "no cap: the rest of the refresh"},
                          Case{1000, 7, 7, 7, "any other setting is no cap"},
                          Case{1040, 0, 16, 1, "a pass longer than a refresh still yields"}})
        EXPECT_EQ(ov::FrameCapWait(1000, c.lock, c.now, c.refresh), c.wait) << c.why;
}

} // namespace
