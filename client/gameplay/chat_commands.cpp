// The table of chat commands, their gates and matching, and the "/help" lists.
#include "gameplay/chat_commands.h"

#include "admin/frm_chat_viewer.h"
#include "admin/frm_create_guild.h"
#include "admin/frm_player_stats.h"
#include "admin/frm_rename.h"
#include "core/player_accessors.h"
#include "core/tables.h"
#include "editors/frm_search.h"
#include "gameplay/chat_command_actions.h"
#include "gameplay/chat_output.h"
#include "gameplay/frm_ov.h"
#include "net/packet_codes.h"
#include "net/requests_player.h"
#include "net/requests_staff.h"
#include "platform/text.h"

#include <array>

namespace ov {
namespace {

constexpr int kPlayerUsageColour = 12;
constexpr int kStaffUsageColour = 13;
constexpr int8_t kFirstRightByte = 40; // the rights follow the 40 bytes of the record's name

// ---- Gates ----
constexpr ChatGate Any()
{
    return {ChatGate::Anyone};
}
constexpr ChatGate User(int8_t right, int8_t right2 = 0)
{
    return {ChatGate::UserRight, right, right2};
}
constexpr ChatGate UserOr9(int8_t right)
{
    return {ChatGate::UserRightOrLevel9, right};
}
constexpr ChatGate Level9()
{
    return {ChatGate::Level9};
}
constexpr ChatGate Guild(int8_t right)
{
    return {ChatGate::GuildRight, right};
}

bool UserRight(int8_t byte)
{
    const uint8_t *right = UserGroupByte(UserGroup[GetPlayerAccess(MyIndex)], byte - kFirstRightByte);
    return right && *right != 0;
}

bool GuildRight(int8_t byte)
{
    static constexpr std::array<uint8_t GuildRankRec::*, 5> kRights = {
        &GuildRankRec::Resign, &GuildRankRec::KickMembers, &GuildRankRec::Promote, &GuildRankRec::Demote,
        &GuildRankRec::ChangeGMOTD};
    const int place = byte - kFirstRightByte;
    if (place < 0 || place >= static_cast<int>(kRights.size()))
        return false;
    return GuildRank[GetPlayerGuildAccess(MyIndex)].*kRights[static_cast<size_t>(place)] != 0;
}

// ---- Actions that are one request ----
template <void (*Send)()>
CommandOutcome Sends(const CommandLine &)
{
    Send();
    return CommandOutcome::Done;
}

template <PacketCode Code>
CommandOutcome SendsCode(const CommandLine &)
{
    SendPacket(Code);
    return CommandOutcome::Done;
}

// The rest of the line as typed, whatever it holds.
template <void (*Send)(std::string_view)>
CommandOutcome WithRest(const CommandLine &c)
{
    Send(c.Rest());
    return CommandOutcome::Done;
}

// A player's name: the rest of the line, which must hold more than blanks.
template <void (*Send)(std::string_view)>
CommandOutcome WithName(const CommandLine &c)
{
    if (TrimView(c.Rest()).empty())
        return CommandOutcome::Usage;
    Send(c.Rest());
    return CommandOutcome::Done;
}

template <uint8_t Flag>
CommandOutcome Voice(const CommandLine &c)
{
    if (TrimView(c.Rest()).empty())
        return CommandOutcome::Usage;
    SendSetVoice(c.Rest(), Flag);
    return CommandOutcome::Done;
}

using M = ChatMatch;
constexpr M P = M::Prefix, W = M::Word, WX = M::WordExactCase;

// Every command, in the order the chain tries them.
// clang-format off
constexpr ChatCommand kChatCommands[] = {
    // stage              word             gate           match shortest usage line                               action
    {StageEmoteList,   "/emotes",       Any(),         P,  0,  nullptr,                                          ListEmotes},
    {StageHelp,        "/help",         Any(),         P,  0,  nullptr,                                          ShowHelp},
    {StagePlayer,      "/tradeaccept",  Any(),         P,  0,  nullptr,                                          SendsCode<PacketCode::AcceptTrade>},
    {StagePlayer,      "/tradedecline", Any(),         P,  0,  nullptr,                                          SendsCode<PacketCode::DeclineTrade>},
    {StagePlayer,      "/trade",        Any(),         P,  0,  nullptr,                                          Sends<SendTradeRequest>},
    {StagePlayer,      "/playertrade",  Any(),         P,  14, "Usage: /playertrade playernamehere",             WithRest<SendPlayerTradeRequest>},
    {StagePlayer,      "/info",         Any(),         P,  0,  nullptr,                                          SendPlayerInfo},
    {StagePlayer,      "/ver",          Any(),         P,  0,  nullptr,                                          ShowVersion},
    {StagePlayer,      "/serverver",    Any(),         P,  0,  nullptr,                                          SendsCode<PacketCode::ServerVersion>},
    {StagePlayer,      "/reload",       Any(),         P,  0,  nullptr,                                          ReloadMap},
    {StagePlayer,      "/option",       Any(),         P,  0,  nullptr,                                          OpenOptions},
    {StagePlayer,      "/resync",       Any(),         P,  0,  nullptr,                                          Resync},
    {StagePlayer,      "/party",        Any(),         P,  8,  "Usage: /party playernamehere",                   WithRest<SendPartyRequest>},
    {StagePlayer,      "/join",         Any(),         P,  0,  nullptr,                                          Sends<SendJoinParty>},
    {StagePlayer,      "/leave",        Any(),         P,  0,  nullptr,                                          Sends<SendLeaveParty>},
    {StagePlayer,      "/accept",       Any(),         P,  0,  nullptr,                                          Sends<SendAccept>},
    {StagePlayer,      "/cancel",       Any(),         P,  0,  nullptr,                                          Sends<SendCancel>},
    {StageGuild,       "/resign",       Guild(40),     W,  0,  nullptr,                                          Sends<SendGuildResign>},
    {StageGuild,       "/disgrace",     Guild(41),     W,  10, "Usage: /disgrace playernamehere",                WithName<SendGuildDisgrace>},
    {StageGuild,       "/promote",      Guild(42),     W,  9,  "Usage: /promote playernamehere",                 WithName<SendGuildPromote>},
    {StageGuild,       "/demote",       Guild(43),     W,  9,  "Usage: /demote playernamehere",                  WithName<SendGuildDemote>},
    {StageGuild,       "/gmotd",        Guild(44),     WX, 7,  nullptr,                                          GuildMotd},
    {StageStaffDialog, "/warn",         User(41),      W,  0,  nullptr,                                          OpenWarn},
    {StageStaffDialog, "/kick",         User(40),      W,  0,  nullptr,                                          OpenKick},
    {StageStaff,       "/loc",          User(42),      W,  0,  nullptr,                                          Sends<SendRequestLocation>},
    {StageStaff,       "/map",          User(43),      W,  0,  nullptr,                                          EditMap},
    {StageStaff,       "/weather",      User(89),      W,  10, "Usage: /weather 0-2",                            SetWeather},
    {StageStaff,       "/time",         User(90),      W,  7,  "Usage: /time 0-1",                               SetTime},
    {StageStaff,       "/warpmeto",     User(45),      W,  11, "Usage: /warpmeto playernamehere",                WithName<SendWarpMeTo>},
    {StageStaff,       "/warptome",     User(46),      W,  11, "Usage: /warptome playernamehere",                WithName<SendWarpToMe>},
    {StageStaff,       "/warpto",       User(44),      W,  9,  "Usage: /warpto mapnumber",                       WarpTo},
    {StageStaff,       "/warpplayer",   User(47),      W,  13, "Usage: /warpplayer playernamehere mapnumber",    WarpPlayer},
    {StageStaff,       "/setsprite",    User(48),      W,  12, "Usage: /setsprite spritenumber",                 SetSprite},
    {StageStaff,       "/report",       User(50),      W,  0,  nullptr,                                          SendsCode<PacketCode::MapReport>},
    {StageStaff,       "/respawn",      User(51),      WX, 0,  nullptr,                                          Sends<SendMapRespawn>},
    {StageStaff,       "/banlist",      User(66, 85),  WX, 0,  nullptr,                                          Sends<SendRequestBanList>},
    {StageStaff,       "/mutelist",     User(65),      WX, 0,  nullptr,                                          Sends<SendRequestMuteList>},
    {StageStaff,       "/ban",          User(52),      W,  0,  nullptr,                                          OpenBan},
    {StageStaff,       "/jail",         User(53),      W,  7,  "Usage: /jail playernamehere",                    WithName<SendJail>},
    {StageStaff,       "/search",       User(63),      W,  0,  nullptr,                                          Opens<frmSearch>},
    {StageStaff,       "/playersprite", User(49),      W,  16, "Usage: /playersprite playernamehere spritenumber", SetPlayerSprite},
    {StageStaff,       "/item",         User(54),      WX, 0,  nullptr,                                          Sends<SendRequestEditItem>},
    {StageStaff,       "/moral",        User(91),      WX, 0,  nullptr,                                          Sends<SendRequestEditMoral>},
    {StageStaff,       "/script",       User(62),      WX, 0,  nullptr,                                          Sends<SendRequestEditScript>},
    {StageStaff,       "/sign",         User(60),      WX, 0,  nullptr,                                          Sends<SendRequestEditSign>},
    {StageStaff,       "/book",         User(58),      WX, 0,  nullptr,                                          Sends<SendRequestEditBook>},
    {StageStaff,       "/quest",        User(61),      WX, 0,  nullptr,                                          Sends<SendRequestEditQuest>},
    {StageStaff,       "/arrow",        User(59),      WX, 0,  nullptr,                                          Sends<SendRequestEditArrow>},
    {StageStaff,       "/npc",          User(55),      WX, 0,  nullptr,                                          Sends<SendRequestEditNpc>},
    {StageStaff,       "/shop",         User(56),      WX, 0,  nullptr,                                          Sends<SendRequestEditShop>},
    {StageStaff,       "/spell",        User(57),      WX, 0,  nullptr,                                          Sends<SendRequestEditSpell>},
    {StageStaff,       "/kill",         User(64),      W,  7,  "Usage: /kill playernamehere",                    WithName<SendKillPlayer>},
    {StageStaff,       "/mute",         User(65),      W,  9,  "Usage: /mute playernamehere",                    Voice<1>},
    {StageStaff,       "/unmute",       User(65),      W,  9,  "Usage: /unmute playernamehere",                  Voice<0>},
    {StageStaff,       "/create",       User(67),      W,  0,  nullptr,                                          Opens<frmCreateGuild>},
    {StageStaff,       "/motd",         User(68),      WX, 7,  nullptr,                                          Motd},
    {StageStaff,       "/smotd",        User(69),      WX, 7,  nullptr,                                          ServerMotd},
    {StageStaff,       "/setaccess",    User(70),      W,  14, "Usage: /setaccess 0-9 playernamehere",           SetAccess},
    {StageStaff,       "/admin",        UserOr9(72),   W,  0,  nullptr,                                          Sends<SendRequestEditRestrictions>},
    {StageStaff,       "/chat",         Level9(),      W,  0,  nullptr,                                          Opens<frmChatViewer>},
    {StageStaff,       "/shutdown",     User(77),      W,  0,  nullptr,                                          Sends<SendShutdown>},
    {StageStaff,       "/editscript",   User(76),      W,  0,  nullptr,                                          Sends<SendRequestMainScript>},
    {StageStaff,       "/settings",     User(76),      WX, 0,  nullptr,                                          Sends<SendRequestSettings>},
    {StageNote,        "/note",         Any(),         P,  0,  nullptr,                                          OpenNotes},
    {StageStaffLate,   "/restart",      User(71),      W,  0,  nullptr,                                          Sends<SendServerRestart>},
    {StageStaffLate,   "/global",       User(75),      W,  0,  nullptr,                                          Sends<SendGlobalToggle>},
    {StageStaffLate,   "/rename",       User(73),      W,  0,  nullptr,                                          Opens<frmRename>},
    {StageStaffLate,   "/stats",        User(78),      W,  0,  nullptr,                                          Opens<frmPlayerStats>},
    {StageStaffLate,   "/class",        User(80),      W,  0,  nullptr,                                          Sends<SendRequestEditClass>},
    {StageStaffLate,   "/guild",        User(81),      W,  0,  nullptr,                                          Sends<SendRequestEditGuildPermissions>},
};

// The "/help" lists: the words each right allows, in the order they are listed.
struct HelpEntry {
    const char *words;
    ChatGate gate;
};
constexpr HelpEntry kStaffHelp[] = {
    {"/kick", User(40)},     {"/warn", User(41)},        {"/loc", User(42)},         {"/map", User(43)},
    {"/warpto", User(44)},   {"/warpmeto", User(45)},    {"/warptome", User(46)},    {"/warpplayer", User(47)},
    {"/setsprite", User(48)}, {"/report", User(50)},     {"/respawn", User(51)},     {"/ban", User(52)},
    {"/banlist", User(66, 85)}, {"/mutelist", User(65)}, {"/search", User(63)},      {"/arrow", User(59)},
    {"/book", User(58)},     {"/item", User(54)},        {"/moral", User(91)},       {"/npc", User(55)},
    {"/script", User(62)},   {"/shop", User(56)},        {"/sign", User(60)},        {"/spell", User(57)},
    {"/quest", User(61)},    {"/jail", User(53)},        {"/playersprite", User(49)}, {"/kill", User(64)},
    {"/mute, /unmute", User(65)}, {"/create", User(67)}, {"/motd", User(68)},        {"/smotd", User(69)},
    {"/setaccess", User(70)}, {"/shutdown", User(77)},   {"/editscript, /settings", User(76)},
    {"/restart", User(71)},  {"/global", User(75)},      {"/rename", User(73)},      {"/stats", User(78)},
    {"/class", User(80)},    {"/guild", User(81)},       {"/admin", User(72)},       {"/time", User(90)},
    {"/weather", User(89)},  {"/chat", Level9()},
};
constexpr HelpEntry kGuildHelp[] = {
    {"/resign", Guild(40)}, {"/disgrace", Guild(41)}, {"/promote", Guild(42)}, {"/demote", Guild(43)},
    {"/gmotd", Guild(44)},
};
// clang-format on

bool ExactCase(ChatMatch m)
{
    return m == ChatMatch::PrefixExactCase || m == ChatMatch::WordExactCase;
}

bool WholeWord(ChatMatch m)
{
    return m == ChatMatch::Word || m == ChatMatch::WordExactCase;
}

char LowerAsciiChar(char c)
{
    return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c;
}

bool Matches(const ChatCommand &row, std::string_view line)
{
    const std::string_view word = row.word;
    if (line.size() < word.size())
        return false;
    for (size_t i = 0; i < word.size(); ++i)
        if ((ExactCase(row.match) ? line[i] : LowerAsciiChar(line[i])) != word[i])
            return false;
    return !WholeWord(row.match) || line.size() == word.size() || line[word.size()] == ' ';
}

int UsageColour(ChatStage stage)
{
    const bool player = stage == StageEmoteList || stage == StageHelp || stage == StagePlayer || stage == StageNote;
    return player ? kPlayerUsageColour : kStaffUsageColour;
}

template <size_t N>
std::string HelpList(const HelpEntry (&entries)[N])
{
    std::string list;
    for (const HelpEntry &e : entries)
        if (GatePasses(e.gate))
            list += (list.empty() ? "" : ", ") + std::string(e.words);
    return list;
}

} // namespace

bool GatePasses(const ChatGate &gate)
{
    switch (gate.kind) {
    case ChatGate::Anyone:
        return true;
    case ChatGate::UserRight:
        return UserRight(gate.right) || (gate.right2 != 0 && UserRight(gate.right2));
    case ChatGate::UserRightOrLevel9:
        return GetPlayerAccess(MyIndex) == 9 || UserRight(gate.right);
    case ChatGate::Level9:
        return GetPlayerAccess(MyIndex) == 9;
    case ChatGate::GuildRight:
        return GuildRight(gate.right);
    }
    return false;
}

std::span<const ChatCommand> ChatCommands()
{
    return kChatCommands;
}

bool RunChatCommands(std::string_view line, ChatStage first, ChatStage last)
{
    for (const ChatCommand &row : kChatCommands) {
        if (row.stage < first || row.stage > last || !Matches(row, line) || !GatePasses(row.gate))
            continue;
        const CommandLine command{line, std::string_view(row.word).size()};
        CommandOutcome outcome = line.size() < row.shortest ? CommandOutcome::Usage : row.action(command);
        if (outcome == CommandOutcome::GoOn)
            return false;
        if (outcome == CommandOutcome::Usage && row.usage)
            AddText(row.usage, UsageColour(row.stage));
        ClearChatLine();
        return true;
    }
    return false;
}

std::string HelpStaffList()
{
    return HelpList(kStaffHelp);
}

std::string HelpGuildList()
{
    return HelpList(kGuildHelp);
}

void ClearChatLine()
{
    frmOV()->txtMSG->clear();
}

} // namespace ov
