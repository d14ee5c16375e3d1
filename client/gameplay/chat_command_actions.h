// The actions of the chat commands that need more than one request: listing,
// refusing, parsing numbers and names, opening windows. The command table
// (chat_commands.cpp) names them; the plain requests it names directly.
#pragma once

#include "gameplay/chat_commands.h"

#include <cstdint>
#include <optional>
#include <string_view>

namespace ov {

// A whole number written as decimal digits only (blanks around allowed), at
// most nine of them; nothing for anything else ("-1", "2.5", "1e9", "0x10").
std::optional<int32_t> WholeNumber(std::string_view text);

// ---- Every player ----
CommandOutcome ListEmotes(const CommandLine &c);
CommandOutcome ShowHelp(const CommandLine &c);
CommandOutcome ShowVersion(const CommandLine &c);
CommandOutcome SendPlayerInfo(const CommandLine &c);
CommandOutcome ReloadMap(const CommandLine &c);
CommandOutcome OpenOptions(const CommandLine &c);
CommandOutcome Resync(const CommandLine &c);
CommandOutcome OpenNotes(const CommandLine &c);

// ---- Guild ranks ----
CommandOutcome GuildMotd(const CommandLine &c);

// ---- Staff ----
CommandOutcome OpenWarn(const CommandLine &c);
CommandOutcome OpenKick(const CommandLine &c);
CommandOutcome OpenBan(const CommandLine &c);
CommandOutcome EditMap(const CommandLine &c);
CommandOutcome SetWeather(const CommandLine &c);
CommandOutcome SetTime(const CommandLine &c);
CommandOutcome WarpTo(const CommandLine &c);
CommandOutcome WarpPlayer(const CommandLine &c);
CommandOutcome SetSprite(const CommandLine &c);
CommandOutcome SetPlayerSprite(const CommandLine &c);
CommandOutcome Motd(const CommandLine &c);
CommandOutcome ServerMotd(const CommandLine &c);
CommandOutcome SetAccess(const CommandLine &c);
// Shows a window that then works by itself.
template <auto Accessor>
CommandOutcome Opens(const CommandLine &)
{
    Accessor()->show();
    return CommandOutcome::Done;
}

} // namespace ov
