// The plain socket client of the world tests.
#include "support/peer_client.h"

#include <gtest/gtest.h>

#include <QDeadlineTimer>

#include <algorithm>

namespace ovtest {

// Plays one client over a real socket: the readyRead handler cuts incoming bytes into packets and
// appends them to got, which Codes, Take and LastAlert read. Packets arrive while events run, so
// the waiting methods poll with peer.Wait for up to ten seconds. Take uses packets up, while Codes
// and LastAlert leave the list as it is.
Client::Client(ovpeer::Peer &p) : peer(p)
{
    QObject::connect(&socket, &QTcpSocket::readyRead, [this] {
        const QByteArray b = socket.readAll();
        buffer.append(b.constData(), size_t(b.size()));
        size_t end;
        // One read may hold several packets or stop inside one; bytes after the last END stay in
        // buffer for the next read.
        while ((end = buffer.find(ovpeer::END)) != std::string::npos) {
            got.push_back(ovpeer::Cut(buffer.substr(0, end)));
            buffer.erase(0, end + 1);
        }
    });
    // Counted before connecting, so a higher count shows that the peer has accepted this socket.
    const int before = peer.ClientCount();
    socket.connectToHost("127.0.0.1", peer.Port());
    QDeadlineTimer deadline(10000);
    while ((peer.ClientCount() == before || socket.state() != QAbstractSocket::ConnectedState) &&
           !deadline.hasExpired())
        peer.Wait(5);
    EXPECT_EQ(socket.state(), QAbstractSocket::ConnectedState);
    number = peer.ClientCount();
}

void Client::Send(const std::string &c, const std::vector<std::string> &fields)
{
    const std::string bytes = ovpeer::Frame(c, fields);
    socket.write(bytes.data(), qint64(bytes.size()));
    socket.flush();
}

std::vector<std::string> Client::Codes(size_t n)
{
    QDeadlineTimer deadline(10000);
    while (got.size() < n && !deadline.hasExpired())
        peer.Wait(5);
    std::vector<std::string> codes;
    for (const ovpeer::Packet &p : got)
        codes.push_back(p.code);
    return codes;
}

std::optional<ovpeer::Packet> Client::Take(const std::string &c, const std::vector<std::string> &prefix)
{
    QDeadlineTimer deadline(10000);
    for (;;) {
        for (size_t i = 0; i < got.size(); ++i)
            if (got[i].code == c && got[i].fields.size() >= prefix.size() &&
                std::equal(prefix.begin(), prefix.end(), got[i].fields.begin())) {
                const ovpeer::Packet p = got[i];
                // Goes up to and including the match: a hit at index 2 removes three packets. The
                // copy above must come first.
                got.erase(got.begin(), got.begin() + long(i) + 1);
                return p;
            }
        // Checked after the scan, so a packet from the last wait still counts.
        if (deadline.hasExpired())
            return std::nullopt;
        peer.Wait(5);
    }
}

std::string Client::LastAlert() const
{
    for (auto it = got.rbegin(); it != got.rend(); ++it)
        if (it->code == ovpeer::code::AlertMsg)
            return it->fields.empty() ? "" : it->fields[0];
    return {};
}

void Client::Login(const std::string &name, const std::string &password)
{
    Send(ovpeer::code::Login, {name, password, "1", "0", "0", "1.0.3", "Tamberlyn Software", "0", "(build)"});
}

void Client::Enter(const std::string &name, const std::string &password, int slot)
{
    Login(name, password);
    // A failed ASSERT leaves Enter but not the calling test.
    ASSERT_TRUE(Take(ovpeer::code::AllChars));
    Send(ovpeer::code::UseChar, {std::to_string(slot)});
    ASSERT_TRUE(Take("\xB5")); // the map check
    Send("\x1F", {"no"});
    ASSERT_TRUE(Take("\xB7")); // map done
}

} // namespace ovtest
