// The real client started in a fresh program folder: first-start settings,
// working folders, the graphics check, skin recovery, the title window's
// layout, the update check and the way out of a failed start-up.
#include "support/client_run.h"

#include "core/settings.h"
#include "platform/ini_file.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QTcpServer>
#include <QTcpSocket>
#include <QThread>

#include <utility>

namespace {

using ovtest::ClientFolder;
using ovtest::ClientReport;

// The [SETTINGS] keys of data.ini in the order they stand in the file.
std::vector<std::pair<std::string, std::string>> SettingsInOrder(const std::string &bytes)
{
    // Cuts the text at each line feed, drops a carriage return before it and keeps the lines with
    // an equals sign: "Build=2\r\n" gives the pair Build and 2. A section header has no equals
    // sign and falls out. Sections are not told apart, so this suits a file with one section.
    std::vector<std::pair<std::string, std::string>> out;
    size_t start = 0;
    while (start < bytes.size()) {
        size_t end = bytes.find('\n', start);
        // A last line without a line feed runs to the end of the text; start then passes the size
        // and the loop ends.
        if (end == std::string::npos)
            end = bytes.size();
        std::string line = bytes.substr(start, end - start);
        start = end + 1;
        if (!line.empty() && line.back() == '\r')
            line.pop_back();
        // The first equals sign divides the line, so a value may hold more of them.
        const size_t eq = line.find('=');
        if (eq != std::string::npos)
            out.push_back({line.substr(0, eq), line.substr(eq + 1)});
    }
    return out;
}

// A missing key and an empty value both give an empty string; a test that must tell them apart
// cannot use this.
std::string IniValue(const std::string &bytes, const std::string &section, const std::string &key)
{
    auto v = ov::IniText(bytes).Get(section, key);
    return v ? *v : std::string();
}

// The name is compared without regard to case, because the client may spell a folder differently
// from the test and the disk may tell the spellings apart.
bool HasFolderAnyCase(const ClientFolder &f, const std::string &name)
{
    for (const QString &entry : QDir(QString::fromStdString(f.Path())).entryList(QDir::Dirs))
        if (entry.compare(QString::fromStdString(name), Qt::CaseInsensitive) == 0)
            return true;
    return false;
}

std::string Joined(const std::vector<std::string> &v)
{
    std::string s;
    for (const auto &x : v)
        s += x + "\n";
    return s;
}

TEST(StartupE2E, FirstStartWritesDefaultsMakesFoldersAndPlacesTheTitleWindow)
{
    ClientFolder f;
    // Without data.ini the run counts as a first start; a file left here would change which
    // defaults are written.
    ASSERT_FALSE(f.Exists("data.ini"));
    const ClientReport r = f.Run();
    ASSERT_TRUE(r.finished);
    // One begin means that the client did not restart itself.
    EXPECT_EQ(r.begins, 1);
    EXPECT_TRUE(r.messages.empty()) << Joined(r.messages);

    // data.ini: the 17 first-start defaults, then the three version keys.
    const auto keys = SettingsInOrder(f.Read("data.ini"));
    // The pairs are compared in file order, so the sequence in which they are pushed matters as
    // much as their values. The defaults come from the client's own table and follow it when it
    // changes.
    std::vector<std::pair<std::string, std::string>> expected;
    for (const auto &d : ov::kFirstStartDefaults)
        expected.push_back({d.key, d.value});
    expected.push_back({"Version", "1.0.3"});
    expected.push_back({"Revision", "(11/4/2009 @ 9:15PM)"});
    expected.push_back({"Build", "2"});
    // The start-up also repairs an unset volume.
    expected.push_back({"Volume", "100"});
    EXPECT_EQ(keys, expected);
    // Searching backwards from position 0 can match only at the very start, so this checks that
    // the file begins with the section header.
    EXPECT_EQ(f.Read("data.ini").rfind("[SETTINGS]", 0), 0u);

    for (const char *folder : {"maps", "sfx", "gfx", "screenshots"})
        EXPECT_TRUE(HasFolderAnyCase(f, folder)) << folder;

    // The title window is the one visible window, its buttons where the skin says.
    EXPECT_TRUE(r.HasWindow("frmMainMenu"));
    EXPECT_FALSE(r.HasWindow("frmSendGetData"));
    EXPECT_FALSE(r.HasWindow("frmOV"));
    const std::string skin = f.Read("GUI/Default/skin.ini");
    for (const char *name : {"Login", "Password", "NewAccount", "DeleteAccount", "ChangeIP", "Credits", "Exit"}) {
        const auto *c = r.Control("frmMainMenu", std::string("img") + name);
        // Stops the test here when the control is missing, since the lines below read through the
        // pointer.
        ASSERT_NE(c, nullptr) << name;
        // Skin places are twips and the report gives pixels, so the value is divided by 15: 1500
        // becomes 100. An empty or missing key makes stoi throw, which fails the test.
        const auto twips = [&](const char *suffix) {
            return std::stoi(IniValue(skin, "MainMenu", std::string(name) + suffix)) / 15;
        };
        EXPECT_EQ(c->y, twips("Top")) << name;
        EXPECT_EQ(c->x, twips("Left")) << name;
        EXPECT_EQ(c->height, twips("Height")) << name;
        EXPECT_EQ(c->width, twips("Width")) << name;
        EXPECT_TRUE(c->visible) << name;
    }
    // Reading the skin left it as it was.
    EXPECT_EQ(f.Read("GUI/Default/skin.ini"), skin);

    // A second start keeps a changed default and rewrites only the version keys.
    f.Write("data.ini", f.Read("data.ini").replace(f.Read("data.ini").find("IP=127.0.0.1"), 12, "IP=10.1.2.3"));
    ASSERT_TRUE(f.Run().finished);
    EXPECT_EQ(IniValue(f.Read("data.ini"), "SETTINGS", "IP"), "10.1.2.3");
    // The same number of keys as after the first start shows that the version keys were replaced
    // in place and not added a second time.
    EXPECT_EQ(SettingsInOrder(f.Read("data.ini")).size(), expected.size());
}

TEST(StartupE2E, MissingGraphicsFileEndsWithItsMessage)
{
    struct Case {
        const char *remove;
        const char *playerFormat;
        const char *sentence;
    };
    // A null playerFormat leaves data.ini unwritten. The heads picture is looked for only with
    // three-layer sprites, so its case has to set the format to 2.
    const Case cases[] = {
        {"GFX/Weather.bmp", nullptr, "Ostravale could not locate your weather.bmp file. Ostravale will now close."},
        {"GFX/Tiles/info.ini", nullptr,
         "Ostravale could not locate your tile information (info.ini) file. Ostravale will now close."},
        {"GFX/heads.bmp", "2",
         "Ostravale could not locate your heads.bmp file. You must disable the 3 layer sprites or include the "
         "graphic file in the GFX folder. Ostravale will now close."},
    };
    for (const Case &c : cases) {
        // Each case gets a new folder, so one removed file does not hide behind another.
        ClientFolder f;
        f.Remove(c.remove);
        if (c.playerFormat)
            f.Write("data.ini", std::string("[SETTINGS]\r\nPlayerFormat=") + c.playerFormat + "\r\n");
        const ClientReport r = f.Run();
        ASSERT_TRUE(r.finished) << c.remove;
        // The client tells the reason and then closes in the ordinary way, hence exit code 0 and a
        // single end.
        EXPECT_EQ(r.exitCode, 0);
        ASSERT_EQ(r.messages.size(), 1u) << Joined(r.messages);
        // The report joins a message's title and prompt with a bar.
        EXPECT_EQ(r.messages[0], std::string("Ostravale|") + c.sentence);
        EXPECT_TRUE(r.windows.empty());
        EXPECT_EQ(r.ends, 1);
    }
    // Without three-layer sprites the missing heads picture does not matter.
    ClientFolder f;
    const ClientReport r = f.Run();
    EXPECT_TRUE(r.HasWindow("frmMainMenu")) << Joined(r.messages);
}

TEST(StartupE2E, MissingSkinFallsBackToDefaultAndRewritesDataIni)
{
    // The first name has no folder. The second is a path that does lead to the Default skin, yet
    // it is refused as a skin's name like the first.
    for (const char *chosen : {"Nope", "../GUI/Default"}) {
        ClientFolder f;
        f.Write("data.ini", std::string("[SETTINGS]\r\nGUIFolder=") + chosen + "\r\n");
        const ClientReport r = f.Run();
        ASSERT_TRUE(r.finished);
        ASSERT_EQ(r.messages.size(), 1u) << Joined(r.messages);
        EXPECT_EQ(r.messages[0], std::string("Ostravale|The ") + chosen + " GUI could not be loaded, reverting to default.");
        // The choice is corrected on disk as well, so the next start reads Default.
        EXPECT_EQ(IniValue(f.Read("data.ini"), "SETTINGS", "GUIFolder"), "Default");
        EXPECT_TRUE(r.HasWindow("frmMainMenu"));
        EXPECT_NE(r.Control("frmMainMenu", "imgExit"), nullptr);
    }
}

TEST(StartupE2E, MissingDefaultFolderEndsWithAMessageNamingIt)
{
    ClientFolder f;
    // With the fall-back skin itself gone there is nothing to revert to, and the client ends
    // before it shows a window.
    f.Remove("GUI/Default");
    const ClientReport r = f.Run();
    ASSERT_TRUE(r.finished);
    ASSERT_EQ(r.messages.size(), 1u) << Joined(r.messages);
    EXPECT_NE(r.messages[0].find("The Default GUI could not be found"), std::string::npos) << r.messages[0];
    EXPECT_TRUE(r.windows.empty());
}

TEST(StartupE2E, MissingGuiFolderEndsWithItsMessage)
{
    // Nothing is removed here; the false given to the constructor is what sets this folder apart
    // from those of the other tests.
    ClientFolder f(false);
    const ClientReport r = f.Run();
    ASSERT_TRUE(r.finished);
    ASSERT_EQ(r.messages.size(), 1u) << Joined(r.messages);
    EXPECT_EQ(r.messages[0], "Ostravale|This client must be placed in the folder containing the GUI and Graphics.");
    EXPECT_TRUE(r.windows.empty());
}

TEST(StartupE2E, BrokenSkinRevertsToAwakeWithOneRestart)
{
    // Both passes share this folder, so each one has to write the skin and data.ini again before
    // its run.
    ClientFolder f;
    // An empty required key of the title window, then a corrupt file.
    for (const std::string &broken : {std::string("LoginTop"), std::string("garbage")}) {
        std::string skin = f.Read("GUI/Default/skin.ini");
        // The garbage begins with a zero byte, so its length is given; otherwise the string would
        // end at once. The 22 counts the literal's 21 bytes and its closing zero. The other branch
        // cuts the four characters after "LoginTop=", which leaves the key with an empty value.
        if (broken == "garbage")
            skin = std::string("\x00\xff\x13 not an ini file \x7f", 22);
        else
            skin.replace(skin.find("LoginTop="), std::string("LoginTop=").size() + 4, "LoginTop=");
        f.Write("GUI/Default/skin.ini", skin);
        // The pass before ended with Awake in this setting, and the broken skin would not be
        // loaded without putting Default back.
        f.Write("data.ini", "[SETTINGS]\r\nGUIFolder=Default\r\n");
        const ClientReport r = f.Run();
        ASSERT_TRUE(r.finished) << broken;
        // The first start and the one restart; a third begin would mean that the repair goes round
        // in a loop.
        EXPECT_EQ(r.begins, 2) << broken;
        ASSERT_GE(r.messages.size(), 1u);
        EXPECT_EQ(r.messages[0], "Ostravale|Skin Error, reverting to default.");
        // The report covers both starts, so the restarted client must have come up without a
        // message of its own.
        EXPECT_EQ(r.messages.size(), 1u) << Joined(r.messages);
        EXPECT_EQ(IniValue(f.Read("data.ini"), "SETTINGS", "GUIFolder"), "Awake");
        // The mark of a repair restart must be back at 0 once the client has come up with Awake.
        EXPECT_EQ(IniValue(f.Read("data.ini"), "SETTINGS", "RepairRestart"), "0");
        // The restarted client came up with the Awake skin.
        EXPECT_TRUE(r.HasWindow("frmMainMenu"));
    }
}

TEST(StartupE2E, BrokenAwakeSkinEndsWithAClearMessageInsteadOfLooping)
{
    ClientFolder f;
    // Awake is the skin the client reverts to, so when Awake itself is broken a restart would only
    // meet the same failure.
    f.Remove("GUI/Awake/Menu.png");
    f.Write("data.ini", "[SETTINGS]\r\nGUIFolder=Awake\r\n");
    const ClientReport r = f.Run();
    ASSERT_TRUE(r.finished);
    EXPECT_EQ(r.begins, 1);
    ASSERT_EQ(r.messages.size(), 1u) << Joined(r.messages);
    // Only the beginning of the message is fixed; the words after it may vary.
    EXPECT_EQ(r.messages[0].rfind("Ostravale|Critical Error (546). The skin \"Awake\" could not be loaded", 0), 0u)
        << r.messages[0];
    EXPECT_TRUE(r.windows.empty());
}

TEST(StartupE2E, BrokenSkinWithoutAwakeEndsWithoutRestart)
{
    ClientFolder f;
    f.Remove("GUI/Awake");
    // Both the chosen skin and the one to revert to are unusable. The number in the message is not
    // the one for a missing Menu.png, so it tells which step failed.
    f.Remove("GUI/Default/Loading.png");
    const ClientReport r = f.Run();
    ASSERT_TRUE(r.finished);
    EXPECT_EQ(r.begins, 1);
    ASSERT_EQ(r.messages.size(), 1u) << Joined(r.messages);
    EXPECT_EQ(r.messages[0].rfind("Ostravale|Critical Error (527).", 0), 0u) << r.messages[0];
}

TEST(StartupE2E, FailedLaterStepLeavesAMessageAndTheTitleWindow)
{
    struct Case {
        const char *settings;
        const char *emotes;
        const char *message;
    };
    // An empty settings text adds nothing to data.ini, and a null emotes text leaves the folder's
    // emotes.ini as it is.
    const Case cases[] = {
        // A strict number of emotes.ini that is not one.
        {"", "[GENERAL]\r\nTotalEmotes=\r\n", "You are missing data required to run the client."},
        // A volume the scroll bar refuses.
        {"Volume=300\r\n", nullptr, "The start-up could not be finished (error 380"},
    };
    for (const Case &c : cases) {
        ClientFolder f;
        f.Write("data.ini", std::string("[SETTINGS]\r\nGUIFolder=Default\r\n") + c.settings);
        if (c.emotes)
            f.Write("emotes.ini", c.emotes);
        const ClientReport r = f.Run();
        ASSERT_TRUE(r.finished);
        ASSERT_EQ(r.messages.size(), 1u) << Joined(r.messages);
        EXPECT_NE(r.messages[0].find(c.message), std::string::npos) << r.messages[0];
        // A failure this late does not close the client: the loading window is gone, the title
        // window stays, and both the VisInv setting and the log entry are written.
        EXPECT_TRUE(r.HasWindow("frmMainMenu"));
        EXPECT_FALSE(r.HasWindow("frmSendGetData"));
        EXPECT_EQ(IniValue(f.Read("data.ini"), "SETTINGS", "VisInv"), "1");
        EXPECT_NE(f.Read("Errors.txt").find("Procedure: Main"), std::string::npos);
    }
}

// A one-page web server that answers every request with the same body.
class OnePageServer {
public:
    explicit OnePageServer(std::string body) : body_(std::move(body))
    {
        // Port 0 lets the system pick a free port, which Site() reads back. The handlers run from
        // this thread's event loop, so the server answers only while Run lets events through.
        server_.listen(QHostAddress::LocalHost, 0);
        QObject::connect(&server_, &QTcpServer::newConnection, [this] {
            // One signal may stand for several waiting connections, so the queue is emptied each
            // time.
            while (QTcpSocket *s = server_.nextPendingConnection()) {
                QObject::connect(s, &QTcpSocket::readyRead, s, [this, s] {
                    // A request can arrive in pieces. They are gathered until the blank line that
                    // ends the headers, and the reply waits for it.
                    requests_ += s->readAll().toStdString();
                    if (requests_.find("\r\n\r\n") == std::string::npos)
                        return;
                    s->write(("HTTP/1.1 200 OK\r\nContent-Type: text/plain\r\nContent-Length: " +
                              std::to_string(body_.size()) + "\r\nConnection: close\r\n\r\n" + body_)
                                 .c_str());
                    // Qt closes the socket only after the written reply has gone out, so the body
                    // is not cut short.
                    s->disconnectFromHost();
                });
            }
        });
    }
    std::string Site() const { return "http://127.0.0.1:" + std::to_string(server_.serverPort()) + "/"; }
    // Holds all that was received since the server was made.
    const std::string &Requests() const { return requests_; }

private:
    QTcpServer server_;
    std::string body_;
    std::string requests_;
};

TEST(StartupE2E, UpdateCheckStartsTheUpdaterOnlyForAnotherBuild)
{
    struct Case {
        const char *reply;
        bool updates;
    };
    // The installed build is 2. Blanks and line ends around the number do not count, and an empty
    // reply or an error page is no build number, so only "3" starts the updater.
    const Case cases[] = {{"3", true}, {"2\r\n", false}, {"  2 ", false}, {"", false}, {"<html>error</html>", false}};
    for (const Case &c : cases) {
        ClientFolder f;
        // A shell script stands in for the updater and leaves a file as proof that it ran. It has
        // to be made executable, which writing the file does not do.
        f.Write("update.exe", "#!/bin/sh\necho \"$@\" > updated.txt\n");
        QFile::setPermissions(QString::fromStdString(f.File("update.exe")),
                              QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
        // A new server for each case starts with no requests, so the checks below see this run's
        // request alone.
        OnePageServer server(c.reply);
        const ClientReport r = f.Run({{"OV_UPDATE_SITE", server.Site()}});
        ASSERT_TRUE(r.finished) << c.reply;
        // The path is checked in two pieces, leaving out the blanks and the sign between them,
        // whose spelling in a request may differ.
        EXPECT_NE(server.Requests().find("GET /1.0.3(11/4/2009"), std::string::npos) << server.Requests();
        EXPECT_NE(server.Requests().find("9:15PM)/build.txt"), std::string::npos) << server.Requests();
        // The updater is a process of its own and may still be writing after the client has ended,
        // so its file is waited for.
        if (c.updates) {
            // The updater ran from the program folder; the client ended before its title window.
            for (int i = 0; i < 2400 && !f.Exists("updated.txt"); ++i) // at most a minute
                QThread::msleep(25);
            EXPECT_TRUE(f.Exists("updated.txt")) << c.reply;
            EXPECT_FALSE(r.HasWindow("frmMainMenu"));
        } else {
            EXPECT_FALSE(f.Exists("updated.txt")) << c.reply;
            EXPECT_TRUE(r.HasWindow("frmMainMenu")) << c.reply;
        }
        EXPECT_TRUE(r.messages.empty()) << Joined(r.messages);
    }
}

TEST(StartupE2E, FailedUpdateCheckIsLoggedAndStartUpGoesOn)
{
    ClientFolder f;
    const ClientReport r = f.Run(); // the harness points the check at a closed port
    ASSERT_TRUE(r.finished);
    EXPECT_TRUE(r.HasWindow("frmMainMenu"));
    const std::string log = f.Read("Errors.txt");
    // The failed check goes to the log under the title window's name, and that window opens all
    // the same.
    EXPECT_NE(log.find("File: frmMainMenu"), std::string::npos) << log;
    EXPECT_NE(log.find("Procedure: Form_Load()"), std::string::npos);
}

TEST(StartupE2E, WithNoUpdateSiteNoCheckIsMadeAndNothingIsLogged)
{
    ClientFolder f;
    // The empty value replaces the closed port that the harness would set. A check against that
    // port would leave an entry, so the absence of Errors.txt shows that none was tried.
    const ClientReport r = f.Run({{"OV_UPDATE_SITE", ""}});
    ASSERT_TRUE(r.finished);
    EXPECT_TRUE(r.HasWindow("frmMainMenu"));
    EXPECT_FALSE(f.Exists("Errors.txt")) << f.Read("Errors.txt");
}

} // namespace
