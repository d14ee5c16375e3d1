// The program's one millisecond clock. It is 64-bit and monotonic, so
// "stored tick + interval <= now" comparisons never meet a wrap.
#pragma once

#include <cstdint>
#include <functional>

namespace ov {

// Milliseconds since the program started.
int64_t GetTickCount();

// Tests drive time by hand; an empty function restores the real clock.
void SetTickSource(std::function<int64_t()> source);

} // namespace ov
