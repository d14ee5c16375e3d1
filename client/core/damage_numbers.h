// The rising damage numbers: damage dealt to a map NPC (drawn over the NPC)
// and damage dealt to a player (drawn over the player in a console colour the
// server gives). The handlers post them; the frame loop draws the live ones
// for a second and frees them. All zero at start.
#pragma once

#include "core/slots.h"

#include <cstdint>
#include <string>

namespace ov {

inline constexpr int32_t MAX_DAMAGE_NUMBERS = 10;
// How long a number stays up.
inline constexpr int32_t kDamageNumberMs = 1000;

struct PlayerDamageRec {
    int32_t Rise = 0;   // pixels risen so far
    int32_t Damage = 0;
    int32_t Time = 0;   // stamp when posted; 0 = free
    int32_t NpcSlot = 0; // map NPC slot (1 to 14) it is drawn over

    bool operator==(const PlayerDamageRec &) const = default;
};

struct NpcDamageRec {
    int32_t Rise = 0;
    int32_t PlayerSlot = 0; // player slot it is drawn over
    int32_t Damage = 0;
    std::string Color;      // console colour number as the server sent it
    int32_t Time = 0;

    bool operator==(const NpcDamageRec &) const = default;
};

extern Slots<PlayerDamageRec, 1, MAX_DAMAGE_NUMBERS, "PlayerDamage"> PlayerDamage;
extern Slots<NpcDamageRec, 1, MAX_DAMAGE_NUMBERS, "NpcDamage"> NpcDamage;

// Whether an entry posted at `time` is free: never posted, or its second is over.
bool IsDamageNumberFree(int32_t time);

// The entry a new number takes: the first free one, else entry 1.
int32_t FreePlayerDamageSlot();
int32_t FreeNpcDamageSlot();

} // namespace ov
