// The chat boxes' line box: line breaks and colours, the line bound, drawing
// like a read-only QTextEdit, scrolling to the end, and select-all and copy.
#include "platform/ui/line_box.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QClipboard>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QScrollBar>
#include <QTextCursor>
#include <QTextEdit>

#include <optional>
#include <vector>

namespace {

using ov::LineBox;

// One AddText call. A piece without a colour goes on in the last colour given, even if that came
// with an empty text.
struct Piece {
    const char *text;
    std::optional<QColor> colour;
};

// The number of colours is also the expected number of lines; an empty line has an invalid QColor.
struct BreakCase {
    std::vector<Piece> pieces;
    QString plain;
    std::vector<QColor> colours; // of each line's last character
};

TEST(LineBox, BreaksAndColoursFollowTheText)
{
    const QColor red(255, 0, 0), blue(0, 0, 255);
    // "\r\n" is one break, and a lone "\r" or "\n" is one too, so the second case has four lines,
    // the last empty. Pieces are not joined across calls: in the third case "\r" ends one call and
    // "\n" starts the next, which makes two breaks with an empty line between them.
    const BreakCase cases[] = {
        {{{"\r\nfirst", red}, {"\r\nsecond", std::nullopt}}, "\nfirst\nsecond", {QColor(), red, red}},
        {{{"a\rb\nc\r\n", blue}}, "a\nb\nc\n", {blue, blue, blue, QColor()}},
        {{{"one ", red}, {"two", blue}, {"\r", std::nullopt}, {"\nthree", std::nullopt}},
         "one two\n\nthree",
         {blue, QColor(), blue}},
        {{{"", red}, {"x", std::nullopt}}, "x", {red}},
    };
    for (const BreakCase &c : cases) {
        // Each case needs a new box, because the current colour carries over from one call to the
        // next.
        LineBox box;
        for (const Piece &p : c.pieces)
            box.AddText(QString::fromLatin1(p.text), p.colour);
        EXPECT_EQ(box.toPlainText(), c.plain);
        // This must stop the test on a mismatch, as the loop below uses the line number as an
        // index into the colours.
        ASSERT_EQ(box.LineCount(), static_cast<int>(c.colours.size())) << c.plain.toStdString();
        for (int i = 0; i < box.LineCount(); ++i)
            EXPECT_EQ(box.LineColour(i), c.colours[static_cast<size_t>(i)]) << c.plain.toStdString() << " line " << i;
    }
}

TEST(LineBox, AppendAndTheTextColourWorkAsInATextEdit)
{
    LineBox box;
    box.setTextColor(Qt::yellow);
    // The first append adds no empty line ahead of the text, unlike AddText with a leading break.
    // A later change of text colour leaves this line yellow.
    box.append("Welcome");
    box.setTextColor(Qt::white);
    box.append("hello");
    EXPECT_EQ(box.toPlainText(), "Welcome\nhello");
    EXPECT_EQ(box.LineColour(0), QColor(Qt::yellow));
    EXPECT_EQ(box.textColor(), QColor(Qt::white));
    box.clear();
    // An empty box still counts one line, and clearing also drops the white set above in favour of
    // the palette's text colour.
    EXPECT_EQ(box.LineCount(), 1);
    EXPECT_EQ(box.textColor(), box.palette().color(QPalette::Text));
}

TEST(LineBox, KeepsItsNewestLinesAndCopiesThem)
{
    LineBox box;
    box.SetMaximumLines(3);
    for (int i = 0; i < 10; ++i)
        box.AddText(QString("\r\nline %1").arg(i), QColor(Qt::green));
    EXPECT_EQ(box.toPlainText(), "line 7\nline 8\nline 9");
    // The order matters: copy takes what select-all has just marked. The keys are sent straight to
    // the box, so it needs no focus.
    for (const auto &key : {QKeySequence::SelectAll, QKeySequence::Copy}) {
        const QKeyCombination combination = QKeySequence(key)[0];
        QKeyEvent press(QEvent::KeyPress, combination.key(), combination.keyboardModifiers());
        QApplication::sendEvent(&box, &press);
    }
    EXPECT_EQ(box.SelectedText(), "line 7\nline 8\nline 9");
    EXPECT_EQ(QApplication::clipboard()->text(), "line 7\nline 8\nline 9");
    // The selection follows its lines while older ones drop off.
    box.AddText(u"\r\nline 10", QColor(Qt::green));
    EXPECT_EQ(box.SelectedText(), "line 8\nline 9");
}

// The same lines in a read-only QTextEdit and in the box, same font, palette
// and size: the same pixels, scrolled to the end, a long line wrapped.
TEST(LineBox, DrawsLikeAReadOnlyTextEdit)
{
    QWidget window;
    window.resize(600, 300);
    QTextEdit edit(&window);
    LineBox box(&window);
    for (QWidget *w : {static_cast<QWidget *>(&edit), static_cast<QWidget *>(&box)}) {
        w->setGeometry(0, 0, 300, 140);
        QPalette p = w->palette();
        p.setColor(QPalette::Base, Qt::black);
        p.setColor(QPalette::Text, Qt::white);
        w->setPalette(p);
        w->setFont(QFont("DejaVu Sans", 9));
    }
    // The two widgets stand side by side, so neither covers the other in the shown window.
    box.move(300, 0);
    edit.setReadOnly(true);
    window.show();
    const QColor colours[] = {QColor(255, 85, 85), QColor(85, 255, 85), QColor(255, 255, 85)};
    for (int i = 0; i < 30; ++i) {
        const QString text = QString("\r\nline %1: ").arg(i) +
                             (i % 7 == 3 ? "a long line that is wrapped at the box's width, word by word" : "hi");
        const std::optional<QColor> colour = i % 4 == 3 ? std::nullopt : std::optional(colours[i % 3]);
        QTextCursor cursor(edit.document());
        cursor.movePosition(QTextCursor::End);
        // At the end of the document this is the format of the text before it, so a line without a
        // colour continues as it does in the box.
        QTextCharFormat format = cursor.charFormat();
        if (colour)
            format.setForeground(*colour);
        cursor.insertText(text, format);
        // The cursor above is a separate one; the edit scrolls to its own cursor, which has to be
        // moved to the end first.
        edit.setTextCursor(cursor);
        edit.ensureCursorVisible();
        box.AddText(text, colour);
    }
    box.LayOut();
    // Range and position are compared ahead of the pixels, since a difference here would shift
    // whole rows of the picture.
    EXPECT_EQ(box.verticalScrollBar()->maximum(), edit.verticalScrollBar()->maximum());
    EXPECT_EQ(box.verticalScrollBar()->value(), edit.verticalScrollBar()->value());
    const QImage a = edit.grab().toImage().convertToFormat(QImage::Format_RGB32);
    const QImage b = box.grab().toImage().convertToFormat(QImage::Format_RGB32);
    ASSERT_EQ(a.size(), b.size());
    // Differences are counted and checked once, so a mismatch gives one number instead of a
    // message for each pixel.
    int differing = 0;
    for (int y = 0; y < a.height(); ++y)
        for (int x = 0; x < a.width(); ++x)
            differing += a.pixel(x, y) != b.pixel(x, y);
    EXPECT_EQ(differing, 0);
}

// A hidden box is not laid out while lines come; shown, it shows its end.
TEST(LineBox, AHiddenBoxShowsItsEndWhenShown)
{
    LineBox box;
    box.resize(200, 100);
    for (int i = 0; i < 500; ++i)
        box.AddText(QString("\r\n%1").arg(i), std::nullopt);
    box.show();
    EXPECT_GT(box.verticalScrollBar()->maximum(), 0);
    // The end is the bottom of the last line, 4 pixels short of the full range, which matches the
    // 4-pixel margin around the text.
    EXPECT_EQ(box.verticalScrollBar()->value(), box.verticalScrollBar()->maximum() - 4);
    box.verticalScrollBar()->setValue(0);
    // A new height changes the scroll range, and only a box that stood at its end may follow it.
    box.resize(200, 120);
    EXPECT_EQ(box.verticalScrollBar()->value(), 0) << "a box scrolled back stays where it is";
}

// A double click selects the word under the pointer, a blank or a sign alone,
// and past the end of the line the last word.
TEST(LineBox, ADoubleClickSelectsTheWordUnderThePointer)
{
    LineBox box;
    box.resize(400, 100);
    box.AddText(u"hello brave_new world, again", std::nullopt);
    box.show();
    const QFontMetrics fm(box.font());
    const QString line = box.toPlainText();
    struct Case {
        int before; // characters left of the click
        double into; // how far into the next character
        const char *selected;
    };
    // The underscore belongs to the word. At 28 no character is left, so the added width is 0 and
    // the click falls on the end of the line.
    const Case cases[] = {
        {8, 0.5, "brave_new"}, {0, 0.2, "hello"}, {4, 0.9, "hello"}, {5, 0.5, " "}, {21, 0.6, ","},
        {27, 0.9, "again"}, {28, 3.0, "again"},
    };
    for (const Case &c : cases) {
        // The text starts 4 pixels in from the left and the top; the click is at half the height
        // of the first line.
        const double x = 4 + fm.horizontalAdvance(line.left(c.before)) +
                         c.into * fm.horizontalAdvance(line.mid(c.before, 1));
        const QPointF at(x, 4 + fm.height() / 2.0);
        QMouseEvent click(QEvent::MouseButtonDblClick, at, box.viewport()->mapToGlobal(at), Qt::LeftButton,
                          Qt::LeftButton, Qt::NoModifier);
        // A scroll area gets its mouse events through the viewport, so the click goes there and
        // not to the box itself.
        QApplication::sendEvent(box.viewport(), &click);
        // The box is shared by the cases, so each double click must also replace the selection
        // left by the one before.
        EXPECT_EQ(box.SelectedText(), c.selected) << c.before;
    }
}

} // namespace
