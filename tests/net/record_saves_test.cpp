// The record saves: field order, forms, trailing separators, and no NUL bytes.
#include "core/tables.h"
#include "net/connection.h"
#include "net/packet_codes.h"
#include "net/requests_records.h"
#include "support/app_folder.h"
#include "fixed_lists.h"
#include "packet_bytes.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

using nettest::Pk;
using Strings = std::vector<std::string>;

// Gives a fixed-width text as it travels when it isn't trimmed: Blanks("3", 20) is "3" and 19
// blanks. A word longer than the width would be cut, since resize works both ways.
std::string Blanks(const std::string &word, size_t width)
{
    std::string s = word;
    s.resize(width, ' ');
    return s;
}

// Turns the values into decimal text, a field each, so a row of numbers in an expected packet
// reads in wire order: {10, -2} gives "10", "-2".
Strings Numbers(std::initializer_list<long long> values)
{
    Strings out;
    for (long long v : values)
        out.push_back(std::to_string(v));
    return out;
}

// Chains runs of fields into one list in the order given, so texts and number rows can alternate
// as they do in the packet.
Strings Join(std::initializer_list<Strings> parts)
{
    Strings out;
    for (const Strings &p : parts)
        out.insert(out.end(), p.begin(), p.end());
    return out;
}

// Sets record entries by hand, saves them, and compares the bytes caught on the way out with a
// packet spelled out field by field. Members a test leaves alone are expected as zeros, empty
// texts or blanks, so they need cleared tables.
class RecordSaves : public ::testing::Test {
protected:
    void SetUp() override
    {
        ov::InitPacketCodes();
        ov::SetSendTap([this](std::string_view p) { sent.emplace_back(p); });
        // The limits have to be in place before the tables are made from them. With 5, entry 5 is
        // the last valid one and 6 lies outside.
        for (auto *max : {&ov::MAX_ITEMS, &ov::MAX_NPCS, &ov::MAX_BANS, &ov::MAX_ARROWS, &ov::MAX_SIGNS,
                          &ov::MAX_BOOKS, &ov::MAX_QUESTS, &ov::MAX_SCRIPTS, &ov::MAX_SHOPS, &ov::MAX_SPELLS,
                          &ov::MAX_CLASSES})
            *max = 5;
        // A fatal failure here keeps the test body from running on tables that weren't made.
        ASSERT_EQ(ov::RecreateContentTables(), nullptr);
        nettest::ClearFixedLists();
    }
    void TearDown() override
    {
        // The tap holds this fixture's address, so it must be gone before the fixture is.
        ov::SetSendTap({});
        nettest::ClearFixedLists();
    }
    // Gives an empty text when nothing was sent, so a missing packet shows as a failed comparison
    // instead of a back() on an empty vector.
    std::string Last() const { return sent.empty() ? std::string() : sent.back(); }

    ovtest::AppFolder app;
    Strings sent;
};

