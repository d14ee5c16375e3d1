// The program's one millisecond clock. It is 64-bit and monotonic, so
// "stored tick + interval <= now" comparisons never meet a wrap.
#pragma once

#include <cstdint>
#include <functional>

namespace ov {

// Milliseconds since the program started.
int64_t GetTickCount();

// Milliseconds from a tick stored in 32 bits (as the records store them) to
// `now`, taken modulo 2^32 so that it stays right across the stored tick's wrap.
inline int64_t TicksSince(int64_t now, int32_t stamp)
{
    return static_cast<int32_t>(static_cast<uint32_t>(now) - static_cast<uint32_t>(stamp));
}

// Tests drive time by hand; an empty function restores the real clock.
void SetTickSource(std::function<int64_t()> source);

} // namespace ov
