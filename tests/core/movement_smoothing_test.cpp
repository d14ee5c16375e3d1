// Movement smoothing: the offset still to go by time, the end of a step, and
// the steps that cannot slide.
#include "core/movement_smoothing.h"
#include "core/tables.h"
#include "support/app_folder.h"

#include <gtest/gtest.h>

#include <climits>

namespace {

class Smoothing : public ::testing::Test {
protected:
    void SetUp() override
    {
        ov::Player[3] = ov::PlayerRec{};
        ov::MapNpc[2] = ov::MapNpcRec{};
    }
    // Player 3 starts a step in `dir` at tick `start`, as the move handlers do.
    ov::PlayerRec &Step(int dir, int moving, int32_t start)
    {
        ov::PlayerRec &p = ov::Player[3];
        p.Dir = static_cast<uint8_t>(dir);
        p.Moving = static_cast<uint8_t>(moving);
        p.MoveTick = start;
        p.XOffset = dir == ov::DIR_LEFT ? 32 : dir == ov::DIR_RIGHT ? -32 : 0;
        p.YOffset = dir == ov::DIR_UP ? 32 : dir == ov::DIR_DOWN ? -32 : 0;
        return p;
    }
    ovtest::AppFolder app;
};

TEST_F(Smoothing, OffsetShrinksByTimeAndRoundsDown)
{
    struct Case {
        int moving;
        int64_t elapsed;
        int16_t offset;
    };
    const Case cases[] = {
        {1, 0, 32},  {1, 1, 31},  {1, 100, 24}, {1, 200, 16}, {1, 399, 0},  {1, 400, 0}, {1, 401, -1},
        {2, 0, 32},  {2, 100, 16}, {2, 199, 0}, {2, 200, 0},  {2, 201, -1}, {0, 100, 0}, {3, 100, 0},
    };
    for (const Case &c : cases) {
        Step(ov::DIR_UP, c.moving, 5000);
        EXPECT_EQ(ov::GetPlayerMoveOffset(3, 5000 + c.elapsed), c.offset) << c.moving << " " << c.elapsed;
    }
    // Far beyond the step the answer stays within its width.
    Step(ov::DIR_UP, 1, 5000);
    EXPECT_EQ(ov::GetPlayerMoveOffset(3, 5000 + 2'000'000'000LL), SHRT_MIN);
}

TEST_F(Smoothing, WalkingTakes400MsRunning200MsInEveryDirection)
{
    struct Case {
        int dir;
        int32_t ov::PlayerRec::*offset;
        int sign; // the offset's sign while the step runs
    };
    const Case cases[] = {{ov::DIR_UP, &ov::PlayerRec::YOffset, 1},
                          {ov::DIR_DOWN, &ov::PlayerRec::YOffset, -1},
                          {ov::DIR_LEFT, &ov::PlayerRec::XOffset, 1},
                          {ov::DIR_RIGHT, &ov::PlayerRec::XOffset, -1}};
    for (const Case &c : cases) {
        for (int moving : {1, 2}) {
            const int64_t stepMs = moving == 1 ? 400 : 200;
            ov::PlayerRec &p = Step(c.dir, moving, 1000);
            ov::ProcessPlayerMovement(3, 1000 + stepMs / 2);
            EXPECT_EQ(p.*c.offset, c.sign * 16) << c.dir << " " << moving;
            EXPECT_EQ(p.Moving, moving);
            // The last pixel: the step ends once the offset rounds down to 0.
            const int64_t lastPixel = moving == 1 ? 387 : 193;
            ov::ProcessPlayerMovement(3, 1000 + lastPixel);
            EXPECT_EQ(p.*c.offset, c.sign) << c.dir << " " << moving;
            EXPECT_EQ(p.Moving, moving);
            ov::ProcessPlayerMovement(3, 1000 + lastPixel + 1);
            EXPECT_EQ(p.Moving, 0) << c.dir << " " << moving;
            EXPECT_EQ(p.XOffset, 0);
            EXPECT_EQ(p.YOffset, 0);
        }
    }
}

TEST_F(Smoothing, AStepThatCannotSlideEndsAndALongPauseEndsAtOnce)
{
    ov::PlayerRec &p = Step(7, 1, 1000); // no such direction
    p.XOffset = 5;
    ov::ProcessPlayerMovement(3, 1100);
    EXPECT_EQ(p.Moving, 0);
    EXPECT_EQ(p.XOffset, 0);

    Step(ov::DIR_DOWN, 2, 1000);
    ov::ProcessPlayerMovement(3, 1000 + 86'400'000); // a day minimised
    EXPECT_EQ(p.Moving, 0);
    EXPECT_EQ(p.YOffset, 0);

    // A standing player is left alone, offsets and all.
    p.XOffset = 9;
    ov::ProcessPlayerMovement(3, 5000);
    EXPECT_EQ(p.XOffset, 9);
}

TEST_F(Smoothing, AStepAcrossTheWrapOfTheStoredTickStillSlides)
{
    const int64_t start = int64_t{INT32_MAX} - 50;
    ov::PlayerRec &p = Step(ov::DIR_LEFT, 1, static_cast<int32_t>(start));
    ov::ProcessPlayerMovement(3, start + 200); // past 2^31
    EXPECT_EQ(p.XOffset, 16);
    EXPECT_EQ(p.Moving, 1);
}

TEST_F(Smoothing, NpcsSlideByTheirOwnTimer)
{
    ov::MapNpcRec &n = ov::MapNpc[2];
    n.Dir = ov::DIR_RIGHT;
    n.Moving = 1;
    n.MoveTimer = 2000;
    n.XOffset = -32;
    EXPECT_EQ(ov::GetNpcMoveOffset(2, 2100), 24);
    ov::ProcessNpcMovement(2, 2100);
    EXPECT_EQ(n.XOffset, -24);
    ov::ProcessNpcMovement(2, 2400);
    EXPECT_EQ(n.Moving, 0);
    EXPECT_EQ(n.XOffset, 0);

    n.Dir = 9;
    n.Moving = 2;
    n.YOffset = 32;
    ov::ProcessNpcMovement(2, 2500);
    EXPECT_EQ(n.Moving, 0);
    EXPECT_EQ(n.YOffset, 0);
}

} // namespace
