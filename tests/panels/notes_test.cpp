// The notes window: the note message's list lines and bodies, the ids of the
// lines, and what Add Note, opening, Save, Back and Delete send.
#include "panels/frm_note.h"
#include "panels/notes_window.h"
#include "panels_fixture.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QKeyEvent>
#include <QScreen>

namespace {

using namespace paneltest;

class Notes : public PanelsTest {
protected:
    void SetUp() override
    {
        PanelsTest::SetUp();
        ov::Note.Entries.fill(ov::NoteRec{});
        ov::SetPlayerAccess(1, 9);
        ov::frmNote()->show();
    }
    void TearDown() override
    {
        ov::UnloadNoteWindow();
        PanelsTest::TearDown();
    }
    bool FeedNote(const std::string &id, const std::string &title, const std::string &importance,
                  const std::string &author, const std::string &text)
    {
        return game.Feed(Code(223), {id, title, importance, author, text});
    }
    void Choose(int row)
    {
        QListWidget *list = ov::frmNote()->lstNotes;
        list->setCurrentRow(row);
        emit list->itemDoubleClicked(list->item(row));
    }
};

TEST_F(Notes, TheNoteMessageListsTitledNotesOnceAndShowsBodies)
{
    ov::FrmNote *f = ov::frmNote();
    ASSERT_TRUE(FeedNote("17", " Sale today ", "2", "Hild", ""));
    ASSERT_TRUE(FeedNote("17", "Sale today", "2", "Hild", "")); // listed already
    ASSERT_TRUE(FeedNote("3", "Lost key", "0", "Tor",
                         "12.5 !"));                    // no letters: a list entry
    ASSERT_TRUE(FeedNote("4", "1234", "0", "Tor", "")); // no letters in the title
    ASSERT_TRUE(FeedNote("5", std::string(60, 'a'), "1", "Mira", ""));
    EXPECT_EQ(Lines(f->lstNotes),
              (Strings{"[0] (ID: 3) Lost key (Tor)", "[1] (ID: 5) " + std::string(50, 'a') + " (Mira)",
                       "[2] (ID: 17) Sale today (Hild)"}));
    EXPECT_EQ(ov::Note[4].Title.Trimmed(), "1234");

    ASSERT_TRUE(FeedNote("9", "Unlisted", "0", "Tor", "The body\r\nof it"));
    EXPECT_EQ(f->txtBody->toPlainText(), "The body\nof it");
    EXPECT_EQ(f->lstNotes->count(), 3);

    // Ids outside the table, bad importances, missing fields and a body of
    // 5,000 characters: refused or cut, never written past the table.
    for (const char *id : {"0", "101", "-1", "x"})
        ASSERT_TRUE(FeedNote(id, "Bad", "0", "Tor", ""));
    ASSERT_TRUE(FeedNote("6", "Rated", "256", "Tor", ""));
    EXPECT_EQ(ov::Note[6].Title.Trimmed(), "Rated");
    ASSERT_TRUE(game.Feed(Code(223), {"7", "Short"}));
    EXPECT_EQ(ov::Note[7].Title.Trimmed(), "");
    EXPECT_EQ(f->lstNotes->count(), 3);
    ASSERT_TRUE(FeedNote("8", "Long", "0", "Tor", std::string(5000, 'b')));
    EXPECT_EQ(f->txtBody->toPlainText().size(), 1000);
}

TEST_F(Notes, TheWindowIsCentredWithItsNoteTypeFrame)
{
    ov::FrmNote *f = ov::frmNote();
    EXPECT_EQ(f->fraNoteType->title(), "Note Type");
    EXPECT_EQ(f->optPlayer->text(), "Player");
    EXPECT_EQ(f->optAdmin->text(), "Admin");
    EXPECT_TRUE(f->optPlayer->isChecked());
    EXPECT_TRUE(f->fraNoteType->isVisible()) << "on the list view";
    EXPECT_TRUE(f->rect().contains(f->fraNoteType->geometry()));
    for (QWidget *button : {static_cast<QWidget *>(f->cmdAdd), static_cast<QWidget *>(f->cmdClose)})
        EXPECT_FALSE(f->fraNoteType->geometry().intersects(button->geometry())) << button->objectName().toStdString();
    const QRect screen = f->screen()->availableGeometry();
    // Within the few pixels of the window's frame.
    EXPECT_LE((f->geometry().center() - screen.center()).manhattanLength(), 8);
}

// Esc, wherever the keyboard is in the window, closes it as its close box
// does: the window is unloaded.
TEST_F(Notes, EscClosesTheWindowAsItsCloseBoxDoes)
{
    for (const bool writing : {false, true}) {
        ov::FrmNote *f = ov::frmNote();
        f->show();
        if (writing)
            emit f->cmdAdd->clicked();
        QWidget *focus = writing ? static_cast<QWidget *>(f->txtBody) : static_cast<QWidget *>(f->lstNotes);
        QKeyEvent esc(QEvent::KeyPress, Qt::Key_Escape, Qt::NoModifier);
        QApplication::sendEvent(focus, &esc);
        EXPECT_FALSE(ov::frmNoteLoaded()) << writing;
    }
}

TEST_F(Notes, LineIds)
{
    const std::pair<const char *, std::optional<int32_t>> cases[] = {
        {"[1] (ID: 17) Sale (Hild)", 17}, {"[0] (ID:   3) x (y)", 3},        {"no colon", std::nullopt},
        {"[0] (ID: ) x", std::nullopt},   {"[0] (ID: 101) x", std::nullopt}, {"a: 5: 6", 5},
    };
    for (const auto &[line, id] : cases)
        EXPECT_EQ(ov::NoteIdOfLine(line), id) << line;
}

TEST_F(Notes, OpenSaveAddAndDeleteSendTheRightIds)
{
    ov::FrmNote *f = ov::frmNote();
    ASSERT_TRUE(FeedNote("17", "Sale today", "2", "Hild", ""));
    ASSERT_TRUE(FeedNote("3", "Lost key", "0", "Tor", ""));
    Sent();
    Choose(1); // "[2] (ID: 17) ..."
    EXPECT_TRUE(f->picAddNote->isVisible());
    EXPECT_EQ(f->txtTitle->text(), "Sale today");
    EXPECT_EQ(f->cmbImportance->currentIndex(), 2) << "the importance is the line, both ways";
    EXPECT_EQ(f->NoteID, 17);
    EXPECT_EQ(Sent(), (Strings{"221 17"}));

    // Saving the opened note rewrites it; at the highest staff level the list
    // comes again.
    f->txtBody->setPlainText("  Half price\nuntil noon  ");
    emit f->cmdSave->clicked();
    EXPECT_EQ(Sent(), (Strings{"222 17 Sale today Half price\r\nuntil noon 2", "221 0"}));
    EXPECT_EQ(f->lstNotes->count(), 0);
    EXPECT_FALSE(f->picAddNote->isVisible());

    // Add Note after an opened one writes a new note (id 0).
    emit f->cmdAdd->clicked();
    EXPECT_EQ(f->NoteID, 0);
    f->txtTitle->setText(" New ");
    f->txtBody->setPlainText("Body");
    f->cmbImportance->setCurrentIndex(1);
    emit f->cmdSave->clicked();
    EXPECT_EQ(Sent(), (Strings{"222 0 New Body 1", "221 0"}));

    // Delete sends the chosen line's id; without a chosen line nothing.
    ASSERT_TRUE(FeedNote("3", "Lost key", "0", "Tor", ""));
    Choose(0);
    Sent();
    emit f->cmdDelete->clicked();
    EXPECT_EQ(Sent(), (Strings{"222 3   0", "221 0"}));
    emit f->cmdDelete->clicked();
    EXPECT_EQ(Sent(), Strings{});
    emit f->lstNotes->itemDoubleClicked(nullptr);
    EXPECT_TRUE(Sent().empty());
}

TEST_F(Notes, BelowTheHighestLevelSaveAndBackCloseTheWindow)
{
    ov::SetPlayerAccess(1, 0);
    ov::frmNote()->picAddNote->show();
    ov::frmNote()->txtTitle->setText("Hello");
    emit ov::frmNote()->cmdSave->clicked();
    EXPECT_EQ(Sent(), (Strings{"222 0 Hello  0"}));
    EXPECT_FALSE(ov::frmNoteLoaded());
    emit ov::frmNote()->cmdBack->clicked();
    EXPECT_FALSE(ov::frmNoteLoaded());
}

} // namespace
