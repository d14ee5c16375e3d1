// State of play that the frame loop shares with the packet handlers and the
// game window's input: what they change between passes and the loop reads.
#pragma once

#include "core/slots.h"

#include <cstdint>
#include <string>

namespace ov {

// ==== Kept by the frame loop ==================================================
extern uint8_t MapAnim;      // map animation phase, 0 or 1, flipped every 250 ms
extern int64_t MapAnimTimer; // tick of the last flip
extern int32_t GameFPS;      // passes counted in the last whole second
extern std::string MyText;   // the chat line as of the last pass

// ==== Set by the map transfer and the map editor ==============================
extern bool RedrawMap; // the map layer caches are rebuilt at the next pass

// ==== Set by the server's messages; zero until they arrive ====================
extern int32_t TimeOfDay;        // 1 = night
extern int32_t CountdownSeconds; // server restart or shutdown countdown; 0 = none
extern uint8_t CountdownKind;    // 1 restart, any other value shutdown
extern int16_t PlayerNameMode;   // 1: player names only where they matter
extern int16_t NpcNameMode;      // 1: NPC names only under the pointer
extern int16_t PlayerFormat;     // 2: paperdoll players

// A rising number of damage dealt to a map NPC, drawn over that NPC. The entry
// is free when Time is 0 or less or 1000 ms have passed since it.
struct PlayerDamageRec {
    int32_t Rise = 0;   // pixels risen so far
    int32_t Damage = 0;
    int32_t Time = 0;   // tick when posted
    int32_t NpcSlot = 0;
};

// A rising number of damage dealt to a player, in a console colour the server names.
struct NpcDamageRec {
    int32_t Rise = 0;
    int32_t PlayerSlot = 0;
    int32_t Damage = 0;
    std::string Color; // console colour number as received
    int32_t Time = 0;
};

inline constexpr int32_t MAX_DAMAGE_NUMBERS = 10;
extern Slots<PlayerDamageRec, 1, MAX_DAMAGE_NUMBERS, "PlayerDamage"> PlayerDamage;
extern Slots<NpcDamageRec, 1, MAX_DAMAGE_NUMBERS, "NpcDamage"> NpcDamage;

// ==== Set by the game window's key and mouse handlers =========================
// Held movement, run and attack keys; the loop clears each when its keys are up.
extern bool DirUp;
extern bool DirDown;
extern bool DirLeft;
extern bool DirRight;
extern bool ShiftDown;
extern bool ControlDown;
extern int16_t MouseTileX; // the map tile under the pointer
extern int16_t MouseTileY;

} // namespace ov
