// The local world's staff desk.
#include "testpeer/world_staff_desk.h"

#include "testpeer/world_chat.h"
#include "testpeer/world_staff.h"
#include "testpeer/world_store.h"

#include <QDate>
#include <QTime>

#include <algorithm>

namespace ovpeer {
namespace {

// Answers the staff's administration requests from the shared WorldDesk, which holds the bans,
// mutes, guild ranks, admin group and a log of requests. Attach registers the handlers, most of
// them through OnStaff, which lets a packet through only when HasDeskRight finds a fitting right.
// The top level is judged by the desk's own admin row, other players by the staff group's set.
// Bans and mutes share one set of functions, told apart by a flag. AttachWorldStaffDesk must fill
// the desk before requests arrive, and the chat handlers must be registered before it runs, since
// it wraps them.
enum Code : int {
    kChatViewer = 16,
    kStatsSearch = 19, // the reply carries the same code
    kWarn = 36,
    kKick = 37,
    kRename = 39,
    kBan = 42,
    kUpdateMute = 47,
    kServerRestart = 52,
    kGlobalToggle = 53,
    kKillPlayer = 56,
    kSetVoice = 83,
    kBanList = 88,
    kMuteList = 90,
    kBanData = 91,
    kSaveMute = 92,
    kMuteData = 95,
    kCreateGuild = 99,
    kSaveBan = 113,
    kUpdateBan = 114,
    kSaveStats = 131,
    kEditRestrictions = 132,
    kUpdateUserGroup = 207,
    kUserGroupData = 208,
    kSaveUserGroup = 209,
    kSaveRank = 210,
    kRankData = 211,
    kEditRanks = 212,
    kUpdateRank = 213,
};

// This and the colour byte must match the constants in world_staff.cpp: StaffGroupFields writes
// the staff group with those, and the group save here reads the same layout back.
constexpr int kGroupBytes = 54;
constexpr int kNameColorByte = 39;
// A ban uses all nine texts; a mute leaves off the last one, so its messages carry eight.
constexpr size_t kEntryTexts = 9;

std::string S(long long v)
{
    return std::to_string(v);
}

std::string Field(const Packet &p, size_t i)
{
    return i < p.fields.size() ? p.fields[i] : std::string();
}

// A number field of a request, or -1 when it is none.
int Number(const Packet &p, size_t i)
{
    // stoi stops at the first character that is no digit, so the count it used is compared with
    // the length: "12x" uses 2 of 3 and gives -1. Empty or overflowing text throws and gives -1 as
    // well. Callers need only a range check to turn all of these away.
    try {
        size_t used = 0;
        const std::string t = Trim(Field(p, i));
        const int n = std::stoi(t, &used);
        return used == t.size() ? n : -1;
    } catch (...) {
        return -1;
    }
}

WorldDesk &Desk(World &w)
{
    return w.Shared<WorldDesk>();
}

void Tell(const WorldSession &s, const std::string &text)
{
    s.Send(CodeText(chatcode::PlayerMsg), {text, S(chatcolour::Notice)});
}

// A request handled only for staff holding one of the rights.
void OnStaff(World &w, int code, std::initializer_list<int> rights, World::PacketHandler handler)
{
    // The rights are copied into a vector that the handler owns, because the initializer list's
    // values do not outlive the registering call.
    std::vector<int> needed(rights);
    w.On(CodeText(code), [needed, handler](World &world, WorldSession &s, const Packet &p) {
        // One matching right is enough, and the return keeps the handler from running again for a
        // second match. A sender with none of the rights gets no answer.
        for (int r : needed)
            if (HasDeskRight(world, s, r)) {
                handler(world, s, p);
                return;
            }
    });
}

std::string Today()
{
    return QDate::currentDate().toString("M/d/yyyy").toStdString();
}

// Without an AM/PM mark in the format, Qt's h counts from 0 to 23, so an evening time reads
// 18:40:00, like the one in the first mute entry.
std::string Now()
{
    return QTime::currentTime().toString("h:mm:ss").toStdString();
}

// The character of that name in an account the world can reach, with its account.
WorldCharacter *FindCharacter(World &w, const std::string &name, std::string *account = nullptr)
{
    // The accounts of the players connected, and the world's own two.
    std::vector<std::string> accounts = {"demo", "admin"};
    // An account of a player who is not connected is reached only if it is one of the two above. A
    // connected demo or admin is listed twice, which does no more than repeat a search that found
    // nothing.
    for (WorldSession *s : w.Sessions())
        accounts.push_back(s->account);
    const std::string key = WorldKey(Trim(name));
    for (const std::string &acct : accounts) {
        WorldAccount *a = w.FindAccount(acct);
        if (!a)
            continue;
        for (auto &c : a->characters)
            if (c && WorldKey(c->name) == key) {
                if (account)
                    *account = a->name;
                // The pointer leads to the character inside the account, so SaveStats and the
                // rename change the kept character itself. The account name is written only on a
                // hit; after nullptr the caller's string is as it was.
                return &*c;
            }
    }
    return nullptr;
}

// Every save the desk takes is noted, and the world's files will keep it.
void Record(World &w, const Packet &p)
{
    MarkWorldStoreChanged(w);
    // The cast keeps codes above 127 positive where char is signed: a group save is noted as 209,
    // not -47. The fields follow, each after a bar.
    std::string line = S(static_cast<unsigned char>(p.code.empty() ? 0 : p.code[0]));
    for (const std::string &f : p.fields)
        line += "|" + f;
    Desk(w).saved.push_back(line);
}

// ---- Lists and records ----

std::vector<std::string> RankFields(World &w, int n)
{
    // The rank number is the index itself, unlike the entry numbers of bans and mutes, which start
    // at 1 for index 0. Callers check the range first.
    std::vector<std::string> f = {S(n)};
    const auto &r = Desk(w).ranks[static_cast<size_t>(n)];
    f.insert(f.end(), r.begin(), r.end());
    return f;
}

std::vector<std::string> EntryFields(const std::vector<DeskEntry> &list, int n, bool ban)
{
    std::vector<std::string> f = {S(n)};
    // Entry numbers count from 1, so entry 1 is index 0. The number is not checked here; SendEntry
    // does that before calling.
    const DeskEntry &e = list[static_cast<size_t>(n - 1)];
    f.insert(f.end(), e.begin(), e.begin() + (ban ? kEntryTexts : kEntryTexts - 1));
    return f;
}

std::vector<DeskEntry> &List(World &w, bool ban)
{
    return ban ? Desk(w).bans : Desk(w).mutes;
}

void SendList(World &w, WorldSession &s, bool ban)
{
    const std::vector<DeskEntry> &list = List(w, ban);
    // Free entries are skipped but the others keep their numbers: with entries 1 and 3 taken, 1
    // and 3 are sent. The message without fields ends the list and goes out even when nothing was
    // listed.
    for (size_t i = 0; i < list.size(); ++i)
        if (!Trim(list[i][0]).empty())
            s.Send(CodeText(ban ? kUpdateBan : kUpdateMute), {S(static_cast<long long>(i + 1)), list[i][0]});
    s.Send(CodeText(ban ? kBanList : kMuteList));
}

void SendEntry(World &w, WorldSession &s, const Packet &p, bool ban)
{
    const int n = Number(p, 0);
    if (n >= 1 && n <= static_cast<int>(List(w, ban).size()))
        s.Send(CodeText(ban ? kBanData : kMuteData), EntryFields(List(w, ban), n, ban));
}

void SaveEntry(World &w, WorldSession &s, const Packet &p, bool ban)
{
    const int n = Number(p, 0);
    std::vector<DeskEntry> &list = List(w, ban);
    const size_t texts = ban ? kEntryTexts : kEntryTexts - 1;
    // A ban save needs ten fields, the number and nine texts; a mute save needs nine. The check
    // comes before Record, so a save turned away leaves no note and does not mark the store as
    // changed.
    if (n < 1 || n > static_cast<int>(list.size()) || p.fields.size() < texts + 1)
        return;
    Record(w, p);
    DeskEntry &e = list[static_cast<size_t>(n - 1)];
    for (size_t i = 0; i < texts; ++i)
        e[i] = Trim(p.fields[i + 1]);
    w.SendToAll(CodeText(ban ? kUpdateBan : kUpdateMute), {S(n), e[0]}); // every staff list stays current
    // An entry saved with an empty name is free again, since an empty first text is what AddEntry
    // looks for and SendList passes over.
    Tell(s, std::string(ban ? "Ban" : "Mute") + " entry " + S(n) + (e[0].empty() ? " lifted." : " saved."));
}

// The first free entry of a list takes the player.
void AddEntry(World &w, bool ban, const std::string &name, const std::string &login, const std::string &reason,
              const std::string &by)
{
    for (DeskEntry &e : List(w, ban))
        if (Trim(e[0]).empty()) {
            // The texts stand in the order EntryFields sends and SaveEntry reads. The last one
            // belongs to bans alone, so it stays empty for a mute.
            e = {name, login, "127.0.0.1", "", reason, Today(), Now(), by, ban ? "never" : ""};
            return;
        }
}

// ---- Players ----

void StatsReply(World &w, WorldSession &s, const Packet &p)
{
    std::string account;
    const std::string wanted = Trim(Field(p, 0));
    // A character's name goes before an account's: only when no character matches is the name
    // tried as an account, and then its first character is shown, if it has one. FindCharacter
    // leaves the account name unset on a miss, so that path fills it in itself.
    WorldCharacter *c = FindCharacter(w, wanted, &account);
    if (!c)
        if (WorldAccount *a = w.FindAccount(wanted); a && a->characters[0]) {
            c = &*a->characters[0];
            account = a->name;
        }
    if (!c) {
        Tell(s, "There is no character or account named " + wanted + ".");
        return;
    }
    // The world never keeps a password: the reply's password field stays empty.
    s.Send(CodeText(kStatsSearch), {c->name, S(c->level), "0", "0", S(c->str), S(c->def), S(c->speed), S(c->magi),
                                    "0", "Hollow Guard", "1", "127.0.0.1", "", "OV-" + WorldKey(account),
                                    S(c->classIndex), "HG"});
}

void SaveStats(World &w, WorldSession &s, const Packet &p)
{
    WorldCharacter *c = FindCharacter(w, Field(p, 0));
    if (!c || p.fields.size() < 15)
        return;
    Record(w, p);
    // A level that is no number arrives as -1 and, like 0, is kept as 1.
    c->level = std::max(1, Number(p, 1));
    c->str = Number(p, 4);
    c->def = Number(p, 5);
    c->speed = Number(p, 6);
    c->magi = Number(p, 7);
    w.Save();
    Tell(s, "The statistics of " + c->name + " have been saved.");
}

// The player online of that name, told to the staff when there is none.
WorldSession *Online(World &w, WorldSession &s, const std::string &name)
{
    WorldSession *t = w.FindPlayer(Trim(name));
    // The staff member has already been told when this returns nullptr, so callers just stop.
    if (!t)
        Tell(s, Trim(name) + " is not online.");
    return t;
}

void Attach(World &w)
{
    OnStaff(w, kWarn, {kRightWarn}, [](World &world, WorldSession &s, const Packet &p) {
        // Record comes before the player is looked up, so a warning to somebody offline is noted
        // too. Kick, ban, rename and guild requests work the same way, while the saves of lists,
        // groups and ranks are noted only once they pass their checks.
        Record(world, p);
        if (WorldSession *t = Online(world, s, Field(p, 0))) {
            t->Send(CodeText(kWarn), {"You have been warned by " + s.name + ": " + Field(p, 1)});
            Tell(s, t->name + " has been warned.");
        }
    });
    OnStaff(w, kKick, {kRightKick}, [](World &world, WorldSession &s, const Packet &p) {
        Record(world, p);
        WorldSession *t = Online(world, s, Field(p, 0));
        if (!t)
            return;
        if (t == &s)
            return Tell(s, "You cannot kick yourself.");
        SendAway(world, *t, "You have been kicked by " + s.name + ": " + Field(p, 1));
        Tell(s, t->name + " has been kicked.");
    });
    OnStaff(w, kBan, {kRightBan}, [](World &world, WorldSession &s, const Packet &p) {
        Record(world, p);
        const std::string name = Trim(Field(p, 0));
        std::string account;
        // The character need not be online, only in an account FindCharacter reaches; the lookup
        // also supplies the login name kept in the entry.
        if (!FindCharacter(world, name, &account))
            return Tell(s, "There is no character named " + name + ".");
        AddEntry(world, true, name, account, Field(p, 1), s.name);
        // The entry is made either way; only a player who is online, and is not the staff member
        // himself, is disconnected.
        if (WorldSession *t = world.FindPlayer(name); t && t != &s)
            SendAway(world, *t, "You have been banned by " + s.name + ".");
        Tell(s, name + " has been banned.");
    });
    OnStaff(w, kRename, {kRightRename}, [](World &world, WorldSession &s, const Packet &p) {
        Record(world, p);
        WorldCharacter *c = FindCharacter(world, Field(p, 0));
        const std::string to = Trim(Field(p, 1));
        if (!c)
            return Tell(s, "There is no character named " + Trim(Field(p, 0)) + ".");
        if (!WorldNameAllowed(to) || world.CharacterNameTaken(to))
            return Tell(s, "That name cannot be given.");
        // The message goes out before the change because it reads the old name from the character.
        Tell(s, c->name + " is now called " + to + ".");
        c->name = to;
        world.Save();
    });
    OnStaff(w, kCreateGuild, {kRightCreateGuild}, [](World &world, WorldSession &s, const Packet &p) {
        Record(world, p);
        // Field 0 is the founder, so "Warden", "Owls", "OW" is kept as "Owls [OW] by Warden".
        Desk(world).guilds.push_back(Field(p, 1) + " [" + Field(p, 2) + "] by " + Field(p, 0));
        Tell(s, "The guild " + Field(p, 1) + " has been founded by " + Field(p, 0) + ".");
    });
    OnStaff(w, kStatsSearch, {kRightEditStats}, StatsReply);
    OnStaff(w, kSaveStats, {kRightEditStats}, SaveStats);
    OnStaff(w, kKillPlayer, {kRightKill}, [](World &world, WorldSession &s, const Packet &p) {
        if (WorldSession *t = Online(world, s, Field(p, 0)))
            Tell(s, t->name + " is spared: nobody dies in Green Hollow.");
    });
    OnStaff(w, kSetVoice, {kRightMuteUnmute}, [](World &world, WorldSession &s, const Packet &p) {
        Record(world, p);
        const std::string name = Trim(Field(p, 0));
        // Only "1" mutes; whatever else the field holds gives the voice back.
        if (Field(p, 1) == "1") {
            AddEntry(world, false, name, "", "muted from the staff panel", s.name);
            return Tell(s, name + " has been muted.");
        }
        // Muting twice fills two entries, so each match is cleared. The check in
        // world_staff_acts.cpp stops at the first entry with the name, and one left over would
        // keep the player silent.
        for (DeskEntry &e : Desk(world).mutes)
            if (WorldKey(Trim(e[0])) == WorldKey(name))
                e = DeskEntry{};
        Tell(s, name + " may speak again.");
    });
    OnStaff(w, kServerRestart, {kRightRestart}, [](World &, WorldSession &s, const Packet &) {
        Tell(s, "The local world does not restart; it keeps running.");
    });
    OnStaff(w, kGlobalToggle, {kRightDisableGlobal}, [](World &, WorldSession &s, const Packet &) {
        Tell(s, "Global chat stays on in the local world.");
    });

    // ---- User groups ----
    w.On(CodeText(kEditRestrictions), [](World &world, WorldSession &s, const Packet &) {
        // The top level passes without the right being looked up, so unticking it in the admins'
        // own group does not shut them out of the group editor.
        if (!(s.inGame && s.access == kTopLevel) && !HasDeskRight(world, s, kRightEditRestrictions))
            return;
        for (int g = 0; g <= 9; ++g)
            s.Send(CodeText(kUpdateUserGroup), DeskGroupFields(world, g));
        s.Send(CodeText(kEditRestrictions));
    });
    w.On(CodeText(kUserGroupData), [](World &world, WorldSession &s, const Packet &p) {
        const int g = Number(p, 0);
        if ((s.access == kTopLevel || HasDeskRight(world, s, kRightEditRestrictions)) && g >= 0 && g <= 9)
            s.Send(CodeText(kUserGroupData), DeskGroupFields(world, g));
    });
    w.On(CodeText(kSaveUserGroup), [](World &world, WorldSession &s, const Packet &p) {
        const int g = Number(p, 0);
        // A full save has 56 fields: the level, the name and 54 bytes. A missing right, another
        // group and a short packet all get the same answer.
        if (!(s.access == kTopLevel || HasDeskRight(world, s, kRightEditRestrictions)) ||
            (g != kStaffLevel && g != kTopLevel) || p.fields.size() < 2 + kGroupBytes)
            return Tell(s, "The local world keeps only the groups " + S(kStaffLevel) + " and " + S(kTopLevel) + ".");
        Record(world, p);
        std::vector<std::string> bytes(p.fields.begin() + 2, p.fields.begin() + 2 + kGroupBytes);
        if (g == kTopLevel) {
            // The row holds the name at index 0 and byte b at index b + 1, which HasDeskRight
            // counts on.
            Desk(world).admins = {Trim(p.fields[1])};
            Desk(world).admins.insert(Desk(world).admins.end(), bytes.begin(), bytes.end());
        } else {
            WorldStaff &staff = world.Shared<WorldStaff>();
            staff.name = Trim(p.fields[1]);
            // Clearing first is what takes away unticked rights, including those the features
            // granted when attached. The loop then undoes the numbering of StaffGroupFields: byte
            // 40 becomes right 39. The colour byte is passed over, so the group goes on being sent
            // with kStaffNameColor.
            staff.rights.clear();
            for (int b = 0; b < kGroupBytes; ++b)
                if (b != kNameColorByte && bytes[static_cast<size_t>(b)] != "0")
                    staff.rights.insert(b < kNameColorByte ? b : b - 1);
        }
        world.SendToAll(CodeText(kUpdateUserGroup), DeskGroupFields(world, g));
    });

    // ---- Guild ranks ----
    OnStaff(w, kEditRanks, {kRightEditGuildPerm}, [](World &world, WorldSession &s, const Packet &) {
        // Rank 0 gets a record when the desk is attached, but the rank requests here send and save
        // only 1 to 9.
        for (int r = 1; r <= 9; ++r)
            s.Send(CodeText(kUpdateRank), RankFields(world, r));
        s.Send(CodeText(kEditRanks));
    });
    OnStaff(w, kRankData, {kRightEditGuildPerm}, [](World &world, WorldSession &s, const Packet &p) {
        const int r = Number(p, 0);
        if (r >= 1 && r <= 9)
            s.Send(CodeText(kRankData), RankFields(world, r));
    });
    OnStaff(w, kSaveRank, {kRightEditGuildPerm}, [](World &world, WorldSession &, const Packet &p) {
        const int r = Number(p, 0);
        // Ten fields are the number and the nine texts of a rank, the same nine the desk starts
        // with, so a save replaces the record whole.
        if (r < 1 || r > 9 || p.fields.size() < 10)
            return;
        Record(world, p);
        Desk(world).ranks[static_cast<size_t>(r)] = std::vector<std::string>(p.fields.begin() + 1, p.fields.begin() + 10);
        Desk(world).ranks[static_cast<size_t>(r)][0] = Trim(p.fields[1]);
        world.SendToAll(CodeText(kUpdateRank), RankFields(world, r));
    });

    // ---- Bans and mutes ----
    OnStaff(w, kBanList, {kRightUnban, kRightViewBanlist},
            [](World &world, WorldSession &s, const Packet &) { SendList(world, s, true); });
    OnStaff(w, kBanData, {kRightUnban, kRightViewBanlist},
            [](World &world, WorldSession &s, const Packet &p) { SendEntry(world, s, p, true); });
    // Saving takes the unban right alone: somebody who may only view the list can open its entries
    // but not change them.
    OnStaff(w, kSaveBan, {kRightUnban},
            [](World &world, WorldSession &s, const Packet &p) { SaveEntry(world, s, p, true); });
    OnStaff(w, kMuteList, {kRightMuteUnmute},
            [](World &world, WorldSession &s, const Packet &) { SendList(world, s, false); });
    OnStaff(w, kMuteData, {kRightMuteUnmute},
            [](World &world, WorldSession &s, const Packet &p) { SendEntry(world, s, p, false); });
    OnStaff(w, kSaveMute, {kRightMuteUnmute},
            [](World &world, WorldSession &s, const Packet &p) { SaveEntry(world, s, p, false); });
}

// What players say also goes to the chat viewers of the top level.
void MirrorToViewers(World &w)
{
    // PlayerMsg is not among these codes, so those messages are not copied to the viewers.
    const std::pair<int, int> said[] = {{chatcode::SayMsg, chatcolour::Say},       {chatcode::EmoteMsg, chatcolour::Emote},
                                        {chatcode::GlobalMsg, chatcolour::Global}, {chatcode::ChannelMsg, chatcolour::Channel},
                                        {chatcode::GuildMsg, chatcolour::Guild}};
    for (auto [code, colour] : said) {
        World::PacketHandler before = w.HandlerOf(CodeText(code));
        // A plain copy for the lambda, as C++17 does not let it capture a structured binding.
        const int c = colour;
        w.On(CodeText(code), [before, c](World &world, WorldSession &s, const Packet &p) {
            // The earlier handler runs first, so the line reaches its usual listeners before the
            // viewers. A wrapper added later that returns early, as the mute check in
            // world_staff_acts.cpp can, holds back both.
            if (before)
                before(world, s, p);
            if (!s.inGame)
                return;
            for (WorldSession *viewer : world.Playing())
                if (viewer->access == kTopLevel)
                    viewer->Send(CodeText(kChatViewer), {s.name + ": " + Field(p, 0), S(c)});
        });
    }
}

} // namespace

// Index 0 of the admin row is the name and the colour sits at index 40, so right 38 is read at 39,
// right 39 at 41 and right 52 at 54, the last. The row must be filled and the right within 0 to
// 52, as the index is not checked. A top-level player's answer never falls back to the staff set.
bool HasDeskRight(World &w, const WorldSession &s, int right)
{
    if (s.inGame && s.access == kTopLevel)
        return Desk(w).admins[static_cast<size_t>(1 + (right < kNameColorByte ? right : right + 1))] == "1";
    return HasStaffRight(w, s, right);
}

void SendAway(World &w, const WorldSession &s, const std::string &why)
{
    // The alert has to go first, while the connection is still there to carry it. With no peer
    // attached, the alert is all that happens.
    s.Alert(why);
    if (Peer *peer = w.AttachedPeer())
        peer->DisconnectClient(s.client);
}

// Whichever branch builds it, the record has the same 56 fields: level, name, 54 bytes. Levels
// other than staff and top have nothing kept, so they are made up on the spot with no rights, and
// only level 0 has a name.
std::vector<std::string> DeskGroupFields(World &w, int level)
{
    if (level == kStaffLevel)
        return StaffGroupFields(w);
    std::vector<std::string> f = {S(level)};
    if (level == kTopLevel) {
        const auto &a = Desk(w).admins;
        f.insert(f.end(), a.begin(), a.end());
        return f;
    }
    f.push_back(level == 0 ? "Players" : "");
    for (int b = 0; b < kGroupBytes; ++b)
        f.push_back(b == kNameColorByte ? "15" : "0");
    return f;
}

void AttachWorldStaffDesk(World &w)
{
    // These go to the staff group. The restart and global-chat rights are not in the list, so
    // unless another feature grants them, only the top level, whose row below starts with each
    // right ticked, gets those two answers.
    for (int right : {kRightKick, kRightWarn, kRightWarpMeTo, kRightWarpToMe, kRightSetSprite, kRightPlayerSprite,
                      kRightBan, kRightJail, kRightKill, kRightMuteUnmute, kRightUnban, kRightCreateGuild,
                      kRightEditRestrictions, kRightRename, kRightEditStats, kRightEditGuildPerm,
                      kRightViewBanlist})
        GrantStaffRight(w, right);
    WorldDesk &desk = Desk(w);
    desk.admins = {"Admins"};
    for (int b = 0; b < kGroupBytes; ++b)
        desk.admins.push_back(b == kNameColorByte ? "12" : "1");
    const char *rankNames[10] = {"Recruit", "Member", "Veteran", "Sergeant", "Officer",
                                 "Captain", "Marshal", "Elder",   "Deputy",   "Leader"};
    // The table must not have more ranks than there are names above, since r indexes both.
    for (size_t r = 0; r < desk.ranks.size(); ++r) {
        // Higher ranks may do more: resign, kick, promote, demote, MOTD, colour, invite, chat.
        const auto grant = [r](size_t from) { return r >= from ? "1" : "0"; };
        // Each number is the lowest rank allowed the act. Rank 7, Elder, passes 0, 6, 7, 5 and 1
        // but not 8, so it may do all of them except set the MOTD, and its colour is 7.
        desk.ranks[r] = {rankNames[r], grant(0), grant(6), grant(7), grant(7), grant(8), std::to_string(r % 16),
                         grant(5), grant(1)};
    }
    // Both lists get their full length here and are not resized by the desk, so entry numbers stay
    // steady. The sample entries below need a size of at least 1.
    desk.bans.assign(static_cast<size_t>(w.sizes.bans), DeskEntry{});
    desk.mutes.assign(static_cast<size_t>(w.sizes.bans), DeskEntry{});
    desk.bans[0] = {"Grimble", "grimble", "10.0.0.66", "OV-grimble", "stole the well's bucket", "12/1/2026",
                    "9:15:00", "Warden", "1/1/2027"};
    desk.mutes[0] = {"Shouty", "shouty", "10.0.0.67", "OV-shouty", "shouted in global chat", "12/2/2026",
                     "18:40:00", "Warden", ""};

    // An account that already exists is left alone, so its character keeps what was changed.
    if (!w.FindAccount("admin")) {
        WorldAccount &admin = w.AddAccount("admin", "admin");
        // A Warrior of level 10 with the three points of each level spent.
        admin.characters[0] = WorldCharacter{"Warden", "", 0, 0, 10, 10, 19, 17, 9, 6};
    }
    w.OnEnterGame([](World &world, WorldSession &s) {
        // The level follows the account and is set at each entry, so renaming the character does
        // not affect it.
        if (WorldKey(s.account) != "admin")
            return;
        s.access = kTopLevel;
        s.Send(CodeText(kUpdateUserGroup), DeskGroupFields(world, kTopLevel));
    });
    Attach(w);
    // The handlers wrapped here are those registered by now, so the chat must already be attached.
    MirrorToViewers(w);
}

} // namespace ovpeer
