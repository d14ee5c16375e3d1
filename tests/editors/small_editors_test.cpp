// The sign, dialogue and moral editors: filled from a record message, every
// field changed and saved as the exact request; Cancel sends and stores
// nothing; a save while the connection is down is refused and the editor
// stays open.
#include "editor_fixture.h"

#include "core/globals.h"
#include "editors/frm_moral_editor.h"
#include "editors/frm_script_editor.h"
#include "editors/frm_sign_editor.h"
#include "gameplay/frm_ov.h"
#include "net/connection.h"

namespace {

using namespace edtest;

// Passed to WhileOpen as the way to find the sign window. The loaded check goes in beside the
// accessor, so the window is looked up together with the question whether it exists at all.
QWidget *SignWindow()
{
    return IfLoaded<ov::frmSignEditorLoaded, ov::frmSignEditor>();
}
QWidget *ScriptWindow()
{
    return IfLoaded<ov::frmScriptEditorLoaded, ov::frmScriptEditor>();
}

// Plays the server for the two editors that open on a record message. The list a test hands over
// is the whole message body, and its first entry is also the record number.
class SmallEditors : public EditorTest {
protected:
    // The sign's record message, as the server sends it after a pick.
    void SignRecord(const Strings &fields) { Record(ov::EditorKind::Sign, Number(fields), 62, fields); }
    void ScriptRecord(const Strings &fields) { Record(ov::EditorKind::Script, Number(fields), 68, fields); }
    // An empty list makes at(0) throw and a first field that does not start with a number makes
    // stoi throw, so a mistyped record stops the test. {"2", "  Old Well", ...} gives 2.
    static int32_t Number(const Strings &fields) { return std::stoi(fields.at(0)); }
};

TEST_F(SmallEditors, SignFillsChangesEveryLineAndSavesThemTrimmed)
{
    // Read the last argument first: it delivers the record that brings the window up. The middle
    // one then works on the open window, and the checks after the call run once it has closed.
    WhileOpen(SignWindow, [] {
        ov::FrmSignEditor *f = ov::frmSignEditor();
        EXPECT_EQ(f->windowTitle(), QString::fromStdString(ov::GameName + " (Sign Editor)"));
        // The record carries "  Old Well"; the blanks in front are gone by the time the box is
        // filled.
        EXPECT_EQ(f->txtHeader->text(), "Old Well");
        EXPECT_EQ(f->txtLine1->text(), "Draw water");
        EXPECT_EQ(f->txtLine2->text(), "");
        EXPECT_EQ(f->lblNameTop->text(), "Old Well");
        EXPECT_EQ(f->lblLine1Btm->text(), "Draw water");
        EXPECT_EQ(f->txtLine1->maxLength(), 25);
        f->txtHeader->setText("New Well");
        f->txtLine1->setText("  Fresh water  ");
        f->txtLine2->setText("for all");
        f->txtLine3->setText("");
        EXPECT_EQ(f->lblNameTop->text(), "Old Well") << "the preview waits for its button";
        f->cmdPreview->click();
        EXPECT_EQ(f->lblNameTop->text(), "New Well");
        // The preview takes the box as typed, blanks included. Trimming belongs to the request
        // alone.
        EXPECT_EQ(f->lblLine1Top->text(), "  Fresh water  ");
        f->cmdSubmit->click();
    }, [this] { SignRecord({"2", "  Old Well", "Draw water", "", "here"}); });
    // The third line held "here" and was emptied, yet it is still sent as an empty field: the
    // request keeps five fields whatever the boxes hold.
    EXPECT_EQ(game.sent, (Strings{Pk(63, {"2", "New Well", "Fresh water", "for all", ""})}));
    // Two blanks, the 11 letters of the text and 12 blanks of padding make 25, the same width as
    // the box's limit. The request above carried the trimmed text instead.
    EXPECT_EQ(ov::Sign[2].Line1.Raw(), "  Fresh water            ") << "stored as typed";
    EXPECT_FALSE(ov::SignEditorOpen);
    // The loaded check comes first so that the accessor is not called for a form that is gone. A
    // form that is loaded but hidden passes too.
    EXPECT_FALSE(ov::frmSignEditorLoaded() && ov::frmSignEditor()->isVisible());
}

TEST_F(SmallEditors, SignCancelSendsAndStoresNothingAndReopeningRefills)
{
    WhileOpen(SignWindow, [this] {
        ov::frmSignEditor()->txtHeader->setText("Safe");
        // The answer has to be waiting before the click, because Cancel asks its question while
        // the click is being handled.
        game.app.answers = {ov::vbYes}; // throw the change away
        ov::frmSignEditor()->cmdCancel->click();
        ASSERT_EQ(game.app.messages.size(), 1u);
        EXPECT_EQ(game.app.messages[0].prompt, "Throw away the changes you made to this record?");
    }, [this] { SignRecord({"3", "Danger", "", "", ""}); });
    EXPECT_TRUE(game.sent.empty());
    EXPECT_EQ(ov::Sign[3].Header.Trimmed(), "Danger");
    EXPECT_FALSE(ov::SignEditorOpen);
    // No record message this time: the window is filled from what the client holds for the sign.
    // "Danger" shows that the discarded "Safe" did not survive in the table or in the box.
    WhileOpen(SignWindow, [] {
        EXPECT_EQ(ov::frmSignEditor()->txtHeader->text(), "Danger");
        ov::frmSignEditor()->cmdCancel->click();
    }, [] {
        // Cancel cleared this flag, as checked above, so it is set by hand before the editor is
        // started directly.
        ov::SignEditorOpen = true;
        ov::SignEditorInit();
    });
}

TEST_F(SmallEditors, SignWithoutItsSkinPictureStillOpens)
{
    game.UseSkin("[GENERAL]\r\nFormat=.bmp\r\n"); // a skin folder with no Sign picture
    WhileOpen(SignWindow, [] {
        EXPECT_TRUE(ov::frmSignEditor()->Image1->Picture().isNull());
        ov::frmSignEditor()->cmdCancel->click();
    }, [this] { SignRecord({"1", "Inn", "", "", ""}); });
    // The missing picture must leave no entry in the error log either. If there is one, its text
    // is printed with the failure.
    EXPECT_TRUE(game.app.Read("Errors.txt").empty()) << game.app.Read("Errors.txt");
}

TEST_F(SmallEditors, ASaveWhileDisconnectedIsRefusedAndTheEditorStaysOpen)
{
    WhileOpen(SignWindow, [this] {
        // The connection goes down only now, after the record has arrived and filled the window;
        // the save is then the first thing to meet the closed connection.
        ov::CloseConnection();
        ov::FrmSignEditor *f = ov::frmSignEditor();
        f->txtHeader->setText("Tavern");
        f->cmdSubmit->click();
        EXPECT_TRUE(f->isVisible());
        ASSERT_EQ(game.app.messages.size(), 1u);
        EXPECT_NE(game.app.messages[0].prompt.find("not connected"), std::string::npos);
        EXPECT_EQ(game.app.messages[0].title, "Ostravale");
        f->cmdCancel->click();
    }, [this] { SignRecord({"1", "Inn", "", "", ""}); });
    EXPECT_TRUE(game.sent.empty());
    // A save that wrote the table before looking at the connection would leave "Tavern" here.
    EXPECT_EQ(ov::Sign[1].Header.Trimmed(), "Inn") << "nothing stored either";
}

TEST_F(SmallEditors, DialogueChangesEveryTextAndSavesThemInRecordOrder)
{
    WhileOpen(ScriptWindow, [] {
        ov::FrmScriptEditor *f = ov::frmScriptEditor();
        EXPECT_EQ(f->windowTitle(), QString::fromStdString(ov::GameName + " (Dialogue Editor)"));
        EXPECT_EQ(f->txtName->text(), "Greeting");
        EXPECT_EQ(f->txtSay->text(), "Hello");
        // A dialogue record is the number, the name, the spoken text, five questions and five
        // responses. Field 4 is therefore question[1] and field 9 is response[1].
        EXPECT_EQ(f->txtQuestion[1]->text(), "Where?");
        EXPECT_EQ(f->txtResponse[1]->text(), "Here.");
        EXPECT_EQ(f->txtName->maxLength(), 25);
        EXPECT_EQ(f->txtSay->maxLength(), 255);
        f->txtName->setText("Farewell ");
        f->txtSay->setText("Bye");
        for (int i = 0; i < 5; ++i) {
            // Each box gets a text of its own, so two fields swapped in the request or a question
            // sent as a response would show up in the comparison.
            f->txtQuestion[size_t(i)]->setText(QStringLiteral("Q%1").arg(i + 1));
            f->txtResponse[size_t(i)]->setText(QStringLiteral("R%1").arg(i + 1));
        }
        // The last field of the record is emptied on purpose: it must still be sent as an empty
        // field at the end.
        f->txtResponse[4]->clear();
        f->cmdSave->click();
    }, [this] { ScriptRecord({"4", "Greeting", "Hello", "", "Where?", "", "", "", "", "Here.", "", "", ""}); });
    EXPECT_EQ(game.sent, (Strings{Pk(69, {"4", "Farewell", "Bye", "Q1", "Q2", "Q3", "Q4", "Q5", "R1", "R2", "R3",
                                          "R4", ""})}));
    // The blank at the end was dropped from the request but stays in the table; nine characters
    // are compared to include it.
    EXPECT_EQ(ov::Script[4].Name.Raw().substr(0, 9), "Farewell ");
}

TEST_F(SmallEditors, DialogueCancelKeepsTheDialogueAsItWas)
{
    WhileOpen(ScriptWindow, [this] {
        ov::frmScriptEditor()->txtQuestion[0]->setText("Why?");
        game.app.answers = {ov::vbYes}; // throw the change away
        ov::frmScriptEditor()->cmdCancel->click();
        ASSERT_EQ(game.app.messages.size(), 1u);
        EXPECT_EQ(game.app.messages[0].prompt, "Throw away the changes you made to this record?");
    }, [this] { ScriptRecord({"1", "Guard", "Halt!", "Who?", "", "", "", "", "", "", "", "", ""}); });
    EXPECT_TRUE(game.sent.empty());
    EXPECT_EQ(ov::Script[1].Question1.Trimmed(), "Who?");
    EXPECT_FALSE(ov::ScriptEditorOpen);
}

TEST_F(SmallEditors, MoralShowsItsColourSavesTrimmedAndKeepsTheNameAsTyped)
{
    ov::Moral[0] = {"Wilds", 16, 0, 1, true};
    // A moral needs no record message. The editor reads the client's own table at EditorIndex, and
    // 0 is a valid row. MoralEditorShow returns with the window still up, so the test works on it
    // directly, without WhileOpen.
    ov::MoralEditorOpen = true;
    ov::EditorIndex = 0;
    ov::MoralEditorShow();
    ov::FrmMoralEditor *f = ov::frmMoralEditor();
    EXPECT_EQ(f->windowTitle(), QString::fromStdString(ov::GameName + " (Moral Editor)"));
    // QIcon has no equality operator; equal cache keys mean that both icons share the same
    // contents.
    EXPECT_EQ(f->windowIcon().cacheKey(), ov::frmOV()->windowIcon().cacheKey()) << "the main window's icon";
    EXPECT_EQ(f->txtName->text(), "Wilds");
    EXPECT_EQ(f->lblExampleName->text(), "Invisible");
    EXPECT_FALSE(f->lblNotice->isVisible() && !f->lblNotice->text().isEmpty());
    // Colour 16 showed the word "Invisible". Moving the bar must change both the sample text and
    // its colour at once, with no preview button as in the sign editor.
    f->scrlNameColor->setValue(5);
    EXPECT_EQ(f->lblExampleName->text(), "Example Name");
    EXPECT_EQ(f->lblExampleName->palette().color(QPalette::WindowText), QColor(128, 0, 128));
    f->txtName->setText(" Safe Haven ");
    f->chkAttackPlayers->setChecked(true);
    f->chkCastSpells->setChecked(false);
    f->cmdOk->click();
    EXPECT_EQ(game.sent, (Strings{Pk(228, {"0", "Safe Haven", "5", "1", "0"})}));
    EXPECT_EQ(ov::Moral[0].Name, " Safe Haven ");
    EXPECT_FALSE(ov::MoralEditorOpen);
}

TEST_F(SmallEditors, AMoralTheServerNeverSentSaysSoAndValuesOutOfRangeAreFitted)
{
    // The last value marks the moral as not received. Colour 40 lies past the end of the bar and 3
    // is neither on nor off, so one opening yields three notices.
    ov::Moral[7] = {"", 40, 3, 0, false};
    ov::EditorIndex = 7;
    ov::MoralEditorShow();
    ov::FrmMoralEditor *f = ov::frmMoralEditor();
    const std::string notice = f->lblNotice->text().toStdString();
    EXPECT_NE(notice.find("has not sent this moral"), std::string::npos) << notice;
    EXPECT_NE(notice.find("Name colour 40"), std::string::npos) << notice;
    EXPECT_NE(notice.find("Can't Attack Players 3"), std::string::npos) << notice;
    // The bar stops at its end, 18, and the 3 is shown as a ticked box.
    EXPECT_EQ(f->scrlNameColor->value(), 18);
    EXPECT_TRUE(f->chkAttackPlayers->isChecked());
    // Reopened on another moral while it shows: filled anew.
    ov::Moral[2] = {"Arena", 12, 0, 0, true};
    // The window is not closed in between, so f stays in use for the second moral. The notice of
    // moral 7 has to disappear along with its values.
    ov::EditorIndex = 2;
    ov::MoralEditorShow();
    EXPECT_EQ(f->txtName->text(), "Arena");
    EXPECT_EQ(f->Index(), 2);
    EXPECT_TRUE(f->lblNotice->text().isEmpty());
    f->cmdCancel->click();
    EXPECT_TRUE(game.sent.empty());
    // The fitted 18 existed in the bar only. Cancel must not carry it into the table, which still
    // holds 40.
    EXPECT_EQ(ov::Moral[7].NameColor, 40) << "nothing stored by Cancel";
}

} // namespace
