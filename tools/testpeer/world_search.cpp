// The local world's content search: one answer message per place found.
#include "testpeer/world_search.h"

#include "testpeer/world_editors.h"
#include "testpeer/world_items.h"
#include "testpeer/world_staff.h"

namespace ovpeer {
namespace {

using Answer = std::vector<std::string>;

std::string S(long long v)
{
    return std::to_string(v);
}

int Num(const WorldRecord &r, size_t i)
{
    return i < r.size() ? std::atoi(r[i].c_str()) : 0;
}

std::string ItemName(World &w, int n)
{
    const WorldRecord *r = FindWorldRecord(w, "item", n);
    return r && !r->empty() ? (*r)[0] : "item " + S(n);
}

// The shops' slots: give item and amount, second give item and amount, get item and amount, ...
constexpr size_t kShopHead = 8, kSlotFields = 9, kShopSlots = 45;
// The NPCs' drops: chance, item, amount, ten of them after the first 20 fields.
constexpr size_t kNpcHead = 20, kDrops = 10;

std::vector<Answer> Find(World &w, const WorldState &map, int kind, int value)
{
    std::vector<Answer> found;
    switch (kind) {
    case 1: // an item lying on the map
        for (const WorldItem &i : map.items)
            if (i.num == value)
                found.push_back({"1", S(kWorldMapNum), S(i.x), S(i.y), S(i.value)});
        break;
    case 3: // an NPC standing on the map
        for (const WorldActor &n : map.npcs)
            if (n.num == value)
                found.push_back({"3", S(kWorldMapNum), S(n.slot)});
        break;
    case 4: // the map's edges lead back to itself
        if (value == kWorldMapNum)
            for (const char *edge : {"u", "d", "l", "r"})
                found.push_back({"4", S(kWorldMapNum), edge});
        break;
    case 5: // every shop keeps its counter on the one map
        if (FindWorldRecord(w, "shop", value))
            found.push_back({"5", S(kWorldMapNum)});
        break;
    case 6: // shops selling (the player gets it) or buying (the player gives it) the item
        for (int s = 1; s <= w.sizes.shops; ++s) {
            const WorldRecord *r = FindWorldRecord(w, "shop", s);
            for (size_t slot = 0; r && slot < kShopSlots; ++slot) {
                const size_t at = kShopHead + slot * kSlotFields;
                if (Num(*r, at + 4) == value && Num(*r, at) > 0)
                    found.push_back({"6", S(s), S(Num(*r, at + 1)), ItemName(w, Num(*r, at)), "1"});
                else if (Num(*r, at) == value && Num(*r, at + 4) > 0)
                    found.push_back({"6", S(s), S(Num(*r, at + 5)), ItemName(w, Num(*r, at + 4)), "0"});
            }
        }
        break;
    case 7: // NPCs dropping it
        for (int n = 1; n <= w.sizes.npcs; ++n) {
            const WorldRecord *r = FindWorldRecord(w, "npc", n);
            for (size_t d = 0; r && d < kDrops; ++d) {
                const size_t at = kNpcHead + d * 3;
                if (Num(*r, at + 1) == value && value > 0)
                    found.push_back({"7", S(n), S(Num(*r, at + 2)), S(Num(*r, at))});
            }
        }
        break;
    default: // keys (kind 2): the world has none lying about
        break;
    }
    return found;
}

} // namespace

void AttachWorldSearch(World &w, WorldState &map)
{
    GrantStaffRight(w, kRightSearch);
    w.On(std::string(1, static_cast<char>(kSearchMapCode)), [&map](World &world, WorldSession &s, const Packet &p) {
        if (!HasStaffRight(world, s, kRightSearch) || p.fields.size() < 2)
            return;
        const int kind = FieldNumber(p, 0), value = FieldNumber(p, 1);
        for (const Answer &a : Find(world, map, kind, value))
            s.Send(std::string(1, static_cast<char>(kSearchMapCode)), a);
    });
}

} // namespace ovpeer
