// The one guard: a failure stops at it and is logged under the module and
// procedure, with its own number when it carries one.
#include "core/guard.h"
#include "platform/failure.h"
#include "support/app_folder.h"

#include <gtest/gtest.h>

#include <stdexcept>

namespace {

// Runs small pieces of work under the guard functions, some of which throw, and checks two things:
// the returned flag, true when the work ran to its end, and the text left in Errors.txt. The first
// two tests use plain Guard, which logs each failure. The other two limit repeats: RepeatGuard
// keeps its memory in the object, while the once-reports share a memory that outlives a test and
// is emptied by ForgetOnceReports.
TEST(Guard, ReportsEachKindOfFailureWithItsNumber)
{
    struct Case {
        const char *name;
        std::function<void()> body;
        // Used only when the failure carries no number itself: 380 survives in the numbered case,
        // while the plain exception takes errInternal, logged as 51, or the 9 handed in.
        int32_t otherNumber;
        const char *entry; // the tail of the log entry; nullptr: nothing is logged
        bool ran;
    };
    const Case cases[] = {
        {"clean", [] {}, ov::errInternal, nullptr, true},
        {"numbered", [] { throw ov::NumberedFailure(380, "Invalid property value"); }, ov::errInternal,
         "File: frmShop\r\nProcedure: cmdBuy_Click\r\nError #380\r\nDescription: Invalid property value\r\n", false},
        {"plain", [] { throw std::runtime_error("boom"); }, ov::errInternal,
         "Procedure: cmdBuy_Click\r\nError #51\r\nDescription: boom\r\n", false},
        {"plain, own number", [] { throw std::runtime_error("drawn"); }, 9,
         "Procedure: cmdBuy_Click\r\nError #9\r\nDescription: drawn\r\n", false},
        {"not an exception", [] { throw 42; }, ov::errInternal,
         "Error #51\r\nDescription: Unknown failure\r\n", false},
    };
    for (const Case &c : cases) {
        // Made anew for each case, so the log read below holds that case's entry alone.
        ovtest::AppFolder app;
        EXPECT_EQ(ov::Guard("frmShop", "cmdBuy_Click", c.body, c.otherNumber), c.ran) << c.name;
        const std::string log = app.Read("Errors.txt");
        if (c.entry)
            EXPECT_NE(log.find(c.entry), std::string::npos) << c.name << "\n" << log;
        else
            EXPECT_TRUE(log.empty()) << c.name;
    }
}

TEST(Guard, AsksForTheProcedureNameOnlyWhenTheWorkFailed)
{
    ovtest::AppFolder app;
    int asked = 0;
    int step = 0;
    // Captures by reference, so the name is built from the value step has when the guard asks, not
    // when the lambda is made.
    const auto procedure = [&] {
        ++asked;
        return "IncomingData (" + std::to_string(step) + ")";
    };
    EXPECT_TRUE(ov::Guard("modTCP", procedure, [&] { step = 3; }));
    EXPECT_EQ(asked, 0);
    // step still holds 3 from the run before and becomes 7 just before the throw. The logged
    // "IncomingData (7)" therefore proves that the name is asked for after the work has failed.
    EXPECT_FALSE(ov::Guard("modTCP", procedure, [&] {
        step = 7;
        throw std::runtime_error("bad");
    }));
    EXPECT_EQ(asked, 1);
    EXPECT_NE(app.Read("Errors.txt").find("Procedure: IncomingData (7)\r\n"), std::string::npos);
}

// A timer's work that keeps failing is reported when it begins to fail, and
// again only after a tick has run to its end.
TEST(Guard, ARepeatingFaultIsReportedOnceUntilATickRunsClean)
{
    ovtest::AppFolder app;
    // The same object has to serve every tick, because it remembers whether the last run failed.
    ov::RepeatGuard tick;
    bool failing = true;
    const auto work = [&] {
        if (failing)
            throw std::runtime_error("no picture");
    };
    // Counts entries by the procedure name, which an entry holds once.
    const auto reports = [&] {
        const std::string log = app.Read("Errors.txt");
        size_t n = 0;
        for (size_t at = log.find("tmrTrade_Timer"); at != std::string::npos; at = log.find("tmrTrade_Timer", at + 1))
            ++n;
        return n;
    };
    for (int i = 0; i < 5; ++i)
        EXPECT_FALSE(tick.Run("frmOV", "tmrTrade_Timer", work));
    EXPECT_EQ(reports(), 1u);
    failing = false;
    EXPECT_TRUE(tick.Run("frmOV", "tmrTrade_Timer", work));
    failing = true;
    // These three failures follow a clean run, so they add one report: five failures gave 1, these
    // bring it to 2.
    for (int i = 0; i < 3; ++i)
        tick.Run("frmOV", "tmrTrade_Timer", work);
    EXPECT_EQ(reports(), 2u);
}

// A fault that can only repeat itself is told once for its module,
// procedure and subject, whether reported directly or caught by the guard.
TEST(Guard, OnceReportsEachModuleProcedureAndSubjectOnce)
{
    ovtest::AppFolder app;
    // Without this, a report made earlier in the same process could silence the ones counted here.
    ov::ForgetOnceReports();
    const auto count = [&](const std::string &text) {
        const std::string log = app.Read("Errors.txt");
        size_t n = 0;
        for (size_t at = log.find(text); at != std::string::npos; at = log.find(text, at + 1))
            ++n;
        return n;
    };
    for (int i = 0; i < 3; ++i) {
        ov::ReportOnce("modSound", "PlayMidi", "music5.mid", 53, "File not found: music5.mid");
        ov::ReportOnce("modSound", "PlayMidi", "music6.mid", 53, "File not found: music6.mid");
        // Returns false in all three rounds although only the first is logged: the result tells of
        // the work, not of the report.
        EXPECT_FALSE(ov::GuardOnce("modText", "AddMapText", "", [] { throw ov::NumberedFailure(481, "no picture"); },
                                   53));
        EXPECT_FALSE(ov::GuardOnce("modText", "AddGuildText", "", [] { throw std::runtime_error("gone"); }, 53));
        EXPECT_TRUE(ov::GuardOnce("modText", "AddGlobalText", "", [] {}));
    }
    EXPECT_EQ(count("music5.mid\r\n"), 1u);
    EXPECT_EQ(count("music6.mid\r\n"), 1u);
    EXPECT_EQ(count("Procedure: AddMapText\r\nError #481\r\n"), 1u) << "a numbered failure keeps its number";
    EXPECT_EQ(count("Procedure: AddGuildText\r\nError #53\r\nDescription: gone"), 1u);
    EXPECT_EQ(count("AddGlobalText"), 0u);

    ov::ForgetOnceReports();
    ov::ReportOnce("modSound", "PlayMidi", "music5.mid", 53, "File not found: music5.mid");
    EXPECT_EQ(count("music5.mid\r\n"), 2u) << "forgotten, it is told again";
}

} // namespace
