// Arrows and spell animations driven with synthetic ticks: where an arrow is
// drawn in each frame, where its range, walls and hits end it, which hit
// requests go out; which frame of a spell shows, over whom, and for how long.
#include "render/arrows_spells.h"

#include "core/globals.h"
#include "core/play_state.h"
#include "net/connection.h"
#include "world_fixture.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

using namespace rendertest;

constexpr int kFrameMs = 31; // a little over an arrow's step time

class Flight : public RenderTest {
protected:
    void SetUp() override
    {
        RenderTest::SetUp();
        ov::MyIndex = 1;
        ov::Arrow.Recreate(1, 5);
        ov::Arrow[1] = {"Wood", 1, 5};
        ov::Spell.Recreate(1, 5);
        PutPlayer(1, 2, 5, ov::DIR_RIGHT, 0);
        ov::SetSendTap([this](std::string_view p) { sent.emplace_back(p); });
    }
    void TearDown() override
    {
        ov::SetSendTap({});
        RenderTest::TearDown();
    }

    // Puts an arrow of player `a` into flight from tile (x, y) in direction
    // `dir` (0 down, 1 up, 2 right, 3 left), as the launch message does.
    static ov::PlayerArrowRec &Shoot(int a, int slot, int x, int y, int dir, int kind = 1)
    {
        ov::PlayerArrowRec &ar = ov::Player[a].Arrow[slot];
        ar = {};
        ar.InUse = 1;
        ar.ArrowNum = kind;
        ar.ArrowPic = ov::Arrow[kind].Pic;
        ar.ArrowTime = static_cast<int32_t>(g_now);
        ar.X = x;
        ar.Y = y;
        ar.Dir = static_cast<uint8_t>(dir);
        return ar;
    }
    // One frame of player a's arrows, `ms` after the last, on a cleared buffer.
    void Frame(int a, int ms = kFrameMs)
    {
        g_now += ms;
        ov::BackBuffer.Fill(0);
        ov::BltArrow(a, g_now);
    }
    // Whether the arrow picture of (row, dir) lies with its cell's corner at (x, y).
    static bool ArrowAt(int x, int y, int row, int dir)
    {
        return ov::BackBuffer.Pixel(x + 8, y + 12) == ArrowColor(row, dir) &&
               ov::BackBuffer.Pixel(x + 23, y + 19) == ArrowColor(row, dir);
    }
    static std::string Hit(const char *kind, int index, int x, int y)
    {
        const std::string sep(1, '\xFF');
        return std::string(1, '\x19') + sep + kind + sep + std::to_string(index) + sep + std::to_string(x) + sep +
               std::to_string(y) + '\xED';
    }

    std::vector<std::string> sent;
};

TEST_F(Flight, AnArrowStepsTenPixelsAFrameAndEndsPastItsRange)
{
    ov::PlayerArrowRec &ar = Shoot(1, 1, 3, 5, 2); // range 5, flying right
    int frames = 0;
    for (int offset = 10; ar.InUse; offset += 10) {
        Frame(1);
        ++frames;
        EXPECT_EQ(ar.XOffset, offset);
        EXPECT_TRUE(ArrowAt(3 * 32 + offset, 5 * 32, 1, 2)) << "offset " << offset;
    }
    // It reaches the tile 3 beyond its launch tile, and is drawn there.
    EXPECT_EQ(ar.XOffset, 130);
    EXPECT_EQ(frames, 13);

    Shoot(1, 1, 3, 5, 2);
    Frame(1, 12); // too soon for a step: drawn where it is
    EXPECT_EQ(ov::Player[1].Arrow[1].XOffset, 0);
    EXPECT_TRUE(ArrowAt(3 * 32, 5 * 32, 1, 2));
}

