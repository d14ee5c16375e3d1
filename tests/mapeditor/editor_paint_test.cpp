// Painting the map with mouse positions on the view: every layer placed and
// cleared, Ctrl replace and clear, blocks cut at the map's edges, each
// attribute with the values it stores, and positions off the map or tiles
// off the sheet that change nothing.
#include "editor_fixture.h"

#include "mapeditor/editor_paint.h"

namespace {

using edtest::Mid;
using ov::Editor;
using ov::EditorTool;
using ov::TileRec;

class Paint : public edtest::EditorTest {
protected:
    void Left(int tx, int ty, bool ctrl = false) { ov::EditorPaint(ov::Map, 1, Mid(tx), Mid(ty), ctrl); }
    void Right(int tx, int ty, bool ctrl = false) { ov::EditorPaint(ov::Map, 2, Mid(tx), Mid(ty), ctrl); }
    TileRec &At(int x, int y) { return ov::Map.Tile(x, y); }
};

TEST_F(Paint, EveryLayerIsPaintedAndClearedOnTheClickedTileOnly)
{
    Pick(3, 2); // tile 19
    for (const ov::EditorLayer &layer : ov::kEditorLayers) {
        Editor.Tool = layer.tool;
        Left(4, 5);
        EXPECT_EQ(At(4, 5).*layer.field, 19) << layer.caption;
        EXPECT_EQ(At(5, 5).*layer.field, 0) << layer.caption;
        Right(4, 5);
        EXPECT_EQ(At(4, 5).*layer.field, 0) << layer.caption;
    }
    EXPECT_EQ(At(4, 5), TileRec{});
}

TEST_F(Paint, TheViewsCornersAndPositionsOffTheMap)
{
    Pick(1, 0);
    ov::EditorPaint(ov::Map, 1, 511, 383, false);
    EXPECT_EQ(At(15, 11).Ground, 1);
    const ov::MapRec before = ov::Map;
    for (auto [x, y] : {std::pair{512.f, 10.f}, {10.f, 384.f}, {-0.5f, 10.f}, {10.f, -40.f}, {1e9f, 1e9f}})
        ov::EditorPaint(ov::Map, 1, x, y, false);
    ov::EditorPaint(ov::Map, 4, 10, 10, false); // the middle button
    EXPECT_EQ(ov::Map, before);
}

TEST_F(Paint, CtrlReplacesAndClearsEqualTilesAllOverTheMap)
{
    At(0, 0).Ground = At(9, 9).Ground = At(15, 11).Ground = 5;
    At(3, 3).Ground = 6;
    Pick(2, 0); // tile 2
    Left(9, 9, true);
    EXPECT_EQ((std::array{At(0, 0).Ground, At(9, 9).Ground, At(15, 11).Ground, At(3, 3).Ground}),
              (std::array<int16_t, 4>{2, 2, 2, 6}));
    Right(0, 0, true);
    EXPECT_EQ((std::array{At(0, 0).Ground, At(15, 11).Ground, At(3, 3).Ground}), (std::array<int16_t, 3>{0, 0, 6}));

    // Ctrl on a layer other than ground, mask and animation paints one tile.
    Editor.Tool = EditorTool::Fringe;
    Left(3, 3, true);
    EXPECT_EQ(At(3, 3).Fringe, 2);
    EXPECT_EQ(At(4, 4).Fringe, 0);
}

TEST_F(Paint, CtrlAnimatesTilesOfTheSameMaskOrElseTheSameGround)
{
    At(1, 1).Mask = At(2, 2).Mask = 12;
    At(1, 1).Ground = At(5, 5).Ground = 7;
    At(6, 6).Ground = 7;
    At(6, 6).Mask = 3;
    Editor.Tool = EditorTool::Anim;
    Pick(4, 0); // tile 4
    Left(1, 1, true);
    EXPECT_EQ((std::array{At(1, 1).Anim, At(2, 2).Anim, At(5, 5).Anim}), (std::array<int16_t, 3>{4, 4, 0}));
    Pick(5, 0);
    Left(5, 5, true); // no mask: every tile with ground 7
    EXPECT_EQ((std::array{At(1, 1).Anim, At(5, 5).Anim, At(6, 6).Anim, At(2, 2).Anim}),
              (std::array<int16_t, 4>{5, 5, 5, 4}));
}

TEST_F(Paint, ABlockIsAnchoredAtTheTileAndCutAtTheEdges)
{
    Editor.Tool = EditorTool::Mask;
    Pick(1, 1);
    ShiftPick(3, 3); // 3 x 3 from tile 9
    Left(14, 10);
    EXPECT_EQ((std::array{At(14, 10).Mask, At(15, 10).Mask, At(14, 11).Mask, At(15, 11).Mask}),
              (std::array<int16_t, 4>{9, 10, 17, 18}));
    Left(2, 2, true); // Ctrl changes nothing for a block
    EXPECT_EQ(At(4, 4).Mask, 27);
    Right(3, 3);
    EXPECT_EQ((std::array{At(2, 2).Mask, At(3, 3).Mask, At(5, 5).Mask, At(4, 4).Mask}),
              (std::array<int16_t, 4>{9, 0, 0, 0}));
    // Attributes take no block.
    Editor.Tool = EditorTool::Warp;
    Left(0, 0);
    EXPECT_EQ(At(0, 0), TileRec{});
}

TEST_F(Paint, TilesOffTheSheetAreNeverWritten)
{
    ov::NumTiles = 20; // tiles 0..20: rows 0..2 of 8
    ov::SetPickerRange(20, 8);
    Pick(5, 2); // 21: no tile
    Left(1, 1);
    EXPECT_EQ(At(1, 1).Ground, 0);
    At(2, 2).Ground = 3;
    Left(2, 2);
    EXPECT_EQ(At(2, 2).Ground, 3);
    // A block over the sheet's end writes only the cells that show a tile.
    Pick(3, 2);
    ShiftPick(6, 2);
    Left(0, 0);
    EXPECT_EQ((std::array{At(0, 0).Ground, At(1, 0).Ground, At(2, 0).Ground, At(3, 0).Ground}),
              (std::array<int16_t, 4>{19, 20, 0, 0}));
}

TEST_F(Paint, EachAttributeStoresItsTypeAndValuesOnEitherLayer)
{
    Editor.WarpMap = 12, Editor.WarpX = 3, Editor.WarpY = 9;
    Editor.ItemNum = 4, Editor.ItemValue = 250;
    Editor.Key1 = 6, Editor.KeyTake = 1, Editor.Key2 = 7;
    Editor.KeyOpenX = 2, Editor.KeyOpenY = 8, Editor.KeyOpenTime = 0;
    Editor.TileDamage = 25, Editor.DamageArmor = 11;
    Editor.HealHP = 0, Editor.HealMP = 1, Editor.HealSP = 1;
    Editor.SignNum = 5;
    Editor.NpcSpawnMode = 2, Editor.NpcSpawnNum = 3;
    Editor.ShopNum = 4, Editor.ShopNoAutoOpen = 1;
    Editor.DirBlock1 = 1212, Editor.DirBlock2 = 2221;
    struct Case {
        EditorTool tool;
        uint8_t type;
        std::array<int16_t, 3> data;
    };
    const Case cases[] = {
        {EditorTool::Door, 2, {12, 3, 9}},      {EditorTool::Item, 3, {4, 250, 0}},
        {EditorTool::NpcAvoid, 4, {0, 0, 0}},   {EditorTool::Key, 5, {6, 1, 7}},
        {EditorTool::KeyOpen, 6, {2, 8, 0}},    {EditorTool::Damage, 7, {25, 11, 0}},
        {EditorTool::Heal, 8, {0, 1, 1}},       {EditorTool::Arena, 9, {0, 0, 0}},
        {EditorTool::Warp, 10, {12, 3, 9}},     {EditorTool::Sign, 11, {5, 0, 0}},
        {EditorTool::Npc, 12, {2, 3, 0}},       {EditorTool::Shop, 13, {4, 1, 0}},
        {EditorTool::DirBlock, 15, {1212, 2221, 0}}, {EditorTool::NoXing, 19, {0, 0, 0}},
        {EditorTool::WalkThru, 20, {0, 0, 0}},  {EditorTool::Roof, 21, {0, 0, 0}},
    };
    for (const bool layer2 : {false, true}) {
        Editor.Layer2 = layer2;
        for (const Case &c : cases) {
            Editor.Tool = c.tool;
            At(7, 7) = TileRec{};
            (layer2 ? At(7, 7).Data1b : At(7, 7).Data1) = -1; // overwritten by every attribute
            Pick(2, 2);
            ShiftPick(3, 3); // a block is set back to one cell first
            Pick(2, 2);
            Left(7, 7);
            const TileRec &t = At(7, 7);
            EXPECT_EQ(layer2 ? t.Type2 : t.Type, c.type) << static_cast<int>(c.type);
            EXPECT_EQ(layer2 ? t.Type : t.Type2, 0);
            EXPECT_EQ((layer2 ? std::array{t.Data1b, t.Data2b, t.Data3b} : std::array{t.Data1, t.Data2, t.Data3}),
                      c.data)
                << static_cast<int>(c.type) << (layer2 ? " layer 2" : " layer 1");
            Right(7, 7); // any attribute clears type and values
            EXPECT_EQ(t, TileRec{});
        }
    }
    // Stored values are written as their low 16 bits.
    Editor.Layer2 = false;
    Editor.Tool = EditorTool::Item;
    Editor.ItemValue = 70000;
    Left(0, 0);
    EXPECT_EQ(At(0, 0).Data2, static_cast<int16_t>(70000 - 65536));
}

TEST_F(Paint, BlockedKeepsTheOldValuesAndCtrlBlocksTilesOfTheSamePicture)
{
    Editor.Tool = EditorTool::Blocked;
    At(0, 0).Type = 10;
    At(0, 0).Data1 = 12;
    Left(0, 0);
    EXPECT_EQ(At(0, 0).Type, 1);
    EXPECT_EQ(At(0, 0).Data1, 12);

    // Ground 4 everywhere; a fence mask on two tiles; one tile with ground 9.
    for (TileRec &t : ov::Map.Tile.Cells)
        t.Ground = 4;
    At(3, 0).Mask = At(3, 5).Mask = 22;
    At(8, 8).Ground = 9;
    auto blocked = [this](bool layer2) {
        int n = 0;
        for (const TileRec &t : ov::Map.Tile.Cells)
            n += (layer2 ? t.Type2 : t.Type) == 1;
        return n;
    };
    // Layer 1: a masked tile blocks the other tiles of that mask.
    for (TileRec &t : ov::Map.Tile.Cells)
        t.Type = 0;
    Left(3, 0, true);
    EXPECT_EQ(blocked(false), 2);
    EXPECT_EQ(At(3, 5).Type, 1);
    // Layer 2: the same, and an unmasked tile blocks the tiles of its ground,
    // not every tile that has no mask either.
    Editor.Layer2 = true;
    Left(3, 0, true);
    EXPECT_EQ(blocked(true), 2);
    for (TileRec &t : ov::Map.Tile.Cells)
        t.Type2 = 0;
    Left(0, 0, true);
    EXPECT_EQ(blocked(true), 191);
    EXPECT_EQ(At(8, 8).Type2, 0);
    // Ctrl with another attribute writes the clicked tile only.
    Editor.Tool = EditorTool::Warp;
    Editor.Layer2 = false;
    Left(5, 5, true);
    EXPECT_EQ(At(5, 5).Type, 10);
    EXPECT_EQ(At(6, 6).Type, 0);
}

TEST_F(Paint, KeyOpenTakesItsDoorFromAClickOnAKeyTile)
{
    Editor.Tool = EditorTool::KeyOpen;
    At(4, 2).Type2 = 5;
    Left(4, 2);
    EXPECT_EQ((std::array{Editor.KeyOpenX, Editor.KeyOpenY}), (std::array{4, 2}));
    EXPECT_EQ(At(4, 2).Type, 0);
    EXPECT_EQ(At(4, 2).Type2, 5);
    Left(6, 6);
    EXPECT_EQ((std::array<int, 4>{At(6, 6).Type, At(6, 6).Data1, At(6, 6).Data2, At(6, 6).Data3}),
              (std::array<int, 4>{6, 4, 2, 0}));
}

TEST_F(Paint, TileInfoPaintsNothing)
{
    Editor.Tool = EditorTool::TileInfo;
    Left(1, 1);
    Right(1, 1, true);
    EXPECT_EQ(ov::Map, ov::MapRec{});
}

} // namespace
