// A fixed map with items, an NPC and two players, composed in the frame's
// drawing order and compared pixel by pixel with a checked-in picture.
// OV_UPDATE_GOLDEN=1 writes the picture anew instead of comparing.
#include "render/map_layers.h"
#include "render/sprites.h"

#include "core/globals.h"
#include "world_fixture.h"

#include <gtest/gtest.h>

#include <cstdlib>

namespace {

using namespace rendertest;

// A meadow with a path, a pond, a walled house with a roof and an open door,
// trees and flowers.
void BuildMap()
{
    ov::MapRec &m = ov::Map;
    for (int y = 0; y <= ov::MAX_MAPY; ++y)
        for (int x = 0; x <= ov::MAX_MAPX; ++x)
            m.Tile(x, y).Ground = kGrass;
    for (int x = 0; x <= ov::MAX_MAPX; ++x)
        m.Tile(x, 7).Ground = kPath;
    for (int y = 0; y < 7; ++y)
        m.Tile(7, y).Ground = kPath;
    for (int y = 8; y <= 10; ++y)
        for (int x = 11; x <= 14; ++x)
            m.Tile(x, y).Ground = kWater;
    // The house: walls round tiles (2..5, 1..4), a door at (3, 4) left open.
    for (int y = 1; y <= 4; ++y)
        for (int x = 2; x <= 5; ++x) {
            ov::TileRec &t = m.Tile(x, y);
            t.Ground = (y == 4 || x == 2 || x == 5) ? kWall : kPath;
            t.Fringe2 = kRoof;
            t.Type2 = ov::TILE_TYPE_ROOF;
        }
    m.Tile(3, 4).Ground = kPath;
    m.Tile(3, 4).Mask = kDoor;
    m.Tile(4, 4).Ground = kPath;
    m.Tile(4, 4).Mask = kDoor; // a closed door
    ov::TempTile(3, 4) = 1;
    // Trees stand over the player's layer; rocks and flowers lie under it.
    for (const QPoint at : {QPoint(10, 1), QPoint(12, 2), QPoint(14, 1), QPoint(0, 10), QPoint(9, 3)})
        m.Tile(at.x(), at.y()).Fringe = kTree;
    m.Tile(13, 5).Mask = kRock;
    m.Tile(1, 9).Mask = kRock;
    m.Tile(1, 9).Anim = kFlower;
    m.Tile(5, 10).Mask2 = kFlower;
}

void PlaceThings()
{
    for (int i = 1; i <= 6; ++i)
        ov::Item[i].Pic = static_cast<int16_t>(i);
    ov::MapItem[1] = {1, 1, 0, 8, 9};
    ov::MapItem[2] = {4, 1, 0, 4, 6};
    ov::MapItem[5] = {6, 1, 0, 15, 11};

    ov::Npc[1].Sprite = 1;
    ov::MapNpcRec &npc = PutNpc(1, 1, 9, 5, ov::DIR_LEFT);
    npc.XOffset = 12; // half-way into a step to the left

    ov::PlayerRec &me = PutPlayer(1, 7, 7, ov::DIR_DOWN, 0);
    me.HP = 70;
    ov::PlayerRec &other = PutPlayer(2, 10, 7, ov::DIR_LEFT, 1);
    other.Attacking = 1;
    other.AttackTimer = static_cast<int32_t>(g_now - 100);
    other.HP = 25;
}

// The frame's drawing steps that these routines cover, in their order.
void ComposeFrame(int mapAnim)
{
    ov::BltCacheMap(false);
    ov::BltLowerMap(mapAnim);
    ov::BltOpenDoors(mapAnim);
    for (int i = 1; i <= ov::MAX_MAP_ITEMS; ++i)
        if (ov::MapItem[i].Num > 0)
            ov::BltItem(i);
    for (int i = 1; i <= ov::MAX_MAP_NPCS; ++i)
        ov::BltNpc(i, g_now);
    for (int i = 1; i <= 2; ++i)
        ov::BltPlayer(i, ov::PLAYER_FORMAT_SINGLE, g_now);
    const ov::PlayerRec &me = ov::Player[1];
    ov::BltUpperMap(mapAnim, ov::IsRoofTile(me.X, me.Y));
    ov::BltPlayerBar(2);
    ov::BltPlayerBar(1);
}

class GoldenFrame : public RenderTest {};

TEST_F(GoldenFrame, FixedMapMatchesTheCheckedInPicture)
{
    ov::HPFormat = "0";
    BuildMap();
    PlaceThings();
    ComposeFrame(0);
    const QImage frame = ov::BackBuffer.Image().convertToFormat(QImage::Format_RGB32);
    const QString golden = QStringLiteral(OV_TEST_FIXTURES "/render/world_frame.png");
    if (std::getenv("OV_UPDATE_GOLDEN")) {
        ASSERT_TRUE(frame.save(golden, "PNG"));
        GTEST_SKIP() << "wrote " << golden.toStdString();
    }
    const QImage want = QImage(golden).convertToFormat(QImage::Format_RGB32);
    ASSERT_FALSE(want.isNull()) << "missing " << golden.toStdString() << " (OV_UPDATE_GOLDEN=1 writes it)";
    ASSERT_EQ(want.size(), frame.size());
    int differing = 0;
    QPoint first(-1, -1);
    for (int y = 0; y < frame.height(); ++y)
        for (int x = 0; x < frame.width(); ++x)
            if ((frame.pixel(x, y) & 0xFFFFFF) != (want.pixel(x, y) & 0xFFFFFF) && differing++ == 0)
                first = QPoint(x, y);
    EXPECT_EQ(differing, 0) << "first at " << first.x() << "," << first.y();
}

} // namespace
