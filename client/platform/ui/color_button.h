// A command button in graphical style that paints its own face and caption, so
// its caption can take a colour of the program's choosing.
#pragma once

#include <QColor>
#include <QFont>
#include <QPainter>
#include <QPoint>
#include <QPushButton>

#include <optional>

namespace ov {

class ColorButton : public QPushButton {
    Q_OBJECT
public:
    explicit ColorButton(const QString &caption = QString(), QWidget *parent = nullptr);

    // The caption's colour; without one the caption takes the palette's button text.
    void SetCaptionColor(const QColor &c);
    const std::optional<QColor> &CaptionColor() const { return captionColor_; }

protected:
    void paintEvent(QPaintEvent *) override;

private:
    std::optional<QColor> captionColor_;
};

// Where a caption of the given size starts on a button of the given size:
// centred, one pixel right and lower while the button is pressed and focused.
// Halves are dropped toward zero, so a caption wider than the button can start
// left of it.
QPoint CaptionOrigin(int width, int height, int textWidth, int textHeight, bool pressedAndFocused);

// The two layers of a graphical button, face first: a raised (or, pressed, a
// sunken) edge around the face colour, then the caption at CaptionOrigin.
void DrawButtonFace(QPainter &p, const QRect &r, const QColor &face, bool down);
void DrawButtonCaption(QPainter &p, const QRect &r, const QString &caption, const QFont &font, const QColor &colour,
                       bool pressedAndFocused);

// Gives a button's caption a colour. Answers false, changing nothing, for a
// button that lies on no window.
bool SetButtonForeColor(ColorButton *button, const QColor &colour);

// Whether the button's caption has a colour of its own.
bool IsColorButton(const ColorButton *button);

} // namespace ov
