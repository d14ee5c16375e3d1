// The login and character handlers, fed packets directly: the rows of the
// character list, the default slot, the class table and list, the login
// confirmation, entering the game and the alert.
#include "menus/menu_fixture.h"

#include "core/tables.h"
#include "gameplay/game_init.h"
#include "menus/menu_chars.h"
#include "platform/win1252.h"

#include <algorithm>
#include <utility>

namespace {

// Hand-built packets go straight to ov::HandleData, and the tests then read the menu windows, the
// ov globals and the files it changed. A packet is its code followed by the fields, each led by
// \xFF; the slot and class helpers only build the field lists that go into it. The ov state is
// global, so the steps within a test depend on order: the class table is sized before a class
// packet arrives, and a character list is sent again after the setting or selection under test has
// changed.
std::string Packet(const char *code, const std::vector<std::string> &fields)
{
    std::string p = code;
    for (const auto &f : fields)
        p += '\xFF' + f;
    return p;
}

// Ten fields of one slot.
std::vector<std::string> Slot(const std::string &name, const std::string &prefix = "", const std::string &level = "3")
{
    // The strength 6, defense 5 and speed 9 differ from one another, so a label filled from the
    // wrong one of these fields fails its check.
    return {name, "Ranger", level, "4", prefix, "6", "5", "9", "4", "0"};
}

// Three slots make one list of 30 fields. The first is taken by value, so appending to it leaves
// the caller's slot alone.
std::vector<std::string> Slots(std::vector<std::string> a, const std::vector<std::string> &b,
                               const std::vector<std::string> &c)
{
    a.insert(a.end(), b.begin(), b.end());
    a.insert(a.end(), c.begin(), c.end());
    return a;
}

class DataLogin : public menutest::MenuFixture {
protected:
    // Label text is brought to Windows-1252 bytes so that it compares with the same kind of string
    // the packets are made of.
    std::string Text(ov::ClickLabel *l) const { return ov::ToAnsi(l->text()); }
};

TEST_F(DataLogin, CharacterRowsShowNamesPrefixesAndNumberTexts)
{
    struct Case {
        std::vector<std::string> slot;
        std::string name, level;
    };
    // The name is trimmed and put after its prefix, but the prefix "[1]" is not shown. A level
    // that is no number becomes 0, "07" loses its zero and "2.5" keeps its fraction. An empty
    // name, one of spaces and "?!" all give a free slot.
    const std::vector<Case> cases = {
        {Slot("12345"), "12345", "Level 3"},
        {Slot(" Bob ", "Sir"), "Sir Bob", "Level 3"},
        {Slot("Bob", "[1]"), "Bob", "Level 3"},
        {Slot("Ann", "", "abc"), "Ann", "Level 0"},
        {Slot("Ann", "", "07"), "Ann", "Level 7"},
        {Slot("Ann", "", "2.5"), "Ann", "Level 2.5"},
        {Slot(""), ov::kFreeSlot, ""},
        {Slot("   "), ov::kFreeSlot, ""},
        {Slot("?!"), ov::kFreeSlot, ""},
    };
    ov::FrmMenu *m = ov::frmMenu();
    for (const Case &c : cases) {
        // The case goes in the middle slot between two fixed ones, so a row that reads too many or
        // too few fields also disturbs its neighbours.
        ov::HandleData(Packet("\xA0", Slots(Slot("First"), c.slot, Slot(""))));
        EXPECT_EQ(Text(m->lblCharName[1]), c.name) << c.slot[0];
        EXPECT_EQ(Text(m->lblCharNameBG[1]), c.name);
        EXPECT_EQ(Text(m->lblCharacterLevel[1]), c.level);
        EXPECT_EQ(Text(m->lblCharacterLevelBG[1]), c.level);
        // A free slot must blank its other labels even though the packet still carries a class and
        // numbers for it. This also clears what the previous case left there.
        const bool taken = c.name != ov::kFreeSlot;
        EXPECT_EQ(Text(m->lblCharacterClass[1]), taken ? "Ranger" : "");
        EXPECT_EQ(Text(m->lblCharacterStrength[1]), taken ? "STR: 6" : "");
        EXPECT_EQ(Text(m->lblCharacterDefenseBG[1]), taken ? "DEF: 5" : "");
        EXPECT_EQ(Text(m->lblCharacterSpeed[1]), taken ? "SPEED: 9" : "");
        EXPECT_EQ(Text(m->lblCharacterMagi[1]), taken ? "MAGI: 4" : "");
        EXPECT_EQ(Text(m->lblSprite[1]), taken ? "4" : "");
        EXPECT_EQ(Text(m->lblCharName[0]), "First");
        EXPECT_EQ(Text(m->lblCharName[2]), ov::kFreeSlot);
    }
    EXPECT_TRUE(m->isVisible());
    EXPECT_TRUE(m->picChars->isVisible());
    EXPECT_FALSE(ov::frmSendGetData()->isVisible());
    EXPECT_TRUE(app.messages.empty());
}

TEST_F(DataLogin, DefaultCharacterSelectsItsRowOtherValuesKeepTheSelection)
{
    const std::string list = Packet("\xA0", Slots(Slot("A"), Slot("B"), Slot("C")));
    ov::PutSetting("DefaultCharacter", "2");
    ov::HandleData(list);
    EXPECT_EQ(ov::CharSlot, 2);
    // Row 2 lies 1200 twips below CharSelectTop, so the highlight has moved along with CharSlot.
    EXPECT_EQ(ov::GetTop(ov::frmMenu()->shpCharSelect, ov::Scale::Twips), ov::CharSelectTop + 1200);
    ov::SelectCharRow(3);
    // "02" would select row 2 if it were read as a number, "4" is beyond the three rows and ""
    // names none. Each leaves row 3 selected.
    for (const char *value : {"02", "4", ""}) {
        ov::PutSetting("DefaultCharacter", value);
        ov::HandleData(list);
        EXPECT_EQ(ov::CharSlot, 3) << value;
    }
    // Before any choice, the row the highlight marks is the selection.
    ov::CharSlot = 0;
    // The setting is still "" from the loop, so only the highlight can decide. At 630 twips below
    // CharSelectTop it counts as row 1.
    ov::SetTop(ov::frmMenu()->shpCharSelect, ov::CharSelectTop + 630, ov::Scale::Twips);
    ov::HandleData(list);
    EXPECT_EQ(ov::CharSlot, 1);
}

class ClassData : public DataLogin {
protected:
    // Sizes the table for classes 0 to maxClasses and names every record "Old", so a record that a
    // packet did not touch can be recognised.
    void Tables(int16_t maxClasses)
    {
        ov::MAX_CLASSES = maxClasses;
        ASSERT_TRUE(ov::Class.Recreate(0, maxClasses));
        for (int k = 0; k <= maxClasses; ++k)
            ov::Class[k].Name = "Old";
    }
    // A class is its name and eight numbers. All eight are the same, so any numeric member can be
    // compared with v.
    static std::vector<std::string> One(const std::string &name, int v)
    {
        const std::string n = std::to_string(v);
        return {name, n, n, n, n, n, n, n, n};
    }
    // The first field is the highest class index, not a count: 0 announces one class and 4
    // announces five. It is given apart from the classes so that a test can announce more or fewer
    // than it sends.
    static std::string Classes(int16_t last, const std::vector<std::vector<std::string>> &classes)
    {
        std::vector<std::string> f{std::to_string(last)};
        for (const auto &c : classes)
            f.insert(f.end(), c.begin(), c.end());
        return Packet("\xA2", f);
    }
};

TEST_F(ClassData, StoresTheClassesItCarriesWithinTheTable)
{
    Tables(2);
    ov::HandleData(Classes(0, {One("Warrior", 7)}));
    EXPECT_EQ(ov::Class[0].Name.Trimmed(), "Warrior");
    EXPECT_EQ(ov::Class[0].MAGI, 7);
    EXPECT_EQ(ov::Class[0].Sprite, 7);
    EXPECT_EQ(ov::Class[1].Name.Trimmed(), "Old");

    // A highest index of -1 announces no class, so the fields that follow are ignored.
    ov::HandleData(Classes(-1, {One("Nobody", 1)}));
    EXPECT_EQ(ov::Class[0].Name.Trimmed(), "Warrior");

    // More classes than the table holds: the rest are not stored.
    ov::HandleData(Classes(4, {One("A", 1), One("B", 2), One("C", 3), One("D", 4), One("E", 5)}));
    // The table ends at index 2, which takes the third class; D and E have no place.
    EXPECT_EQ(ov::Class[2].Name.Trimmed(), "C");
    // Fewer fields than announced: the complete classes only.
    ov::HandleData(Classes(2, {One("X", 1), {"Y", "2"}}));
    EXPECT_EQ(ov::Class[0].Name.Trimmed(), "X");
    // Y came with one number instead of eight, so index 1 still holds B from the packet before.
    EXPECT_EQ(ov::Class[1].Name.Trimmed(), "B");
    // A value too large for its field fails the packet: none of its classes is stored.
    ov::HandleData(Classes(1, {One("P", 1), {"Q", "1", "1", "1", "1", "1", "1", "1", "70000"}}));
    // P is complete and comes first, yet X remains: a class ahead of the bad value is not stored
    // either.
    EXPECT_EQ(ov::Class[0].Name.Trimmed(), "X");
    EXPECT_NE(app.Read("Errors.txt").find("Data_ClassesData"), std::string::npos);
    // A name longer than 20 characters is cut to the field.
    ov::HandleData(Classes(0, {One(std::string(30, 'n'), 1)}));
    EXPECT_EQ(ov::Class[0].Name.Trimmed(), std::string(20, 'n'));
}

TEST_F(ClassData, NewCharacterPanelListsNamedClassesAndShowsTheSelectedOne)
{
    Tables(2);
    // Class 0 has no name and is left out of the list, so row 0 is class 1 and row 1 is class 2.
    // The numbers differ by class to expose a row used directly as a class index.
    ov::HandleData(Classes(2, {One("", 1), One("Ranger", 2), One("Mage", 3)}));
    ov::HandleData("\xA1");
    ov::FrmMenu *m = ov::frmMenu();
    EXPECT_TRUE(m->isVisible());
    EXPECT_TRUE(m->picNewCharacter->isVisible());
    ASSERT_EQ(m->cmbClass->count(), 2);
    EXPECT_EQ(m->cmbClass->currentText(), "Ranger");
    // The values are the listed class's, not class 0's.
    EXPECT_EQ(m->lblSTR->text(), " 2");
    EXPECT_EQ(m->lblNewSprite->text(), " 2");
    m->cmbClass->setCurrentIndex(1);
    EXPECT_EQ(m->lblHP->text(), " 3");
}

// A server may size the class table at 32,767: the classes it sends are the
// only records made, by their packet and by the lists that show the table.
TEST_F(ClassData, ALargeTableMakesRecordsOnlyForTheClassesSent)
{
    ov::MAX_CLASSES = 32767;
    ASSERT_TRUE(ov::Class.Recreate(0, 32767));
    ov::HandleData(Classes(1, {One("Ranger", 2), One("Mage", 3)}));
    // The second, identical packet must reuse the two records and make no more.
    ov::HandleData(Classes(1, {One("Ranger", 2), One("Mage", 3)}));
    ov::HandleData("\xA1");
    EXPECT_EQ(ov::frmMenu()->cmbClass->count(), 2);
    EXPECT_EQ(ov::FindClassIndex("Mage"), 1);
    // Entries holds pointers, and one that is not null is a record that has been made.
    const auto made = std::count_if(ov::Class.Entries.begin(), ov::Class.Entries.end(),
                                    [](const auto &entry) { return entry != nullptr; });
    EXPECT_EQ(made, 2);
    // Indexing through a const table reads an unmade entry as an empty record without making it.
    EXPECT_EQ(std::as_const(ov::Class)[32767].Name.Trimmed(), "");
}

TEST_F(DataLogin, LoginConfirmationShowsLoadingAndEnteringStartsTheGameOnce)
{
    int entries = 0;
    // The callback holds a reference to the local counter, so it is taken out again before the
    // test ends.
    ov::SetGameEntry([&entries] { ++entries; }, {});
    ov::frmMenu()->show();
    ov::HandleData(Packet("\x03", {"7"}));
    EXPECT_EQ(ov::MyIndex, 7);
    EXPECT_TRUE(ov::frmSendGetData()->isVisible());
    EXPECT_EQ(ov::ToAnsi(ov::frmSendGetData()->lblStatus->text()), "Loading");
    EXPECT_FALSE(ov::frmMenu()->isVisible());
    EXPECT_EQ(ov::CurrentMenuWait(), ov::MenuWait::Loading);

    ov::HandleData("\xA4");
    EXPECT_TRUE(ov::InGame);
    EXPECT_EQ(entries, 1);
    EXPECT_TRUE(ov::frmOV()->isVisible());
    EXPECT_FALSE(ov::frmSendGetData()->isVisible());
    EXPECT_EQ(ov::CurrentMenuWait(), ov::MenuWait::None);
    // The windows go back to how they were before entry. The second message must switch them again
    // without running the entry callback a second time.
    ov::frmOV()->hide();
    ov::frmSendGetData()->show();
    ov::HandleData("\xA4");
    EXPECT_EQ(entries, 1);
    EXPECT_TRUE(ov::frmOV()->isVisible());
    EXPECT_FALSE(ov::frmSendGetData()->isVisible());
    ov::SetGameEntry({}, {});

    // A slot beyond the 32-bit range fails before MyIndex changes.
    ov::HandleData(Packet("\x03", {"99999999999"}));
    EXPECT_EQ(ov::MyIndex, 7);
}

TEST_F(DataLogin, AlertReturnsToTheTitleWindowAndStopsTheResend)
{
    ov::frmMainMenu()->hide();
    ov::frmMenu()->show();
    ov::frmSendGetData()->show();
    // A login wait is under way when the alert comes, so the checks below can show that both the
    // wait and its resend timer end.
    ov::BeginMenuWait(ov::MenuWait::Login);
    ov::HandleData(Packet("\x8C", {"Your account is banned."}));
    ov::FrmMainMenu *title = ov::frmMainMenu();
    EXPECT_TRUE(title->isVisible());
    EXPECT_FALSE(ov::frmMenu()->isVisible());
    EXPECT_FALSE(ov::frmSendGetData()->isVisible());
    EXPECT_EQ(ov::CurrentMenuWait(), ov::MenuWait::None);
    EXPECT_FALSE(ov::frmSendGetData()->tmrResend->isActive());
    EXPECT_EQ(title->size(), title->Picture().size());
    // The exit button is placed from the skin's ExitTop, which is in twips, hence the scale.
    EXPECT_EQ(ov::GetTop(title->imgExit, ov::Scale::Twips),
              std::stod(ov::GetVar(app.File("GUI/Default/skin.ini"), "MainMenu", "ExitTop")));
    // This must stop the test when no message was shown, since the next lines index the first one.
    ASSERT_EQ(app.messages.size(), 1u);
    EXPECT_EQ(app.messages[0].prompt, "Your account is banned.");
    EXPECT_EQ(app.messages[0].title, ov::GameName);
}

} // namespace
