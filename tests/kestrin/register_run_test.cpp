// The registration run against a fake registration tool: the order of the files,
// the copies in the system folder, every closing box and the quiet switch.
#include "kestrin/msgbox.h"
#include "kestrin/register_run.h"
#include "kestrin/settings.h"

#include <gtest/gtest.h>

#include <QElapsedTimer>
#include <QFile>
#include <QProcess>
#include <QTemporaryDir>

#include <filesystem>
#include <fstream>
#include <sstream>
#include <unistd.h>

namespace kestrin {
void PrintTo(const BoxShown &b, std::ostream *os)
{
    *os << (b.icon == BoxIcon::Critical ? "critical" : "information") << " [" << b.title << "] " << b.text;
}
} // namespace kestrin

namespace {

namespace fs = std::filesystem;
using kestrin::BoxIcon;
using kestrin::BoxShown;

// The tool logs its arguments, takes its time over an unregistration, and fails
// for every file whose name is listed in fail.txt.
constexpr const char *kFakeTool = R"sh(#!/bin/sh
here=$(dirname "$0")
for f; do :; done
if [ "$1" = /u ]; then sleep 0.3; echo "/u $(basename "$f") done" >> "$here/tool.log"; exit 1; fi
echo "$f" >> "$here/tool.log"
grep -qxF "$(basename "$f")" "$here/fail.txt" 2>/dev/null && exit 1
exit 0
)sh";

const std::string kToolSetting = "the setting RegisterTool under [SETTINGS] in the data.ini beside Kestrin";
// The error box up to the failed names, for a system folder and a tool (empty: none set).
std::string ErrorHead(const std::string &systemDir, const std::string &tool)
{
    return "There was an error registering the following files. The files may currently be in use.\n\n"
           "Please register these files by hand: copy each into the component folder\n" +
           systemDir + "\nand run the registration tool " +
           (tool.empty() ? "of this system (" + kToolSetting + " names it)" : tool) +
           " with the copy's path. The files: ";
}
const std::string kOthersDone = "\n\nAll other files that were included in the folder have been registered successfully.";
const std::string kOthersCopied = "\n\nAll other files were copied into the component folder, but not registered: no "
                                  "registration tool is set.";


// A program folder (app/) with its system folder, beside the fake tool (tool/).
class RegisterRun : public ::testing::Test {
protected:
    void SetUp() override
    {
        fs::create_directories(App("System32"));
        fs::create_directories(Root("tool"));
        Write(Root("tool/register.sh"), kFakeTool);
        fs::permissions(Root("tool/register.sh"), fs::perms::owner_all);
        UseTool(Root("tool/register.sh"));
        kestrin::RecordMessageBoxes(&boxes);
    }
    void TearDown() override { kestrin::RecordMessageBoxes(nullptr); }

    std::string Root(const std::string &name) const { return dir.filePath(QString::fromStdString(name)).toStdString(); }
    std::string App(const std::string &name = {}) const { return Root("app/" + name); }
    std::string Sys(const std::string &name) const { return App("System32/" + name); }

    static void Write(const std::string &path, const std::string &content)
    {
        std::ofstream(path, std::ios::binary) << content;
    }
    static std::string Read(const std::string &path)
    {
        std::ifstream in(path, std::ios::binary);
        std::stringstream s;
        s << in.rdbuf();
        return s.str();
    }
    void UseTool(const std::string &tool) { Write(App("data.ini"), "[SETTINGS]\nRegisterTool=" + tool + "\n"); }
    void Failing(const std::string &names) { Write(Root("tool/fail.txt"), names); }
    std::vector<std::string> ToolLog() const
    {
        std::vector<std::string> lines;
        std::ifstream in(Root("tool/tool.log"));
        for (std::string line; std::getline(in, line);)
            lines.push_back(line);
        return lines;
    }
    void Run(const std::string &commandLine = {}, kestrin::RunTool tool = {})
    {
        kestrin::Main({App(), commandLine, std::move(tool)});
    }

