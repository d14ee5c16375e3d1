// Starting programs and ending this one. Programs are always started with an
// argument list, never through a shell command line.
#pragma once

#include <cstdint>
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

// Ends the process now, after the exit steps and flushing standard output and
// error. It skips every destructor and std::atexit function.
[[noreturn]] void EndProgram(int code);

// Adds a step that runs once when the process ends, by EndProgram or by a
// normal exit (a return from main, std::exit): what must not outlive the
// process, such as files in the temporary folder. Steps run in the order they
// were added; one that fails does not stop the others.
void AddExitStep(std::function<void()> step);

// A folder and files in it that the process removes when a signal ends it
// (interrupt, termination, hang-up), where no exit step can run; the signal
// then ends the process as it would have. Files first, then the folder, which
// goes only when empty. Replaces what was set before; an empty folder sets
// nothing.
void RemoveOnEndingSignal(const std::string &folder, const std::vector<std::string> &files);

// This process's number and user, and whether a process of the number is
// running (a process of another user counts as running).
int64_t CurrentProcessId();
uint32_t CurrentUserId();
bool ProcessRunning(int64_t pid);

// Fuzzing and tests that run in this process: while set, StartProgram and
// RunProgram ask `start` instead of starting anything (RunProgram answers -1
// when it refuses), and EndProgram calls `end`, which must not return (it
// throws or aborts). Empty hooks restore the real behaviour.
using StartProgramHook = std::function<bool(const std::string &program, const std::vector<std::string> &args)>;
using EndProgramHook = std::function<void(int code)>;
void SetProgramHooks(StartProgramHook start, EndProgramHook end);

} // namespace ov
