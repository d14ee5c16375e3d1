// The real client under a virtual X display, against the peer's world in this
// process: it logs in, enters the game, receives Green Hollow (map 1) into its
// cache and draws it; a screenshot of the display shows the map, the players
// and the NPCs.
// A second start with the same map revision takes the map from the cache.
#include "support/client_run.h"
#include "support/local_world.h"
#include "support/screen_shot.h"
#include "testpeer/world.h"
#include "testpeer/world_map.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QFileInfo>
#include <QImage>
#include <QTimer>

#include <algorithm>
#include <optional>
#include <string>
#include <vector>

namespace {

using ovpeer::Packet;
using namespace ovtest;

// Into the game; the client then plays on until the test has seen what it
// waits for and writes the file `done` (at most 90 s).
std::string LogIn(int port, const std::string &done)
{
    return ovtest::EnterGameScript(port) + "value frmOV lblGameName\n"
           "until file " + done + " 90000\n"
           "quit\n";
}

class WorldE2E : public ovtest::LocalWorldTest {
protected:
    void SetUp() override
    {
        Open({ovpeer::AttachWorldMap});
    }
    // The client's answers to the map check, in order.
    std::vector<std::string> NeedMapAnswers() const
    {
        std::vector<std::string> out;
        for (const Packet &p : peer.Received())
            if (p.code == "\x1F" && !p.fields.empty())
                out.push_back(p.fields[0]);
        return out;
    }

    // Who stands where when the map is done, facing which way, drawn with
    // which sprite. Standing, one facing up or left shows the second walking
    // phase; an NPC is drawn with its record's sprite, or with sprite 0 while
    // no record arrived.
    struct Standing {
        std::string name;
        std::vector<int> sprites;
        int x, y, dir, step;
    };
    std::vector<Standing> Everyone() const
    {
        std::vector<Standing> all;
        auto add = [&all](const ovpeer::WorldActor &a, std::vector<int> sprites) {
            all.push_back({a.name, std::move(sprites), a.x, a.y, a.dir, a.dir == 0 || a.dir == 2 ? 1 : 0});
        };
        const ovpeer::WorldCharacter &wanderer = *world.FindAccount("demo")->characters[0];
        add({1, 0, wanderer.name, wanderer.sprite, ovpeer::kWorldStartX, ovpeer::kWorldStartY, 1}, {wanderer.sprite});
        for (const ovpeer::WorldActor &p : map.players)
            add(p, {p.sprite});
        for (const ovpeer::WorldActor &n : map.npcs)
            add(n, {n.sprite, 0});
        return all;
    }
    bool ShowsEveryone(const QImage &shot) const
    {
        const std::optional<QPoint> o = MapOrigin(shot);
        if (!o)
            return false;
        for (const Standing &s : Everyone())
            if (std::none_of(s.sprites.begin(), s.sprites.end(), [&](int sprite) {
                    return FrameShown(shot, o->x() + s.x * 32, o->y() + s.y * 32 - 4, Frame(sprite, s.dir, s.step));
                }))
                return false;
        return true;
    }
};

TEST_F(WorldE2E, EntersGreenHollowDrawsItAndTakesItFromTheCacheNextTime)
{
    VirtualDisplay display;
    if (!display.Up())
        GTEST_SKIP() << "no virtual X display (Xvfb) on this machine";
    // The default media, so that the world is drawn as people see it.
    folder.Remove("GFX");
    CopyMedia("GFX", folder.Path());

    // Once the game window is up and the map has been answered for, the screen
    // is taken every second until it shows everyone (a slow machine needs
    // more frames); then the client may go. The last picture is the one checked.
    const QString shotFile = QFileInfo(QStringLiteral(OV_CLIENT_EXE)).dir().absolutePath() + "/../world_screenshot.png";
    QImage shot;
    bool complete = false;
    QTimer camera;
    QObject::connect(&camera, &QTimer::timeout, [&] {
        const bool inGame = folder.Read("test-report.txt").find("VALUE\tfrmOV") != std::string::npos;
        if (complete || !inGame || NeedMapAnswers().empty())
            return;
        shot = display.Capture(shotFile);
        complete = ShowsEveryone(shot);
        if (complete)
            folder.Write("shot-done", "");
    });
    camera.start(1000);

    const ovtest::ClientReport first = folder.Drive(LogIn(peer.Port(), folder.File("shot-done")),
                                                    {{"QT_QPA_PLATFORM", "xcb"}, {"DISPLAY", display.Name()}});
    camera.stop();
    ASSERT_TRUE(first.finished);
    ASSERT_TRUE(first.failures.empty()) << first.failures.front() << "; the last screenshot: " << shotFile.toStdString();
    EXPECT_EQ(NeedMapAnswers(), std::vector<std::string>{"yes"});
    EXPECT_TRUE(map.mapSent);
    EXPECT_EQ(folder.Read("maps/map1.dat").size(), 6244u);

    ASSERT_FALSE(shot.isNull()) << "no screenshot taken";
    const std::optional<QPoint> origin = MapOrigin(shot);
    ASSERT_TRUE(origin) << "the map is not on the screen; see " << shotFile.toStdString();
    const QPoint o = *origin;
    // The grass of the bottom-left corner.
    EXPECT_TRUE(BlockIs(shot, o.x(), o.y() + 11 * 32, Tile(0)));
    for (const Standing &s : Everyone())
        EXPECT_TRUE(std::any_of(s.sprites.begin(), s.sprites.end(), [&](int sprite) {
            return FrameShown(shot, o.x() + s.x * 32, o.y() + s.y * 32 - 4, Frame(sprite, s.dir, s.step));
        })) << s.name << " is not on (" << s.x << ", " << s.y << "); see " << shotFile.toStdString();

    // Same revision: the map comes from the cache, nothing is asked for.
    peer.ConsumeAll();
    QTimer answered; // the second answer to the map check came
    QObject::connect(&answered, &QTimer::timeout, [&] {
        if (NeedMapAnswers().size() >= 2)
            folder.Write("answer-done", "");
    });
    answered.start(50);
    const ovtest::ClientReport second = folder.Drive(LogIn(peer.Port(), folder.File("answer-done")));
    answered.stop();
    ASSERT_TRUE(second.finished);
    ASSERT_TRUE(second.failures.empty()) << second.failures.front();
    EXPECT_EQ(NeedMapAnswers(), (std::vector<std::string>{"yes", "no"}));
    EXPECT_FALSE(map.mapSent);
    // Nothing of the map, the loop or the drawing went wrong on the way.
    const std::string errors = folder.Read("Errors.txt");
    for (const char *module : {"File: modHandleData", "File: modGameLogic", "File: modDirectX"})
        EXPECT_EQ(errors.find(module), std::string::npos) << errors;
}

} // namespace
