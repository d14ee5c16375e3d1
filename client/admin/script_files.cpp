// Working copies of the server scripts and the rules around saving them.
#include "admin/script_files.h"

#include "platform/failure.h"
#include "platform/files.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <memory>

namespace ov {

std::string ScriptFileName;
ScriptKind EditingScript = ScriptKind::Main;

namespace {

constexpr int32_t errPathNotFound = 76;
constexpr int32_t errFileAccess = 75;

const char *ScriptTitle(ScriptKind kind)
{
    return kind == ScriptKind::Main ? "main script" : "settings script";
}

} // namespace

const char *ScriptFileNameOf(ScriptKind kind)
{
    return kind == ScriptKind::Main ? "Main.txt" : "Settings.txt";
}

std::string ScriptFolder()
{
    // A fresh folder of a random name, mode 0700: another user of the machine
    // can neither read the scripts nor put a file in their place.
    static std::unique_ptr<QTemporaryDir> folder;
    if (!folder || !folder->isValid())
        folder = std::make_unique<QTemporaryDir>(QDir::tempPath() + "/ovclient-scripts-XXXXXX");
    return folder->isValid() ? folder->path().toStdString() : std::string();
}

std::string ScriptFilePath(ScriptKind kind)
{
    const std::string folder = ScriptFolder();
    return folder.empty() ? std::string() : folder + "/" + ScriptFileNameOf(kind);
}

void WriteScriptFile(ScriptKind kind, std::string_view text)
{
    const std::string path = ScriptFilePath(kind);
    if (path.empty())
        throw NumberedFailure(errPathNotFound, "Path not found");
    if (!WriteFileAtomic(path, text))
        throw NumberedFailure(errFileAccess, "Path/File access error");
}

std::optional<std::string> ReadScriptFile(ScriptKind kind)
{
    const std::string path = ScriptFilePath(kind);
    return path.empty() ? std::nullopt : ReadWholeFile(path);
}

void DeleteScriptFiles()
{
    for (ScriptKind kind : {ScriptKind::Main, ScriptKind::Settings}) {
        const std::string path = ScriptFilePath(kind);
        if (!path.empty() && IsPlainFile(path))
            QFile::remove(QString::fromStdString(path));
    }
}

std::string ScriptSaveRefusal(std::string_view text)
{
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

} // namespace ov
