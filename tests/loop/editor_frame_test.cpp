// The map editor's view in the composed frame: the attribute letters of both
// layers and the selection previewed at the pointer, against a checked-in
// picture; the boxes that hide the letters and the upper layers.
#include "loop_fixture.h"

#include "mapeditor/editor_picker.h"
#include "mapeditor/editor_state.h"

#include <gtest/gtest.h>

namespace {

using namespace rendertest;

class EditorFrame : public looptest::LoopTest {
protected:
    void SetUp() override
    {
        LoopTest::SetUp();
        ov::ClearEditorState();
        ov::InEditor = true;
        ov::SetPickerRange(ov::NumTiles, ov::TilesPerRow);
        // Every attribute once, on layer 1 along the top rows and on layer 2
        // further down; a tree to hide with the "F" box.
        for (int type = 1; type <= 21; ++type) {
            ov::Map.Tile((type - 1) % 16, (type - 1) / 16).Type = static_cast<uint8_t>(type);
            ov::Map.Tile((type - 1) % 16, 3 + (type - 1) / 16).Type2 = static_cast<uint8_t>(type);
        }
        ov::Map.Tile(12, 9).Fringe = kTree;
    }
    void TearDown() override
    {
        ov::InEditor = false;
        ov::ClearEditorState();
        LoopTest::TearDown();
    }
    void Frames()
    {
        Pass(g_now + 1);
        Pass(g_now + 1);
    }
};

TEST_F(EditorFrame, LettersAndThePreviewMatchTheCheckedInPicture)
{
    // The 2 x 2 block at the sheet's corner (tiles 0, 1, 7 and 8, seven a
    // row) previewed at the pointer's tile (9, 8); tile 0 has no preview.
    ov::PickerSelectCell(0, 0);
    ov::Editor.Selected.Width = ov::Editor.Selected.Height = 64;
    ov::Editor.ShowTile = true;
    ov::Editor.Tool = ov::EditorTool::Mask;
    ov::EditorCursorX = 9 * 32;
    ov::EditorCursorY = 8 * 32;
    Frames();
    ExpectGolden("editor_frame.png");
}

TEST_F(EditorFrame, TheBoxesHideTheLettersAndTheUpperLayers)
{
    Frames();
    auto lettersShown = [] {
        // The red "B" of tile (0, 0) near (8, 8).
        for (int y = 8; y < 24; ++y)
            for (int x = 8; x < 20; ++x)
                if (ov::BackBuffer.Pixel(x, y) == 0xFF0000)
                    return true;
        return false;
    };
    EXPECT_TRUE(lettersShown());
    const QRgb tree = ov::BackBuffer.Pixel(12 * 32 + 16, 9 * 32 + 16);
    ov::Editor.HideAttributes = true;
    ov::Editor.HideFringe = true;
    Frames();
    EXPECT_FALSE(lettersShown());
    EXPECT_NE(ov::BackBuffer.Pixel(12 * 32 + 16, 9 * 32 + 16), tree);
    // Out of the editor the "F" box hides nothing.
    ov::InEditor = false;
    ov::RedrawMap = true;
    Frames();
    EXPECT_EQ(ov::BackBuffer.Pixel(12 * 32 + 16, 9 * 32 + 16), tree);
}

} // namespace
