// The server's two scripts while a staff member edits them: which one is
// open, its working copy in a folder of the user's own, and the rules for what
// may be sent back.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

class QString;

namespace ov {

enum class ScriptKind { Main, Settings };

// "Main.txt" or "Settings.txt".
const char *ScriptFileNameOf(ScriptKind kind);

// ---- Set by the script messages before they open the editor ----
extern std::string ScriptFileName;
extern ScriptKind EditingScript;

// The folder of the working copies: made under the system's temporary folder
// when there is none (readable by the user alone), and removed with the copies
// when the editor closes and when the program ends, whatever ends it (a
// signal too; a folder left by a killed run goes when the next one is made).
// Empty when it can not be made.
std::string ScriptFolder();
std::string ScriptFilePath(ScriptKind kind);

// Why a working copy was not written: the number it is logged with, what went
// wrong (without the path, for the log) and the path.
struct ScriptWriteFailure {
    int32_t number = 0;
    std::string reason;
    std::string path;
};

// The working folder removed behind the program's back (a temporary-folder
// cleaner), with the copies in it; the next write makes a new one.
std::optional<ScriptWriteFailure> LostScriptFolder();
// Writes the working copy: the text exactly as it came, without a line break
// added (into a new folder when the last one was removed).
std::optional<ScriptWriteFailure> WriteScriptFile(ScriptKind kind, std::string_view text);
std::optional<std::string> ReadScriptFile(ScriptKind kind);
// Removes both working copies and their folder.
void RemoveScriptFiles();

// The message for a working copy that was not written: what happened and what
// became of the text (`outcome`, one sentence).
std::string ScriptWriteMessage(ScriptKind kind, const ScriptWriteFailure &failure, std::string_view outcome);

// Why the text can not be saved to the server (empty when it can): a
// character the script's code page has no byte for, named with its place...
std::string ScriptCharacterRefusal(const QString &text);
// ...or the bytes that frame a message, which can not travel inside one.
std::string ScriptSaveRefusal(std::string_view text);

// The question asked before a script from the server replaces unsaved edits.
std::string ReplaceEditsPrompt(ScriptKind open, ScriptKind arriving);
// The question asked before Exit or the close box throw unsaved edits away.
std::string CloseEditsPrompt(ScriptKind open);

} // namespace ov
