// The peer's local world against plain socket clients: the order of the
// messages along the road, its refusals, its extension points, several
// clients at once, the second login of a playing account, the accounts file
// across a restart, and the class vitals with the rest.
#include "support/peer_client.h"
#include "testpeer/peer.h"
#include "testpeer/world.h"
#include "testpeer/world_map.h"
#include "testpeer/world_play.h"

#include <gtest/gtest.h>

#include <QDeadlineTimer>
#include <QFile>
#include <QTcpSocket>
#include <QTemporaryDir>

#include <memory>
#include <string>
#include <vector>

namespace {

using ovpeer::Packet;
using ovpeer::World;
using ovpeer::WorldSession;
namespace code = ovpeer::code;

using ovtest::Client;

// Each test gets its own peer and world, joined but without a map, so a test that needs walking or
// vitals attaches those parts before anyone enters.
class WorldTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(peer.Listen());
        world.Attach(peer);
    }
    // A second account with a mage in slot 1.
    void AddMage(const std::string &account, const std::string &name, int sex = 0)
    {
        // The array counts from 0, so characters[0] is the slot a client asks for as "1". The
        // sprite is 14 plus the sex: Wren with sex 1 gets 15, the number the map test looks for.
        // The last four values are the ones the vitals test expects back.
        world.AddAccount(account, "secret").characters[0] = ovpeer::WorldCharacter{name, "", 2, sex, 1, 14 + sex, 3, 4, 6, 11};
    }
    ovpeer::Peer peer;
    World world;
};

TEST_F(WorldTest, LoginSendsSizesClassesAndSlotsThenTheGameFollowsTheChoice)
{
    Client c(peer);
    // The account is called "demo": its name is matched whatever the case of the letters, while
    // the refusals below show that a password is not.
    c.Login("DEMO", "demo");
    EXPECT_EQ(c.Codes(3), (std::vector<std::string>{code::ServerInfo, code::ClassesData, code::AllChars}));
    ASSERT_EQ(c.got[0].fields.size(), 22u);
    EXPECT_EQ(c.got[0].fields[17], "3"); // the highest class number
    // The highest class number is 3 and the numbers start at 0, which makes four classes of nine
    // fields each after one leading field.
    EXPECT_EQ(c.got[1].fields.size(), 1u + 9u * 4u);
    // Ten fields for each of three slots, so field 10 is the second slot's name, empty while
    // nobody lives there.
    ASSERT_EQ(c.got[2].fields.size(), 30u);
    EXPECT_EQ(c.got[2].fields[0], "Wanderer");
    EXPECT_EQ(c.got[2].fields[1], "Ranger");
    EXPECT_EQ(c.got[2].fields[10], "");

    // Set before the slot is chosen, because the weather is told on the way into the game and must
    // carry the world's value of that moment.
    world.weather = 2;
    c.Send(code::UseChar, {"1"});
    // Codes counts from the first message of the connection: the three of the login and four more
    // for the choice, which is why the comparison starts at index 3.
    const auto codes = c.Codes(7);
    EXPECT_EQ(std::vector<std::string>(codes.begin() + 3, codes.end()),
              (std::vector<std::string>{code::Login, code::Weather, code::GameTime, code::EnterGame}));
    EXPECT_EQ(c.got[3].fields, std::vector<std::string>{"1"});
    EXPECT_EQ(c.got[4].fields, std::vector<std::string>{"2"});
    ASSERT_EQ(world.Playing().size(), 1u);
    EXPECT_EQ(world.Playing()[0]->name, "Wanderer");
    EXPECT_EQ(world.Playing()[0]->Character()->classIndex, 1);
}

