// The local world's items, equipment, spells, resync and online list.
#include "testpeer/world_items.h"

#include "testpeer/world_effects.h"

#include <algorithm>

namespace ovpeer {
namespace {

using namespace itemcode;

// Slot numbers in messages count from 1 and are checked against these limits before they become
// zero-based indexes.
constexpr int kInvSlots = 100, kSpellSlots = 40, kMapItemSlots = 100;

// Items 1 to 4 lie on the map.
using ItemKind = WorldItemKind;
// The fields run number, name, picture, type, data1, data2, value, as Enter sends them. The type
// decides what Use does: 5 to 7 restore a vital by data1, and those WornBox knows are put on.
// Gold's type 12 is neither, so using it does nothing.
constexpr ItemKind kKinds[] = {
    {1, "Gold", 0, 12, 0, 0, 1},
    {2, "Red Potion", 1, 5, 20, 0, 5},
    {3, "Short Sword", 8, 1, 60, 5, 40},
    {4, "Leather Armor", 16, 2, 50, 3, 30},
    {kBluePotion, "Blue Potion", 2, 6, 15, 0, 5},
    {kIronHelmet, "Iron Helmet", 20, 3, 40, 2, 25},
    {kWoodenShield, "Wooden Shield", 21, 4, 50, 2, 20},
    {kAmulet, "Amulet", 24, 14, 0, 0, 60},
};

// Spell records: number, name, MP used, the HP it gives back.
struct SpellKind {
    int num;
    const char *name;
    int mp, heals;
};
// Fireball gives back 0, so casting it costs 8 MP and leaves the caster's HP as it was.
constexpr SpellKind kSpells[] = {
    {kHealSpell, "Heal", 5, 15},
    {kFireballSpell, "Fireball", 8, 0},
};

// What a player enters with: (item, amount, durability) from slot 1.
constexpr PlaySlot kStart[] = {
    {2, 5, 0}, {kBluePotion, 3, 0}, {kIronHelmet, 1, 40}, {kWoodenShield, 1, 50}, {kAmulet, 1, 0}, {1, 100, 0},
};

std::string S(long long v)
{
    return std::to_string(v);
}

const SpellKind *SpellOf(int num)
{
    for (const SpellKind &k : kSpells)
        if (k.num == num)
            return &k;
    return nullptr;
}

// The equipment box an item goes to, or -1 when it is not worn.
int WornBox(int type)
{
    switch (type) {
    case 3: return 0;
    case 2: return 1;
    case 1: return 2;
    case 4: return 3;
    case 14: return 4;
    case 15: return 5;
    default: return -1;
    }
}

// Inventory slot n (1 to 100), or nothing.
PlaySlot *InvSlot(PlayState &play, int n)
{
    // The handlers pass message fields straight in: FieldNumber's -1 for a bad field falls outside
    // the range and comes back as nullptr.
    return n >= 1 && n <= kInvSlots ? &play.inventory[size_t(n - 1)] : nullptr;
}

// Does no range check of its own; n must already have passed InvSlot or come from FirstFreeSlot.
void SendSlot(const WorldSession &s, const PlayState &play, int n)
{
    const PlaySlot &k = play.inventory[size_t(n - 1)];
    s.Send(CodeText(playcode::PlayerInvU), {S(n), S(k.num), S(k.value), S(k.dur)});
}

void SendInventory(const WorldSession &s, const PlayState &play)
{
    // Empty slots are sent too, three fields each, because a slot is known only by its position in
    // the list.
    std::vector<std::string> f;
    for (const PlaySlot &k : play.inventory) {
        f.push_back(S(k.num));
        f.push_back(S(k.value));
        f.push_back(S(k.dur));
    }
    s.Send(CodeText(playcode::PlayerInv), f);
}

void SendSpells(const WorldSession &s, const ItemsState &items)
{
    // Places without a spell go out as 0, so the position of a number in the list is its spell
    // slot less one.
    std::vector<std::string> f;
    for (int n : items.spells)
        f.push_back(S(n));
    s.Send(CodeText(Spells), f);
}

void SendVitals(const WorldSession &s, const PlayState &play)
{
    s.Send(CodeText(playcode::PlayerHP), {S(play.maxHp), S(play.hp)});
    s.Send(CodeText(playcode::PlayerMP), {S(play.maxMp), S(play.mp)});
    s.Send(CodeText(playcode::PlayerSP), {S(play.maxSp), S(play.sp)});
}

// Returns a slot number from 1, which leaves 0 free to mean that the inventory is full.
int FirstFreeSlot(const PlayState &play)
{
    for (size_t i = 0; i < play.inventory.size(); ++i)
        if (play.inventory[i].num == 0)
            return static_cast<int>(i) + 1;
    return 0;
}

void Enter(World &, WorldSession &s)
{
    // The item and spell records go out before the inventory and spell list, which refer to them
    // by number alone.
    for (const ItemKind &k : kKinds)
        s.Send(CodeText(UpdateItem), {S(k.num), k.name, S(k.pic), S(k.type), S(k.data1), S(k.data2), "0",
                                      S(k.value), "1000", "0", "0"});
    for (const SpellKind &k : kSpells)
        s.Send(CodeText(UpdateSpell), {S(k.num), k.name, "0", "1", S(k.heals), "0", "0", S(k.mp), "0"});
    PlayState &play = s.State<PlayState>();
    // Writes just the starting slots; the later ones stay as the play state holds them.
    for (size_t i = 0; i < std::size(kStart); ++i)
        play.inventory[i] = kStart[i];
    ItemsState &items = s.State<ItemsState>();
    // Starts from a fresh state, so nothing worn or learnt during an earlier entry on this session
    // remains.
    items = ItemsState{};
    items.spells[0] = kHealSpell;
    items.spells[1] = kFireballSpell;
    SendInventory(s, play);
    s.Send(CodeText(playcode::PlayerWornEq), WornFields(items));
    SendSpells(s, items);
}

// A potion is drunk, a wearable item put on (what was worn there comes back
// into the slot); anything else does nothing.
void Use(WorldSession &s, const Packet &p)
{
    PlayState &play = s.State<PlayState>();
    const int n = FieldNumber(p, 0);
    PlaySlot *slot = InvSlot(play, n);
    // An empty slot holds number 0, which no kind has, so it ends here just like a slot out of
    // range.
    const ItemKind *kind = slot ? WorldItemKindOf(slot->num) : nullptr;
    if (!kind)
        return;
    // The type picks which vital to raise and its ceiling; a null pointer afterwards means the
    // item is no potion. A Red Potion at 90 of 100 HP gives min(100, 110), so 100.
    int *vital = nullptr, max = 0;
    switch (kind->type) {
    case 5: vital = &play.hp, max = play.maxHp; break;
    case 6: vital = &play.mp, max = play.maxMp; break;
    case 7: vital = &play.sp, max = play.maxSp; break;
    default: break;
    }
    if (vital) {
        *vital = std::min(max, *vital + kind->data1);
        // One potion of the stack is used up; the last one clears the slot, so that no item with
        // amount 0 stays behind.
        if (--slot->value <= 0)
            *slot = PlaySlot{};
        SendSlot(s, play, n);
        SendVitals(s, play);
        return;
    }
    const int box = WornBox(kind->type);
    if (box < 0)
        return;
    ItemsState &items = s.State<ItemsState>();
    // The swap covers both cases: with an empty box the inventory slot becomes empty, otherwise it
    // receives the old item with its own amount and durability.
    std::swap(items.worn[size_t(box)], *slot);
    SendSlot(s, play, n);
    s.Send(CodeText(playcode::PlayerWornEq), WornFields(items));
}

// A worn item goes back into the first free slot.
void TakeOff(WorldSession &s, const Packet &p)
{
    const int box = FieldNumber(p, 0), num = FieldNumber(p, 1);
    ItemsState &items = s.State<ItemsState>();
    PlayState &play = s.State<PlayState>();
    // The item number must match what is worn in that box, so a request made for something since
    // replaced does nothing. A missing field reads as -1 and fails here as well.
    if (box < 0 || box > 5 || num <= 0 || items.worn[size_t(box)].num != num)
        return;
    const int free = FirstFreeSlot(play);
    if (free == 0)
        return;
    // The slot is known to be empty, so swapping also empties the box. With a full inventory the
    // item stays on.
    std::swap(play.inventory[size_t(free - 1)], items.worn[size_t(box)]);
    SendSlot(s, play, free);
    s.Send(CodeText(playcode::PlayerWornEq), WornFields(items));
}

// Amount 0 drops a whole slot; otherwise 1 up to what is held. The item
// comes to lie on the player's tile, seen by everyone on the map.
void Drop(World &w, WorldSession &s, WorldState &map, const Packet &p)
{
    PlayState &play = s.State<PlayState>();
    const int n = FieldNumber(p, 0), amount = FieldNumber(p, 1);
    PlaySlot *slot = InvSlot(play, n);
    // A missing amount reads as -1 and is refused, so it is not mistaken for 0, which drops the
    // whole slot.
    if (!slot || slot->num <= 0 || amount < 0 || amount > slot->value)
        return;
    // Finds the lowest map slot number that no lying item uses: with 1, 2 and 4 taken it stops at
    // 3. When all are taken it ends one past the limit, and the drop is given up before anything
    // has changed.
    int mapSlot = 1;
    while (mapSlot <= kMapItemSlots &&
           std::any_of(map.items.begin(), map.items.end(), [&](const WorldItem &i) { return i.slot == mapSlot; }))
        ++mapSlot;
    if (mapSlot > kMapItemSlots)
        return;
    // An item held with amount 0 still drops as one. Dropping 30 of 100 gold puts 30 on the map
    // and leaves 70 in the slot.
    const int dropped = amount == 0 ? std::max(1, slot->value) : amount;
    map.items.push_back({mapSlot, slot->num, dropped, s.x, s.y});
    // Sent before the slot is reduced or cleared, because the number and durability are still read
    // from it.
    w.SendToMap(s.map, CodeText(SpawnItem), {S(mapSlot), S(slot->num), S(dropped), S(slot->dur), S(s.x), S(s.y)});
    slot->value -= dropped;
    if (amount == 0 || slot->value <= 0)
        *slot = PlaySlot{};
    SendSlot(s, play, n);
}

// Two inventory slots change places (container 1); the bank has none here.
void Move(WorldSession &s, const Packet &p)
{
    PlayState &play = s.State<PlayState>();
    const int from = FieldNumber(p, 0), to = FieldNumber(p, 1);
    PlaySlot *a = InvSlot(play, from), *b = InvSlot(play, to);
    // Both slots must exist and differ; a missing container field reads as -1 and is refused too.
    if (!a || !b || from == to || FieldNumber(p, 2) != 1)
        return;
    std::swap(*a, *b);
    SendSlot(s, play, from);
    SendSlot(s, play, to);
}

void Cast(World &w, WorldSession &s, const Packet &p)
{
    const int slot = FieldNumber(p, 0), num = FieldNumber(p, 1);
    ItemsState &items = s.State<ItemsState>();
    PlayState &play = s.State<PlayState>();
    // Slot and spell number must agree, so a request based on an outdated spell order is dropped.
    // An empty place asked for as spell 0 gets past this but finds no SpellOf entry.
    if (slot < 1 || slot > kSpellSlots || items.spells[size_t(slot - 1)] != num)
        return;
    const SpellKind *spell = SpellOf(num);
    if (!spell || play.mp < spell->mp)
        return;
    play.mp -= spell->mp;
    // Healing stops at the maximum: Heal at 95 of 100 HP gives 100, not 110.
    play.hp = std::min(play.maxHp, play.hp + spell->heals);
    SendVitals(s, play);
    // Everyone on the map sees it, around the caster.
    for (const WorldSpellLook &look : kWorldSpells)
        if (look.num == num)
            w.SendToMap(s.map, CodeText(fxcode::SpellAnim), {S(look.num), S(look.anim), S(look.frameMs),
                                                             S(look.cycles), S(s.playerIndex), "0", S(s.playerIndex)});
}

void Forget(WorldSession &s, const Packet &p)
{
    const int slot = FieldNumber(p, 0);
    ItemsState &items = s.State<ItemsState>();
    if (slot < 1 || slot > kSpellSlots)
        return;
    // Leaves a gap rather than closing up, so the other spells keep their slot numbers.
    items.spells[size_t(slot - 1)] = 0;
    SendSpells(s, items);
}

// "0" moves the spell up a place, "1" down; at an end it stays.
void Reorder(WorldSession &s, const Packet &p)
{
    const int slot = FieldNumber(p, 0), down = FieldNumber(p, 1);
    ItemsState &items = s.State<ItemsState>();
    // Any direction other than 0 or 1 gives 0, which fails the range test below. So do the ends:
    // slot 1 moved up gives 0, slot 40 moved down gives 41.
    const int other = down == 1 ? slot + 1 : down == 0 ? slot - 1 : 0;
    if (slot >= 1 && slot <= kSpellSlots && other >= 1 && other <= kSpellSlots)
        std::swap(items.spells[size_t(slot - 1)], items.spells[size_t(other - 1)]);
    // Sent even when nothing moved, which brings the client's list back in line with the one kept
    // here.
    SendSpells(s, items);
}

// Everyone in the game and the world's own figures.
void SendOnlineList(World &w, WorldSession &s, const WorldState &map)
{
    std::vector<std::string> names;
    for (WorldSession *p : w.Playing())
        names.push_back(p->name);
    for (const WorldActor &a : map.players)
        names.push_back(a.name);
    // The count comes first and does not include itself: two players and two figures give "4" and
    // then four names.
    std::vector<std::string> f = {S(static_cast<long long>(names.size()))};
    f.insert(f.end(), names.begin(), names.end());
    s.Send(CodeText(PMList), f);
}

} // namespace

// Strict reading of a field: missing, not a number, too large for an int or followed by other text
// all give -1. "12" gives 12, but "12a" uses two of its three characters and gives -1. The
// handlers here treat -1 as out of range.
int FieldNumber(const Packet &p, size_t i)
{
    if (i >= p.fields.size())
        return -1;
    try {
        size_t used = 0;
        const int v = std::stoi(p.fields[i], &used);
        return used == p.fields[i].size() ? v : -1;
    } catch (...) {
        return -1;
    }
}

const WorldItemKind *WorldItemKindOf(int num)
{
    for (const ItemKind &k : kKinds)
        if (k.num == num)
            return &k;
    return nullptr;
}

std::vector<std::string> WornFields(const ItemsState &items)
{
    const auto &w = items.worn;
    // The order is the message's, not the box order: the numbers of boxes 1, 2, 0 and 3, then
    // their durabilities in that same order, then boxes 4 and 5 by number alone.
    return {S(w[1].num), S(w[2].num), S(w[0].num), S(w[3].num), S(w[1].dur),
            S(w[2].dur), S(w[0].dur), S(w[3].dur), S(w[4].num), S(w[5].num)};
}

void AttachWorldItems(World &w, WorldState &map)
{
    w.OnEnterGame(Enter);
    // Wraps a handler so that its message is ignored until the player is in the game, since Enter
    // is what fills the state the handlers work on.
    const auto inGame = [](auto handler) {
        return [handler](World &world, WorldSession &s, const Packet &p) {
            if (s.inGame)
                handler(world, s, p);
        };
    };
    w.On(CodeText(UseItem), inGame([](World &, WorldSession &s, const Packet &p) { Use(s, p); }));
    w.On(CodeText(EquipSlotAction), inGame([](World &, WorldSession &s, const Packet &p) { TakeOff(s, p); }));
    // This handler and the online list hold the map state by reference, so it must outlive the
    // world's handlers.
    w.On(CodeText(DropItem), inGame([&map](World &world, WorldSession &s, const Packet &p) { Drop(world, s, map, p); }));
    w.On(CodeText(MoveItem), inGame([](World &, WorldSession &s, const Packet &p) { Move(s, p); }));
    w.On(CodeText(Spells), inGame([](World &, WorldSession &s, const Packet &) { SendSpells(s, s.State<ItemsState>()); }));
    w.On(CodeText(CastSpell), inGame([](World &world, WorldSession &s, const Packet &p) { Cast(world, s, p); }));
    w.On(CodeText(ForgetSpell), inGame([](World &, WorldSession &s, const Packet &p) { Forget(s, p); }));
    w.On(CodeText(MoveSpell), inGame([](World &, WorldSession &s, const Packet &p) { Reorder(s, p); }));
    w.On(CodeText(WhosOnline), inGame([&map](World &world, WorldSession &s, const Packet &) { SendOnlineList(world, s, map); }));
    w.On(CodeText(Resync), inGame([](World &, WorldSession &s, const Packet &) {
             s.Send(CodeText(PlayerXY), {S(s.x), S(s.y)});
         }));
}

} // namespace ovpeer
