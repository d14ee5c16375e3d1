// The client's TCP socket: a small layer over QTcpSocket with the state numbers,
// connect, send, read and a data-arrival callback that the rest of the client uses.
#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <string_view>

class QTcpSocket;

namespace ov {

// Socket states, numbered as the client has always reported them.
enum : int {
    sckClosed = 0,
    sckOpen = 1,
    sckListening = 2,
    sckConnectionPending = 3,
    sckResolvingHost = 4,
    sckHostResolved = 5,
    sckConnecting = 6,
    sckConnected = 7,
    sckClosing = 8,
    sckError = 9,
};

class Socket {
public:
    Socket();
    ~Socket();
    Socket(const Socket &) = delete;
    Socket &operator=(const Socket &) = delete;

    void SetRemoteHost(const std::string &host) { host_ = host; }
    void SetRemotePort(int32_t port) { port_ = port; }
    const std::string &RemoteHost() const { return host_; }
    int32_t RemotePort() const { return port_; }

    // Starts connecting to the remote host and port; completion comes with the events.
    void Connect();
    // Closes at once; unsent and unread bytes are dropped.
    void Close();
    int State() const;

    // Queues the bytes for sending; they leave when events run.
    void SendData(std::string_view bytes);
    // Every byte that has arrived and not been read yet.
    std::string GetData();
    int64_t BytesAvailable() const;

    // Called when bytes have arrived. The call is queued behind the arrival, so
    // that a nested event loop (a modal window opened by a packet handler) still
    // receives later data; a call can therefore find the bytes already read.
    void OnDataArrival(std::function<void(int64_t bytesTotal)> handler) { arrival_ = std::move(handler); }
    // Called when a connection made ends, whichever side ended it.
    void OnDisconnected(std::function<void()> handler) { disconnected_ = std::move(handler); }

private:
    std::unique_ptr<QTcpSocket> socket_;
    std::string host_;
    int32_t port_ = 0;
    bool failed_ = false;
    std::function<void(int64_t)> arrival_;
    std::function<void()> disconnected_;
};

} // namespace ov
