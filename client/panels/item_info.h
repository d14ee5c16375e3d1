// What the item information box says about an inventory slot's item: its
// name (with the amount of a stack) in its rarity's colour, the type line, the
// class, the durability bar, the power, the bonuses and the requirements.
// Worked out from the tables without a window, so the box only shows it.
#pragma once

#include "core/content_records.h"

#include <cstdint>
#include <string>

namespace ov {

// The grid counts potions adding HP, MP or SP and currency as stacks: their
// name shows the amount, and dropping or selling them asks how many.
bool IsGridStack(uint8_t type);
// The list counts only currency as a stack.
bool IsListStack(uint8_t type);

// The type line of the item box ("Weapon", "HP Potion (+50)", "Other", ...).
std::string ItemTypeLine(const ItemRec &item);

// The requirement line: "REQ: " and " STR(n) ", " DEF(n) ", " SPD(n) ",
// " MAGI(n) " for each requirement above 0; empty when there is none.
std::string ItemRequirementLine(const ItemRec &item);

// The durability bar's full width, in twips.
inline constexpr double kDurabilityBarWidth = 1965;

struct ItemInfoText {
    uint32_t nameColour = 0xFFFFFF; // red + 256 * green + 65536 * blue
    std::string name, type, cls, durability, strength;
    std::string strBonus, defBonus, magiBonus, speedBonus;
    std::string requirements;
    bool requirementsOnSpeedLine = true; // no speed bonus: the line moves up into its place
    bool barShown = false;
    double barFill = 0; // twips
};

// The box for item `itemNum` held `amount` times at durability `dur`. An item,
// spell or class number outside its table leaves the lines that need it empty
// (an unknown item: the whole box). A rarity without a colour shows white.
ItemInfoText ItemInfoOf(int32_t itemNum, int32_t amount, int32_t dur);

} // namespace ov
