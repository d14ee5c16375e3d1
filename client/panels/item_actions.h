// What the inventory (grid or list) does with a slot's item, by the shop and
// bank window's mode: a right click drops it (a stack through the drop
// dialog) or sells it to the open shop; a double click uses it or deposits it
// in the bank. Counts are asked in an input box and go out as checked whole
// numbers.
#pragma once

#include <cstdint>
#include <optional>
#include <string>

namespace ov {

// The shop and bank window: hidden, trading with a shop, or showing the bank.
enum class TradeMode { Closed, Shop, Bank };
TradeMode CurrentTradeMode();

// Which item types the caller counts as stacks (the grid and the list differ).
using StackRule = bool (*)(uint8_t type);

// A count box with `suggested` written in: "Invalid Value!" (titled with the
// game name) for a text that is not a whole number from 1 to `most`; nothing
// on Cancel or refusal.
std::optional<int32_t> AskCount(const std::string &title, const std::string &prompt, const std::string &suggested,
                                int32_t most);
// The count of a stack of `held`, suggested whole, up to 2147483646.
std::optional<int32_t> AskCount(const std::string &title, const std::string &prompt, int32_t held);
// A count box's question: "How many Gold(250) would you like to deposit?".
std::string HowManyPrompt(const std::string &name, int32_t held, const char *what);

// The right click on inventory slot `slot` (1 to 100).
void DropOrSellItem(int32_t slot, StackRule isStack);

// The double click on inventory slot `slot`.
void UseOrDepositItem(int32_t slot);

// The shop's offer for the item in `slot`, told in the chat in shop mode.
void QuoteShopPrice(int32_t slot);

} // namespace ov
