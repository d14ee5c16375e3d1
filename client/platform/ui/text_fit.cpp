// Widening a label to the text written into it.
#include "platform/ui/text_fit.h"

#include <QFontMetrics>
#include <QLabel>

#include <algorithm>

namespace ov {

// Works on a single line of text: with word wrap on, the label is left alone. The new geometry is
// computed in full before it is set once at the end.
void WidenToText(QLabel *label)
{
    if (!label || label->wordWrap())
        return;
    const int frame = label->width() - label->contentsRect().width() + 2 * label->margin();
    const int needed = QFontMetrics(label->font()).horizontalAdvance(label->text()) + frame;
    if (needed <= label->width())
        return;
    QRect place = label->geometry();
    const int centre = place.center().x();
    place.setWidth(needed);
    place.moveLeft(centre - needed / 2);
    if (const QWidget *container = label->parentWidget()) {
        const int right = container->width();
        // The width is cut to the container first, so that the upper limit of the clamp below
        // never drops under 0. A label at 10, 50 wide, that needs 80 has its centre at 34, would
        // start at -6, and is put at 0.
        place.setWidth(std::min(place.width(), right));
        place.moveLeft(std::clamp(place.left(), 0, right - place.width()));
    }
    label->setGeometry(place);
}

} // namespace ov
