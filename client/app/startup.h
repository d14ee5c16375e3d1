// Start-up: settles the program folder, sound and settings, checks the
// graphics, loads the skin, prepares the connection and opens the title window.
#pragma once

#include <array>
#include <string>

namespace ov {

void Main();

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
