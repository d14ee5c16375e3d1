// The real client under a virtual X display, against the peer's world in this
// process: it logs in, enters the game, receives Green Hollow (map 1) into its
// cache and draws it; a screenshot of the display shows the map, the players
// and the NPCs.
// A second start with the same map revision takes the map from the cache.
#include "support/client_run.h"
#include "testpeer/world.h"
#include "testpeer/world_map.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QDirIterator>
#include <QElapsedTimer>
#include <QFileInfo>
#include <QImage>
#include <QProcess>
#include <QThread>
#include <QTimer>

#include <algorithm>
#include <optional>
#include <string>
#include <unistd.h>
#include <vector>

namespace {

using ovpeer::Packet;

// A virtual X display of its own for the test, on a free display number.
class VirtualDisplay {
public:
    VirtualDisplay()
    {
        for (int n = 50 + getpid() % 400; n < 1000 && number_ == 0; ++n) {
            if (QFileInfo::exists(QString("/tmp/.X%1-lock").arg(n)) ||
                QFileInfo::exists(QString("/tmp/.X11-unix/X%1").arg(n)))
                continue;
            server_.start("Xvfb", {QString(":%1").arg(n), "-screen", "0", "1280x1024x24", "-nolisten", "tcp"});
            if (!server_.waitForStarted(5000))
                return;
            QElapsedTimer clock;
            clock.start();
            while (!QFileInfo::exists(QString("/tmp/.X11-unix/X%1").arg(n)) && clock.elapsed() < 10000 &&
                   server_.state() == QProcess::Running)
                QThread::msleep(20);
            if (server_.state() == QProcess::Running && QFileInfo::exists(QString("/tmp/.X11-unix/X%1").arg(n)))
                number_ = n;
        }
    }
    ~VirtualDisplay()
    {
        server_.kill();
        server_.waitForFinished(5000);
    }
    bool Up() const { return number_ != 0; }
    std::string Name() const { return ":" + std::to_string(number_); }

