// The player trade window: the messages that open, fill, colour and close it,
// the offer rules of Select (every offer slot compared, untradeable items,
// slots changed since the list was made, currency amounts) and Remove.
#include "core/economy_state.h"
#include "core/globals.h"
#include "panels/frm_player_trade.h"
#include "panels/player_trade.h"
#include "panels_fixture.h"

#include <gtest/gtest.h>

namespace {

using namespace paneltest;

class Trade : public PanelsTest {
protected:
    void SetUp() override
    {
        PanelsTest::SetUp();
        Hold(1, kSword, 1, 55);
        Hold(2, kGold, 250);
        Hold(3, kPotion, 3);
        Hold(4, kRing);
        ov::SetPlayerWeapon(1, kSword);
        ASSERT_TRUE(game.Feed(Code(230), Strings{}));
        Sent();
    }
    void TearDown() override
    {
        ov::frmPlayerTrade()->hide();
        PanelsTest::TearDown();
    }
    static ov::FrmPlayerTrade *Form() { return ov::frmPlayerTrade(); }
    // Select on inventory line `slot` - 1.
    static void Select(int slot)
    {
        Form()->PlayerInv1->setCurrentRow(slot - 1);
        emit Form()->Command3->clicked();
    }
    static QColor Colour(QWidget *w) { return w->palette().color(QPalette::WindowText); }
    Strings Messages()
    {
        Strings out;
        for (const ovtest::ShownMessage &m : game.app.messages)
            out.push_back(m.title + "|" + m.prompt);
        game.app.messages.clear();
        return out;
    }
};

TEST_F(Trade, OpeningListsTheInventoryAndEmptyOffers)
{
    ov::FrmPlayerTrade *f = Form();
    EXPECT_TRUE(f->isVisible());
    EXPECT_EQ(f->windowTitle(), QString::fromStdString(ov::GameName + " (Trading)"));
    const Strings inv = Lines(f->PlayerInv1);
    ASSERT_EQ(inv.size(), 100u);
    EXPECT_EQ(inv[0], "1: Sword (worn)");
    EXPECT_EQ(inv[1], "2: Gold (250)");
    EXPECT_EQ(inv[2], "3: Red Potion");
    EXPECT_EQ(inv[4], "<Nothing>");
    EXPECT_EQ(Lines(f->Items1)[9], "10: <Nothing>");
    EXPECT_EQ(Lines(f->Items2)[0], "1: <Nothing>");
    EXPECT_EQ(f->Items1->currentRow(), 0);
    EXPECT_EQ(f->PlayerInv1->currentRow(), 0);
}

TEST_F(Trade, TheirOffersStatusAndClosing)
{
    ov::FrmPlayerTrade *f = Form();
    struct Case {
        Strings fields;
        const char *line; // of Items2 at the slot, or nullptr: nothing changes
        int slot;
    };
    const Case cases[] = {
        {{"1", "3", "0", "5"}, "1: 5 Gold", 1},      {{"2", "1", "40", "1"}, "2: Sword", 2},
        {{"1", "0", "9", "9"}, "1: <Nothing>", 1},  // withdrawn
        {{"3", "11", "0", "1"}, "3: <Nothing>", 3}, // no item of the table
        {{"11", "1", "0", "1"}, nullptr, 0},        // no such offer slot
        {{"0", "1", "0", "1"}, nullptr, 0},          {{"-1", "1", "0", "1"}, nullptr, 0},
        {{"x", "1", "0", "1"}, nullptr, 0},          // no number
        {{"4", "1", "0", "2147483648"}, nullptr, 0}, // past 32 bits
    };
    for (const Case &c : cases) {
        const Strings before = Lines(f->Items2);
        ASSERT_TRUE(game.Feed(Code(233), c.fields));
        if (c.line)
            EXPECT_EQ(Lines(f->Items2)[static_cast<size_t>(c.slot - 1)], c.line);
        else
            EXPECT_EQ(Lines(f->Items2), before) << c.fields[0];
    }
    EXPECT_EQ(ov::TheirTradeOffer[2].Num, kSword);
    ASSERT_TRUE(game.Feed(Code(233), {"1", "3"})); // fields missing: refused whole
    EXPECT_EQ(Lines(f->Items2)[0], "1: <Nothing>");

    const QColor white(255, 255, 255), green(0, 255, 0);
    ASSERT_TRUE(game.Feed(Code(235), {"1"}));
    EXPECT_EQ(Colour(f->lblTradeFor), green);
    emit f->lblTrade->clicked();
    EXPECT_EQ(Colour(f->lblTrade), green);
    ASSERT_TRUE(game.Feed(Code(235), {"3"}));
    EXPECT_EQ(Colour(f->lblTradeFor), green);
    ASSERT_TRUE(game.Feed(Code(235), {"2"}));
    EXPECT_EQ(Colour(f->lblTrade), white);
    ASSERT_TRUE(game.Feed(Code(235), {"0"}));
    EXPECT_EQ(Colour(f->lblTradeFor), white);
    emit f->lblTrade->clicked();
    emit f->lblTrade->clicked(); // twice: back to white, sent twice
    EXPECT_EQ(Colour(f->lblTrade), white);
    emit f->Command5->clicked();
    EXPECT_EQ(Sent(), (Strings{"234", "234", "234", "232"}));
    EXPECT_TRUE(f->isVisible()) << "the server closes the trade";

    ASSERT_TRUE(game.Feed(Code(232), Strings{}));
    EXPECT_TRUE(f->isHidden());
    EXPECT_EQ(ov::TheirTradeOffer[2].Num, 0);
    // Closing again while hidden still clears both offers.
    ov::MyTradeOffer[1].Num = kSword;
    ASSERT_TRUE(game.Feed(Code(232), Strings{}));
    EXPECT_TRUE(f->isHidden());
    EXPECT_EQ(ov::MyTradeOffer[1].Num, 0);
}

TEST_F(Trade, AHiddenWindowIsLeftAloneAndTheNextTradeShowsOnlyItsOwnState)
{
    ov::FrmPlayerTrade *f = Form();
    ASSERT_TRUE(game.Feed(Code(233), {"1", "3", "0", "5"}));
    ASSERT_TRUE(game.Feed(Code(235), {"1"}));
    Select(1);
    f->Items2->setCurrentRow(0);
    ASSERT_TRUE(game.Feed(Code(232), Strings{}));
    ASSERT_TRUE(f->isHidden());

    // Between trades: messages change no line of the hidden window.
    const Strings theirs = Lines(f->Items2);
    ASSERT_TRUE(game.Feed(Code(233), {"2", "1", "40", "1"}));
    ASSERT_TRUE(game.Feed(Code(235), {"1"}));
    EXPECT_EQ(Lines(f->Items2), theirs);
    Hold(5, kPotion);

    Sent();
    ASSERT_TRUE(game.Feed(Code(230), Strings{}));
    EXPECT_TRUE(f->isVisible());
    const Strings inv = Lines(f->PlayerInv1);
    ASSERT_EQ(inv.size(), 100u);
    EXPECT_EQ(inv[0], "1: Sword (worn)");
    EXPECT_EQ(inv[4], "5: Red Potion");
    EXPECT_EQ(Lines(f->Items1), Lines(f->Items2));
    EXPECT_EQ(Lines(f->Items2)[0], "1: <Nothing>");
    EXPECT_EQ(Lines(f->Items2)[1], "2: <Nothing>");
    EXPECT_EQ(Colour(f->lblTradeFor), QColor(255, 255, 255));
    EXPECT_EQ(f->PlayerInv1->currentRow(), 0);
    EXPECT_EQ(f->Items1->currentRow(), 0);
    EXPECT_EQ(f->Items2->currentRow(), -1);
    EXPECT_TRUE(f->Items2->selectedItems().isEmpty());
}

TEST_F(Trade, SelectOffersEachSlotOnceAndRefusesWhatCannotGo)
{
    ov::FrmPlayerTrade *f = Form();
    Select(1);
    EXPECT_EQ(Lines(f->Items1)[0], "1: Sword");
    EXPECT_EQ(Lines(f->PlayerInv1)[0], "1: Sword (worn) **");
    EXPECT_EQ(ov::MyTradeOffer[1], (ov::TradeOfferRec{kSword, 55, 1, 1}));
    Select(3);
    EXPECT_EQ(Sent(), (Strings{"233 1 1 55 1", "233 2 2 0 1"}));

    // Slot 1 freed, slot 2 still holds inventory slot 3: offering slot 3 again
    // is refused, though a free offer slot comes before it.
    f->Items1->setCurrentRow(0);
    emit f->lblRemove->clicked();
    EXPECT_EQ(Lines(f->PlayerInv1)[0], "1: Sword (worn)");
    EXPECT_EQ(Lines(f->Items1)[0], "1: <Nothing>");
    Select(3);
    // An item that can not be traded, a slot that changed since the list was
    // made, an empty slot (quiet) and a slot past the list (quiet).
    ov::Item[kRing].Bound = 1;
    Select(4);
    Hold(1, kPotion, 2);
    Select(1);
    Select(5);
    f->PlayerInv1->setCurrentRow(-1);
    emit f->Command3->clicked();
    EXPECT_EQ(Messages(), (Strings{ov::kProgramTitle + std::string("|You are already trading this item!"),
                                   ov::kProgramTitle + std::string("|You cannot trade this item!"),
                                   ov::kProgramTitle + std::string("|That item is no longer in your inventory!")}));
    EXPECT_EQ(Sent(), (Strings{"233 1 0 0 0"}));
    EXPECT_EQ(ov::MyTradeOffer[1].Num, 0);

    // Removing a free slot rewrites its line and changes no inventory line.
    const Strings inv = Lines(f->PlayerInv1);
    f->Items1->setCurrentRow(5);
    emit f->lblRemove->clicked();
    EXPECT_EQ(Lines(f->PlayerInv1), inv);
    EXPECT_EQ(Sent(), (Strings{"233 6 0 0 0"}));

    // All ten offer slots full: Select does nothing.
    for (int i = 1; i <= 10; ++i)
        ov::MyTradeOffer[i] = {kPotion, 0, 1, 50 + i};
    Hold(6, kPotion);
    ov::PlayerTrade.Listed[5] = kPotion;
    Select(6);
    EXPECT_TRUE(Sent().empty());
    EXPECT_TRUE(Messages().empty());
}

TEST_F(Trade, CurrencyAmountsAreCheckedWholeNumbers)
{
    ov::FrmPlayerTrade *f = Form();
    struct Case {
        std::optional<std::string> answer;
        const char *message; // nullptr: none
    };
    const Case refused[] = {
        {"0", "Invalid Value!"},   {"-5", "Invalid Value!"},         {"abc", "Invalid Value!"},
        {"", "Invalid Value!"},    {"2.5", "Invalid Value!"},        {" 5", "Invalid Value!"},
        {"1e2", "Invalid Value!"}, {"2147483647", "Invalid Value!"}, {"251", "You do not have 251 Gold!"},
        {std::nullopt, nullptr},
    };
    for (const Case &c : refused) {
        Answer({c.answer});
        Select(2);
        EXPECT_EQ(Messages(), c.message ? Strings{ov::GameName + "|" + c.message} : Strings{})
            << c.answer.value_or("(cancel)");
    }
    EXPECT_TRUE(Sent().empty());
    EXPECT_EQ(asked.front(), "Trade|How many would you like to trade?|250");
    Answer({"250"});
    Select(2);
    EXPECT_EQ(Sent(), (Strings{"233 1 3 0 250"}));
    EXPECT_EQ(Lines(f->Items1)[0], "1: 250 Gold");
    EXPECT_EQ(Lines(f->PlayerInv1)[1], "2: Gold (250) **");

    // The trade ends while the question is open: nothing is offered.
    f->Items1->setCurrentRow(0);
    emit f->lblRemove->clicked();
    Sent();
    ov::SetInputBoxHandler([this](const std::string &, const std::string &, const std::string &) {
        EXPECT_TRUE(game.Feed(Code(232), Strings{}));
        return std::optional<std::string>("5");
    });
    Select(2);
    EXPECT_TRUE(Sent().empty());
    EXPECT_EQ(ov::MyTradeOffer[1].Num, 0);
}

} // namespace
