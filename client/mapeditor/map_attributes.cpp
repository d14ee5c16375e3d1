// The attribute dialog's lists, search and stores.
#include "mapeditor/map_attributes.h"

#include "core/fixed_text.h"
#include "core/tables.h"
#include "mapeditor/editor_state.h"
#include "platform/numbers.h"
#include "platform/text.h"
#include "platform/ui/list_entries.h"

#include <algorithm>

namespace ov {
namespace {

// Builds the dialog's choice lists from the record tables, finds entries in them by name prefix,
// and turns the panels' raw values into fields of the shared Editor state. In most lists position
// 0 means none and position n is record n, so a choice can be stored as it stands; the map NPC
// list skips empty slots and hands back a translation table instead. StoreItem and StoreDirBlock
// check first and leave Editor untouched when they refuse. The other stores always write.
constexpr int32_t kMaxAmount = 32767;

// Whether `name` begins with the search text: its first n characters (n the
// length of the text as typed) against the trimmed text.
bool BeginsWith(std::string_view name, std::string_view text)
{
    // The cut uses the typed length, the comparison the trimmed text: typing "Sw " compares "swo"
    // of "Sword" with "sw" and fails, while a record named just "Sw" matches.
    return LowerAscii(name.substr(0, text.size())) == LowerAscii(TrimText(text));
}

template <typename Name>
int32_t FindFrom(const std::vector<std::string> &entries, int32_t current, std::string_view text, Name name)
{
    // Starting after the current entry lets a repeated search step through the matches. A current
    // of -1 (nothing chosen) starts at 0, and the 64-bit sum cannot overflow at the largest
    // int32_t.
    for (int64_t i = std::max<int64_t>(int64_t{current} + 1, 0); i < static_cast<int64_t>(entries.size()); ++i)
        if (BeginsWith(name(entries[static_cast<size_t>(i)]), text))
            return static_cast<int32_t>(i);
    return current;
}

} // namespace

std::vector<std::string> RecordEntries(std::string_view none, int32_t count,
                                       const std::function<std::string(int32_t)> &name)
{
    std::vector<std::string> out{std::string(none)};
    // Counting starts at 1 because position 0 is already taken by the none entry.
    for (int32_t n = 1; n <= count; ++n)
        out.push_back(Str(n) + ": " + name(n));
    return out;
}

std::vector<std::string> ItemEntries()
{
    return RecordEntries("No Item", MAX_ITEMS, [](int32_t n) { return Item[n].Name.Trimmed(); });
}

std::vector<std::string> SignEntries()
{
    return RecordEntries("No Sign", MAX_SIGNS, [](int32_t n) { return Sign[n].Header.Trimmed(); });
}

std::vector<std::string> ShopEntries()
{
    return RecordEntries("No Shop", MAX_SHOPS, [](int32_t n) { return Shop[n].Name.Trimmed(); });
}

std::vector<std::string> NpcEntries(std::string_view none)
{
    return RecordEntries(none, MAX_NPCS, [](int32_t n) { return Npc[n].Name.Trimmed(); });
}

std::vector<std::string> ItemNames()
{
    std::vector<std::string> out;
    for (int32_t n = 1; n <= MAX_ITEMS; ++n)
        out.push_back(Item[n].Name.Trimmed());
    return out;
}

std::vector<std::string> MapNpcEntries(std::vector<int32_t> &slotOf)
{
    std::vector<std::string> out{"No Npc"};
    // Kept in step with the list, one element per entry. With NPCs in slots 2 and 5 it ends as 0,
    // 2, 5, so choosing entry 2 means slot 5.
    slotOf = {0};
    for (int32_t s = 1; s <= MAX_MAP_NPCS; ++s) {
        const int32_t num = Map.Npc[s];
        if (num <= 0)
            continue;
        // A slot whose number is not in the NPC table is still listed, with an empty name, because
        // Has is asked before the table is indexed.
        out.push_back(Str(s) + ": " + (Npc.Has(num) ? Npc[num].Name.Trimmed() : std::string()));
        slotOf.push_back(s);
    }
    return out;
}

int32_t FindByNamePrefix(const std::vector<std::string> &entries, int32_t current, std::string_view text)
{
    return FindFrom(entries, current, text, [](const std::string &e) { return std::string(EntryNamePart(e)); });
}

int32_t FindNameByPrefix(const std::vector<std::string> &names, int32_t current, std::string_view text)
{
    return FindFrom(names, current, text, [](const std::string &n) { return TrimText(n); });
}

std::string WarpMapText(std::string_view text)
{
    // The number only decides the range; the text is handed back as typed.
    const double v = Val(text);
    return v <= 0 || v > MAX_MAPS ? std::string("1") : std::string(text);
}

void StoreWarp(std::string_view mapText, int32_t x, int32_t y)
{
    Editor.WarpMap = LenientOr<int32_t>(WarpMapText(mapText), 1);
    // Both limits are included, since tile coordinates count from 0.
    Editor.WarpX = std::clamp(x, 0, MAX_MAPX);
    Editor.WarpY = std::clamp(y, 0, MAX_MAPY);
}

bool StoreItem(int32_t choice, std::string_view amountText)
{
    const std::optional<double> amount = StrictValue(amountText);
    // Written as a negated comparison so that a NaN is refused too. The limit is tested before
    // rounding, so 32767.5 fails rather than being rounded.
    if (!amount || !(*amount > 0) || *amount > kMaxAmount)
        return false;
    // A list with nothing chosen gives -1, which is stored as 0, the none entry.
    Editor.ItemNum = std::max(choice, 0);
    Editor.ItemValue = RoundToFit<int32_t>(*amount).value_or(0);
    return true;
}

void StoreKey(int32_t key1, int32_t key2, bool take)
{
    Editor.Key1 = std::max(key1, 0);
    Editor.Key2 = std::max(key2, 0);
    Editor.KeyTake = take ? 1 : 0;
}

void StoreHeal(bool hp, bool mp, bool sp)
{
    // The HP switch is the other way round: 0 heals.
    Editor.HealHP = hp ? 0 : 1;
    Editor.HealMP = mp ? 1 : 0;
    Editor.HealSP = sp ? 1 : 0;
}

void StoreDamage(int32_t damage, int32_t armour)
{
    Editor.TileDamage = damage;
    Editor.DamageArmor = armour;
}

void StoreSign(int32_t choice)
{
    Editor.SignNum = std::max(choice, 0);
}

void StoreShop(int32_t choice, bool noAutoOpen)
{
    Editor.ShopNum = std::max(choice, 0);
    Editor.ShopNoAutoOpen = noAutoOpen ? 1 : 0;
}

void StoreNpcSpawn(bool byNumber, int32_t number)
{
    Editor.NpcSpawnMode = byNumber ? 1 : 2;
    Editor.NpcSpawnNum = std::max(number, 0);
}

int32_t DirectionDigits(const std::array<bool, 4> &blocked)
{
    int32_t n = 0;
    // Each direction appends one decimal digit: blocked, open, open, blocked runs 1, 12, 122,
    // 1221. Neither digit is 0, so the result keeps its four places.
    for (bool b : blocked)
        n = n * 10 + (b ? 1 : 2);
    return n;
}

bool StoreDirBlock(const std::array<bool, 4> &players, const std::array<bool, 4> &arrows)
{
    // Only the player directions are tested; arrows may be blocked on all four sides and still be
    // stored.
    if (std::all_of(players.begin(), players.end(), [](bool b) { return b; }))
        return false;
    Editor.DirBlock1 = DirectionDigits(players);
    Editor.DirBlock2 = DirectionDigits(arrows);
    return true;
}

} // namespace ov
