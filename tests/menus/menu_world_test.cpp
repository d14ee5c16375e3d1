// The account menu's road against the peer's local world, driven through the
// window's own event functions: new account, login with the remembered
// password, the three character rows, creating, deleting and choosing a
// character, and the server's refusals.
#include "menu_fixture.h"

#include "core/player_accessors.h"
#include "core/server_state.h"
#include "core/tables.h"
#include "menus/menu_accounts.h"
#include "menus/menu_chars.h"
#include "menus/mod_aes.h"
#include "platform/msgbox.h"
#include "platform/win1252.h"

namespace {

using ovpeer::World;

// Runs the menu against a world that answers as a server, so each step has to wait for the reply
// before it checks the windows or the world's own records.
class MenuWorld : public menutest::MenuFixture {
protected:
    void SetUp() override
    {
        // The base must run first: it starts the peer listening and points the client at it.
        MenuFixture::SetUp();
        world.Attach(peer);
    }

    void OpenLogin(const std::string &name, const std::string &password, bool save = false)
    {
        // As the title window's Login button opens it.
        ov::FrmMenu *m = ov::frmMenu();
        m->picLogin->show();
        m->show();
        ov::frmMainMenu()->hide();
        ov::SetBoxText(m->txtLogin, name);
        ov::SetBoxText(m->txtPassword, password);
        // Set on every login, so a tick left by an earlier one cannot decide whether the password
        // is saved.
        m->chkSavePass->setChecked(save);
    }
    // Logs in and waits for the character list.
    void LogIn(const std::string &name, const std::string &password, bool save = false)
    {
        OpenLogin(name, password, save);
        ov::LoginClick();
        // A failed ASSERT leaves only this helper, not the test that called it; the last prompt is
        // printed to show why the list never came.
        ASSERT_TRUE(Until([] { return ov::frmMenu()->picChars->isVisible(); })) << LastPrompt();
    }
    // Takes a label index from 0, while slots count from 1: slot 2 is Row(1).
    std::string Row(int index) const { return ov::ToAnsi(ov::frmMenu()->lblCharName[size_t(index)]->text()); }
    // classEntry is a position in the class box, which differs from the class's own index when
    // some classes are not listed.
    void CreateInSlot(int32_t slot, const std::string &name, int classEntry, bool female)
    {
        ov::FrmMenu *m = ov::frmMenu();
        ov::SelectCharRow(slot);
        ov::NewCharacter();
        // The creation panel opens only after the server has answered, so the fields are filled
        // after this wait.
        ASSERT_TRUE(Until([m] { return m->picNewCharacter->isVisible(); })) << LastPrompt();
        m->cmbClass->setCurrentIndex(classEntry);
        ov::SetBoxText(m->txtCharName, name);
        m->optGender[female ? 1 : 0]->setChecked(true);
        ov::CreateCharacter();
        // The name is part of the condition so that the wait ends only when the new list has
        // filled the row, not merely when the panel is back.
        ASSERT_TRUE(Until([this, slot, name] { return ov::frmMenu()->picChars->isVisible() && Row(slot - 1) == name; }))
            << LastPrompt();
    }