TEST_F(WorldTest, RefusalsComeAsAlertsAndChangeNothing)
{
    Client c(peer);
    struct Case {
        std::string code;
        std::vector<std::string> fields;
        const char *alert;
    };
    // Sent in this order on a connection that has not logged in. A password change names the
    // account, the new password and then the old one. The last case differs from the right
    // password only in a capital letter.
    const std::vector<Case> before = {
        {code::GetClasses, {}, World::kNotLoggedIn},
        {code::UseChar, {"1"}, World::kNotLoggedIn},
        {code::NewAccount, {"demo", "abcdef"}, World::kAccountTaken},
        {code::NewAccount, {"x", "abcdef"}, World::kBadAccountName},
        {code::NewAccount, {"Nice Name", "ab"}, World::kBadPassword},
        {code::DelAccount, {"demo", "nope"}, World::kWrongPassword},
        {code::ChangePassword, {"ghost", "new", "old"}, World::kNoAccount},
        {code::Login, {"demo", "Demo"}, World::kWrongPassword},
    };
    // The number of messages received so far. Each refusal must add exactly one, so after eight of
    // them and the three of a good login, the first case of the second list is answered by message
    // 12. An extra or missing message would pair an alert with the wrong case.
    size_t n = 0;
    for (const Case &k : before) {
        c.Send(k.code, k.fields);
        c.Codes(++n);
        EXPECT_EQ(c.LastAlert(), k.alert) << k.fields.size();
    }
    c.Login("demo", "demo");
    n += 3;
    c.Codes(n);
    // A new character is name, sex, class and slot. Wanderer holds slot 1, class 9 is beyond the
    // highest, 3, and a slot that is not a number is answered like an empty one.
    const std::vector<Case> after = {
        {code::AddChar, {"Wanderer", "0", "0", "2"}, World::kCharacterTaken},
        {code::AddChar, {"Newbie", "0", "0", "1"}, World::kSlotTaken},
        {code::AddChar, {"Newbie", "0", "9", "2"}, World::kNoClass},
        {code::AddChar, {"N!", "0", "0", "2"}, World::kBadCharacterName},
        {code::DelChar, {"3"}, World::kSlotEmpty},
        {code::UseChar, {"x"}, World::kSlotEmpty},
    };
    for (const Case &k : after) {
        c.Send(k.code, k.fields);
        c.Codes(++n);
        EXPECT_EQ(c.LastAlert(), k.alert) << k.fields[0];
    }
    // Slot 2 is the one three of the refused characters asked for. The password check also shows
    // that the account outlived the refused deletion.
    EXPECT_FALSE(world.FindAccount("demo")->characters[1].has_value());
    EXPECT_TRUE(World::PasswordMatches(*world.FindAccount("demo"), "demo"));
}

TEST_F(WorldTest, ExtensionsAnswerNewCodesJoinTheWayIntoTheGameAndReachOthers)
{
    // Kept by the world for each session and made on first use with heard at 0, so a single
    // greeting leaves it at 1.
    struct Greeting {
        int heard = 0;
    };
    // A code of our own that greets everyone else in the game by name.
    world.On("\x1F", [](World &w, WorldSession &s, const Packet &p) {
        ++s.State<Greeting>().heard;
        // The handler needs at least one field, as at(0) throws on an empty list; every greeting
        // sent below carries one.
        s.Send("\x1E", {"map", p.fields.at(0)});
        // The last argument leaves the sender out of those who are told.
        w.SendToAll("\x1D", {s.name + " waves"}, &s);
    });
    // The hook runs when the newcomer already counts as playing: the first to enter is told 1, the
    // second 2.
    world.OnEnterGame([](World &w, WorldSession &s) { s.Send("\xB0", {s.Character()->name, std::to_string(w.Playing().size())}); });
    int left = 0;
    world.OnLeaveGame([&left](World &, WorldSession &) { ++left; });
    AddMage("Mira", "Wren");

    Client c(peer);
    c.Send("\x1F", {"7"});
    ASSERT_EQ(c.Codes(1), std::vector<std::string>{"\x1E"});
    EXPECT_EQ(c.got[0].fields, (std::vector<std::string>{"map", "7"}));
    EXPECT_EQ(world.SessionOf(c.number)->State<Greeting>().heard, 1);
    c.Login("demo", "demo");
    c.Codes(4);
    c.Send(code::UseChar, {"1"});
    // One reply to the greeting, three for the login and five for the entry. The hook's message is
    // at index 5, right after Login and ahead of the weather, so an extension can speak before
    // EnterGame closes the sequence.
    const auto codes = c.Codes(9);
    ASSERT_EQ(codes.size(), 9u);
    EXPECT_EQ(codes[4], code::Login);
    EXPECT_EQ(codes[5], "\xB0");
    EXPECT_EQ(c.got[5].fields, (std::vector<std::string>{"Wanderer", "1"}));
    EXPECT_EQ(codes[8], code::EnterGame);

    {
        // Lives only in this block: its end closes the connection, and that is what makes Wren
        // leave the game.
        Client d(peer);
        d.Login("Mira", "secret");
        ASSERT_TRUE(d.Take(code::AllChars));
        d.Send(code::UseChar, {"1"});
        ASSERT_TRUE(d.Take("\xB0", {"Wren", "2"}));
        d.Send("\x1F", {"1"});
        ASSERT_TRUE(c.Take("\x1D", {"Wren waves"}));
        EXPECT_NE(world.FindPlayer("WREN"), nullptr);
    }
    // The world learns of the closed connection only while the peer is run, so it is run until the
    // leave hook fires. After ten seconds the loop gives up and the checks below fail instead of
    // the test hanging.
    QDeadlineTimer deadline(10000);
    while (left == 0 && !deadline.hasExpired())
        peer.Wait(5);
    EXPECT_EQ(left, 1);
    EXPECT_EQ(world.FindPlayer("Wren"), nullptr);
    EXPECT_EQ(world.Playing().size(), 1u);
}

