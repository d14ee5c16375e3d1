// Program start and the process's final exit.
#include "platform/process.h"

#include <QProcess>
#include <QStringList>

#include <cerrno>
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <utility>
#include <vector>

#include <unistd.h>

namespace ov {
namespace {

StartProgramHook g_StartHook;
EndProgramHook g_EndHook;

std::vector<std::function<void()>> &ExitSteps()
{
    static std::vector<std::function<void()>> steps;
    return steps;
}

void RunExitSteps()
{
    static bool ran = false;
    if (ran)
        return;
    ran = true;
    for (const auto &step : ExitSteps()) {
        try {
            step();
        } catch (...) {
        }
    }
}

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

void AddExitStep(std::function<void()> step)
{
    // The list is made before the atexit function is registered, so it is
    // destroyed after that function has run.
    ExitSteps();
    static const bool atExit = std::atexit(RunExitSteps) == 0;
    (void)atExit;
    ExitSteps().push_back(std::move(step));
}

void EndProgram(int code)
{
    if (g_EndHook)
        g_EndHook(code);
    RunExitSteps();
    std::fflush(stdout);
    std::fflush(stderr);
    std::_Exit(code);
}

int64_t CurrentProcessId()
{
    return static_cast<int64_t>(::getpid());
}

uint32_t CurrentUserId()
{
    return static_cast<uint32_t>(::getuid());
}

bool ProcessRunning(int64_t pid)
{
    if (pid <= 0 || pid != static_cast<pid_t>(pid))
        return false;
    return ::kill(static_cast<pid_t>(pid), 0) == 0 || errno == EPERM;
}

void SetProgramHooks(StartProgramHook start, EndProgramHook end)
{
    g_StartHook = std::move(start);
    g_EndHook = std::move(end);
}

} // namespace ov
