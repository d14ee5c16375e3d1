// The busy cursor, as the application's override cursor.
#include "platform/ui/busy_cursor.h"

#include <QCursor>
#include <QGuiApplication>

namespace ov {

BusyCursor::BusyCursor()
{
    QGuiApplication::setOverrideCursor(QCursor(Qt::WaitCursor));
}

BusyCursor::~BusyCursor()
{
    QGuiApplication::restoreOverrideCursor();
}

} // namespace ov
