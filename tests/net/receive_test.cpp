// The receive loop: cutting the stream into packets, nesting, and bad input.
#include "core/database.h"
#include "net/connection.h"
#include "net/fields.h"
#include "net/packet_codes.h"
#include "support/app_folder.h"
#include "packet_bytes.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <random>
#include <string>
#include <utility>
#include <vector>

namespace {

using nettest::Pk;
using Strings = std::vector<std::string>;

// Records every packet the receive loop hands over; a test can act on one.
class Receive : public ::testing::Test {
protected:
    void SetUp() override
    {
        ov::TcpInit(); // empties the buffer
        ov::SetPacketDispatcher([this](std::string_view p) {
            handled.emplace_back(p);
            if (onPacket)
                onPacket(std::string(p));
        });
    }
    void TearDown() override
    {
        ov::SetPacketDispatcher({});
        ov::TcpInit();
    }

    ovtest::AppFolder app;
    Strings handled;
    std::function<void(const std::string &)> onPacket;
};

std::string Body(const std::string &packet)
{
    return packet.substr(0, packet.size() - 1); // without END
}

TEST_F(Receive, PacketSplitOverThreeArrivalsIsHandledOnceAtItsEnd)
{
    const std::string p = Pk(6, {"hello", "15"});
    ov::ReceiveBytes(p.substr(0, 3));
    ov::ReceiveBytes(p.substr(3, 5));
    EXPECT_TRUE(handled.empty());
    ov::ReceiveBytes(p.substr(8));
    EXPECT_EQ(handled, Strings{Body(p)});
    EXPECT_EQ(ov::PendingBytes(), 0u);
}

TEST_F(Receive, ManyPacketsInOneArrivalInOrderAndTheRestWaits)
{
    const std::string a = Pk(12, {"1", "2", "3", "0", "1"}), b = Pk(17), c = Pk(6, {"x", "1"});
    ov::ReceiveBytes(a + b + c + "\xB0\xFF" "12");
    EXPECT_EQ(handled, (Strings{Body(a), Body(b), Body(c)}));
    EXPECT_EQ(ov::PendingBytes(), 4u);
    ov::ReceiveBytes("\xED");
    EXPECT_EQ(handled.back(), "\xB0\xFF" "12");
}

TEST_F(Receive, EmptyPacketsAreSkipped)
{
    ov::ReceiveBytes("\xED\xED" "\x11\xED\xED");
    EXPECT_EQ(handled, Strings{"\x11"});
}

TEST_F(Receive, EveryCutOfAStreamGivesTheSamePackets)
{
    const std::string stream = Pk(12, {"1", "2", "3", "0", "1"}) + Pk(6, {"", "15"}) + Pk(183) +
                               Pk(177, {"1", "5", "5", "2", "1"}) + Pk(140, {"bye"});
    const Strings expected = {Body(Pk(12, {"1", "2", "3", "0", "1"})), Body(Pk(6, {"", "15"})), Body(Pk(183)),
                              Body(Pk(177, {"1", "5", "5", "2", "1"})), Body(Pk(140, {"bye"}))};
    for (size_t cut1 = 0; cut1 <= stream.size(); ++cut1)
        for (size_t cut2 = cut1; cut2 <= stream.size(); cut2 += 3) {
            handled.clear();
            ov::ReceiveBytes(stream.substr(0, cut1));
            ov::ReceiveBytes(stream.substr(cut1, cut2 - cut1));
            ov::ReceiveBytes(stream.substr(cut2));
            ASSERT_EQ(handled, expected) << "cut at " << cut1 << " and " << cut2;
        }
    handled.clear();
    for (char c : stream) // one byte at a time
        ov::ReceiveBytes(std::string(1, c));
    EXPECT_EQ(handled, expected);
}

// The handlers' table: each packet is cut into its fields in the pass that
// finds its end. Packets of every length around the search's blocks, one past
// its 255-block count, separators anywhere: each arrives whole with the count
// of fields it has, however the stream is split.
std::vector<std::pair<std::string, size_t>> *g_Cut = nullptr;

TEST_F(Receive, TheHandlersTableGetsEachPacketWithItsFieldCountWhereverTheStreamIsSplit)
{
    std::mt19937 rng(5);
    std::string stream;
    std::vector<std::pair<std::string, size_t>> expected, cut;
    for (size_t length : {1, 2, 7, 8, 9, 15, 16, 17, 31, 32, 33, 47, 48, 64, 193, 300, 255 * 16 + 40}) {
        std::string body(length, 'a');
        for (char &c : body) {
            const unsigned r = rng() % 6;
            c = r == 0 ? '\xFF' : r == 1 ? '\xFE' : r == 2 ? '\xEC' : static_cast<char>('a' + r);
        }
        const std::string p = "c\xFF" + body; // a one-byte code, then the fields
        stream += p + '\xED';
        expected.emplace_back(p, static_cast<size_t>(std::count(p.begin(), p.end(), '\xFF')));
    }
    ov::RouteTable routes;
    for (ov::PacketRoute &r : routes.byCode)
        r = {[](const ov::Fields &f) { g_Cut->emplace_back(f.Packet(), f.Count()); }, 0, "Test"};
    g_Cut = &cut;
    ov::SetPacketRoutes(&routes);
    for (size_t split = 0; split <= stream.size(); split += 1 + rng() % 37) {
        cut.clear();
        ov::ReceiveBytes(stream.substr(0, split));
        ov::ReceiveBytes(stream.substr(split));
        ASSERT_EQ(cut, expected) << "split at " << split;
    }
    cut.clear();
    for (char c : stream) // one byte at a time
        ov::ReceiveBytes(std::string(1, c));
    EXPECT_EQ(cut, expected);
    g_Cut = nullptr;
}

// A handler that lets events run can receive later data: the nested call
// handles what is in the buffer, each packet once, in the order of arrival.
TEST_F(Receive, NestedArrivalHandlesLaterPacketsOnceInOrder)
{
    onPacket = [](const std::string &p) {
        if (p == "A")
            ov::ReceiveBytes("B\xED" "C\xED" "D");
        if (p == "B")
            ov::ReceiveBytes("\xED" "E\xED");
    };
    ov::ReceiveBytes("A\xED" "Z\xED");
    EXPECT_EQ(handled, (Strings{"A", "Z", "B", "C", "D", "E"}));
    EXPECT_EQ(ov::PendingBytes(), 0u);
}

// The in-game message runs the frame loop inside its handler: the packets that
// came in the same read behind it are handed on by the loop, not left for an
// arrival that may never come.
TEST_F(Receive, PacketsBehindAHandlerThatRunsOnAreHandedOnByTheLoop)
{
    Strings seenByTheLoop;
    onPacket = [&](const std::string &p) {
        if (p != "A")
            return;
        ov::HandleWaitingPackets();
        seenByTheLoop = handled;
        ov::HandleWaitingPackets(); // nothing more is waiting
    };
    ov::ReceiveBytes("A\xED" "B\xED" "C\xED" "D");
    EXPECT_EQ(seenByTheLoop, (Strings{"A", "B", "C"}));
    EXPECT_EQ(handled, (Strings{"A", "B", "C"}));
    ov::ReceiveBytes("\xED");
    EXPECT_EQ(handled, (Strings{"A", "B", "C", "D"}));
    EXPECT_EQ(ov::PendingBytes(), 0u);
}

// Work a handler leaves for the end of the pass runs after the pass's last
// packet, once a key (the last asked wins); a pass inside a handler runs its
// own at its end; outside a pass it runs at once.
TEST_F(Receive, WorkLeftForThePassEndRunsOnceAKeyAfterThePacket)
{
    Strings log;
    static const char kList = 0, kOther = 0;
    onPacket = [&](const std::string &p) {
        log.push_back(p);
        ov::AtReceivePassEnd(p == "X" ? &kOther : &kList, [&log, p] { log.push_back("end " + p); });
        if (p == "N")
            ov::ReceiveBytes("M\xED");
    };
    ov::ReceiveBytes("A\xED" "X\xED" "B\xED");
    EXPECT_EQ(log, (Strings{"A", "X", "B", "end B", "end X"}));

    log.clear();
    ov::ReceiveBytes("N\xED");
    EXPECT_EQ(log, (Strings{"N", "M", "end M", "end N"}));

    log.clear();
    ov::AtReceivePassEnd(&kList, [&log] { log.push_back("now"); });
    EXPECT_EQ(log, Strings{"now"});
}

TEST_F(Receive, AMissingTerminatorSpoilsOnlyThePacketItJoins)
{
    // The unterminated piece and the next packet arrive as one (unknown) packet;
    // everything after it comes through in order.
    ov::ReceiveBytes("garbage");
    ov::ReceiveBytes(Pk(6, {"a", "1"}) + Pk(6, {"b", "1"}) + Pk(17));
    ASSERT_EQ(handled.size(), 3u);
    EXPECT_EQ(handled[0], "garbage" + Body(Pk(6, {"a", "1"})));
    EXPECT_EQ(handled[1], Body(Pk(6, {"b", "1"})));
    EXPECT_EQ(handled[2], "\x11");
}

// The buffer cannot grow without bound, yet the largest message arrives whole.
TEST_F(Receive, SixteenMebibytesWithoutTerminatorDropTheConnection)
{
    ov::ReceiveBytes(Pk(17) + "x");
    const std::string chunk(64 * 1024, 'y');
    for (int i = 0; i < 255; ++i)
        ov::ReceiveBytes(chunk);
    EXPECT_TRUE(app.messages.empty()); // just under 16 MiB still waits
    ov::ReceiveBytes(chunk);
    EXPECT_EQ(ov::PendingBytes(), 0u);
    ASSERT_EQ(app.messages.size(), 1u);
    EXPECT_NE(app.Read("Errors.txt").find("Procedure: IncomingData ()"), std::string::npos);
    EXPECT_NE(app.Read("Errors.txt").find("Error #10055"), std::string::npos);
    EXPECT_NE(app.Read("Errors.txt").find("More than 16 MiB"), std::string::npos);
    EXPECT_FALSE(ov::IsConnected());
    // What comes afterwards starts afresh.
    ov::ReceiveBytes(Pk(6, {"after", "1"}));
    EXPECT_EQ(handled, (Strings{"\x11", Body(Pk(6, {"after", "1"}))}));
}

TEST_F(Receive, LargeMessagesArriveWholeAndOverlongOnesAreDropped)
{
    struct Case {
        const char *name;
        size_t bytes;     // of the one message's field
        bool terminated;  // whether its END follows
        bool whole;       // handled as one packet
    };
    const Case cases[] = {
        {"4 MiB, in pieces", 4u << 20, true, true},
        {"15 MiB, in pieces", 15u << 20, true, true},
        {"17 MiB without a terminator", 17u << 20, false, false},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        handled.clear();
        app.messages.clear();
        ov::TcpInit();
        std::string message = Pk(90, {std::string(c.bytes, 'z')});
        if (!c.terminated)
            message.pop_back();
        // In the socket's pieces (each searched once, so the time stays linear
        // in the bytes), until the connection is dropped: nothing comes after.
        for (size_t at = 0; at < message.size() && app.messages.empty(); at += 65536)
            ov::ReceiveBytes(std::string_view(message).substr(at, 65536));
        if (c.whole) {
            ASSERT_EQ(handled.size(), 1u);
            EXPECT_EQ(handled[0], Body(message));
            EXPECT_TRUE(app.messages.empty());
        } else {
            EXPECT_TRUE(handled.empty());
            EXPECT_EQ(app.messages.size(), 1u);
            EXPECT_FALSE(ov::IsConnected());
        }
        EXPECT_EQ(ov::PendingBytes(), 0u);
        // The next message is handled as after any other.
        ov::ReceiveBytes(Pk(6, {"next", "1"}));
        ASSERT_FALSE(handled.empty());
        EXPECT_EQ(handled.back(), Body(Pk(6, {"next", "1"})));
    }
}

TEST_F(Receive, AFailingDispatcherIsReportedWithTheCodeAndTheRestIsHandled)
{
    onPacket = [](const std::string &p) {
        if (p[0] == 'b')
            throw std::runtime_error("boom");
    };
    ov::ReceiveBytes("a\xED" "b1\xED" "c\xED");
    const std::string log = app.Read("Errors.txt");
    EXPECT_NE(log.find("File: modClientTCP"), std::string::npos);
    EXPECT_NE(log.find("Procedure: IncomingData (98)"), std::string::npos);
    EXPECT_EQ(log.find("b1"), std::string::npos); // fields never reach the log
    EXPECT_EQ(handled, (Strings{"a", "b1"}));
    ov::ReceiveBytes(""); // the next arrival goes on where the failure stopped
    EXPECT_EQ(handled, (Strings{"a", "b1", "c"}));
}

TEST(TcpInit, ReadsTheAddressAndKeepsThePortWhenItIsNotANumber)
{
    ovtest::AppFolder app;
    ov::PutSetting("IP", "127.0.0.1");
    ov::PutSetting("Port", "4000");
    ov::ReceiveBytes("partial");
    ov::TcpInit();
    EXPECT_EQ(ov::PendingBytes(), 0u);
    EXPECT_EQ(ov::PacketCodes[1], "\x01");
    EXPECT_EQ(ov::PacketCodes[239], "\xEF");
    EXPECT_EQ(ov::PacketCodes[0], "");
    EXPECT_EQ(ov::PacketCodes[237], "");
    EXPECT_EQ(ov::PacketCodes[155], "");
    EXPECT_EQ(std::count_if(ov::PacketCodes.begin(), ov::PacketCodes.end(), [](auto &c) { return !c.empty(); }),
              ov::kPacketCodeCount);
    ov::PutSetting("Port", "abc");
    ov::TcpInit();
    const std::string log = app.Read("Errors.txt");
    EXPECT_NE(log.find("Procedure: TcpInit"), std::string::npos);
    EXPECT_NE(log.find("Error #13"), std::string::npos);
}

} // namespace
