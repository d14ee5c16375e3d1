// The registration run. Every step goes on past its own failure; a component fails
// only when its two copies still differ or the tool did not register it.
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
    int succeeded = 0;               // registered and identical in the system folder
};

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

// Makes the system folder's copy identical to the program folder's and registers it.
// True when both happened.
bool HandleComponent(const std::string &name, const std::string &programFolder, const std::string &systemDir,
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
    // Without a tool there is nothing to register: an identical copy is all it takes.
    const bool registered = tool.empty() || runTool(tool, {target}) == 0;
    return same && registered;
}

std::string Join(const std::vector<std::string> &names, const std::string &separator)
{
    std::string out;
    for (size_t i = 0; i < names.size(); ++i)
        out += (i ? separator : std::string()) + names[i];
    return out;
}

std::string ErrorText(const std::vector<std::string> &failed, size_t collected)
{
    std::string text = "There was an error registering the follwing files. The files may currently be in use.\n\n"
                       "Please manually register these files by copying them to your system or system32\n"
                       "folder and doing the following for each file:\n\n"
                       "Start Menu>Run...>regsvr32 followed by the filenames: " +
                       Join(failed, ", ");
    if (failed.size() < collected)
        text += "\n\nAll other files that were included in the folder have been registered successfully.";
    return text;
}

void ShowClosingBox(const Tally &tally, size_t collected)
{
    if (!tally.failed.empty())
        MsgBox(ErrorText(tally.failed, collected), BoxIcon::Critical, kErrorTitle);
    else if (tally.succeeded >= 1)
        MsgBox("Successfully registered " + std::to_string(tally.succeeded) + " file(s) in the current folder.",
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
            MsgBox("The system folder could not be found:\n\n" + systemDir + "\n\nNo files were registered.",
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
        if (HandleComponent(name, folder, systemDir, tool, runTool, crc))
            ++tally.succeeded;
        else
            tally.failed.push_back(name);
    }

    if (!quiet)
        ShowClosingBox(tally, collected);
}

} // namespace kestrin
