// The script editor's code box: a QScintilla editor that lives in a module of
// its own (ovcodebox.so beside the program). QScintilla and Qt's printing module
// under it are a tenth of an empty Qt program's start, and most players never
// open the editor, so the module is loaded when the first box is made.
#pragma once

#include <QColor>
#include <QString>
#include <QStringList>

#include <cstdint>
#include <functional>
#include <string>

class QWidget;
class QsciScintilla;

namespace ov {

// The calls the editor makes on its box, named after QScintilla's own; the
// numbers of modes and margin types are QsciScintilla's enumerations.
class CodeBox {
public:
    virtual ~CodeBox() = default;

    virtual QWidget *Widget() = 0;
    virtual QsciScintilla *Scintilla() = 0;

    // Scintilla's message interface.
    virtual intptr_t Send(unsigned int message, uintptr_t wParam = 0, intptr_t lParam = 0) = 0;
    virtual intptr_t Send(unsigned int message, uintptr_t wParam, const char *lParam) = 0;
    virtual intptr_t Send(unsigned int message, uintptr_t wParam, const QColor &colour) = 0;

    virtual QString Text() const = 0;
    virtual QString Text(int line) const = 0;
    virtual int Lines() const = 0;
    virtual bool IsModified() const = 0;
    virtual void SetModified(bool modified) = 0;

    virtual void Undo() = 0;
    virtual void Redo() = 0;
    virtual void Copy() = 0;
    virtual void Paste() = 0;
    virtual void RemoveSelectedText() = 0;
    virtual void ReplaceSelectedText(const QString &text) = 0;
    virtual void SelectAll() = 0;
    virtual void BeginUndoAction() = 0;
    virtual void EndUndoAction() = 0;

    virtual bool FindFirst(const QString &expression, bool regularExpression, bool caseSensitive, bool wholeWord,
                           bool wrap, bool forward = true, int line = -1, int index = -1) = 0;
    virtual bool FindNext() = 0;
    virtual void Replace(const QString &with) = 0;

    virtual void GetCursorPosition(int *line, int *index) const = 0;
    virtual void SetCursorPosition(int line, int index) = 0;
    virtual void EnsureLineVisible(int line) = 0;
    virtual void SetSelection(int lineFrom, int indexFrom, int lineTo, int indexTo) = 0;

    virtual void SetUtf8(bool on) = 0;
    virtual void SetEolMode(int mode) = 0;
    virtual void SetTabWidth(int width) = 0;
    virtual void SetAutoIndent(bool on) = 0;
    virtual void SetBraceMatching(int mode) = 0;
    virtual void SetWhitespaceVisibility(int mode) = 0;
    virtual void SetCaretLineVisible(bool on) = 0;
    virtual void SetCaretLineBackgroundColor(const QColor &colour) = 0;
    virtual void SetSelectionForegroundColor(const QColor &colour) = 0;
    virtual void SetSelectionBackgroundColor(const QColor &colour) = 0;
    virtual void SetMarginType(int margin, int type) = 0;
    virtual void SetMarginWidth(int margin, int pixels) = 0;
    virtual void SetMarginWidth(int margin, const QString &sample) = 0;
    virtual void SetMarginLineNumbers(int margin, bool on) = 0;
    virtual void SetMarginBackgroundColor(int margin, const QColor &colour) = 0;

    // A list of entries at the caret; choosing one reports the list's id and the entry.
    virtual void ShowUserList(int id, const QStringList &entries) = 0;

    // Called whenever the caret moves.
    virtual void OnCursorMoved(std::function<void()> handler) = 0;
    // Called with each character typed into the text.
    virtual void OnCharAdded(std::function<void(int character)> handler) = 0;
    virtual void OnUserListActivated(std::function<void(int id, const QString &entry)> handler) = 0;
    // Called when the text becomes modified, or unmodified again (undone, or marked so).
    virtual void OnModificationChanged(std::function<void(bool modified)> handler) = 0;
};

// A new box in the parent, the module loaded on the first call; nullptr with
// the reason when the module can not be loaded.
CodeBox *MakeCodeBox(QWidget *parent, std::string &error);

// The box a widget is, or nullptr.
CodeBox *CodeBoxOf(QWidget *widget);

// The module's file when it does not lie beside the program (a test program of
// the build); set before the first box is made.
void SetCodeBoxModule(const std::string &path);

} // namespace ov
