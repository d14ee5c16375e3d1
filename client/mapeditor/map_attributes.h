// What the attribute dialog's panels store: the record lists they offer, the
// name search over those lists, and each panel's OK, which checks the values
// and keeps them for the painter.
#pragma once

#include <array>
#include <cstdint>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

namespace ov {

// A record list: the entry meaning none, then "n: name" for n = 1..count
// (the name trimmed; an empty name still gives "n: "). Position = number.
std::vector<std::string> RecordEntries(std::string_view none, int32_t count,
                                       const std::function<std::string(int32_t)> &name);

// The lists of the dialog, from the shared tables.
std::vector<std::string> ItemEntries();   // "No Item", items 1..MAX_ITEMS
std::vector<std::string> SignEntries();   // "No Sign"
std::vector<std::string> ShopEntries();   // "No Shop"
std::vector<std::string> NpcEntries(std::string_view none); // "No Npc" or "No NPC"
std::vector<std::string> ItemNames();     // the bare trimmed names, item k + 1 at k
// The map's NPC slotOf that hold an NPC: "No Npc", then "s: name" per slot s;
// `slotOf` gets the slot number of each entry (0 for "No Npc").
std::vector<std::string> MapNpcEntries(std::vector<int32_t> &slotOf);

// The entry after `current` whose name begins with the search text (letter
// case ignored; compared on the length of the text as typed, the text itself
// trimmed), or `current` when none after it does. No wrap-around.
int32_t FindByNamePrefix(const std::vector<std::string> &entries, int32_t current, std::string_view text);
// The same over bare names (the key panel's hidden list).
int32_t FindNameByPrefix(const std::vector<std::string> &names, int32_t current, std::string_view text);

// ---- The panels' OK. Each stores into the editor's values. ----

// The warp panel's map text as it may stand: a number from 1 to MAX_MAPS, or "1".
std::string WarpMapText(std::string_view text);
void StoreWarp(std::string_view mapText, int32_t x, int32_t y);

// The amount must be a number above 0 and at most 32767; false (nothing
// stored) otherwise.
bool StoreItem(int32_t choice, std::string_view amountText);
inline constexpr const char *kInvalidValue = "Invalid value!";

void StoreKey(int32_t key1, int32_t key2, bool take);
void StoreHeal(bool hp, bool mp, bool sp);
void StoreDamage(int32_t damage, int32_t armour);
void StoreSign(int32_t choice);
void StoreShop(int32_t choice, bool noAutoOpen);
// Mode 1: an NPC number; mode 2: a map NPC slot (0 for none).
void StoreNpcSpawn(bool byNumber, int32_t number);

// Four digits, Up Down Left Right: 1 for a checked box, 2 for an open way.
int32_t DirectionDigits(const std::array<bool, 4> &blocked);
// False when all four player directions are blocked: the plain "Blocked"
// attribute is chosen instead and nothing is stored.
bool StoreDirBlock(const std::array<bool, 4> &players, const std::array<bool, 4> &arrows);

} // namespace ov
