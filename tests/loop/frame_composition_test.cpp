// The frame's order and conditions: roofs and names, night, bars, bubbles,
// the rising damage numbers, the countdown, the editor's attribute letters.
#include "app/game_loop.h"

#include "core/damage_numbers.h"
#include "core/globals.h"
#include "core/play_state.h"
#include "core/player_accessors.h"
#include "loop_fixture.h"
#include "menus/frm_options.h"
#include "render/bubbles.h"
#include "support/clock_wraps.h"

#include <gtest/gtest.h>

namespace {

using namespace rendertest;

// Checks what a frame shows under each condition by looking for a colour inside a small rectangle
// of the back buffer, not by comparing whole pictures. The tests put players, NPCs, options and
// globals in place, run a pass through the fixture and then ask Shows or TopRow about the place
// where something should be. Options and actors act in the next pass; changed roof tiles go
// through Rebuild first. The colours carry no alpha, as they are compared directly with what Pixel
// returns.
constexpr QRgb kRed = 0xFF0000;
constexpr QRgb kYellow = 0xFFFF00;
constexpr QRgb kWhite = 0xFFFFFF;
constexpr QRgb kMagenta = 0xFF00FF;

class Frame : public looptest::LoopTest {
protected:
    // The topmost row of `r` that holds `color`; -1 when none does.
    static int TopRow(QRgb color, const QRect &r)
    {
        // QRect's right and bottom are the last column and row inside it, hence <=. The limits
        // keep the scan within the 512 x 384 buffer, so a rectangle may hang over an edge.
        for (int y = std::max(0, r.top()); y <= std::min(383, r.bottom()); ++y)
            for (int x = std::max(0, r.left()); x <= std::min(511, r.right()); ++x)
                if (ov::BackBuffer.Pixel(x, y) == color)
                    return y;
        return -1;
    }
    static bool Shows(QRgb color, const QRect &r) { return TopRow(color, r) >= 0; }

