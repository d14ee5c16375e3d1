// The tile inspector's lines for each attribute, on either layer.
#include "editor_fixture.h"

#include "mapeditor/editor_inspect.h"

#include <string>
#include <vector>

namespace {

using Strings = std::vector<std::string>;

// Each expected line is built from two things: the names seeded in SetUp and the tile values that
// Lines writes. A name has to sit at the index a case uses, so item 7 must be "Iron Mail" for {3,
// 7, 250, 0} to match.
class TileInfo : public edtest::EditorTest {
protected:
    void SetUp() override
    {
        EditorTest::SetUp();
        ov::Item[4].Name = "Gold Key";
        ov::Item[7].Name = "Iron Mail";
        ov::Shop[3].Name = "Armoury";
        ov::Sign[2].Header = "Welcome";
    }
    // The lines of tile (15, 11) carrying the attribute on the layer.
    Strings Lines(uint8_t type, int16_t d1, int16_t d2, int16_t d3, bool layer2 = false)
    {
        ov::TileRec &t = ov::Map.Tile(15, 11);
        // Wipes both layers first, so no table row can pass on values left by the row before it.
        t = ov::TileRec{};
        (layer2 ? t.Type2 : t.Type) = type;
        (layer2 ? t.Data1b : t.Data1) = d1;
        (layer2 ? t.Data2b : t.Data2) = d2;
        (layer2 ? t.Data3b : t.Data3) = d3;
        // The position is in pixels: 511 = 15 * 32 + 31 and 383 = 11 * 32 + 31, the last pixel of
        // tile (15, 11), so rounding up instead of down would miss the tile.
        return ov::TileInfoLines(ov::Map, 511, 383, layer2);
    }
};

TEST_F(TileInfo, EachAttributeDescribesItself)
{
    struct Case {
        uint8_t type;
        int16_t d1, d2, d3;
        Strings lines;
    };
    // Some values read unlike the rest. Healing lists HP when the first value is 0, but MP and SP
    // when theirs are 1. Direction blocks hold one decimal digit per way, 1 for blocked and 2 for
    // open: 1212 blocks Up and Left, 2221 only Right. Types 21 and 99 give no line at all.
    const Case cases[] = {
        {0, 0, 0, 0, {"No Attribute."}},
        {1, 0, 0, 0, {"Blocked Tile."}},
        {10, 12, 3, 9, {"Warps to Map: 12 X: 3 Y: 9."}},
        {2, 12, 3, 9, {"Warps to Map: 12 X: 3 Y: 9."}},
        {3, 0, 1, 0, {"Spawns Item: (#0 Val:1)"}},
        {3, 7, 250, 0, {"Spawns Item: Iron Mail (#7 Val:250)"}},
        {5, 1, 0, 0, {"Key tile, used for blocking."}},
        {5, 4, 1, 0, {"Requires Key: Gold Key. Takes Key."}},
        {5, 4, 0, 7, {"Requires Key: Gold Key or Iron Mail"}},
        {6, 3, 4, 0, {"Opens Key X: 3 Y: 4."}},
        {7, 25, 7, 0, {"Damage Tile: 25.", "No damage taken if wearing Iron Mail."}},
        {8, 0, 0, 0, {"Heals: HP "}},
        {8, 1, 0, 0, {"Heals: "}},
        {8, 0, 1, 1, {"Heals: HP MP SP "}},
        {11, 2, 0, 0, {"Sign: Welcome (#2)"}},
        {13, 0, 0, 0, {"Shop: Armoury (#3)"}},
        {15, 1212, 2221, 0, {"Blocks Directions: Up Left ", "Arrow Blocks Directions: Right"}},
        {15, 2222, 2222, 0, {"Blocks Directions: ", "Arrow Blocks Directions: "}},
        {14, 0, 0, 0, {"Admin-Only."}},
        {19, 0, 0, 0, {"Block Map Crossing."}},
        {20, 0, 0, 0, {"Walk through players/npcs tile."}},
        {21, 0, 0, 0, {}},
        {99, 0, 0, 0, {}},
    };
    ov::Map.Shop = 3; // a shop tile without a number opens the map's shop
    for (const Case &c : cases)
        EXPECT_EQ(Lines(c.type, c.d1, c.d2, c.d3), c.lines) << static_cast<int>(c.type);
}

TEST_F(TileInfo, LayerTwoHasNoSecondLines)
{
    // The same values on the first layer give two lines in the table above; here only the first
    // one remains.
    EXPECT_EQ(Lines(7, 25, 7, 0, true), (Strings{"Damage Tile: 25."}));
    EXPECT_EQ(Lines(15, 1212, 2221, 0, true), (Strings{"Blocks Directions: Up Left "}));
    // Positions beyond the edges are the nearest edge tile.
    ov::Map.Tile(0, 0).Type = 9;
    EXPECT_EQ(ov::TileInfoLines(ov::Map, -100, -5, false), (Strings{"Arena."}));
}

} // namespace
