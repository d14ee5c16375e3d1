// The content editors in the local world: the kinds of records, the records
// the world starts with, and the answers to the staff's requests and saves.
#include "testpeer/world_editors.h"

#include "testpeer/world_staff.h"
#include "testpeer/world_store.h"

#include <algorithm>
#include <cstring>

namespace ovpeer {
namespace {

using namespace editcode;

std::string S(long long v)
{
    return std::to_string(v);
}

// The record's first field alone: the name that the update messages carry.
std::vector<std::string> NameOnly(const World &, int, const WorldRecord &r)
{
    return {r.empty() ? std::string() : r[0]};
}

// A class's record message carries its starting SP before its starting MP.
std::vector<std::string> ClassRecordFields(const WorldRecord &r)
{
    std::vector<std::string> f = r;
    if (f.size() >= 10)
        std::swap(f[8], f[9]);
    return f;
}

// The class update: name, statistics and sprite as saved, then the class's
// vitals as the world has them.
std::vector<std::string> ClassUpdateFields(const World &w, int n, const WorldRecord &r)
{
    std::vector<std::string> f(r.begin(), r.begin() + std::min<size_t>(r.size(), 6));
    const bool known = n >= 0 && n < static_cast<int>(w.classes.size());
    const WorldClass c = known ? w.classes[size_t(n)] : WorldClass{};
    for (int v : {c.maxHP, c.maxMP, c.maxSP})
        f.push_back(S(v));
    return f;
}

int Number(const std::string &text)
{
    try {
        return std::stoi(text);
    } catch (...) {
        return 0;
    }
}

// New characters of the class take its saved name, statistics, sprite and
// starting vitals: the world's characters start with full vitals, so the
// class's starting HP, MP and SP are its maxima too.
void ClassSaved(World &w, int n, const WorldRecord &r)
{
    if (n < 0 || n >= static_cast<int>(w.classes.size()) || r.size() < 6)
        return;
    WorldClass &c = w.classes[size_t(n)];
    c.name = r[0];
    c.str = Number(r[1]);
    c.def = Number(r[2]);
    c.speed = Number(r[3]);
    c.magi = Number(r[4]);
    c.sprite = Number(r[5]);
    if (r.size() >= 10) {
        c.maxHP = std::max(1, Number(r[7]));
        c.maxMP = std::max(0, Number(r[8]));
        c.maxSP = std::max(0, Number(r[9]));
    }
}

// The arrow record carries the name alone; picture and range come with the updates.
std::vector<std::string> ArrowRecordFields(const WorldRecord &r)
{
    return {r.empty() ? std::string() : r[0]};
}

int LastClass(const World &w)
{
    return static_cast<int>(w.classes.size()) - 1;
}

// Fields of the record a number holds before anything was saved there.
WorldRecord Blank(const char *pattern)
{
    WorldRecord r;
    for (const char *c = pattern; *c; ++c)
        r.push_back(*c == 't' ? "" : "0");
    return r;
}

// ---- The records each kind starts with ----
// Sign 1 is the signpost by the path.
std::map<int, WorldRecord> FirstSigns(const World &)
{
    return {{1, {"Green Hollow", "North: the old well", "West: the village house", "South: the pond"}},
            {2, {"Notice Board", "Rats in the cellar!", "Ask Mira for a", "reward."}},
            {3, {"Danger", "Deep water", "", ""}}};
}

// Books 1 and 2 lie on the table by the village house, book 3 (with its quest) in the chest.
std::map<int, WorldRecord> FirstBooks(const World &)
{
    return {{1, {"The Hollow's Tale", "The Hollow's Tale",
                 "Long ago the green was a marsh. The first settlers drained it and planted the great trees.",
                 "They dug the well where the water tasted sweetest, and built the house beside the path.", "2", "0"}},
            {2, {"The Hollow's Tale II", "The Hollow's Tale, part two",
                 "The slimes came up from the pond one wet spring and never left.",
                 "Travellers are asked to keep them from the path. The end.", "0", "0"}},
            {3, {"A Call for Help", "A Call for Help", "The village ledger went missing on market day.",
                 "Whoever finds it and brings it back will be rewarded by the Guard.", "0", "2"}}};
}

// Dialogue 1 is the Villager's (his NPC record names it).
std::map<int, WorldRecord> FirstDialogues(const World &)
{
    return {{1, {"Villager", "Good day! The slimes by the pond keep trampling my flowers. Would you see to them?",
                 "Accept Quest", "What is there to see here?", "Who are you?", "", "Not today.", "",
                 "The well is the oldest thing on the green, and there is a book on the table by the house.",
                 "Just a villager who likes a tidy green.", "", "Suit yourself. They will still be there tomorrow."}},
            {2, {"Guard", "Halt! State your business.", "Just passing.", "", "", "", "", "Move along, then.", "", "",
                 "", ""}}};
}

std::map<int, WorldRecord> FirstArrows(const World &)
{
    return {{1, {"Wooden Arrow", "0", "7"}}, {2, {"Steel Bolt", "3", "9"}}, {3, {"Fire Arrow", "1", "8"}}};
}

std::map<int, WorldRecord> FirstMorals(const World &)
{
    return {{0, {"Wilds", "7", "0", "0"}}, {1, {"Safe Haven", "10", "1", "1"}}, {2, {"Arena", "12", "0", "0"}}};
}

std::map<int, WorldRecord> FirstClasses(const World &w)
{
    std::map<int, WorldRecord> classes;
    for (size_t i = 0; i < w.classes.size(); ++i) {
        const WorldClass &c = w.classes[i];
        classes[int(i)] = {c.name, S(c.str), S(c.def), S(c.speed), S(c.magi),
                           S(c.sprite), "0", S(c.maxHP), S(c.maxMP), S(c.maxSP)};
    }
    return classes;
}

template <int WorldSizes::*Size>
int LastOf(const World &w)
{
    return w.sizes.*Size;
}

int LastMoral(const World &)
{
    return 15;
}

// The kind's records, those it starts with until the first use.
std::map<int, WorldRecord> &Records(World &w, const WorldRecordKind &k)
{
    WorldRecords &all = w.Shared<WorldRecords>();
    auto [it, made] = all.byKind.try_emplace(k.name);
    if (made)
        it->second = k.firstRecords(w);
    return it->second;
}

// The record of number n, blank when nothing was kept there; nullptr outside the kind's numbers.
const WorldRecord *RecordOf(World &w, const WorldRecordKind &k, int n, WorldRecord &blank)
{
    if (n < k.first || n > k.last(w))
        return nullptr;
    const std::map<int, WorldRecord> &kept = Records(w, k);
    auto it = kept.find(n);
    if (it != kept.end())
        return &it->second;
    blank = Blank(k.blank);
    return &blank;
}

// The number in a request's first field; -1 when there is none.
int RequestedNumber(const Packet &p)
{
    return p.fields.empty() ? -1 : Number(p.fields[0]);
}

void SendUpdate(World &w, const WorldRecordKind &k, int n, const WorldRecord &r, const WorldSession *to)
{
    if (!k.update)
        return;
    std::vector<std::string> f = {S(n)};
    const std::vector<std::string> rest = k.updateFields ? k.updateFields(w, n, r) : r;
    f.insert(f.end(), rest.begin(), rest.end());
    if (to)
        to->Send(CodeText(k.update), f);
    else
        w.SendToAll(CodeText(k.update), f);
}

void AttachKind(World &w, const WorldRecordKind &k)
{
    Records(w, k);
    GrantStaffRight(w, k.right);
    w.On(CodeText(k.open), [&k](World &world, WorldSession &s, const Packet &) {
        if (HasStaffRight(world, s, k.right))
            s.Send(CodeText(k.list ? k.list : k.open));
    });
    if (k.request)
        w.On(CodeText(k.request), [&k](World &world, WorldSession &s, const Packet &p) {
            const int n = RequestedNumber(p);
            WorldRecord blank;
            const WorldRecord *r = HasStaffRight(world, s, k.right) ? RecordOf(world, k, n, blank) : nullptr;
            if (!r)
                return;
            std::vector<std::string> f = {S(n)};
            const std::vector<std::string> rest = k.recordFields ? k.recordFields(*r) : *r;
            f.insert(f.end(), rest.begin(), rest.end());
            s.Send(CodeText(k.record), f);
        });
    w.On(CodeText(k.save), [&k](World &world, WorldSession &s, const Packet &p) {
        const int n = RequestedNumber(p);
        WorldRecord blank;
        if (!HasStaffRight(world, s, k.right) || !RecordOf(world, k, n, blank) || p.fields.size() < k.fields + 1)
            return;
        WorldRecord r(p.fields.begin() + 1, p.fields.begin() + 1 + long(k.fields));
        Records(world, k)[n] = r;
        if (k.saved)
            k.saved(world, n, r);
        MarkWorldStoreChanged(world);
        world.Log(s.name + " saved " + k.name + " " + S(n));
        SendUpdate(world, k, n, r, nullptr);
    });
}

} // namespace

const std::vector<WorldRecordKind> &WorldRecordKinds()
{
    static const std::vector<WorldRecordKind> kinds = [] {
        std::vector<WorldRecordKind> all = {
        {"sign", EditSign, SignData, SignData, SaveSign, UpdateSign, kRightEditSigns, 1, LastOf<&WorldSizes::signs>,
         4, "tttt", FirstSigns, nullptr, NameOnly, nullptr},
        {"book", EditBook, BookData, BookData, SaveBook, UpdateBook, kRightEditBooks, 1, LastOf<&WorldSizes::books>,
         6, "tttt00", FirstBooks, nullptr, NameOnly, nullptr},
        {"dialogue", EditScript, ScriptData, ScriptData, SaveScript, UpdateScript, kRightEditScripts, 1,
         LastOf<&WorldSizes::scripts>, 12, "tttttttttttt", FirstDialogues, nullptr, NameOnly, nullptr},
        {"arrow", EditArrow, ArrowData, ArrowData, SaveArrow, UpdateArrow, kRightEditArrows, 1,
         LastOf<&WorldSizes::arrows>, 3, "t01", FirstArrows, ArrowRecordFields, nullptr, nullptr},
        {"moral", EditMoral, 0, 0, SaveMoral, UpdateMoral, kRightEditMapMorals, 0, LastMoral, 4, "t000", FirstMorals,
         nullptr, nullptr, nullptr},
        {"class", EditClass, ClassData, ClassData, SaveClass, UpdateClass, kRightEditClasses, 0, LastClass, 10,
         "t000000000", FirstClasses, ClassRecordFields, ClassUpdateFields, ClassSaved},
        };
        for (const WorldRecordKind &k : ContentRecordKinds())
            all.push_back(k);
        return all;
    }();
    return kinds;
}

const WorldRecordKind *FindWorldRecordKind(const char *name)
{
    for (const WorldRecordKind &k : WorldRecordKinds())
        if (!std::strcmp(k.name, name))
            return &k;
    return nullptr;
}

const WorldRecord *FindWorldRecord(World &w, const char *kind, int n)
{
    const WorldRecordKind *k = FindWorldRecordKind(kind);
    if (!k)
        return nullptr;
    const std::map<int, WorldRecord> &kept = Records(w, *k);
    auto it = kept.find(n);
    return it == kept.end() ? nullptr : &it->second;
}

void AttachWorldEditors(World &w)
{
    for (const WorldRecordKind &k : WorldRecordKinds())
        AttachKind(w, k);
    // A player entering learns every record's name (and the morals and arrow kinds whole).
    w.OnEnterGame([](World &world, WorldSession &s) {
        for (const WorldRecordKind &k : WorldRecordKinds())
            for (const auto &[n, r] : Records(world, k))
                SendUpdate(world, k, n, r, &s);
    });
}

} // namespace ovpeer
