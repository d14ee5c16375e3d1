// The game window's book panel as the book editor uses it for its preview: the
// game window installs the panel when it loads; the editor shows a book on it
// and is called back when the reader goes back to the editor.
#pragma once

#include <functional>
#include <string>

namespace ov {

// What the preview shows (Windows-1252 texts; "\n" breaks a line).
struct BookPreview {
    std::string heading;
    std::string page1;
    std::string page2;
};

// Shows the book and arranges for `back` to run when the reader goes back;
// false when it cannot be shown.
using BookPreviewPanel = std::function<bool(const BookPreview &book, std::function<void()> back)>;

void SetBookPreviewPanel(BookPreviewPanel panel);

// False when no game window offers the panel.
bool ShowBookPreview(const BookPreview &book, std::function<void()> back);

} // namespace ov
