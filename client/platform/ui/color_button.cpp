// Graphical command buttons with coloured captions: the face is drawn first,
// then the caption over it, inside the button's own paint and nothing else.
#include "platform/ui/color_button.h"

#include <QPainter>
#include <QStyleOptionFocusRect>

namespace ov {

ColorButton::ColorButton(const QString &caption, QWidget *parent) : QPushButton(caption, parent) {}

void ColorButton::SetCaptionColor(const QColor &c)
{
    captionColor_ = c;
    // Only schedules a repaint; paintEvent picks the new colour up when it runs.
    update();
}

// Replaces QPushButton's painting entirely, without calling the base. The order matters: the face
// fills the whole rectangle, so the focus frame and caption must follow it.
void ColorButton::paintEvent(QPaintEvent *)
{
    QPainter p(this);
    DrawButtonFace(p, rect(), palette().color(QPalette::Button), isDown());
    if (hasFocus()) {
        QStyleOptionFocusRect focus;
        focus.initFrom(this);
        // Set after initFrom, which fills in the widget's whole rectangle; three pixels in, the
        // frame stays clear of the edge lines.
        focus.rect = rect().adjusted(3, 3, -3, -3);
        style()->drawPrimitive(QStyle::PE_FrameFocusRect, &focus, &p, this);
    }
    DrawButtonCaption(p, rect(), text(), font(),
                      captionColor_ ? *captionColor_ : palette().color(QPalette::ButtonText), isDown() && hasFocus());
}

// Swapping the light and dark pens turns the raised edge into a sunken one. The top and left lines
// stop a pixel short, and the bottom and right lines run full length, so the second pen owns the
// corners they share.
void DrawButtonFace(QPainter &p, const QRect &r, const QColor &face, bool down)
{
    p.fillRect(r, face);
    const QColor light = face.lighter(160);
    const QColor dark = face.darker(220);
    p.setPen(down ? dark : light);
    p.drawLine(r.left(), r.top(), r.right() - 1, r.top());
    p.drawLine(r.left(), r.top(), r.left(), r.bottom() - 1);
    p.setPen(down ? light : dark);
    p.drawLine(r.left(), r.bottom(), r.right(), r.bottom());
    p.drawLine(r.right(), r.top(), r.right(), r.bottom());
}

void DrawButtonCaption(QPainter &p, const QRect &r, const QString &caption, const QFont &font, const QColor &colour,
                       bool pressedAndFocused)
{
    if (caption.isEmpty())
        return;
    const QFontMetrics fm(font);
    // This is the text's top left corner, but drawText wants the baseline, hence the ascent added
    // below.
    const QPoint at = r.topLeft() + CaptionOrigin(r.width(), r.height(), fm.horizontalAdvance(caption), fm.height(),
                                                  pressedAndFocused);
    p.setPen(colour);
    p.setFont(font);
    // Drawn character for character: an ampersand stays an ampersand.
    p.drawText(at.x(), at.y() + fm.ascent(), caption);
}

QPoint CaptionOrigin(int width, int height, int textWidth, int textHeight, bool pressedAndFocused)
{
    // Added before halving, so 2 moves the caption one pixel: width 80 and text 31 give 49 / 2 =
    // 24, pressed 51 / 2 = 25.
    const int shift = pressedAndFocused ? 2 : 0;
    return QPoint((width - textWidth + shift) / 2, (height - textHeight + shift) / 2);
}

bool SetButtonForeColor(ColorButton *button, const QColor &colour)
{
    if (!button->parentWidget())
        return false;
    button->SetCaptionColor(colour);
    return true;
}

bool IsColorButton(const ColorButton *button)
{
    // Stays true after the first SetCaptionColor, since nothing in the class empties the colour
    // again.
    return button->CaptionColor().has_value();
}

} // namespace ov
