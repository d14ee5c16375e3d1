// Dropping, selling, using and depositing an inventory slot's item.
#include "panels/item_actions.h"

#include "core/globals.h"
#include "core/play_state.h"
#include "core/player_accessors.h"
#include "core/tables.h"
#include "gameplay/chat_output.h"
#include "gameplay/frm_ov.h"
#include "net/requests_player.h"
#include "panels/amounts.h"
#include "panels/frm_drop.h"
#include "platform/input_box.h"
#include "platform/msgbox.h"
#include "platform/text.h"

namespace ov {
namespace {

// The item of a slot when it is one of the item table's; else nothing.
const ItemRec *ItemIn(int32_t slot)
{
    // Gives a pointer into the item table, or null for an empty slot or a number outside the
    // table; callers must test it.
    const int32_t num = GetPlayerInvItemNum(MyIndex, slot);
    return Item.Has(num) ? &Item[num] : nullptr;
}

std::string NameIn(int32_t slot)
{
    const ItemRec *item = ItemIn(slot);
    return item ? item->Name.Trimmed() : std::string();
}

// Items worth less than 1 are refused before any question. A single item goes out as count 1; a
// stack asks first, and a cancelled or refused count sends nothing.
void Sell(int32_t slot, const ItemRec &item, StackRule isStack)
{
    if (item.ShopValue < 1) {
        AddText("You can't sell this item.", kGreyText);
        return;
    }
    if (!isStack(item.Type)) {
        SendSellItem(slot, 1);
        return;
    }
    const std::string name = item.Name.Trimmed();
    const int32_t held = GetPlayerInvItemValue(MyIndex, slot);
    if (const auto count = AskCount("Sell " + name, HowManyPrompt(name, held, "sell"), held))
        SendSellItem(slot, *count);
}

} // namespace

// Read from the controls each time, not stored: a hidden trade window means Closed whatever the
// timer does, and in a visible one a running tmrBank marks the bank.
TradeMode CurrentTradeMode()
{
    FrmOV *ov = frmOV();
    if (ov->picTradeWindow->isHidden())
        return TradeMode::Closed;
    return ov->tmrBank->isActive() ? TradeMode::Bank : TradeMode::Shop;
}

std::string HowManyPrompt(const std::string &name, int32_t held, const char *what)
{
    return "How many " + name + "(" + std::to_string(held) + ") would you like to " + what + "?";
}

std::optional<int32_t> AskCount(const std::string &title, const std::string &prompt, const std::string &suggested,
                                int32_t most)
{
    const std::optional<std::string> text = InputBox(prompt, title, suggested);
    // Cancel ends quietly, unlike a text that WholeAmount refuses, which gets a message.
    if (!text)
        return std::nullopt;
    const std::optional<int32_t> count = WholeAmount(*text, most);
    if (!count)
        MsgBox("Invalid Value!", vbOKOnly, GameName);
    return count;
}

std::optional<int32_t> AskCount(const std::string &title, const std::string &prompt, int32_t held)
{
    // `held` is only the suggestion; the upper limit is kMaxTypedCount, so a count above the stack
    // passes this check.
    return AskCount(title, prompt, std::to_string(held), kMaxTypedCount);
}

void DropOrSellItem(int32_t slot, StackRule isStack)
{
    // Comes before the mode is looked at, so walking stops a sale as well as a drop.
    if (Player.Has(MyIndex) && Player[MyIndex].Moving != 0) {
        AddText("You cannot drop an item while walking", kGreyText);
        return;
    }
    const ItemRec *item = ItemIn(slot);
    if (!item)
        return;
    switch (CurrentTradeMode()) {
    case TradeMode::Closed:
        // The caller's rule decides here: the same potion opens the drop dialog from the grid but
        // is dropped at once, with amount 0, from the list.
        if (isStack(item->Type))
            OpenDropDialog(slot);
        else
            SendDropItem(slot, 0);
        return;
    case TradeMode::Bank:
        // A right click does nothing while the bank is shown; deposits go through the double
        // click.
        return;
    case TradeMode::Shop:
        Sell(slot, *item, isStack);
        return;
    }
}

// Using and depositing do not check the slot against the item table, so a request goes out for
// whatever slot is passed in.
void UseOrDepositItem(int32_t slot)
{
    switch (CurrentTradeMode()) {
    case TradeMode::Closed:
        SendUseItem(slot);
        return;
    case TradeMode::Shop:
        return;
    case TradeMode::Bank: {
        const int32_t held = GetPlayerInvItemValue(MyIndex, slot);
        // An amount of 0 or 1 leaves nothing to ask, so it is sent as one item. From 2 up the
        // count is asked, whatever the item's type, since no stack rule is used here.
        if (held < 2) {
            SendDepositItem(slot, 1);
            return;
        }
        const std::string name = NameIn(slot);
        if (const auto count = AskCount("Deposit " + name, HowManyPrompt(name, held, "deposit"), held))
            SendDepositItem(slot, *count);
        return;
    }
    }
}

void QuoteShopPrice(int32_t slot)
{
    const ItemRec *item = ItemIn(slot);
    // ShopNum is tested as well as the mode, because the rate is read from that shop's record.
    if (!item || CurrentTradeMode() != TradeMode::Shop || !Shop.Has(ShopNum))
        return;
    if (item->ShopValue <= 0) {
        AddText("You can't sell this item.", kGreyText);
        return;
    }
    // BuyRate is a percentage of the item's value: a rate of 50 on a value of 30 offers 15. The
    // price is a double, so fractions are kept for the text.
    const double price = Shop[ShopNum].BuyRate * 0.01 * item->ShopValue;
    AddText(item->Name.Trimmed() + ": shop will buy for " + NumberText(price) + " gold.", kGreyText);
}

} // namespace ov
