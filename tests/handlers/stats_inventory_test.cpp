// Statistics, target, damage numbers, the staff statistics window, spells,
// inventory, bank and worn equipment, fed through the connection.
#include "admin/frm_player_stats.h"
#include "core/damage_numbers.h"
#include "core/panel_state.h"
#include "core/player_accessors.h"
#include "core/tables.h"
#include "gameplay/frm_ov.h"
#include "support/game_session.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

using Strings = std::vector<std::string>;

// Codes above 127, such as 220, still travel as one byte, whatever the sign of char.
std::string Code(int c)
{
    return std::string(1, static_cast<char>(c));
}

// WindowText is the palette role a QLabel draws its text in, so this is the colour the player sees
// as long as no style sheet overrides it.
QColor Fore(const QWidget *w)
{
    return w->palette().color(QPalette::WindowText);
}

// The fixture holds only the session. Tests that need the class or spell table size it themselves
// and shrink it again at their end.
class Panels : public ::testing::Test {
protected:
    ovtest::GameSession game;
};

TEST_F(Panels, StatisticsWithTheirBuffs)
{
    ov::FrmOV *ov = ov::frmOV();
    // An unusual colour on the level label serves as a marker: a statistic without a buff has to
    // take over exactly this colour.
    ov::SetForeColor(ov->lblLvl, QColor(9, 8, 7));
    // A leftover tip that the message must clear, since STR has no buff to explain.
    ov->lblSTR->setToolTip("old");
    // The buff is stored beforehand because this message brings only the base value. DEF then
    // shows 10 + 3 = 13 in yellow, with the sum spelled out in its tip.
    ov::SetPlayerBuffDEF(1, 3);
    // The seventh field is "x" and the message still goes through, so that field is not needed as
    // a number.
    ASSERT_TRUE(game.Feed(Code(17), {"12", "340", "10", "10", "7", "8", "x", "4", "5", "6", "1"}));
    EXPECT_EQ(ov->lblLvl->text(), "12");
    EXPECT_EQ(ov->lblTNL->text(), "340");
    EXPECT_EQ(ov->lblSTR->text(), "10");
    EXPECT_TRUE(ov->lblSTR->toolTip().isEmpty());
    EXPECT_EQ(Fore(ov->lblSTR), QColor(9, 8, 7));
    EXPECT_EQ(ov->lblDEF->text(), "13");
    EXPECT_EQ(ov->lblDEF->toolTip(), "10 + 3 (Buff)");
    EXPECT_EQ(Fore(ov->lblDEF), QColor(255, 255, 0));
    EXPECT_EQ(ov->lblMAGI->text(), "7");
    EXPECT_EQ(ov->lblSPEED->text(), "8");
    EXPECT_EQ(ov->lblPoints->text(), "4");
    EXPECT_EQ(ov->lblPoints2->text(), "4");
    EXPECT_EQ(ov->lblCrit->text(), "5%");
    EXPECT_EQ(ov->lblBlock->text(), "6%");
    EXPECT_EQ(ov->lblPK->text(), "1");
}

// The values equal their positions in the message, so a field stored in the wrong place shows at
// once: SPEED is third, BuffSTR fifth and BuffMAGI eighth.
TEST_F(Panels, PlayerStatsStoreWithoutShowing)
{
    ASSERT_TRUE(game.Feed(Code(175), {"1", "2", "3", "4", "5", "6", "7", "8"}));
    EXPECT_EQ(ov::Player[1].SPEED, 3);
    EXPECT_EQ(ov::Player[1].BuffSTR, 5);
    EXPECT_EQ(ov::Player[1].BuffMAGI, 8);
}

