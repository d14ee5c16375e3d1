// The registration run. Every step goes on past its own failure; a component fails
// only when its two copies still differ or the tool did not register it, and
// counts as registered only when the tool ran and succeeded for it.
#include "register_run.h"

#include "crc.h"
#include "files.h"
#include "msgbox.h"
#include "settings.h"

#include <optional>
#include <vector>

namespace kestrin {
namespace {

// The switch that asks the tool to unregister rather than register.
constexpr const char *kUnregisterSwitch = "/u";

struct Tally {
    std::vector<std::string> failed; // in the order of handling
    int registered = 0;              // identical in the system folder, and the tool succeeded for it
    int copied = 0;                  // identical in the system folder, with no tool to register it
};

enum class Outcome { Failed, Registered, Copied };

// The check of one copy as text; nothing when the copy is missing or unreadable.
std::optional<std::string> CheckOf(clsCRC &crc, const std::string &path)
{
    try {
        return CrcText(crc.CalculateFile(path));
    } catch (const std::exception &) {
        return std::nullopt;
    }
}

bool SameCopies(clsCRC &crc, const std::string &a, const std::string &b)
{
    const auto ca = CheckOf(crc, a);
    const auto cb = CheckOf(crc, b);
    return ca && cb && *ca == *cb;
}

// Makes the system folder's copy identical to the program folder's and registers it
// when there is a tool.
Outcome HandleComponent(const std::string &name, const std::string &programFolder, const std::string &systemDir,
                     const std::string &tool, const RunTool &runTool, clsCRC &crc)
{
    const std::string source = JoinPath(programFolder, name);
    const std::string target = JoinPath(systemDir, FindEntry(systemDir, name));

    if (FileExists(target))
        CopyFileOver(source, target);
    bool same = SameCopies(crc, source, target);
    if (!same) {
        // Replace the copy; the unregistration must be over before the file goes.
        if (!tool.empty())
            runTool(tool, {kUnregisterSwitch, target});
        RemoveFile(target);
        CopyFileOver(source, target);
        same = SameCopies(crc, source, target);
    }
    if (tool.empty())
        return same ? Outcome::Copied : Outcome::Failed;
    const bool registered = runTool(tool, {target}) == 0;
    return same && registered ? Outcome::Registered : Outcome::Failed;
}

std::string Join(const std::vector<std::string> &names, const std::string &separator)
{
    std::string out;
    for (size_t i = 0; i < names.size(); ++i)
        out += (i ? separator : std::string()) + names[i];
    return out;
}

// Where the tool comes from, for the messages that send the user to it.
std::string ToolSetting()
{
    return std::string("the setting ") + kToolKey + " under [SETTINGS] in the data.ini beside Kestrin";
}

std::string ErrorText(const Tally &tally, size_t collected, const std::string &systemDir, const std::string &tool)
{
    std::string text = "There was an error registering the following files. The files may currently be in use.\n\n"
                       "Please register these files by hand: copy each into the component folder\n" +
                       systemDir + "\nand run the registration tool " +
                       (tool.empty() ? "of this system (" + ToolSetting() + " names it)" : tool) +
                       " with the copy's path. The files: " + Join(tally.failed, ", ");
    if (tally.registered > 0 && tally.failed.size() < collected)
        text += "\n\nAll other files that were included in the folder have been registered successfully.";
    else if (tally.copied > 0)
        text += "\n\nAll other files were copied into the component folder, but not registered: no "
                "registration tool is set.";
    return text;
}

std::string NoToolText(const Tally &tally, const std::string &systemDir)
{
    return "No file was registered: no registration tool is set (" + ToolSetting() + " names it).\n\n" +
           std::to_string(tally.copied) + " file(s) were copied into the component folder " + systemDir + ".";
}

void ShowClosingBox(const Tally &tally, size_t collected, const std::string &systemDir, const std::string &tool)
{
    if (!tally.failed.empty())
        MsgBox(ErrorText(tally, collected, systemDir, tool), BoxIcon::Critical, kErrorTitle);
    else if (tally.copied >= 1)
        MsgBox(NoToolText(tally, systemDir), BoxIcon::Information);
    else if (tally.registered >= 1)
        MsgBox("Successfully registered " + std::to_string(tally.registered) + " file(s) in the current folder.",
               BoxIcon::Information);
    else
        MsgBox(kNoFilesText, BoxIcon::Information);
}

} // namespace

bool IsQuiet(std::string_view commandLine)
{
    return commandLine == "/u";
}

void Main(const RunSetup &setup)
{
    const bool quiet = IsQuiet(setup.commandLine);
    const RunTool runTool = setup.runTool ? setup.runTool : RunTool(StartTool);
    const std::string &folder = setup.programFolder;

    // Without a system folder no path can be built: say so and stop.
    const std::string systemDir = GetSystemDir(folder);
    if (!IsFolder(systemDir)) {
        if (!quiet)
            MsgBox("The system folder could not be found:\n\n" + systemDir + "\n\nNo files were registered. "
                   "Make the folder, or name another folder of Kestrin's own folder in the setting " +
                       std::string(kFolderKey) + " under [SETTINGS] in the data.ini beside Kestrin.",
                   BoxIcon::Critical, kErrorTitle);
        return;
    }

    std::vector<std::string> names = ListNames(folder, ".ocx");
    for (auto &dll : ListNames(folder, ".dll"))
        names.push_back(std::move(dll));
    const size_t collected = names.size();
    const std::string tool = RegisterTool(folder);

    // Taken from the end: the .dll names first, each group in reverse listing order.
    clsCRC crc;
    Tally tally;
    while (!names.empty()) {
        const std::string name = std::move(names.back());
        names.pop_back();
        switch (HandleComponent(name, folder, systemDir, tool, runTool, crc)) {
        case Outcome::Registered: ++tally.registered; break;
        case Outcome::Copied: ++tally.copied; break;
        case Outcome::Failed: tally.failed.push_back(name); break;
        }
    }

    if (!quiet)
        ShowClosingBox(tally, collected, systemDir, tool);
}

} // namespace kestrin
