// The item editor: filled from a recorded record message, fields changed and
// the save compared byte for byte; which data each type writes (the others go
// back as received); boxes that are refused send and change nothing; the
// sheet picker, "Clear" and the sound files of the tests.
#include "editor_fixture.h"

#include "core/server_state.h"
#include "editors/frm_item_editor.h"
#include "render/surfaces.h"

#include <functional>
#include <optional>

namespace {

using namespace edtest;

// Handed to WhileOpen as the way to find the editor, it pairs the loaded check with the accessor,
// so the tests look for the window through that check.
QWidget *ItemWindow()
{
    return IfLoaded<ov::frmItemEditorLoaded, ov::frmItemEditor>();
}

// Field positions in the record message (0 the item's number).
enum : size_t { kPic = 2, kType = 3, kData1 = 5, kArrowData = 8, kAccess = 13, kBook = 14, kDesc = 15, kAttackSpeed = 28,
               kElement = 30 };

// An item record as the server sends it: the number, then the 39 fields.
Strings ItemRecord(int n, int type, int d1, int d2, int d3, int arrow)
{
    // Positions 5 to 8 take the four arguments, Data1 to Data3 and the arrow field; the rest is
    // fixed. Position 2 is picture 45, 9 the class requirement, 13 the access level, 20 the added
    // HP, 27 the added EXP, 28 the attack speed and 37 the maximum damage. Inserting a value here
    // shifts the field positions above and the literal indexes in the tests.
    return {std::to_string(n), "Sword", "45", std::to_string(type), "0", std::to_string(d1), std::to_string(d2),
            std::to_string(d3), std::to_string(arrow), "3", "Mages", "5", "100", "2", "0", "A fine sword", "1", "2",
            "3", "4", "10", "0", "0", "5", "0", "0", "0", "20", "800", "1", "0", "4", "0", "0", "0", "7", "0", "12",
            "0", "0"};
}

// The save request of a record: the same fields, the description at its full width.
std::string SaveOf(Strings record)
{
    // The record is a copy, so the caller's description stays short. The resize pads with blanks
    // to 100 characters and would cut a longer text, which keeps the expected request at a fixed
    // width in this field.
    record[kDesc].resize(100, ' ');
    return Pk(60, record);
}

// Sets up the names and the sheet width the editor's lists and picture numbers are built from.
// SetUp and TearDown wrap those of EditorTest, and the globals changed here are put back before
// the base class tears down.
class ItemEditor : public EditorTest {
protected:
    void SetUp() override
    {
        EditorTest::SetUp();
        // Remembered before it is overwritten, so TearDown can restore the row width for later
        // tests.
        perRow = ov::ItemsPerRow;
        // A picture number is row times 22 plus column: 45 is row 2, column 1. The expected
        // numbers in the tests depend on this width.
        ov::ItemsPerRow = 22;
        ov::StatName1 = "Strength";
        ov::Class[0].Name = "Warrior";
        // The gap makes list position and class number differ: Mage is class 2 and its requirement
        // is saved as 3, but it stands right after Warrior in the list. A save that used the list
        // position would send the wrong class.
        ov::Class[1].Name = "   "; // no letters: not listed
        ov::Class[2].Name = "Mage";
        ov::Spell[2].Name = "Fireball";
        ov::UserGroup[2].Name = "Moderator";
        for (int a = 1; a <= 5; ++a)
            ov::Arrow[a].Name = "Arrow " + std::to_string(a);
    }
    void TearDown() override
    {
        ov::ItemsPerRow = perRow;
        ov::ItemSheet = ov::Surface();
        ov::UserGroup[2] = ov::UserGroupRec{};
        EditorTest::TearDown();
    }
    // The record message with its closing 1, which opens the editor.
    void Open(Strings record)
    {
        // Read before the closing field is added; std::stoi throws if position 0 is no number, so
        // each record must start with a valid item number.
        const int n = std::stoi(record.at(0));
        record.push_back("1");
        Record(ov::EditorKind::Item, n, 59, record);
    }
    static std::string Notice() { return ov::frmItemEditor()->lblNotice->text().toStdString(); }

