// The player accessors: clamping of vitals, the width rules of narrow fields,
// texts, and slots outside the tables.
#include "core/clear_records.h"
#include "core/player_accessors.h"
#include "core/range_report.h"
#include "core/tables.h"
#include "platform/machine_id.h"
#include "support/app_folder.h"

#include <gtest/gtest.h>

#include <memory>

namespace {

using ovtest::AppFolder;

// Drives the player accessors through tables of function pointers, so that one loop puts many of
// them through the same check. Values go in through a setter and are read back through its getter
// or straight from the record in ov::Player. The player table and the memory of range reports are
// global, so the fixture resets both before each test. Calls with bad slots are judged by
// comparing the whole table with an earlier copy and by counting entries in Errors.txt. The rarity
// colour and drive serial tests at the end need no player and do without the fixture.
class PlayerAccessors : public ::testing::Test {
protected:
    void SetUp() override
    {
        // A range fault is logged once and then remembered, so a fault already met in an earlier
        // test would otherwise leave no entry here.
        ov::ForgetRangeReports();
        // Slots count from 1, so the loop includes MAX_PLAYERS itself.
        for (int i = 1; i <= ov::MAX_PLAYERS; ++i)
            ov::Player[i] = ov::PlayerRec{};
    }
    // Built before SetUp runs, so the folder is in place before the first accessor call can log
    // anything.
    AppFolder app;
};

struct Vital {
    const char *name;
    void (*set)(int32_t, int32_t);
    int32_t (*get)(int32_t);
    // A pointer to member: p.*v.max reaches the maximum that belongs to this row's setter and
    // getter.
    int32_t ov::PlayerRec::*max;
};
const Vital kVitals[] = {
    {"HP", ov::SetPlayerHP, ov::GetPlayerHP, &ov::PlayerRec::MaxHP},
    {"MP", ov::SetPlayerMP, ov::GetPlayerMP, &ov::PlayerRec::MaxMP},
    {"SP", ov::SetPlayerSP, ov::GetPlayerSP, &ov::PlayerRec::MaxSP},
};

TEST_F(PlayerAccessors, VitalsAreClampedToTheirMaximum)
{
    for (const Vital &v : kVitals) {
        SCOPED_TRACE(v.name);
        ov::PlayerRec &p = ov::Player[7];
        // The maximum has to be written before the value, because the setter compares against the
        // maximum of that moment.
        p.*v.max = 0;
        v.set(7, 25);
        EXPECT_EQ(v.get(7), 0) << "with the maximum still 0 any positive value becomes 0";
        p.*v.max = 100;
        v.set(7, 250);
        EXPECT_EQ(v.get(7), 100);
        v.set(7, 100);
        EXPECT_EQ(v.get(7), 100);
        v.set(7, 99);
        EXPECT_EQ(v.get(7), 99);
        // The clamp has an upper bound only. With a maximum of 100, 250 becomes 100 and 99 stays,
        // but -40 is kept, so readers of a vital must expect values below zero.
        v.set(7, -40);
        EXPECT_EQ(v.get(7), -40) << "a negative value is stored";
        v.set(7, INT32_MIN);
        EXPECT_EQ(v.get(7), INT32_MIN);
    }
    ov::SetPlayerMaxHP(7, 30);
    ov::SetPlayerHP(7, 31);
    EXPECT_EQ(ov::GetPlayerHP(7), 30);
    EXPECT_EQ(ov::GetPlayerMaxHP(7), 30);
}

// Narrow fields keep the low bits; 16-bit fields read back sign-extended.
TEST_F(PlayerAccessors, NarrowFieldsKeepTheirLowBits)
{
    struct Case {
        const char *name;
        void (*set)(int32_t, int32_t);
        int32_t (*get)(int32_t);
        int32_t in;
        int32_t out;
    };
    // X and Y drop the sign first and then keep eight bits: -300 becomes 300, and 300 - 256 is 44.
    // The most negative number ends in eight zero bits and gives 0. Access keeps the low bits
    // without dropping the sign, so -1 reads as 255. Sprite and Map keep sixteen bits with a sign,
    // so 40000 reads as -25536 and 65537 as 1. Weapon and Equip5 hold the full 32 bits.
    const Case cases[] = {
        {"X -3", ov::SetPlayerX, ov::GetPlayerX, -3, 3},
        {"X 300", ov::SetPlayerX, ov::GetPlayerX, 300, 44},
        {"X -300", ov::SetPlayerX, ov::GetPlayerX, -300, 44},
        {"X most negative", ov::SetPlayerX, ov::GetPlayerX, INT32_MIN, 0},
        {"Y -11", ov::SetPlayerY, ov::GetPlayerY, -11, 11},
        {"Y 267", ov::SetPlayerY, ov::GetPlayerY, 267, 11},
        {"Dir 259", ov::SetPlayerDir, ov::GetPlayerDir, 259, 3},
        {"Access -1", ov::SetPlayerAccess, ov::GetPlayerAccess, -1, 255},
        {"PK 256", ov::SetPlayerPK, ov::GetPlayerPK, 256, 0},
        {"GuildAccess 9", ov::SetPlayerGuildAccess, ov::GetPlayerGuildAccess, 9, 9},
        {"Sprite 40000", ov::SetPlayerSprite, ov::GetPlayerSprite, 40000, 40000 - 65536},
        {"Sprite -5", ov::SetPlayerSprite, ov::GetPlayerSprite, -5, -5},
        {"Map 65537", ov::SetPlayerMap, ov::GetPlayerMap, 65537, 1},
        {"Map 32768", ov::SetPlayerMap, ov::GetPlayerMap, 32768, -32768},
        {"Weapon", ov::SetPlayerWeapon, ov::GetPlayerWeapon, 2000000000, 2000000000},
        {"Equip5", ov::SetPlayerEquip5, ov::GetPlayerEquip5, -7, -7},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        c.set(12, c.in);
        EXPECT_EQ(c.get(12), c.out);
    }
}

TEST_F(PlayerAccessors, InventoryDurabilityIsSixteenBits)
{
    // 70000 does not fit sixteen bits, and 65536 is lost on the way: the getter answers 4464.
    ov::SetPlayerInvItemDur(3, 1, 70000);
    EXPECT_EQ(ov::GetPlayerInvItemDur(3, 1), 70000 - 65536);
    // 45 is the last bank slot. The bank values are checked in the record itself.
    ov::SetPlayerBankItemDur(3, 45, -1);
    EXPECT_EQ(ov::Player[3].Bank[45].Dur, -1);
    ov::SetPlayerBankItemNum(3, 45, 17);
    ov::SetPlayerBankItemValue(3, 45, 900);
    EXPECT_EQ(ov::Player[3].Bank[45].Num, 17);
    EXPECT_EQ(ov::Player[3].Bank[45].Value, 900);
}

TEST_F(PlayerAccessors, TextsAreCutPaddedAndReadTrimmed)
{
    ov::SetPlayerName(4, "Abcdefghijklmnopqrstuvwxy"); // 25 characters
    EXPECT_EQ(ov::GetPlayerName(4), "Abcdefghijklmnopqrst");
    // The blanks in front are stored as given, followed by padding up to 20 characters. Trimming
    // happens on reading and takes both ends.
    ov::SetPlayerName(4, "  Ann ");
    EXPECT_EQ(ov::Player[4].Name.Raw(), "  Ann               ");
    EXPECT_EQ(ov::GetPlayerName(4), "Ann");
    // The tag is seven characters wide, so the eighth, the 1, is dropped.
    ov::SetPlayerGuildTag(4, "LONGTAG1");
    EXPECT_EQ(ov::GetPlayerGuildTag(4), "LONGTAG");
    ov::SetPlayerGuild(4, "Wardens");
    EXPECT_EQ(ov::GetPlayerGuild(4), "Wardens");
    ov::ClearPlayer(4);
    EXPECT_EQ(ov::GetPlayerName(4), "");
    EXPECT_EQ(ov::Player[4].Name.Raw(), std::string(20, ' '));
}

TEST_F(PlayerAccessors, InventoryGetterAnswersZeroPastTheEnd)
{
    // 100 is the last inventory slot, so the 101 asked for below is the first one outside.
    ov::SetPlayerInvItemNum(2, 100, 55);
    EXPECT_EQ(ov::GetPlayerInvItemNum(2, 100), 55);
    EXPECT_EQ(ov::GetPlayerInvItemNum(2, 101), 0);
    EXPECT_FALSE(app.Exists("Errors.txt")) << "one past the end is a normal question";
}

// Every accessor with slots 0, -1, 501 and 65535 (and bad inventory and bank
// slots): no write anywhere, getters answer 0 or empty, one report per accessor.
TEST_F(PlayerAccessors, BadSlotsAreReportedOnceAndIgnored)
{
    for (int i = 1; i <= ov::MAX_PLAYERS; ++i)
        ov::ClearPlayer(i);
    // Taken after the last valid write, so any later difference comes from a call with a bad slot.
    const auto before = std::make_unique<ov::PlayerTable>(ov::Player); // too big for the stack

    using Setter = void (*)(int32_t, int32_t);
    using Getter = int32_t (*)(int32_t);
    const Setter setters[] = {
        ov::SetPlayerSprite,   ov::SetPlayerAccess,    ov::SetPlayerPK,        ov::SetPlayerGuildAccess,
        ov::SetPlayerHP,       ov::SetPlayerMP,        ov::SetPlayerSP,        ov::SetPlayerMaxHP,
        ov::SetPlayerSTR,      ov::SetPlayerDEF,       ov::SetPlayerSPEED,     ov::SetPlayerMAGI,
        ov::SetPlayerBuffSTR,  ov::SetPlayerBuffDEF,   ov::SetPlayerBuffSPEED, ov::SetPlayerBuffMAGI,
        ov::SetPlayerArmor,    ov::SetPlayerWeapon,    ov::SetPlayerHelmet,    ov::SetPlayerShield,
        ov::SetPlayerArmorDur, ov::SetPlayerWeaponDur, ov::SetPlayerHelmetDur, ov::SetPlayerShieldDur,
        ov::SetPlayerEquip4,   ov::SetPlayerEquip5,    ov::SetPlayerMap,       ov::SetPlayerX,
        ov::SetPlayerY,        ov::SetPlayerDir,
    };
    const Getter getters[] = {
        ov::GetPlayerSprite,    ov::GetPlayerAccess,    ov::GetPlayerPK,        ov::GetPlayerGuildAccess,
        ov::GetPlayerHP,        ov::GetPlayerMP,        ov::GetPlayerSP,        ov::GetPlayerMaxHP,
        ov::GetPlayerMaxMP,     ov::GetPlayerMaxSP,     ov::GetPlayerArmor,     ov::GetPlayerWeapon,
        ov::GetPlayerHelmet,    ov::GetPlayerShield,    ov::GetPlayerArmorDur,  ov::GetPlayerWeaponDur,
        ov::GetPlayerHelmetDur, ov::GetPlayerShieldDur, ov::GetPlayerEquip4,    ov::GetPlayerEquip5,
        ov::GetPlayerMap,       ov::GetPlayerX,         ov::GetPlayerY,         ov::GetPlayerDir,
    };
    using SlotSetter = void (*)(int32_t, int32_t, int32_t);
    const SlotSetter slotSetters[] = {
        ov::SetPlayerInvItemNum,  ov::SetPlayerInvItemValue,  ov::SetPlayerInvItemDur,
        ov::SetPlayerBankItemNum, ov::SetPlayerBankItemValue, ov::SetPlayerBankItemDur,
    };
    using SlotGetter = int32_t (*)(int32_t, int32_t);
    const SlotGetter slotGetters[] = {ov::GetPlayerInvItemNum, ov::GetPlayerInvItemValue, ov::GetPlayerInvItemDur};

    // 501 is one past the last player, 65535 is what -1 becomes in an unsigned sixteen-bit field,
    // and the two extremes would overflow careless index arithmetic.
    const int32_t badSlots[] = {0, -1, 501, 65535, INT32_MIN, INT32_MAX};
    // One round would already repeat each fault over several slots; three also show that the
    // report stays single when the same slot returns.
    for (int round = 0; round < 3; ++round) {
        for (int32_t slot : badSlots) {
            // The cleared records hold no 77, so a write that landed in a real slot would show in
            // the comparison at the end.
            for (Setter s : setters)
                s(slot, 77);
            for (Getter g : getters)
                EXPECT_EQ(g(slot), 0);
            // The inner slot 1 is valid, which leaves the player slot as the only fault. The loops
            // after this one turn it round: player 1 is valid and the inner slot is bad.
            for (SlotSetter s : slotSetters)
                s(slot, 1, 77);
            for (SlotGetter g : slotGetters)
                EXPECT_EQ(g(slot, 1), 0);
            ov::SetPlayerName(slot, "Intruder");
            ov::SetPlayerGuild(slot, "Intruder");
            ov::SetPlayerGuildTag(slot, "Intr");
            EXPECT_EQ(ov::GetPlayerName(slot), "");
            EXPECT_EQ(ov::GetPlayerGuild(slot), "");
            EXPECT_EQ(ov::GetPlayerGuildTag(slot), "");
            ov::ClearPlayer(slot);
        }
        for (int32_t inner : {0, -1, 101, 65535, INT32_MIN}) {
            for (SlotSetter s : {ov::SetPlayerInvItemNum, ov::SetPlayerInvItemValue, ov::SetPlayerInvItemDur})
                s(1, inner, 77);
            for (SlotGetter g : slotGetters)
                EXPECT_EQ(g(1, inner), 0);
        }
        // The bank is shorter than the inventory: 46 is its first slot outside, against 101 there.
        for (int32_t inner : {0, -1, 46, 65535, INT32_MAX})
            for (SlotSetter s : {ov::SetPlayerBankItemNum, ov::SetPlayerBankItemValue, ov::SetPlayerBankItemDur})
                s(1, inner, 77);
    }
    EXPECT_TRUE(ov::Player == *before);

    const std::string log = app.Read("Errors.txt");
    // The line break belongs to the search text. Without it, SetPlayerGuild would also match the
    // entry of SetPlayerGuildTag.
    auto entries = [&log](const std::string &procedure) {
        size_t n = 0;
        for (size_t at = log.find("Procedure: " + procedure + "\r\n"); at != std::string::npos;
             at = log.find("Procedure: " + procedure + "\r\n", at + 1))
            ++n;
        return n;
    };
    EXPECT_EQ(entries("SetPlayerHP"), 1u);
    EXPECT_EQ(entries("GetPlayerX"), 1u);
    EXPECT_EQ(entries("SetPlayerName"), 1u);
    EXPECT_EQ(entries("SetPlayerBankItemNum"), 1u);
    EXPECT_EQ(entries("ClearPlayer"), 1u);
    // 0 is the first bad slot tried and later ones are silent, so the entry names 0 together with
    // the valid range.
    EXPECT_NE(log.find("Error #9\r\nDescription: Subscript out of range: 0 (valid 1 to 500)"), std::string::npos);
}

TEST_F(PlayerAccessors, ClearPlayerEmptiesWhatStartUpNeedsAndKeepsTheRest)
{
    // Every field set here gets a value unlike its fresh one, so that cleared and kept fields can
    // be told apart afterwards.
    ov::PlayerRec &p = ov::Player[9];
    p.Name = "Somebody";
    p.Guild = "Guild";
    p.GuildTag = "TAG";
    p.Sprite = 4;
    p.Access = 3;
    p.HP = p.MP = p.SP = 10;
    p.MaxHP = p.MaxMP = p.MaxSP = 20;
    p.Inv[1] = {5, 6, 7};
    // The first and last inventory slots are both filled, to show that clearing reaches both ends.
    p.Inv[100] = {8, 9, 10};
    p.Bank[1] = {11, 12, 13};
    p.Spell[1] = 14;
    p.ArmorDur = 15;
    p.BuffSTR = 16;
    p.Equip4 = 17;
    p.MoveTick = 18;
    p.Arrow[1].InUse = 1;
    p.SpellAnim[165].Active = 1;
    p.SpellAnim[165].Cycles = 3;
    p.Map = 2;
    p.X = 3;
    p.EmoticonNum = 4;
    p.TargetIndex = 5;
    p.StunUntil = 6;
    p.Head = 7;

    ov::ClearPlayer(9);
    EXPECT_EQ(p.Name.Raw(), std::string(20, ' '));
    EXPECT_EQ(p.Guild.Raw(), std::string(20, ' '));
    EXPECT_EQ(p.Sprite, 0);
    EXPECT_EQ(p.Access, 0);
    EXPECT_EQ(p.HP + p.MP + p.SP + p.MaxHP + p.MaxMP + p.MaxSP, 0);
    EXPECT_TRUE(p.Inv[1] == ov::PlayerInvRec{});
    EXPECT_TRUE(p.Inv[100] == ov::PlayerInvRec{});
    EXPECT_TRUE(p.SpellAnim[165] == ov::SpellAnimRec{});
    EXPECT_EQ(p.Map + p.X + p.EmoticonNum, 0);

    // From here on the fields survive ClearPlayer, among them the guild tag, bank, spells and
    // movement tick. Code that needs a wholly fresh record has to assign PlayerRec{}, as SetUp
    // does.
    EXPECT_EQ(p.GuildTag.Trimmed(), "TAG");
    EXPECT_EQ(p.Bank[1].Num, 11);
    EXPECT_EQ(p.Spell[1], 14);
    EXPECT_EQ(p.ArmorDur, 15);
    EXPECT_EQ(p.BuffSTR, 16);
    EXPECT_EQ(p.Equip4, 17);
    EXPECT_EQ(p.MoveTick, 18);
    EXPECT_EQ(p.Arrow[1].InUse, 1);
    EXPECT_EQ(p.TargetIndex, 5);
    EXPECT_EQ(p.StunUntil, 6);
    EXPECT_EQ(p.Head, 7);
}

TEST(RarityColor, ConsoleColoursAsDecimalText)
{
    EXPECT_EQ(ov::GetRarityColor(0), "16777215"); // white
    // Red lies in the lowest byte and blue in the third, so blue 128 is 128 * 65536 = 8388608.
    // Yellow, full red and green, is 255 + 255 * 256 = 65535.
    EXPECT_EQ(ov::GetRarityColor(1), "8388608");  // blue (0, 0, 128)
    EXPECT_EQ(ov::GetRarityColor(12), "255");     // light red
    EXPECT_EQ(ov::GetRarityColor(14), "65535");   // yellow
    // An index without a colour gives an empty text, not a default colour, so a caller that
    // converts the text to a number must allow for that.
    EXPECT_EQ(ov::GetRarityColor(15), "");
    EXPECT_EQ(ov::GetRarityColor(-1), "");
}

TEST(DriveSerial, SignedDecimalOfTheSerial)
{
    // The 32 bits are read as a signed number: 2147483649 - 4294967296 = -2147483647. Serials
    // below 2^31 come out unchanged.
    EXPECT_EQ(ov::DriveSerialText(2147483649u), "-2147483647");
    EXPECT_EQ(ov::DriveSerialText(305419896u), "305419896");
    EXPECT_EQ(ov::DriveSerialText(0u), "0");
    // The serial differs between machines, so the test compares two routes to it instead of a
    // fixed text.
    EXPECT_EQ(ov::GetDriveSerial(), ov::DriveSerialText(static_cast<uint32_t>(ov::MachineSerial())));
}

} // namespace
