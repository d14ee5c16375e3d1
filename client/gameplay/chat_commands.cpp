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

// Turns a slash command typed by the player into a request to the server, a window or a printed
// line, and builds the command lists for "/help". RunChatCommands scans one constant table from
// top to bottom; for each row it checks the stage range, then the word, then the gate, and the
// first row to pass all three takes the line. The row's action is a plain function pointer, and
// its CommandOutcome decides whether a usage line is printed and the chat line cleared. Nothing is
// stored between calls: the gates ask for the own rights each time. Table order matters, because
// an earlier row can hide a later one.
constexpr int kStaffUsageColour = 13;

// ---- Gates ----
using enum Right;

// The members left out take their defaults, so the staff gate stays empty and guildRight stays
// null. GatePasses reads neither for this kind.
constexpr ChatGate Any()
{
    return {ChatGate::Anyone};
}
// The gate builders are constexpr so that the tables below can be compile-time constants. They
// record what is needed; the rights themselves are looked up when GatePasses runs.
constexpr ChatGate User(Right right)
{
    return {ChatGate::Staff, {RightGate::Rights, right, std::nullopt}};
}
// The second right fills the optional member that User leaves as nullopt. "/banlist" uses this
// form, both in the command table and in its help entry.
constexpr ChatGate UserEither(Right right, Right other)
{
    return {ChatGate::Staff, {RightGate::Rights, right, other}};
}
// Differs from User in the RightGate kind alone; the right is stored in the same member.
constexpr ChatGate UserOr9(Right right)
{
    return {ChatGate::Staff, {RightGate::Level9OrRight, right, std::nullopt}};
}
// The right is value-initialised here just to fill the aggregate; the kind carries the meaning of
// this gate.
constexpr ChatGate Level9()
{
    return {ChatGate::Staff, {RightGate::Level9, {}, std::nullopt}};
}
using GR = GuildRankRec;
// Takes a pointer to a field of the rank record, not a value, so the table can name a right before
// any guild data is loaded. It must not be null, because GuildRight dereferences it without a
// check.
constexpr ChatGate Guild(uint8_t GR::*right)
{
    return {ChatGate::Guild, {}, right};
}

// A rank outside the table has no rights, as a level without a group has none.
bool GuildRight(uint8_t GR::*right)
{
    // The rank is fetched again on each call, so a promotion or demotion takes effect with the
    // next line typed.
    const int64_t rank = GetPlayerGuildAccess(MyIndex);
    // Has must come before the subscript: the short circuit keeps a rank outside the table from
    // being used as an index. Any nonzero value of the field counts as granted.
    return GuildRank.Has(rank) && GuildRank[rank].*right != 0;
}

// ---- Actions that are one request ----
template <void (*Send)()>
CommandOutcome Sends(const CommandLine &)
{
    // The rest of the line is ignored, so "/trade" and "/trade now" send the same request. Passing
    // the function as a template argument gives each request its own function with the
    // CommandAction signature, which a constexpr table can hold.
    Send();
    return CommandOutcome::Done;
}

// For requests that need a packet code and no arguments. As with Sends, the value is part of the
// function's type, so the row needs no extra column for it.
template <PacketCode Code>
CommandOutcome SendsCode(const CommandLine &)
{
    SendPacket(Code);
    return CommandOutcome::Done;
}

// Whether the rest of the line names nobody: nothing, or only blanks and tabs.
bool NoName(const CommandLine &c)
{
    // Trimming serves the test alone; the callers send the untrimmed rest. A line that ends right
    // after the word also counts as no name, since Rest() is then empty.
    return TrimView(c.Rest(), " \t").empty();
}

// A player's name: the rest of the line, which must hold more than blanks.
template <void (*Send)(std::string_view)>
CommandOutcome WithName(const CommandLine &c)
{
    // The shortest length in the table can't catch this case: "/jail" followed by two blanks has 7
    // characters and passes the limit of 7, yet holds no name.
    if (NoName(c))
        return CommandOutcome::Usage;
    // The whole rest goes out as one name, so names with blanks inside work: "/jail Sir Bob" sends
    // "Sir Bob".
    Send(c.Rest());
    return CommandOutcome::Done;
}

