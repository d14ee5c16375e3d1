// Talking in the local world: speech and emotes to everyone on the map (with
// a bubble over the speaker), global and channel chat to everyone, guild chat
// to everyone (the world has one guild, which every player belongs to),
// private messages to a player or to one of the world's figures (who answer),
// the list of players online, and the answers to "/info", "/serverver" and
// "/loc" (for the staff, whose group gets the Location right).
//
// Wiring: AttachWorldChat after AttachWorldMap; the figures' names come from
// the map's state, which must outlive the world.
#pragma once

#include "testpeer/world.h"
#include "testpeer/world_map.h"

#include <string>
#include <vector>

namespace ovpeer {

// Message codes of this part.
namespace chatcode {
inline constexpr int SayMsg = 6, EmoteMsg = 7, GlobalMsg = 8, PlayerMsg = 11, PlayerInfo = 21, PrivateMessage = 87,
                     ServerVersion = 96, ChannelMsg = 97, GuildMsg = 98, RequestLocation = 123, PMList = 127,
                     WhosOnline = 128, SystemMessage = 153, GlobalChat = 186, GuildChat = 187, MapChat = 188,
                     SpeechBubble = 206;
} // namespace chatcode

// The user-group right that "/loc" needs.
inline constexpr int kRightLocation = 2;

// The colours of the world's lines.
namespace chatcolour {
inline constexpr int Say = 15, Emote = 13, Global = 11, Channel = 10, Guild = 14, Private = 13, Info = 12,
                     Notice = 15;
} // namespace chatcolour

// The names online as the list message carries them: the count, then the
// players in the game and the world's figures.
std::vector<std::string> OnlineListFields(World &w, const WorldState &map);

// What a figure answers to a private message.
std::string FigureAnswer(const std::string &figure, const std::string &to);

// Joins the chat to the road.
void AttachWorldChat(World &w, WorldState &map);

} // namespace ovpeer
