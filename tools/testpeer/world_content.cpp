// The larger content records in the local world: the kinds of world_editors
// that the item, NPC, shop, spell and quest editors edit. Each is one row on
// the same road as the signs and books (list, record, save, update).
#include "testpeer/world_editors.h"

#include "testpeer/world_items.h"
#include "testpeer/world_staff.h"

namespace ovpeer {
namespace {

using namespace contentcode;

std::string S(long long v)
{
    return std::to_string(v);
}

int LastSpell(const World &w)
{
    return w.sizes.spells;
}

// A spell as its save carries it after the number: name, type, three data,
// sound, class, guild, level, range, animation, frame time, cycles, MP, MP in
// percent, casting time, the four buffs, buff time, buff sprite, MAGI, HP, HP
// in percent, the four buff percent switches.
WorldRecord SpellFields(const char *name, int type, int data1, int mp, int anim)
{
    WorldRecord r = {name, S(type), S(data1), "0", "0", "0", "0", "", "1", "0", S(anim), "40", "1", S(mp), "0",
                     "0"};
    r.resize(29, "0");
    return r;
}

// The spells the world's players know: their records agree with what
// world_items tells a player entering.
std::map<int, WorldRecord> FirstSpells(const World &)
{
    return {{kHealSpell, SpellFields("Heal", 0, 15, 5, 1)},
            {kFireballSpell, SpellFields("Fireball", 3, 0, 8, 2)},
            {3, SpellFields("Blink", 7, 1, 10, 0)}};
}

// The spell update: name, class, level, the three data, MP and MP in percent.
std::vector<std::string> SpellUpdateFields(const World &, int, const WorldRecord &r)
{
    if (r.size() < 15)
        return {};
    return {r[0], r[6], r[8], r[2], r[3], r[4], r[13], r[14]};
}

int LastQuest(const World &w)
{
    return w.sizes.quests;
}

// A quest as its save carries it after the number: name, required item 1 and
// its amount, the given item and amount, statistic points, experience, the
// NPC (its list position as text), the five texts, take switch 1, full
// health, magic and stamina, the four statistics, sprite, level, once, class,
// required items 2 to 5 with amounts, take switches 2 to 5, the next quest.
WorldRecord QuestFields(const char *name, int itemHas, int amount, int itemGet, int exp, const char *say,
                        const char *thanks, int next)
{
    WorldRecord r = {name, S(itemHas), S(amount), S(itemGet), "1", "0", S(exp), "0", say, thanks,
                     "Bring me what I asked for.", "Come back when you are stronger.", "You have done this already.",
                     "1", "0", "0", "0", "0", "0", "0", "0", "0", "1", "False", "0"};
    r.resize(37, "0");
    r.push_back(S(next));
    return r;
}

std::map<int, WorldRecord> FirstQuests(const World &)
{
    return {{1, QuestFields("Rats in the Cellar", 2, 1, 1, 100, "Clear my cellar of rats!", "Thank you!", 2)},
            {2, QuestFields("The Lost Amulet", kAmulet, 1, 2, 250, "I lost my amulet by the river.",
                            "My amulet! Take this.", 0)}};
}

int LastShop(const World &w)
{
    return w.sizes.shops;
}

// A shop as its save carries it after the number: name, the two greetings,
// repairs, bank, buy and sell rates, what it buys, then each of the 45 slots:
// give item and amount, second give item and amount, get item and amount,
// priced by the item's value, level, class.
constexpr int kShopSlots = 45, kSlotFields = 9;

WorldRecord ShopFields(const char *name, const char *hello, std::vector<std::vector<int>> trades)
{
    WorldRecord r = {name, hello, "Come again!", "1", "0", "50", "100", "0"};
    for (int s = 0; s < kShopSlots; ++s)
        for (int f = 0; f < kSlotFields; ++f)
            r.push_back(s < static_cast<int>(trades.size()) ? S(trades[size_t(s)][size_t(f)]) : "0");
    return r;
}

std::map<int, WorldRecord> FirstShops(const World &)
{
    // Red potions for gold, a helmet by its value, an amulet for a shield and gold.
    return {{1, ShopFields("General Store", "Welcome to the store!",
                           {{1, 10, 0, 0, 2, 1, 0, 1, 0}, {1, 25, 0, 0, kIronHelmet, 1, 1, 1, 0},
                            {kWoodenShield, 1, 1, 50, kAmulet, 1, 0, 5, 0}})},
            {2, ShopFields("Smithy", "Mind the anvil.", {{1, 40, 0, 0, 3, 1, 0, 1, 0}})}};
}

const char *BlankShop()
{
    static const std::string blank = "ttt" + std::string(5 + kShopSlots * kSlotFields, '0');
    return blank.c_str();
}

// The quest update: its name alone.
std::vector<std::string> NameOnly(const World &, int, const WorldRecord &r)
{
    return {r.empty() ? std::string() : r[0]};
}

} // namespace

std::vector<WorldRecordKind> ContentRecordKinds()
{
    return {
        {"spell", EditSpell, SpellData, SpellData, SaveSpell, UpdateSpell, kRightEditSpells, 1, LastSpell, 29,
         "t000000t000000000000000000000", FirstSpells, nullptr, SpellUpdateFields, nullptr},
        {"shop", RequestEditShop, RequestShop, ShopData, SaveShop, UpdateShop, kRightEditShops, 1, LastShop,
         size_t(8 + kShopSlots * kSlotFields), BlankShop(), FirstShops, nullptr, NameOnly, nullptr, EditShop},
        {"quest", EditQuest, QuestData, QuestData, SaveQuest, UpdateQuest, kRightEditQuests, 1, LastQuest, 38,
         "t0000000ttttt0000000000000000000000000", FirstQuests, nullptr, NameOnly, nullptr},
    };
}

} // namespace ovpeer
