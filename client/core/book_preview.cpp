// The book preview's panel, as the game window installed it.
#include "core/book_preview.h"

namespace ov {
namespace {

BookPreviewPanel g_Panel;

} // namespace

void SetBookPreviewPanel(BookPreviewPanel panel)
{
    g_Panel = std::move(panel);
}

bool ShowBookPreview(const BookPreview &book, std::function<void()> back)
{
    return g_Panel && g_Panel(book, std::move(back));
}

} // namespace ov
