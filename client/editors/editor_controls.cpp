// The shared pieces of the larger editor windows.
#include "editors/editor_controls.h"

#include "core/guard.h"
#include "core/tables.h"
#include "platform/numbers.h"
#include "platform/text.h"
#include "platform/win1252.h"
#include "render/sprites.h"
#include "render/surfaces.h"

#include <QLabel>

#include <utility>

namespace ov {

// Zero counts as not negative: 0 becomes " 0", 5 becomes " 5" and -5 stays "-5". The blank takes
// the place of the minus sign.
QString BarText(int v)
{
    return (v >= 0 ? QStringLiteral(" ") : QString()) + QString::number(v);
}

BarRow MakeBar(QWidget *parent, const char *form, const char *caption, const char *barName, const char *labelName,
               double left, double top, int lo, int hi, std::function<QString(int)> text,
               std::function<void()> changed, const QString &start)
{
    // A null or empty caption makes no label. The caption's object name is cleared, so only the
    // bar and the value label can be found by name.
    if (caption && *caption) {
        auto *c = MakeControl<QLabel>(parent, "", left, top, 1200, 255, QString::fromLatin1(caption));
        c->setObjectName(QString());
    }
    BarRow row;
    row.bar = MakeControl<QScrollBar>(parent, barName, left + 1260, top, 2400, 255, Qt::Horizontal);
    // The range is set before the signal is connected. If lo is above 0, the bar moves to lo here
    // without running `changed` or replacing the start text.
    row.bar->setRange(lo, hi);
    row.label = MakeControl<ClickLabel>(parent, labelName, left + 3720, top, 1200, 255, start);
    ClickLabel *label = row.label;
    const std::string procedure = std::string(barName) + "_Change";
    const std::string formName = form;
    // Everything is captured by value because the handler outlives this call. With the bar as
    // context, the connection ends when the bar is destroyed. The label is updated before
    // `changed` runs.
    QObject::connect(row.bar, &QScrollBar::valueChanged, row.bar, [=](int v) {
        Guard(formName, procedure, [&] {
            label->setText(text(v));
            if (changed)
                changed();
        });
    });
    return row;
}

void FillClassList(QComboBox *list)
{
    list->clear();
    list->addItem(QStringLiteral("All Classes"), 0);
    // Class numbers are stored plus 1, which keeps 0 free for "All Classes": class 0 carries
    // requirement 1.
    for (int32_t c = Class.First; c <= Class.Last; ++c) {
        const std::string name = std::as_const(Class)[c].Name.Trimmed(); // reading makes no record
        if (HasLetters(name))
            list->addItem(FromAnsi(name), c + 1);
    }
    list->setCurrentIndex(0);
}

// Compares the stored requirement, not the position, since skipped classes make the two differ. A
// class left out for its name gives -1.
int ClassListEntry(const QComboBox *list, int64_t requirement)
{
    for (int i = 0; i < list->count(); ++i)
        if (list->itemData(i).toLongLong() == requirement)
            return i;
    return -1;
}

int32_t ChosenClass(const QComboBox *list)
{
    return list->currentIndex() < 0 ? 0 : list->currentData().toInt();
}

// Without `none`, position 0 is record `first`. If `last` lies below `first`, no records are
// added, and a list left empty gets index -1.
void FillNumberedList(QComboBox *list, const char *none, int32_t first, int32_t last,
                      const std::function<std::string(int32_t)> &name)
{
    list->clear();
    if (none)
        list->addItem(QString::fromLatin1(none));
    for (int32_t n = first; n <= last; ++n)
        list->addItem(FromAnsi(std::to_string(n) + ": " + name(n)));
    list->setCurrentIndex(list->count() > 0 ? 0 : -1);
}

// Sprites count from 0: 120 files make 10 sprites, so the last is 9. With fewer than 24 files the
// result is 0, never negative.
int LastSpriteOfBar()
{
    return NumSprites / 12 - 1 > 0 ? NumSprites / 12 - 1 : 0;
}

// The null test comes before any drawing, so the earlier picture remains when there is no frame.
void DrawSpritePreview(PictureForm *box, int64_t sprite)
{
    const QImage *frame = FrontSpriteFrame(sprite);
    if (!frame)
        return;
    box->DrawOnBox(*frame, QRect(0, 0, 32, 32), QRect(0, 0, 32, 32));
    box->update();
}

// The limits are tested on the 64-bit value, before a caller can narrow it, so a number too large
// for the target field is refused instead of wrapping. Both limits are themselves allowed.
std::optional<int64_t> BoxNumber(const QLineEdit *box, int64_t lo, int64_t hi)
{
    const std::optional<int64_t> v = StrictTo<int64_t>(ToAnsi(box->text()));
    if (!v || *v < lo || *v > hi)
        return std::nullopt;
    return v;
}

} // namespace ov
