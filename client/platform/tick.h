// The program's one millisecond clock. It is 64-bit and monotonic, so
// "stored tick + interval <= now" comparisons never meet a wrap.
#pragma once

#include <cstdint>
#include <functional>

namespace ov {

// Milliseconds since the program started.
int64_t GetTickCount();

// ---- Stamps: the clock kept in 32 bits, as the records keep it ----
// A stamp is the clock modulo 2^32, so it wraps every 49.7 days (and turns
// negative after 24.8). Every comparison of a stamp with the clock goes through
// TicksSince or TicksUntil, never through "stamp + interval < now". A stamp of
// 0 means "never set": StampOf never gives 0.

// The longest a stamp can lie ahead of the `now` it is compared with and still
// read as ahead (a handler may stamp with a clock read after the frame's own).
inline constexpr int64_t kStampAheadMs = 60000;
// What TicksSince answers for a stamp that was never set.
inline constexpr int64_t kLongAgo = int64_t{1} << 32;

// The stamp of the clock reading `now`.
inline int32_t StampOf(int64_t now)
{
    const auto s = static_cast<uint32_t>(now);
    return static_cast<int32_t>(s != 0 ? s : 1);
}

// The stamp `ms` milliseconds after `now` (a deadline).
inline int32_t StampAfter(int64_t now, int32_t ms)
{
    return StampOf(static_cast<int64_t>(static_cast<uint32_t>(now) + static_cast<uint32_t>(ms)));
}

// Milliseconds from a stamp in the past to `now`, right across the wrap for
// stamps up to 49 days old; negative for a stamp at most kStampAheadMs ahead.
// A stamp of 0 reads as kLongAgo.
inline int64_t TicksSince(int64_t now, int32_t stamp)
{
    if (stamp == 0)
        return kLongAgo;
    const int64_t d = static_cast<uint32_t>(static_cast<uint32_t>(now) - static_cast<uint32_t>(stamp));
    return d > (int64_t{1} << 32) - kStampAheadMs ? d - (int64_t{1} << 32) : d;
}

// Milliseconds from `now` to a deadline stamp, negative once it has passed
// (right while the deadline lies less than 24.8 days either way); 0 for none.
inline int64_t TicksUntil(int64_t now, int32_t deadline)
{
    if (deadline == 0)
        return 0;
    return static_cast<int32_t>(static_cast<uint32_t>(deadline) - static_cast<uint32_t>(now));
}

// Tests drive time by hand; an empty function restores the real clock.
void SetTickSource(std::function<int64_t()> source);

} // namespace ov
