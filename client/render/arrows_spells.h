// Arrows in flight and spell animations: started by the server's messages,
// then moved, drawn, hit-tested and ended by the client once a frame.
#pragma once

#include <cstdint>

namespace ov {

// Moves, draws and hit-tests the flying arrows of player `a` for one frame. An
// arrow of the own player that reaches another player or a map NPC sends the
// hit request; an arrow never hits its own shooter. A hit ends the pass.
void BltArrow(int32_t a, int64_t now);

// Advances and draws the running spell animations of player `a` for one frame,
// over their targets: a map NPC that lives, or a player on the own map.
void BltSpell(int32_t a, int64_t now);

// Milliseconds an arrow takes for each 10-pixel step.
inline constexpr int64_t kArrowStepMs = 30;
inline constexpr int32_t kArrowStepPixels = 10;

} // namespace ov
