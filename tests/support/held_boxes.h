// The box layer's test mode: each message box stays up with an event loop of
// its own, as the real dialog does, so packets and timers run inside it, until
// `closeWhen` holds (asked on every turn of the box's loop); then it answers.
// Records what was shown and how deep boxes nested.
#pragma once

#include <functional>
#include <string>
#include <vector>

namespace ovtest {

class HeldBoxes {
public:
    HeldBoxes();  // installs itself as the message box handler
    ~HeldBoxes(); // restores the quiet twin

    // When a box may close; by default at once, after one turn of its loop.
    std::function<bool()> closeWhen = [] { return true; };
    // Its answer; by default OK, or Yes to a question.
    std::function<int(const std::string &prompt, int buttons)> answer;
    // A box that has waited this long closes all the same and counts as timed out.
    int deadlineMs = 60000;

    std::vector<std::string> shown; // "title|prompt", in the order they opened
    int up = 0;                     // boxes up now
    int mostUp = 0;                 // the most up at once
    int timedOut = 0;
};

} // namespace ovtest
