// Program start and the process's final exit.
#include "platform/process.h"

#include <QProcess>
#include <QStringList>

#include <cstdio>
#include <cstdlib>

namespace ov {
namespace {

StartProgramHook g_StartHook;
EndProgramHook g_EndHook;

QStringList ToList(const std::vector<std::string> &args)
{
    QStringList out;
    for (const auto &a : args)
        out << QString::fromLocal8Bit(a.c_str());
    return out;
}

} // namespace

bool StartProgram(const std::string &program, const std::vector<std::string> &args, const std::string &folder)
{
    if (program.empty())
        return false;
    if (g_StartHook)
        return g_StartHook(program, args);
    return QProcess::startDetached(QString::fromLocal8Bit(program.c_str()), ToList(args),
                                   QString::fromLocal8Bit(folder.c_str()));
}

int RunProgram(const std::string &program, const std::vector<std::string> &args, int timeoutMs)
{
    if (program.empty())
        return -1;
    if (g_StartHook)
        return g_StartHook(program, args) ? 0 : -1;
    QProcess p;
    p.setProcessChannelMode(QProcess::MergedChannels);
    p.start(QString::fromLocal8Bit(program.c_str()), ToList(args));
    if (!p.waitForStarted(timeoutMs))
        return -1;
    if (!p.waitForFinished(timeoutMs)) {
        p.kill();
        p.waitForFinished(1000);
        return -1;
    }
    if (p.exitStatus() != QProcess::NormalExit)
        return -1;
    return p.exitCode();
}

void EndProgram(int code)
{
    if (g_EndHook)
        g_EndHook(code);
    std::fflush(stdout);
    std::fflush(stderr);
    std::_Exit(code);
}

void SetProgramHooks(StartProgramHook start, EndProgramHook end)
{
    g_StartHook = std::move(start);
    g_EndHook = std::move(end);
}

} // namespace ov
