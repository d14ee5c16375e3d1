// Starting programs and ending this one. Programs are always started with an
// argument list, never through a shell command line.
#pragma once

#include <functional>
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

// Fuzzing and tests that run in this process: while set, StartProgram and
// RunProgram ask `start` instead of starting anything (RunProgram answers -1
// when it refuses), and EndProgram calls `end`, which must not return (it
// throws or aborts). Empty hooks restore the real behaviour.
using StartProgramHook = std::function<bool(const std::string &program, const std::vector<std::string> &args)>;
using EndProgramHook = std::function<void(int code)>;
void SetProgramHooks(StartProgramHook start, EndProgramHook end);

} // namespace ov