TEST_F(Flight, ShortRangesAndEachDirection)
{
    struct Case {
        int range, dir, frames; // frames flown, the last one drawn
        int dx, dy;             // where the last picture lies, in pixels from the launch tile
    };
    const Case cases[] = {
        {0, 2, 1, 10, 0},  {1, 3, 1, -10, 0}, {2, 0, 4, 0, 40},
        {2, 1, 4, 0, -40}, {5, 1, 13, 0, -130},
    };
    for (const Case &c : cases) {
        ov::Arrow[1].Range = static_cast<uint8_t>(c.range);
        ov::PlayerArrowRec &ar = Shoot(1, 1, 7, 5, c.dir);
        int frames = 0;
        while (ar.InUse && frames < 50) {
            Frame(1);
            ++frames;
        }
        EXPECT_EQ(frames, c.frames) << "range " << c.range << " dir " << c.dir;
        EXPECT_TRUE(ArrowAt(7 * 32 + c.dx, 5 * 32 + c.dy, 1, c.dir)) << "range " << c.range << " dir " << c.dir;
    }
}

TEST_F(Flight, AnArrowOffTheMapIsNotDrawnAndMeetsNoWalls)
{
    ov::Arrow[1].Range = 10;
    ov::Map.Tile(15, 5).Type = ov::TILE_TYPE_BLOCKED;
    ov::PlayerArrowRec &ar = Shoot(1, 1, 16, 5, 2);
    Frame(1);
    EXPECT_TRUE(ar.InUse);
    for (int x = 0; x < 512; x += 4)
        for (int y = 160; y < 192; y += 4)
            ASSERT_EQ(ov::BackBuffer.Pixel(x, y), 0u);
}

TEST_F(Flight, WallsStopArrowsByTheirDirectionDigits)
{
    struct Case {
        const char *name;
        uint8_t type, type2;
        int16_t data2, data2b;
        int dir;
        bool stops;
    };
    const Case cases[] = {
        {"1212 stops up", 15, 0, 1212, 0, 1, true},
        {"1212 stops left", 15, 0, 1212, 0, 3, true},
        {"1212 lets down through", 15, 0, 1212, 0, 0, false},
        {"1212 lets right through", 15, 0, 1212, 0, 2, false},
        {"a short value never blocks past its end", 15, 0, 1, 0, 2, false},
        {"blocked with a second-layer block open", 1, 15, 0, 2222, 2, false},
        {"blocked with a second-layer block shut", 1, 15, 0, 2221, 2, true},
        {"blocked", 1, 0, 0, 0, 0, true},
        {"a sign", 11, 0, 0, 0, 0, true},
        {"blocked on the second layer only", 0, 1, 0, 0, 0, false},
        {"a sign on the second layer only", 0, 11, 0, 0, 0, false},
    };
    for (const Case &c : cases) {
        ov::TileRec &t = ov::Map.Tile(7, 5);
        t.Type = c.type;
        t.Type2 = c.type2;
        t.Data2 = c.data2;
        t.Data2b = c.data2b;
        ov::PlayerArrowRec &ar = Shoot(1, 1, 7, 5, c.dir);
        Frame(1);
        EXPECT_EQ(ar.InUse == 0, c.stops) << c.name;
    }
}

TEST_F(Flight, TheOwnArrowReportsItsHitsAndOthersArrowsSendNothing)
{
    PutPlayer(2, 6, 5, ov::DIR_LEFT, 1);
    PutNpc(3, 1, 8, 2, ov::DIR_DOWN);
    ov::PlayerArrowRec &mine = Shoot(1, 1, 3, 5, 2);
    for (int i = 0; i < 20 && mine.InUse; ++i)
        Frame(1);
    EXPECT_EQ(mine.InUse, 0);
    ASSERT_EQ(sent, std::vector<std::string>{Hit("0", 2, 6, 5)}) << "once, then the arrow is gone";

    sent.clear();
    ov::PlayerArrowRec &up = Shoot(1, 1, 8, 4, 1);
    for (int i = 0; i < 20 && up.InUse; ++i)
        Frame(1);
    EXPECT_EQ(sent, std::vector<std::string>{Hit("1", 3, 8, 2)}) << "a map NPC by its slot";

    sent.clear();
    ov::PlayerArrowRec &theirs = Shoot(2, 1, 5, 5, 3); // player 2 shoots left at the own player
    for (int i = 0; i < 20 && theirs.InUse; ++i)
        Frame(2);
    EXPECT_EQ(theirs.InUse, 0) << "it stops at the own player";
    EXPECT_TRUE(sent.empty()) << "the server judges other players' arrows";
}

