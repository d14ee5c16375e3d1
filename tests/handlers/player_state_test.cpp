// Players' and NPCs' state from the server, fed through the connection:
// moves, turns, corrections, attacks, stuns, emoticons, arrows, spell
// animations, targets, NPC steps and spawns, and out-of-range numbers.
#include "core/globals.h"
#include "core/input_flags.h"
#include "core/player_accessors.h"
#include "core/tables.h"
#include "gameplay/frm_ov.h"
#include "gameplay/movement.h"
#include "handlers/slot_check.h"
#include "platform/tick.h"
#include "support/clock_wraps.h"
#include "support/game_session.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

using Strings = std::vector<std::string>;

// Makes the one-byte code that opens a packet. Code(176) is the same byte as the \xB0 written out
// in the recorded stream further down.
std::string Code(int c)
{
    return std::string(1, static_cast<char>(c));
}

// PlayerData for a slot: name, sprite, map, x, y, dir, access, pk, guild, rank, tag, HP, max HP.
Strings PlayerData(const std::string &slot, const std::string &name, const std::string &x, const std::string &y,
                   const std::string &hp = "40", const std::string &maxHp = "50")
{
    // Sprite 3, map 1, direction 1 and the guild are fixed. Only the slot, name, tile and hit
    // points vary, the last two fields being current and maximum.
    return {slot, name, "3", "1", x, y, "1", "0", "0", "Knights", "2", "KN", hp, maxHp};
}

// Each test gets its own session, whose now is the clock the handlers stamp with and whose app
// folder holds the error log. The player, NPC and spell tables are globals outside it, so tests
// that resize a table empty it again.
class State : public ::testing::Test {
protected:
    // Counts the log entries whose procedure starts with the given name. The search resumes one
    // character after the last hit, so the same entry is not found twice.
    size_t ErrorCount(const std::string &procedure)
    {
        const std::string log = game.app.Read("Errors.txt");
        size_t n = 0;
        for (size_t at = log.find("Procedure: " + procedure); at != std::string::npos;
             at = log.find("Procedure: " + procedure, at + 1))
            ++n;
        return n;
    }
    ovtest::GameSession game;
};

TEST_F(State, PlayerDataDescribesAPlayerInFull)
{
    ASSERT_TRUE(game.Feed(Code(176), PlayerData("4", "A name of twenty-five chars", "7", "8")));
    // Names are cut to their first 20 characters.
    EXPECT_EQ(ov::GetPlayerName(4), "A name of twenty-fiv");
    EXPECT_EQ(ov::GetPlayerSprite(4), 3);
    EXPECT_EQ(ov::GetPlayerX(4), 7);
    EXPECT_EQ(ov::GetPlayerY(4), 8);
    EXPECT_EQ(ov::GetPlayerDir(4), 1);
    EXPECT_EQ(ov::GetPlayerGuild(4), "Knights");
    // The tag has a fixed length of seven, so two letters are followed by five spaces.
    EXPECT_EQ(ov::Player[4].GuildTag.Raw(), "KN     ");
    EXPECT_EQ(ov::GetPlayerHP(4), 40); // the maximum is stored first
    EXPECT_EQ(ov::GetPlayerMaxHP(4), 50);

    // A slide is left half done here to show that a full description of the player ends it.
    ov::Player[4].Moving = 1;
    ov::Player[4].XOffset = 12;
    ASSERT_TRUE(game.Feed(Code(176), PlayerData("4", "Ann", "7", "8", "60", "50")));
    // Current hit points are capped at the maximum: 60 of 50 is stored as 50. This is why the
    // maximum has to be in place first.
    EXPECT_EQ(ov::GetPlayerHP(4), 50);
    EXPECT_EQ(ov::Player[4].Moving, 0);
    EXPECT_EQ(ov::Player[4].XOffset, 0);
}

