// The local world's memory: its files, what goes into each, and the
// character's progress given back as he enters.
#include "testpeer/world_store.h"

#include "testpeer/world_editors.h"
#include "testpeer/world_mapedit.h"
#include "testpeer/world_notes.h"
#include "testpeer/world_script.h"
#include "testpeer/world_staff.h"
#include "testpeer/world_staff_desk.h"

#include <QDir>
#include <QFile>
#include <QSaveFile>

#include <algorithm>
#include <charconv>
#include <limits>

namespace ovpeer {
namespace {

// Written into the first line of each file. A file with another number is still read line by line,
// but the difference counts as a drop, so a copy of it is kept aside.
constexpr int kVersion = 1;
// The colour sits in the middle of the rights, so bytes after it stand one place higher than the
// right they mean: byte 38 is right 38, byte 40 is right 39.
constexpr int kGroupBytes = 54, kNameColorByte = 39; // a user group's rights, the name colour among them

std::string S(long long v)
{
    return std::to_string(v);
}

// The whole text has to be a number: "12" passes, while "", "12x", "+12" and " 12" fail. After a
// failure such as "12x" the output may already be written, so use it only when this returns true.
bool Number(const std::string &text, int64_t &out)
{
    auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), out);
    return ec == std::errc() && end == text.data() + text.size();
}

// Reads through 64 bits first, so that 3000000000 is refused rather than wrapped. Here the output
// stays untouched on failure.
bool Number(const std::string &text, int &out)
{
    int64_t v = 0;
    if (!Number(text, v) || v < std::numeric_limits<int>::min() || v > std::numeric_limits<int>::max())
        return false;
    out = static_cast<int>(v);
    return true;
}

// Tabs part the fields and newlines part the lines, so neither may stand raw inside a field. The
// backslash is doubled because Split takes it as the start of an escape.
std::string Escape(const std::string &text)
{
    std::string out;
    out.reserve(text.size());
    for (char c : text)
        switch (c) {
        case '\\': out += "\\\\"; break;
        case '\t': out += "\\t"; break;
        case '\n': out += "\\n"; break;
        case '\r': out += "\\r"; break;
        default: out += c;
        }
    return out;
}

// A line's fields; false when an escape is not one of ours.
bool Split(const std::string &line, std::vector<std::string> &fields)
{
    // Starting with one empty field means a line gives at least one, so callers may look at f[0]
    // unchecked, and empty fields survive: "a", tab, tab gives "a", "" and "".
    fields.assign(1, std::string());
    for (size_t i = 0; i < line.size(); ++i) {
        const char c = line[i];
        if (c == '\t') {
            fields.emplace_back();
        } else if (c != '\\') {
            fields.back() += c;
        } else if (++i < line.size()) {
            // The index has already moved on to the letter after the backslash, so the loop's own
            // step passes over both characters.
            const char e = line[i];
            if (e != '\\' && e != 't' && e != 'n' && e != 'r')
                return false;
            fields.back() += e == 't' ? '\t' : e == 'n' ? '\n' : e == 'r' ? '\r' : '\\';
        } else {
            // A backslash as the last character has nothing to escape.
            return false;
        }
    }
    return true;
}

std::string Path(const WorldStore &store, const char *file)
{
    return QDir(QString::fromStdString(store.folder)).filePath(QString::fromLatin1(file)).toStdString();
}

// The key of the progress map. Slots count from 1 here, while the account's array of characters
// counts from 0.
std::string Key(const std::string &account, int slot)
{
    return WorldKey(account) + "/" + S(slot);
}

// The character a progress key names, or nullptr.
WorldCharacter *CharacterOf(World &w, const std::string &key)
{
    // The last slash is the one Key put in, so an account name with a slash of its own is still
    // cut in the right place.
    const size_t cut = key.rfind('/');
    int slot = 0;
    if (cut == std::string::npos || !Number(key.substr(cut + 1), slot) || slot < 1 || slot > 3)
        return nullptr;
    WorldAccount *a = w.FindAccount(key.substr(0, cut));
    if (!a || !a->characters[size_t(slot - 1)])
        return nullptr;
    return &*a->characters[size_t(slot - 1)];
}

