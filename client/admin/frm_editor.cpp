// The server-script editor's window: its menus, the code editor's set-up,
// opening a script from the server and saving it back.
#include "admin/frm_editor.h"

#include "admin/script_settings.h"
#include "core/database.h"
#include "core/globals.h"
#include "core/guard.h"
#include "gameplay/frm_ov.h"
#include "net/requests_staff.h"
#include "platform/input_box.h"
#include "platform/msgbox.h"
#include "platform/numbers.h"
#include "platform/text.h"
#include "platform/ui/code_box.h"
#include "platform/ui/controls.h"
#include "platform/ui/form_slot.h"
#include "platform/ui/window_utils.h"
#include "platform/win1252.h"

// Only QScintilla's numbers: its library is the code box module's.
#include <Qsci/qsciscintilla.h>

#include <QApplication>
#include <QClipboard>
#include <QCloseEvent>
#include <QMenuBar>

#include <algorithm>
#include <optional>
#include <set>
#include <stdexcept>
#include <utility>
#include <vector>

namespace ov {
namespace {

constexpr const char *kForm = "frmEditor";

FormSlot<FrmEditor> g_Form;

// The styles of the editor's Basic colouring.
enum BasicStyle : int {
    sDefault = 0, sComment = 1, sNumber = 2, sKeyword = 3, sString = 4, sPreprocessor = 5, sOperator = 6,
    sIdentifier = 7, sDate = 8, sStringEol = 9, sKeyword2 = 10, sKeyword3 = 11, sKeyword4 = 12, sConstant = 13,
    sAsm = 14, sLabel = 15, sError = 16, sHexNumber = 17, sBinNumber = 18,
};
constexpr int kLexerBasic = 8;
constexpr int kMemberList = 1; // the id of the member list among the editor's lists

constexpr const char *kBasicKeywords =
    "and as boolean byref byte byval call case const dim do double each else elseif end exit false for function "
    "global goto if in integer is long loop mod next not nothing or private public redim rem resume return select "
    "set single step string sub then to true until variant wend while with xor";

// What each of the editor's colour indices 0 to 30 paints. An even index of a
// pair is a foreground, the odd one its background.
enum class Paint { StyleFore, StyleBack, SymbolMargin, SelectionFore, SelectionBack, FoldMargin, FoldMarginHi, CaretLine };
struct ColorIndex {
    Paint paint;
    std::vector<int> styles;
};
const std::array<ColorIndex, 31> &ColorIndices()
{
    static const std::array<ColorIndex, 31> table = {{
        {Paint::StyleBack, {QsciScintillaBase::STYLE_DEFAULT}},                       // 0 the paper
        {Paint::SymbolMargin, {}},                                                    // 1 left margin
        {Paint::StyleFore, {QsciScintillaBase::STYLE_BRACELIGHT}},                    // 2 matching brace
        {Paint::StyleBack, {QsciScintillaBase::STYLE_BRACELIGHT}},                    // 3
        {Paint::StyleFore, {sDefault, sIdentifier, sLabel, sAsm}},                    // 4 text
        {Paint::StyleBack, {sDefault, sIdentifier, sLabel, sAsm}},                    // 5
        {Paint::StyleFore, {sOperator}},                                              // 6 operators
        {Paint::StyleBack, {sOperator}},                                              // 7
        {Paint::StyleFore, {sKeyword}},                                               // 8 keywords
        {Paint::StyleBack, {sKeyword}},                                               // 9
        {Paint::StyleFore, {sNumber, sHexNumber, sBinNumber}},                        // 10 numbers
        {Paint::StyleBack, {sNumber, sHexNumber, sBinNumber}},                        // 11
        {Paint::StyleFore, {sKeyword2}},                                              // 12 second keyword list
        {Paint::StyleBack, {sKeyword2}},                                              // 13
        {Paint::StyleFore, {sComment}},                                               // 14 comments
        {Paint::StyleBack, {sComment}},                                               // 15
        {Paint::StyleFore, {sDate, sConstant}},                                       // 16 dates and constants
        {Paint::StyleBack, {sDate, sConstant}},                                       // 17
        {Paint::StyleFore, {QsciScintillaBase::STYLE_LINENUMBER}},                    // 18 line numbers
        {Paint::StyleBack, {QsciScintillaBase::STYLE_LINENUMBER}},                    // 19
        {Paint::StyleFore, {sStringEol, sError, QsciScintillaBase::STYLE_BRACEBAD}},  // 20 faults
        {Paint::StyleBack, {sStringEol, sError, QsciScintillaBase::STYLE_BRACEBAD}},  // 21
        {Paint::StyleFore, {sString}},                                                // 22 strings
        {Paint::StyleBack, {sString}},                                                // 23
        {Paint::StyleFore, {sKeyword3, sKeyword4, sPreprocessor}},                    // 24 further keywords
        {Paint::StyleBack, {sKeyword3, sKeyword4, sPreprocessor}},                    // 25
        {Paint::SelectionFore, {}},                                                   // 26 selection
        {Paint::SelectionBack, {}},                                                   // 27
        {Paint::FoldMargin, {}},                                                      // 28 fold margin
        {Paint::FoldMarginHi, {}},                                                    // 29
        {Paint::CaretLine, {}},                                                       // 30 highlighted line
    }};
    return table;
}

// The order the colour indices are set in.
constexpr std::array<int, 31> kColorOrder = {2,  3,  15, 14, 28, 29, 30, 8,  9,  1,  26, 27, 6,  7,  10, 11,
                                             12, 13, 16, 17, 22, 23, 20, 21, 24, 25, 18, 19, 4,  5,  0};

// A colour as red + 256 * green + 65536 * blue.
QColor WindowsColor(int32_t v)
{
    return QColor(v & 0xFF, (v >> 8) & 0xFF, (v >> 16) & 0xFF);
}

// The colour the slots give an index, if any.
std::optional<QColor> SlotColor(int index)
{
    for (int s = 0; s < kEditorColorSlots; ++s) {
        if (kEditorColorTargets[s].b == index)
            return WindowsColor(EditorColors[s].B);
        if (kEditorColorTargets[s].a == index)
            return WindowsColor(EditorColors[s].A);
    }
    return std::nullopt;
}

void SetColorIndex(CodeBox *rt, int index, const QColor &c)
{
    const ColorIndex &ci = ColorIndices()[index];
    switch (ci.paint) {
    case Paint::StyleFore:
    case Paint::StyleBack:
        for (int style : ci.styles)
            rt->Send(ci.paint == Paint::StyleFore ? QsciScintillaBase::SCI_STYLESETFORE
                                                           : QsciScintillaBase::SCI_STYLESETBACK,
                     static_cast<uintptr_t>(style), c);
        break;
    case Paint::SymbolMargin: rt->SetMarginBackgroundColor(1, c); break;
    case Paint::SelectionFore: rt->SetSelectionForegroundColor(c); break;
    case Paint::SelectionBack: rt->SetSelectionBackgroundColor(c); break;
    case Paint::FoldMargin: rt->Send(QsciScintillaBase::SCI_SETFOLDMARGINCOLOUR, 1, c); break;
    case Paint::FoldMarginHi: rt->Send(QsciScintillaBase::SCI_SETFOLDMARGINHICOLOUR, 1, c); break;
    case Paint::CaretLine: rt->SetCaretLineBackgroundColor(c); break;
    }
}

QAction *MenuItem(QMenu *menu, const char *name, const char *caption, const QKeySequence &keys = {})
{
    QAction *a = menu->addAction(QString::fromLatin1(caption));
    a->setObjectName(QString::fromLatin1(name));
    if (!keys.isEmpty())
        a->setShortcut(keys);
    return a;
}

// ---- The Edit menu's commands ----
void FindText(CodeBox *rt, bool next)
{
    static std::string lastFind;
    if (next && !lastFind.empty() && rt->FindNext())
        return;
    if (!next || lastFind.empty()) {
        const std::optional<std::string> what = InputBox("Find what:", "Find", lastFind);
        if (!what || what->empty())
            return;
        lastFind = *what;
    }
    if (!rt->FindFirst(FromAnsi(lastFind), false, false, false, true))
        MsgBox("The text was not found.", vbInformation, "Find");
}

void ReplaceText(CodeBox *rt)
{
    const std::optional<std::string> what = InputBox("Find what:", "Replace", "");
    if (!what || what->empty())
        return;
    const std::optional<std::string> with = InputBox("Replace with:", "Replace", "");
    if (!with)
        return;
    int replaced = 0;
    rt->BeginUndoAction();
    bool found = rt->FindFirst(FromAnsi(*what), false, false, false, false, true, 0, 0);
    while (found) {
        rt->Replace(FromAnsi(*with));
        ++replaced;
        found = rt->FindNext();
    }
    rt->EndUndoAction();
    MsgBox(std::to_string(replaced) + " replaced.", vbInformation, "Replace");
}

void GoToLine(CodeBox *rt)
{
    const std::optional<std::string> line = InputBox("Line number:", "Go To Line", "");
    if (!line)
        return;
    const std::optional<int32_t> n = StrictTo<int32_t>(*line);
    if (!n || *n < 1 || *n > rt->Lines())
        return;
    rt->SetCursorPosition(*n - 1, 0);
    rt->EnsureLineVisible(*n - 1);
}

void SelectCurrentLine(CodeBox *rt)
{
    int line = 0, index = 0;
    rt->GetCursorPosition(&line, &index);
    if (line + 1 < rt->Lines())
        rt->SetSelection(line, 0, line + 1, 0);
    else
        rt->SetSelection(line, 0, line, rt->Text(line).size());
}

void OpenScriptHelp()
{
    const std::string address = ScriptHelpAddress();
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
    setAttribute(Qt::WA_DeleteOnClose, false);
    std::string error;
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
        connect(item, &QAction::triggered, this,
                [name, work = std::move(work)] { Guard(kForm, std::string(name) + "_Click", work); });
    };
    wire(mnuSave, "mnuSave", [] { SaveScriptEditor(); });
    wire(mnuExit, "mnuExit", [] { UnloadEditor(); });
    wire(mnuUndo, "mnuUndo", [this] { code_->Undo(); });
    wire(mnuRedo, "mnuRedo", [this] { code_->Redo(); });
    wire(mnuCopy, "mnuCopy", [this] {
        QApplication::clipboard()->clear();
        code_->Copy();
    });
    wire(mnuCut, "mnuCut", [this] {
        QApplication::clipboard()->clear();
        code_->Copy();
        code_->RemoveSelectedText();
    });
    wire(mnuPaste, "mnuPaste", [this] { code_->Paste(); });
    wire(mnuDelete, "mnuDelete", [this] { code_->RemoveSelectedText(); });
    wire(mnuFind, "mnuFind", [this] { FindText(code_, false); });
    wire(mnuFindNext, "mnuFindNext", [this] { FindText(code_, true); });
    wire(mnuReplace, "mnuReplace", [this] { ReplaceText(code_); });
    wire(mnuGoLine, "mnuGoLine", [this] { GoToLine(code_); });
    wire(mnuSelAll, "mnuSelAll", [this] { code_->SelectAll(); });
    wire(mnuSelLine, "mnuSelLine", [this] { SelectCurrentLine(code_); });
    wire(mnuSC, "mnuSC", [] { OpenScriptHelp(); });

