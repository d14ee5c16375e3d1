// Secondary windows: owned by the window they serve, centred on it as they
// open and kept on its screen, moved by their background when frameless; and
// a picture button keeps its caption over its picture.
#include "platform/ui/controls.h"
#include "platform/ui/owned_window.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QGuiApplication>
#include <QMouseEvent>
#include <QPushButton>
#include <QScreen>

namespace {

QRect Screen()
{
    return QGuiApplication::primaryScreen()->availableGeometry();
}

void Mouse(QWidget *target, QEvent::Type type, QPoint global, Qt::MouseButton button, Qt::MouseButtons held)
{
    QMouseEvent e(type, target->mapFromGlobal(QPointF(global)), QPointF(global), button, held, Qt::NoModifier);
    QApplication::sendEvent(target, &e);
}

TEST(OwnedWindow, StaysAWindowOfItsOwnKindAboveTheOwner)
{
    const Qt::WindowFlags kinds[] = {Qt::Window, Qt::Dialog, Qt::Tool | Qt::FramelessWindowHint,
                                     Qt::Window | Qt::FramelessWindowHint};
    QWidget owner, other;
    for (const Qt::WindowFlags kind : kinds) {
        QWidget window(nullptr, kind);
        ov::OwnWindow(&window, &owner);
        EXPECT_EQ(window.parentWidget(), &owner);
        EXPECT_TRUE(window.isWindow()) << "a child window, not a control on the owner";
        EXPECT_EQ(window.windowFlags() & Qt::WindowType_Mask, kind & Qt::WindowType_Mask);
        EXPECT_EQ(window.windowFlags() & Qt::FramelessWindowHint, kind & Qt::FramelessWindowHint);
        // An open window moves over to another owner and stays open.
        window.show();
        ov::OwnWindow(&window, &other);
        EXPECT_EQ(window.parentWidget(), &other);
        EXPECT_TRUE(window.isVisible());
        window.setParent(nullptr); // the window is the loop's, not the owner's
    }
}

TEST(OwnedWindow, OpensCentredOnItsOwnerKeptOnTheScreen)
{
    const QRect screen = Screen();
    struct Case {
        const char *what;
        QRect owner;
        bool ownerShown;
        QSize window;
    };
    const Case cases[] = {
        {"in the owner's middle", QRect(screen.left() + 40, screen.top() + 30, 500, 400), true, QSize(200, 100)},
        {"the owner in a corner", QRect(screen.right() - 100, screen.bottom() - 80, 300, 200), true, QSize(300, 260)},
        {"larger than the owner", QRect(screen.left(), screen.top(), 120, 90), true, QSize(400, 300)},
        {"the owner not shown", QRect(screen.left(), screen.top(), 300, 200), false, QSize(200, 100)},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.what);
        QWidget owner;
        owner.setGeometry(c.owner);
        if (c.ownerShown)
            owner.show();
        auto *window = new QWidget(nullptr, Qt::Dialog);
        window->resize(c.window);
        ov::OwnWindow(window, &owner);
        window->show();
        QRect expected(QPoint(), window->frameGeometry().size());
        expected.moveCenter(c.ownerShown ? owner.frameGeometry().center() : screen.center());
        expected.moveLeft(std::clamp(expected.left(), screen.left(), screen.right() + 1 - expected.width()));
        expected.moveTop(std::clamp(expected.top(), screen.top(), screen.bottom() + 1 - expected.height()));
        EXPECT_EQ(window->frameGeometry().topLeft(), expected.topLeft());
        EXPECT_TRUE(screen.contains(window->frameGeometry()));

        // Moved by the player while open, it stays; closed and opened again, it is centred again.
        window->move(window->pos() + QPoint(7, 5));
        const QPoint moved = window->pos();
        window->show();
        EXPECT_EQ(window->pos(), moved);
        window->hide();
        window->show();
        EXPECT_EQ(window->frameGeometry().topLeft(), expected.topLeft());
    }
}

TEST(OwnedWindow, AWindowWithAPlaceOfItsOwnKeepsIt)
{
    QWidget owner;
    owner.setGeometry(Screen().left() + 10, Screen().top() + 10, 400, 300);
    owner.show();
    auto *window = new QWidget(nullptr, Qt::Tool);
    window->setGeometry(Screen().left() + 33, Screen().top() + 44, 50, 40);
    ov::OwnWindow(window, &owner, ov::OwnedPlace::OwnPlace);
    window->show();
    EXPECT_EQ(window->pos(), QPoint(Screen().left() + 33, Screen().top() + 44));
}

TEST(OwnedWindow, CentredWithoutItsOwnerItGoesToTheMiddleOfTheScreen)
{
    // As the note window: owned, with a place of its own, centred on the screen.
    QWidget owner;
    owner.setGeometry(Screen().left() + 10, Screen().top() + 10, 400, 300);
    owner.show();
    auto *window = new QWidget(nullptr, Qt::Dialog);
    window->resize(200, 100);
    ov::OwnWindow(window, &owner, ov::OwnedPlace::OwnPlace);
    ov::CentreWindow(window); // before it shows, as a window's loading does: its frame is not known yet
    QRect expected(QPoint(), window->frameGeometry().size());
    expected.moveCenter(Screen().center());
    window->show();
    EXPECT_EQ(window->frameGeometry().topLeft(), expected.topLeft());
}

