// The editor's whole-map commands: Copy and Paste, Delete Map, Fill, Clear
// with its questions, entering and leaving with the editor's own backup.
#include "editor_fixture.h"

#include "core/player_accessors.h"
#include "mapeditor/editor_commands.h"
#include "mapeditor/editor_paint.h"
#include "platform/msgbox.h"

namespace {

using edtest::Mid;
using ov::Editor;
using ov::EditorTool;

// Runs the editor's commands that touch a whole map and compares the map afterwards, often as a
// complete record, so that a field changed by mistake shows too. The commands take the map as an
// argument but read the tool, layer and tile selection from the global Editor, which a test
// therefore sets first. Questions are answered from app.answers, filled before the call, and what
// was asked is read back from app.messages. Entering and leaving work on the global map and
// enclose the painting.
class Commands : public edtest::EditorTest {};

// Gives header fields values other than a fresh record's, so that one lost or wrongly kept shows
// up. Each call builds an equal map, so it also serves as the expected value.
ov::MapRec HeaderMap()
{
    ov::MapRec m;
    m.Name = "Town";
    m.Up = 2, m.Down = 3, m.Left = 4, m.Right = 5;
    m.BootMap = 6, m.BootX = 7, m.BootY = 8;
    m.Revision = 9, m.Music = 10, m.Moral = 1, m.Shop = 2, m.Indoors = 1, m.Respawn = 1, m.Weather = 3;
    m.Npc[3] = 4;
    m.Tile(1, 1).Ground = 11;
    return m;
}

TEST_F(Commands, PasteKeepsTheNameNeighboursAndBootPoint)
{
    // Before any Copy: all zero but what the current map keeps.
    ov::Map = HeaderMap();
    ov::EditorPaste(ov::Map);
    // Starts from an empty record: with nothing copied yet, revision 9, music 10, the NPC and
    // ground tile 11 are all lost in the paste.
    ov::MapRec expected;
    expected.Name = "Town";
    expected.Up = 2, expected.Down = 3, expected.Left = 4, expected.Right = 5;
    expected.BootMap = 6, expected.BootX = 7, expected.BootY = 8;
    EXPECT_EQ(ov::Map, expected);

    ov::MapRec source = HeaderMap();
    source.Name = "Cave";
    source.Up = 20, source.BootX = 1, source.Revision = 99, source.Music = 12;
    ov::EditorCopy(source);
    ov::Map = HeaderMap();
    ov::EditorPaste(ov::Map);
    EXPECT_EQ(ov::Map.Name.Trimmed(), "Town");
    EXPECT_EQ(ov::Map.Up, 2);
    EXPECT_EQ(ov::Map.BootX, 7);
    // The revision comes with the paste (99, not 9), unlike the name, neighbours and boot point.
    EXPECT_EQ(ov::Map.Revision, 99);
    EXPECT_EQ(ov::Map.Music, 12);
    EXPECT_EQ(ov::Map.Tile, source.Tile);
}

TEST_F(Commands, DeleteMapAsksAndKeepsTheRevision)
{
    ov::Map = HeaderMap();
    app.answers = {ov::vbNo};
    ov::EditorDeleteMap(ov::Map, "Ostravale - caption");
    EXPECT_EQ(ov::Map, HeaderMap());
    ASSERT_EQ(app.messages.size(), 1u);
    EXPECT_EQ(app.messages[0].prompt, "Are you sure you wish to delete the current map?");
    EXPECT_EQ(app.messages[0].title, "Ostravale - caption");

    app.answers = {ov::vbYes};
    ov::EditorDeleteMap(ov::Map, "Ostravale");
    // Revision 9 survives, and Indoors and Respawn are 1 afterwards; the name, neighbours, boot
    // point, NPC and tiles go back to empty.
    ov::MapRec expected;
    expected.Revision = 9;
    expected.Indoors = 1;
    expected.Respawn = 1;
    EXPECT_EQ(ov::Map, expected);
}

TEST_F(Commands, FillUsesTheSelectionsTopLeftTile)
{
    Editor.Tool = EditorTool::Fringe2;
    Pick(2, 1);
    ShiftPick(4, 2); // 3 x 2 from tile 10
    ov::EditorFill(ov::Map);
    // The selection covers six tiles, but no pattern is laid: every cell gets the first one.
    for (const ov::TileRec &t : ov::Map.Tile.Cells)
        ASSERT_EQ(t.Fringe2, 10);
    Editor.Tool = EditorTool::Warp; // an attribute fills nothing
    ov::EditorFill(ov::Map);
    EXPECT_EQ(ov::Map.Tile(0, 0).Type, 0);
}

TEST_F(Commands, ClearAsksItsQuestionAndClearsOneLayer)
{
    struct Case {
        EditorTool tool;
        bool layer2;
        const char *question;
        // "Ostravale" where the command shows that title instead of the caption it is given.
        const char *title;
    };
    const Case cases[] = {
        {EditorTool::Ground, false, "Are you sure you wish to clear the ground layer?", "Caption"},
        {EditorTool::Anim, false, "Are you sure you wish to clear the animation layer?", "Caption"},
        {EditorTool::M2Anim, false, "Are you sure you wish to clear the mask 2 animation layer?", "Ostravale"},
        {EditorTool::Fringe2, false, "Are you sure you wish to clear the fringe 2 layer?", "Ostravale"},
        {EditorTool::Blocked, false, "Are you sure you wish to clear the attribute layer 1?", "Caption"},
        {EditorTool::Blocked, true, "Are you sure you wish to clear the attribute layer 2?", "Caption"},
    };
    for (const Case &c : cases) {
        // No field is 0, so whichever one gets cleared can be told from the rest.
        ov::TileRec full{1, 2, 3, 4, 10, 5, 6, 7, 11, 8, 9, 10, 11, 12, 13, 14, 15};
        ov::Map.Tile.Fill(full);
        Editor.Tool = c.tool;
        Editor.Layer2 = c.layer2;
        app.messages.clear();
        app.answers = {ov::vbNo};
        ov::EditorClearLayer(ov::Map, "Caption");
        EXPECT_EQ(ov::Map.Tile(3, 3), full);
        app.answers = {ov::vbYes};
        ov::EditorClearLayer(ov::Map, "Caption");
        ASSERT_EQ(app.messages.size(), 2u);
        EXPECT_EQ(app.messages[1].prompt, c.question);
        EXPECT_EQ(app.messages[1].title, c.title);
        // Exactly one field of every tile is 0 now: the layer, or the type only.
        ov::TileRec expected = full;
        // LayerOf gives null for an attribute tool; then just Type or Type2 becomes 0 and the
        // tile's other fields must stay.
        if (const ov::EditorLayer *layer = ov::LayerOf(c.tool))
            expected.*layer->field = 0;
        else
            (c.layer2 ? expected.Type2 : expected.Type) = 0;
        EXPECT_EQ(ov::Map.Tile(15, 11), expected) << c.question;
    }
    // With another attribute chosen Clear asks nothing and clears nothing.
    app.messages.clear();
    Editor.Tool = EditorTool::Warp;
    ov::EditorClearLayer(ov::Map, "Caption");
    EXPECT_TRUE(app.messages.empty());
}

TEST_F(Commands, ExitRestoresTheEditorsOwnBackupNotTheMapBuffer)
{
    ov::MyIndex = 1;
    ov::SetPlayerAccess(1, 2);
    // A reference into the group record, so writing through it later changes what EnterMapEditor
    // finds for access 2.
    uint8_t &spawnItems = *ov::UserGroupByte(ov::UserGroup[2], 42); // "Spawn Items", place 43
    spawnItems = 1;
    ov::Map = HeaderMap();
    ov::EnterMapEditor();
    EXPECT_TRUE(ov::InEditor);
    EXPECT_TRUE(Editor.ItemAllowed);
    // Changes the map, or the restore below would have nothing to undo.
    ov::EditorPaint(ov::Map, 1, Mid(0), Mid(0), false);
    // A map transfer fills the receive buffer meanwhile.
    ov::MapBuffer = ov::MapRec{};
    ov::MapBuffer.Name = "Elsewhere";
    ov::LeaveMapEditor(true);
    EXPECT_FALSE(ov::InEditor);
    EXPECT_EQ(ov::Map, HeaderMap());

    spawnItems = 0;
    ov::EnterMapEditor();
    EXPECT_FALSE(Editor.ItemAllowed);
    ov::UserGroup[2] = ov::UserGroupRec{};
    ov::SetPlayerAccess(1, 0);
}

} // namespace