    // Map changes show from the frame after the caches are rebuilt.
    void Rebuild()
    {
        ov::RedrawMap = true;
        Pass(g_now + 1);
        Pass(g_now + 1);
    }
    static void Check(QCheckBox *box, bool on) { ov::SetCheckValue(box, on ? 1 : 0); }
};

TEST_F(Frame, UnderARoofTheRoofsGoAndNamesUnderRoofsShow)
{
    for (QPoint at : {QPoint(3, 3), QPoint(8, 3), QPoint(8, 4)}) {
        ov::Map.Tile(at.x(), at.y()).Fringe2 = kRoof;
        ov::Map.Tile(at.x(), at.y()).Type2 = ov::TILE_TYPE_ROOF;
    }
    Rebuild();
    Check(ov::frmOptions()->chkPlayerNames, true);
    Check(ov::frmOptions()->chkNpcName, true);
    ov::UserGroup[0].NameColor = 13;
    ov::Npc[1].Name = "Rat";
    ov::Npc[1].NameColor = 14;
    PutPlayer(2, 8, 3, ov::DIR_DOWN, 1);
    PutNpc(1, 1, 8, 4, ov::DIR_DOWN); // under a roof
    PutNpc(2, 1, 12, 6, ov::DIR_DOWN);
    const QRect overPlayer2(8 * 32 - 24, 3 * 32 - 24, 80, 20);
    // Rows 104 to 123, clear of player 2's name at 72 to 91, so neither name can be taken for the
    // other.
    const QRect overNpc1(8 * 32 - 24, 4 * 32 - 24, 80, 20);
    const QRect overNpc2(12 * 32 - 24, 6 * 32 - 24, 80, 20);
    const QPoint roofCorner(3 * 32 + 1, 3 * 32 + 1);
    const QRgb roof = FixtureTileImage(kRoof).pixel(1, 1) & 0xFFFFFF;

    Pass(g_now + 10);
    EXPECT_EQ(ov::BackBuffer.Pixel(roofCorner.x(), roofCorner.y()), roof);
    EXPECT_FALSE(Shows(kMagenta, overPlayer2)) << "a name under a roof stays hidden";
    EXPECT_TRUE(Shows(kYellow, overNpc2));
    EXPECT_FALSE(Shows(kYellow, overNpc1));

    // No Rebuild follows, so the roofs must go in the very next pass, from the player's position
    // alone.
    PutPlayer(1, 3, 3, ov::DIR_DOWN, 0); // the own player steps under the roof
    Pass(g_now + 10);
    EXPECT_NE(ov::BackBuffer.Pixel(roofCorner.x(), roofCorner.y()), roof);
    EXPECT_TRUE(Shows(kMagenta, overPlayer2)) << "under a roof himself, he sees the others there";
    EXPECT_FALSE(Shows(kYellow, overNpc1)) << "NPC names under roofs never show";
}

TEST_F(Frame, NightDarkensOnlyOutdoorsAndOutsideTheEditor)
{
    const QPoint grass(300, 300);
    const QRgb day = ov::BackBuffer.Pixel(grass.x(), grass.y());
    ov::TimeOfDay = 1;
    Pass(g_now + 10);
    const QRgb night = ov::BackBuffer.Pixel(grass.x(), grass.y());
    EXPECT_LT(qGreen(night), qGreen(day));

    Check(ov::frmOptions()->chkDisableNight, true);
    Pass(g_now + 10);
    EXPECT_EQ(ov::BackBuffer.Pixel(grass.x(), grass.y()), day);
    // Each exception is undone before the next, so that only one at a time can be what keeps the
    // day colour.
    Check(ov::frmOptions()->chkDisableNight, false);

    ov::Map.Indoors = 1;
    Pass(g_now + 10);
    EXPECT_EQ(ov::BackBuffer.Pixel(grass.x(), grass.y()), day);
    ov::Map.Indoors = 0;
    ov::InEditor = true;
    Pass(g_now + 10);
    EXPECT_EQ(ov::BackBuffer.Pixel(grass.x(), grass.y()), day);
}

TEST_F(Frame, TheTargetsBarNeedsHimOnTheOwnMap)
{
    Check(ov::frmOptions()->chkHPBar, true);
    ov::PlayerRec &target = PutPlayer(2, 10, 5, ov::DIR_DOWN, 1);
    // He keeps his coordinates and is the target in both passes, so the map number is all that
    // differs between them.
    target.Map = 2;
    ov::Player[1].TargetIndex = 2;
    const QRect bar(10 * 32, 5 * 32 + 32, 32, 4);
    Pass(g_now + 10);
    EXPECT_FALSE(Shows(0x00FF00, bar));
    target.Map = 1;
    Pass(g_now + 10);
    EXPECT_TRUE(Shows(0x00FF00, bar));
    EXPECT_TRUE(Shows(0x00FF00, QRect(0, 32, 32, 4))) << "the own bar";
}

TEST_F(Frame, AnOldBubbleGoesInTheNextFrameThatShowsItWithTheOptionOn)
{
    PutPlayer(1, 5, 3, ov::DIR_DOWN, 0);
    // Already 4011 ms old in the next pass. Age counts only when bubbles are drawn, so with the
    // option off the text is not emptied.
    ov::PlayerBubble[1] = {"Hello", static_cast<int32_t>(g_now - 4001)};
    Pass(g_now + 10);
    EXPECT_EQ(ov::PlayerBubble[1].Text, "Hello") << "with the option off it stays stored";
    Check(ov::frmOptions()->chkChatBubble, true);
    const QRect below(5 * 32 - 64, 4 * 32, 160, 100);
    const QRgb side = PieceColor(ov::BUBBLE_TOP_LEFT);
    Pass(g_now + 10);
    EXPECT_TRUE(Shows(side, below)) << "drawn once";
    EXPECT_TRUE(ov::PlayerBubble[1].Text.empty()) << "and emptied in the same step";
    Pass(g_now + 10);
    EXPECT_FALSE(Shows(side, below));

    ov::PlayerBubble[1] = {"Still fresh", static_cast<int32_t>(g_now)};
    // Exactly 4000 ms old is still kept; a bubble goes only when it is older than that.
    Pass(g_now + 4000);
    EXPECT_EQ(ov::PlayerBubble[1].Text, "Still fresh");
}

TEST_F(Frame, DamageNumbersRiseTogetherAPixelPer30MsForASecond)
{
    PutPlayer(1, 5, 6, ov::DIR_DOWN, 0);
    PutPlayer(2, 9, 6, ov::DIR_DOWN, 1);
    ov::NpcDamage[1] = {0, 1, 25, "12", static_cast<int32_t>(g_now)};
    Pass(g_now + 10);
    // Posted 10 ms after the first, yet both must show the same rise later on, so the rise cannot
    // be counted from each number's own stamp.
    ov::NpcDamage[2] = {0, 2, 7, "nonsense", static_cast<int32_t>(g_now)};
    ov::NpcDamage[3] = {0, 600, 3, "1", static_cast<int32_t>(g_now)}; // over no player
    const QRect over1(5 * 32, 6 * 32 - 80, 40, 70);
    const QRect over2(9 * 32, 6 * 32 - 80, 40, 70);
    Pass(g_now + 10);
    const int top1 = TopRow(kRed, over1);
    const int top2 = TopRow(kWhite, over2);
    ASSERT_GE(top1, 0);
    ASSERT_GE(top2, 0) << "a colour that is no console colour draws white";
    const int64_t start = g_now;
    for (int i = 0; i < 40; ++i) {
        Pass(g_now + 10);
        ASSERT_EQ(ov::NpcDamage[1].Rise, ov::NpcDamage[2].Rise) << "one clock for every number";
    }
    const int rise = ov::NpcDamage[2].Rise;
    EXPECT_GT(rise, 0);
    // The 40 passes took 400 ms, so at one pixel per 30 ms the rise is at most 400 / 30 = 13.
    EXPECT_LE(rise, (g_now - start) / 30);
    Pass(g_now + 1); // drawn with the rise of the pass before
    // Rows count downwards, so a number that rose by 13 has a top row 13 smaller.
    EXPECT_EQ(TopRow(kWhite, over2), top2 - rise);

    // A second after posting a number is no longer drawn and its entry is free.
    Pass(ov::NpcDamage[2].Time + 1000);
    EXPECT_EQ(ov::NpcDamage[2].Time, 0);
    EXPECT_EQ(ov::NpcDamage[3].Time, 0);
    EXPECT_FALSE(Shows(kWhite, over2));

    // While a map change is pending, the numbers over NPCs are dropped.
    ov::PlayerDamage[4] = {0, 9, static_cast<int32_t>(g_now), 1};
    PutNpc(1, 1, 3, 3, ov::DIR_DOWN);
    ov::GettingMap = true;
    Pass(g_now + 10);
    EXPECT_EQ(ov::PlayerDamage[4].Damage, 0);
}

// Past the stamps' wraps a number still shows for a second, and a freed entry
// (stamp 0) never comes back.
TEST_F(Frame, DamageNumbersPastTheClocksWrapsShowASecondAndNeverComeBack)
{
    PutPlayer(2, 9, 6, ov::DIR_DOWN, 1);
    const QRect over2(9 * 32, 6 * 32 - 80, 40, 70);
    for (const int64_t base : ovtest::kClocksAroundWraps) {
        SCOPED_TRACE(base);
        g_now = base;
        // The loop starts anew at each base, so that its timers do not hold ticks of the previous
        // base, which may lie far away.
        looptest::RestartLoop();
        ov::NpcDamage[1] = {0, 2, 7, "15", ov::StampOf(base)};
        Pass(base + 999);
        EXPECT_TRUE(Shows(kWhite, over2));
        EXPECT_FALSE(ov::IsDamageNumberFree(ov::NpcDamage[1].Time));
        Pass(base + 1000);
        EXPECT_EQ(ov::NpcDamage[1].Time, 0);
        EXPECT_TRUE(ov::IsDamageNumberFree(ov::NpcDamage[1].Time));
        // A freed entry has stamp 0. From a base near 2^31 the clock 2^31 ms later is near 2^32,
        // whose low 32 bits are near 0 again, so an age worked out from that stamp could look like
        // less than a second.
        for (const int64_t later : {int64_t{5000}, int64_t{1} << 31, (int64_t{1} << 31) + 5000}) {
            Pass(base + later);
            EXPECT_FALSE(Shows(kWhite, over2)) << later;
        }
    }
}

TEST_F(Frame, TheLastSecondOfACountdownShowsForOneFrame)
{
    const QRect line(6, 355, 300, 25);
    ov::CountdownSeconds = 5;
    ov::CountdownKind = 1;
    Pass(g_now + 10);
    EXPECT_TRUE(Shows(kYellow, line));
    EXPECT_EQ(ov::CountdownSeconds, 5);
    ov::CountdownSeconds = 1;
    Pass(g_now + 10);
    EXPECT_TRUE(Shows(kYellow, line));
    // The last second is drawn and counted down to 0 in the same pass, while the 5 above outlived
    // a pass of equal length; the next pass then finds 0 and draws nothing.
    EXPECT_EQ(ov::CountdownSeconds, 0);
    Pass(g_now + 10);
    EXPECT_FALSE(Shows(kYellow, line));
}

TEST_F(Frame, TheEditorLettersTheAttributesOfEachTile)
{
    ov::Map.Tile(2, 2).Type = ov::TILE_TYPE_BLOCKED;
    ov::Map.Tile(2, 2).Type2 = ov::TILE_TYPE_QUEST;
    ov::Map.Tile(6, 2).Type = 22; // no letter
    Pass(g_now + 10);
    EXPECT_FALSE(Shows(kRed, QRect(72, 72, 12, 14)));
    ov::InEditor = true;
    Pass(g_now + 10);
    EXPECT_TRUE(Shows(kRed, QRect(72, 72, 12, 14)));
    // The second letter stands 7 pixels right of and below the first, at 79 against 72, so one
    // tile can show both.
    EXPECT_TRUE(Shows(qRgb(120, 7, 141) & 0xFFFFFF, QRect(79, 79, 12, 14)));
}

TEST_F(Frame, MapNamesInTheMoralsColourAndNoneForAMoralOutOfRange)
{
    ov::Map.Name = "Town";
    ov::Moral[2].NameColor = 14;
    ov::Map.Moral = 2;
    const QRect top(200, 0, 112, 20);
    Pass(g_now + 10);
    EXPECT_TRUE(Shows(kYellow, top));
    // No entry of the moral table is meant by this index, so there is no colour to take, and the
    // pass must still end normally.
    ov::Map.Moral = 40;
    Pass(g_now + 10);
    EXPECT_FALSE(Shows(kYellow, top));
}

} // namespace
