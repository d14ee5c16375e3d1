// The scripted peer: framing, cutting, transcripts against a plain test client,
// and the peer program itself.
#include "testpeer/peer.h"
#include "testpeer/transcript.h"

#include <gtest/gtest.h>

#include <QDeadlineTimer>
#include <QDir>
#include <QFile>
#include <QProcess>
#include <QTcpSocket>
#include <QTemporaryDir>
#include <QTemporaryFile>

#include <algorithm>
#include <functional>
#include <map>
#include <string>
#include <vector>

using ovpeer::Cut;
using ovpeer::Frame;
using ovpeer::Packet;
using ovpeer::Peer;

namespace {

// Lets events run until pred holds; generous so a slow machine only waits longer.
bool PumpUntil(Peer &peer, const std::function<bool()> &pred, int ms = 10000)
{
    // The condition is tested before the deadline on each round, so one that already holds
    // succeeds even with no time left, and one met during the last wait still counts.
    QDeadlineTimer deadline(ms);
    while (!pred()) {
        if (deadline.hasExpired())
            return false;
        peer.Wait(5);
    }
    return true;
}

void Write(QTcpSocket &socket, const std::string &bytes)
{
    socket.write(bytes.data(), qint64(bytes.size()));
    // Pushes the bytes towards the system at once instead of leaving them for the next turn of the
    // event loop.
    socket.flush();
}

// A plain socket playing the client: it cuts what the peer sends at END,
// records each packet, and answers a packet whose code has a reply.
struct TestClient {
    QTcpSocket socket;
    std::string buffer;
    std::vector<Packet> got;
    std::map<std::string, std::string> replies; // code -> bytes to write back
    // Set by the test after construction. That is early enough, because the connected signal comes
    // once events run.
    std::string onConnect;

    explicit TestClient(quint16 port)
    {
        // Both handlers are attached before connecting so that no signal is missed. They capture
        // this, so a TestClient must stay at its address; a test that needs to create one later
        // holds it by pointer.
        QObject::connect(&socket, &QTcpSocket::connected, [this] {
            if (!onConnect.empty())
                Write(socket, onConnect);
        });
        QObject::connect(&socket, &QTcpSocket::readyRead, [this] {
            const QByteArray b = socket.readAll();
            buffer.append(b.constData(), size_t(b.size()));
            size_t end;
            // Takes each complete packet out of the buffer before answering it; an unfinished tail
            // waits for the next read.
            while ((end = buffer.find(ovpeer::END)) != std::string::npos) {
                Packet p = Cut(buffer.substr(0, end));
                buffer.erase(0, end + 1);
                got.push_back(p);
                // The reply goes out each time its code arrives, and a code without an entry is
                // just recorded.
                auto r = replies.find(p.code);
                if (r != replies.end())
                    Write(socket, r->second);
            }
        });
        socket.connectToHost("127.0.0.1", port);
    }
};

} // namespace

TEST(TestPeerFraming, FrameAndCutRoundTrip)
{
    struct Case {
        std::string code;
        std::vector<std::string> fields;
        std::string bytes;
    };
    // Some literals are split, as in "\xFF" "bob", because a hex escape would otherwise swallow
    // the b as another digit. The last case holds a zero byte, so its strings are built with
    // explicit lengths.
    const std::vector<Case> cases = {
        {"\x01", {}, "\x01\xED"},
        {"\x06", {"hi"}, "\x06\xFFhi\xED"},
        {"\x03", {"bob", "secret", "1"}, "\x03\xFF" "bob\xFFsecret\xFF" "1\xED"},
        {"\x4B", {"a", "", "b", ""}, "\x4B\xFF" "a\xFF\xFF" "b\xFF\xED"}, // empty middle and trailing
        {"\x70", {"", ""}, "\x70\xFF\xFF\xED"},
        {"playerstun", {"7"}, "playerstun\xFF" "7\xED"},
        {"\xA4", {std::string("\x00\x80\xEC\xEE\xFE", 5)}, std::string("\xA4\xFF\x00\x80\xEC\xEE\xFE\xED", 8)},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(ovpeer::DescribePacket({c.code, c.fields, ""}));
        EXPECT_EQ(Frame(c.code, c.fields), c.bytes);
        // Cut is given the packet without its END byte. In the \x4B case the separator at the very
        // end must still yield an empty fourth field.
        const Packet p = Cut(std::string_view(c.bytes).substr(0, c.bytes.size() - 1));
        EXPECT_EQ(p.code, c.code);
        EXPECT_EQ(p.fields, c.fields);
        EXPECT_EQ(p.raw + ovpeer::END, c.bytes);
    }
}

