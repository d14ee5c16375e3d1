// ReportError and RegisterDll.
#include "core/error_report.h"

#include "core/database.h"
#include "core/game_life.h"
#include "core/globals.h"
#include "platform/app_path.h"
#include "platform/files.h"
#include "platform/msgbox.h"
#include "platform/process.h"

#include <QDateTime>
#include <QTimeZone>
#include <QLocale>

#include <array>

namespace ov {
namespace {

// Sorts a failure report by its number, procedure and the words of its description, then ends the
// program with a message, repairs the component concerned or appends an entry to Errors.txt. A
// repair copies the component into its folder, runs the registration tool if one is set, and
// restarts the program. A setting on disk tells the next run that it came from such a restart;
// ReadRepairRestartFlag has to load it before a repair can take notice of it.
constexpr const char *kErrorHelpAddress = "https://ostravale.example.org/help/errors";
constexpr const char *kComponentAddress = "https://ostravale.example.org/components/";
constexpr int kRegisterTimeoutMs = 30000;

bool g_RestartedForRepair = false;
bool g_InRepair = false; // a report made by the repair itself must not start another repair

// Components the repair knows, in the order the description is searched.
struct ComponentTrigger {
    const char *word;
    const char *file;
};
// The words are lower case because they are looked up in the lower-cased description; an entry
// with a capital would never match.
constexpr std::array<ComponentTrigger, 5> kDescriptionComponents = {{
    {"cmcs21", "cmcs21.OCX"},
    {"richtx32", "RICHTX32.OCX"},
    {"tabctl32", "TABCTL32.OCX"},
    {"comctl32", "COMCTL32.OCX"},
    {"msinet", "MSINET.OCX"},
}};

std::string Lower(std::string_view s)
{
    std::string out(s);
    for (char &c : out)
        if (c >= 'A' && c <= 'Z')
            c = static_cast<char>(c - 'A' + 'a');
    return out;
}

bool Contains(std::string_view hay, std::string_view needle)
{
    return hay.find(needle) != std::string_view::npos;
}

// A known-failure message with the help address after it.
void ShowWithTail(const std::string &sentence)
{
    MsgBox(sentence + "\r\n\r\nFor more information visit " + kErrorHelpAddress, vbOKOnly, GameName);
}

// The report's time to the second, formatted once a second: a server sending
// a run of bad messages has each of them reported.
qint64 g_NowSecond = -1;
std::string g_NowText;

std::string Now()
{
    // The clock alone tells whether the second changed; the time zone is read
    // once (asking for the local time each entry read it again every time).
    const qint64 second = QDateTime::currentSecsSinceEpoch();
    // The stored second starts at -1, so the first call formats. It is updated after the text, so
    // a formatting that throws is tried again on the next call.
    if (second != g_NowSecond) {
        static const QTimeZone zone = QTimeZone::systemTimeZone();
        const QDateTime now = QDateTime::fromSecsSinceEpoch(second, zone);
        const QLocale locale = QLocale::system();
        g_NowText = (locale.toString(now.date(), QLocale::ShortFormat) + " " + now.time().toString("h:mm:ss AP"))
                        .toStdString();
        g_NowSecond = second;
    }
    return g_NowText;
}

[[noreturn]] void RepairFailed(const std::string &why)
{
    // g_InRepair is still set here. Without it, the text "Could not copy RICHTX32.OCX" would match
    // richtx32 in ReportError and call RegisterDll again, which could fail and report in turn.
    ReportError("modText", "RegisterDll", errPermission, why);
    MsgBox("DLL register failed, you do not have permission to register dlls. This program must be run "
           "as an Administrator.",
           vbOKOnly, kProgramTitle);
    EndProgram(1);
}

[[noreturn]] void MissingComponent(const std::string &file)
{
    MsgBox("You are missing " + file + ". This file can be downloaded from " + kComponentAddress + file,
           vbOKOnly, kProgramTitle);
    GameDestroy();
}

} // namespace

std::string ErrorEntry(std::string_view when, std::string_view module, std::string_view procedure,
                       int32_t number, std::string_view description)
{
    std::string e;
    e += "-------------------------------\r\n";
    e += std::string(when) + "\r\n";
    e += std::string("Build: ") + kClientVersion + " " + kClientRevision + " (Build Date: " + kClientBuildDate +
         ")\r\n";
    e += "File: " + std::string(module) + "\r\n";
    e += "Procedure: " + std::string(procedure) + "\r\n";
    e += "Error #" + std::to_string(number) + "\r\n";
    e += "Description: " + std::string(description) + "\r\n";
    e += "\r\n";
    return e;
}

void ReportError(std::string_view module, std::string_view procedure, int32_t number,
                 std::string_view description)
{
    try {
        const std::string low = Lower(description);
        if (number == errInvalidCall)
            return;
        if (Contains(description, "fmod")) {
            ShowWithTail("You are missing fmod.dll. This file should be in your folder.");
            GameDestroy();
        }
        // RegisterDll comes back when it had to create the component folder; the checks below then
        // still run and the entry is written. When it restarts or ends the program instead, this
        // report gets no entry.
        if (!g_InRepair && (number == errSocketInvalidArg || Contains(low, "mswinsck")))
            RegisterDll("MSWINSCK.OCX");
        if (number == errFileAccess) {
            ShowWithTail("You do not have access to write to the client location. This can happen if you are "
                         "attempting to run this program from a CD.");
            GameDestroy();
        }
        if (number == errOutOfMemory) {
            ShowWithTail("You do not have enough memory to run Ostravale. Try closing several programs to free "
                         "memory.");
            GameDestroy();
        }
        if (!g_InRepair && (number == errNoObject || procedure == "InitDirectX"))
            RegisterDll("dx7vb.dll");
        // Unlike the messages above, this one does not end the program: the entry is still written
        // and the caller goes on.
        if (procedure == "Main" && description == "Type mismatch")
            ShowWithTail("You are missing data required to run the client. Try redownloading this program.");
        for (const auto &c : kDescriptionComponents)
            if (!g_InRepair && Contains(low, c.word))
                RegisterDll(c.file);

        AppendToFile(AppFile("Errors.txt"), ErrorEntry(Now(), module, procedure, number, description));
    } catch (...) {
        // A failing report ends silently; the caller goes on.
    }
}

std::string RegisterTool()
{
    return GetSetting("RegisterTool");
}

std::string ComponentFolder()
{
    std::string folder = GetSetting("ComponentFolder");
    if (folder.empty())
        return AppFile("System32");
    // The folder is always one of the program folder's own.
    for (char c : folder)
        if (c == '/' || c == '\\')
            return AppFile("System32");
    // Neither name has a slash, so both pass the loop above, yet they mean the program folder
    // itself and its parent. A plain name such as Parts gives Parts inside the program folder.
    if (folder == "." || folder == "..")
        return AppFile("System32");
    return AppFile(folder);
}

void ReadRepairRestartFlag()
{
    g_RestartedForRepair = GetSetting("RepairRestart") == "1";
    // Set back at once, so the mark holds for a single start: a later ordinary start reads 0 and
    // may repair again.
    if (g_RestartedForRepair)
        PutSetting("RepairRestart", "0");
}

void RegisterDll(const std::string &file)
{
    g_InRepair = true;
    struct Done {
        ~Done() { g_InRepair = false; }
    } done;
    const std::string folder = ComponentFolder();
    const std::string source = AppFile(file);
    const bool inProgramFolder = FileExist(file);

    if (!IsFolder(folder)) {
        if (!MakeFolder(folder))
            RepairFailed("Could not create " + folder);
        if (!inProgramFolder)
            MissingComponent(file);
        if (!CopyFileOver(source, ResolvePath(folder + "/" + file)))
            RepairFailed("Could not copy " + file);
        return;
    }

    if (!inProgramFolder)
        MissingComponent(file);
    const std::string target = ResolvePath(folder + "/" + file);
    // The path is already complete, hence the raw look-up. A file that is already there is kept,
    // not overwritten.
    if (!FileExist(target, true) && !CopyFileOver(source, target))
        RepairFailed("Could not copy " + file);

    const std::string tool = RegisterTool();
    // A blank setting skips registration and goes on to the restart; with a tool, any result but 0
    // ends the program.
    if (!tool.empty() && RunProgram(tool, {target}, kRegisterTimeoutMs) != 0)
        RepairFailed("The registration tool failed for " + file);

    // The first repair finds false here and restarts, which stores 1; the new copy loads that as
    // true and, if it gets here for the same or another component, stops.
    if (g_RestartedForRepair) {
        // The restart did not help: say so instead of restarting again.
        MsgBox("The component " + file + " could not be repaired. Please reinstall the program.", vbOKOnly,
               kProgramTitle);
        GameDestroy();
    }
    RestartProgram();
}

bool RestartedThisRun()
{
    return g_RestartedForRepair;
}

void RestartProgram()
{
    // Stored before the copy starts, because the copy reads it; the other way round it could read
    // 0 and restart again and again.
    PutSetting("RepairRestart", "1");
    StartProgramCopy();
    GameDestroy();
}

} // namespace ov
