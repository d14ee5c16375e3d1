// The registration run: every component (.ocx, .dll) of the program folder gets an
// identical copy in the system folder and is handed to the registration tool; one
// closing box reports the result.
#pragma once

#include "tool.h"

#include <string>
#include <string_view>

namespace kestrin {

struct RunSetup {
    std::string programFolder; // where the components lie: the executable's folder
    std::string commandLine;   // the argument text as a whole
    RunTool runTool;           // empty: the real process start
};

// The argument text "/u", exactly: a run without any closing box.
bool IsQuiet(std::string_view commandLine);

// The whole run, from collecting the names to the closing box.
void Main(const RunSetup &setup);

// The closing box titles and texts.
inline constexpr const char *kErrorTitle = "Error while registering";
inline constexpr const char *kNoFilesText = "There are no files in this folder that need to be registered.";

} // namespace kestrin
