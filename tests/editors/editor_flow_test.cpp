// The editor road: the list messages fill the picker over the client's own
// tables, the pick asks for the record by its number, the picker's search and
// Cancel, and which record messages may open an editor.
#include "core/editor_flags.h"
#include "core/globals.h"
#include "core/tables.h"
#include "editors/editor_flow.h"
#include "editors/frm_index.h"
#include "editors/frm_moral_editor.h"
#include "support/game_session.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QKeyEvent>

#include <string>
#include <vector>

namespace {

using Strings = std::vector<std::string>;

// Message codes such as 214 do not fit a signed char as a positive number, but the cast keeps the
// one byte that is sent.
std::string Code(int c)
{
    return std::string(1, static_cast<char>(c));
}

// Reads the lines back from the picker's list widget, while ListLines asks the editor flow for
// them without any window.
Strings PickerLines()
{
    Strings lines;
    for (int i = 0; i < ov::frmIndex()->lstIndex->count(); ++i)
        lines.push_back(ov::frmIndex()->lstIndex->text(i).toStdString());
    return lines;
}

// Every line the picker would show for a kind.
Strings ListLines(ov::EditorKind kind)
{
    // Positions count from 0 for every kind; the number inside a line is the record's own, which
    // starts at the table's lower bound.
    Strings lines;
    for (int32_t position = 0; position < ov::EditorListCount(kind); ++position)
        lines.push_back(ov::EditorListLine(kind, position));
    return lines;
}

int VisiblePickers()
{
    int n = 0;
    // The bool adds 0 or 1. A picker that is loaded but hidden does not count.
    for (QWidget *w : QApplication::topLevelWidgets())
        n += w->objectName() == "frmIndex" && w->isVisible();
    return n;
}

// Each test feeds list messages through the game session and looks at the picker, the editor flags
// and the packets sent. Tables, flags and picker are global, so SetUp and TearDown must put them
// back between tests.
class EditorFlow : public ::testing::Test {
protected:
    // The server's list message of that code (it has no fields).
    bool List(int code) { return game.Feed(Code(code), Strings{}); }

