// What the attribute dialog and the map properties dialog store: the panels'
// values, the item amount and warp map rules, the direction digits, the
// name searches, and the properties' range checks before anything is written.
#include "editor_fixture.h"

#include "mapeditor/map_attributes.h"
#include "mapeditor/map_properties.h"

#include <string>
#include <vector>

namespace {

using ov::Editor;
using Strings = std::vector<std::string>;

// Calls the functions behind the two dialogs directly, with literal texts and flags in place of
// the controls, and checks what they return or leave behind. The attribute panels' functions write
// into the shared Editor state, which painting later copies into tiles. The property functions
// instead work on a MapProperties copy that is read from a map, checked, then written back. The
// fixture clears Editor before each test and sets 200 maps and tables of 10 records, so limits
// such as 201 being too high come from there.
class Dialogs : public edtest::EditorTest {};

TEST_F(Dialogs, TheItemAmountMustBeAWholeRangeAndRoundsHalfToEven)
{
    // The refused texts have to run first: ItemNum is expected to be still 0, and any accepted
    // call would leave it at 5.
    for (const char *bad : {"32768", "0", "-3", "abc", ""}) {
        EXPECT_FALSE(ov::StoreItem(5, bad)) << bad;
        EXPECT_EQ(Editor.ItemNum, 0);
    }
    struct Case {
        const char *text;
        int32_t stored;
    };
    // The two halves together pin the rounding: 2.5 giving 2 rules out rounding halves up, and 3.5
    // giving 4 rules out cutting the fraction off.
    for (const Case c : {Case{"32767", 32767}, Case{"2.5", 2}, Case{"3.5", 4}, Case{" 12 ", 12}}) {
        EXPECT_TRUE(ov::StoreItem(5, c.text)) << c.text;
        EXPECT_EQ(Editor.ItemValue, c.stored);
        EXPECT_EQ(Editor.ItemNum, 5);
    }
}

TEST_F(Dialogs, TheWarpMapTextIsAMapNumberOrOne)
{
    for (const char *text : {"0", "201", "", "-5", "abc"})
        EXPECT_EQ(ov::WarpMapText(text), "1") << text;
    EXPECT_EQ(ov::WarpMapText("200"), "200");
    ov::StoreWarp("12", 3, 9);
    EXPECT_EQ((std::array{Editor.WarpMap, Editor.WarpX, Editor.WarpY}), (std::array{12, 3, 9}));
    ov::StoreWarp("999", 20, -1); // out of range: map 1, the place kept on the map
    EXPECT_EQ((std::array{Editor.WarpMap, Editor.WarpX, Editor.WarpY}), (std::array{1, 15, 0}));
}

TEST_F(Dialogs, ThePanelsStoreTheirValues)
{
    // The first flag is stored inverted and the other two as they are, so true, false, false gives
    // three zeros and the opposite flags give three ones.
    ov::StoreHeal(true, false, false); // as the panel opens
    EXPECT_EQ((std::array{Editor.HealHP, Editor.HealMP, Editor.HealSP}), (std::array{0, 0, 0}));
    ov::StoreHeal(false, true, true);
    EXPECT_EQ((std::array{Editor.HealHP, Editor.HealMP, Editor.HealSP}), (std::array{1, 1, 1}));
    // The flag is the last argument but lands in KeyTake, between the two numbers.
    ov::StoreKey(4, 0, true);
    EXPECT_EQ((std::array{Editor.Key1, Editor.KeyTake, Editor.Key2}), (std::array{4, 1, 0}));
    ov::StoreShop(2, true);
    EXPECT_EQ((std::array{Editor.ShopNum, Editor.ShopNoAutoOpen}), (std::array{2, 1}));
    ov::StoreNpcSpawn(false, 3);
    EXPECT_EQ((std::array{Editor.NpcSpawnMode, Editor.NpcSpawnNum}), (std::array{2, 3}));
    ov::StoreDamage(25, 0); // an untouched armour box: no armour
    EXPECT_EQ((std::array{Editor.TileDamage, Editor.DamageArmor}), (std::array{25, 0}));

    EXPECT_TRUE(ov::StoreDirBlock({false, false, false, false}, {false, false, false, false}));
    EXPECT_EQ((std::array{Editor.DirBlock1, Editor.DirBlock2}), (std::array{2222, 2222}));
    // Each flag becomes one decimal digit, 1 when set and 2 when clear, with the first flag
    // leftmost: only the third set gives 2212, the first and fourth set give 1221.
    EXPECT_TRUE(ov::StoreDirBlock({false, false, true, false}, {true, false, false, true}));
    EXPECT_EQ((std::array{Editor.DirBlock1, Editor.DirBlock2}), (std::array{2212, 1221}));
    EXPECT_FALSE(ov::StoreDirBlock({true, true, true, true}, {false, false, false, false}));
    EXPECT_EQ(Editor.DirBlock1, 2212); // unchanged: plain Blocked is chosen instead
}

TEST_F(Dialogs, TheNameSearchGoesForwardWithoutWrapping)
{
    const Strings shops = {"No Shop", "1: Armoury", "2: Weapons", "3: Wells"};
    EXPECT_EQ(ov::FindByNamePrefix(shops, 0, "we"), 2);
    // The search starts after the given index, so Weapons at 2 moves on to Wells at 3. From 3
    // nothing follows, and the start index comes back as the result.
    EXPECT_EQ(ov::FindByNamePrefix(shops, 2, "we"), 3);
    EXPECT_EQ(ov::FindByNamePrefix(shops, 3, "we"), 3);
    EXPECT_EQ(ov::FindByNamePrefix(shops, 0, "WE"), 2);
    EXPECT_EQ(ov::FindByNamePrefix(shops, 0, ""), 1); // an empty text takes the next entry
    const Strings maps = {"1: Town", "2: Forest", "3: Cave", "4: "};
    // This list has no leading "No ..." entry, so a start of -1 is what makes index 0 a candidate.
    EXPECT_EQ(ov::FindByNamePrefix(maps, -1, "fo"), 1);
    EXPECT_EQ(ov::FindByNamePrefix(maps, 1, "fo"), 1);
    EXPECT_EQ(ov::FindByNamePrefix(maps, 1, "C"), 2);
    EXPECT_EQ(ov::FindByNamePrefix(maps, 2, "x"), 2); // an empty name never matches
    // The key search runs over the bare names: item k + 1 at k.
    EXPECT_EQ(ov::FindNameByPrefix({"Sword", "Shield", "Potion", "Gold Key", "Gold"}, -1, "gold"), 3);
}

TEST_F(Dialogs, RecordListsNumberTheirEntries)
{
    SetTableSizes(3);
    ov::Item[2].Name = "Sword";
    EXPECT_EQ(ov::ItemEntries(), (Strings{"No Item", "1: ", "2: Sword", "3: "}));
    EXPECT_EQ(ov::ItemNames(), (Strings{"", "Sword", ""}));
    // This makes all tables anew, so names must be set after it.
    SetTableSizes(5);
    ov::Npc[4].Name = "Guard";
    ov::Map.Npc[1] = 4;
    ov::Map.Npc[3] = 2;
    std::vector<int32_t> slotOf;
    // Only filled slots are listed, numbered by slot and not by NPC. slotOf leads from list
    // position back to slot: position 2 is slot 3, whose NPC 2 has no name.
    EXPECT_EQ(ov::MapNpcEntries(slotOf), (Strings{"No Npc", "1: Guard", "3: "}));
    EXPECT_EQ(slotOf, (std::vector<int32_t>{0, 1, 3}));
}

TEST_F(Dialogs, PropertiesAreCheckedBeforeAnythingIsWritten)
{
    ov::MapRec map;
    map.Name = "Town";
    map.Moral = 16;
    map.Weather = 5;
    map.Music = 1001;
    map.Npc[2] = 7;
    // Moral 16 and music 1001 are read as 0, while weather 5 is kept; the write further down
    // therefore stores 0 for both.
    ov::MapProperties p = ov::ReadMapProperties(map);
    EXPECT_EQ(p.Moral, 0);
    EXPECT_EQ(p.Weather, 5);
    EXPECT_EQ(p.Music, 0);
    EXPECT_EQ(p.Name, "Town");

    struct Case {
        std::string ov::MapProperties::*field;
        const char *text;
        const char *message; // empty: accepted
    };
    const Case cases[] = {
        {&ov::MapProperties::Up, "201", "Up map is too high!\r\nMax is 200"},
        {&ov::MapProperties::Right, "300", "Right map is too high!\r\nMax is 200"},
        {&ov::MapProperties::Down, "-1", "Down map must be a number from 0 to 200."},
        {&ov::MapProperties::Left, "abc", "Left map must be a number from 0 to 200."},
        {&ov::MapProperties::BootMap, "300", "Boot map must be a number from 0 to 200."},
        {&ov::MapProperties::BootX, "16", "Boot X must be a number from 0 to 15."},
        {&ov::MapProperties::BootX, "300", "Boot X must be a number from 0 to 15."},
        {&ov::MapProperties::BootY, "12", "Boot Y must be a number from 0 to 11."},
        {&ov::MapProperties::Up, "", ""},
        {&ov::MapProperties::Up, "200", ""},
        {&ov::MapProperties::BootY, "11", ""},
    };
    for (const Case &c : cases) {
        // A new copy for each case keeps one bad field from causing the next case's message.
        ov::MapProperties q = p;
        q.*c.field = c.text;
        const std::optional<std::string> message = ov::CheckMapProperties(q);
        EXPECT_EQ(message.value_or(""), c.message) << c.text;
    }

    p.Name = "A name of twenty-five chars";
    p.Up = "12";
    p.BootX = "2.5";
    p.Indoors = true;
    ov::MapRec written = map;
    ov::WriteMapProperties(p, written);
    // The name is cut to 20 characters.
    EXPECT_EQ(written.Name.Trimmed(), "A name of twenty-fiv");
    EXPECT_EQ(written.Up, 12);
    EXPECT_EQ(written.BootX, 2);
    EXPECT_EQ(written.Indoors, 1);
    EXPECT_EQ(written.Moral, 0);
    EXPECT_EQ(written.Music, 0);
    EXPECT_EQ(written.Npc[2], 7); // the NPC tab never shown: the slotOf stay
    p.NpcsFilled = true;
    // The dialog's NPC list counts from 0 and the map's slots from 1, so entry 1 is written to
    // slot 2, replacing the 7.
    p.Npc[1] = 3;
    ov::WriteMapProperties(p, written);
    EXPECT_EQ(written.Npc[2], 3);
}

} // namespace
