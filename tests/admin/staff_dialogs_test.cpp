// The player management dialogs, the statistics editor and the chat viewer:
// the request bytes from a table of inputs, the refusals (no player, the
// connection down) that keep a dialog open, and the viewer's pause queue.
#include "staff_fixture.h"

#include "core/globals.h"
#include "admin/frm_chat_viewer.h"
#include "admin/frm_create_guild.h"
#include "admin/frm_manage.h"
#include "admin/frm_player_stats.h"
#include "admin/frm_rename.h"
#include "admin/staff_checks.h"
#include "core/panel_state.h"
#include "gameplay/chat_output.h"
#include "net/connection.h"
#include "platform/msgbox.h"


namespace {

using namespace stafftest;
using ov::Right;

// Some tests here leave a dialog loaded on purpose, because a refused request must not close it.
// The fixture unloads what remains, so no texts or chosen action reach the next test.
class StaffDialogs : public StaffTest {
protected:
    // Each window is asked for through its Loaded check first, since an accessor such as
    // ov::frmRename() can itself load a new window. The base teardown runs last, after the dialogs
    // are gone.
    void TearDown() override
    {
        if (ov::frmManageLoaded())
            ov::UnloadManage();
        if (ov::frmRenameLoaded())
            ov::UnloadRename();
        if (ov::frmPlayerStatsLoaded())
            ov::UnloadPlayerStats();
        StaffTest::TearDown();
    }
};

TEST_F(StaffDialogs, ManageSendsTheChosenActionWithTrimmedTextsAndABanIsAskedFirst)
{
    // One row is one click on cmdManage. The answers are what the message box returns, and an
    // empty sent list means the request was refused, from which the loop also derives whether the
    // dialog must still be loaded.
    struct Case {
        ov::ManageAction action;
        const char *name, *reason;
        std::vector<int> answers;
        Strings sent;
        Strings shown;
    };
    const std::string ask = "Are you sure you wish to ban Ann?";
    // Name and reason are trimmed for the request, so " Ann " goes out as "Ann". An empty reason
    // is accepted, but a name of blanks is refused. Only a ban asks first, and answering No sends
    // nothing and leaves the dialog open.
    const Case cases[] = {
        {ov::ManageAction::Warn, " Ann ", " spam ", {}, {Pk(36, {"Ann", "spam"})}, {}},
        {ov::ManageAction::Kick, "Ann", "", {}, {Pk(37, {"Ann", ""})}, {}},
        {ov::ManageAction::Ban, "Ann", "cheating", {ov::vbYes}, {Pk(42, {"Ann", "cheating"})}, {ask}},
        {ov::ManageAction::Ban, "Ann", "cheating", {ov::vbNo}, {}, {ask}},
        {ov::ManageAction::Kick, "   ", "x", {}, {}, {ov::kChoosePlayer}},
    };
    Staff(3, {Right::CanKick, Right::CanWarn});
    for (const Case &c : cases) {
        game.ClearSent();
        // The answer has to be in place before the click, because the question is put and answered
        // inside it.
        game.app.answers = c.answers;
        ov::OpenManageDialog(c.action, c.name);
        ov::FrmManage *f = ov::frmManage();
        f->txtReason->setText(c.reason);
        f->cmdManage->click();
        EXPECT_EQ(game.sent, c.sent) << c.name << c.reason;
        EXPECT_EQ(Shown(), c.shown);
        // Only a sent request closes the dialog; a refusal keeps its texts.
        EXPECT_EQ(ov::frmManageLoaded(), c.sent.empty());
        if (ov::frmManageLoaded()) {
            EXPECT_EQ(ov::frmManage()->txtReason->text(), c.reason);
            ov::UnloadManage();
        }
    }
}

TEST_F(StaffDialogs, ManageIsSetUpForTheRightsAndTheOpenersAction)
{
    Staff(3, {Right::CanKick, Right::CanWarn});
    // The right is stored as 2, which is not zero and yet leaves optBan disabled below. It is set
    // before the dialog is opened.
    ov::SetRightByte(ov::UserGroup[3], Right::CanBan, 2); // only exactly 1 counts here
    ov::OpenManageDialog(ov::ManageAction::Kick, "Bob");
    ov::FrmManage *f = ov::frmManage();
    EXPECT_EQ(f->windowTitle(), "Ostravale (Manage Users)");
    EXPECT_EQ(f->fraManage->title(), "Kick Player");
    EXPECT_EQ(f->cmdManage->text(), "Kick");
    EXPECT_EQ(f->txtName->text(), "Bob");
    EXPECT_FALSE(f->optBan->isEnabled());
    EXPECT_TRUE(f->optKick->isEnabled());
    // A disabled action chosen by an opener stays chosen.
    ov::OpenManageDialog(ov::ManageAction::Ban, "Bob");
    EXPECT_TRUE(f->optBan->isChecked());
    EXPECT_EQ(f->fraManage->title(), "Ban Player");
    // Choosing another option rewrites the button's caption, so the text always names the action
    // that a click would send.
    f->optWarn->click();
    EXPECT_EQ(f->cmdManage->text(), "Warn");
}

TEST_F(StaffDialogs, RenameAndCreateGuildCheckTheirBoxesThenSend)
{
    struct Rename {
        const char *player, *newName;
        Strings sent, shown;
    };
    // The blank check ignores spaces, so a new name of three blanks is refused, yet an accepted
    // text is sent untrimmed: "Anna " keeps its trailing space.
    const Rename renames[] = {
        {" Ann", "Anna ", {Pk(39, {" Ann", "Anna "})}, {}}, // as typed
        {"Ann", "   ", {}, {"Invalid Name!"}},
        {"", "Anna", {}, {ov::kChoosePlayer}},
    };
    for (const Rename &r : renames) {
        game.ClearSent();
        // The window is fetched again for each row, because the previous one was closed by its
        // request or unloaded at the end of the loop.
        ov::FrmRename *f = ov::frmRename();
        f->txtName->setText(r.player);
        f->txtNewName->setText(r.newName);
        f->cmdRename->click();
        EXPECT_EQ(game.sent, r.sent);
        EXPECT_EQ(Shown(), r.shown);
        EXPECT_EQ(ov::frmRenameLoaded(), r.sent.empty());
        if (ov::frmRenameLoaded())
            ov::UnloadRename();
    }

    struct Guild {
        const char *founder, *name, *acronym;
        Strings sent, shown;
    };
    // Founder and name must hold more than blanks, while the acronym may be empty. Unlike
    // renaming, this request carries trimmed texts.
    const Guild guilds[] = {
        {"", "Knights", "KN", {}, {"You must enter a guild founder."}},
        {"  ", "Knights", "KN", {}, {"You must enter a guild founder."}},
        {"Ann", " ", "KN", {}, {"You must enter a guild name."}},
        {" Ann ", " Knights ", "", {Pk(99, {"Ann", "Knights", ""})}, {}},
    };
    ov::FrmCreateGuild *g = ov::frmCreateGuild();
    EXPECT_EQ(g->windowTitle(), QString::fromStdString(ov::GameName + " (Create Guild)"));
    for (const Guild &c : guilds) {
        game.ClearSent();
        // A sent request hides this window instead of unloading it, so g stays usable across the
        // rows and each row shows it again.
        g->show();
        g->txtGuildOwner->setText(c.founder);
        g->txtGuildName->setText(c.name);
        g->txtGuildAcronym->setText(c.acronym);
        g->cmdCreate->click();
        EXPECT_EQ(game.sent, c.sent);
        EXPECT_EQ(Shown(), c.shown);
        EXPECT_EQ(g->isVisible(), c.sent.empty());
    }
    // Trimming applies to the request only; the box still holds the last row's text with its
    // spaces.
    EXPECT_EQ(g->txtGuildName->text(), " Knights ") << "hiding keeps the texts";
    EXPECT_EQ(g->txtGuildAcronym->maxLength(), 7);
}

TEST_F(StaffDialogs, NothingLooksSentWhileTheConnectionIsDown)
{
    Staff(3, {Right::CanWarn});
    // Both dialogs are filled with valid texts, so the closed connection is the only reason left
    // for a refusal. Each click gives one kNotSent message.
    ov::CloseConnection();
    ov::OpenManageDialog(ov::ManageAction::Warn, "Ann");
    ov::frmManage()->cmdManage->click();
    ov::frmRename()->txtName->setText("Ann");
    ov::frmRename()->txtNewName->setText("Anna");
    ov::frmRename()->cmdRename->click();
    EXPECT_TRUE(game.sent.empty());
    EXPECT_EQ(Shown(), (Strings{ov::kNotSent, ov::kNotSent}));
    EXPECT_TRUE(ov::frmManageLoaded());
    EXPECT_TRUE(ov::frmRenameLoaded());
}

TEST_F(StaffDialogs, StatisticsSaveChecksEachBoxAndSendsOnlyTheRepliesPassword)
{
    // The classes must be named before the reply is shown: the 1 just before "KN" in it selects
    // Mage, the entry at index 1.
    ov::Class.Recreate(0, 2);
    ov::Class[0].Name = "Warrior";
    ov::Class[1].Name = "Mage";
    ASSERT_TRUE(game.Feed(Code(19), {"Ann", "007", "1500", "0", "5", "6", "7", "8", "3", "Knights", "2",
                                     "10.0.0.5", "s3cret", "SER-1", "1", "KN"}));
    ov::FrmPlayerStats *f = ov::frmPlayerStats();
    EXPECT_EQ(f->lblName->text(), "Stats for Ann");
    EXPECT_EQ(f->txtPass->echoMode(), QLineEdit::Password);
    EXPECT_TRUE(f->txtPass->isReadOnly());
    EXPECT_EQ(f->cmbClass->currentText(), "Mage");
    struct Check {
        QLineEdit *box;
        const char *text;
        const char *problem;
    };
    const char *values = "Values must be greater than 0 and cannot exceed 2147483647.";
    // Each row breaks one rule just past its limit: 256 where 255 is accepted, 2147483648 against
    // 2147483647, 21 characters against 20, 8 against 7. "ab " has three characters but only two
    // once trimmed.
    const Check checks[] = {
        {f->txtPK, "256", values},
        {f->txtLevel, "", values},
        {f->txtExp, "2147483648", values},
        {f->txtSTR, "-1", values},
        {f->txtGuildAccess, "a", "Guild access must be between 0 and 9."},
        {f->txtSerial, "123456789012345678901", "Text lengths cannot exceed 20 characters."},
        {f->txtGuildAcronym, "12345678", "Guild acronym length cannot exceed 7 characters."},
        {f->txtName, "ab ", "Names must be at least 3 characters in length."},
    };
    for (const Check &c : checks) {
        const QString before = c.box->text();
        c.box->setText(c.text);
        EXPECT_EQ(ov::PlayerStatsProblem(), c.problem) << c.text;
        // The valid text is put back so that the next row has a single wrong box, and the save
        // below starts from the reply's values.
        c.box->setText(before);
    }
    f->txtPK->setText("255");
    // A password typed in somehow is not what goes back: the reply's is.
    f->txtPass->setText("typed");
    game.ClearSent();
    f->cmdSave->click();
    // The fields follow the reply's order without the address, which makes 15 instead of 16.
    // Numbers are written afresh, so "007" returns as "7".
    EXPECT_EQ(game.sent, (Strings{Pk(131, {"Ann", "7", "1500", "255", "5", "6", "7", "8", "3", "Knights", "2",
                                            "s3cret", "SER-1", "1", "KN"})}));
    EXPECT_FALSE(ov::frmPlayerStatsLoaded());
    EXPECT_TRUE(ov::PlayerStatsEdit.Password.empty()) << "not kept past its window";

    game.ClearSent();
    // Saving unloaded the window, so this call loads a new one. Both search buttons send the same
    // code, 19, each with the text of its own box.
    ov::frmPlayerStats()->txtSearchName->setText(" Bob ");
    ov::frmPlayerStats()->cmdSearch->click();
    ov::frmPlayerStats()->txtAccount->setText("bobacct");
    ov::frmPlayerStats()->cmdAcctSearch->click();
    EXPECT_EQ(game.sent, (Strings{Pk(19, {"Bob"}), Pk(19, {"bobacct"})}));
}

QColor LineColour(const ov::LineBox *box, int line)
{
    return box->LineColour(line);
}

TEST_F(StaffDialogs, ThePausedViewerQueuesLinesInOrderBoundedAndApartFromTheirColours)
{
    ov::FrmChatViewer *viewer = ov::frmChatViewer();
    viewer->txtChat->clear();
    viewer->chkPause->setChecked(true);
    // A negative colour code drops the line altogether, while an unknown one such as 99 keeps it,
    // so three of these four are queued.
    ov::AddViewerText("first \xA9 12", 16);
    ov::AddViewerText("no colour", 99);
    ov::AddViewerText("dropped", -1);
    ov::AddViewerText("orange", 17);
    EXPECT_EQ(viewer->lstChat->count(), 3);
    EXPECT_TRUE(viewer->txtChat->toPlainText().isEmpty());
    viewer->chkPause->setChecked(false);
    EXPECT_EQ(viewer->lstChat->count(), 0);
    EXPECT_EQ(viewer->txtChat->toPlainText(), QString::fromLatin1("\nfirst \xA9 12\nno colour\norange"));
    EXPECT_EQ(LineColour(viewer->txtChat, 1), QColor(160, 82, 45));
    EXPECT_EQ(LineColour(viewer->txtChat, 2), QColor(160, 82, 45)) << "a code without a colour keeps the box's";
    EXPECT_EQ(LineColour(viewer->txtChat, 3), QColor(255, 140, 0));

    // The queue keeps the newest lines, the box the newest kViewerLines.
    viewer->chkPause->setChecked(true);
    for (int i = 0; i < ov::kViewerQueue + 5; ++i)
        ov::AddViewerText("line " + std::to_string(i), 7);
    EXPECT_EQ(viewer->lstChat->count(), ov::kViewerQueue);
    EXPECT_EQ(viewer->lstChat->item(0)->text(), "line 5");
    viewer->chkPause->setChecked(false);
    for (int i = 0; i < 50; ++i)
        ov::AddViewerText("live", 7);
    EXPECT_LE(viewer->txtChat->LineCount(), ov::kViewerLines);
    EXPECT_EQ(viewer->txtChat->LineText(viewer->txtChat->LineCount() - 1), "live");
}

TEST_F(StaffDialogs, TheViewersCloseBoxUnloadsItAndTheNextLineStartsANewRunningWindow)
{
    ov::FrmChatViewer *viewer = ov::frmChatViewer();
    EXPECT_TRUE(viewer->chkPause->isCheckable()) << "drawn as a toggle button";
    viewer->show();
    ov::AddViewerText("before", 7);
    viewer->chkPause->click();
    EXPECT_TRUE(viewer->chkPause->isChecked()) << "the button shows the pause";
    ov::AddViewerText("queued", 7);
    ASSERT_EQ(viewer->lstChat->count(), 1);

    // Closing unloads the window, so viewer must not be used after this; the new window is fetched
    // as fresh.
    viewer->close(); // the close box
    EXPECT_FALSE(ov::frmChatViewerLoaded());

    ov::AddViewerText("after", 12);
    ASSERT_TRUE(ov::frmChatViewerLoaded());
    ov::FrmChatViewer *fresh = ov::frmChatViewer();
    EXPECT_TRUE(fresh->isHidden()) << "a line loads the window without showing it";
    EXPECT_FALSE(fresh->chkPause->isChecked());
    EXPECT_EQ(fresh->lstChat->count(), 0);
    EXPECT_EQ(fresh->txtChat->toPlainText(), QStringLiteral("\nafter")) << "the old lines and the queue are gone";
    // With no pause carried over, a line goes straight into the box instead of the queue.
    ov::AddViewerText("live", 7);
    EXPECT_EQ(fresh->txtChat->LineText(fresh->txtChat->LineCount() - 1), "live");
}

} // namespace
