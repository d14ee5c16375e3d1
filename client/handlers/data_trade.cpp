// The shop, bank and player trade messages: OpenShop, OpenBank,
// OpenPlayerTrade, TradeOffer, TradeStatus and ClosePlayerTrade. Each reads
// all its fields first, checks the numbers that pick a table entry, stores
// into the tables and then opens or refreshes its window.
#include "handlers/handlers.h"

#include "core/economy_state.h"
#include "core/play_state.h"
#include "core/player_accessors.h"
#include "core/tables.h"
#include "handlers/slot_check.h"
#include "panels/player_trade.h"
#include "panels/shop_window.h"

#include <array>

namespace ov {
namespace {

constexpr size_t kDealFields = 6, kBankFields = 3;

struct DealFields {
    int32_t giveItem, giveValue, giveItem2, giveValue2, getItem, getValue;
};

} // namespace

void Data_OpenShop(const Fields &Parse)
{
    const int32_t shop = Parse.Number<int32_t>(1);
    // The repair switch counts only when it reads exactly 1 (1.5 does not).
    const bool repairs = Parse.Value(2) == 1;
    std::array<DealFields, MAX_SHOP_TRADES> deals{};
    for (size_t i = 0; i < deals.size(); ++i) {
        const size_t f = 3 + kDealFields * i;
        deals[i] = {Parse.Number<int32_t>(f),     Parse.Number<int32_t>(f + 1), Parse.Number<int32_t>(f + 2),
                    Parse.Number<int32_t>(f + 3), Parse.Number<int32_t>(f + 4), Parse.Number<int32_t>(f + 5)};
    }
    const std::string title(Parse.Trimmed(273));
    const uint8_t buyRate = Parse.Strict<uint8_t>(274);
    const uint8_t sellRate = Parse.Strict<uint8_t>(275);
    const uint8_t type = Parse.Strict<uint8_t>(276);
    if (!InRange("Data_OpenShop", "shop", shop, Shop.First, Shop.Last))
        return;

    ShopNum = shop;
    ShopRec &rec = Shop[shop];
    for (int32_t i = 1; i <= MAX_SHOP_TRADES; ++i) {
        const DealFields &d = deals[static_cast<size_t>(i - 1)];
        TradeItemRec &slot = rec.TradeSlot[i];
        slot.GiveItem = d.giveItem;
        slot.GiveValue = d.giveValue;
        slot.GiveItem2 = d.giveItem2;
        slot.GiveValue2 = d.giveValue2;
        slot.GetItem = d.getItem;
        slot.GetValue = d.getValue;
    }
    rec.BuyRate = buyRate;
    rec.SellRate = sellRate;
    rec.Type = type;
    ShopWindow = {title, repairs};
    OpenShopWindow(ShopWindowMode::Shop);
}

void Data_OpenBank(const Fields &Parse)
{
    const int32_t shop = Parse.Number<int32_t>(1);
    std::array<PlayerInvRec, MAX_BANK> bank{};
    for (size_t i = 0; i < bank.size(); ++i) {
        const size_t f = 2 + kBankFields * i;
        bank[i] = {Parse.Number<int32_t>(f), Parse.Number<int32_t>(f + 1), Parse.Number<int16_t>(f + 2)};
    }
    const std::string title(Parse.Trimmed(137));
    if (!InRange("Data_OpenBank", "own player slot", MyIndex, 1, MAX_PLAYERS))
        return;

    ShopNum = shop;
    for (int32_t i = 1; i <= MAX_BANK; ++i)
        Player[MyIndex].Bank[i] = bank[static_cast<size_t>(i - 1)];
    ShopWindow = {title, false};
    OpenShopWindow(ShopWindowMode::Bank);
}

void Data_OpenPlayerTrade(const Fields &)
{
    OpenTradeWindow();
}

// One slot of the other player's offer; an item number 0 or less withdraws it.
void Data_TradeOffer(const Fields &Parse)
{
    const int32_t k = Parse.Number<int32_t>(1);
    // The other side's offer carries no inventory slot.
    const TradeOfferRec offer = {Parse.Number<int32_t>(2), Parse.Number<int32_t>(3), Parse.Number<int32_t>(4), 0};
    if (!InRange("Data_TradeOffer", "offer slot", k, 1, kTradeOfferSlots))
        return;
    TheirTradeOffer[k] = offer;
    RefreshTradeWindow();
}

// 0 and 1: the other side's confirmation off and on; 2: the own one taken back.
void Data_TradeStatus(const Fields &Parse)
{
    const int32_t state = Parse.Number<int32_t>(1);
    if (state == 0 || state == 1)
        PlayerTrade.TheyConfirmed = state == 1;
    else if (state == 2)
        PlayerTrade.IConfirmed = false;
    else
        return;
    RefreshTradeWindow();
}

void Data_ClosePlayerTrade(const Fields &)
{
    CloseTradeWindow();
}

} // namespace ov
