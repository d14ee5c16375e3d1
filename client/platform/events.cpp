// Event pumping for the frame loop, the connect wait and every send.
#include "platform/events.h"

#include <QCoreApplication>
#include <QDeadlineTimer>
#include <QEventLoop>
#include <QTimer>

#include <utility>

namespace ov {
namespace {

std::function<void()> g_BeforeEvents;
std::function<void()> g_AfterEvents;

// Calls the hooks around the time events run, also when the run ends by a failure.
struct EventsRun {
    EventsRun()
    {
        if (g_BeforeEvents)
            g_BeforeEvents();
    }
    ~EventsRun()
    {
        if (g_AfterEvents)
            g_AfterEvents();
    }
    EventsRun(const EventsRun &) = delete;
    EventsRun &operator=(const EventsRun &) = delete;
};

} // namespace

void DoEvents()
{
    if (!QCoreApplication::instance())
        return;
    const EventsRun run;
    QCoreApplication::processEvents(QEventLoop::AllEvents);
}

void WaitWithEvents(int ms)
{
    if (!QCoreApplication::instance())
        return;
    if (ms <= 0) {
        DoEvents();
        return;
    }
    const EventsRun run;
    QEventLoop loop;
    QTimer::singleShot(ms, &loop, &QEventLoop::quit);
    loop.exec();
}

// The deadline runs on the wall clock, not on GetTickCount: a wait must end
// even while the program's clock stands still (tests drive it by hand).
bool WaitUntil(const std::function<bool()> &done, int ms)
{
    const QDeadlineTimer end(ms);
    while (!done()) {
        if (end.hasExpired())
            return done();
        const EventsRun run;
        QEventLoop loop;
        QTimer::singleShot(5, &loop, &QEventLoop::quit);
        loop.exec();
    }
    return true;
}

void RunModal(const std::function<void()> &loop)
{
    const EventsRun run;
    loop();
}

void SetEventsHooks(std::function<void()> before, std::function<void()> after)
{
    g_BeforeEvents = std::move(before);
    g_AfterEvents = std::move(after);
}

} // namespace ov
