// Shutdown: every exit of the program ends here.
#include "core/game_life.h"

#include "core/globals.h"
#include "platform/app_path.h"
#include "platform/process.h"
#include "platform/sound.h"

#include <vector>

namespace ov {
namespace {

// Collects callbacks from other layers and runs them when the program ends or starts a copy of
// itself. GameDestroy runs the song hook, the surface hook, the sound close and the shutdown steps
// in that order, then ends the process. StartProgramCopy runs its own list and launches the copy,
// but leaves ending this run to its caller.
std::function<void()> g_StopSong;
std::function<void()> g_DestroyDirectX;

std::vector<std::function<void()>> &Steps()
{
    static std::vector<std::function<void()>> steps;
    return steps;
}

std::vector<std::function<void()>> &RestartSteps()
{
    static std::vector<std::function<void()>> steps;
    return steps;
}

// A step that fails must not keep the program alive.
void Run(const std::function<void()> &step)
{
    // A hook that was never installed is empty, and calling an empty std::function would throw.
    if (!step)
        return;
    try {
        step();
    } catch (...) {
    }
}

} // namespace

void SetStopSong(std::function<void()> stopSong)
{
    g_StopSong = std::move(stopSong);
}

void SetDestroyDirectX(std::function<void()> destroyDirectX)
{
    g_DestroyDirectX = std::move(destroyDirectX);
}

void AddShutdownStep(std::function<void()> step)
{
    Steps().push_back(std::move(step));
}

void AddRestartStep(std::function<void()> step)
{
    RestartSteps().push_back(std::move(step));
}

bool StartProgramCopy()
{
    for (const auto &step : RestartSteps())
        Run(step);
    return StartProgram(ProgramFile(), {}, AppPath());
}

void GameDestroy()
{
    static bool running = false;
    if (!running) {
        // Set before the first step, so a step that calls GameDestroy again skips the sequence and
        // goes straight to EndProgram.
        running = true;
        Run(g_StopSong);
        if (DirectXReady)
            Run(g_DestroyDirectX);
        if (SoundEnabled || SoundIsOpen())
            Run([] { SoundClose(); });
        for (auto &step : Steps())
            Run(step);
    }
    EndProgram(0);
}

} // namespace ov
