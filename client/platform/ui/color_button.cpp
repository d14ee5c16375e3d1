// Graphical command buttons with coloured captions: the face is drawn first,
// then the caption over it, inside the button's own paint and nothing else.
#include "platform/ui/color_button.h"

#include <QPainter>
#include <QStyleOptionFocusRect>

namespace ov {
namespace {

// A raised edge, or a sunken one while pressed, in the face's own colour.
void DrawFace(QPainter &p, const QRect &r, const QColor &face, bool down)
{
    p.fillRect(r, face);
    const QColor light = face.lighter(160);
    const QColor dark = face.darker(220);
    const QColor topLeft = down ? dark : light;
    const QColor bottomRight = down ? light : dark;
    p.setPen(topLeft);
    p.drawLine(r.left(), r.top(), r.right() - 1, r.top());
    p.drawLine(r.left(), r.top(), r.left(), r.bottom() - 1);
    p.setPen(bottomRight);
    p.drawLine(r.left(), r.bottom(), r.right(), r.bottom());
    p.drawLine(r.right(), r.top(), r.right(), r.bottom());
}

} // namespace

ColorButton::ColorButton(const QString &caption, QWidget *parent) : QPushButton(caption, parent) {}

void ColorButton::SetCaptionColor(const QColor &c)
{
    captionColor_ = c;
    update();
}

void ColorButton::paintEvent(QPaintEvent *)
{
    QPainter p(this);
    const QRect r = rect();
    DrawFace(p, r, palette().color(QPalette::Button), isDown());
    if (hasFocus()) {
        QStyleOptionFocusRect focus;
        focus.initFrom(this);
        focus.rect = r.adjusted(3, 3, -3, -3);
        style()->drawPrimitive(QStyle::PE_FrameFocusRect, &focus, &p, this);
    }
    const QString caption = text();
    if (caption.isEmpty())
        return;
    const QFontMetrics fm(font());
    const QPoint at = CaptionOrigin(r.width(), r.height(), fm.horizontalAdvance(caption), fm.height(),
                                    isDown() && hasFocus());
    p.setPen(captionColor_ ? *captionColor_ : palette().color(QPalette::ButtonText));
    p.setFont(font());
    // Drawn character for character: an ampersand stays an ampersand.
    p.drawText(at.x(), at.y() + fm.ascent(), caption);
}

QPoint CaptionOrigin(int width, int height, int textWidth, int textHeight, bool pressedAndFocused)
{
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
    return button->CaptionColor().has_value();
}

} // namespace ov
