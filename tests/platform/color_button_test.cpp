// Graphical buttons with coloured captions: where the caption goes, that it is
// drawn over the face in its own colour, and the registration's answers.
#include "platform/ui/color_button.h"
#include "platform/ui/controls.h"

#include <gtest/gtest.h>

#include <QImage>
#include <QWidget>

#include <cstdlib>

namespace {

TEST(ColorButton, CaptionOriginCentresAndShiftsOnlyWhenPressedAndFocused)
{
    struct Case {
        int w, h, tw, th;
        bool pressedAndFocused;
        QPoint at;
    };
    const Case cases[] = {
        {100, 30, 40, 10, false, {30, 10}}, {100, 30, 40, 10, true, {31, 11}},
        {101, 31, 40, 10, false, {30, 10}}, {101, 31, 40, 10, true, {31, 11}},
        // A caption one pixel wider than the button: halves drop toward zero.
        {40, 20, 41, 21, false, {0, 0}},    {40, 20, 41, 21, true, {0, 0}},
        {40, 20, 44, 20, false, {-2, 0}},   {40, 20, 44, 20, true, {-1, 1}},
    };
    for (const Case &c : cases)
        EXPECT_EQ(ov::CaptionOrigin(c.w, c.h, c.tw, c.th, c.pressedAndFocused), c.at)
            << c.w << "x" << c.h << " text " << c.tw << "x" << c.th << " " << c.pressedAndFocused;
}

// The bounding box of the pixels near one colour (text edges are blended).
QRect PixelsOf(const QImage &img, QRgb colour)
{
    QRect box;
    for (int y = 0; y < img.height(); ++y)
        for (int x = 0; x < img.width(); ++x) {
            const QRgb p = img.pixel(x, y);
            if (std::abs(qRed(p) - qRed(colour)) < 90 && std::abs(qGreen(p) - qGreen(colour)) < 90 &&
                std::abs(qBlue(p) - qBlue(colour)) < 90)
                box |= QRect(x, y, 1, 1);
        }
    return box;
}

QImage Painted(bool pressedAndFocused)
{
    QImage img(120, 32, QImage::Format_RGB32);
    img.fill(Qt::white);
    QPainter p(&img);
    ov::DrawButtonFace(p, img.rect(), Qt::black, pressedAndFocused);
    QFont font("DejaVu Sans");
    font.setPixelSize(13);
    ov::DrawButtonCaption(p, img.rect(), "Invite & Go", font, QColor(255, 255, 0), pressedAndFocused);
    return img;
}

TEST(ColorButton, CaptionIsDrawnOverTheFaceInItsColourAndMovesWhenPressed)
{
    const QImage up = Painted(false);
    const QImage down = Painted(true);
    // The face covers the whole button; the caption lies inside it in yellow.
    EXPECT_NE(up.pixel(60, 2), QColor(Qt::white).rgb());
    const QRect text = PixelsOf(up, qRgb(255, 255, 0));
    ASSERT_TRUE(text.isValid());
    EXPECT_TRUE(up.rect().adjusted(2, 2, -2, -2).contains(text));
    // Roughly centred.
    EXPECT_LE(std::abs(text.center().x() - 60), 3);
    EXPECT_EQ(PixelsOf(down, qRgb(255, 255, 0)), text.translated(1, 1));
}

TEST(ColorButton, RegistrationNeedsAWindowAndRecolours)
{
    ov::ColorButton loose("Quit Guild");
    EXPECT_FALSE(ov::SetButtonForeColor(&loose, Qt::yellow));
    EXPECT_FALSE(ov::IsColorButton(&loose));

    QWidget panel;
    auto *a = new ov::ColorButton("Invite", &panel);
    auto *b = new ov::ColorButton("Promote", &panel);
    EXPECT_TRUE(ov::SetButtonForeColor(a, Qt::yellow));
    EXPECT_TRUE(ov::SetButtonForeColor(b, Qt::cyan));
    EXPECT_TRUE(ov::SetButtonForeColor(a, Qt::red));
    EXPECT_EQ(*a->CaptionColor(), QColor(Qt::red));
    EXPECT_EQ(*b->CaptionColor(), QColor(Qt::cyan));

    // A painted button shows its caption in its colour.
    a->resize(100, 28);
    ov::SetBackColor(a, Qt::black);
    const QImage shot = a->grab().toImage().convertToFormat(QImage::Format_RGB32);
    EXPECT_TRUE(PixelsOf(shot, qRgb(255, 0, 0)).isValid());
}

} // namespace
