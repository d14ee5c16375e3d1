// Where the program lives.
#include "platform/app_path.h"

#include <QCoreApplication>
#include <QFileInfo>

namespace ov {
namespace {

// Built at the first call, so it is ready however early another file asks.
std::string &Stored()
{
    static std::string path;
    return path;
}

} // namespace

const std::string &AppPath()
{
    // Before the application object exists the answer stays empty and is not kept; a later call
    // tries again.
    if (Stored().empty() && QCoreApplication::instance())
        Stored() = QCoreApplication::applicationDirPath().toLocal8Bit().toStdString();
    return Stored();
}

void SetAppPath(const std::string &path)
{
    std::string p = path;
    // Stops at one character, so the root "/" survives.
    while (p.size() > 1 && p.back() == '/')
        p.pop_back();
    Stored() = p;
}

std::string ProgramFile()
{
    if (QCoreApplication::instance())
        return QCoreApplication::applicationFilePath().toLocal8Bit().toStdString();
    return QFileInfo(QStringLiteral("/proc/self/exe")).symLinkTarget().toLocal8Bit().toStdString();
}

} // namespace ov
