// The road every content editor takes: the server's list message shows the
// record picker over the client's own copy of a table, the pick asks the
// server for that record, the record message opens the editor, and the
// editor's save sends the record back. One row per kind of record says which
// flag, requests, numbers and names go with it.
//
// A new editor on this road (see editor_frame.h for its window):
//   - its list message handler is one line: ShowEditorList(EditorKind::Npc);
//   - its record message handler stores the record, then
//       if (TakeAskedRecord(EditorKind::Npc, n)) NpcEditorInit();
//     so the editor opens only on a record that was asked for, on that record.
#pragma once

#include "net/packet_codes.h"

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace ov {

// Every table that staff edit in an editor window, in the order the picker's
// Ok tests their flags.
enum class EditorKind : uint8_t {
    Item,
    Moral,
    Npc,
    Shop,
    Spell,
    Arrow,
    Sign,
    Quest,
    Book,
    Script,
    Ban,
    Mute,
    GuildPermissions,
    Class,
    UserGroup,
};

struct EditorKindInfo {
    EditorKind kind;
    bool *flag;              // its editor-open flag (core/editor_flags.h)
    PacketCode request;      // the record request the pick sends (morals send none)
    void (*openRequest)();   // asks for the list again ("Save and Return")
    void (*save)(int32_t n); // the record's save request
    int32_t first;           // the number of the first record listed (0 or 1)
    int32_t (*last)();       // the number of the last record listed (below first: none)
    std::string (*name)(int32_t n); // what the list shows after "n: "
};

// The row of a kind.
const EditorKindInfo &KindInfo(EditorKind kind);

// The kind whose editor-open flag is set, if any.
std::optional<EditorKind> OpenEditorKind();

// The picker's lines for a kind, one per record in table order: "n: " and
// the record's trimmed name (with the kind's suffix). EditorListLine gives
// the line at a position (from 0), empty past the table's end.
int32_t EditorListCount(EditorKind kind);
std::string EditorListLine(EditorKind kind, int32_t position);

// What a list message does: clears every flag, sets the kind's, fills the
// picker with its lines and shows it (not modal), the first line chosen.
void ShowEditorList(EditorKind kind);

// The picker's Ok on the line at `position` (0 for the first): the record
// number becomes EditorIndex; morals open their editor at once, every other
// kind asks the server for the record. Nothing happens while no flag is set
// or the position lies outside the list.
void PickRecord(int position);

// Asks the server for record n of the kind and remembers that it was asked
// for (the content search uses this too).
void AskForRecord(EditorKind kind, int32_t n);

// Whether a record message of the kind should open its editor: only when that
// kind's record was asked for and its editor is still wanted (its flag set).
// When so, EditorIndex becomes n, the record the message carries, and the
// request counts as answered.
bool TakeAskedRecord(EditorKind kind, int32_t n);

// Forgets an unanswered record request (the picker's Cancel, a new list).
void ForgetAskedRecord();

// The position of the next entry after `selected` (-1: from the first) whose
// name (EntryNamePart) starts with the typed text, or -1 when none does or
// the text is empty. The first (typed length) characters of the name must
// equal the trimmed typed text, letter case ignored. No wrap to the top. The
// picker, the content search and the NPC editor's item finder all find so.
int FindEntryByName(const std::vector<std::string> &entries, int selected, std::string_view typed);

// The picker's search: the position of the next line after `selected` (-1:
// from the first) that matches the typed text, or -1 when none does. A text
// starting with "#" matches the start of the record number, any other text
// the start of the name, letter case ignored.
int SearchEditorList(const std::vector<std::string> &lines, int selected, std::string_view typed);

} // namespace ov
