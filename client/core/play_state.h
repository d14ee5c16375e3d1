// State of play that the frame loop keeps or shares with the packet handlers:
// what they change between passes and the loop reads.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace ov {

// ==== Kept by the frame loop ==================================================
extern uint8_t MapAnim;      // map animation phase, 0 or 1, flipped every 250 ms
extern int64_t MapAnimTimer; // tick of the last flip
extern int32_t GameFPS;      // passes counted in the last whole second

// ==== Set by the map transfer and the map editor ==============================
extern bool RedrawMap; // the map layer caches are rebuilt at the next pass

// ==== Set by the server's messages; zero until they arrive ====================
extern int32_t CountdownSeconds; // server restart or shutdown countdown; 0 = none
extern uint8_t CountdownKind;    // 1 restart, any other value shutdown
extern int32_t ShopNum;          // the shop the shop and bank window trades with
extern std::vector<std::string> OnlinePlayers; // the names online, trimmed, in the server's order

} // namespace ov