// One body serves two rows: "/mute" uses flag 1 and "/unmute" uses flag 0. The checks on the name
// are the same as in WithName.
template <uint8_t Flag>
CommandOutcome Voice(const CommandLine &c)
{
    if (NoName(c))
        return CommandOutcome::Usage;
    // The flag is fixed by the row and nothing typed on the line can change it.
    SendSetVoice(c.Rest(), Flag);
    return CommandOutcome::Done;
}

using M = ChatMatch;
// Short names to keep the table columns narrow. Rows with P need care in their order, because they
// match whatever follows the word: "/tradeaccept" and "/tradedecline" must stand above "/trade",
// which would otherwise take their lines. Rows with W or WX don't have this problem among
// themselves, so "/warpto" and "/warptome" may stand in either order.
constexpr M P = M::Prefix, W = M::Word, WX = M::WordExactCase;

// Every command, in the order the chain tries them.
// clang-format off
constexpr ChatCommand kChatCommands[] = {
    // stage, word, gate, match, shortest line, usage line, action
    {StageEmoteList,   "/emotes",       Any(),                                P,  0,  nullptr,                                            ListEmotes},
    {StageHelp,        "/help",         Any(),                                P,  0,  nullptr,                                            ShowHelp},
    {StagePlayer,      "/tradeaccept",  Any(),                                P,  0,  nullptr,                                            SendsCode<PacketCode::AcceptTrade>},
    {StagePlayer,      "/tradedecline", Any(),                                P,  0,  nullptr,                                            SendsCode<PacketCode::DeclineTrade>},
    {StagePlayer,      "/trade",        Any(),                                P,  0,  nullptr,                                            Sends<SendTradeRequest>},
    {StagePlayer,      "/playertrade",  Any(),                                P,  14, "Usage: /playertrade playernamehere",               WithName<SendPlayerTradeRequest>},
    {StagePlayer,      "/info",         Any(),                                P,  0,  nullptr,                                            SendPlayerInfo},
    {StagePlayer,      "/ver",          Any(),                                P,  0,  nullptr,                                            ShowVersion},
    {StagePlayer,      "/serverver",    Any(),                                P,  0,  nullptr,                                            SendsCode<PacketCode::ServerVersion>},
    {StagePlayer,      "/reload",       Any(),                                P,  0,  nullptr,                                            ReloadMap},
    {StagePlayer,      "/option",       Any(),                                P,  0,  nullptr,                                            OpenOptions},
    {StagePlayer,      "/resync",       Any(),                                P,  0,  nullptr,                                            Resync},
    {StagePlayer,      "/party",        Any(),                                P,  8,  "Usage: /party playernamehere",                     WithName<SendPartyRequest>},
    {StagePlayer,      "/join",         Any(),                                P,  0,  nullptr,                                            Sends<SendJoinParty>},
    {StagePlayer,      "/leave",        Any(),                                P,  0,  nullptr,                                            Sends<SendLeaveParty>},
    {StagePlayer,      "/accept",       Any(),                                P,  0,  nullptr,                                            Sends<SendAccept>},
    {StagePlayer,      "/cancel",       Any(),                                P,  0,  nullptr,                                            Sends<SendCancel>},
    {StageGuild,       "/resign",       Guild(&GR::Resign),                   W,  0,  nullptr,                                            Sends<SendGuildResign>},
    {StageGuild,       "/disgrace",     Guild(&GR::KickMembers),              W,  10, "Usage: /disgrace playernamehere",                  WithName<SendGuildDisgrace>},
    {StageGuild,       "/promote",      Guild(&GR::Promote),                  W,  9,  "Usage: /promote playernamehere",                   WithName<SendGuildPromote>},
    {StageGuild,       "/demote",       Guild(&GR::Demote),                   W,  9,  "Usage: /demote playernamehere",                    WithName<SendGuildDemote>},
    {StageGuild,       "/gmotd",        Guild(&GR::ChangeGMOTD),              WX, 7,  nullptr,                                            GuildMotd},
    {StageStaffDialog, "/warn",         User(CanWarn),                        W,  0,  nullptr,                                            OpenWarn},
    {StageStaffDialog, "/kick",         User(CanKick),                        W,  0,  nullptr,                                            OpenKick},
    {StageStaff,       "/loc",          User(CanLocation),                    W,  0,  nullptr,                                            Sends<SendRequestLocation>},
    {StageStaff,       "/map",          User(CanMapEditor),                   W,  0,  nullptr,                                            EditMap},
    {StageStaff,       "/weather",      User(CanChangeWeather),               W,  10, "Usage: /weather 0-2",                              SetWeather},
    {StageStaff,       "/time",         User(CanChangeTime),                  W,  7,  "Usage: /time 0-1",                                 SetTime},
    {StageStaff,       "/warpmeto",     User(CanWarpMeTo),                    W,  11, "Usage: /warpmeto playernamehere",                  WithName<SendWarpMeTo>},
    {StageStaff,       "/warptome",     User(CanWarpToMe),                    W,  11, "Usage: /warptome playernamehere",                  WithName<SendWarpToMe>},
    {StageStaff,       "/warpto",       User(CanWarpTo),                      W,  9,  "Usage: /warpto mapnumber",                         WarpTo},
    {StageStaff,       "/warpplayer",   User(CanWarpPlayer),                  W,  13, "Usage: /warpplayer playernamehere mapnumber",      WarpPlayer},
    {StageStaff,       "/setsprite",    User(CanSetSprite),                   W,  12, "Usage: /setsprite spritenumber",                   SetSprite},
    {StageStaff,       "/report",       User(CanMapReport),                   W,  0,  nullptr,                                            SendsCode<PacketCode::MapReport>},
    {StageStaff,       "/respawn",      User(CanRespawn),                     WX, 0,  nullptr,                                            Sends<SendMapRespawn>},
    {StageStaff,       "/banlist",      UserEither(CanUnban, CanViewBanlist), WX, 0,  nullptr,                                            Sends<SendRequestBanList>},
    {StageStaff,       "/mutelist",     User(CanMuteUnmute),                  WX, 0,  nullptr,                                            Sends<SendRequestMuteList>},
    {StageStaff,       "/ban",          User(CanBan),                         W,  0,  nullptr,                                            OpenBan},
    {StageStaff,       "/jail",         User(CanJail),                        W,  7,  "Usage: /jail playernamehere",                      WithName<SendJail>},
    {StageStaff,       "/search",       User(CanSearch),                      W,  0,  nullptr,                                            Opens<frmSearch>},
    {StageStaff,       "/playersprite", User(CanPlayerSprite),                W,  16, "Usage: /playersprite playernamehere spritenumber", SetPlayerSprite},
    {StageStaff,       "/item",         User(CanEditItems),                   WX, 0,  nullptr,                                            Sends<SendRequestEditItem>},
    {StageStaff,       "/moral",        User(CanEditMapMorals),               WX, 0,  nullptr,                                            Sends<SendRequestEditMoral>},
    {StageStaff,       "/script",       User(CanEditScripts),                 WX, 0,  nullptr,                                            Sends<SendRequestEditScript>},
    {StageStaff,       "/sign",         User(CanEditSigns),                   WX, 0,  nullptr,                                            Sends<SendRequestEditSign>},
    {StageStaff,       "/book",         User(CanEditBooks),                   WX, 0,  nullptr,                                            Sends<SendRequestEditBook>},
    {StageStaff,       "/quest",        User(CanEditQuests),                  WX, 0,  nullptr,                                            Sends<SendRequestEditQuest>},
    {StageStaff,       "/arrow",        User(CanEditArrows),                  WX, 0,  nullptr,                                            Sends<SendRequestEditArrow>},
    {StageStaff,       "/npc",          User(CanEditNpcs),                    WX, 0,  nullptr,                                            Sends<SendRequestEditNpc>},
    {StageStaff,       "/shop",         User(CanEditShops),                   WX, 0,  nullptr,                                            Sends<SendRequestEditShop>},
    {StageStaff,       "/spell",        User(CanEditSpells),                  WX, 0,  nullptr,                                            Sends<SendRequestEditSpell>},
    {StageStaff,       "/kill",         User(CanKill),                        W,  7,  "Usage: /kill playernamehere",                      WithName<SendKillPlayer>},
    {StageStaff,       "/mute",         User(CanMuteUnmute),                  W,  9,  "Usage: /mute playernamehere",                      Voice<1>},
    {StageStaff,       "/unmute",       User(CanMuteUnmute),                  W,  9,  "Usage: /unmute playernamehere",                    Voice<0>},
    {StageStaff,       "/create",       User(CanCreateGuild),                 W,  0,  nullptr,                                            Opens<frmCreateGuild>},
    {StageStaff,       "/motd",         User(CanEditMOTD),                    WX, 7,  nullptr,                                            Motd},
    {StageStaff,       "/smotd",        User(CanEditSMOTD),                   WX, 7,  nullptr,                                            ServerMotd},
    {StageStaff,       "/setaccess",    User(CanSetAccess),                   W,  14, "Usage: /setaccess 0-9 playernamehere",             SetAccess},
    {StageStaff,       "/admin",        UserOr9(CanEditRestrictions),         W,  0,  nullptr,                                            Sends<SendRequestEditRestrictions>},
    {StageStaff,       "/chat",         Level9(),                             W,  0,  nullptr,                                            Opens<frmChatViewer>},
    {StageStaff,       "/shutdown",     User(CanShutdown),                    W,  0,  nullptr,                                            Sends<SendShutdown>},
    {StageStaff,       "/editscript",   User(CanEditScripting),               W,  0,  nullptr,                                            Sends<SendRequestMainScript>},
    {StageStaff,       "/settings",     User(CanEditScripting),               WX, 0,  nullptr,                                            Sends<SendRequestSettings>},
    {StageNote,        "/note",         Any(),                                P,  0,  nullptr,                                            OpenNotes},
    {StageStaffLate,   "/restart",      User(CanRestart),                     W,  0,  nullptr,                                            Sends<SendServerRestart>},
    {StageStaffLate,   "/global",       User(CanDisableGlobal),               W,  0,  nullptr,                                            Sends<SendGlobalToggle>},
    {StageStaffLate,   "/rename",       User(CanRename),                      W,  0,  nullptr,                                            Opens<frmRename>},
    {StageStaffLate,   "/stats",        User(CanEditStats),                   W,  0,  nullptr,                                            Opens<frmPlayerStats>},
    {StageStaffLate,   "/class",        User(CanEditClasses),                 W,  0,  nullptr,                                            Sends<SendRequestEditClass>},
    {StageStaffLate,   "/guild",        User(CanEditGuildPerm),               W,  0,  nullptr,                                            Sends<SendRequestEditGuildPermissions>},
};

