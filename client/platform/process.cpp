// Program start and the process's final exit.
#include "platform/process.h"

#include <QProcess>
#include <QStringList>

#include <atomic>
#include <cerrno>
#include <csignal>
#include <cstdio>
#include <cstring>
#include <cstdlib>
#include <utility>
#include <vector>

#include <signal.h>
#include <unistd.h>

namespace ov {
namespace {

// Starts other programs through QProcess and takes care of what must happen when this one ends.
// Cleanup has two separate routes: an ordinary exit or EndProgram runs the list of exit steps,
// while a signal goes to a handler that can use only paths copied into fixed buffers beforehand.
// Hooks, when set, are asked first, before any program is started or any exit step runs.
StartProgramHook g_StartHook;
EndProgramHook g_EndHook;

std::vector<std::function<void()>> &ExitSteps()
{
    // Made on first use, so a step can be added while other static objects are still being
    // constructed.
    static std::vector<std::function<void()>> steps;
    return steps;
}

// What a signal handler may touch: fixed buffers of paths, published by a
// count that is stored (release) after they are filled and read (acquire)
// before them, so a handler on any thread sees whole paths.
constexpr int kSignalPaths = 4;
constexpr size_t kSignalPathLength = 4096;
char g_SignalPaths[kSignalPaths][kSignalPathLength];
std::atomic<int> g_SignalPathCount{0}; // the last one is the folder
static_assert(std::atomic<int>::is_always_lock_free, "a signal handler reads it");

// Uses only calls that are allowed inside a signal handler: no allocation, no locks, no
// std::string. With a count of 3, entries 0 and 1 are unlinked as files and entry 2 is removed as
// the folder, which is empty by then if it held nothing else.
extern "C" void RemoveAndEnd(int sig)
{
    const int count = g_SignalPathCount.load(std::memory_order_acquire);
    for (int i = 0; i < count; ++i) {
        if (i + 1 < count)
            ::unlink(g_SignalPaths[i]);
        else
            ::rmdir(g_SignalPaths[i]);
    }
    // The signal is blocked while its own handler runs, so the raised one waits until the handler
    // returns. It then meets the default action, and the parent sees a process ended by that
    // signal.
    std::signal(sig, SIG_DFL);
    std::raise(sig);
}

void RunExitSteps()
{
    static bool ran = false;
    if (ran)
        return;
    // Set before the loop, so a step that itself calls EndProgram does not start the list again. A
    // step added after this point is not run.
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
    // The hook is not told the folder.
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
    // The child's output goes into p's buffer instead of this program's own output, and it is
    // dropped with p.
    p.setProcessChannelMode(QProcess::MergedChannels);
    p.start(QString::fromLocal8Bit(program.c_str()), ToList(args));
    if (!p.waitForStarted(timeoutMs))
        return -1;
    if (!p.waitForFinished(timeoutMs)) {
        // After the kill, up to a second is allowed for the process to go away before p is
        // destroyed.
        p.kill();
        p.waitForFinished(1000);
        return -1;
    }
    // The exit code means something only after a normal exit; a crash answers -1 like the other
    // failures.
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
    // Asked before the exit steps, so a hook that throws leaves them unrun and still available for
    // the real end.
    if (g_EndHook)
        g_EndHook(code);
    RunExitSteps();
    // _Exit does not flush the standard streams, so buffered text would be lost without these two
    // calls.
    std::fflush(stdout);
    std::fflush(stderr);
    std::_Exit(code);
}

void RemoveOnEndingSignal(const std::string &folder, const std::vector<std::string> &files)
{
    // The handlers are installed once, on the first call; later calls only change the paths.
    static const bool installed = [] {
        for (int sig : {SIGINT, SIGTERM, SIGHUP}) {
            struct sigaction now {};
            sigaction(sig, nullptr, &now);
            // A signal the process was told to ignore stays ignored.
            if (now.sa_handler == SIG_IGN)
                continue;
            struct sigaction act {};
            act.sa_handler = RemoveAndEnd;
            sigemptyset(&act.sa_mask);
            sigaction(sig, &act, nullptr);
        }
        return true;
    }();
    (void)installed;
    // Withdraws the old paths before the buffers are rewritten. It also means that each early
    // return below leaves nothing to remove.
    g_SignalPathCount.store(0, std::memory_order_release);
    // The folder takes one of the four places, so at most three files fit; with four files nothing
    // is set.
    if (folder.empty() || files.size() + 1 > kSignalPaths)
        return;
    std::vector<std::string> paths = files;
    paths.push_back(folder);
    // All lengths are checked before anything is copied. A path may have at most 4095 bytes, as
    // the terminating zero needs the last one.
    for (const std::string &p : paths)
        if (p.size() >= kSignalPathLength)
            return;
    for (size_t i = 0; i < paths.size(); ++i)
        std::memcpy(g_SignalPaths[i], paths[i].c_str(), paths[i].size() + 1);
    g_SignalPathCount.store(static_cast<int>(paths.size()), std::memory_order_release);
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
    // kill treats 0 and negative numbers as process groups, so they are refused. So is a number
    // that changes when narrowed: with a 32-bit pid_t, 4294967297 would become 1 and ask about
    // another process.
    if (pid <= 0 || pid != static_cast<pid_t>(pid))
        return false;
    // Signal 0 delivers nothing and only checks that the process exists. EPERM means that it
    // exists but may not be signalled.
    return ::kill(static_cast<pid_t>(pid), 0) == 0 || errno == EPERM;
}

void SetProgramHooks(StartProgramHook start, EndProgramHook end)
{
    g_StartHook = std::move(start);
    g_EndHook = std::move(end);
}

} // namespace ov
