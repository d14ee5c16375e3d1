// The registration tool as a child process that the run waits for.
#include "tool.h"

#include <QProcess>
#include <QStringList>

namespace kestrin {

// Runs the program directly and blocks until it ends, folding each failure into -1. Starting and
// finishing each get the full limit, so a call can last nearly twice that.
int StartTool(const std::string &program, const std::vector<std::string> &args)
{
    if (program.empty())
        return -1;
    QStringList list;
    for (const auto &a : args)
        list << QString::fromLocal8Bit(a);
    QProcess p;
    p.setStandardInputFile(QProcess::nullDevice());
    p.setStandardOutputFile(QProcess::nullDevice());
    p.setStandardErrorFile(QProcess::nullDevice());
    p.start(QString::fromLocal8Bit(program), list);
    if (!p.waitForStarted(kToolTimeoutMs))
        return -1;
    if (!p.waitForFinished(kToolTimeoutMs)) {
        // Killing does not wait; the short wait lets the process end before the caller touches the
        // component's file.
        p.kill();
        p.waitForFinished(1000);
        return -1;
    }
    // After a crash the exit code means nothing.
    if (p.exitStatus() != QProcess::NormalExit)
        return -1;
    return p.exitCode();
}

} // namespace kestrin
