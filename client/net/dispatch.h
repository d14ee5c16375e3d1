// The dispatch mechanism: a table from code to handler, the fewest fields the
// handler reads, and the procedure name its failures are reported under.
#pragma once

#include "net/fields.h"

#include <array>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace ov {

using PacketHandler = void (*)(const Fields &Parse);

struct PacketRoute {
    PacketHandler handler = nullptr;
    uint16_t minFields = 0;          // a packet with fewer fields is reported and not handled
    const char *procedure = nullptr; // the procedure name in the error log
};

struct RouteTable {
    std::array<PacketRoute, 256> byCode{};                    // one-byte codes
    std::vector<std::pair<std::string, PacketRoute>> byWord; // whole-word codes, exact case
};

// The module name under which dispatch failures are logged.
inline constexpr const char *kHandlerModule = "modHandleData";

// Cuts the packet into its own Fields and runs the handler of its code. An
// unknown code is dropped silently. A short packet, a bad field or any other
// failure of the handler is reported to the error log and ends that packet only.
void Dispatch(const RouteTable &table, std::string_view packet);

// The route of a code text (one byte or a word); nothing when unknown.
const PacketRoute *FindWordRoute(const RouteTable &table, std::string_view code);
inline const PacketRoute *FindRoute(const RouteTable &table, std::string_view code)
{
    if (code.size() == 1) {
        const PacketRoute &r = table.byCode[static_cast<unsigned char>(code[0])];
        return r.handler ? &r : nullptr;
    }
    return FindWordRoute(table, code);
}

} // namespace ov