// The fields are name, hit points, maximum and NPC slot. All messages but the last name slot 4, so
// each one starts from what the one before left there.
TEST_F(Panels, TargetNamesItsHitPoints)
{
    ov::FrmOV *ov = ov::frmOV();
    ASSERT_TRUE(game.Feed(Code(149), {" Rat ", "12", "30", "4"}));
    EXPECT_EQ(ov->lblTarget->text(), "Rat");
    EXPECT_EQ(ov->lblTarget2->text(), "12/30");
    EXPECT_EQ(ov::MapNpc[4].HP, 12);
    EXPECT_EQ(ov::MapNpc[4].MaxHP, 30);

    // Empty hit points leave the label at the earlier 12/30.
    ASSERT_TRUE(game.Feed(Code(149), {"Rat", "", "30", "4"}));
    EXPECT_EQ(ov->lblTarget2->text(), "12/30");
    // A maximum of 0 is shown as 1/1, not as 9/0.
    ASSERT_TRUE(game.Feed(Code(149), {"Ghost", "9", "0", "4"}));
    EXPECT_EQ(ov->lblTarget2->text(), "1/1");
    // Hit points that are a word are shown as they are, without the maximum, and the record gets
    // 0.
    ASSERT_TRUE(game.Feed(Code(149), {"Statue", "Immortal", "5", "4"}));
    EXPECT_EQ(ov->lblTarget2->text(), "Immortal");
    EXPECT_EQ(ov::MapNpc[4].HP, 0);

    // A slot off the table: labels set, no NPC touched, reported.
    ASSERT_TRUE(game.Feed(Code(149), {"Far", "1", "2", "15"}));
    EXPECT_EQ(ov->lblTarget->text(), "Far");
    // The 5 comes from the "Statue" message, the last one that named a valid slot.
    EXPECT_EQ(ov::MapNpc[4].MaxHP, 5);
    EXPECT_NE(game.app.Read("Errors.txt").find("Data_Target"), std::string::npos);
}

// A new number goes to the lowest entry that is free, either because its time is 0 or because it
// is old enough. With none free, entry 1 is overwritten.
TEST_F(Panels, DamageNumbersTakeTheFirstFreeEntry)
{
    // Eleven numbers for ten entries, all at the same clock time. The first ten fill the table
    // with 10 to 100, and 110 finds no free entry.
    for (int i = 1; i <= 11; ++i)
        ASSERT_TRUE(game.Feed(Code(142), {std::to_string(i * 10), "2"}));
    // Starts at 2 because entry 1 no longer holds its 10.
    for (int i = 2; i <= 10; ++i)
        EXPECT_EQ(ov::PlayerDamage[i].Damage, i * 10);
    EXPECT_EQ(ov::PlayerDamage[1].Damage, 110); // all live: the first is taken over

    ov::PlayerDamage[4].Time = 0; // the frame loop freed it
    ASSERT_TRUE(game.Feed(Code(142), {"7", "3"}));
    EXPECT_EQ(ov::PlayerDamage[4].Damage, 7);
    EXPECT_EQ(ov::PlayerDamage[4].NpcSlot, 3);
    // The time is taken from the session's clock, which the test moves by hand further down.
    EXPECT_EQ(ov::PlayerDamage[4].Time, game.now);
    EXPECT_EQ(ov::PlayerDamage[4].Rise, 0);

    game.now += 1000; // a second later every entry is free again
    // This message fills a table of its own, with damage, colour and player slot. The colour is
    // kept as text.
    ASSERT_TRUE(game.Feed(Code(143), {"15", "12", "7"}));
    EXPECT_EQ(ov::NpcDamage[1].Damage, 15);
    EXPECT_EQ(ov::NpcDamage[1].Color, "12");
    EXPECT_EQ(ov::NpcDamage[1].PlayerSlot, 7);
    // Entry 4 was the last one used, yet the search begins at the front again and takes entry 1.
    ASSERT_TRUE(game.Feed(Code(142), {"5", "1"}));
    EXPECT_EQ(ov::PlayerDamage[1].Damage, 5);

    // Entries for slots off their tables are never posted.
    ASSERT_TRUE(game.Feed(Code(142), {"99", "15"}));
    ASSERT_TRUE(game.Feed(Code(143), {"99", "1", "501"}));
    // A damage that is no number must not take up an entry either.
    ASSERT_TRUE(game.Feed(Code(142), {"a lot", "1"}));
    for (const ov::PlayerDamageRec &d : ov::PlayerDamage)
        EXPECT_NE(d.Damage, 99);
    // Entry 1 is still live, so a wrongly accepted message would have landed in entry 2.
    EXPECT_EQ(ov::NpcDamage[2].Damage, 0);
}

