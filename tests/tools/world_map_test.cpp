// The peer's world map against the real client code in one process: the map
// exchange with the cache, a frame of the world drawn with the default media,
// and the walks of its NPCs and players.
#include "testpeer/world_map.h"

#include "core/database.h"
#include "core/globals.h"
#include "core/map_cache.h"
#include "core/play_state.h"
#include "core/range_report.h"
#include "core/tables.h"
#include "app/game_loop.h"
#include "handlers/handle_data.h"
#include "net/connection.h"
#include "platform/events.h"
#include "platform/tick.h"
#include "render/surfaces.h"
#include "support/app_folder.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QImage>

#include <map>
#include <set>
#include <string>
#include <vector>

namespace {

using ovpeer::Packet;

// The default media's GFX folder copied into the test's program folder.
void CopyDefaultGfx(const ovtest::AppFolder &app)
{
    // Only the part of each path after this prefix is kept, so a file in Tiles/info.ini below the
    // source lands in GFX/Tiles/info.ini below the program folder.
    const QString from = QStringLiteral(OV_APP_DIR "/GFX");
    QDirIterator it(from, QDir::Files, QDirIterator::Subdirectories);
    while (it.hasNext()) {
        const QString file = it.next();
        const QString to = QString::fromStdString(app.File("GFX")) + file.mid(from.size());
        // QFile::copy does not create folders, so the target's folder has to exist first. It does
        // not overwrite either: a file already there stays as it is.
        QDir().mkpath(QFileInfo(to).path());
        QFile::copy(file, to);
    }
}

int IniCount(const std::string &file)
{
    // A missing or non-numeric entry makes std::stoi throw, which fails the calling test instead
    // of passing a zero on as the limit.
    return std::stoi(ov::GetVar(std::string(OV_APP_DIR) + "/" + file, "MAIN", "NumFiles"));
}

TEST(WorldMap, FieldsFitTheMessagesAndTheDefaultMedia)
{
    const std::vector<std::string> map = ovpeer::WorldMapFields();
    // The count is 16 fields before the tiles, 192 tiles of 17 fields each (3264), and 14 fields
    // after them: 16 + 3264 + 14 = 3294.
    ASSERT_EQ(map.size(), 3294u);
    EXPECT_EQ(map[1], "Green Hollow");
    const int tiles = IniCount("GFX/Tiles/info.ini");
    for (size_t t = 0; t < 192; ++t)
        for (size_t layer = 0; layer < 9; ++layer) {
            // The nine layer numbers lead each tile's block of 17. The last one read is tile 191,
            // layer 8, at 16 + 3247 + 8 = 3271, still inside the tile part.
            const int n = std::stoi(map[16 + 17 * t + layer]);
            EXPECT_TRUE(n >= 0 && n <= tiles) << "tile " << t << " layer " << layer << ": " << n;
        }
    const ovpeer::WorldState world = ovpeer::MakeWorld();
    EXPECT_EQ(ovpeer::WorldItemFields(world).size(), 500u);
    EXPECT_EQ(ovpeer::WorldNpcFields(world).size(), 56u);
    // With map 1 on all four sides, a walk off an edge comes back in on the same map, which the
    // edge test further down relies on.
    for (size_t i = 4; i < 8; ++i)
        EXPECT_EQ(map[i], "1") << "its own neighbour, field " << i;
    // Everyone starts on a free tile of his own, with a sprite the media has.
    const int sprites = (IniCount("GFX/Sprites/info.ini") + 1) / 12;
    // One set serves both lists, so an NPC and a player on the same tile fail just as two NPCs
    // would.
    std::set<std::pair<int, int>> taken;
    for (const auto *list : {&world.npcs, &world.players})
        for (const ovpeer::WorldActor &a : *list) {
            EXPECT_FALSE(ovpeer::WorldTileBlocked(a.x, a.y)) << a.name;
            EXPECT_TRUE(taken.insert({a.x, a.y}).second) << a.name;
            EXPECT_LT(a.sprite, sprites) << a.name;
        }
    EXPECT_FALSE(ovpeer::WorldTileBlocked(ovpeer::kWorldStartX, ovpeer::kWorldStartY));
}

// Every figure the world shows is drawn by the default media, and each class's
// man and woman are figures of their own: no two of them look alike.
TEST(WorldMap, TheMediaDrawsEveryFigureOfTheWorld)
{
    const int sprites = (IniCount("GFX/Sprites/info.ini") + 1) / 12;
    // Picture 3 of a sprite's twelve is the one compared, so sprite 2 is read from 27.bmp.
    auto facingDown = [](int sprite) {
        return QImage(QStringLiteral(OV_APP_DIR "/GFX/Sprites/%1.bmp").arg(sprite * 12 + 3));
    };
    const ovpeer::World world;
    std::vector<int> used;
    for (const ovpeer::WorldClass &c : world.classes)
        used.insert(used.end(), {c.sprite, c.sprite + 1});
    for (const ovpeer::WorldActor &a : ovpeer::MakeWorld().npcs)
        used.push_back(a.sprite);
    // Keyed by sprite number because a number can occur more than once in the list. A repeat meets
    // its own earlier picture, which the comparison lets pass.
    std::map<int, QImage> frames;
    for (int sprite : used) {
        ASSERT_LT(sprite, sprites);
        const QImage f = facingDown(sprite);
        ASSERT_FALSE(f.isNull()) << sprite;
        int drawn = 0;
        // The mask drops the alpha byte, so black counts as background whatever its alpha. More
        // than 150 other pixels must remain for the figure to count as drawn.
        for (int y = 0; y < f.height(); ++y)
            for (int x = 0; x < f.width(); ++x)
                drawn += (f.pixel(x, y) & 0xFFFFFF) != 0;
        EXPECT_GT(drawn, 150) << "sprite " << sprite << " is hardly drawn";
        for (const auto &[other, image] : frames)
            EXPECT_TRUE(other == sprite || image != f) << "sprites " << other << " and " << sprite << " look alike";
        frames[sprite] = f;
    }
}

TEST(WorldMap, TheOwnStepIsTakenOnFreeTilesOnlyAndTheEdgeLeadsToTheOppositeOne)
{
    ovpeer::World road;
    ovpeer::WorldState world;
    ovpeer::AttachWorldMap(road, world);
    // This session has no client behind it: the packets are handed straight to the handler and the
    // result is read from the session.
    ovpeer::WorldSession me(road, 1);
    me.inGame = true;
    me.map = ovpeer::kWorldMapNum;
    me.x = 1;
    me.y = 6;
    // Direction 3 is right, so x goes from 1 to 2. The return value tells that the map part took
    // the packet.
    ASSERT_TRUE(ovpeer::HandleWorldPacket(road, me, world, Packet{"\x0C", {"3", "1"}, ""}));
    EXPECT_EQ(me.x, 2);
    // A blocked step still turns the player: y stays 6 while the direction becomes 0, up.
    ovpeer::HandleWorldPacket(road, me, world, Packet{"\x0C", {"0", "1"}, ""}); // the house wall
    EXPECT_EQ(me.y, 6);
    EXPECT_EQ(me.dir, 0);
    // Speech is not the map part's business; false says that the packet was not taken.
    EXPECT_FALSE(ovpeer::HandleWorldPacket(road, me, world, Packet{"\x06", {"hello", "0"}, ""}));
    // Off the left edge: in at the right one, on the same row.
    ovpeer::HandleWorldPacket(road, me, world, Packet{"\x1D", {"2"}, ""});
    // Columns run from 0 to 15, so 15 is the far side for someone who leaves to the left.
    EXPECT_EQ(me.x, 15);
    EXPECT_EQ(me.y, 6);
}

class WorldOnline : public ::testing::Test {
protected:
    void SetUp() override
    {
        ov::ForgetRangeReports();
        ASSERT_TRUE(peer.Listen());
        // The port is known only once the peer listens, and both settings must be in place before
        // the client connects.
        ov::PutSetting("IP", "127.0.0.1");
        ov::PutSetting("Port", std::to_string(peer.Port()));
        ov::TcpInit();
        ov::InstallPacketHandlers();
        ov::MAX_ITEMS = 10;
        ov::MAX_NPCS = 10;
        ov::Item.Recreate(1, 10);
        ov::Npc.Recreate(1, 10);
        // These tables are globals that outlive a test. Emptied here, they can only show what this
        // test's exchange brings.
        ov::Map = ov::MapBuffer = ov::MapRec{};
        ov::MapItem = ov::MapItemBuffer = ov::MapItemTable{};
        ov::MapNpc = ov::MapNpcBuffer = ov::MapNpcTable{};
        ov::MyIndex = 1;
        ov::GettingMap = true;
        ASSERT_TRUE(ov::ConnectToServer());
        ASSERT_TRUE(peer.WaitForClient());
        ovpeer::AttachWorldMap(road, world);
        road.Attach(peer);
        // The client connected before the world was attached to the peer, so its session is looked
        // up afterwards, with the client count as the index of the newest one.
        me = road.SessionOf(peer.ClientCount());
        ASSERT_NE(me, nullptr);
        // In the game as the road would have put him there.
        me->inGame = true;
        me->playerIndex = 1;
        me->name = "Hero";
    }
    // The client's connection, dispatcher and surfaces are global, so they are released here,
    // while the fixture's peer and world still exist.
    void TearDown() override
    {
        ov::CloseConnection();
        ov::SetPacketDispatcher({});
        ov::DestroyDirectX();
    }
    // Enters the world and waits for map done.
    void Enter()
    {
        // Set before anything is sent, or a second visit would find the flag still false from the
        // first and the wait would end at once. A failed wait leaves only this helper, not the
        // calling test.
        ov::GettingMap = true;
        ovpeer::SendWorldOnEnter(road, *me, world);
        ASSERT_TRUE(ov::WaitUntil([] { return !ov::GettingMap; }, 60000));
    }
    std::vector<std::string> NeedMapAnswers() const
    {
        // The client answers "yes" when it needs the map and "no" when its cached copy will do.
        // The peer's whole history is searched, so after a second visit the first answer is still
        // in the list.
        std::vector<std::string> out;
        for (const Packet &p : peer.Received())
            if (p.code == "\x1F" && !p.fields.empty())
                out.push_back(p.fields[0]);
        return out;
    }

