// The local world's notice board (world_notes.cpp): the notes by number, with
// Tor's welcome pinned on it until the board is first used or restored.
#pragma once

#include "testpeer/world.h"

#include <map>
#include <string>

namespace ovpeer {

struct WorldNote {
    std::string title, text, author;
    int importance = 0; // 0 regular, 1 important, 2 critical
};

struct NoteBoard {
    std::map<int, WorldNote> notes;
    bool seeded = false; // the welcome note was pinned (or the board was restored)
};

inline constexpr int kMaxNotes = 100;

// The board, with the welcome note on first use.
NoteBoard &WorldNoteBoard(World &w);

} // namespace ovpeer
