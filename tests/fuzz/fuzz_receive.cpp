// The server's byte stream in game: each input is what arrives on the socket
// (packets of a code and fields, each ended by END) while the own player stands
// on a map with the game window up; one frame is drawn after it, so that what
// the packets stored is also shown.
#include "fuzz_support.h"

#include "net/connection.h"
#include "net/packet_codes.h"

#include <string>

extern "C" int LLVMFuzzerInitialize(int *argc, char ***argv)
{
    return ovfuzz::StartFuzzingInWorld(argc, argv);
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    ovfuzz::GameWorld &world = ovfuzz::World();
    world.Begin();
    std::string bytes(reinterpret_cast<const char *>(data), size);
    // A packet cut short at the end is handled as if it ended there, so that
    // nothing stays in the receive buffer for the next input.
    if (bytes.empty() || bytes.back() != ov::END)
        bytes += ov::END;
    ov::ReceiveBytes(bytes);
    world.Frame();
    return 0;
}
