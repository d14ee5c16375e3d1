// Records and tables: fixed-width texts, checked indexes, the server-sized
// tables, ClearItem, ClearTempTile and the user-group byte order.
#include "core/clear_records.h"
#include "core/fixed_text.h"
#include "core/range_report.h"
#include "core/tables.h"
#include "support/app_folder.h"

#include <gtest/gtest.h>

namespace {

using ovtest::AppFolder;

// Checks the fixed-width texts, the checked tables and the functions that reset records. SetMaxima
// only writes the global sizes; the content tables follow when RecreateContentTables is called,
// which also empties them. A bad index does not fail: operator[] hands out a scratch record, Find
// answers nullptr, and the fault is logged once per table. Sizes, tables and the memory of reports
// are global, so the tests that count reports first call ForgetRangeReports and then read
// Errors.txt.
size_t Count(const std::string &hay, const std::string &needle)
{
    size_t n = 0;
    for (size_t at = hay.find(needle); at != std::string::npos; at = hay.find(needle, at + 1))
        ++n;
    return n;
}

// Until RecreateContentTables runs, the tables keep their old bounds. The class count is separate
// because that table starts at 0: a maximum of 3 means four entries.
void SetMaxima(int16_t size, int16_t classes)
{
    ov::MAX_ITEMS = ov::MAX_NPCS = ov::MAX_BANS = ov::MAX_ARROWS = ov::MAX_SIGNS = ov::MAX_BOOKS = size;
    ov::MAX_QUESTS = ov::MAX_SCRIPTS = ov::MAX_SHOPS = ov::MAX_SPELLS = size;
    ov::MAX_CLASSES = classes;
}

TEST(FixedText, FreshFieldsAreBlanksAndValuesArePaddedOrCut)
{
    ov::FixedText<7> t;
    EXPECT_EQ(t.Raw(), "       ");
    EXPECT_EQ(t.Trimmed(), "");
    t = "ab";
    EXPECT_EQ(t.Raw(), "ab     ");
    t = " a b ";
    EXPECT_EQ(t.Trimmed(), "a b");
    t = std::string("123456789");
    EXPECT_EQ(t.Raw(), "1234567");
    // The length is given because a view made from the bare literal would end at the NUL. Three
    // bytes go in and four blanks fill the width of seven.
    t.Set(std::string_view("x\0y", 3)); // bytes are kept as they are
    EXPECT_EQ(t.Raw(), std::string_view("x\0y    ", 7));
    EXPECT_EQ(ov::PadText("abc", 5), "abc  ");
    EXPECT_EQ(ov::TrimText("\t a \t"), "\t a \t"); // only blanks are trimmed
}

TEST(FreshRecords, FixedTextsTravelAsBlanks)
{
    SetMaxima(2, 1);
    ASSERT_EQ(ov::RecreateContentTables(), nullptr);
    // Raw is compared because Trimmed would hide a wrong width.
    EXPECT_EQ(ov::Item[1].Name.Raw(), std::string(25, ' '));
    EXPECT_EQ(ov::Quest[2].QuestNpc.Raw(), std::string(20, ' '));
    EXPECT_EQ(ov::Books[1].Page1.Raw(), std::string(500, ' '));
    EXPECT_EQ(ov::Bans[1].Unban.Raw(), std::string(20, ' '));
    EXPECT_EQ(ov::Class[0].Name.Raw(), std::string(20, ' '));
    EXPECT_EQ(ov::Note[100].Text.Raw(), std::string(1000, ' '));
    EXPECT_EQ(ov::UserGroup[0].Name.Raw(), std::string(20, ' '));
    // A fresh item has speed 0, whereas ClearItem leaves 1000, so the two are not interchangeable.
    EXPECT_EQ(ov::Item[1].AttackSpeed, 0);
    EXPECT_TRUE(ov::Arrow[1].Name.empty());
}

TEST(ContentTables, RecreationEmptiesEveryTableAtItsBounds)
{
    AppFolder app;
    SetMaxima(5, 3);
    ASSERT_EQ(ov::RecreateContentTables(), nullptr);
    ov::Item[5].Name = "Sword";
    ov::Class[3].Name = "Mage";
    ov::Script[1].Say = "Hello";

    // Equal sizes must not lead to the old entries being kept.
    ASSERT_EQ(ov::RecreateContentTables(), nullptr); // the same sizes again
    EXPECT_EQ(ov::Item[5].Name.Trimmed(), "");
    EXPECT_EQ(ov::Class[3].Name.Trimmed(), "");
    EXPECT_EQ(ov::Script[1].Say.Trimmed(), "");

    EXPECT_EQ(ov::Class.First, 0);
    EXPECT_EQ(ov::Class.Last, 3);
    EXPECT_EQ(ov::Class.Size(), 4);
    EXPECT_EQ(ov::Item.First, 1);
    EXPECT_EQ(ov::Item.Last, 5);
    EXPECT_EQ(ov::Mutes.Size(), 5);

    // A class maximum of 0 is valid and leaves the single entry 0.
    SetMaxima(1, 0);
    ASSERT_EQ(ov::RecreateContentTables(), nullptr);
    EXPECT_EQ(ov::Class.Size(), 1);
    EXPECT_TRUE(ov::Class.Has(0));
    EXPECT_FALSE(app.Exists("Errors.txt"));
}

TEST(ContentTables, ASizeWithNoEntryStopsTheRecreationThere)
{
    SetMaxima(3, 2);
    ASSERT_EQ(ov::RecreateContentTables(), nullptr);
    ov::Item[1].Name = "old";
    ov::Shop[1].Name = "old";
    ov::Spell[1].Name = "old";

    SetMaxima(4, 2);
    ov::MAX_SHOPS = 0; // Shop comes after Item, Bans, Mutes, Sign and Npc
    // The answer names the table that could not be sized. Those before it already have the new
    // bounds (Item ends at 4), while Shop and the later Spell keep their old bound of 3 and their
    // contents. After a failure the tables therefore disagree in size.
    EXPECT_STREQ(ov::RecreateContentTables(), "Shop");
    EXPECT_EQ(ov::Item.Last, 4);
    EXPECT_EQ(ov::Item[1].Name.Trimmed(), "");
    EXPECT_EQ(ov::Npc.Last, 4);
    EXPECT_EQ(ov::Shop.Last, 3);
    EXPECT_EQ(ov::Shop[1].Name.Trimmed(), "old");
    EXPECT_EQ(ov::Spell.Last, 3);
    EXPECT_EQ(ov::Spell[1].Name.Trimmed(), "old");

    // This also sets MAX_SHOPS back to 4, so the run gets past Shop. A class maximum of -1 would
    // give 0 to -1, no entry at all, and the table keeps its old end of 2.
    SetMaxima(4, -1);
    EXPECT_STREQ(ov::RecreateContentTables(), "Class");
    EXPECT_EQ(ov::Class.Last, 2);
}

// Indexes 0, -1, one past the end and 65535 on every kind of table: nothing
// outside a table is read or written, and each table reports once.
TEST(CheckedTables, IndexesOutsideAreReportedOnceAndGoNowhere)
{
    AppFolder app;
    ov::ForgetRangeReports();
    ov::Map = ov::MapRec{};
    ov::ClearTempTile();
    // With 500 entries, the 501 below is the first index outside the content tables.
    SetMaxima(500, 9);
    ASSERT_EQ(ov::RecreateContentTables(), nullptr);
    for (int64_t bad : {int64_t{0}, int64_t{-1}, int64_t{501}, int64_t{65535}, int64_t{501}}) {
        // The write lands in the scratch record and is lost. The next bad access starts from a
        // fresh one, so nothing carries over between faults.
        ov::Item[bad].Name = "ghost";
        EXPECT_EQ(ov::Item[bad].Name.Trimmed(), "") << "the scratch record is fresh on every bad access";
        EXPECT_EQ(ov::Item.Find(bad), nullptr);
        ov::Npc[bad].Drop[1].Item = 3;
        ov::MapItem[bad].Num = 4;
        ov::Player[bad].HP = 5;
        ov::Player[1].Inv[bad].Num = 6;
        ov::Map.Npc[bad] = 7;
    }
    for (int64_t bad : {int64_t{-1}, int64_t{16}, int64_t{65535}}) {
        ov::TempTile(bad, 0) = 1;
        ov::TempTile(0, bad) = 1;
        ov::Map.Tile(0, bad).Ground = 8;
        ov::Map.Tile(bad, 11).Ground = 8;
        EXPECT_EQ(ov::Map.Tile(bad, 0).Ground, 0);
    }
    // Columns run from 0 to 15 and rows from 0 to 11, so this is a valid column in the first row
    // outside.
    ov::Map.Tile(15, 12).Ground = 8;
    EXPECT_TRUE(ov::Map == ov::MapRec{});
    // Class and UserGroup start at 0, so 0 is a real entry here and 10 is the first index outside.
    EXPECT_EQ(ov::Class.Find(10), nullptr);
    EXPECT_NE(ov::Class.Find(0), nullptr);
    EXPECT_EQ(ov::UserGroup.Find(10), nullptr);
    EXPECT_NE(ov::UserGroup.Find(0), nullptr);
    for (int i = 1; i <= 500; ++i)
        ASSERT_EQ(ov::Item[i].Name.Trimmed(), "");
    EXPECT_EQ(ov::Player[1].Inv[1].Num, 0);
    for (int y = 0; y <= ov::MAX_MAPY; ++y)
        for (int x = 0; x <= ov::MAX_MAPX; ++x)
            ASSERT_EQ(ov::TempTile(x, y), 0);

    const std::string log = app.Read("Errors.txt");
    EXPECT_EQ(Count(log, "Procedure: Item\r\n"), 1u);
    EXPECT_EQ(Count(log, "Procedure: Player\r\n"), 1u);
    EXPECT_EQ(Count(log, "Procedure: Inv\r\n"), 1u);
    EXPECT_EQ(Count(log, "Procedure: TempTile\r\n"), 1u);
    EXPECT_EQ(Count(log, "Procedure: Tile\r\n"), 1u);
    // Find(10) is the only bad access to Class in this test, so Find reports a fault as operator[]
    // does.
    EXPECT_EQ(Count(log, "Procedure: Class\r\n"), 1u);
    EXPECT_EQ(Count(log, "File: modTypes\r\n"), Count(log, "Error #9\r\n"));
}

TEST(CheckedTables, TablesBeforeTheFirstInformationMessageHaveNoEntries)
{
    AppFolder app;
    ov::Table<ov::ItemRec, "Probe"> probe;
    EXPECT_EQ(probe.Size(), 0);
    EXPECT_FALSE(probe.Has(1));
    // Even index 1 is outside a table without entries; the write must not make the table grow.
    probe[1].Name = "nothing";
    EXPECT_TRUE(probe.Entries.empty());
}

// The player table is made when first reached: until then it is fresh without
// a record written, then it behaves as an ordinary checked table.
TEST(CheckedTables, ATableMadeOnUseIsFreshUntilReachedThenOrdinary)
{
    AppFolder app;
    ov::ForgetRangeReports();
    using Made = ov::Slots<ov::PlayerRec, 1, 3, "Lazy">;
    ov::SlotsMadeOnUse<ov::PlayerRec, 1, 3, "Lazy"> lazy;
    EXPECT_TRUE(lazy.Has(3));
    EXPECT_FALSE(lazy.Has(4));
    EXPECT_FALSE(lazy.IsMade()) << "asking for the bounds makes nothing";
    // This first access through operator[] is what makes the records.
    EXPECT_EQ(lazy[2].Name.Raw(), std::string(20, ' ')) << "made as fresh records: blanks, not zero bytes";
    EXPECT_TRUE(lazy.IsMade());
    EXPECT_TRUE(lazy == Made{});
    lazy[4].HP = 5;
    EXPECT_EQ(lazy.Find(4), nullptr);
    lazy[1].HP = 7;
    // The conversion gives an ordinary Slots table, and assigning one back replaces all the
    // records.
    const Made copy = lazy;
    EXPECT_EQ(copy[1].HP, 7);
    lazy = Made{};
    EXPECT_EQ(lazy[1].HP, 0);
    // The bad operator[] and the bad Find on slot 4 share one report, because they concern the
    // same table.
    EXPECT_EQ(Count(app.Read("Errors.txt"), "Procedure: Lazy\r\n"), 1u);
}

TEST(ClearItem, ResetsTheDeletedStateAndKeepsTheRest)
{
    SetMaxima(10, 1);
    ASSERT_EQ(ov::RecreateContentTables(), nullptr);
    ov::ItemRec &item = ov::Item[4];
    item.Name = "Old Bow";
    item.GuildReq = "TAG";
    item.Desc = "Bends.";
    item.Type = 1;
    item.ClassReq = 2;
    item.Data1 = 3;
    item.ArrowData = 4;
    item.ShopValue = 99;
    item.AddEXP = 5;
    item.Rarity = 6;
    item.AttackSpeed = 250;
    item.Pic = 7;
    item.MaxDamage = 20;
    item.Book = 2;
    item.StackLots = 10;
    item.Bound = 1;

    ov::ClearItem(4);
    EXPECT_EQ(item.Name.Raw(), std::string(25, ' '));
    EXPECT_EQ(item.Desc.Raw(), std::string(100, ' '));
    EXPECT_EQ(item.GuildReq.Trimmed(), "");
    EXPECT_EQ(item.Type + item.ClassReq + item.Data1 + item.ArrowData + item.ShopValue + item.AddEXP + item.Rarity,
              0);
    // The one field here that is reset to something other than blank or zero.
    EXPECT_EQ(item.AttackSpeed, 1000);
    // These fields outlive the deletion, so whoever fills the slot again has to overwrite them.
    EXPECT_EQ(item.Pic, 7);
    EXPECT_EQ(item.MaxDamage, 20);
    EXPECT_EQ(item.Book, 2);
    EXPECT_EQ(item.StackLots, 10);
    EXPECT_EQ(item.Bound, 1);

    AppFolder app;
    ov::ForgetRangeReports();
    // 11 and 0 lie just outside 1 to 10. Together they leave one entry, logged under the
    // function's name.
    ov::ClearItem(11);
    ov::ClearItem(0);
    EXPECT_EQ(Count(app.Read("Errors.txt"), "Procedure: ClearItem\r\n"), 1u);
}

TEST(ClearTempTile, ClosesEveryDoor)
{
    ov::TempTile(0, 0) = 1;
    ov::TempTile(15, 11) = 1;
    ov::TempTile(7, 5) = 1;
    ov::ClearTempTile();
    for (int y = 0; y <= ov::MAX_MAPY; ++y)
        for (int x = 0; x <= ov::MAX_MAPX; ++x)
            ASSERT_EQ(ov::TempTile(x, y), 0);
}

TEST(UserGroup, NameColourLiesBetweenRights38And39)
{
    ov::UserGroupRec g;
    // Right r holds r + 1, so a byte's value tells which right it came from; 200 is outside that
    // range and marks the colour.
    for (int r = 0; r < ov::USER_GROUP_RIGHTS; ++r)
        g.Right[static_cast<size_t>(r)] = static_cast<uint8_t>(r + 1);
    g.NameColor = 200;
    EXPECT_EQ(*ov::UserGroupByte(g, 0), 1);
    // Up to 38, byte and right have the same index. Byte 39 is the colour, and from 40 on byte n
    // is right n - 1: byte 53 is right 52, which holds 53.
    EXPECT_EQ(*ov::UserGroupByte(g, 38), 39);
    EXPECT_EQ(*ov::UserGroupByte(g, 39), 200);
    EXPECT_EQ(*ov::UserGroupByte(g, 40), 40); // right 39 is the 41st byte
    EXPECT_EQ(*ov::UserGroupByte(g, 53), 53); // right 52
    // 53 rights and the colour make 54 bytes, 0 to 53. An index outside gives nullptr, which
    // callers must test before using the pointer.
    EXPECT_EQ(ov::UserGroupByte(g, 54), nullptr);
    EXPECT_EQ(ov::UserGroupByte(g, -1), nullptr);
}

} // namespace
