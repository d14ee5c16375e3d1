// Working copies of the server scripts and the rules around saving them.
#include "admin/script_files.h"

#include "platform/files.h"
#include "platform/process.h"
#include "platform/win1252.h"

#include <QDir>
#include <QFileInfo>
#include <QString>
#include <QTemporaryDir>

#include <cstdio>

namespace ov {

// Keeps the working copies in one temporary folder per run, whose path is held in g_Folder.
// ScriptFolder makes it on first need, and the reading and writing functions reach it through that
// call. RemoveScriptFiles and LostScriptFolder empty g_Folder again, after which the next call
// makes a new folder. The clean-up registered for ending signals has to change together with
// g_Folder. The remaining functions only build texts for the caller to show; an empty refusal
// means that check found nothing against saving.
std::string ScriptFileName;
ScriptKind EditingScript = ScriptKind::Main;

namespace {

constexpr int32_t errDeviceIo = 57;
constexpr int32_t errPermission = 70;
constexpr int32_t errPathNotFound = 76;

constexpr const char *kFolderPrefix = "ovclient-scripts-";

// The folder of this run's working copies; empty while there is none.
std::string g_Folder;

const char *ScriptTitle(ScriptKind kind)
{
    return kind == ScriptKind::Main ? "main script" : "settings script";
}

// Folders of earlier runs that ended without removing theirs (killed, or lost
// power): each carries the number of the process that made it.
void RemoveAbandonedFolders(const QString &temp)
{
    const QDir dir(temp);
    for (const QFileInfo &entry :
         dir.entryInfoList({QString(kFolderPrefix) + "*-*"}, QDir::Dirs | QDir::NoDotAndDotDot | QDir::Hidden)) {
        // What follows the prefix is the process number, a dash and a random part:
        // "ovclient-scripts-4711-aB3xYz" leaves "4711-aB3xYz", whose first section is 4711.
        const QString rest = entry.fileName().mid(static_cast<int>(std::char_traits<char>::length(kFolderPrefix)));
        bool number = false;
        const qint64 pid = rest.section('-', 0, 0).toLongLong(&number);
        // A folder goes only when its name holds a number, this user owns it and its process has
        // ended, so a second client running now keeps its copies.
        if (number && entry.ownerId() == CurrentUserId() && pid != CurrentProcessId() && !ProcessRunning(pid))
            QDir(entry.absoluteFilePath()).removeRecursively();
    }
}

} // namespace

const char *ScriptFileNameOf(ScriptKind kind)
{
    return kind == ScriptKind::Main ? "Main.txt" : "Settings.txt";
}

std::string ScriptFolder()
{
    if (!g_Folder.empty())
        return g_Folder;
    // The static runs its initialiser once, so the exit step is added a single time even when
    // several folders are made during the run.
    static const bool removedAtExit = [] {
        AddExitStep(RemoveScriptFiles);
        return true;
    }();
    (void)removedAtExit;
    // A temporary folder that does not exist reads as empty: no folder then.
    const QString temp = QDir::tempPath();
    if (temp.isEmpty())
        return {};
    RemoveAbandonedFolders(temp);
    // A fresh folder of a random name, mode 0700: another user of the machine
    // can neither read the scripts nor put a file in their place.
    QTemporaryDir folder(temp + "/" + kFolderPrefix + QString::number(CurrentProcessId()) + "-XXXXXX");
    // g_Folder is still empty here, so a failed attempt is simply tried again at the next call.
    if (!folder.isValid())
        return {};
    // Without this the folder would be deleted when the local object goes out of scope at the
    // return.
    folder.setAutoRemove(false);
    g_Folder = folder.path().toStdString();
    // Both file paths are handed over now, before either file has been written.
    RemoveOnEndingSignal(g_Folder, {g_Folder + "/" + ScriptFileNameOf(ScriptKind::Main),
                                    g_Folder + "/" + ScriptFileNameOf(ScriptKind::Settings)});
    return g_Folder;
}

std::string ScriptFilePath(ScriptKind kind)
{
    // Asking for a path can itself make the folder, and so can ReadScriptFile, which comes through
    // here.
    const std::string folder = ScriptFolder();
    return folder.empty() ? std::string() : folder + "/" + ScriptFileNameOf(kind);
}

std::optional<ScriptWriteFailure> LostScriptFolder()
{
    // A folder that was never made, or was already removed by RemoveScriptFiles, does not count as
    // lost.
    if (g_Folder.empty() || IsFolder(g_Folder))
        return std::nullopt;
    // The report copies the path before g_Folder is cleared below.
    ScriptWriteFailure lost{errPathNotFound, "The working folder has been removed.", g_Folder};
    RemoveOnEndingSignal({}, {});
    g_Folder.clear();
    return lost;
}

std::optional<ScriptWriteFailure> WriteScriptFile(ScriptKind kind, std::string_view text)
{
    // The result is dropped on purpose: a lost folder is no failure here, and the call clears
    // g_Folder so that ScriptFolder makes a new one. SaveScriptEditor calls LostScriptFolder
    // itself beforehand because it does report the loss.
    LostScriptFolder();
    const std::string folder = ScriptFolder();
    if (folder.empty())
        return ScriptWriteFailure{errPathNotFound, "No working folder could be made in the temporary folder.",
                                  qEnvironmentVariable("TMPDIR", QDir::tempPath()).toStdString()};
    const std::string path = folder + "/" + ScriptFileNameOf(kind);
    if (WriteFileAtomic(path, text))
        return std::nullopt;
    // The cause is worked out after the failure: a folder without write permission gives 70,
    // anything else falls through to 57.
    if (!QFileInfo(QString::fromStdString(folder)).isWritable())
        return ScriptWriteFailure{errPermission, "The working folder can not be written to.", path};
    return ScriptWriteFailure{errDeviceIo, "The working copy could not be written; the disk may be full.", path};
}

std::optional<std::string> ReadScriptFile(ScriptKind kind)
{
    const std::string path = ScriptFilePath(kind);
    return path.empty() ? std::nullopt : ReadWholeFile(path);
}

void RemoveScriptFiles()
{
    // The exit step may run after the folder is already gone; then there is nothing to do.
    if (g_Folder.empty())
        return;
    RemoveOnEndingSignal({}, {});
    QDir(QString::fromStdString(g_Folder)).removeRecursively();
    g_Folder.clear();
}

std::string ScriptWriteMessage(ScriptKind kind, const ScriptWriteFailure &failure, std::string_view outcome)
{
    return std::string("The working copy of the ") + ScriptTitle(kind) + " could not be written:\n\n" +
           failure.path + "\n\n" + failure.reason + "\n\n" + std::string(outcome);
}

std::string ScriptCharacterRefusal(const QString &text)
{
    int line = 1;
    // Stops at the first character that does not fit, so the user is told of one at a time. Lines
    // count from 1 and only "\n" advances them.
    for (qsizetype i = 0; i < text.size(); ++i) {
        const char16_t ch = text[i].unicode();
        if (ch == u'\n')
            ++line;
        if (UnicodeToAnsi(ch) >= 0)
            continue;
        // Joins a surrogate pair into one code point, so D83D followed by DE00 is named U+1F600; a
        // lone surrogate is named by its own value.
        const char32_t code = QChar::isHighSurrogate(ch) && i + 1 < text.size() && text[i + 1].isLowSurrogate()
                                  ? QChar::surrogateToUcs4(ch, text[i + 1].unicode())
                                  : ch;
        char name[16];
        std::snprintf(name, sizeof name, "U+%04X", static_cast<unsigned>(code));
        return "The script can not be saved: the character " + std::string(name) + " on line " +
               std::to_string(line) +
               " has no place in the code page the server keeps its scripts in (Windows-1252). Replace it "
               "and save again.";
    }
    return {};
}

std::string ScriptSaveRefusal(std::string_view text)
{
    // Expects text already converted to Windows-1252, where these bytes are whole characters. Both
    // pass ScriptCharacterRefusal, so this second check is needed.
    if (text.find_first_of("\xED\xFF") == std::string_view::npos)
        return {};
    return "The script can not be saved: it holds the character \xED or \xFF (codes 237 and 255), which the "
           "server's messages can not carry. Remove it and save again.";
}

std::string ReplaceEditsPrompt(ScriptKind open, ScriptKind arriving)
{
    return std::string("The ") + ScriptTitle(open) + " holds changes that are not saved. The server has sent the " +
           ScriptTitle(arriving) + ".\n\nReplace the changes with it?";
}

std::string CloseEditsPrompt(ScriptKind open)
{
    return std::string("The ") + ScriptTitle(open) + " holds changes that are not saved.\n\nClose the editor and "
                                                     "throw them away?";
}

} // namespace ov
