// Requests of the shop and bank window, the player trade window, the repair
// and training panels and the notes window. Amounts arrive here as checked
// whole numbers and go out in decimal.
#pragma once

#include <cstdint>
#include <string_view>

namespace ov {

// ---- Shop and bank
// --------------------------------------------------------------- Buys `amount`
// times the shop's deal `deal` (1 to 45).
void SendBuyItem(int32_t deal, int32_t amount);
// Asks the server to describe the item of the shop's deal `deal`.
void SendExamineItem(int32_t deal);
// Takes `amount` out of bank slot `slot` (1 to 45).
void SendWithdrawItem(int32_t slot, int32_t amount);

// ---- Player trade
// ------------------------------------------------------------------ Own offer
// slot `offerSlot` (1 to 10) now holds `amount` of item `itemNum` with its
// durability; all three 0 take the offer back.
void SendTradeOffer(int32_t offerSlot, int32_t itemNum, int32_t durability, int32_t amount);
void SendConfirmTrade();
void SendClosePlayerTrade();

// ---- Repairs and training
// ------------------------------------------------------------ Repairs a worn
// piece (kind 'w', 'a', 'h', 's' and its item number) or a carried one (kind
// 'i' and its inventory slot).
void SendFixItem(char kind, int32_t number);
// Spends a skill point: 0 strength, 1 defense, 2 magic, 3 speed.
void SendTrainStat(int32_t stat);

// ---- Notes
// -----------------------------------------------------------------------------
// Saves note `id` (0: a new note) with its title and body (blanks around them
// removed) and its importance (0 regular, 1 important, 2 critical).
void SendSaveNote(int32_t id, std::string_view title, std::string_view body, int32_t importance);
// Deletes note `id`.
void SendDeleteNote(int32_t id);

} // namespace ov
