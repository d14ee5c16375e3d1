// The local world's memory: what was played and edited is kept in text files
// of one folder (beside the accounts file) and comes back after a restart.
//
//   world_records.txt   every record the editors saved (items, NPCs, shops,
//                       spells, quests, signs, books, dialogues, arrows,
//                       morals, classes), the two server scripts, the notes,
//                       the user groups once saved, the guild ranks, the ban
//                       and mute lists
//   world_map.txt       the map as the map editor last saved it
//   world_progress.txt  each character's level, experience, statistics,
//                       vitals, inventory, worn items, spells and bank
//
// Every file starts with a version line ("ovworld <layout> <version>") and
// ends with "end"; in between one line per thing, fields separated by tabs,
// with backslash, tab, line feed and carriage return written as \\ \t \n \r.
// After a packet the world answered, when what the files keep has changed
// since they were last written (MarkWorldStoreChanged, or a player's
// progress), a file whose content changed is written whole to a temporary
// file that then replaces it.
//
// Damaged, cut short or of another layout: the world takes every line it can
// use, keeps the file as it was in <file>.bad, says in one line what it left
// out, and writes the file anew.
//
// Wiring: AttachWorldStore last (its enter step gives a character back what
// he had, after the other parts gave him their start), then KeepWorldIn.
#pragma once

#include "testpeer/world.h"
#include "testpeer/world_economy.h"
#include "testpeer/world_items.h"
#include "testpeer/world_map.h"
#include "testpeer/world_play.h"

#include <array>
#include <functional>
#include <map>
#include <set>
#include <string>
#include <vector>

namespace ovpeer {

// ---- World files ----

// One line of a world file: the fields escaped and joined by tabs, with its line feed.
std::string WorldFileLine(const std::vector<std::string> &fields);

// What reading a world file found.
struct WorldFileRead {
    bool exists = false;
    bool unreadable = false; // there, but it cannot be opened
    int dropped = 0;       // lines not used
    std::string firstDrop; // where and why the first was not used
    std::string bad;       // the copy of the file as it was; empty when nothing was dropped
};

// Reads a world file: each line after the version line goes, split into its
// fields, to `take`, which answers false when it cannot use it. `strict`: a
// missing version line or end line counts as a dropped line (the accounts file
// of the older layout has neither). When anything was dropped the file is
// copied to <path>.bad.
WorldFileRead ReadWorldFile(const std::string &path, const std::string &layout, int version, bool strict,
                            const std::function<bool(const std::vector<std::string> &)> &take);
// Writes a world file whole (version line, the lines, "end") through a
// temporary file that replaces the old one; false when it cannot be written.
bool WriteWorldFile(const std::string &path, const std::string &layout, int version, const std::string &lines);
// The one line that tells what a reading dropped.
std::string WorldDropNote(const std::string &path, const WorldFileRead &read);

// ---- The world's memory ----

// A character's progress as kept between his visits.
struct CharacterProgress {
    PlayState play;
    ItemsState items;
    std::array<PlaySlot, 45> bank{};
};

struct WorldStore {
    std::string folder; // where the files are; empty: nothing is written
    // By account (lower case) and slot: "account/slot".
    std::map<std::string, CharacterProgress> progress;
    std::map<std::string, std::string> written; // each file's content as last written
    std::set<int> savedGroups;                  // user groups saved once (kept from then on)
    bool changed = true;                        // what the files keep changed since they were written
    bool failed = false;                        // a write failed (said once)
};

// The files' names in the folder.
inline constexpr const char *kRecordsFile = "world_records.txt", *kMapFile = "world_map.txt",
                            *kProgressFile = "world_progress.txt";

// Gives a character entering what he had, and keeps what changes.
void AttachWorldStore(World &w, WorldState &map);

// Loads the world's files from the folder (the accounts were loaded before)
// and writes those that are not there. `notes` gets one line per file that
// had lines left out. False with a reason when the folder cannot be written.
bool KeepWorldIn(World &w, WorldState &map, const std::string &folder, std::vector<std::string> &notes,
                 std::string &error);

// Brings the files up to date with the world now (after every packet); they
// are written only when something they keep has changed.
void SaveWorldStore(World &w, WorldState &map);

// Says that something the files keep (a record, a script, a note, the staff
// desk, the map) has changed: every part that changes one calls it.
void MarkWorldStoreChanged(World &w);

} // namespace ovpeer
