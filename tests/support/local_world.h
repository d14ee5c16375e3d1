// The end-to-end tests' local world: the scripted peer listening, a world
// answering on it with the parts a test chooses, and a program folder for the
// real client; and the driving-script line that says something in the game.
#pragma once

#include "support/client_run.h"
#include "testpeer/peer.h"
#include "testpeer/world.h"
#include "testpeer/world_map.h"

#include <gtest/gtest.h>

#include <functional>
#include <initializer_list>
#include <string>

namespace ovtest {

// A line typed into the game window's chat line and sent with Enter.
std::string Say(const std::string &line);

class LocalWorldTest : public ::testing::Test {
protected:
    using Part = std::function<void(ovpeer::World &, ovpeer::WorldState &)>;

    // Listens, attaches the parts in their order, then puts the world on the peer.
    void Open(std::initializer_list<Part> parts);

    ovpeer::Peer peer;
    ovpeer::World world;
    ovpeer::WorldState &map = world.Shared<ovpeer::WorldState>();
    ClientFolder folder;
};

} // namespace ovtest
