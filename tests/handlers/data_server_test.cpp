// The server's information message, checked whole before anything changes,
// and the weather and time messages.
#include "menus/menu_fixture.h"

#include "core/server_state.h"
#include "core/tables.h"
#include "platform/win1252.h"

#include <algorithm>

namespace {

// Server information, weather and time messages are passed to ov::HandleData, and the tests check
// the globals, tables, settings and labels that follow from them. Info gives a complete, valid set
// of fields; a test changes single entries and Packet joins them behind the information code. The
// tables and settings are shared state, so Known first brings them to a accepted state where a
// test must show that nothing changed.
std::vector<std::string> Info()
{
    // Tests count these 22 fields from 1, so field 18, the highest class, is info[17]. The spaces
    // around the name are there to be trimmed.
    return {"  Greyfen  ", "30", "100", "40", "25", "6", "12", "8", "9", "11", "5", "60", "0", "0", "",
            "1", "0", "3", "Might", "Guard", "Haste", "Mind"};
}

std::string Packet(const std::vector<std::string> &fields)
{
    std::string p = "\xDA";
    for (const auto &f : fields)
        p += '\xFF' + f;
    return p;
}

class DataServer : public menutest::MenuFixture {
protected:
    // The item is named after the message because an accepted message makes the tables afresh.
    // "Kept" is therefore lost if a later one gets through.
    void Known()
    {
        ov::HandleData(Packet(Info()));
        ov::Item[3].Name = "Kept";
        app.messages.clear();
    }
};

// The largest tables the server can ask for cost a pointer an entry until
// their records are written: each record is made on its first write.
TEST_F(DataServer, LargestTablesMakeNoRecordUntilOneIsWritten)
{
    std::vector<std::string> info = Info();
    // Fields 2 to 12 and the highest class all take the largest 16-bit value.
    for (size_t f = 2; f <= 12; ++f)
        info[f - 1] = "32767";
    info[17] = "32767";
    ov::HandleData(Packet(info));
    ASSERT_EQ(ov::Script.Size(), 32767);
    ASSERT_EQ(ov::Class.Last, 32767);
    // Counts the entries whose pointer is set, that is, the records made so far.
    const auto made = [](const auto &table) {
        return std::count_if(table.Entries.begin(), table.Entries.end(), [](const auto &e) { return e != nullptr; });
    };
    EXPECT_EQ(made(ov::Item) + made(ov::Shop) + made(ov::Script) + made(ov::Quest) + made(ov::Books) +
                  made(ov::Class),
              0);
    // Reads go through a const reference, because indexing the table itself makes the record.
    const auto &shops = ov::Shop;
    EXPECT_EQ(shops[32767], ov::ShopRec{}); // reading makes nothing
    EXPECT_EQ(made(ov::Shop), 0);
    ov::Shop[32767].Name = "Last";
    EXPECT_EQ(made(ov::Shop), 1);
    EXPECT_EQ(shops[32767].Name.Trimmed(), "Last");
    // A new message makes the tables afresh.
    ov::HandleData(Packet(info));
    EXPECT_EQ(made(ov::Shop), 0);
    EXPECT_EQ(shops[32767].Name.Trimmed(), "");
}

TEST_F(DataServer, SetsTheNameSizesModesAndStatNamesAndMakesTheTables)
{
    // No field of the message carries this value; PlayerFormat is taken from the saved setting.
    ov::PutSetting("PlayerFormat", "2");
    ov::HandleData(Packet(Info()));
    EXPECT_EQ(ov::GameName, "Greyfen");
    EXPECT_EQ(ov::GetSetting("GameName"), "Greyfen");
    EXPECT_EQ(ov::frmOV()->windowTitle(), "Greyfen");
    EXPECT_EQ(ov::frmOV()->lblGameName->text(), "Greyfen");
    EXPECT_EQ(ov::MAX_MAPS, 30);
    EXPECT_EQ(ov::MAX_ITEMS, 100);
    EXPECT_EQ(ov::MAX_SPELLS, 60);
    EXPECT_EQ(ov::MAX_CLASSES, 3);
    EXPECT_EQ(ov::PlayerNameMode, 1);
    EXPECT_EQ(ov::NpcNameMode, 0);
    EXPECT_EQ(ov::PlayerFormat, 2);
    EXPECT_EQ(ov::Item.Size(), 100);
    EXPECT_EQ(ov::Bans.Size(), 25);
    EXPECT_EQ(ov::Mutes.Size(), 25);
    EXPECT_EQ(ov::Script.Size(), 11);
    // Classes count from 0, so a highest class of 3 gives four records, while 100 items give
    // exactly 100.
    EXPECT_EQ(ov::Class.First, 0);
    EXPECT_EQ(ov::Class.Last, 3);
    EXPECT_EQ(ov::StatName3, "Haste");
    ov::FrmMenu *m = ov::frmMenu();
    EXPECT_EQ(m->lblSTR2->text(), "Might:");
    EXPECT_EQ(m->lblDEF2->text(), "Guard:");
    EXPECT_EQ(m->lblSPEED2->text(), "Haste:");
    EXPECT_EQ(m->lblMAGI2->text(), "Mind:");

    // The same message again empties the tables anew.
    ov::Item[3].Name = "Sword";
    ov::HandleData(Packet(Info()));
    EXPECT_EQ(ov::Item[3].Name.Trimmed(), "");

    // The highest class 0 leaves one class record.
    auto info = Info();
    info[17] = "0";
    ov::HandleData(Packet(info));
    EXPECT_EQ(ov::Class.Size(), 1);
}

TEST_F(DataServer, ABadFieldChangesNothingAtAll)
{
    Known();
    struct Case {
        size_t field; // 1-based
        const char *value;
    };
    // The cases are text, an empty field, a number above 32767, trailing characters, a size of 0,
    // a negative size, a highest class below 0 and a mode that is no number.
    for (const Case &c : {Case{13, "abc"}, Case{3, ""}, Case{4, "40000"}, Case{2, "1.5x"}, Case{7, "0"},
                          Case{12, "-3"}, Case{18, "-1"}, Case{16, "x"}}) {
        auto info = Info();
        // The new name is valid and comes first, so it would show if fields were applied before
        // the later ones were checked.
        info[0] = "Elsewhere";
        info[c.field - 1] = c.value;
        ov::HandleData(Packet(info));
        EXPECT_EQ(ov::GameName, "Greyfen") << c.field;
        EXPECT_EQ(ov::GetSetting("GameName"), "Greyfen");
        EXPECT_EQ(ov::MAX_ITEMS, 100);
        EXPECT_EQ(ov::Item.Size(), 100);
        EXPECT_EQ(ov::Item[3].Name.Trimmed(), "Kept") << c.field;
        EXPECT_EQ(ov::Class.Last, 3);
    }
    EXPECT_NE(app.Read("Errors.txt").find("Procedure: Data_Server"), std::string::npos);
    // A short message is not read at all.
    auto info = Info();
    // One field short, 21 instead of 22, and otherwise valid.
    info.pop_back();
    info[0] = "Elsewhere";
    ov::HandleData(Packet(info));
    EXPECT_EQ(ov::GameName, "Greyfen");
}

TEST_F(DataServer, GameNameLosesItsControlCharactersBeforeItIsStored)
{
    ov::PutSetting("IP", "127.0.0.1");
    auto info = Info();
    // A line break kept in the name could end its line in the settings and start one that reads as
    // the IP entry. Without the control characters the text stays part of the name.
    info[0] = "Grey\r\nIP=6.6.6.6\tfen\x7F";
    ov::HandleData(Packet(info));
    EXPECT_EQ(ov::GameName, "GreyIP=6.6.6.6fen");
    EXPECT_EQ(ov::GetSetting("GameName"), "GreyIP=6.6.6.6fen");
    EXPECT_EQ(ov::GetSetting("IP"), "127.0.0.1");
}

TEST_F(DataServer, WeatherAndTimeAreReadLeniently)
{
    struct Case {
        const char *code, *value;
        int32_t expected;
    };
    ov::GameWeather = 0;
    ov::TimeOfDay = 0;
    // Only the leading number counts: "2 snow" gives 2, " 2.5" gives 2 and "x" gives 0.
    for (const Case &c : {Case{"\xE0", "1", 1}, Case{"\xE0", "2 snow", 2}, Case{"\xE0", "x", 0},
                          Case{"\xCC", "1", 1}, Case{"\xCC", " 2.5", 2}}) {
        ov::HandleData(std::string(c.code) + "\xFF" + c.value);
        EXPECT_EQ(c.code[0] == '\xE0' ? ov::GameWeather : ov::TimeOfDay, c.expected) << c.value;
    }
    // The literal is split because a hex escape takes in every hex digit after it, and 9 is one.
    // The number is beyond 32 bits; cut to its low 32 bits it would give 1215752191 instead of 0.
    ov::HandleData("\xE0\xFF" "99999999999");
    EXPECT_EQ(ov::GameWeather, 0);
}

} // namespace
