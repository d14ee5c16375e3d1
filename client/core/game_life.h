// The one way out of the program. Subsystems that hold something to release
// (music, surfaces, the sound library) register a shutdown step.
#pragma once

#include <functional>

namespace ov {

// Adds a step that GameDestroy runs, in the order of registration.
void AddShutdownStep(std::function<void()> step);

// Runs every shutdown step and ends the program. Safe at any depth of nesting.
[[noreturn]] void GameDestroy();

} // namespace ov