// The "/help" lists: the words each right allows, in the order they are listed.
struct HelpEntry {
    // Text for display, never matched against a line. One entry may name two commands when they
    // share a gate, as "/mute, /unmute" does; the comma inside it looks the same as the separator
    // HelpList adds.
    const char *words;
    // Decides whether the entry is listed. It is a copy of its own, not a link to the command's
    // row.
    ChatGate gate;
};
// Kept by hand beside kChatCommands, with no compile-time check between the two. A staff command
// that is added, renamed or given another gate needs the same change here, or "/help" will not
// show it correctly.
constexpr HelpEntry kStaffHelp[] = {
    {"/kick", User(CanKick)},                           {"/warn", User(CanWarn)},                           {"/loc", User(CanLocation)},
    {"/map", User(CanMapEditor)},                       {"/warpto", User(CanWarpTo)},                       {"/warpmeto", User(CanWarpMeTo)},
    {"/warptome", User(CanWarpToMe)},                   {"/warpplayer", User(CanWarpPlayer)},               {"/setsprite", User(CanSetSprite)},
    {"/report", User(CanMapReport)},                    {"/respawn", User(CanRespawn)},                     {"/ban", User(CanBan)},
    {"/banlist", UserEither(CanUnban, CanViewBanlist)}, {"/mutelist", User(CanMuteUnmute)},                 {"/search", User(CanSearch)},
    {"/arrow", User(CanEditArrows)},                    {"/book", User(CanEditBooks)},                      {"/item", User(CanEditItems)},
    {"/moral", User(CanEditMapMorals)},                 {"/npc", User(CanEditNpcs)},                        {"/script", User(CanEditScripts)},
    {"/shop", User(CanEditShops)},                      {"/sign", User(CanEditSigns)},                      {"/spell", User(CanEditSpells)},
    {"/quest", User(CanEditQuests)},                    {"/jail", User(CanJail)},                           {"/playersprite", User(CanPlayerSprite)},
    {"/kill", User(CanKill)},                           {"/mute, /unmute", User(CanMuteUnmute)},            {"/create", User(CanCreateGuild)},
    {"/motd", User(CanEditMOTD)},                       {"/smotd", User(CanEditSMOTD)},                     {"/setaccess", User(CanSetAccess)},
    {"/shutdown", User(CanShutdown)},                   {"/editscript, /settings", User(CanEditScripting)}, {"/restart", User(CanRestart)},
    {"/global", User(CanDisableGlobal)},                {"/rename", User(CanRename)},                       {"/stats", User(CanEditStats)},
    {"/class", User(CanEditClasses)},                   {"/guild", User(CanEditGuildPerm)},                 {"/admin", User(CanEditRestrictions)},
    {"/time", User(CanChangeTime)},                     {"/weather", User(CanChangeWeather)},               {"/chat", Level9()},
};
// Holds the five commands of StageGuild in the same order as their rows. It is a separate array
// because the guild list is returned as a string of its own.
constexpr HelpEntry kGuildHelp[] = {
    {"/resign", Guild(&GR::Resign)}, {"/disgrace", Guild(&GR::KickMembers)}, {"/promote", Guild(&GR::Promote)},
    {"/demote", Guild(&GR::Demote)}, {"/gmotd", Guild(&GR::ChangeGMOTD)},
};
// clang-format on

