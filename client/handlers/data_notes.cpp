// The note message: stores one note of the notes board, then lets the notes
// window show it (a list line, or the body of the note being read).
#include "handlers/handlers.h"

#include "core/tables.h"
#include "handlers/slot_check.h"
#include "panels/notes_window.h"

namespace ov {

void Data_NoteData(const Fields &Parse)
{
    const int32_t n = Parse.Number<int32_t>(1);
    if (!InRange("Data_NoteData", "note", n, Note.First, Note.Last))
        return;
    NoteRec &note = Note[n];
    note.Title.Set(Parse.Trimmed(2));
    // A bad importance leaves the title stored and the rest as it was.
    note.Importance = Parse.Number<uint8_t>(3);
    note.Author.Set(Parse.Trimmed(4));
    note.Text.Set(Parse.Trimmed(5));
    ShowArrivedNote(n);
}

} // namespace ov
