// The shop and bank window's painting, presses, withdrawals, bank drags and
// option popup.
#include "panels/shop_window.h"

#include "core/economy_state.h"
#include "core/globals.h"
#include "core/play_state.h"
#include "core/player_accessors.h"
#include "core/tables.h"
#include "gameplay/chat_output.h"
#include "gameplay/frm_ov.h"
#include "net/requests_player.h"
#include "net/requests_trade.h"
#include "panels/amounts.h"
#include "panels/item_actions.h"
#include "panels/shop_text.h"
#include "platform/win1252.h"
#include "render/game_font.h"
#include "render/surfaces.h"

#include <QPainter>

#include <optional>

namespace ov {

GridDrag BankDrag;
std::array<std::string, kTradeSlots> TradeSlotTip;

namespace {

constexpr std::array<int, 9> kColumns = {255, 810, 1335, 1875, 2400, 2950, 3460, 4040, 4560};
constexpr std::array<int, 5> kRows = {660, 1200, 1750, 2280, 2850};
constexpr int32_t kBankContainer = 2;
constexpr int32_t kPriceColour = 15;
constexpr int kFullOptionsHeight = 117, kShortOptionsHeight = 40; // pixels
constexpr double kCancelTop = 1420, kCancelTopShort = 300;        // twips

const char *const kShopInstructions = "Right-click on shop to buy item - Right click on inventory to sell item";
const char *const kBankInstructions = "Double click bank to withdraw - Double click inventory to deposit";

// What each slot shows now, so that a tick repaints only the slots that
// changed.
std::array<std::string, kTradeSlots> g_Painted;

bool ShopMode()
{
    return frmOV()->tmrTrade->isActive();
}

bool BankMode()
{
    return frmOV()->tmrBank->isActive();
}

// The deal of the open shop in slot `slot` (0 to 44); an empty deal when the
// shop is none of the table's.
TradeItemRec DealAt(int32_t slot)
{
    if (!Shop.Has(ShopNum) || slot < 0 || slot >= kTradeSlots)
        return {};
    return Shop[ShopNum].TradeSlot[slot + 1];
}

PlayerInvRec BankAt(int32_t slot)
{
    if (!Player.Has(MyIndex) || slot < 0 || slot >= kTradeSlots)
        return {};
    return Player[MyIndex].Bank[slot + 1];
}

// Paints slot `slot`: black and tipless for nothing, else the item's picture
// with `label` written over its corner.
void PaintSlot(int32_t slot, std::optional<int32_t> itemNum, const std::string &label, const std::string &tip)
{
    PictureForm *box = frmOV()->picTradeItem[static_cast<size_t>(slot)];
    // The tip follows the text (an item renamed, an amount changed) even when
    // the picture stays.
    if (std::string &kept = TradeSlotTip[static_cast<size_t>(slot)]; kept != tip) {
        kept = tip;
        box->setToolTip(FromAnsi(tip));
    }
    std::string key = "-";
    if (itemNum)
        key = std::to_string(Item[*itemNum].Pic) + "|" + label + "|" + std::to_string(GameFontSerial()) + "|" +
              std::to_string(ItemSheet.Image().cacheKey());
    std::string &painted = g_Painted[static_cast<size_t>(slot)];
    if (key == painted)
        return;
    painted = key;
    if (!itemNum) {
        SetBackColor(box, Qt::black);
        box->ClearDrawing();
        return;
    }
    QImage cell(PIC_X, PIC_Y, QImage::Format_ARGB32_Premultiplied);
    cell.fill(Qt::black);
    QPainter p(&cell);
    if (const std::optional<QRect> from = ItemCell(Item[*itemNum].Pic); from && !ItemSheet.IsNull())
        p.drawImage(QRect(0, 0, PIC_X, PIC_Y), ItemSheet.Image(), *from);
    if (!label.empty())
        DrawOutlinedText(&p, 0, 0, label, qRgb(255, 255, 255));
    p.end();
    box->DrawOnBox(cell, cell.rect(), cell.rect());
}

void SetStatsLine(const std::optional<std::string> &line)
{
    if (line)
        frmOV()->lblStats->setText(FromAnsi(*line));
}

// The full popup offers the price; the short one (a slot painted without a
// tip) only buying, examining and closing.
void LayOutTradeOptions(bool full)
{
    FrmOV *ov = frmOV();
    SetHeight(ov->picTradeOptions, full ? kFullOptionsHeight : kShortOptionsHeight, Scale::Pixels);
    ov->lblValue->setText(full ? QStringLiteral("Value") : QString());
    ov->lblValue->setEnabled(full);
    SetTop(ov->lblCancel, full ? kCancelTop : kCancelTopShort, Scale::Twips);
}

void ShowTradeOptions(int32_t slot, int x, int y)
{
    FrmOV *ov = frmOV();
    const QWidget *box = ov->picTradeItem[static_cast<size_t>(slot)];
    const QPoint at = ov->picTradeWindow->pos() + box->pos() + QPoint(x, y);
    LayOutTradeOptions(!TradeSlotTip[static_cast<size_t>(slot)].empty());
    ov->picTradeOptions->move(at);
    ov->picTradeOptions->raise();
    ov->picTradeOptions->show();
}

void ShopSlotPress(int32_t slot, int button, int x, int y)
{
    const TradeItemRec deal = DealAt(slot);
    if (!DealShown(deal)) {
        HideTradeOptions();
        return;
    }
    if (button == vbLeftButton) {
        PrintPriceLine();
        SetStatsLine(ShopStatsLine(deal.GetItem));
    } else if (button == vbRightButton) {
        ShowTradeOptions(slot, x, y);
    }
}

// The popup's actions send only while the shop it was opened for is shown.
bool ShopStillOpen()
{
    return !frmOV()->picTradeWindow->isHidden() && ShopMode();
}

} // namespace

TwipsPlace TradeSlotPlace(int32_t slot)
{
    if (slot < 0 || slot >= kTradeSlots)
        return {0, 0};
    // The fifth slot of the first row sits a little further right.
    const int left = slot == 4 ? 2420 : kColumns[static_cast<size_t>(slot % 9)];
    return {left, kRows[static_cast<size_t>(slot / 9)]};
}

void OpenShopWindow(ShopWindowMode mode)
{
    FrmOV *ov = frmOV();
    const bool shop = mode == ShopWindowMode::Shop;
    ov->picTradeWindow->show();
    ov->picTradeWindow->raise();
    (shop ? ov->tmrBank : ov->tmrTrade)->stop();
    (shop ? ov->tmrTrade : ov->tmrBank)->start();
    ov->lblShopInstructions->setText(QString::fromLatin1(shop ? kShopInstructions : kBankInstructions));
    ov->imgFix->setVisible(shop && ShopWindow.Repairs);
    ov->lblShopName->setText(FromAnsi(ShopWindow.Title));
    BankDrag.Cancel();
    g_Painted.fill(std::string());
    if (shop)
        PaintShopSlots();
    else
        PaintBankSlots();
}

void PaintShopSlots()
{
    for (int32_t i = 0; i < kTradeSlots; ++i) {
        const TradeItemRec deal = DealAt(i);
        if (!DealShown(deal)) {
            PaintSlot(i, std::nullopt, {}, {});
            continue;
        }
        // A deal always shows "1", whatever it gives.
        PaintSlot(i, deal.GetItem, "1", ShopTip(deal));
    }
}

void PaintBankSlots()
{
    for (int32_t i = 0; i < kTradeSlots; ++i) {
        const PlayerInvRec slot = BankAt(i);
        if (!BankSlotShown(slot)) {
            PaintSlot(i, std::nullopt, {}, {});
            continue;
        }
        PaintSlot(i, slot.Num, BankAmountLabel(slot.Value), BankTip(slot));
    }
}

void CloseShopWindow()
{
    FrmOV *ov = frmOV();
    ov->picTradeWindow->hide();
    HideTradeOptions();
    ov->tmrTrade->stop();
}

void TradeSlotPress(int32_t slot, int button, int x, int y)
{
    if (slot < 0 || slot >= kTradeSlots)
        return;
    frmOV()->ItemSelected = slot;
    if (ShopMode()) {
        ShopSlotPress(slot, button, x, y);
        return;
    }
    BankDrag.Press(slot, button);
    SetStatsLine(BankStatsLine(BankAt(slot)));
}

void BankSlotRelease(int32_t under)
{
    if (const auto move = BankDrag.Release(under))
        SendMoveItem(move->first + 1, move->second + 1, kBankContainer);
}

void BankSlotDblClick()
{
    if (!BankMode())
        return;
    const int32_t slot = frmOV()->ItemSelected + 1;
    const PlayerInvRec held = BankAt(slot - 1);
    // An empty slot has nothing to give.
    if (!BankSlotShown(held))
        return;
    if (held.Value < 2) {
        SendWithdrawItem(slot, 1);
        return;
    }
    const std::string name = ItemNameOf(held.Num);
    if (const auto count = AskCount("Withdraw " + name, HowManyPrompt(name, held.Value, "withdraw"), held.Value))
        SendWithdrawItem(slot, *count);
}

void PrintPriceLine()
{
    const int32_t slot = frmOV()->ItemSelected;
    if (ShopStillOpen() && slot >= 0 && slot < kTradeSlots)
        AddText(PriceLine(DealAt(slot), TradeSlotTip[static_cast<size_t>(slot)]), kPriceColour);
    HideTradeOptions();
}

void BuyPressedDeal(int32_t amount)
{
    if (ShopStillOpen())
        SendBuyItem(frmOV()->ItemSelected + 1, amount);
    HideTradeOptions();
}

void BuyTypedAmount()
{
    HideTradeOptions();
    if (!ShopStillOpen())
        return;
    const std::optional<int32_t> amount = AskCount("Trade", "How many would you like to buy?", "100", kMaxBuyCount);
    if (!amount)
        return;
    // The question let the world go on: the shop may have closed meanwhile.
    if (ShopStillOpen())
        SendBuyItem(frmOV()->ItemSelected + 1, *amount);
}

void ExaminePressedDeal()
{
    if (ShopStillOpen())
        SendExamineItem(frmOV()->ItemSelected + 1);
    HideTradeOptions();
}

void HideTradeOptions()
{
    frmOV()->picTradeOptions->hide();
}

void HighlightTradeOption(const ClickLabel *under)
{
    FrmOV *ov = frmOV();
    for (ClickLabel *l : {ov->lblValue, ov->lblBuy1, ov->lblBuy10, ov->lblBuyX, ov->lblExamine, ov->lblCancel})
        SetForeColor(l, l == under ? QColor(255, 255, 0) : QColor(255, 255, 255));
}

} // namespace ov
