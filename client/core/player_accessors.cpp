// The player accessors: one checked path to a field per accessor, with the
// clamping of vitals and the width rules of the record's fields.
#include "core/player_accessors.h"

#include "core/console_colors.h"
#include "core/tables.h"
#include "platform/machine_id.h"
#include "platform/numbers.h"

#include <type_traits>

namespace ov {
namespace {

// Turns a slot number and a pointer to member into a checked read or write of one field in the
// shared Player table. The public accessors pick the field and pass their own name down to a
// template helper, which goes through PlayerAt, or SlotAt for inventory and bank entries, before
// it touches a record. A failed check comes back as a null pointer, which getters turn into 0 or
// an empty text and setters into no write. Vitals are capped at the maximum stored at that moment,
// so a maximum has to be written before its current value. The rarity colour and serial texts at
// the end do not use the table.
constexpr std::string_view kModule = "modTypes";

// The record of a player slot, or nullptr (reported once per accessor).
PlayerRec *PlayerAt(int64_t index, std::string_view procedure)
{
    if (!Player.Has(index)) {
        ReportOutOfRange(kModule, procedure, index, Player.First, Player.Last);
        return nullptr;
    }
    // Slots count from First but Entries counts from 0, so player slot 1 is entry 0. The pointer
    // leads into the table itself, which is how the setters change the record in place.
    return &Player.Get().Entries[static_cast<size_t>(index - Player.First)];
}

// An inventory or bank slot of a player, or nullptr (reported once per accessor).
template <typename S>
PlayerInvRec *SlotAt(int64_t index, S PlayerRec::*list, int64_t slot, std::string_view procedure)
{
    // The player is checked before the list slot, so a call with both wrong reports only the
    // player slot.
    PlayerRec *p = PlayerAt(index, procedure);
    if (!p)
        return nullptr;
    // The member pointer selects Inv or Bank, and the bounds come from that list's own type: slot
    // 46 passes for the inventory (1 to 100) and fails for the bank (1 to 45).
    S &entries = p->*list;
    if (!entries.Has(slot)) {
        ReportOutOfRange(kModule, procedure, slot, entries.First, entries.Last);
        return nullptr;
    }
    return &entries.Entries[static_cast<size_t>(slot - entries.First)];
}

// Narrow fields keep the low bits of the value (two's complement for 16 bits).
template <typename F>
F Narrow(int64_t value)
{
    // Keeping low bits has a meaning for integers only, so using this with a floating-point field
    // stops the build.
    static_assert(std::is_integral_v<F>);
    // For a uint8_t field 300 becomes 44 and -1 becomes 255; for an int16_t field 40000 becomes
    // -25536. 32-bit fields keep any int32_t value unchanged.
    return static_cast<F>(value);
}

// F is deduced from the member pointer, so one body serves fields of 8, 16 and 32 bits. The 0 for
// a bad slot cannot be told from a stored 0.
template <typename F>
int32_t Get(int32_t index, F PlayerRec::*field, std::string_view procedure)
{
    const PlayerRec *p = PlayerAt(index, procedure);
    return p ? static_cast<int32_t>(p->*field) : 0;
}

// The value is 64 bits wide so that the result of Abs64, up to 2147483648, arrives whole and is
// cut only once, in Narrow.
template <typename F>
void Set(int32_t index, F PlayerRec::*field, int64_t value, std::string_view procedure)
{
    if (PlayerRec *p = PlayerAt(index, procedure))
        p->*field = Narrow<F>(value);
}

// N is deduced from the field: 20 for the name and guild, 7 for the guild tag. The caller gets its
// own string, which later changes to the record do not affect.
template <size_t N>
std::string GetText(int32_t index, FixedText<N> PlayerRec::*field, std::string_view procedure)
{
    const PlayerRec *p = PlayerAt(index, procedure);
    return p ? (p->*field).Trimmed() : std::string();
}

template <size_t N>
void SetText(int32_t index, FixedText<N> PlayerRec::*field, std::string_view value, std::string_view procedure)
{
    if (PlayerRec *p = PlayerAt(index, procedure))
        (p->*field).Set(value);
}

// Stores the vital, then the maximum instead when the vital exceeds it.
void SetVital(int32_t index, int32_t PlayerRec::*vital, int32_t PlayerRec::*max, int32_t value,
              std::string_view procedure)
{
    if (PlayerRec *p = PlayerAt(index, procedure)) {
        p->*vital = value;
        // With a maximum of 100, 150 is stored as 100 and -5 stays -5. While the maximum is still
        // 0, 50 is stored as 0 and does not come back when the maximum is raised later.
        if (p->*vital > p->*max)
            p->*vital = p->*max;
    }
}

// The accessor's name travels on to SlotAt, so a report names the public function that was called
// and not this helper.
template <typename F>
void SetInv(int32_t index, int32_t slot, F PlayerInvRec::*field, int32_t value, std::string_view procedure)
{
    if (PlayerInvRec *s = SlotAt(index, &PlayerRec::Inv, slot, procedure))
        s->*field = Narrow<F>(value);
}

template <typename F>
void SetBank(int32_t index, int32_t slot, F PlayerInvRec::*field, int32_t value, std::string_view procedure)
{
    if (PlayerInvRec *s = SlotAt(index, &PlayerRec::Bank, slot, procedure))
        s->*field = Narrow<F>(value);
}

// An empty slot and a rejected slot both read as item number 0.
template <typename F>
int32_t GetInv(int32_t index, int32_t slot, F PlayerInvRec::*field, std::string_view procedure)
{
    const PlayerInvRec *s = SlotAt(index, &PlayerRec::Inv, slot, procedure);
    return s ? static_cast<int32_t>(s->*field) : 0;
}

// The absolute value in 64 bits, so that the most negative number has one too.
int64_t Abs64(int32_t v)
{
    // Widening comes before the negation: -2147483648 has no positive counterpart in 32 bits, and
    // negating it there would be undefined behaviour.
    return v < 0 ? -static_cast<int64_t>(v) : static_cast<int64_t>(v);
}

} // namespace

// ---- Texts ----
std::string GetPlayerName(int32_t index) { return GetText(index, &PlayerRec::Name, "GetPlayerName"); }
void SetPlayerName(int32_t index, std::string_view name) { SetText(index, &PlayerRec::Name, name, "SetPlayerName"); }
std::string GetPlayerGuild(int32_t index) { return GetText(index, &PlayerRec::Guild, "GetPlayerGuild"); }
void SetPlayerGuild(int32_t index, std::string_view guild)
{
    SetText(index, &PlayerRec::Guild, guild, "SetPlayerGuild");
}
std::string GetPlayerGuildTag(int32_t index) { return GetText(index, &PlayerRec::GuildTag, "GetPlayerGuildTag"); }
void SetPlayerGuildTag(int32_t index, std::string_view tag)
{
    SetText(index, &PlayerRec::GuildTag, tag, "SetPlayerGuildTag");
}

// ---- Appearance and rank ----
int32_t GetPlayerSprite(int32_t index) { return Get(index, &PlayerRec::Sprite, "GetPlayerSprite"); }
// The field has 16 bits, so 32768 would read back as -32768.
void SetPlayerSprite(int32_t index, int32_t value) { Set(index, &PlayerRec::Sprite, value, "SetPlayerSprite"); }
int32_t GetPlayerAccess(int32_t index) { return Get(index, &PlayerRec::Access, "GetPlayerAccess"); }
void SetPlayerAccess(int32_t index, int32_t value) { Set(index, &PlayerRec::Access, value, "SetPlayerAccess"); }
int32_t GetPlayerPK(int32_t index) { return Get(index, &PlayerRec::PK, "GetPlayerPK"); }
void SetPlayerPK(int32_t index, int32_t value) { Set(index, &PlayerRec::PK, value, "SetPlayerPK"); }
int32_t GetPlayerGuildAccess(int32_t index) { return Get(index, &PlayerRec::GuildAccess, "GetPlayerGuildAccess"); }
void SetPlayerGuildAccess(int32_t index, int32_t value)
{
    Set(index, &PlayerRec::GuildAccess, value, "SetPlayerGuildAccess");
}

// ---- Vitals ----
int32_t GetPlayerHP(int32_t index) { return Get(index, &PlayerRec::HP, "GetPlayerHP"); }
void SetPlayerHP(int32_t index, int32_t value)
{
    SetVital(index, &PlayerRec::HP, &PlayerRec::MaxHP, value, "SetPlayerHP");
}
int32_t GetPlayerMP(int32_t index) { return Get(index, &PlayerRec::MP, "GetPlayerMP"); }
void SetPlayerMP(int32_t index, int32_t value)
{
    SetVital(index, &PlayerRec::MP, &PlayerRec::MaxMP, value, "SetPlayerMP");
}
int32_t GetPlayerSP(int32_t index) { return Get(index, &PlayerRec::SP, "GetPlayerSP"); }
void SetPlayerSP(int32_t index, int32_t value)
{
    SetVital(index, &PlayerRec::SP, &PlayerRec::MaxSP, value, "SetPlayerSP");
}
int32_t GetPlayerMaxHP(int32_t index) { return Get(index, &PlayerRec::MaxHP, "GetPlayerMaxHP"); }
// Only the maximum changes here. Lowering it leaves a higher current HP in place until the next
// SetPlayerHP applies the cap.
void SetPlayerMaxHP(int32_t index, int32_t value) { Set(index, &PlayerRec::MaxHP, value, "SetPlayerMaxHP"); }
int32_t GetPlayerMaxMP(int32_t index) { return Get(index, &PlayerRec::MaxMP, "GetPlayerMaxMP"); }
int32_t GetPlayerMaxSP(int32_t index) { return Get(index, &PlayerRec::MaxSP, "GetPlayerMaxSP"); }

// ---- Statistics ----
void SetPlayerSTR(int32_t index, int32_t value) { Set(index, &PlayerRec::STR, value, "SetPlayerSTR"); }
void SetPlayerDEF(int32_t index, int32_t value) { Set(index, &PlayerRec::DEF, value, "SetPlayerDEF"); }
void SetPlayerSPEED(int32_t index, int32_t value) { Set(index, &PlayerRec::SPEED, value, "SetPlayerSPEED"); }
void SetPlayerMAGI(int32_t index, int32_t value) { Set(index, &PlayerRec::MAGI, value, "SetPlayerMAGI"); }
void SetPlayerBuffSTR(int32_t index, int32_t value) { Set(index, &PlayerRec::BuffSTR, value, "SetPlayerBuffSTR"); }
void SetPlayerBuffDEF(int32_t index, int32_t value) { Set(index, &PlayerRec::BuffDEF, value, "SetPlayerBuffDEF"); }
void SetPlayerBuffSPEED(int32_t index, int32_t value)
{
    Set(index, &PlayerRec::BuffSPEED, value, "SetPlayerBuffSPEED");
}
void SetPlayerBuffMAGI(int32_t index, int32_t value) { Set(index, &PlayerRec::BuffMAGI, value, "SetPlayerBuffMAGI"); }

// ---- Equipment ----
int32_t GetPlayerArmor(int32_t index) { return Get(index, &PlayerRec::Armor, "GetPlayerArmor"); }
void SetPlayerArmor(int32_t index, int32_t value) { Set(index, &PlayerRec::Armor, value, "SetPlayerArmor"); }
int32_t GetPlayerWeapon(int32_t index) { return Get(index, &PlayerRec::Weapon, "GetPlayerWeapon"); }
void SetPlayerWeapon(int32_t index, int32_t value) { Set(index, &PlayerRec::Weapon, value, "SetPlayerWeapon"); }
int32_t GetPlayerHelmet(int32_t index) { return Get(index, &PlayerRec::Helmet, "GetPlayerHelmet"); }
void SetPlayerHelmet(int32_t index, int32_t value) { Set(index, &PlayerRec::Helmet, value, "SetPlayerHelmet"); }
int32_t GetPlayerShield(int32_t index) { return Get(index, &PlayerRec::Shield, "GetPlayerShield"); }
void SetPlayerShield(int32_t index, int32_t value) { Set(index, &PlayerRec::Shield, value, "SetPlayerShield"); }
int32_t GetPlayerArmorDur(int32_t index) { return Get(index, &PlayerRec::ArmorDur, "GetPlayerArmorDur"); }
// Durability of worn equipment has 32 bits, while Dur in an inventory or bank slot has 16: 40000
// survives here but not in SetPlayerInvItemDur.
void SetPlayerArmorDur(int32_t index, int32_t value) { Set(index, &PlayerRec::ArmorDur, value, "SetPlayerArmorDur"); }
int32_t GetPlayerWeaponDur(int32_t index) { return Get(index, &PlayerRec::WeaponDur, "GetPlayerWeaponDur"); }
void SetPlayerWeaponDur(int32_t index, int32_t value)
{
    Set(index, &PlayerRec::WeaponDur, value, "SetPlayerWeaponDur");
}
int32_t GetPlayerHelmetDur(int32_t index) { return Get(index, &PlayerRec::HelmetDur, "GetPlayerHelmetDur"); }
void SetPlayerHelmetDur(int32_t index, int32_t value)
{
    Set(index, &PlayerRec::HelmetDur, value, "SetPlayerHelmetDur");
}
int32_t GetPlayerShieldDur(int32_t index) { return Get(index, &PlayerRec::ShieldDur, "GetPlayerShieldDur"); }
void SetPlayerShieldDur(int32_t index, int32_t value)
{
    Set(index, &PlayerRec::ShieldDur, value, "SetPlayerShieldDur");
}
int32_t GetPlayerEquip4(int32_t index) { return Get(index, &PlayerRec::Equip4, "GetPlayerEquip4"); }
void SetPlayerEquip4(int32_t index, int32_t value) { Set(index, &PlayerRec::Equip4, value, "SetPlayerEquip4"); }
int32_t GetPlayerEquip5(int32_t index) { return Get(index, &PlayerRec::Equip5, "GetPlayerEquip5"); }
void SetPlayerEquip5(int32_t index, int32_t value) { Set(index, &PlayerRec::Equip5, value, "SetPlayerEquip5"); }

// ---- Inventory and bank ----
int32_t GetPlayerInvItemNum(int32_t index, int32_t invSlot)
{
    // This test runs before any other check, so slot 101 answers 0 quietly even for a bad player
    // slot. Slot 0 or below goes on to GetInv and is reported.
    if (invSlot > MAX_INV)
        return 0;
    return GetInv(index, invSlot, &PlayerInvRec::Num, "GetPlayerInvItemNum");
}
void SetPlayerInvItemNum(int32_t index, int32_t invSlot, int32_t itemNum)
{
    SetInv(index, invSlot, &PlayerInvRec::Num, itemNum, "SetPlayerInvItemNum");
}
int32_t GetPlayerInvItemValue(int32_t index, int32_t invSlot)
{
    return GetInv(index, invSlot, &PlayerInvRec::Value, "GetPlayerInvItemValue");
}
void SetPlayerInvItemValue(int32_t index, int32_t invSlot, int32_t value)
{
    SetInv(index, invSlot, &PlayerInvRec::Value, value, "SetPlayerInvItemValue");
}
int32_t GetPlayerInvItemDur(int32_t index, int32_t invSlot)
{
    return GetInv(index, invSlot, &PlayerInvRec::Dur, "GetPlayerInvItemDur");
}
void SetPlayerInvItemDur(int32_t index, int32_t invSlot, int32_t dur)
{
    // Dur is the one 16-bit field of a slot; Num and Value pass through Narrow unchanged.
    SetInv(index, invSlot, &PlayerInvRec::Dur, dur, "SetPlayerInvItemDur");
}
void SetPlayerBankItemNum(int32_t index, int32_t bankSlot, int32_t itemNum)
{
    SetBank(index, bankSlot, &PlayerInvRec::Num, itemNum, "SetPlayerBankItemNum");
}
void SetPlayerBankItemValue(int32_t index, int32_t bankSlot, int32_t value)
{
    SetBank(index, bankSlot, &PlayerInvRec::Value, value, "SetPlayerBankItemValue");
}
void SetPlayerBankItemDur(int32_t index, int32_t bankSlot, int32_t dur)
{
    SetBank(index, bankSlot, &PlayerInvRec::Dur, dur, "SetPlayerBankItemDur");
}

// ---- Position ----
int32_t GetPlayerMap(int32_t index) { return Get(index, &PlayerRec::Map, "GetPlayerMap"); }
// Map numbers are kept in 16 signed bits, so 32767 is the highest that reads back unchanged.
void SetPlayerMap(int32_t index, int32_t mapNum) { Set(index, &PlayerRec::Map, mapNum, "SetPlayerMap"); }
int32_t GetPlayerX(int32_t index) { return Get(index, &PlayerRec::X, "GetPlayerX"); }
// The sign is dropped before the value is cut to 8 bits: -3 is stored as 3, where cutting alone
// would give 253, and -300 is stored as 44.
void SetPlayerX(int32_t index, int32_t x) { Set(index, &PlayerRec::X, Abs64(x), "SetPlayerX"); }
int32_t GetPlayerY(int32_t index) { return Get(index, &PlayerRec::Y, "GetPlayerY"); }
void SetPlayerY(int32_t index, int32_t y) { Set(index, &PlayerRec::Y, Abs64(y), "SetPlayerY"); }
int32_t GetPlayerDir(int32_t index) { return Get(index, &PlayerRec::Dir, "GetPlayerDir"); }
// The value is not limited to the four DIR_ constants: -1 is stored as 255. Movement smoothing
// ends a step at once when it meets such a direction.
void SetPlayerDir(int32_t index, int32_t dir) { Set(index, &PlayerRec::Dir, dir, "SetPlayerDir"); }

// ---- Helpers kept beside the accessors ----
std::string GetRarityColor(int32_t rarity)
{
    // Rarity 0 borrows console colour 15. The two range tests keep the numbers given to
    // ConsoleColor within 1 to 15, which the dereference of its result relies on.
    if (rarity == 0)
        return Str(*ConsoleColor(15));
    if (rarity >= 1 && rarity <= 14)
        return Str(*ConsoleColor(rarity));
    // Negative rarities end here, and so does 15, although that colour number is in use for rarity
    // 0.
    return std::string();
}

std::string DriveSerialText(uint32_t serial)
{
    // Serials from 2147483648 up print as negative numbers: 4294967295 gives "-1", while 1234
    // stays "1234".
    return Str(static_cast<int32_t>(serial));
}

std::string GetDriveSerial()
{
    // The serial passes through 32 unsigned bits, and DriveSerialText alone decides how the sign
    // is shown.
    return DriveSerialText(static_cast<uint32_t>(MachineSerial()));
}

} // namespace ov
