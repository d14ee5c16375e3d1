// The inventory as a list (the panel picOldInv): one line per slot, refilled
// by UpdateInventory; a double click uses or deposits, a right click drops or
// sells the item of the line under the pointer.
#pragma once

#include <cstdint>
#include <string>

namespace ov {

// Line of slot `slot` (1 to 100): "3: Gold (250)" for currency, "4: Sword",
// "5: <free inventory slot>" for an empty slot or an item outside the table.
std::string InventoryLine(int32_t slot);

// Refills the list from the own inventory and selects its first line.
void UpdateInventory();

// A double click: uses or deposits the selected line's item.
void InventoryListDblClick(int32_t selectedLine);

// A press with `button` over line `lineUnder` (from 0; -1 below the last line):
// the right button drops or sells that line's item.
void InventoryListMouseDown(int32_t lineUnder, int button);

} // namespace ov
