// Record saves of the content editors: each sends the whole record of its
// table with the given number, field by field in the order the server reads.
// A number outside the table is reported and nothing is sent.
#pragma once

#include <cstdint>

namespace ov {

struct PlayerStatsEditRec;

void SendSaveArrow(int32_t index);
void SendSaveBook(int32_t index);
void SendSaveItem(int32_t index);
void SendSaveGuildPermissions(int32_t index);
void SendSaveUserGroup(int32_t index);
void SendSaveNpc(int32_t index);
void SendSaveBanEntry(int32_t index);
void SendSaveMuteEntry(int32_t index);
void SendSaveClass(int32_t index);
void SendSaveQuest(int32_t index);
void SendSaveScript(int32_t index);
void SendSaveShop(int32_t index);
void SendSaveSign(int32_t index);
void SendSaveMoral(int32_t index);
void SendSaveSpell(int32_t index);

// The staff's statistics of one player, as the statistics window holds them
// (the address is not sent).
void SendSavePlayerStats(const PlayerStatsEditRec &stats);

} // namespace ov
