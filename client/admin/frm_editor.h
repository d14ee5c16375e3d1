// The server-script editor: a code editor over one of the server's two
// scripts, with Basic colouring, the per-user colours and display options,
// and Save, which sends the text back under the code of the script it opened.
// It is not modal: the game goes on while it is open.
#pragma once

#include "admin/script_files.h"
#include "admin/script_member_list.h"

#include <QMainWindow>

#include <string>
#include <vector>

class QAction;
class QMenu;
class QsciScintilla;

namespace ov {

class CodeBox;

class FrmEditor : public QMainWindow {
    Q_OBJECT
public:
    FrmEditor();
    void Form_Load();
    void Form_Unload();

    // Sets up the editor from the colour slots and the display options.
    void EditorSetVals();
    // Highlights the caret's line when the option "Highlight" is 1.
    void DoHighLight();

    // The script this window opened; its save goes under this script's code.
    ScriptKind Script() const { return script_; }
    // The editor's whole text as bytes (a character without a byte becomes
    // "?"), and as typed.
    std::string EditorText() const;
    QString EditorUnicodeText() const;
    // A text put in as bytes: the undo history and the unsaved mark start afresh.
    void SetEditorText(const std::string &bytes);
    bool Unsaved() const;

    // The member list: the entry last chosen in it (empty when none), and the
    // caret's place in its line (in the editor's bytes) just after the "."
    // that opened it, where the text typed since then starts.
    std::string CompletionText;
    int CompletionColumn = 0;
    // Typing "." remembers the column and shows the member list at the caret.
    void ShowMemberList();
    // Replaces the text typed since the "." with the chosen entry, then
    // forgets the entry; nothing happens when none is chosen.
    void InsertCompletion();

    // The code box (its QScintilla widget for those that link QScintilla).
    QsciScintilla *RT;
    QMenu *mnuFile, *mnuEdit, *mnuHelp;
    QAction *mnuSave, *mnuExit;
    QAction *mnuUndo, *mnuRedo, *mnuCopy, *mnuCut, *mnuPaste, *mnuDelete;
    QAction *mnuFind, *mnuFindNext, *mnuReplace, *mnuGoLine, *mnuSelAll, *mnuSelLine;
    QAction *mnuSC;

protected:
    // The close box: as Exit.
    void closeEvent(QCloseEvent *e) override;

private:
    // The caption, marked while the script holds unsaved edits.
    void ShowTitle();

    CodeBox *code_ = nullptr;
    ScriptKind script_ = ScriptKind::Main;
};

FrmEditor *frmEditor();
bool frmEditorLoaded();
// Closes the editor without saving; its working copies go with it.
void UnloadEditor();
// Exit and the close box: asks before unsaved edits are thrown away (No keeps
// the editor open); true when the editor closed.
bool CloseScriptEditor();

// A script from the server: asks first when the open editor holds unsaved
// edits (No keeps them and drops the new text), then writes the working copy
// and shows a fresh editor on it. A copy that can not be written is told and
// logged; the open editor, if any, then stays as it was.
void OpenScriptEditor(ScriptKind kind, const std::string &text);

// Save: refuses, with a message, while not connected, a text the server's
// messages can not carry and a working copy that can not be written; the
// editor then stays open with the edits. Otherwise writes the working copy,
// sends the text under the open script's code and closes the editor. True when
// it was sent.
bool SaveScriptEditor();

// The address "Script Commands" opens: data.ini's "ScriptHelp", or the
// built-in page when that is empty.
std::string ScriptHelpAddress();

inline constexpr const char *kDefaultScriptHelp = "https://ostravale.example.org/help/scripting";

} // namespace ov
