// The map editor in the game window, driven by synthetic mouse and key events
// on the view and the picker: the grant that opens it, painting and clearing
// by drags, an attribute chosen and its dialog's values placed, Save's bytes
// against the map layout, Save while disconnected, Exit with the editor's own
// backup, and the map transfer that closes the editor and its dialogs.
#include "core/globals.h"
#include "core/input_flags.h"
#include "core/play_state.h"
#include "core/player_accessors.h"
#include "core/tables.h"
#include "gameplay/frm_ov.h"
#include "mapeditor/editor_commands.h"
#include "mapeditor/editor_picker.h"
#include "mapeditor/editor_state.h"
#include "mapeditor/frm_map_properties.h"
#include "mapeditor/frm_map_stuff.h"
#include "mapeditor/map_editor_panel.h"
#include "net/connection.h"
#include "net/map_packet.h"
#include "platform/msgbox.h"
#include "render/surfaces.h"
#include "support/game_session.h"
#include "support/map_fields.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QKeyEvent>
#include <QMouseEvent>

#include <string>
#include <vector>

namespace {

using ov::Editor;
using ov::EditorTool;
using Strings = std::vector<std::string>;

void Mouse(QWidget *w, QEvent::Type type, QPoint at, Qt::MouseButton button, Qt::MouseButtons held,
           Qt::KeyboardModifiers mods = Qt::NoModifier)
{
    QMouseEvent e(type, QPointF(at), w->mapToGlobal(QPointF(at)), button, held, mods);
    QApplication::sendEvent(w, &e);
}

// A press, moves through the points and a release, with one button.
void Drag(QWidget *w, const std::vector<QPoint> &path, Qt::MouseButton button)
{
    Mouse(w, QEvent::MouseButtonPress, path.front(), button, button);
    for (size_t i = 1; i < path.size(); ++i)
        Mouse(w, QEvent::MouseMove, path[i], Qt::NoButton, button);
    Mouse(w, QEvent::MouseButtonRelease, path.back(), button, Qt::NoButton);
}

void Click(QWidget *w, QPoint at, Qt::MouseButton button = Qt::LeftButton)
{
    Drag(w, {at}, button);
}

void Key(QWidget *w, QEvent::Type type, int key)
{
    QKeyEvent e(type, key, key == Qt::Key_Shift ? Qt::ShiftModifier : Qt::NoModifier);
    QApplication::sendEvent(w, &e);
}

QPoint Cell(int c, int r)
{
    return {c * 32 + 16, r * 32 + 16};
}

class EditorWindow : public ::testing::Test {
protected:
    void SetUp() override
    {
        ov::ClearEditorState();
        ov::NumTiles = 200;
        ov::TilesPerRow = 8;
        ov::MAX_MAPS = 50;
        ov::GameName = "Ostravale";
        ov::Map.Name = "Town";
        ov::Map.Revision = 7;
        ov::SetPlayerMap(1, 4);
        view = ov::frmOV()->picScreen;
        panel = ov::mapEditorPanel();
    }
    void TearDown() override
    {
        ov::CloseMapEditor();
        ov::UnloadMapStuff();
        ov::UnloadMapProperties();
        ov::ClearEditorState();
        ov::RefreshMapEditor();
    }
    // The server grants the edit.
    void Grant(const std::string &editor = "Mapper", const std::string &date = "4/1/2009")
    {
        ASSERT_TRUE(game.Feed(std::string(1, char(201)), {editor, date}));
    }
    // Chooses the option as a click on it does.
    void Choose(EditorTool tool) { panel->Option(tool)->click(); }