    // A right click in the editor opens the Edit menu where the mouse is.
    box->setContextMenuPolicy(Qt::CustomContextMenu);
    connect(box, &QWidget::customContextMenuRequested, this,
            [this, box](const QPoint &at) { mnuEdit->popup(box->mapToGlobal(at)); });
    code_->OnCursorMoved([this] { Guard(kForm, "RT_SelChange", [this] { DoHighLight(); }); });
    // The member list: "." typed opens it; Tab, Enter or a double click on an
    // entry chooses it, which replaces what was typed since the ".".
    code_->OnCharAdded([this](int ch) {
        if (ch == '.')
            Guard(kForm, "RT_KeyDown", [this] { ShowMemberList(); });
    });
    code_->OnUserListActivated([this](int id, const QString &entry) {
        if (id != kMemberList)
            return;
        Guard(kForm, "RT_CodeList", [this, &entry] {
            CompletionText = ToAnsi(entry);
            InsertCompletion();
        });
    });
}

void FrmEditor::Form_Load()
{
    SaveDefaultEditorColors();
    LoadEditorColors();
    EditorSetVals();
    script_ = EditingScript;
    SetEditorText(ReadScriptFile(script_).value_or(std::string()));
    setWindowIcon(frmOV()->windowIcon());
    setWindowTitle(FromAnsi(GameName + " (Script Editor)"));
    SetWidth(this, 12000, Scale::Twips);
    SetHeight(this, 9000, Scale::Twips);
    CenterOnScreen(this);
}

void FrmEditor::Form_Unload()
{
    DeleteScriptFiles();
}

void FrmEditor::EditorSetVals()
{
    code_->SetUtf8(true);
    code_->SetEolMode(QsciScintilla::EolWindows);
    code_->Send(QsciScintillaBase::SCI_SETLEXER, kLexerBasic);
    code_->Send(QsciScintillaBase::SCI_SETKEYWORDS, 0, kBasicKeywords);
    for (int index : kColorOrder)
        if (const std::optional<QColor> c = SlotColor(index))
            SetColorIndex(code_, index, *c);
    if (EditorOption("Highlight") == 0)
        code_->SetCaretLineVisible(false);
    code_->SetMarginLineNumbers(0, EditorOption("linenumber") != 0);
    code_->SetMarginWidth(0, EditorOption("linenumber") != 0 ? QStringLiteral("00000") : QString());
    code_->SetMarginType(1, QsciScintilla::SymbolMarginColor);
    code_->SetMarginWidth(1, EditorOption("leftmargin") != 0 ? 12 : 0);
    code_->SetWhitespaceVisibility(EditorOption("whitespace") != 0 ? QsciScintilla::WsVisible
                                                                   : QsciScintilla::WsInvisible);
    // The editor scrolls by lines; "smoothscroll" has nothing to drive.
    code_->SetTabWidth(4);
    code_->SetAutoIndent(true);
    code_->SetBraceMatching(QsciScintilla::SloppyBraceMatch);
    DoHighLight();
}

void FrmEditor::DoHighLight()
{
    code_->SetCaretLineVisible(EditorOption("Highlight") == 1);
}

std::string FrmEditor::EditorText() const
{
    // Read the buffer by its length: a NUL inside the text must not end it.
    const auto length = static_cast<qsizetype>(code_->Send(QsciScintillaBase::SCI_GETTEXTLENGTH));
    const auto *bytes = reinterpret_cast<const char *>(code_->Send(QsciScintillaBase::SCI_GETCHARACTERPOINTER));
    return ToAnsi(QString::fromUtf8(bytes, length));
}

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

void FrmEditor::ShowMemberList()
{
    const long caret = code_->Send(QsciScintillaBase::SCI_GETSELECTIONEND);
    const long line = code_->Send(QsciScintillaBase::SCI_LINEFROMPOSITION, static_cast<uintptr_t>(caret));
    CompletionColumn =
        static_cast<int>(caret - code_->Send(QsciScintillaBase::SCI_POSITIONFROMLINE, static_cast<uintptr_t>(line)));
    QStringList entries;
    for (const std::string &word : MemberListEntries(EditorText()))
        entries << FromAnsi(word);
    if (entries.isEmpty())
        return;
    // The entries are sorted without regard to case, and typing finds them so.
    code_->Send(QsciScintillaBase::SCI_AUTOCSETIGNORECASE, 1);
    code_->ShowUserList(kMemberList, entries);
}

void FrmEditor::InsertCompletion()
{
    if (CompletionText.empty())
        return;
    const long end = code_->Send(QsciScintillaBase::SCI_GETSELECTIONEND);
    const long line = code_->Send(QsciScintillaBase::SCI_LINEFROMPOSITION, static_cast<uintptr_t>(end));
    const long lineStart = code_->Send(QsciScintillaBase::SCI_POSITIONFROMLINE, static_cast<uintptr_t>(line));
    // A caret moved before the remembered column replaces nothing.
    const long start = std::clamp(lineStart + CompletionColumn, lineStart, end);
    code_->Send(QsciScintillaBase::SCI_SETSEL, static_cast<uintptr_t>(start), end);
    code_->ReplaceSelectedText(FromAnsi(CompletionText));
    CompletionText.clear();
}

void FrmEditor::closeEvent(QCloseEvent *e)
{
    // The close box discards the edits, as Exit does.
    e->accept();
    Guard(kForm, "Form_Unload", [] { UnloadEditor(); });
}

FrmEditor *frmEditor() { return g_Form.Get(); }
bool frmEditorLoaded() { return g_Form.Loaded(); }
void UnloadEditor() { g_Form.Unload(); }

namespace {

void ShowScriptInEditor(ScriptKind kind, const std::string &text)
{
    if (frmEditorLoaded())
        UnloadEditor();
    ScriptFileName = ScriptFileNameOf(kind);
    EditingScript = kind;
    WriteScriptFile(kind, text);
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
                             Guard(kForm, "OpenScriptEditor", [&] { ShowScriptInEditor(kind, text); });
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
    const std::string text = form->EditorText();
    const std::string refusal = ScriptSaveRefusal(text);
    if (!refusal.empty()) {
        MsgBox(refusal, vbExclamation, GameName);
        return false;
    }
    WriteScriptFile(form->Script(), text);
    SendSaveScript(form->Script() == ScriptKind::Settings, text);
    UnloadEditor();
    return true;
}

std::vector<std::string> MemberListEntries(const std::string &script)
{
    const auto letter = [](char c) { return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z'); };
    const auto wordChar = [&](char c) { return letter(c) || (c >= '0' && c <= '9') || c == '_'; };
    std::set<std::string> words;
    for (size_t i = 0; i < script.size();) {
        if (!wordChar(script[i])) {
            ++i;
            continue;
        }
        size_t j = i;
        while (j < script.size() && wordChar(script[j]))
            ++j;
        if (letter(script[i]) && j - i >= 2)
            words.insert(script.substr(i, j - i));
        i = j;
    }
    // Sorted as the list searches them: by their lower-case form, then as written.
    std::vector<std::pair<std::string, std::string>> keyed;
    keyed.reserve(words.size());
    for (const std::string &w : words)
        keyed.emplace_back(LowerAscii(w), w);
    std::sort(keyed.begin(), keyed.end());
    std::vector<std::string> entries;
    entries.reserve(keyed.size());
    for (auto &k : keyed)
        entries.push_back(std::move(k.second));
    return entries;
}

std::string ScriptHelpAddress()
{
    const std::string setting = GetSetting("ScriptHelp");
    const std::string address = setting.empty() ? std::string(kDefaultScriptHelp) : setting;
    return IsWebAddress(address) ? address : std::string();
}

} // namespace ov