TEST_F(WorldTest, ANewConnectionStartsAFreshSession)
{
    {
        Client c(peer);
        c.Login("demo", "demo");
        c.Codes(3);
        EXPECT_EQ(world.SessionOf(c.number)->account, "demo");
    }
    Client second(peer);
    // Whatever number the new connection is given, it must not inherit the login of the one before
    // it.
    second.Send(code::GetClasses);
    second.Codes(1);
    EXPECT_EQ(second.LastAlert(), World::kNotLoggedIn);
}

TEST_F(WorldTest, TwoPlayersOnTheMapSeeEachOtherArriveWalkAndLeave)
{
    ovpeer::WorldState map;
    // Without the map, entering sends only the four messages of the first test, and nobody is told
    // of other players.
    ovpeer::AttachWorldMap(world, map);
    AddMage("Mira", "Wren", 1);
    Client a(peer);
    a.Enter("demo", "demo");
    auto b = std::make_unique<Client>(peer);
    b->Enter("Mira", "secret");

    // Player slots 2 and 3 are the world's own figures: the second player is 4.
    const auto wren = a.Take(code::PlayerData, {"4", "Wren", "15", "1"});
    ASSERT_TRUE(wren);
    ASSERT_TRUE(b->Take(code::PlayerData, {"1", "Wanderer", "12", "1", "7", "6"}));
    // Fields 4 and 5 are the tile, as in Wanderer's line above, where they are 7 and 6.
    const int wx = std::stoi(wren->fields[4]), wy = std::stoi(wren->fields[5]);
    EXPECT_FALSE(wx == 7 && wy == 6) << "the start tile was taken";

    // A's step down is shown to B, not to A; a step into B is refused.
    a.got.clear();
    a.Send("\x0C", {"1", "1"});
    ASSERT_TRUE(b->Take("\x0C", {"1", "7", "7", "1", "1"}));
    // Wren's own tile depends on where the world found room, so he is set by hand on 7, 8: the
    // tile just below Wanderer, who now stands on 7, 7.
    world.SessionOf(b->number)->x = 7;
    world.SessionOf(b->number)->y = 8;
    a.Send("\x0C", {"1", "2"});
    ASSERT_TRUE(a.Take("\xB3", {"7", "7"})); // put back where he stood
    EXPECT_EQ(world.SessionOf(a.number)->y, 7);

    // B goes: A sees him leave the map.
    b.reset();
    ASSERT_TRUE(a.Take(code::PlayerData, {"4", "", "0", "0"}));
    EXPECT_EQ(world.Playing().size(), 1u);
}

