// What the server tells the client about its world besides the content tables:
// the statistic names, the name-drawing modes, the player-sprite format, the
// weather and the time of day.
#pragma once

#include <cstdint>
#include <string>

namespace ov {

// ==== Set by the server's information message; kept until the next one ====
extern std::string StatName1; // the names of STR, DEF, SPEED and MAGI
extern std::string StatName2;
extern std::string StatName3;
extern std::string StatName4;
extern int16_t PlayerNameMode; // 1 limits when player names are drawn
extern int16_t NpcNameMode;    // 1 limits when NPC names are drawn
// Player-sprite format, read from data.ini when the information message
// arrives (2: head, body and legs sheets); 0 until then.
extern int16_t PlayerFormat;

// ==== Set by the weather and time messages; 0 at start-up ====
extern int32_t GameWeather; // 1 rain, 2 snow, anything else none
extern int32_t TimeOfDay;   // 1 night, anything else day

} // namespace ov