    QTemporaryDir dir;
    std::vector<BoxShown> boxes;
};

// The .dll names come first, then the .ocx names, each in reverse listing order;
// the tool gets the full path of the system copy.
TEST_F(RegisterRun, HandlesTheFilesInOrderAndListsTheFailures)
{
    Write(App("x.ocx"), "x");
    Write(App("y.ocx"), "y");
    Write(App("z.dll"), "z");
    Failing("y.ocx\nx.ocx\n");
    Run();
    EXPECT_EQ(ToolLog(), (std::vector<std::string>{"/u z.dll done", Sys("z.dll"), "/u y.ocx done", Sys("y.ocx"),
                                                   "/u x.ocx done", Sys("x.ocx")}));
    for (const char *name : {"x.ocx", "y.ocx", "z.dll"})
        EXPECT_EQ(Read(Sys(name)), Read(App(name))) << name;
    ASSERT_EQ(boxes.size(), 1u);
    EXPECT_EQ(boxes[0], (BoxShown{BoxIcon::Critical, "Error while registering",
                                  ErrorHead(App("System32"), Root("tool/register.sh")) + "y.ocx, x.ocx" + kOthersDone}));
}

TEST_F(RegisterRun, ShowsTheClosingBoxOfEachOutcome)
{
    const BoxShown none{BoxIcon::Information, "Kestrin", "There are no files in this folder that need to be registered."};
    const BoxShown three{BoxIcon::Information, "Kestrin", "Successfully registered 3 file(s) in the current folder."};
    const auto allFailed = [this](const std::string &tool) {
        return BoxShown{BoxIcon::Critical, "Error while registering", ErrorHead(App("System32"), tool) + "b.DLL, c.ocx, a.OCX"};
    };
    const BoxShown copiedOnly{BoxIcon::Information, "Kestrin",
                              "No file was registered: no registration tool is set (" + kToolSetting +
                                  " names it).\n\n3 file(s) were copied into the component folder " + App("System32") + "."};
    struct Case {
        const char *label;
        std::vector<std::string> files;
        std::string tool; // "fake", "missing", "failing" or "" (no tool)
        std::string commandLine;
        std::vector<BoxShown> expected;
    } cases[] = {
        {"empty folder", {}, "fake", "", {none}},
        {"three registered", {"a.OCX", "c.ocx", "b.DLL"}, "fake", "", {three}},
        {"tool missing", {"a.OCX", "c.ocx", "b.DLL"}, "missing", "", {allFailed(Root("tool/no-such-tool"))}},
        {"tool fails for all", {"a.OCX", "c.ocx", "b.DLL"}, "failing", "", {allFailed(Root("tool/register.sh"))}},
        {"no tool: copies only, none registered", {"a.OCX", "c.ocx", "b.DLL"}, "", "", {copiedOnly}},
        {"no tool, quiet", {"a.OCX", "c.ocx", "b.DLL"}, "", "/u", {}},
        {"no tool, empty folder", {}, "", "", {none}},
        {"quiet", {"a.OCX", "c.ocx", "b.DLL"}, "missing", "/u", {}},
        {"quiet, empty folder", {}, "fake", "/u", {}},
        {"upper case is not quiet", {"a.OCX", "c.ocx", "b.DLL"}, "missing", "/U", {allFailed(Root("tool/no-such-tool"))}},
        {"a further argument is not quiet", {}, "fake", "/u x", {none}},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.label);
        fs::remove_all(App());
        fs::create_directories(App("System32"));
        for (const auto &f : c.files)
            Write(App(f), "component " + f);
        Write(App("readme.txt"), "not a component");
        fs::create_directories(App("folder.ocx"));
        Failing(c.tool == "failing" ? "a.OCX\nb.DLL\nc.ocx\n" : "");
        UseTool(c.tool == "fake" || c.tool == "failing" ? Root("tool/register.sh")
                : c.tool == "missing"                   ? Root("tool/no-such-tool")
                                                        : "");
        boxes.clear();
        Run(c.commandLine);
        EXPECT_EQ(boxes, c.expected);
        // The copies are made whatever becomes of the registration.
        for (const auto &f : c.files)
            EXPECT_EQ(Read(Sys(f)), "component " + f) << f;
        EXPECT_FALSE(fs::exists(Sys("readme.txt")));
    }
}

