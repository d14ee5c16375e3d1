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

int LastItem(const World &w)
{
    return w.sizes.items;
}

// An item as its save carries it after the number: name, picture, type,
// limit one, the three data, the arrow kind, class, guild, level, shop value,
// access, book, description, the four requirements, the seven bonuses,
// experience bonus, attack speed, not repairable, element, rarity, bound, the
// two regenerations, the two sounds, maximum damage, stack limit and lot.
constexpr size_t kItemFields = 39;

std::map<int, WorldRecord> FirstItems(const World &)
{
    // The items world_items hands out, so that the records agree with what a player holds.
    std::map<int, WorldRecord> items;
    for (int n = 1; n <= 8; ++n) {
        const WorldItemKind *k = WorldItemKindOf(n);
        if (!k)
            continue;
        WorldRecord r = {k->name, S(k->pic), S(k->type), "0", S(k->data1), S(k->data2), "0", "0", "0", "",
                         "0",     S(k->value), "0",      "0", ""};
        r.resize(kItemFields, "0");
        r[27] = "1000"; // attack speed
        items[n] = r;
    }
    return items;
}

// The item record message: the record, then the closing 1 that has the client
// open its editor (the message answers the staff member's pick).
std::vector<std::string> ItemRecordFields(const WorldRecord &r)
{
    WorldRecord f = r;
    f.push_back("1");
    return f;
}

// The item update: name, picture, type, the three data, shop value, attack speed, rarity, class.
std::vector<std::string> ItemUpdateFields(const World &, int, const WorldRecord &r)
{
    if (r.size() < kItemFields)
        return {};
    return {r[0], r[1], r[2], r[4], r[5], r[6], r[11], r[27], r[30], r[8]};
}

int LastNpc(const World &w)
{
    return w.sizes.npcs;
}

// An NPC as its save carries it after the number: name, speech, sprite,
// starting hit points, experience, spawn seconds, behaviour, range, STR, DEF,
// level, the server's first reserved field, dialogue, element, spawn time,
// quest, the second reserved field, critical hit rate, name colour, bubble,
// then each of the ten drops as chance, item, amount.
constexpr size_t kNpcFields = 20 + 10 * 3;

WorldRecord NpcFields(const char *name, const char *say, int sprite, int behavior, int hp, int exp,
                      std::vector<int> drop, int dialogue = 0)
{
    WorldRecord r = {name, say, S(sprite), S(hp), S(exp), "30", S(behavior), "2", "5", "3", "2", "0", S(dialogue), "0",
                     "0", "0", "0", "5", "0", "False"};
    for (int d = 0; d < 10; ++d)
        for (int f = 0; f < 3; ++f)
            r.push_back(d == 0 && drop.size() == 3 ? S(drop[size_t(f)]) : "0");
    return r;
}

// The NPCs world_map places, with the same names and sprites; the Villager talks with dialogue 1.
std::map<int, WorldRecord> FirstNpcs(const World &)
{
    return {{1, NpcFields("Villager", "Lovely weather.", 3, 2, 30, 0, {}, 1)},
            {2, NpcFields("Slime", "Blub!", 5, 0, 30, 12, {2, 2, 1})},
            {3, NpcFields("Guard", "Move along.", 4, 4, 30, 20, {})}};
}

// The NPC update: name, sprite, name colour, bubble, speech.
std::vector<std::string> NpcUpdateFields(const World &, int, const WorldRecord &r)
{
    if (r.size() < kNpcFields)
        return {};
    return {r[0], r[2], r[18], r[19], r[1]};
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

WorldRecord ShopFields(const char *name, const char *hello, bool repairs, std::vector<std::vector<int>> trades)
{
    WorldRecord r = {name, hello, "Come again!", repairs ? "1" : "0", "0", "50", "100", "0"};
    for (int s = 0; s < kShopSlots; ++s)
        for (int f = 0; f < kSlotFields; ++f)
            r.push_back(s < static_cast<int>(trades.size()) ? S(trades[size_t(s)][size_t(f)]) : "0");
    return r;
}

// Hild's goods and Oswin's smithy by the path (world_economy); a deal gives
// item and amount (and a second), gets item and amount, level 1.
std::map<int, WorldRecord> FirstShops(const World &)
{
    constexpr int kGold = 1, kRedPotion = 2, kShortSword = 3, kLeatherArmor = 4;
    return {{1, ShopFields("Hild's Goods", "Welcome to my stall!", false,
                           {{kGold, 10, 0, 0, kRedPotion, 1, 0, 1, 0},
                            {kGold, 12, 0, 0, kBluePotion, 1, 0, 1, 0},
                            {kGold, 45, 0, 0, kRedPotion, 5, 0, 1, 0},
                            {kGold, 80, 0, 0, kShortSword, 1, 0, 1, 0},
                            {kGold, 60, 0, 0, kLeatherArmor, 1, 0, 1, 0},
                            {kGold, 100, kRedPotion, 1, kAmulet, 1, 0, 1, 0}})},
            {2, ShopFields("Oswin's Smithy", "Mind the anvil.", true,
                           {{kGold, 40, 0, 0, kIronHelmet, 1, 0, 1, 0},
                            {kGold, 30, 0, 0, kWoodenShield, 1, 0, 1, 0},
                            {kGold, 80, 0, 0, kShortSword, 1, 0, 1, 0}})}};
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
        {"item", EditItem, ItemData, ItemData, SaveItem, UpdateItem, kRightEditItems, 1, LastItem, kItemFields,
         "t00000000t0000t000000000000000000000000", FirstItems, ItemRecordFields, ItemUpdateFields, nullptr},
        {"npc", RequestEditNpc, RequestNpc, NpcData, SaveNpc, UpdateNpc, kRightEditNpcs, 1, LastNpc, kNpcFields,
         "tt000000000000000000000000000000000000000000000000", FirstNpcs, nullptr, NpcUpdateFields, nullptr, EditNpc},
        {"spell", EditSpell, SpellData, SpellData, SaveSpell, UpdateSpell, kRightEditSpells, 1, LastSpell, 29,
         "t000000t000000000000000000000", FirstSpells, nullptr, SpellUpdateFields, nullptr},
        {"shop", RequestEditShop, RequestShop, ShopData, SaveShop, UpdateShop, kRightEditShops, 1, LastShop,
         size_t(8 + kShopSlots * kSlotFields), BlankShop(), FirstShops, nullptr, NameOnly, nullptr, EditShop},
        {"quest", EditQuest, QuestData, QuestData, SaveQuest, UpdateQuest, kRightEditQuests, 1, LastQuest, 38,
         "t0000000ttttt0000000000000000000000000", FirstQuests, nullptr, NameOnly, nullptr},
    };
}

} // namespace ovpeer