TEST(TestPeerTranscript, TokensReadBackExactly)
{
    // One string holding each of the 256 byte values, so that every control character, separator
    // and quote goes through the quoting.
    std::string all;
    for (int b = 0; b < 256; ++b)
        all += char(b);
    // Several samples look like transcript syntax: unquoted, a star would be a wildcard, three
    // dots a rest marker and #x a comment.
    const std::vector<std::string> samples = {all, "", "*", "...", "#x", "a b", "\"q\"", "\\", "caf\xE9", "\x01"};
    for (const auto &s : samples) {
        std::vector<std::string> tokens;
        std::vector<bool> quoted;
        std::string error;
        const std::string written = ovpeer::QuoteToken(s);
        // The token is set between a command and a comment, which shows that it ends where it
        // should. Two tokens must come back: send and the sample, with the note dropped.
        ASSERT_TRUE(ovpeer::SplitTokens("send " + written + " # note", tokens, quoted, error)) << error;
        ASSERT_EQ(tokens.size(), 2u) << written;
        EXPECT_EQ(tokens[1], s) << written;
    }
    // The round trip alone would accept any reversible spelling; these lines pin down the written
    // form.
    EXPECT_EQ(ovpeer::QuoteToken("\x01"), "\\x01");
    EXPECT_EQ(ovpeer::QuoteToken(""), "\"\"");
    EXPECT_EQ(ovpeer::QuoteToken("Wrong password."), "\"Wrong password.\"");
}

TEST(TestPeerTranscript, ExpectMatching)
{
    struct Case {
        const char *expect;
        Packet packet;
        bool match;
        const char *why; // part of the reason when it does not match
    };
    // A star stands for exactly one field, or for the code when it comes first. Three dots stand
    // for any number of further fields, even none. A quoted star is an ordinary character, so it
    // does not match x.
    const std::vector<Case> cases = {
        {"expect \\x03 bob secret", {"\x03", {"bob", "secret"}, ""}, true, ""},
        {"expect \\x03 bob *", {"\x03", {"bob", "x"}, ""}, true, ""},
        {"expect \\x03 bob *", {"\x03", {"bob"}, ""}, false, "1 fields instead of 2"},
        {"expect \\x03 ...", {"\x03", {}, ""}, true, ""},
        {"expect \\x03 bob ...", {"\x03", {"bob", "a", "b"}, ""}, true, ""},
        {"expect * bob", {"\x09", {"bob"}, ""}, true, ""},
        {"expect \\x03 bob", {"\x05", {"bob"}, ""}, false, "code \\x05 instead of \\x03"},
        {"expect \\x03 bob secret", {"\x03", {"bob", "pw"}, ""}, false, "field 2 is pw instead of secret"},
        {"expect \\x4B a", {"\x4B", {"a", ""}, ""}, false, "2 fields instead of 1"},
        {"expect \\x4B a \"\"", {"\x4B", {"a", ""}, ""}, true, ""},
        {"expect \\x03 \"*\"", {"\x03", {"x"}, ""}, false, "field 1 is x instead of \"*\""},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.expect);
        std::vector<ovpeer::Step> steps;
        std::string error, why;
        ASSERT_TRUE(ovpeer::ParseTranscript(c.expect, steps, error)) << error;
        ASSERT_EQ(steps.size(), 1u);
        EXPECT_EQ(ovpeer::MatchExpect(steps[0], c.packet, why), c.match);
        // Searching for an empty text succeeds at position 0, so the matching cases pass this
        // check whatever why holds.
        EXPECT_NE(why.find(c.why), std::string::npos) << why;
    }
}