TEST_F(WorldTest, ASecondLoginOfAPlayingAccountIsRefusedAndTheFirstPlaysOn)
{
    ovpeer::WorldState map;
    ovpeer::AttachWorldMap(world, map);
    // Held by pointer so that this player can leave in the middle of the test.
    auto first = std::make_unique<Client>(peer);
    first->Enter("demo", "demo");
    first->got.clear();

    Client second(peer);
    second.Login("demo", "demo");
    ASSERT_TRUE(second.Take(code::AlertMsg, {World::kAlreadyPlaying}));
    // The password is right, so only the playing character stands in the way of the deletion.
    second.Send(code::DelAccount, {"demo", "demo"});
    ASSERT_TRUE(second.Take(code::AlertMsg, {World::kAlreadyPlaying}));
    ASSERT_NE(world.FindAccount("demo"), nullptr);
    // The refused login must not leave the second connection half logged in.
    second.Send(code::UseChar, {"1"});
    ASSERT_TRUE(second.Take(code::AlertMsg, {World::kNotLoggedIn}));
    // The first one heard nothing of it and still walks.
    first->Send("\x0C", {"1", "1"});
    // Silence cannot be waited for, so the peer is given a moment to handle the step. A walker is
    // not sent his own step, which keeps the list empty even though he moved.
    peer.Wait(100);
    EXPECT_TRUE(first->got.empty());
    ASSERT_EQ(world.Playing().size(), 1u);
    EXPECT_EQ(world.Playing()[0]->client, first->number);
    EXPECT_EQ(world.Playing()[0]->y, ovpeer::kWorldStartY + 1);

    // Once the first has gone, the account can log in again.
    first.reset();
    // The second login would still be refused while the first player counts as playing, so his
    // leaving has to be handled first.
    QDeadlineTimer deadline(10000);
    while (!world.Playing().empty() && !deadline.hasExpired())
        peer.Wait(5);
    second.Login("demo", "demo");
    ASSERT_TRUE(second.Take(code::AllChars));
}

TEST_F(WorldTest, AccountsAndCharactersAreKeptInTheirFileAcrossARestart)
{
    QTemporaryDir dir;
    const std::string file = dir.filePath("world_accounts.txt").toStdString();
    std::string error;
    ASSERT_TRUE(world.KeepIn(file, error)) << error;
    {
        Client c(peer);
        c.Send(code::NewAccount, {"Nova", "hunter22"});
        ASSERT_TRUE(c.Take(code::AlertMsg, {World::kAccountCreated}));
        c.Login("Nova", "hunter22");
        ASSERT_TRUE(c.Take(code::AllChars));
        // Sex 1, class 2, slot 2: after the restart this is characters[1], with the class's sprite
        // plus one.
        c.Send(code::AddChar, {"Ilse", "1", "2", "2"});
        ASSERT_TRUE(c.Take(code::AllChars));
        c.Send(code::ChangePassword, {"Nova", "better1", "hunter22"});
        ASSERT_TRUE(c.Take(code::AlertMsg, {World::kPasswordChanged}));
        c.Login("demo", "demo");
        ASSERT_TRUE(c.Take(code::AllChars));
        c.Send(code::DelChar, {"1"});
        ASSERT_TRUE(c.Take(code::AllChars));
    }
    QFile stored(QString::fromStdString(file));
    ASSERT_TRUE(stored.open(QIODevice::ReadOnly));
    // Read while the first world is still running: changes reach the file as they are made, not
    // when the world ends.
    const QByteArray text = stored.readAll();
    for (const char *secret : {"hunter22", "better1"})
        EXPECT_FALSE(text.contains(secret)) << text.toStdString();

    World restarted;
    ASSERT_TRUE(restarted.KeepIn(file, error)) << error;
    const ovpeer::WorldAccount *nova = restarted.FindAccount("nova");
    ASSERT_NE(nova, nullptr);
    EXPECT_TRUE(World::PasswordMatches(*nova, "better1"));
    EXPECT_FALSE(World::PasswordMatches(*nova, "hunter22"));
    ASSERT_TRUE(nova->characters[1].has_value());
    EXPECT_EQ(nova->characters[1]->name, "Ilse");
    EXPECT_EQ(nova->characters[1]->classIndex, 2);
    EXPECT_EQ(nova->characters[1]->sprite, restarted.classes[2].sprite + 1);
    // A new world brings demo with Wanderer in slot 1, so the emptied slot in the file has to win
    // over that.
    EXPECT_FALSE(restarted.FindAccount("demo")->characters[0].has_value()) << "the deleted character stays gone";

    // A damaged file gives every account it can; the line it could not use is
    // told, the file as it was kept aside, and the file written anew.
    QFile damaged(QString::fromStdString(file));
    ASSERT_TRUE(damaged.open(QIODevice::Append));
    damaged.write("character\t9\tNobody\n");
    // Closing writes out what is buffered; the next world would otherwise read the file without
    // the bad line.
    damaged.close();
    World third;
    std::string dropped;
    // A line that cannot be used does not make the call fail: it still returns true and reports
    // the line through the third argument.
    ASSERT_TRUE(third.KeepIn(file, error, &dropped)) << error;
    EXPECT_NE(dropped.find("line"), std::string::npos) << dropped;
    ASSERT_NE(third.FindAccount("nova"), nullptr);
    EXPECT_TRUE(World::PasswordMatches(*third.FindAccount("nova"), "better1"));
    EXPECT_EQ(third.FindAccount("nova")->characters[1]->name, "Ilse");
    QFile bad(QString::fromStdString(file + ".bad"));
    ASSERT_TRUE(bad.open(QIODevice::ReadOnly));
    EXPECT_TRUE(bad.readAll().contains("Nobody"));
    World fourth;
    // Emptied so that the report of the load before cannot be taken for one of this load.
    dropped.clear();
    ASSERT_TRUE(fourth.KeepIn(file, error, &dropped)) << error;
    EXPECT_EQ(dropped, "") << "written anew, whole";

    // The accounts file of the older layout (no version or end line) reads as before.
    QFile older(QString::fromStdString(file));
    ASSERT_TRUE(older.open(QIODevice::WriteOnly | QIODevice::Truncate));
    // Nova's salt and hash are borrowed under another name, so "better1" must open this account
    // too: the account's name plays no part in the hash.
    older.write(("account\tOld\t" + nova->salt + "\t" + nova->passwordHash + "\n").c_str());
    older.close();
    World fifth;
    ASSERT_TRUE(fifth.KeepIn(file, error, &dropped)) << error;
    EXPECT_EQ(dropped, "");
    ASSERT_NE(fifth.FindAccount("old"), nullptr);
    EXPECT_TRUE(World::PasswordMatches(*fifth.FindAccount("old"), "better1"));
}

