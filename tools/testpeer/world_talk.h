// Talking and reading in the local world, from the records the editors keep
// (world_editors.h). A click on an NPC whose record names a dialogue opens
// that conversation (the Villager's, dialogue 1, answers "Accept Quest"
// first); a click on the table by the village house opens book 1, whose next
// page is book 2, a click on the chest book 3 with its quest; the signpost
// by the path shows sign 1 when the player stands just below it and asks for
// it (Enter on an empty chat line, or Space with WASD). Accepted
// quests are answered with a line in the main chat box.
//
// Wiring: AttachWorldTalk after AttachWorldMap (it reads where the NPCs stand).
#pragma once

#include "testpeer/world.h"
#include "testpeer/world_map.h"

#include <string>
#include <vector>

namespace ovpeer {

// Message codes of this part.
namespace talkcode {
inline constexpr int PlayerMsg = 11, SearchTile = 116, ReadSign = 134, AcceptQuest = 137, BookAction = 150,
                     Book = 170, Scripting = 171, ShowSign = 172;
} // namespace talkcode

// Where the world's readable things are, and their numbers.
inline constexpr int kTalkNpc = 1;     // the Villager (NPC number)
inline constexpr int kTalkConvo = 1;   // his conversation
inline constexpr int kTalkBook = 1;    // the two-page book: pages 1 and 2
inline constexpr int kTalkQuestBook = 3;
inline constexpr int kTalkSign = 1;         // the signpost's sign
inline constexpr size_t kNpcDialogueField = 12; // in an NPC record as the world keeps it
inline constexpr int kTableX = 6, kTableY = 3; // the two-page book lies here
inline constexpr int kChestX = 6, kChestY = 4; // the quest book
inline constexpr int kSignX = 9, kSignY = 5;

// The words of the world's answers.
inline constexpr const char *kQuestAccepted = "Quest accepted: Slime trouble. The slimes by the pond await you.";
inline constexpr const char *kBookQuestAccepted = "Quest accepted: The lost ledger. Look for it by the well.";
inline constexpr const char *kQuestTaken = "You have already accepted that quest.";

// The conversation message of a dialogue (14 fields) and a book page's
// message (7 fields; none when the world has no such book), as kept now.
std::vector<std::string> TalkConvoFields(World &w, int dialogue, int sprite);
std::vector<std::string> TalkBookFields(World &w, int book);
// The signpost's header and three lines.
std::vector<std::string> TalkSignFields(World &w);

void AttachWorldTalk(World &w, WorldState &map);

} // namespace ovpeer
