// The game's life cycle: the one way out of the program (GameDestroy) and the
// hooks through which the drawing and music layers take part in it.
#pragma once

#include <functional>

namespace ov {

// Installed by the music layer (stop the song) and the drawing layer (release
// the surfaces) when they start; empty until then.
void SetStopSong(std::function<void()> stopSong);
void SetDestroyDirectX(std::function<void()> destroyDirectX);

// Adds a step that GameDestroy runs last, in the order of registration
// (flushing logs and the like).
void AddShutdownStep(std::function<void()> step);

// Adds a step run just before the program starts a copy of itself.
void AddRestartStep(std::function<void()> step);

// Starts a new copy of the program (its own file, in the program folder, no
// arguments) after the restart steps; true when it started. The caller then
// ends this copy through GameDestroy.
bool StartProgramCopy();

// Stops the music, releases the surfaces when they were set up, closes the
// sound library when it was started, runs the shutdown steps and ends the
// program. Never returns; safe at any depth of nesting.
[[noreturn]] void GameDestroy();

} // namespace ov