// ---- Progress ----

// The numbers of a character line after account and slot, in the file's order.
std::vector<int *> PlayNumbers(PlayState &p)
{
    // The writer, the reader and the comparison all walk this list, so its order is the file's
    // format: moving an entry gives old files another meaning, and adding one makes their
    // character lines too short. The pointers lead into p and last no longer than it does.
    return {&p.level, &p.points, &p.str, &p.def,  &p.speed, &p.magi,  &p.hp,    &p.maxHp,
            &p.mp,    &p.maxMp,  &p.sp,  &p.maxSp, &p.crit, &p.block, &p.weapon};
}

template <size_t N>
std::vector<std::string> SlotNumbers(const std::array<PlaySlot, N> &cells)
{
    // Three numbers for each cell, empty cells too, so a cell's position in the line tells which
    // slot it is.
    std::vector<std::string> f;
    for (const PlaySlot &k : cells)
        f.insert(f.end(), {S(k.num), S(k.value), S(k.dur)});
    return f;
}

template <size_t N>
bool ReadSlots(const std::vector<std::string> &f, size_t from, std::array<PlaySlot, N> &cells)
{
    // Neither a short nor a long line is taken. With from at 3 and ten cells, exactly 33 fields
    // would fit.
    if (f.size() != from + 3 * N)
        return false;
    // Read into a copy first, so a line that turns bad halfway leaves the real cells as they were.
    // Only num may not be negative; value and dur may.
    std::array<PlaySlot, N> read{};
    for (size_t i = 0; i < N; ++i)
        if (!Number(f[from + 3 * i], read[i].num) || !Number(f[from + 3 * i + 1], read[i].value) ||
            !Number(f[from + 3 * i + 2], read[i].dur) || read[i].num < 0)
            return false;
    cells = read;
    return true;
}

// Whether two progresses keep the same in the progress file.
bool SameProgress(CharacterProgress &a, CharacterProgress &b)
{
    // Compares cell by cell on the three numbers that SlotNumbers writes.
    const auto same = [](const auto &x, const auto &y) {
        return std::equal(x.begin(), x.end(), y.begin(), y.end(), [](const PlaySlot &i, const PlaySlot &j) {
            return i.num == j.num && i.value == j.value && i.dur == j.dur;
        });
    };
    // Only what reaches the file counts. The time of the last fight is left out, so a change in
    // that alone causes no new write. The parameters are not const because PlayNumbers hands out
    // plain pointers.
    const std::vector<int *> numbers = PlayNumbers(a.play), others = PlayNumbers(b.play);
    for (size_t i = 0; i < numbers.size(); ++i)
        if (*numbers[i] != *others[i])
            return false;
    return a.play.exp == b.play.exp && a.play.nextLevel == b.play.nextLevel &&
           same(a.play.inventory, b.play.inventory) && same(a.items.worn, b.items.worn) &&
           a.items.spells == b.items.spells && same(a.bank, b.bank);
}

