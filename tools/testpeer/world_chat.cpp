// The chat part of the local world.
#include "testpeer/world_chat.h"

#include "testpeer/world_staff.h"

#include <algorithm>
#include <cctype>

namespace ovpeer {
namespace {

using namespace chatcode;

std::string S(long long v)
{
    return std::to_string(v);
}

// A field the packet does not carry reads as empty text, so the handlers below can ask for any
// index of a short packet without checking its size first.
std::string Field(const Packet &p, size_t i)
{
    return i < p.fields.size() ? p.fields[i] : std::string();
}

// The sizes are compared first because std::equal takes only the start of b and would read past a
// shorter one. The bytes go in as unsigned char since std::tolower is undefined for negative
// values.
bool SameName(std::string_view a, std::string_view b)
{
    return a.size() == b.size() && std::equal(a.begin(), a.end(), b.begin(), [](unsigned char x, unsigned char y) {
               return std::tolower(x) == std::tolower(y);
           });
}

void Tell(const WorldSession &s, int code, const std::string &text, int colour)
{
    s.Send(CodeText(code), {text, S(colour)});
}

// Letter case is ignored and the first match wins; null when no figure has the name. The result
// points into the map's own list, so use it before that list changes.
const WorldActor *FindFigure(const WorldState &map, std::string_view name)
{
    for (const WorldActor &a : map.players)
        if (SameName(a.name, name))
            return &a;
    return nullptr;
}

void SendOnlineList(World &w, const WorldState &map)
{
    w.SendToAll(CodeText(PMList), OnlineListFields(w, map));
}

void Say(World &w, WorldSession &s, const Packet &p)
{
    // Trimming serves the test only: the text goes out as typed. The empty check must come first,
    // since front() on an empty string is undefined.
    const std::string text = Field(p, 0);
    // A command the client passes on (its "/help" after listing) is the
    // world's to answer, not speech for the map; the world has no answer.
    if (Trim(text).empty() || Trim(text).front() == '/')
        return;
    // Neither send excepts the speaker, so he sees his own line and bubble. "hi" from Ann goes out
    // as "Ann: hi" to the chat and as plain "hi" with her player index for the bubble.
    w.SendToMap(s.map, CodeText(MapChat), {s.name + ": " + text, S(chatcolour::Say)});
    w.SendToMap(s.map, CodeText(SpeechBubble), {text, S(s.playerIndex)});
}

void Emote(World &w, WorldSession &s, const Packet &p)
{
    w.SendToMap(s.map, CodeText(MapChat), {s.name + " " + Field(p, 0), S(chatcolour::Emote)});
}

void Global(World &w, WorldSession &s, const Packet &p)
{
    w.SendToAll(CodeText(GlobalChat), {s.name + " (global): " + Field(p, 0), S(chatcolour::Global)});
}

void Channel(World &w, WorldSession &s, const Packet &p)
{
    // Code 8 differs by direction: from a client it is global speech, handled by Global, while to
    // the clients it carries channel lines. Global lines leave as 186.
    w.SendToAll(CodeText(GlobalMsg), {"[Channel] " + s.name + ": " + Field(p, 0), S(chatcolour::Channel)});
}

void Guild(World &w, WorldSession &s, const Packet &p)
{
    w.SendToAll(CodeText(GuildChat), {"[Guild] " + s.name + ": " + Field(p, 0), S(chatcolour::Guild)});
}

void Private(World &w, WorldSession &s, const Packet &p, const WorldState &map)
{
    const std::string to = Trim(Field(p, 0));
    const std::string text = Field(p, 1);
    // Players are looked up before figures, so a player who bears a figure's name gets the message
    // himself.
    if (WorldSession *other = w.FindPlayer(to)) {
        Tell(s, PrivateMessage, "You tell " + other->name + ", '" + text + "'", chatcolour::Private);
        Tell(*other, PrivateMessage, s.name + " tells you, '" + text + "'", chatcolour::Private);
        return;
    }
    if (const WorldActor *figure = FindFigure(map, to)) {
        Tell(s, PrivateMessage, "You tell " + figure->name + ", '" + text + "'", chatcolour::Private);
        // A figure has no client, so both halves of the talk go to the sender.
        Tell(s, PrivateMessage, figure->name + " tells you, '" + FigureAnswer(figure->name, s.name) + "'",
             chatcolour::Private);
        return;
    }
    s.Send(CodeText(SystemMessage), {"10"}); // "Player is not online."
}

void Info(World &w, WorldSession &s, const Packet &p, const WorldState &map)
{
    const std::string name = Trim(Field(p, 0));
    // An empty name asks about the sender himself, so the figure lookup below runs only with a
    // name that no player in the game has.
    const WorldSession *who = name.empty() ? &s : w.FindPlayer(name);
    if (who) {
        Tell(s, PlayerMsg, "Name: " + who->name, chatcolour::Info);
        Tell(s, PlayerMsg, "Map: " + S(who->map) + " (" + S(who->x) + ", " + S(who->y) + ")", chatcolour::Info);
        return;
    }
    if (const WorldActor *figure = FindFigure(map, name)) {
        Tell(s, PlayerMsg, "Name: " + figure->name + " (of the world)", chatcolour::Info);
        // A figure's own record gives only x and y here; the map number is the constant one.
        Tell(s, PlayerMsg, "Map: " + S(kWorldMapNum) + " (" + S(figure->x) + ", " + S(figure->y) + ")",
             chatcolour::Info);
        return;
    }
    s.Send(CodeText(SystemMessage), {"10"});
}

} // namespace

std::vector<std::string> OnlineListFields(World &w, const WorldState &map)
{
    std::vector<std::string> names;
    for (const WorldSession *s : w.Playing())
        names.push_back(s->name);
    for (const WorldActor &a : map.players)
        names.push_back(a.name);
    // The count goes in last, when the size is still that of the names alone: two players and two
    // figures give "4" and then four names.
    names.insert(names.begin(), S(static_cast<long long>(names.size())));
    return names;
}

std::string FigureAnswer(const std::string &figure, const std::string &to)
{
    // The comparison is exact, but Private passes the figure's stored name, so a message to "mira"
    // still gets Mira's answer.
    return figure == "Mira" ? "Hello, " + to + "! The slimes by the pond are restless today."
                            : "Greetings, " + to + ". Mind the path, it floods after rain.";
}

void AttachWorldChat(World &w, WorldState &map)
{
    w.On(CodeText(SayMsg), [](World &w, WorldSession &s, const Packet &p) { Say(w, s, p); });
    w.On(CodeText(EmoteMsg), [](World &w, WorldSession &s, const Packet &p) { Emote(w, s, p); });
    w.On(CodeText(GlobalMsg), [](World &w, WorldSession &s, const Packet &p) { Global(w, s, p); });
    w.On(CodeText(ChannelMsg), [](World &w, WorldSession &s, const Packet &p) { Channel(w, s, p); });
    w.On(CodeText(GuildMsg), [](World &w, WorldSession &s, const Packet &p) { Guild(w, s, p); });
    w.On(CodeText(PlayerMsg), [&map](World &w, WorldSession &s, const Packet &p) { Private(w, s, p, map); });
    w.On(CodeText(PlayerInfo), [&map](World &w, WorldSession &s, const Packet &p) { Info(w, s, p, map); });
    w.On(CodeText(ServerVersion), [](World &w, WorldSession &s, const Packet &) {
        Tell(s, PlayerMsg, "Server: " + w.gameName + " local world (testpeer)", chatcolour::Notice);
    });
    GrantStaffRight(w, kRightLocation);
    w.On(CodeText(RequestLocation), [](World &w, WorldSession &s, const Packet &) {
        if (HasStaffRight(w, s, kRightLocation))
            Tell(s, PlayerMsg, "Map: " + S(s.map) + ", X: " + S(s.x) + ", Y: " + S(s.y), chatcolour::Notice);
    });
    // Both requests get the same PMList message, sent to the asker alone.
    for (int code : {PMList, WhosOnline})
        w.On(CodeText(code), [&map](World &w, WorldSession &s, const Packet &) {
            s.Send(CodeText(PMList), OnlineListFields(w, map));
        });
    // Everyone's list changes when a player comes or goes (he is still listed
    // while his leave steps run).
    w.OnEnterGame([&map](World &w, WorldSession &) { SendOnlineList(w, map); });
    w.OnLeaveGame([&map](World &w, WorldSession &s) {
        std::vector<std::string> fields = OnlineListFields(w, map);
        // The search starts after the count, because a name may be all digits and could equal it.
        fields.erase(std::remove(fields.begin() + 1, fields.end(), s.name), fields.end());
        // The count must match the names left: {"3", "Ann", "Bob", "Mira"} without Bob has three
        // fields, so the count becomes "2".
        fields[0] = S(static_cast<long long>(fields.size() - 1));
        w.SendToAll(CodeText(PMList), fields, &s);
    });
}

} // namespace ovpeer
