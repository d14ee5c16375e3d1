// List entries and captions of the windows.
#include "platform/ui/list_entries.h"

#include "platform/win1252.h"

namespace ov {

// Gives the text between the first ": " and the next, or up to the end if there is no other: "12:
// Bob: away" gives "Bob". The result points into the caller's characters and must not outlive
// them.
std::string_view EntryNamePart(std::string_view entry)
{
    const size_t first = entry.find(": ");
    if (first == std::string_view::npos)
        return {};
    const std::string_view rest = entry.substr(first + 2);
    return rest.substr(0, rest.find(": "));
}

std::vector<std::string> ListEntries(const QComboBox *list)
{
    std::vector<std::string> out;
    out.reserve(size_t(list->count()));
    for (int i = 0; i < list->count(); ++i)
        out.push_back(ToAnsi(list->itemText(i)));
    return out;
}

} // namespace ov
