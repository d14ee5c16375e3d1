// The damage number tables and their free-entry rule.
#include "core/damage_numbers.h"

#include "core/tick_stamps.h"

namespace ov {

Slots<PlayerDamageRec, 1, MAX_DAMAGE_NUMBERS, "PlayerDamage"> PlayerDamage;
Slots<NpcDamageRec, 1, MAX_DAMAGE_NUMBERS, "NpcDamage"> NpcDamage;

namespace {

template <typename Table>
int32_t FirstFree(const Table &table)
{
    for (int32_t i = Table::First; i <= Table::Last; ++i)
        if (IsDamageNumberFree(table[i].Time))
            return i;
    // All ten are up: the oldest place is taken over.
    return Table::First;
}

} // namespace

bool IsDamageNumberFree(int32_t time)
{
    return TicksSince(time) >= kDamageNumberMs; // a time of 0 reads as long ago
}

int32_t FreePlayerDamageSlot()
{
    return FirstFree(PlayerDamage);
}

int32_t FreeNpcDamageSlot()
{
    return FirstFree(NpcDamage);
}

} // namespace ov
