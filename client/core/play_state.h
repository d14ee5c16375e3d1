// State of play that the frame loop shares with the packet handlers and the
// game window's input: what they change between passes and the loop reads.
#pragma once

#include <cstdint>
#include <string>

namespace ov {

// ==== Kept by the frame loop ==================================================
extern uint8_t MapAnim;      // map animation phase, 0 or 1, flipped every 250 ms
extern int64_t MapAnimTimer; // tick of the last flip
extern int32_t GameFPS;      // passes counted in the last whole second

// ==== Set by the map transfer and the map editor ==============================
extern bool RedrawMap; // the map layer caches are rebuilt at the next pass

// ==== Set by the server's messages; zero until they arrive ====================
extern int32_t TimeOfDay;        // 1 = night
extern int32_t CountdownSeconds; // server restart or shutdown countdown; 0 = none
extern uint8_t CountdownKind;    // 1 restart, any other value shutdown
extern int16_t PlayerNameMode;   // 1: player names only where they matter
extern int16_t NpcNameMode;      // 1: NPC names only under the pointer
extern int16_t PlayerFormat;     // 2: paperdoll players

} // namespace ov