TEST_F(State, PlayerDataForTheOwnSlotStopsAHeldKey)
{
    // Slot 5 is somebody else, so the held key survives that packet. Slot 1 is the player's own,
    // and its data releases the key.
    ov::DirUp = true;
    ASSERT_TRUE(game.Feed(Code(176), PlayerData("5", "Bob", "1", "1")));
    EXPECT_TRUE(ov::DirUp);
    ASSERT_TRUE(game.Feed(Code(176), PlayerData("1", "Me", "2", "3")));
    EXPECT_FALSE(ov::IsMoveKeyDown());
    EXPECT_EQ(ov::GetPlayerX(1), 2);
}

TEST_F(State, AnotherPlayersStepSlidesFromTheOldTile)
{
    struct Case {
        const char *dir;
        int xOffset, yOffset;
        bool timed;
    };
    // The offset is where the sprite starts, in pixels from the new tile, and comes from the
    // direction alone. A step in direction 0 starts 32 pixels below and slides up to zero.
    // Direction 4 is none of the four, so the tile is stored without an offset or a new time
    // stamp.
    const Case cases[] = {{"0", 0, 32, true}, {"1", 0, -32, true}, {"2", 32, 0, true}, {"3", -32, 0, true},
                          {"4", 0, 0, false}};
    ASSERT_TRUE(game.Feed(Code(176), PlayerData("6", "Walker", "5", "5")));
    for (const Case &c : cases) {
        SCOPED_TRACE(c.dir);
        // The 7 is a marker: it is still there afterwards only if the packet did not stamp the
        // step.
        ov::Player[6].MoveTick = 7;
        game.now += 10;
        ASSERT_TRUE(game.Feed(Code(12), {"6", "4", "9", c.dir, "2"}));
        EXPECT_EQ(ov::GetPlayerX(6), 4);
        EXPECT_EQ(ov::GetPlayerY(6), 9);
        EXPECT_EQ(ov::Player[6].Moving, 2);
        EXPECT_EQ(ov::Player[6].XOffset, c.xOffset);
        EXPECT_EQ(ov::Player[6].YOffset, c.yOffset);
        EXPECT_EQ(ov::Player[6].MoveTick, c.timed ? game.now : 7);
    }
    // A negative tile is stored as its size; a turn ends the slide at once.
    ASSERT_TRUE(game.Feed(Code(12), {"6", "-3", "2", "0", "1"}));
    EXPECT_EQ(ov::GetPlayerX(6), 3);
    ASSERT_TRUE(game.Feed(Code(13), {"6", "2"}));
    EXPECT_EQ(ov::GetPlayerDir(6), 2);
    EXPECT_EQ(ov::Player[6].Moving, 0);
    EXPECT_EQ(ov::Player[6].YOffset, 0);
}

TEST_F(State, OutOfRangeNumbersAreReportedOnceAndIgnored)
{
    // Some of the packets name the valid slot 1 together with a bad tile, so an unchanged record
    // shows that nothing is stored from a packet that is refused in part.
    const ov::PlayerRec before = ov::Player[1];
    // Player slots, tiles off the map, NPC slots, inventory and bank slots.
    const std::vector<std::pair<std::string, Strings>> packets = {
        {Code(12), {"501", "1", "1", "0", "1"}},  {Code(12), {"0", "1", "1", "0", "1"}},
        {Code(12), {"1", "20", "1", "0", "1"}},   {Code(12), {"1", "1", "12", "0", "1"}},
        {Code(13), {"900", "1"}},                 {Code(176), PlayerData("700", "X", "1", "1")},
        {Code(176), PlayerData("1", "Me", "1", "30")}, {Code(179), {"16", "0"}},
        {Code(177), {"15", "1", "1", "0", "1"}},  {Code(198), {"0"}},
        {Code(166), {"101", "5", "1", "0"}},      {Code(220), {"46", "5", "1", "0"}},
        {Code(15), {"-2"}},
    };
    // Everything is sent twice, so the counts below also show that a repeat adds no report.
    for (int round = 0; round < 2; ++round)
        for (const auto &[code, fields] : packets)
            ASSERT_TRUE(game.Feed(code, fields));
    EXPECT_EQ(ov::Player[1], before);
    // Four bad moves give three reports, because slots 501 and 0 are the same kind of error.
    EXPECT_EQ(ErrorCount("Data_PlayerMove"), 3u); // once each: player slot, tile x, tile y
    // The slot is reported again here although a move has already reported one: a kind is the
    // procedure together with the name of the value.
    EXPECT_EQ(ErrorCount("Data_PlayerDir"), 1u);
    // One for slot 700 and one for row 30.
    EXPECT_EQ(ErrorCount("Data_PlayerData"), 2u);
    EXPECT_EQ(ErrorCount("Data_NpcMove"), 1u);
    EXPECT_EQ(ErrorCount("Data_PlayerInvU"), 1u);
    EXPECT_EQ(ErrorCount("Data_PlayerBankU"), 1u);
}

