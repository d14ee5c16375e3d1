// Map layer caches, open doors and night.
#include "render/map_layers.h"

#include "world_fixture.h"

#include <gtest/gtest.h>

namespace {

using namespace rendertest;

// Whether the surface's tile (tx, ty) shows tile picture `n` (keyed: its black
// pixels show what lies under it, which is not compared).
bool TileShows(const ov::Surface &s, int tx, int ty, int n)
{
    const QImage t = FixtureTileImage(n);
    for (int r = 0; r < 32; ++r)
        for (int c = 0; c < 32; ++c) {
            const QRgb want = t.pixel(c, r) & 0xFFFFFF;
            if (want != 0 && s.Pixel(tx * 32 + c, ty * 32 + r) != want)
                return false;
        }
    return true;
}

// The tile's top-left corner (which the mask pictures leave free) shows picture `n`.
bool CornerShows(const ov::Surface &s, int tx, int ty, int n)
{
    const QImage t = FixtureTileImage(n);
    for (int r = 0; r < 4; ++r)
        for (int c = 0; c < 4; ++c)
            if (s.Pixel(tx * 32 + c, ty * 32 + r) != (t.pixel(c, r) & 0xFFFFFF))
                return false;
    return true;
}

bool TileIsBlack(const ov::Surface &s, int tx, int ty)
{
    for (int r = 0; r < 32; ++r)
        for (int c = 0; c < 32; ++c)
            if (s.Pixel(tx * 32 + c, ty * 32 + r) != 0)
                return false;
    return true;
}

class MapLayers : public RenderTest {};

TEST_F(MapLayers, LowerLayerNumbersOutsideTheSheetsDrawTileZero)
{
    // -3 lies inside -NumTiles..-1: it draws tile 0 as well, never a sheet that is not there.
    const int16_t grounds[] = {kNumTiles + 1, -(kNumTiles + 1), -3, 32767, -32768};
    for (int i = 0; i < 5; ++i)
        ov::Map.Tile(i, 0).Ground = grounds[i];
    ov::Map.Tile(5, 0).Ground = kPath;
    ov::Map.Tile(5, 0).Mask = kNumTiles + 1; // a mask beyond the sheets draws nothing
    ov::Map.Tile(6, 0).Ground = kPath;
    ov::Map.Tile(6, 0).Mask = -kRock;
    ov::BltCacheMap(false);
    for (int i = 0; i < 5; ++i) {
        EXPECT_TRUE(TileShows(ov::MapCache[1], i, 0, kGrass)) << grounds[i];
        EXPECT_TRUE(TileShows(ov::MapCache[2], i, 0, kGrass)) << grounds[i];
    }
    EXPECT_TRUE(TileShows(ov::MapCache[1], 5, 0, kPath));
    EXPECT_TRUE(TileShows(ov::MapCache[1], 6, 0, kPath));
    const std::string errors = Errors();
    const auto first = errors.find("Procedure: BltGroundMaskTiles");
    ASSERT_NE(first, std::string::npos);
    EXPECT_EQ(errors.find("Procedure: BltGroundMaskTiles", first + 1), std::string::npos) << "reported once";
}

TEST_F(MapLayers, MaskAndAnimationPhases)
{
    ov::TileRec &t = ov::Map.Tile(2, 3);
    t.Ground = kPath;
    t.Mask = kRock;
    t.Anim = kFlower;
    ov::TileRec &u = ov::Map.Tile(3, 3);
    u.Ground = kWater;
    u.Mask2 = kRock; // no animation picture: shown in both phases
    ov::BltCacheMap(false);
    EXPECT_TRUE(CornerShows(ov::MapCache[1], 2, 3, kPath));
    EXPECT_TRUE(TileShows(ov::MapCache[1], 2, 3, kRock));
    EXPECT_FALSE(TileShows(ov::MapCache[1], 2, 3, kFlower));
    EXPECT_TRUE(TileShows(ov::MapCache[2], 2, 3, kFlower));
    EXPECT_FALSE(TileShows(ov::MapCache[2], 2, 3, kRock));
    EXPECT_TRUE(TileShows(ov::MapCache[1], 3, 3, kRock));
    EXPECT_TRUE(TileShows(ov::MapCache[2], 3, 3, kRock));
    EXPECT_TRUE(CornerShows(ov::MapCache[2], 3, 3, kWater));
}

TEST_F(MapLayers, UpperLayersDropTheSignAndHideRoofsOnRoofTiles)
{
    ov::Map.Tile(0, 0).Fringe = -kTree;  // draws the tree
    ov::Map.Tile(1, 0).Fringe = -32768;  // draws nothing
    ov::TileRec &house = ov::Map.Tile(4, 4);
    house.Fringe = kTree;
    house.Fringe2 = kRoof;
    house.Type2 = ov::TILE_TYPE_ROOF;
    ov::TileRec &shed = ov::Map.Tile(5, 4); // a roof picture on a tile without the roof attribute
    shed.Fringe2 = kRoof;
    shed.F2Anim = kFlower;
    ov::BltCacheMap(false);
    EXPECT_TRUE(TileShows(ov::MapCache[3], 0, 0, kTree));
    EXPECT_TRUE(TileIsBlack(ov::MapCache[3], 1, 0));
    EXPECT_TRUE(TileIsBlack(ov::MapCache[1], 1, 0) == false); // the lower cache has ground everywhere
    EXPECT_TRUE(TileShows(ov::MapCache[3], 4, 4, kRoof));
    EXPECT_TRUE(TileShows(ov::MapCache[4], 5, 4, kFlower));
    // Roofless pair: the roof tile keeps its fringe but loses its roof; other roofs stay.
    EXPECT_TRUE(TileShows(ov::MapCache[5], 4, 4, kTree));
    EXPECT_FALSE(TileShows(ov::MapCache[5], 4, 4, kRoof));
    EXPECT_TRUE(TileShows(ov::MapCache[5], 5, 4, kRoof));
    EXPECT_TRUE(TileShows(ov::MapCache[6], 5, 4, kFlower));
    EXPECT_TRUE(ov::IsRoofTile(4, 4));
    EXPECT_FALSE(ov::IsRoofTile(5, 4));
    EXPECT_FALSE(ov::IsRoofTile(16, 4)); // off the map: no roof
}

TEST_F(MapLayers, HiddenFringeLeavesTheUpperCachesAsTheyWere)
{
    ov::Map.Tile(0, 0).Fringe = kTree;
    ov::BltCacheMap(false);
    ov::Map.Tile(0, 0).Fringe = 0;
    ov::Map.Tile(0, 0).Ground = kWater;
    ov::BltCacheMap(true);
    EXPECT_TRUE(TileShows(ov::MapCache[1], 0, 0, kWater));
    for (int cache = 3; cache <= 6; ++cache)
        EXPECT_TRUE(TileShows(ov::MapCache[cache], 0, 0, kTree)) << cache;
}

TEST_F(MapLayers, OpenDoorsDrawTheirTileWithoutTheClosedDoor)
{
    ov::TileRec &door = ov::Map.Tile(7, 7);
    door.Ground = kPath;
    door.Mask = kDoor;
    ov::TileRec &gate = ov::Map.Tile(8, 7);
    gate.Ground = kPath;
    gate.Mask = kDoor;
    gate.Anim = kFlower;
    ov::BltCacheMap(false);
    ov::TempTile(7, 7) = 1;
    ov::TempTile(8, 7) = 1;
    ov::TempTile(9, 7) = 2; // not an open door: no redraw

    ov::BltLowerMap(0);
    ov::BltOpenDoors(0);
    EXPECT_TRUE(TileShows(ov::BackBuffer, 7, 7, kPath)); // the bare ground
    EXPECT_FALSE(TileShows(ov::BackBuffer, 8, 7, kDoor));

    ov::BltLowerMap(1);
    ov::BltOpenDoors(1);
    EXPECT_FALSE(TileShows(ov::BackBuffer, 7, 7, kDoor));
    EXPECT_TRUE(TileShows(ov::BackBuffer, 8, 7, kFlower)); // phase 1 shows the animation picture

    ov::TempTile(7, 7) = 0;
    ov::BltTile(7, 7, 0); // a closed door drawn again is the door
    EXPECT_TRUE(TileShows(ov::BackBuffer, 7, 7, kDoor));
    ov::BltTile(16, 3, 0); // off the map: nothing, no crash
}

TEST_F(MapLayers, FramePicksTheCacheOfThePhaseAndTheRoof)
{
    const QRgb colors[7] = {0, 0x010101, 0x020202, 0x030303, 0x040404, 0x050505, 0x060606};
    for (int cache = 1; cache <= 6; ++cache)
        ov::MapCache[cache].Fill(colors[cache]);
    struct Case {
        int anim;
        bool roof;
        QRgb lower, upper;
    };
    for (const Case &c : {Case{0, false, colors[1], colors[3]}, Case{1, false, colors[2], colors[4]},
                          Case{0, true, colors[1], colors[5]}, Case{1, true, colors[2], colors[6]}}) {
        ov::BltLowerMap(c.anim);
        EXPECT_EQ(ov::BackBuffer.Pixel(100, 100), c.lower);
        ov::BltUpperMap(c.anim, c.roof);
        EXPECT_EQ(ov::BackBuffer.Pixel(100, 100), c.upper) << c.anim << c.roof;
    }
}

TEST_F(MapLayers, NightDarkensEveryTileOnlyAtNight)
{
    struct Case {
        int timeOfDay;
        bool disabled;
        QRgb seen;
    };
    for (const Case &c : {Case{1, false, kNightCell}, Case{1, true, 0xFFFFFF}, Case{0, false, 0xFFFFFF},
                          Case{2, false, 0xFFFFFF}}) {
        ov::BackBuffer.Fill(0xFFFFFF);
        ov::BltNight(c.timeOfDay, c.disabled);
        EXPECT_EQ(ov::BackBuffer.Pixel(0, 0), c.seen) << c.timeOfDay;
        EXPECT_EQ(ov::BackBuffer.Pixel(511, 383), c.seen) << c.timeOfDay;
        EXPECT_EQ(ov::BackBuffer.Pixel(250, 200), c.seen) << c.timeOfDay;
    }
}

// Night multiplies every pixel of the view by the pixel at the same place in
// the night cell, channel by channel and rounded, whatever both hold: a cell
// of varied colours over a varied view, and a sheet whose cell changes.
TEST_F(MapLayers, NightMultipliesEachPixelByTheNightCellsPixel)
{
    auto viewPixel = [](int x, int y) { return qRgb((x * 7 + y) & 0xFF, (x ^ y * 3) & 0xFF, (x * y) & 0xFF); };
    for (const int seed : {1, 2}) {
        QImage sheet(64, 64, QImage::Format_RGB32);
        for (int y = 0; y < 64; ++y)
            for (int x = 0; x < 64; ++x)
                sheet.setPixel(x, y, qRgb((x * 9 + seed * 50) & 0xFF, (y * 8 + x) & 0xFF, (255 - x * y * seed) & 0xFF));
        ov::BubbleSheet = ov::Surface(64, 64);
        ov::BubbleSheet.Image() = sheet;
        for (int y = 0; y < 384; ++y)
            for (int x = 0; x < 512; ++x)
                ov::BackBuffer.Image().setPixel(x, y, viewPixel(x, y));
        ov::BltNight(1, false);
        int differing = 0;
        for (int y = 0; y < 384; ++y)
            for (int x = 0; x < 512; ++x) {
                const QRgb v = viewPixel(x, y), n = sheet.pixel(x % 32, y % 32);
                auto mul = [](int a, int b) {
                    const int p = a * b + 128;
                    return (p + (p >> 8)) >> 8;
                };
                const QRgb want = qRgb(mul(qRed(v), qRed(n)), mul(qGreen(v), qGreen(n)), mul(qBlue(v), qBlue(n)));
                differing += ov::BackBuffer.Pixel(x, y) != (want & 0xFFFFFF);
            }
        EXPECT_EQ(differing, 0) << "sheet " << seed;
    }
    // A sheet too small for a whole cell darkens nothing.
    ov::BubbleSheet = ov::Surface(20, 20);
    ov::BackBuffer.Fill(0xFFFFFF);
    ov::BltNight(1, false);
    EXPECT_EQ(ov::BackBuffer.Pixel(5, 5), 0xFFFFFFu);
}

} // namespace
