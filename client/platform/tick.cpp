// The monotonic millisecond clock with a hook for tests.
#include "platform/tick.h"

#include <QElapsedTimer>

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
    static QElapsedTimer timer = [] {
        QElapsedTimer t;
        t.start();
        return t;
    }();
    // Start at a non-zero value so that "never happened" ticks of 0 are in the past.
    return timer.elapsed() + 100000;
}

void SetTickSource(std::function<int64_t()> source)
{
    Override() = std::move(source);
}

} // namespace ov
