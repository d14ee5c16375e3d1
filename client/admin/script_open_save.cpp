// Opening the script editor on a script from the server, and saving it back.
// A working copy that can not be written, a text the server can not take and
// a lost connection are each told to the user; none of them costs an edit.
#include "admin/frm_editor.h"

#include "core/error_report.h"
#include "core/globals.h"
#include "core/server_boxes.h"
#include "editors/editor_frame.h"
#include "net/connection.h"
#include "net/requests_staff.h"
#include "platform/msgbox.h"
#include "platform/ui/busy_cursor.h"
#include "platform/win1252.h"

namespace ov {
namespace {

constexpr const char *kForm = "frmEditor";

// Tells the user, and logs it (without the path: the log gets the reason).
void ReportWriteFailure(ScriptKind kind, const ScriptWriteFailure &failure, const char *procedure,
                        std::string_view outcome)
{
    ReportError(kForm, procedure, failure.number,
                std::string(ScriptFileNameOf(kind)) + ": " + failure.reason);
    MsgBox(ScriptWriteMessage(kind, failure, outcome), vbOKOnly | vbExclamation, GameName);
}

} // namespace

namespace {

// Puts the script into the editor, replacing what the editor holds now.
void ShowScriptInEditor(ScriptKind kind, const std::string &text)
{
    const bool replacing = frmEditorLoaded();
    // The copy is written while the open editor is still there: when it can
    // not be written, that editor stays as it was. Its unload takes the copies
    // with it, so the new one is written again after it.
    const char *outcome = replacing ? "The editor keeps the script it had open." : "The editor was not opened.";
    if (const auto failure = WriteScriptFile(kind, text)) {
        ReportWriteFailure(kind, *failure, "Form_Load", outcome);
        return;
    }
    if (replacing) {
        UnloadEditor();
        if (const auto failure = WriteScriptFile(kind, text)) {
            ReportWriteFailure(kind, *failure, "Form_Load", "The editor was not opened.");
            return;
        }
    }
    ScriptFileName = ScriptFileNameOf(kind);
    EditingScript = kind;
    // The window loads the code box's module and the whole script: that takes a while.
    const BusyCursor busy;
    frmEditor()->show();
}

} // namespace

void OpenScriptEditor(ScriptKind kind, const std::string &text)
{
    if (frmEditorLoaded() && frmEditor()->Unsaved()) {
        // The question may wait behind other boxes; the answer replaces
        // whatever the editor holds then.
        ServerMsgBox(ReplaceEditsPrompt(frmEditor()->Script(), kind), vbYesNo | vbQuestion, GameName,
                     [kind, text](int answer) {
                         if (answer == vbYes)
                             ShowScriptInEditor(kind, text);
                     });
        return;
    }
    ShowScriptInEditor(kind, text);
}

bool SaveScriptEditor()
{
    if (!frmEditorLoaded())
        return false;
    FrmEditor *form = frmEditor();
    if (!IsConnected()) {
        MsgBox(kNotConnectedSaveText, vbOKOnly | vbExclamation, GameName);
        return false;
    }
    const QString typed = form->EditorUnicodeText();
    std::string refusal = ScriptCharacterRefusal(typed);
    const std::string text = ToAnsi(typed);
    if (refusal.empty())
        refusal = ScriptSaveRefusal(text);
    if (!refusal.empty()) {
        MsgBox(refusal, vbOKOnly | vbExclamation, GameName);
        return false;
    }
    std::optional<ScriptWriteFailure> failure = LostScriptFolder();
    if (!failure)
        failure = WriteScriptFile(form->Script(), text);
    if (failure) {
        ReportWriteFailure(form->Script(), *failure, "mnuSave_Click",
                           "Nothing was sent; your changes are still in the editor. Save again to try once more.");
        return false;
    }
    SendSaveScript(form->Script() == ScriptKind::Settings, text);
    UnloadEditor();
    return true;
}

} // namespace ov
