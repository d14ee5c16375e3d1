// The menu's requests against a server that misbehaves: one that never answers,
// one that hangs up mid-login, one that is not there, and answers that are
// short or refer to nothing. The resend timer is ticked by hand.
#include "menu_fixture.h"

#include "handlers/handlers.h"
#include "menus/menu_accounts.h"
#include "menus/menu_chars.h"
#include "platform/win1252.h"

#include <QTcpServer>

namespace {

// Said compares whole prompts, so these two texts must match the client's messages to the letter.
constexpr const char *kNoAnswer = "The server did not answer. Please try again later.";
constexpr const char *kLost = "The connection to the server was lost. Please try again.";

// Plays the clock for the resend timer. The tests count packets and messages after a chosen number
// of ticks, which makes the limits exact.
class MenuWait : public menutest::MenuFixture {
protected:
    void Ticks(int n)
    {
        for (int i = 0; i < n; ++i) {
            // Calls the timer's handler directly, then lets events run so that a packet sent by
            // this tick reaches the peer before the next one.
            ov::tmrResend_Timer();
            peer.Wait(5);
        }
    }
    // Returns right after the click. Callers that count packets wait for the first login
    // themselves, and others use it for logins that are refused.
    void StartLogin(const std::string &name = "Mira", const std::string &password = "pass123")
    {
        ov::FrmMenu *m = ov::frmMenu();
        m->picLogin->show();
        m->show();
        ov::SetBoxText(m->txtLogin, name);
        ov::SetBoxText(m->txtPassword, password);
        ov::LoginClick();
    }
};

TEST_F(MenuWait, UnansweredLoginIsResentAFewTimesThenGivenUp)
{
    StartLogin();
    // Waiting for the first packet before any tick keeps the first send apart from the resends
    // counted later.
    ASSERT_TRUE(Until([this] { return Sent(ovpeer::code::Login) == 1; }));
    EXPECT_EQ(ov::ToAnsi(ov::frmSendGetData()->lblStatus->text()), "Sending Login Information");
    EXPECT_EQ(ov::CurrentMenuWait(), ov::MenuWait::Login);
    Ticks(1);
    EXPECT_EQ(ov::ToAnsi(ov::frmSendGetData()->lblStatus->text()), "Resending Login Information");
    // Goes past the limit whatever value kAnswerTicks has.
    Ticks(ov::kAnswerTicks + 5);
    ASSERT_TRUE(Until([this] { return Said(kNoAnswer); }));
    // The first login plus the allowed resends. There are more ticks than resends, so the wait
    // goes on for a while without sending.
    EXPECT_EQ(Sent(ovpeer::code::Login), 1u + ov::kMaxLoginResends);
    EXPECT_EQ(ov::CurrentMenuWait(), ov::MenuWait::None);
    EXPECT_TRUE(ov::frmMainMenu()->isVisible());
    EXPECT_FALSE(ov::frmSendGetData()->isVisible());
    EXPECT_FALSE(ov::IsConnected());
    // Stopped for good: more ticks do nothing.
    app.messages.clear();
    Ticks(5);
    EXPECT_TRUE(app.messages.empty());
    EXPECT_EQ(Sent(ovpeer::code::Login), 1u + ov::kMaxLoginResends);
}

// Unlike a login, this request is not repeated by the ticks: when they run out the wait ends with
// the message and still one packet sent.
TEST_F(MenuWait, NewAccountIsSentOnceForOneClick)
{
    ov::FrmMenu *m = ov::frmMenu();
    ov::SetBoxText(m->txtNew, "Mira");
    ov::SetBoxText(m->txtNewPass, "pass123");
    ov::NewAccountClick();
    ASSERT_TRUE(Until([this] { return Sent(ovpeer::code::NewAccount) == 1; }));
    EXPECT_EQ(ov::ToAnsi(ov::frmSendGetData()->lblStatus->text()), "Creating New Account");
    Ticks(ov::kAnswerTicks + 2);
    EXPECT_TRUE(Said(kNoAnswer));
    EXPECT_EQ(Sent(ovpeer::code::NewAccount), 1u);
}

TEST_F(MenuWait, AnAnswerEndsTheResendForGood)
{
    StartLogin();
    ASSERT_TRUE(Until([this] { return Sent(ovpeer::code::Login) == 1; }));
    Ticks(2);
    // Each character takes ten fields, so thirty empty ones are a whole list of three free slots.
    peer.Send(ovpeer::code::AllChars, std::vector<std::string>(30, ""));
    ASSERT_TRUE(Until([] { return ov::frmMenu()->picChars->isVisible(); }));
    const size_t logins = Sent(ovpeer::code::Login);
    // One login from the click and one from each of the two ticks.
    EXPECT_EQ(logins, 3u);
    Ticks(ov::kAnswerTicks + 2);
    EXPECT_EQ(Sent(ovpeer::code::Login), logins);
    EXPECT_FALSE(Said(kNoAnswer));
}

TEST_F(MenuWait, ServerThatHangsUpMidLoginGivesAClearMessage)
{
    peer.OnPacket([](const ovpeer::Packet &p, ovpeer::Peer &pr) {
        if (p.code == ovpeer::code::Login)
            pr.DisconnectClient();
    });
    StartLogin();
    // The client learns of the hang-up only through events, so the tick has to wait until it has
    // noticed.
    ASSERT_TRUE(Until([] { return !ov::IsConnected(); }));
    Ticks(1);
    EXPECT_EQ(LastPrompt(), kLost);
    EXPECT_TRUE(ov::frmMainMenu()->isVisible());
    // The tick after the loss must not send the login again.
    EXPECT_EQ(Sent(ovpeer::code::Login), 1u);
}

TEST_F(MenuWait, ServerThatIsNotThereShowsTheServerDownMessage)
{
    // A port nobody listens on.
    QTcpServer probe;
    // Listening without a port number lets the system choose a free one. Closing the probe leaves
    // that number with no listener.
    ASSERT_TRUE(probe.listen(QHostAddress::LocalHost));
    const quint16 closed = probe.serverPort();
    probe.close();
    ov::PutSetting("Port", std::to_string(closed));
    // The fixture already ran this with the peer's port, so it runs again after the setting
    // changes.
    ov::TcpInit();
    // Row 1 is selected and given a name because UseCharacter refuses an empty row before it tries
    // to connect.
    ov::SelectCharRow(1);
    ov::frmMenu()->lblCharName[0]->setText("Tam");
    ov::UseCharacter();
    ASSERT_FALSE(app.messages.empty());
    const std::string text = LastPrompt();
    // The text starts with the fixture's ServerDown setting, and the part in brackets follows it.
    EXPECT_EQ(text.rfind("The server is down. (", 0), 0u) << text;
    EXPECT_EQ(text.back(), ')');
    EXPECT_TRUE(ov::frmMainMenu()->isVisible());
    EXPECT_FALSE(ov::frmSendGetData()->isVisible());
    EXPECT_EQ(ov::CurrentMenuWait(), ov::MenuWait::None);
}

TEST_F(MenuWait, CharacterActionsWantASelectedSlot)
{
    ov::FrmMenu *m = ov::frmMenu();
    ASSERT_TRUE(ov::ConnectToServer());
    ASSERT_TRUE(peer.WaitForClient());
    for (int i = 0; i < 3; ++i)
        m->lblCharName[size_t(i)]->setText(i == 0 ? "Tam" : ov::kFreeSlot);
    // Slots count from 1, so 0 means that none is selected and the highlight is hidden.
    ov::SelectCharRow(0);
    EXPECT_FALSE(m->shpCharSelect->isVisibleTo(m->picChars));
    // A waiting "Yes" means that only the slot check can stop the deletion, not an unanswered
    // question.
    app.answers = {ov::vbYes};
    for (auto action : {ov::UseCharacter, ov::NewCharacter, ov::DeleteCharacter}) {
        app.messages.clear();
        action();
        EXPECT_EQ(LastPrompt(), "Please select a character slot first.");
    }
    peer.Wait(50);
    EXPECT_TRUE(peer.Received().empty());

    // The slot clicked is the slot acted on, whatever the highlight's place.
    ov::SelectCharRow(3);
    EXPECT_EQ(ov::CharSlot, 3);
    EXPECT_EQ(ov::HighlightRow(), 3);
    // Moves the highlight away while CharSlot stays 3. A slot worked out from the highlight's
    // place would now be wrong.
    ov::SetTop(m->shpCharSelect, 5, ov::Scale::Twips);
    app.answers = {ov::vbYes};
    ov::DeleteCharacter();
    auto del = peer.WaitForPacket(ovpeer::code::DelChar);
    ASSERT_TRUE(del);
    EXPECT_EQ(del->fields, std::vector<std::string>{"3"});

    // Play on a free row and New on a taken one refuse.
    app.messages.clear();
    ov::SelectCharRow(2);
    ov::UseCharacter();
    EXPECT_EQ(LastPrompt(), "You must select a character that already exists!");
    ov::SelectCharRow(1);
    ov::NewCharacter();
    EXPECT_EQ(LastPrompt(), "Tam is already in that spot!");
}

// The first byte is the packet's code and 0xFF ends each field. The literals are split because a
// hex escape runs on through any hex digits after it: "\xFF3" would be read as one number. Slot 1
// has its ten fields from "Tam" to "0", and "Wren" is the first field of slot 2.
TEST_F(MenuWait, ShortCharacterListShowsWhatItHasAndSaysSo)
{
    // Slot 1 whole, slot 2 only its name, slot 3 nothing.
    ov::HandleData(std::string("\xA0\xFF") + "Tam\xFF" "Warrior\xFF" "3\xFF" "1\xFF" "Sir\xFF" "9\xFF" "8\xFF" "5\xFF" +
                   "2\xFF" "0\xFF" "Wren");
    ov::FrmMenu *m = ov::frmMenu();
    EXPECT_TRUE(m->picChars->isVisible());
    // The fifth field, "Sir", is put before the name from the first.
    EXPECT_EQ(ov::ToAnsi(m->lblCharName[0]->text()), "Sir Tam");
    EXPECT_EQ(ov::ToAnsi(m->lblCharName[1]->text()), "Wren");
    // The level never arrived and is shown as 0.
    EXPECT_EQ(ov::ToAnsi(m->lblCharacterLevel[1]->text()), "Level 0");
    EXPECT_EQ(ov::ToAnsi(m->lblCharName[2]->text()), ov::kFreeSlot);
    EXPECT_NE(LastPrompt().find("incomplete character list"), std::string::npos);
    EXPECT_NE(app.Read("Errors.txt").find("Data_AllChars"), std::string::npos);
}

TEST_F(MenuWait, NamesWithBytesThatCannotTravelAreRefusedBeforeSending)
{
    ov::FrmMenu *m = ov::frmMenu();
    struct Case {
        std::string name, password;
    };
    // 0xFF ends a field in a packet, so a password holding it would be split in two. The name is
    // tried with 0xED, which is refused in the same way.
    for (const Case &c : {Case{"B\xEDll", "pass123"}, Case{"Bill", "pa\xFFss"}}) {
        app.messages.clear();
        StartLogin(c.name, c.password);
        EXPECT_NE(LastPrompt().find("cannot hold the characters"), std::string::npos) << c.name;
    }
    // A new account name with an accented letter is refused and emptied; its password stays.
    ov::SetBoxText(m->txtNew, "J\xFFrn");
    ov::SetBoxText(m->txtNewPass, "pass123");
    ov::NewAccountClick();
    EXPECT_EQ(LastPrompt(), "You cannot use high ascii chars in your name, please reenter.");
    EXPECT_EQ(ov::BoxText(m->txtNew), "");
    EXPECT_EQ(ov::BoxText(m->txtNewPass), "pass123");
    ov::SetBoxText(m->txtNew, "Jorn");
    // A bad password meets the general check and its message, while a bad new name has the
    // stricter one above.
    ov::SetBoxText(m->txtNewPass, "p\xEDss");
    ov::NewAccountClick();
    EXPECT_NE(LastPrompt().find("cannot hold the characters"), std::string::npos);
    peer.Wait(50);
    EXPECT_EQ(peer.ClientCount(), 0);
    EXPECT_FALSE(ov::frmSendGetData()->isVisible());
}

TEST_F(MenuWait, LoginConfirmationWithASlotOutsideThePlayerTableIsRefused)
{
    StartLogin();
    ASSERT_TRUE(Until([this] { return Sent(ovpeer::code::Login) == 1; }));
    // The peer sends a slot the player table does not hold. It must be refused before it is used
    // as an index, and the refusal logged.
    peer.Send(ovpeer::code::Login, {"501"});
    ASSERT_TRUE(Until([this] { return !app.messages.empty(); }));
    EXPECT_EQ(LastPrompt(), "The server's answer could not be used. Please try again.");
    EXPECT_TRUE(ov::frmMainMenu()->isVisible());
    EXPECT_NE(app.Read("Errors.txt").find("Data_Login"), std::string::npos);
}

} // namespace
