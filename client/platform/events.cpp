// Event pumping for the frame loop, the connect wait and every send.
#include "platform/events.h"

#include "platform/tick.h"

#include <QCoreApplication>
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

bool WaitUntil(const std::function<bool()> &done, int ms)
{
    const int64_t end = GetTickCount() + ms;
    while (!done()) {
        if (GetTickCount() >= end)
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
