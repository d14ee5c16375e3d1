// Start-up: settles the program folder, sound and settings, checks the
// graphics, loads the skin, prepares the connection and opens the title window.
#pragma once

#include <array>
#include <functional>
#include <string>

namespace ov {

void Main();

// Runs start-up steps; a failure stops them where it happened, is logged
// under "Main" (VisInv written as "1" first), told, and leaves the title window.
void RunStartupSteps(const std::function<void()> &steps);

// Step 7: GameName from data.ini when it holds an ASCII letter, else "Ostravale".
void SettleGameName();

// Step 12 and 13: out of the game and the editors, every player slot and the
// open doors cleared, a map awaited.
void ClearStartState();

// A graphics file the client cannot run without, and the sentence naming it.
struct RequiredFile {
    const char *file;
    const char *sentence;
    bool threeLayerOnly; // needed only with three-layer player sprites
};
extern const std::array<RequiredFile, 11> kRequiredFiles;

// The message for a missing required file.
std::string MissingFileMessage(const RequiredFile &f);

} // namespace ov
