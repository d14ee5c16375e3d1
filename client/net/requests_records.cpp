// Builders of the record saves, each written by its record's field list.
#include "net/requests_records.h"

#include "net/record_fields.h"

namespace ov {

// Each save pairs a packet code with a table and that record type's field list, and SendRecord
// does the rest: it looks the number up, writes the number and the listed fields, closes the
// packet and sends it. The values come from the table entry, so an editor must store its changes
// there before calling. The player statistics have no table and build their packet by hand.
void SendSaveArrow(int32_t index) { SendRecord(PacketCode::SaveArrow, Arrow, index, ArrowFields()); }
void SendSaveBook(int32_t index) { SendRecord(PacketCode::SaveBook, Books, index, BookFields()); }
void SendSaveItem(int32_t index) { SendRecord(PacketCode::SaveItem, Item, index, ItemFields()); }
void SendSaveNpc(int32_t index) { SendRecord(PacketCode::SaveNpc, Npc, index, NpcFields(), true); }
void SendSaveBanEntry(int32_t index) { SendRecord(PacketCode::SaveBanEntry, Bans, index, BanFields()); }
void SendSaveMuteEntry(int32_t index) { SendRecord(PacketCode::SaveMuteEntry, Mutes, index, MuteFields()); }
void SendSaveClass(int32_t index) { SendRecord(PacketCode::SaveClass, Class, index, ClassFields()); }
void SendSaveQuest(int32_t index) { SendRecord(PacketCode::SaveQuest, Quest, index, QuestFields()); }
void SendSaveScript(int32_t index) { SendRecord(PacketCode::SaveScript, Script, index, ScriptFields()); }
// The last argument adds one more separator before the end, giving the empty closing field that
// this save, like the NPC save, has on the wire.
void SendSaveShop(int32_t index) { SendRecord(PacketCode::SaveShop, Shop, index, ShopFields(), true); }
void SendSaveSign(int32_t index) { SendRecord(PacketCode::SaveSign, Sign, index, SignFields()); }
void SendSaveMoral(int32_t index) { SendRecord(PacketCode::SaveMoral, Moral, index, MoralFields()); }
void SendSaveSpell(int32_t index) { SendRecord(PacketCode::SaveSpell, Spell, index, SpellFields()); }

void SendSaveGuildPermissions(int32_t index)
{
    SendRecord(PacketCode::SaveGuildPermissions, GuildRank, index, GuildRankFields());
}

void SendSaveUserGroup(int32_t index)
{
    SendRecord(PacketCode::SaveUserGroup, UserGroup, index, UserGroupFields());
}

void SendSavePlayerStats(const PlayerStatsEditRec &stats)
{
    std::string p = StartPacket(PacketCode::SavePlayerStats);
    // No record number is written, so the list's fields start directly after the packet code.
    // Entries marked ReadOnly are skipped, which is what keeps the address out of the save.
    AddRecordFields(p, stats, PlayerStatsFields());
    EndPacket(p);
    SendData(p);
}

} // namespace ov
