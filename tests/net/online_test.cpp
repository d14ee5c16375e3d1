// The connection against the scripted peer: connect, time-out, send, and a
// stream cut at awkward places.
#include "core/database.h"
#include "core/player_accessors.h"
#include "core/tables.h"
#include "net/connection.h"
#include "net/packet_codes.h"
#include "net/requests_player.h"
#include "net/requests_records.h"
#include "platform/events.h"
#include "platform/socket.h"
#include "platform/tick.h"
#include "support/app_folder.h"
#include "testpeer/peer.h"
#include "packet_bytes.h"

#include <gtest/gtest.h>

#include <QTcpServer>
#include <QTimer>

#include <string>
#include <vector>

namespace {

using nettest::Pk;
using Strings = std::vector<std::string>;

// Runs the real client socket against a peer in the same process, on a port of this machine. SetUp
// makes the peer listen first, because its port must be known before it is stored and TcpInit is
// called. Received packets go through the dispatcher into handled, and requests are read back on
// the peer's side. The dispatcher holds a pointer to the fixture, so TearDown closes the
// connection and removes it before the fixture is destroyed. Both ends need events to run, which
// is why the tests wait through the peer or WaitUntil.
class Online : public ::testing::Test {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(peer.Listen());
        ov::PutSetting("IP", "127.0.0.1");
        ov::PutSetting("Port", std::to_string(peer.Port()));
        ov::TcpInit();
        ov::SetPacketDispatcher([this](std::string_view p) { handled.emplace_back(p); });
        ov::LastSaid.clear();
    }
    void TearDown() override
    {
        ov::CloseConnection();
        ov::SetPacketDispatcher({});
        ov::TcpInit();
    }
    void Connect()
    {
        ASSERT_TRUE(ov::ConnectToServer());
        // The client can be connected before the peer has taken the connection, so both sides are
        // awaited.
        ASSERT_TRUE(peer.WaitForClient());
    }

    ovtest::AppFolder app;
    ovpeer::Peer peer;
    Strings handled;
};

TEST_F(Online, ConnectsOnceAndSendsRequestsThePeerCanRead)
{
    Connect();
    EXPECT_TRUE(ov::IsConnected());
    EXPECT_EQ(ov::SocketState(), ov::sckConnected);
    EXPECT_TRUE(ov::ConnectToServer()); // already connected: no new connection
    // Gives a wrongly opened second connection time to show up before the count.
    peer.Wait(50);
    EXPECT_EQ(peer.ClientCount(), 1);

    ov::SendSayMsg("hi");
    auto say = peer.WaitForPacket("\x06");
    ASSERT_TRUE(say);
    // The peer hands over the packet without its END byte, and its fields without the code.
    EXPECT_EQ(say->raw, "\x06\xFFhi");
    EXPECT_EQ(say->fields, Strings{"hi"});

    ov::SendUseItem(3);
    auto use = peer.WaitForPacket("\x0E");
    ASSERT_TRUE(use);
    EXPECT_EQ(use->fields, Strings{"3"});
    EXPECT_TRUE(peer.WaitForPacket("\x11"));

    // A save with a trailing separator shows the peer an empty last field.
    ov::MAX_NPCS = 3;
    // Slots run from 1 to 3, matching MAX_NPCS.
    ov::Npc.Recreate(1, 3);
    ov::Npc[2].Name = "Rat";
    ov::SendSaveNpc(2);
    auto npc = peer.WaitForPacket("\x4B");
    ASSERT_TRUE(npc);
    // 51 values and the empty field after the trailing separator; index 0 is the first field after
    // the code.
    ASSERT_EQ(npc->fields.size(), 52u);
    EXPECT_EQ(npc->fields[1], "Rat");
    EXPECT_EQ(npc->fields[20], "False");
    EXPECT_EQ(npc->fields[51], "");
}