TEST_F(Flight, TheShooterIsNeverHitByHisOwnArrow)
{
    ov::Arrow[1].Range = 3;
    ov::PlayerArrowRec &ar = Shoot(1, 1, 2, 5, 2); // launched on the shooter's own tile
    int frames = 0;
    while (ar.InUse && frames < 20) {
        Frame(1);
        ++frames;
    }
    EXPECT_EQ(frames, 7) << "it flies its whole range";
    EXPECT_TRUE(sent.empty());
}

TEST_F(Flight, AfterAHitTheLaterArrowsWaitForTheNextFrame)
{
    PutPlayer(2, 4, 5, ov::DIR_LEFT, 1);
    Shoot(1, 1, 4, 5, 2); // on player 2 at once
    ov::PlayerArrowRec &second = Shoot(1, 2, 9, 8, 2);
    Frame(1);
    EXPECT_EQ(ov::Player[1].Arrow[1].InUse, 0);
    EXPECT_EQ(second.XOffset, 0) << "not moved in the frame of the hit";
    EXPECT_FALSE(ArrowAt(9 * 32, 8 * 32, 1, 2));
    Frame(1);
    EXPECT_EQ(second.XOffset, 10);
}

TEST_F(Flight, ArrowsOfKindsOutsideTheTableOrWithoutADirectionEnd)
{
    ov::PlayerArrowRec &stray = Shoot(1, 1, 3, 5, 2);
    stray.ArrowNum = 99;
    ov::PlayerArrowRec &lost = Shoot(1, 2, 3, 6, 2);
    lost.Dir = 7;
    Frame(1);
    EXPECT_EQ(stray.InUse, 0);
    EXPECT_EQ(lost.InUse, 0);
    EXPECT_NE(Errors().find("Arrow"), std::string::npos) << "the bad kind is reported";
}

// A picture row the server set far beyond the sheet (its pixel row would not
// fit 32 bits) draws nothing, and the flight goes on.
TEST_F(Flight, APictureRowBeyondTheSheetDrawsNothing)
{
    for (int32_t pic : {INT32_MAX, 67108864, -1, 1000}) {
        ov::PlayerArrowRec &ar = Shoot(1, 1, 3, 5, 2);
        ar.ArrowPic = pic;
        Frame(1);
        for (int x = 0; x < 16 * 32; x += 8)
            ASSERT_EQ(ov::BackBuffer.Pixel(x, 5 * 32 + 12), 0u) << pic;
        EXPECT_EQ(ar.InUse, 1) << pic;
    }
}

// ---- Spell animations ---------------------------------------------------------------

class SpellAnim : public Flight {
protected:
    void SetUp() override
    {
        Flight::SetUp();
        ov::SpellRec &s = ov::Spell[2];
        s.SpellAnim = 1;
        s.SpellTime = 50;
        s.SpellDone = 2;
        ov::Player[1].SpellNum = 2;
    }
    static ov::SpellAnimRec &Cast(int caster, int slot, int target, bool npc)
    {
        ov::SpellAnimRec &s = ov::Player[caster].SpellAnim[slot];
        s = {};
        s.Active = 1;
        s.FrameTime = static_cast<int32_t>(g_now);
        s.TargetSlot = target;
        s.TargetIsNpc = npc ? 1 : 0;
        return s;
    }
    void SpellFrame(int a, int ms)
    {
        g_now += ms;
        ov::BackBuffer.Fill(0);
        ov::BltSpell(a, g_now);
    }
    static bool SpellAt(int x, int y, int frame) { return ov::BackBuffer.Pixel(x + 10, y + 10) == SpellColor(frame); }
};

