// A hook for the end-to-end tests, active only when the environment variable
// OV_TEST_REPORT names a file. The program then appends to that file one line
// per message box it shows (answering each with OK or Yes), and once start-up
// has finished, the places of the visible windows and their named controls;
// then it ends through GameDestroy. Lines are tab-separated:
//   BEGIN <pid>
//   MSGBOX <title> <prompt>
//   WINDOW <name> <x> <y> <width> <height>
//   CONTROL <window> <name> <index> <x> <y> <width> <height> <visible>
//   VALUE <window> <control> <text>           (from a driving script)
//   FAIL <line> <reason>                      (a driving script stopped)
//   END <pid>
// With OV_TEST_DRIVE=<file> as well, the program runs that driving script
// (see test_drive.h) after start-up instead of ending at once. With
// OV_TEST_BOXES=shown, message boxes are real and stay up until the script
// answers them (object name "MsgBox").
#pragma once

#include <string>

namespace ov {

// Installs the hook when asked for; call before Main.
void InstallTestHook();

// After Main: reports the windows and ends the program, when the hook is on;
// with a driving script, runs the script first.
void TestHookAfterStart();

// Appends one line to the report (nothing when the hook is off).
void TestReportLine(const std::string &line);
// Reports the visible windows and their named controls.
void TestReportWindows();

} // namespace ov
