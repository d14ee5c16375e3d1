// The shop and bank window (frmOV.picTradeWindow): 45 slots showing either the
// deals of the open shop (ShopNum) or the own bank, repainted from the tables
// by the mode's timer; presses describe a slot, print a deal's price or open
// the option popup; a double click withdraws from the bank and a drag moves
// between bank slots. The popup buys, examines and prices the pressed deal.
// Requests name the slot as ItemSelected + 1.
#pragma once

#include "panels/grid_drag.h"
#include "panels/inventory_grid.h"

#include <array>
#include <cstdint>
#include <string>

class QWidget;

namespace ov {

class ClickLabel;

inline constexpr int32_t kTradeSlots = 45;

// The slot's place in the window, in twips: nine columns, five rows.
TwipsPlace TradeSlotPlace(int32_t slot);

// The bank grid's own drag: its moves go to container 2.
extern GridDrag BankDrag;
// Each slot's tip as last painted (empty: nothing shown there). The price line
// starts with it, and the popup is short when it is empty.
extern std::array<std::string, kTradeSlots> TradeSlotTip;

// ---- Opening and painting (the open messages store, then call these) ----

enum class ShopWindowMode { Shop, Bank };
// Shows the window in the mode, with its title, instruction line and repair
// button from ShopWindow, and paints the slots at once.
void OpenShopWindow(ShopWindowMode mode);
// The mode timers' ticks: the 45 slots from the open shop's deals or the bank.
void PaintShopSlots();
void PaintBankSlots();
// The close box: hides the window and its popup and stops the shop timer.
void CloseShopWindow();

// ---- The slots ----

// A press on slot `slot` (0 to 44) with `button`, at (x, y) pixels inside it.
void TradeSlotPress(int32_t slot, int button, int x, int y);
// The left button let go over bank slot `under` (-1: not over a slot).
void BankSlotRelease(int32_t under);
// The double click: a withdrawal from the bank slot last pressed (bank mode).
void BankSlotDblClick();

// ---- The option popup ----

// The price line of the deal last pressed, in the chat; hides the popup.
void PrintPriceLine();
// Buys the deal last pressed `amount` times; nothing once the shop window has
// closed. Hides the popup.
void BuyPressedDeal(int32_t amount);
// Asks how many to buy (1 to 32767) and buys them.
void BuyTypedAmount();
void ExaminePressedDeal();
void HideTradeOptions();
// The option under the pointer turns yellow, the others white (nullptr: all
// white).
void HighlightTradeOption(const ClickLabel *under);

} // namespace ov
