// The item information box's lines, from the item, spell and class tables.
#include "panels/item_info.h"

#include "core/console_colors.h"
#include "core/tables.h"
#include "platform/numbers.h"

#include <algorithm>

namespace ov {
namespace {

// Turns an item record into the texts and bar length of the information box. ItemInfoOf is the
// entry: it looks the item up, then gathers the type, class, requirement and power lines from the
// helpers, which leave a line empty when it does not apply. IsGridStack and IsListStack are the
// stack rules that the inventory's grid and list hand to the item actions. The comparisons and
// table lookups depend on the numeric order of the item types.
bool IsWearable(uint8_t type)
{
    return (type >= ITEM_TYPE_WEAPON && type <= ITEM_TYPE_SHIELD) || type == ITEM_TYPE_ACCESSORY1 ||
           type == ITEM_TYPE_ACCESSORY2;
}

// The spell a spell item teaches, or nothing when its number is no spell.
const SpellRec *TaughtSpell(const ItemRec &item)
{
    return Spell.Has(item.Data1) ? &Spell[item.Data1] : nullptr;
}

std::string ClassLine(const ItemRec &item)
{
    if (item.ClassReq == 0)
        return "All Classes";
    // ClassReq is the class number plus 1, because 0 stands for every class: 1 names class 0. A
    // class outside the table gives an empty line.
    const int32_t cls = item.ClassReq - 1;
    return Class.Has(cls) ? Class[cls].Name.Trimmed() : std::string();
}

std::string PowerLine(const ItemRec &item)
{
    if (item.Type == ITEM_TYPE_NONE || IsPotion(item.Type))
        return {};
    // A spell item's power is that of the spell it teaches, since its own Data1 holds the spell's
    // number.
    if (item.Type == ITEM_TYPE_SPELL) {
        const SpellRec *spell = TaughtSpell(item);
        return spell ? "Power: " + Str(spell->Data1) : std::string();
    }
    // These types show no power line even when their Data2 is above 0.
    const bool powerless = item.Type == ITEM_TYPE_KEY || item.Type == ITEM_TYPE_CURRENCY || item.Type == ITEM_TYPE_BOOK;
    return item.Data2 > 0 && !powerless ? "Power: " + Str(item.Data2) : std::string();
}

} // namespace

bool IsGridStack(uint8_t type)
{
    return type == ITEM_TYPE_POTIONADDHP || type == ITEM_TYPE_POTIONADDMP || type == ITEM_TYPE_POTIONADDSP ||
           type == ITEM_TYPE_CURRENCY;
}

bool IsListStack(uint8_t type)
{
    return type == ITEM_TYPE_CURRENCY;
}

std::string ItemTypeLine(const ItemRec &item)
{
    // Each table is indexed by the type's distance from the first type of its range, so the words
    // must stay in the order of the type constants. A new type inside a range needs its word at
    // the same place.
    static const char *const kFixed[] = {"None", "Weapon", "Armor", "Helmet", "Shield"};
    static const char *const kPotions[] = {"HP Potion (+", "MP Potion (+", "SP Potion (+",
                                           "HP Potion (-", "MP Potion (-", "SP Potion (-"};
    static const char *const kLater[] = {"Key", "Currency", "Spell", "Accessory (1)", "Accessory (2)", "Warp", "Book"};
    const uint8_t t = item.Type;
    if (t <= ITEM_TYPE_SHIELD)
        return kFixed[t];
    if (IsPotion(t))
        return std::string(kPotions[t - ITEM_TYPE_POTIONADDHP]) + Str(item.Data1) + ")";
    if (t <= ITEM_TYPE_BOOK)
        return kLater[t - ITEM_TYPE_KEY];
    return "Other";
}

std::string ItemRequirementLine(const ItemRec &item)
{
    const std::pair<int32_t, const char *> reqs[] = {
        {item.StrReq, " STR("}, {item.DefReq, " DEF("}, {item.SpeedReq, " SPD("}, {item.MagiReq, " MAGI("}};
    // Only requirements above 0 are added, and "REQ: " is put in front only when there is at least
    // one, so an item without any shows nothing.
    std::string line;
    for (auto [value, word] : reqs)
        if (value > 0)
            line += word + Str(value) + ") ";
    return line.empty() ? line : "REQ: " + line;
}

ItemInfoText ItemInfoOf(int32_t itemNum, int32_t amount, int32_t dur)
{
    ItemInfoText box;
    // An unknown number returns the box with its default values.
    if (!Item.Has(itemNum))
        return box;
    const ItemRec &item = Item[itemNum];
    const uint8_t t = item.Type;

    // Rarity 0 and a rarity without a colour are white.
    box.nameColour = *ConsoleColor(item.Rarity >= 1 && item.Rarity <= 14 ? item.Rarity : 15);
    // The amount stands before the name for the grid's stacks only.
    box.name = IsGridStack(t) ? "(" + Str(amount) + ") " + item.Name.Trimmed() : item.Name.Trimmed();
    box.type = ItemTypeLine(item);
    box.cls = ClassLine(item);
    box.requirements = ItemRequirementLine(item);
    // The requirements may take the speed line only while no speed bonus needs it.
    box.requirementsOnSpeedLine = item.AddSpeed <= 0;
    if (IsWearable(t)) {
        box.strBonus = "Str Bonus: " + Str(item.AddStr);
        box.defBonus = "Def Bonus: " + Str(item.AddDef);
        box.magiBonus = "Magi Bonus: " + Str(item.AddMagi);
        if (item.AddSpeed > 0)
            box.speedBonus = "Speed Bonus: " + Str(item.AddSpeed);
    }
    box.strength = PowerLine(item);
    // Narrower than IsWearable: accessories show bonuses but no durability and no bar.
    if (t >= ITEM_TYPE_WEAPON && t <= ITEM_TYPE_SHIELD) {
        const int32_t max = item.Data1;
        box.durability = Str(dur) + "/" + Str(max);
        box.barShown = true;
        // The test prevents a division by zero. The width is a double, so the division keeps its
        // fraction: 25 of 100 fills a quarter of the bar. Clamping holds the fill within the bar
        // when dur is negative or above max.
        if (max > 0)
            box.barFill = std::clamp(kDurabilityBarWidth * dur / max, 0.0, kDurabilityBarWidth);
    } else if (t == ITEM_TYPE_SPELL) {
        // A spell item has no durability, so that line shows the spell's MP cost instead; an
        // unknown spell leaves it empty.
        if (const SpellRec *spell = TaughtSpell(item))
            box.durability = "MP: " + Str(spell->MPUsed);
    }
    return box;
}

} // namespace ov
