// The item information box's lines for each kind of item, and the box
// filled from a press on the grid.
#include "panels/frm_item_info.h"
#include "panels/item_info.h"
#include "panels_fixture.h"

#include <gtest/gtest.h>

namespace {

using namespace paneltest;

// ItemInfoOf turns an item number, an amount and a current durability into a record of finished
// lines, and FillItemInfo copies such a record into the window. Most checks here read the record
// alone, and the last test covers the window. The record is built from the shared item table at
// the time of the call, so each test changes the table first and asks afterwards.
TEST_F(PanelsTest, ItemBoxLinesForEachKindOfItem)
{
    ov::Item[kSword].StrReq = 10;
    ov::Item[kSword].MagiReq = 5;
    ov::Item[kSword].AddStr = 3;
    ov::Item[kSword].ClassReq = 2; // class 1
    ov::Item[kSword].Rarity = 12;

    const ov::ItemInfoText sword = ov::ItemInfoOf(kSword, 1, 30);
    EXPECT_EQ(sword.name, "Sword");
    EXPECT_EQ(sword.nameColour, 0x0000FFu); // console colour 12, red
    EXPECT_EQ(sword.type, "Weapon");
    EXPECT_EQ(sword.cls, "Mage");
    EXPECT_EQ(sword.durability, "30/60");
    EXPECT_TRUE(sword.barShown);
    // 30 of 60 is one half, so 982.5 twips is half of a full bar of 1965.
    EXPECT_DOUBLE_EQ(sword.barFill, 982.5);
    EXPECT_EQ(sword.strength, "Power: 8");
    EXPECT_EQ(sword.strBonus, "Str Bonus: 3");
    EXPECT_EQ(sword.defBonus, "Def Bonus: 0");
    EXPECT_EQ(sword.magiBonus, "Magi Bonus: 0");
    EXPECT_EQ(sword.speedBonus, "");
    EXPECT_EQ(sword.requirements, "REQ:  STR(10)  MAGI(5) ");
    // The sword has no speed bonus, so its requirements take that free line; the ring below has
    // one and keeps them apart.
    EXPECT_TRUE(sword.requirementsOnSpeedLine);

    const ov::ItemInfoText potion = ov::ItemInfoOf(kPotion, 3, 0);
    EXPECT_EQ(potion.name, "(3) Red Potion");
    EXPECT_EQ(potion.type, "HP Potion (+50)");
    EXPECT_EQ(potion.cls, "All Classes");
    // The joined text is empty only if all four lines are.
    EXPECT_EQ(potion.strength + potion.durability + potion.strBonus + potion.requirements, "");
    EXPECT_FALSE(potion.barShown);

    const ov::ItemInfoText scroll = ov::ItemInfoOf(kScroll, 1, 0);
    EXPECT_EQ(scroll.type, "Spell");
    EXPECT_EQ(scroll.strength, "Power: 25");
    // A spell item has no wear to show, so the durability line carries the spell's MP cost and the
    // bar stays hidden.
    EXPECT_EQ(scroll.durability, "MP: 7");
    EXPECT_FALSE(scroll.barShown);

    ov::Item[kRing].AddSpeed = 2;
    const ov::ItemInfoText ring = ov::ItemInfoOf(kRing, 1, 0);
    EXPECT_EQ(ring.type, "Accessory (1)");
    EXPECT_EQ(ring.speedBonus, "Speed Bonus: 2");
    EXPECT_FALSE(ring.requirementsOnSpeedLine);
    EXPECT_EQ(ov::ItemInfoOf(kGold, 250, 0).name, "(250) Gold");
    EXPECT_EQ(ov::ItemInfoOf(kGold, 250, 0).strength, "");
}

TEST_F(PanelsTest, ItemBoxTypeLines)
{
    ov::ItemRec item;
    // This number appears in the potion lines, with a plus for type 7 and a minus for types 8 and
    // 10.
    item.Data1 = 9;
    const std::pair<uint8_t, const char *> lines[] = {
        {0, "None"},           {4, "Shield"},          {7, "SP Potion (+9)"}, {8, "HP Potion (-9)"},
        {10, "SP Potion (-9)"}, {11, "Key"},           {15, "Accessory (2)"}, {16, "Warp"},
        {17, "Book"},          {18, "Other"},          {255, "Other"},
    };
    for (auto [type, line] : lines) {
        item.Type = type;
        EXPECT_EQ(ov::ItemTypeLine(item), line) << int(type);
    }
}

TEST_F(PanelsTest, NumbersOutsideTheirTablesLeaveTheirLinesEmpty)
{
    // Items outside the table: an empty box.
    for (int32_t num : {0, -1, 11, 2147483647}) {
        const ov::ItemInfoText box = ov::ItemInfoOf(num, 5, 5);
        EXPECT_EQ(box.name + box.type + box.cls + box.durability, "") << num;
        EXPECT_FALSE(box.barShown);
    }
    // A spell item teaching no spell, a class past the table, a rarity
    // without a colour, a maximum durability of 0.
    ov::Item[kScroll].Data1 = 99;
    // Power and MP both come from the spell that Data1 names, so an unknown spell empties both.
    EXPECT_EQ(ov::ItemInfoOf(kScroll, 1, 0).strength, "");
    EXPECT_EQ(ov::ItemInfoOf(kScroll, 1, 0).durability, "");
    ov::Item[kSword].ClassReq = 200;
    EXPECT_EQ(ov::ItemInfoOf(kSword, 1, 0).cls, "");
    EXPECT_EQ(ov::ItemInfoOf(kOddRarity, 1, 0).nameColour, 0xFFFFFFu);
    // Data1 is the sword's maximum durability. With 0 the text still reads "30/0", but the fill
    // must be 0 and not the result of a division by zero.
    ov::Item[kSword].Data1 = 0;
    EXPECT_EQ(ov::ItemInfoOf(kSword, 1, 30).durability, "30/0");
    EXPECT_DOUBLE_EQ(ov::ItemInfoOf(kSword, 1, 30).barFill, 0);
}

TEST_F(PanelsTest, TheBoxShowsTheLines)
{
    ov::FillItemInfo(ov::ItemInfoOf(kSword, 1, 30));
    ov::FrmItemInfo *box = ov::frmItemInfo();
    EXPECT_EQ(box->IName->text(), "Sword");
    EXPECT_EQ(box->IDurability->text(), "30/60");
    EXPECT_FALSE(box->shpDurFill->isHidden());
    // At 15 twips a pixel this is 65.5, rounded up to 66.
    EXPECT_EQ(box->shpDurFill->width(), 66); // 982.5 twips
    EXPECT_EQ(ov::GetTop(box->IREQ, ov::Scale::Twips), 2400);
    // Filling again without closing shows that the sword's bar does not linger for an item without
    // one.
    ov::FillItemInfo(ov::ItemInfoOf(kPotion, 2, 0));
    EXPECT_EQ(box->IName->text(), "(2) Red Potion");
    EXPECT_TRUE(box->shpDurFill->isHidden());
    EXPECT_TRUE(box->shpDurTrack->isHidden());
    box->lblClose_Click();
    EXPECT_FALSE(ov::ItemInfoShown());
}

} // namespace
