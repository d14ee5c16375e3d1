// The notes window's actions: opening a listed note, writing a new one,
// saving, deleting and leaving; and what a note from the server shows (a line
// of the list, or the body of the note being read). Importance is one
// convention both ways: 0 regular, 1 important, 2 critical, the line of the
// importance list.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace ov {

// The note id of a list line: the number after the line's first colon
// ("[1] (ID: 17) Title (Tor)" is 17); nothing for a line without a colon or
// number, or with an id outside the note table.
std::optional<int32_t> NoteIdOfLine(std::string_view line);
// "[1] (ID: 17) Title (Tor)" for note `id` as stored.
std::string NoteListLine(int32_t id);

// The note handler stored note `id`: its body, when it has letters, goes into
// the body box; else a titled note not yet listed gets its line.
void ShowArrivedNote(int32_t id);

// ---- The buttons ----

// Add Note: an empty writing panel for a new note (id 0), regular importance.
void AddNote();
// The double click: the chosen note's title and importance, and a request
// for its body. Nothing without a chosen line that names a note.
void OpenChosenNote();
// Save: sends the note (title and body without blanks around them); the
// highest staff level goes back to a fresh list, everyone else closes.
void SaveNote();
// Back: the highest staff level returns to the list, everyone else closes.
void LeaveNote();
// The delete button: deletes the chosen note and asks for the list again.
void DeleteChosenNote();

} // namespace ov
