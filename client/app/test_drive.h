// For the end-to-end tests only: a driving script that works the real windows
// as a person would (clicks, typing, keys) and writes what it reads into the
// test report. It runs only when OV_TEST_REPORT and OV_TEST_DRIVE are set.
//
// One command a line; controls are named by their object names, a control of
// an array as name[index]; blank lines and lines starting with # are skipped:
// Every wait is for a condition; its deadline (default 60000 ms) is generous,
// as the tests run in parallel on loaded machines.
//   wait <window> [<control>] [ms]   until the window (and control) is visible
//   gone <window> <control> [ms]     until the control is hidden or its window is no more
//   click <window> <control>         a left-button press and release at its centre
//                                    (on a list: on its current line)
//   rclick <window> <control>        a right-button press and release, posted (a
//                                    modal window it opens does not hold the script)
//   dblclick <window> <control>      a double click
//   drag <window> <from> <to>        a left press on one control, let go over another
//   select <window> <list> <row>     makes the row (from 0) the list's (or drop-down's) current line
//   type <window> <control> <text>   one key press per character of the text
//   key <window> <control> <key>     Return, Escape, Backspace, Tab or F1
//   clickat <window> <control> <x> <y> [right]   a press and release at a pixel of the control
//   drag <window> <control> <x1> <y1> <x2> <y2> [right]  a press (left, or right), moves of 8
//                                    pixels, a release
//   clear <window> <control>         empties a text box
//   scroll <window> <control> <value>  sets a scroll bar
//   check <window> <control> <0|1>   sets a check box or option button
//   value <window> <control>         writes VALUE with its text (a check box: 0 or 1,
//                                    a list: its current line, a picture: "picture " and
//                                    PictureDigest)
//   press <window> <key> [posted]    a key goes down where the keyboard is in the window
//   release <window> <key> [posted]  and up (Up, Down, Left, Right, A to Z, 0 to 9,
//                                    Shift, Control, Space, End, Insert, Return, F1 to F12);
//                                    posted: a modal window it opens does not hold the script
// With OV_TEST_BOXES=shown (message boxes stay up, as the window "MsgBox"):
//   until box [ms]                   until a message box is up
//   closeboxes [ms]                  Return on the topmost box until none is up or waiting
//   boxes                            writes VALUE boxes most <n>: the most boxes up at once
//   memory <tag>                     writes VALUE memory <tag> <resident kB>
//   player <slot|me> [tag]           writes VALUE player <slot>[:tag] with its place and step
//   until player <slot|me> <key>=<value> [ms] [tag]   until that field of the player has the
//                                    value ("sliding": moving, part-way between two tiles);
//                                    with a tag, writes the player's line of that moment
//                                    as VALUE player <slot>:<tag>
//   until value <window> <control> <text>       until the control's value is the text
//   until contains <window> <control> <text>    until the control's value holds the text
//   until file <path> [ms]           until the file exists (a test's own signal)
//   until item <slot> <item>         until the own inventory slot holds the item
//   until drawn <window> <control>   until something is drawn on the picture box
//   close <window>                   asks the window to close, as its close box does
//   shot <window> <file> [<control>...]  saves the window as drawn (PNG or BMP by the
//                                    name), or only the part its named controls cover
//   menu <window> <item>             runs the menu item of that name (an action)
//   report                           writes the windows and controls
//   weather <seed>                   once in the game: the rain's or snow's particles anew from a seed
//                                    (their number is random otherwise, as few as one)
//   sleep <ms>
//   quit
//   rest                             the drive stops, its timer too, and leaves the program
//                                    running (measured from outside as a player left it)
// A wait that times out or a control that cannot be found writes FAIL and ends
// the program; so does the end of the script.
#pragma once

#include <string>

namespace ov {

// Starts the script; its steps run from the event loop, one after the other.
void RunTestDrive(const std::string &scriptFile);

} // namespace ov