bool ExactCase(ChatMatch m)
{
    // For these rows "/MOTD" does not match "/motd". The line then goes on to the later rows like
    // any other text.
    return m == ChatMatch::PrefixExactCase || m == ChatMatch::WordExactCase;
}

// Matches uses this to decide whether the character after the word is looked at.
bool WholeWord(ChatMatch m)
{
    return m == ChatMatch::Word || m == ChatMatch::WordExactCase;
}

// Folds the 26 ASCII capitals and passes other bytes through unchanged, including bytes of
// multibyte characters, which may be negative as char. It does not depend on the locale. For
// example 'K' is 75, and 75 - 65 + 97 gives 107, which is 'k'.
char LowerAsciiChar(char c)
{
    return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c;
}

// Only the typed side is folded, so a row that ignores case must have its word in lower case; a
// capital in it could never match. "/BAN" matches "/ban", but "/Banlist" matches nothing:
// "/banlist" wants exact case, and "/ban" finds an 'l' where its word should end.
bool Matches(const ChatCommand &row, std::string_view line)
{
    const std::string_view word = row.word;
    // Keeps line[i] within bounds in the loop below, and makes an empty line match no row.
    if (line.size() < word.size())
        return false;
    for (size_t i = 0; i < word.size(); ++i)
        if ((ExactCase(row.match) ? line[i] : LowerAsciiChar(line[i])) != word[i])
            return false;
    // The size test comes before the subscript, so the character after the word is read only if
    // there is one. For "/warpto" that is index 7: "/warpto 5" has a blank there and matches,
    // "/warptome" has an 'm' and doesn't. A tab does not end a word.
    return !WholeWord(row.match) || line.size() == word.size() || line[word.size()] == ' ';
}