TEST(OwnedWindow, AFramelessWindowMovesByItsBackgroundNotByItsControls)
{
    QWidget owner;
    auto *window = new QWidget(nullptr, Qt::Window | Qt::FramelessWindowHint);
    window->resize(300, 200);
    auto *panel = new ov::PictureForm(window);
    panel->setGeometry(0, 0, 300, 150);
    auto *button = new QPushButton("OK", panel);
    button->setGeometry(10, 10, 60, 20);
    ov::OwnWindow(window, &owner);
    window->show();
    const QPoint start = window->pos();

    // A drag on the panel's picture moves the window with the mouse.
    const QPoint press = panel->mapToGlobal(QPoint(150, 100));
    Mouse(panel, QEvent::MouseButtonPress, press, Qt::LeftButton, Qt::LeftButton);
    Mouse(panel, QEvent::MouseMove, press + QPoint(25, 15), Qt::NoButton, Qt::LeftButton);
    Mouse(panel, QEvent::MouseButtonRelease, press + QPoint(25, 15), Qt::LeftButton, Qt::NoButton);
    EXPECT_EQ(window->pos(), start + QPoint(25, 15));

    // A drag that starts on a control, or with the right button, moves nothing.
    const QPoint at = window->pos();
    const QPoint onButton = button->mapToGlobal(QPoint(5, 5));
    Mouse(button, QEvent::MouseButtonPress, onButton, Qt::LeftButton, Qt::LeftButton);
    Mouse(button, QEvent::MouseMove, onButton + QPoint(30, 30), Qt::NoButton, Qt::LeftButton);
    Mouse(button, QEvent::MouseButtonRelease, onButton + QPoint(30, 30), Qt::LeftButton, Qt::NoButton);
    Mouse(panel, QEvent::MouseButtonPress, press, Qt::RightButton, Qt::RightButton);
    Mouse(panel, QEvent::MouseMove, press + QPoint(30, 30), Qt::NoButton, Qt::RightButton);
    Mouse(panel, QEvent::MouseButtonRelease, press + QPoint(30, 30), Qt::RightButton, Qt::NoButton);
    EXPECT_EQ(window->pos(), at);
}

TEST(ImageBoxCaption, TheCaptionShowsOverThePicture)
{
    QImage picture(80, 20, QImage::Format_RGB32);
    picture.fill(QColor(20, 40, 120));
    QWidget window;
    window.resize(100, 40);
    auto *box = new ov::ImageBox(&window);
    box->stretch = true;
    box->setGeometry(0, 0, 80, 20);
    box->setText("OK");
    box->setAlignment(Qt::AlignCenter);
    ov::SetForeColor(box, Qt::white);
    box->SetPicture(ov::PictureFile(QPixmap::fromImage(picture)));
    window.show();
    EXPECT_EQ(box->text(), "OK") << "setting the picture keeps the caption";
    const QImage shown = box->grab().toImage();
    int picturePixels = 0, captionPixels = 0;
    for (int y = 0; y < shown.height(); ++y)
        for (int x = 0; x < shown.width(); ++x) {
            const QColor c = shown.pixelColor(x, y);
            picturePixels += c == QColor(20, 40, 120);
            captionPixels += c.lightness() > 200;
        }
    EXPECT_GT(picturePixels, 80 * 20 / 2) << "the picture fills the box";
    EXPECT_GT(captionPixels, 10) << "the caption is drawn over it";
    // A caption set after the picture shows too, and the picture stays.
    box->setText("Cancel");
    EXPECT_EQ(ov::PictureDigest(box->pixmap()), ov::PictureDigest(QPixmap::fromImage(picture)));
}

TEST(ImageBoxCaption, ThePictureLiesInsideTheBorder)
{
    // Red inside a blue edge three pixels wide: where the edge shows tells where the picture lies.
    const QColor red(200, 30, 30), blue(30, 30, 200);
    QImage picture(40, 30, QImage::Format_RGB32);
    picture.fill(blue);
    for (int y = 3; y < 27; ++y)
        for (int x = 3; x < 37; ++x)
            picture.setPixelColor(x, y, red);
    for (const bool stretch : {false, true}) {
        SCOPED_TRACE(stretch ? "stretched" : "as it is");
        QWidget window;
        window.resize(100, 60);
        auto *box = new ov::ImageBox(&window);
        box->stretch = stretch;
        box->setFrameStyle(QFrame::Box | QFrame::Plain);
        box->setLineWidth(3);
        box->SetPicture(ov::PictureFile(QPixmap::fromImage(picture)));
        box->setGeometry(0, 0, 40, 30);
        window.show();
        const QImage shown = box->grab().toImage();
        const QRect inside = box->contentsRect();
        ASSERT_EQ(inside, QRect(3, 3, 34, 24));
        EXPECT_EQ(shown.pixelColor(inside.topLeft()), blue) << "the picture's corner at the border's inner corner";
        EXPECT_EQ(shown.pixelColor(inside.center()), red);
        // Stretched, the whole picture fits inside; as it is, the border cuts its far edge off.
        EXPECT_EQ(shown.pixelColor(inside.bottomRight()), stretch ? blue : red);
    }
}

} // namespace
