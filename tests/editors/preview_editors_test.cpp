// The book, arrow and class editors: filled from a record message, every field
// changed and saved as the exact request, "Save and Return", the book preview
// on the game window's book panel and the way back, the estimates, and what
// the arrow editor says of a picture and range the client was never told.
#include "editor_fixture.h"

#include "editors/frm_book_editor.h"
#include "editors/frm_class_editor.h"
#include "editors/frm_edit_arrows.h"
#include "gameplay/frm_ov.h"
#include "render/surfaces.h"

namespace {

using namespace edtest;

// Drives three record editors through their own widgets and compares what they send, field for
// field, with the expected requests. A test first seeds the global tables that the lists and
// labels draw on, then gives WhileOpen a window getter, a body of checks, and a closure feeding
// the record that opens the editor. The body works on the open form and presses a button that
// closes or hides it. Checks after WhileOpen look at what outlives the form: the requests, the
// tables and the open flags.
QWidget *BookWindow()
{
    return IfLoaded<ov::frmBookEditorLoaded, ov::frmBookEditor>();
}
QWidget *ArrowWindow()
{
    return IfLoaded<ov::frmEditArrowsLoaded, ov::frmEditArrows>();
}
QWidget *ClassWindow()
{
    return IfLoaded<ov::frmClassEditorLoaded, ov::frmClassEditor>();
}

class PreviewEditors : public EditorTest {
protected:
    // The number asked for is taken from the record's own first field, so request and answer agree
    // and the record opens its editor. The list must therefore start with a numeric string. 65 is
    // the incoming message code; the matching save goes out as 66.
    void BookRecord(const Strings &f) { Record(ov::EditorKind::Book, std::stoi(f.at(0)), 65, f); }
    void ArrowRecord(const Strings &f) { Record(ov::EditorKind::Arrow, std::stoi(f.at(0)), 125, f); }
    void ClassRecord(const Strings &f) { Record(ov::EditorKind::Class, std::stoi(f.at(0)), 216, f); }
};

// The connecting book and the quest travel as the last two fields. Their list positions equal the
// record numbers because entry 0 is the "none" entry, which makes 11 entries for ten books.
TEST_F(PreviewEditors, BookListsItsNeighboursAndSavesEveryField)
{
    ov::Books[2].Title = "Old Diary";
    ov::Books[3].Title = "Herbs";
    ov::Quest[1].Name = "Rats";
    WhileOpen(BookWindow, [] {
        ov::FrmBookEditor *f = ov::frmBookEditor();
        EXPECT_EQ(f->windowTitle(), "Ostravale (Book Editor)");
        EXPECT_EQ(f->cmbBook->count(), 11);
        EXPECT_EQ(f->cmbBook->itemText(0), "No Book");
        EXPECT_EQ(f->cmbBook->itemText(2), "2: Old Diary");
        EXPECT_EQ(f->cmbQuest->itemText(1), "1: Rats");
        EXPECT_EQ(f->txtBookTitle->text(), "Herbs");
        EXPECT_EQ(f->txtBookHeader->text(), "Of the Vale");
        EXPECT_EQ(f->txtPage1->toPlainText(), "Sage heals.*Thyme calms.");
        EXPECT_EQ(f->cmbBook->currentIndex(), 2);
        EXPECT_EQ(f->cmbQuest->currentIndex(), 1);
        EXPECT_EQ(f->txtBookTitle->maxLength(), 20);
        f->txtBookTitle->setText("Herbal");
        f->txtBookHeader->setText("");
        f->txtPage1->setPlainText("Mint.");
        // Goes over the limit on purpose: 600 characters go in and 500 stay. The short text set
        // afterwards replaces them, so the expected request stays readable.
        f->txtPage2->setPlainText(QString(600, 'x'));
        EXPECT_EQ(f->txtPage2->toPlainText().size(), 500) << "a page holds 500 characters";
        f->txtPage2->setPlainText("Rue.");
        f->cmbBook->setCurrentIndex(0);
        f->cmbQuest->setCurrentIndex(0);
        f->cmdOk->click();
    }, [this] { BookRecord({"3", "Herbs", "Of the Vale", "Sage heals.*Thyme calms.", "Never the red ones.", "2", "1"}); });
    EXPECT_EQ(game.sent, (Strings{Pk(66, {"3", "Herbal", "", "Mint.", "Rue.", "0", "0"})}));
    EXPECT_FALSE(ov::BookEditorOpen);
}

// Book 11 and quest -2 have no list entry, so both lists fall back to position 0 and the save
// carries 0 for both. The notice is the one place where the old numbers remain visible to the
// user.
TEST_F(PreviewEditors, ABookWithoutATitleKeepsItsPagesAndUnknownNeighboursAreNoted)
{
    WhileOpen(BookWindow, [this] {
        ov::FrmBookEditor *f = ov::frmBookEditor();
        EXPECT_EQ(f->txtPage1->toPlainText(), "Still here");
        EXPECT_EQ(f->cmbBook->currentIndex(), 0);
        EXPECT_EQ(f->cmbQuest->currentIndex(), 0);
        const std::string notice = f->lblNotice->text().toStdString();
        EXPECT_NE(notice.find("Connecting book 11"), std::string::npos) << notice;
        EXPECT_NE(notice.find("Quest -2"), std::string::npos) << notice;
        f->cmdOk->click();
        EXPECT_EQ(game.sent.back(), Pk(66, {"4", "", "", "Still here", "", "0", "0"}));
    }, [this] { BookRecord({"4", "", "", "Still here", "", "11", "-2"}); }); // 11: past the last book
}

TEST_F(PreviewEditors, ThePreviewShowsTheBookAndGoingBackKeepsEverythingAsTyped)
{
    // The local variable does not hide the namespace of the same name: before :: the compiler
    // considers only namespaces, types and templates, so ov::frmBookEditor() below still resolves.
    ov::FrmOV *ov = ov::frmOV();
    WhileOpen(BookWindow, [] {
        ov::FrmBookEditor *f = ov::frmBookEditor();
        f->txtBookTitle->setText("Diary");
        f->txtBookHeader->setText("");
        f->txtPage1->setPlainText("Rain*all day");
        f->txtPage2->setPlainText("a*b");
        f->cmdPreview->click(); // hides the editor, which ends its modal showing
    }, [this] { BookRecord({"1", "", "", "", "", "0", "0"}); });
    // WhileOpen has returned because the form was hidden, not unloaded. The typed text lives in
    // its widgets, so the form has to stay loaded for the way back to restore it.
    ASSERT_TRUE(ov::frmBookEditorLoaded());
    EXPECT_FALSE(ov::frmBookEditor()->isVisible());
    EXPECT_FALSE(ov->picBook->isHidden());
    EXPECT_EQ(ov->lblHeader->text(), "Diary") << "the title stands in for an empty header";
    EXPECT_EQ(ov->lblPage1->text(), "Rain\nall day");
    // A star becomes a line break on page 1, while page 2 is expected to show it as typed.
    EXPECT_EQ(ov->lblPage2->text(), "a*b");
    EXPECT_EQ(ov->lblBack->text(), "Back to Book Editor");
    EXPECT_TRUE(ov->lblClose->isHidden());
    EXPECT_TRUE(ov::BookEditorOpen);

    // Emitting the signal stands in for a mouse click on the label. The editor must be visible
    // again once emit returns, so the rest of the test works on it without another WhileOpen.
    emit ov->lblBack->clicked();
    ov::FrmBookEditor *f = ov::frmBookEditor();
    EXPECT_TRUE(ov->picBook->isHidden());
    EXPECT_FALSE(ov->lblClose->isHidden());
    EXPECT_TRUE(f->isVisible());
    EXPECT_EQ(f->txtBookTitle->text(), "Diary");
    EXPECT_EQ(f->txtBookHeader->text(), "");
    EXPECT_EQ(f->txtPage1->toPlainText(), "Rain*all day");
    f->cmdOk->click();
    // The whole list of sent messages is compared, so this also proves that neither the preview
    // nor the way back sent anything.
    EXPECT_EQ(game.sent, (Strings{Pk(66, {"1", "Diary", "", "Rain*all day", "a*b", "0", "0"})}));
}

// The record message carries only the number and the name. Picture 3 and range 9 must come from
// the arrow table, while the name comes from the record and replaces "Bolt".
TEST_F(PreviewEditors, ArrowSavesEveryFieldAndSaveAndReturnAsksForTheListAgain)
{
    ov::Arrow[2] = {"Bolt", 3, 9, true}; // as the arrow updates told
    WhileOpen(ArrowWindow, [] {
        ov::FrmEditArrows *f = ov::frmEditArrows();
        EXPECT_EQ(f->windowTitle(), "Ostravale (Arrow Editor)");
        EXPECT_EQ(f->txtName->text(), "  Steel Bolt ") << "shown as stored";
        EXPECT_EQ(f->scrlArrow->maximum(), 5);
        EXPECT_EQ(f->scrlArrow->value(), 3);
        EXPECT_EQ(f->lblArrow->text(), "Arrow: 3");
        EXPECT_EQ(f->lblRange->text(), "Range: 9");
        EXPECT_TRUE(f->lblNotice->text().isEmpty());
        f->txtName->setText("Iron Bolt");
        f->scrlArrow->setValue(5);
        f->scrlRange->setValue(30);
        EXPECT_EQ(f->lblRange->text(), "Range: 30");
        f->cmdReturn->click();
    }, [this] { ArrowRecord({"2", "  Steel Bolt "}); });
    // Order matters here: the save goes first, so that the list asked for by the empty request 124
    // can already contain the new name.
    EXPECT_EQ(game.sent, (Strings{Pk(126, {"2", "Iron Bolt", "5", "30"}), Pk(124, {})}));
    EXPECT_FALSE(ov::ArrowEditorOpen);
}

// Arrow 4 has no seeded entry, so its range is 0 and its Known flag is false. The bar shows 1
// instead of that 0, and the test makes sure this adjusted value does not leak back into the table
// on Cancel.
TEST_F(PreviewEditors, AnArrowNeverToldSaysSoAndCancelLeavesItsEntryAlone)
{
    WhileOpen(ArrowWindow, [] {
        ov::FrmEditArrows *f = ov::frmEditArrows();
        const std::string notice = f->lblNotice->text().toStdString();
        EXPECT_NE(notice.find("has not told this client the arrow's picture and range"), std::string::npos);
        EXPECT_NE(notice.find("Range 0"), std::string::npos) << notice;
        EXPECT_TRUE(f->lblNotice->isVisibleTo(f));
        EXPECT_EQ(f->scrlRange->value(), 1);
        // Command1 leaves without saving in this editor, whereas the button of the same name in
        // the class editor saves.
        f->Command1->click();
    }, [this] { ArrowRecord({"4", "Fire Arrow"}); });
    EXPECT_TRUE(game.sent.empty());
    EXPECT_EQ(ov::Arrow[4].Range, 0);
    EXPECT_FALSE(ov::Arrow[4].Known);
}

TEST_F(PreviewEditors, ArrowPreviewCopiesTheChosenRowOfTheSheet)
{
    // The sheet is one column of 32 by 32 pictures, so 96 pixels hold rows 0 to 2. Only row 2,
    // starting at y = 2 * 32 = 64, is painted, and a copy from another row would miss the colour.
    ov::Surface sheet(32, 96);
    sheet.Fill(QRect(0, 64, 32, 32), qRgb(200, 10, 10));
    ov::ArrowSheet = sheet;
    ov::Arrow[1] = {"Red", 2, 5, true};
    WhileOpen(ArrowWindow, [] {
        ov::FrmEditArrows *f = ov::frmEditArrows();
        f->DrawPreview();
        // The mask drops the alpha byte, so only red, green and blue are compared.
        EXPECT_EQ(f->picArrows->Drawing().pixel(5, 5) & 0xFFFFFF, qRgb(200, 10, 10) & 0xFFFFFF);
        f->Command1->click();
    }, [this] { ArrowRecord({"1", "Red"}); });
    // The sheet is global, so it is emptied again to keep this picture out of later tests.
    ov::ArrowSheet = ov::Surface();
}

// The record holds the awkward values: DEF 1500 is fitted to 999 and noted, and two of the three
// start values are 0, so HP and SP show estimates. STR 10 gives HP 32 and SPEED 5 gives SP 16.
TEST_F(PreviewEditors, ClassShowsItsEstimatesFitsItsValuesAndSavesEveryField)
{
    const int32_t sprites = ov::NumSprites;
    // With 72 sprites the bar is expected to end at 5, which is 72 / 12 - 1. The old count is put
    // back after the editor closes because it is global.
    ov::NumSprites = 12 * 6;
    ov::Class[0].MaxHP = 120;
    WhileOpen(ClassWindow, [] {
        ov::FrmClassEditor *f = ov::frmClassEditor();
        EXPECT_EQ(f->windowTitle(), "Ostravale (Class Editor)");
        // QIcon has no equality operator; equal cache keys show that both windows share the same
        // icon data.
        EXPECT_EQ(f->windowIcon().cacheKey(), ov::frmOV()->windowIcon().cacheKey()) << "the main window's icon";
        EXPECT_EQ(f->scrlSprite->maximum(), 5);
        EXPECT_EQ(f->scrlSprite->value(), 4);
        EXPECT_EQ(f->lblSTR->text(), " 10");
        EXPECT_EQ(f->scrlDEF->value(), 999);
        EXPECT_NE(f->lblNotice->text().toStdString().find("DEF 1500"), std::string::npos);
        EXPECT_EQ(f->lblHP->text(), "HP: 32");
        // The 25 is the record's last field, so in the record the MP start value comes last. The
        // save below has a different order, with MP's 60 before SP's 70.
        EXPECT_EQ(f->lblMP->text(), "MP: 25") << "the start value shows at once";
        EXPECT_EQ(f->lblSP->text(), "SP: 16");
        f->scrlStartHP->setValue(40);
        EXPECT_EQ(f->lblHP->text(), "HP: 40");
        // Back to 0 means "no start value", so the label returns to the estimate from STR instead
        // of showing 0.
        f->scrlStartHP->setValue(0);
        EXPECT_EQ(f->lblHP->text(), "HP: 32");
        f->txtName->setText("Knight");
        f->scrlSprite->setValue(2);
        f->scrlSTR->setValue(11);
        f->scrlDEF->setValue(12);
        f->scrlSPEED->setValue(13);
        f->scrlMAGI->setValue(14);
        f->chkHidden->setChecked(true);
        f->scrlStartHP->setValue(50);
        f->scrlStartMP->setValue(60);
        f->scrlStartSP->setValue(70);
        f->Command1->click();
    }, [this] { ClassRecord({"0", "Warrior", "10", "1500", "5", "0", "4", "0", "0", "0", "25"}); });
    ov::NumSprites = sprites;
    EXPECT_EQ(game.sent, (Strings{Pk(217, {"0", "Knight", "11", "12", "13", "14", "2", "1", "50", "60", "70"}),
                                  Pk(214, {})}));
    EXPECT_EQ(ov::Class[0].MaxHP, 120) << "kept: the editor neither shows nor sends it";
    EXPECT_EQ(ov::Class[0].Name.Trimmed(), "Knight");
}

// The record itself is stored when it arrives, which is why STR is 6 afterwards. The 90 exists
// only in the scroll bar until a save, so Cancel has nothing to undo in the table.
TEST_F(PreviewEditors, ClassCancelLeavesTheClassAsItWas)
{
    WhileOpen(ClassWindow, [this] {
        ov::frmClassEditor()->scrlSTR->setValue(90);
        // The answer has to be queued before the click, because the question is asked while the
        // click is being handled.
        game.app.answers = {ov::vbYes}; // throw the change away
        ov::frmClassEditor()->cmdCancel->click();
        ASSERT_EQ(game.app.messages.size(), 1u);
        EXPECT_EQ(game.app.messages[0].prompt, "Throw away the changes you made to this record?");
    }, [this] { ClassRecord({"1", "Ranger", "6", "5", "9", "4", "12", "0", "0", "0", "0"}); });
    EXPECT_TRUE(game.sent.empty());
    EXPECT_EQ(ov::Class[1].STR, 6);
    EXPECT_FALSE(ov::ClassEditorOpen);
}

TEST(ClassEstimate, FromTheStatisticUnlessAStartValueIsGiven)
{
    // The three estimates fit (statistic + statistic / 2 + 1) * 2 in whole numbers: 10 gives (10 +
    // 5 + 1) * 2 = 32, and 5 gives (5 + 2 + 1) * 2 = 16, with the half rounded down. A statistic
    // of 0 still yields 2.
    EXPECT_EQ(ov::EstimatedVital(10, 0), 32);
    EXPECT_EQ(ov::EstimatedVital(5, 0), 16);
    EXPECT_EQ(ov::EstimatedVital(0, 0), 2);
    // A start value replaces the estimate even when it is far smaller; it is neither added nor
    // used as a minimum.
    EXPECT_EQ(ov::EstimatedVital(999, 1), 1);
}

} // namespace