TEST(TestPeerTranscript, SyntaxFaultsNameTheLine)
{
    const std::vector<std::pair<std::string, std::string>> cases = {
        {"# fine\nsned \\x01", "line 2: unknown command 'sned'"},
        {"expect \\x0", "line 1: \\x needs two hexadecimal digits"},
        {"\n\nexpect \"abc", "line 3: a quote is not closed"},
        {"send \\x01 *", "line 1: send takes no *"},
        {"wait soon", "line 1: wait needs a number"},
        {"expect \\x01 ... x", "line 1: ... must be the last"},
        {"close now", "line 1: wrong number of arguments for close"},
        {"expect \\q", "line 1: unknown escape \\q"},
    };
    for (const auto &[text, message] : cases) {
        std::vector<ovpeer::Step> steps;
        std::string error;
        EXPECT_FALSE(ovpeer::ParseTranscript(text, steps, error)) << text;
        // Tests for a beginning, not equality, since a message may go on after the part given
        // here, for example with the list of known commands.
        EXPECT_EQ(error.rfind(message, 0), 0u) << error;
    }
}

TEST(TestPeer, CutsPacketsAcrossReadsAndSeveralInOneRead)
{
    Peer peer;
    ASSERT_TRUE(peer.Listen());
    QTcpSocket client;
    client.connectToHost("127.0.0.1", peer.Port());
    ASSERT_TRUE(peer.WaitForClient());

    // Half a packet waits in the buffer.
    Write(client, "\x03\xFF" "bo");
    // TCP may deliver the bytes in several reads, so the test waits for the whole half packet
    // before it checks that nothing was recorded.
    ASSERT_TRUE(PumpUntil(peer, [&] { return peer.PendingBytes() == "\x03\xFF" "bo"; }));
    EXPECT_TRUE(peer.Received().empty());

    // Its end, a whole packet, an empty one and the start of the next, at once.
    Write(client, "b\xFF\xFF" "1\xED\x06\xFFhi\xED\xED\x01");
    // Three END bytes arrive but two packets are counted, as the empty one is not recorded. The
    // first joins the waiting "bo" with "b" and gives the fields bob, empty and 1; the lone \x01
    // stays pending.
    ASSERT_TRUE(PumpUntil(peer, [&] { return peer.Received().size() == 2; }));
    EXPECT_EQ(peer.PendingBytes(), "\x01");
    Write(client, "\xED");
    ASSERT_TRUE(PumpUntil(peer, [&] { return peer.Received().size() == 3; }));

    const auto &r = peer.Received();
    EXPECT_EQ(r[0].code, "\x03");
    EXPECT_EQ(r[0].fields, (std::vector<std::string>{"bob", "", "1"}));
    EXPECT_EQ(r[0].raw, "\x03\xFF" "bob\xFF\xFF" "1");
    EXPECT_EQ(r[1].code, "\x06");
    EXPECT_EQ(r[2].code, "\x01");
    EXPECT_TRUE(r[2].fields.empty());

    // A wait for one code leaves the others for later waits.
    auto hi = peer.WaitForPacket("\x06", 0);
    // With a wait of 0 this packet comes from those already received. It was second in line, and
    // the \x03 before it is still there for the next wait.
    ASSERT_TRUE(hi);
    EXPECT_EQ(hi->fields, std::vector<std::string>{"hi"});
    // An empty code accepts whatever is next, so the remaining packets come in order of arrival,
    // and the last call finds none.
    EXPECT_EQ(peer.WaitForPacket({}, 0)->code, "\x03");
    EXPECT_EQ(peer.WaitForPacket({}, 0)->code, "\x01");
    EXPECT_FALSE(peer.WaitForPacket({}, 0));
}

TEST(TestPeer, PlaysATranscriptAgainstAClient)
{
    Peer peer;
    ASSERT_TRUE(peer.Listen());
    TestClient client(peer.Port());
    client.onConnect = "\x01\xED";
    // The login goes out twice in one write. The transcript expects the first copy and has to
    // ignore the second, or it would stand in the way of the \x06 expected later.
    client.replies["\xA1"] = "\x03\xFF" "bob\xFFsecret\xFF" "1\xED\x03\xFF" "bob\xFFsecret\xFF" "1\xED";
    client.replies["\x8C"] = "\x06\xFFhello there\xED";

    // A raw string, so the backslashes reach the transcript parser unchanged. The star takes
    // secret and the dots take 1. The two sendraw lines together form \xA0 with bob and an empty
    // field, and the second also carries the whole \x8C packet.
    const char *transcript = R"(# a short login
expect \x01
send \xA1 1 "Warrior" ""     # the classes, an empty last field
expect \x03 bob * ...
ignore \x03                  # the resent login
sendraw \xA0\xFF "bob"       # a packet cut in two ...
wait 30
sendraw \xFF\xED\x8C\xFFWelcome\xED   # ... whose end comes with the next one
expect \x06 "hello there"
close
)";
    ASSERT_TRUE(peer.Play(transcript)) << peer.Error();
    // Play may return before the client has noticed the close, so events must run until its socket
    // is disconnected.
    ASSERT_TRUE(PumpUntil(peer, [&] { return client.socket.state() == QAbstractSocket::UnconnectedState; }));

    ASSERT_EQ(client.got.size(), 3u);
    EXPECT_EQ(client.got[0].code, "\xA1");
    EXPECT_EQ(client.got[0].fields, (std::vector<std::string>{"1", "Warrior", ""}));
    EXPECT_EQ(client.got[1].code, "\xA0");
    EXPECT_EQ(client.got[1].fields, (std::vector<std::string>{"bob", ""}));
    EXPECT_EQ(client.got[2].code, "\x8C");
    EXPECT_EQ(client.got[2].fields, std::vector<std::string>{"Welcome"});
    // The \x01, both logins and the \x06: packets used up by expect or ignore stay in this record.
    EXPECT_EQ(peer.Received().size(), 4u);
}

