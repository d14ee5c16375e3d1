// The server's two scripts while a staff member edits them: which one is
// open, its working copy in a folder of the user's own, and the rule for what
// may be sent back.
#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace ov {

enum class ScriptKind { Main, Settings };

// "Main.txt" or "Settings.txt".
const char *ScriptFileNameOf(ScriptKind kind);

// ---- Set by the script messages before they open the editor ----
extern std::string ScriptFileName;
extern ScriptKind EditingScript;

// The folder of the working copies: made on first use under the system's
// temporary folder, readable by the user alone, removed when the program ends.
// Empty when it can not be made.
std::string ScriptFolder();
std::string ScriptFilePath(ScriptKind kind);

// The working copy holds the text exactly as it came, without a line break
// added. A copy that can not be written is a numbered failure.
void WriteScriptFile(ScriptKind kind, std::string_view text);
std::optional<std::string> ReadScriptFile(ScriptKind kind);
// Removes both working copies, each when it exists.
void DeleteScriptFiles();

// Why the text can not be saved to the server (empty when it can): the bytes
// that frame a message can not travel inside one.
std::string ScriptSaveRefusal(std::string_view text);

// The question asked before a script from the server replaces unsaved edits.
std::string ReplaceEditsPrompt(ScriptKind open, ScriptKind arriving);

} // namespace ov
