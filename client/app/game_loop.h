// The frame loop. Entered when the surfaces are set up, it runs inside the
// event that delivered the in-game message until the connection is lost: each
// pass refreshes the panels, polls released keys, draws the world into the
// back buffer and shows it, slides the sprites, animates the map, sweeps idle
// graphics, then waits for the frame cap while events run.
#pragma once

#include <QColor>

#include <cstdint>
#include <vector>

namespace ov {

// The loop's own clocks, set up again each time the loop starts.
struct LoopState {
    int64_t FrameStart = 0;           // the top of the current pass
    int64_t FpsWindowStart = 0;       // the one-second window of the frame counter
    int32_t FrameCount = 0;
    int64_t InventoryRefreshTick = 0; // 0: the first pass refreshes at once
    int64_t EquipmentRefreshTick = 0;
    int64_t SweepTick = 0;
    int64_t RiseTick = 0; // the damage numbers' shared rise clock
    bool RiseDue = false;
    QColor TextColor;     // the skin's label text colour
};
extern LoopState Loop;

// How a pass ended.
enum class PassEnd {
    Drawn,     // a whole pass: wait for the frame cap next
    Minimised, // nothing drawn or moved: sleep 100 ms next
    Restart,   // the surfaces were made anew: the loop starts over
};

// Milliseconds a pass lasts at least for the frame-cap setting: 50, 40, 20 and
// 10 ms for 1 to 4, none for any other value.
int32_t ShortestPass(int32_t fpsLock);

// Milliseconds the pass that began at `frameStart` still waits at `now`: the
// rest of its shortest length, and never less than 1. Without a cap a pass
// lasts until the screen's next refresh (`refreshMs` apart): frames the screen
// could not show are not drawn, and a player standing still costs little.
int32_t FrameCapWait(int64_t frameStart, int32_t fpsLock, int64_t now, int32_t refreshMs);

// The loop's start-up: focus on the view, the game font, the text colour, the
// clocks, the title window hidden.
void StartGameLoop(int64_t now);

// One pass at tick `now`, without the frame-cap wait and the event run that
// follow it in GameLoop. Tests drive it with their own ticks.
PassEnd GameLoopPass(int64_t now);

// The loop itself: passes while InGame is set, each followed by the frame-cap
// wait (at least 1 ms, up to the screen's refresh without a cap, events running) and an event run. When the connection
// is lost it says so, hides the game window and ends the program. A failure
// inside is reported and ends the program at once.
void GameLoop();

// ---- Steps of a pass (game_loop.cpp and frame_composition.cpp) ----

// Clears the held-key flags whose keys are all up.
void PollReleasedKeys();

// The player slots in use, in slot order: found once a pass and read by its
// steps, rather than each step asking all 500 slots.
std::vector<int32_t> PlayingSlots();

// Composes the frame in the back buffer in the drawing order, of the players
// in `playing` (PlayingSlots) that are on the own map.
void ComposeFrame(int64_t now, const std::vector<int32_t> &playing);

// Shows the back buffer in the view (511 x 384, stretched to the view's size).
void PresentFrame();

// The frame counter: GameFPS gets the passes of each whole second.
void CountFrame(int64_t now);

// The surface set-up and the entry into the game: InitDirectX sets up once
// and shows the game window; InitSurfaces makes the surfaces and runs the loop.
void InitDirectX();
void InitSurfaces();

// Installs InitDirectX and the cache rebuild as GameInit's way into the game.
void InstallGameEntry();

} // namespace ov