// Takes what the players in the game have now into the progress, noting a
// change; a player's own change of level or statistics goes to his character
// as well.
void TakeProgress(World &w, WorldStore &store)
{
    bool accountsChanged = false;
    for (WorldSession *s : w.Playing()) {
        WorldAccount *a = s->Account();
        // A session without an account, a valid slot or a character there has nothing to keep, and
        // the array must not be indexed with a slot outside 1 to 3.
        if (!a || s->slot < 1 || s->slot > 3 || !a->characters[size_t(s->slot - 1)])
            continue;
        WorldCharacter &c = *a->characters[size_t(s->slot - 1)];
        CharacterProgress now{s->State<PlayState>(), s->State<ItemsState>(), s->State<EconomyState>().bankSlots};
        // The entry holds what was taken the last time. When it is only made now it is blank, so
        // there is nothing to compare with and the character is left alone.
        auto [it, made] = store.progress.try_emplace(Key(s->account, s->slot));
        const PlayState &before = it->second.play;
        // The comparison is with the last progress taken, not with the character. A level the
        // staff set on the character is therefore not overwritten just because the session still
        // has the old one. Once one of the five differs, all five are copied.
        if (!made && (now.play.level != before.level || now.play.str != before.str || now.play.def != before.def ||
                      now.play.speed != before.speed || now.play.magi != before.magi)) {
            c.level = now.play.level;
            c.str = now.play.str;
            c.def = now.play.def;
            c.speed = now.play.speed;
            c.magi = now.play.magi;
            accountsChanged = true;
        }
        if (made || !SameProgress(it->second, now))
            store.changed = true;
        // This comes last because "before" refers into the same entry, and both comparisons above
        // need the old values.
        it->second = std::move(now);
    }
    // A character deleted takes his progress with him.
    if (std::erase_if(store.progress, [&w](const auto &entry) { return !CharacterOf(w, entry.first); }) > 0)
        store.changed = true;
    // The accounts are saved by the world itself, once for all the players whose level or
    // statistics changed.
    if (accountsChanged)
        w.Save();
}

// The character entering gets back what he had; his level and statistics are
// his character's (the staff may have changed them while he was away).
void GiveBack(World &w, WorldSession &s)
{
    WorldStore &store = w.Shared<WorldStore>();
    const auto kept = store.progress.find(Key(s.account, s.slot));
    const WorldCharacter *c = s.Character();
    // Without kept progress, as on a first visit, the player's state stays as it was set up before
    // this call.
    if (kept == store.progress.end() || !c)
        return;
    PlayState play = kept->second.play;
    // A level changed from outside makes the kept experience and health limit meaningless, so they
    // are worked out afresh from the character. Health is only capped: 80 of 100 becomes 50 when
    // the new limit is 50, but stays 80 when it is 150.
    if (c->level != play.level) {
        const PlayState fresh = MakePlay(w, *c);
        play.level = fresh.level;
        play.exp = fresh.exp;
        play.nextLevel = fresh.nextLevel;
        play.maxHp = fresh.maxHp;
        play.hp = std::min(play.hp, play.maxHp);
    }
    play.str = c->str;
    play.def = c->def;
    play.speed = c->speed;
    play.magi = c->magi;
    // Put back to its default, so that a fight from the earlier visit does not count in this one.
    play.lastFight = PlayState{}.lastFight;
    s.State<PlayState>() = play;
    ItemsState &items = s.State<ItemsState>() = kept->second.items;
    s.State<EconomyState>().bankSlots = kept->second.bank;
    // The adjusted numbers go back into the store too. Otherwise the next TakeProgress would see
    // the staff's change as the player's own.
    kept->second.play = play;
    store.changed = true;
    // The state is complete before anything is sent, and the player then hears his numbers, his
    // worn items and his spells in that order.
    SendPlayStart(s, play);
    s.Send(std::string(1, char(playcode::PlayerWornEq)), WornFields(items));
    std::vector<std::string> spells;
    for (int n : items.spells)
        spells.push_back(S(n));
    s.Send(std::string(1, char(itemcode::Spells)), spells);
}

std::string ProgressText(WorldStore &store)
{
    std::string text;
    for (auto &[key, p] : store.progress) {
        // Keys come from Key, so a slash is always found. The two parts are written as separate
        // fields and joined again when read.
        const size_t cut = key.rfind('/');
        const std::vector<std::string> who = {key.substr(0, cut), key.substr(cut + 1)};
        std::vector<std::string> f = {"character", who[0], who[1], S(p.play.exp), S(p.play.nextLevel)};
        for (int *v : PlayNumbers(p.play))
            f.push_back(S(*v));
        // The character line has to come first: TakeProgressLine makes the entry from it and
        // refuses the other four lines without one.
        text += WorldFileLine(f);
        // Puts the line's name, the account and the slot in front, so the numbers begin at field
        // 3, where ReadSlots is told to start.
        const auto line = [&](const char *name, std::vector<std::string> numbers) {
            numbers.insert(numbers.begin(), {name, who[0], who[1]});
            text += WorldFileLine(numbers);
        };
        line("inventory", SlotNumbers(p.play.inventory));
        line("worn", SlotNumbers(p.items.worn));
        std::vector<std::string> spells;
        for (int n : p.items.spells)
            spells.push_back(S(n));
        line("spells", spells);
        line("bank", SlotNumbers(p.bank));
    }
    return text;
}

