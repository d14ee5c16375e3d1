// Event pumping for the frame loop, the connect wait and every send.
#include "platform/events.h"

#include "platform/tick.h"

#include <QCoreApplication>
#include <QEventLoop>
#include <QTimer>

namespace ov {

void DoEvents()
{
    if (QCoreApplication::instance())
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

bool WaitUntil(const std::function<bool()> &done, int ms)
{
    const int64_t end = GetTickCount() + ms;
    while (!done()) {
        if (GetTickCount() >= end)
            return done();
        QEventLoop loop;
        QTimer::singleShot(5, &loop, &QEventLoop::quit);
        loop.exec();
    }
    return true;
}

} // namespace ov
