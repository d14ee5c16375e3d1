// The scripted server peer: listens on 127.0.0.1, cuts the client's packets
// exactly as the protocol frames them (fields after byte 255, packet ended by
// byte 237), records each one, and sends what a test or a transcript tells it.
// It runs in the caller's Qt event loop, so a test can drive the real client
// code and the peer in one process; the Wait... calls run a local event loop.
//
// By default the newest client is the only one: a new connection hangs up on
// the one before. KeepEveryClient() lets several clients stay connected at
// once (the local world); each connection has a number (1 for the first),
// every packet says which client sent it, and SendTo talks to one of them.
// The calls without a client number always mean the newest client.
#pragma once

#include <QObject>

#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

class QTcpServer;
class QTcpSocket;

namespace ovpeer {

inline constexpr char SEP = '\xFF';
inline constexpr char END = '\xED';

struct Packet {
    std::string code;                // the first field: the packet's code
    std::vector<std::string> fields; // the fields after the code
    std::string raw;                 // the bytes as received, END excluded
    int client = 0;                  // the connection it came from (1 for the first)
};

// code, then SEP + field for each field, then END.
std::string Frame(std::string_view code, const std::vector<std::string> &fields = {});

// Splits one packet (END excluded) into code and fields.
Packet Cut(std::string_view raw);

class Peer : public QObject {
    Q_OBJECT
public:
    explicit Peer(QObject *parent = nullptr);
    ~Peer() override;

    // Listens on 127.0.0.1 (port 0: any free port). True on success.
    bool Listen(quint16 port = 0);
    quint16 Port() const;

    // Waits for a client to connect (events run meanwhile).
    bool WaitForClient(int ms = 3000);
    bool HasClient() const;

    // Sends bytes as they are / one framed packet, to the newest client.
    void SendRaw(const std::string &bytes);
    void Send(std::string_view code, const std::vector<std::string> &fields = {});
    // The same to one client by its number; nothing when it is gone.
    void SendRawTo(int client, const std::string &bytes);
    void SendTo(int client, std::string_view code, const std::vector<std::string> &fields = {});

    // Several clients at once: a new connection no longer hangs up on the
    // ones before.
    void KeepEveryClient();
    // Whether that client is still connected.
    bool Connected(int client) const;
    // The numbers of the clients connected now, oldest first.
    std::vector<int> Clients() const;
    // Called when a client has connected (true) and when it has gone (false,
    // after its last packets were handled).
    void OnClient(std::function<void(int client, bool connected)> handler);

    // Every packet received so far, in order.
    const std::vector<Packet> &Received() const { return received_; }

    // Bytes of the newest client received after the last END: the start of a
    // packet still coming.
    const std::string &PendingBytes() const;

    // Waits for the next not yet consumed packet with that code (any code when
    // empty), consumes it and returns it; nothing on time-out. Packets with
    // other codes stay unconsumed for later waits.
    std::optional<Packet> WaitForPacket(std::string_view code = {}, int ms = 3000);

    // Marks every packet received so far as consumed (a fresh start for the
    // waits and for Play).
    void ConsumeAll();

    // Lets events run for ms milliseconds.
    void Wait(int ms);

    // Waits until no client is connected (events run meanwhile).
    bool WaitForDisconnect(int ms = 3000);

    // How many clients have connected so far; the newest one is the client
    // the peer talks to.
    int ClientCount() const { return clientCount_; }

    // Called for each packet as it arrives (before the waits see it).
    void OnPacket(std::function<void(const Packet &, Peer &)> handler);

    // Plays a transcript (see transcript.h); true when every step matched.
    // Each expect takes the next unconsumed packet; a send waits up to stepMs
    // for a client when none is connected. On failure, Error() says which
    // line and why; a transcript with a syntax fault runs no step.
    bool Play(std::string_view transcript, int stepMs = 3000);
    const std::string &Error() const { return error_; }

    // Hangs up on the newest client / on one client, after what was sent has
    // gone out.
    void DisconnectClient();
    void DisconnectClient(int client);

signals:
    // Something a wait may be waiting for happened: a client came or went, or
    // a packet arrived.
    void Changed();

private:
    struct Connection {
        int number = 0;
        QTcpSocket *socket = nullptr;
        std::string buffer; // bytes after the last END
    };
    void OnNewConnection();
    void ReadFrom(int client);
    void OnDisconnected(int client);
    void Drop(int client); // forgets the connection and closes its socket
    Connection *Find(int client);
    const Connection *Find(int client) const;
    // Runs events until done() holds or ms have passed; true when it holds.
    bool WaitUntil(const std::function<bool()> &done, int ms);

    QTcpServer *server_ = nullptr;
    std::vector<Connection> clients_; // oldest first; the last one is the newest
    bool keepEveryClient_ = false;
    int clientCount_ = 0;
    std::vector<Packet> received_;
    std::vector<bool> consumed_;   // one flag per received packet
    size_t firstUnconsumed_ = 0;   // no packet before it is unconsumed
    std::function<void(const Packet &, Peer &)> handler_;
    std::function<void(int, bool)> clientHandler_;
    std::string error_;
};

} // namespace ovpeer
