// The dispatcher of the server's messages: every code is routed through one
// table to its handler, with the fewest fields that handler reads.
#pragma once

#include "net/fields.h"

#include <string_view>

namespace ov {

// Handles one packet (terminator excluded): cuts it into its own fields and
// runs the handler of its code; unknown codes change nothing.
void HandleData(std::string_view packet);

// The routing table (built on first use).
const RouteTable &PacketRoutes();

// Makes the routing table the receive loop's (packets handled as HandleData
// does); called once at start-up.
void InstallPacketHandlers();

} // namespace ov