TEST_F(WorldTest, VitalsAreTheClassesAndComeBackWhileResting)
{
    ovpeer::WorldState map;
    ovpeer::AttachWorldMap(world, map);
    ovpeer::AttachWorldPlay(world, map);
    AddMage("Mira", "Wren", 1);
    Client c(peer);
    c.Login("Mira", "secret");
    ASSERT_TRUE(c.Take(code::AllChars));
    c.Send(code::UseChar, {"1"});
    const ovpeer::WorldClass &mage = world.classes[2];
    // These messages carry the maximum first and the current value second; on entering, the two
    // are equal.
    ASSERT_TRUE(c.Take("\xA8", {std::to_string(mage.maxHP), std::to_string(mage.maxHP)}));
    ASSERT_TRUE(c.Take("\xAD", {std::to_string(mage.maxMP), std::to_string(mage.maxMP)}));
    ASSERT_TRUE(c.Take("\x12", {std::to_string(mage.maxSP), std::to_string(mage.maxSP)}));
    ASSERT_TRUE(c.Take("\xAF", {"3", "4", "6", "11"}));

    // Hurt and tired: nothing comes back while fighting; then a twentieth a rest.
    ovpeer::PlayState &play = world.Playing()[0]->State<ovpeer::PlayState>();
    play.hp = 10;
    play.mp = 119;
    // The time is handed to RestPlayers as a number, so the test sets its own clock and never
    // waits. The first call is one millisecond short of the needed rest, the second exactly on it.
    play.lastFight = 50000;
    ovpeer::RestPlayers(world, 50000 + ovpeer::kRestAfterMs - 1);
    ovpeer::RestPlayers(world, 50000 + ovpeer::kRestAfterMs);
    // A twentieth of 70 is 3.5, rounded down to 3, so 10 becomes 13. A twentieth of 120 is 6, but
    // 119 stops at the maximum of 120.
    ASSERT_TRUE(c.Take("\xA8", {"70", "13"}));
    ASSERT_TRUE(c.Take("\xAD", {"120", "120"}));
    // Each call is one step however little time has passed. From 13, nineteen steps of 3 reach 70,
    // so the remaining calls check that nothing rises above the maximum.
    for (int k = 0; k < 30; ++k)
        ovpeer::RestPlayers(world, 60000 + k);
    EXPECT_EQ(play.hp, 70);
    EXPECT_EQ(play.mp, 120);
}

} // namespace
