// The player trade: the lines of the trade window worked out from the tables
// (MyTradeOffer, TheirTradeOffer, PlayerTrade), and the four clicks of the
// window. The trade messages store into the tables and call
// RefreshTradeWindow, which sets the window's lists and colours.
#pragma once

#include <cstdint>
#include <string>

namespace ov {

inline constexpr int32_t kTradeOfferSlots = 10;

// The inventory list's line for slot `slot` (1 to 100), without the offer
// mark: "<Nothing>", "3: Gold (250)", "4: Sword (worn)" or "5: Red Potion".
std::string TradeInventoryLine(int32_t slot);
// Offer lines: "1: <Nothing>", "2: Sword", "3: 250 Gold". An item that is
// none of the table's is "<Nothing>".
std::string OwnOfferLine(int32_t offerSlot);
std::string TheirOfferLine(int32_t offerSlot);

// Lists the own inventory as it is now (the list stays so for the trade,
// apart from the offer marks) and chooses its first line.
void UpdateTradeInventory();
// A trade opens: both offers empty, the inventory listed as it is now, the
// window shown. A trade closes: both offers empty, the window hidden.
void OpenTradeWindow();
void CloseTradeWindow();
// Sets the window's lines and the two confirmation colours from the tables.
void RefreshTradeWindow();

// ---- The window's clicks ----

// Select: offers the inventory slot of the chosen line in the first free offer
// slot. Refused with a message when the slot is on offer already (in any of
// the ten offer slots), holds an item that can not be traded, or no longer
// holds the item listed; currency asks how much (a whole number, at most
// what the slot holds).
void OfferSelectedItem();
// Remove: frees the chosen own offer slot and takes back the own confirmation.
void RemoveSelectedOffer();
// Confirm Trade: tells the server, and turns the label green (again white on
// the next press).
void ConfirmTrade();
// Close: asks the server to end the trade.
void CloseTrade();

} // namespace ov
