// The real client choosing and arranging its skin: the skin selector (F1 on
// the title window) switches to "Night", the client restarts and its title
// window shows the Night picture (screenshot); in GUI-edit mode a right-button
// drag of the title window's Exit button is written into skin.ini and the next
// start places the button there.
#include "support/client_run.h"
#include "support/screen_shot.h"

#include "core/database.h"
#include "platform/ini_file.h"

#include <gtest/gtest.h>

#include <QFileInfo>
#include <QImage>
#include <QTimer>

#include <optional>
#include <string>

namespace {

using namespace ovtest;

std::string IniValue(const std::string &text, const char *section, const char *key)
{
    return ov::IniText(text).Get(section, key).value_or("");
}

// Where the 32 x 32 block of the picture at (bx, by) shows on the screen.
std::optional<QPoint> FindBlock(const QImage &shot, const QImage &picture, int bx, int by)
{
    const QImage block = picture.copy(bx, by, 32, 32).convertToFormat(QImage::Format_RGB32);
    const QRgb first = block.pixel(0, 0) & 0xFFFFFF;
    for (int y = 0; y + 32 <= shot.height(); ++y)
        for (int x = 0; x + 32 <= shot.width(); ++x)
            if ((shot.pixel(x, y) & 0xFFFFFF) == first && BlockIs(shot, x, y, block))
                return QPoint(x - bx, y - by);
    return std::nullopt;
}

TEST(SkinChoiceE2E, TheSelectorSwitchesToNightAndTheTitleWindowShowsIt)
{
    VirtualDisplay display;
    if (!display.Up())
        GTEST_SKIP() << "no virtual X display (Xvfb) on this machine";
    ClientFolder folder;
    ASSERT_TRUE(folder.Exists("GUI/Night/skin.ini"));
    folder.Write("data.ini", "[SETTINGS]\r\nGUIFolder=Default\r\n");
    const QImage night(QString::fromStdString(folder.File("GUI/Night/Menu.png")));
    const QImage standard(QString::fromStdString(folder.File("GUI/Default/Menu.png")));
    ASSERT_FALSE(night.isNull());

    // The lines sort as "Awake (...)", "Default (...)", "Night (...)".
    folder.Write("drive.txt", "wait frmMainMenu\nrelease frmMainMenu F1\nwait frmGUI lstGUI\n"
                              "select frmGUI lstGUI 2\nvalue frmGUI lstGUI\ndblclick frmGUI lstGUI\n"
                              "sleep 60000\n");
    const std::string stop = folder.File("seen.txt");
    folder.Write("after.txt", "wait frmMainMenu\nuntil file " + stop + " 150000\nquit\n");

    // The screen is taken twice a second until the Night title window shows
    // (the emblem's block of its picture); then the restarted client may go.
    const QString shotFile = QFileInfo(QStringLiteral(OV_CLIENT_EXE)).dir().absolutePath() + "/../skin_choice.png";
    std::optional<QPoint> nightAt;
    QTimer camera;
    QObject::connect(&camera, &QTimer::timeout, [&] {
        if (nightAt)
            return;
        const QImage shot = display.Capture(shotFile);
        if (shot.isNull())
            return;
        nightAt = FindBlock(shot, night, 160, 84);
        if (nightAt)
            folder.Write("seen.txt", "1");
    });
    camera.start(500);
    QTimer limit;
    limit.setSingleShot(true);
    QObject::connect(&limit, &QTimer::timeout, [&] { folder.Write("seen.txt", "1"); });
    limit.start(150000);

    const ClientReport run = folder.Run({{"OV_TEST_DRIVE", folder.File("drive.txt")},
                                         {"OV_TEST_DRIVE_NEXT", folder.File("after.txt")},
                                         {"QT_QPA_PLATFORM", "xcb"},
                                         {"DISPLAY", display.Name()}},
                                        200000);
    camera.stop();
    ASSERT_TRUE(run.finished);
    ASSERT_TRUE(run.failures.empty()) << run.failures.front();
    EXPECT_EQ(run.values.at("frmGUI/lstGUI").rfind("Night (", 0), 0u) << run.values.at("frmGUI/lstGUI");
    EXPECT_EQ(run.restarts, 1);
    EXPECT_EQ(run.begins, 2);
    EXPECT_EQ(IniValue(folder.Read("data.ini"), "SETTINGS", "GUIFolder"), "Night");
    ASSERT_TRUE(nightAt.has_value()) << "the Night title window never showed; see " << shotFile.toStdString();
    // The Default title window's emblem is not what showed there.
    const QImage shot(shotFile);
    EXPECT_FALSE(BlockIs(shot, nightAt->x() + 160, nightAt->y() + 84,
                         standard.copy(160, 84, 32, 32).convertToFormat(QImage::Format_RGB32)));
}

TEST(SkinChoiceE2E, AButtonMovedInGuiEditModeIsWrittenAndPlacedThereNextStart)
{
    ClientFolder folder;
    folder.Write("data.ini", "[SETTINGS]\r\nGUIFolder=Default\r\n");
    std::string skin = folder.Read("GUI/Default/skin.ini");
    ASSERT_NE(skin.find("Debug=0"), std::string::npos);
    skin.replace(skin.find("Debug=0"), 7, "Debug=1");
    folder.Write("GUI/Default/skin.ini", skin);
    const int left = std::stoi(IniValue(skin, "MainMenu", "ExitLeft"));
    const int top = std::stoi(IniValue(skin, "MainMenu", "ExitTop"));

    // A right-button drag of 40 x 20 pixels; Exit's own action does not run.
    folder.Write("drive.txt", "wait frmMainMenu imgExit\ndrag frmMainMenu imgExit 5 5 45 25 right\n"
                              "value frmMainMenu imgExit\nquit\n");
    const ClientReport first = folder.Run({{"OV_TEST_DRIVE", folder.File("drive.txt")}});
    ASSERT_TRUE(first.finished);
    ASSERT_TRUE(first.failures.empty()) << first.failures.front();
    EXPECT_EQ(first.values.count("frmMainMenu/imgExit"), 1u) << "the program went on after the release";
    const std::string written = folder.Read("GUI/Default/skin.ini");
    EXPECT_EQ(IniValue(written, "MainMenu", "ExitLeft"), std::to_string(left + 600));
    EXPECT_EQ(IniValue(written, "MainMenu", "ExitTop"), std::to_string(top + 300));
    EXPECT_FALSE(IniValue(written, "MainMenu", "ExitWidth").empty());

    // The next start places the button from the file.
    const ClientReport second = folder.Run();
    ASSERT_TRUE(second.finished);
    const ReportedControl *exit = second.Control("frmMainMenu", "imgExit");
    ASSERT_NE(exit, nullptr);
    EXPECT_EQ(exit->x * 15, left + 600);
    EXPECT_EQ(exit->y * 15, top + 300);
}

} // namespace
