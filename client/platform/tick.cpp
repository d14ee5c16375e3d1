// The monotonic millisecond clock with a hook for tests.
#include "platform/tick.h"

#include <ctime>

namespace ov {
namespace {

std::function<int64_t()> &Override()
{
    static std::function<int64_t()> fn;
    return fn;
}

} // namespace

int64_t GetTickCount()
{
    if (Override())
        return Override()();
    // The system's monotonic clock read straight (every move packet asks).
    const auto now = [] {
        timespec t{};
        clock_gettime(CLOCK_MONOTONIC, &t);
        return static_cast<int64_t>(t.tv_sec) * 1000 + t.tv_nsec / 1000000;
    };
    static const int64_t start = now();
    // Start at a non-zero value so that "never happened" ticks of 0 are in the past.
    return now() - start + 100000;
}

void SetTickSource(std::function<int64_t()> source)
{
    Override() = std::move(source);
}

} // namespace ov
