// Green Hollow's effects: Tor shoots arrows along his way, Mira casts her
// spells on the NPCs and on the players, and now and then it rains. Everyone
// on the map sees them; the arrow kinds are sent as each player enters.
//
// Wiring: AttachWorldEffects after AttachWorldMap and AttachWorldPlay.
#pragma once

#include "testpeer/world.h"
#include "testpeer/world_map.h"

namespace ovpeer {

// Message codes of this part.
namespace fxcode {
inline constexpr int PlayerArrow = 84, SoundEffect = 152, UpdateArrow = 190, SpellAnim = 191;
} // namespace fxcode

struct EffectTimes {
    int arrowMs = 6000;    // an arrow this often
    int spellMs = 9000;    // a spell this often
    int weatherMs = 40000; // the rain starts or stops this often
    bool playersFirst = false; // the first spell goes to a player rather than an NPC
};

// The arrow kinds (number, name, picture row, range in tiles).
struct WorldArrowKind {
    int num;
    const char *name;
    int pic;
    int range;
};
inline constexpr WorldArrowKind kWorldArrows[] = {{1, "Wooden Arrow", 0, 7}, {2, "Steel Bolt", 3, 9}};

// A spell's look: its animation row, the milliseconds a frame, the cycles.
struct WorldSpellLook {
    int num;
    int anim;
    int frameMs;
    int cycles;
};
inline constexpr WorldSpellLook kWorldSpells[] = {
    {1, 1, 60, 2}, {2, 2, 60, 2}, {3, 3, 70, 2}, {4, 4, 50, 3}, {5, 5, 70, 2}, {6, 6, 60, 2},
};

// The arrow kinds, for a player entering the game.
void SendWorldArrowKinds(const WorldSession &s);
// Tor (the second figure) shoots the way he faces.
void ShootWorldArrow(World &w, WorldState &map);
// Mira (the first figure) casts the next spell, at a standing NPC or, every
// other time, at a player in the game.
void CastWorldSpell(World &w, WorldState &map);
// The rain starts or stops for everyone.
void ToggleWorldRain(World &w);

// Joins the effects to the world and starts their timers.
void AttachWorldEffects(World &w, WorldState &map, EffectTimes times = {});

} // namespace ovpeer
