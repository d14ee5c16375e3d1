// The item and spell updates: each field into its place of the entry named,
// the rest of the record kept; an entry outside the table is left alone.
#include "core/tables.h"
#include "support/game_session.h"

#include <gtest/gtest.h>

#include <string>

namespace {

std::string Code(int c)
{
    return std::string(1, static_cast<char>(c));
}

class RecordUpdates : public ::testing::Test {
protected:
    void SetUp() override
    {
        ov::Item.Recreate(1, 10);
        ov::Spell.Recreate(1, 10);
    }
    void TearDown() override
    {
        ov::Item.Recreate(1, 1);
        ov::Spell.Recreate(1, 1);
    }
    ovtest::GameSession game;
};

TEST_F(RecordUpdates, ItemUpdateFillsItsElevenFields)
{
    ov::Item[4].Desc.Set("kept");
    ov::Item[4].AddStr = 3;
    ASSERT_TRUE(game.Feed(Code(192), {"4", "Short Sword", "8", "1", "60", "5", "2", "40", "900", "12", "2"}));
    const ov::ItemRec &i = ov::Item[4];
    EXPECT_EQ(i.Name.Trimmed(), "Short Sword");
    EXPECT_EQ(i.Pic, 8);
    EXPECT_EQ(i.Type, 1);
    EXPECT_EQ(i.Data1, 60);
    EXPECT_EQ(i.Data2, 5);
    EXPECT_EQ(i.Data3, 2);
    EXPECT_EQ(i.ShopValue, 40);
    EXPECT_EQ(i.AttackSpeed, 900);
    EXPECT_EQ(i.Rarity, 12);
    EXPECT_EQ(i.ClassReq, 2);
    EXPECT_EQ(i.Desc.Trimmed(), "kept");
    EXPECT_EQ(i.AddStr, 3);

    // Outside the table: nothing written anywhere, the first one reported.
    for (const char *n : {"0", "-1", "11", "2147483647"})
        ASSERT_TRUE(game.Feed(Code(192), {n, "Bad", "1", "1", "1", "1", "1", "1", "1", "1", "1"}));
    for (int n = 1; n <= 10; ++n)
        EXPECT_NE(ov::Item[n].Name.Trimmed(), "Bad") << n;
    EXPECT_NE(game.app.Read("Errors.txt").find("Subscript out of range"), std::string::npos);
}

TEST_F(RecordUpdates, SpellUpdateFillsItsNineFields)
{
    ov::Spell[2].Type = 3;
    ASSERT_TRUE(game.Feed(Code(203), {"2", "Fireball", "1", "5", "25", "0", "0", "8", "1"}));
    const ov::SpellRec &s = ov::Spell[2];
    EXPECT_EQ(s.Name.Trimmed(), "Fireball");
    EXPECT_EQ(s.ClassReq, 1);
    EXPECT_EQ(s.LevelReq, 5);
    EXPECT_EQ(s.Data1, 25);
    EXPECT_EQ(s.MPUsed, 8);
    EXPECT_EQ(s.MPPercent, 1);
    EXPECT_EQ(s.Type, 3);
}

} // namespace
