// What the staff's commands do to players in the local world: WarpMeTo puts
// the staff member beside the player, WarpToMe the player beside the staff
// member, Jail puts the player in the fenced pen in the south-west corner
// (WarpToMe takes him out again), and a muted player's lines reach nobody
// until he is given his voice back. Kicks and bans close the connection
// (world_staff_desk.cpp).
#include "testpeer/world_chat.h"
#include "testpeer/world_map.h"
#include "testpeer/world_staff_desk.h"

namespace ovpeer {
namespace {

enum Code : int {
    kSayMsg = chatcode::SayMsg,
    kEmoteMsg = chatcode::EmoteMsg,
    kGlobalMsg = chatcode::GlobalMsg,
    kPlayerMsg = chatcode::PlayerMsg,
    kChannelMsg = chatcode::ChannelMsg,
    kGuildMsg = chatcode::GuildMsg,
    kWarpMeTo = 22,
    kWarpToMe = 23,
    kJail = 57,
    kSetVoice = 83,
    kPlayerData = 176,
    kPlayerXY = 179,
};

constexpr int kRefusal = 12;

std::string NameField(const Packet &p)
{
    return p.fields.empty() ? std::string() : Trim(p.fields[0]);
}

void Tell(const WorldSession &s, const std::string &text, int colour = chatcolour::Notice)
{
    s.Send(CodeText(chatcode::PlayerMsg), {text, std::to_string(colour)});
}

// The other player online of the name the staff member gave, or a refusal.
WorldSession *Target(World &w, WorldSession &s, const Packet &p)
{
    const std::string name = NameField(p);
    WorldSession *t = w.FindPlayer(name);
    if (!t)
        Tell(s, name + " is not online.", kRefusal);
    if (t != &s)
        return t;
    Tell(s, "That is you.", kRefusal);
    return nullptr;
}

// The player stands on (x, y) now: his own client is put there, the others
// on the map see him there.
void MoveTo(World &w, WorldSession &s, int x, int y)
{
    s.x = x;
    s.y = y;
    s.Send(CodeText(kPlayerXY), {std::to_string(x), std::to_string(y)});
    w.SendToMap(s.map, CodeText(kPlayerData), WorldPlayerFields(s), &s);
}

// `mover` goes to the free tile nearest to `beside`; false when there is none.
bool MoveBeside(World &w, WorldSession &mover, const WorldSession &beside)
{
    const WorldState &map = w.Shared<WorldState>();
    int x = 0, y = 0;
    const int was = mover.map;
    mover.map = 0; // not in his own way while a tile is sought
    const bool found = WorldNearestFreeTile(w, map, beside.x, beside.y, 1, x, y);
    mover.map = was;
    if (found)
        MoveTo(w, mover, x, y);
    return found;
}

void WarpMeTo(World &w, WorldSession &s, const Packet &p)
{
    if (WorldSession *t = Target(w, s, p)) {
        if (!MoveBeside(w, s, *t))
            return Tell(s, "There is no room beside " + t->name + ".", kRefusal);
        Tell(s, "You have been warped to " + t->name + ".");
    }
}

void WarpToMe(World &w, WorldSession &s, const Packet &p)
{
    if (WorldSession *t = Target(w, s, p)) {
        if (!MoveBeside(w, *t, s))
            return Tell(s, "There is no room beside you.", kRefusal);
        Tell(*t, "You have been summoned by " + s.name + ".");
        Tell(s, t->name + " has been warped to you.");
    }
}

void Jail(World &w, WorldSession &s, const Packet &p)
{
    if (WorldSession *t = Target(w, s, p)) {
        if (!WorldTileFree(w, w.Shared<WorldState>(), kWorldJailX, kWorldJailY))
            return Tell(s, "The pen is taken.", kRefusal);
        MoveTo(w, *t, kWorldJailX, kWorldJailY);
        Tell(*t, "You have been jailed by " + s.name + ".", kRefusal);
        Tell(s, t->name + " has been jailed.");
    }
}

bool Muted(World &w, const WorldSession &s)
{
    for (const DeskEntry &e : w.Shared<WorldDesk>().mutes)
        if (!Trim(e[0]).empty() && WorldKey(Trim(e[0])) == WorldKey(s.name))
            return true;
    return false;
}

// A staff request answered only for staff holding the right.
void OnRight(World &w, int code, int right, void (*act)(World &, WorldSession &, const Packet &))
{
    w.On(CodeText(code), [right, act](World &world, WorldSession &s, const Packet &p) {
        if (HasDeskRight(world, s, right))
            act(world, s, p);
    });
}

} // namespace

void AttachWorldStaffActs(World &w)
{
    OnRight(w, kWarpMeTo, kRightWarpMeTo, WarpMeTo);
    OnRight(w, kWarpToMe, kRightWarpToMe, WarpToMe);
    OnRight(w, kJail, kRightJail, Jail);
    // What a muted player says goes nowhere; the desk's answer to the voice
    // request keeps the list, and the player is told.
    for (int code : {kSayMsg, kEmoteMsg, kGlobalMsg, kPlayerMsg, kChannelMsg, kGuildMsg}) {
        const World::PacketHandler before = w.HandlerOf(CodeText(code));
        w.On(CodeText(code), [before](World &world, WorldSession &s, const Packet &p) {
            if (s.inGame && Muted(world, s))
                return Tell(s, "You are muted and cannot speak.", kRefusal);
            if (before)
                before(world, s, p);
        });
    }
    const World::PacketHandler voice = w.HandlerOf(CodeText(kSetVoice));
    w.On(CodeText(kSetVoice), [voice](World &world, WorldSession &s, const Packet &p) {
        if (voice)
            voice(world, s, p);
        WorldSession *t = HasDeskRight(world, s, kRightMuteUnmute) ? world.FindPlayer(NameField(p)) : nullptr;
        if (t && t != &s)
            Tell(*t, Muted(world, *t) ? "You have been muted by " + s.name + "." : "You may speak again.",
                 Muted(world, *t) ? kRefusal : chatcolour::Notice);
    });
}

} // namespace ovpeer
