// The guild part of the local world.
#include "testpeer/world_guild.h"

#include <algorithm>

namespace ovpeer {
namespace {

using namespace guildcode;

// The rights are ints rather than bools because GuildRankFields writes them out as message fields;
// their order here is the order of that message.
struct Rank {
    const char *name;
    int resign, disgrace, promote, demote, motd, colour, invite, chat;
};
// Ranks 1 to 4.
constexpr Rank kRanks[] = {
    {"Member", 1, 0, 0, 0, 0, 0, 0, 1},
    {"Scout", 1, 0, 0, 0, 0, 0, 1, 1},
    {"Captain", 1, 1, 1, 1, 0, 0, 1, 1},
    {"Warden", 1, 1, 1, 1, 1, 0, 1, 1},
};

// Clamps before indexing, so an out-of-range rank cannot read past the table: 0 gives the Member
// row, 9 the Warden row. A caller must therefore test for "not in the guild" itself.
const Rank &RankOf(int rank)
{
    return kRanks[std::clamp(rank, kGuildMember, kGuildWarden) - 1];
}

void Tell(const WorldSession &s, const std::string &line)
{
    s.Send(CodeText(PlayerMsg), {line, "14"});
}

std::string Trimmed(const Packet &p)
{
    return p.fields.empty() ? std::string() : Trim(p.fields[0]);
}

// The guild line of a player in the game changed: everyone on his map sees it.
void SetMembership(World &w, WorldSession &s, int rank)
{
    // Rank 0 means out of the guild and clears name and tag. This changes the session alone; the
    // caller updates GuildState first, since that is what the rights are checked against.
    s.guild = rank > 0 ? kGuildName : "";
    s.guildTag = rank > 0 ? kGuildTag : "";
    s.guildRank = rank;
    w.SendToMap(s.map, CodeText(PlayerData), WorldPlayerFields(s));
}

// Someone the guild actions can name: a player in the game or a figure.
struct Named {
    std::string name;     // as the world writes it
    WorldSession *player; // nullptr: a figure
};

// Players in the game are tried before figures, so a player wins over a figure of the same name.
// The name handed back has the world's own spelling, and out is left untouched when nobody
// matches.
bool FindNamed(World &w, const WorldState &map, const std::string &name, Named &out)
{
    if (WorldSession *p = w.FindPlayer(name)) {
        out = {p->name, p};
        return true;
    }
    for (const WorldActor &a : map.players)
        if (WorldKey(a.name) == WorldKey(name)) {
            out = {a.name, nullptr};
            return true;
        }
    return false;
}

enum class Act { Invite, Promote, Demote, Disgrace };

// Works in three steps: check the actor's right, find the target, then work out one rank and one
// line for all four actions. The rank is stored and the line sent only at the end, so each branch
// just sets those two.
void GuildAct(World &w, WorldSession &s, const WorldState &map, const Packet &p, Act act)
{
    GuildState &guild = w.Shared<GuildState>();
    const auto mine = guild.members.find(WorldKey(s.name));
    // A non-member is looked up as rank 0, which yields the Member row; the separate membership
    // test below is what turns him away.
    const Rank &rights = RankOf(mine == guild.members.end() ? 0 : mine->second);
    const int allowed = act == Act::Invite    ? rights.invite
                        : act == Act::Promote ? rights.promote
                        : act == Act::Demote  ? rights.demote
                                              : rights.disgrace;
    if (mine == guild.members.end() || !allowed) {
        Tell(s, "You may not do that in the guild.");
        return;
    }
    Named who;
    if (!FindNamed(w, map, Trimmed(p), who)) {
        Tell(s, Trimmed(p) + " is not online.");
        return;
    }
    const auto member = guild.members.find(WorldKey(who.name));
    const bool in = member != guild.members.end();
    int rank = in ? member->second : 0;
    std::string line;
    // Invite comes first because it is the one action that makes sense for someone outside the
    // guild. A member who is invited keeps his rank.
    if (act == Act::Invite) {
        rank = in ? rank : kGuildMember;
        line = in ? who.name + " is already in the guild." : who.name + " joins the " + kGuildName + ".";
    } else if (!in) {
        line = who.name + " is not in the guild.";
    } else if (who.player == &s) {
        line = "You cannot do that to yourself.";
    } else if (act == Act::Disgrace) {
        rank = 0;
        line = who.name + " has been disgraced and leaves the guild.";
    } else {
        // Promotion stops at Captain and demotion at Member: 2 promoted becomes 3, while 3
        // promoted gives 4, which fails the test, so the line says "still a Captain". A demoted 1
        // gives 0 and stays 1.
        const int next = rank + (act == Act::Promote ? 1 : -1);
        if (next >= kGuildMember && next < kGuildWarden)
            rank = next;
        line = who.name + " is " + (rank == next ? "now" : "still") + " a " + RankOf(rank).name + ".";
    }
    // An unchanged rank is simply written again, and erasing someone who was not a member does
    // nothing.
    if (rank > 0)
        guild.members[WorldKey(who.name)] = rank;
    else
        guild.members.erase(WorldKey(who.name));
    Tell(s, line);
    // A figure has no session to tell, and the actor has already had the line.
    if (who.player && who.player != &s) {
        Tell(*who.player, line);
        SetMembership(w, *who.player, rank);
    }
}

void Resign(World &w, WorldSession &s)
{
    // The erase doubles as the membership test: a count of 0 means he was not in the guild, and
    // the request goes unanswered.
    if (w.Shared<GuildState>().members.erase(WorldKey(s.name)) == 0)
        return;
    Tell(s, std::string("You have left the ") + kGuildName + ".");
    SetMembership(w, s, 0);
}

} // namespace

std::vector<std::string> GuildRankFields(int rank)
{
    // The number goes out as given, while the name and rights come from the clamped row.
    const Rank &r = RankOf(rank);
    std::vector<std::string> f = {std::to_string(rank), r.name};
    for (int v : {r.resign, r.disgrace, r.promote, r.demote, r.motd, r.colour, r.invite, r.chat})
        f.push_back(std::to_string(v));
    return f;
}

void AttachWorldGuild(World &w, WorldState &map)
{
    // Member keys are in WorldKey form, so this literal has to be written that way too.
    w.Shared<GuildState>().members.emplace("mira", kGuildMember);
    // Before the map exchange, which shows the player with his guild line.
    w.OnEnterGame([](World &w, WorldSession &s) {
        for (int rank = kGuildMember; rank <= kGuildWarden; ++rank)
            s.Send(CodeText(UpdateGuildPermissions), GuildRankFields(rank));
        // emplace leaves an existing entry alone, so a player promoted earlier keeps that rank
        // when he enters again, whatever his account. One who resigned or was disgraced has no
        // entry and joins anew. The rank is read back from the entry, not from the value offered.
        const auto joined = w.Shared<GuildState>().members.emplace(
            WorldKey(s.name), WorldKey(s.account) == "demo" ? kGuildWarden : kGuildMember);
        s.guild = kGuildName;
        s.guildTag = kGuildTag;
        s.guildRank = joined.first->second;
    });
    const std::pair<int, Act> acts[] = {{GuildInvite, Act::Invite},
                                        {GuildPromote, Act::Promote},
                                        {GuildDemote, Act::Demote},
                                        {GuildDisgrace, Act::Disgrace}};
    for (const auto &entry : acts) {
        // Copied so that the handler owns its action; the table is a local that is gone when this
        // function returns.
        const Act act = entry.second;
        w.On(CodeText(entry.first), [&map, act](World &w, WorldSession &s, const Packet &p) {
            if (s.inGame)
                GuildAct(w, s, map, p, act);
        });
    }
    w.On(CodeText(GuildResign), [](World &w, WorldSession &s, const Packet &) {
        if (s.inGame)
            Resign(w, s);
    });
}

} // namespace ovpeer
