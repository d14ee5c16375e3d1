// The spell editor: filled from a recorded record message, fields changed and
// the save compared byte for byte; the type frames and which data each type
// writes (the others go back as received); the percent modes; the class
// requirement as the class's number; casting times and sprites that are not
// numbers refused; zeros kept; the preview and the sound test.
#include "editor_fixture.h"

#include "editors/frm_spell_editor.h"
#include "platform/surface.h"
#include "render/surfaces.h"

#include <functional>

namespace {

using namespace edtest;

QWidget *SpellWindow()
{
    return IfLoaded<ov::frmSpellEditorLoaded, ov::frmSpellEditor>();
}

// A spell record as the server sends it: the number, then the 29 fields.
Strings SpellRecord(int n, const std::string &name, int type, int d1, int d2, int d3)
{
    // A field's place in this list is its place in the save request, so the tests use one set of
    // indexes for both: 2 is the type, 3 to 5 the three data values, 7 the class requirement, 16
    // the casting time.
    return {std::to_string(n), name, std::to_string(type), std::to_string(d1), std::to_string(d2),
            std::to_string(d3), "12", "3", "Mages", "10", "6", "8", "60", "3", "20", "0", "1500", "0", "0", "0",
            "0", "0", "0", "15", "0", "0", "0", "0", "0", "0"};
}

// Gives the editor a small world to choose from: few maps, two named classes with an unnamed one
// between them, and one named item. The gap in the classes makes list row and class number differ.
class SpellEditor : public EditorTest {
protected:
    void SetUp() override
    {
        EditorTest::SetUp();
        // MAX_MAPS is global and outlives the test, so the old value is kept here and put back in
        // TearDown.
        maps = ov::MAX_MAPS;
        ov::MAX_MAPS = 20;
        ov::Class[0].Name = "Warrior";
        ov::Class[1].Name = "   "; // no letters: not listed
        ov::Class[2].Name = "Mage";
        ov::Item[4].Name = "Apple";
    }
    void TearDown() override
    {
        ov::MAX_MAPS = maps;
        EditorTest::TearDown();
    }
    void Open(const Strings &record) { Record(ov::EditorKind::Spell, std::stoi(record.at(0)), 80, record); }
    // Meant for use while the window is up: the spell form is unloaded when it closes.
    std::string Notice() const { return ov::frmSpellEditor()->lblNotice->text().toStdString(); }

