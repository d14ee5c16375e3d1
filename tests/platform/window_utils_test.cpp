// Shell execution, capture and control dragging.
#include "platform/ui/window_utils.h"
#include "platform/events.h"
#include "support/app_folder.h"

#include <gtest/gtest.h>

#include <QFile>
#include <QWidget>

#include <deque>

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

} // namespace