// The colour follows from the stage, so a row moved to another stage may also change the colour of
// its usage line.
int UsageColour(ChatStage stage)
{
    // Guild commands are not in this group, so their usage lines have the same colour as those of
    // the staff commands. A new stage gets the staff colour unless it is added here.
    const bool player = stage == StageEmoteList || stage == StageHelp || stage == StagePlayer || stage == StageNote;
    return player ? kBrightRedText : kStaffUsageColour;
}

// Taking the array by reference lets the compiler deduce N, so one function serves both help
// arrays without a separate count.
template <size_t N>
std::string HelpList(const HelpEntry (&entries)[N])
{
    // Also tells whether a separator is needed: while it is empty, no comma is put in front. With
    // rights for "/kick" and "/loc" alone the result is "/kick, /loc", and entries behind closed
    // gates leave no gap.
    std::string list;
    for (const HelpEntry &e : entries)
        if (GatePasses(e.gate))
            list += (list.empty() ? "" : ", ") + std::string(e.words);
    return list;
}

} // namespace

// Used for running commands and for listing them, so both judge a given gate by the same rules.
bool GatePasses(const ChatGate &gate)
{
    // Each kind reads just its own member of the gate. There is no default label, so a compiler
    // can warn when a new kind is not handled.
    switch (gate.kind) {
    case ChatGate::Anyone:
        return true;
    case ChatGate::Staff:
        return RightGateOpen(gate.staff);
    case ChatGate::Guild:
        return GuildRight(gate.guildRight);
    }
    // Reached only if kind holds a value outside the enumeration; the gate then counts as closed.
    return false;
}

