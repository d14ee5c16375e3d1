// Numbers from the server that choose a table entry, a tile or a list place
// are checked before a handler uses them: a number outside its range is
// reported once per handler and the packet is left alone.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

namespace ov {

// Whether value lies in first..last; outside it the first such packet of this
// handler and kind ("player slot", "tile x") is reported to the error log.
bool InRange(std::string_view procedure, std::string_view what, int64_t value, int64_t first, int64_t last);

// A bad field that a handler replaced by a default is reported once with
// ReportOnce(kHandlerModule, procedure, kind, ...) (core/guard.h).

// Lets every kind be reported again (tests).
void ForgetSlotReports();

} // namespace ov