// A kind is known by its names, not by where they lie: new names in the same
// memory are a new kind, and forgotten kinds are reported again.
TEST_F(State, AKindIsKnownByItsNamesNotTheirMemory)
{
    std::string procedure = "Data_ProcA";
    const char *const where = procedure.data();
    // Both 0 and 9 lie outside 1 to 5 and are refused, but they share one kind, so the log gets a
    // single entry for them.
    EXPECT_FALSE(ov::InRange(procedure, "slot", 0, 1, 5));
    EXPECT_FALSE(ov::InRange(procedure, "slot", 9, 1, 5));
    // The new name has the same length, so the string can keep its buffer. If the buffer moved,
    // the test would prove nothing, hence the check of the address.
    procedure.replace(0, procedure.size(), "Data_ProcB");
    ASSERT_EQ(procedure.data(), where);
    EXPECT_FALSE(ov::InRange(procedure, "slot", 0, 1, 5));
    EXPECT_EQ(ErrorCount("Data_ProcA"), 1u);
    EXPECT_EQ(ErrorCount("Data_ProcB"), 1u);
    ov::ForgetSlotReports();
    EXPECT_FALSE(ov::InRange(procedure, "slot", 0, 1, 5));
    EXPECT_EQ(ErrorCount("Data_ProcB"), 2u);
}

TEST_F(State, OwnPositionCorrectionKeepsTheFacing)
{
    ov::SetPlayerDir(1, 3);
    ov::Player[1].Moving = 1;
    ov::Player[1].YOffset = -20;
    // The packet carries only a column and a row. The row -2 is stored as its size, 2, and the
    // facing set above has to survive.
    ASSERT_TRUE(game.Feed(Code(179), {"9", "-2"}));
    EXPECT_EQ(ov::GetPlayerX(1), 9);
    EXPECT_EQ(ov::GetPlayerY(1), 2);
    EXPECT_EQ(ov::GetPlayerDir(1), 3);
    EXPECT_EQ(ov::Player[1].Moving, 0);
    EXPECT_EQ(ov::Player[1].YOffset, 0);
}

TEST_F(State, AttacksEmoticonsAndStuns)
{
    ASSERT_TRUE(game.Feed(Code(15), {"8"}));
    EXPECT_EQ(ov::Player[8].Attacking, 1);
    EXPECT_EQ(ov::Player[8].AttackTimer, game.now);
    ASSERT_TRUE(game.Feed(Code(108), {"8", "4"}));
    EXPECT_EQ(ov::Player[8].EmoticonNum, 4);
    EXPECT_EQ(ov::Player[8].EmoticonTime, game.now);

    // A stun of zero length ends at the present moment.
    ASSERT_TRUE(game.Feed("playerstun", {"0"}));
    EXPECT_EQ(ov::Player[1].StunUntil, game.now);
    ASSERT_TRUE(game.Feed("playerstun", {"5000"}));
    game.now += 100;
    // The new stun replaces the old one even though it ends sooner: the first ran to 5000 after
    // its start, this one ends 1600 after that same start.
    ASSERT_TRUE(game.Feed("playerstun", {"1500.5"}));
    EXPECT_EQ(ov::Player[1].StunUntil, game.now + 1500); // the later stun holds; halves to even
    // A length far beyond 32 bits leaves the running stun as it was.
    ASSERT_TRUE(game.Feed("playerstun", {"1e12"}));
    EXPECT_EQ(ov::Player[1].StunUntil, game.now + 1500);
}

