// The QTcpSocket behind the client's connection.
#include "platform/socket.h"

#include <QTcpSocket>

namespace ov {

// Wraps one QTcpSocket and turns its signals into two callbacks and a state number. Incoming bytes
// stay in Qt's buffer until GetData takes them all; the arrival callback only tells how many are
// waiting. An error is remembered in a flag, because Qt reports a failed socket as merely
// unconnected.
Socket::Socket() : socket_(std::make_unique<QTcpSocket>())
{
    QTcpSocket *s = socket_.get();
    // Queued: Qt does not emit readyRead again while a directly connected slot
    // runs, which would starve a modal window opened by a handler of its packets.
    QObject::connect(
        s, &QTcpSocket::readyRead, s,
        [this] {
            // An earlier call may have read everything before this queued one runs; it is then
            // dropped.
            if (arrival_ && socket_->bytesAvailable() > 0)
                arrival_(socket_->bytesAvailable());
        },
        Qt::QueuedConnection);
    QObject::connect(s, &QTcpSocket::disconnected, s, [this] {
        if (disconnected_)
            disconnected_();
    });
    QObject::connect(s, &QTcpSocket::errorOccurred, s, [this](QAbstractSocket::SocketError) { failed_ = true; });
}

Socket::~Socket()
{
    // abort can emit disconnected at once, so the handlers go first and are not called during
    // destruction.
    arrival_ = nullptr;
    disconnected_ = nullptr;
    socket_->abort();
}

void Socket::Connect()
{
    failed_ = false;
    socket_->connectToHost(QString::fromStdString(host_), static_cast<quint16>(port_));
}

void Socket::Close()
{
    socket_->abort();
    // Cleared after the abort, so State answers sckClosed and not sckError.
    failed_ = false;
}

int Socket::State() const
{
    switch (socket_->state()) {
    case QAbstractSocket::UnconnectedState:
        return failed_ ? sckError : sckClosed;
    case QAbstractSocket::HostLookupState:
        return sckResolvingHost;
    case QAbstractSocket::ConnectingState:
        return sckConnecting;
    case QAbstractSocket::ConnectedState:
        return sckConnected;
    case QAbstractSocket::BoundState:
        return sckOpen;
    case QAbstractSocket::ListeningState:
        return sckListening;
    case QAbstractSocket::ClosingState:
        return sckClosing;
    }
    return sckError;
}

void Socket::SendData(std::string_view bytes)
{
    socket_->write(bytes.data(), static_cast<qint64>(bytes.size()));
}

std::string Socket::GetData()
{
    const QByteArray all = socket_->readAll();
    return std::string(all.constData(), static_cast<size_t>(all.size()));
}

int64_t Socket::BytesAvailable() const
{
    return socket_->bytesAvailable();
}

} // namespace ov