bool TakeProgressLine(World &w, WorldStore &store, const std::vector<std::string> &f)
{
    if (f.size() < 3)
        return false;
    int slot = 0;
    // A line for a character who no longer exists is refused, and so counts among the lines left
    // out.
    if (!Number(f[2], slot) || !CharacterOf(w, Key(f[1], slot)))
        return false;
    const std::string key = Key(f[1], slot);
    if (f[0] == "character") {
        CharacterProgress p;
        std::vector<int *> numbers = PlayNumbers(p.play);
        // Five leading fields and the 15 of PlayNumbers, so a character line has exactly 20.
        if (f.size() != 5 + numbers.size() || !Number(f[3], p.play.exp) || !Number(f[4], p.play.nextLevel))
            return false;
        for (size_t i = 0; i < numbers.size(); ++i)
            if (!Number(f[5 + i], *numbers[i]))
                return false;
        // Replaces the whole entry, so a second character line for the same key also empties the
        // items and the bank read before it.
        store.progress[key] = p;
        return true;
    }
    // The other lines add to the character line before them.
    const auto it = store.progress.find(key);
    if (it == store.progress.end())
        return false;
    CharacterProgress &p = it->second;
    if (f[0] == "inventory")
        return ReadSlots(f, 3, p.play.inventory);
    if (f[0] == "worn")
        return ReadSlots(f, 3, p.items.worn);
    if (f[0] == "bank")
        return ReadSlots(f, 3, p.bank);
    // The spells are 40 numbers, which makes 43 fields. They are read into a local array first, so
    // a bad number leaves the kept ones alone.
    if (f[0] == "spells" && f.size() == 3 + p.items.spells.size()) {
        std::array<int, 40> spells{};
        for (size_t i = 0; i < spells.size(); ++i)
            if (!Number(f[3 + i], spells[i]))
                return false;
        p.items.spells = spells;
        return true;
    }
    return false;
}

// ---- Records, scripts, notes and the staff desk ----

std::map<int, WorldRecord> &KindRecords(World &w, const WorldRecordKind &k)
{
    // Called for its effect alone. The map returned is the world's own, and TakeRecordsLine writes
    // into it.
    FindWorldRecord(w, k.name, k.first); // the kind's first records, when nothing was kept yet
    return w.Shared<WorldRecords>().byKind[k.name];
}

// The user groups saved from the editor (the desk notes every save as "209|level|...").
void NoteSavedGroups(World &w, WorldStore &store)
{
    for (const std::string &line : w.Shared<WorldDesk>().saved) {
        int level = 0;
        // For "209|9|..." the second bar is at 5, and one character from 4 gives "9". The prefix
        // is tested before the cut, because substr(4) would throw on a line shorter than that.
        const size_t cut = line.find('|', 4);
        if (line.rfind("209|", 0) == 0 && Number(line.substr(4, cut - 4), level))
            store.savedGroups.insert(level);
    }
}

