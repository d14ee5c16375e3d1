// The local world's trade and post: three figures stand at their stalls by
// the path - Bram keeps the bank, Hild sells goods, Oswin the smith sells
// armour and repairs - and a player facing one of them (or next to one)
// opens that one's window with the trade request. He buys, sells, deposits, withdraws,
// rearranges his bank, repairs what is worn down and spends his skill points.
// Player trades (world_trade.cpp, with Tor of the map as a trader who always
// agrees) and notes (world_notes.cpp) join here too.
//
// Wiring: AttachWorldEconomy after AttachWorldItems (the items and the
// inventory are those parts'); the map's state must outlive the world.
#pragma once

#include "testpeer/world.h"
#include "testpeer/world_map.h"
#include "testpeer/world_play.h"

#include <array>
#include <optional>
#include <string>
#include <vector>

namespace ovpeer {

// Message codes of this part.
namespace econcode {
inline constexpr int PlayerMsg = 11, GetStats = 17, TrainStat = 20, TradeRequest = 111, OpenShop = 111, TradeItem = 112,
                     FixItem = 115, ExamineItem = 130, OpenBank = 138, PlayerInvU = 166, PlayerWornEq = 167,
                     SellItem = 219, PlayerBankU = 220, NoteRequest = 221, SaveNote = 222, NoteData = 223,
                     MoveItem = 225, PlayerTradeRequest = 229, AcceptTrade = 230, OpenPlayerTrade = 230,
                     DeclineTrade = 231, ClosePlayerTrade = 232, TradeOffer = 233, ConfirmTrade = 234,
                     TradeStatus = 235;
} // namespace econcode

// The three figures (player slots 4 to 6) and where they stand.
struct EconomyFigure {
    int slot;
    const char *name;
    int sprite, x, y, dir;
};
// Three stalls in a row on the north side of the path, east of the start:
// each is faced from the path below it.
inline constexpr EconomyFigure kBanker = {5, "Bram", 3, 11, 5, 1};
inline constexpr EconomyFigure kShopkeeper = {4, "Hild", 7, 12, 5, 1};
inline constexpr EconomyFigure kSmith = {6, "Oswin", 10, 13, 5, 1};
inline constexpr int kGoodsShop = 1, kSmithy = 2;

// One deal of a shop: pay giveValue of giveItem (and giveValue2 of giveItem2)
// for getValue of getItem.
struct WorldDeal {
    int giveItem = 0, giveValue = 0, giveItem2 = 0, giveValue2 = 0, getItem = 0, getValue = 0;
};
struct WorldShop {
    int num;
    std::string name;
    bool repairs;
    int buyRate; // percent of an item's value paid for it
    std::vector<WorldDeal> deals;
};
// The shop as its record is kept now (world_editors.h); none when the world has no such shop.
std::optional<WorldShop> WorldShopOf(World &w, int num);

// A player's bank and the window he has open, kept with his session.
struct EconomyState {
    std::array<PlaySlot, 45> bankSlots{};
    int shop = 0;          // the shop whose window he last opened; 0 none
    bool bankOpen = false; // the bank window was the last opened
};

// The messages of the two windows (276 and 137 fields).
std::vector<std::string> OpenShopFields(const WorldShop &shop);
std::vector<std::string> OpenBankFields(const EconomyState &economy);

// ---- The inventory, as the parts of this file change it ----

// Whether items of that type pile up in one slot (currency and potions).
bool WorldStacks(int type);
// Puts `amount` of item `num` (at durability `dur`) into the inventory: onto
// a pile of the same item, else into free slots. False, with nothing
// changed, when there is no room. The slots changed are sent.
bool GiveItem(WorldSession &s, int num, int amount, int dur = 0);
// How much of item `num` the inventory holds.
int CountItem(const PlayState &play, int num);
// Takes `amount` of item `num` out of the inventory (false, nothing changed,
// when it holds less). The slots changed are sent.
bool TakeItem(WorldSession &s, int num, int amount);
void SendInvSlot(WorldSession &s, int slot);
// A line in the player's chat box.
void TellPlayer(const WorldSession &s, const std::string &text, int colour = 15);

// Answers the trade request, the shop, bank, repair and training requests;
// the player trades and the notes.
void AttachWorldEconomy(World &w, WorldState &map);
void AttachWorldTrade(World &w, WorldState &map); // world_trade.cpp
void AttachWorldNotes(World &w);                  // world_notes.cpp
// Trades between two players (world_player_trade.cpp), after AttachWorldEconomy:
// what is not theirs goes on to Tor's trade.
void AttachWorldPlayerTrade(World &w);

} // namespace ovpeer
