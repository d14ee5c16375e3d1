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
    if (client_)
        client_->abort();
}

bool Peer::Listen(quint16 port)
{
    if (server_->isListening())
        server_->close();
    return server_->listen(QHostAddress::LocalHost, port);
}

quint16 Peer::Port() const { return server_->serverPort(); }

bool Peer::HasClient() const
{
    return client_ && client_->state() == QAbstractSocket::ConnectedState;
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

void Peer::SendRaw(const std::string &bytes)
{
    if (!HasClient())
        return;
    client_->write(bytes.data(), qint64(bytes.size()));
    client_->flush(); // out now, so a cut between two sends reaches the client as two pieces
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
    if (!client_)
        return;
    client_->flush();
    client_->disconnectFromHost();
    emit Changed();
}

void Peer::OnNewConnection()
{
    while (QTcpSocket *socket = server_->nextPendingConnection()) {
        // The newest client is the one the peer talks to; what the old one
        // still had to say is taken in first, and a partial packet of it is
        // never joined with the new client's bytes.
        if (client_) {
            OnReadyRead();
            client_->disconnect(this);
            client_->abort();
            client_->deleteLater();
        }
        buffer_.clear();
        client_ = socket;
        ++clientCount_;
        // Queued, as in the client: a handler that waits (and so runs a nested
        // event loop) must not keep later data from being read.
        connect(socket, &QTcpSocket::readyRead, this, &Peer::OnReadyRead, Qt::QueuedConnection);
        connect(socket, &QTcpSocket::disconnected, this, &Peer::OnDisconnected, Qt::QueuedConnection);
    }
    emit Changed();
}

void Peer::OnDisconnected()
{
    OnReadyRead();
    emit Changed();
}

void Peer::OnReadyRead()
{
    if (!client_)
        return;
    const QByteArray bytes = client_->readAll();
    buffer_.append(bytes.constData(), size_t(bytes.size()));
    // Each packet leaves the buffer before anyone sees it, so a nested read
    // (from a handler that waits) takes the later packets once and in order.
    for (;;) {
        const size_t end = buffer_.find(END);
        if (end == std::string::npos)
            break;
        const std::string raw = buffer_.substr(0, end);
        buffer_.erase(0, end + 1);
        if (raw.empty())
            continue; // two ENDs in a row: no packet between them
        received_.push_back(Cut(raw));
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