// The password travels with the record and goes back when saving, but may appear neither readable
// in the window nor in the error log.
TEST_F(Panels, StaffStatisticsNeverShowThePassword)
{
    ov::MAX_CLASSES = 3;
    // Classes 0 to 3, with number 1 left without a name. The unnamed one gets no row, so the list
    // holds A, C and D.
    ov::Class.Recreate(0, 3);
    ov::Class[0].Name = "A";
    ov::Class[2].Name = "C";
    ov::Class[3].Name = "D";
    const Strings fields = {" Bob ", "12", "3400", "0", "10", "11", "12", "13", "2", "Knights", "3",
                            "10.0.0.7", "hunter2", "-123", "2", "KN"};
    ASSERT_TRUE(game.Feed(Code(19), fields));
    ov::FrmPlayerStats *f = ov::frmPlayerStats();
    EXPECT_EQ(f->lblName->text(), "Stats for Bob");
    EXPECT_EQ(f->txtName->text(), "Bob");
    EXPECT_EQ(f->txtExp->text(), "3400");
    EXPECT_EQ(f->cmbClass->count(), 3);
    // The message gives a row of the list, not a class number: row 2 is "D", while class 2 would
    // be "C".
    EXPECT_EQ(f->cmbClass->currentText(), "D");
    EXPECT_EQ(f->txtGuildAcronym->text(), "KN");
    EXPECT_EQ(f->txtPass->text(), "hunter2"); // kept for the save request
    EXPECT_EQ(f->txtPass->echoMode(), QLineEdit::Password);
    // displayText returns what is drawn on screen, here the masking characters, while text still
    // returns the real content.
    EXPECT_NE(f->txtPass->displayText(), "hunter2");
    EXPECT_FALSE(f->txtPass->isEnabled());

    // A message that fails keeps the record the window's save sends back whole.
    Strings far = fields;
    // Row 5 does not exist in a list of three, so the message fails and the new acronym must not
    // reach the window.
    far[14] = "5";
    far[15] = "XX";
    ASSERT_TRUE(game.Feed(Code(19), far));
    EXPECT_EQ(f->txtGuildAcronym->text(), "KN");
    // A class row no number can hold: the message fails and keeps the record
    // the window's save sends back whole.
    far[0] = "Eve";
    far[14] = "99999999999";
    ASSERT_TRUE(game.Feed(Code(19), far));
    // The record still names Bob, so a failing message must not have stored even its first field.
    EXPECT_EQ(ov::PlayerStatsEdit.Name, "Bob");
    const std::string errors = game.app.Read("Errors.txt");
    EXPECT_NE(errors.find("Data_StatsEditor"), std::string::npos);
    EXPECT_EQ(errors.find("hunter2"), std::string::npos);
    // An upper bound below the lower one leaves the table empty.
    ov::Class.Recreate(0, -1);
    ov::MAX_CLASSES = 0;
}

