// The chat line: Enter opens and closes it, acts as the pick-up and sign key
// when WASD movement is off, and sends what was typed down one ordered chain
// of stages: the character filter, the channel prefixes, the emote words, the
// slash commands (chat_commands.h), the staff prefixes and, when nothing else
// took the line, plain speech.
#pragma once

#include <string_view>

namespace ov {

// The game window's handling of one typed character; acts on Enter (13)
// alone. Failures are reported (modGameLogic, HandleKeypresses).
void HandleKeypresses(int keyAscii);

// Runs the chain on a line (the line as typed). The chat line is cleared by
// every stage that takes the line.
void RunChatChain(std::string_view line);

} // namespace ov
