// The peer's local world against a plain socket client: the order of the
// messages along the road, its refusals, and its two extension points.
#include "testpeer/peer.h"
#include "testpeer/world.h"

#include <gtest/gtest.h>

#include <QDeadlineTimer>
#include <QTcpSocket>

#include <string>
#include <vector>

namespace {

using ovpeer::Packet;
using ovpeer::World;
namespace code = ovpeer::code;

// A socket playing the client: sends requests and cuts what comes back.
struct Client {
    explicit Client(ovpeer::Peer &p) : peer(p)
    {
        QObject::connect(&socket, &QTcpSocket::readyRead, [this] {
            const QByteArray b = socket.readAll();
            buffer.append(b.constData(), size_t(b.size()));
            size_t end;
            while ((end = buffer.find(ovpeer::END)) != std::string::npos) {
                got.push_back(ovpeer::Cut(buffer.substr(0, end)));
                buffer.erase(0, end + 1);
            }
        });
        const int before = peer.ClientCount();
        socket.connectToHost("127.0.0.1", peer.Port());
        QDeadlineTimer deadline(10000);
        while ((peer.ClientCount() == before || socket.state() != QAbstractSocket::ConnectedState) &&
               !deadline.hasExpired())
            peer.Wait(5);
        EXPECT_EQ(socket.state(), QAbstractSocket::ConnectedState);
    }
    void Send(const std::string &c, const std::vector<std::string> &fields = {})
    {
        const std::string bytes = ovpeer::Frame(c, fields);
        socket.write(bytes.data(), qint64(bytes.size()));
        socket.flush();
    }
    // Waits until n packets have come in all, and answers their codes in order.
    std::vector<std::string> Codes(size_t n)
    {
        QDeadlineTimer deadline(10000);
        while (got.size() < n && !deadline.hasExpired())
            peer.Wait(5);
        std::vector<std::string> codes;
        for (const Packet &p : got)
            codes.push_back(p.code);
        return codes;
    }
    std::string LastAlert() const
    {
        for (auto it = got.rbegin(); it != got.rend(); ++it)
            if (it->code == code::AlertMsg)
                return it->fields.empty() ? "" : it->fields[0];
        return {};
    }
    void Login(const std::string &name, const std::string &password)
    {
        Send(code::Login, {name, password, "1", "0", "0", "1.0.3", "Tamberlyn Software", "0", "(build)"});
    }

    ovpeer::Peer &peer;
    QTcpSocket socket;
    std::string buffer;
    std::vector<Packet> got;
};

class WorldTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(peer.Listen());
        world.Attach(peer);
    }
    ovpeer::Peer peer;
    World world;
};

TEST_F(WorldTest, LoginSendsSizesClassesAndSlotsThenTheGameFollowsTheChoice)
{
    Client c(peer);
    c.Login("DEMO", "demo");
    EXPECT_EQ(c.Codes(3), (std::vector<std::string>{code::ServerInfo, code::ClassesData, code::AllChars}));
    ASSERT_EQ(c.got[0].fields.size(), 22u);
    EXPECT_EQ(c.got[0].fields[17], "3"); // the highest class number
    EXPECT_EQ(c.got[1].fields.size(), 1u + 9u * 4u);
    ASSERT_EQ(c.got[2].fields.size(), 30u);
    EXPECT_EQ(c.got[2].fields[0], "Wanderer");
    EXPECT_EQ(c.got[2].fields[1], "Ranger");
    EXPECT_EQ(c.got[2].fields[10], "");

    world.weather = 2;
    c.Send(code::UseChar, {"1"});
    const auto codes = c.Codes(7);
    EXPECT_EQ(std::vector<std::string>(codes.begin() + 3, codes.end()),
              (std::vector<std::string>{code::Login, code::Weather, code::GameTime, code::EnterGame}));
    EXPECT_EQ(c.got[3].fields, std::vector<std::string>{"1"});
    EXPECT_EQ(c.got[4].fields, std::vector<std::string>{"2"});
    EXPECT_TRUE(world.session.inGame);
    EXPECT_EQ(world.Playing()->name, "Wanderer");
}

TEST_F(WorldTest, RefusalsComeAsAlertsAndChangeNothing)
{
    Client c(peer);
    struct Case {
        std::string code;
        std::vector<std::string> fields;
        const char *alert;
    };
    const std::vector<Case> before = {
        {code::GetClasses, {}, World::kNotLoggedIn},
        {code::UseChar, {"1"}, World::kNotLoggedIn},
        {code::NewAccount, {"demo", "abcdef"}, World::kAccountTaken},
        {code::NewAccount, {"x", "abcdef"}, World::kBadAccountName},
        {code::NewAccount, {"Nice Name", "ab"}, World::kBadPassword},
        {code::DelAccount, {"demo", "nope"}, World::kWrongPassword},
        {code::ChangePassword, {"ghost", "new", "old"}, World::kNoAccount},
    };
    size_t n = 0;
    for (const Case &k : before) {
        c.Send(k.code, k.fields);
        c.Codes(++n);
        EXPECT_EQ(c.LastAlert(), k.alert) << k.fields.size();
    }
    c.Login("demo", "demo");
    n += 3;
    c.Codes(n);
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
    EXPECT_FALSE(world.FindAccount("demo")->characters[1].has_value());
    EXPECT_EQ(world.FindAccount("demo")->password, "demo");
}

TEST_F(WorldTest, ExtensionsAnswerNewCodesAndJoinTheWayIntoTheGame)
{
    world.On("\x1F", [](World &, const Packet &p, ovpeer::Peer &pr) { pr.Send("\x1E", {"map", p.fields.at(0)}); });
    world.OnEnterGame([](World &w, ovpeer::Peer &pr) { pr.Send("\xB0", {w.Playing()->name}); });
    Client c(peer);
    c.Send("\x1F", {"7"});
    ASSERT_EQ(c.Codes(1), std::vector<std::string>{"\x1E"});
    EXPECT_EQ(c.got[0].fields, (std::vector<std::string>{"map", "7"}));
    c.Login("demo", "demo");
    c.Codes(4);
    c.Send(code::UseChar, {"1"});
    const auto codes = c.Codes(9);
    ASSERT_EQ(codes.size(), 9u);
    EXPECT_EQ(codes[4], code::Login);
    EXPECT_EQ(codes[5], "\xB0");
    EXPECT_EQ(c.got[5].fields, std::vector<std::string>{"Wanderer"});
    EXPECT_EQ(codes[8], code::EnterGame);
}

TEST_F(WorldTest, ANewConnectionStartsAFreshSession)
{
    {
        Client c(peer);
        c.Login("demo", "demo");
        c.Codes(3);
        EXPECT_EQ(world.session.account, "demo");
    }
    Client second(peer);
    second.Send(code::GetClasses);
    second.Codes(1);
    EXPECT_EQ(second.LastAlert(), World::kNotLoggedIn);
}

} // namespace
