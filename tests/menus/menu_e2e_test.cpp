// The real client against the peer program's local world (testpeer --world),
// worked by a driving script: the server address, a new account, a wrong
// password, the login, the three character rows, creating and deleting a
// character, entering the game; then a second start with the remembered
// account and password.
#include "support/client_run.h"

#include "core/player_accessors.h"
#include "menus/mod_aes.h"

#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QFile>
#include <QProcess>
#include <QTcpServer>
#include <QTemporaryDir>
#include <QThread>

#include <algorithm>
#include <string>

namespace {

// The peer program with its world, on a free port of 127.0.0.1, keeping its
// accounts in a folder of the test's own.
class WorldPeer {
public:
    // Starts the program with port 0, so the system picks a free one, then polls the log until the
    // chosen port is announced. The constructor blocks for up to 60 seconds; if no announcement
    // comes, Port() stays 0, and the test has to check that before going on.
    WorldPeer()
    {
        log_ = dir_.path() + "/peer.log";
        process_.setStandardOutputFile(log_);
        process_.setStandardErrorFile(dir_.path() + "/peer.err");
        process_.start(QStringLiteral(OV_TESTPEER_EXE),
                       {"--port", "0", "--world", "--accounts", dir_.path() + "/accounts.txt"});
        QElapsedTimer clock;
        clock.start();
        while (port_ == 0 && clock.elapsed() < 60000) {
            // The log is opened afresh on each pass, as the other process is still writing to it.
            QFile f(log_);
            if (f.open(QIODevice::ReadOnly)) {
                const QByteArray text = f.readAll();
                const qsizetype at = text.indexOf("listening on 127.0.0.1:");
                if (at >= 0) {
                    const QByteArray rest = text.mid(at + 23);
                    port_ = rest.left(rest.indexOf('\n')).trimmed().toInt();
                }
            }
            QThread::msleep(20);
        }
    }
    ~WorldPeer()
    {
        // The wait lets the process end and release its log and account files before the temporary
        // folder is deleted.
        process_.kill();
        process_.waitForFinished(5000);
    }
    int Port() const { return port_; }
    // Reads the whole file anew on each call, so it shows what the peer has written up to that
    // moment. A log that can't be opened gives an empty string.
    std::string Log() const
    {
        QFile f(log_);
        return f.open(QIODevice::ReadOnly) ? f.readAll().toStdString() : std::string();
    }

private:
    // Declared before process_ on purpose or not, the order counts: members are destroyed in
    // reverse, so the folder outlives the process that writes into it.
    QTemporaryDir dir_;
    QString log_;
    QProcess process_;
    int port_ = 0;
};

// Matches a whole entry, not a part of one. Messages are held as "title|text", so callers must
// give both.
bool Has(const std::vector<std::string> &v, const std::string &s)
{
    return std::find(v.begin(), v.end(), s) != v.end();
}

// Stores the script in the client's folder and returns the environment that points the client to
// it. The file name is fixed, so a folder serves one script at a time; call this just before the
// run it is meant for.
std::map<std::string, std::string> Drive(const ovtest::ClientFolder &f, const std::string &script)
{
    f.Write("drive.txt", script);
    return {{"OV_TEST_DRIVE", f.File("drive.txt")}};
}

TEST(MenuE2E, WalksFromTheTitleWindowIntoTheGameAndRemembersTheLogin)
{
    // The peer must be up before the script is built, since its port is typed into the address
    // panel by the script.
    WorldPeer peer;
    ASSERT_NE(peer.Port(), 0);
    ovtest::ClientFolder f;

    // The login panel keeps its text after the refused login, hence five Backspaces for the five
    // letters of "wrong". Likewise the name box still holds "Wren" when the second character is
    // made, so it is cleared before "Tam" is typed. Wren goes into the second row and Tam into the
    // first, then the second row is deleted, which shows that the deletion hits the chosen row and
    // leaves the other alone.
    const std::string walk = "wait frmMainMenu\n"
                             "click frmMainMenu imgChangeIP\n"
                             "wait frmMenu picChangeIP\n"
                             "clear frmMenu txtPort\n"
                             "type frmMenu txtPort " + std::to_string(peer.Port()) + "\n"
                             "click frmMenu imgChangeTcp\n"
                             "wait frmMainMenu\n"
                             "click frmMainMenu imgNewAccount\n"
                             "wait frmMenu picNewAccount\n"
                             "type frmMenu txtNew Tester\n"
                             "type frmMenu txtNewPass secret\n"
                             "click frmMenu imgNew\n"
                             "wait frmMainMenu\n"
                             "click frmMainMenu imgLogin\n"
                             "wait frmMenu picLogin\n"
                             "type frmMenu txtLogin Tester\n"
                             "type frmMenu txtPassword wrong\n"
                             "click frmMenu imgConnect\n"
                             "wait frmMainMenu\n"
                             "click frmMainMenu imgLogin\n"
                             "wait frmMenu picLogin\n"
                             "key frmMenu txtPassword Backspace\n"
                             "key frmMenu txtPassword Backspace\n"
                             "key frmMenu txtPassword Backspace\n"
                             "key frmMenu txtPassword Backspace\n"
                             "key frmMenu txtPassword Backspace\n"
                             "type frmMenu txtPassword secret\n"
                             "check frmMenu chkSavePass 1\n"
                             "click frmMenu imgConnect\n"
                             "wait frmMenu picChars\n"
                             "value frmMenu lblCharName[0]\n"
                             "value frmMenu lblCharName[1]\n"
                             "value frmMenu lblCharName[2]\n"
                             "click frmMenu imgChar2\n"
                             "click frmMenu imgNewChar\n"
                             "wait frmMenu picNewCharacter\n"
                             "type frmMenu txtCharName Wren\n"
                             "click frmMenu imgAddChar\n"
                             "wait frmMenu picChars\n"
                             "click frmMenu imgChar1\n"
                             "click frmMenu imgNewChar\n"
                             "wait frmMenu picNewCharacter\n"
                             "clear frmMenu txtCharName\n"
                             "type frmMenu txtCharName Tam\n"
                             "click frmMenu imgAddChar\n"
                             "wait frmMenu picChars\n"
                             "value frmMenu lblCharacterClass[0]\n"
                             "click frmMenu imgChar2\n"
                             "click frmMenu imgDelChar\n"
                             "wait frmMenu picChars\n"
                             "value frmMenu lblCharName[0]\n"
                             "value frmMenu lblCharName[1]\n"
                             "click frmMenu imgChar1\n"
                             "click frmMenu imgUseChar\n"
                             "wait frmOV\n"
                             "report\n"
                             "quit\n";
    const ovtest::ClientReport r = f.Run(Drive(f, walk), 180000);
    ASSERT_TRUE(r.finished);
    // The streamed text is evaluated only when the check fails, so front() is not called on an
    // empty list.
    EXPECT_TRUE(r.failures.empty()) << r.failures.front() << "\npeer log:\n" << peer.Log();
    EXPECT_TRUE(Has(r.messages, "Ostravale|Your account has been created. You can log in now."));
    EXPECT_TRUE(Has(r.messages, "Ostravale|Wrong password."));
    EXPECT_TRUE(Has(r.messages, "Ostravale|Are you sure you wish to delete this character?"));
    // The script reads this label more than once, first while the row is still free. The report
    // holds the later reading, taken after Wren was deleted.
    EXPECT_EQ(r.values.at("frmMenu/lblCharName[0]"), "Tam");
    EXPECT_EQ(r.values.at("frmMenu/lblCharacterClass[0]"), "Warrior");
    // Wren's row, free again after the deletion.
    EXPECT_EQ(r.values.at("frmMenu/lblCharName[1]"), "Free Character Slot");
    EXPECT_EQ(r.values.at("frmMenu/lblCharName[2]"), "Free Character Slot");
    EXPECT_TRUE(r.HasWindow("frmOV"));
    EXPECT_FALSE(r.HasWindow("frmMainMenu"));
    // The world saw the character chosen, and its log holds no password.
    EXPECT_NE(peer.Log().find("client 1: Tester plays Tam (player 1)"), std::string::npos) << peer.Log();
    EXPECT_EQ(peer.Log().find("secret"), std::string::npos) << peer.Log();
    const std::string data = f.Read("data.ini");
    EXPECT_NE(data.find("Account=Tester"), std::string::npos);
    EXPECT_NE(data.find("Port=" + std::to_string(peer.Port())), std::string::npos);
    // The password was saved because the box was ticked, but its plain text must not appear in the
    // settings file.
    EXPECT_EQ(data.find("secret"), std::string::npos);

    // Runs in the same folder against the same peer, and types no address, account or password.
    // Reaching the character rows therefore proves that all three came back from data.ini, and
    // that the stored password was decrypted to the right text.
    const std::string again = "wait frmMainMenu\n"
                              "click frmMainMenu imgLogin\n"
                              "wait frmMenu picLogin\n"
                              "value frmMenu txtLogin\n"
                              "value frmMenu txtPassword\n"
                              "value frmMenu chkSavePass\n"
                              "click frmMenu imgConnect\n"
                              "wait frmMenu picChars\n"
                              "value frmMenu lblCharName[0]\n"
                              "quit\n";
    const ovtest::ClientReport second = f.Run(Drive(f, again), 120000);
    ASSERT_TRUE(second.finished);
    EXPECT_TRUE(second.failures.empty()) << second.failures.front();
    EXPECT_EQ(second.values.at("frmMenu/txtLogin"), "Tester");
    // The box gives its masked text, one star for each of the six letters of "secret", so this
    // checks the length only; the login that follows checks the content.
    EXPECT_EQ(second.values.at("frmMenu/txtPassword"), "******");
    EXPECT_EQ(second.values.at("frmMenu/chkSavePass"), "1");
    EXPECT_EQ(second.values.at("frmMenu/lblCharName[0]"), "Tam");
}

// A skin that stops loading before the login panel still leaves the remembered
// account and password in it, with "Save Password" ticked: the next login can
// not erase the remembered password by accident.
TEST(MenuE2E, ABrokenSkinStillFillsTheRememberedLogin)
{
    // No peer is started, because the script only reads the login panel and never connects.
    ovtest::ClientFolder f;
    f.Remove("GUI/Awake/Training.png"); // fails after the title window is laid out
    // Encrypted under this machine's drive serial, the same key the client needs to read it back,
    // so the value can't be a fixed string in the test.
    f.Write("data.ini", "[SETTINGS]\r\nGUIFolder=Awake\r\nAccount=Mira\r\nPassword=" +
                            ov::Encrypt(ov::GetDriveSerial(), "pass123") + "\r\n");
    const std::string look = "wait frmMainMenu\n"
                             "value frmMenu txtLogin\n"
                             "value frmMenu txtPassword\n"
                             "value frmMenu chkSavePass\n"
                             "quit\n";
    const ovtest::ClientReport r = f.Run(Drive(f, look), 120000);
    ASSERT_TRUE(r.finished);
    EXPECT_TRUE(r.failures.empty()) << r.failures.front();
    EXPECT_TRUE(Has(r.messages, "Ostravale|Skin Error (1235)"));
    EXPECT_EQ(r.values.at("frmMenu/txtLogin"), "Mira");
    // Seven stars for the seven characters of "pass123". Had the stored text been filled in
    // undecrypted, there would be 64, the hex digits of one 32-byte block.
    EXPECT_EQ(r.values.at("frmMenu/txtPassword"), "*******");
    EXPECT_EQ(r.values.at("frmMenu/chkSavePass"), "1");
}

// Closing the title window or the "Sending Data" window from outside ends the
// program through its one way out; closing the menu window steps back to the
// title window. (Were a close to leave the program running, the script would
// run out and report a failure.)
TEST(MenuE2E, EveryCloseEndsTheProgramOrLeavesAWindow)
{
    // Listening is enough for the system to complete the client's connection, and nothing here
    // ever reads from it, so the client stays in its waiting window long enough to be closed
    // there. It must live until the second run has ended.
    QTcpServer silent; // accepts the login and never answers it
    ASSERT_TRUE(silent.listen(QHostAddress::LocalHost, 0));
    ovtest::ClientFolder f;
    f.Write("data.ini", "[SETTINGS]\r\nGUIFolder=Default\r\nIP=127.0.0.1\r\nPort=" +
                            std::to_string(silent.serverPort()) + "\r\n");
    // The report is taken after the menu window closes and before the title window does, so it
    // records what the first close left open. The long sleep is reached only if the last close
    // fails to end the program.
    const std::string titleAndMenu = "wait frmMainMenu\n"
                                     "click frmMainMenu imgLogin\n"
                                     "wait frmMenu picLogin\n"
                                     "close frmMenu\n"
                                     "wait frmMainMenu\n"
                                     "report\n"
                                     "close frmMainMenu\n"
                                     "sleep 60000\n";
    const ovtest::ClientReport first = f.Run(Drive(f, titleAndMenu), 120000);
    ASSERT_TRUE(first.finished);
    EXPECT_TRUE(first.failures.empty()) << first.failures.front();
    // A crash would end the program too; the exit code tells a regular end from that.
    EXPECT_EQ(first.exitCode, 0);
    EXPECT_EQ(first.windows, std::vector<std::string>{"frmMainMenu"});

    // Closes the waiting window while the login is still unanswered, the state in which the
    // program has no title or menu window to step back to.
    const std::string sending = "wait frmMainMenu\n"
                                "click frmMainMenu imgLogin\n"
                                "wait frmMenu picLogin\n"
                                "type frmMenu txtLogin Mira\n"
                                "type frmMenu txtPassword pass123\n"
                                "click frmMenu imgConnect\n"
                                "wait frmSendGetData\n"
                                "close frmSendGetData\n"
                                "sleep 60000\n";
    const ovtest::ClientReport second = f.Run(Drive(f, sending), 120000);
    ASSERT_TRUE(second.finished);
    EXPECT_TRUE(second.failures.empty()) << second.failures.front();
    EXPECT_EQ(second.exitCode, 0);
}

// Enter closes a message box and does nothing else: F7's box over the title
// window, closed with Enter, does not open the login panel, whose key is the
// title window's Enter when it comes up. An Enter of the window's own still does.
TEST(MenuE2E, EnterOnAMessageBoxDoesNotReachTheWindowBelow)
{
    ovtest::ClientFolder f;
    // F7 is posted, not sent, so the script can go on while the box it opens is waiting. The box
    // closes on the press of Return, and the release then arrives at the title window, as it does
    // with a real key. The report is taken right there; only afterwards does a full press and
    // release open the login panel.
    const std::string script = "wait frmMainMenu\n"
                               "release frmMainMenu F7 posted\n"
                               "until box\n"
                               "press MsgBox Return\n"
                               "release frmMainMenu Return\n"
                               "report\n"
                               "press frmMainMenu Return\n"
                               "release frmMainMenu Return\n"
                               "wait frmMenu picLogin\n"
                               "quit\n";
    std::map<std::string, std::string> env = Drive(f, script);
    // The box has to be really on screen here, because the script presses Return on it. The other
    // scripts have no step that closes a box.
    env["OV_TEST_BOXES"] = "shown";
    const ovtest::ClientReport r = f.Run(env, 120000);
    ASSERT_TRUE(r.finished);
    EXPECT_TRUE(r.failures.empty()) << r.failures.front();
    EXPECT_TRUE(Has(r.messages, "OV Client|Debug mode enabled. Restart for the changes to take effect."))
        << ::testing::PrintToString(r.messages);
    // Judges the windows as they were at the report, before the script's own Enter opened frmMenu,
    // so the panel awaited at the end does not upset it.
    EXPECT_FALSE(r.HasWindow("frmMenu")) << ::testing::PrintToString(r.windows);
}

} // namespace
