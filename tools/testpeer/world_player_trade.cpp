// Trades between two players of the local world. "/playertrade name" asks the
// other player, who answers "/tradeaccept" or "/tradedecline"; once accepted
// both trade windows open, each offer slot a player fills is shown to the
// other, and the exchange is made when both have confirmed the offers as they
// stand (a changed offer takes both confirmations back). Either side's close,
// or leaving the game, ends the trade for both. A request to Tor, and the
// trade with him, are handed on to his part (world_trade.cpp).
#include "testpeer/world_economy.h"
#include "testpeer/world_items.h"

#include <algorithm>
#include <array>

namespace ovpeer {
namespace {

using namespace econcode;

constexpr int kOfferSlots = 10;
constexpr int kStatusTheirsOff = 0, kStatusTheirsOn = 1, kStatusOwnOff = 2;

struct Offer {
    int num = 0, dur = 0, amount = 0;
};

// A player's side of a trade with another player.
struct PlayerTrade {
    int askedBy = 0; // the player index whose request waits for an answer
    int partner = 0; // the player index traded with; 0: no trade open
    bool confirmed = false;
    std::array<Offer, kOfferSlots> offers{};
};

PlayerTrade &TradeOf(WorldSession &s)
{
    return s.State<PlayerTrade>();
}

// The partner of an open trade, while both are still in it.
WorldSession *PartnerOf(World &w, WorldSession &s)
{
    const PlayerTrade &t = TradeOf(s);
    if (t.partner == 0)
        return nullptr;
    WorldSession *p = w.SessionOfPlayer(t.partner);
    return p && TradeOf(*p).partner == s.playerIndex ? p : nullptr;
}

void Close(WorldSession &s)
{
    TradeOf(s) = PlayerTrade{};
    s.Send(CodeText(ClosePlayerTrade));
}

void Request(World &w, WorldSession &s, const Packet &p, const World::PacketHandler &tor)
{
    const std::string name = p.fields.empty() ? std::string() : p.fields[0];
    WorldSession *other = w.FindPlayer(name);
    if (!other) {
        if (WorldKey(name) == "tor" && tor)
            return tor(w, s, p);
        return TellPlayer(s, name + " is not online.", 12);
    }
    if (other == &s)
        return TellPlayer(s, "You cannot trade with yourself.", 12);
    if (TradeOf(s).partner != 0)
        return TellPlayer(s, "You are already trading.", 12);
    if (TradeOf(*other).partner != 0)
        return TellPlayer(s, other->name + " is trading with someone else.", 12);
    TradeOf(*other).askedBy = s.playerIndex;
    TellPlayer(*other, s.name + " wants to trade with you. Type /tradeaccept to accept, or /tradedecline to decline.",
               14);
    TellPlayer(s, "Your trade request has been sent to " + other->name + ".", 14);
}

// The player whose request the answer is for (the request is answered
// either way), or nullptr, told.
WorldSession *Asker(World &w, WorldSession &s)
{
    PlayerTrade &t = TradeOf(s);
    WorldSession *asker = t.askedBy ? w.SessionOfPlayer(t.askedBy) : nullptr;
    t.askedBy = 0;
    if (!asker)
        TellPlayer(s, "Nobody has asked you to trade.", 12);
    return asker;
}

void Accept(World &w, WorldSession &s)
{
    WorldSession *asker = Asker(w, s);
    if (!asker)
        return;
    if (TradeOf(s).partner != 0 || TradeOf(*asker).partner != 0)
        return TellPlayer(s, asker->name + " is trading with someone else.", 12);
    for (WorldSession *side : {&s, asker}) {
        PlayerTrade &mine = TradeOf(*side);
        mine = PlayerTrade{};
        mine.partner = side == &s ? asker->playerIndex : s.playerIndex;
        side->Send(CodeText(OpenPlayerTrade));
    }
    TellPlayer(s, "You are trading with " + asker->name + ".", 14);
    TellPlayer(*asker, s.name + " accepted your trade request.", 14);
}

void Decline(World &w, WorldSession &s)
{
    WorldSession *asker = Asker(w, s);
    if (!asker)
        return;
    TellPlayer(*asker, s.name + " declined your trade request.", 12);
    TellPlayer(s, "You declined the trade.", 14);
}

// Both confirmations go back: each side sees both labels white again.
void Unconfirm(WorldSession &a, WorldSession &b)
{
    for (WorldSession *side : {&a, &b}) {
        TradeOf(*side).confirmed = false;
        side->Send(CodeText(TradeStatus), {std::to_string(kStatusTheirsOff)});
        side->Send(CodeText(TradeStatus), {std::to_string(kStatusOwnOff)});
    }
}

int FirstHeldDurability(const PlayState &play, int num)
{
    for (const PlaySlot &k : play.inventory)
        if (k.num == num)
            return k.dur;
    return 0;
}

void ChangeOffer(WorldSession &s, WorldSession &partner, const Packet &p)
{
    const int k = FieldNumber(p, 0), num = FieldNumber(p, 1), amount = FieldNumber(p, 3);
    if (k < 1 || k > kOfferSlots)
        return;
    Offer offer;
    if (num > 0) {
        const int wanted = std::max(1, amount);
        if (!WorldItemKindOf(num) || CountItem(s.State<PlayState>(), num) < wanted)
            return TellPlayer(s, "You do not hold what you offer.", 12);
        // The piece that changes hands is the one the exchange takes: the
        // first held; its durability is the world's, not the offer's.
        offer = {num, FirstHeldDurability(s.State<PlayState>(), num), wanted};
    }
    TradeOf(s).offers[size_t(k - 1)] = offer;
    partner.Send(CodeText(TradeOffer), {std::to_string(k), std::to_string(offer.num), std::to_string(offer.dur),
                                        std::to_string(offer.amount)});
    Unconfirm(s, partner);
}

bool Holds(WorldSession &s)
{
    for (const Offer &o : TradeOf(s).offers)
        if (o.num > 0 && CountItem(s.State<PlayState>(), o.num) < o.amount)
            return false;
    return true;
}

// Each side's offer goes to the other. When one cannot take in what he gets,
// both inventories are put back as they were.
bool Exchange(WorldSession &a, WorldSession &b)
{
    const PlayState beforeA = a.State<PlayState>(), beforeB = b.State<PlayState>();
    bool done = true;
    for (WorldSession *from : {&a, &b})
        for (const Offer &o : TradeOf(*from).offers)
            if (o.num > 0)
                done = done && TakeItem(*from, o.num, o.amount);
    for (WorldSession *from : {&a, &b}) {
        WorldSession *to = from == &a ? &b : &a;
        for (const Offer &o : TradeOf(*from).offers)
            if (o.num > 0)
                done = done && GiveItem(*to, o.num, o.amount, o.dur);
    }
    if (done)
        return true;
    for (auto [side, before] : {std::pair{&a, &beforeA}, std::pair{&b, &beforeB}}) {
        PlayState &now = side->State<PlayState>();
        for (size_t i = 0; i < now.inventory.size(); ++i) {
            const PlaySlot was = before->inventory[i], is = now.inventory[i];
            now.inventory[i] = was;
            if (was.num != is.num || was.value != is.value || was.dur != is.dur)
                SendInvSlot(*side, static_cast<int>(i) + 1);
        }
    }
    return false;
}

void Confirm(WorldSession &s, WorldSession &partner)
{
    PlayerTrade &mine = TradeOf(s);
    mine.confirmed = !mine.confirmed;
    partner.Send(CodeText(TradeStatus), {std::to_string(mine.confirmed ? kStatusTheirsOn : kStatusTheirsOff)});
    if (!mine.confirmed || !TradeOf(partner).confirmed)
        return;
    const bool bothHold = Holds(s) && Holds(partner);
    const bool done = bothHold && Exchange(s, partner);
    const std::string outcome = done ? "The trade is done."
                                : bothHold ? "The trade failed: there is no room for what was offered."
                                           : "The trade failed: an offer is no longer held.";
    for (WorldSession *side : {&s, &partner}) {
        TellPlayer(*side, outcome, done ? 14 : 12);
        Close(*side);
    }
}

void CloseBoth(World &w, WorldSession &s)
{
    WorldSession *partner = PartnerOf(w, s);
    Close(s);
    if (partner) {
        TellPlayer(*partner, s.name + " ended the trade.", 12);
        Close(*partner);
    }
}

} // namespace

void AttachWorldPlayerTrade(World &w)
{
    const World::PacketHandler tor = w.HandlerOf(CodeText(PlayerTradeRequest));
    const World::PacketHandler torOffer = w.HandlerOf(CodeText(TradeOffer));
    const World::PacketHandler torConfirm = w.HandlerOf(CodeText(ConfirmTrade));
    const World::PacketHandler torClose = w.HandlerOf(CodeText(ClosePlayerTrade));
    // A packet of the trade window goes to the trade between players when the
    // sender has one open, else to Tor's.
    const auto withPartner = [](World::PacketHandler other, auto handler) {
        return [other, handler](World &world, WorldSession &s, const Packet &p) {
            if (!s.inGame)
                return;
            if (WorldSession *partner = PartnerOf(world, s))
                return handler(world, s, *partner, p);
            if (other)
                other(world, s, p);
        };
    };
    w.On(CodeText(PlayerTradeRequest), [tor](World &world, WorldSession &s, const Packet &p) {
        if (s.inGame)
            Request(world, s, p, tor);
    });
    w.On(CodeText(AcceptTrade), [](World &world, WorldSession &s, const Packet &) {
        if (s.inGame)
            Accept(world, s);
    });
    w.On(CodeText(DeclineTrade), [](World &world, WorldSession &s, const Packet &) {
        if (s.inGame)
            Decline(world, s);
    });
    w.On(CodeText(TradeOffer), withPartner(torOffer, [](World &, WorldSession &s, WorldSession &partner,
                                                        const Packet &p) { ChangeOffer(s, partner, p); }));
    w.On(CodeText(ConfirmTrade), withPartner(torConfirm, [](World &, WorldSession &s, WorldSession &partner,
                                                            const Packet &) { Confirm(s, partner); }));
    w.On(CodeText(ClosePlayerTrade), withPartner(torClose, [](World &world, WorldSession &s, WorldSession &,
                                                              const Packet &) { CloseBoth(world, s); }));
    w.OnLeaveGame([](World &world, WorldSession &s) {
        if (PartnerOf(world, s))
            CloseBoth(world, s);
        TradeOf(s) = PlayerTrade{};
        // His index goes to the next player who enters: a request he made
        // must not be answered as that player's.
        for (WorldSession *other : world.Sessions())
            if (TradeOf(*other).askedBy == s.playerIndex)
                TradeOf(*other).askedBy = 0;
    });
}

} // namespace ovpeer