    ovtest::AppFolder app;
    ovpeer::Peer peer;
    ovpeer::World road;
    ovpeer::WorldState world;
    // Borrowed from the world, which owns the session.
    ovpeer::WorldSession *me = nullptr;
};

TEST_F(WorldOnline, TheMapArrivesIsCachedAndComesFromTheCacheNextTime)
{
    Enter();
    EXPECT_EQ(NeedMapAnswers(), std::vector<std::string>{"yes"});
    EXPECT_TRUE(world.mapSent);
    EXPECT_EQ(app.Read("maps/map1.dat").size(), 6244u);
    EXPECT_EQ(ov::Map.Name.Trimmed(), "Green Hollow");
    EXPECT_EQ(ov::Map.Revision, ovpeer::kWorldMapRevision);
    EXPECT_EQ(ov::Map.Tile(13, 8).Mask2, 25) << "the lily on the pond";
    EXPECT_EQ(ov::Map.Tile(3, 3).Type2, 21) << "under the roof";
    EXPECT_EQ(ov::MapItem[1], (ov::MapItemRec{1, 1, 0, 7, 8}));
    EXPECT_EQ(ov::MapNpc[2].Num, 2);
    EXPECT_EQ(ov::Map.Npc[3], 3);
    const ov::MapRec first = ov::Map;

    peer.ConsumeAll();
    // With the map in memory wiped and no map sent, equality with the first copy shows that the
    // contents came from the cache file.
    ov::Map = ov::MapRec{};
    Enter();
    EXPECT_EQ(NeedMapAnswers(), (std::vector<std::string>{"yes", "no"}));
    EXPECT_FALSE(world.mapSent) << "the cached copy was current";
    EXPECT_EQ(ov::Map, first);
    EXPECT_FALSE(app.Exists("Errors.txt")) << app.Read("Errors.txt");
}

TEST_F(WorldOnline, AFrameOfTheWorldShowsItsTiles)
{
    // The pictures must be in the program folder before the surfaces are created and the frame is
    // drawn.
    CopyDefaultGfx(app);
    Enter();
    ASSERT_TRUE(ov::CreateSurfaces());
    ov::StartGameLoop(ov::GetTickCount());
    ov::InGame = true;
    ov::GameLoopPass(ov::GetTickCount()); // builds the caches
    ov::GameLoopPass(ov::GetTickCount() + 1);
    auto tile = [&](int n) { return QImage(QString::fromStdString(app.File("GFX/Tiles/" + std::to_string(n) + ".bmp"))); };
    // Grass in the bottom-left corner, water in the pond (either phase).
    EXPECT_EQ(ov::BackBuffer.Pixel(5, 11 * 32 + 5), tile(0).pixel(5, 5) & 0xFFFFFF);
    // Pixel (387, 227) lies at offset (3, 3) in tile (12, 7), so it is compared with the same
    // offset in the two water pictures, 5 and 6.
    const QRgb water = ov::BackBuffer.Pixel(12 * 32 + 3, 7 * 32 + 3);
    EXPECT_TRUE(water == (tile(5).pixel(3, 3) & 0xFFFFFF) || water == (tile(6).pixel(3, 3) & 0xFFFFFF));
    // Naming a file in this variable keeps the drawn frame for a look by eye; the checks do not
    // depend on it.
    if (const char *out = std::getenv("OV_WORLD_FRAME"))
        ov::BackBuffer.Image().save(out);
}

TEST_F(WorldOnline, WalkersStepOneTileAtATimeOntoFreeTiles)
{
    Enter();
    for (int i = 0; i < 300; ++i) {
        // NPCs first, then players, in both copies, so index k means the same walker before and
        // after the step.
        std::vector<ovpeer::WorldActor> before = world.npcs;
        before.insert(before.end(), world.players.begin(), world.players.end());
        ovpeer::StepWorld(road, world);
        std::vector<ovpeer::WorldActor> after = world.npcs;
        after.insert(after.end(), world.players.begin(), world.players.end());
        // The player's own tile is taken from the start, so a walker stepping onto him fails the
        // insert below.
        std::set<std::pair<int, int>> taken = {{me->x, me->y}};
        int moved = 0;
        for (size_t k = 0; k < after.size(); ++k) {
            // Sideways and up-and-down distance are added, so a diagonal step counts 2 and fails.
            // The sum over all walkers may not pass 1 either: one call moves at most one of them.
            const int d = std::abs(after[k].x - before[k].x) + std::abs(after[k].y - before[k].y);
            moved += d;
            ASSERT_LE(d, 1);
            ASSERT_FALSE(ovpeer::WorldTileBlocked(after[k].x, after[k].y));
            ASSERT_TRUE(taken.insert({after[k].x, after[k].y}).second);
        }
        ASSERT_LE(moved, 1);
    }
    // The client heard of the steps: NPC and player moves arrive in order.
    ov::WaitWithEvents(200);
    EXPECT_FALSE(app.Exists("Errors.txt")) << app.Read("Errors.txt");
}

} // namespace
