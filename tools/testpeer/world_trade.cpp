// The local world's player trades: "/playertrade Tor" opens a trade with Tor,
// who puts two Blue Potions on his side and agrees as soon as the player has
// offered anything; the player's confirmation makes the exchange. Close ends
// the trade without one.
#include "testpeer/world_economy.h"

#include "testpeer/world_items.h"

#include <algorithm>
#include <array>

namespace ovpeer {
namespace {

using namespace econcode;

constexpr int kOfferSlots = 10;
constexpr int kTorGives = kBluePotion, kTorGivesAmount = 2;

std::string S(long long v)
{
    return std::to_string(v);
}

struct OfferedItem {
    int num = 0, dur = 0, amount = 0;
};

// The trade a player has open with Tor.
struct TradeState {
    bool open = false;
    std::array<OfferedItem, kOfferSlots> offers{};
};

bool Offers(const TradeState &t)
{
    return std::any_of(t.offers.begin(), t.offers.end(), [](const OfferedItem &o) { return o.num > 0; });
}

void End(WorldSession &s)
{
    s.State<TradeState>() = TradeState{};
    s.Send(CodeText(ClosePlayerTrade));
}

void Request(WorldSession &s, const Packet &p)
{
    const std::string name = p.fields.empty() ? std::string() : p.fields[0];
    std::string lower = name;
    std::transform(lower.begin(), lower.end(), lower.begin(), [](unsigned char c) { return char(std::tolower(c)); });
    if (lower != "tor") {
        TellPlayer(s, "Only Tor trades here: /playertrade Tor", 12);
        return;
    }
    TradeState &t = s.State<TradeState>();
    t = TradeState{};
    t.open = true;
    s.Send(CodeText(OpenPlayerTrade));
    s.Send(CodeText(TradeOffer), {"1", S(kTorGives), "0", S(kTorGivesAmount)});
    TellPlayer(s, "Tor offers you " + S(kTorGivesAmount) + " Blue Potions.", 14);
}

// The player's offer slot changes; Tor agrees while anything is offered.
void Offer(WorldSession &s, const Packet &p)
{
    TradeState &t = s.State<TradeState>();
    const int k = FieldNumber(p, 0), num = FieldNumber(p, 1), dur = FieldNumber(p, 2), amount = FieldNumber(p, 3);
    if (!t.open || k < 1 || k > kOfferSlots || amount < 0)
        return;
    t.offers[size_t(k - 1)] = num > 0 ? OfferedItem{num, dur, amount} : OfferedItem{};
    s.Send(CodeText(TradeStatus), {Offers(t) ? "1" : "0"});
}

// Takes what the player offered out of his inventory; false, with nothing
// taken, when he no longer holds all of it.
bool TakeOffered(WorldSession &s, const TradeState &t)
{
    for (const OfferedItem &o : t.offers)
        if (o.num > 0 && CountItem(s.State<PlayState>(), o.num) < std::max(1, o.amount))
            return false;
    for (const OfferedItem &o : t.offers)
        if (o.num > 0)
            TakeItem(s, o.num, std::max(1, o.amount));
    return true;
}

void Confirm(WorldSession &s)
{
    TradeState &t = s.State<TradeState>();
    if (!t.open)
        return;
    if (!Offers(t)) {
        TellPlayer(s, "Tor waits for your offer.", 12);
        s.Send(CodeText(TradeStatus), {"2"});
        return;
    }
    if (!TakeOffered(s, t)) {
        TellPlayer(s, "You no longer hold what you offered.", 12);
        End(s);
        return;
    }
    GiveItem(s, kTorGives, kTorGivesAmount);
    TellPlayer(s, "The trade with Tor is done.", 14);
    End(s);
}

} // namespace

void AttachWorldTrade(World &w, WorldState &)
{
    const auto inGame = [](auto handler) {
        return [handler](World &, WorldSession &s, const Packet &p) {
            if (s.inGame)
                handler(s, p);
        };
    };
    w.On(CodeText(PlayerTradeRequest), inGame([](WorldSession &s, const Packet &p) { Request(s, p); }));
    w.On(CodeText(TradeOffer), inGame([](WorldSession &s, const Packet &p) { Offer(s, p); }));
    w.On(CodeText(ConfirmTrade), inGame([](WorldSession &s, const Packet &) { Confirm(s); }));
    w.On(CodeText(ClosePlayerTrade), inGame([](WorldSession &s, const Packet &) {
             if (s.State<TradeState>().open)
                 End(s);
         }));
}

} // namespace ovpeer