TEST(TestPeer, MismatchAndSilenceAreReportedClearly)
{
    Peer peer;
    ASSERT_TRUE(peer.Listen());
    TestClient client(peer.Port());
    client.onConnect = "\x03\xFF" "bob\xFFsecret\xED";

    EXPECT_FALSE(peer.Play("\n# login\nexpect \\x03 bob wrong\nsend \\x8C never"));
    EXPECT_EQ(peer.Error(), "line 3: expected \\x03 bob wrong\n"
                            "  but got \\x03 bob secret\n"
                            "  (field 2 is secret instead of wrong)");

    // The mismatched packet was used up by the first Play, so this one meets silence. The short
    // limit keeps the test quick and appears in the message.
    EXPECT_FALSE(peer.Play("expect \\x05", 100));
    EXPECT_EQ(peer.Error(), "line 1: expected \\x05, but nothing came within 100 ms");

    EXPECT_FALSE(peer.Play("send \\x01\nbogus"));
    EXPECT_EQ(peer.Error(), "line 2: unknown command 'bogus' (expect, send, sendraw, wait, close or ignore)");
    // Gives a wrongly sent packet time to arrive before the list is checked to be empty.
    peer.Wait(50);
    EXPECT_TRUE(client.got.empty()); // a transcript with a syntax fault sends nothing
}

TEST(TestPeer, ANewClientAfterCloseTakesOver)
{
    Peer peer;
    ASSERT_TRUE(peer.Listen());
    auto first = std::make_unique<TestClient>(peer.Port());
    first->onConnect = "\x01\xED";
    std::unique_ptr<TestClient> second;
    // The second client connects only when the first sees its connection end. The send after close
    // therefore has to wait for the newcomer instead of failing or going to the old socket.
    QObject::connect(&first->socket, &QTcpSocket::disconnected, [&] {
        second = std::make_unique<TestClient>(peer.Port());
        second->onConnect = "\x02\xFF" "again\xED";
    });

    ASSERT_TRUE(peer.Play("expect \\x01\nclose\nsend \\x8C hello\nexpect \\x02 again")) << peer.Error();
    EXPECT_EQ(peer.ClientCount(), 2);
    // The pointer is tested first because it stays null until the disconnect handler has run.
    ASSERT_TRUE(PumpUntil(peer, [&] { return second && !second->got.empty(); }));
    EXPECT_EQ(second->got[0].fields, std::vector<std::string>{"hello"});
    EXPECT_TRUE(first->got.empty());
}

