// Tick counts as the records keep them: 32-bit stamps of the program's clock
// now, compared through the wrap-safe helpers of platform/tick.h.
#pragma once

#include "platform/tick.h"

#include <cstdint>

namespace ov {

// The clock now, as a record stamps it.
inline int32_t TickStamp()
{
    return StampOf(GetTickCount());
}

// Milliseconds from the stamp to now (see TicksSince in platform/tick.h).
inline int64_t TicksSince(int32_t stamp)
{
    return TicksSince(GetTickCount(), stamp);
}

// Milliseconds from now to the deadline stamp, negative once passed.
inline int64_t TicksUntil(int32_t deadline)
{
    return TicksUntil(GetTickCount(), deadline);
}

} // namespace ov
