// Items, NPCs, players, paperdolls, emoticons and HP bars.
#include "render/sprites.h"

#include "core/globals.h"
#include "support/clock_wraps.h"
#include "world_fixture.h"

#include <gtest/gtest.h>

namespace {

using namespace rendertest;

// Places items, NPCs or players in the world globals, calls one draw or step routine and reads the
// back buffer's pixels to see which picture landed where. The buffer starts as 0x101010, a colour
// that differs from keyed black, so an untouched pixel can be told from a wrongly drawn one. Time
// enters through g_now: tests set a stamp a chosen number of milliseconds before it, so both sides
// of a limit are checked without waiting. The draw routines also change the records, for example
// by ending an attack, so the order of calls within a test matters. Paperdolls need other sheets
// and have their own fixture.
class Sprites : public RenderTest {
protected:
    void SetUp() override
    {
        // The base set-up runs first, so the fill lands on a back buffer that already has its
        // size.
        RenderTest::SetUp();
        ov::BackBuffer.Fill(0x101010);
    }
};

// A frame number is sprite * 12 + direction * 3 + step: sprite 2, direction 3, step 1 gives 24 + 9
// + 1 = 34. Four directions of three steps fill the twelve.
TEST(SpriteFile, TwelveFramesASprite)
{
    EXPECT_EQ(ov::GetSpriteFile(2, 3, 1), 34);
    EXPECT_EQ(ov::GetSpriteFile(0, 0, 0), 0);
    EXPECT_EQ(ov::GetSpriteFile(1, 1, 2), 17);
}

TEST_F(Sprites, ItemPicturesComeFromTheirCell)
{
    ov::Item[3].Pic = 6; // column 2, row 1 of four a row
    // The item number comes first and the map position last, so this is item 3 on tile (5, 6).
    ov::MapItem[1] = {3, 1, 0, 5, 6};
    ov::BltItem(1);
    // qRgb sets the top byte to full alpha, while Pixel is compared as plain 24-bit colour, so the
    // mask drops that byte.
    const QRgb gem = qRgb(60 + 6 * 25, 200 - 6 * 20, 80 + 0 * 60) & 0xFFFFFF;
    EXPECT_EQ(ov::BackBuffer.Pixel(5 * 32 + 16, 6 * 32 + 16), gem);
    EXPECT_EQ(ov::BackBuffer.Pixel(5 * 32 + 1, 6 * 32 + 1), 0x101010u); // keyed black
}

TEST_F(Sprites, ItemCellArithmetic)
{
    // With 16 a row, picture 37 lies at (160, 64): a sheet with only that cell lit shows it.
    ov::ItemsPerRow = 16;
    // 512 by 96 pixels hold 16 columns and 3 rows, pictures 0 to 47. Picture 37 is 2 * 16 + 5,
    // hence column 5, row 2; picture 200 would be in row 12, at y 384, below the sheet's end.
    ov::ItemSheet = ov::Surface(512, 96);
    ov::ItemSheet.SetColorKey(0);
    ov::ItemSheet.Fill(QRect(160, 64, 32, 32), 0x00FF00);
    ov::Item[1].Pic = 37;
    ov::MapItem[1] = {1, 1, 0, 0, 0};
    ov::BltItem(1);
    EXPECT_EQ(ov::BackBuffer.Pixel(0, 0), 0x00FF00u);
    // Checking both the first and the last pixel of the tile catches a source cell that is off by
    // a single pixel.
    EXPECT_EQ(ov::BackBuffer.Pixel(31, 31), 0x00FF00u);
    ov::Item[1].Pic = 200; // beyond the sheet: nothing
    ov::BackBuffer.Fill(0x101010);
    ov::BltItem(1);
    EXPECT_EQ(ov::BackBuffer.Pixel(0, 0), 0x101010u);
}

// Standing still gives step 1 facing up or left and 0 facing down or right. While walking down or
// right the step is 1 as long as the offset is below -16, and walking up it is 1 below 16. An
// attack shows step 2 for the first half of the attack time, which is 1000 ms without a weapon.
TEST_F(Sprites, PlayerWalkingAndAttackSteps)
{
    // 600 and 601 both halve to 300 in whole numbers, so the two weapons share the limit: step 2
    // at 299 ms, step 0 at 300 ms.
    ov::Item[2].AttackSpeed = 600;
    ov::Item[3].AttackSpeed = 601;
    struct Case {
        int dir, xOff, yOff, weapon;
        int64_t sinceAttack; // -1: not attacking
        int step;
    };
    const Case cases[] = {
        {ov::DIR_LEFT, 0, 0, 0, -1, 1},  {ov::DIR_RIGHT, 0, 0, 0, -1, 0}, {ov::DIR_UP, 0, 0, 0, -1, 1},
        {ov::DIR_DOWN, 0, 0, 0, -1, 0},  {ov::DIR_DOWN, 0, -32, 0, -1, 1}, {ov::DIR_DOWN, 0, -17, 0, -1, 1},
        {ov::DIR_DOWN, 0, -16, 0, -1, 0}, {ov::DIR_UP, 0, 16, 0, -1, 0},  {ov::DIR_UP, 0, 15, 0, -1, 1},
        {ov::DIR_RIGHT, -17, 0, 0, -1, 1}, {ov::DIR_DOWN, 0, 0, 2, 299, 2}, {ov::DIR_DOWN, 0, 0, 2, 300, 0},
        {ov::DIR_DOWN, 0, 0, 3, 299, 2}, {ov::DIR_DOWN, 0, 0, 3, 300, 0},  {ov::DIR_DOWN, 0, 0, 0, 499, 2},
        {ov::DIR_DOWN, 0, 0, 0, 500, 0},
    };
    for (const Case &c : cases) {
        ov::PlayerRec &p = PutPlayer(1, 3, 3, c.dir, 0);
        p.XOffset = c.xOff;
        p.YOffset = c.yOff;
        p.Weapon = c.weapon;
        p.Attacking = c.sinceAttack >= 0 ? 1 : 0;
        p.AttackTimer = c.sinceAttack >= 0 ? static_cast<int32_t>(g_now - c.sinceAttack) : 0;
        EXPECT_EQ(ov::PlayerStep(1, g_now), c.step) << c.dir << " " << c.xOff << "," << c.yOff << " " << c.sinceAttack;
    }
}

// The attack picture lasts half the attack time, but the Attacking flag lasts all of it: at
// exactly 600 ms it stays, at 601 ms drawing the player clears both flag and timer. So an attack
// ends through BltPlayer, not through time alone.
TEST_F(Sprites, AnAttackEndsAfterTheWeaponsAttackTime)
{
    ov::Item[2].AttackSpeed = 600;
    ov::PlayerRec &p = PutPlayer(1, 3, 3, ov::DIR_DOWN, 0);
    p.Weapon = 2;
    p.Attacking = 1;
    p.AttackTimer = static_cast<int32_t>(g_now - 600);
    ov::BltPlayer(1, 0, g_now);
    EXPECT_EQ(p.Attacking, 1);
    p.AttackTimer = static_cast<int32_t>(g_now - 601);
    ov::BltPlayer(1, 0, g_now);
    EXPECT_EQ(p.Attacking, 0);
    EXPECT_EQ(p.AttackTimer, 0);
}

TEST_F(Sprites, PlayersStandFourPixelsUpAndSlideByTheirOffsets)
{
    // Eight pixels left of column 4 is x 120, and four above row 5 is y 156. An offset of -8 is
    // not below -16, so the frame is step 0.
    PutPlayer(1, 4, 5, ov::DIR_RIGHT, 1).XOffset = -8;
    ov::BltPlayer(1, ov::PLAYER_FORMAT_SINGLE, g_now);
    EXPECT_TRUE(BlockShowsFrame(4 * 32 - 8, 5 * 32 - 4, FixtureFrame(1, ov::DIR_RIGHT, 0)));

    ov::BackBuffer.Fill(0x101010);
    PutPlayer(2, 6, 0, ov::DIR_LEFT, 0); // the top row: drawn at y 0, whole
    ov::BltPlayer(2, ov::PLAYER_FORMAT_SINGLE, g_now);
    EXPECT_TRUE(BlockShowsFrame(6 * 32, 0, FixtureFrame(0, ov::DIR_LEFT, 1)));

    ov::BackBuffer.Fill(0x101010);
    PutPlayer(3, 8, 8, ov::DIR_UP, 0);
    ov::BltPlayer(3, 1, g_now); // a format of neither kind draws nothing
    EXPECT_EQ(ov::BackBuffer.Pixel(8 * 32 + 15, 8 * 32 + 15), 0x101010u);
}

TEST_F(Sprites, ThingsOffTheMapOrBeyondTheSheetsAreSkippedAndReportedOnce)
{
    // The view is 16 tiles wide, columns 0 to 15, so column 16 is the first one outside.
    PutPlayer(1, 16, 3, ov::DIR_DOWN, 0);
    PutPlayer(2, 3, 200, ov::DIR_DOWN, 0);
    PutPlayer(3, 3, 3, ov::DIR_DOWN, 5000); // sprite frames beyond the files
    ov::Npc[1].Sprite = -1;
    PutNpc(1, 1, 3, 3, ov::DIR_DOWN);
    PutNpc(2, 9, 3, 3, ov::DIR_DOWN); // an NPC number beyond the NPC table
    for (int round = 0; round < 3; ++round) {
        for (int i = 1; i <= 3; ++i) {
            ov::BltPlayer(i, 0, g_now);
            ov::BltEmoticon(i, g_now);
            ov::BltPlayerBar(i);
        }
        ov::BltNpc(1, g_now);
        ov::BltNpc(2, g_now);
    }
    const std::string errors = Errors();
    // The "\r" closes the procedure name, so an entry for BltPlayerBar would not count as one for
    // BltPlayer. Nine BltPlayer calls over three bad players must share one entry, which keeps a
    // fault that returns on each frame from filling the file.
    for (const char *procedure : {"Procedure: BltPlayer\r", "Procedure: BltNpc\r"}) {
        const auto first = errors.find(procedure);
        ASSERT_NE(first, std::string::npos) << procedure;
        EXPECT_EQ(errors.find(procedure, first + 1), std::string::npos) << procedure;
    }
}

TEST_F(Sprites, NpcStepsAttackTimeAndTopRow)
{
    ov::Npc[2].Sprite = 1;
    ov::MapNpcRec &m = PutNpc(3, 2, 5, 0, ov::DIR_UP);
    ov::BltNpc(3, g_now);
    EXPECT_TRUE(BlockShowsFrame(5 * 32, 0, FixtureFrame(1, ov::DIR_UP, 1))); // standing up: step 1, at y 0

    struct Case {
        int dir, xOff, yOff;
        int step;
    };
    // NPCs change step at other offsets than players: facing up, 10 still gives step 1 and 11
    // gives 0, while facing down, -9 gives 1 and -8 gives 0.
    for (const Case &c : {Case{ov::DIR_UP, 0, 10, 1}, Case{ov::DIR_UP, 0, 11, 0}, Case{ov::DIR_DOWN, 0, -9, 1},
                          Case{ov::DIR_DOWN, 0, -8, 0}, Case{ov::DIR_LEFT, 10, 0, 1}, Case{ov::DIR_RIGHT, -8, 0, 0}}) {
        m.Dir = static_cast<uint8_t>(c.dir);
        m.XOffset = static_cast<int16_t>(c.xOff);
        m.YOffset = static_cast<int16_t>(c.yOff);
        EXPECT_EQ(ov::NpcStep(3, g_now), c.step) << c.dir << " " << c.xOff << "," << c.yOff;
    }
    // NPCs have no weapon time: step 2 shows up to 499 ms, the flag survives at 1000 ms and is
    // cleared by the draw at 1001 ms.
    m.Attacking = 1;
    m.AttackTimer = static_cast<int32_t>(g_now - 499);
    EXPECT_EQ(ov::NpcStep(3, g_now), 2);
    m.AttackTimer = static_cast<int32_t>(g_now - 1000);
    ov::BltNpc(3, g_now);
    EXPECT_EQ(m.Attacking, 1);
    m.AttackTimer = static_cast<int32_t>(g_now - 1001);
    ov::BltNpc(3, g_now);
    EXPECT_EQ(m.Attacking, 0);
}

TEST_F(Sprites, EmoticonsLastTwoThousandThreeHundredMilliseconds)
{
    ov::PlayerRec &p = PutPlayer(1, 4, 4, ov::DIR_DOWN, 0);
    p.EmoticonNum = 2;
    p.EmoticonFrame = 3;
    // One millisecond under the limit still draws, half a tile right of the player and one tile
    // up. The draw also replaces the stale frame 3 with 0.
    p.EmoticonTime = static_cast<int32_t>(g_now - 2299);
    ov::BltEmoticon(1, g_now);
    EXPECT_EQ(ov::BackBuffer.Pixel(4 * 32 + 16 + 10, 3 * 32 + 10), qRgb(0, 200, 250) & 0xFFFFFF);
    EXPECT_EQ(ov::BackBuffer.Pixel(4 * 32 + 16 + 2, 3 * 32 + 2), 0x101010u); // the sheet's key colour
    EXPECT_EQ(p.EmoticonFrame, 0);
    ov::BackBuffer.Fill(0x101010);
    p.EmoticonTime = static_cast<int32_t>(g_now - 2300);
    ov::BltEmoticon(1, g_now);
    // A fresh stamp with emoticon 0 must draw nothing either; one pixel check at the end covers
    // both this case and the one that ran out.
    p.EmoticonTime = static_cast<int32_t>(g_now);
    p.EmoticonNum = 0;
    ov::BltEmoticon(1, g_now);
    EXPECT_EQ(ov::BackBuffer.Pixel(4 * 32 + 16 + 10, 3 * 32 + 10), 0x101010u);
}

// Emoticons and attack frames last as long when the clock has run past the
// stamps' wraps, and a stamp of 0 (never set) never reads as fresh.
TEST_F(Sprites, EmoticonsAndAttacksLastAsLongPastTheClocksWraps)
{
    ov::Item[2].AttackSpeed = 600;
    ov::Npc[2].Sprite = 1;
    for (const int64_t base : ovtest::kClocksAroundWraps) {
        SCOPED_TRACE(base);
        g_now = base;
        ov::PlayerRec &p = PutPlayer(1, 4, 4, ov::DIR_DOWN, 0);
        // Clears the buffer, draws emoticon 2 at the given age and tells whether its pixel
        // changed. StampOf turns the 64-bit clock into the narrower stamp the record keeps, so the
        // age has to survive a wrap.
        const auto emoticonAt = [&](int64_t since) {
            ov::BackBuffer.Fill(0x101010);
            p.EmoticonNum = 2;
            p.EmoticonTime = ov::StampOf(g_now - since);
            ov::BltEmoticon(1, g_now);
            return ov::BackBuffer.Pixel(4 * 32 + 16 + 10, 3 * 32 + 10) != 0x101010u;
        };
        EXPECT_TRUE(emoticonAt(0));
        EXPECT_TRUE(emoticonAt(2299));
        EXPECT_FALSE(emoticonAt(2300));
        // Thirty days are 2,592,000,000 ms, more than a signed 32-bit number holds. A difference
        // kept in such a number would turn negative and could pass for a fresh stamp.
        EXPECT_FALSE(emoticonAt(int64_t{1000} * 3600 * 24 * 30)); // a month old
        // The number is still 2 and the last call left the buffer blank, so a changed pixel here
        // could come only from taking stamp 0 as a real time.
        p.EmoticonTime = 0;
        ov::BltEmoticon(1, g_now);
        EXPECT_EQ(ov::BackBuffer.Pixel(4 * 32 + 16 + 10, 3 * 32 + 10), 0x101010u);

        p.Weapon = 2;
        p.Attacking = 1;
        p.AttackTimer = ov::StampOf(g_now - 299);
        EXPECT_EQ(ov::PlayerStep(1, g_now), ov::STEP_ATTACK);
        p.AttackTimer = ov::StampOf(g_now - 600);
        ov::BltPlayer(1, 0, g_now);
        EXPECT_EQ(p.Attacking, 1);
        p.AttackTimer = ov::StampOf(g_now - 601);
        ov::BltPlayer(1, 0, g_now);
        EXPECT_EQ(p.Attacking, 0);

        ov::MapNpcRec &m = PutNpc(3, 2, 5, 5, ov::DIR_UP);
        m.Attacking = 1;
        m.AttackTimer = ov::StampOf(g_now - 499);
        EXPECT_EQ(ov::NpcStep(3, g_now), ov::STEP_ATTACK);
        m.AttackTimer = ov::StampOf(g_now - 1000);
        ov::BltNpc(3, g_now);
        EXPECT_EQ(m.Attacking, 1);
        m.AttackTimer = ov::StampOf(g_now - 1001);
        ov::BltNpc(3, g_now);
        EXPECT_EQ(m.Attacking, 0);
    }
}

TEST_F(Sprites, HpBarsUnderTheSpriteOrSmallOverTheHead)
{
    ov::PlayerRec &p = PutPlayer(1, 4, 4, ov::DIR_DOWN, 0);
    // Half of 100 HP. The wide bar spans 32 pixels, so 16 are green (x + 0 to 15) and the rest
    // red, on rows 33 to 35 below the sprite's top.
    p.HP = 50;
    const int x = 128, y = 128;
    ov::HPFormat = "0";
    ov::BltPlayerBar(1);
    EXPECT_EQ(ov::BackBuffer.Pixel(x + 15, y + 33), 0x00FF00u);
    EXPECT_EQ(ov::BackBuffer.Pixel(x + 16, y + 33), 0xFF0000u);
    EXPECT_EQ(ov::BackBuffer.Pixel(x + 31, y + 35), 0xFF0000u);
    EXPECT_EQ(ov::BackBuffer.Pixel(x + 31, y + 36), 0x101010u);

    ov::BackBuffer.Fill(0x101010);
    // The small bar is 16 pixels wide from x + 7 to x + 22. Half of it is 8, so green ends at x +
    // 14 and red begins at x + 15.
    ov::HPFormat = "1";
    ov::BltPlayerBar(1);
    EXPECT_EQ(ov::BackBuffer.Pixel(x + 14, y - 9), 0x00FF00u);
    EXPECT_EQ(ov::BackBuffer.Pixel(x + 15, y - 9), 0xFF0000u);
    EXPECT_EQ(ov::BackBuffer.Pixel(x + 22, y - 6), 0xFF0000u);
    EXPECT_EQ(ov::BackBuffer.Pixel(x + 6, y - 9), 0x101010u);

    ov::BackBuffer.Fill(0x101010);
    // A maximum of 0 gives no share to compute, so the green part is left out and nothing may be
    // divided by it.
    p.MaxHP = 0; // the red box only
    ov::BltPlayerBar(1);
    EXPECT_EQ(ov::BackBuffer.Pixel(x + 7, y - 9), 0xFF0000u);
    ov::HPFormat = "wide"; // not a number: no bar
    p.MaxHP = 100;
    ov::BackBuffer.Fill(0x101010);
    ov::BltPlayerBar(1);
    EXPECT_EQ(ov::BackBuffer.Pixel(x + 7, y + 33), 0x101010u);
    EXPECT_EQ(ov::BackBuffer.Pixel(x + 7, y - 9), 0x101010u);
    // HPFormat is a global, so it is set back to a valid format after the bad text.
    ov::HPFormat = "0";
}

// Format 2 makes the base set-up load the head, body and leg sheets, which stay empty in the other
// format.
class Paperdolls : public RenderTest {
    int PlayerFormat() const override { return 2; }
};

TEST_F(Paperdolls, PartsInTwoPassesWithTheHeadCutAtTheTop)
{
    ov::BackBuffer.Fill(0x101010);
    ov::PlayerRec &p = PutPlayer(1, 3, 0, ov::DIR_LEFT, 0); // top row, standing: step 1, column 7
    ov::BltPlayer(1, ov::PLAYER_FORMAT_PAPERDOLL, g_now);
    EXPECT_EQ(p.Head, 2);
    // Direction left is 2, with three columns to a direction, plus step 1: column 7.
    const int col = 2 * 3 + 1;
    // Sprite pass: lower halves of head 2, body 2 and legs 1, drawn on the tile (no lift).
    EXPECT_EQ(ov::BackBuffer.Pixel(3 * 32 + 10, 10), ov::LegSheet.Pixel(col * 32 + 10, 64 + 32 + 10));
    ov::BltPlayerHead(1, g_now);
    EXPECT_EQ(p.Head, 3);
    // Head pass: above the top edge, so rows 224 to 255 of head part 3 at y 0.
    EXPECT_EQ(ov::BackBuffer.Pixel(3 * 32 + 10, 10), ov::HeadSheet.Pixel(col * 32 + 10, 224 + 10));

    ov::BackBuffer.Fill(0x101010);
    // Away from the top edge the head pass fills the tile above the player with the upper half of
    // part 3, starting at sheet row 192. Facing right and standing is column 3 * 3 + 0 = 9.
    PutPlayer(2, 6, 5, ov::DIR_RIGHT, 0);
    ov::BltPlayerHead(2, g_now);
    EXPECT_EQ(ov::BackBuffer.Pixel(6 * 32 + 10, 4 * 32 + 10), ov::HeadSheet.Pixel(9 * 32 + 10, 192 + 10));
}

} // namespace
