// The local world's belongings and panels: a player enters with potions, a
// helmet, a shield, an amulet, some gold and two spells; he uses, wears,
// takes off, drops and rearranges his items, casts, forgets and reorders his
// spells, resyncs his place and asks who is online. The inventory is the
// play's (world_play.h), so what he picks up joins it.
//
// Wiring: AttachWorldItems after AttachWorldPlay.
#pragma once

#include "testpeer/world.h"
#include "testpeer/world_map.h"
#include "testpeer/world_play.h"

#include <array>

namespace ovpeer {

// Message codes of this part.
namespace itemcode {
inline constexpr int UseItem = 14, DropItem = 33, EquipSlotAction = 51, PMList = 127, Spells = 120, CastSpell = 121,
                     ForgetSpell = 122, WhosOnline = 128, Resync = 135, MoveSpell = 151, PlayerXY = 179,
                     SpawnItem = 189, UpdateItem = 192, UpdateSpell = 203, MoveItem = 225;
} // namespace itemcode

// What a player wears (box 0 helmet, 1 armour, 2 weapon, 3 shield, 4 and 5
// the further boxes) and the spell in each of his 40 spell slots; kept with
// his session.
struct ItemsState {
    std::array<PlaySlot, 6> worn{};
    std::array<int, 40> spells{};
};

// The item kinds this part adds (item numbers 5 to 8) and the two spells.
inline constexpr int kBluePotion = 5, kIronHelmet = 6, kWoodenShield = 7, kAmulet = 8;
inline constexpr int kHealSpell = 1, kFireballSpell = 2;

// An item record of the world, as UpdateItem carries it: number, name,
// picture (Items.bmp cell, eight a row), type, Data1 (a potion's strength,
// the fresh durability), Data2 (power), shop value.
struct WorldItemKind {
    int num;
    const char *name;
    int pic, type, data1, data2, value;
};
// The world's item of that number, or nullptr.
const WorldItemKind *WorldItemKindOf(int num);

// Field i of a packet as a whole number; -1 when it is missing or no number.
int FieldNumber(const Packet &p, size_t i);

// The worn items as the PlayerWornEq message carries them (10 fields).
std::vector<std::string> WornFields(const ItemsState &items);

// Answers the client's item, spell, resync and online-list requests.
void AttachWorldItems(World &w, WorldState &map);

} // namespace ovpeer
