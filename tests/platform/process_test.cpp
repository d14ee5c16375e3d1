// The process's end: the exit steps run whichever way the process ends, the
// exit that skips destructors included, and run once.
#include "platform/process.h"

#include <gtest/gtest.h>

#include <QTemporaryDir>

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

} // namespace
