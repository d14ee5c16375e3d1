// The process's end: the exit steps run whichever way the process ends, the
// exit that skips destructors included, and run once; a signal that ends the
// process takes the folder it was given with it.
#include "platform/process.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QFileInfo>
#include <QTemporaryDir>

#include <csignal>

#include <cstdlib>
#include <fstream>
#include <functional>
#include <sstream>
#include <string>

#include <sys/wait.h>
#include <unistd.h>

namespace {

std::string Read(const std::string &path)
{
    std::ifstream in(path);
    std::stringstream s;
    s << in.rdbuf();
    return s.str();
}

TEST(ExitSteps, RunOnceWhicheverWayTheProcessEnds)
{
    QTemporaryDir dir;
    struct Case {
        const char *name;
        std::function<void()> end;
    };
    const Case cases[] = {
        {"EndProgram", [] { ov::EndProgram(3); }},
        {"std::exit", [] { std::exit(3); }},
        {"a return from main", [] { std::exit(0); }}, // what main's return does
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        const std::string log = dir.filePath(c.name).toStdString();
        const pid_t child = fork();
        ASSERT_GE(child, 0);
        if (child == 0) {
            // Each step appends its letter; a failing step stops no other.
            ov::AddExitStep([log] { std::ofstream(log, std::ios::app) << "a"; });
            ov::AddExitStep([] { throw 1; });
            ov::AddExitStep([log] { std::ofstream(log, std::ios::app) << "b"; });
            c.end();
            std::_Exit(99);
        }
        int status = 0;
        ASSERT_EQ(waitpid(child, &status, 0), child);
        EXPECT_TRUE(WIFEXITED(status));
        EXPECT_EQ(Read(log), "ab");
    }
}

TEST(EndingSignals, RemoveTheFolderAndEndTheProcessAsTheSignalWould)
{
    QTemporaryDir dir;
    for (int sig : {SIGTERM, SIGINT, SIGHUP}) {
        SCOPED_TRACE(sig);
        const std::string folder = dir.filePath(QString::number(sig)).toStdString();
        ASSERT_TRUE(QDir().mkdir(QString::fromStdString(folder)));
        for (const char *name : {"/Main.txt", "/Settings.txt"})
            std::ofstream(folder + name) << "script";
        const pid_t child = fork();
        ASSERT_GE(child, 0);
        if (child == 0) {
            ov::RemoveOnEndingSignal(folder + "/elsewhere", {folder + "/Main.txt"}); // replaced below
            ov::RemoveOnEndingSignal(folder, {folder + "/Main.txt", folder + "/Settings.txt"});
            std::raise(sig);
            std::_Exit(99);
        }
        int status = 0;
        ASSERT_EQ(waitpid(child, &status, 0), child);
        EXPECT_TRUE(WIFSIGNALED(status) && WTERMSIG(status) == sig) << status;
        EXPECT_FALSE(QFileInfo::exists(QString::fromStdString(folder)));
    }
}

} // namespace
