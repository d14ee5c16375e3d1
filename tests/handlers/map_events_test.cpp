// The map's events from the server: a tile's picture, a key door's state, an
// item lying on the map, each refused outside its range; and the map report
// filling its window.
#include "core/play_state.h"
#include "core/range_report.h"
#include "core/tables.h"
#include "handlers/slot_check.h"
#include "mapeditor/frm_map_report.h"
#include "support/game_session.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

using Strings = std::vector<std::string>;

std::string Code(int c)
{
    return std::string(1, static_cast<char>(c));
}

class MapEvents : public ::testing::Test {
protected:
    void SetUp() override
    {
        ov::MAX_ITEMS = 10;
        ov::MAX_MAPS = 50;
        ov::MapItem = ov::MapItemTable{};
    }
    bool Feed(int code, const Strings &fields) { return game.Feed(Code(code), fields); }
    ovtest::GameSession game;
};

TEST_F(MapEvents, ATileChangeSetsExactlyTheNamedLayer)
{
    struct Case {
        const char *layer;
        int16_t ov::TileRec::*field; // nullptr: no layer changes
    };
    const Case cases[] = {
        {"0", &ov::TileRec::Ground}, {"3", &ov::TileRec::Mask2}, {"5", &ov::TileRec::Fringe},
        {"8", &ov::TileRec::F2Anim}, {"05", nullptr},            {" 5", nullptr},
        {"9", nullptr},              {"", nullptr},
    };
    for (const Case &c : cases) {
        ov::Map = ov::MapRec{};
        ASSERT_TRUE(Feed(46, {"3", "4", c.layer, "70001"}));
        ov::TileRec expected;
        if (c.field)
            expected.*c.field = static_cast<int16_t>(70001 - 65536); // the lowest 16 bits
        EXPECT_EQ(ov::Map.Tile(3, 4), expected) << "layer '" << c.layer << "'";
    }
    // Columns and rows off the map, and numbers that are not whole, change nothing.
    ov::Map = ov::MapRec{};
    for (const Strings &f : {Strings{"16", "0", "0", "5"}, Strings{"0", "-1", "0", "5"}, Strings{"0", "12", "0", "5"},
                             Strings{"1x", "0", "0", "5"}, Strings{"0", "0", "0", "5.5z"}})
        ASSERT_TRUE(Feed(46, f));
    EXPECT_EQ(ov::Map, ov::MapRec{});
}

TEST_F(MapEvents, DoorsOpenAndCloseByTheStatesLowByte)
{
    ASSERT_TRUE(Feed(200, {"2", "3", "1"}));
    EXPECT_EQ(ov::TempTile(2, 3), 1);
    ASSERT_TRUE(Feed(200, {"2", "3", "256"}));
    EXPECT_EQ(ov::TempTile(2, 3), 0);
    ASSERT_TRUE(Feed(200, {"16", "3", "1"}));
    ASSERT_TRUE(Feed(200, {"2", "12", "1"}));
    for (uint8_t door : ov::TempTile.Cells)
        ASSERT_EQ(door, 0);
}

TEST_F(MapEvents, AnItemIsPlacedOnlyWithASlotItemAndTileInRange)
{
    ASSERT_TRUE(Feed(189, {"4", "7", "250", "90", "15", "11"}));
    EXPECT_EQ(ov::MapItem[4], (ov::MapItemRec{7, 250, 90, 15, 11}));
    ASSERT_TRUE(Feed(189, {"4", "0", "0", "0", "0", "0"}));
    EXPECT_EQ(ov::MapItem[4].Num, 0);
    const ov::MapItemTable before = ov::MapItem;
    for (const Strings &f : {Strings{"0", "7", "1", "1", "1", "1"}, Strings{"101", "7", "1", "1", "1", "1"},
                             Strings{"5", "11", "1", "1", "1", "1"}, Strings{"5", "-1", "1", "1", "1", "1"},
                             Strings{"5", "7", "1", "1", "16", "1"}, Strings{"5", "7", "1", "1", "1", "12"},
                             Strings{"5", "7", "1", "40000", "1", "1"}})
        ASSERT_TRUE(Feed(189, f));
    EXPECT_EQ(ov::MapItem, before);
}

TEST_F(MapEvents, TheMapReportFillsAndShowsItsWindowAndWarpsByTheLinesNumber)
{
    ASSERT_TRUE(Feed(35, {}));
    ov::FrmMapReport *report = ov::frmMapReport();
    EXPECT_FALSE(report->lstMaps->isEnabled());
    EXPECT_FALSE(report->isVisible());
    ASSERT_TRUE(Feed(184, {"1", "Town"}));
    ASSERT_TRUE(Feed(184, {"3", "Forest"}));
    ASSERT_TRUE(Feed(184, {"7", "Cave"}));
    ASSERT_TRUE(Feed(185, {}));
    EXPECT_TRUE(report->lstMaps->isEnabled());
    EXPECT_TRUE(report->isVisible());
    ASSERT_EQ(report->lstMaps->count(), 3);
    EXPECT_EQ(report->lstMaps->item(1)->text().toStdString(), "3: Forest");

    // Searching goes forward; a search for "c" finds the cave.
    report->txtSearch->setText("fo");
    report->cmdSearch->click();
    EXPECT_EQ(report->lstMaps->currentRow(), 1);
    report->txtSearch->setText("C");
    report->cmdSearch->click();
    EXPECT_EQ(report->lstMaps->currentRow(), 2);

    // Warp To goes to the map the line names, not to its position.
    game.ClearSent();
    report->cmdWarp->click();
    EXPECT_EQ(game.sent, (Strings{std::string("\x18\xFF") + "7\xED"}));
    EXPECT_EQ(ov::MapReportWarpTarget("51: Far"), std::nullopt); // beyond MAX_MAPS
    EXPECT_EQ(ov::MapReportWarpTarget("0: None"), std::nullopt);
    EXPECT_EQ(ov::MapReportWarpTarget("x: Odd"), std::nullopt);

    // Refresh empties the list at once and asks again.
    game.ClearSent();
    report->mnuRefreshMaps->trigger();
    EXPECT_EQ(report->lstMaps->count(), 0);
    EXPECT_EQ(game.sent, (Strings{std::string("\x23\xED")}));
    report->cmdCancel->click();
    EXPECT_FALSE(report->isVisible());
}

} // namespace
