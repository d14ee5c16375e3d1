// The menu's text boxes: password masking, one-line keys and typing colour.
#include "menus/menu_boxes.h"

#include "platform/win1252.h"

#include <QEvent>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPointer>
#include <QTextEdit>

#include <map>

namespace ov {
namespace {

// The key handling of one box, installed as its event filter.
class BoxFilter : public QObject {
public:
    // The box is the filter's parent, so Qt deletes the filter with it and no one else may.
    explicit BoxFilter(QTextEdit *box) : QObject(box), box_(box), viewport_(box->viewport())
    {
        // Both objects are watched because keys arrive at the text edit itself, while mouse and
        // drop events arrive at its viewport.
        box->installEventFilter(this);
        box->viewport()->installEventFilter(this);
    }

    // Null marks an ordinary box. Otherwise it points to own or to the caller's string, which must
    // then outlive the box.
    std::string *kept = nullptr; // password boxes only
    std::string own;
    std::function<void()> onEnter;
    QColor colour;
    bool hasColour = false;

    void ShowMask()
    {
        // Clearing can reset the current text format, so the colour is set again before the stars
        // go in. Five bytes kept give five stars, and the caret goes to the end, where PasswordKey
        // adds and removes.
        box_->clear();
        if (hasColour)
            box_->setTextColor(colour);
        box_->insertPlainText(QString(static_cast<qsizetype>(kept->size()), QChar('*')));
        box_->moveCursor(QTextCursor::End);
    }

protected:
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        if (event->type() == QEvent::KeyPress && watched == box_)
            return Key(static_cast<QKeyEvent *>(event));
        // No middle-button paste and no drops into a password box.
        // The viewport as kept from the start: while the box is being destroyed
        // its events still come here, and it is no text box any more.
        if (kept && watched == viewport_) {
            // Press and release are both taken, so the text edit sees neither half of a middle
            // click.
            if ((event->type() == QEvent::MouseButtonPress || event->type() == QEvent::MouseButtonRelease) &&
                static_cast<QMouseEvent *>(event)->button() == Qt::MiddleButton)
                return true;
            if (event->type() == QEvent::Drop || event->type() == QEvent::DragEnter)
                return true;
        }
        return false;
    }

private:
    bool Key(QKeyEvent *e)
    {
        const int code = KeyCode(e);
        if (code == 13) {
            // The handler is copied before it runs, so replacing onEnter or destroying the box
            // meanwhile does not pull away the function being executed. No member is touched after
            // the call.
            if (onEnter) {
                // The handler may hide this box or start a request.
                const auto run = onEnter;
                run();
            }
            // Enter is taken even without a handler, which is what keeps the box to one line.
            return true;
        }
        if (!kept)
            return false;
        // Passed on to the text edit; the final return would otherwise swallow them.
        if (e->key() == Qt::Key_Tab || e->key() == Qt::Key_Backtab)
            return false;
        if (PasswordKey(*kept, code))
            ShowMask();
        // Anything else (paste, delete, caret moves) would edit what the box
        // shows without changing the password: refused.
        return true;
    }

    QTextEdit *box_;
    const QObject *viewport_;
};

std::map<const QTextEdit *, BoxFilter *> &Filters()
{
    static std::map<const QTextEdit *, BoxFilter *> filters;
    return filters;
}

BoxFilter *FilterOf(QTextEdit *box)
{
    auto &filters = Filters();
    auto it = filters.find(box);
    if (it != filters.end())
        return it->second;
    auto *f = new BoxFilter(box);
    filters[box] = f;
    // The entry must go with the box: a later box created at the same address would otherwise find
    // a filter that no longer exists.
    QObject::connect(box, &QObject::destroyed, [box] { Filters().erase(box); });
    return f;
}

const BoxFilter *FindFilter(const QTextEdit *box)
{
    // Looks up without creating, so asking about a box never installs a filter on it.
    auto it = Filters().find(box);
    return it == Filters().end() ? nullptr : it->second;
}

} // namespace