    // Built after the base's peer and destroyed before it.
    World world;
};

TEST_F(MenuWorld, NewAccountLoginShowsThreeFreeRowsAndRemembersTheAccount)
{
    ov::FrmMenu *m = ov::frmMenu();
    m->picNewAccount->show();
    // The blanks around the name are dropped before it is sent, and the world finds the account
    // without regard to case: "  Tester " is found as "tester".
    ov::SetBoxText(m->txtNew, "  Tester ");
    ov::SetBoxText(m->txtNewPass, "secret");
    ov::NewAccountClick();
    ASSERT_TRUE(Until([this] { return Said(World::kAccountCreated); }));
    EXPECT_TRUE(ov::frmMainMenu()->isVisible());
    EXPECT_FALSE(m->isVisible());
    EXPECT_FALSE(ov::frmSendGetData()->isVisible());
    EXPECT_EQ(ov::CurrentMenuWait(), ov::MenuWait::None);
    ASSERT_NE(world.FindAccount("tester"), nullptr);
    EXPECT_TRUE(World::PasswordMatches(*world.FindAccount("tester"), "secret"));

    LogIn("Tester", "secret", true);
    for (int i = 0; i < 3; ++i) {
        EXPECT_EQ(Row(i), ov::kFreeSlot);
        EXPECT_TRUE(m->lblCharacterLevel[size_t(i)]->text().isEmpty());
    }
    EXPECT_FALSE(ov::frmSendGetData()->isVisible());
    EXPECT_EQ(ov::CurrentMenuWait(), ov::MenuWait::None);
    // The information message came first: the game name, the sizes and the classes.
    EXPECT_EQ(ov::GetSetting("GameName"), "Ostravale");
    // The limits come from the world's answer, so they are compared with its own numbers.
    EXPECT_EQ(ov::MAX_ITEMS, world.sizes.items);
    EXPECT_EQ(ov::MAX_CLASSES, 3);
    EXPECT_EQ(ov::Class[2].Name.Trimmed(), "Mage");

    // The account is remembered as typed; the password only enciphered.
    EXPECT_EQ(ov::GetSetting("Account"), "Tester");
    const std::string stored = ov::GetSetting("Password");
    EXPECT_EQ(stored.find("secret"), std::string::npos);
    // The whole file is searched, since the password could also have been written under another
    // key.
    EXPECT_EQ(app.Read("data.ini").find("secret"), std::string::npos);
    EXPECT_EQ(ov::Decrypt(ov::GetDriveSerial(), stored), "secret");
    EXPECT_EQ(ov::RememberedPassword(ov::GetDriveSerial(), stored), "secret");
}

TEST_F(MenuWorld, CreatesDeletesAfterTheConfirmationAndEntersTheGame)
{
    world.AddAccount("Mira", "pass123");
    LogIn("Mira", "pass123");
    ov::FrmMenu *m = ov::frmMenu();

    CreateInSlot(2, "Wren", 2, true);
    // Slot 2 is index 1. This refers to the character inside the account, so it must not be used
    // once the character is deleted further down.
    const ovpeer::WorldCharacter &wren = *world.FindAccount("Mira")->characters[1];
    EXPECT_EQ(wren.classIndex, 2);
    EXPECT_EQ(wren.sex, 1);
    EXPECT_EQ(ov::ToAnsi(m->lblCharacterClass[1]->text()), "Mage");
    EXPECT_EQ(ov::ToAnsi(m->lblCharacterLevel[1]->text()), "Level 1");
    // The figure comes from the Mage class chosen for Wren, sent back by the server with the list.
    EXPECT_EQ(ov::ToAnsi(m->lblCharacterMagiBG[1]->text()), "MAGI: 11");
    EXPECT_EQ(Row(0), ov::kFreeSlot);
    CreateInSlot(1, "Tam", 0, false);
    // Sex is 0 for the first gender button and 1 for the second, as Wren's record shows above.
    EXPECT_EQ(world.FindAccount("Mira")->characters[0]->sex, 0);

    // "No" keeps the character; "Yes" deletes the one in the selected slot.
    ov::SelectCharRow(2);
    app.answers = {ov::vbNo};
    ov::DeleteCharacter();
    EXPECT_EQ(LastPrompt(), "Are you sure you wish to delete this character?");
    // With "No" nothing may go out, so the packet count is checked, not only the row.
    EXPECT_EQ(Sent(ovpeer::code::DelChar), 0u);
    app.answers = {ov::vbYes};
    ov::DeleteCharacter();
    // The row turns free only when the server has sent the list again, so this waits for the
    // answer and not for the click.
    ASSERT_TRUE(Until([this, m] { return m->picChars->isVisible() && Row(1) == ov::kFreeSlot; }));
    EXPECT_FALSE(world.FindAccount("Mira")->characters[1].has_value());
    EXPECT_EQ(Row(0), "Tam");

    ov::SelectCharRow(1);
    ov::UseCharacter();
    ASSERT_TRUE(Until([] { return ov::InGame; }));
    EXPECT_TRUE(ov::frmOV()->isVisible());
    EXPECT_FALSE(ov::frmSendGetData()->isVisible());
    EXPECT_FALSE(m->isVisible());
    EXPECT_EQ(ov::MyIndex, 1);
    ASSERT_EQ(world.Playing().size(), 1u);
    // The world must have started the same slot that was selected, the one that holds Tam.
    EXPECT_EQ(world.Playing()[0]->slot, 1);
    EXPECT_EQ(ov::CurrentMenuWait(), ov::MenuWait::None);
}

TEST_F(MenuWorld, WrongPasswordShowsTheServersAlertOnTheTitleWindow)
{
    world.AddAccount("Mira", "pass123");
    OpenLogin("Mira", "wrong");
    ov::LoginClick();
    ASSERT_TRUE(Until([this] { return Said(World::kWrongPassword); }));
    EXPECT_TRUE(ov::frmMainMenu()->isVisible());
    EXPECT_FALSE(ov::frmMenu()->isVisible());
    EXPECT_FALSE(ov::frmSendGetData()->isVisible());
    EXPECT_EQ(ov::CurrentMenuWait(), ov::MenuWait::None);
    EXPECT_EQ(app.messages.back().title, "Ostravale");
    // Later ticks send nothing more.
    const size_t logins = Sent(ovpeer::code::Login);
    ov::tmrResend_Timer();
    peer.Wait(50);
    EXPECT_EQ(Sent(ovpeer::code::Login), logins);
}

// The remembered password changes only when the server accepts a login: a
// mistyped one, saved or not, never replaces or erases it.
TEST_F(MenuWorld, OnlyAnAcceptedLoginChangesTheRememberedPassword)
{
    world.AddAccount("Mira", "pass123");
    // Reads the setting and deciphers it each time, so the checks compare the real password and
    // not the stored text.
    const auto remembered = [] { return ov::RememberedPassword(ov::GetDriveSerial(), ov::GetSetting("Password")); };
    LogIn("Mira", "pass123", true);
    EXPECT_EQ(remembered(), "pass123");
    // Leaves the list of the accepted login so that the next one starts from the title again.
    ov::LeaveCharacterList();
    // Tried with the box ticked and unticked: ticked must not store "pass12", and unticked must
    // not erase "pass123" before the server has answered.
    for (bool save : {true, false}) {
        SCOPED_TRACE(save);
        app.messages.clear();
        OpenLogin("Mira", "pass12", save);
        ov::LoginClick();
        ASSERT_TRUE(Until([this] { return Said(World::kWrongPassword); }));
        EXPECT_EQ(remembered(), "pass123");
        EXPECT_EQ(ov::GetSetting("Account"), "Mira");
    }
    // Accepted without "Save Password": the remembered one is forgotten.
    LogIn("Mira", "pass123", false);
    // The setting is emptied, so no enciphered text is left behind either.
    EXPECT_EQ(ov::GetSetting("Password"), "");
}

TEST_F(MenuWorld, AccountTakenAndServerRulesComeBackAsAlerts)
{
    struct Case {
        std::string name, password, alert;
    };
    // No account is added here, so "demo" is one the world already has. The rule for names is
    // tried from both ends, with 500 letters and with two.
    const std::vector<Case> cases = {
        {"demo", "whatever", World::kAccountTaken},
        {std::string(500, 'a'), "secret", World::kBadAccountName},
        {"ab", "secret", World::kBadAccountName},
    };
    for (const Case &c : cases) {
        app.messages.clear();
        ov::FrmMenu *m = ov::frmMenu();
        m->picNewAccount->show();
        ov::SetBoxText(m->txtNew, c.name);
        ov::SetBoxText(m->txtNewPass, c.password);
        ov::NewAccountClick();
        // EXPECT lets the remaining names run after a failure. The length is printed because one
        // of the names has 500 letters.
        EXPECT_TRUE(Until([this, &c] { return Said(c.alert); })) << c.name.size() << " " << LastPrompt();
        EXPECT_TRUE(ov::frmMainMenu()->isVisible());
    }
    // A 500-character login name gets the server's answer too.
    app.messages.clear();
    OpenLogin(std::string(500, 'b'), "secret");
    ov::LoginClick();
    // At login the rules for new names play no part: a name that is too long is simply one the
    // server does not know.
    EXPECT_TRUE(Until([this] { return Said(World::kNoAccount); }));
}

TEST_F(MenuWorld, ChangePasswordAndDeleteAccountAnswerWithAlerts)
{
    world.AddAccount("Mira", "pass123");
    ov::FrmMenu *m = ov::frmMenu();
    ov::SetBoxText(m->txtName, "Mira");
    ov::SetBoxText(m->txtPass, "newpass");
    // This box takes the current password and txtPass the new one.
    ov::SetBoxText(m->txtAccountPass, "pass123");
    ov::ChangePasswordClick();
    ASSERT_TRUE(Until([this] { return Said(World::kPasswordChanged); }));
    EXPECT_TRUE(World::PasswordMatches(*world.FindAccount("Mira"), "newpass"));

    ov::SetBoxText(m->txtDeleteLogin, "Mira");
    // Deleting with the new password also proves that the change took effect on the server.
    ov::SetBoxText(m->txtDeletePassword, "newpass");
    ov::DeleteAccountClick();
    ASSERT_TRUE(Until([this] { return Said(World::kAccountDeleted); }));
    EXPECT_EQ(world.FindAccount("Mira"), nullptr);
}

TEST_F(MenuWorld, AlertWhileInTheGameLeavesTheGameWindowUp)
{
    world.AddAccount("Mira", "pass123");
    // Placed straight into the world's account, so the test needs no creation step before it
    // enters the game.
    ovpeer::WorldCharacter tam;
    tam.name = "Tam";
    world.FindAccount("Mira")->characters[0] = tam;
    LogIn("Mira", "pass123");
    ov::SelectCharRow(1);
    ov::UseCharacter();
    ASSERT_TRUE(Until([] { return ov::InGame; }));
    // The world sends this to a player who is already in the game. The same kind of message during
    // a login would bring back the title window, so the client has to look at InGame first.
    world.Playing().at(0)->Alert("The server restarts in five minutes.");
    ASSERT_TRUE(Until([this] { return Said("The server restarts in five minutes."); }));
    EXPECT_TRUE(ov::frmOV()->isVisible());
    EXPECT_FALSE(ov::frmMainMenu()->isVisible());
    EXPECT_FALSE(ov::frmMenu()->isVisible());
    EXPECT_TRUE(ov::InGame);
    EXPECT_TRUE(ov::IsConnected());
    // A second in-game message only shows the game window again.
    peer.Send(ovpeer::code::EnterGame);
    peer.Wait(50);
    EXPECT_TRUE(ov::frmOV()->isVisible());
}

// The class box leaves out names without letters, so a position in the box and a class index are
// not the same number. The request has to carry the class index.
TEST_F(MenuWorld, ClassListShowsTheSelectedClassAndCreatesWithItsIndex)
{
    // The checks below read the first number as HP, the fourth as STR and the seventh as MAGI.
    // "123" stands in the middle so that leaving it out shifts the entry after it.
    world.classes = {{"Warrior", 120, 20, 60, 9, 8, 5, 2, 1},
                     {"123", 1, 1, 1, 1, 1, 1, 1, 1},
                     {"Mage", 70, 120, 50, 3, 4, 6, 11, 5}};
    world.AddAccount("Mira", "pass123");
    LogIn("Mira", "pass123");
    ov::FrmMenu *m = ov::frmMenu();
    ov::SelectCharRow(3);
    ov::NewCharacter();
    ASSERT_TRUE(Until([m] { return m->picNewCharacter->isVisible(); }));
    ASSERT_EQ(m->cmbClass->count(), 2); // a name without letters is not listed
    EXPECT_EQ(m->cmbClass->itemText(1), "Mage");
    // The first entry, Warrior, is selected when the panel opens, and its values are shown without
    // a click.
    EXPECT_EQ(m->lblSTR->text(), " 9");
    m->cmbClass->setCurrentIndex(1);
    EXPECT_EQ(m->lblMAGI->text(), " 11");
    EXPECT_EQ(m->lblHP->text(), " 70");
    ov::SetBoxText(m->txtCharName, "Wren");
    ov::CreateCharacter();
    ASSERT_TRUE(Until([this] { return Row(2) == "Wren"; }));
    // Entry 1 of the box is Mage, whose class index is 2. Sending the entry number would have
    // created a "123".
    EXPECT_EQ(world.FindAccount("Mira")->characters[2]->classIndex, 2);
}

} // namespace