TEST_F(RecordSaves, SmallRecords)
{
    // The blanks around the name are there to show that short texts are trimmed at both ends: "
    // Bolt " goes out as "Bolt".
    ov::Arrow[2].Name = "  Bolt ";
    ov::Arrow[2].Pic = 4;
    ov::Arrow[2].Range = 9;
    ov::SendSaveArrow(2);
    EXPECT_EQ(Last(), Pk(126, {"2", "Bolt", "4", "9"}));

    ov::Books[1].Title = "Tome";
    ov::Books[1].Page1 = " first page ";
    ov::Books[1].NextBook = 2;
    ov::Books[1].Quest = -1;
    ov::SendSaveBook(1);
    EXPECT_EQ(Last(), Pk(66, {"1", "Tome", "", "first page", "", "2", "-1"}));

    ov::GuildRank[3].Name = "Officer";
    ov::GuildRank[3].Promote = 1;
    ov::GuildRank[3].NameColor = 12;
    ov::GuildRank[3].GuildChat = 1;
    ov::SendSaveGuildPermissions(3);
    EXPECT_EQ(Last(), Pk(210, Join({{"3", "Officer"}, Numbers({0, 0, 1, 0, 0, 12, 0, 1})})));

    // Classes count from 0, so entry 0 is a real record here. StartSP closes the packet.
    ov::Class[0].Name = "Warrior";
    ov::Class[0].STR = 5;
    ov::Class[0].Sprite = 3;
    ov::Class[0].Hidden = 1;
    ov::Class[0].MaxHP = 999; // never sent
    ov::Class[0].StartSP = 7;
    ov::SendSaveClass(0);
    EXPECT_EQ(Last(), Pk(217, Join({{"0", "Warrior"}, Numbers({5, 0, 0, 0, 3, 1, 0, 0, 7})})));

    // The questions go before the responses, not in pairs: of the ten texts after Say, Question2
    // is the second and Response5 the tenth.
    ov::Script[4].Name = "Greeter";
    ov::Script[4].Say = "Hello ";
    ov::Script[4].Question2 = "Who?";
    ov::Script[4].Response5 = "Me.";
    ov::SendSaveScript(4);
    EXPECT_EQ(Last(), Pk(69, {"4", "Greeter", "Hello", "", "Who?", "", "", "", "", "", "", "", "Me."}));

    ov::Sign[5].Header = "Town";
    ov::Sign[5].Line3 = " end";
    ov::SendSaveSign(5);
    EXPECT_EQ(Last(), Pk(63, {"5", "Town", "", "", "end"}));

    // 15 is the highest moral number that is sent; 16 is refused in
    // NumberOutsideTheTableSendsNothing.
    ov::Moral[15].Name = "Safe";
    ov::Moral[15].NameColor = 2;
    ov::Moral[15].CantAttackPlayers = 1;
    ov::SendSaveMoral(15);
    EXPECT_EQ(Last(), Pk(228, {"15", "Safe", "2", "1", "0"}));
}

TEST_F(RecordSaves, ItemSendsDescriptionAtFullWidth)
{
    ov::ItemRec &i = ov::Item[3];
    i.Name = "Sword";
    i.Pic = 10;
    i.Type = ov::ITEM_TYPE_WEAPON;
    i.Data2 = 5;
    i.ClassReq = 2;
    i.GuildReq = " GG ";
    i.LevelReq = 4;
    i.Desc = "Sharp";
    i.StrReq = 1;
    i.AddEXP = 10;
    i.AttackSpeed = 1000;
    i.Rarity = 3;
    i.HPRegen = -2;
    i.MaxDamage = 20;
    i.StackLimit = 1;
    i.StackLots = 50;
    ov::SendSaveItem(3);
    // Name and GuildReq are trimmed, while Desc keeps its 100 characters. The runs add up to 2 + 8
    // + 1 + 4 + 1 + 24 = 40 fields.
    const Strings fields = Join({{"3", "Sword"}, Numbers({10, 1, 0, 0, 5, 0, 0, 2}), {"GG"}, Numbers({4, 0, 0, 0}),
                                 {Blanks("Sharp", 100)}, Numbers({1, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 10, 1000, 0, 0,
                                                                  3, 0, -2, 0, 0, 0, 20, 1, 50})});
    // Checks the hand-written list first, so a miscounted zero is told apart from a wrong packet.
    ASSERT_EQ(fields.size(), 40u);
    EXPECT_EQ(Last(), Pk(60, fields));
}

TEST_F(RecordSaves, UserGroupPutsNameColourBetweenRights38And39)
{
    ov::UserGroup[9].Name = "Admin";
    ov::UserGroup[9].Right[38] = 1;
    ov::UserGroup[9].Right[39] = 1;
    ov::UserGroup[9].NameColor = 4;
    ov::SendSaveUserGroup(9);
    Strings fields = {"9", "Admin"};
    // Here b counts places after the name, not rights: up to 38 they agree, 39 is the colour, and
    // from 40 on place b holds right b - 1. The 54 places thus carry 53 rights.
    for (int b = 0; b < 54; ++b)
        fields.push_back(b == 38 ? "1" : b == 39 ? "4" : b == 40 ? "1" : "0");
    EXPECT_EQ(Last(), Pk(209, fields));
    // Field 43 of the packet is right 39.
    EXPECT_EQ(fields[42], "1");
}