// An identical system copy (empty ones too) stays; a differing one is replaced
// only after its unregistration has ended.
TEST_F(RegisterRun, ReplacesOnlyACopyThatDiffers)
{
    Write(App("same.ocx"), "same");
    Write(Sys("same.ocx"), "same");
    Write(App("empty.ocx"), "");
    Write(Sys("empty.ocx"), "");
    Write(App("new.dll"), "new");
    Write(App("old.dll"), "new version");
    Write(Sys("OLD.DLL"), "old version");
    Run();
    EXPECT_EQ(ToolLog(), (std::vector<std::string>{Sys("OLD.DLL"), "/u new.dll done", Sys("new.dll"),
                                                   Sys("same.ocx"), Sys("empty.ocx")}));
    EXPECT_EQ(Read(Sys("OLD.DLL")), "new version");
    EXPECT_EQ(Read(Sys("new.dll")), "new");
    EXPECT_EQ(boxes, (std::vector<BoxShown>{{BoxIcon::Information, "Kestrin",
                                             "Successfully registered 4 file(s) in the current folder."}}));

    // The tool is handed to the run: the system copy is still there when the
    // unregistration starts, and identical when the registration starts.
    fs::remove(Sys("new.dll"));
    fs::create_directories(Sys("new.dll")); // not a file: can not be copied over
    std::vector<std::string> seen;
    Run("/u", [&](const std::string &program, const std::vector<std::string> &args) {
        const std::string file = args.back();
        seen.push_back(args.front() + (fs::exists(file) ? " present" : " absent") +
                       (fs::is_regular_file(file) ? " " + Read(file) : ""));
        return 0;
    });
    EXPECT_EQ(seen, (std::vector<std::string>{Sys("OLD.DLL") + " present new version", "/u present",
                                              Sys("new.dll") + " present new", Sys("same.ocx") + " present same",
                                              Sys("empty.ocx") + " present "}));
}

// Without a tool nothing counts as registered: the box says so and names the
// setting; a copy that could not be made is still named as failed.
TEST_F(RegisterRun, WithoutAToolNoFileCountsAsRegistered)
{
    UseTool("");
    Write(App("same.ocx"), "same");
    Write(Sys("same.ocx"), "same"); // identical already: copied, yet not registered
    Write(App("new.dll"), "new");
    Write(App("stuck.ocx"), "stuck");
    fs::create_directories(Sys("stuck.ocx/held")); // a folder that is not empty: can not be replaced
    Run();
    EXPECT_EQ(Read(Sys("new.dll")), "new");
    EXPECT_EQ(boxes, (std::vector<BoxShown>{{BoxIcon::Critical, "Error while registering",
                                             ErrorHead(App("System32"), "") + "stuck.ocx" + kOthersCopied}}));

    fs::remove_all(Sys("stuck.ocx"));
    boxes.clear();
    Run();
    ASSERT_EQ(boxes.size(), 1u);
    EXPECT_EQ(boxes[0].icon, BoxIcon::Information);
    EXPECT_EQ(boxes[0].text.rfind("No file was registered: no registration tool is set", 0), 0u) << boxes[0].text;
    EXPECT_NE(boxes[0].text.find("RegisterTool"), std::string::npos);
    EXPECT_NE(boxes[0].text.find("3 file(s) were copied"), std::string::npos);
    EXPECT_TRUE(ToolLog().empty());
}

// Run from the program folder as the build leaves it, Kestrin finds its
// default system folder there.
TEST(KestrinBuild, TheProgramFolderHasTheDefaultSystemFolder)
{
    EXPECT_TRUE(fs::is_directory(fs::path(KESTRIN_EXE).parent_path() / "System32"));
}

