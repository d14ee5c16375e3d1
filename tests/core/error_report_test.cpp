// The error reporter and the component repair.
#include "core/database.h"
#include "core/error_report.h"
#include "core/globals.h"
#include "platform/files.h"
#include "support/app_folder.h"

#include <gtest/gtest.h>

#include <QFile>

namespace {

using ovtest::AppFolder;

// Checks what becomes of a reported error: an entry in Errors.txt, a message, or the end of the
// program. ErrorEntry builds the text, ReportError chooses the outcome from the number, the
// procedure and the description, and RegisterDll tries to repair a missing component. Calls that
// end the program run under EXPECT_EXIT in a child process, so the test can look at the files they
// leave but not at their memory.
TEST(ErrorEntry, EightLinesExactly)
{
    EXPECT_EQ(ov::ErrorEntry("12/17/26 1:02:03 AM", "modDatabase", "GetVar", 13, "Type mismatch"),
              "-------------------------------\r\n"
              "12/17/26 1:02:03 AM\r\n"
              "Build: 1.0.3 (11/4/2009 @ 9:15PM) (Build Date: 11/27/2009 @ 11:30AM)\r\n"
              "File: modDatabase\r\n"
              "Procedure: GetVar\r\n"
              "Error #13\r\n"
              "Description: Type mismatch\r\n"
              "\r\n");
}

TEST(ReportError, TwoReportsAppendTwoEntriesInOrder)
{
    AppFolder app;
    ov::ReportError("modA", "First", 9, "Subscript out of range");
    ov::ReportError("modB", "Second", 6, "Overflow");
    const std::string log = app.Read("Errors.txt");
    // Two entries of eight lines each make 16 line ends.
    ASSERT_EQ(std::count(log.begin(), log.end(), '\n'), 16);
    EXPECT_EQ(log.rfind("-------------------------------\r\n", 0), 0u);
    EXPECT_LT(log.find("Procedure: First"), log.find("Procedure: Second"));
    EXPECT_NE(log.find("\r\nFile: modB\r\nProcedure: Second\r\nError #6\r\nDescription: Overflow\r\n\r\n"),
              std::string::npos);
    EXPECT_TRUE(app.messages.empty());
}

TEST(ReportError, NumberFiveIsDropped)
{
    AppFolder app;
    ov::ReportError("modA", "Proc", 5, "Invalid procedure call or argument");
    // Error 5 leaves no trace at all; not even the log file is created.
    EXPECT_FALSE(app.Exists("Errors.txt"));
}

TEST(ReportError, CapitalFmodIsNotTheSoundLibrary)
{
    AppFolder app;
    // The sound library is recognised by its name in small letters, as in the "fmod.dll" case
    // below, which ends the program. In capitals the text is an ordinary error and is only logged.
    ov::ReportError("modSound", "Play", 1, "FMOD said no");
    EXPECT_TRUE(app.messages.empty());
    EXPECT_TRUE(app.Exists("Errors.txt"));
}

TEST(ReportError, BrokenStartDataShowsTheMessageAndStillLogs)
{
    AppFolder app;
    ov::GameName = "Testvale";
    ov::ReportError("modGameLogic", "Main", 13, "Type mismatch");
    ASSERT_EQ(app.messages.size(), 1u);
    EXPECT_EQ(app.messages[0].title, "Testvale");
    // rfind with position 0 tests only how the prompt begins, so the text after the prefix is left
    // open.
    EXPECT_EQ(app.messages[0].prompt.rfind("You are missing data required to run the client. Try redownloading "
                                           "this program.\r\n\r\nFor more information visit ",
                                           0),
              0u);
    EXPECT_NE(app.Read("Errors.txt").find("Procedure: Main"), std::string::npos);
}

using ReportErrorDeath = ::testing::Test;

TEST(ReportErrorDeath, FatalFailuresEndTheProgramBeforeLogging)
{
    struct Fatal {
        int32_t number;
        const char *description;
    };
    for (const Fatal f : {Fatal{0, "cannot load fmod.dll"}, Fatal{75, "Path/File access error"},
                          Fatal{7, "Out of memory"}}) {
        // Each round gets a fresh folder, so a log found afterwards can only come from that
        // round's failure.
        AppFolder app;
        EXPECT_EXIT(ov::ReportError("modX", "Proc", f.number, f.description), ::testing::ExitedWithCode(0), "")
            << f.description;
        // The child process works in the same folder, so an entry written before it ended would be
        // seen here.
        EXPECT_FALSE(app.Exists("Errors.txt")) << f.description;
    }
}

TEST(ReportErrorDeath, MissingComponentNamesItAndEnds)
{
    AppFolder app;
    // The procedure name alone picks the component to name, since the description says nothing
    // about it. EXPECT_EXIT looks for the text in the child's error output.
    EXPECT_EXIT(ov::ReportError("modX", "InitDirectX", 1, "whatever"), ::testing::ExitedWithCode(0),
                "You are missing dx7vb.dll");
}

// The repair copies into the program's own component folder, then runs the
// registration tool with the copy as its one argument and checks its exit status.
// The tool here fails only when it finds the copy, so the message proves both.
TEST(RegisterDll, CopiesIntoTheComponentFolderAndChecksTheTool)
{
    AppFolder app;
    app.Write("RICHTX32.OCX", "component");
    // The folder must exist already for the tool to be run. When the repair has to create it, as
    // in the next test, it copies the file and returns.
    ov::MakeFolder(app.File("System32"));
    app.Write("register.sh", "#!/bin/sh\n[ \"$(cat \"$1\")\" = component ] && exit 3\nexit 0\n");
    // A shell script needs the read right as well as the execute right, because the shell has to
    // read it.
    QFile::setPermissions(QString::fromStdString(app.File("register.sh")), QFile::ReadOwner | QFile::ExeOwner);
    ov::PutSetting("RegisterTool", app.File("register.sh"));
    // The component's file name is taken out of the description.
    EXPECT_EXIT(ov::ReportError("modX", "Proc", 1, "Component RICHTX32.OCX not registered"),
                ::testing::ExitedWithCode(1), "DLL register failed");
}

TEST(RegisterDll, CreatingTheFolderCopiesAndReturns)
{
    AppFolder app;
    app.Write("MSINET.OCX", "inet");
    // No folder was made beforehand, so the call creates it, copies the file and comes back; that
    // is why it is not wrapped in EXPECT_EXIT.
    ov::RegisterDll("MSINET.OCX");
    EXPECT_EQ(app.Read("System32/MSINET.OCX"), "inet");
}

TEST(RegisterDll, ARestartedRunDoesNotRestartAgain)
{
    AppFolder app;
    app.Write("COMCTL32.OCX", "c");
    ov::MakeFolder(app.File("System32"));
    // The flag stands for a run that was already restarted by a repair. Reading it sets the stored
    // value back to 0, so it holds for one run, and in that run a further repair gives up with a
    // message.
    ov::PutSetting("RepairRestart", "1");
    ov::ReadRepairRestartFlag();
    EXPECT_EQ(ov::GetSetting("RepairRestart"), "0");
    EXPECT_EXIT(ov::RegisterDll("COMCTL32.OCX"), ::testing::ExitedWithCode(0), "could not be repaired");
}

TEST(RegisterDll, TheComponentFolderSettingCannotLeaveTheProgramFolder)
{
    AppFolder app;
    ov::PutSetting("ComponentFolder", "/etc");
    // An absolute path and a step upwards both fall back to System32; a plain folder name is
    // accepted and placed under the program folder.
    EXPECT_EQ(ov::ComponentFolder(), app.File("System32"));
    ov::PutSetting("ComponentFolder", "..");
    EXPECT_EQ(ov::ComponentFolder(), app.File("System32"));
    ov::PutSetting("ComponentFolder", "Components");
    EXPECT_EQ(ov::ComponentFolder(), app.File("Components"));
}

} // namespace
