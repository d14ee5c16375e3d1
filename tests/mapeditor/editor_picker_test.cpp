// The tile picker driven by mouse positions: single cells, Shift blocks, the
// scroll ranges that reach the sheet's last row, drags that leave the window,
// and the eyedropper's scrolling.
#include "editor_fixture.h"

#include "mapeditor/editor_inspect.h"

#include <optional>

namespace {

using edtest::Mid;
using ov::Editor;

class Picker : public edtest::EditorTest {};

TEST_F(Picker, ScrollRangesReachTheLastRowAndAreNeverNegative)
{
    struct Case {
        int numTiles, perRow, vMax, hMax;
        bool hShown;
    };
    for (const Case c : {Case{100, 7, 8, 0, false}, Case{100, 10, 4, 3, true}, Case{5, 7, 0, 0, false},
                         Case{0, 7, 0, 0, false}, Case{48, 8, 0, 1, true}}) {
        ov::SetPickerRange(c.numTiles, c.perRow);
        EXPECT_EQ(Editor.ScrollVMax, c.vMax) << c.numTiles << "/" << c.perRow;
        EXPECT_EQ(Editor.ScrollHMax, c.hMax) << c.numTiles << "/" << c.perRow;
        EXPECT_EQ(Editor.ScrollHShown, c.hShown);
    }
    // Scrolled to the end, the last tile of 100 (7 a row) is in the window's
    // bottom row and nothing beyond it is.
    ov::NumTiles = 100;
    ov::TilesPerRow = 7;
    ov::SetPickerRange(100, 7);
    ov::SetPickerScroll(0, 99);
    EXPECT_EQ(Editor.ScrollV, 8);
    EXPECT_EQ(ov::PickerCellTile(2, 6), 100);
    EXPECT_EQ(ov::PickerCellTile(3, 6), std::nullopt);
}

TEST_F(Picker, ACellsNumberFollowsBothScrollBars)
{
    ov::TilesPerRow = 10;
    ov::SetPickerRange(ov::NumTiles, 10);
    ov::SetPickerScroll(3, 0);
    EXPECT_EQ(ov::PickerCellTile(0, 0), 3);
    EXPECT_EQ(ov::PickerCellTile(6, 1), 19);
    // The selection stays on its cell while the sheet scrolls under it.
    ov::SetPickerScroll(0, 0);
    Pick(2, 3);
    EXPECT_EQ(ov::SelectedTile(), 32);
    ov::SetPickerScroll(0, 1);
    EXPECT_EQ(ov::SelectedTile(), 42);

    // A sheet narrower than the window: the cells right of its last column
    // are no tile (not the next row's first ones).
    ov::NumTiles = 20;
    ov::TilesPerRow = 4;
    ov::SetPickerRange(20, 4);
    EXPECT_EQ(ov::PickerCellTile(3, 1), 7);
    EXPECT_EQ(ov::PickerCellTile(4, 0), std::nullopt);
    EXPECT_EQ(ov::PickerCellTile(0, 6), std::nullopt); // 24: past the sheet's end
}

TEST_F(Picker, ShiftGrowsAndShrinksABlockFromItsCorner)
{
    Pick(1, 1);
    ShiftPick(3, 2);
    EXPECT_EQ((std::array{Editor.Selected.Left, Editor.Selected.Top, Editor.Selected.Width, Editor.Selected.Height}),
              (std::array{32, 32, 96, 64}));
    EXPECT_EQ(ov::SelectionColumns(), 3);
    EXPECT_EQ(ov::SelectionRows(), 2);
    ShiftPick(2, 1);
    EXPECT_EQ(ov::SelectionColumns(), 2);
    EXPECT_EQ(ov::SelectionRows(), 1);
    ShiftPick(0, 0); // left of and above the corner: nothing changes
    EXPECT_EQ(ov::SelectionColumns(), 2);
    EXPECT_EQ(ov::SelectionRows(), 1);
    EXPECT_EQ(Editor.TileX, 1);
    EXPECT_EQ(Editor.TileY, 1);
    Pick(4, 5); // a plain click makes one cell again
    EXPECT_EQ(ov::SelectionColumns(), 1);
    EXPECT_EQ(ov::SelectionRows(), 1);
    EXPECT_EQ(Editor.TileX, 4);
    EXPECT_EQ(Editor.TileY, 5);
}

TEST_F(Picker, DragsOutsideTheWindowStayInsideIt)
{
    ov::PickerMouse(1, 0, -50, -300);
    EXPECT_EQ((std::array{Editor.TileX, Editor.TileY}), (std::array{0, 0}));
    ov::PickerMouse(1, 0, 1000, 260);
    EXPECT_EQ((std::array{Editor.TileX, Editor.TileY}), (std::array{6, 6}));
    ov::PickerKeyDown(16);
    ov::PickerMouse(1, 0, 5000, 5000);
    ov::PickerKeyUp();
    EXPECT_EQ(Editor.Selected.Left + Editor.Selected.Width, 224);
    // A button other than the left one, and a plain move, only follow the rectangle.
    Pick(2, 2);
    ov::PickerMouse(2, 0, Mid(5), Mid(5));
    ov::PickerMouse(0, 0, Mid(6), Mid(0));
    EXPECT_EQ((std::array{Editor.TileX, Editor.TileY}), (std::array{2, 2}));
}

TEST_F(Picker, TheEyedropperScrollsToThePictureOfTheChosenLayer)
{
    struct Case {
        int16_t ground;
        int h, v, cellX, cellY;
    };
    ov::NumTiles = 255; // 32 rows of 8: vertical maximum 25
    ov::SetPickerRange(255, 8);
    for (const Case c : {Case{45, 0, 5, 5, 0}, Case{63, 1, 7, 6, 0}, Case{250, 0, 25, 2, 6}, Case{0, 0, 0, 0, 0}}) {
        ov::Map.Tile(15, 11).Ground = c.ground;
        Editor.EyeDropper = true;
        ov::EyedropTile(ov::Map, 700, 700); // beyond the map: its last tile
        EXPECT_EQ((std::array{Editor.ScrollH, Editor.ScrollV, Editor.TileX, Editor.TileY}),
                  (std::array{c.h, c.v, c.cellX, c.cellY}))
            << c.ground;
        EXPECT_EQ(ov::SelectedTile(), c.ground);
        EXPECT_FALSE(Editor.EyeDropper);
    }
    // With an attribute chosen the eyedropper picks tile 0.
    Editor.Tool = ov::EditorTool::Warp;
    ov::EyedropTile(ov::Map, 0, 0);
    EXPECT_EQ(ov::SelectedTile(), 0);
}

} // namespace
