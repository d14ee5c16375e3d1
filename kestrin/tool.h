// Starting the registration tool: a program with an argument list, never a shell.
#pragma once

#include <functional>
#include <string>
#include <vector>

namespace kestrin {

// Runs the program with the arguments, waits for it to end and gives its exit
// code; -1 when it could not be started, crashed or did not end in time.
using RunTool = std::function<int(const std::string &program, const std::vector<std::string> &args)>;

// How long one run of the tool may take before it is stopped and counts as failed.
inline constexpr int kToolTimeoutMs = 30000;

// The real start, with the tool's output discarded (it runs out of sight).
int StartTool(const std::string &program, const std::vector<std::string> &args);

} // namespace kestrin
