// Event pumping for the frame loop, the connect wait and every send.
#include "platform/events.h"

#include <QCoreApplication>
#include <QDeadlineTimer>
#include <QEventLoop>
#include <QTimer>

namespace ov {

void DoEvents()
{
    if (!QCoreApplication::instance())
        return;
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
        QEventLoop loop;
        QTimer::singleShot(5, &loop, &QEventLoop::quit);
        loop.exec();
    }
    return true;
}

} // namespace ov
