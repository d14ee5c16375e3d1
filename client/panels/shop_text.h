// The texts of the shop and bank window, worked out from the tables without a
// window: the slots' tips and amount labels, the stats line of a pressed
// slot, and the price line a shop's deal prints in the chat. Item, spell and
// class numbers outside their tables give empty names, and a deal or bank
// slot whose item is no item counts as empty.
#pragma once

#include "core/content_records.h"
#include "core/player_records.h"

#include <cstdint>
#include <optional>
#include <string>

namespace ov {

// The trimmed name of item `num`; empty when it is no item of the table.
std::string ItemNameOf(int32_t num);

// Whether a deal or a bank slot shows an item (its item is one of the table's).
bool DealShown(const TradeItemRec &deal);
bool BankSlotShown(const PlayerInvRec &slot);

// A deal's tip: "50 Arrow" for a deal of more than one, else "Arrow"; empty
// for a deal that shows nothing.
std::string ShopTip(const TradeItemRec &deal);
// A bank slot's tip: "Gold (500)" for more than one, else "Gold".
std::string BankTip(const PlayerInvRec &slot);
// The amount written on a bank slot: nothing up to 1, the number up to 9999,
// then thousands ("10K", "100K"), millions ("1.5M", "12.M") and billions
// ("2.1B"), cut to their first two or three characters.
std::string BankAmountLabel(int32_t value);

// "Power: 25. Level: 3. Mp: 7. Class: Mage." for spell `spellNum`; empty when
// it is no spell.
std::string SpellLine(int32_t spellNum);
// The stats line for a shop deal's item by its type; nothing when the line
// stays as it was (keys, accessories, warps, books).
std::optional<std::string> ShopStatsLine(int32_t itemNum);
// The stats line for a bank slot (empty for an empty slot); nothing when the
// line stays as it was.
std::optional<std::string> BankStatsLine(const PlayerInvRec &slot);

// "5 Arrow: currently costs 10 Gold And 2 Silver." for the deal whose tip is
// `tip`.
std::string PriceLine(const TradeItemRec &deal, const std::string &tip);

} // namespace ov
