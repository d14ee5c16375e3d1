// The private-message window's send: the trimmed line to the chosen
// recipient, refused without text or without a recipient; Enter sends as OK
// does; Cancel only hides the window.
#include "core/database.h"
#include "gameplay/chat_line.h"
#include "panels/frm_pm.h"
#include "panels/pm_window.h"
#include "panels_fixture.h"

#include "platform/win1252.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QKeyEvent>

namespace {

using namespace paneltest;

class PMWindow : public PanelsTest {
protected:
    void SetUp() override
    {
        PanelsTest::SetUp();
        ov::FrmPM *pm = ov::frmPM();
        pm->cmbPlayerTo->clear();
        pm->cmbPlayerTo->addItems({"Mira", "Tor"});
        pm->show();
    }
    void TearDown() override
    {
        ov::frmPM()->hide();
        PanelsTest::TearDown();
    }
};

TEST_F(PMWindow, SendsTheTrimmedLineToTheChosenPlayerOrRefuses)
{
    ov::FrmPM *pm = ov::frmPM();
    struct Case {
        int recipient; // -1: none chosen
        const char *typed;
        Strings sent;
        const char *message; // nullptr: none
    };
    const Case cases[] = {
        {1, "  good day  ", {"11 Tor good day"}, nullptr},
        {0, "hello", {"11 Mira hello"}, nullptr},
        {0, "   ", {}, "You must enter a message!"},
        {0, "", {}, "You must enter a message!"},
        {-1, "hello", {}, "You must choose whom to send it to!"},
    };
    for (const Case &c : cases) {
        pm->cmbPlayerTo->setCurrentIndex(c.recipient);
        pm->txtSay->setText(QString::fromLatin1(c.typed));
        emit pm->picOK->mouseUp(ov::vbLeftButton, 0, 1, 1);
        EXPECT_EQ(Sent(), c.sent) << c.typed;
        EXPECT_TRUE(pm->txtSay->text().isEmpty()) << c.typed;
        ASSERT_EQ(game.app.messages.size(), c.message ? 1u : 0u) << c.typed;
        if (c.message) {
            EXPECT_EQ(game.app.messages[0].prompt, c.message);
            EXPECT_EQ(game.app.messages[0].title, ov::GameName);
        }
        game.app.messages.clear();
    }
    pm->cmbPlayerTo->setCurrentIndex(0);
    EXPECT_EQ(pm->lblPlayerName->text(), "Mira") << "the chosen name is copied";

    // Enter in the line sends as OK does and leaves no character behind.
    pm->txtSay->setText("by key");
    QKeyEvent enter(QEvent::KeyPress, Qt::Key_Return, Qt::NoModifier, "\r");
    QApplication::sendEvent(pm->txtSay, &enter);
    EXPECT_EQ(Sent(), (Strings{"11 Mira by key"}));
    EXPECT_TRUE(pm->txtSay->text().isEmpty());

    emit pm->picCancel->mouseUp(ov::vbLeftButton, 0, 1, 1);
    EXPECT_TRUE(pm->isHidden());
    EXPECT_EQ(pm->cmbPlayerTo->count(), 2) << "hidden, not unloaded";
}

TEST_F(PMWindow, EscHidesTheWindowAndKeepsItsConversation)
{
    ov::FrmPM *pm = ov::frmPM();
    pm->txtSay->setText("half typed");
    QKeyEvent esc(QEvent::KeyPress, Qt::Key_Escape, Qt::NoModifier);
    QApplication::sendEvent(pm->txtSay, &esc);
    EXPECT_TRUE(pm->isHidden());
    EXPECT_TRUE(ov::frmPMLoaded());
    EXPECT_EQ(pm->cmbPlayerTo->count(), 2);
}

TEST_F(PMWindow, TheCaptionIsTheGameNameAndPrivateMessage)
{
    ov::frmPM()->Form_Load();
    EXPECT_EQ(ov::ToAnsi(ov::frmPM()->windowTitle()), ov::GameName + " (Private Message)");
}

// A whisper typed in the chat line while private messages go to the window
// chooses its addressee as the window's recipient (letter case aside), so
// the window, its drop-down and its hidden copy name the same player.
TEST_F(PMWindow, AWhisperChoosesItsAddresseeAsTheRecipient)
{
    ov::FrmPM *pm = ov::frmPM();
    ov::PutSetting("PMWindow", "1");
    pm->cmbPlayerTo->setCurrentIndex(0);
    const std::pair<const char *, const char *> cases[] = {
        {"!tor hello", "Tor"},     // chosen, case aside
        {"!Mira hi", "Mira"},      // chosen
        {"!Nobody hi", "Mira"},    // not listed: the choice stays
    };
    for (const auto &[line, recipient] : cases) {
        ov::RunChatChain(line);
        EXPECT_EQ(pm->cmbPlayerTo->currentText().toStdString(), recipient) << line;
        EXPECT_EQ(pm->lblPlayerName->text().toStdString(), recipient) << line;
    }
    pm->hide();
    ov::PutSetting("PMWindow", "0");
    ov::RunChatChain("!Tor again");
    EXPECT_EQ(pm->cmbPlayerTo->currentText(), "Mira") << "without the window the whisper goes to the chat";
    EXPECT_TRUE(pm->isHidden());
}

} // namespace
