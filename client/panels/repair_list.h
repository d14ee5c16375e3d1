// The repair list: the shop window's repair button gathers the own damaged
// weapons, armour, helmets and shields (the worn ones first, then the carried
// ones by slot) into the repair panel of the menu window, whose Fix button
// sends each entry's code.
#pragma once

#include <string>
#include <vector>

namespace ov {

struct RepairEntry {
    std::string text; // "Short Sword - 40/60 (Worn)"
    std::string code; // kind letter, comma, number: "w,3" (worn: the item
                      // number), "i,7" (carried: the slot)
};

// The own pieces whose durability is below their item's fresh durability.
// Pieces whose item is none of the table's are left out.
std::vector<RepairEntry> RepairEntries();

// The line both lists hold when nothing needs repairing.
inline constexpr const char *kNoRepairItem = "No Item";

// The repair button: fills the panel's two lists (or "No Item"), selects the
// first line, shows the panel in the menu window and closes the shop window.
void OpenRepairPanel();

// While the repair panel is open, its lists follow the own pieces (a repair
// done, a piece worn down or gone); the chosen piece stays chosen while it is
// listed.
void RefreshRepairPanel();

} // namespace ov
