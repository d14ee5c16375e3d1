// Clock readings on both sides of the wraps of 32-bit stamps (2^31 ms, when a
// stamp turns negative, and 2^32 ms, when it starts again from 0), for tests
// that must hold after the program has run for 24.8 or 49.7 days.
#pragma once

#include <array>
#include <cstdint>

namespace ovtest {

inline constexpr std::array<int64_t, 5> kClocksAroundWraps = {
    100000,
    (int64_t{1} << 31) - 400, // steps of a few hundred ms cross into negative stamps
    (int64_t{1} << 31) + 123457,
    (int64_t{1} << 32) - 400, // ... and across 0
    (int64_t{1} << 32) + 123457,
};

} // namespace ovtest
