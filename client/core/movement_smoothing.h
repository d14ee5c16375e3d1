// Sliding players and map NPCs from tile to tile by time. A step starts with
// the tile coordinates already on the new tile and a pixel offset of +-32
// toward the old one; these routines shrink the offset to 0 (400 ms a tile
// walking, 200 ms running) and then end the step.
#pragma once

#include <cstdint>

namespace ov {

// Milliseconds a step takes.
inline constexpr int32_t WALK_STEP_MS = 400;
inline constexpr int32_t RUN_STEP_MS = 200;

// The pixels of the current step still to go at `now`: 32 at its start, 0 at
// its end, below 0 after it (rounded down). 0 while standing. Any elapsed time
// gives an answer; one far beyond the step gives the most negative value.
int16_t GetPlayerMoveOffset(int32_t index, int64_t now);
int16_t GetNpcMoveOffset(int32_t slot, int64_t now);

// Sets the offset of a moving player / map NPC for `now` and ends the step
// (Moving 0, offset 0) once the offset reaches 0. A step whose direction is
// not 0 to 3 cannot slide anywhere and ends at once.
void ProcessPlayerMovement(int32_t index, int64_t now);
void ProcessNpcMovement(int32_t slot, int64_t now);

} // namespace ov
