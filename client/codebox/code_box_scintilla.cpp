// The code box module (ovcodebox.so): the script editor's QScintilla box behind
// the calls of platform/ui/code_box.h. Only this module links QScintilla.
#include "platform/ui/code_box.h"

#include <Qsci/qsciscintilla.h>

namespace {

// One object serves as both the Qt editor widget and the ov::CodeBox that the program calls, so
// callers can work without QScintilla's own types. Calls go inward almost unchanged to the
// QsciScintilla base, with plain ints cast to its enums on the way. Events come outward through
// the On... methods, which wrap a std::function in a Qt connection that has the box as its context
// and so ends with it. The box is made by ovMakeCodeBox at the end.
class ScintillaBox final : public QsciScintilla, public ov::CodeBox {
public:
    explicit ScintillaBox(QWidget *parent) : QsciScintilla(parent) {}

    QWidget *Widget() override { return this; }
    QsciScintilla *Scintilla() override { return this; }

    intptr_t Send(unsigned int message, uintptr_t wParam, intptr_t lParam) override
    {
        // The casts pick the overload with two integer arguments. Where long has 32 bits, a wider
        // value or a pointer passed this way loses its upper half.
        return SendScintilla(message, static_cast<unsigned long>(wParam), static_cast<long>(lParam));
    }
    intptr_t Send(unsigned int message, uintptr_t wParam, const char *lParam) override
    {
        return SendScintilla(message, wParam, lParam);
    }
    intptr_t Send(unsigned int message, uintptr_t wParam, const QColor &colour) override
    {
        // QScintilla packs the colour with red in the lowest byte: red 255, green 128, blue 0 is
        // sent as 128 * 256 + 255 = 33023.
        return SendScintilla(message, static_cast<unsigned long>(wParam), colour);
    }

    QString Text() const override { return text(); }
    // Lines count from 0; the text includes the line's own end characters, and a line that does
    // not exist gives an empty string.
    QString Text(int line) const override { return text(line); }
    int Lines() const override { return lines(); }
    bool IsModified() const override { return isModified(); }
    void SetModified(bool modified) override { setModified(modified); }

    void Undo() override { undo(); }
    void Redo() override { redo(); }
    void Copy() override { copy(); }
    void Paste() override { paste(); }
    void RemoveSelectedText() override { removeSelectedText(); }
    void ReplaceSelectedText(const QString &text) override { replaceSelectedText(text); }
    void SelectAll() override { selectAll(); }
    // Edits up to the matching EndUndoAction are undone as one step, so the two calls must be
    // paired.
    void BeginUndoAction() override { beginUndoAction(); }
    void EndUndoAction() override { endUndoAction(); }

    bool FindFirst(const QString &expression, bool regularExpression, bool caseSensitive, bool wholeWord, bool wrap,
                   bool forward, int line, int index) override
    {
        // A line or index of -1 starts at the cursor. A hit becomes the selection, and the search
        // is remembered: FindNext and Replace depend on it.
        return findFirst(expression, regularExpression, caseSensitive, wholeWord, wrap, forward, line, index);
    }
    bool FindNext() override { return findNext(); }
    void Replace(const QString &with) override { replace(with); }

    // Both count from 0, and the index is in characters, not in the byte positions that Send works
    // with; the two differ after a non-ASCII letter in UTF-8.
    void GetCursorPosition(int *line, int *index) const override { getCursorPosition(line, index); }
    void SetCursorPosition(int line, int index) override { setCursorPosition(line, index); }
    void EnsureLineVisible(int line) override { ensureLineVisible(line); }
    void SetSelection(int lineFrom, int indexFrom, int lineTo, int indexTo) override
    {
        setSelection(lineFrom, indexFrom, lineTo, indexTo);
    }

    void SetUtf8(bool on) override { setUtf8(on); }
    // The cast is unchecked, so the number must be one of QScintilla's own: 0 for CR LF, 1 for CR,
    // 2 for LF.
    void SetEolMode(int mode) override { setEolMode(static_cast<EolMode>(mode)); }
    void SetTabWidth(int width) override { setTabWidth(width); }
    void SetAutoIndent(bool on) override { setAutoIndent(on); }
    void SetBraceMatching(int mode) override { setBraceMatching(static_cast<BraceMatch>(mode)); }
    void SetWhitespaceVisibility(int mode) override { setWhitespaceVisibility(static_cast<WhitespaceVisibility>(mode)); }
    void SetCaretLineVisible(bool on) override { setCaretLineVisible(on); }
    void SetCaretLineBackgroundColor(const QColor &colour) override { setCaretLineBackgroundColor(colour); }
    void SetSelectionForegroundColor(const QColor &colour) override { setSelectionForegroundColor(colour); }
    void SetSelectionBackgroundColor(const QColor &colour) override { setSelectionBackgroundColor(colour); }
    void SetMarginType(int margin, int type) override { setMarginType(margin, static_cast<MarginType>(type)); }
    void SetMarginWidth(int margin, int pixels) override { setMarginWidth(margin, pixels); }
    // The margin becomes as wide as the sample when drawn, so "0000" makes room for four digits.
    void SetMarginWidth(int margin, const QString &sample) override { setMarginWidth(margin, sample); }
    void SetMarginLineNumbers(int margin, bool on) override { setMarginLineNumbers(margin, on); }
    void SetMarginBackgroundColor(int margin, const QColor &colour) override
    {
        setMarginBackgroundColor(margin, colour);
    }

    void ShowUserList(int id, const QStringList &entries) override { showUserList(id, entries); }

    void OnCursorMoved(std::function<void()> handler) override
    {
        // The signal's line and index are dropped; a handler that needs them asks
        // GetCursorPosition. Each call adds a connection and leaves earlier handlers in place.
        connect(this, &QsciScintilla::cursorPositionChanged, this, [handler = std::move(handler)] { handler(); });
    }
    void OnCharAdded(std::function<void(int character)> handler) override
    {
        connect(this, &QsciScintillaBase::SCN_CHARADDED, this, [handler = std::move(handler)](int c) { handler(c); });
    }
    void OnUserListActivated(std::function<void(int id, const QString &entry)> handler) override
    {
        connect(this, &QsciScintilla::userListActivated, this,
                [handler = std::move(handler)](int id, const QString &entry) { handler(id, entry); });
    }
    void OnModificationChanged(std::function<void(bool modified)> handler) override
    {
        connect(this, &QsciScintilla::modificationChanged, this,
                [handler = std::move(handler)](bool modified) { handler(modified); });
    }
};

} // namespace

// The C linkage keeps the name unmangled, so the module's loader can look it up as plain text.
// With a parent, Qt deletes the box along with it; with a null parent, the caller has to.
extern "C" Q_DECL_EXPORT ov::CodeBox *ovMakeCodeBox(QWidget *parent)
{
    return new ScintillaBox(parent);
}
