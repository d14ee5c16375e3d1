// Map editing in the peer's world against the real client code in one
// process: the staff group's rights reach the client, the edit request is granted,
// the saved map comes back with the next revision (and from the cache on a
// later visit), a player without the rights is not granted, and the map
// report lists the world's map.
#include "core/globals.h"
#include "core/map_cache.h"
#include "core/player_accessors.h"
#include "core/tables.h"
#include "mapeditor/editor_picker.h"
#include "mapeditor/editor_state.h"
#include "mapeditor/frm_map_report.h"
#include "mapeditor/map_editor_panel.h"
#include "net/packet_codes.h"
#include "net/requests_staff.h"
#include "platform/events.h"
#include "render/surfaces.h"
#include "support/game_session.h"
#include "testpeer/world_mapedit.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

namespace {

class WorldMapEdit : public ::testing::Test {
protected:
    void SetUp() override
    {
        ov::ClearEditorState();
        ov::NumTiles = 40;
        ov::TilesPerRow = 8;
        ov::MAX_MAPS = 10;
        ovpeer::AttachWorldMap(road, map);
        ovpeer::AttachWorldMapEdit(road, map);
        me = ovtest::JoinWorld(road, game);
        ASSERT_NE(me, nullptr);
    }
    void TearDown() override
    {
        ov::CloseMapEditor();
        ov::ClearEditorState();
        ov::UserGroup = {};
    }
    bool Until(const std::function<bool()> &done) { return ov::WaitUntil(done, 5000); }
    // The world's staff level and rights, sent as the world sends them on entry.
    void BecomeStaff()
    {
        me->access = ovpeer::kStaffLevel;
        me->Send(std::string(1, char(207)), ovpeer::StaffGroupFields(road));
        ASSERT_TRUE(Until([] { return ov::UserGroup[ovpeer::kStaffLevel].Right[ovpeer::kRightMapEditor] == 1; }));
        ov::SetPlayerAccess(1, ovpeer::kStaffLevel);
    }
    // The map arrives as a visit brings it.
    void Visit()
    {
        ov::GettingMap = true;
        ovpeer::SendWorldOnEnter(road, *me, map);
        ASSERT_TRUE(Until([] { return !ov::GettingMap; }));
    }

    ovtest::GameSession game;
    ovpeer::World road;
    ovpeer::WorldState map;
    ovpeer::WorldSession *me = nullptr;
};

TEST_F(WorldMapEdit, ASavedMapComesBackWithTheNextRevisionAndStaysForLaterVisits)
{
    me->name = "Hero";
    BecomeStaff();
    EXPECT_EQ(ov::UserGroup[ovpeer::kStaffLevel].Right[ovpeer::kRightSpawnItems], 1);
    Visit();
    ASSERT_EQ(ov::Map.Revision, ovpeer::kWorldMapRevision);

    ov::SendRequestEditMap();
    ASSERT_TRUE(Until([] { return ov::InEditor; }));
    EXPECT_TRUE(ov::Editor.ItemAllowed);
    // Paint picker tile 3 (the path) on two tiles and a warp on a third.
    ov::PickerSelectCell(3, 0);
    ov::EditorMouseDown(1, 0, 16, 16);
    ov::EditorMouseDown(1, 0, 2 * 32 + 5, 9 * 32 + 5);
    ov::Editor.WarpMap = 1;
    ov::Editor.WarpX = 4;
    ov::Editor.WarpY = 5;
    ov::ChooseEditorTool(ov::EditorTool::Warp);
    ov::EditorMouseDown(1, 0, 10 * 32, 2 * 32);
    ov::EditorSend();
    EXPECT_FALSE(ov::InEditor);

    // The world takes it and sends it back as the next revision.
    ASSERT_TRUE(Until([] { return ov::Map.Revision == ovpeer::kWorldMapRevision + 1; }));
    EXPECT_EQ(map.revision, ovpeer::kWorldMapRevision + 1);
    EXPECT_EQ(ov::Map.Tile(0, 0).Ground, 3);
    EXPECT_EQ(ov::Map.Tile(2, 9).Ground, 3);
    const ov::TileRec &warp = ov::Map.Tile(10, 2);
    EXPECT_EQ((std::array<int, 4>{warp.Type, warp.Data1, warp.Data2, warp.Data3}), (std::array<int, 4>{10, 1, 4, 5}));
    EXPECT_EQ(ov::GetMapRevision(1), ovpeer::kWorldMapRevision + 1);

    // A later visit finds the cached copy current; the grant names the editor.
    game.peer.ConsumeAll();
    ov::Map = ov::MapRec{};
    Visit();
    EXPECT_FALSE(map.mapSent);
    EXPECT_EQ(ov::Map.Revision, ovpeer::kWorldMapRevision + 1);
    EXPECT_EQ(ov::Map.Tile(2, 9).Ground, 3);
    ov::SendRequestEditMap();
    ASSERT_TRUE(Until([] { return ov::InEditor; }));
    const std::string edited = "Last Edit (" + std::to_string(ovpeer::kWorldMapRevision + 1) + ") by Hero on ";
    EXPECT_EQ(ov::Editor.LastEdit.find(edited), 0u) << ov::Editor.LastEdit;
}

TEST_F(WorldMapEdit, APlayerWithoutTheRightsIsNotGranted)
{
    Visit();
    ov::SendRequestEditMap();
    ov::WaitWithEvents(300);
    EXPECT_FALSE(ov::InEditor);
}

TEST_F(WorldMapEdit, TheMapReportListsTheWorldsMap)
{
    BecomeStaff();
    ov::SendPacket(ov::PacketCode::MapReport);
    ASSERT_TRUE(Until([] { return ov::frmMapReportLoaded() && ov::frmMapReport()->isVisible(); }));
    ASSERT_EQ(ov::frmMapReport()->lstMaps->count(), 1);
    EXPECT_EQ(ov::frmMapReport()->lstMaps->item(0)->text().toStdString(), "1: Green Hollow");
    ov::frmMapReport()->hide();
}

} // namespace
