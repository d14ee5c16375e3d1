// The inventory grid and list: the grid's places, presses, double clicks and
// drags (through real mouse events on the boxes), the list's lines and its
// right click on the line under the pointer, and what each does by the shop
// and bank window's mode.
#include "menus/frm_options.h"
#include "panels/frm_item_info.h"
#include "panels/inventory_grid.h"
#include "panels/inventory_list.h"
#include "panels_fixture.h"
#include "platform/msgbox.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QMouseEvent>

namespace {

using namespace paneltest;

// A mouse event on `target` at a point of the screen.
void MouseAt(QWidget *target, QEvent::Type type, Qt::MouseButton button, const QPoint &global)
{
    const QPointF local = target->mapFromGlobal(QPointF(global));
    const Qt::MouseButtons held = type == QEvent::MouseButtonRelease ? Qt::NoButton : Qt::MouseButtons(button);
    QMouseEvent e(type, local, QPointF(global), type == QEvent::MouseMove ? Qt::NoButton : button, held,
                  Qt::NoModifier);
    QApplication::sendEvent(target, &e);
}

QPoint CentreOf(int box)
{
    QWidget *b = ov::frmOV()->picInvItem[static_cast<size_t>(box)];
    return b->mapToGlobal(b->rect().center());
}

class Inventory : public PanelsTest {
protected:
    void SetUp() override
    {
        PanelsTest::SetUp();
        ov::frmOV()->picInv->show();
        Hold(4, kSword, 1, 30);
        Hold(5, kPotion, 3);
        Hold(6, kGold, 250);
    }
    // A press on one box and a release at `releaseAt`; with `moveOver` the
    // mouse goes over that box in between with the button held.
    void Drag(int box, Qt::MouseButton button, const QPoint &releaseAt, int moveOver = -1)
    {
        QWidget *pressed = ov::frmOV()->picInvItem[static_cast<size_t>(box)];
        MouseAt(pressed, QEvent::MouseButtonPress, button, CentreOf(box));
        if (moveOver >= 0)
            MouseAt(pressed, QEvent::MouseMove, button, CentreOf(moveOver));
        // The release goes to the box that was pressed, wherever the pointer is.
        MouseAt(pressed, QEvent::MouseButtonRelease, button, releaseAt);
    }
};

TEST_F(Inventory, GridPlacesSixColumnsAndTheLastRowSplit)
{
    EXPECT_EQ(ov::InventoryBoxPlace(0).left, 30);
    EXPECT_EQ(ov::InventoryBoxPlace(5).left, 2660);
    EXPECT_EQ(ov::InventoryBoxPlace(95).top, 7910);
    const int lefts[4] = {30, 560, 2130, 2660};
    for (int i = 0; i < 4; ++i) {
        EXPECT_EQ(ov::InventoryBoxPlace(96 + i).left, lefts[i]) << 96 + i;
        EXPECT_EQ(ov::InventoryBoxPlace(96 + i).top, 8430);
    }
    ov::FrmOV *ov = ov::frmOV();
    EXPECT_EQ(ov->picInvItem[99]->geometry(), QRect(177, 562, 32, 32));
    EXPECT_TRUE(ov->picInv->rect().contains(ov->picInvItem[99]->geometry()));
}

TEST_F(Inventory, DragRules)
{
    const QPoint outside = ov::frmOV()->mapToGlobal(QPoint(-500, -500));
    struct Case {
        const char *what;
        int from;
        Qt::MouseButton button;
        QPoint releaseAt;
        int moveOver;
        Strings sent;
    };
    const Case cases[] = {
        {"release over another box", 3, Qt::LeftButton, CentreOf(10), -1, {"225 4 11 1"}},
        {"release over the same box", 3, Qt::LeftButton, CentreOf(3), -1, {}},
        {"moved over another box, released on its own", 3, Qt::LeftButton, CentreOf(3), 10, {}},
        {"moved away and released over another", 3, Qt::LeftButton, CentreOf(99), 10, {"225 4 100 1"}},
        {"released outside the window", 3, Qt::LeftButton, outside, -1, {}},
        {"from an empty box", 20, Qt::LeftButton, CentreOf(10), -1, {}},
        {"the right button on an empty box", 20, Qt::RightButton, CentreOf(10), -1, {}},
    };
    for (const Case &c : cases) {
        Sent();
        Drag(c.from, c.button, c.releaseAt, c.moveOver);
        EXPECT_EQ(Sent(), c.sent) << c.what;
        EXPECT_EQ(ov::InventoryDrag.from, -1) << c.what;
    }
    // A drag cancelled outside does not come back at the next movement.
    Drag(3, Qt::LeftButton, outside);
    MouseAt(ov::frmOV()->picInvItem[10], QEvent::MouseMove, Qt::NoButton, CentreOf(10));
    MouseAt(ov::frmOV()->picInvItem[10], QEvent::MouseButtonRelease, Qt::LeftButton, CentreOf(10));
    EXPECT_TRUE(Sent().empty());
}

TEST_F(Inventory, PressSelectsFillsTheBoxAndRightClickDropsOrOpensTheDialog)
{
    ov::FrmOV *ov = ov::frmOV();
    ov::frmOptions()->chkItemDescriptions->setChecked(true);
    ov::InventoryBoxPress(3, ov::vbLeftButton);
    EXPECT_EQ(ov::SelectedInvSlot, 4);
    EXPECT_EQ(ov->SelectedItem->pos(), ov->picInvItem[3]->pos());
    EXPECT_TRUE(ov::ItemInfoShown());
    EXPECT_EQ(ov::frmItemInfo()->IName->text(), "Sword");
    // A press on an empty slot hides the box, for either button.
    ov::InventoryBoxPress(30, ov::vbRightButton);
    EXPECT_EQ(ov::SelectedInvSlot, 31);
    EXPECT_FALSE(ov::ItemInfoShown());
    // A right press refills the box without showing it, and drops a single item at once.
    ov::InventoryBoxPress(3, ov::vbRightButton);
    EXPECT_FALSE(ov::ItemInfoShown());
    EXPECT_EQ(Sent(), Strings{"33 4 0"});
    // Walking: refused.
    ov::Player[1].Moving = 1;
    ov::InventoryBoxPress(3, ov::vbRightButton);
    EXPECT_EQ(LastChat(), "You cannot drop an item while walking");
    EXPECT_TRUE(Sent().empty());
    ov::Player[1].Moving = 0;
    // Item numbers outside the table: nothing.
    for (int32_t num : {-1, 11, 2147483647}) {
        Hold(40, num, 2147483647);
        ov::InventoryBoxPress(39, ov::vbRightButton);
        ov::InventoryBoxPress(39, ov::vbLeftButton);
    }
    EXPECT_TRUE(Sent().empty());
    ov::frmOptions()->chkItemDescriptions->setChecked(false);
}

TEST_F(Inventory, DoubleClickUsesOrDeposits)
{
    ov::InventoryBoxPress(3, ov::vbLeftButton);
    ov::InventoryBoxDblClick(3);
    EXPECT_EQ(Sent(), (Strings{"14 4", "17"}));

    OpenShop(50);
    ov::InventoryBoxDblClick(3);
    EXPECT_TRUE(Sent().empty());

    // The bank: one item goes at once; a stack asks how many.
    ov::frmOV()->tmrTrade->stop();
    OpenBank();
    ov::InventoryBoxDblClick(3);
    EXPECT_EQ(Sent(), Strings{"112 4 1 1 0 1"});
    Answer({"200", " 5", "2.5", "", std::nullopt});
    ov::InventoryBoxPress(5, ov::vbLeftButton);
    for (int i = 0; i < 5; ++i)
        ov::InventoryBoxDblClick(5);
    EXPECT_EQ(asked.front(), "Deposit Gold|How many Gold(250) would you like to deposit?|250");
    EXPECT_EQ(Sent(), (Strings{"112 6 1 1 0 200"}));
    ASSERT_EQ(game.app.messages.size(),
              3u); // " 5", "2.5" and "" refused; Cancel quiet
    EXPECT_EQ(game.app.messages[0].prompt, "Invalid Value!");
    EXPECT_EQ(game.app.messages[0].title, ov::GameName);
}

TEST_F(Inventory, ShopModeQuotesAndSells)
{
    OpenShop(50);
    ov::InventoryBoxPress(3, ov::vbLeftButton);
    EXPECT_EQ(LastChat(), "Sword: shop will buy for 20 gold.");
    ov::Item[kSword].ShopValue = 25;
    ov::InventoryBoxPress(3, ov::vbLeftButton);
    EXPECT_EQ(LastChat(), "Sword: shop will buy for 12.5 gold.");
    ov::InventoryBoxPress(3, ov::vbRightButton);
    EXPECT_EQ(Sent(), Strings{"219 4 1"});

    // A stack asks; bad counts are refused, Cancel sends nothing.
    Answer({"2147483646", "2147483647", "0", "-3", "1e2", std::nullopt});
    for (int i = 0; i < 6; ++i)
        ov::InventoryBoxPress(5, ov::vbRightButton);
    EXPECT_EQ(asked.front(), "Sell Gold|How many Gold(250) would you like to sell?|250");
    EXPECT_EQ(Sent(), (Strings{"219 6 2147483646"}));
    EXPECT_EQ(game.app.messages.size(), 4u);

    // Worthless items are refused.
    ov::Item[kSword].ShopValue = 0;
    ov::InventoryBoxPress(3, ov::vbLeftButton);
    EXPECT_EQ(LastChat(), "You can't sell this item.");
    ov::InventoryBoxPress(3, ov::vbRightButton);
    EXPECT_EQ(LastChat(), "You can't sell this item.");
    EXPECT_TRUE(Sent().empty());

    // The bank: a right press does nothing.
    ov::frmOV()->tmrTrade->stop();
    OpenBank();
    ov::InventoryBoxPress(3, ov::vbRightButton);
    EXPECT_TRUE(Sent().empty());
}

TEST_F(Inventory, BadInventoryMessagesGiveFreeLinesAndNoMalformedRequest)
{
    ov::FrmOV *ov = ov::frmOV();
    ov->picOldInv->show();
    // Item 0, -1 and past the table, the largest amount, a stack of 0.
    const std::vector<std::string> updates[] = {
        {"1", "0", "5", "0"}, {"2", "-1", "2147483647", "0"}, {"3", "11", "2147483647", "0"}, {"4", "3", "0", "0"}};
    for (const auto &fields : updates)
        ASSERT_TRUE(game.Feed(std::string(1, char(166)), fields));
    for (int line : {0, 1, 2})
        EXPECT_EQ(ov->lstInv->item(line)->text().toStdString(), std::to_string(line + 1) + ": <free inventory slot>");
    EXPECT_EQ(ov->lstInv->item(3)->text(), "4: Gold (0)");
    Sent();
    for (int box : {0, 1, 2}) {
        ov::InventoryBoxPress(box, ov::vbRightButton);
        ov::InventoryListMouseDown(box, ov::vbRightButton);
    }
    EXPECT_TRUE(Sent().empty());
    // A stack of 0 in the shop: its count box starts at 0, which is refused.
    OpenShop(50);
    Answer({"0"});
    ov::InventoryBoxPress(3, ov::vbRightButton);
    EXPECT_EQ(asked.back(), "Sell Gold|How many Gold(0) would you like to sell?|0");
    EXPECT_TRUE(Sent().empty());
    EXPECT_EQ(game.app.messages.back().prompt, "Invalid Value!");
}

TEST_F(Inventory, EquipmentDoubleClickNamesTheWornItem)
{
    ov::SetPlayerHelmet(1, 7);
    ov::SetPlayerEquip5(1, 9);
    ov::EquipmentBoxDblClick(0);
    ov::EquipmentBoxDblClick(5);
    ov::EquipmentBoxDblClick(6);
    ov::EquipmentBoxDblClick(-1);
    EXPECT_EQ(Sent(), (Strings{"51 0 7", "51 5 9"}));
}

TEST_F(Inventory, ListLinesAndTheirRefill)
{
    ov::FrmOV *ov = ov::frmOV();
    Hold(7, 11); // past the item table
    ov->lstInv->clear();
    ov::UpdateInventory();
    ASSERT_EQ(ov->lstInv->count(), 100);
    EXPECT_EQ(ov->lstInv->item(0)->text(), "1: <free inventory slot>");
    EXPECT_EQ(ov->lstInv->item(3)->text(), "4: Sword");
    EXPECT_EQ(ov->lstInv->item(4)->text(), "5: Red Potion");
    EXPECT_EQ(ov->lstInv->item(5)->text(), "6: Gold (250)");
    EXPECT_EQ(ov->lstInv->item(6)->text(), "7: <free inventory slot>");
    EXPECT_EQ(ov->lstInv->item(99)->text(), "100: <free inventory slot>");
    EXPECT_EQ(ov->lstInv->currentRow(), 0);

    // An inventory message refills the shown list.
    ov->picOldInv->show();
    ov->lstInv->setCurrentRow(5);
    ASSERT_TRUE(game.Feed(std::string(1, char(166)), {"1", "2", "9", "0"}));
    EXPECT_EQ(ov->lstInv->item(0)->text(), "1: Red Potion");
    EXPECT_EQ(ov->lstInv->currentRow(), 0);
}

TEST_F(Inventory, ListRightClickActsOnTheLineUnderThePointer)
{
    ov::FrmOV *ov = ov::frmOV();
    ov::UpdateInventory();
    ov->picOldInv->show();
    ov->lstInv->setCurrentRow(0);
    // The right button over the sword's line (slot 4), the selection on line 1.
    QWidget *view = ov->lstInv->viewport();
    const QRect line = ov->lstInv->visualItemRect(ov->lstInv->item(3));
    MouseAt(view, QEvent::MouseButtonPress, Qt::RightButton, view->mapToGlobal(line.center()));
    EXPECT_EQ(Sent(), Strings{"33 4 0"});
    EXPECT_EQ(ov->InvNum, 4);
    EXPECT_EQ(ov->lstInv->currentRow(), 3);
    // A potion drops at once from the list; below the last line nothing happens.
    ov::InventoryListMouseDown(4, ov::vbRightButton);
    ov::InventoryListMouseDown(-1, ov::vbRightButton);
    EXPECT_EQ(Sent(), Strings{"33 5 0"});
    // Shop mode sells a potion without asking.
    OpenShop(50);
    ov::InventoryListMouseDown(4, ov::vbRightButton);
    EXPECT_EQ(Sent(), Strings{"219 5 1"});
    // The double click uses the selected line's item.
    ov->tmrTrade->stop();
    ov->picTradeWindow->hide();
    ov::InventoryListDblClick(3);
    ov::InventoryListDblClick(-1);
    EXPECT_EQ(Sent(), (Strings{"14 4", "17"}));
}

} // namespace
