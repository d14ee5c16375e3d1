// The quest editor: filled from a recorded record message, every kind of
// field changed and the save compared byte for byte; the amount boxes refused
// in their order with nothing sent or stored; NPC, class, item and quest
// numbers the lists do not hold; Cancel.
#include "editor_fixture.h"

#include "core/globals.h"
#include "editors/frm_quest_editor.h"

namespace {

using namespace edtest;

// Runs a quest record through the editor in both directions: from record fields to widgets, and
// from widgets to the saved request. QuestRecord supplies a complete record, which the tests open
// as it is or after overwriting single fields by position. Those positions are the same in the
// save, so index 38 is the next quest in both. Open feeds the record that brings up the form,
// WhileOpen runs the checks on it, and the requests and the quest table are examined once it has
// closed.
QWidget *QuestWindow()
{
    return IfLoaded<ov::frmQuestEditorLoaded, ov::frmQuestEditor>();
}

// Fixed-width text fields travel filled up with spaces, so the expected request must be filled the
// same way. The text may not be longer than the width: the subtraction is unsigned and would wrap
// around to a huge count.
std::string Pad(const std::string &text, size_t width)
{
    return text + std::string(width - text.size(), ' ');
}

// A quest record as the server sends it: the number, then the 38 fields.
Strings QuestRecord(int n)
{
    // The required items are not stored together. Item 1 has its number, amount and take flag at 2
    // to 4; items 2 to 5 have number and amount pairs at 28 - 2 = 26 up to 33, and their take
    // flags follow at 34 to 37. Item 3 is thus 4 and 9 at positions 28 and 29, with its flag at
    // 35.
    return {std::to_string(n), "Rats", "2", "3", "1", "50", "4", "100", "1", "Clear the cellar!", "Thanks!",
            "No potion?", "Not yet.", "Done already.", "1", "0", "1", "0", "5", "6", "7", "8", "12", "3", "True", "3",
            "0", "0", "4", "9", "0", "0", "0", "0", "0", "1", "0", "0", "2"};
}

class QuestEditor : public EditorTest {
protected:
    // The names must be in the tables before a record opens the editor, because the tests read
    // list texts such as "2: Mira" that are built from them.
    void SetUp() override
    {
        EditorTest::SetUp();
        ov::Npc[2].Name = "Mira";
        ov::Class[0].Name = "Warrior";
        ov::Class[2].Name = "Mage";
        ov::Item[2].Name = "Red Potion";
        ov::Quest[2].Name = "Amulet";
    }
    void Open(const Strings &record) { Record(ov::EditorKind::Quest, std::stoi(record.at(0)), 71, record); }
};

// The lists count differently. The NPC list starts at NPC 1, so position 0 is NPC 1; the item and
// quest lists have a "none" entry first, so position equals number; the class list has "none"
// before class 0, so position 3 is class 2.
TEST_F(QuestEditor, FillsEveryFieldAndSavesTheExactRequest)
{
    WhileOpen(QuestWindow, [] {
        ov::FrmQuestEditor *f = ov::frmQuestEditor();
        EXPECT_EQ(f->windowTitle(), QString::fromStdString(ov::GameName + " (Quest Editor)"));
        EXPECT_EQ(f->txtName->text(), "Rats");
        EXPECT_EQ(f->cmbNpc->currentText(), "2: Mira") << "NpcIndex 1 is NPC 2";
        EXPECT_EQ(f->cmbItemHas[0]->currentText(), "2: Red Potion");
        EXPECT_EQ(f->txtItemHasValue[0]->text(), "3");
        EXPECT_TRUE(f->chkTake[0]->isChecked());
        EXPECT_EQ(f->cmbItemHas[2]->currentIndex(), 4);
        EXPECT_EQ(f->txtItemHasValue[2]->text(), "9");
        EXPECT_TRUE(f->chkTake[2]->isChecked());
        EXPECT_EQ(f->txtNotHadItem->text(), "No potion?");
        EXPECT_EQ(f->txtCompleted->text(), "Done already.");
        EXPECT_EQ(f->cmbClassReq->currentText(), "Mage") << "class requirement 3 is class 2";
        EXPECT_EQ(f->lblLevel->text(), "3");
        EXPECT_EQ(f->lblSprite->text(), "12");
        EXPECT_TRUE(f->chkOnce->isChecked());
        EXPECT_TRUE(f->chkMana->isChecked());
        EXPECT_EQ(f->cmbQuest->currentText(), "2: Amulet");

        f->txtName->setText("Big Rats");
        f->cmbNpc->setCurrentIndex(0);
        // Surrounding spaces are accepted and do not reach the save, which carries a plain 7.
        f->txtItemHasValue[0]->setText(" 7 ");
        f->cmbItemHas[4]->setCurrentIndex(2);
        // Together with the 13.5 below this pins the rounding of halves to the even neighbour:
        // 12.5 is saved as 12 and 13.5 as 14. Rounding up would give 13, and cutting off would
        // give 13 for the second.
        f->txtItemHasValue[4]->setText("12.5");
        f->chkTake[4]->setChecked(true);
        f->txtItemGetValue->setText("13.5");
        f->txtExpGet->setText("250");
        f->txtHadItem->setText("Well done.");
        f->scrlStr->setValue(255);
        f->scrlStatGet->setValue(2);
        f->chkOnce->setChecked(false);
        f->chkHealth->setChecked(true);
        f->cmbClassReq->setCurrentIndex(1);
        f->cmbQuest->setCurrentIndex(0);
        f->cmdSubmit->click();
    }, [this] { Open(QuestRecord(3)); });
    // Fields left alone must come back as they arrived, for example item 3 with 4 and 9. The once
    // switch travels as the word True or False, while the other check boxes travel as 1 or 0.
    EXPECT_EQ(game.sent,
              (Strings{Pk(72, {"3", Pad("Big Rats", 20), "2", "7", "1", "14", "2", "250", Pad("0", 20),
                               Pad("Clear the cellar!", 255), Pad("Well done.", 255), Pad("No potion?", 255),
                               Pad("Not yet.", 255), Pad("Done already.", 255), "1", "1", "1", "0", "255", "6", "7",
                               "8", "12", "3", "False", "1", "0", "0", "4", "9", "0", "0", "2", "12", "0", "1", "0",
                               "1", "0"})}));
    EXPECT_FALSE(ov::QuestEditorOpen);
    EXPECT_EQ(ov::Quest[3].Name.Trimmed(), "Big Rats");
}

// The checks run in the order item amount, experience, required amounts, and stop at the first
// refusal. A row with several bad values therefore expects one message, the one for the earliest
// check.
TEST_F(QuestEditor, AmountsAreCheckedInOrderAndARefusalChangesNothing)
{
    struct Case {
        const char *given, *exp, *need;
        const char *message;
        const char *title; // the two amount refusals carry the program's title
    };
    // The first row has all three boxes wrong and the third row the last two, which proves the
    // order. The other rows have one bad value each. Written out, 3e9 is 3000000000, above the
    // limit of 2147483647.
    const Case cases[] = {
        {"", "abc", "-1", "ItemGetValue must be between 0 and 2147483647.", "OV Client"},
        {"-5", "1", "1", "ItemGetValue must be between 0 and 2147483647.", "OV Client"},
        {"1", "3e9", "-1", "Experience must be between 0 and 2147483647!", "Ostravale"},
        {"1", "1", "-1", "Values must be between 0 and 2147483647.", "OV Client"},
        {"1", "1", "x", "Values must be between 0 and 2147483647.", "OV Client"},
    };
    WhileOpen(QuestWindow, [this, &cases] {
        ov::FrmQuestEditor *f = ov::frmQuestEditor();
        for (const Case &c : cases) {
            // Emptied on every pass, so that the count of one below belongs to this row alone. The
            // form stays open after a refusal, which lets the loop reuse it.
            game.app.messages.clear();
            f->txtItemGetValue->setText(c.given);
            f->txtExpGet->setText(c.exp);
            f->txtItemHasValue[3]->setText(c.need);
            f->cmdSubmit->click();
            ASSERT_EQ(game.app.messages.size(), 1u) << c.message;
            EXPECT_EQ(game.app.messages[0].prompt, c.message);
            EXPECT_EQ(game.app.messages[0].title, c.title) << c.message;
            EXPECT_TRUE(f->isVisible());
        }
        f->txtName->setText("Changed");
        game.app.answers = {ov::vbYes}; // throw the changes away
        f->cmdCancel->click();
    }, [this] { Open(QuestRecord(4)); });
    EXPECT_TRUE(game.sent.empty());
    // The record stored this name on arrival; "Changed" was typed into the form only and went away
    // with it.
    EXPECT_EQ(ov::Quest[4].Name.Trimmed(), "Rats");
    EXPECT_FALSE(ov::QuestEditorOpen);
}

// Separates a deliberate "none" from a number out of range. The -1 values are kept and saved again
// without a remark about the NPC, whereas 9 and 77 are replaced and named in the notice.
TEST_F(QuestEditor, NumbersTheListsDoNotHoldAreNotedAndNoneStaysNone)
{
    Strings record = QuestRecord(5);
    record[8] = "-1";  // no NPC
    record[25] = "9";  // a class requirement naming no class
    record[38] = "-1"; // no next quest chosen
    record[2] = "77";  // required item 1 past the item list
    WhileOpen(QuestWindow, [] {
        ov::FrmQuestEditor *f = ov::frmQuestEditor();
        EXPECT_EQ(f->cmbNpc->currentIndex(), -1);
        EXPECT_EQ(f->cmbQuest->currentIndex(), -1);
        const std::string notice = f->lblNotice->text().toStdString();
        EXPECT_NE(notice.find("Class requirement 9"), std::string::npos) << notice;
        EXPECT_NE(notice.find("Required item 1 77"), std::string::npos) << notice;
        EXPECT_EQ(notice.find("NPC"), std::string::npos) << notice;
        f->cmdSubmit->click();
    }, [&] { Open(record); });
    // Stops the test here if no save went out, since the next line takes the first request.
    ASSERT_EQ(game.Requests().size(), 1u);
    const Strings f = game.Requests()[0].fields;
    EXPECT_EQ(f[8], Pad("-1", 20)) << "none stays none";
    // An unknown class requirement becomes 0, no requirement, whereas the unknown item below is
    // moved to the nearest one in the list.
    EXPECT_EQ(f[25], "0");
    EXPECT_EQ(f[38], "-1");
    EXPECT_EQ(f[2], "20") << "fitted to the last item, as the notice says";
}

// The rows surround both ends of the list: 10 is the last quest and 11 the first beyond it, 0 is
// "No Quest", -1 is an empty selection that survives the save, and -2 is the first number below
// that.
TEST_F(QuestEditor, ANextQuestBeyondTheListIsNoQuestNeverAnotherQuest)
{
    // The quest list holds "No Quest" and quests 1 to 10.
    const struct {
        const char *next;
        int shown;         // the list's position
        const char *saved; // NextQuest in the save
        bool noticed;
    } cases[] = {
        {"-1", -1, "-1", false}, {"0", 0, "0", false},    {"10", 10, "10", false},
        {"11", 0, "0", true},    {"32767", 0, "0", true}, {"-2", 0, "0", true},
    };
    for (const auto &c : cases) {
        Strings record = QuestRecord(5);
        record[38] = c.next;
        // The same quest is opened and saved on every pass, so earlier saves are dropped to keep
        // the count of one request meaningful.
        game.ClearSent();
        WhileOpen(QuestWindow, [&c] {
            ov::FrmQuestEditor *f = ov::frmQuestEditor();
            EXPECT_EQ(f->cmbQuest->currentIndex(), c.shown) << c.next;
            const std::string notice = f->lblNotice->text().toStdString();
            // Compares "was the sentence found" with the expected flag, so the rows with a valid
            // number also fail if a notice appears without cause.
            EXPECT_EQ(notice.find(std::string("Next quest ") + c.next + " is not in the list: shown as No Quest") !=
                          std::string::npos,
                      c.noticed)
                << notice;
            f->cmdSubmit->click();
        }, [&] { Open(record); });
        ASSERT_EQ(game.Requests().size(), 1u) << c.next;
        EXPECT_EQ(game.Requests()[0].fields[38], c.saved) << c.next;
    }
}

} // namespace