std::string RecordsText(World &w, WorldStore &store)
{
    std::string text;
    for (const WorldRecordKind &k : WorldRecordKinds())
        for (const auto &[n, r] : KindRecords(w, k)) {
            std::vector<std::string> f = {"record", k.name, S(n)};
            f.insert(f.end(), r.begin(), r.end());
            text += WorldFileLine(f);
        }
    const WorldScripts &scripts = w.Shared<WorldScripts>();
    text += WorldFileLine({"script", "main", scripts.main});
    text += WorldFileLine({"script", "settings", scripts.settings});
    for (const auto &[id, n] : WorldNoteBoard(w).notes)
        text += WorldFileLine({"note", S(id), n.title, n.text, n.author, S(n.importance)});
    // Has to run before the loop, so a group saved since the last write is included. A group that
    // was never saved is not written.
    NoteSavedGroups(w, store);
    for (int level : store.savedGroups) {
        std::vector<std::string> f = DeskGroupFields(w, level);
        f.insert(f.begin(), "group");
        text += WorldFileLine(f);
    }
    const WorldDesk &desk = w.Shared<WorldDesk>();
    for (size_t r = 0; r < desk.ranks.size(); ++r) {
        std::vector<std::string> f = {"rank", S(long(r))};
        f.insert(f.end(), desk.ranks[r].begin(), desk.ranks[r].end());
        text += WorldFileLine(f);
    }
    // The number written is the entry's place in the list, counted from 1. Empty places are
    // skipped without closing the gap: with 1 and 3 filled, the lines say 1 and 3.
    for (const auto &[name, list] : {std::pair{"ban", &desk.bans}, {"mute", &desk.mutes}})
        for (size_t i = 0; i < list->size(); ++i)
            if (!(*list)[i][0].empty()) {
                std::vector<std::string> f = {name, S(long(i + 1))};
                f.insert(f.end(), (*list)[i].begin(), (*list)[i].end());
                text += WorldFileLine(f);
            }
    return text;
}

bool TakeGroup(World &w, WorldStore &store, const std::vector<std::string> &f)
{
    int level = 0;
    // Three leading fields and 54 bytes make 57. Only the staff level and the top level have a
    // group that can be filled here.
    if (f.size() != 3 + size_t(kGroupBytes) || !Number(f[1], level) || (level != kStaffLevel && level != kTopLevel))
        return false;
    const std::vector<std::string> bytes(f.begin() + 3, f.end());
    if (level == kTopLevel) {
        WorldDesk &desk = w.Shared<WorldDesk>();
        // The top level keeps its bytes as they came, in one list with the name first, so byte b
        // stands at b + 1.
        desk.admins = {f[2]};
        desk.admins.insert(desk.admins.end(), bytes.begin(), bytes.end());
    } else {
        WorldStaff &staff = w.Shared<WorldStaff>();
        staff.name = f[2];
        // The staff group is kept as a set of right numbers instead, so the old ones go first. Any
        // byte other than "0" gives the right; byte 45 gives 44, the ban list, and byte 39 gives
        // none.
        staff.rights.clear();
        for (int b = 0; b < kGroupBytes; ++b)
            if (b != kNameColorByte && bytes[size_t(b)] != "0")
                staff.rights.insert(b < kNameColorByte ? b : b - 1);
    }
    // Remembered, so that the next write includes the group even if nobody saves it again in the
    // editor.
    store.savedGroups.insert(level);
    return true;
}

bool TakeRecordsLine(World &w, WorldStore &store, const std::vector<std::string> &f)
{
    int n = 0;
    if (f[0] == "record" && f.size() >= 3 && Number(f[2], n)) {
        const WorldRecordKind *k = FindWorldRecordKind(f[1].c_str());
        // The number has to lie in the kind's own range and the field count has to match exactly,
        // so a record of another shape never gets in.
        if (!k || n < k->first || n > k->last(w) || f.size() != 3 + k->fields)
            return false;
        const WorldRecord r(f.begin() + 3, f.end());
        KindRecords(w, *k)[n] = r;
        // Some kinds have a hook that runs when a record is saved. It is called after the record
        // is stored, as the kind may look it up again.
        if (k->saved)
            k->saved(w, n, r);
        return true;
    }
    if (f[0] == "script" && f.size() == 3 && (f[1] == "main" || f[1] == "settings")) {
        WorldScripts &scripts = w.Shared<WorldScripts>();
        (f[1] == "main" ? scripts.main : scripts.settings) = f[2];
        return true;
    }
    // Notes are numbered from 1 to kMaxNotes and importance runs from 0 to 2. The note is stored
    // only after both are checked.
    if (f[0] == "note" && f.size() == 6 && Number(f[1], n) && n >= 1 && n <= kMaxNotes) {
        WorldNote note{f[2], f[3], f[4], 0};
        if (!Number(f[5], note.importance) || note.importance < 0 || note.importance > 2)
            return false;
        WorldNoteBoard(w).notes[n] = note;
        return true;
    }
    if (f[0] == "group")
        return TakeGroup(w, store, f);
    WorldDesk &desk = w.Shared<WorldDesk>();
    // A rank is its name and 8 bytes, which with the word and the number makes 11 fields.
    if (f[0] == "rank" && f.size() == 11 && Number(f[1], n) && n >= 0 && n < int(desk.ranks.size())) {
        desk.ranks[size_t(n)].assign(f.begin() + 2, f.end());
        return true;
    }
    // Entries fill places the lists already have and never lengthen them, so the lists must have
    // their size before the file is read. Entry 1 goes to index 0.
    for (auto [name, list] : {std::pair{"ban", &desk.bans}, {"mute", &desk.mutes}})
        if (f[0] == name && f.size() == 2 + std::tuple_size_v<DeskEntry> && Number(f[1], n) && n >= 1 &&
            n <= int(list->size())) {
            std::copy(f.begin() + 2, f.end(), (*list)[size_t(n - 1)].begin());
            return true;
        }
    return false;
}

