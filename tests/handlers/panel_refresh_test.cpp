// A handler stores, its panel's refresh shows: a refresh later redraws the
// panel from the tables alone, so a change of the tables (a buff, a new
// target) shows without the packet being sent again.
#include "core/panel_state.h"
#include "core/player_accessors.h"
#include "gameplay/frm_ov.h"
#include "panels/status_panels.h"
#include "support/game_session.h"

#include <gtest/gtest.h>

namespace {

std::string Code(int c)
{
    return std::string(1, static_cast<char>(c));
}

TEST(PanelRefresh, RedrawsFromTheTablesAlone)
{
    ovtest::GameSession game;
    ov::FrmOV *ov = ov::frmOV();
    ASSERT_TRUE(game.Feed(Code(17), {"3", "40", "10", "10", "7", "8", "0", "2", "1", "1", "0"}));
    EXPECT_EQ(ov->lblSTR->text(), "10");
    EXPECT_EQ(ov::StatsShown.STR, 10);

    ov::SetPlayerBuffSTR(1, 5); // a buff arrives without new statistics
    ov::RefreshStatsPanel();
    EXPECT_EQ(ov->lblSTR->text(), "15");
    EXPECT_EQ(ov->lblSTR->toolTip(), "10 + 5 (Buff)");
    ov::SetPlayerBuffSTR(1, 0);

    ASSERT_TRUE(game.Feed(Code(18), {"100", "15"}));
    ov->lblSP->setText("stale");
    ov::RefreshVital(ov::Vital::SP);
    EXPECT_EQ(ov->lblSP->text(), "15/100");

    ASSERT_TRUE(game.Feed(Code(149), {"Rat", "5", "9", "1"}));
    // What the window's load does to the target (loading the window again here
    // would connect its buttons a second time for the tests that follow).
    ov::ClearTargetDisplay();
    EXPECT_TRUE(ov::TargetShown.Name.empty());
    EXPECT_TRUE(ov->lblTarget->text().isEmpty());
    ASSERT_TRUE(game.Feed(Code(149), {"Bat", "", "9", "1"})); // no hit points: none are left over
    EXPECT_EQ(ov->lblTarget->text(), "Bat");
    EXPECT_TRUE(ov->lblTarget2->text().isEmpty());
}

} // namespace
