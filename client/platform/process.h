// Starting programs and ending this one. Programs are always started with an
// argument list, never through a shell command line.
#pragma once

#include <string>
#include <vector>

namespace ov {

// Starts a program detached; true when it started.
bool StartProgram(const std::string &program, const std::vector<std::string> &args,
                  const std::string &folder = {});

// Runs a program and waits for it (at most timeoutMs); answers its exit code,
// or -1 when it could not start, crashed or timed out.
int RunProgram(const std::string &program, const std::vector<std::string> &args, int timeoutMs);

// Ends the process now, after flushing standard output and error.
[[noreturn]] void EndProgram(int code);

} // namespace ov