TEST_F(Online, StreamCutAtAwkwardPlacesArrivesWhole)
{
    Connect();
    // Includes a packet with no fields and one with a single empty field, which must stay
    // different. The last has 3294 fields of two bytes each, at least 6588 bytes, so the cut 4000
    // before the end falls inside it.
    const Strings packets = {Pk(12, {"1", "5", "6", "1", "2"}), Pk(6, {"hello there", "15"}), Pk(183),
                             Pk(177, {"3", "4", "4", "0", "1"}), Pk(140, {""}), Pk(30, Strings(3294, "0"))};
    std::string stream;
    for (const std::string &p : packets)
        stream += p;
    // Cuts: inside the code's first field, right after a SEP, right before an
    // END, on an END, several packets in one piece, inside the big packet.
    const std::vector<size_t> cuts = {1, 3, packets[0].size() - 1, packets[0].size(), packets[0].size() + 2,
                                      packets[0].size() + packets[1].size() + packets[2].size() + 5,
                                      stream.size() - 4000, stream.size() - 1};
    size_t from = 0;
    // The cuts must rise, since cut - from is unsigned. The first packet is 12 bytes long, so the
    // first pieces end at 1, 3, 11, 12 and 14.
    for (size_t cut : cuts) {
        peer.SendRaw(stream.substr(from, cut - from));
        // The pause lets a piece arrive by itself instead of joined to the next.
        peer.Wait(15);
        from = cut;
    }
    peer.SendRaw(stream.substr(from));
    // Waits for at least the expected number; the exact check below then catches a surplus packet.
    ASSERT_TRUE(ov::WaitUntil([&] { return handled.size() >= packets.size(); }, 60000));
    ASSERT_EQ(handled.size(), packets.size());
    for (size_t i = 0; i < packets.size(); ++i)
        EXPECT_EQ(handled[i] + "\xED", packets[i]) << i;
}

TEST_F(Online, AClosedConnectionDropsSends)
{
    Connect();
    peer.DisconnectClient();
    // The client learns of the closing only through events, so the send must wait until it has
    // noticed.
    ASSERT_TRUE(ov::WaitUntil([] { return !ov::IsConnected(); }, 60000));
    ov::SendGetClasses();
    peer.Wait(50);
    EXPECT_TRUE(peer.Received().empty());
}

TEST(Connect, TimesOutAgainstAClosedPortWhileEventsRun)
{
    ovtest::AppFolder app;
    quint16 closedPort = 0;
    {
        // Listening without a port number lets the system pick a free one. The block then closes
        // the probe, leaving a port where nobody listens.
        QTcpServer probe;
        ASSERT_TRUE(probe.listen(QHostAddress::LocalHost));
        closedPort = probe.serverPort();
    }
    ov::PutSetting("IP", "127.0.0.1");
    ov::PutSetting("Port", std::to_string(closedPort));
    ov::TcpInit();
    bool timerRan = false;
    // This can fire only if ConnectToServer keeps events running while it waits.
    QTimer::singleShot(100, [&] { timerRan = true; });
    const int64_t start = ov::GetTickCount();
    EXPECT_FALSE(ov::ConnectToServer());
    const int64_t waited = ov::GetTickCount() - start;
    // Even if the system refuses the port at once, the call must last the full time-out.
    EXPECT_GE(waited, ov::kConnectTimeoutMs);
    EXPECT_LT(waited, ov::kConnectTimeoutMs + 60000); // no wait for the system's own time-out (minutes)
    EXPECT_TRUE(timerRan);
    EXPECT_EQ(ov::SocketState(), ov::sckError);
    ov::CloseConnection();
}

TEST(IsPlaying, ASlotIsInUseWhileItsNameHoldsMoreThanBlanks)
{
    ovtest::AppFolder app;
    ov::SetPlayerName(5, "Anna");
    ov::SetPlayerName(6, "   ");
    EXPECT_TRUE(ov::IsPlaying(5));
    EXPECT_FALSE(ov::IsPlaying(6));
    // Slot 7 gets no name in this test and must count as free, like the one with blanks.
    EXPECT_FALSE(ov::IsPlaying(7));
    // Player names outlive the test, so slot 5 is freed again.
    ov::SetPlayerName(5, "");
}

} // namespace
