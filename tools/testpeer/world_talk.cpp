// The talking and reading part of the local world.
#include "testpeer/world_talk.h"

#include "testpeer/world_editors.h"
#include "testpeer/world_items.h"

#include <set>

namespace ovpeer {
namespace {

using namespace talkcode;

// The quests a player has taken (by name), kept with his session.
struct Quests {
    std::set<std::string> taken;
};

void Tell(const WorldSession &s, const std::string &line)
{
    s.Send(CodeText(PlayerMsg), {line, "15"});
}

void TakeQuest(WorldSession &s, const std::string &quest, const char *accepted)
{
    Tell(s, s.State<Quests>().taken.insert(quest).second ? accepted : kQuestTaken);
}

std::string Field(const WorldRecord *r, size_t i)
{
    return r && i < r->size() ? (*r)[i] : std::string();
}

int NumberOf(const std::string &text)
{
    try {
        return std::stoi(text);
    } catch (...) {
        return 0;
    }
}

// A book's record: title, header, the two pages, the next book, its quest.
const WorldRecord *BookOf(World &w, int num)
{
    const WorldRecord *r = FindWorldRecord(w, "book", num);
    return r && r->size() >= 6 ? r : nullptr;
}

// The dialogue an NPC talks with (the NPC record's dialogue field); 0 none.
int DialogueOf(World &w, int npc)
{
    const int dialogue = NumberOf(Field(FindWorldRecord(w, "npc", npc), kNpcDialogueField));
    const WorldRecord *r = dialogue > 0 ? FindWorldRecord(w, "dialogue", dialogue) : nullptr;
    return r && r->size() >= 12 ? dialogue : 0;
}

// A click on a tile: an NPC with a dialogue talks, the table and the chest hold books.
void Search(World &w, WorldSession &s, WorldState &map, const Packet &p)
{
    const int x = FieldNumber(p, 0), y = FieldNumber(p, 1);
    const WorldActor *npc = WorldNpcAt(map, x, y);
    if (const int dialogue = npc ? DialogueOf(w, npc->num) : 0)
        s.Send(CodeText(Scripting), TalkConvoFields(w, dialogue, npc->sprite));
    else if (x == kTableX && y == kTableY && BookOf(w, kTalkBook))
        s.Send(CodeText(Book), TalkBookFields(w, kTalkBook));
    else if (x == kChestX && y == kChestY && BookOf(w, kTalkQuestBook))
        s.Send(CodeText(Book), TalkBookFields(w, kTalkQuestBook));
}

// "accept" takes the book's quest; a number asks for that page.
void TurnPage(World &w, WorldSession &s, const Packet &p)
{
    const WorldRecord *shown = BookOf(w, FieldNumber(p, 0));
    if (!shown)
        return;
    if (p.fields.size() > 1 && p.fields[1] == "accept") {
        if (NumberOf((*shown)[5]) > 0)
            TakeQuest(s, (*shown)[0], kBookQuestAccepted);
        return;
    }
    if (BookOf(w, FieldNumber(p, 1)))
        s.Send(CodeText(Book), TalkBookFields(w, FieldNumber(p, 1)));
}

} // namespace

std::vector<std::string> TalkConvoFields(World &w, int dialogue, int sprite)
{
    const WorldRecord *r = FindWorldRecord(w, "dialogue", dialogue);
    std::vector<std::string> f = {std::to_string(dialogue)};
    for (size_t i = 0; i < 12; ++i)
        f.push_back(Field(r, i));
    f.push_back(std::to_string(sprite));
    return f;
}

std::vector<std::string> TalkBookFields(World &w, int book)
{
    const WorldRecord *r = BookOf(w, book);
    if (!r)
        return {};
    const std::string &title = (*r)[0], &header = (*r)[1];
    return {title, header.empty() ? title : header, (*r)[2], (*r)[3], (*r)[4], std::to_string(book),
            NumberOf((*r)[5]) > 0 ? "1" : "0"};
}

std::vector<std::string> TalkSignFields(World &w)
{
    const WorldRecord *r = FindWorldRecord(w, "sign", kTalkSign);
    return {Field(r, 0), Field(r, 1), Field(r, 2), Field(r, 3)};
}

void AttachWorldTalk(World &w, WorldState &map)
{
    w.On(CodeText(SearchTile), [&map](World &world, WorldSession &s, const Packet &p) {
        if (s.inGame)
            Search(world, s, map, p);
    });
    w.On(CodeText(AcceptQuest), [](World &, WorldSession &s, const Packet &p) {
        if (s.inGame && FieldNumber(p, 0) == kTalkConvo)
            TakeQuest(s, "Slime trouble", kQuestAccepted);
    });
    w.On(CodeText(BookAction), [](World &world, WorldSession &s, const Packet &p) {
        if (s.inGame)
            TurnPage(world, s, p);
    });
    // The sign answers only from the tile below it, as the client asks.
    w.On(CodeText(ReadSign), [](World &world, WorldSession &s, const Packet &) {
        if (s.inGame && s.x == kSignX && s.y == kSignY + 1)
            s.Send(CodeText(ShowSign), TalkSignFields(world));
    });
}

} // namespace ovpeer
