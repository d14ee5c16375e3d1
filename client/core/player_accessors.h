// Reading and writing player records by slot. Every accessor checks the player
// slot (1 to MAX_PLAYERS) and the inventory or bank slot: an index outside is
// reported once per accessor and ignored (getters answer 0 or an empty text).
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

namespace ov {

// Texts, stored left-aligned in their width and read back trimmed.
std::string GetPlayerName(int32_t index);
void SetPlayerName(int32_t index, std::string_view name); // 20 characters
std::string GetPlayerGuild(int32_t index);
void SetPlayerGuild(int32_t index, std::string_view guild); // 20 characters
std::string GetPlayerGuildTag(int32_t index);
void SetPlayerGuildTag(int32_t index, std::string_view tag); // 7 characters

// Numbers. Getters answer 8-bit fields as 0 to 255 and 16-bit fields
// sign-extended; setters of 8-bit and 16-bit fields keep the low 8 or 16 bits.
int32_t GetPlayerSprite(int32_t index);
void SetPlayerSprite(int32_t index, int32_t value);
int32_t GetPlayerAccess(int32_t index);
void SetPlayerAccess(int32_t index, int32_t value);
int32_t GetPlayerPK(int32_t index);
void SetPlayerPK(int32_t index, int32_t value);
int32_t GetPlayerGuildAccess(int32_t index);
void SetPlayerGuildAccess(int32_t index, int32_t value);

// Vitals: a value above the maximum is stored as the maximum (also when the
// maximum is still 0); a negative value is stored as it is.
int32_t GetPlayerHP(int32_t index);
void SetPlayerHP(int32_t index, int32_t value);
int32_t GetPlayerMP(int32_t index);
void SetPlayerMP(int32_t index, int32_t value);
int32_t GetPlayerSP(int32_t index);
void SetPlayerSP(int32_t index, int32_t value);
int32_t GetPlayerMaxHP(int32_t index);
void SetPlayerMaxHP(int32_t index, int32_t value);
int32_t GetPlayerMaxMP(int32_t index);
int32_t GetPlayerMaxSP(int32_t index);

// Statistics and their temporary additions (written only).
void SetPlayerSTR(int32_t index, int32_t value);
void SetPlayerDEF(int32_t index, int32_t value);
void SetPlayerSPEED(int32_t index, int32_t value);
void SetPlayerMAGI(int32_t index, int32_t value);
void SetPlayerBuffSTR(int32_t index, int32_t value);
void SetPlayerBuffDEF(int32_t index, int32_t value);
void SetPlayerBuffSPEED(int32_t index, int32_t value);
void SetPlayerBuffMAGI(int32_t index, int32_t value);

// Worn equipment and its durability.
int32_t GetPlayerArmor(int32_t index);
void SetPlayerArmor(int32_t index, int32_t value);
int32_t GetPlayerWeapon(int32_t index);
void SetPlayerWeapon(int32_t index, int32_t value);
int32_t GetPlayerHelmet(int32_t index);
void SetPlayerHelmet(int32_t index, int32_t value);
int32_t GetPlayerShield(int32_t index);
void SetPlayerShield(int32_t index, int32_t value);
int32_t GetPlayerArmorDur(int32_t index);
void SetPlayerArmorDur(int32_t index, int32_t value);
int32_t GetPlayerWeaponDur(int32_t index);
void SetPlayerWeaponDur(int32_t index, int32_t value);
int32_t GetPlayerHelmetDur(int32_t index);
void SetPlayerHelmetDur(int32_t index, int32_t value);
int32_t GetPlayerShieldDur(int32_t index);
void SetPlayerShieldDur(int32_t index, int32_t value);
int32_t GetPlayerEquip4(int32_t index);
void SetPlayerEquip4(int32_t index, int32_t value);
int32_t GetPlayerEquip5(int32_t index);
void SetPlayerEquip5(int32_t index, int32_t value);

// Inventory slots 1 to MAX_INV. GetPlayerInvItemNum answers 0 for a slot above
// MAX_INV without a report (callers ask one past the end on purpose).
int32_t GetPlayerInvItemNum(int32_t index, int32_t invSlot);
void SetPlayerInvItemNum(int32_t index, int32_t invSlot, int32_t itemNum);
int32_t GetPlayerInvItemValue(int32_t index, int32_t invSlot);
void SetPlayerInvItemValue(int32_t index, int32_t invSlot, int32_t value);
int32_t GetPlayerInvItemDur(int32_t index, int32_t invSlot);
void SetPlayerInvItemDur(int32_t index, int32_t invSlot, int32_t dur);

// Bank slots 1 to MAX_BANK (read directly from the record).
void SetPlayerBankItemNum(int32_t index, int32_t bankSlot, int32_t itemNum);
void SetPlayerBankItemValue(int32_t index, int32_t bankSlot, int32_t value);
void SetPlayerBankItemDur(int32_t index, int32_t bankSlot, int32_t dur);

// Position. SetPlayerX and SetPlayerY store the low 8 bits of the absolute value.
int32_t GetPlayerMap(int32_t index);
void SetPlayerMap(int32_t index, int32_t mapNum);
int32_t GetPlayerX(int32_t index);
void SetPlayerX(int32_t index, int32_t x);
int32_t GetPlayerY(int32_t index);
void SetPlayerY(int32_t index, int32_t y);
int32_t GetPlayerDir(int32_t index);
void SetPlayerDir(int32_t index, int32_t dir);

// The colour of an item rarity as the decimal text of its colour value
// (red + 256 * green + 65536 * blue): 0 white, 1 to 14 the console colour of
// that number; any other rarity an empty text.
std::string GetRarityColor(int32_t rarity);

// The machine identity text sent with logins: the serial as signed decimal.
std::string GetDriveSerial();
std::string DriveSerialText(uint32_t serial);

} // namespace ov
