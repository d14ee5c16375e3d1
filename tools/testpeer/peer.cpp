// The scripted server peer: framing, the listening socket, the receive buffer
// and the waits that let a client in the same process make progress.
#include "testpeer/peer.h"

#include "testpeer/transcript.h"

#include <QDeadlineTimer>
#include <QEventLoop>
#include <QHostAddress>
#include <QTcpServer>
#include <QTcpSocket>
#include <QTimer>

#include <algorithm>

namespace ovpeer {

std::string Frame(std::string_view code, const std::vector<std::string> &fields)
{
    std::string out(code);
    for (const auto &f : fields) {
        out += SEP;
        out += f;
    }
    out += END;
    return out;
}

Packet Cut(std::string_view raw)
{
    Packet p;
    p.raw = std::string(raw);
    size_t sep = raw.find(SEP);
    p.code = std::string(raw.substr(0, sep));
    while (sep != std::string_view::npos) {
        const size_t start = sep + 1;
        sep = raw.find(SEP, start);
        p.fields.emplace_back(raw.substr(start, sep == std::string_view::npos ? sep : sep - start));
    }
    return p;
}

Peer::Peer(QObject *parent) : QObject(parent), server_(new QTcpServer(this))
{
    connect(server_, &QTcpServer::newConnection, this, &Peer::OnNewConnection);
}

Peer::~Peer()
{
    for (Connection &c : clients_) {
        c.socket->disconnect(this);
        c.socket->abort();
    }
}

bool Peer::Listen(quint16 port)
{
    if (server_->isListening())
        server_->close();
    return server_->listen(QHostAddress::LocalHost, port);
}

quint16 Peer::Port() const { return server_->serverPort(); }

Peer::Connection *Peer::Find(int client)
{
    for (Connection &c : clients_)
        if (c.number == client)
            return &c;
    return nullptr;
}

const Peer::Connection *Peer::Find(int client) const
{
    return const_cast<Peer *>(this)->Find(client);
}

bool Peer::Connected(int client) const
{
    const Connection *c = Find(client);
    return c && c->socket->state() == QAbstractSocket::ConnectedState;
}

bool Peer::HasClient() const
{
    return Connected(clientCount_);
}

std::vector<int> Peer::Clients() const
{
    std::vector<int> out;
    for (const Connection &c : clients_)
        if (c.socket->state() == QAbstractSocket::ConnectedState)
            out.push_back(c.number);
    return out;
}

const std::string &Peer::PendingBytes() const
{
    static const std::string none;
    const Connection *c = Find(clientCount_);
    return c ? c->buffer : none;
}

void Peer::KeepEveryClient()
{
    keepEveryClient_ = true;
}

void Peer::OnClient(std::function<void(int, bool)> handler)
{
    clientHandler_ = std::move(handler);
}

bool Peer::WaitForClient(int ms)
{
    return WaitUntil([this] { return HasClient(); }, ms);
}

bool Peer::WaitForDisconnect(int ms)
{
    return WaitUntil([this] { return !HasClient(); }, ms);
}

void Peer::Wait(int ms)
{
    WaitUntil([] { return false; }, ms);
}

void Peer::SendRawTo(int client, const std::string &bytes)
{
    if (!Connected(client))
        return;
    QTcpSocket *socket = Find(client)->socket;
    socket->write(bytes.data(), qint64(bytes.size()));
    socket->flush(); // out now, so a cut between two sends reaches the client as two pieces
}

void Peer::SendTo(int client, std::string_view code, const std::vector<std::string> &fields)
{
    SendRawTo(client, Frame(code, fields));
}

void Peer::SendRaw(const std::string &bytes)
{
    SendRawTo(clientCount_, bytes);
}

void Peer::Send(std::string_view code, const std::vector<std::string> &fields)
{
    SendRaw(Frame(code, fields));
}

std::optional<Packet> Peer::WaitForPacket(std::string_view code, int ms)
{
    size_t found = received_.size();
    auto find = [&] {
        for (size_t i = firstUnconsumed_; i < received_.size(); ++i)
            if (!consumed_[i] && (code.empty() || received_[i].code == code)) {
                found = i;
                return true;
            }
        return false;
    };
    if (!WaitUntil(find, ms))
        return std::nullopt;
    consumed_[found] = true;
    while (firstUnconsumed_ < consumed_.size() && consumed_[firstUnconsumed_])
        ++firstUnconsumed_;
    return received_[found];
}

void Peer::ConsumeAll()
{
    std::fill(consumed_.begin(), consumed_.end(), true);
    firstUnconsumed_ = consumed_.size();
}

void Peer::OnPacket(std::function<void(const Packet &, Peer &)> handler)
{
    handler_ = std::move(handler);
}

bool Peer::Play(std::string_view transcript, int stepMs)
{
    error_.clear();
    std::vector<Step> steps;
    if (!ParseTranscript(transcript, steps, error_))
        return false;
    return RunTranscript(*this, steps, stepMs, error_);
}

void Peer::DisconnectClient()
{
    DisconnectClient(clientCount_);
}

void Peer::DisconnectClient(int client)
{
    Connection *c = Find(client);
    if (!c)
        return;
    c->socket->flush();
    c->socket->disconnectFromHost();
    emit Changed();
}

void Peer::OnNewConnection()
{
    while (QTcpSocket *socket = server_->nextPendingConnection()) {
        // Alone, the newest client is the one the peer talks to; what the old
        // one still had to say is taken in first, and a partial packet of it
        // is never joined with the new client's bytes.
        if (!keepEveryClient_)
            while (!clients_.empty()) {
                ReadFrom(clients_.front().number);
                Drop(clients_.front().number);
            }
        const int number = ++clientCount_;
        clients_.push_back({number, socket, {}});
        // Queued, as in the client: a handler that waits (and so runs a nested
        // event loop) must not keep later data from being read.
        connect(socket, &QTcpSocket::readyRead, this, [this, number] { ReadFrom(number); }, Qt::QueuedConnection);
        connect(socket, &QTcpSocket::disconnected, this, [this, number] { OnDisconnected(number); },
                Qt::QueuedConnection);
        if (clientHandler_)
            clientHandler_(number, true);
    }
    emit Changed();
}

void Peer::Drop(int client)
{
    auto it = std::find_if(clients_.begin(), clients_.end(), [client](const Connection &c) { return c.number == client; });
    if (it == clients_.end())
        return;
    QTcpSocket *socket = it->socket;
    clients_.erase(it);
    socket->disconnect(this);
    socket->abort();
    socket->deleteLater();
    if (clientHandler_)
        clientHandler_(client, false);
}

void Peer::OnDisconnected(int client)
{
    ReadFrom(client);
    Drop(client);
    emit Changed();
}

void Peer::ReadFrom(int client)
{
    Connection *c = Find(client);
    if (!c)
        return;
    const QByteArray bytes = c->socket->readAll();
    c->buffer.append(bytes.constData(), size_t(bytes.size()));
    // Each packet leaves the buffer before anyone sees it, so a nested read
    // (from a handler that waits) takes the later packets once and in order.
    for (;;) {
        c = Find(client); // a handler may have dropped it
        if (!c)
            break;
        const size_t end = c->buffer.find(END);
        if (end == std::string::npos)
            break;
        const std::string raw = c->buffer.substr(0, end);
        c->buffer.erase(0, end + 1);
        if (raw.empty())
            continue; // two ENDs in a row: no packet between them
        received_.push_back(Cut(raw));
        received_.back().client = client;
        consumed_.push_back(false);
        if (handler_) {
            const Packet packet = received_.back();
            const auto handler = handler_; // the handler may replace itself
            handler(packet, *this);
        }
        emit Changed();
    }
}

bool Peer::WaitUntil(const std::function<bool()> &done, int ms)
{
    QDeadlineTimer deadline(std::max(ms, 0));
    while (!done()) {
        if (deadline.hasExpired())
            return false;
        QEventLoop loop;
        QTimer timer;
        timer.setSingleShot(true);
        connect(&timer, &QTimer::timeout, &loop, &QEventLoop::quit);
        connect(this, &Peer::Changed, &loop, &QEventLoop::quit);
        timer.start(int(std::max<qint64>(deadline.remainingTime(), 0)));
        loop.exec();
    }
    return true;
}

} // namespace ovpeer
