// The server-script editor's window: its menus and events, the code box's
// set-up, and its text as the program's bytes.
#include "admin/frm_editor.h"

#include "admin/script_colors.h"
#include "admin/script_find.h"
#include "admin/script_member_list.h"
#include "admin/script_settings.h"
#include "core/database.h"
#include "core/globals.h"
#include "core/guard.h"
#include "platform/msgbox.h"
#include "platform/ui/code_box.h"
#include "platform/ui/controls.h"
#include "platform/ui/form_slot.h"
#include "platform/ui/owned_window.h"
#include "platform/ui/window_utils.h"
#include "platform/win1252.h"

// Only QScintilla's numbers: its library is the code box module's.
#include <Qsci/qsciscintilla.h>

#include <QApplication>
#include <QClipboard>
#include <QCloseEvent>
#include <QMenuBar>

#include <stdexcept>
#include <utility>

namespace ov {
namespace {

// Script text enters the window as bytes, is held in the code box as UTF-8 and leaves through
// EditorText as bytes again. Form_Load prepares colours and the box before it puts the text in,
// while menu items and most editor events run their work under Guard with this name. Exit and the
// close box both go through CloseScriptEditor, which alone asks about unsaved edits.
constexpr const char *kForm = "frmEditor";

FormSlot<FrmEditor> g_Form;

// With the default empty sequence the item gets no shortcut, as for Copy, Cut, Paste and Delete.
QAction *MenuItem(QMenu *menu, const char *name, const char *caption, const QKeySequence &keys = {})
{
    QAction *a = menu->addAction(QString::fromLatin1(caption));
    a->setObjectName(QString::fromLatin1(name));
    if (!keys.isEmpty())
        a->setShortcut(keys);
    return a;
}

void OpenScriptHelp()
{
    const std::string address = ScriptHelpAddress();
    // Empty here means a setting that failed the address test, since an empty setting is replaced
    // by the built-in page. Stopping matters because ShellEx with "open" would otherwise be handed
    // whatever data.ini holds, such as a file path.
    if (address.empty()) {
        MsgBox("The script help address in data.ini (\"ScriptHelp\") is no http:// or https:// address.",
               vbExclamation, GameName);
        return;
    }
    ShellEx(address, 1, "", "", "open");
}

} // namespace

FrmEditor::FrmEditor()
{
    setObjectName(kForm);
    // Qt must not delete the window when it closes: g_Form decides how long it lives.
    setAttribute(Qt::WA_DeleteOnClose, false);
    std::string error;
    // A null result comes with its reason in error. The throw must stay ahead of the first use of
    // code_, and it keeps a window without an editor from being built.
    code_ = MakeCodeBox(this, error);
    if (!code_)
        throw std::runtime_error(error);
    RT = code_->Scintilla();
    QWidget *box = code_->Widget();
    box->setObjectName("RT");
    setCentralWidget(box);

    mnuFile = menuBar()->addMenu("File");
    mnuFile->setObjectName("mnuFile");
    mnuSave = MenuItem(mnuFile, "mnuSave", "Save", QKeySequence("Ctrl+S"));
    mnuFile->addSeparator();
    mnuExit = MenuItem(mnuFile, "mnuExit", "Exit");

    mnuEdit = menuBar()->addMenu("Edit");
    mnuEdit->setObjectName("mnuEdit");
    mnuUndo = MenuItem(mnuEdit, "mnuUndo", "Undo", QKeySequence("Ctrl+Z"));
    mnuRedo = MenuItem(mnuEdit, "mnuRedo", "Redo", QKeySequence("Ctrl+Y"));
    mnuEdit->addSeparator();
    mnuCopy = MenuItem(mnuEdit, "mnuCopy", "Copy");
    mnuCut = MenuItem(mnuEdit, "mnuCut", "Cut");
    mnuPaste = MenuItem(mnuEdit, "mnuPaste", "Paste");
    mnuDelete = MenuItem(mnuEdit, "mnuDelete", "Delete");
    mnuEdit->addSeparator();
    mnuFind = MenuItem(mnuEdit, "mnuFind", "Find", QKeySequence("Ctrl+F"));
    mnuFindNext = MenuItem(mnuEdit, "mnuFindNext", "Find Next", QKeySequence("F3"));
    mnuReplace = MenuItem(mnuEdit, "mnuReplace", "Replace", QKeySequence("Ctrl+H"));
    mnuGoLine = MenuItem(mnuEdit, "mnuGoLine", "Go To Line", QKeySequence("Ctrl+G"));
    mnuEdit->addSeparator();
    mnuSelAll = MenuItem(mnuEdit, "mnuSelAll", "Select All", QKeySequence("Ctrl+A"));
    mnuSelLine = MenuItem(mnuEdit, "mnuSelLine", "Select Current Line");

    mnuHelp = menuBar()->addMenu("Help");
    mnuHelp->setObjectName("mnuHelp");
    mnuSC = MenuItem(mnuHelp, "mnuSC", "Script Commands");

    // Each item runs its work under the one guard.
    const auto wire = [this](QAction *item, const char *name, std::function<void()> work) {
        // The lambda owns its copy of work but keeps name as a bare pointer, so callers must pass
        // a literal or other text that outlives the window. With this as the context object, the
        // connection ends with the form.
        connect(item, &QAction::triggered, this,
                [name, work = std::move(work)] { Guard(kForm, std::string(name) + "_Click", work); });
    };
    wire(mnuSave, "mnuSave", [] { SaveScriptEditor(); });
    wire(mnuExit, "mnuExit", [] { CloseScriptEditor(); });
    wire(mnuUndo, "mnuUndo", [this] { code_->Undo(); });
    wire(mnuRedo, "mnuRedo", [this] { code_->Redo(); });
    // The clipboard is emptied first, so its old content is gone even when there is nothing to
    // copy.
    wire(mnuCopy, "mnuCopy", [this] {
        QApplication::clipboard()->clear();
        code_->Copy();
    });
    wire(mnuCut, "mnuCut", [this] {
        QApplication::clipboard()->clear();
        // Copy has to come before the removal, which takes away the selection it reads.
        code_->Copy();
        code_->RemoveSelectedText();
    });
    wire(mnuPaste, "mnuPaste", [this] { code_->Paste(); });
    wire(mnuDelete, "mnuDelete", [this] { code_->RemoveSelectedText(); });
    wire(mnuFind, "mnuFind", [this] { FindText(*code_, false); });
    wire(mnuFindNext, "mnuFindNext", [this] { FindText(*code_, true); });
    wire(mnuReplace, "mnuReplace", [this] { ReplaceText(*code_); });
    wire(mnuGoLine, "mnuGoLine", [this] { GoToLine(*code_); });
    wire(mnuSelAll, "mnuSelAll", [this] { code_->SelectAll(); });
    wire(mnuSelLine, "mnuSelLine", [this] { SelectCurrentLine(*code_); });
    wire(mnuSC, "mnuSC", [] { OpenScriptHelp(); });

    // A right click in the editor opens the Edit menu where the mouse is.
    box->setContextMenuPolicy(Qt::CustomContextMenu);
    // The signal gives the point in the box's own coordinates, while popup wants screen
    // coordinates.
    connect(box, &QWidget::customContextMenuRequested, this,
            [this, box](const QPoint &at) { mnuEdit->popup(box->mapToGlobal(at)); });
    // The unsaved mark in the title follows the editor's modified state, so it can also vanish
    // when undo returns to the unmodified text.
    code_->OnModificationChanged([this](bool) { ShowTitle(); });
    code_->OnCursorMoved([this] { Guard(kForm, "RT_SelChange", [this] { DoHighLight(); }); });
    // The member list: "." typed opens it; Tab, Enter or a double click on an
    // entry chooses it, which replaces what was typed since the ".".
    code_->OnCharAdded([this](int ch) {
        if (ch == '.')
            Guard(kForm, "RT_KeyDown", [this] { ShowMemberList(); });
    });
    // The id tells which list the entry came from, and other lists are ignored. CompletionText
    // must be set before InsertCompletion, which takes the chosen entry from there.
    code_->OnUserListActivated([this](int id, const QString &entry) {
        if (id != kMemberList)
            return;
        Guard(kForm, "RT_CodeList", [this, &entry] {
            CompletionText = ToAnsi(entry);
            InsertCompletion();
        });
    });
}

// The order matters: colours are loaded before EditorSetVals paints them, and the box is set to
// UTF-8 there before SetEditorText appends UTF-8 bytes. The title comes after the text, when the
// modified state has been reset.
void FrmEditor::Form_Load()
{
    SaveDefaultEditorColors();
    LoadEditorColors();
    EditorSetVals();
    // Copied from the global once, so a later change of EditingScript does not alter which script
    // this window stands for.
    script_ = EditingScript;
    // A script file that gives no value opens as an empty text.
    SetEditorText(ReadScriptFile(script_).value_or(std::string()));
    setWindowIcon(ProgramIcon());
    ShowTitle();
    SetWidth(this, 12000, Scale::Twips);
    SetHeight(this, 9000, Scale::Twips);
    CentreWindow(this);
}

void FrmEditor::Form_Unload()
{
    RemoveScriptFiles();
}

void FrmEditor::EditorSetVals()
{
    code_->SetUtf8(true);
    code_->SetEolMode(QsciScintilla::EolWindows);
    // The lexer goes in before the colours are painted, because a QScintilla lexer brings styles
    // of its own that would otherwise replace them.
    SetBasicLexer(*code_);
    PaintEditorColors(*code_);
    if (EditorOption("Highlight") == 0)
        code_->SetCaretLineVisible(false);
    code_->SetMarginLineNumbers(0, EditorOption("linenumber") != 0);
    code_->SetMarginWidth(0, EditorOption("linenumber") != 0 ? QStringLiteral("00000") : QString());
    code_->SetMarginType(1, QsciScintilla::SymbolMarginColor);
    // The margin keeps its type either way; a width of 0 is what hides it.
    code_->SetMarginWidth(1, EditorOption("leftmargin") != 0 ? 12 : 0);
    code_->SetWhitespaceVisibility(EditorOption("whitespace") != 0 ? QsciScintilla::WsVisible
                                                                   : QsciScintilla::WsInvisible);
    // The editor scrolls by lines; "smoothscroll" has nothing to drive.
    code_->SetTabWidth(4);
    code_->SetAutoIndent(true);
    code_->SetBraceMatching(QsciScintilla::SloppyBraceMatch);
    DoHighLight();
}

// Only the value 1 shows the line; 0 or 2 hides it. The option is asked again at each caret move,
// so a changed value takes effect at the next one.
void FrmEditor::DoHighLight()
{
    code_->SetCaretLineVisible(EditorOption("Highlight") == 1);
}

std::string FrmEditor::EditorText() const
{
    return ToAnsi(EditorUnicodeText());
}

// The length passed is that of the UTF-8 form, not of bytes: an accented letter that is one byte
// in Windows-1252 can take two here. Passing a length also lets a NUL inside the text through.
// Clearing and appending are themselves undoable edits, so the undo buffer is emptied after them
// and the modified state is reset last.
void FrmEditor::SetEditorText(const std::string &bytes)
{
    const QByteArray utf8 = FromAnsi(bytes).toUtf8();
    code_->Send(QsciScintillaBase::SCI_CLEARALL);
    code_->Send(QsciScintillaBase::SCI_APPENDTEXT, static_cast<uintptr_t>(utf8.size()), utf8.constData());
    code_->Send(QsciScintillaBase::SCI_EMPTYUNDOBUFFER);
    code_->Send(QsciScintillaBase::SCI_GOTOPOS, 0);
    code_->SetModified(false);
}

bool FrmEditor::Unsaved() const
{
    return code_->IsModified();
}

QString FrmEditor::EditorUnicodeText() const
{
    // Read the buffer by its length: a NUL inside the text must not end it.
    const auto length = static_cast<qsizetype>(code_->Send(QsciScintillaBase::SCI_GETTEXTLENGTH));
    // Scintilla's pointer holds only until the document next changes; fromUtf8 copies the text at
    // once, so nothing may be put between the two.
    const auto *bytes = reinterpret_cast<const char *>(code_->Send(QsciScintillaBase::SCI_GETCHARACTERPOINTER));
    return QString::fromUtf8(bytes, length);
}

void FrmEditor::ShowTitle()
{
    // A modified script is marked, as editors mark a file not saved.
    setWindowTitle(FromAnsi(GameName + " (Script Editor)" + (Unsaved() ? "*" : "")));
}

void FrmEditor::closeEvent(QCloseEvent *e)
{
    // The close box asks before it throws edits away, as Exit does.
    bool closed = true;
    // closed starts as true, so a guarded call that ends without setting it does not keep the
    // window open. After a true answer the form has been unloaded, so only the event and this
    // local are used from here on.
    Guard(kForm, "Form_QueryUnload", [&closed] { closed = CloseScriptEditor(); });
    if (closed)
        e->accept();
    else
        e->ignore();
}

FrmEditor *frmEditor() { return g_Form.Get(); }
bool frmEditorLoaded() { return g_Form.Loaded(); }
void UnloadEditor() { g_Form.Unload(); }

bool CloseScriptEditor()
{
    // Asked before frmEditor(), which would otherwise make a window just to close it.
    if (!frmEditorLoaded())
        return true;
    FrmEditor *form = frmEditor();
    // The question appears only for unsaved edits, and any answer but Yes keeps the editor. The
    // form pointer must not be used after UnloadEditor.
    if (form->Unsaved() && MsgBox(CloseEditsPrompt(form->Script()), vbYesNo | vbQuestion, GameName) != vbYes)
        return false;
    UnloadEditor();
    return true;
}

// The test applies to the setting and the built-in page alike. A non-empty setting that fails it,
// such as "help.txt", gives an empty string and does not fall back to the built-in page.
std::string ScriptHelpAddress()
{
    const std::string setting = GetSetting("ScriptHelp");
    const std::string address = setting.empty() ? std::string(kDefaultScriptHelp) : setting;
    return IsWebAddress(address) ? address : std::string();
}

} // namespace ov
