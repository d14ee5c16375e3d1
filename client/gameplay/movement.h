// The own player's movement and attack rules, run by the frame loop once per
// frame: they read the held keys, test the player's state and the current
// map, change the own record and send the matching requests. The slide of a
// started step over the following frames belongs to the frame loop.
#pragma once

#include <cstdint>

namespace ov {

// Starts a step when a direction is held and the rules allow it: walking or
// running by Shift, the new tile at once with the sprite offset 32 pixels
// back, PlayerMove sent; a door or warp then waits for the new map.
void CheckMovement();

// Asks whether a step may start now. Along the way it turns the player to the
// held direction and sends that (also against a wall), and may start a
// crossing to the neighbouring map (which refuses the local step).
bool CanMove();

// Starts an attack while Ctrl is held and the weapon's attack time is over.
void CheckAttack();

// Asks to pick up what lies on the own tile, at most every 250 ms and never
// while the chat line holds text.
void CheckMapGetItem();

// Milliseconds between two attacks: the worn weapon's attack speed, 1000
// without a weapon.
int32_t OwnAttackSpeed();

} // namespace ov
