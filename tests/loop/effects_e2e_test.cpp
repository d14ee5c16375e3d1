// The real client under a virtual X display, against the world's effects in
// this process: it is raining on Green Hollow, and Mira casts her spells on
// the player. A screenshot shows the rain and the spell over the player; the
// map's MIDI song and the spells' sounds play (on SDL's dummy device) without
// a failure.
#include "support/client_run.h"
#include "support/local_world.h"
#include "support/screen_shot.h"
#include "testpeer/world.h"
#include "testpeer/world_effects.h"
#include "testpeer/world_map.h"
#include "testpeer/world_play.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QElapsedTimer>
#include <QFileInfo>
#include <QTimer>

#include <vector>

namespace {

using namespace ovtest;

// The 7 x 7 pictures of falling and landed rain in Weather.bmp (row 0).
std::vector<QImage> RainCells()
{
    const QImage sheet = Picture("GFX/Weather.bmp");
    std::vector<QImage> cells;
    for (int x = 0; x < 28; x += 7)
        cells.push_back(sheet.copy(x, 0, 7, 7));
    return cells;
}

// The raindrops on the map's part of the screen.
int Raindrops(const QImage &shot, QPoint origin)
{
    const std::vector<QImage> cells = RainCells();
    int drops = 0;
    for (int y = origin.y(); y + 7 <= origin.y() + 384 && y + 7 <= shot.height(); ++y)
        for (int x = origin.x(); x + 7 <= origin.x() + 512 && x + 7 <= shot.width(); ++x)
            for (const QImage &cell : cells)
                if (FrameShown(shot, x, y, cell)) {
                    ++drops;
                    break;
                }
    return drops;
}

// Whether most of a spell frame (of any animation, any frame) covers the tile
// at (x, y): the rain may fall across it.
bool SpellShown(const QImage &shot, int x, int y)
{
    const QImage sheet = Picture("GFX/Spells.bmp");
    for (int row = 1; row * 32 < sheet.height(); ++row)
        for (int col = 0; col * 32 < sheet.width(); ++col) {
            int drawn = 0, matching = 0;
            for (int r = 0; r < 32; ++r)
                for (int c = 0; c < 32; ++c) {
                    const QRgb want = sheet.pixel(col * 32 + c, row * 32 + r) & 0xFFFFFF;
                    if (want == 0)
                        continue;
                    ++drawn;
                    matching += (shot.pixel(x + c, y + r) & 0xFFFFFF) == want;
                }
            if (drawn >= 20 && matching * 10 >= drawn * 9)
                return true;
        }
    return false;
}

class EffectsE2E : public ovtest::LocalWorldTest {
protected:
    void SetUp() override
    {
        ovpeer::EffectTimes times;
        times.arrowMs = 900;
        times.spellMs = 700;
        times.weatherMs = 600000; // it keeps raining
        times.playersFirst = true;
        Open({ovpeer::AttachWorldMap, ovpeer::AttachWorldPlay,
              [times](ovpeer::World &w, ovpeer::WorldState &m) { ovpeer::AttachWorldEffects(w, m, times); }});
        world.weather = 1;
    }
};

TEST_F(EffectsE2E, AScreenshotShowsTheRainAndASpellOverThePlayer)
{
    VirtualDisplay display;
    if (!display.Up())
        GTEST_SKIP() << "no virtual X display (Xvfb) on this machine";
    folder.Remove("GFX");
    for (const char *media : {"GFX", "Music", "sfx"})
        CopyMedia(media, folder.Path());
    // A player who turned the music on (the sound library starts only then).
    folder.Write("data.ini", "[SETTINGS]\r\nIP=127.0.0.1\r\nPort=" + std::to_string(peer.Port()) +
                                 "\r\nGUIFolder=Default\r\nMusicExtension=.mid\r\nMusic=1\r\nSFX=1\r\nVolume=100\r\n");

    // Once in the game the screen is taken twice a second until it shows both;
    // then the world lets the client go. 120 seconds in the game are the
    // limit: on a loaded machine the way in alone can take a minute or more.
    const QString shotFile = QFileInfo(QStringLiteral(OV_CLIENT_EXE)).dir().absolutePath() + "/../effects_screenshot.png";
    QImage shot;
    QPoint origin;
    int drops = 0;
    bool spell = false;
    // The camera stops at the frame the test then checks: a frame taken as
    // the rain starts may show fewer drops than a shower has.
    constexpr int kShower = 5;
    auto enough = [&] { return drops >= kShower && spell; };
    QElapsedTimer inGameSince;
    QTimer limit;
    limit.setSingleShot(true);
    QObject::connect(&limit, &QTimer::timeout, [&] { peer.DisconnectClient(); });
    QTimer camera;
    QObject::connect(&camera, &QTimer::timeout, [&] {
        const std::vector<ovpeer::WorldSession *> playing = world.Playing();
        if (enough() || playing.empty() || !map.mapSent)
            return;
        if (!inGameSince.isValid()) {
            inGameSince.start();
            limit.start(120000);
        }
        shot = display.Capture(shotFile);
        const std::optional<QPoint> o = MapOrigin(shot);
        if (!o)
            return;
        origin = *o;
        drops = Raindrops(shot, origin);
        const ovpeer::WorldSession &me = *playing.front();
        spell = SpellShown(shot, origin.x() + me.x * 32, origin.y() + me.y * 32);
        if (enough())
            peer.DisconnectClient();
    });
    camera.start(500);

    // The world ends the run (the script's wait is only a bound).
    // Seed 3 gives 83 particles: the number is random (as few as one) unless seeded.
    folder.Write("drive.txt", ovtest::EnterGameScript(peer.Port()) + "weather 3\nsleep 250000\nquit\n");
    const ovtest::ClientReport run = folder.Run(
        {{"OV_TEST_DRIVE", folder.File("drive.txt")},
         {"QT_QPA_PLATFORM", "xcb"},
         {"DISPLAY", display.Name()},
         {"SDL_AUDIODRIVER", "dummy"}},
        260000);
    camera.stop();
    ASSERT_TRUE(run.finished);
    ASSERT_TRUE(run.failures.empty()) << run.failures.front();
    ASSERT_FALSE(shot.isNull()) << "no screenshot taken";
    EXPECT_GE(drops, kShower) << "no rain; see " << shotFile.toStdString();
    EXPECT_TRUE(spell) << "no spell over the player; see " << shotFile.toStdString();
    const std::string errors = folder.Read("Errors.txt");
    for (const char *module : {"File: modDirectX", "File: modWeather", "File: modGameLogic", "File: modSound"})
        EXPECT_EQ(errors.find(module), std::string::npos) << errors;
}

} // namespace