    // The whole screen as a picture (empty when the capture fails).
    QImage Capture(const QString &file) const
    {
        QProcess::execute("import", {"-display", QString::fromStdString(Name()), "-window", "root", file});
        return QImage(file).convertToFormat(QImage::Format_RGB32);
    }

private:
    QProcess server_;
    int number_ = 0;
};

QImage Picture(const std::string &relative)
{
    return QImage(QStringLiteral(OV_APP_DIR "/") + QString::fromStdString(relative)).convertToFormat(QImage::Format_RGB32);
}

QImage Tile(int n)
{
    return Picture("GFX/Tiles/" + std::to_string(n) + ".bmp");
}

QImage Frame(int sprite, int dir, int step)
{
    return Picture("GFX/Sprites/" + std::to_string(sprite * 12 + dir * 3 + step) + ".bmp");
}

bool BlockIs(const QImage &shot, int x, int y, const QImage &block)
{
    if (x < 0 || y < 0 || x + 32 > shot.width() || y + 32 > shot.height())
        return false;
    for (int r = 0; r < 32; ++r)
        for (int c = 0; c < 32; ++c)
            if ((shot.pixel(x + c, y + r) & 0xFFFFFF) != (block.pixel(c, r) & 0xFFFFFF))
                return false;
    return true;
}

// The frame's pixels that are not the transparent black show at (x, y).
bool FrameShown(const QImage &shot, int x, int y, const QImage &frame)
{
    int seen = 0;
    for (int r = 0; r < 32; ++r)
        for (int c = 0; c < 32; ++c) {
            const QRgb f = frame.pixel(c, r) & 0xFFFFFF;
            if (f == 0)
                continue;
            if ((shot.pixel(x + c, y + r) & 0xFFFFFF) != f)
                return false;
            ++seen;
        }
    return seen > 0;
}

// Where the map's tile (0, 0) lies on the screen: found by the pond's water
// tile (12, 7), in either animation phase, and checked by a path tile.
std::optional<QPoint> MapOrigin(const QImage &shot)
{
    const QImage water[2] = {Tile(5), Tile(6)};
    const QImage path = Tile(3);
    for (int y = 0; y + 32 <= shot.height(); ++y)
        for (int x = 0; x + 32 <= shot.width(); ++x)
            for (const QImage &w : water) {
                if ((shot.pixel(x, y) & 0xFFFFFF) != (w.pixel(0, 0) & 0xFFFFFF) || !BlockIs(shot, x, y, w))
                    continue;
                const QPoint origin(x - 12 * 32, y - 7 * 32);
                if (BlockIs(shot, origin.x(), origin.y() + 6 * 32 + 0, path) ||
                    BlockIs(shot, origin.x() + 32, origin.y() + 6 * 32, path))
                    return origin;
            }
    return std::nullopt;
}

std::string LogIn(int port, int sleepMs)
{
    return ovtest::EnterGameScript(port) + "value frmOV lblGameName\n"
           "sleep " + std::to_string(sleepMs) + "\n"
           "quit\n";
}

class WorldE2E : public ::testing::Test {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(peer.Listen());
        ovpeer::AttachWorldMap(road, green);
        road.Attach(peer);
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
    ovtest::ClientReport Run(const std::string &script, const std::map<std::string, std::string> &extra = {})
    {
        folder.Write("drive.txt", script);
        std::map<std::string, std::string> env = {{"OV_TEST_DRIVE", folder.File("drive.txt")}};
        env.insert(extra.begin(), extra.end());
        return folder.Run(env, 120000);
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
        const ovpeer::WorldCharacter &wanderer = *road.FindAccount("demo")->characters[0];
        add({1, 0, wanderer.name, wanderer.sprite, ovpeer::kWorldStartX, ovpeer::kWorldStartY, 1}, {wanderer.sprite});
        for (const ovpeer::WorldActor &p : green.players)
            add(p, {p.sprite});
        for (const ovpeer::WorldActor &n : green.npcs)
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

    ovpeer::Peer peer;
    ovpeer::World road;
    ovpeer::WorldState green;
    ovtest::ClientFolder folder;
};

TEST_F(WorldE2E, EntersGreenHollowDrawsItAndTakesItFromTheCacheNextTime)
{
    VirtualDisplay display;
    if (!display.Up())
        GTEST_SKIP() << "no virtual X display (Xvfb) on this machine";
    // The default media, so that the world is drawn as people see it.
    folder.Remove("GFX");
    const QString media = QStringLiteral(OV_APP_DIR "/GFX");
    QDirIterator files(media, QDir::Files, QDirIterator::Subdirectories);
    while (files.hasNext()) {
        const QString from = files.next();
        const QString to = QString::fromStdString(folder.File("GFX")) + from.mid(media.size());
        QDir().mkpath(QFileInfo(to).path());
        QFile::copy(from, to);
    }

    // Once the game window is up and the map has been answered for, the screen
    // is taken every second until it shows everyone (a slow machine needs
    // more frames); the last picture is the one checked.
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
    });
    camera.start(1000);

    const ovtest::ClientReport first =
        Run(LogIn(peer.Port(), 12000), {{"QT_QPA_PLATFORM", "xcb"}, {"DISPLAY", display.Name()}});
    camera.stop();
    ASSERT_TRUE(first.finished);
    ASSERT_TRUE(first.failures.empty()) << first.failures.front();
    EXPECT_EQ(NeedMapAnswers(), std::vector<std::string>{"yes"});
    EXPECT_TRUE(green.mapSent);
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
    const ovtest::ClientReport second = Run(LogIn(peer.Port(), 2000));
    ASSERT_TRUE(second.finished);
    ASSERT_TRUE(second.failures.empty()) << second.failures.front();
    EXPECT_EQ(NeedMapAnswers(), (std::vector<std::string>{"yes", "no"}));
    EXPECT_FALSE(green.mapSent);
    // Nothing of the map, the loop or the drawing went wrong on the way.
    const std::string errors = folder.Read("Errors.txt");
    for (const char *module : {"File: modHandleData", "File: modGameLogic", "File: modDirectX"})
        EXPECT_EQ(errors.find(module), std::string::npos) << errors;
}

} // namespace
