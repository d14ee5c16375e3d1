// The player trade window's lines and clicks.
#include "panels/player_trade.h"

#include "core/economy_state.h"
#include "core/globals.h"
#include "core/player_accessors.h"
#include "core/tables.h"
#include "net/requests_trade.h"
#include "panels/amounts.h"
#include "panels/frm_player_trade.h"
#include "panels/item_actions.h"
#include "panels/shop_text.h"
#include "platform/msgbox.h"
#include "platform/win1252.h"

namespace ov {
namespace {

const QColor kWhite(255, 255, 255), kGreen(0, 255, 0);

bool Worn(int32_t num)
{
    return num == GetPlayerWeapon(MyIndex) || num == GetPlayerArmor(MyIndex) || num == GetPlayerHelmet(MyIndex) ||
           num == GetPlayerShield(MyIndex);
}

bool IsCurrency(int32_t num)
{
    return Item.Has(num) && Item[num].Type == ITEM_TYPE_CURRENCY;
}

std::string Nothing(int32_t offerSlot)
{
    return std::to_string(offerSlot) + ": <Nothing>";
}

// The own offer slot that holds inventory slot `slot`, or 0. All ten are
// looked at, so a slot can never be offered twice.
int32_t OfferOfSlot(int32_t slot)
{
    for (int32_t i = 1; i <= kTradeOfferSlots; ++i)
        if (MyTradeOffer[i].Num > 0 && MyTradeOffer[i].InvSlot == slot)
            return i;
    return 0;
}

int32_t FreeOfferSlot()
{
    for (int32_t i = 1; i <= kTradeOfferSlots; ++i)
        if (MyTradeOffer[i].Num <= 0)
            return i;
    return 0;
}

void ClearOffers()
{
    for (int32_t i = 1; i <= kTradeOfferSlots; ++i) {
        MyTradeOffer[i] = {};
        TheirTradeOffer[i] = {};
    }
}

// The list holds exactly `count` lines with these texts; the chosen line stays.
template <typename LineOf>
void SetLines(QListWidget *list, int32_t count, LineOf lineOf)
{
    if (list->count() != count) {
        list->clear();
        for (int32_t i = 0; i < count; ++i)
            list->addItem(QString());
    }
    for (int32_t i = 0; i < count; ++i) {
        const QString text = FromAnsi(lineOf(i + 1));
        if (list->item(i)->text() != text)
            list->item(i)->setText(text);
    }
}

bool TradeOpen()
{
    return frmPlayerTradeLoaded() && frmPlayerTrade()->isVisible();
}

// How much of the currency in `slot` to offer; nothing after a refusal or
// Cancel.
std::optional<int32_t> AskTradeAmount(int32_t slot, const std::string &name)
{
    const int32_t held = GetPlayerInvItemValue(MyIndex, slot);
    const std::optional<int32_t> amount = AskCount("Trade", "How many would you like to trade?", held);
    if (!amount)
        return std::nullopt;
    if (*amount > held) {
        MsgBox("You do not have " + std::to_string(*amount) + " " + name + "!", vbOKOnly, GameName);
        return std::nullopt;
    }
    return amount;
}

} // namespace

std::string TradeInventoryLine(int32_t slot)
{
    const int32_t num = GetPlayerInvItemNum(MyIndex, slot);
    if (num <= 0 || !Item.Has(num))
        return "<Nothing>";
    const std::string head = std::to_string(slot) + ": " + ItemNameOf(num);
    if (IsCurrency(num))
        return head + " (" + std::to_string(GetPlayerInvItemValue(MyIndex, slot)) + ")";
    return Worn(num) ? head + " (worn)" : head;
}

std::string OwnOfferLine(int32_t offerSlot)
{
    const TradeOfferRec &o = MyTradeOffer[offerSlot];
    if (o.Num <= 0 || !Item.Has(o.Num))
        return Nothing(offerSlot);
    const std::string name = ItemNameOf(o.Num);
    return std::to_string(offerSlot) + ": " + (IsCurrency(o.Num) ? std::to_string(o.Value) + " " + name : name);
}

std::string TheirOfferLine(int32_t offerSlot)
{
    const TradeOfferRec &o = TheirTradeOffer[offerSlot];
    if (o.Num <= 0 || !Item.Has(o.Num))
        return Nothing(offerSlot);
    const std::string name = ItemNameOf(o.Num);
    return std::to_string(offerSlot) + ": " + (o.Value < 2 ? name : std::to_string(o.Value) + " " + name);
}

void UpdateTradeInventory()
{
    for (int32_t slot = 1; slot <= MAX_INV; ++slot) {
        PlayerTrade.Listed[static_cast<size_t>(slot - 1)] = GetPlayerInvItemNum(MyIndex, slot);
        PlayerTrade.Lines[static_cast<size_t>(slot - 1)] = TradeInventoryLine(slot);
    }
    RefreshTradeWindow();
    frmPlayerTrade()->PlayerInv1->setCurrentRow(0);
}

void OpenTradeWindow()
{
    ClearOffers();
    PlayerTrade = {};
    FrmPlayerTrade *form = frmPlayerTrade();
    form->show();
    // The lists keep their lines from the last trade: the refresh sets the
    // ones that differ.
    UpdateTradeInventory();
    form->Items1->setCurrentRow(0);
    form->Items2->setCurrentRow(-1);
    form->raise();
}

void CloseTradeWindow()
{
    ClearOffers();
    PlayerTrade.IConfirmed = PlayerTrade.TheyConfirmed = false;
    if (!frmPlayerTradeLoaded())
        return;
    // The lists keep their lines until the next trade opens.
    FrmPlayerTrade *form = frmPlayerTrade();
    SetForeColor(form->lblTrade, kWhite);
    SetForeColor(form->lblTradeFor, kWhite);
    form->hide();
}

void RefreshTradeWindow()
{
    // No trade open: the window the next trade opens starts from that trade's
    // state, so a hidden one is not kept up to date.
    if (!TradeOpen())
        return;
    FrmPlayerTrade *form = frmPlayerTrade();
    SetLines(form->PlayerInv1, MAX_INV, [](int32_t slot) {
        const std::string &line = PlayerTrade.Lines[static_cast<size_t>(slot - 1)];
        return OfferOfSlot(slot) ? line + " **" : line;
    });
    SetLines(form->Items1, kTradeOfferSlots, OwnOfferLine);
    SetLines(form->Items2, kTradeOfferSlots, TheirOfferLine);
    SetForeColor(form->lblTrade, PlayerTrade.IConfirmed ? kGreen : kWhite);
    SetForeColor(form->lblTradeFor, PlayerTrade.TheyConfirmed ? kGreen : kWhite);
}

void OfferSelectedItem()
{
    const int32_t slot = frmPlayerTrade()->PlayerInv1->currentRow() + 1;
    if (slot < 1 || slot > MAX_INV)
        return;
    const int32_t num = GetPlayerInvItemNum(MyIndex, slot);
    if (num <= 0 || !Item.Has(num))
        return;
    // The list was made when the trade opened; the slot may hold something else
    // now.
    if (PlayerTrade.Listed[static_cast<size_t>(slot - 1)] != num) {
        MsgBox("That item is no longer in your inventory!", vbOKOnly, kProgramTitle);
        return;
    }
    if (OfferOfSlot(slot)) {
        MsgBox("You are already trading this item!", vbOKOnly, kProgramTitle);
        return;
    }
    if (Item[num].LimitOne > 0 || Item[num].Bound != 0) {
        MsgBox("You cannot trade this item!", vbOKOnly, kProgramTitle);
        return;
    }
    int32_t offerSlot = FreeOfferSlot();
    if (offerSlot == 0)
        return;
    int32_t amount = 1;
    if (IsCurrency(num)) {
        const std::optional<int32_t> asked = AskTradeAmount(slot, ItemNameOf(num));
        if (!asked)
            return;
        // The question let the world go on: the trade may have ended, the slot
        // changed or been offered, the free offer slot filled.
        offerSlot = FreeOfferSlot();
        if (!TradeOpen() || offerSlot == 0 || OfferOfSlot(slot) || GetPlayerInvItemNum(MyIndex, slot) != num ||
            *asked > GetPlayerInvItemValue(MyIndex, slot))
            return;
        amount = *asked;
    }
    const int32_t dur = GetPlayerInvItemDur(MyIndex, slot);
    MyTradeOffer[offerSlot] = {num, dur, amount, slot};
    SendTradeOffer(offerSlot, num, dur, amount);
    RefreshTradeWindow();
}

void RemoveSelectedOffer()
{
    const int32_t offerSlot = frmPlayerTrade()->Items1->currentRow() + 1;
    if (offerSlot < 1 || offerSlot > kTradeOfferSlots)
        return;
    MyTradeOffer[offerSlot] = {};
    SendTradeOffer(offerSlot, 0, 0, 0);
    // A changed offer is no longer the one confirmed.
    PlayerTrade.IConfirmed = false;
    RefreshTradeWindow();
}

void ConfirmTrade()
{
    SendConfirmTrade();
    PlayerTrade.IConfirmed = !PlayerTrade.IConfirmed;
    RefreshTradeWindow();
}

void CloseTrade()
{
    SendClosePlayerTrade();
}

} // namespace ov
