// Builders of the shop, bank, trade, repair, training and note requests.
#include "net/requests_trade.h"

#include "net/packet_codes.h"
#include "platform/text.h"

#include <string>

namespace ov {
namespace {

// The bank form of the trade request: slot, one item line, the bank, the
// direction (0 in, 1 out), the amount.
constexpr int32_t kBankLine = 1, kBank = 1, kWithdraw = 1;
// The shop form: deal, amount, the shop, no direction, and an empty last field.
constexpr int32_t kShop = 0;
// The examine request names where the item is: 2 a shop's deal.
constexpr int32_t kExamineShopDeal = 2;

// A typed text made fit for a field, blanks around it removed.
std::string Typed(std::string_view text)
{
    return TrimText(CleanText(text));
}

} // namespace

void SendBuyItem(int32_t deal, int32_t amount)
{
    SendPacket(PacketCode::TradeItem, {deal, amount, kShop, 0, ""});
}

void SendExamineItem(int32_t deal)
{
    SendPacket(PacketCode::ExamineItem, {deal, kExamineShopDeal});
}

void SendWithdrawItem(int32_t slot, int32_t amount)
{
    SendPacket(PacketCode::TradeItem, {slot, kBankLine, kBank, kWithdraw, amount});
}

void SendTradeOffer(int32_t offerSlot, int32_t itemNum, int32_t durability, int32_t amount)
{
    SendPacket(PacketCode::TradeOffer, {offerSlot, itemNum, durability, amount});
}

void SendConfirmTrade()
{
    SendPacket(PacketCode::ConfirmTrade);
}

void SendClosePlayerTrade()
{
    SendPacket(PacketCode::ClosePlayerTrade);
}

void SendFixItem(char kind, int32_t number)
{
    SendPacket(PacketCode::FixItem, {std::string(1, kind), number});
}

void SendTrainStat(int32_t stat)
{
    SendPacket(PacketCode::TrainStat, {stat});
}

void SendSaveNote(int32_t id, std::string_view title, std::string_view body, int32_t importance)
{
    SendPacket(PacketCode::SaveNote, {id, Typed(title), Typed(body), importance});
}

void SendDeleteNote(int32_t id)
{
    SendPacket(PacketCode::SaveNote, {id, "", "", 0});
}

} // namespace ov