TEST_F(SpellAnim, TwoCyclesOfSixteenFramesAtFiftyMillisecondsEach)
{
    PutPlayer(3, 9, 4, ov::DIR_DOWN, 0);
    ov::Player[3].XOffset = 8;
    ov::SpellAnimRec &s = Cast(1, 1, 3, false);
    std::vector<int> shown;
    int64_t elapsed = 0;
    while (s.Active && elapsed < 5000) {
        SpellFrame(1, 17);
        elapsed += 17;
        if (s.Active) {
            ASSERT_TRUE(SpellAt(9 * 32 + 8, 4 * 32, s.FramePointer)) << "frame " << s.FramePointer;
            if (shown.empty() || shown.back() != s.FramePointer)
                shown.push_back(s.FramePointer);
        }
    }
    // 0..16 then 0..16: frame 16 shows for the one moment the cycle wraps.
    std::vector<int> want;
    for (int cycle = 0; cycle < 2; ++cycle)
        for (int f = 0; f <= 16; ++f)
            want.push_back(f);
    EXPECT_EQ(shown, want);
    EXPECT_NEAR(elapsed, 2 * 16 * 50, 2 * 16 * 17) << "about 2 x 16 x 50 ms";
}

TEST_F(SpellAnim, ShowsOverLivingNpcsAndPlayersOfTheOwnMapOnly)
{
    ov::MapNpcRec &npc = PutNpc(4, 1, 11, 3, ov::DIR_LEFT);
    npc.HP = 10;
    npc.YOffset = -6;
    PutPlayer(5, 2, 9, ov::DIR_DOWN, 0).Map = 2; // on another map
    Cast(1, 1, 4, true);
    Cast(1, 2, 5, false);
    SpellFrame(1, 60);
    EXPECT_TRUE(SpellAt(11 * 32, 3 * 32 - 6, 1));
    EXPECT_FALSE(SpellAt(2 * 32, 9 * 32, 1)) << "a player on another map shows no spell";
    npc.HP = 0;
    SpellFrame(1, 60);
    EXPECT_FALSE(SpellAt(11 * 32, 3 * 32 - 6, 2)) << "a dead NPC shows none";
}

TEST_F(SpellAnim, BadNumbersShowNothingAndAZeroCountEndsAtOnce)
{
    PutPlayer(3, 9, 4, ov::DIR_DOWN, 0);
    ov::SpellAnimRec &s = Cast(1, 1, 3, false);
    for (int spell : {0, 6, -1, 1}) { // outside the table, or with no animation
        ov::Player[1].SpellNum = spell;
        SpellFrame(1, 60);
        EXPECT_EQ(s.FramePointer, 0) << spell;
    }
    ov::Player[1].SpellNum = 2;
    Cast(1, 2, 900, false);
    Cast(1, 3, 15, true);
    SpellFrame(1, 60);
    EXPECT_TRUE(SpellAt(9 * 32, 4 * 32, 1)) << "the good slot still shows";
    ov::Spell[2].SpellDone = 0;
    SpellFrame(1, 60);
    EXPECT_EQ(s.Active, 0);

    // An animation row far beyond the sheet shows nothing and never overflows.
    ov::Spell[2].SpellDone = 2;
    ov::Spell[2].SpellAnim = INT32_MAX;
    ov::SpellAnimRec &far = Cast(1, 1, 3, false);
    SpellFrame(1, 60);
    EXPECT_EQ(far.FramePointer, 1);
    EXPECT_FALSE(SpellAt(9 * 32, 4 * 32, 1));
}

} // namespace
