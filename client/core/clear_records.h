// Resetting records to their empty state.
#pragma once

#include <cstdint>

namespace ov {

// Empties one player slot as start-up wants it: names blank, numbers 0, the
// inventory and every spell animation cleared. The guild tag, bank, spells,
// durabilities, buffs, arrows and the own-record timers are left as they are.
// A slot outside 1 to MAX_PLAYERS is reported once and ignored.
void ClearPlayer(int32_t index);

// Resets an item to the deleted state: texts blank, requirements, bonuses and
// type data 0, attack speed 1000. Picture, book, sounds, regeneration,
// stacking and the other switches keep their values, so the save after a
// delete still carries them. An item number outside Item is reported once.
void ClearItem(int32_t index);

// Closes every key door of the current map.
void ClearTempTile();

} // namespace ov
