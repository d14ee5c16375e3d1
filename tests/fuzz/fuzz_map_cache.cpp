// The map cache: each input is the file maps/map1.dat. The server then names
// map 1 at the file's own revision, so the client loads the file instead of
// asking for the map, makes it current and draws it.
#include "fuzz_support.h"

#include "core/map_cache.h"
#include "net/connection.h"
#include "testpeer/peer.h"

#include <string>

extern "C" int LLVMFuzzerInitialize(int *argc, char ***argv)
{
    return ovfuzz::StartFuzzingInWorld(argc, argv);
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    ovfuzz::GameWorld &world = ovfuzz::World();
    world.Begin();
    world.session.app.Write("maps/map1.dat", std::string(reinterpret_cast<const char *>(data), size));
    const int32_t revision = ov::GetMapRevision(1);
    ov::ReceiveBytes(ovpeer::Frame("\xB5", {"1", std::to_string(revision), "0"}) + ovpeer::Frame("\xB7"));
    world.Frame();
    return 0;
}
