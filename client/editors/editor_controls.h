// Pieces the larger editor windows share: a scroll bar with its caption and
// value label, the lists of classes and of numbered records, and the reading
// of a number box that is refused rather than wrapped.
#pragma once

#include "platform/ui/controls.h"

#include <QComboBox>
#include <QLineEdit>
#include <QScrollBar>
#include <QString>

#include <cstdint>
#include <functional>
#include <optional>
#include <string>

namespace ov {

// A bar's value as its label shows it: a blank before a number that is not negative.
QString BarText(int v);

// A horizontal bar with its caption to the left and its value label to the
// right, at (left, top) in twips. `text` makes the label's text from the
// value; the label keeps `start` until the value first changes. The change
// runs under the window's guard as "<bar>_Change", then `changed` (if any).
struct BarRow {
    QScrollBar *bar;
    ClickLabel *label;
};
BarRow MakeBar(QWidget *parent, const char *form, const char *caption, const char *barName, const char *labelName,
               double left, double top, int lo, int hi, std::function<QString(int)> text = BarText,
               std::function<void()> changed = {}, const QString &start = QStringLiteral("0"));

// The class list of the editors: "All Classes" (class requirement 0), then
// every class whose name holds a letter; each entry carries the requirement
// that stands for it, the class number + 1, so a class without a name in
// between never shifts what is stored.
void FillClassList(QComboBox *list);
// The entry of a requirement; -1 when the list has none for it.
int ClassListEntry(const QComboBox *list, int64_t requirement);
// The requirement of the chosen entry (0 when nothing is chosen).
int32_t ChosenClass(const QComboBox *list);

// A list of numbered records: `none` (position 0) when given, then "n: name"
// for n = first..last, so that (with `none`) the position is the record number.
void FillNumberedList(QComboBox *list, const char *none, int32_t first, int32_t last,
                      const std::function<std::string(int32_t)> &name);

// The last sprite a sprite bar offers: each sprite has twelve frame files.
int LastSpriteOfBar();
// The sprite's first frame facing down into the preview box; a sprite without
// such a frame leaves the box as it is.
void DrawSpritePreview(PictureForm *box, int64_t sprite);

// The whole text of a number box as a whole number from lo to hi (blanks
// around it allowed, a fraction rounded half to even); nothing when the text
// is not a number or lies outside.
std::optional<int64_t> BoxNumber(const QLineEdit *box, int64_t lo, int64_t hi);

} // namespace ov
