// The shop, bank and player trade messages: OpenShop, OpenBank,
// OpenPlayerTrade, TradeOffer, TradeStatus and ClosePlayerTrade. Each checks
// the numbers that pick a table entry and reads its fields (the shop's and the
// bank's through their field lists, into a copy) before it stores anything,
// then opens or refreshes its window.
#include "handlers/handlers.h"

#include "core/economy_state.h"
#include "core/play_state.h"
#include "core/player_accessors.h"
#include "core/tables.h"
#include "handlers/slot_check.h"
#include "net/record_fields.h"
#include "panels/player_trade.h"
#include "panels/shop_window.h"

namespace ov {

void Data_OpenShop(const Fields &Parse)
{
    const int32_t shop = Parse.Number<int32_t>(1);
    // The repair switch counts only when it reads exactly 1 (1.5 does not).
    const bool repairs = Parse.Value(2) == 1;
    if (!InRange("Data_OpenShop", "shop", shop, Shop.First, Shop.Last))
        return;
    // Read whole before anything is stored: a bad field leaves the shop as it was.
    ShopRec read = Shop[shop];
    ReadRecordFields(Parse, 3, read, OpenShopDealFields());
    const std::string title(Parse.Trimmed(273));
    ReadRecordFields(Parse, 274, read, OpenShopRateFields());

    ShopNum = shop;
    Shop[shop] = read;
    ShopWindow = {title, repairs};
    OpenShopWindow(ShopWindowMode::Shop);
}

void Data_OpenBank(const Fields &Parse)
{
    const int32_t shop = Parse.Number<int32_t>(1);
    if (!InRange("Data_OpenBank", "own player slot", MyIndex, 1, MAX_PLAYERS))
        return;
    PlayerRec read = Player[MyIndex];
    ReadRecordFields(Parse, 2, read, OpenBankFields());
    const std::string title(Parse.Trimmed(137));

    ShopNum = shop;
    Player[MyIndex].Bank = read.Bank;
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
