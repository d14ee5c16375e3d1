// Builders of the staff's commands and editor requests.
#include "net/requests_staff.h"

#include "core/player_accessors.h"
#include "core/tables.h"
#include "net/packet_codes.h"

namespace ov {

// ---- Commands on players and the server ------------------------------------------

void SendPlayerStatsSearch(std::string_view name)
{
    // The brace list holds the packet's fields in the order they go out. SendPacket gets nothing
    // else besides the code, so reordering a list changes the request even where it still
    // compiles.
    SendPacket(PacketCode::PlayerStatsSearch, {name});
}

// Carries the same single name as SendWarpToMe; the packet code alone tells the two directions
// apart.
void SendWarpMeTo(std::string_view name)
{
    SendPacket(PacketCode::WarpMeTo, {name});
}

void SendWarpToMe(std::string_view name)
{
    SendPacket(PacketCode::WarpToMe, {name});
}

void SendWarpTo(int32_t map)
{
    SendPacket(PacketCode::WarpTo, {map});
}

void SendWarpPlayer(std::string_view name, int32_t map)
{
    SendPacket(PacketCode::WarpPlayer, {name, map});
}

// No name goes out here, in contrast to SendSetPlayerSprite, which puts the target's name before
// the sprite.
void SendSetSprite(int32_t sprite)
{
    SendPacket(PacketCode::SetSprite, {sprite});
}

// The sprite is 16 bits wide here but 32 in SendSetSprite, so a caller must keep it within -32768
// to 32767 before the call.
void SendSetPlayerSprite(std::string_view name, int16_t sprite)
{
    SendPacket(PacketCode::ChangePlayerSprite, {name, sprite});
}

void SendMapRespawn()
{
    SendPacket(PacketCode::MapRespawn);
}

// Name first, then reason; SendKick and SendBan use the same layout under their own codes.
void SendWarn(std::string_view name, std::string_view reason)
{
    SendPacket(PacketCode::Warn, {name, reason});
}

void SendKick(std::string_view name, std::string_view reason)
{
    SendPacket(PacketCode::Kick, {name, reason});
}

// Both fields are strings, so swapped arguments would compile and ask for the reverse renaming.
void SendRenamePlayer(std::string_view oldName, std::string_view newName)
{
    SendPacket(PacketCode::RenamePlayer, {oldName, newName});
}

void SendBan(std::string_view name, std::string_view reason)
{
    SendPacket(PacketCode::Ban, {name, reason});
}

// The packet goes out on the call itself, so a confirmation has to come before it.
void SendShutdown()
{
    SendPacket(PacketCode::Shutdown);
}

void SendServerRestart()
{
    SendPacket(PacketCode::ServerRestart);
}

// No wanted state is sent, unlike SendSetVoice with its flag: two calls send two identical
// toggles.
void SendGlobalToggle()
{
    SendPacket(PacketCode::GlobalToggle);
}

void SendKillPlayer(std::string_view name)
{
    SendPacket(PacketCode::KillPlayer, {name});
}

void SendJail(std::string_view name)
{
    SendPacket(PacketCode::Jail, {name});
}

void SendSetAccess(std::string_view name, int32_t level)
{
    SendPacket(PacketCode::SetAccess, {name, level});
}

void SendSetVoice(std::string_view name, uint8_t flag)
{
    SendPacket(PacketCode::SetVoice, {name, flag});
}

// Three strings in a row, which the compiler can not tell apart: the founder, then the guild's
// name, then its acronym.
void SendCreateGuild(std::string_view founder, std::string_view name, std::string_view acronym)
{
    SendPacket(PacketCode::CreateGuild, {founder, name, acronym});
}

// The text passes through CleanLine here, so callers can hand over the line as it was typed.
void SendMotd(std::string_view text)
{
    SendPacket(PacketCode::Motd, {CleanLine(text)});
}

void SendServerMotd(std::string_view text)
{
    SendPacket(PacketCode::ServerMotd, {CleanLine(text)});
}

void SendRequestLocation()
{
    SendPacket(PacketCode::RequestLocation);
}

void SendWarpToTile(int32_t map, int16_t x, int16_t y)
{
    SendPacket(PacketCode::WarpToTile, {map, x, y});
}

void SendSetTime(uint8_t value)
{
    SendPacket(PacketCode::SetTime, {value});
}

void SendSetWeather(uint8_t value)
{
    SendPacket(PacketCode::SetWeather, {value});
}

// ---- Editor requests ---------------------------------------------------------------

void SendRequestMainScript()
{
    SendPacket(PacketCode::MainScript);
}

// The flag picks just the packet code; the single field is the same for both scripts. CleanLine is
// left out on purpose of the format: a script spans several lines, while the message texts above
// are one line each.
void SendSaveScript(bool settingsScript, std::string_view text)
{
    SendPacket(settingsScript ? PacketCode::SaveSettingsScript : PacketCode::SaveMainScript, {text});
}

// The map number is read at the moment of sending, so the request follows the player's latest
// known map. The other editor requests carry no field.
void SendRequestEditMap()
{
    SendPacket(PacketCode::RequestEditMap, {GetPlayerMap(MyIndex)});
}

void SendRequestEditMoral()
{
    SendPacket(PacketCode::RequestEditMoral);
}

void SendRequestEditItem()
{
    SendPacket(PacketCode::RequestEditItem);
}

void SendRequestEditSign()
{
    SendPacket(PacketCode::RequestEditSign);
}

void SendRequestEditBook()
{
    SendPacket(PacketCode::RequestEditBook);
}

void SendRequestEditScript()
{
    SendPacket(PacketCode::RequestEditScript);
}

void SendRequestEditQuest()
{
    SendPacket(PacketCode::RequestEditQuest);
}

void SendRequestEditNpc()
{
    SendPacket(PacketCode::RequestEditNpc);
}

void SendRequestEditShop()
{
    SendPacket(PacketCode::RequestEditShop);
}

void SendRequestEditSpell()
{
    SendPacket(PacketCode::RequestEditSpell);
}

void SendRequestBanList()
{
    SendPacket(PacketCode::RequestBanList);
}

void SendRequestMuteList()
{
    SendPacket(PacketCode::RequestMuteList);
}

void SendRequestEditArrow()
{
    SendPacket(PacketCode::RequestEditArrow);
}

void SendRequestEditRestrictions()
{
    SendPacket(PacketCode::RequestEditRestrictions);
}

void SendRequestEditGuildPermissions()
{
    SendPacket(PacketCode::RequestEditGuildPermissions);
}

void SendRequestEditClass()
{
    SendPacket(PacketCode::RequestEditClass);
}

// Uses the SettingsScript code; a text edited from it goes back through SendSaveScript with true,
// as the main script does with false.
void SendRequestSettings()
{
    SendPacket(PacketCode::SettingsScript);
}

} // namespace ov