    void SetUp() override
    {
        ov::GameName = "Ostravale";
        ov::ClearEditorFlags();
        ov::Item.Recreate(1, 12);
        // Both bounds are included: 0 to 4 makes the five classes named below.
        ov::Class.Recreate(0, 4);
        ov::Sign.Recreate(1, 3);
        ov::Quest.Recreate(1, 2);
        const char *names[] = {"Warrior", "Ranger", "Mage", "Cleric", "Bard"};
        for (int i = 0; i < 5; ++i)
            ov::Class[i].Name = names[i];
    }
    void TearDown() override
    {
        // The loaded check comes first because asking for the window could create it.
        if (ov::frmIndexLoaded())
            ov::PickerCancel();
        ov::ClearEditorFlags();
        ov::Moral[5] = ov::MoralRec{};
        ov::Item = {};
        ov::Class = {};
        ov::Sign = {};
        ov::Quest = {};
        ov::Arrow = {};
    }
    ovtest::GameSession game;
};

TEST_F(EditorFlow, TheItemListTellsEachKindAndTheQuestListItsRepeats)
{
    struct Case {
        uint8_t type;
        int16_t data1, data2;
        int32_t maxDamage, addHP;
        const char *name, *line;
    };
    // Case i fills item i + 1. MaxDamage 9 turns a weapon's (5) into (5/9), a nonzero AddHP adds
    // the two stars, and the empty name of item 11 leaves two blanks after its colon.
    const Case cases[] = {
        {1, 0, 5, 0, 0, "Iron Sword", "1: Iron Sword (Weapon (5))"},
        {1, 0, 5, 9, 0, "Iron Sword", "2: Iron Sword (Weapon (5/9))"},
        {2, 0, 4, 0, 0, "Mail", "3: Mail (Armor (4))"},
        {4, 0, 7, 0, 0, "Buckler", "4: Buckler (Shield)"},
        {5, 30, 0, 0, 0, "Tonic", "5: Tonic (HP Potion (+30))"},
        {10, 12, 0, 0, 0, "Poison", "6: Poison (SP Potion (-12))"},
        {14, 0, 0, 0, 10, "Ring", "7: Ring (Accessory (1) **)"},
        {14, 0, 0, 0, 0, "Band", "8: Band (Accessory (1))"},
        {17, 0, 0, 0, 1, "Diary", "9: Diary (Book **)"},
        {18, 0, 0, 0, 0, "Odd", "10: Odd (Other)"},
        {0, 0, 0, 0, 0, "", "11:  (None)"},
    };
    for (size_t i = 0; i < std::size(cases); ++i) {
        ov::ItemRec &it = ov::Item[int32_t(i + 1)];
        it.Type = cases[i].type;
        it.Data1 = cases[i].data1;
        it.Data2 = cases[i].data2;
        it.MaxDamage = cases[i].maxDamage;
        it.AddHP = cases[i].addHP;
        it.Name = cases[i].name;
    }
    const Strings lines = ListLines(ov::EditorKind::Item);
    // The table holds 12 items and only 11 are filled: an untouched record still gets its line.
    ASSERT_EQ(lines.size(), 12u);
    for (size_t i = 0; i < std::size(cases); ++i)
        EXPECT_EQ(lines[i], cases[i].line);

    ov::Quest[1].Name = "  Rats  ";
    // Once counts as set at -1. The blanks around the name are trimmed, and the untouched second
    // quest shows as repeatable.
    ov::Quest[1].Once = -1;
    EXPECT_EQ(ListLines(ov::EditorKind::Quest), (Strings{"1: Rats (Once)", "2:  (Repeatable)"}));
}

TEST_F(EditorFlow, AListMessageShowsOnePickerWithItsLinesAndSetsOnlyItsFlag)
{
    // Set beforehand so that the class list has a flag of another kind to clear.
    ov::ItemEditorOpen = true;
    ASSERT_TRUE(List(214));
    ASSERT_TRUE(ov::frmIndexLoaded()) << game.app.Read("Errors.txt");
    EXPECT_TRUE(ov::frmIndex()->isVisible());
    EXPECT_EQ(ov::frmIndex()->windowTitle().toStdString(), "Ostravale (Index)");
    EXPECT_EQ(PickerLines(), (Strings{"0: Warrior", "1: Ranger", "2: Mage", "3: Cleric", "4: Bard"}));
    EXPECT_EQ(ov::frmIndex()->lstIndex->currentRow(), 0);
    EXPECT_EQ(ov::OpenEditorKind(), ov::EditorKind::Class);
    EXPECT_FALSE(ov::ItemEditorOpen);

    // A second list while it shows: the same picker, the new lines and flag.
    ov::Sign[2].Header = "  Well  ";
    ASSERT_TRUE(List(61));
    EXPECT_EQ(VisiblePickers(), 1);
    EXPECT_EQ(PickerLines(), (Strings{"1: ", "2: Well", "3: "}));
    EXPECT_TRUE(ov::SignEditorOpen);
    EXPECT_FALSE(ov::ClassEditorOpen);
}

TEST_F(EditorFlow, OkAsksForTheRecordShownInTheChosenLine)
{
    ASSERT_TRUE(List(214));
    ov::frmIndex()->lstIndex->setCurrentRow(3);
    ov::frmIndex()->cmdOk->click();
    ASSERT_EQ(game.Requests().size(), 1u);
    // The literal is split because a hex escape takes every hex digit after it: written together,
    // the 3 would become part of the escape. Row 3 is class 3 here, while the same row below is
    // item 4.
    EXPECT_EQ(game.sent.back(), Code(216) + "\xFF" "3\xED") << "classes are numbered from 0";
    EXPECT_FALSE(ov::frmIndex()->isVisible());
    EXPECT_TRUE(ov::ClassEditorOpen) << "the flag stays until the editor ends";
    EXPECT_EQ(ov::EditorIndex, 3);

    ASSERT_TRUE(List(58));
    ov::frmIndex()->lstIndex->setCurrentRow(3);
    // Emitting the signal stands in for a mouse double click, which must pick just as OK does.
    emit ov::frmIndex()->lstIndex->doubleClicked(ov::frmIndex()->lstIndex->currentIndex());
    EXPECT_EQ(game.sent.back(), Code(59) + "\xFF" "4\xED") << "items are numbered from 1";
}

TEST_F(EditorFlow, PickingAMoralOpensItsEditorAndSendsNothing)
{
    ov::Moral[5].Name = "Arena";
    ov::Moral[5].NameColor = 12;
    ov::Moral[5].Known = true;
    ASSERT_TRUE(List(50));
    EXPECT_EQ(PickerLines().size(), 16u);
    EXPECT_EQ(PickerLines()[5], "5: Arena");
    ov::frmIndex()->lstIndex->setCurrentRow(5);
    ov::frmIndex()->cmdOk->click();
    EXPECT_TRUE(game.sent.empty());
    ASSERT_TRUE(ov::frmMoralEditorLoaded());
    ov::FrmMoralEditor *m = ov::frmMoralEditor();
    EXPECT_TRUE(m->isVisible());
    // The click on OK has already returned with the editor still up, so the checks can run
    // straight after it.
    EXPECT_FALSE(m->isModal());
    EXPECT_EQ(m->Index(), 5);
    EXPECT_EQ(m->txtName->text(), "Arena");
    EXPECT_EQ(m->scrlNameColor->value(), 12);
    // TearDown closes only the picker, so the editor is closed here.
    m->cmdCancel->click();
}

TEST_F(EditorFlow, CancelClearsEveryFlagAndSendsNothing)
{
    ASSERT_TRUE(List(61));
    // Together with the flag set by the sign list, three flags are now up for Cancel to clear.
    ov::ItemEditorOpen = ov::UserGroupEditorOpen = true; // as no list could leave them
    ov::frmIndex()->cmdCancel->click();
    EXPECT_FALSE(ov::OpenEditorKind().has_value());
    EXPECT_FALSE(ov::frmIndexLoaded() && ov::frmIndex()->isVisible());
    EXPECT_TRUE(game.sent.empty());
}

TEST_F(EditorFlow, AnEmptyListLeavesOkOff)
{
    // SetUp leaves the arrow table unsized, which is what makes this list empty.
    ASSERT_TRUE(List(124)); // no arrow kinds before the server's sizes
    EXPECT_TRUE(PickerLines().empty());
    EXPECT_FALSE(ov::frmIndex()->cmdOk->isEnabled());
    // Called directly, past the disabled button: PickerOk itself must send nothing when there is
    // no line to pick.
    ov::PickerOk();
    EXPECT_TRUE(game.sent.empty());
    EXPECT_TRUE(ov::ArrowEditorOpen);
}

TEST_F(EditorFlow, OnlyTheAskedKindsRecordMayOpenItsEditor)
{
    EXPECT_FALSE(ov::TakeAskedRecord(ov::EditorKind::Sign, 2)) << "nothing asked for";
    ASSERT_TRUE(List(61));
    EXPECT_FALSE(ov::TakeAskedRecord(ov::EditorKind::Sign, 2)) << "listed, not yet picked";
    // Row 1 is sign 2, so the pick asks for number 2.
    ov::frmIndex()->lstIndex->setCurrentRow(1);
    ov::PickerOk();
    // A refused kind does not use up the request: the sign record on the next line is still
    // accepted. Number 3 then replaces the asked 2 in EditorIndex.
    EXPECT_FALSE(ov::TakeAskedRecord(ov::EditorKind::Book, 2)) << "another kind";
    EXPECT_TRUE(ov::TakeAskedRecord(ov::EditorKind::Sign, 3)) << "the asked kind, whatever its number";
    EXPECT_EQ(ov::EditorIndex, 3);
    EXPECT_FALSE(ov::TakeAskedRecord(ov::EditorKind::Sign, 3)) << "answered once";
}

TEST_F(EditorFlow, SearchFindsTheNextNameOrNumberWithoutWrapping)
{
    Strings lines;
    // Sword is record 4 at position 3 and Swan is record 9 at position 8; the cases below give
    // positions.
    for (int n = 1; n <= 12; ++n)
        lines.push_back(std::to_string(n) + ": " + (n == 4 ? "Sword (Weapon (3))" : n == 9 ? "Swan" : "Rock"));
    struct Case {
        int selected;
        const char *typed;
        int found;
    };
    // The search starts after the selected line, so -1 includes the first one and "sw" from 3
    // passes Sword and finds Swan at 8. A number matches by its beginning: "#1" from 0 finds
    // record 10 at position 9.
    const Case cases[] = {
        {-1, "sw", 3},  {0, "SW", 3},    {3, "sw", 8},    {8, "sw", -1}, // by name, either case, no wrap
        {0, "#1", 9},   {9, "#1", 10},   {10, "#1", 11},  {11, "#1", -1}, // by number: 10, 11, 12
        {4, "#", 5},    {11, "#", -1},                                      // "#" alone: the next line
        {0, "", -1},
    };
    for (const Case &c : cases)
        EXPECT_EQ(ov::SearchEditorList(lines, c.selected, c.typed), c.found)
            << "from " << c.selected << " for \"" << c.typed << "\"";
    // A trailing blank: only a name equal to the text without it.
    EXPECT_EQ(ov::SearchEditorList({"1: Swanky", "2: Swan", "3: Swans"}, -1, "swan "), 1);
    // Both names begin with swan, but neither equals it, so the trailing blank leaves nothing to
    // find.
    EXPECT_EQ(ov::SearchEditorList({"1: Swanky", "2: Swans"}, -1, "swan "), -1);
}

TEST_F(EditorFlow, ThePickersSearchMovesTheChoice)
{
    ASSERT_TRUE(List(214));
    ov::FrmIndex *f = ov::frmIndex();
    f->txtSearch->setText("ma");
    // Sent straight to the search field and handled before sendEvent returns, so the row can be
    // checked at once. From Warrior, "ma" leads to Mage in row 2.
    QKeyEvent enter(QEvent::KeyPress, Qt::Key_Return, Qt::NoModifier, QStringLiteral("\r"));
    QApplication::sendEvent(f->txtSearch, &enter);
    EXPECT_EQ(f->lstIndex->currentRow(), 2);
    EXPECT_TRUE(f->isVisible()) << "Enter searches and picks nothing";
    EXPECT_TRUE(game.sent.empty());
    f->txtSearch->setText("zz");
    f->cmdSearch->click();
    EXPECT_EQ(f->lstIndex->currentRow(), 2) << "nothing found: the choice stays";
}

TEST_F(EditorFlow, APickerOfTheLargestTableMakesOnlyTheLinesItShows)
{
    ov::Item.Recreate(1, 32767);
    ov::Item[32767].Name = "Last";
    int made = 0;
    // The picker gets a count and a function instead of finished lines, and the counter shows how
    // many it asks for.
    ov::ShowPicker(ov::EditorListCount(ov::EditorKind::Item), [&made](int position) {
        ++made;
        return ov::EditorListLine(ov::EditorKind::Item, position);
    });
    ov::FrmIndex *f = ov::frmIndex();
    // Rendering the window into an image makes the list ask for its visible lines without waiting
    // for the event loop.
    f->grab(); // drawn once
    EXPECT_EQ(f->lstIndex->count(), 32767);
    EXPECT_LT(made, 200);
    EXPECT_EQ(f->lstIndex->text(32766).toStdString(), "32767: Last (None)");

    // The search reads every line; the table sized down while the picker is
    // up leaves lines that name nothing, and picking one asks for nothing.
    f->txtSearch->setText("last");
    f->cmdSearch->click();
    EXPECT_EQ(f->lstIndex->currentRow(), 32766);
    // The picker still counts 32767 lines, but its function reads the table as it is now, where
    // item 32767 no longer exists.
    ov::Item.Recreate(1, 12);
    EXPECT_EQ(f->lstIndex->text(32766).toStdString(), "");
    // ShowPicker was called without a list message, so no flag is up. With it set, the kind is
    // known and only the missing record can stop the request.
    ov::ItemEditorOpen = true;
    ov::PickerOk();
    EXPECT_TRUE(game.sent.empty());
}

TEST_F(EditorFlow, EveryKindsRowIsItsOwn)
{
    // KindInfo is looked up by the kind's number, so its rows must stand in the order of the enum.
    // A row out of place would hand one kind another's flag. The loop ends at UserGroup, so a kind
    // added after it needs a new limit here.
    for (int k = 0; k <= static_cast<int>(ov::EditorKind::UserGroup); ++k)
        EXPECT_EQ(static_cast<int>(ov::KindInfo(static_cast<ov::EditorKind>(k)).kind), k);
}

} // namespace
