// The talking and reading part of the local world.
#include "testpeer/world_talk.h"

#include "testpeer/world_items.h"

#include <set>

namespace ovpeer {
namespace {

using namespace talkcode;

// A message code as its one-byte text.
std::string Code(int c)
{
    return std::string(1, static_cast<char>(c));
}

// The quests a player has taken (by name), kept with his session.
struct Quests {
    std::set<std::string> taken;
};

void Tell(const WorldSession &s, const std::string &line)
{
    s.Send(Code(PlayerMsg), {line, "15"});
}

void TakeQuest(WorldSession &s, const std::string &quest, const char *accepted)
{
    Tell(s, s.State<Quests>().taken.insert(quest).second ? accepted : kQuestTaken);
}

struct BookPage {
    int num;
    const char *header, *left, *right;
    int next;
    bool quest;
};

// clang-format off
constexpr BookPage kPages[] = {
    {kTalkBook, "The Hollow's Tale",
     "Long ago the green was a marsh. The first settlers drained it and planted the great trees.",
     "They dug the well where the water tasted sweetest, and built the house beside the path.", 2, false},
    {2, "The Hollow's Tale, part two",
     "The slimes came up from the pond one wet spring and never left.",
     "Travellers are asked to keep them from the path. The end.", 0, false},
    {kTalkQuestBook, "A Call for Help",
     "The village ledger went missing on market day.",
     "Whoever finds it and brings it back will be rewarded by the Guard.", 0, true},
};
// clang-format on

const BookPage *PageOf(int num)
{
    for (const BookPage &p : kPages)
        if (p.num == num)
            return &p;
    return nullptr;
}

// A click on a tile: the Villager talks, the table and the chest hold books.
void Search(WorldSession &s, WorldState &map, const Packet &p)
{
    const int x = FieldNumber(p, 0), y = FieldNumber(p, 1);
    if (const WorldActor *npc = WorldNpcAt(map, x, y); npc && npc->num == kTalkNpc)
        s.Send(Code(Scripting), TalkConvoFields(npc->sprite));
    else if (x == kTableX && y == kTableY)
        s.Send(Code(Book), TalkBookFields(kTalkBook));
    else if (x == kChestX && y == kChestY)
        s.Send(Code(Book), TalkBookFields(kTalkQuestBook));
}

// "accept" takes the book's quest; a number asks for that page.
void TurnPage(WorldSession &s, const Packet &p)
{
    const BookPage *shown = PageOf(FieldNumber(p, 0));
    if (!shown)
        return;
    if (p.fields.size() > 1 && p.fields[1] == "accept") {
        if (shown->quest)
            TakeQuest(s, shown->header, kBookQuestAccepted);
        return;
    }
    if (PageOf(FieldNumber(p, 1)))
        s.Send(Code(Book), TalkBookFields(FieldNumber(p, 1)));
}

} // namespace

std::vector<std::string> TalkConvoFields(int sprite)
{
    return {std::to_string(kTalkConvo),
            "Villager",
            "Good day! The slimes by the pond keep trampling my flowers. Would you see to them?",
            "Accept Quest",
            "What is there to see here?",
            "Who are you?",
            "",
            "Not today.",
            "",
            "The well is the oldest thing on the green, and there is a book on the table by the house.",
            "Just a villager who likes a tidy green.",
            "",
            "Suit yourself. They will still be there tomorrow.",
            std::to_string(sprite)};
}

std::vector<std::string> TalkBookFields(int book)
{
    const BookPage *p = PageOf(book);
    if (!p)
        return {};
    return {p->header, p->header, p->left, p->right, std::to_string(p->next), std::to_string(p->num),
            p->quest ? "1" : "0"};
}

std::vector<std::string> TalkSignFields()
{
    return {"Green Hollow", "North: the old well", "West: the village house", "South: the pond"};
}

void AttachWorldTalk(World &w, WorldState &map)
{
    w.On(Code(SearchTile), [&map](World &, WorldSession &s, const Packet &p) {
        if (s.inGame)
            Search(s, map, p);
    });
    w.On(Code(AcceptQuest), [](World &, WorldSession &s, const Packet &p) {
        if (s.inGame && FieldNumber(p, 0) == kTalkConvo)
            TakeQuest(s, "Slime trouble", kQuestAccepted);
    });
    w.On(Code(BookAction), [](World &, WorldSession &s, const Packet &p) {
        if (s.inGame)
            TurnPage(s, p);
    });
    // The sign answers only from the tile below it, as the client asks.
    w.On(Code(ReadSign), [](World &, WorldSession &s, const Packet &) {
        if (s.inGame && s.x == kSignX && s.y == kSignY + 1)
            s.Send(Code(ShowSign), TalkSignFields());
    });
}

} // namespace ovpeer
