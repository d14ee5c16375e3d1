// The account menu's panels without a server: the masked password boxes, the
// remembered password, the checks each panel makes before it sends anything,
// the server address, the default character and the credits.
#include "menu_fixture.h"

#include "admin/frm_player_stats.h"
#include "menus/frm_options.h"
#include "panels/frm_pm.h"
#include "core/player_accessors.h"
#include "core/tables.h"
#include "menus/menu_accounts.h"
#include "menus/menu_chars.h"
#include "menus/mod_aes.h"
#include "platform/msgbox.h"
#include "platform/win1252.h"

#include <QApplication>
#include <QKeyEvent>
#include <QLineEdit>
#include <QMouseEvent>

namespace {

// Adds key presses to the fixture. They go straight to the given widget and are handled before the
// call returns, so a test can check a box on the next line without focus or a visible window.
class MenuPanels : public menutest::MenuFixture {
protected:
    void Press(QWidget *target, int key, const QString &text, Qt::KeyboardModifiers mods = Qt::NoModifier)
    {
        QKeyEvent e(QEvent::KeyPress, key, mods, text);
        QApplication::sendEvent(target, &e);
    }
    void Type(QWidget *target, const QString &text)
    {
        // The key code stays 0 for typed characters, so a box has to take them from the event's
        // text.
        for (QChar c : text)
            Press(target, 0, QString(c));
    }
};

// Needs no window, because PasswordKey works on the string it is given: it edits that string in
// place and returns whether it took the key.
TEST(PasswordKey, FollowsTheTypingRule)
{
    struct Case {
        std::string before;
        int code;
        bool taken;
        std::string after;
    };
    // Code 8 drops the last character and is taken even when nothing is left to drop. Code 13 is
    // taken but adds nothing. Codes 30, 31 and 0xE9 are added as one byte each, while 9 and 29 are
    // turned down and leave the text as it was. So "ab" with 30 becomes three bytes, and with 29
    // stays two.
    const std::vector<Case> cases = {
        {"ab", 'c', true, "abc"},   {"ab", 8, true, "a"},      {"a", 8, true, ""},      {"", 8, true, ""},
        {"ab", 13, true, "ab"},     {"ab", 30, true, "ab\x1E"}, {"ab", 31, true, "ab\x1F"}, {"ab", 29, false, "ab"},
        {"ab", 9, false, "ab"},     {"ab", 0xE9, true, "ab\xE9"},
    };
    for (const Case &c : cases) {
        // PasswordKey changes its argument, so each case works on a copy.
        std::string pw = c.before;
        EXPECT_EQ(ov::PasswordKey(pw, c.code), c.taken) << c.code;
        EXPECT_EQ(pw, c.after) << c.code;
    }
}

// The real text lives in LoginPassword and the box holds one asterisk for each character. Every
// edit has to change both, or the length shown and the password sent drift apart.
TEST_F(MenuPanels, PasswordBoxShowsAsterisksAndKeepsThePasswordElsewhere)
{
    ov::FrmMenu *m = ov::frmMenu();
    ov::SetBoxText(m->txtPassword, "");
    Type(m->txtPassword, "hunter2");
    EXPECT_EQ(ov::LoginPassword, "hunter2");
    EXPECT_EQ(m->txtPassword->toPlainText(), "*******");
    // Backspace turns the seven characters of "hunter2" into the six of "hunter". The Return after
    // it must add neither a character nor an asterisk.
    Press(m->txtPassword, Qt::Key_Backspace, "\b");
    Press(m->txtPassword, Qt::Key_Return, "\r");
    EXPECT_EQ(ov::LoginPassword, "hunter");
    EXPECT_EQ(m->txtPassword->toPlainText(), "******");
    // Paste and delete cannot put other text into the box.
    Press(m->txtPassword, Qt::Key_V, "\x16", Qt::ControlModifier);
    Press(m->txtPassword, Qt::Key_Delete, "\x7F");
    EXPECT_EQ(m->txtPassword->toPlainText(), "******");
    EXPECT_EQ(ov::LoginPassword, "hunter");
    Press(m->txtPassword, Qt::Key_Backspace, "\b");
    Press(m->txtPassword, Qt::Key_Backspace, "\b");
    // Two presses above and four here remove exactly the six characters of "hunter".
    for (int i = 0; i < 4; ++i)
        Press(m->txtPassword, Qt::Key_Backspace, "\b");
    EXPECT_EQ(ov::LoginPassword, "");
    EXPECT_EQ(m->txtPassword->toPlainText(), "");

    // The account boxes mask theirs the same way; Enter never adds a line.
    ov::SetBoxText(m->txtNewPass, "");
    Type(m->txtNewPass, "abc");
    // BoxText gives the real text of a masked box, while toPlainText gives only the asterisks.
    // Code that needs the password has to use BoxText.
    EXPECT_EQ(ov::BoxText(m->txtNewPass), "abc");
    EXPECT_EQ(m->txtNewPass->toPlainText(), "***");
    ov::SetBoxText(m->txtNew, "Mira");
    // With the cursor at the end, a line break let through by mistake would follow the name and
    // make the comparison fail.
    m->txtNew->moveCursor(QTextCursor::End);
    Press(m->txtNew, Qt::Key_Return, "\r");
    EXPECT_EQ(ov::BoxText(m->txtNew), "Mira");
}

// Enter in the password box logs in as the Send button does: the fields are
// checked, and with both filled the login goes to the server.
TEST_F(MenuPanels, EnterInThePasswordBoxLogsIn)
{
    ov::FrmMenu *m = ov::frmMenu();
    ov::SetBoxText(m->txtLogin, "");
    // Filling this box through SetBoxText also sets LoginPassword, which the check after the key
    // press relies on.
    ov::SetBoxText(m->txtPassword, "pw");
    Press(m->txtPassword, Qt::Key_Return, "\r");
    EXPECT_EQ(LastPrompt(), "You must enter a valid username and password before you can login.");
    EXPECT_EQ(ov::LoginPassword, "pw") << "Enter is not typed";

    app.messages.clear();
    ov::SetBoxText(m->txtLogin, "Mira");
    // Key_Enter is the keypad's key and Key_Return above is the main one; both have to start the
    // login.
    Press(m->txtPassword, Qt::Key_Enter, "\r");
    EXPECT_TRUE(app.messages.empty());
    // The result is empty when no packet arrives in 30 seconds, so it is tested before its fields
    // are read.
    const std::optional<ovpeer::Packet> login = peer.WaitForPacket("\x03", 30000);
    ASSERT_TRUE(login) << "the login goes to the server";
    ASSERT_GE(login->fields.size(), 2u);
    EXPECT_EQ(login->fields[0], "Mira");
    EXPECT_EQ(login->fields[1], "pw");
    // No world is attached to answer here, so the account name is stored when the login is sent
    // and does not wait for the server to accept it.
    EXPECT_EQ(ov::GetSetting("Account"), "Mira");
}

TEST_F(MenuPanels, LoginChecksItsFieldsBeforeSendingAnything)
{
    ov::FrmMenu *m = ov::frmMenu();
    // A field of spaces counts as empty. The three pairs leave the name, the password and then
    // both blank, and each must give the same message.
    for (const auto &[name, password] : {std::pair<std::string, std::string>{"   ", "pw"}, {"Mira", "   "}, {"", ""}}) {
        // Emptied each round, so that LastPrompt cannot return the message of the pair before.
        app.messages.clear();
        ov::SetBoxText(m->txtLogin, name);
        ov::SetBoxText(m->txtPassword, password);
        ov::LoginClick();
        EXPECT_EQ(LastPrompt(), "You must enter a valid username and password before you can login.");
    }
    // The name is stored only after the checks pass, so a refused login leaves the setting empty.
    EXPECT_EQ(ov::GetSetting("Account"), "");
    // A connection needs events to reach the peer. Without this short wait the count would be 0
    // even if the client had started to connect.
    peer.Wait(20);
    EXPECT_EQ(peer.ClientCount(), 0);
}

// The stored text is tied to the drive serial used as its key. Each mismatch must give an empty
// password, not garbled text that would end up in the login box.
TEST_F(MenuPanels, RememberedPasswordComesBackOnlyWhereItWasSaved)
{
    const std::string key = ov::GetDriveSerial();
    const std::string stored = ov::Encrypt(key, "s3cret!");
    EXPECT_EQ(ov::RememberedPassword(key, stored), "s3cret!");
    // The serial with one more digit plays the part of another machine.
    EXPECT_EQ(ov::RememberedPassword(key + "7", stored), "");
    EXPECT_EQ(ov::RememberedPassword(key, ""), "");
    // The stored text is longer than 62 characters, so this is a value cut short, as a damaged
    // settings file might hold.
    EXPECT_EQ(ov::RememberedPassword(key, stored.substr(0, 62)), "");
}

// The three account panels refuse in different ways: a blank field gives a message in two of them
// and silence in the delete panel, and a name with a forbidden character is also wiped from its
// box.
TEST_F(MenuPanels, AccountPanelsCheckTheirFieldsAndCancelKeepsTheText)
{
    ov::FrmMenu *m = ov::frmMenu();
    const std::string need = "You must enter a valid username and password before you can create a new account.";
    ov::SetBoxText(m->txtNew, "   ");
    ov::SetBoxText(m->txtNewPass, "pw");
    ov::NewAccountClick();
    EXPECT_EQ(LastPrompt(), need);
    // The name check covers control characters such as 0x01 as well as high ones, though its
    // message speaks only of the latter.
    ov::SetBoxText(m->txtNew, "Mira\x01");
    ov::NewAccountClick();
    EXPECT_EQ(LastPrompt(), "You cannot use high ascii chars in your name, please reenter.");
    EXPECT_EQ(ov::BoxText(m->txtNew), "");

    ov::SetBoxText(m->txtName, "Mira");
    ov::SetBoxText(m->txtPass, " ");
    ov::SetBoxText(m->txtAccountPass, "old");
    ov::ChangePasswordClick();
    // Changing a password shares its wording with creating an account.
    EXPECT_EQ(LastPrompt(), need);

    app.messages.clear();
    ov::SetBoxText(m->txtDeleteLogin, "Mira");
    ov::SetBoxText(m->txtDeletePassword, "");
    ov::DeleteAccountClick();
    // The list was emptied before the click, so this shows that an empty password stops the
    // deletion without a message.
    EXPECT_TRUE(app.messages.empty());

    m->picChangePass->show();
    m->show();
    ov::frmMainMenu()->hide();
    ov::CancelPanel(m->picChangePass);
    EXPECT_FALSE(m->isVisible());
    // The panel's parent window is hidden by now, so isVisible would be false in any case.
    // isVisibleTo tells whether the panel itself was hidden, which matters when the window opens
    // again for another panel.
    EXPECT_FALSE(m->picChangePass->isVisibleTo(m));
    EXPECT_TRUE(ov::frmMainMenu()->isVisible());
    EXPECT_EQ(ov::BoxText(m->txtName), "Mira");
    peer.Wait(20);
    EXPECT_EQ(peer.ClientCount(), 0);
}

// The menu window has no border; a window manager asking it to close still
// never leaves the program without a visible window.
TEST_F(MenuPanels, ClosingTheMenuWindowReturnsToAVisibleWindow)
{
    ov::FrmMenu *m = ov::frmMenu();
    EXPECT_TRUE(m->windowFlags() & Qt::FramelessWindowHint);
    EXPECT_FALSE(m->windowTitle().isEmpty());

    m->picLogin->show();
    m->show();
    ov::frmMainMenu()->hide();
    // close sends the same close event that a window manager's request would.
    m->close();
    EXPECT_FALSE(m->isVisible());
    EXPECT_FALSE(m->picLogin->isVisibleTo(m));
    EXPECT_TRUE(ov::frmMainMenu()->isVisible());

    // In the game, training closes back to the game window alone.
    ov::frmMainMenu()->hide();
    ov::InGame = true;
    m->picTraining->show();
    m->show();
    m->close();
    // InGame is a global, and other code shows different windows depending on it, so it is put
    // back at once.
    ov::InGame = false;
    EXPECT_FALSE(m->isVisible());
    EXPECT_FALSE(ov::frmMainMenu()->isVisible());
}

// Tab goes on to the next box of a panel and never types a tab; in every
// form, no editable box takes a tab as text.
TEST_F(MenuPanels, TabMovesToTheNextBoxAndIsNeverTyped)
{
    ov::FrmMenu *m = ov::frmMenu();
    // Sends Tab to one widget directly, so each box can be tried whether or not its form is shown.
    const auto tab = [](QWidget *target) {
        QKeyEvent press(QEvent::KeyPress, Qt::Key_Tab, Qt::NoModifier, "\t");
        QApplication::sendEvent(target, &press);
    };
    struct Step {
        QWidget *panel;
        QTextEdit *from, *to;
    };
    // The change-password panel has three boxes and therefore takes two steps: name to new
    // password, then new password to current password.
    const Step steps[] = {
        {m->picLogin, m->txtLogin, m->txtPassword},        {m->picNewAccount, m->txtNew, m->txtNewPass},
        {m->picChangePass, m->txtName, m->txtPass},        {m->picChangePass, m->txtPass, m->txtAccountPass},
        {m->picDeleteAccount, m->txtDeleteLogin, m->txtDeletePassword}, {m->picChangeIP, m->txtIP, m->txtPort},
    };
    // Known text in both login boxes, so that a stray character or a lost password shows up in the
    // checks below.
    ov::SetBoxText(m->txtLogin, "Mira");
    ov::SetBoxText(m->txtPassword, "pw");
    m->show();
    // Qt gives keyboard focus only within the active window; without this setFocus would have no
    // visible effect.
    m->activateWindow();
    for (const Step &s : steps) {
        SCOPED_TRACE(s.from->objectName().toStdString());
        // A hidden box cannot take focus, so its panel is shown first.
        s.panel->show();
        s.from->setFocus();
        QApplication::processEvents();
        // Stops here if the focus did not arrive, since the move checked next would then prove
        // nothing.
        ASSERT_EQ(QApplication::focusWidget(), s.from);
        const QString before = s.from->toPlainText();
        tab(s.from);
        QApplication::processEvents();
        EXPECT_EQ(QApplication::focusWidget(), s.to);
        EXPECT_EQ(s.from->toPlainText(), before);
        s.panel->hide();
    }
    // The first step moves the focus into the password box, and arriving there must not alter the
    // password.
    EXPECT_EQ(ov::LoginPassword, "pw");
    m->hide();

    for (QWidget *form : std::vector<QWidget *>{m, ov::frmOV(), ov::frmPM(), ov::frmPlayerStats(), ov::frmOptions()}) {
        for (QTextEdit *box : form->findChildren<QTextEdit *>()) {
            if (box->isReadOnly())
                continue;
            const QString before = box->toPlainText();
            tab(box);
            // Tabs are counted before and after, so a box whose own text already holds one does
            // not fail.
            EXPECT_EQ(box->toPlainText().count('\t'), before.count('\t')) << box->objectName().toStdString();
        }
        for (QLineEdit *box : form->findChildren<QLineEdit *>()) {
            const QString before = box->text();
            tab(box);
            EXPECT_EQ(box->text(), before) << box->objectName().toStdString();
        }
    }
}

// ServerAddressProblem returns the message to show, and an empty string means the address is good.
// ChangeServerClick must store nothing until both fields pass.
TEST_F(MenuPanels, ServerAddressIsCheckedThenStored)
{
    struct Case {
        const char *host, *port;
        bool ok;
    };
    // The port limits are tried from both sides: 1 and 65535 pass, 0 and 65536 fail. Text such as
    // "80.5" is refused as a whole and not read as 80.
    for (const Case &c : {Case{"127.0.0.1", "7234", true}, Case{"game.example.org", "1", true},
                          Case{"host", "65535", true}, Case{"", "7234", false}, Case{"   ", "7234", false},
                          Case{"host", "0", false}, Case{"host", "65536", false}, Case{"host", "abc", false},
                          Case{"host", "", false}, Case{"host", "80.5", false}, Case{"host", "-1", false}})
        EXPECT_EQ(ov::ServerAddressProblem(c.host, c.port).empty(), c.ok) << c.host << ":" << c.port;

    ov::FrmMenu *m = ov::frmMenu();
    ov::SetBoxText(m->txtIP, "");
    ov::SetBoxText(m->txtPort, "7234");
    ov::ChangeServerClick();
    EXPECT_EQ(LastPrompt(), "Please enter the server's address.");
    ov::SetBoxText(m->txtIP, "localhost");
    ov::SetBoxText(m->txtPort, "99999");
    ov::ChangeServerClick();
    EXPECT_EQ(LastPrompt(), "The port must be a whole number from 1 to 65535.");
    // Still the address the fixture set, so neither refused attempt stored its host.
    EXPECT_EQ(ov::GetSetting("IP"), "127.0.0.1");

    // A good address is stored, the connection closes and the next one goes there.
    ASSERT_TRUE(ov::ConnectToServer());
    // The peer has to see the client first; otherwise the later check that the connection closed
    // might pass without one ever being up.
    ASSERT_TRUE(peer.WaitForClient());
    ov::SetBoxText(m->txtIP, "localhost");
    ov::SetBoxText(m->txtPort, "4321");
    m->picChangeIP->show();
    m->show();
    ov::ChangeServerClick();
    EXPECT_EQ(ov::GetSetting("IP"), "localhost");
    EXPECT_EQ(ov::GetSetting("Port"), "4321");
    EXPECT_FALSE(ov::IsConnected());
    EXPECT_FALSE(m->isVisible());
    EXPECT_TRUE(ov::frmMainMenu()->isVisible());
}

TEST_F(MenuPanels, DoubleClickMakesTheDefaultCharacter)
{
    ov::MakeDefaultCharacter(2);
    EXPECT_EQ(ov::CharSlot, 2);
    EXPECT_EQ(ov::GetSetting("DefaultCharacter"), "2");
    ASSERT_FALSE(app.messages.empty());
    EXPECT_EQ(app.messages.back().prompt, "Default Character set to 2");
    EXPECT_EQ(app.messages.back().title, "OV Client");
    // Choosing slot 2 also moves the highlight, to 1200 twips below CharSelectTop.
    EXPECT_EQ(ov::GetTop(ov::frmMenu()->shpCharSelect, ov::Scale::Twips), ov::CharSelectTop + 1200);
}

TEST_F(MenuPanels, ClassesAreFoundByTheirTrimmedName)
{
    ov::MAX_CLASSES = 3;
    // Both bounds belong to the table, so 0 to 3 gives four entries and matches the loop below.
    ASSERT_TRUE(ov::Class.Recreate(0, 3));
    // "Mage" stands at index 1 with spaces around it and at index 2 without. The search trims both
    // sides and takes the first match, so the answer is 1.
    const char *names[] = {"Warrior", "  Mage ", "Mage", "123"};
    for (int k = 0; k <= 3; ++k) {
        ov::Class[k].Name = names[k];
        // Gives -5, 5, 15 and 25, so one value is negative and the sign can be tested.
        ov::Class[k].STR = 10 * k - 5;
    }
    EXPECT_EQ(ov::FindClassIndex("Mage"), 1);
    EXPECT_EQ(ov::FindClassIndex(" Mage  "), 1);
    // An unknown name gives 0, which is also the index of the first class; the result alone does
    // not tell the two apart.
    EXPECT_EQ(ov::FindClassIndex("Rogue"), 0);
    ov::ShowClassValues(0);
    EXPECT_EQ(ov::frmMenu()->lblSTR->text(), "-5");
    ov::ShowClassValues(2);
    // Index 2 gives 10 * 2 - 5 = 15. A positive number is shown with a blank where the minus sign
    // would be.
    EXPECT_EQ(ov::frmMenu()->lblSTR->text(), " 15");
}

TEST_F(MenuPanels, CharacterNameIsCheckedBeforeTheRequest)
{
    ov::FrmMenu *m = ov::frmMenu();
    ov::SetBoxText(m->txtCharName, "   ");
    ov::CreateCharacter();
    EXPECT_EQ(LastPrompt(), "Your character name can not be blank.");
    ov::SetBoxText(m->txtCharName, "Ren\xE9");
    ov::CreateCharacter();
    EXPECT_EQ(LastPrompt(), "You cannot use high ascii chars in your name, please reenter.");
    // The refused name is wiped, so the player starts again with an empty box.
    EXPECT_EQ(ov::BoxText(m->txtCharName), "");
    peer.Wait(20);
    EXPECT_EQ(peer.ClientCount(), 0);
}

TEST_F(MenuPanels, CreditsPanelShowsThreeBoxesOnF1)
{
    QWidget *panel = ov::frmMenu()->picCredits;
    // The panel acts on key release, so a press would not do here. F2 shows that other keys leave
    // it quiet.
    QKeyEvent f2(QEvent::KeyRelease, Qt::Key_F2, Qt::NoModifier);
    QApplication::sendEvent(panel, &f2);
    EXPECT_TRUE(app.messages.empty());
    QKeyEvent f1(QEvent::KeyRelease, Qt::Key_F1, Qt::NoModifier);
    QApplication::sendEvent(panel, &f1);
    ASSERT_EQ(app.messages.size(), 3u);
    for (int i = 0; i < 3; ++i) {
        // rfind from position 0 returns 0 only when the prompt starts with this text, so the boxes
        // must come in the order 1/3, 2/3, 3/3.
        EXPECT_EQ(app.messages[size_t(i)].prompt.rfind("Extended Credits (" + std::to_string(i + 1) + "/3)", 0), 0u);
        EXPECT_EQ(app.messages[size_t(i)].title,
                  "OV 1.0.3 (11/4/2009 @ 9:15PM) (Build Date: 11/27/2009 @ 11:30AM)");
    }
    EXPECT_NE(app.messages[0].prompt.find("OV Client team"), std::string::npos);
}

} // namespace