std::string BoxText(const QTextEdit *box)
{
    if (const BoxFilter *f = FindFilter(box); f && f->kept)
        return *f->kept;
    // Enter adds no line, but a paste into an ordinary box can. Breaks are dropped without a blank
    // in their place, so "ab", break, "cd" reads "abcd".
    std::string text = ToAnsi(box->toPlainText());
    std::string out;
    out.reserve(text.size());
    for (char c : text)
        if (c != '\n' && c != '\r')
            out += c;
    return out;
}

void SetBoxText(QTextEdit *box, std::string_view text)
{
    BoxFilter *f = FilterOf(box);
    // The text may view the very string that kept points to, so a separate copy is built before
    // the assignment.
    if (f->kept) {
        *f->kept = std::string(text);
        f->ShowMask();
        return;
    }
    box->clear();
    if (f->hasColour)
        box->setTextColor(f->colour);
    box->insertPlainText(FromAnsi(text));
}

void MakePasswordBox(QTextEdit *box, std::string *kept)
{
    BoxFilter *f = FilterOf(box);
    // Text already in the box is neither taken over nor masked, so call this before filling it.
    f->kept = kept ? kept : &f->own;
    box->setAcceptDrops(false);
    box->setContextMenuPolicy(Qt::NoContextMenu);
    // Undo would bring back an earlier row of stars without changing the password.
    box->setUndoRedoEnabled(false);
}

bool IsPasswordBox(const QTextEdit *box)
{
    const BoxFilter *f = FindFilter(box);
    return f && f->kept;
}

void MakeSingleLine(QTextEdit *box, std::function<void()> onEnter)
{
    // Calling this again replaces the earlier handler.
    FilterOf(box)->onEnter = std::move(onEnter);
}

void SetTypingColour(QTextEdit *box, const QColor &colour)
{
    BoxFilter *f = FilterOf(box);
    // Remembered because each later clear of the box needs the colour set anew.
    f->colour = colour;
    f->hasColour = true;
    box->setTextColor(colour);
}

bool PasswordKey(std::string &password, int code)
{
    if (code == 13)
        return true;
    if (code == 8) {
        // Covers the empty password too, on which pop_back would be undefined.
        if (password.size() < 2)
            password.clear();
        else
            password.pop_back();
        return true;
    }
    // The upper limit keeps a code within one byte. Control codes below 30, such as the 22 that
    // Ctrl+V can carry, are not appended.
    if (code >= 30 && code <= 255) {
        password += static_cast<char>(code);
        return true;
    }
    return false;
}

int KeyCode(const QKeyEvent *e)
{
    // Named keys are decided before their text is read: Delete can carry character 127, which
    // PasswordKey would append.
    switch (e->key()) {
    case Qt::Key_Backspace: return 8;
    case Qt::Key_Return:
    case Qt::Key_Enter: return 13;
    case Qt::Key_Escape: return 27;
    case Qt::Key_Delete: return 0; // types nothing
    default: break;
    }
    const QString text = e->text();
    if (text.isEmpty())
        return 0;
    // The cast to unsigned char keeps codes above 127 positive: é gives 233, not -23.
    const std::string bytes = ToAnsi(text.left(1));
    return bytes.empty() ? 0 : static_cast<unsigned char>(bytes[0]);
}

} // namespace ov

namespace ov {

bool HasHighAscii(std::string_view text)
{
    // Tab (9), 127 and é (233) are caught, while a blank (32) passes. Empty text answers false, so
    // callers test for blank names themselves.
    for (unsigned char c : text)
        if (c < 32 || c > 126)
            return true;
    return false;
}

bool HasFieldBytes(std::string_view text)
{
    return text.find('\xED') != std::string_view::npos || text.find('\xFF') != std::string_view::npos;
}

} // namespace ov