TEST(TestPeerProgram, LogsPacketsAndPlaysItsScript)
{
    // Closing writes the script out but does not delete it; the file lasts as long as this object,
    // which must outlive the program's reading of it.
    QTemporaryFile script;
    ASSERT_TRUE(script.open());
    script.write("expect \\x03 bob ...\nsend \\x8C \"Hello, bob.\"\n");
    script.close();

    QProcess program;
    // Port 0 lets the system choose a free port, so parallel runs do not collide. The program
    // prints the port it got, and the test reads it from there.
    program.start(OV_TESTPEER_EXE, {"--port", "0", "--script", script.fileName()});
    ASSERT_TRUE(program.waitForStarted());
    std::string log;
    // Output gathers in log across calls, so text that came with an earlier read is found at once.
    // A timeout gives false, not a hang.
    auto readLog = [&](const std::string &what) {
        QDeadlineTimer deadline(10000);
        while (log.find(what) == std::string::npos && !deadline.hasExpired()) {
            program.waitForReadyRead(100);
            log += program.readAllStandardOutput().toStdString();
        }
        return log.find(what) != std::string::npos;
    };
    // Waits for the whole first line, since a port number read in part would be a wrong one.
    ASSERT_TRUE(readLog("\n")) << log;
    const std::string prefix = "# listening on 127.0.0.1:";
    ASSERT_EQ(log.rfind(prefix, 0), 0u) << log;
    const int port = std::stoi(log.substr(prefix.size()));

    QTcpSocket client;
    client.connectToHost("127.0.0.1", quint16(port));
    ASSERT_TRUE(client.waitForConnected(5000));
    // The separator before END adds an empty third field, which the script accepts with its dots
    // and the log shows as "".
    Write(client, "\x03\xFF" "bob\xFFpw\xFF\xED");
    std::string got;
    QDeadlineTimer deadline(10000);
    // The peer is a separate process here, so this socket uses blocking waits and no shared event
    // loop has to be run.
    while (got.find('\xED') == std::string::npos && !deadline.hasExpired()) {
        client.waitForReadyRead(100);
        got += client.readAll().toStdString();
    }
    EXPECT_EQ(got, "\x8C\xFFHello, bob.\xED");
    EXPECT_TRUE(readLog("# client 1: transcript played")) << log;
    // The password is masked as "any field", so the log still reads as a transcript.
    EXPECT_NE(log.find("expect \\x03 bob * \"\"\n"), std::string::npos) << log;
    // The password must not appear anywhere in the output, not just be masked in the expect line.
    EXPECT_EQ(log.find("pw"), std::string::npos) << log;
    program.kill();
    program.waitForFinished();
}

// The world as a program: one line per connection and login, never a
// password, and the accounts still there after a restart.
TEST(TestPeerProgram, TheWorldLogsConnectionsAndLoginsAndKeepsItsAccounts)
{
    QTemporaryDir dir;
    const QString accounts = dir.filePath("accounts.txt");
    // Starts the world and gives its port, or 0 when the listening line is not the first output.
    // The caller owns the process and the log, and goes on reading into the same log later.
    auto start = [&](QProcess &program, std::string &log) {
        program.start(OV_TESTPEER_EXE, {"--port", "0", "--world", "--accounts", accounts});
        EXPECT_TRUE(program.waitForStarted());
        QDeadlineTimer deadline(10000);
        while (log.find("accounts are kept") == std::string::npos && !deadline.hasExpired()) {
            program.waitForReadyRead(100);
            log += program.readAllStandardOutput().toStdString();
        }
        const std::string prefix = "# listening on 127.0.0.1:";
        return log.rfind(prefix, 0) == 0 ? std::stoi(log.substr(prefix.size())) : 0;
    };
    // Sends the packets, then reads until the n-th alert or character list.
    auto session = [](int port, const std::vector<std::string> &packets, size_t answers) {
        // Local to the call, so returning closes the connection; that is what makes the world log
        // that the client left.
        QTcpSocket client;
        client.connectToHost("127.0.0.1", quint16(port));
        EXPECT_TRUE(client.waitForConnected(5000));
        for (const std::string &p : packets)
            Write(client, p);
        std::string got;
        QDeadlineTimer deadline(10000);
        // Counts END bytes, so answers is a number of complete packets, whatever their codes. On a
        // timeout the text so far is returned and the caller's checks fail.
        while (size_t(std::count(got.begin(), got.end(), '\xED')) < answers && !deadline.hasExpired()) {
            client.waitForReadyRead(100);
            got += client.readAll().toStdString();
        }
        return got;
    };
    const std::string login = "\x03\xFFNova\xFFhunter22\xED";

    QProcess first;
    std::string log;
    const int port = start(first, log);
    ASSERT_NE(port, 0) << log;
    // Creation and login go out together, and four packets are awaited. The session after the
    // restart sends the login alone and waits for three.
    const std::string created = session(port, {"\x02\xFFNova\xFFhunter22\xED", login}, 4);
    EXPECT_NE(created.find("Your account has been created."), std::string::npos);
    EXPECT_NE(created.find("\xA0"), std::string::npos) << "the character list after the login";
    // The line about leaving comes after the session has ended, so the log is read up to it before
    // the process is killed.
    QDeadlineTimer deadline(10000);
    while (log.find("client 1 left") == std::string::npos && !deadline.hasExpired()) {
        first.waitForReadyRead(100);
        log += first.readAllStandardOutput().toStdString();
    }
    // A kill gives the program no chance to save on its way out, so the account must already be on
    // disk by now.
    first.kill();
    first.waitForFinished();
    for (const char *line : {"# client 1 connected\n", "# client 1: new account Nova\n", "# client 1: Nova logged in\n",
                             "# client 1 left (Nova)\n"})
        EXPECT_NE(log.find(line), std::string::npos) << line << "\n" << log;
    EXPECT_EQ(log.find("hunter22"), std::string::npos) << log;
    EXPECT_EQ(log.find("expect"), std::string::npos) << "no packets in the world's log\n" << log;

    // A new process with the same accounts file and no creation packet: the login can succeed only
    // with what the first run stored.
    QProcess second;
    std::string again;
    const int port2 = start(second, again);
    ASSERT_NE(port2, 0) << again;
    EXPECT_NE(session(port2, {login}, 3).find("\xA0"), std::string::npos) << "the account survived the restart";
    second.kill();
    second.waitForFinished();
}

