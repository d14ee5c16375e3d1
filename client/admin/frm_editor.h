// The server-script editor: a code editor over one of the server's two
// scripts, with Basic colouring, the per-user colours and display options,
// and Save, which sends the text back under the code of the script it opened.
// It is not modal: the game goes on while it is open.
#pragma once

#include "admin/script_files.h"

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
    // The editor's whole text as bytes, and a text put in as bytes (the undo
    // history and the unsaved mark start afresh).
    std::string EditorText() const;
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
    void closeEvent(QCloseEvent *e) override;

private:
    CodeBox *code_ = nullptr;
    ScriptKind script_ = ScriptKind::Main;
};

FrmEditor *frmEditor();
bool frmEditorLoaded();
// Closes the editor without saving; its working copies go with it.
void UnloadEditor();

// A script from the server: asks first when the open editor holds unsaved
// edits (No keeps them and drops the new text), then writes the working copy
// and shows a fresh editor on it.
void OpenScriptEditor(ScriptKind kind, const std::string &text);

// Save: refuses a text the server's messages can not carry (with a message,
// the editor stays open); otherwise writes the working copy, sends the text
// under the open script's code and closes the editor. True when it was sent.
bool SaveScriptEditor();

// The address "Script Commands" opens: data.ini's "ScriptHelp", or the
// built-in page when that is empty.
std::string ScriptHelpAddress();

// The member list's entries for a script: each word of it (a letter, then
// letters, digits or "_", at least two characters) once, in the order the
// list keeps them (letter case aside).
std::vector<std::string> MemberListEntries(const std::string &script);
inline constexpr const char *kDefaultScriptHelp = "https://ostravale.example.org/help/scripting";

} // namespace ov
