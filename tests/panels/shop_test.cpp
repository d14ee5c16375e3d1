// The shop and bank window: its texts, the open messages, the presses and
// the option popup's requests, withdrawals and bank drags, the repair list
// and the training and repair panels.
#include "core/economy_state.h"
#include "core/server_state.h"
#include "menus/frm_menu.h"
#include "menus/menu_training.h"
#include "net/requests_player.h"
#include "panels/repair_list.h"
#include "panels/shop_text.h"
#include "panels/shop_window.h"
#include "panels_fixture.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QMouseEvent>

namespace {

using namespace paneltest;

// The fields of an OpenShop for shop `shop` whose first deals are given.
Strings ShopFields(const std::string &shop, const std::string &repairs, const std::vector<ov::TradeItemRec> &deals,
                   const std::string &name = "Hild's Goods")
{
    // Fields 0 and 1 are the shop number and the repairs field, so deal i starts at field 2 + 6 *
    // i. The tests that spoil one field by its index rely on this layout.
    Strings f = {shop, repairs};
    // The message has a fixed length of 45 deals. Those not given go out as default records, which
    // the window treats as empty slots.
    for (size_t i = 0; i < 45; ++i) {
        const ov::TradeItemRec d = i < deals.size() ? deals[i] : ov::TradeItemRec{};
        for (int32_t v : {d.GiveItem, d.GiveValue, d.GiveItem2, d.GiveValue2, d.GetItem, d.GetValue})
            f.push_back(std::to_string(v));
    }
    // The deals end at field 271 (2 + 45 * 6 = 272), so the name is field 272, the buy rate 273
    // and the sell rate 274.
    f.insert(f.end(), {name, "50", "100", "0"});
    return f;
}

// Builds the fields of the bank's open message: one leading field, then 45 slots of number, amount
// and durability, so slot i starts at field 1 + 3 * i. Slots not given are filled from a default
// record.
Strings BankFields(const std::vector<ov::PlayerInvRec> &bank)
{
    Strings f = {"0"};
    for (size_t i = 0; i < 45; ++i) {
        const ov::PlayerInvRec b = i < bank.size() ? bank[i] : ov::PlayerInvRec{};
        f.insert(f.end(), {std::to_string(b.Num), std::to_string(b.Value), std::to_string(b.Dur)});
    }
    // The blanks around the name are deliberate: the open test expects the title without them.
    f.push_back(" Bram's Bank ");
    return f;
}

// The second price item comes last here so that it can be left out, while the record and the
// message hold it before the item received. Zero means there is no second price.
ov::TradeItemRec Deal(int32_t giveItem, int32_t giveValue, int32_t getItem, int32_t getValue, int32_t giveItem2 = 0,
                      int32_t giveValue2 = 0)
{
    ov::TradeItemRec d;
    d.GiveItem = giveItem;
    d.GiveValue = giveValue;
    d.GiveItem2 = giveItem2;
    d.GiveValue2 = giveValue2;
    d.GetItem = getItem;
    d.GetValue = getValue;
    return d;
}

// Sends one mouse event straight to the target at a screen position. The position may lie outside
// the target, which lets a test release a drag over another slot while the pressed slot still
// receives the event, as it does when Qt grabs the mouse.
void MouseOn(QWidget *target, QEvent::Type type, Qt::MouseButton button, const QPoint &global)
{
    // Qt's set of held buttons no longer holds the button that a release reports, so it is empty
    // for a release and holds the button for a press or double click.
    const Qt::MouseButtons held = type == QEvent::MouseButtonRelease ? Qt::NoButton : Qt::MouseButtons(button);
    QMouseEvent e(type, target->mapFromGlobal(QPointF(global)), QPointF(global), button, held, Qt::NoModifier);
    QApplication::sendEvent(target, &e);
}

// Each test starts with three empty shops, the main window shown and the shop, popup, timers and
// menu window off. The tests then open the shop or the bank by feeding the server's message, so
// the handler, the painting and the presses run together.
class Shop : public PanelsTest {
protected:
    void SetUp() override
    {
        PanelsTest::SetUp();
        // Shops 1 to 3 exist, so 4 is the first number past the table. Recreating the table also
        // drops the deals an earlier test stored.
        ov::Shop.Recreate(1, 3);
        // isVisible() is true only while the parents are shown too, so without this the visibility
        // checks on the window's children would fail.
        ov::frmOV()->show();
        Hide();
    }
    void TearDown() override
    {
        Hide();
        ov::frmOV()->hide();
        PanelsTest::TearDown();
    }
    // Runs before and after each test because the forms outlive a single test. Both timers are
    // stopped since the running one tells whether the window is in shop or bank mode.
    static void Hide()
    {
        ov::FrmOV *ov = ov::frmOV();
        ov->picTradeWindow->hide();
        ov->picTradeOptions->hide();
        ov->tmrTrade->stop();
        ov->tmrBank->stop();
        ov::frmMenu()->hide();
    }
    // The shop the tests press: an Arrow deal of 50, a sword, gold and a key.
    void FeedShop(const std::string &repairs = "0")
    {
        // Slot 0 gives a Sword for 10 Gold and 2 Red Potion, slot 1 fifty Red Potion for 5 Gold,
        // slot 2 one Gold for 3 Gold, and slot 3 the key for nothing. The other 41 slots are
        // empty.
        ASSERT_TRUE(
            game.Feed(Code(111), ShopFields("2", repairs,
                                            {Deal(kGold, 10, kSword, 1, kPotion, 2), Deal(kGold, 5, kPotion, 50),
                                             Deal(kGold, 3, kGold, 1), Deal(0, 0, kOddRarity, 1)})));
    }
    // Slots count from 0 here, while the tables and the requests count from 1: slot 1 is
    // TradeSlot[2] and goes out as 2.
    static QWidget *Slot(int i) { return ov::frmOV()->picTradeItem[static_cast<size_t>(i)]; }
    static QPoint Centre(int i) { return Slot(i)->mapToGlobal(Slot(i)->rect().center()); }
    // Only presses, without a release. In bank mode a test must send the release itself to end the
    // drag that a left press begins.
    static void Press(int i, Qt::MouseButton b) { MouseOn(Slot(i), QEvent::MouseButtonPress, b, Centre(i)); }
    static std::string Stats() { return ov::frmOV()->lblStats->text().toStdString(); }
};

// ---- Texts ----

TEST_F(Shop, TipsAmountLabelsAndPriceLines)
{
    // The amount stands in front of the name only when it is more than one. A deal without an item
    // has no tip, whatever its amount.
    EXPECT_EQ(ov::ShopTip(Deal(kGold, 1, kPotion, 1)), "Red Potion");
    EXPECT_EQ(ov::ShopTip(Deal(kGold, 1, kPotion, 50)), "50 Red Potion");
    EXPECT_EQ(ov::ShopTip(Deal(kGold, 1, 0, 5)), "");
    EXPECT_EQ(ov::ShopTip(Deal(kGold, 1, 11, 5)), "") << "an item past the table shows nothing";
    // The bank writes the amount of a currency behind the name in brackets, unlike the shop. The
    // braces give number, amount and durability.
    EXPECT_EQ(ov::BankTip({kGold, 500, 0}), "Gold (500)");
    EXPECT_EQ(ov::BankTip({kSword, 1, 0}), "Sword");

    // Amounts up to 9999 are written out. Thousands are cut, not rounded: 15500 gives 15K and
    // 99999 gives 99K. Millions and billions keep at most three characters of the quotient, the
    // point included, so 12345678 gives 12. and then M. One and negative amounts have no label.
    const std::pair<int32_t, const char *> labels[] = {
        {1, ""},
        {2, "2"},
        {9999, "9999"},
        {10000, "10K"},
        {15500, "15K"},
        {99999, "99K"},
        {100000, "100K"},
        {999999, "999K"},
        {1000000, "1M"},
        {1500000, "1.5M"},
        {12345678, "12.M"},
        {123456789, "123M"},
        {2000000000, "2B"},
        {2147483647, "2.1B"},
        {-5, ""},
    };
    for (auto [value, label] : labels)
        EXPECT_EQ(ov::BankAmountLabel(value), label) << value;

    // A second price is joined with And only when the deal has one. A deal without a first price
    // item reads as 0, and an item past the table (99) keeps its amount but has no name.
    EXPECT_EQ(ov::PriceLine(Deal(kGold, 10, kPotion, 5, kSword, 2), "5 Red Potion"),
              "5 Red Potion: currently costs 10 Gold And 2 Sword.");
    EXPECT_EQ(ov::PriceLine(Deal(0, 0, kPotion, 1), "Red Potion"), "Red Potion: currently costs: 0 .");
    EXPECT_EQ(ov::PriceLine(Deal(kGold, 7, kPotion, 1), "Red Potion"), "Red Potion: currently costs 7 Gold.");
    EXPECT_EQ(ov::PriceLine(Deal(99, 7, kPotion, 1), "Red Potion"), "Red Potion: currently costs 7 .");
}

TEST_F(Shop, StatsLinesByItemType)
{
    // Only the bank's line for a weapon uses this name; the shop's line says Power for the same
    // value.
    ov::StatName1 = "Strength";
    Define(7, "Helm", ov::ITEM_TYPE_HELMET, 40, 3, 1);
    ov::Spell[3].LevelReq = 4;
    // The requirement is one more than the class's index, because 0 stands for every class: 2
    // names Class[1], the Mage.
    ov::Spell[3].ClassReq = 2;
    ov::Item[kScroll].Data1 = 3;
    // The result has two kinds of nothing: an empty text clears the line on screen, while nullopt
    // leaves what stands there. Currency clears it; keys, rings and numbers past the table leave
    // it.
    EXPECT_EQ(ov::ShopStatsLine(kSword), "Sword - Power: 8 Durability: 60");
    EXPECT_EQ(ov::ShopStatsLine(7), "Helm - Protection: 3 Durability: 40");
    EXPECT_EQ(ov::ShopStatsLine(kPotion), "Heals: 50");
    EXPECT_EQ(ov::ShopStatsLine(kGold), "");
    EXPECT_EQ(ov::ShopStatsLine(kScroll), "Power: 25. Level: 4. Mp: 7. Class: Mage.");
    EXPECT_EQ(ov::ShopStatsLine(kOddRarity), std::nullopt) << "a key leaves the line";
    EXPECT_EQ(ov::ShopStatsLine(kRing), std::nullopt);
    EXPECT_EQ(ov::ShopStatsLine(11), std::nullopt);
    ov::Spell[3].ClassReq = 0;
    EXPECT_EQ(ov::SpellLine(3), "Power: 25. Level: 4. Mp: 7. Class: All.");
    EXPECT_EQ(ov::SpellLine(99), "");

    // The bank knows the wear of the stored piece, so it shows the present durability over the
    // item's full one, 30 of 60. The shop can show only the full one.
    EXPECT_EQ(ov::BankStatsLine({kSword, 1, 30}), "Sword - Strength: 8 Durability: 30/60");
    EXPECT_EQ(ov::BankStatsLine({kGold, 250, 0}), "250 Gold");
    EXPECT_EQ(ov::BankStatsLine({kPotion, 3, 0}), "Heals: 50");
    // An empty slot or an item past the table clears the line here, while the shop's version
    // leaves it for item 11.
    EXPECT_EQ(ov::BankStatsLine({0, 0, 0}), "");
    EXPECT_EQ(ov::BankStatsLine({11, 1, 0}), "");
    EXPECT_EQ(ov::BankStatsLine({kRing, 1, 0}), std::nullopt);
}

// ---- The open messages ----

TEST_F(Shop, OpenShopStoresPaintsAndShowsTheRepairButtonForExactlyOne)
{
    ov::FrmOV *ov = ov::frmOV();
    FeedShop("1");
    EXPECT_EQ(ov::ShopNum, 2);
    EXPECT_TRUE(ov->picTradeWindow->isVisible());
    EXPECT_TRUE(ov->tmrTrade->isActive());
    // The window is shared by the shop and the bank, and exactly one of the two timers should run
    // while it is open.
    EXPECT_FALSE(ov->tmrBank->isActive());
    EXPECT_TRUE(ov->imgFix->isVisible());
    EXPECT_EQ(ov->lblShopName->text(), "Hild's Goods");
    EXPECT_EQ(ov->lblShopInstructions->text(), "Right-click on shop to buy item - Right click on inventory to "
                                               "sell item");
    EXPECT_EQ(ov::Shop[2].TradeSlot[2].GetValue, 50);
    EXPECT_EQ(ov::Shop[2].BuyRate, 50);
    EXPECT_EQ(ov::Shop[2].SellRate, 100);
    // Painted at once: the tips and the pictures.
    EXPECT_EQ(ov::TradeSlotTip[1], "50 Red Potion");
    EXPECT_EQ(Slot(1)->toolTip(), "50 Red Potion");
    EXPECT_FALSE(static_cast<ov::PictureForm *>(Slot(0))->Drawing().isNull());
    EXPECT_TRUE(static_cast<ov::PictureForm *>(Slot(10))->Drawing().isNull());

    // The field is compared as a text or an exact value: 1.5 must not be rounded or cut to 1, and
    // an empty field must not count as a yes.
    for (const char *repairs : {"0", "2", "1.5", ""}) {
        ASSERT_TRUE(game.Feed(Code(111), ShopFields("2", repairs, {})));
        EXPECT_FALSE(ov->imgFix->isVisible()) << repairs;
    }

    // The bank: its timer, no repair button, its title and slots.
    ASSERT_TRUE(game.Feed(Code(111), ShopFields("2", "1", {})));
    // The shop fed just before showed the repair button, so its absence below proves that the
    // bank's message hides it.
    ASSERT_TRUE(game.Feed(Code(138), BankFields({{kGold, 500, 0}, {kSword, 1, 30}})));
    EXPECT_FALSE(ov->tmrTrade->isActive());
    EXPECT_TRUE(ov->tmrBank->isActive());
    EXPECT_FALSE(ov->imgFix->isVisible());
    EXPECT_EQ(ov->lblShopName->text(), "Bram's Bank");
    EXPECT_EQ(ov->lblShopInstructions->text(), "Double click bank to withdraw - Double click inventory to deposit");
    EXPECT_EQ(ov::Player[1].Bank[1].Value, 500);
    EXPECT_EQ(ov::Player[1].Bank[2].Dur, 30);
    EXPECT_EQ(ov::TradeSlotTip[0], "Gold (500)");
}

// A slot's hover tip follows its text while the window is open, also when
// the picture and the corner label stay as they were.
TEST_F(Shop, TipsFollowRenamesAndAmountsWhileTheWindowIsOpen)
{
    FeedShop();
    ASSERT_EQ(Slot(1)->toolTip(), "50 Red Potion");
    ov::Item[kPotion].Name.Set("Blue Potion"); // renamed, same picture
    // Painting is called directly, so the test need not wait for the window's timer.
    ov::PaintShopSlots();
    EXPECT_EQ(Slot(1)->toolTip(), "50 Blue Potion");
    ov::Shop[2].TradeSlot[2].GetValue = 1; // the corner still shows "1"
    ov::PaintShopSlots();
    EXPECT_EQ(Slot(1)->toolTip(), "Blue Potion");
    EXPECT_EQ(ov::TradeSlotTip[1], "Blue Potion");
    // An item without a name must clear the tip left by the last painting, not keep the old one.
    ov::Item[kPotion].Name.Set("");
    ov::PaintShopSlots();
    EXPECT_EQ(Slot(1)->toolTip(), "");

    ASSERT_TRUE(game.Feed(Code(138), BankFields({{kGold, 500, 0}})));
    ASSERT_EQ(Slot(0)->toolTip(), "Gold (500)");
    // The fields are the bank slot counted from 1, the item, the amount and the durability. The
    // message changes the stored slot, and the painting that follows brings the new amount to the
    // tip.
    ASSERT_TRUE(game.Feed(Code(220), {"1", std::to_string(kGold), "600", "0"}));
    ov::PaintBankSlots();
    EXPECT_EQ(Slot(0)->toolTip(), "Gold (600)");
    ov::Item[kGold].Name.Set("Coins");
    ov::PaintBankSlots();
    EXPECT_EQ(Slot(0)->toolTip(), "Coins (600)");
    ASSERT_TRUE(game.Feed(Code(220), {"1", "0", "0", "0"}));
    ov::PaintBankSlots();
    EXPECT_EQ(Slot(0)->toolTip(), "") << "an emptied slot has no tip";
}

TEST_F(Shop, BadOpenMessagesStoreNothingAndOpenNothing)
{
    ov::FrmOV *ov = ov::frmOV();
    struct Case {
        const char *what;
        Strings fields;
    };
    Strings pastInt = ShopFields("2", "0", {Deal(kGold, 10, kSword, 1)});
    // Field 3 is the first deal's price amount. The value is 2^31, one more than a signed 32-bit
    // number can hold.
    pastInt[3] = "2147483648";
    Strings badRate = ShopFields("2", "0", {Deal(kGold, 10, kSword, 1)});
    // Field 274 is the sell rate, which comes after all 45 deals. A handler that stored fields as
    // it read them would already have changed the shop before it met this one.
    badRate[274] = "x";
    Strings shortShop = ShopFields("2", "0", {Deal(kGold, 10, kSword, 1)});
    shortShop.pop_back();
    const Case cases[] = {
        {"shop 0", ShopFields("0", "0", {Deal(kGold, 10, kSword, 1)})},
        {"shop -1", ShopFields("-1", "0", {Deal(kGold, 10, kSword, 1)})},
        {"shop past the table", ShopFields("4", "0", {Deal(kGold, 10, kSword, 1)})},
        {"a price past 2^31", pastInt},
        {"a rate that is no number", badRate},
        {"a field missing", shortShop},
    };
    for (const Case &c : cases) {
        // A valid message would set this to 2, so a value of 1 afterwards shows that the refused
        // one did not touch it.
        ov::ShopNum = 1;
        // Feed returns true for a refused message as well; the refusal shows only in the state
        // checked below.
        ASSERT_TRUE(game.Feed(Code(111), c.fields)) << c.what;
        EXPECT_TRUE(ov->picTradeWindow->isHidden()) << c.what;
        EXPECT_EQ(ov::ShopNum, 1) << c.what;
        EXPECT_EQ(ov::Shop[2].TradeSlot[1].GetItem, 0) << c.what;
    }
    Strings bigDur = BankFields({{kSword, 1, 30}});
    // Field 3 is the first slot's durability, and 40000 is above 32767, the top of a signed 16-bit
    // number. The slot's number and amount are valid but must not be stored either.
    bigDur[3] = "40000";
    ASSERT_TRUE(game.Feed(Code(138), bigDur));
    EXPECT_TRUE(ov->picTradeWindow->isHidden());
    EXPECT_EQ(ov::Player[1].Bank[1].Num, 0);
    EXPECT_NE(game.app.Read("Errors.txt").find("Data_OpenShop"), std::string::npos);
}

// ---- Presses and the popup ----

TEST_F(Shop, PressesPriceDescribeAndOpenThePopup)
{
    ov::FrmOV *ov = ov::frmOV();
    FeedShop();
    // A known text first, so that the line after the press is shown to come from the press.
    ov->lblStats->setText("before");
    Press(0, Qt::LeftButton);
    EXPECT_EQ(ov->ItemSelected, 0);
    EXPECT_EQ(LastChat(), "Sword: currently costs 10 Gold And 2 Red Potion.");
    EXPECT_EQ(Stats(), "Sword - Power: 8 Durability: 60");
    // Currency empties the line and still prices; a key leaves it.
    Press(2, Qt::LeftButton);
    EXPECT_EQ(Stats(), "");
    EXPECT_EQ(LastChat(), "Gold: currently costs 3 Gold.");
    ov->lblStats->setText("kept");
    Press(3, Qt::LeftButton);
    EXPECT_EQ(Stats(), "kept");
    EXPECT_EQ(LastChat(), "Odd: currently costs: 0 .");

    // The right button opens the full popup under the pointer.
    Press(1, Qt::RightButton);
    EXPECT_TRUE(ov->picTradeOptions->isVisible());
    EXPECT_EQ(ov->picTradeOptions->height(), 117);
    EXPECT_TRUE(ov->lblValue->isEnabled());
    // The popup and the trade window are placed in the same parent, so the pressed point is the
    // sum of the window's position, the slot's position and the point inside the slot.
    EXPECT_EQ(ov->picTradeOptions->pos(), ov->picTradeWindow->pos() + Slot(1)->pos() + Slot(1)->rect().center());
    // A press on an empty deal closes it and opens nothing.
    Press(20, Qt::RightButton);
    EXPECT_TRUE(ov->picTradeOptions->isHidden());
    // The selection moves even to an empty deal, so code that reads it must cope with a slot that
    // holds nothing.
    EXPECT_EQ(ov->ItemSelected, 20);

    // A deal of a nameless item shows the short popup.
    ov::Item[kRing].Name.Set("");
    ASSERT_TRUE(game.Feed(Code(111), ShopFields("2", "0", {Deal(kGold, 1, kRing, 1)})));
    Press(0, Qt::RightButton);
    // The short popup is 40 high instead of 117. Its Value option is switched off and blank, and
    // Cancel moves up so that it stays within reach.
    EXPECT_EQ(ov->picTradeOptions->height(), 40);
    EXPECT_FALSE(ov->lblValue->isEnabled());
    EXPECT_EQ(ov->lblValue->text(), "");
    EXPECT_EQ(ov::GetTop(ov->lblCancel, ov::Scale::Twips), 300);
    EXPECT_TRUE(Sent().empty());
}

TEST_F(Shop, PopupRequestsAndTypedAmounts)
{
    ov::FrmOV *ov = ov::frmOV();
    FeedShop();
    struct Click {
        const char *what;
        int slot;
        ov::ClickLabel *option;
        Strings sent;
    };
    // A purchase sends the deal counted from 1, the amount, two zeros and an empty last field: Buy
    // 10 on slot 1 gives 112 2 10 0 0. Examine sends the deal and the shop number. Value comes
    // last so that the chat box ends with a price.
    const Click clicks[] = {
        {"Buy 1 on the first deal", 0, ov->lblBuy1, {"112 1 1 0 0 "}},
        {"Buy 10", 1, ov->lblBuy10, {"112 2 10 0 0 "}},
        {"Examine", 3, ov->lblExamine, {"130 4 2"}},
        {"Cancel", 1, ov->lblCancel, {}},
        {"Value", 1, ov->lblValue, {}},
    };
    for (const Click &c : clicks) {
        // Drops what earlier steps sent, so the comparison sees this click alone.
        Sent();
        Press(c.slot, Qt::RightButton);
        emit c.option->clicked();
        EXPECT_EQ(Sent(), c.sent) << c.what;
        EXPECT_TRUE(ov->picTradeOptions->isHidden()) << c.what;
    }
    EXPECT_EQ(LastChat(), "50 Red Potion: currently costs 5 Gold.");

    // Buy X: only a whole number from 1 to 32767 in digits goes out, as a number.
    Answer({"1", "32767", "007", "32768", "0", "-1", "abc", "", "2.5", " 5", "1e2", std::nullopt});
    for (int i = 0; i < 12; ++i) {
        Press(1, Qt::RightButton);
        emit ov->lblBuyX->clicked();
        EXPECT_TRUE(ov->picTradeOptions->isHidden());
    }
    EXPECT_EQ(asked.front(), "Trade|How many would you like to buy?|100");
    // Three of the twelve answers are valid. The text 007 goes out as 7, which shows that the
    // number is sent and not the typed text.
    EXPECT_EQ(Sent(), (Strings{"112 2 1 0 0 ", "112 2 32767 0 0 ", "112 2 7 0 0 "}));
    // Eight answers are refused with a message. The twelfth is Cancel, which must stay silent.
    ASSERT_EQ(game.app.messages.size(), 8u);
    for (const ovtest::ShownMessage &m : game.app.messages) {
        EXPECT_EQ(m.prompt, "Invalid Value!");
        EXPECT_EQ(m.title, ov::GameName);
    }
}

TEST_F(Shop, ThePopupGoesWithTheWindowAndSendsNothingAfterIt)
{
    ov::FrmOV *ov = ov::frmOV();
    // Each entry hides the trade window by a different route. The second hides the widget itself,
    // so the popup must follow the window and not rely on a closing function being called.
    const std::function<void()> closers[] = {
        [] { ov::SendTradeRequest(); },       // the trade button while the window shows
        [ov] { ov->picTradeWindow->hide(); }, // the map change
        [] { ov::OpenRepairPanel(); },        // the repair button
        [] { ov::CloseShopWindow(); },        // the close box
    };
    for (const auto &close : closers) {
        FeedShop("1");
        Press(0, Qt::RightButton);
        ASSERT_TRUE(ov->picTradeOptions->isVisible());
        close();
        EXPECT_TRUE(ov->picTradeOptions->isHidden());
        // Some closers send a request of their own, which must not be counted against the options.
        Sent();
        // A signal can be emitted from a hidden label, so these clicks reach the handlers, which
        // have to refuse by themselves.
        for (ov::ClickLabel *option : {ov->lblBuy1, ov->lblBuy10, ov->lblExamine, ov->lblValue})
            emit option->clicked();
        // The answer would be a valid amount. With no prompt recorded, the handler must have
        // stopped before it asked.
        Answer({"5"});
        emit ov->lblBuyX->clicked();
        EXPECT_TRUE(Sent().empty());
        EXPECT_TRUE(asked.empty());
        // The repair closer opens the menu window, which must be gone before the next round.
        ov::frmMenu()->hide();
    }
    // The close box leaves bank mode as it was.
    ASSERT_TRUE(game.Feed(Code(138), BankFields({})));
    ov::CloseShopWindow();
    EXPECT_TRUE(ov->tmrBank->isActive());
}

TEST_F(Shop, OptionsLightUpUnderThePointer)
{
    ov::FrmOV *ov = ov::frmOV();
    FeedShop();
    Press(0, Qt::RightButton);
    const auto colour = [](QWidget *w) { return w->palette().color(QPalette::WindowText); };
    // Only Enter events are sent, no Leave. Lighting one option must therefore put out the one lit
    // before, and entering a slot must put out whichever is lit.
    QEvent enter(QEvent::Enter);
    QApplication::sendEvent(ov->lblBuy1, &enter);
    QApplication::sendEvent(ov->lblBuy10, &enter);
    EXPECT_EQ(colour(ov->lblBuy10), QColor(255, 255, 0));
    EXPECT_EQ(colour(ov->lblBuy1), QColor(255, 255, 255));
    QApplication::sendEvent(Slot(5), &enter);
    EXPECT_EQ(colour(ov->lblBuy10), QColor(255, 255, 255));
}

// ---- The bank ----

TEST_F(Shop, WithdrawalsAskOnlyForStacksAndSendCheckedAmounts)
{
    // The fourth slot holds item 11, one past the fixture's table of 10, so it has an amount but
    // no usable item.
    ASSERT_TRUE(game.Feed(Code(138), BankFields({{kGold, 500, 0}, {kSword, 1, 30}, {0, 0, 0}, {11, 3, 0}})));
    struct Case {
        int slot;
        std::optional<std::string> answer;
        Strings sent;
    };
    // A withdrawal shares code 112 with a purchase, but carries the amount in the last field. The
    // limit is 2147483646, and the typed amount is not held against the stack of 500.
    const Case cases[] = {
        {1, std::nullopt, {"112 2 1 1 1 1"}}, // one item: at once
        {2, std::nullopt, {}},                // an empty slot sends nothing
        {3, std::nullopt, {}},                // nor does one past the item table
        {0, "200", {"112 1 1 1 1 200"}},
        {0, "2147483646", {"112 1 1 1 1 2147483646"}},
        {0, "2147483647", {}},
        {0, "0", {}},
        {0, "-3", {}},
        {0, "5.5", {}},
        {0, " 5", {}},
        {0, "", {}},
        {0, std::nullopt, {}}, // Cancel
    };
    // The full order of a double click is played: the press begins a drag, the release on the same
    // slot ends it without a request, and the double click withdraws.
    for (const Case &c : cases) {
        Sent();
        Answer({c.answer});
        Press(c.slot, Qt::LeftButton);
        MouseOn(Slot(c.slot), QEvent::MouseButtonRelease, Qt::LeftButton, Centre(c.slot));
        MouseOn(Slot(c.slot), QEvent::MouseButtonDblClick, Qt::LeftButton, Centre(c.slot));
        EXPECT_EQ(Sent(), c.sent) << c.slot << " " << c.answer.value_or("(cancel)");
    }
    // The whole stack is offered as the default answer.
    EXPECT_EQ(asked.back(), "Withdraw Gold|How many Gold(500) would you like to withdraw?|500");
    // Six typed answers are refused with a message: 2147483647, 0, -3, 5.5, the 5 with a blank and
    // the empty text. Cancel and the slots without a usable item show none.
    EXPECT_EQ(game.app.messages.size(), 6u);
    // In shop mode a double click does nothing.
    FeedShop();
    Sent();
    MouseOn(Slot(0), QEvent::MouseButtonDblClick, Qt::LeftButton, Centre(0));
    EXPECT_TRUE(Sent().empty());
}

TEST_F(Shop, BankDragsMoveInTheBankAndPressesDescribe)
{
    ov::StatName1 = "Strength";
    ASSERT_TRUE(game.Feed(Code(138), BankFields({{kGold, 500, 0}, {kSword, 1, 30}})));
    const QPoint outside = ov::frmOV()->mapToGlobal(QPoint(-500, -500));
    struct Case {
        const char *what;
        int from;
        QPoint releaseAt;
        Strings sent;
    };
    // A move sends both slots counted from 1, so 3 to 7 goes out as 4 and 8. Slot 3 is empty here,
    // and its drag is sent all the same.
    const Case cases[] = {
        {"onto another slot", 3, Centre(7), {"225 4 8 2"}},
        {"back onto its own", 3, Centre(3), {}},
        {"outside the window", 3, outside, {}},
        {"onto the last slot", 0, Centre(44), {"225 1 45 2"}},
    };
    for (const Case &c : cases) {
        Sent();
        Press(c.from, Qt::LeftButton);
        MouseOn(Slot(c.from), QEvent::MouseButtonRelease, Qt::LeftButton, c.releaseAt);
        EXPECT_EQ(Sent(), c.sent) << c.what;
        // A from of -1 means that no drag is under way. It must be reset after a refused drop too,
        // or the next release could act on an old slot.
        EXPECT_EQ(ov::BankDrag.from, -1) << c.what;
    }
    // In bank mode the right button only describes the piece; the buying popup stays closed.
    Press(1, Qt::RightButton);
    EXPECT_EQ(Stats(), "Sword - Strength: 8 Durability: 30/60");
    Press(0, Qt::RightButton);
    EXPECT_EQ(Stats(), "500 Gold");
    EXPECT_TRUE(ov::frmOV()->picTradeOptions->isHidden());
    EXPECT_TRUE(Sent().empty());
}

// ---- Repairs and training ----

TEST_F(Shop, TheRepairListHoldsTheWornDownPiecesWornFirst)
{
    // Full durability is 40 for the Helm and 60 for the Sword. A piece is listed only when it is
    // below its own full value.
    Define(7, "Helm", ov::ITEM_TYPE_HELMET, 40, 3, 1);
    ov::SetPlayerWeapon(1, kSword);
    ov::SetPlayerWeaponDur(1, 40);
    ov::SetPlayerHelmet(1, 7);
    ov::SetPlayerHelmetDur(1, 40); // fresh: not listed
    // Slot 9 is filled before slot 7 to show that the list follows the slot numbers and not the
    // order of filling.
    Hold(9, 7, 1, 39);
    Hold(7, kSword, 1, 59);
    Hold(8, kPotion, 3, 0);  // never listed
    Hold(10, 11, 1, 0);      // no item of the table
    Hold(11, kSword, 1, 60); // fresh
    const std::vector<ov::RepairEntry> entries = ov::RepairEntries();
    ASSERT_EQ(entries.size(), 3u);
    EXPECT_EQ(entries[0].text, "Sword - 40/60 (Worn)");
    // The code beside each text names the place of the piece: w for the worn weapon, i and the
    // slot for one in the inventory. The two Swords can be told apart only by it.
    EXPECT_EQ(entries[0].code, "w,1");
    EXPECT_EQ(entries[1].text, "Sword - 59/60");
    EXPECT_EQ(entries[1].code, "i,7");
    EXPECT_EQ(entries[2].code, "i,9");

    // The button fills the panel and closes the shop; the Fix button sends the
    // chosen piece, the right button every piece.
    FeedShop("1");
    ov::OpenRepairPanel();
    ov::FrmMenu *menu = ov::frmMenu();
    EXPECT_TRUE(menu->picFixItem->isVisibleTo(menu));
    EXPECT_EQ(menu->windowTitle().toStdString(), ov::GameName + " (Fix Items)");
    EXPECT_TRUE(ov::frmOV()->picTradeWindow->isHidden());
    EXPECT_FALSE(ov::frmOV()->tmrTrade->isActive());
    EXPECT_EQ(menu->cmbItem->count(), 3);
    Sent();
    ov::RepairPress(ov::vbLeftButton);
    // The texts and the codes stand in two lists of the same order, so choosing a line in one must
    // move the other, or the wrong piece would be sent.
    menu->cmbItem->setCurrentIndex(2);
    EXPECT_EQ(menu->cmbFix->currentIndex(), 2);
    ov::RepairPress(ov::vbLeftButton);
    ov::RepairPress(ov::vbRightButton);
    EXPECT_EQ(Sent(), (Strings{"115 w 1", "115 i 9", "115 w 1", "115 i 7", "115 i 9"}));

    // Nothing worn down: "No Item", and neither button sends.
    ov::SetPlayerWeapon(1, 0);
    for (int slot : {7, 9})
        Hold(slot, 0);
    ov::OpenRepairPanel();
    EXPECT_EQ(menu->cmbItem->itemText(0), "No Item");
    EXPECT_EQ(menu->cmbFix->itemText(0), "No Item");
    // The placeholder stands in the list of codes too, and it is not a valid order, so neither
    // button finds anything to send.
    ov::RepairPress(ov::vbLeftButton);
    ov::RepairPress(ov::vbRightButton);
    EXPECT_TRUE(Sent().empty());
}

// While the repair panel is open its lists show the pieces as they are: a
// mended piece leaves them, the chosen one stays chosen while it is listed.
TEST_F(Shop, TheRepairListFollowsARepair)
{
    ov::SetPlayerWeapon(1, kSword);
    ov::SetPlayerWeaponDur(1, 35);
    Hold(7, kSword, 1, 59);
    Hold(9, kSword, 1, 10);
    FeedShop("1");
    ov::OpenRepairPanel();
    ov::FrmMenu *menu = ov::frmMenu();
    ASSERT_EQ(menu->cmbItem->count(), 3);
    menu->cmbItem->setCurrentIndex(2); // "i,9"

    // The smith mends the piece in slot 7: its line goes, slot 9 stays chosen.
    ASSERT_TRUE(game.Feed(Code(166), {"7", std::to_string(kSword), "1", "60"}));
    EXPECT_EQ(menu->cmbItem->count(), 2);
    EXPECT_EQ(menu->cmbItem->itemText(0), "Sword - 35/60 (Worn)");
    EXPECT_EQ(menu->cmbFix->currentText(), "i,9");
    EXPECT_EQ(menu->cmbItem->currentText(), "Sword - 10/60");

    // The chosen piece mended: the first line is chosen.
    ASSERT_TRUE(game.Feed(Code(166), {"9", std::to_string(kSword), "1", "60"}));
    EXPECT_EQ(menu->cmbItem->count(), 1);
    EXPECT_EQ(menu->cmbFix->currentText(), "w,1");

    // The worn weapon mended: nothing is left.
    ov::SetPlayerWeaponDur(1, 60);
    // Setting the durability directly brings no message from the server, so the panel has to be
    // refreshed by hand.
    ov::RefreshRepairPanel();
    EXPECT_EQ(menu->cmbItem->itemText(0), "No Item");
    Sent();
    ov::RepairPress(ov::vbRightButton);
    EXPECT_TRUE(Sent().empty());

    // A closed panel is left alone.
    ov::CloseRepairPanel();
    // With durability 1 the weapon would be listed if the panel were refreshed, so the unchanged
    // placeholder proves that a closed one is skipped.
    ov::SetPlayerWeaponDur(1, 1);
    ASSERT_TRUE(game.Feed(Code(166), {"7", std::to_string(kSword), "1", "2"}));
    EXPECT_EQ(menu->cmbItem->itemText(0), "No Item");
}

TEST_F(Shop, TrainingSendsTheChosenStatisticAndNeverNone)
{
    ov::FrmMenu *menu = ov::frmMenu();
    // An index of -1 is Qt's sign for no choice; it must not go out as a statistic.
    menu->cmbStat->setCurrentIndex(-1);
    ov::TrainChosenStat();
    EXPECT_TRUE(Sent().empty());
    for (int stat : {0, 3, 2}) {
        menu->cmbStat->setCurrentIndex(stat);
        ov::TrainChosenStat();
    }
    // The request carries the index of the list as it is, from 0, unlike the slots and deals,
    // which count from 1.
    EXPECT_EQ(Sent(), (Strings{"20 0", "20 3", "20 2"}));
    EXPECT_EQ(ov::FixOrderOf("a,12")->kind, 'a');
    EXPECT_EQ(ov::FixOrderOf("i,100")->number, 100);
    // An order needs a known letter, a comma and a number. These miss one of them each or lack the
    // form altogether, and the placeholder is among them.
    for (const char *bad : {"No Item", "x,1", "w,", "w,abc", "", "w12"})
        EXPECT_FALSE(ov::FixOrderOf(bad)) << bad;
}

} // namespace