namespace {

// While SkinDebug is "1", releasing the right button on a control writes its place to skin.ini and
// does not run its action.
TEST_F(MenuPanels, GuiEditReleaseStoresThePlaceInsteadOfActing)
{
    ov::FrmMenu *m = ov::frmMenu();
    const auto release = [](QWidget *target, Qt::MouseButton button) {
        const QPointF at(2, 2);
        QMouseEvent e(QEvent::MouseButtonRelease, at, target->mapToGlobal(at), button, Qt::NoButton, Qt::NoModifier);
        QApplication::sendEvent(target, &e);
    };
    const std::string ini = app.File("GUI/Default/skin.ini");
    // Both the title and the menu sections have a LoginTop key. The title's value is kept to prove
    // that saving the menu's one leaves it alone.
    const std::string titleLoginTop = ov::GetVar(ini, "MainMenu", "LoginTop");
    // With no name, a working Send button answers with a message at once, which makes its action
    // visible without a connection.
    ov::SetBoxText(m->txtLogin, "");
    // Outside GUI-edit mode the right button works the button like the left.
    release(m->imgConnect, Qt::RightButton);
    EXPECT_EQ(LastPrompt(), "You must enter a valid username and password before you can login.");

    ov::SkinDebug = "1";
    ov::SetTop(m->imgConnect, 3105, ov::Scale::Twips);
    ov::SetTop(m->txtLogin, 1500, ov::Scale::Twips);
    app.messages.clear();
    release(m->imgConnect, Qt::RightButton);
    // A text edit receives its mouse events on its viewport, so the release goes there.
    release(m->txtLogin->viewport(), Qt::RightButton);
    EXPECT_TRUE(app.messages.empty());
    EXPECT_EQ(ov::GetVar(ini, "Menu", "SendTop"), "3105");
    // The test sets no width, so the expected value is read from the button and cut to a whole
    // number as the stored one is.
    EXPECT_EQ(ov::GetVar(ini, "Menu", "SendWidth"), std::to_string(int(ov::GetWidth(m->imgConnect, ov::Scale::Twips))));
    EXPECT_EQ(ov::GetVar(ini, "Menu", "LoginTop"), "1500");
    EXPECT_EQ(ov::GetVar(ini, "MainMenu", "LoginTop"), titleLoginTop); // the title's own key is another
    // A left-button release still works the button in GUI-edit mode.
    release(m->imgConnect, Qt::LeftButton);
    EXPECT_FALSE(app.messages.empty());
    // A global that would leave later tests in GUI-edit mode.
    ov::SkinDebug = "0";
}

} // namespace

TEST(SocketStateText, NamesTheStatesOfTheServerDownMessage)
{
    // States 1 and 5 have no text of their own and give an empty string. State 7 is not covered by
    // this table.
    const std::vector<std::pair<int, std::string>> cases = {
        {0, "Socket Closed"},  {1, ""}, {2, "Socket Listening.."}, {3, "Socket Connection Pending"},
        {4, "Socket Resolving Host"}, {5, ""}, {6, "Socket Connecting"}, {8, "Socket Closing"},
        {9, "Socket Error"},
    };
    for (const auto &[state, text] : cases)
        EXPECT_EQ(ov::SocketStateText(state), text) << state;
}
