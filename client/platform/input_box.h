// Input boxes (a prompt, a default answer, OK and Cancel) without a widget
// dependency. The window layer installs the real dialog at start-up; until
// then (and in tests) a quiet twin answers Cancel.
#pragma once

#include <functional>
#include <optional>
#include <string>
#include <string_view>

namespace ov {

// Asks for a text (Windows-1252); nothing when the player cancels.
std::optional<std::string> InputBox(std::string_view prompt, std::string_view title, std::string_view defaultText);

using InputBoxHandler = std::function<std::optional<std::string>(const std::string &prompt, const std::string &title,
                                                                 const std::string &defaultText)>;

// Installs the handler; an empty one restores the quiet twin.
void SetInputBoxHandler(InputBoxHandler handler);

} // namespace ov