// A stun ends on time past the stamps' wraps, however near the end of the
// 32-bit range it was set.
TEST_F(State, StunsEndOnTimePastTheClocksWraps)
{
    for (const int64_t base : ovtest::kClocksAroundWraps) {
        SCOPED_TRACE(base);
        game.now = base;
        ASSERT_TRUE(game.Feed("playerstun", {"1500"}));
        // The end is compared as a stamp because base + 1500 may lie past the point where the
        // 32-bit stamps wrap.
        EXPECT_EQ(ov::Player[1].StunUntil, ov::StampOf(base + 1500));
        ov::DirUp = true;
        // The last stunned moment is 1499 after the start. At exactly 1500 the player can move
        // again.
        game.now = base + 1499;
        EXPECT_FALSE(ov::CanMove());
        game.now = base + 1500;
        EXPECT_TRUE(ov::CanMove());
    }
    EXPECT_EQ(ErrorCount("HandleData"), 0u);
}

// Emoticon numbers below 1 show nothing and are kept; one whose row would lie
// past 32-bit pixel offsets is reported and changes nothing.
TEST_F(State, EmoticonNumbersAtTheEdges)
{
    // The largest number accepted fits rows of 32 pixels counted from 1: row 67108864 starts at
    // 67108863 * 32 = 2147483616. The next would start at 2147483648, one past the largest signed
    // 32-bit value.
    for (const char *n : {"0", "-1", "-2147483648", "67108864"}) {
        ASSERT_TRUE(game.Feed(Code(108), {"8", n}));
        // Comparing the text shows that the number is kept exactly, sign included.
        EXPECT_EQ(std::to_string(ov::Player[8].EmoticonNum), n);
    }
    EXPECT_EQ(ErrorCount("HandleData"), 0u);
    ASSERT_TRUE(game.Feed(Code(108), {"8", "67108865"}));
    ASSERT_TRUE(game.Feed(Code(108), {"8", "2147483647"}));
    EXPECT_EQ(ov::Player[8].EmoticonNum, 67108864);
    EXPECT_EQ(ErrorCount("HandleData"), 1u); // reported once
}