    ovtest::GameSession game;
    ov::MapEditorPanel *panel = nullptr;
    QWidget *view = nullptr;
};

// The palette's controls are made when it first shows or is asked for; shown
// straight away, it shows them with it.
TEST(MapEditorPalette, ShownBeforeAnyUseItShowsItsControls)
{
    ov::FrmOV *ov = ov::frmOV();
    ov->show();
    ov->picMapEditor->show();
    const QWidget *picker = ov->picMapEditor->findChild<QWidget *>("picBack");
    ASSERT_NE(picker, nullptr);
    EXPECT_TRUE(picker->isVisible());
    EXPECT_EQ(ov::mapEditorPanel()->picBack, picker);
    ov->picMapEditor->hide();
    ov->hide();
}

TEST_F(EditorWindow, TheGrantOpensThePaletteWithTheLastEdit)
{
    Grant();
    EXPECT_TRUE(ov::InEditor);
    EXPECT_FALSE(panel->isHidden());
    EXPECT_EQ(panel->lblEdited->text().toStdString(), "Last Edit (7) by Mapper on 4/1/2009.");
    EXPECT_EQ(panel->scrlPictureV->maximum(), 19); // 200 tiles, 8 a row: rows 0..25
    EXPECT_EQ(panel->scrlPictureH->maximum(), 1);
    Grant("  1234 ", "today");
    EXPECT_TRUE(panel->lblEdited->text().isEmpty());
    EXPECT_FALSE(panel->optItem->isEnabled()); // no "Spawn Items" right
}

TEST_F(EditorWindow, PickerClicksShiftBlocksAndDragsPaintTheView)
{
    Grant();
    // A block of 2 x 2 from picker cell (1, 1): tiles 9, 10, 17, 18.
    Click(panel->picBack, Cell(1, 1));
    Key(panel->picBack, QEvent::KeyPress, Qt::Key_Shift);
    Click(panel->picBack, Cell(2, 2), Qt::LeftButton);
    Key(panel->picBack, QEvent::KeyRelease, Qt::Key_Shift);
    EXPECT_EQ(panel->shpSelected->geometry(), QRect(32, 32, 64, 64));
    Click(view, Cell(3, 4));
    EXPECT_EQ((std::array{ov::Map.Tile(3, 4).Ground, ov::Map.Tile(4, 4).Ground, ov::Map.Tile(3, 5).Ground,
                          ov::Map.Tile(4, 5).Ground}),
              (std::array<int16_t, 4>{9, 10, 17, 18}));

    // One tile dragged along a row paints every tile it passes; the right
    // button drags it away again.
    Click(panel->picBack, Cell(5, 0));
    Choose(EditorTool::Fringe);
    Drag(view, {Cell(0, 9), Cell(1, 9), Cell(2, 9), Cell(3, 9)}, Qt::LeftButton);
    for (int x = 0; x <= 3; ++x)
        EXPECT_EQ(ov::Map.Tile(x, 9).Fringe, 5) << x;
    EXPECT_EQ(ov::Map.Tile(4, 9).Fringe, 0);
    Drag(view, {Cell(1, 9), Cell(2, 9)}, Qt::RightButton);
    EXPECT_EQ((std::array{ov::Map.Tile(0, 9).Fringe, ov::Map.Tile(1, 9).Fringe, ov::Map.Tile(2, 9).Fringe,
                          ov::Map.Tile(3, 9).Fringe}),
              (std::array<int16_t, 4>{5, 0, 0, 5}));

    // A drag that leaves the view changes nothing out there.
    const ov::MapRec before = ov::Map;
    Drag(view, {QPoint(600, 10), QPoint(-40, 500)}, Qt::LeftButton);
    EXPECT_EQ(ov::Map, before);

    // Scrolled to the sheet's end (200 tiles, 8 a row): the bottom row's first
    // cell is the last tile; the cell after it is no tile and paints nothing.
    Choose(EditorTool::Ground);
    panel->scrlPictureV->setValue(panel->scrlPictureV->maximum());
    EXPECT_EQ(panel->scrlPictureV->maximum(), 200 / 8 - 6);
    Click(panel->picBack, Cell(0, 6));
    Click(view, Cell(6, 6));
    EXPECT_EQ(ov::Map.Tile(6, 6).Ground, 200);
    Click(panel->picBack, Cell(1, 6));
    Click(view, Cell(7, 6));
    EXPECT_EQ(ov::Map.Tile(7, 6).Ground, 0);
}

TEST_F(EditorWindow, AWarpFromItsDialogIsPlacedWithItsValues)
{
    Grant();
    Choose(EditorTool::Warp);
    ASSERT_TRUE(ov::frmMapStuffLoaded());
    ov::FrmMapStuff *stuff = ov::frmMapStuff();
    EXPECT_FALSE(stuff->picMapWarp->isHidden());
    EXPECT_TRUE(stuff->picMapItem->isHidden());
    EXPECT_EQ(stuff->height(), 121); // 1815 twips
    stuff->txtMap->setText("0");
    EXPECT_EQ(stuff->txtMap->text().toStdString(), "1");
    stuff->txtMap->setText("12");
    stuff->scrlX->setValue(3);
    stuff->scrlY->setValue(9);
    EXPECT_EQ(stuff->lblY->text().toStdString(), "9");
    stuff->cmdMapWarpOk->click();
    EXPECT_FALSE(ov::frmMapStuffLoaded());
    Click(view, Cell(6, 2));
    const ov::TileRec &t = ov::Map.Tile(6, 2);
    EXPECT_EQ((std::array<int, 4>{t.Type, t.Data1, t.Data2, t.Data3}), (std::array<int, 4>{10, 12, 3, 9}));

    // Door reopens the same panel fresh; the stored values stay until OK.
    Choose(EditorTool::Door);
    EXPECT_EQ(ov::frmMapStuff()->txtMap->text().toStdString(), "1");
    EXPECT_EQ(Editor.WarpMap, 12);
    // A value-free attribute closes it.
    Choose(EditorTool::Blocked);
    EXPECT_FALSE(ov::frmMapStuffLoaded());
}

TEST_F(EditorWindow, DirectionBlockWithAllFourPlayerWaysIsAPlainBlock)
{
    Grant();
    Choose(EditorTool::DirBlock);
    ov::FrmMapStuff *stuff = ov::frmMapStuff();
    for (int i = 0; i < 4; ++i)
        stuff->Check[static_cast<size_t>(i)]->setChecked(true);
    stuff->cmdDirBlockOk->click();
    EXPECT_EQ(Editor.Tool, EditorTool::Blocked);
    EXPECT_TRUE(panel->Option(EditorTool::Blocked)->isChecked());
    EXPECT_FALSE(ov::frmMapStuffLoaded());

    // An item amount out of range keeps the dialog open and stores nothing.
    ov::Editor.ItemAllowed = true;
    ov::RefreshMapEditor();
    Choose(EditorTool::Item);
    ov::frmMapStuff()->txtValue->setText("0");
    game.app.messages.clear();
    ov::frmMapStuff()->cmdMapItemOk->click();
    ASSERT_EQ(game.app.messages.size(), 1u);
    EXPECT_EQ(game.app.messages[0].prompt, "Invalid value!");
    EXPECT_TRUE(ov::frmMapStuffLoaded());
    EXPECT_EQ(Editor.ItemValue, 0);
}

TEST_F(EditorWindow, SaveSendsTheEditedMapAndKeepsItShown)
{
    Grant();
    Click(panel->picBack, Cell(3, 2)); // tile 19
    Click(view, Cell(0, 0));
    Click(view, Cell(15, 11));
    Editor.WarpMap = 2;
    Editor.WarpX = 7;
    Editor.WarpY = 8;
    Choose(EditorTool::Warp);
    ov::UnloadMapStuff();
    Click(view, Cell(5, 5));
    const ov::MapRec edited = ov::Map;
    game.ClearSent();
    panel->cmdSend->click();

    // The upload is the map as painted, field by field.
    ov::MapRec expected;
    expected.Name = "Town";
    expected.Revision = 7;
    expected.Tile(0, 0).Ground = expected.Tile(15, 11).Ground = 19;
    expected.Tile(5, 5).Type = 10;
    expected.Tile(5, 5).Data1 = 2;
    expected.Tile(5, 5).Data2 = 7;
    expected.Tile(5, 5).Data3 = 8;
    std::string bytes(1, char(30));
    for (const std::string &f : ovtest::MapPacketFields(expected, 4))
        bytes += '\xFF' + f;
    bytes += "\xFF\xED";
    ASSERT_EQ(game.sent.size(), 1u);
    EXPECT_EQ(game.sent[0], bytes);
    EXPECT_FALSE(ov::InEditor);
    EXPECT_TRUE(panel->isHidden());
    EXPECT_EQ(ov::Map, edited); // shown as saved until the server sends it back
    EXPECT_TRUE(ov::RedrawMap);
}

TEST_F(EditorWindow, SaveWhileDisconnectedIsRefusedAndKeepsTheEdits)
{
    Grant();
    Click(view, Cell(2, 2));
    const ov::MapRec edited = ov::Map;
    ov::SetSendTap({});
    ov::CloseConnection();
    game.app.messages.clear();
    panel->cmdSend->click();
    ASSERT_EQ(game.app.messages.size(), 1u);
    EXPECT_EQ(game.app.messages[0].prompt, ov::kSaveNotConnected);
    EXPECT_TRUE(ov::InEditor);
    EXPECT_EQ(ov::Map, edited);
}

TEST_F(EditorWindow, ExitPutsBackTheMapOfTheGrantNotTheReceiveBuffer)
{
    const ov::MapRec entered = ov::Map;
    Grant();
    Click(view, Cell(1, 1));
    ov::MapBuffer = ov::MapRec{};
    ov::MapBuffer.Name = "Elsewhere";
    panel->cmdCancel->click();
    EXPECT_FALSE(ov::InEditor);
    EXPECT_EQ(ov::Map, entered);
}

TEST_F(EditorWindow, AMapTransferClosesTheEditorAndItsDialogs)
{
    Grant();
    Choose(EditorTool::Heal);
    panel->cmdProperties->click();
    ASSERT_TRUE(ov::frmMapPropertiesLoaded());
    ov::MapBuffer = ov::Map;
    ov::MapBuffer.Name = "Arrived";
    ASSERT_TRUE(game.Feed(std::string(1, char(183)), Strings{}));
    EXPECT_FALSE(ov::InEditor);
    EXPECT_TRUE(panel->isHidden());
    EXPECT_TRUE(ov::frmMapStuff()->isHidden());
    EXPECT_FALSE(ov::frmMapPropertiesLoaded());
}

TEST_F(EditorWindow, TileInfoAndTheEyedropperAnswerAClickOnTheView)
{
    Grant();
    ov::Map.Tile(4, 4).Type = 19;
    ov::Map.Tile(4, 4).Mask = 45;
    Choose(EditorTool::TileInfo);
    Click(view, Cell(4, 4));
    EXPECT_NE(ov::frmOV()->txtChat->toPlainText().toStdString().find("Block Map Crossing."), std::string::npos);
    EXPECT_EQ(ov::Map.Tile(4, 4).Ground, 0);

    Choose(EditorTool::Mask);
    panel->chkEyeDropper->setChecked(true);
    Click(view, Cell(4, 4));
    EXPECT_FALSE(panel->chkEyeDropper->isChecked());
    EXPECT_EQ(ov::SelectedTile(), 45);
    EXPECT_EQ(panel->scrlPictureV->value(), 5);
}

} // namespace