// ---- The map ----

std::string MapText(World &w, const WorldState &map)
{
    // A map that was never saved gives no lines, and the file then holds only its version and end
    // lines.
    if (map.savedMap.empty())
        return {};
    std::vector<std::string> f = {"map", S(map.revision)};
    f.insert(f.end(), map.savedMap.begin(), map.savedMap.end());
    const WorldMapEdits &edits = w.Shared<WorldMapEdits>();
    return WorldFileLine(f) + WorldFileLine({"edited", edits.editor, edits.date});
}

bool TakeMapLine(World &w, WorldState &map, const std::vector<std::string> &f)
{
    int revision = 0;
    // The map number is the first of the saved fields, not an extra one. That is why it is checked
    // at field 2 and the copy below starts there as well.
    if (f[0] == "map" && f.size() == 2 + WorldMapFields().size() && Number(f[1], revision) &&
        f[2] == S(kWorldMapNum)) {
        map.savedMap.assign(f.begin() + 2, f.end());
        map.revision = revision;
        return true;
    }
    if (f[0] == "edited" && f.size() == 3) {
        w.Shared<WorldMapEdits>() = {f[1], f[2]};
        return true;
    }
    return false;
}

// ---- The files ----

struct StoreFile {
    // The name is the file's name in the folder. The layout is the word in its version line, which
    // must match when it is read.
    const char *name, *layout;
    // Gives all the file's lines between the version line and the end line. SaveWorldStore
    // compares this text with the last one written, so the same state should give the same text.
    std::string (*text)(World &, WorldState &);
    // Takes one line already split and unescaped. False means the line is left out and counted.
    bool (*take)(World &, WorldState &, const std::vector<std::string> &);
    void (*clear)(World &, WorldState &); // what a file that is there replaces
};

// Loading and saving both walk this table, so a further file needs a row here and no other code in
// those two loops.
const StoreFile kFiles[] = {
    {kRecordsFile, "records", [](World &w, WorldState &) { return RecordsText(w, w.Shared<WorldStore>()); },
     [](World &w, WorldState &, const std::vector<std::string> &f) {
         return TakeRecordsLine(w, w.Shared<WorldStore>(), f);
     },
     [](World &w, WorldState &) {
         // Notes taken down and entries lifted stay so.
         WorldNoteBoard(w).notes.clear();
         // The entries are blanked, not removed: TakeRecordsLine accepts only numbers within the
         // lists' present size.
         WorldDesk &desk = w.Shared<WorldDesk>();
         std::fill(desk.bans.begin(), desk.bans.end(), DeskEntry{});
         std::fill(desk.mutes.begin(), desk.mutes.end(), DeskEntry{});
     }},
    {kMapFile, "map", [](World &w, WorldState &map) { return MapText(w, map); }, TakeMapLine,
     [](World &, WorldState &) {}},
    {kProgressFile, "progress", [](World &w, WorldState &) { return ProgressText(w.Shared<WorldStore>()); },
     [](World &w, WorldState &, const std::vector<std::string> &f) {
         return TakeProgressLine(w, w.Shared<WorldStore>(), f);
     },
     [](World &w, WorldState &) { w.Shared<WorldStore>().progress.clear(); }},
};

} // namespace

