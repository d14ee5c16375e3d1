// What the shop and bank window, the player trade window and the notes window
// show that no other table holds. A handler stores here (and into the shop,
// bank, trade offer and note tables), then calls its window's refresh
// function, which reads these and sets the controls.
#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <vector>

namespace ov {

// ==== The shop and bank window: set by the open messages ====================

struct ShopWindowRec {
    std::string Title;    // the shop's name or the bank's title, trimmed
    bool Repairs = false; // the open shop repairs items (shows the repair button)
};
extern ShopWindowRec ShopWindow;

// ==== The player trade: set when a trade opens, cleared when it closes =======

struct PlayerTradeRec {
    bool TheyConfirmed = false; // the server reports the other side's confirmation
    bool IConfirmed = false;    // the own confirmation, toggled by Confirm
    // The item number each line of the inventory list stood for when the list
    // was made (line k for slot k + 1), so that an offer notices a slot that
    // changed since, and the line's text without the offer mark.
    std::array<int32_t, 100> Listed{};
    std::array<std::string, 100> Lines;
};
extern PlayerTradeRec PlayerTrade;

// ==== The notes window: the list as the server sends it; emptied when the
// window asks for the list again
// ================================================

struct NoteLineRec {
    int32_t Id = 0;
    std::string Text; // "[importance] (ID: id) title (author)"
};
struct NotesShownRec {
    std::vector<NoteLineRec> Lines; // in the order they arrived; the list sorts them
    std::string Body;               // the text of the note last read
    uint32_t BodySerial = 0;        // counts the bodies received, so that a repeat shows again
};
extern NotesShownRec NotesShown;

} // namespace ov
