// Requests of the game's staff: commands on players and the server, and the
// requests that open the content editors.
#pragma once

#include <cstdint>
#include <string_view>

namespace ov {

// ---- Commands on players and the server ------------------------------------------
void SendPlayerStatsSearch(std::string_view name);
void SendWarpMeTo(std::string_view name);
void SendWarpToMe(std::string_view name);
void SendWarpTo(int32_t map);
void SendWarpPlayer(std::string_view name, int32_t map);
void SendSetSprite(int32_t sprite);
void SendSetPlayerSprite(std::string_view name, int16_t sprite);
void SendMapRespawn();
void SendWarn(std::string_view name, std::string_view reason);
void SendKick(std::string_view name, std::string_view reason);
void SendRenamePlayer(std::string_view oldName, std::string_view newName);
void SendBan(std::string_view name, std::string_view reason);
void SendShutdown();
void SendServerRestart();
void SendGlobalToggle();
void SendKillPlayer(std::string_view name);
void SendJail(std::string_view name);
void SendSetAccess(std::string_view name, int32_t level);
void SendSetVoice(std::string_view name, uint8_t flag); // 1 mutes, 0 gives the voice back
void SendCreateGuild(std::string_view founder, std::string_view name, std::string_view acronym);
void SendMotd(std::string_view text);
void SendServerMotd(std::string_view text);
void SendRequestLocation();
void SendWarpToTile(int32_t map, int16_t x, int16_t y);
void SendSetTime(uint8_t value);
void SendSetWeather(uint8_t value);


// ---- Editor requests ---------------------------------------------------------------
void SendRequestMainScript();
// A server script as edited: the main one (code 45) or the settings one (238).
// The text goes whole, its blanks and line breaks as they stand.
void SendSaveScript(bool settingsScript, std::string_view text);
void SendRequestEditMap(); // the map the own player stands on
void SendRequestEditMoral();
void SendRequestEditItem();
void SendRequestEditSign();
void SendRequestEditBook();
void SendRequestEditScript();
void SendRequestEditQuest();
void SendRequestEditNpc();
void SendRequestEditShop();
void SendRequestEditSpell();
void SendRequestBanList();
void SendRequestMuteList();
void SendRequestEditArrow();
void SendRequestEditRestrictions();
void SendRequestEditGuildPermissions();
void SendRequestEditClass();
void SendRequestSettings();

} // namespace ov