TEST_F(State, ArrowsStartBesideTheShooter)
{
    ov::MAX_ARROWS = 3;
    ov::Arrow.Recreate(1, 3);
    ov::Arrow[2].Pic = 6;
    ov::SetPlayerName(8, "Archer");
    ov::SetPlayerX(8, 4);
    // Row 11 is the last on the map, so the shot in direction 1 starts at row 12, off the map, and
    // is still put in use.
    ov::SetPlayerY(8, 11);
    struct Case {
        const char *dir;
        int x, y, flight;
        bool inUse;
    };
    // The arrow's own direction is numbered differently from the player's: 1 becomes 0, 0 becomes
    // 1, 3 becomes 2 and 2 becomes 3. Direction 7 starts no arrow.
    const Case cases[] = {{"1", 4, 12, 0, true}, {"0", 4, 10, 1, true}, {"3", 5, 11, 2, true},
                          {"2", 3, 11, 3, true}, {"7", 4, 11, 0, false}};
    for (const Case &c : cases) {
        SCOPED_TRACE(c.dir);
        // Emptying the places makes every shot land in the first one, which is the one examined.
        for (ov::PlayerArrowRec &a : ov::Player[8].Arrow)
            a = {};
        ASSERT_TRUE(game.Feed(Code(84), {"8", "2", c.dir}));
        const ov::PlayerArrowRec &a = ov::Player[8].Arrow[1];
        EXPECT_EQ(a.InUse, c.inUse ? 1 : 0);
        if (!c.inUse)
            continue;
        EXPECT_EQ(a.X, c.x);
        EXPECT_EQ(a.Y, c.y);
        EXPECT_EQ(a.Dir, c.flight);
        EXPECT_EQ(a.ArrowPic, 6);
    }
    // All slots in use: nothing changes. An unknown kind: ignored.
    for (ov::PlayerArrowRec &a : ov::Player[8].Arrow)
        a.InUse = 1;
    const ov::PlayerRec before = ov::Player[8];
    ASSERT_TRUE(game.Feed(Code(84), {"8", "2", "0"}));
    ASSERT_TRUE(game.Feed(Code(84), {"8", "9", "0"}));
    EXPECT_EQ(ov::Player[8], before);
    // The arrow table and its limit are shared with other tests, so both go back to empty.
    ov::Arrow.Recreate(1, 0);
    ov::MAX_ARROWS = 0;
}

TEST_F(State, ArrowKindsKeepTheirNamePictureAndRange)
{
    ov::Arrow.Recreate(1, 3);
    ASSERT_TRUE(game.Feed(Code(190), {"2", "  Steel Bolt", "3", "9"}));
    // Leading spaces belong to the name and are not trimmed.
    EXPECT_EQ(ov::Arrow[2].Name, "  Steel Bolt");
    EXPECT_EQ(ov::Arrow[2].Pic, 3);
    EXPECT_EQ(ov::Arrow[2].Range, 9);
    // Outside the table, or a range past a byte: nothing stored.
    const auto before = ov::Arrow;
    ASSERT_TRUE(game.Feed(Code(190), {"4", "Lost", "1", "5"}));
    // The range is the last field, yet the name and picture before it must not be stored either.
    // The comparison of the whole table covers this.
    ASSERT_TRUE(game.Feed(Code(190), {"1", "Long", "1", "256"}));
    EXPECT_TRUE(ov::Arrow == before);
    ov::Arrow.Recreate(1, 0);
}

TEST_F(State, SpellAnimationsTakeAFreePlaceAndAlwaysUpdateTheSpell)
{
    ov::MAX_SPELLS = 5;
    ov::Spell.Recreate(1, 5);
    // The fields are the spell, its animation, two timing values, the caster, whether the target
    // is an NPC, and the target's slot.
    ASSERT_TRUE(game.Feed(Code(191), {"3", "7", "50", "2", "9", "1", "4"}));
    EXPECT_EQ(ov::Spell[3].SpellAnim, 7);
    EXPECT_EQ(ov::Player[9].SpellNum, 3);
    EXPECT_EQ(ov::Player[9].SpellAnim[1].Active, 1);
    EXPECT_EQ(ov::Player[9].SpellAnim[1].TargetSlot, 4);
    EXPECT_EQ(ov::Player[9].SpellAnim[1].TargetIsNpc, 1);

    // With every place taken, the next cast finds no room. Spell 4 and the caster's SpellNum are
    // still updated, while the first place keeps its old target 4 instead of 2.
    for (ov::SpellAnimRec &a : ov::Player[9].SpellAnim)
        a.Active = 1;
    ASSERT_TRUE(game.Feed(Code(191), {"4", "8", "60", "3", "9", "0", "2"}));
    EXPECT_EQ(ov::Spell[4].SpellTime, 60);
    EXPECT_EQ(ov::Player[9].SpellNum, 4);
    EXPECT_EQ(ov::Player[9].SpellAnim[1].TargetSlot, 4);
    ov::Spell.Recreate(1, 0);
    ov::MAX_SPELLS = 0;
}

