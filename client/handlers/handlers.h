// Every packet handler of the client, by topic. Each reads its fields from
// its own copy of the packet (Parse) and reports its failures through the
// dispatcher; see handle_data.h.
#pragma once

#include "net/fields.h"

#include <array>
#include <cstdint>
#include <string>

namespace ov {

// The server's refusal or answer to an account request: called with the text
// of field 1. Afterwards the dispatcher stops the login resend.
void Data_AlertMsg(const std::string &text);
// Stops the "Sending Data" window's resend of a pending login or new account.
void StopLoginResend();

// ---- Login, characters and entering the game ----
void Data_Login(const Fields &Parse);
void Data_AllChars(const Fields &Parse);
void Data_NewCharClasses(const Fields &Parse);
void Data_ClassesData(const Fields &Parse);
void Data_InGame(const Fields &Parse);

// ---- Staff statistics editor ----
void Data_StatsEditor(const Fields &Parse);

// ---- Server information and weather ----
void Data_Server(const Fields &Parse);
void Data_Weather(const Fields &Parse);

// ---- Vitals, experience, statistics, target and damage numbers ----
void Data_PlayerHP(const Fields &Parse);
void Data_PlayerMP(const Fields &Parse);
void Data_PlayerSP(const Fields &Parse);
void Data_SendExp(const Fields &Parse);
void Data_GetStats(const Fields &Parse);
void Data_Target(const Fields &Parse);
void Data_BlitPlayerDmg(const Fields &Parse);
void Data_BlitNPCDmg(const Fields &Parse);

// ---- Player, NPC and inventory state ----
void Data_PlayerData(const Fields &Parse);
void Data_NpcMove(const Fields &Parse);
void Data_NpcHP(const Fields &Parse);
void Data_Spells(const Fields &Parse);
void Data_PlayerInv(const Fields &Parse);
void Data_PlayerInvU(const Fields &Parse);
void Data_PlayerWornEq(const Fields &Parse);
void Data_PlayerBankU(const Fields &Parse);

// ---- System messages, chat, the player list and sound effects ----
void Data_SendMessage(const Fields &Parse);
void Data_GlobalMessage(const Fields &Parse);
void Data_ChatViewer(const Fields &Parse);
void Data_PrivateMessage(const Fields &Parse);
void Data_PMList(const Fields &Parse);
void Data_PlaySound(const Fields &Parse);

// ---- Books, signs, NPC conversations and the map search ----
void Data_Book(const Fields &Parse);
void Data_Scripting(const Fields &Parse);
void Data_SendSign(const Fields &Parse);
void Data_SearchMap(const Fields &Parse);

// ---- Map transfer ----
void Data_CheckForMap(const Fields &Parse);
void Data_MapData(const Fields &Parse);
void Data_MapItemData(const Fields &Parse);
void Data_MapNpcData(const Fields &Parse);
void Data_MapDone(const Fields &Parse);

// ---- Player and NPC state ----
void Data_PlayerMove(const Fields &Parse);
void Data_PlayerDir(const Fields &Parse);
void Data_PlayerAttack(const Fields &Parse);
void Data_PlayerArrow(const Fields &Parse);
void Data_Emoticon(const Fields &Parse);
void Data_PlayerExp(const Fields &Parse);
void Data_PlayerStats(const Fields &Parse);
void Data_NpcDir(const Fields &Parse);
void Data_PlayerXY(const Fields &Parse);
void Data_NpcAttack(const Fields &Parse);
void Data_SpellAnim(const Fields &Parse);
void Data_SpawnNpc(const Fields &Parse);
void Data_NpcDead(const Fields &Parse);
void Data_TargetPlayer(const Fields &Parse);
void Data_PlayerStun(const Fields &Parse);

// ---- Chat, notices and prompts ----
void Data_SayMsg(const Fields &Parse);
void Data_GlobalMsg(const Fields &Parse);
void Data_AdminChat(const Fields &Parse);
void Data_PlayerMsg(const Fields &Parse);
void Data_Warn(const Fields &Parse);
void Data_ClientUpdate(const Fields &Parse);
void Data_InfoMsg(const Fields &Parse);
void Data_ServerCountdown(const Fields &Parse);
void Data_Ignored163(const Fields &Parse);
void Data_TradePrompt(const Fields &Parse);
void Data_GlobalChat(const Fields &Parse);
void Data_GuildChat(const Fields &Parse);
void Data_MapChat(const Fields &Parse);
void Data_SpeechBubble(const Fields &Parse);
void Data_Ignored226(const Fields &Parse);

// ---- Map events and the map report ----
void Data_MapReport(const Fields &Parse);
void Data_TileChange(const Fields &Parse);
void Data_MapReportLine(const Fields &Parse);
void Data_MapReportDone(const Fields &Parse);
void Data_SpawnItem(const Fields &Parse);
void Data_TempTileState(const Fields &Parse);
void Data_EditMap(const Fields &Parse);
void Data_GameTime(const Fields &Parse);

// ---- Items ----
void Data_EditItem(const Fields &Parse);
void Data_EditItemData(const Fields &Parse);
void Data_UpdateItem(const Fields &Parse);

// ---- NPCs and shops ----
void Data_EditNpc(const Fields &Parse);
void Data_EditShop(const Fields &Parse);
void Data_EditNpcData(const Fields &Parse);
void Data_EditShopData(const Fields &Parse);
void Data_UpdateNpc(const Fields &Parse);
void Data_UpdateShop(const Fields &Parse);

// ---- Spells, signs and books ----
void Data_EditSign(const Fields &Parse);
void Data_EditSignData(const Fields &Parse);
void Data_EditBook(const Fields &Parse);
void Data_EditBookData(const Fields &Parse);
void Data_EditSpell(const Fields &Parse);
void Data_EditSpellData(const Fields &Parse);
void Data_UpdateSign(const Fields &Parse);
void Data_UpdateBook(const Fields &Parse);
void Data_UpdateSpell(const Fields &Parse);

// ---- Quests and NPC dialogues ----
void Data_EditScript(const Fields &Parse);
void Data_EditScriptData(const Fields &Parse);
void Data_EditQuest(const Fields &Parse);
void Data_EditQuestData(const Fields &Parse);
void Data_UpdateQuest(const Fields &Parse);
void Data_UpdateScript(const Fields &Parse);

// ---- Arrows, morals and classes ----
void Data_EditMoral(const Fields &Parse);
void Data_EditArrow(const Fields &Parse);
void Data_EditArrowData(const Fields &Parse);
void Data_UpdateArrow(const Fields &Parse);
void Data_EditClass(const Fields &Parse);
void Data_UpdateClass(const Fields &Parse);
void Data_EditClassData(const Fields &Parse);
void Data_UpdateMoral(const Fields &Parse);

// ---- Guild permissions and user groups ----
void Data_EditRestrictions(const Fields &Parse);
void Data_UpdateUserGroup(const Fields &Parse);
void Data_EditUserGroupData(const Fields &Parse);
void Data_EditGuildPermissionsData(const Fields &Parse);
void Data_EditGuildPermissions(const Fields &Parse);
void Data_UpdateGuildPermissions(const Fields &Parse);

// ---- Ban and mute lists ----
void Data_UpdateMute(const Fields &Parse);
void Data_BanList(const Fields &Parse);
void Data_MuteList(const Fields &Parse);
void Data_EditBanData(const Fields &Parse);
void Data_EditMuteData(const Fields &Parse);
void Data_UpdateBan(const Fields &Parse);

// ---- Server scripts and notes ----
void Data_MainScript(const Fields &Parse);
void Data_NoteData(const Fields &Parse);
void Data_SettingsScript(const Fields &Parse);

// ---- Shop, bank and player trade ----
void Data_OpenShop(const Fields &Parse);
void Data_OpenBank(const Fields &Parse);
void Data_OpenPlayerTrade(const Fields &Parse);
void Data_ClosePlayerTrade(const Fields &Parse);
void Data_TradeOffer(const Fields &Parse);
void Data_TradeStatus(const Fields &Parse);

// ---- Handlers not yet written -------------------------------------------------------
// Each placeholder only counts its calls, so that routing can be observed.
void CountPending(const Fields &Parse);
// Calls of placeholders by code byte; index 0 counts the word-coded messages.
extern std::array<uint64_t, 256> PendingCalls;

} // namespace ov
