// Talking and reading in the local world. A click on the Villager opens his
// conversation, whose first answer is "Accept Quest"; a click on the table by
// the village house opens a book of two pages, a click on the chest a quest
// book; the signpost by the path reads when the player stands just below it
// and asks for it (Enter on an empty chat line, or Space with WASD). Accepted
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
inline constexpr int kTableX = 6, kTableY = 3; // the two-page book lies here
inline constexpr int kChestX = 6, kChestY = 4; // the quest book
inline constexpr int kSignX = 9, kSignY = 5;

// The words of the world's answers.
inline constexpr const char *kQuestAccepted = "Quest accepted: Slime trouble. The slimes by the pond await you.";
inline constexpr const char *kBookQuestAccepted = "Quest accepted: The lost ledger. Look for it by the well.";
inline constexpr const char *kQuestTaken = "You have already accepted that quest.";

// The conversation message (14 fields) and a book page's message (7 fields).
std::vector<std::string> TalkConvoFields(int sprite);
std::vector<std::string> TalkBookFields(int book);
// The sign's four lines.
std::vector<std::string> TalkSignFields();

void AttachWorldTalk(World &w, WorldState &map);

} // namespace ovpeer
