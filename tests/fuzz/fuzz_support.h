// What every fuzz target needs: the Qt application, quiet message boxes, no
// program ever started, and a program end that is a finding unless a target
// expects it; and the in-game world that the receive and map targets share.
#pragma once

#include "support/game_session.h"
#include "support/held_boxes.h"

#include <QSet>
#include <QWidget>

#include <cstddef>
#include <cstdint>
#include <memory>
#include <string_view>

namespace ovfuzz {

// Thrown by the program's end where a target allows it (a skin too broken to
// use ends the program by design).
struct ProgramEnded {
    int code;
};

// Call from LLVMFuzzerInitialize: the offscreen application and the guards.
// Starting a program is refused; ending the program aborts (the fuzzer
// reports it) unless AllowProgramEnd(true), when ProgramEnded is thrown.
void StartFuzzing(int *argc, char ***argv);
void AllowProgramEnd(bool allow);

// Message boxes answer OK (Yes) without a word; the count since the last reset.
// With OV_FUZZ_BOXES=held in the environment, the game world's boxes instead
// run their own event loop for a turn before they answer, as a real box does,
// so that the packets handled inside a box are fuzzed too.
void QuietMessageBoxes();

// The own player "Me" in slot 1 on map 1, connected, the fixture graphics
// loaded and the frame loop started, every request swallowed. Each input
// starts from the same state, ends with one drawn frame (Frame) and then puts
// the world back (Reset).
class GameWorld {
public:
    GameWorld();

    // Puts the tables, the map, the files the input wrote and the clock back
    // to the starting state. Done at the end of each input rather than at the
    // start of the next: what an input allocates is then freed by the same
    // input, so libFuzzer's leak check, which runs the input again and scans
    // the whole heap whenever an input allocates more than it frees, stays
    // off for the inputs that leak nothing (it cost 40% of the run).
    void Reset();
    // One pass of the frame loop, the clock moved on first.
    void Frame();

    ovtest::GameSession session;

private:
    int64_t start_ = 0;
    std::unique_ptr<ovtest::HeldBoxes> held_; // with OV_FUZZ_BOXES=held
    // The program's windows (by name) that were there before the first input.
    QSet<QWidget *> startWindows_;
};

// The world made once per process, on first use.
GameWorld &World();

// LLVMFuzzerInitialize of the targets that play in the world.
int StartFuzzingInWorld(int *argc, char ***argv);

} // namespace ovfuzz
