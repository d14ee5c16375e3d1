// A hook for the end-to-end tests, active only when the environment variable
// OV_TEST_REPORT names a file. The program then appends to that file one line
// per message box it shows (answering each with OK or Yes), and once start-up
// has finished, the places of the visible windows and their named controls;
// then it ends through GameDestroy. Lines are tab-separated:
//   BEGIN <pid>
//   MSGBOX <title> <prompt>
//   WINDOW <name> <x> <y> <width> <height>
//   CONTROL <window> <name> <index> <x> <y> <width> <height> <visible>
//   END <pid>
#pragma once

namespace ov {

// Installs the hook when asked for; call before Main.
void InstallTestHook();

// After Main: reports the windows and ends the program, when the hook is on.
void TestHookAfterStart();

} // namespace ov