TEST_F(State, TargetedPlayerKeepsHitPointsAsSent)
{
    ASSERT_TRUE(game.Feed(Code(239), {"12", "80", "60"}));
    EXPECT_EQ(ov::Player[1].TargetIndex, 12);
    // There is no cap here, unlike in the full player data: 80 of 60 stays 80.
    EXPECT_EQ(ov::Player[12].HP, 80);
    EXPECT_EQ(ov::Player[12].MaxHP, 60);
    // Index 0 clears the target.
    ASSERT_TRUE(game.Feed(Code(239), {"0", "0", "0"}));
    EXPECT_EQ(ov::Player[1].TargetIndex, 0);
}

TEST_F(State, NpcStepsTurnsAttacksSpawnsAndDeaths)
{
    ASSERT_TRUE(game.Feed(Code(197), {"3", "12", "6", "7", "1"}));
    EXPECT_EQ(ov::MapNpc[3].Num, 12);
    EXPECT_EQ(ov::MapNpc[3].X, 6);

    ov::MapNpc[3].MoveTimer = 5;
    // Direction 2 starts the NPC one tile to the right of its new column, 32 pixels, by the same
    // rule as for players.
    ASSERT_TRUE(game.Feed(Code(177), {"3", "5", "7", "2", "1"}));
    EXPECT_EQ(ov::MapNpc[3].X, 5);
    EXPECT_EQ(ov::MapNpc[3].XOffset, 32);
    EXPECT_EQ(ov::MapNpc[3].YOffset, 0);
    EXPECT_EQ(ov::MapNpc[3].Moving, 1);
    EXPECT_EQ(ov::MapNpc[3].MoveTimer, game.now);
    game.now += 50;
    // Direction 7 stores the tile but neither slides nor stamps, so the timer still shows the step
    // made 50 ticks earlier.
    ASSERT_TRUE(game.Feed(Code(177), {"3", "5", "8", "7", "1"}));
    EXPECT_EQ(ov::MapNpc[3].Y, 8);
    EXPECT_EQ(ov::MapNpc[3].XOffset, 0);
    EXPECT_EQ(ov::MapNpc[3].MoveTimer, game.now - 50);

    // 258 is 256 + 2, so the direction becomes 2.
    ASSERT_TRUE(game.Feed(Code(178), {"3", "258"})); // the low byte
    EXPECT_EQ(ov::MapNpc[3].Dir, 2);
    EXPECT_EQ(ov::MapNpc[3].Moving, 0);
    ASSERT_TRUE(game.Feed(Code(180), {"3"}));
    EXPECT_EQ(ov::MapNpc[3].Attacking, 1);

    ASSERT_TRUE(game.Feed(Code(198), {"3"}));
    EXPECT_EQ(ov::MapNpc[3].Num, 0);
    // A death only has to empty the slot's number; a later spawn fills the same slot again.
    ASSERT_TRUE(game.Feed(Code(197), {"3", "12", "1", "2", "0"}));
    EXPECT_EQ(ov::MapNpc[3].Num, 12);
    EXPECT_EQ(ov::MapNpc[3].Y, 2);
    EXPECT_EQ(ov::MapNpc[3].YOffset, 0);

    // A tile beyond a byte fails the packet.
    ASSERT_TRUE(game.Feed(Code(197), {"3", "12", "256", "2", "0"}));
    // The column is still that of the previous spawn.
    EXPECT_EQ(ov::MapNpc[3].X, 1);
    EXPECT_NE(game.app.Read("Errors.txt").find("Error #6"), std::string::npos);
}

