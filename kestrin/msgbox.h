// Kestrin's message boxes, with a recording twin for tests.
#pragma once

#include <string>
#include <vector>

namespace kestrin {

enum class BoxIcon { Critical, Information };

struct BoxShown {
    BoxIcon icon;
    std::string title;
    std::string text;
    bool operator==(const BoxShown &) const = default;
};

// The title of boxes that have none of their own.
inline constexpr const char *kAppTitle = "Kestrin";

// Shows a box with an OK button and waits until it is dismissed. An empty title
// shows the program's title.
void MsgBox(const std::string &text, BoxIcon icon, const std::string &title = {});

// While a sink is set, boxes are appended to it instead of being shown.
// nullptr restores the real boxes.
void RecordMessageBoxes(std::vector<BoxShown> *sink);

} // namespace kestrin
