// The real client edits Green Hollow in the peer's local world: "/map" opens
// the editor, the picker's path tile is painted by a click and a drag on the
// view, a warp is set through the attribute dialog, and Save uploads the map.
// The world takes the upload as the next revision; a second start with an
// empty map cache receives that revision and draws the painted tiles.
#include "support/client_run.h"
#include "support/local_world.h"
#include "support/screen_shot.h"
#include "testpeer/world.h"
#include "testpeer/world_map.h"
#include "testpeer/world_mapedit.h"
#include "testpeer/world_staff.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QFileInfo>
#include <QImage>
#include <QTimer>

#include <array>
#include <optional>
#include <string>
#include <vector>

namespace {

using ovtest::Say;

using ovpeer::Packet;

constexpr int kPath = 3;         // the default media's path tile (picker cell 3, 0)
constexpr int kTypeWarp = 10;    // the warp attribute
constexpr int kTileFields = 17;  // of one tile in the map message
constexpr int kFirstTile = 16;   // the map message's fields before the tiles

struct Place {
    int x, y;
};
// Painted with the path tile: one click, then one drag along a row.
// (Free grass: no item or figure stands there to hide the tile.)
constexpr std::array<Place, 4> kPainted = {{{6, 10}, {9, 11}, {10, 11}, {11, 11}}};
constexpr Place kWarp = {10, 2};

std::string Pixel(int tile)
{
    return std::to_string(tile * 32 + 12);
}

class MapEditorE2E : public ovtest::LocalWorldTest {
protected:
    void SetUp() override
    {
        Open({ovpeer::AttachWorldMap,
              [](ovpeer::World &w, ovpeer::WorldState &) { ovpeer::AttachWorldStaff(w); },
              ovpeer::AttachWorldMapEdit});
    }
    std::optional<std::vector<std::string>> Upload() const
    {
        for (const Packet &p : peer.Received())
            if (p.code == "\x1E")
                return p.fields;
        return std::nullopt;
    }
    size_t NeedMapAnswers() const
    {
        size_t n = 0;
        for (const Packet &p : peer.Received())
            n += p.code == "\x1F" ? 1 : 0;
        return n;
    }
    static int Field(const std::vector<std::string> &f, Place at, int k)
    {
        const size_t i = kFirstTile + static_cast<size_t>(at.y * 16 + at.x) * kTileFields + k;
        return i < f.size() ? std::stoi(f[i]) : -1;
    }
};

TEST_F(MapEditorE2E, PaintsSetsAWarpSavesAndTheNextStartDrawsTheNewRevision)
{
    ovtest::VirtualDisplay display;
    if (!display.Up())
        GTEST_SKIP() << "no virtual X display (Xvfb) on this machine";
    folder.Remove("GFX");
    ovtest::CopyMedia("GFX", folder.Path());

    // Once the world has sent the saved map's news and the client asked for
    // it, the client may go.
    QTimer answered;
    QObject::connect(&answered, &QTimer::timeout, [&] {
        if (map.revision == ovpeer::kWorldMapRevision + 1 && NeedMapAnswers() >= 2)
            folder.Write("saved-done", "");
    });
    answered.start(50);
    const std::string edit =
        ovtest::EnterGameScript(peer.Port()) + "until player me map=1\n"
        "type frmOV txtMSG /map\nkey frmOV txtMSG Return\n"
        "wait frmOV picMapEditor\n"
        "clickat frmOV picBack " + Pixel(kPath) + " 12\n"
        "clickat frmOV picScreen " + Pixel(6) + " " + Pixel(10) + "\n"
        "drag frmOV picScreen " + Pixel(9) + " " + Pixel(11) + " " + Pixel(11) + " " + Pixel(11) + "\n"
        "check frmOV optWarp 1\n"
        "wait frmMapStuff picMapWarp\n"
        "clear frmMapStuff txtMap\ntype frmMapStuff txtMap 1\n"
        "scroll frmMapStuff scrlX 4\nscroll frmMapStuff scrlY 5\n"
        "click frmMapStuff cmdMapWarpOk\n"
        "gone frmMapStuff picMapWarp\n"
        "clickat frmOV picScreen " + Pixel(kWarp.x) + " " + Pixel(kWarp.y) + "\n"
        "click frmOV cmdSend\n"
        "gone frmOV picMapEditor\n"
        "until file " + folder.File("saved-done") + " 60000\n"
        "quit\n";
    const ovtest::ClientReport first = folder.Drive(edit);
    answered.stop();
    ASSERT_TRUE(first.finished);
    ASSERT_TRUE(first.failures.empty()) << first.failures.front();
    EXPECT_TRUE(first.messages.empty()) << first.messages.front();

    // The upload carries the painted tiles and the warp; nothing else changed.
    const std::optional<std::vector<std::string>> up = Upload();
    ASSERT_TRUE(up);
    const std::vector<std::string> made = ovpeer::WorldMapFields();
    ASSERT_EQ(up->size(), made.size() + 1);
    EXPECT_EQ(up->back(), ""); // the upload ends with a separator
    for (const Place &p : kPainted)
        EXPECT_EQ(Field(*up, p, 0), kPath) << p.x << ", " << p.y;
    EXPECT_EQ((std::array<int, 4>{Field(*up, kWarp, 9), Field(*up, kWarp, 10), Field(*up, kWarp, 11),
                                  Field(*up, kWarp, 12)}),
              (std::array<int, 4>{kTypeWarp, 1, 4, 5}));
    size_t changed = 0;
    for (size_t i = 3; i < made.size(); ++i) // after the number, name and revision
        changed += (*up)[i] != made[i] ? 1 : 0;
    EXPECT_EQ(changed, kPainted.size() + 4u);
    EXPECT_EQ(map.revision, ovpeer::kWorldMapRevision + 1);

    // A later start with no cached map receives the new revision and draws it.
    folder.Remove("maps");
    peer.ConsumeAll();
    map.mapSent = false;
    const QString shotFile =
        QFileInfo(QStringLiteral(OV_CLIENT_EXE)).dir().absolutePath() + "/../map_editor_screenshot.png";
    QImage shot;
    auto showsPaint = [&shot] {
        const std::optional<QPoint> o = ovtest::MapOrigin(shot);
        if (!o)
            return false;
        for (const Place &p : kPainted)
            if (!ovtest::BlockIs(shot, o->x() + p.x * 32, o->y() + p.y * 32, ovtest::Tile(kPath)))
                return false;
        return true;
    };
    bool complete = false;
    QTimer camera;
    QObject::connect(&camera, &QTimer::timeout, [&] {
        if (complete || !map.mapSent || folder.Read("test-report.txt").find("VALUE\tplayer") == std::string::npos)
            return;
        shot = display.Capture(shotFile);
        complete = showsPaint();
        if (complete)
            folder.Write("shot-done", "");
    });
    camera.start(1000);
    const std::string look = ovtest::EnterGameScript(peer.Port()) + "until player me map=1\nplayer me\n"
                             "until file " + folder.File("shot-done") + " 90000\nquit\n";
    const ovtest::ClientReport second =
        folder.Drive(look, {{"QT_QPA_PLATFORM", "xcb"}, {"DISPLAY", display.Name()}});
    camera.stop();
    ASSERT_TRUE(second.finished);
    ASSERT_TRUE(second.failures.empty()) << second.failures.front() << "; the last screenshot: "
                                         << shotFile.toStdString();
    EXPECT_TRUE(map.mapSent);
    ASSERT_FALSE(shot.isNull()) << "no screenshot taken";
    EXPECT_TRUE(showsPaint()) << "the painted path is not drawn; see " << shotFile.toStdString();

    const std::string errors = folder.Read("Errors.txt");
    for (const char *module : {"File: modHandleData", "File: modGameLogic", "File: frmOV", "File: modDirectX"})
        EXPECT_EQ(errors.find(module), std::string::npos) << errors;
}

} // namespace