TEST_F(Panels, SpellListByTheOwnSpellSlots)
{
    ov::MAX_SPELLS = 5;
    ov::Spell.Recreate(1, 5);
    ov::Spell[4].Name = "Heal";
    ov::Spell[4].Data1 = 25;
    ov::Spell[4].MPUsed = 10;
    // One field for each of the 40 spell slots, with 0 for a free one. Index 2 is slot 3, which
    // appears in row 2 of the list.
    Strings fields(40, "0");
    fields[2] = "4";
    QListWidget *list = ov::frmOV()->lstSpells;
    ASSERT_TRUE(game.Feed(Code(120), fields));
    ASSERT_EQ(list->count(), 40);
    EXPECT_EQ(list->item(0)->text(), "1: <free spells slot>");
    // The numbers in brackets are the spell's Data1 and MPUsed.
    EXPECT_EQ(list->item(2)->text(), "3: Heal (25-10)");
    EXPECT_EQ(list->item(39)->text(), "40: <free spells slot>");
    EXPECT_EQ(list->currentRow(), 0);
    EXPECT_EQ(ov::Player[1].Spell[3], 4);

    // A row set here is selected once the list is rebuilt, then the index goes back to 0 so that
    // the next message starts at the top again.
    ov::MovedSpellIndex = 5;
    ASSERT_TRUE(game.Feed(Code(120), fields));
    EXPECT_EQ(list->currentRow(), 5);
    EXPECT_EQ(ov::MovedSpellIndex, 0);
    // The rows end at 39, so 40 cannot be selected. The first row is taken and the index stays as
    // it was.
    ov::MovedSpellIndex = 40;
    ASSERT_TRUE(game.Feed(Code(120), fields));
    EXPECT_EQ(list->currentRow(), 0);
    EXPECT_EQ(ov::MovedSpellIndex, 40);
    ov::MovedSpellIndex = 0;

    // A spell the table does not hold: the list stays as it was.
    fields[0] = "9";
    ASSERT_TRUE(game.Feed(Code(120), fields));
    EXPECT_EQ(list->item(0)->text(), "1: <free spells slot>");
    EXPECT_EQ(ov::Player[1].Spell[1], 0);
    ov::Spell.Recreate(1, 0);
    ov::MAX_SPELLS = 0;
}

TEST_F(Panels, InventoryBankAndWornEquipment)
{
    Strings inv;
    // Three fields for each of 100 slots: item, value and durability. As they are k, 2k and 3k, a
    // mixed-up field or a shifted slot gives a wrong number, for example 150 as the durability of
    // slot 50.
    for (int k = 1; k <= 100; ++k) {
        inv.push_back(std::to_string(k));
        inv.push_back(std::to_string(k * 2));
        inv.push_back(std::to_string(k * 3));
    }
    // With the old inventory panel hidden, the message must update the record without rebuilding
    // the list, which the "kept" row proves.
    ov::frmOV()->picOldInv->hide();
    ov::frmOV()->lstInv->clear();
    ov::frmOV()->lstInv->addItem("kept");
    ASSERT_TRUE(game.Feed(Code(165), inv));
    EXPECT_EQ(ov::GetPlayerInvItemNum(1, 100), 100);
    EXPECT_EQ(ov::GetPlayerInvItemValue(1, 1), 2);
    EXPECT_EQ(ov::GetPlayerInvItemDur(1, 50), 150);
    EXPECT_EQ(ov::frmOV()->lstInv->item(0)->text(), "kept");

    // The update of a single slot names the slot first, here the last one.
    ASSERT_TRUE(game.Feed(Code(166), {"100", "7", "1", "9"}));
    EXPECT_EQ(ov::GetPlayerInvItemNum(1, 100), 7);
    ASSERT_TRUE(game.Feed(Code(220), {"45", "3", "250", "0"}));
    EXPECT_EQ(ov::Player[1].Bank[45].Num, 3);
    EXPECT_EQ(ov::Player[1].Bank[45].Value, 250);

    // Ten different values, so that each getter can be tied to one position: armour first, weapon
    // second, the shield's durability eighth and Equip5 last.
    ASSERT_TRUE(game.Feed(Code(167), {"1", "2", "3", "4", "5", "6", "7", "8", "9", "10"}));
    EXPECT_EQ(ov::GetPlayerArmor(1), 1);
    EXPECT_EQ(ov::GetPlayerWeapon(1), 2);
    EXPECT_EQ(ov::GetPlayerShieldDur(1), 8);
    EXPECT_EQ(ov::GetPlayerEquip5(1), 10);
}

} // namespace
