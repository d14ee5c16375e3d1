// The end-to-end tests' local world.
#include "support/local_world.h"

namespace ovtest {

// Builds the script lines for chatting in the game and starts the world that answers a test's
// client.
std::string Say(const std::string &line)
{
    return "type frmOV txtMSG " + line + "\nkey frmOV txtMSG Return\n";
}

void LocalWorldTest::Open(std::initializer_list<Part> parts)
{
    ASSERT_TRUE(peer.Listen());
    for (const Part &attach : parts)
        attach(world, map);
    world.Attach(peer);
}

} // namespace ovtest
