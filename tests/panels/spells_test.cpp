// The spells panel and the spell hotkeys: casting and its cool-down, the
// hotkey bindings per character slot, memorizing, Up and Down, Forget.
#include "core/database.h"
#include "core/panel_state.h"
#include "gameplay/input_keys.h"
#include "menus/menu_state.h"
#include "panels/spells_panel.h"
#include "panels_fixture.h"
#include "platform/msgbox.h"

#include <gtest/gtest.h>

namespace {

using namespace paneltest;

// Drives the spell functions directly and checks them through the requests sent, the last chat
// line and the player record. Every test starts with character slot 1, one spell in slot 4 and an
// attack stamp 5000 ms old, so a cast is possible at once. Tests move time by changing game.now.
// Sent() hands over the requests gathered since its last call, so a second call shows just what
// came after the first.
class Spells : public PanelsTest {
protected:
    void SetUp() override
    {
        PanelsTest::SetUp();
        ov::CharSlot = 1;
        ov::SpellMemorizing = false;
        // Spell slots count from 1 but list rows from 0, so the tests pass row 3 to reach this
        // slot.
        me().Spell[4] = 3; // Fireball in slot 4
        me().AttackTimer = static_cast<int32_t>(game.now - 5000);
    }
    void TearDown() override
    {
        // These are globals that outlive the fixture; left set, they would carry into later tests.
        ov::CharSlot = 0;
        ov::SpellMemorizing = false;
        PanelsTest::TearDown();
    }
    static ov::PlayerRec &me() { return ov::Player[1]; }
};

TEST_F(Spells, HotkeySettingsKeysAndBindings)
{
    EXPECT_EQ(ov::SpellHotkeyKey(1, 2), "Char1Spell2");
    EXPECT_EQ(ov::SpellHotkeyKey(3, 9), "Char3Spell9");
    // Slots 1 to 40 are valid and 0 means unbound. Text after the number is ignored, so "7abc"
    // gives 7, but "1e9" gives 0 and is not cut down to its first digit.
    const std::pair<const char *, int32_t> bindings[] = {
        {"4", 4}, {"03", 3}, {"40", 40}, {"7abc", 7}, {"", 0}, {"0", 0}, {"abc", 0}, {"-2", 0}, {"41", 0}, {"1e9", 0},
    };
    for (auto [text, slot] : bindings)
        EXPECT_EQ(ov::HotkeyBoundSlot(text), slot) << '"' << text << '"';
    EXPECT_EQ(ov::HotkeyName(5), "F5");
    EXPECT_EQ(ov::HotkeyName(9), "insert");
}

TEST_F(Spells, UnboundHotkeysSayWhichKey)
{
    ov::CharSlot = 2;
    ov::PutSetting("Char1Spell5", "4"); // the first character's binding is not the second's
    ov::UseSpellHotkeyAt(5, 0);
    EXPECT_EQ(LastChat(), "You have not memorized a spell to F5.");
    EXPECT_EQ(LastChatColour(), *ov::ChatColour(12));
    for (const char *value : {"0", "", "x"}) {
        ov::PutSetting("Char2Spell9", value);
        ov::UseSpellHotkeyAt(9, 0);
        EXPECT_EQ(LastChat(), "You have not memorized a spell to insert.") << value;
    }
    EXPECT_TRUE(Sent().empty());
}

TEST_F(Spells, BoundHotkeyCastsTheSlotsSpellWithTheCooldown)
{
    ov::PutSetting("Char1Spell9", "04");
    // Row 0 is passed and slot 4 is still cast: the binding picks the slot, and the row matters
    // while memorizing.
    ov::UseSpellHotkeyAt(9, 0);
    // The request carries the slot, then the spell number held in it.
    EXPECT_EQ(Sent(), Strings{"121 4 3"});
    EXPECT_EQ(me().Attacking, 1);
    EXPECT_EQ(me().CastedSpell, 1);
    EXPECT_EQ(me().AttackTimer, static_cast<int32_t>(game.now));
    // Within the cool-down: nothing sent, nothing said, even while walking.
    const int lines = ov::frmOV()->txtChat->LineCount();
    game.now += 600;
    ov::UseSpellHotkeyAt(9, 0);
    game.now += 400; // exactly 1000 ms
    me().Moving = 1;
    ov::UseSpellHotkeyAt(9, 0);
    EXPECT_TRUE(Sent().empty());
    EXPECT_EQ(ov::frmOV()->txtChat->LineCount(), lines);
    // After it, walking is refused; standing casts.
    game.now += 1;
    ov::UseSpellHotkeyAt(9, 0);
    EXPECT_EQ(LastChat(), "You can't cast spells while walking!");
    EXPECT_TRUE(Sent().empty());
    me().Moving = 0;
    // The refusal while walking did not restart the cool-down: this cast goes out at the same
    // game.now, 1001 ms after the first.
    ov::UseSpellHotkeyAt(9, 0);
    EXPECT_EQ(Sent(), Strings{"121 4 3"});
}

TEST_F(Spells, HotkeyOnAnEmptiedSlotSendsNothingAndHoldsNoOne)
{
    // Slot 7 holds no spell, so the binding is valid but leads nowhere.
    ov::PutSetting("Char1Spell3", "7");
    ov::UseSpellHotkeyAt(3, 0);
    EXPECT_EQ(LastChat(), "No spell here.");
    EXPECT_TRUE(Sent().empty());
    // The refusal has to come before the casting marks are set, or the player would count as
    // casting with nothing sent.
    EXPECT_EQ(me().CastedSpell, 0);
}

TEST_F(Spells, MemorizeBindsTheSelectedSlotToTheNextKey)
{
    ov::MemorizeSelectedSpell(0); // slot 1 is empty
    EXPECT_EQ(LastChat(), "You must select a valid spell to memorize.");
    EXPECT_FALSE(ov::SpellMemorizing);
    ov::MemorizeSelectedSpell(3);
    EXPECT_EQ(LastChat(), "Press F2-F8 or insert to assign this spell.");
    EXPECT_TRUE(ov::SpellMemorizing);
    // The key stores the binding instead of casting.
    ov::UseSpellHotkeyAt(6, 3);
    // Row 3 is stored as slot 4.
    EXPECT_EQ(ov::GetSetting("Char1Spell6"), "4");
    EXPECT_EQ(LastChat(), "You have now memorized Fireball to F6.");
    // One key press ends the mode, so the next hotkey casts again.
    EXPECT_FALSE(ov::SpellMemorizing);
    EXPECT_TRUE(Sent().empty());
    ov::MemorizeSelectedSpell(3);
    ov::UseSpellHotkeyAt(9, 3);
    EXPECT_EQ(LastChat(), "You have now memorized Fireball to insert.");
    // F6 now casts; through the key handling as well.
    ov::KeyDown(117, 0);
    // Key code 117 is F6. Its binding survived the later one to insert, so one spell can sit on
    // two keys.
    EXPECT_EQ(Sent(), Strings{"121 4 3"});
}

TEST_F(Spells, CastButtonRefusalsInOrder)
{
    game.now = me().AttackTimer + 100; // within the cool-down
    ov::CastSelectedSpell(0);
    EXPECT_EQ(LastChat(), "No spell here."); // the empty slot comes first
    // Slot 4 holds a spell, so this call gets as far as the cool-down and stops there.
    ov::CastSelectedSpell(3);
    EXPECT_TRUE(Sent().empty());
    game.now += 2000;
    me().Moving = 2;
    ov::CastSelectedSpell(3);
    EXPECT_EQ(LastChat(), "Cannot cast while walking!");
    me().Moving = 0;
    ov::CastSelectedSpell(3);
    ov::CastSelectedSpell(-1); // no line selected
    // One request for two calls: a row of -1 is ignored.
    EXPECT_EQ(Sent(), Strings{"121 4 3"});
}

TEST_F(Spells, UpAndDownAskAndPointTheNextList)
{
    ov::MoveSelectedSpell(4, false);
    // Moving row 4 up leaves row 3 to be selected when the next list arrives.
    EXPECT_EQ(ov::MovedSpellIndex, 3);
    // Row 39 is the last of 40, so moving it down points at row 40, which the new list does not
    // have.
    ov::MoveSelectedSpell(39, true);
    EXPECT_EQ(Sent(), (Strings{"151 5 0", "151 40 1"}));
    // The next list: a line past the end selects the first.
    ASSERT_TRUE(game.Feed(std::string(1, char(120)), std::vector<std::string>(40, "0")));
    EXPECT_EQ(ov::frmOV()->lstSpells->currentRow(), 0);
    ov::MoveSelectedSpell(4, false);
    ASSERT_TRUE(game.Feed(std::string(1, char(120)), std::vector<std::string>(40, "0")));
    EXPECT_EQ(ov::frmOV()->lstSpells->currentRow(), 3);
    Sent();
}

TEST_F(Spells, ForgetAsksFirst)
{
    ov::FrmOV *ov = ov::frmOV();
    ov->picPlayerSpells->show();
    // Queues the reply the message box will give, so the question does not wait for a user.
    game.app.answers = {ov::vbNo};
    ov::ForgetSelectedSpell(3);
    ASSERT_EQ(game.app.messages.size(), 1u);
    EXPECT_EQ(game.app.messages[0].prompt, "Are you sure you wish to forget the spell Fireball?");
    EXPECT_EQ(game.app.messages[0].title, "Forget Spell");
    EXPECT_TRUE(Sent().empty());
    EXPECT_FALSE(ov->picPlayerSpells->isHidden());
    game.app.answers = {ov::vbYes};
    ov::ForgetSelectedSpell(3);
    // Row 3 goes out as slot 4, and the panel closes just on this path, after Yes.
    EXPECT_EQ(Sent(), Strings{"122 4"});
    EXPECT_TRUE(ov->picPlayerSpells->isHidden());
    ov::ForgetSelectedSpell(0);
    EXPECT_EQ(LastChat(), "No spell here.");
}

} // namespace