TEST_F(State, NpcHitPointsForAllFourteen)
{
    Strings fields;
    // The packet holds hit points and maximum in turn, so the pair of NPC j starts at index 2 * (j
    // - 1).
    for (int j = 1; j <= 14; ++j) {
        fields.push_back(std::to_string(j * 10));
        fields.push_back(std::to_string(j * 20));
    }
    ASSERT_TRUE(game.Feed(Code(205), fields));
    EXPECT_EQ(ov::MapNpc[1].HP, 10);
    EXPECT_EQ(ov::MapNpc[14].MaxHP, 280);

    fields[10] = "99999999999"; // pair 6 fails: nothing of the packet is kept
    // NPC 1 comes before the failing pair and NPC 11 after it. Both get new valid values, so a
    // packet stored in part would show on either side.
    fields[0] = "1";
    fields[20] = "2";
    ASSERT_TRUE(game.Feed(Code(205), fields));
    EXPECT_EQ(ov::MapNpc[1].HP, 10);
    EXPECT_EQ(ov::MapNpc[6].HP, 60);
    EXPECT_EQ(ov::MapNpc[11].HP, 110);
    fields[10] = "60";
    ASSERT_TRUE(game.Feed(Code(205), fields));
    EXPECT_EQ(ov::MapNpc[1].HP, 1);

    // Too few fields: reported, nothing changed.
    fields.pop_back();
    // A changed first value would show if the handler stored pairs before finding that the last
    // field is missing.
    fields[0] = "3";
    ASSERT_TRUE(game.Feed(Code(205), fields));
    EXPECT_EQ(ov::MapNpc[1].HP, 1);
    EXPECT_NE(game.app.Read("Errors.txt").find("Data_NpcHP"), std::string::npos);
}

TEST_F(State, ARecordedStreamOfSeveralPackets)
{
    // Two players appear and one walks, as the server sends them in one go.
    const std::string stream = "\xB0\xFF" "2\xFF" "Ann\xFF" "1\xFF" "1\xFF" "3\xFF" "3\xFF" "1\xFF" "0\xFF" "0\xFF"
                               "\xFF" "0\xFF" "\xFF" "10\xFF" "10\xED"
                               "\xB0\xFF" "3\xFF" "Bob\xFF" "2\xFF" "1\xFF" "4\xFF" "4\xFF" "0\xFF" "0\xFF" "0\xFF"
                               "\xFF" "0\xFF" "\xFF" "10\xFF" "10\xED"
                               "\x0C\xFF" "3\xFF" "4\xFF" "3\xFF" "0\xFF" "1\xED";
    // The 3 is the number of packets in the stream. Their order matters: Bob's data puts him on
    // row 4 at rest, and the step that follows moves him to row 3 with an offset of 32.
    ASSERT_TRUE(game.Feed(stream, 3));
    EXPECT_EQ(ov::GetPlayerName(2), "Ann");
    EXPECT_EQ(ov::GetPlayerY(3), 3);
    EXPECT_EQ(ov::Player[3].YOffset, 32);
}

} // namespace

namespace {

TEST_F(State, MovesForPlayersNotOnTheMapAreKeptQuietly)
{
    // A slot the client never saw, and a player on another map.
    ASSERT_TRUE(game.Feed(Code(12), {"40", "3", "3", "1", "1"}));
    ASSERT_TRUE(game.Feed(Code(176), PlayerData("41", "Far", "1", "1")));
    // The data packet put the player on map 1, so the other map has to be set by hand.
    ov::SetPlayerMap(41, 9);
    ASSERT_TRUE(game.Feed(Code(12), {"41", "1", "2", "1", "2"}));
    ASSERT_TRUE(game.Feed(Code(13), {"40", "0"}));
    // Slot 40 never got a data packet, yet its tile is stored like any other.
    EXPECT_EQ(ov::GetPlayerY(40), 3);
    EXPECT_EQ(ov::Player[41].Moving, 2);
    // No log file at all means that these moves count as ordinary, not as errors.
    EXPECT_FALSE(game.app.Exists("Errors.txt"));
}

} // namespace