// The span refers to an array with static storage, so it stays valid for the whole run. The rows
// are constant and can't be changed through it.
std::span<const ChatCommand> ChatCommands()
{
    return kChatCommands;
}

// Both ends of the range are included, so passing the same stage twice runs that stage alone. The
// caller can handle other kinds of input between two calls, which is why the stage numbers have
// gaps. If first is greater than last, no row fits and the answer is false.
bool RunChatCommands(std::string_view line, ChatStage first, ChatStage last)
{
    for (const ChatCommand &row : kChatCommands) {
        // The cheap tests come first, so rights are looked up only for a row whose word matches. A
        // closed gate moves on to the next row instead of ending the search: "/kick" typed without
        // the right prints no refusal here, and the call returns false if no later row takes the
        // line.
        if (row.stage < first || row.stage > last || !Matches(row, line) || !GatePasses(row.gate))
            continue;
        // The length of the word tells the action where its text starts. For "/jail Bob" it is 5,
        // so Rest() skips the blank at index 5 and gives "Bob". The command holds a view, not a
        // copy, so the text behind line must outlive the action.
        const CommandLine command{line, std::string_view(row.word).size()};
        // The length counts the whole line, word and blank included. "/jail" needs 7: five for the
        // word, one for the blank and at least one for the name. A shorter line never reaches the
        // action, and a limit of 0 lets every matching line through.
        CommandOutcome outcome = line.size() < row.shortest ? CommandOutcome::Usage : row.action(command);
        // Ends the whole call, not just this row: the remaining rows of the range are not tried
        // and the chat line keeps its text for whatever the caller does next.
        if (outcome == CommandOutcome::GoOn)
            return false;
        // A row without a usage line fails silently. "/motd" alone has 5 characters against a
        // limit of 7, so its action is not run, nothing is printed, and the line is still cleared.
        if (outcome == CommandOutcome::Usage && row.usage)
            AddText(row.usage, UsageColour(row.stage));
        // Comes after the action and the usage line, and line is not read again below it, so a
        // view into the control's own text would not be needed any more.
        ClearChatLine();
        return true;
    }
    // No row in this range took the line, and it has not been cleared, so the caller can still try
    // it as something else.
    return false;
}

// Built anew on each call, so it reflects the rights held at that moment.
std::string HelpStaffList()
{
    return HelpList(kStaffHelp);
}

// Empty when the own rank is not in the rank table, because GuildRight then refuses every entry.
std::string HelpGuildList()
{
    return HelpList(kGuildHelp);
}

// RunChatCommands calls this for Done and for Usage, but not for GoOn, so an action need not clear
// the line itself.
void ClearChatLine()
{
    frmOV()->txtMSG->clear();
}

} // namespace ov
