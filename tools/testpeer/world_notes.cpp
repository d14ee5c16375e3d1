// The local world's notes: one notice board for the whole world, with a note
// of Tor's on it from the start. The list request gets one list entry per
// note (without its text), a note's number gets that note with its text;
// saving with number 0 pins a new note, with a number rewrites it, and a save
// with empty title and text takes the note down. Importance goes both ways
// as the client sends it (0 regular, 1 important, 2 critical).
#include "testpeer/world_notes.h"

#include "testpeer/world_economy.h"
#include "testpeer/world_items.h"
#include "testpeer/world_store.h"

namespace ovpeer {
namespace {

using namespace econcode;

std::vector<std::string> NoteFields(int id, const WorldNote &n, bool withText)
{
    return {std::to_string(id), n.title, std::to_string(n.importance), n.author, withText ? n.text : ""};
}

void Request(World &w, WorldSession &s, const Packet &p)
{
    const int id = FieldNumber(p, 0);
    NoteBoard &b = WorldNoteBoard(w);
    if (id == 0) {
        for (const auto &[num, note] : b.notes)
            s.Send(CodeText(NoteData), NoteFields(num, note, false));
        return;
    }
    const auto found = b.notes.find(id);
    if (found != b.notes.end())
        s.Send(CodeText(NoteData), NoteFields(id, found->second, true));
}

void Save(World &w, WorldSession &s, const Packet &p)
{
    const int id = FieldNumber(p, 0), importance = FieldNumber(p, 3);
    if (p.fields.size() < 4 || id < 0 || id > kMaxNotes || importance < 0 || importance > 2)
        return;
    NoteBoard &b = WorldNoteBoard(w);
    const std::string &title = p.fields[1], &text = p.fields[2];
    if (title.empty() && text.empty()) {
        if (b.notes.erase(id)) {
            MarkWorldStoreChanged(w);
            TellPlayer(s, "The note is taken down.", 14);
        }
        return;
    }
    int num = id;
    if (num == 0) {
        num = 1;
        while (b.notes.count(num))
            ++num;
        if (num > kMaxNotes) {
            TellPlayer(s, "The board is full.", 12);
            return;
        }
    } else if (!b.notes.count(num)) {
        return;
    }
    b.notes[num] = {title.substr(0, 50), text.substr(0, 1000), s.name, importance};
    MarkWorldStoreChanged(w);
    TellPlayer(s, "Your note is pinned to the board (ID: " + std::to_string(num) + ").", 14);
}

} // namespace

NoteBoard &WorldNoteBoard(World &w)
{
    NoteBoard &b = w.Shared<NoteBoard>();
    if (!b.seeded) {
        b.seeded = true;
        b.notes[1] = {"Welcome to the town", "Hild sells goods, Bram keeps the bank and Oswin mends armour.", "Tor", 1};
    }
    return b;
}

void AttachWorldNotes(World &w)
{
    w.On(CodeText(NoteRequest), [](World &world, WorldSession &s, const Packet &p) {
        if (s.inGame)
            Request(world, s, p);
    });
    w.On(CodeText(SaveNote), [](World &world, WorldSession &s, const Packet &p) {
        if (s.inGame)
            Save(world, s, p);
    });
}

} // namespace ovpeer