// Callers pass the plain text, since the escaping happens here. Text escaped beforehand would come
// back with its escapes showing.
std::string WorldFileLine(const std::vector<std::string> &fields)
{
    std::string line;
    for (size_t i = 0; i < fields.size(); ++i)
        line += (i ? "\t" : "") + Escape(fields[i]);
    return line + '\n';
}

// Hands each usable line to take and counts the rest, so one damaged line does not cost the
// others. A missing file is no error: the result then says only that it does not exist.
WorldFileRead ReadWorldFile(const std::string &path, const std::string &layout, int version, bool strict,
                            const std::function<bool(const std::vector<std::string> &)> &take)
{
    WorldFileRead read;
    QFile in(QString::fromStdString(path));
    if (!in.exists())
        return read;
    read.exists = true;
    // Kept apart from a missing file, so that KeepWorldIn can stop instead of writing a new file
    // over one it could not read.
    if (!in.open(QIODevice::ReadOnly)) {
        read.unreadable = true;
        return read;
    }
    const std::string all = in.readAll().toStdString();
    // Closed before the copying below, because some platforms will not rename a file that is open.
    in.close();
    const auto drop = [&read](int line, const std::string &why) {
        if (read.dropped++ == 0)
            read.firstDrop = (line ? "line " + S(line) + ": " : std::string()) + why;
    };
    bool versioned = false, ended = false;
    std::vector<std::string> fields;
    int lineNumber = 0;
    for (size_t at = 0; at < all.size();) {
        size_t end = all.find('\n', at);
        // Without a newline the last line may be half written, so it is not handed to take even if
        // it looks complete. The word "end" is accepted either way.
        const bool whole = end != std::string::npos;
        if (!whole)
            end = all.size();
        std::string line = all.substr(at, end - at);
        at = end + 1;
        ++lineNumber;
        // Allows for files edited with Windows line ends. A carriage return that belongs to a
        // field is written as an escape, so none is lost here.
        if (!line.empty() && line.back() == '\r')
            line.pop_back();
        if (lineNumber == 1 && line.rfind("ovworld\t", 0) == 0) {
            versioned = true;
            // The 8 skipped in the message is the length of "ovworld" and its tab, so only the
            // layout and version found are shown.
            if (line != "ovworld\t" + layout + "\t" + S(version))
                drop(1, "a layout this world does not know (" + line.substr(8) + "); its lines are read as far as they fit");
            continue;
        }
        if (line.empty() || line[0] == '#')
            continue;
        if (line == "end") {
            ended = true;
            continue;
        }
        if (!whole)
            drop(lineNumber, "cut short");
        else if (!Split(line, fields) || !take(fields))
            drop(lineNumber, "not a line of the world's " + layout);
    }
    // A strict read demands both the version line and the end line. Otherwise the end line is
    // asked for only when a version line was there, so a plain list without either is read without
    // complaint.
    if (strict && !versioned)
        drop(0, "no version line");
    else if ((strict || versioned) && !ended)
        drop(0, "it ends before its end line (cut short)");
    if (read.dropped) {
        read.bad = path + ".bad";
        const QString from = QString::fromStdString(path), to = QString::fromStdString(read.bad);
        // QFile::copy does not overwrite, so an older copy has to go first. Only the latest
        // damaged file is kept.
        QFile::remove(to);
        // The file is rewritten from what was read: when no copy can be made,
        // the damaged file itself is moved aside; when that fails too, say so.
        if (!QFile::copy(from, to) && !QFile::rename(from, to))
            read.bad.clear();
    }
    return read;
}

