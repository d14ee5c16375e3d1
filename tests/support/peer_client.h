// A plain socket playing the client against the peer's world: sends
// requests, cuts what comes back into packets and waits for them.
#pragma once

#include "testpeer/peer.h"
#include "testpeer/world.h"

#include <QTcpSocket>

#include <optional>
#include <string>
#include <vector>

namespace ovtest {

struct Client {
    explicit Client(ovpeer::Peer &p);
    void Send(const std::string &c, const std::vector<std::string> &fields = {});
    // Waits until n packets have come in all, and answers their codes in order.
    std::vector<std::string> Codes(size_t n);
    // Waits for a packet of that code whose fields match (a prefix of them) and
    // takes it and everything before it off the list.
    std::optional<ovpeer::Packet> Take(const std::string &c, const std::vector<std::string> &prefix = {});
    std::string LastAlert() const;
    void Login(const std::string &name, const std::string &password);
    // Logs in, chooses the slot and answers the map check: on the map.
    void Enter(const std::string &name, const std::string &password, int slot = 1);

    ovpeer::Peer &peer;
    QTcpSocket socket;
    std::string buffer;
    std::vector<ovpeer::Packet> got;
    int number = 0;
};

} // namespace ovtest
