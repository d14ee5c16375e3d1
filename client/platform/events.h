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

} // namespace ov