bool WriteWorldFile(const std::string &path, const std::string &layout, int version, const std::string &lines)
{
    // The end line is what lets a later read notice a file cut off between two lines. The lines
    // passed in must each end with their own newline.
    const std::string text = "ovworld\t" + layout + "\t" + S(version) + "\n" + lines + "end\n";
    // A new file that replaces the old one whole, so a crash mid-write loses nothing.
    QSaveFile out(QString::fromStdString(path));
    if (!out.open(QIODevice::WriteOnly))
        return false;
    out.write(text.data(), qint64(text.size()));
    // The write above needs no check of its own, because commit fails if any write before it
    // failed, and the old file then stays.
    return out.commit();
}

std::string WorldDropNote(const std::string &path, const WorldFileRead &read)
{
    return path + ": left out " + S(read.dropped) + (read.dropped == 1 ? " line" : " lines") +
           " it could not use (" + read.firstDrop + "); " +
           (read.bad.empty() ? std::string("the file as it was could not be kept aside")
                             : "the file as it was is kept as " + read.bad);
}

void AttachWorldStore(World &w, WorldState &map)
{
    // Gives the progress back on entering; the two hooks below take it again. They hold the map by
    // reference, so it must live as long as the world.
    w.OnEnterGame(GiveBack);
    w.OnLeaveGame([&map](World &world, WorldSession &) { SaveWorldStore(world, map); });
    w.AfterPacket([&map](World &world) { SaveWorldStore(world, map); });
}

bool KeepWorldIn(World &w, WorldState &map, const std::string &folder, std::vector<std::string> &notes,
                 std::string &error)
{
    WorldStore &store = w.Shared<WorldStore>();
    store.folder = folder;
    // Forgets what was written before, so no file in the new folder is skipped as unchanged.
    store.written.clear();
    store.changed = true; // each file is written anew from what was read
    for (const StoreFile &file : kFiles) {
        const std::string path = Path(store, file.name);
        // Only a file that is there clears what it replaces. In a new folder the world keeps its
        // starting contents, and these are written out below.
        if (QFile::exists(QString::fromStdString(path)))
            file.clear(w, map);
        const WorldFileRead read = ReadWorldFile(path, file.layout, kVersion, true,
                                                 [&](const std::vector<std::string> &f) { return file.take(w, map, f); });
        // Returns before the save below, so the unreadable file and the others stay as they are on
        // the disk.
        if (read.unreadable) {
            error = "cannot read " + path;
            return false;
        }
        if (read.dropped)
            notes.push_back(WorldDropNote(path, read));
    }
    // Writes at once, which also shows right away whether the folder can be written to.
    SaveWorldStore(w, map);
    if (store.failed) {
        error = "cannot write in " + folder;
        return false;
    }
    return true;
}

void SaveWorldStore(World &w, WorldState &map)
{
    WorldStore &store = w.Shared<WorldStore>();
    // Comes before the test below because it is what notices the players' changes. It runs even
    // without a folder, so the characters' levels and statistics still reach the accounts.
    TakeProgress(w, store);
    if (store.folder.empty() || !store.changed)
        return;
    bool allWritten = true;
    for (const StoreFile &file : kFiles) {
        const std::string text = file.text(w, map);
        const auto before = store.written.find(file.name);
        // One change rebuilds the text of all the files, but only those whose text differs are
        // written.
        if (before != store.written.end() && before->second == text)
            continue;
        if (WriteWorldFile(Path(store, file.name), file.layout, kVersion, text)) {
            // Remembered only after a successful write, so a file that failed still differs the
            // next time.
            store.written[file.name] = text;
        } else {
            allWritten = false;
            // Logged once, as the same failure could otherwise be repeated after every packet.
            if (!store.failed) {
                store.failed = true;
                w.Log("cannot write " + Path(store, file.name) + "; what changes now is not kept");
            }
        }
    }
    // A file that could not be written is tried again after the next packet.
    store.changed = !allWritten;
}

// For changes that TakeProgress does not see, such as those to records or the map. Nothing is
// written here; the next SaveWorldStore does that.
void MarkWorldStoreChanged(World &w)
{
    w.Shared<WorldStore>().changed = true;
}

} // namespace ovpeer
