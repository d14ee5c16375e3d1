// The game window's book and sign panels: a book's page (header, two pages,
// "Next Page" or "Close Book", and "Accept Quest" on the last page of a quest
// book), the book editor's preview on the same panel, and a sign's header and
// three lines.
#pragma once

#include <array>
#include <string>

namespace ov {

// One page of a book as the server sends it (Windows-1252 texts).
struct BookPage {
    std::string header, page1, page2;
    std::string number; // the book shown, as the server wrote it
    bool hasNext = false; // another page follows ("Next Page")
    bool quest = false;   // the book offers a quest
};

// Fills the panel with the page and shows it. Both buttons are set every
// time: "Accept Quest" only on the last page of a quest book, never left over
// from another book. A missing book picture is a failure and the page is not
// shown.
void ShowBookPage(const BookPage &page);

// lblClose_Click: "Close Book" hides the panel; "Next Page" asks for the
// next page of the book shown (the panel stays open).
void BookRightButton();
// lblBack_Click: "Accept Quest" accepts the book's quest and hides the panel;
// in the editor's preview it goes back to the editor.
void BookLeftButton();

// Fills the sign's header and three lines (each with its shadow) and shows
// it; then its picture, whose absence is a failure that leaves the sign shown.
void ShowSign(const std::array<std::string, 4> &lines);
// imgExit_Click.
void SignExit();

// Wires the book and sign panels' buttons and offers the panel to the book
// editor's preview; the game window's load calls it once.
void InstallBookPanels();

} // namespace ov