// A component that can not be read never compares equal: it fails once, even
// when the tool fails for it too, and the run goes on.
TEST_F(RegisterRun, AnUnreadableComponentFails)
{
    if (geteuid() != 0) {
        Write(App("locked.ocx"), "locked");
        fs::permissions(App("locked.ocx"), fs::perms::none);
    } else if (fs::exists("/sys/bus/pci/rescan")) {
        // Root reads every file; a write-only kernel attribute still refuses.
        fs::create_symlink("/sys/bus/pci/rescan", App("locked.ocx"));
    } else {
        GTEST_SKIP() << "no unreadable file for root here";
    }
    Write(App("fine.dll"), "fine");
    const BoxShown expected{BoxIcon::Critical, "Error while registering",
                            ErrorHead(App("System32"), Root("tool/register.sh")) + "locked.ocx" + kOthersDone};
    for (const char *failing : {"", "locked.ocx\n"}) {
        Failing(failing);
        boxes.clear();
        Run();
        EXPECT_EQ(boxes, std::vector<BoxShown>{expected}) << failing;
    }
    EXPECT_EQ(Read(Sys("fine.dll")), "fine");
}

TEST_F(RegisterRun, EndsWithAMessageWhenTheSystemFolderIsMissing)
{
    Write(App("a.ocx"), "a");
    fs::remove_all(App("System32"));
    Run("/u");
    EXPECT_TRUE(boxes.empty());
    Run();
    ASSERT_EQ(boxes.size(), 1u);
    EXPECT_EQ(boxes[0].icon, BoxIcon::Critical);
    EXPECT_EQ(boxes[0].title, "Error while registering");
    EXPECT_EQ(boxes[0].text, "The system folder could not be found:\n\n" + App("System32") +
                                 "\n\nNo files were registered. Make the folder, or name another folder of Kestrin's "
                                 "own folder in the setting ComponentFolder under [SETTINGS] in the data.ini beside "
                                 "Kestrin.");
    EXPECT_TRUE(ToolLog().empty());
}

// The system folder is a folder of the program folder, as the client's repair has it.
TEST_F(RegisterRun, TheSystemFolderStaysInsideTheProgramFolder)
{
    const struct {
        const char *setting;
        const char *folder;
    } cases[] = {{"", "System32"}, {"Components", "Components"}, {"components", "Components"},
                 {"../elsewhere", "System32"}, {"/etc", "System32"}, {"..", "System32"}};
    fs::create_directories(App("Components"));
    fs::remove(App("data.ini"));
    for (const auto &c : cases) {
        Write(App("Data.ini"), std::string("; the client's settings\n[Other]\nComponentFolder=Other\n"
                                           "[ settings ]\n  componentfolder = ") + c.setting + "\n");
        EXPECT_EQ(kestrin::GetSystemDir(App()), App(c.folder)) << c.setting;
    }
    EXPECT_EQ(kestrin::ReadSetting(App(), "RegisterTool"), "");
}

// The real program: "/u" runs without a display and shows nothing.
TEST_F(RegisterRun, TheProgramRunsQuietly)
{
    fs::copy_file(KESTRIN_EXE, App("kestrin"));
    Write(App("a.ocx"), "a");
    QProcess p;
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.remove("DISPLAY");
    env.remove("WAYLAND_DISPLAY");
    env.remove("QT_QPA_PLATFORM");
    p.setProcessEnvironment(env);
    p.start(QString::fromStdString(App("kestrin")), {"/u"});
    ASSERT_TRUE(p.waitForFinished(60000));
    EXPECT_EQ(p.exitStatus(), QProcess::NormalExit);
    EXPECT_EQ(p.exitCode(), 0) << p.readAllStandardError().toStdString();
    EXPECT_EQ(Read(Sys("a.ocx")), "a");
    EXPECT_EQ(ToolLog(), (std::vector<std::string>{"/u a.ocx done", Sys("a.ocx")}));
}

} // namespace
