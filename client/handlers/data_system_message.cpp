// Data_SendMessage: the server's numbered system messages, built into
// sentences from the client's own tables. One row per message type; the
// sentences name their fields in braces.
#include "handlers/handlers.h"

#include "core/player_accessors.h"
#include "core/tables.h"
#include "gameplay/chat_output.h"
#include "handlers/slot_check.h"
#include "net/packet_codes.h"
#include "panels/frm_item_info.h"
#include "panels/status_panels.h"
#include "platform/numbers.h"
#include "platform/text.h"
#include "platform/win1252.h"

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace ov {
namespace {

constexpr const char *kProcedure = "Data_SendMessage";
constexpr int32_t kItemInfoType = 23;

struct Sentence {
    const char *text = nullptr; // nullptr: none
    int colour = 0;
};

// The sentences of a type. Words in braces stand for the fields:
//   {npc}     the name of NPC record P2        {player}  the name of player slot P2
//   {item3}   the name of item record P3       {item4}   the name of item record P4
//   {spell}   the name of spell record P4      {3} {4} {5}  the field as received
//   {said}    P3 trimmed                      {cast}    the casting failure of sub-code P2
//   {A npc}   "A " or "An " and the NPC name   {a item4} "a " or "an " and the item name
struct MessageType {
    Sentence first;
    Sentence second;
    Sentence withoutItem; // used instead of `first` when P4 is below 1
    bool clearsTarget = false;
};

// A row names only the sentences it has; the rest stay empty.
#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Wmissing-field-initializers"
// clang-format off
const MessageType kTypes[] = {
    /* 0 */ {},
    /* 1 */ {{"You hit a {npc} for {3} hit points, killing it.", 12}, {"You have gained {4} experience points.", 9}, {}, true},
    /* 2 */ {{"You hit a {npc} with a {item4} for {3} hit points, killing it.", 12}, {"You have gained {5} experience points.", 9}, {}, true},
    /* 3 */ {{"You cast {spell} on a {npc} for {3} hit points, killing it.", 12}, {"You have gained {5} experience points.", 9}, {}, true},
    /* 4 */ {{"You hit a {npc} for {3} hit points.", 15}},
    /* 5 */ {{"You hit a {npc} with a {item4} for {3} hit points.", 15}},
    /* 6 */ {{"You cast {spell} on a {npc} for {3} hit points.", 15}},
    /* 7 */ {{"{A npc} says, '{said}' to you.", 7}},
    /* 8 */ {{"{cast}", 12}},
    /* 9 */ {{"Your inventory is full!", 12}},
    /* 10 */ {{"Player is not online.", 15}},
    /* 11 */ {{"You feel a surge of energy upon swinging!", 11}},
    /* 12 */ {{"{player} swings with enormous might!", 11}},
    /* 13 */ {{"Your attack does nothing.", 12}},
    /* 14 */ {{"{player}'s {item3} has blocked your hit!", 11}},
    /* 15 */ {{"Your {item3} has blocked {player}'s hit!", 11}},
    /* 16 */ {{"The {npc}'s hit didn't even phase you!", 9}},
    /* 17 */ {{"You lost no experience points.", 7}},
    /* 18 */ {{"You received no experience points from that weak insignificant player.", 7}},
    /* 19 */ {{"You hit {player} with {a item4} for {3} hit points.", 15}, {}, {"You hit {player} for {3} hit points.", 15}},
    /* 20 */ {{"{player} hit you with {a item4} for {3} hit points.", 12}, {}, {"{player} hit you for {3} hit points.", 12}},
    /* 21 */ {{"You cast {spell} on {player} for {3} hit points.", 15}},
    /* 22 */ {{"{player} casted {spell} on you for {3} hit points.", 12}},
};
// clang-format on
#pragma GCC diagnostic pop

const char *CastFailure(int32_t subCode)
{
    switch (subCode) {
    case 2: return "You must select a target before casting spells!";
    case 3: return "Could not cast spell on self!";
    default: return "Could not cast spell!";
    }
}

// "An " before a name that starts with a capital vowel, else "A " (case as given).
std::string Article(const std::string &name, bool capital)
{
    const bool vowel = !name.empty() && std::string_view("AEIOU").find(name.front()) != std::string_view::npos;
    return std::string(capital ? "A" : "a") + (vowel ? "n " : " ");
}

// The record names a message speaks of; nothing (reported once) outside the tables.
template <typename Records>
std::optional<std::string> RecordName(const Records &records, const char *what, const Fields &Parse, size_t n)
{
    const int32_t i = Parse.Strict<int32_t>(n);
    if (!InRange(kProcedure, what, i, records.First, records.Last))
        return std::nullopt;
    return records[i].Name.Trimmed();
}

std::optional<std::string> PlayerName(const Fields &Parse, size_t n)
{
    const int32_t i = Parse.Strict<int32_t>(n);
    if (!InRange(kProcedure, "player slot", i, 1, MAX_PLAYERS))
        return std::nullopt;
    return std::string(TrimView(GetPlayerName(i)));
}

std::optional<std::string> WithArticle(std::optional<std::string> name, bool capital)
{
    if (!name)
        return std::nullopt;
    return Article(*name, capital) + *name;
}

std::optional<std::string> Expand(std::string_view token, const Fields &Parse)
{
    if (token == "npc")
        return RecordName(Npc, "NPC", Parse, 2);
    if (token == "player")
        return PlayerName(Parse, 2);
    if (token == "item3")
        return RecordName(Item, "item", Parse, 3);
    if (token == "item4")
        return RecordName(Item, "item", Parse, 4);
    if (token == "spell")
        return RecordName(Spell, "spell", Parse, 4);
    if (token == "said")
        return std::string(Parse.Trimmed(3));
    if (token == "cast")
        return CastFailure(Parse.Number<int32_t>(2));
    if (token == "A npc")
        return WithArticle(RecordName(Npc, "NPC", Parse, 2), true);
    if (token == "a item4")
        return WithArticle(RecordName(Item, "item", Parse, 4), false);
    // A field as received: "3", "4", "5".
    return std::string(Parse.Text(static_cast<size_t>(token.front() - '0')));
}

// The sentence with its braces filled; nothing when a record it names is missing.
std::optional<std::string> Build(std::string_view text, const Fields &Parse)
{
    std::string out;
    for (size_t i = 0; i < text.size(); ++i) {
        if (text[i] != '{') {
            out += text[i];
            continue;
        }
        const size_t close = text.find('}', i);
        const auto value = Expand(text.substr(i + 1, close - i - 1), Parse);
        if (!value)
            return std::nullopt;
        out += *value;
        i = close;
    }
    return out;
}

// P4 of the hit messages as a strict number: 1 or more names the item used.
double ItemNumber(const Fields &Parse)
{
    const auto v = StrictValue(Parse.Text(4));
    if (!v)
        throw PacketFailure(errPacketTypeMismatch, "Type mismatch (field 4)");
    return *v;
}

// While the item information box is shown: its name label anew from the own
// inventory slot, "(amount) name".
void RefreshItemInfo(const Fields &Parse)
{
    if (!ItemInfoShown() || Parse.Count() < 2 || Parse.Value(2) <= 0)
        return;
    const int32_t slot = Parse.Strict<int32_t>(2);
    if (!InRange(kProcedure, "inventory slot", slot, 1, MAX_INV))
        return;
    const int32_t num = GetPlayerInvItemNum(MyIndex, slot);
    const std::string name = num >= Item.First && num <= Item.Last ? Item[num].Name.Trimmed() : std::string();
    frmItemInfo()->IName->setText(
        FromAnsi("(" + std::to_string(GetPlayerInvItemValue(MyIndex, slot)) + ") " + name));
}

} // namespace

void Data_SendMessage(const Fields &Parse)
{
    const auto kind = RoundToFit<int32_t>(Parse.Value(1));
    if (kind == kItemInfoType) {
        RefreshItemInfo(Parse);
        return;
    }
    if (!kind || *kind < 1 || *kind >= kItemInfoType)
        return;
    const MessageType &type = kTypes[static_cast<size_t>(*kind)];
    Sentence first = type.first;
    if (type.withoutItem.text && ItemNumber(Parse) < 1)
        first = type.withoutItem;
    // Both sentences are built before either is shown: a message that names
    // a missing record shows nothing.
    std::vector<std::pair<std::string, int>> lines;
    for (const Sentence &s : {first, type.second}) {
        if (!s.text)
            continue;
        const auto line = Build(s.text, Parse);
        if (!line)
            return;
        lines.emplace_back(*line, s.colour);
    }
    for (const auto &[line, colour] : lines)
        AddText(line, colour);
    if (type.clearsTarget)
        ClearTargetDisplay();
}

} // namespace ov