// The world's files in the folder --data names: those missing are made; a
// damaged one is read as far as it goes, said in one line, and kept aside.
TEST(TestPeerProgram, TheWorldKeepsItsFilesInItsDataFolderAndSaysWhatItLeftOut)
{
    QTemporaryDir dir;
    // The space in the folder name also checks that the path survives as one argument.
    const QString data = dir.filePath("world data");
    ASSERT_TRUE(QDir().mkpath(data));
    // A good header and a good record, followed by a record that breaks off after its fourth
    // column and lacks a line end.
    const std::string damaged = "ovworld\trecords\t1\nrecord\tsign\t2\tKept\tx\ty\tz\nrecord\tsign\t2\tcut";
    {
        // The inner block closes the file, so its bytes are written out before the program starts
        // to read it.
        QFile records(data + "/world_records.txt");
        ASSERT_TRUE(records.open(QIODevice::WriteOnly));
        records.write(damaged.data(), qint64(damaged.size()));
    }
    QProcess program;
    program.start(OV_TESTPEER_EXE, {"--port", "0", "--world", "--data", data});
    ASSERT_TRUE(program.waitForStarted());
    std::string log, errors;
    QDeadlineTimer deadline(20000);
    // The wait reacts to standard output, so standard error is collected on each round and once
    // more after the loop for what came late.
    while (log.find("accounts are kept") == std::string::npos && !deadline.hasExpired()) {
        program.waitForReadyRead(100);
        log += program.readAllStandardOutput().toStdString();
        errors += program.readAllStandardError().toStdString();
    }
    errors += program.readAllStandardError().toStdString();
    program.kill();
    program.waitForFinished();
    EXPECT_NE(log.find("accounts are kept in " + data.toStdString() + "/world_accounts.txt"), std::string::npos) << log;
    // One line break in all: the damage is told in a single line, and the files that were merely
    // missing cause no message.
    EXPECT_EQ(std::count(errors.begin(), errors.end(), '\n'), 1) << errors;
    EXPECT_NE(errors.find("world_records.txt: left out"), std::string::npos) << errors;
    EXPECT_NE(errors.find("world_records.txt.bad"), std::string::npos) << errors;
    for (const char *file : {"world_accounts.txt", "world_records.txt", "world_map.txt", "world_progress.txt"})
        EXPECT_TRUE(QFile::exists(data + "/" + file)) << file;
    QFile bad(data + "/world_records.txt.bad");
    // The copy kept aside must equal the damaged file byte for byte, including the broken last
    // line.
    ASSERT_TRUE(bad.open(QIODevice::ReadOnly));
    EXPECT_EQ(bad.readAll().toStdString(), damaged);
    QFile anew(data + "/world_records.txt");
    // The file under the old name has been written anew, and the record before the damage must
    // still be in it.
    ASSERT_TRUE(anew.open(QIODevice::ReadOnly));
    EXPECT_TRUE(anew.readAll().contains("record\tsign\t2\tKept\tx\ty\tz\n")) << "the good line is kept";
}
