// The content search's requests, answer lines and name finder.
#include "editors/content_search.h"

#include "core/tables.h"
#include "net/fields.h"
#include "platform/numbers.h"
#include "platform/text.h"

namespace ov {
namespace {

// The fields (after the code) each answer kind needs, kinds 1 to 7.
constexpr size_t kFieldsNeeded[] = {0, 5, 4, 3, 3, 2, 5, 4};

// Hands back an empty result when the field's text does not convert, which lets ReadSearchAnswer
// drop the whole message instead of working with a made-up number.
std::optional<int32_t> WholeField(const Fields &Parse, size_t n)
{
    return StrictTo<int32_t>(Parse.Text(n));
}

// Has is asked before the table is indexed. A number the table does not hold still gives a
// readable name: 12 becomes "Shop 12".
std::string ShopName(int32_t n)
{
    return Shop.Has(n) ? Shop[n].Name.Trimmed() : "Shop " + std::to_string(n);
}

std::string NpcName(int32_t n)
{
    return Npc.Has(n) ? Npc[n].Name.Trimmed() : "Npc " + std::to_string(n);
}

} // namespace

// The option matters for items and keys alone. Shops and Dropped give the same kind for both; only
// Spawned tells an item on a map from a key on a map.
int32_t SearchRequestKind(SearchType type, ItemOption option)
{
    switch (type) {
    case SearchType::Item:
    case SearchType::Key:
        if (option == ItemOption::Shops)
            return kSearchItemInShop;
        if (option == ItemOption::Dropped)
            return kSearchItemDropped;
        return type == SearchType::Item ? kSearchItemOnMap : kSearchKeyOnMap;
    case SearchType::Npc:
        return kSearchNpcOnMap;
    case SearchType::Map:
        return kSearchLinksToMap;
    case SearchType::Shop:
        return kSearchShopOnMap;
    }
    // Real kinds start at 1, so 0 marks a type outside the enumerators.
    return 0;
}

// Field 1 holds the kind and field 2 the number. Both are checked before any line is built, so a
// refused message yields no half-filled answer.
std::optional<SearchAnswer> ReadSearchAnswer(const Fields &Parse, const std::string &item)
{
    if (Parse.Count() < 2)
        return std::nullopt;
    const std::optional<int32_t> kind = WholeField(Parse, 1);
    // This range test must precede the lookup in kFieldsNeeded, which has entries for indexes 0 to
    // 7 only.
    if (!kind || *kind < kSearchItemOnMap || *kind > kSearchItemDropped)
        return std::nullopt;
    const size_t count = Parse.Count();
    if (count < kFieldsNeeded[*kind])
        return std::nullopt;
    const std::optional<int32_t> number = WholeField(Parse, 2);
    if (!number)
        return std::nullopt;
    auto p = [&Parse](size_t n) { return std::string(Parse.Text(n)); };
    SearchAnswer a{*kind, *number, {}};
    const std::string map = "Map: " + p(2);
    switch (*kind) {
    case kSearchItemOnMap:
        a.line = map + " X: " + p(3) + " Y: " + p(4) + " Val: " + p(5);
        break;
    case kSearchKeyOnMap:
        a.line = map + " X: " + p(3) + " Y: " + p(4);
        break;
    case kSearchNpcOnMap:
        a.line = map + " (" + p(3) + ")";
        break;
    // Two message forms share this kind. Field 3 is either an edge letter or the X of a warp: map
    // 5 with "d" gives "Map: 5 (Down)", while 12 and 7 give "Map: 5 X: 12 Y: 7 (Warp)".
    case kSearchLinksToMap: {
        static const std::pair<const char *, const char *> kEdges[] = {
            {"u", " (Up)"}, {"d", " (Down)"}, {"l", " (Left)"}, {"r", " (Right)"}};
        for (const auto &[letter, edge] : kEdges)
            if (p(3) == letter)
                a.line = map + edge;
        // A filled line means an edge letter matched. That form is complete with three fields, so
        // the test for a fourth comes only afterwards.
        if (!a.line.empty())
            break;
        if (count < 4)
            return std::nullopt; // a warp without its Y
        a.line = map + " X: " + p(3) + " Y: " + p(4) + " (Warp)";
        break;
    }
    case kSearchShopOnMap:
        a.line = map;
        break;
    case kSearchItemInShop: {
        // 1 means the shop sells; any other whole number reads as buying. Shop 3 without a table
        // entry, with 10, "Gold" and 1, gives "Shop 3 (#3) sells for 10 Gold."
        const std::optional<int32_t> sells = WholeField(Parse, 5);
        if (!sells)
            return std::nullopt;
        a.line = ShopName(a.number) + " (#" + p(2) + (*sells == 1 ? ") sells for " : ") buys for ") + p(3) + " " +
                 std::string(Parse.Trimmed(4)) + ".";
        break;
    }
    case kSearchItemDropped:
        // The message does not carry the item's name, so the caller's text is used. Number 4
        // without a table entry, with 2 and 50, gives "Npc 4 (#4) drops 2 Potion at 1/50." for the
        // item "Potion".
        a.line = NpcName(a.number) + " (#" + p(2) + ") drops " + p(3) + " " + item + " at 1/" + p(4) + ".";
        break;
    default:
        return std::nullopt;
    }
    return a;
}

// The text starts with a line break and ends without one; an empty list gives an empty text.
std::string SearchCopyText(const std::vector<std::string> &lines)
{
    std::string text;
    for (const std::string &l : lines)
        text += "\r\n" + l;
    return text;
}

} // namespace ov
