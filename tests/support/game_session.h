// A player in the game for tests: a temporary program folder, the client
// connected to an in-process peer, the packet handlers installed, the clock
// driven by hand and every request the client sends caught in `sent` (the
// socket stays connected, so the rules that need a connection run). The
// shared tables and input flags start empty, with the own player in slot 1
// on map 1.
#pragma once

#include "support/app_folder.h"
#include "testpeer/peer.h"
#include "testpeer/world.h"

#include <cstdint>
#include <initializer_list>
#include <string>
#include <string_view>
#include <vector>

namespace ovtest {

class GameSession {
public:
    GameSession();
    ~GameSession();
    GameSession(const GameSession &) = delete;
    GameSession &operator=(const GameSession &) = delete;

    AppFolder app;
    ovpeer::Peer peer;
    std::vector<std::string> sent; // every request, framed, in order
    std::vector<std::string> handled; // every packet the client handled, unframed, in order
    int64_t now = 100000;          // the program's clock

    // The server sends these framed packets; returns once the client has
    // handled `packets` of them (false on time-out).
    bool Feed(const std::string &bytes, int packets);
    bool Feed(std::string_view code, const std::vector<std::string> &fields);

    // The requests sent so far, each cut into code and fields; and a reset.
    std::vector<ovpeer::Packet> Requests() const;
    void ClearSent() { sent.clear(); }

    // A skin named "Test" with the given skin.ini text, made current.
    void UseSkin(const std::string &skinIni);

private:
    int handled_ = 0;
};

// A request as "code field field ...", the code as its number.
std::string RequestText(const ovpeer::Packet &p);
// Those of the packets whose code is one of `codes` (every one when none is
// given), each as RequestText.
std::vector<std::string> RequestTexts(const std::vector<ovpeer::Packet> &packets, std::initializer_list<int> codes = {});

// Attaches the world to the session's peer, the requests going there, and
// answers the session of the game's client in it, put in the game as player 1
// on Green Hollow (nullptr when the world does not know the client).
ovpeer::WorldSession *JoinWorld(ovpeer::World &road, GameSession &game);

// Puts every shared table, flag and the game window back to a fresh game:
// own player "Me" in slot 1 on map 1 at (5, 5), no map attributes.
void ResetGameState();

} // namespace ovtest
