// The guild panel's buttons and the online list's whisper picture and double
// click: the exact requests, the confirmation and what the panel shows after.
#include "core/database.h"
#include "panels/frm_pm.h"
#include "panels/guild_actions.h"
#include "panels/panels_fixture.h"
#include "platform/msgbox.h"

#include <QMouseEvent>

namespace {

using paneltest::Strings;

// Each test sets up the widgets, works them through clicks, signals or direct calls, and compares
// the requests collected by Sent(), which hands over what has gone out since its last call and so
// starts empty for the next check. SetUp gives the guild and game labels known texts, because the
// quit question is built from them. Answers to message boxes are queued beforehand and read back
// from the recorded messages.
class GuildActions : public paneltest::PanelsTest {
protected:
    void SetUp() override
    {
        PanelsTest::SetUp();
        ov::FrmOV *ov = ov::frmOV();
        ov->lblGuildName->setText("Wolves");
        ov->lblGuildStatus->setText("Leader(9)");
        ov->lblGameName->setText("Ostravale");
        for (QWidget *w : Buttons())
            w->show();
        ov->picPlayerGuild->show();
        ov::frmPM()->hide();
    }
    // The private message window is reached through a shared accessor, so a test that opened it
    // has to hide it before the base fixture cleans up.
    void TearDown() override
    {
        ov::frmPM()->hide();
        PanelsTest::TearDown();
    }
    // SetUp shows these widgets and the quit test expects the same ones hidden, so a widget added
    // here is covered by both.
    static std::vector<QWidget *> Buttons()
    {
        ov::FrmOV *ov = ov::frmOV();
        return {ov->cmdQuitGuild, ov->lblPlayerName, ov->txtPlayerNameGuild, ov->cmdInvite,
                ov->cmdDisgrace, ov->cmdPromote, ov->cmdDemote};
    }
    // A plain widget has no click() to call, so a press and a release are sent directly. sendEvent
    // returns after handling, so results can be checked at once. The release reports no held
    // button, as Qt does.
    static void ClickImage(QWidget *image)
    {
        for (QEvent::Type type : {QEvent::MouseButtonPress, QEvent::MouseButtonRelease}) {
            QMouseEvent e(type, QPointF(2, 2), image->mapToGlobal(QPointF(2, 2)), Qt::LeftButton,
                          type == QEvent::MouseButtonPress ? Qt::LeftButton : Qt::NoButton, Qt::NoModifier);
            QCoreApplication::sendEvent(image, &e);
        }
    }
};

TEST_F(GuildActions, NameButtonsSendTheTrimmedNameAndNothingWithoutOne)
{
    ov::FrmOV *ov = ov::frmOV();
    ov->txtPlayerNameGuild->setText("  Bob Smith ");
    for (QPushButton *b : {ov->cmdInvite, ov->cmdDisgrace, ov->cmdPromote, ov->cmdDemote})
        b->click();
    // The codes follow the click order, and only the outer spaces go: the one inside the name
    // stays.
    EXPECT_EQ(Sent(), (Strings{"104 Bob Smith", "103 Bob Smith", "101 Bob Smith", "102 Bob Smith"}));
    EXPECT_EQ(ov->txtPlayerNameGuild->text(), "  Bob Smith ") << "the box keeps its text";
    for (const char *blank : {"", "   "}) {
        ov->txtPlayerNameGuild->setText(blank);
        for (QPushButton *b : {ov->cmdInvite, ov->cmdDisgrace, ov->cmdPromote, ov->cmdDemote})
            b->click();
    }
    EXPECT_EQ(Sent(), Strings{});
}

TEST_F(GuildActions, QuitAsksFirstAndEmptiesThePanelOnOk)
{
    ov::FrmOV *ov = ov::frmOV();
    // One answer is used per question: the first click is cancelled, the second confirmed.
    game.app.answers = {ov::vbCancel, ov::vbOK};
    ov->cmdQuitGuild->click();
    ASSERT_EQ(game.app.messages.size(), 1u);
    EXPECT_EQ(game.app.messages[0].prompt, "Are you sure you wish to quit Wolves?");
    EXPECT_EQ(game.app.messages[0].title, "Ostravale");
    // The mask keeps the low three bits, which choose the button set, and ignores icon or
    // default-button flags.
    EXPECT_EQ(game.app.messages[0].buttons & 7, ov::vbOKCancel);
    EXPECT_EQ(Sent(), Strings{});
    EXPECT_EQ(ov->lblGuildName->text(), "Wolves");
    EXPECT_FALSE(ov->cmdInvite->isHidden());

    ov->cmdQuitGuild->click();
    EXPECT_EQ(Sent(), Strings{"107"});
    for (QLabel *l : {ov->lblGuildName, ov->lblGuildStatus, ov->lblGuildLevel})
        EXPECT_TRUE(l->text().isEmpty());
    for (QWidget *w : Buttons())
        EXPECT_TRUE(w->isHidden()) << w->objectName().toStdString();
    EXPECT_FALSE(ov->picPlayerGuild->isHidden()) << "the panel itself stays";
}

TEST_F(GuildActions, TheWhisperPictureReplacesTheChatLine)
{
    ov::FrmOV *ov = ov::frmOV();
    ov->lstPlayers->clear();
    ov->lstPlayers->addItems({"Mira", "Tor"});
    ov->lstPlayers->setCurrentRow(1);
    ov->txtMSG->setText("half a li");
    ov->imgPM->show();
    ClickImage(ov->imgPM);
    EXPECT_EQ(ov->txtMSG->text(), "!Tor ");
    EXPECT_TRUE(Sent().empty());
}

TEST_F(GuildActions, ADoubleClickOpensThePrivateWindowWithThatPlayer)
{
    ov::FrmOV *ov = ov::frmOV();
    // Starting from "0" proves that the call itself stored the "1" read below.
    ov::PutSetting("PMWindow", "0");
    ov->lstPlayers->clear();
    ov->lstPlayers->addItems({"Mira", "Tor", "Zed"});
    QComboBox *to = ov::frmPM()->cmbPlayerTo;
    to->clear();
    to->addItems({"Mira", "Tor"}); // one name fewer: the lists disagree
    ov::OpenPMForOnlinePlayer(1);
    EXPECT_EQ(ov::GetSetting("PMWindow"), "1");
    EXPECT_TRUE(ov::frmPM()->isVisible());
    EXPECT_EQ(to->currentText(), "Tor");
    ov::OpenPMForOnlinePlayer(2); // past the recipients: the choice stands
    EXPECT_EQ(to->currentText(), "Tor");
    ov::OpenPMForOnlinePlayer(-1); // nothing chosen in the online list
    EXPECT_EQ(to->currentIndex(), -1);

    ov->lstPlayers->setCurrentRow(0);
    // The choice was just cleared to -1, so "Mira" can only come from this signal's handler.
    emit ov->lstPlayers->itemDoubleClicked(ov->lstPlayers->item(0));
    EXPECT_EQ(to->currentText(), "Mira");
}

} // namespace
