// Shutdown: every exit of the program ends here.
#include "core/game_life.h"

#include "platform/process.h"

#include <vector>

namespace ov {
namespace {

std::vector<std::function<void()>> &Steps()
{
    static std::vector<std::function<void()>> steps;
    return steps;
}

} // namespace

void AddShutdownStep(std::function<void()> step)
{
    Steps().push_back(std::move(step));
}

void GameDestroy()
{
    static bool running = false;
    if (!running) {
        running = true;
        // A step that fails must not keep the program alive.
        for (auto &step : Steps()) {
            try {
                step();
            } catch (...) {
            }
        }
    }
    EndProgram(0);
}

} // namespace ov
