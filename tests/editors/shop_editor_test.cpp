// The shop editor: filled from a recorded record message, the trade list's
// lines, a slot loaded, changed and updated in the editor's copy, the save
// compared byte for byte; Cancel after an update leaves the shop as it was;
// "Use Item Value"; rates, levels and amounts that are refused; the shop a
// player trades with is never changed by the editor's messages.
#include "editor_fixture.h"

#include "core/play_state.h"
#include "editors/frm_shop_editor.h"

namespace {

using namespace edtest;

QWidget *ShopWindow()
{
    return IfLoaded<ov::frmShopEditorLoaded, ov::frmShopEditor>();
}

// Field positions in the record message (0 the shop's number).
constexpr size_t kName = 1, kBuyRate = 6, kSellRate = 7, kType = 8;
size_t SlotField(int slot, int field)
{
    return 9 + 9 * size_t(slot - 1) + size_t(field);
}
enum { GiveItem, GiveValue, GiveItem2, GiveValue2, GetItem, GetValue, ItemValue, LevelReq, ClassReq };

Strings ShopRecord(int n)
{
    Strings f = {std::to_string(n), "Store", "Hello!", "Bye!", "1", "0", "50", "100", "3"};
    f.resize(9 + 45 * 9, "0");
    const std::pair<int, std::vector<int>> trades[] = {
        {1, {1, 10, 0, 0, 2, 1, 0, 1, 0}},
        {3, {1, 10, 2, 5, 3, 1, 0, 4, 3}},
        {4, {1, 10, 0, 0, 3, 1, 1, 1, 0}},
    };
    for (const auto &[s, values] : trades)
        for (int k = 0; k < 9; ++k)
            f[SlotField(s, k)] = std::to_string(values[size_t(k)]);
    return f;
}

class ShopEditor : public EditorTest {
protected:
    void SetUp() override
    {
        EditorTest::SetUp();
        ov::Item[1].Name = "Gold";
        ov::Item[2].Name = "Gem";
        ov::Item[3].Name = "Sword";
        ov::Item[3].ShopValue = 250;
        ov::Class[0].Name = "Warrior";
        ov::Class[2].Name = "Mage";
    }
    void Open(const Strings &record) { Record(ov::EditorKind::Shop, std::stoi(record.at(0)), 86, record); }
    static void DoubleClick(ov::FrmShopEditor *f, int row)
    {
        f->lstTradeItem->setCurrentRow(row);
        emit f->lstTradeItem->itemDoubleClicked(f->lstTradeItem->item(row));
    }
    static std::string Line(ov::FrmShopEditor *f, int row) { return f->lstTradeItem->item(row)->text().toStdString(); }
};

TEST_F(ShopEditor, ListsItsSlotsEditsTheLastOneAndSavesTheExactRequest)
{
    WhileOpen(ShopWindow, [] {
        ov::FrmShopEditor *f = ov::frmShopEditor();
        EXPECT_EQ(f->windowTitle(), "Ostravale (Shop Editor)");
        EXPECT_EQ(f->txtJoinSay->text(), "Hello!");
        EXPECT_TRUE(f->chkFixesItems->isChecked());
        EXPECT_EQ(f->cmbType->currentText(), "Armor");
        ASSERT_EQ(f->lstTradeItem->count(), 45);
        EXPECT_EQ(Line(f, 0), "1: 10 Gold for 1 Gem");
        EXPECT_EQ(Line(f, 1), "Empty Trade Slot");
        EXPECT_EQ(Line(f, 2), "3: 10 Gold and 5 Gem for 1 Sword");
        EXPECT_EQ(Line(f, 3), "4: 10 Gold for 1 Sword (Item Value)");
        EXPECT_FALSE(f->cmdUpdate->isEnabled()) << "no slot chosen yet";

        DoubleClick(f, 2);
        EXPECT_EQ(f->cmbItem2Give->currentText(), "2: Gem");
        EXPECT_EQ(f->txtItem2GiveValue->text(), "5");
        EXPECT_EQ(f->txtLevelReq->text(), "4");
        EXPECT_EQ(f->cmbClass->currentText(), "Mage") << "class requirement 3 is class 2";

        // The fields into slot 45.
        f->lstTradeItem->setCurrentRow(44);
        f->txtItemGiveValue->setText("30");
        f->cmbItem2Give->setCurrentIndex(0); // its amount box keeps the 5 it showed
        f->cmbClass->setCurrentIndex(1);
        f->cmdUpdate->click();
        EXPECT_EQ(Line(f, 44), "45: 30 Gold for 1 Sword");
        EXPECT_EQ(f->lstTradeItem->currentRow(), 44) << "the chosen slot stays chosen";

        f->txtName->setText("Big Store");
        f->txtBuyRate->setText("12.5");
        f->txtSellRate->setText("255");
        f->cmbType->setCurrentIndex(11);
        f->cmdOk->click();
    }, [this] { Open(ShopRecord(2)); });
    Strings want = ShopRecord(2);
    want[kName] = "Big Store";
    want[kBuyRate] = "12";
    want[kSellRate] = "255";
    want[kType] = "11";
    for (const auto &[k, v] : std::vector<std::pair<int, std::string>>{
             {GiveItem, "1"}, {GiveValue, "30"}, {GiveValue2, "5"}, {GetItem, "3"}, {GetValue, "1"}, {LevelReq, "4"},
             {ClassReq, "1"}})
        want[SlotField(45, k)] = v;
    want.push_back(""); // the save ends with one more separator
    ASSERT_EQ(game.sent.size(), 1u);
    EXPECT_EQ(game.sent[0], Pk(78, want));
    EXPECT_EQ(ov::Shop[2].TradeSlot[45].GiveValue, 30);
    EXPECT_FALSE(ov::ShopEditorOpen);
}

TEST_F(ShopEditor, CancelAfterAnUpdateLeavesTheShopAndTheTradedShopAsTheyWere)
{
    ov::ShopNum = 3;
    WhileOpen(ShopWindow, [] {
        ov::FrmShopEditor *f = ov::frmShopEditor();
        DoubleClick(f, 0);
        f->txtItemGetValue->setText("9");
        f->cmdUpdate->click();
        EXPECT_EQ(Line(f, 0), "1: 10 Gold for 9 Gem");
        f->cmdCancel->click();
    }, [this] { Open(ShopRecord(2)); });
    EXPECT_TRUE(game.sent.empty());
    EXPECT_EQ(ov::Shop[2].TradeSlot[1].GetValue, 1);
    EXPECT_EQ(ov::ShopNum, 3) << "the shop the player trades with";
    ASSERT_TRUE(Feed(202, {"2", "Renamed"}));
    EXPECT_EQ(ov::Shop[2].Name.Trimmed(), "Renamed");
    EXPECT_EQ(ov::ShopNum, 3);
    ov::ShopNum = 0;
}

TEST_F(ShopEditor, UseItemValueNeedsAGetItemAndPricesTheSlotInGold)
{
    WhileOpen(ShopWindow, [this] {
        ov::FrmShopEditor *f = ov::frmShopEditor();
        f->lstTradeItem->setCurrentRow(5);
        f->chkValue->setChecked(true);
        ASSERT_EQ(game.app.messages.size(), 1u);
        EXPECT_EQ(game.app.messages[0].prompt, "Select the shop GiveItem before selecting this!");
        EXPECT_FALSE(f->chkValue->isChecked());
        EXPECT_TRUE(f->cmbItemGive->isEnabled());

        f->cmbItemGet->setCurrentIndex(3);
        f->cmbItem2Give->setCurrentIndex(2);
        f->chkValue->setChecked(true);
        EXPECT_EQ(f->txtItemGiveValue->text(), "250");
        EXPECT_FALSE(f->txtItemGiveValue->isEnabled());
        f->cmdUpdate->click();
        EXPECT_EQ(Line(f, 5), "6: 250 Gold for 1 Sword (Item Value)");
        f->cmdOk->click();
    }, [this] { Open(ShopRecord(1)); });
    const ov::TradeItemRec &t = ov::Shop[1].TradeSlot[6];
    EXPECT_EQ(t.GiveItem, 1);
    EXPECT_EQ(t.GiveValue, 250);
    EXPECT_EQ(t.GiveItem2, 0) << "the second give item is not part of a priced slot";
    EXPECT_EQ(ov::Shop[1].ItemValue[6], 1);
}

TEST_F(ShopEditor, RatesLevelsAndAmountsThatDoNotFitAreRefused)
{
    WhileOpen(ShopWindow, [this] {
        ov::FrmShopEditor *f = ov::frmShopEditor();
        const std::pair<const char *, const char *> rates[] = {{"abc", "100"}, {"50", "256"}, {"-1", "0"}, {"", "1"}};
        for (const auto &[buy, sell] : rates) {
            game.app.messages.clear();
            f->txtBuyRate->setText(buy);
            f->txtSellRate->setText(sell);
            f->cmdOk->click();
            ASSERT_EQ(game.app.messages.size(), 1u) << buy << " " << sell;
            EXPECT_NE(game.app.messages[0].prompt.find("buy/sell rate"), std::string::npos);
        }
        f->txtBuyRate->setText("50");
        f->txtSellRate->setText("100");
        f->txtLevelReq->setText("x");
        game.app.messages.clear();
        f->cmdOk->click();
        ASSERT_EQ(game.app.messages.size(), 1u);
        EXPECT_NE(game.app.messages[0].prompt.find("level requirement"), std::string::npos);

        DoubleClick(f, 0);
        f->txtItemGetValue->setText("abc");
        game.app.messages.clear();
        f->cmdUpdate->click();
        ASSERT_EQ(game.app.messages.size(), 1u);
        EXPECT_EQ(Line(f, 0), "1: 10 Gold for 1 Gem") << "the slot keeps what it had";
        EXPECT_TRUE(f->isVisible());
        f->cmdCancel->click();
    }, [this] { Open(ShopRecord(1)); });
    EXPECT_TRUE(game.sent.empty());
}

} // namespace
