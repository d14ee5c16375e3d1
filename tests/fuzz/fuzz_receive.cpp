// The server's byte stream in game: each input is what arrives on the socket
// (packets of a code and fields, each ended by END) while the own player stands
// on a map with the game window up; one frame is drawn after it, so that what
// the packets stored is also shown.
#include "fuzz_support.h"

#include "net/connection.h"
#include "net/packet_codes.h"

#include <string>
#include <string_view>

namespace {

// The server's order to update the client ends the game by design (the
// program's end is a finding everywhere else), so its packets are taken out
// of the stream; the packets around them arrive as they are.
std::string WithoutUpdateOrders(std::string_view bytes)
{
    const std::string updateCode(1, static_cast<char>(ov::PacketCode::ClientUpdate));
    const std::string codeEnds{ov::SEP, ov::END};
    std::string kept;
    kept.reserve(bytes.size());
    while (!bytes.empty()) {
        const size_t end = bytes.find(ov::END);
        const std::string_view packet = bytes.substr(0, end == std::string_view::npos ? bytes.size() : end + 1);
        const std::string_view code = packet.substr(0, packet.find_first_of(codeEnds));
        if (code != updateCode)
            kept += packet;
        bytes.remove_prefix(packet.size());
    }
    return kept;
}

} // namespace

extern "C" int LLVMFuzzerInitialize(int *argc, char ***argv)
{
    return ovfuzz::StartFuzzingInWorld(argc, argv);
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    ovfuzz::GameWorld &world = ovfuzz::World();
    world.Begin();
    std::string bytes = WithoutUpdateOrders(std::string_view(reinterpret_cast<const char *>(data), size));
    // A packet cut short at the end is handled as if it ended there, so that
    // nothing stays in the receive buffer for the next input.
    if (bytes.empty() || bytes.back() != ov::END)
        bytes += ov::END;
    ov::ReceiveBytes(bytes);
    world.Frame();
    return 0;
}