    int16_t maps = 0;
};

TEST_F(SpellEditor, AWarpSpellShowsItsFrameAndSavesTheExactRequest)
{
    WhileOpen(SpellWindow, [] {
        ov::FrmSpellEditor *f = ov::frmSpellEditor();
        EXPECT_EQ(f->windowTitle(), "Ostravale (Spell Editor)");
        EXPECT_EQ(f->txtName->text(), "Blink");
        EXPECT_EQ(f->cmbType->currentText(), "Warp");
        EXPECT_FALSE(f->fraWarp->isHidden());
        EXPECT_TRUE(f->fraVitals->isHidden());
        // For a warp the three data values are map, column and row: 5, 4 and 9 from the record.
        EXPECT_EQ(f->scrlMapNum->value(), 5);
        EXPECT_EQ(f->lblMapX->text(), "4");
        EXPECT_EQ(f->scrlMapY->value(), 9);
        // Class requirement 3 is class 2; the unnamed class 1 is not listed.
        EXPECT_EQ(f->cmbClassReq->count(), 3);
        // The saved value is the class number plus one, with 0 for all classes. The list has three
        // rows, all classes, Warrior and Mage, so Mage is value 3 but row 2. Saving the row
        // instead of the class's number would pick the wrong class.
        EXPECT_EQ(f->cmbClassReq->currentText(), "Mage");
        EXPECT_EQ(f->txtGuildReq->text(), "Mages");
        EXPECT_EQ(f->lblSpellTime->text(), "Time: 60");
        EXPECT_EQ(f->lblSpellDone->text(), "Cycle Animation 3 Times");
        EXPECT_EQ(f->txtCastingTime->text(), "1500");
        EXPECT_EQ(f->lblMPUsed->text(), " 20");
        f->txtName->setText("Far Blink");
        f->scrlMapNum->setValue(12);
        f->scrlMapX->setValue(15);
        f->scrlVitalMod->setValue(77); // hidden for a warp: not stored
        // Row 1 is Warrior, class 0, and is saved as 1.
        f->cmbClassReq->setCurrentIndex(1);
        f->chkMP->setChecked(true);
        EXPECT_EQ(f->lblMPUsed->text(), " 20%");
        // The blanks and the fraction are accepted and dropped: the request carries 12.
        f->txtCastingTime->setText(" 12.5 ");
        f->scrlSpellSFX->setValue(40);
        f->cmdOk->click();
    }, [this] { Open(SpellRecord(3, "Blink", 7, 5, 4, 9)); });
    // Against the record only these fields differ: the name, map 12, column 15, sound 40, class 1,
    // the MP percent flag and casting time 12. The 77 set on the hidden bar appears nowhere, and
    // the row stays 9.
    EXPECT_EQ(game.sent, (Strings{Pk(81, {"3", "Far Blink", "7", "12", "15", "9", "40", "1", "Mages", "10", "6", "8",
                                          "60", "3", "20", "1", "12", "0", "0", "0", "0", "0", "0", "15", "0", "0",
                                          "0", "0", "0", "0"})}));
    EXPECT_EQ(ov::Spell[3].Name.Trimmed(), "Far Blink");
    EXPECT_FALSE(ov::SpellEditorOpen);
    EXPECT_FALSE(ov::frmSpellEditorLoaded());
}

TEST_F(SpellEditor, EachTypeWritesItsOwnDataAndSendsTheRestAsReceived)
{
    struct Case {
        int type;
        const char *frame;
        std::function<void(ov::FrmSpellEditor *)> change;
        Strings data; // Data1..Data3 as saved
    };
    // Every record opens with the data 1, 2, 3, so a value the type does not own is easy to
    // recognise in the save. Type 0 writes the first only (30, 2, 3), type 6 the first two (4, 7,
    // 3), type 10 the second only (1, 9, 3). Type 11 writes none of them, since its strength buff
    // is a field of its own.
    const Case cases[] = {
        {0, "fraVitals", [](ov::FrmSpellEditor *f) { f->scrlVitalMod->setValue(30); }, {"30", "2", "3"}},
        {6, "fraGiveItem",
         [](ov::FrmSpellEditor *f) {
             f->cmbItem->setCurrentIndex(4);
             f->scrlItemValue->setValue(7);
         },
         {"4", "7", "3"}},
        {10, "fraVitals", [](ov::FrmSpellEditor *f) { f->scrlDuration->setValue(9); }, {"1", "9", "3"}},
        {11, "fraBuff", [](ov::FrmSpellEditor *f) { f->scrlBStr->setValue(5); }, {"1", "2", "3"}},
    };
    for (const Case &c : cases) {
        // Forgets the request of the case before, so that exactly one is expected each time.
        game.ClearSent();
        WhileOpen(SpellWindow, [&c] {
            ov::FrmSpellEditor *f = ov::frmSpellEditor();
            // All four frames are checked, not just the expected one: a frame left showing beside
            // the right one fails as well.
            for (QGroupBox *frame : {f->fraVitals, f->fraGiveItem, f->fraWarp, f->fraBuff})
                EXPECT_EQ(!frame->isHidden(), frame->objectName() == c.frame) << c.type << frame->objectName().toStdString();
            c.change(f);
            f->cmdOk->click();
        }, [&] { Open(SpellRecord(2, "Spell", c.type, 1, 2, 3)); });
        ASSERT_EQ(game.Requests().size(), 1u) << c.type;
        const Strings sent = game.Requests()[0].fields;
        // Fields 3, 4 and 5 are the data values; the end of the range, 6, is not included.
        EXPECT_EQ(Strings(sent.begin() + 3, sent.begin() + 6), c.data) << "type " << c.type;
    }
}

TEST_F(SpellEditor, PercentModesFollowTheirBoxes)
{
    WhileOpen(SpellWindow, [] {
        ov::FrmSpellEditor *f = ov::frmSpellEditor();
        // Ticking the box lowers the bar's limit from 10000 to 255 and pulls 300 down with it.
        // Unticking restores the limit but not the value, which stays at 255.
        f->scrlBStr->setValue(300);
        f->chkBStr->setChecked(true);
        EXPECT_EQ(f->scrlBStr->value(), 255);
        EXPECT_EQ(f->scrlBStr->maximum(), 255);
        EXPECT_EQ(f->lblBStr->text(), " 255%");
        f->chkBStr->setChecked(false);
        EXPECT_EQ(f->scrlBStr->maximum(), 10000);
        EXPECT_EQ(f->lblBStr->text(), " 255");
        // HP used has a lower percent limit than a strength buff: 500 comes down to 100, not 255.
        f->scrlHPUsed->setValue(500);
        f->chkHP->setChecked(true);
        EXPECT_EQ(f->lblHPUsed->text(), " 100%");
        f->cmdCancel->click();
    }, [this] { Open(SpellRecord(1, "Rage", 11, 0, 0, 0)); });
    EXPECT_TRUE(game.sent.empty());
}

TEST_F(SpellEditor, ARecordInPercentModeOpensWithItsPercentValues)
{
    Strings record = SpellRecord(4, "Drain", 9, 1, 0, 0);
    record[15] = "1";                 // MP in percent
    record[14] = "80";                // MP used 80 %
    record[17] = "200", record[26] = "1"; // strength buff 200 %
    WhileOpen(SpellWindow, [] {
        ov::FrmSpellEditor *f = ov::frmSpellEditor();
        EXPECT_TRUE(f->chkMP->isChecked());
        EXPECT_EQ(f->lblMPUsed->text(), " 80%");
        // Opening in percent mode must not lose the value: 200 fits under the 255 allowed for a
        // strength buff, though it is above the 100 that HP used stops at.
        EXPECT_EQ(f->scrlBStr->value(), 200);
        EXPECT_EQ(f->scrlBStr->maximum(), 255);
        f->cmdCancel->click();
    }, [&] { Open(record); });
}

TEST_F(SpellEditor, ZerosStayZeroAndValuesOutsideTheBarsAreFittedWithANotice)
{
    Strings record = SpellRecord(5, "Odd", 20, 0, 0, 0); // type 20 does not exist
    record[9] = "0";    // level requirement
    record[12] = "0";   // frame time
    record[13] = "0";   // cycles
    record[23] = "0";   // MAGI requirement
    record[10] = "5000"; // range past 999
    record[7] = "9";    // class requirement naming no class
    WhileOpen(SpellWindow, [this] {
        const std::string notice = Notice();
        for (const char *part : {"Type 20", "Range 5000", "Class requirement 9"})
            EXPECT_NE(notice.find(part), std::string::npos) << notice;
        // A fitted value is named in the notice and a valid one is not, so the 0 must go
        // unmentioned.
        EXPECT_EQ(notice.find("Level"), std::string::npos) << "0 is a level requirement the bar takes";
        // Saved without touching anything, so the request shows what the fitting alone did: type
        // 20 became 15, range 5000 became 999 and class requirement 9 became 0.
        ov::frmSpellEditor()->cmdOk->click();
    }, [&] { Open(record); });
    ASSERT_EQ(game.Requests().size(), 1u);
    const Strings f = game.Requests()[0].fields;
    EXPECT_EQ(f[2], "15") << "type fitted";
    EXPECT_EQ(f[7], "0") << "all classes";
    // The zeros here and below must come back as 0; a bar starting at 1 would have raised them
    // without a word.
    EXPECT_EQ(f[9], "0");
    EXPECT_EQ(f[10], "999");
    EXPECT_EQ(f[12], "0");
    EXPECT_EQ(f[13], "0");
    EXPECT_EQ(f[23], "0");
}

TEST_F(SpellEditor, BoxesThatAreNotNumbersAreRefusedAndNothingIsSent)
{
    // An empty box is refused like letters and is not taken for 0. The last two are numbers but
    // out of range: 2147483648 is one more than a 32-bit signed integer holds.
    const std::pair<const char *, const char *> cases[] = {
        {"abc", "must be a number"}, {"", "must be a number"}, {"-1", "cannot exceed"},
        {"2147483648", "cannot exceed"},
    };
    WhileOpen(SpellWindow, [this, &cases] {
        ov::FrmSpellEditor *f = ov::frmSpellEditor();
        for (const auto &[text, message] : cases) {
            // Cleared for each text, so the single message counted below belongs to this click.
            game.app.messages.clear();
            f->txtCastingTime->setText(QString::fromLatin1(text));
            f->cmdOk->click();
            ASSERT_EQ(game.app.messages.size(), 1u) << text;
            EXPECT_NE(game.app.messages[0].prompt.find(message), std::string::npos) << text;
            EXPECT_TRUE(f->isVisible());
        }
        // The casting time has to be valid again, or its own message would come up in place of the
        // one about the sprite.
        f->txtCastingTime->setText("0");
        f->txtBSprite->setText("x1");
        game.app.messages.clear();
        f->cmdOk->click();
        ASSERT_EQ(game.app.messages.size(), 1u);
        EXPECT_NE(game.app.messages[0].prompt.find("sprite"), std::string::npos);
        f->cmdCancel->click();
    }, [this] { Open(SpellRecord(6, "Fizzle", 0, 1, 0, 0)); });
    EXPECT_TRUE(game.sent.empty());
    EXPECT_EQ(ov::Spell[6].CastTime, 1500) << "the table keeps the received record";
}

TEST_F(SpellEditor, ThePreviewPlaysTheChosenRowAndTheSoundTestGoesOn)
{
    // The sheet has 17 frames of 32 by 32 side by side in three rows. Only the third row, from y =
    // 64, is painted, and its red grows by 10 per frame, so a pixel tells which frame was drawn.
    ov::Surface sheet(32 * 17, 32 * 3);
    for (int frame = 0; frame <= 16; ++frame)
        sheet.Fill(QRect(frame * 32, 64, 32, 32), qRgb(10 * frame, 200, 0));
    ov::SpellSheet = sheet;
    WhileOpen(SpellWindow, [this] {
        ov::FrmSpellEditor *f = ov::frmSpellEditor();
        f->Timer1->stop(); // the steps come from the test alone
        f->scrlSpellAnim->setValue(2);
        // The preview state is shared and may have moved since the window opened. Starting from an
        // empty state with the clock moved on, one step leads to frame 1.
        ov::SpellPreviewState() = {};
        game.now += 1000;
        f->PreviewStep();
        EXPECT_EQ(ov::SpellPreviewState().frame, 1);
        // Animation 2 is the row at y = 64, and frame 1 there has red 10. The mask drops the alpha
        // byte, so only the colour counts.
        EXPECT_EQ(f->picSpell->Drawing().pixel(5, 5) & 0xFFFFFF, qRgb(10, 200, 0) & 0xFFFFFF);
        f->cmdTest->click(); // no such sound file: reported, the editor goes on
        EXPECT_TRUE(f->isVisible());
        f->cmdCancel->click();
    }, [this] { Open(SpellRecord(7, "Spark", 3, 1, 0, 0)); });
    // The sheet is global, so the test picture is removed again for the tests that follow.
    ov::SpellSheet = ov::Surface();
}

} // namespace
