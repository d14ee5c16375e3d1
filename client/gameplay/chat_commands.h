// The slash commands of the chat line, player and staff, as one ordered table:
// each row is a command word, who may use it, how it matches, the shortest
// line that runs it, its usage line and its action. The chat line (chat_line.h)
// runs the rows stage by stage, in the table's order, between its prefixes.
//
// Adding a command: put its row at its place in kChatCommands (chat_commands.cpp);
// a command that opens a window calls the window's accessor in its action.
#pragma once

#include "core/user_rights.h"

#include <cstdint>
#include <span>
#include <string>
#include <string_view>

namespace ov {

// Who may use a command: anyone, a staff gate over the own access level's
// rights, or a right of the own guild rank. A closed gate skips the row as if
// absent.
struct ChatGate {
    enum Kind : uint8_t { Anyone, Staff, Guild };
    Kind kind = Anyone;
    RightGate staff{};                            // Staff
    uint8_t GuildRankRec::*guildRight = nullptr; // Guild: the rank's field
};

// Whether the own player passes the gate now (rights are read afresh).
bool GatePasses(const ChatGate &gate);

// How the command word meets the line. A prefix matches the first characters
// whatever follows ("/optionsfoo" runs "/option"); a whole word must end the
// line or be followed by a blank ("/banlist" is not "/ban" with "list").
enum class ChatMatch : uint8_t { Prefix, PrefixExactCase, Word, WordExactCase };

// The line a command runs on. The text argument is the rest of the line
// after the word and the one character that follows it, taken as typed.
struct CommandLine {
    std::string_view line;
    size_t wordLength = 0;
    std::string_view Rest() const { return line.size() > wordLength + 1 ? line.substr(wordLength + 1) : ""; }
    std::string_view AfterWord() const { return line.substr(wordLength); }
};

// What a command did: done (the line is cleared), unusable (its usage line is
// shown, then cleared), or let the chain go on with the line as it is.
enum class CommandOutcome : uint8_t { Done, Usage, GoOn };

using CommandAction = CommandOutcome (*)(const CommandLine &);

// The chain's stages that hold commands, in the order they run.
enum ChatStage : uint8_t {
    StageEmoteList = 8,   // "/emotes", before the emote words
    StageHelp = 10,       // "/help", which lets the chain go on
    StagePlayer = 11,     // every player's commands
    StageGuild = 12,      // gated by the own guild rank
    StageStaffDialog = 13, // "/warn", "/kick"; the staff prefixes follow
    StageStaff = 15,      // gated staff commands
    StageNote = 16,       // "/note"
    StageStaffLate = 17,  // gated staff commands after "/note"
};

struct ChatCommand {
    ChatStage stage;
    const char *word; // lower case unless the match is exact
    ChatGate gate;
    ChatMatch match;
    uint16_t shortest;  // the shortest line (all its characters) that runs the action
    const char *usage;  // shown when the line is shorter or unusable; nullptr: nothing
    CommandAction action;
};

// The whole table, in the order the rows are tried.
std::span<const ChatCommand> ChatCommands();

// Runs the first row of the stages first..last that matches the line and
// whose gate is open. Answers false when no row took the line (or a row let
// the chain go on).
bool RunChatCommands(std::string_view line, ChatStage first, ChatStage last);

// The command words the own rights allow, as "/help" shows them: the staff
// list and the guild list, each words joined by ", "; empty when none.
std::string HelpStaffList();
std::string HelpGuildList();

// The version line that "/ver" shows.
std::string VersionLine();

// Empties the chat line control.
void ClearChatLine();

} // namespace ov
