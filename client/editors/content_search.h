// The content search: where an item, key, NPC or shop is used and which maps
// lead to a map. A search sends one kind and one value; the server answers
// with one message per place found. Each answer becomes one line that keeps
// its own kind and number, so "Jump To" acts on what the line is about.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace ov {

class Fields;

// The search kinds of the request and of its answers.
enum SearchKind : int32_t {
    kSearchItemOnMap = 1,
    kSearchKeyOnMap = 2,
    kSearchNpcOnMap = 3,
    kSearchLinksToMap = 4,
    kSearchShopOnMap = 5,
    kSearchItemInShop = 6,
    kSearchItemDropped = 7,
};

// The window's search types (its type buttons 1 to 5) and item options.
enum class SearchType : int { Item = 1, Key, Npc, Map, Shop };
enum class ItemOption : int { Spawned, Dropped, Shops };

// The kind a search of that type sends: items and keys by the item option.
int32_t SearchRequestKind(SearchType type, ItemOption option);

// One answer: the line shown and what it is about.
struct SearchAnswer {
    int32_t kind = 0;   // 1 to 7
    int32_t number = 0; // a map (kinds 1 to 5), a shop (6) or an NPC (7)
    std::string line;
};

// The answer a search result message carries; nothing for a kind outside 1
// to 7, a kind or number that is not a number, or fields missing for the
// kind. `item` is the item list's entry of the item searched for (kind 7
// names it).
std::optional<SearchAnswer> ReadSearchAnswer(const Fields &Parse, const std::string &item);

// The answers for the clipboard: each line preceded by CR LF.
std::string SearchCopyText(const std::vector<std::string> &lines);

} // namespace ov
