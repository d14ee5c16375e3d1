// Letting pending events run: the program is single-threaded, and these are the
// only places where code hands control back to the event loop while it runs.
#pragma once

#include <functional>

namespace ov {

// Runs the events that are pending now.
void DoEvents();

// Waits about ms milliseconds while events run (a local event loop with a timer).
void WaitWithEvents(int ms);

// Runs events until done() answers true or ms milliseconds have passed; answers done().
bool WaitUntil(const std::function<bool()> &done, int ms);

// Runs a modal loop of its own (a dialog's exec) the way the functions above
// run events: with the work that waits for events done first.
void RunModal(const std::function<void()> &loop);

// Work for the moment events are about to run (before is called then) and
// for when they have run (after): the chat boxes take the lines that wait
// for them, so that no window ever paints a box without its newest lines.
void SetEventsHooks(std::function<void()> before, std::function<void()> after);

} // namespace ov