TEST_F(RecordSaves, NpcSendsBubbleAsWordAndDropsAsChanceItemAmount)
{
    ov::NpcRec &n = ov::Npc[1];
    n.Name = "Rat";
    n.AttackSay = " Squeak ";
    n.Sprite = 3;
    n.Behavior = 1;
    n.Reserved2 = 7;
    n.NameColor = 16;
    n.Bubble = -1;
    // The record keeps item, amount, chance; the packet wants chance, item, amount, hence 10, 5, 2
    // below.
    n.Drop[1] = {5, 2, 10}; // item 5, amount 2, chance 10
    ov::SendSaveNpc(1);
    Strings fields = Join({{"1", "Rat", "Squeak"}, Numbers({3, 0, 0, 0, 1, 0, 0, 0, 0, 0, 0, 0, 0, 0, 7, 0, 16}),
                           {"True"}, Numbers({10, 5, 2})});
    // Unused drops are sent as zeros too: 24 fields up to the first drop, then 9 drops of 3, make
    // 51.
    for (int d = 2; d <= 10; ++d)
        fields.insert(fields.end(), {"0", "0", "0"});
    ASSERT_EQ(fields.size(), 51u);
    EXPECT_EQ(Last(), Pk(75, fields, true));

    // A cleared record has Bubble 0, which must go out as the word "False", not as "0".
    n = ov::NpcRec{};
    ov::SendSaveNpc(1);
    // The literal is split because F is a hex digit and would otherwise be read as part of the
    // \xFF escape.
    EXPECT_NE(Last().find("\xFF" "False\xFF"), std::string::npos);
}

TEST_F(RecordSaves, ShopSendsEverySlotWithLevelBeforeClass)
{
    ov::ShopRec &s = ov::Shop[2];
    s.Name = "Smith";
    s.BuyRate = 50;
    // The seventh number sent for a slot comes from the separate ItemValue, followed by LevelReq
    // and ClassReq, so 1 to 8 go out as 1, 2, 3, 4, 5, 6, 1, 8, 7.
    s.TradeSlot[1] = {1, 2, 3, 4, 5, 6, 7, 8}; // ..., ClassReq 7, LevelReq 8
    s.ItemValue[1] = 1;
    ov::SendSaveShop(2);
    const std::string &p = Last();
    Strings fields = Join({{"2", "Smith", "", ""}, Numbers({0, 0, 50, 0, 0}), Numbers({1, 2, 3, 4, 5, 6, 1, 8, 7})});
    // Empty slots are not left out: 18 fields through slot 1, then 44 slots of 9, make 414.
    for (int slot = 2; slot <= 45; ++slot)
        fields.insert(fields.end(), 9, "0");
    ASSERT_EQ(fields.size(), 414u);
    EXPECT_EQ(p, Pk(78, fields, true));
}

TEST_F(RecordSaves, QuestTextsGoFullWidthInTheirWireOrder)
{
    ov::QuestRec &q = ov::Quest[1];
    q.Name = "Rats";
    q.QuestNpc = "3";
    // Each text differs so that a swapped pair shows. Completed is set before NotHadItem and
    // NotReady but travels after both.
    q.NpcSay = "say";
    q.HadItem = "had";
    q.Completed = "done";
    q.NotHadItem = "nothad";
    q.NotReady = "notready";
    q.Once = -1;
    q.NextQuest = 2;
    ov::SendSaveQuest(1);
    // Even the name and the NPC number are padded here, unlike an item's name. Once is -1 and goes
    // out as "True".
    const Strings fields =
        Join({{"1", Blanks("Rats", 20)}, Numbers({0, 0, 0, 0, 0, 0}),
              {Blanks("3", 20), Blanks("say", 255), Blanks("had", 255), Blanks("nothad", 255),
               Blanks("notready", 255), Blanks("done", 255)},
              Numbers({0, 0, 0, 0, 0, 0, 0, 0, 0, 0}), {"True"}, Numbers({0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 2})});
    ASSERT_EQ(fields.size(), 39u);
    EXPECT_EQ(Last(), Pk(72, fields));
}

