// The shop and bank window's texts.
#include "panels/shop_text.h"

#include "core/server_state.h"
#include "core/tables.h"
#include "platform/numbers.h"
#include "platform/text.h"

namespace ov {
namespace {

// Builds the shop and bank window's texts from the item, spell and class tables, touching no
// widget. Record numbers are checked against their table before they are used, so an unknown one
// gives an empty name or line instead of a bad read. The two stats functions choose a wording by
// item type and share the lines for potions and spells. Their result has three cases: a text to
// show, an empty text that clears the line, and no value, which leaves the old line standing.
std::string HealsLine(const ItemRec &item)
{
    return "Heals: " + Str(item.Data1);
}

// The first `keep` characters of the quotient's shortest decimal text, and the
// unit.
std::string Shortened(double quotient, size_t keep, const char *unit)
{
    // Cuts without rounding, and the decimal point counts as a character: 12.345678 kept to 3
    // gives "12.", and 99.999 kept to 2 gives "99".
    return NumberText(quotient).substr(0, keep) + unit;
}

} // namespace

std::string ItemNameOf(int32_t num)
{
    return Item.Has(num) ? Item[num].Name.Trimmed() : std::string();
}

bool DealShown(const TradeItemRec &deal)
{
    return deal.GetItem >= 1 && Item.Has(deal.GetItem);
}

bool BankSlotShown(const PlayerInvRec &slot)
{
    return slot.Num >= 1 && Item.Has(slot.Num);
}

std::string ShopTip(const TradeItemRec &deal)
{
    if (!DealShown(deal))
        return {};
    const std::string name = ItemNameOf(deal.GetItem);
    return deal.GetValue > 1 ? Str(deal.GetValue) + " " + name : name;
}

std::string BankTip(const PlayerInvRec &slot)
{
    if (!BankSlotShown(slot))
        return {};
    const std::string name = ItemNameOf(slot.Num);
    return slot.Value > 1 ? name + " (" + Str(slot.Value) + ")" : name;
}

std::string BankAmountLabel(int32_t value)
{
    if (value <= 1)
        return {};
    if (value <= 9999)
        return Str(value);
    // Two characters are enough for 10 to 99 thousand: 12345 becomes 12.345 and then "12K". From
    // 100000 on three are kept, so 123456 gives "123K".
    if (value <= 99999)
        return Shortened(value / 1000.0, 2, "K");
    if (value <= 999999)
        return Shortened(value / 1000.0, 3, "K");
    if (value <= 999999999)
        return Shortened(value / 1000000.0, 3, "M");
    // An int32_t ends at 2147483647, which gives "2.1B", so one digit before the point is the most
    // this case meets.
    return Shortened(value / 1000000000.0, 3, "B");
}

std::string SpellLine(int32_t spellNum)
{
    if (!Spell.Has(spellNum))
        return {};
    const SpellRec &s = Spell[spellNum];
    std::string line = "Power: " + Str(s.Data1) + ". Level: " + Str(s.LevelReq) + ". Mp: " + Str(s.MPUsed);
    if (s.ClassReq == 0)
        return line + ". Class: All.";
    // ClassReq counts from 1 because 0 stands for all classes, while the table counts from 0: a
    // ClassReq of 1 names Class[0].
    const int32_t cls = s.ClassReq - 1;
    return line + ". Class: " + (Class.Has(cls) ? Class[cls].Name.Trimmed() : std::string()) + ".";
}

std::optional<std::string> ShopStatsLine(int32_t itemNum)
{
    if (!Item.Has(itemNum))
        return std::nullopt;
    const ItemRec &item = Item[itemNum];
    const uint8_t t = item.Type;
    if (t == ITEM_TYPE_CURRENCY)
        return std::string();
    if (t <= ITEM_TYPE_SHIELD)
        return item.Name.Trimmed() + " - " + (t == ITEM_TYPE_WEAPON ? "Power:" : "Protection:") + " " +
               Str(item.Data2) + " Durability: " + Str(item.Data1);
    if (IsPotion(t))
        return HealsLine(item);
    // For a spell item Data1 is the number of the spell, not a durability.
    if (t == ITEM_TYPE_SPELL)
        return SpellLine(item.Data1);
    return std::nullopt;
}

std::optional<std::string> BankStatsLine(const PlayerInvRec &slot)
{
    // An empty slot clears the line, unlike an unknown item in ShopStatsLine, which leaves it as
    // it was.
    if (!BankSlotShown(slot))
        return std::string();
    const ItemRec &item = Item[slot.Num];
    const uint8_t t = item.Type;
    if (t == ITEM_TYPE_NONE || t == ITEM_TYPE_KEY || t == ITEM_TYPE_CURRENCY || t == ITEM_TYPE_BOOK)
        return Str(slot.Value) + " " + item.Name.Trimmed();
    // A banked piece has its own wear, so its current durability stands before the full one, as in
    // "40/60". A shop deal has only the full value to show.
    if (t >= ITEM_TYPE_WEAPON && t <= ITEM_TYPE_SHIELD)
        return item.Name.Trimmed() + " - " + StatName1 + ": " + Str(item.Data2) + " Durability: " + Str(slot.Dur) +
               "/" + Str(item.Data1);
    if (IsPotion(t))
        return HealsLine(item);
    if (t == ITEM_TYPE_SPELL)
        return SpellLine(item.Data1);
    return std::nullopt;
}

std::string PriceLine(const TradeItemRec &deal, const std::string &tip)
{
    // The second price item is tested first, as its presence decides between the double and the
    // single wording. With neither item the deal is priced at 0.
    if (deal.GiveItem2 >= 1)
        return tip + ": currently costs " + Str(deal.GiveValue) + " " + ItemNameOf(deal.GiveItem) + " And " +
               Str(deal.GiveValue2) + " " + ItemNameOf(deal.GiveItem2) + ".";
    if (deal.GiveItem <= 0)
        return tip + ": currently costs: 0 .";
    return tip + ": currently costs " + Str(deal.GiveValue) + " " + ItemNameOf(deal.GiveItem) + ".";
}

} // namespace ov
