// The short record updates the inventory and spell panels need: UpdateItem
// (name, picture, type, data, value, attack speed, rarity, class) and
// UpdateSpell (name, class, level, data, MP). Each stores its fields in turn
// into the entry its first field names; the rest of the record stays.
#include "handlers/handlers.h"

#include "core/tables.h"
#include "handlers/slot_check.h"

namespace ov {

void Data_UpdateItem(const Fields &Parse)
{
    const int32_t n = Parse.Number<int32_t>(1);
    if (!InRange("Data_UpdateItem", "item", n, Item.First, Item.Last))
        return;
    ItemRec &item = Item[n];
    item.Name = Parse.Text(2);
    item.Pic = Parse.Number<int16_t>(3);
    item.Type = Parse.Number<uint8_t>(4);
    item.Data1 = Parse.Number<int16_t>(5);
    item.Data2 = Parse.Number<int16_t>(6);
    item.Data3 = Parse.Number<int16_t>(7);
    item.ShopValue = Parse.Number<int32_t>(8);
    item.AttackSpeed = Parse.Number<int32_t>(9);
    item.Rarity = Parse.Number<uint8_t>(10);
    item.ClassReq = Parse.Number<uint8_t>(11);
}

void Data_UpdateSpell(const Fields &Parse)
{
    const int32_t n = Parse.Number<int32_t>(1);
    if (!InRange("Data_UpdateSpell", "spell", n, Spell.First, Spell.Last))
        return;
    SpellRec &spell = Spell[n];
    spell.Name = Parse.Text(2);
    spell.ClassReq = Parse.Number<uint8_t>(3);
    spell.LevelReq = Parse.Number<int32_t>(4);
    spell.Data1 = Parse.Number<int16_t>(5);
    spell.Data2 = Parse.Number<int16_t>(6);
    spell.Data3 = Parse.Number<int16_t>(7);
    spell.MPUsed = Parse.Number<int16_t>(8);
    spell.MPPercent = Parse.Number<int32_t>(9);
}

} // namespace ov