    int32_t perRow = 1;
};

// Only the fields changed in the window may differ between the record received and the record
// sent; everything else must return unchanged.
TEST_F(ItemEditor, AWeaponShowsItsFieldsAndSavesTheExactRequest)
{
    WhileOpen(ItemWindow, [] {
        ov::FrmItemEditor *f = ov::frmItemEditor();
        EXPECT_EQ(f->windowTitle(), "Ostravale (Item Editor)");
        EXPECT_EQ(f->txtName->text(), "Sword");
        EXPECT_EQ(f->cmbType->currentText(), "Weapon");
        EXPECT_EQ(f->Label3->text(), "Damage");
        EXPECT_FALSE(f->fraBow->isHidden());
        EXPECT_TRUE(f->fraVitals->isHidden());
        // Data1 fills the durability box and Data2 the strength box, so the 60 and 8 given to
        // ItemRecord show up here.
        EXPECT_EQ(f->txtDur->text(), "60");
        EXPECT_EQ(f->txtStr->text(), "8");
        EXPECT_FALSE(f->chkBow->isChecked());
        EXPECT_EQ(f->cmbBow->currentText(), "None");
        EXPECT_FALSE(f->cmbBow->isEnabled());
        // Picture 45 with 22 a row: row 2, column 1.
        EXPECT_EQ(f->VScroll1->value(), 2);
        EXPECT_EQ(f->HScroll1->value(), 1);
        EXPECT_EQ(f->lblItemPic->text(), "45");
        EXPECT_EQ(f->cmbClass->currentText(), "Mage") << "requirement 3 is class 2; the unnamed class is not listed";
        EXPECT_EQ(f->cmbAccess->currentText(), "2: Moderator");
        EXPECT_EQ(f->lblAddEXP->text(), "20%");
        EXPECT_EQ(f->lblAttackSpeed->text(), "800 Milliseconds");
        EXPECT_EQ(f->lblAddHP->text(), "10") << "the value with no blank before it";
        EXPECT_EQ(f->txtMax->text(), "12");
        EXPECT_TRUE(f->lblNotice->isHidden());

        f->txtName->setText("Great Sword");
        // The blanks around the number are accepted, and 12.5 is saved as 12, the even one of its
        // two neighbours; 13.5 would go to 14 by the same rule.
        f->txtStr->setText(" 12.5 "); // halves go to the even neighbour
        f->txtDur->setText("40");
        f->chkBow->setChecked(true);
        EXPECT_TRUE(f->cmbBow->isEnabled());
        EXPECT_EQ(f->cmbBow->count(), 5);
        // The list starts at 0 while the arrow field keeps 0 for no arrow, so position 1 is saved
        // as arrow kind 2.
        f->cmbBow->setCurrentIndex(1);
        f->scrlAddHP->setValue(-25);
        EXPECT_EQ(f->lblAddHP->text(), "-25");
        f->cmbClass->setCurrentIndex(1);
        f->txtDesc->setText("  Sharp  ");
        f->cmdOk->click();
    }, [this] { Open(ItemRecord(3, 1, 60, 8, 0, 0)); });

    // The expected save is built from the same helper: durability 40 as Data1, strength 12 as
    // Data2 and arrow kind 2, with the other changed fields set one by one below.
    Strings saved = ItemRecord(3, 1, 40, 12, 0, 2);
    saved[1] = "Great Sword";
    saved[9] = "1"; // Warrior: class 0
    // The blanks typed around the text are dropped first; SaveOf then pads the five letters to the
    // full width.
    saved[kDesc] = "Sharp";
    saved[20] = "-25";
    // Comparing the whole list also proves that nothing else was sent, neither a second save nor a
    // list request.
    EXPECT_EQ(game.sent, (Strings{SaveOf(saved)}));
    EXPECT_EQ(ov::Item[3].Name.Trimmed(), "Great Sword");
    EXPECT_EQ(ov::Item[3].ArrowData, 2);
    EXPECT_FALSE(ov::ItemEditorOpen);
    EXPECT_FALSE(ov::frmItemEditorLoaded());
}

// Each type owns some of the four data fields. A record with Data 2, 3, 4 is opened as each type
// in turn, so a field that was zeroed, rewritten or passed through can be told apart in the save.
TEST_F(ItemEditor, EachTypeWritesItsOwnDataAndSendsTheRestAsReceived)
{
    struct Case {
        int type;
        const char *frame; // the type frame that shows ("" none)
        std::function<void(ov::FrmItemEditor *)> change;
        Strings data; // Data1..Data3 and the arrow field as saved
        int typeSaved;
    };
    const auto none = [](ov::FrmItemEditor *) {};
    // Types 5 and 13 zero the fields after Data1, and types 12, 17 and 20 send all four back. For
    // the shield, the received Data3 of 4 and arrow field of 3 both come back as 1. Type 16
    // replaces only Data2, through the map column slider.
    const Case cases[] = {
        {5, "fraVitals", [](ov::FrmItemEditor *f) { f->scrlVitalMod->setValue(50); }, {"50", "0", "0", "0"}, 5},
        {13, "fraSpell", none, {"2", "0", "0", "0"}, 13},
        {11, "fraKey", none, {"0", "3", "4", "1"}, 11}, // Data1 2 does not unlock all doors
        {12, "", none, {"2", "3", "4", "1"}, 12},
        {16, "fraWarp", [](ov::FrmItemEditor *f) { f->scrlMapX->setValue(15); }, {"2", "15", "4", "1"}, 16},
        {4, "fraArrow", none, {"2", "3", "1", "1"}, 4}, // a shield's arrow field says only yes or no
        {17, "fraBook", [](ov::FrmItemEditor *f) { f->cmbBook->setCurrentIndex(3); }, {"2", "3", "4", "1"}, 17},
        {20, "", none, {"2", "3", "4", "1"}, 0},
    };
    for (const Case &c : cases) {
        game.ClearSent();
        // The shield gets arrow field 3 rather than 1, since a received 1 could not show that the
        // save reduces it to yes or no.
        Strings record = ItemRecord(2, c.type, 2, 3, 4, c.type == 4 ? 3 : 1);
        WhileOpen(ItemWindow, [&c] {
            ov::FrmItemEditor *f = ov::frmItemEditor();
            // All seven frames are checked for each type, so a frame left showing from another
            // type fails as well as one that is missing.
            for (QGroupBox *frame : {f->fraBow, f->fraArrow, f->fraVitals, f->fraSpell, f->fraBook, f->fraKey, f->fraWarp}) {
                EXPECT_EQ(!frame->isHidden(), frame->objectName() == c.frame)
                    << c.type << " " << frame->objectName().toStdString();
            }
            if (c.type == 13) {
                EXPECT_EQ(f->cmbSpell->currentText(), "2: Fireball");
            }
            if (c.type == 4) {
                EXPECT_TRUE(f->chkArrow->isChecked());
            }
            if (c.type == 20) {
                EXPECT_NE(Notice().find("Invalid Item Type. Reverted to 'None'."), std::string::npos);
            }
            c.change(f);
            f->cmdOk->click();
        }, [&] { Open(record); });
        // Must stop the test on failure, because the next line reads the first request.
        ASSERT_EQ(game.Requests().size(), 1u) << c.type;
        const Strings sent = game.Requests()[0].fields;
        // The end of the range is one past the arrow field, so the slice holds positions 5 to 8,
        // the four values listed in each case.
        EXPECT_EQ(Strings(sent.begin() + kData1, sent.begin() + kArrowData + 1), c.data) << "type " << c.type;
        EXPECT_EQ(sent[kType], std::to_string(c.typeSaved)) << c.type;
        EXPECT_EQ(sent[kBook], c.type == 17 ? "3" : "0") << "the book comes from the book list for every type";
    }
}

TEST_F(ItemEditor, ARefusedBoxSendsAndChangesNothing)
{
    const Strings record = ItemRecord(4, 1, 60, 8, 0, 0);
    WhileOpen(ItemWindow, [this] {
        ov::FrmItemEditor *f = ov::frmItemEditor();
        // A copy taken once the message has filled the entry. Comparing against it later shows
        // that a refused save did not write part of the window into the record.
        const ov::ItemRec before = ov::Item[4];
        struct Case {
            QLineEdit *box;
            const char *text, *message;
        };
        // The texts cover letters, an empty box, a number followed by a letter, a negative number
        // and values past the top, with 32768 and 256 each just one over their limit.
        const Case cases[] = {
            {f->txtStr, "abc", "You must set the Strength of this item."},
            {f->txtDur, "99999", "The durability of this item must be between 0 and 32767."},
            {f->txtStrReq, "-1", "The Strength requirement of this item must be between 0 and 32767."},
            {f->txtLevelReq, "32768", "The level requirement of this item be between 0 and 32767."},
            {f->txtShopValue, "", "You must set the shop value of this item."},
            {f->txtMax, "1.5x", "The maximum damage of this item must be a whole number."},
            {f->txtTotalStacks, "256", "The stack limit of this item must be between 0 and 255."},
        };
        // A valid change that a refused save must not let through to the record; it stays in the
        // box and is written by the accepted save at the end.
        f->txtName->setText("Changed");
        for (const Case &c : cases) {
            const QString old = c.box->text();
            c.box->setText(c.text);
            for (QPushButton *button : {f->cmdOk, f->cmdSaveandEdit}) {
                // Emptied before each click, so exactly one message belongs to this button and
                // this box.
                game.app.messages.clear();
                button->click();
                ASSERT_EQ(game.app.messages.size(), 1u) << c.text;
                EXPECT_EQ(game.app.messages[0].prompt, c.message);
                EXPECT_EQ(game.app.messages[0].title, "Ostravale");
            }
            // Restored so that the next case has a single bad box; otherwise the message could
            // come from this one.
            c.box->setText(old);
        }
        EXPECT_TRUE(game.sent.empty()) << "no save and no list request";
        EXPECT_EQ(ov::Item[4], before);
        EXPECT_TRUE(f->isVisible());
        EXPECT_TRUE(ov::ItemEditorOpen);
        // Zeros everywhere pass.
        for (QLineEdit *box : {f->txtStr, f->txtDur, f->txtStrReq, f->txtDefReq, f->txtSpeedReq, f->txtMagicReq,
                               f->txtLevelReq, f->txtShopValue})
            box->setText("0");
        f->cmdSaveandEdit->click();
    }, [&] { Open(record); });
    // The order matters: the save goes out first, then the list request.
    ASSERT_EQ(game.Requests().size(), 2u);
    EXPECT_EQ(game.Requests()[0].code, Code(60));
    EXPECT_EQ(game.Requests()[1].code, Code(58)) << "Save and Edit More asks for the list again";
    EXPECT_EQ(ov::Item[4].Name.Trimmed(), "Changed");
}

TEST_F(ItemEditor, OutOfRangeValuesAreFittedWithANotice)
{
    Strings record = ItemRecord(5, 1, 1, 1, 0, 9); // arrow kind 9 of 5
    // This is 17625, one row past the last allowed row 800 and in column 3. The row falls back to
    // 0 and the column is kept, so the picture becomes 3.
    record[kPic] = std::to_string(801 * 22 + 3);   // row 801
    record[kAccess] = "12";
    record[kAttackSpeed] = "0";
    record[kElement] = "6";
    WhileOpen(ItemWindow, [] {
        ov::FrmItemEditor *f = ov::frmItemEditor();
        // One label collects all the notices, so each is searched for as a part of the text.
        const std::string notice = Notice();
        EXPECT_NE(notice.find("Item sprite is set to 801 but there are only 800 item sprites available."),
                  std::string::npos);
        EXPECT_NE(notice.find("Access level 12"), std::string::npos);
        EXPECT_NE(notice.find("Arrow kind 9"), std::string::npos);
        EXPECT_EQ(f->lblItemPic->text(), "3") << "row 0 of its column";
        EXPECT_EQ(f->scrlAttackSpeed->value(), 1000);
        // Position 4 is the last of the five arrow kinds, which the save turns back into kind 5.
        EXPECT_EQ(f->cmbBow->currentIndex(), 4);
        f->cmdOk->click();
    }, [&] { Open(record); });
    const Strings sent = game.Requests().at(0).fields;
    EXPECT_EQ(sent[kPic], "3");
    EXPECT_EQ(sent[kAccess], "9");
    EXPECT_EQ(sent[kAttackSpeed], "1000");
    EXPECT_EQ(sent[kElement], "0");
    EXPECT_EQ(sent[kArrowData], "5");
}

TEST_F(ItemEditor, TheSheetPickerClearAndSounds)
{
    // The sheet is 22 by 40 pictures of 32 pixels each, which gives the column slider its top
    // value of 21.
    ov::ItemSheet = ov::Surface(22 * 32, 40 * 32);
    WhileOpen(ItemWindow, [] {
        ov::FrmItemEditor *f = ov::frmItemEditor();
        EXPECT_EQ(f->HScroll1->maximum(), 21);
        // Pixel 70 falls in column 2 and pixel 40 in row 1, so the picture is 1 * 22 + 2 = 24.
        f->SheetClicked(ov::vbLeftButton, 70, 40);
        EXPECT_EQ(f->lblItemPic->text(), "24");
        f->SheetClicked(ov::vbRightButton, 300, 300);
        EXPECT_EQ(f->lblItemPic->text(), "24") << "only the left button picks";
        f->HScroll1->setValue(4);
        EXPECT_EQ(f->lblItemPic->text(), "26") << "the column moves, the clicked row stays";
        // The sheet slides left by four columns of 32 pixels to bring column 4 to the edge.
        EXPECT_EQ(f->picItems->x(), -128);

        f->cmbType->setCurrentIndex(4);
        EXPECT_EQ(f->Label3->text(), "Defense");
        EXPECT_FALSE(f->fraArrow->isHidden());
        f->cmbType->setCurrentIndex(11);
        EXPECT_TRUE(f->fraArrow->isHidden());
        EXPECT_FALSE(f->fraKey->isHidden());
        f->Clear();
        EXPECT_EQ(f->cmbType->currentIndex(), 0);
        EXPECT_FALSE(f->txtStr->isEnabled());
        EXPECT_EQ(f->txtName->text(), "");
        EXPECT_EQ(f->lblAttackSpeed->text(), "1000 Milliseconds");
        EXPECT_EQ(f->lblAddHP->text(), "0");
        EXPECT_EQ(f->HScroll1->value(), 0);
        EXPECT_EQ(f->VScroll1->value(), 0);
        EXPECT_EQ(f->lblItemPic->text(), "0");
        EXPECT_FALSE(f->chkRepair->isChecked());
        f->cmdCancel->click();
    }, [this] { Open(ItemRecord(6, 1, 1, 1, 0, 0)); });
    EXPECT_TRUE(game.sent.empty());
    EXPECT_EQ(ov::Item[6].Name.Trimmed(), "Sword") << "Cancel keeps the record as received";
    // Sound number 0 keeps the file that was passed in; any other number tested here ignores it
    // and builds folder and file name from the last argument.
    EXPECT_EQ(ov::ItemSoundFile(0, "sfx/sword.wav", "attack"), "sfx/sword.wav");
    EXPECT_EQ(ov::ItemSoundFile(7, "sfx/sword.wav", "attack"), "sfx/attack/attack7.wav");
    EXPECT_EQ(ov::ItemSoundFile(3, "sfx/critical.wav", "critical"), "sfx/critical/critical3.wav");
}

// The closing field is read as a leading number and must equal 1: "1x" and "1.0" count as 1, while
// "1.5" is not cut down to it.
TEST_F(ItemEditor, OnlyAClosingFieldOfExactlyOneOpensTheEditor)
{
    // The closing field as the server may send it, and whether the editor opens.
    const struct {
        std::optional<std::string> closing; // none: the record ends at field 40
        bool opens;
    } cases[] = {{std::nullopt, false}, {"0", false}, {"2", false}, {"", false},  {"-1", false},
                 {"1.5", false},         {"1", true},  {"1x", true}, {"1.0", true}};
    int name = 0;
    for (const auto &c : cases) {
        const std::string label = c.closing ? "\"" + *c.closing + "\"" : "missing";
        Strings record = ItemRecord(4, 1, 60, 8, 0, 0);
        // The same item is filled in every case, so a new name each time proves that this message,
        // and not an earlier one, wrote the entry.
        record[1] = "Item " + std::to_string(++name);
        if (c.closing)
            record.push_back(*c.closing);
        bool shown = false;
        if (c.opens) {
            // Record is called directly here, since Open would add its own closing 1 after the one
            // under test.
            WhileOpen(ItemWindow, [&] {
                shown = true;
                ov::frmItemEditor()->cmdCancel->click();
            }, [&] { Record(ov::EditorKind::Item, 4, 59, record); });
        } else {
            Record(ov::EditorKind::Item, 4, 59, record);
            shown = ov::frmItemEditorLoaded() && ov::frmItemEditor()->isVisible();
        }
        EXPECT_EQ(shown, c.opens) << label;
        EXPECT_EQ(ov::Item[4].Name.Trimmed(), record[1]) << label << ": the entry is filled either way";
        EXPECT_EQ(ov::ItemEditorOpen, !c.opens) << label << ": only the editor's Cancel clears the flag";
        EXPECT_TRUE(game.sent.empty()) << label;
    }
}

TEST_F(ItemEditor, EveryNumberAtItsEdgesOpensFittedOrIsRefused)
{
    // Each number of the record at -1, 0, a byte's top, a 32-bit number's
    // top. A record with a number its field cannot hold (-1 in a byte, the
    // 32-bit top in a 16-bit field) is refused: no window, nothing sent. Any
    // other opens (values the window cannot show fitted and said), and its
    // save sends a record.
    for (const std::string v : {"-1", "0", "255", "2147483647"}) {
        Strings record(40, v);
        record[0] = "7";
        record[1] = "Edge", record[10] = "", record[kDesc] = "";
        game.ClearSent();
        if (v == "-1" || v == "2147483647") {
            Record(ov::EditorKind::Item, 7, 59, record);
            EXPECT_FALSE(ov::frmItemEditorLoaded()) << v;
            EXPECT_TRUE(game.sent.empty()) << v;
            continue;
        }
        WhileOpen(ItemWindow, [] {
            ov::FrmItemEditor *f = ov::frmItemEditor();
            // Plain zeros keep the range checks of these boxes out of the way, so the save depends
            // on how the remaining fields were fitted.
            for (QLineEdit *box : {f->txtStr, f->txtDur, f->txtStrReq, f->txtDefReq, f->txtSpeedReq, f->txtMagicReq,
                                   f->txtLevelReq, f->txtShopValue, f->txtMax, f->txtStackLimit, f->txtTotalStacks})
                box->setText("0");
            f->cmdOk->click();
        }, [&] { Open(record); });
        EXPECT_EQ(game.Requests().size(), 1u) << v;
    }
}

} // namespace
