// The local world tells a player in his chat box what his play brought him,
// as a server does: what he picked up, the NPC he killed, the experience it
// gave and a new level. It watches the answers of the play part (the pick-up
// and the attack) and says what changed.
#include "testpeer/world_economy.h"
#include "testpeer/world_items.h"
#include "testpeer/world_play.h"

#include <algorithm>

namespace ovpeer {
namespace {

constexpr int kPickedUp = 14, kKilled = 12, kExperience = 10, kLevel = 14; // colours

std::string ItemName(int num)
{
    const WorldItemKind *kind = WorldItemKindOf(num);
    return kind ? kind->name : "item " + std::to_string(num);
}

// "You picked up 5 Gold." or "You picked up a Short Sword." for each slot the
// pick-up added to.
void TellPickUp(const WorldSession &s, const PlayState &before, const PlayState &after)
{
    for (size_t i = 0; i < after.inventory.size(); ++i) {
        const PlaySlot &was = before.inventory[i], &is = after.inventory[i];
        if (is.num <= 0 || (is.num == was.num && is.value <= was.value))
            continue;
        const int got = is.num == was.num ? is.value - was.value : std::max(1, is.value);
        const WorldItemKind *kind = WorldItemKindOf(is.num);
        const bool counted = got > 1 || (kind && WorldStacks(kind->type));
        TellPlayer(s, "You picked up " + (counted ? std::to_string(got) + " " : std::string("a ")) + ItemName(is.num) + ".",
             kPickedUp);
    }
}

void TellFight(const WorldSession &s, const std::vector<WorldActor> &standing, const WorldState &map,
               const PlayState &before, const PlayState &after)
{
    for (const WorldActor &n : standing)
        if (std::none_of(map.npcs.begin(), map.npcs.end(), [&n](const WorldActor &a) { return a.slot == n.slot; }))
            TellPlayer(s, "You have killed the " + n.name + ".", kKilled);
    if (after.exp > before.exp)
        TellPlayer(s, "You gained " + std::to_string(after.exp - before.exp) + " experience.", kExperience);
    if (after.level > before.level)
        TellPlayer(s, "You have reached level " + std::to_string(after.level) + "!", kLevel);
}

} // namespace

void AttachWorldNews(World &w, WorldState &map)
{
    const World::PacketHandler pickUp = w.HandlerOf(CodeText(playcode::MapGetItem));
    const World::PacketHandler attack = w.HandlerOf(CodeText(playcode::PlayerAttack));
    if (pickUp)
        w.On(CodeText(playcode::MapGetItem), [pickUp](World &world, WorldSession &s, const Packet &p) {
            const PlayState before = s.State<PlayState>();
            pickUp(world, s, p);
            if (s.inGame)
                TellPickUp(s, before, s.State<PlayState>());
        });
    if (attack)
        w.On(CodeText(playcode::PlayerAttack), [attack, &map](World &world, WorldSession &s, const Packet &p) {
            const PlayState before = s.State<PlayState>();
            const std::vector<WorldActor> standing = map.npcs;
            attack(world, s, p);
            if (s.inGame)
                TellFight(s, standing, map, before, s.State<PlayState>());
        });
}

} // namespace ovpeer
