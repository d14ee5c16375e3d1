// A read-only box of coloured text lines, for the chat boxes: it keeps its
// newest lines up to a bound (older ones drop off the top), adding a line
// costs the same however many it holds, and only the lines in view are laid
// out for painting. It draws like a read-only QTextEdit with the same font
// and palette (document margin, word wrap, pixel scrolling) and offers the
// same mouse selection, copy and select-all.
#pragma once

#include <QAbstractScrollArea>
#include <QColor>
#include <QString>
#include <QVarLengthArray>

#include <cstdint>
#include <vector>
#include <optional>
#include <string_view>

class QTextLayout;

namespace ov {

class LineBox : public QAbstractScrollArea {
    Q_OBJECT
public:
    explicit LineBox(QWidget *parent = nullptr);

    // Adds text at the end of the last line; "\r\n", "\r" and "\n" each start
    // a new line. The text takes the colour given, or without one the colour
    // at the box's end. The box then shows its end (once it is laid out).
    void AddText(QStringView text, const std::optional<QColor> &colour = std::nullopt);
    // The same for bytes of the program's code page (Windows-1252), converted
    // straight into the line.
    void AddAnsiText(std::string_view bytes, const std::optional<QColor> &colour = std::nullopt);
    // A new line in the text colour; an empty box takes it as its first line.
    void append(const QString &text);
    // One empty line, the text colour the palette's.
    void clear();
    // The colour of text added from now on without a colour of its own.
    void setTextColor(const QColor &colour);
    QColor textColor() const;

    // The lines kept (0: no bound); the oldest drop off as new ones come.
    void SetMaximumLines(int lines);
    int MaximumLines() const { return maximumLines_; }

    int LineCount() const { return static_cast<int>(count_); }
    QString LineText(int line) const;
    // The colour of the line's last character (an invalid colour: the palette's).
    QColor LineColour(int line) const;
    // The lines joined with "\n".
    QString toPlainText() const;
    QString SelectedText() const;

    // Measures the lines not yet measured, sets the scroll bar and scrolls to
    // the end when lines came; done by itself before the box paints.
    void LayOut();

protected:
    bool event(QEvent *e) override;
    void paintEvent(QPaintEvent *e) override;
    void resizeEvent(QResizeEvent *e) override;
    void showEvent(QShowEvent *e) override;
    void changeEvent(QEvent *e) override;
    void scrollContentsBy(int dx, int dy) override;
    void mousePressEvent(QMouseEvent *e) override;
    void mouseMoveEvent(QMouseEvent *e) override;
    void mouseReleaseEvent(QMouseEvent *e) override;
    void mouseDoubleClickEvent(QMouseEvent *e) override;
    void keyPressEvent(QKeyEvent *e) override;
    void contextMenuEvent(QContextMenuEvent *e) override;

private:
    struct Run {
        int start;
        QColor colour; // invalid: the palette's text colour
    };
    struct Line {
        QString text;
        QVarLengthArray<Run, 1> runs;
        int height = -1; // at the laid-out width; -1 not measured
    };
    // A place in the text that stays put while old lines drop off.
    struct Place {
        int64_t line = 0; // serial number of the line
        int at = 0;
        bool operator<(const Place &o) const { return line != o.line ? line < o.line : at < o.at; }
        bool operator==(const Place &o) const { return line == o.line && at == o.at; }
    };

    void NewLine();
    // Lengthens the last line by `length` characters in the colour at the
    // end, for the caller to write.
    char16_t *GrowLastLine(size_t length);
    void Changed();
    void SetRange();
    int TextWidth() const;
    void Prepare(QTextLayout &layout, const Line &line) const;
    // The place between characters nearest the point, or with `onCharacter`
    // the character under it.
    Place PlaceAt(QPoint viewportPoint, bool onCharacter = false);
    void Copy() const;
    void SelectAll();
    void OfferSelection() const;

    // The lines, oldest first, in a ring whose slots are used again: a line
    // dropping off the top gives its memory to the next new one.
    std::vector<Line> ring_;
    size_t head_ = 0, count_ = 0;
    Line &At(size_t i) { return ring_[(head_ + i) % ring_.size()]; }
    const Line &At(size_t i) const { return ring_[(head_ + i) % ring_.size()]; }
    void DropOldest();
    int64_t firstSerial_ = 0;
    int maximumLines_ = 0;
    QColor endColour_;
    int laidWidth_ = -1;
    bool waiting_ = false;   // a layout is asked for
    bool toEnd_ = false;     // scroll to the end at the next layout
    bool layingOut_ = false;
    Place anchor_, caret_;   // the selection (empty when equal)
    bool selecting_ = false;
};

} // namespace ov
