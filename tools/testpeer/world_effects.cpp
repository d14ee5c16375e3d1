// Arrows, spells and rain on Green Hollow.
#include "testpeer/world_effects.h"

#include <string>

namespace ovpeer {
namespace {

using namespace fxcode;

std::string S(long long v)
{
    return std::to_string(v);
}

// What the effects remember between their turns.
struct EffectsState {
    // Both counters only count up; each use takes them modulo its table's length, so rows can be
    // added to either table without touching this.
    size_t nextSpell = 0;
    size_t nextArrow = 0;
    bool playerNext = false;
};

WorldActor *Figure(WorldState &map, size_t which)
{
    return which < map.players.size() ? &map.players[which] : nullptr;
}

} // namespace

void SendWorldArrowKinds(const WorldSession &s)
{
    for (const WorldArrowKind &k : kWorldArrows)
        s.Send(CodeText(UpdateArrow), {S(k.num), k.name, S(k.pic), S(k.range)});
}

void ShootWorldArrow(World &w, WorldState &map)
{
    // Index 1 counts from zero; with fewer than two figures on the map there is no one to shoot.
    const WorldActor *tor = Figure(map, 1);
    if (!tor || w.PlayingOn(kWorldMapNum).empty())
        return;
    EffectsState &fx = w.Shared<EffectsState>();
    // The count moves on only past the check above, so no kind is skipped while the map is empty:
    // 0 gives Wooden Arrow, 1 Steel Bolt, 2 Wooden Arrow again.
    const WorldArrowKind &kind = kWorldArrows[fx.nextArrow++ % std::size(kWorldArrows)];
    w.SendToMap(kWorldMapNum, CodeText(PlayerArrow), {S(tor->slot), S(kind.num), S(tor->dir)});
}

void CastWorldSpell(World &w, WorldState &map)
{
    const WorldActor *mira = Figure(map, 0);
    const std::vector<WorldSession *> players = w.PlayingOn(kWorldMapNum);
    if (!mira || players.empty())
        return;
    EffectsState &fx = w.Shared<EffectsState>();
    // The count is raised here, so the target picks below see the new value: the first cast shows
    // spell 1 and picks index 1 modulo the number of targets.
    const WorldSpellLook &look = kWorldSpells[fx.nextSpell++ % std::size(kWorldSpells)];
    // The NPCs and the players take turns; with no NPC left, a player.
    bool atPlayer = fx.playerNext || map.npcs.empty();
    // The turn passes even when the lack of NPCs forced a player.
    fx.playerNext = !fx.playerNext;
    const int target = atPlayer ? players[fx.nextSpell % players.size()]->playerIndex
                                : map.npcs[fx.nextSpell % map.npcs.size()].slot;
    // The "0" or "1" tells the client whether the last field is a player index or an NPC slot.
    w.SendToMap(kWorldMapNum, CodeText(SpellAnim),
                {S(look.num), S(look.anim), S(look.frameMs), S(look.cycles), S(mira->slot), atPlayer ? "0" : "1",
                 S(target)});
    w.SendToMap(kWorldMapNum, CodeText(SoundEffect), {"9", S(look.num)});
}

void ToggleWorldRain(World &w)
{
    w.weather = w.weather == 1 ? 0 : 1;
    w.SendToAll(code::Weather, {S(w.weather)});
}

void AttachWorldEffects(World &w, WorldState &map, EffectTimes times)
{
    w.Shared<EffectsState>().playerNext = times.playersFirst;
    w.OnEnterGame([](World &, WorldSession &s) { SendWorldArrowKinds(s); });
    // The timers keep a reference to the map state, so it must live as long as they run.
    w.Every(times.arrowMs, [&map](World &world) { ShootWorldArrow(world, map); });
    w.Every(times.spellMs, [&map](World &world) { CastWorldSpell(world, map); });
    w.Every(times.weatherMs, [](World &world) { ToggleWorldRain(world); });
}

} // namespace ovpeer
