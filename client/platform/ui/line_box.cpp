// The chat boxes' line box: lines in a bounded queue, measured when the box
// is laid out, laid out for painting only while in view.
#include "platform/ui/line_box.h"

#include "platform/win1252.h"

#include <QApplication>
#include <QClipboard>
#include <QContextMenuEvent>
#include <QKeyEvent>
#include <QMenu>
#include <QMouseEvent>
#include <QPainter>
#include <QScrollBar>
#include <QTextLayout>

#include <algorithm>

namespace ov {
namespace {

// The margin a text document keeps round its text, and QTextEdit's scroll step.
constexpr int kMargin = 4;
constexpr int kScrollStep = 20;

// Calls piece(from, length) for each stretch of the text between line
// breaks ("\r\n", "\r" or "\n") and newLine() at each break.
template <typename Char, typename Piece, typename NewLine>
void SplitAtBreaks(const Char *text, size_t n, Piece piece, NewLine newLine)
{
    // For "a\r\nb" the calls are piece(0, 1), newLine(), piece(3, 1): the "\n" after a "\r" is
    // stepped over, so the pair is one break.
    size_t from = 0;
    for (size_t i = 0; i < n; ++i) {
        if (text[i] != '\r' && text[i] != '\n')
            continue;
        piece(from, i - from);
        if (text[i] == '\r' && i + 1 < n && text[i + 1] == '\n')
            ++i;
        newLine();
        from = i + 1;
    }
    // This call comes even when nothing is left, as with empty text or text ending in a break, so
    // piece must accept length 0.
    piece(from, n - from);
}

} // namespace

LineBox::LineBox(QWidget *parent) : QAbstractScrollArea(parent)
{
    setFocusPolicy(Qt::StrongFocus);
    setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    verticalScrollBar()->setSingleStep(kScrollStep);
    viewport()->setCursor(Qt::IBeamCursor);
    // The box holds at least one line from here on, which GrowLastLine, SelectAll and PlaceAt rely
    // on when they take the line at count_ - 1.
    NewLine();
}

// Needs a line to drop, as the modulo needs a ring that is not empty. The slot is left as it is
// for NewLine to use again. Raising firstSerial_ keeps the serial numbers of the other lines
// unchanged: the line at index 3 with firstSerial_ 0 moves to index 2 with firstSerial_ 1, still
// serial 3.
void LineBox::DropOldest()
{
    head_ = (head_ + 1) % ring_.size();
    --count_;
    ++firstSerial_;
}

void LineBox::NewLine()
{
    // Dropping comes before the check for a full ring, so a box at its bound reuses the freed
    // slot: with a bound of 3 and three slots in use, the count falls to 2 and no slot is added.
    if (maximumLines_ > 0 && count_ >= static_cast<size_t>(maximumLines_))
        DropOldest();
    if (count_ == ring_.size()) {
        // A new slot can only go at the end of the vector, and it must follow the newest line.
        // With head_ 2 and four full slots the order is 2, 3, 0, 1; turning the oldest line to
        // slot 0 makes slot 4 the right place. This may move every line, so no reference to a line
        // may be kept across it.
        std::rotate(ring_.begin(), ring_.begin() + static_cast<std::ptrdiff_t>(head_), ring_.end());
        head_ = 0;
        ring_.emplace_back();
    }
    Line &l = At(count_++);
    l.text.truncate(0); // keeps its memory
    l.runs.clear();
    l.height = -1;
}

// The pointer is good only until the line's text changes again, and the caller must fill all
// `length` characters.
char16_t *LineBox::GrowLastLine(size_t length)
{
    Line &last = At(count_ - 1);
    // A run reaches to the start of the next one or to the end of the text, so one is added only
    // where the colour changes: red "Hi " followed by blue "you" gives runs starting at 0 and 3.
    if (last.runs.isEmpty() || last.runs.back().colour != endColour_)
        last.runs.append({static_cast<int>(last.text.size()), endColour_});
    const qsizetype at = last.text.size();
    last.text.resize(at + static_cast<qsizetype>(length));
    last.height = -1;
    return reinterpret_cast<char16_t *>(last.text.data()) + at;
}

void LineBox::AddText(QStringView text, const std::optional<QColor> &colour)
{
    if (colour)
        endColour_ = *colour;
    const char16_t *chars = text.utf16();
    SplitAtBreaks(chars, static_cast<size_t>(text.size()), [&](size_t from, size_t length) {
        // An empty piece must not reach GrowLastLine, which would give an empty line a run, and so
        // a colour, with no text under it.
        if (length > 0)
            std::copy_n(chars + from, length, GrowLastLine(length));
    }, [this] { NewLine(); });
    toEnd_ = true;
    Changed();
}

void LineBox::AddAnsiText(std::string_view bytes, const std::optional<QColor> &colour)
{
    if (colour)
        endColour_ = *colour;
    SplitAtBreaks(bytes.data(), bytes.size(), [&](size_t from, size_t length) {
        // Each Windows-1252 byte becomes exactly one UTF-16 unit, so the byte count is also the
        // number of characters to make room for.
        if (length > 0)
            ConvertAnsi(bytes.substr(from, length), GrowLastLine(length));
    }, [this] { NewLine(); });
    toEnd_ = true;
    Changed();
}

void LineBox::append(const QString &text)
{
    // The box is never without a line, so "empty" here means a single line with no text.
    if (count_ > 1 || !At(0).text.isEmpty())
        NewLine();
    AddText(text);
}

void LineBox::clear()
{
    ring_.clear();
    // These go back to zero before NewLine runs: with a bound set, a stale count_ would send it
    // into DropOldest on an empty ring, a modulo by zero.
    head_ = count_ = 0;
    firstSerial_ = 0;
    NewLine();
    endColour_ = QColor();
    // Serial numbers start again from 0, so places from before would point at unrelated new lines.
    anchor_ = caret_ = Place{};
    toEnd_ = true;
    Changed();
}

void LineBox::setTextColor(const QColor &colour)
{
    endColour_ = colour;
}

QColor LineBox::textColor() const
{
    // An invalid colour is looked up only when asked for or painted, so such text follows a later
    // change of palette.
    return endColour_.isValid() ? endColour_ : palette().color(QPalette::Text);
}

void LineBox::SetMaximumLines(int lines)
{
    // A negative bound means none, like 0. Any real bound is at least 1, so the loop below cannot
    // empty the box.
    maximumLines_ = std::max(0, lines);
    while (maximumLines_ > 0 && count_ > static_cast<size_t>(maximumLines_))
        DropOldest();
    Changed();
}

QString LineBox::LineText(int line) const
{
    // A row out of range and an empty line both give an empty string that is not null.
    if (line < 0 || line >= LineCount() || At(static_cast<size_t>(line)).text.isEmpty())
        return QStringLiteral("");
    return At(static_cast<size_t>(line)).text;
}

QColor LineBox::LineColour(int line) const
{
    if (line < 0 || line >= LineCount() || At(static_cast<size_t>(line)).runs.isEmpty())
        return QColor();
    return At(static_cast<size_t>(line)).runs.back().colour;
}

QString LineBox::toPlainText() const
{
    QString out = QStringLiteral(""); // empty, not null, as a text edit's
    for (size_t i = 0; i < count_; ++i) {
        if (i > 0)
            out += u'\n';
        out += At(i).text;
    }
    return out;
}

QString LineBox::SelectedText() const
{
    const Place from = std::min(anchor_, caret_);
    const Place to = std::max(anchor_, caret_);
    QString out = QStringLiteral("");
    for (int64_t s = std::max(from.line, firstSerial_); s <= to.line && s - firstSerial_ < LineCount(); ++s) {
        const QString &text = At(static_cast<size_t>(s - firstSerial_)).text;
        const int start = s == from.line ? std::min<int>(from.at, static_cast<int>(text.size())) : 0;
        const int end = s == to.line ? std::min<int>(to.at, static_cast<int>(text.size())) : static_cast<int>(text.size());
        if (s != std::max(from.line, firstSerial_))
            out += u'\n';
        out += text.mid(start, std::max(0, end - start));
    }
    return out;
}

// ---- Layout ----

// A layout is asked for once, from the event loop; a hidden box waits until
// it is shown.
void LineBox::Changed()
{
    if (waiting_ || !isVisible())
        return;
    waiting_ = true;
    QApplication::postEvent(this, new QEvent(QEvent::LayoutRequest));
}

bool LineBox::event(QEvent *e)
{
    // If painting has already done the layout, waiting_ is false by the time the posted event
    // arrives, and the event is left to the base class.
    if (e->type() == QEvent::LayoutRequest && waiting_) {
        LayOut();
        return true;
    }
    return QAbstractScrollArea::event(e);
}

int LineBox::TextWidth() const
{
    return std::max(0, viewport()->width() - 2 * kMargin);
}

// Measuring, painting and finding the place under the mouse all break lines here, so they agree on
// where each wrapped row lies. Different options in one of them would put clicks and drawing out
// of step with the stored heights.
void LineBox::Prepare(QTextLayout &layout, const Line &line) const
{
    layout.setFont(font());
    QTextOption option;
    option.setWrapMode(QTextOption::WrapAtWordBoundaryOrAnywhere);
    layout.setTextOption(option);
    layout.setCacheEnabled(true);
    layout.beginLayout();
    qreal y = 0;
    for (;;) {
        QTextLine l = layout.createLine();
        if (!l.isValid())
            break;
        l.setLeadingIncluded(true);
        l.setLineWidth(TextWidth());
        l.setPosition(QPointF(0, y));
        y += l.height();
    }
    layout.endLayout();
}

void LineBox::LayOut()
{
    waiting_ = false;
    // Setting the bar policy below can resize the viewport, and resizeEvent calls LayOut again
    // from inside the loop.
    if (layingOut_)
        return; // the scroll bar came or went: the loop below measures again
    layingOut_ = true;
    QScrollBar *bar = verticalScrollBar();
    // Showing or hiding the scroll bar narrows or widens the text: measure again.
    for (int pass = 0; pass < 3; ++pass) {
        // Stored heights hold for one width only. If a bar appears and narrows the text from 300
        // to 284, the next pass measures every line anew; the limit of three passes stops a bar
        // that keeps coming and going from looping for ever.
        if (laidWidth_ != TextWidth()) {
            laidWidth_ = TextWidth();
            for (Line &l : ring_)
                l.height = -1;
        }
        SetRange();
        // The scroll area would show or hide its bar from the event loop;
        // setting the policy does it now.
        if (isVisible())
            setVerticalScrollBarPolicy(verticalScrollBarPolicy());
        if (laidWidth_ == TextWidth())
            break;
    }
    // The end as a text edit shows its cursor there: the last line at the
    // bottom, the margin under it out of view.
    if (toEnd_) {
        toEnd_ = false;
        bar->setValue(std::max(0, bar->maximum() - kMargin));
    }
    layingOut_ = false;
    viewport()->update();
}

// Only lines marked -1 are measured, so a new line costs one text layout and the rest is adding
// up. Ten lines of 15 pixels with both margins make 158; in a viewport 100 high the bar runs from
// 0 to 58.
void LineBox::SetRange()
{
    int total = 2 * kMargin;
    for (size_t i = 0; i < count_; ++i) {
        Line &l = At(i);
        if (l.height < 0) {
            QTextLayout layout(l.text);
            Prepare(layout, l);
            l.height = qCeil(layout.boundingRect().height());
        }
        total += l.height;
    }
    QScrollBar *bar = verticalScrollBar();
    bar->setPageStep(viewport()->height());
    bar->setRange(0, std::max(0, total - viewport()->height()));
}

void LineBox::resizeEvent(QResizeEvent *e)
{
    QAbstractScrollArea::resizeEvent(e);
    // The bar still has the range of the last layout, so this tells whether the end was in view
    // before the resize. It has to be asked before LayOut changes the range.
    if (verticalScrollBar()->value() >= verticalScrollBar()->maximum() - kMargin)
        toEnd_ = true;
    if (isVisible())
        LayOut();
}

void LineBox::showEvent(QShowEvent *e)
{
    // Text added while the box was hidden asked for no layout, so it is measured now.
    QAbstractScrollArea::showEvent(e);
    LayOut();
}

void LineBox::changeEvent(QEvent *e)
{
    QAbstractScrollArea::changeEvent(e);
    if (e->type() == QEvent::FontChange) {
        // No text width is -1, so the next LayOut takes the width as changed and measures every
        // line in the new font.
        laidWidth_ = -1;
        Changed();
    }
}

void LineBox::scrollContentsBy(int, int)
{
    // The distances are not needed, as paintEvent works out every position from the scroll bar's
    // value.
    viewport()->update();
}

// ---- Painting: only the lines in view are laid out ----

void LineBox::paintEvent(QPaintEvent *e)
{
    // A paint can come before the posted layout request, when new lines have no height yet.
    if (waiting_ || laidWidth_ != TextWidth())
        LayOut();
    QPainter p(viewport());
    const QRect clip = e->rect();
    const QColor text = palette().color(QPalette::Text);
    const Place from = std::min(anchor_, caret_);
    const Place to = std::max(anchor_, caret_);
    int y = kMargin - verticalScrollBar()->value();
    for (size_t i = 0; i < count_ && y <= clip.bottom(); ++i) {
        const Line &l = At(i);
        const int top = y;
        y += std::max(0, l.height);
        // y is already the top of the next line here, so this line ends above the area to paint.
        // Skipping by stored height spares it a text layout.
        if (y <= clip.top())
            continue;
        QTextLayout layout(l.text);
        QList<QTextLayout::FormatRange> formats;
        for (int r = 0; r < l.runs.size(); ++r) {
            const int end = r + 1 < l.runs.size() ? l.runs[r + 1].start : static_cast<int>(l.text.size());
            QTextLayout::FormatRange f;
            f.start = l.runs[r].start;
            f.length = end - l.runs[r].start;
            f.format.setForeground(l.runs[r].colour.isValid() ? l.runs[r].colour : text);
            formats.append(f);
        }
        layout.setFormats(formats);
        // The colour formats go in before the rows are broken. They set only the foreground, so
        // the heights measured without them still hold.
        Prepare(layout, l);
        QList<QTextLayout::FormatRange> selection;
        const int64_t serial = firstSerial_ + static_cast<int64_t>(i);
        if (!(from == to) && serial >= from.line && serial <= to.line) {
            QTextLayout::FormatRange s;
            s.start = serial == from.line ? from.at : 0;
            // A selection that goes on to the next line covers one position past the text, which
            // shows the break as selected: in a line of 5 characters selected from 2, the length
            // is 6 - 2 = 4.
            s.length = (serial == to.line ? to.at : static_cast<int>(l.text.size()) + 1) - s.start;
            s.format.setBackground(palette().brush(QPalette::Highlight));
            s.format.setForeground(palette().brush(QPalette::HighlightedText));
            selection.append(s);
        }
        p.setPen(text);
        layout.draw(&p, QPointF(kMargin, top), selection, clip);
    }
}

// ---- Selection and copy ----

LineBox::Place LineBox::PlaceAt(QPoint point, bool onCharacter)
{
    // Heights that are out of date, or still -1, would lead to the wrong line.
    if (waiting_ || laidWidth_ != TextWidth())
        LayOut();
    int y = kMargin - verticalScrollBar()->value();
    // A point above the text gives its very start; one below the last line falls out of the loop
    // and gives its very end. Dragging outside the box thus still gives a valid place.
    if (point.y() < y)
        return {firstSerial_, 0};
    for (size_t i = 0; i < count_; ++i) {
        const Line &l = At(i);
        if (point.y() >= y + l.height) {
            y += l.height;
            continue;
        }
        QTextLayout layout(l.text);
        Prepare(layout, l);
        // Stands if no row matches, as the stored height is rounded up and can reach slightly
        // below the last row.
        int at = static_cast<int>(l.text.size());
        for (int n = 0; n < layout.lineCount(); ++n) {
            const QTextLine line = layout.lineAt(n);
            if (point.y() - y < line.y() + line.height()) {
                at = line.xToCursor(point.x() - kMargin,
                                    onCharacter ? QTextLine::CursorOnCharacter : QTextLine::CursorBetweenCharacters);
                break;
            }
        }
        return {firstSerial_ + static_cast<int64_t>(i), at};
    }
    return {firstSerial_ + LineCount() - 1, static_cast<int>(At(count_ - 1).text.size())};
}

void LineBox::mousePressEvent(QMouseEvent *e)
{
    if (e->button() != Qt::LeftButton)
        return QAbstractScrollArea::mousePressEvent(e);
    caret_ = PlaceAt(e->position().toPoint());
    // With Shift held the anchor stays, so the click stretches the selection that is already
    // there.
    if (!(e->modifiers() & Qt::ShiftModifier))
        anchor_ = caret_;
    selecting_ = true;
    viewport()->update();
}

void LineBox::mouseMoveEvent(QMouseEvent *e)
{
    if (!selecting_)
        return QAbstractScrollArea::mouseMoveEvent(e);
    caret_ = PlaceAt(e->position().toPoint());
    viewport()->update();
}

void LineBox::mouseReleaseEvent(QMouseEvent *e)
{
    if (!selecting_)
        return QAbstractScrollArea::mouseReleaseEvent(e);
    selecting_ = false;
    OfferSelection();
}

// A double click selects the word under the pointer, as in a text edit.
void LineBox::mouseDoubleClickEvent(QMouseEvent *e)
{
    if (e->button() != Qt::LeftButton || count_ == 0)
        return QAbstractScrollArea::mouseDoubleClickEvent(e);
    const Place at = PlaceAt(e->position().toPoint(), true);
    const QString &text = At(static_cast<size_t>(at.line - firstSerial_)).text;
    const int size = static_cast<int>(text.size());
    const auto inWord = [&text](int i) { return text[i].isLetterOrNumber() || text[i] == u'_'; };
    // Past the end of a line: its last character.
    int start = std::min(at.at, size - 1);
    int end = start + 1;
    // An empty line has no character to select: size - 1 gives a start of -1.
    if (start < 0)
        return;
    // In "foo, bar" a double click on the "a" at 6 widens to 5 and 8, which is "bar". On the comma
    // at 3 nothing widens, and the comma alone is selected.
    if (inWord(start)) {
        while (start > 0 && inWord(start - 1))
            --start;
        while (end < size && inWord(end))
            ++end;
    }
    anchor_ = {at.line, start};
    caret_ = {at.line, end};
    // The button is still down; without this, moving the mouse would drag the caret away from the
    // word's end.
    selecting_ = false;
    viewport()->update();
    OfferSelection();
}

// The selection goes to the window system's selection clipboard (middle-button paste).
void LineBox::OfferSelection() const
{
    // An empty selection leaves what was offered before in place.
    if (!(anchor_ == caret_) && QApplication::clipboard()->supportsSelection())
        QApplication::clipboard()->setText(SelectedText(), QClipboard::Selection);
}

void LineBox::Copy() const
{
    if (!(anchor_ == caret_))
        QApplication::clipboard()->setText(SelectedText());
}

void LineBox::SelectAll()
{
    anchor_ = {firstSerial_, 0};
    caret_ = {firstSerial_ + LineCount() - 1, static_cast<int>(At(count_ - 1).text.size())};
    viewport()->update();
}

void LineBox::keyPressEvent(QKeyEvent *e)
{
    if (e == QKeySequence::Copy)
        Copy();
    else if (e == QKeySequence::SelectAll)
        SelectAll();
    else
        QAbstractScrollArea::keyPressEvent(e);
}

void LineBox::contextMenuEvent(QContextMenuEvent *e)
{
    QMenu menu(this);
    QAction *copy = menu.addAction(tr("&Copy"), [this] { Copy(); });
    // Lines can still arrive while the menu is open, since exec runs an event loop; Copy reads the
    // selection when it is chosen.
    copy->setEnabled(!(anchor_ == caret_));
    menu.addSeparator();
    menu.addAction(tr("Select All"), [this] { SelectAll(); });
    menu.exec(e->globalPos());
}

} // namespace ov
