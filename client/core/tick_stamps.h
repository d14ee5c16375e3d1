// Tick counts as the records keep them: 32-bit stamps of the program's clock,
// compared by their difference so that the comparisons hold across a wrap.
#pragma once

#include "platform/tick.h"

#include <cstdint>

namespace ov {

// The clock now, as a record stamps it.
inline int32_t TickStamp()
{
    return static_cast<int32_t>(static_cast<uint32_t>(GetTickCount()));
}

// Milliseconds from the stamp to now (negative when the stamp lies ahead).
inline int32_t TicksSince(int32_t stamp)
{
    return static_cast<int32_t>(static_cast<uint32_t>(TickStamp()) - static_cast<uint32_t>(stamp));
}

} // namespace ov
