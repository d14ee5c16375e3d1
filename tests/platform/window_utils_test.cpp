// Shell execution, capture and control dragging.
#include "platform/ui/window_utils.h"
#include "platform/events.h"
#include "platform/input_box.h"
#include "platform/msgbox.h"
#include "platform/ui/input_dialog.h"
#include "support/app_folder.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QDialog>
#include <QFile>
#include <QKeyEvent>
#include <QTimer>
#include <QPainter>
#include <QWidget>

#include <deque>
#include <functional>
#include <optional>
#include <string>
#include <vector>

namespace {

using ovtest::AppFolder;

TEST(ShellEx, MissingFileOrBadAddressIsFalse)
{
    AppFolder app;
    EXPECT_FALSE(ov::ShellEx(app.File("nothing.exe"), 1, "", "", "open"));
    EXPECT_FALSE(ov::ShellEx("", 1, "", "", "open"));
}

TEST(ShellEx, ParametersAreArgumentsNeverAShellLine)
{
    AppFolder app;
    app.Write("tool.sh", "#!/bin/sh\nprintf '%s|' \"$@\" > \"$(dirname \"$0\")/args.txt\"\n");
    QFile::setPermissions(QString::fromStdString(app.File("tool.sh")), QFile::ReadOwner | QFile::ExeOwner);
    ASSERT_TRUE(ov::ShellEx(app.File("tool.sh"), 10, "one \"two words\" ;touch pwned", "", "open"));
    ASSERT_TRUE(ov::WaitUntil([&] { return app.Exists("args.txt"); }, 60000));
    EXPECT_EQ(app.Read("args.txt"), "one|two words|;touch|pwned|");
    EXPECT_FALSE(app.Exists("pwned"));
}

TEST(Capture, ClientRectangleHasTheAskedSize)
{
    QWidget form;
    form.resize(640, 480);
    form.setStyleSheet("background: rgb(10, 200, 30);");
    form.show();
    const QImage shot = ov::CaptureFormClient(&form, 11, 16, 511, 384);
    EXPECT_EQ(shot.size(), QSize(511, 384));
    EXPECT_TRUE(ov::CaptureFormClient(nullptr, 0, 0, 10, 10).isNull());
}

// A drag started with the right button follows the cursor while the right
// button stays down, even when the left one is pressed meanwhile, and stays
// inside its container.
TEST(DragControl, FollowsTheButtonThatStartedIt)
{
    QWidget container;
    container.resize(300, 200);
    QWidget control(&container);
    control.setGeometry(10, 10, 50, 20);

    std::deque<QPoint> cursor = {{100, 100}, {110, 100}, {110, 105}, {400, 105}, {0, 0}};
    std::deque<Qt::MouseButtons> buttons = {Qt::RightButton, Qt::RightButton, Qt::RightButton | Qt::LeftButton,
                                            Qt::RightButton, Qt::LeftButton};
    auto nextCursor = [&] {
        QPoint p = cursor.front();
        if (cursor.size() > 1)
            cursor.pop_front();
        return p;
    };
    auto nextButtons = [&] {
        Qt::MouseButtons b = buttons.front();
        if (buttons.size() > 1)
            buttons.pop_front();
        return b;
    };
    ov::DragControlWith(&control, nextCursor, nextButtons);
    // +10 right, +5 down, then a large move clamped to the container's right edge;
    // the last cursor move came after the right button went up and is ignored.
    EXPECT_EQ(control.pos(), QPoint(250, 15));
}

TEST(FlashTaskbar, NeedsAWindow)
{
    EXPECT_FALSE(ov::FlashTaskbar(nullptr, 3));
    QWidget w;
    EXPECT_TRUE(ov::FlashTaskbar(&w, 3));
}

TEST(HasApiFunction, LooksTheFunctionUp)
{
    EXPECT_TRUE(ov::HasApiFunction("printf", "libc.so.6"));
    EXPECT_FALSE(ov::HasApiFunction("NoSuchFunctionHere", "libc.so.6"));
    EXPECT_FALSE(ov::HasApiFunction("FlashWindowEx", "user32"));
}

// The drawn icon is drawn once, on the first request, and answers every size and
// mode as an icon of the finished picture does.
TEST(DrawnIcon, DrawsOnFirstUseAndAnswersAsThePicture)
{
    static int draws = 0;
    const auto draw = []() -> QImage {
        ++draws;
        QImage img(32, 32, QImage::Format_ARGB32);
        img.fill(Qt::transparent);
        QPainter p(&img);
        p.fillRect(4, 3, 24, 26, QColor(46, 94, 140));
        p.fillRect(10, 8, 6, 6, QColor(240, 230, 200));
        return img;
    };
    draws = 0;
    const QIcon lazy = ov::DrawnIcon(draw);
    QWidget window;
    window.setWindowIcon(lazy);
    EXPECT_EQ(draws, 0) << "not drawn before it is asked for";
    const QIcon plain(QPixmap::fromImage(draw()));
    for (const QSize size : {QSize(32, 32), QSize(16, 16), QSize(48, 48)}) {
        for (const QIcon::Mode mode : {QIcon::Normal, QIcon::Disabled}) {
            EXPECT_EQ(window.windowIcon().actualSize(size, mode), plain.actualSize(size, mode));
            EXPECT_EQ(window.windowIcon().pixmap(size, mode).toImage(), plain.pixmap(size, mode).toImage())
                << size.width() << " " << mode;
        }
    }
    EXPECT_EQ(draws, 2) << "once for the plain icon, once for the drawn one";
}

// The keys a window below a box receives.
class KeyCounter : public QWidget {
public:
    std::vector<std::string> keys; // "press" / "release", with " repeat" for a held key's
protected:
    void keyPressEvent(QKeyEvent *e) override { keys.push_back(e->isAutoRepeat() ? "press repeat" : "press"); }
    void keyReleaseEvent(QKeyEvent *e) override { keys.push_back(e->isAutoRepeat() ? "release repeat" : "release"); }
};

void SendKey(QWidget *to, QEvent::Type type, bool repeat = false)
{
    QKeyEvent e(type, Qt::Key_Return, Qt::NoModifier, QStringLiteral("\r"), repeat);
    QApplication::sendEvent(to, &e);
}

// Opens a box with `open` and presses Enter on it as soon as it is up.
void OpenAndPressEnter(const std::function<void()> &open)
{
    QTimer enter;
    QObject::connect(&enter, &QTimer::timeout, [&] {
        for (QWidget *w : QApplication::topLevelWidgets())
            if (qobject_cast<QDialog *>(w) && w->isVisible()) {
                enter.stop();
                SendKey(w, QEvent::KeyPress);
                return;
            }
    });
    enter.start(5);
    open();
}

// Enter pressed on a box closes it and nothing else: the key's coming up, and
// its repeats while still held, do not reach the window below, which would
// act on them (the title window opens the login panel when Enter comes up).
// Its next press is the window's own again.
TEST(Boxes, TheKeyThatClosedABoxDoesNotReachTheWindowBelow)
{
    struct Case {
        const char *name;
        std::function<void()> open;
    };
    const Case cases[] = {
        {"message box", [] { EXPECT_EQ(ov::ShowMessageBox("Debug mode enabled.", ov::vbOKOnly, "OV"), ov::vbOK); }},
        {"input box",
         [] {
             ov::InstallInputBoxes();
             EXPECT_EQ(ov::InputBox("How many?", "Trade", "5"), std::optional<std::string>("5"));
             ov::SetInputBoxHandler({});
         }},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        KeyCounter below;
        below.resize(200, 100);
        below.show();
        OpenAndPressEnter(c.open);

        SendKey(&below, QEvent::KeyPress, true);
        SendKey(&below, QEvent::KeyRelease, true);
        SendKey(&below, QEvent::KeyRelease);
        EXPECT_TRUE(below.keys.empty()) << ::testing::PrintToString(below.keys);
        SendKey(&below, QEvent::KeyPress);
        SendKey(&below, QEvent::KeyRelease);
        EXPECT_EQ(below.keys, (std::vector<std::string>{"press", "release"}));
    }
}

// A key pressed anew after the box closed, its coming up never seen, is the
// window's own at once.
TEST(Boxes, AFreshPressAfterTheBoxIsTheWindowsOwn)
{
    KeyCounter below;
    below.show();
    OpenAndPressEnter([] { ov::ShowMessageBox("Saved.", ov::vbOKOnly, "OV"); });
    SendKey(&below, QEvent::KeyPress);
    SendKey(&below, QEvent::KeyRelease);
    EXPECT_EQ(below.keys, (std::vector<std::string>{"press", "release"}));
}

} // namespace