TEST_F(RecordSaves, BanAndMuteEntriesAreFullTexts)
{
    ov::Bans[1].Name = "Cheater";
    ov::Bans[1].Reason = "speed hack";
    ov::Bans[1].Unban = "1/1/2010";
    ov::SendSaveBanEntry(1);
    // Texts that were never set travel as blanks of their full width, not as empty fields.
    EXPECT_EQ(Last(), Pk(113, {"1", Blanks("Cheater", 20), Blanks("", 20), Blanks("", 20), Blanks("", 20),
                               Blanks("speed hack", 255), Blanks("", 20), Blanks("", 20), Blanks("", 20),
                               Blanks("1/1/2010", 20)}));
    ov::Mutes[2].Name = "Loud";
    ov::Mutes[2].BannedBy = "GM";
    ov::SendSaveMuteEntry(2);
    // A mute has one field fewer than a ban: it ends with BannedBy, the third text after the
    // reason.
    EXPECT_EQ(Last(), Pk(92, {"2", Blanks("Loud", 20), Blanks("", 20), Blanks("", 20), Blanks("", 20),
                              Blanks("", 255), Blanks("", 20), Blanks("", 20), Blanks("GM", 20)}));
}

TEST_F(RecordSaves, SpellFieldOrder)
{
    ov::SpellRec &s = ov::Spell[5];
    s.Name = "Fire";
    s.Type = 1;
    s.ClassReq = 2;
    s.GuildReq = "GG";
    s.SpellAnim = 3;
    s.MPPercent = 1;
    s.MagiReq = 9;
    s.BuffMagiPercent = 1;
    ov::SendSaveSpell(5);
    // The nonzero values mark the places: ClassReq closes the first run, GuildReq follows as text,
    // and BuffMagiPercent is the last of the 30 fields.
    const Strings fields = Join({{"5", "Fire"}, Numbers({1, 0, 0, 0, 0, 2}), {"GG"},
                                 Numbers({0, 0, 3, 0, 0, 0, 1, 0, 0, 0, 0, 0, 0, 0, 9, 0, 0, 0, 0, 0, 1})});
    ASSERT_EQ(fields.size(), 30u);
    EXPECT_EQ(Last(), Pk(81, fields));
}

// Mend: no record save ever carries a NUL, an END or a SEP inside a field.
TEST_F(RecordSaves, EditedTextsCannotBreakTheFraming)
{
    // The explicit lengths keep the NULs in the strings; without them the constructor would stop
    // at the first one.
    ov::Item[1].Name = std::string("Sw\xFFord\0", 7);
    ov::Item[1].Desc = std::string("a\0b\xED", 4);
    ov::SendSaveItem(1);
    const std::string &p = Last();
    EXPECT_EQ(p.find('\0'), std::string::npos);
    EXPECT_EQ(std::count(p.begin(), p.end(), '\xED'), 1);
    // One SEP for each of an item's 40 fields, so the one placed in the name is gone.
    EXPECT_EQ(std::count(p.begin(), p.end(), '\xFF'), 40);
    EXPECT_NE(p.find("\xFFSword\xFF"), std::string::npos);
    // The unwanted bytes are dropped before the padding counts: "ab" still fills all 100
    // characters.
    EXPECT_NE(p.find("\xFF" + Blanks("ab", 100) + "\xFF"), std::string::npos);

    // A text of nothing but NULs, as wide as the field, leaves no ordinary character to keep.
    ov::Quest[2].NpcSay = std::string(255, '\0');
    ov::SendSaveQuest(2);
    EXPECT_EQ(Last().find('\0'), std::string::npos);
}

TEST_F(RecordSaves, NumberOutsideTheTableSendsNothing)
{
    // One past the last item, one past the last moral, and one below class 0: each call returns
    // without sending or throwing.
    ov::SendSaveItem(6);
    ov::SendSaveMoral(16);
    ov::SendSaveClass(-1);
    EXPECT_TRUE(sent.empty());
}

} // namespace
