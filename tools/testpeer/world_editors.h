// The content editors in the local world: the staff member asks for a kind of
// record and gets its list message, asks for one record and gets it, saves it
// and everyone in the game gets the update; a later request answers the saved
// record. Every kind is one row of the table in world_editors.cpp: its codes,
// its numbers, the right it needs, how a save becomes the record message and
// the update, and the records the world starts with. A record is kept as the
// fields of its save after the number, so a save is stored as it came.
//
// Adding a kind: a row in WorldRecordKinds() (or, for the larger editors' records,
// in ContentRecordKinds()) with a function for its first records; nothing else changes.
//
// Wiring: AttachWorldEditors after AttachWorldStaff (it grants the rights it checks).
#pragma once

#include "testpeer/world.h"

#include <map>
#include <string>
#include <vector>

namespace ovpeer {

// Message codes of the kinds the world keeps.
namespace editcode {
inline constexpr int EditMoral = 50, EditSign = 61, SignData = 62, SaveSign = 63, EditBook = 64, BookData = 65,
                     SaveBook = 66, EditScript = 67, ScriptData = 68, SaveScript = 69, EditArrow = 124,
                     ArrowData = 125, SaveArrow = 126, UpdateArrow = 190, UpdateSign = 193, UpdateBook = 195,
                     UpdateScript = 196, EditClass = 214, UpdateClass = 215, ClassData = 216, SaveClass = 217,
                     UpdateMoral = 227, SaveMoral = 228;
} // namespace editcode

// Message codes of the larger records (world_content.cpp).
namespace contentcode {
inline constexpr int EditItem = 58, ItemData = 59, SaveItem = 60, UpdateItem = 192, EditQuest = 70, RequestEditNpc = 73, EditNpc = 74, RequestNpc = 74, SaveNpc = 75, NpcData = 85,
                     UpdateNpc = 199, QuestData = 71, SaveQuest = 72, RequestEditShop = 76, EditShop = 77,
                     RequestShop = 77, SaveShop = 78, EditSpell = 79, SpellData = 80, SaveSpell = 81,
                     ShopData = 86, UpdateQuest = 194, UpdateShop = 202, UpdateSpell = 203;
} // namespace contentcode

// A record as the world keeps it: the fields of its save after the number.
using WorldRecord = std::vector<std::string>;

// One kind of record.
struct WorldRecordKind {
    const char *name;  // for the log: "sign"
    int open;          // the open request, answered by the list message of the same code
    int request;       // the record request; 0 when the client edits its own copy (morals)
    int record;        // the record message
    int save;
    int update;        // what everyone in the game receives after a save; 0: nothing
    int right;         // the staff right the kind needs
    int first;         // the first record number
    int (*last)(const World &w); // the last record number
    size_t fields;     // the fields of a save after the number
    const char *blank; // a number never saved: "t" an empty text, "0" a zero, per field
    // The records the world starts with.
    std::map<int, std::vector<std::string>> (*firstRecords)(const World &w);
    // The record message's fields after the number (null: the record as kept).
    std::vector<std::string> (*recordFields)(const WorldRecord &r);
    // The update's fields after the number (null: the record as kept).
    std::vector<std::string> (*updateFields)(const World &w, int n, const WorldRecord &r);
    // Runs after a save was stored (null: nothing).
    void (*saved)(World &w, int n, const WorldRecord &r);
    int list = 0; // the list message when its code is not the open request's (shops, NPCs)
};

// Every kind of record the world keeps.
const std::vector<WorldRecordKind> &WorldRecordKinds();
// The kinds of the larger editors (items, NPCs, shops, spells, quests), in world_content.cpp.
std::vector<WorldRecordKind> ContentRecordKinds();
const WorldRecordKind *FindWorldRecordKind(const char *name);

// The records of every kind, by kind name and record number.
struct WorldRecords {
    std::map<std::string, std::map<int, WorldRecord>> byKind;
};

// The record as the world keeps it now; nullptr when it has none of that number.
const WorldRecord *FindWorldRecord(World &w, const char *kind, int n);

// Joins the editors to the world: the records the world starts with, the
// requests and saves, and the updates of every record as a player enters.
void AttachWorldEditors(World &w);

} // namespace ovpeer
