// The own belongings from the server: Spells, PlayerInv, PlayerInvU,
// PlayerBankU and PlayerWornEq. The list inventory is rebuilt while it shows;
// the grid and the equipment panel are redrawn by the frame loop.
#include "handlers/handlers.h"

#include "core/panel_state.h"
#include "core/player_accessors.h"
#include "core/tables.h"
#include "gameplay/frm_ov.h"
#include "handlers/slot_check.h"
#include "net/record_fields.h"
#include "panels/inventory_list.h"
#include "panels/repair_list.h"
#include "panels/status_panels.h"

#include <array>

namespace ov {

namespace {

// The handlers below ask this after reading their fields and before touching the own player's
// record, so a packet that comes while MyIndex is outside 1 to MAX_PLAYERS stores nothing.
bool OwnSlotKnown(const char *procedure)
{
    return InRange(procedure, "own player slot", MyIndex, 1, MAX_PLAYERS);
}

void RefreshListInventory()
{
    if (!frmOV()->picOldInv->isHidden())
        UpdateInventory();
}

// One slot's item, amount and durability, as three fields from `first`.
struct SlotFields {
    int32_t num, value, dur;
};

SlotFields ReadSlot(const Fields &Parse, size_t first)
{
    return {Parse.Number<int32_t>(first), Parse.Number<int32_t>(first + 1), Parse.Number<int32_t>(first + 2)};
}

} // namespace

// All numbers are read, then all are checked, and only then is the first one stored. One unknown
// spell therefore rejects the whole list and the old one stays.
void Data_Spells(const Fields &Parse)
{
    std::array<int32_t, MAX_PLAYER_SPELLS> numbers{};
    for (size_t k = 0; k < numbers.size(); ++k)
        numbers[k] = Parse.Number<int32_t>(k + 1);
    if (!OwnSlotKnown("Data_Spells"))
        return;
    // 0 skips the range check, since an empty spell slot is a valid entry.
    for (int32_t n : numbers)
        if (n != 0 && !InRange("Data_Spells", "spell", n, Spell.First, Spell.Last))
            return;
    PlayerRec &me = Player[MyIndex];
    // The record counts its slots from 1 and the array from 0: slot 1 takes numbers[0], which came
    // from field 1.
    for (int32_t k = 1; k <= MAX_PLAYER_SPELLS; ++k)
        me.Spell[k] = numbers[static_cast<size_t>(k - 1)];
    RefreshSpellList();
}

void Data_PlayerInv(const Fields &Parse)
{
    std::array<SlotFields, MAX_INV> entries{};
    // Three fields a slot, starting at field 1: slot 1 is read from fields 1 to 3, slot 2 (k = 1)
    // from 4 to 6.
    for (size_t k = 0; k < entries.size(); ++k)
        entries[k] = ReadSlot(Parse, 3 * k + 1);
    if (!OwnSlotKnown("Data_PlayerInv"))
        return;
    for (int32_t k = 1; k <= MAX_INV; ++k) {
        const SlotFields &s = entries[static_cast<size_t>(k - 1)];
        SetPlayerInvItemNum(MyIndex, k, s.num);
        SetPlayerInvItemValue(MyIndex, k, s.value);
        SetPlayerInvItemDur(MyIndex, k, s.dur);
    }
    RefreshListInventory();
    RefreshRepairPanel();
}

void Data_PlayerInvU(const Fields &Parse)
{
    const int16_t slot = Parse.Number<int16_t>(1);
    const SlotFields s = ReadSlot(Parse, 2);
    // The slot number comes from the packet, so it is checked before it is used as an index. Field
    // 1 names the slot and fields 2 to 4 hold its contents.
    if (!OwnSlotKnown("Data_PlayerInvU") || !InRange("Data_PlayerInvU", "inventory slot", slot, 1, MAX_INV))
        return;
    SetPlayerInvItemNum(MyIndex, slot, s.num);
    SetPlayerInvItemValue(MyIndex, slot, s.value);
    SetPlayerInvItemDur(MyIndex, slot, s.dur);
    RefreshListInventory();
    RefreshRepairPanel();
}

// Stores one bank slot in the same field layout as Data_PlayerInvU, but calls no refresh
// afterwards.
void Data_PlayerBankU(const Fields &Parse)
{
    const int16_t slot = Parse.Number<int16_t>(1);
    const SlotFields s = ReadSlot(Parse, 2);
    if (!OwnSlotKnown("Data_PlayerBankU") || !InRange("Data_PlayerBankU", "bank slot", slot, 1, MAX_BANK))
        return;
    SetPlayerBankItemNum(MyIndex, slot, s.num);
    SetPlayerBankItemValue(MyIndex, slot, s.value);
    SetPlayerBankItemDur(MyIndex, slot, s.dur);
}

void Data_PlayerWornEq(const Fields &Parse)
{
    PlayerRec read; // every field is read before any is stored
    ReadRecordFields(Parse, 1, read, WornFields());
    if (!OwnSlotKnown("Data_PlayerWornEq"))
        return;
    // Copies just the fields WornFields() lists. Assigning the whole of `read` would wipe the rest
    // of the own player's record, which this packet does not carry.
    CopyRecordFields(read, Player[MyIndex], WornFields());
    RefreshListInventory();
    RefreshRepairPanel();
}

} // namespace ov
