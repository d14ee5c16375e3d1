// The local world's memory across a restart: a character's progress, a
// painted map and a saved record of each kind come back as they were; what
// the editors saved is what a player then meets; two staff members saving
// the same record both see the last save; damaged files give what they can
// and are kept aside.
#include "support/peer_client.h"
#include "testpeer/peer.h"
#include "testpeer/world.h"
#include "testpeer/world_chat.h"
#include "testpeer/world_economy.h"
#include "testpeer/world_editors.h"
#include "testpeer/world_items.h"
#include "testpeer/world_local.h"
#include "testpeer/world_map.h"
#include "testpeer/world_notes.h"
#include "testpeer/world_play.h"
#include "testpeer/world_script.h"
#include "testpeer/world_staff.h"
#include "testpeer/world_staff_desk.h"
#include "testpeer/world_store.h"
#include "testpeer/world_talk.h"

#include <gtest/gtest.h>

#include <QDeadlineTimer>
#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <algorithm>
#include <functional>
#include <map>
#include <optional>
#include <tuple>
#include <memory>
#include <string>
#include <vector>

namespace {

using ovpeer::World;
using ovpeer::WorldRecord;
using ovtest::Client;
using Strings = std::vector<std::string>;

// The byte is kept as it is, so codes above 127, such as 209 or 0xEE, give a one-character string
// even where char is signed. Packets are sent and compared by this string.
std::string Code(int c)
{
    return std::string(1, static_cast<char>(c));
}

// An empty file gives an empty string and one that cannot be opened gives "(missing)", so a failed
// comparison tells the two apart. The file is opened without text mode, so line ends come back
// byte for byte.
std::string ReadFile(const QString &path)
{
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll().toStdString() : std::string("(missing)");
}

// Truncation matters where the new text is shorter than the old, or the old tail would stay. The
// file is closed on return, so a world started next reads all of it. A failed assertion here
// leaves this function but not the test that called it.
void WriteFile(const QString &path, const std::string &text)
{
    QFile f(path);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
    f.write(text.data(), qint64(text.size()));
}

// The whole local world as testpeer serves it, keeping its files in a folder.
struct LocalWorld {
    // The accounts are loaded first, then the world's parts are attached and their kept state is
    // read. The peer listens last, so no client gets in before the files are loaded. The checks
    // are EXPECT because gtest's fatal assertions cannot be used in a constructor.
    explicit LocalWorld(const QTemporaryDir &dir)
    {
        std::string error, dropped;
        EXPECT_TRUE(world.KeepIn(dir.filePath("world_accounts.txt").toStdString(), error, &dropped)) << error;
        // What the accounts file had to leave out joins the notes about the other files, so one
        // look at notes covers them all.
        if (!dropped.empty())
            notes.push_back(dropped);
        ovpeer::AttachLocalWorld(world);
        EXPECT_TRUE(ovpeer::KeepWorldIn(world, Map(), dir.path().toStdString(), notes, error)) << error;
        EXPECT_TRUE(peer.Listen());
        world.Attach(peer);
    }
    ovpeer::WorldState &Map() { return world.Shared<ovpeer::WorldState>(); }
    // The session is dereferenced unchecked, so the client must still be connected.
    ovpeer::WorldSession &Of(const Client &c) { return *world.SessionOf(c.number); }

    // Members are destroyed in reverse order, so the world goes before the peer it was attached
    // to. Clients are declared after this struct in the tests and go before both.
    ovpeer::Peer peer;
    World world;
    Strings notes;
};

// A record of the kind with every field set: texts named after the kind, numbers counting up.
WorldRecord Made(const ovpeer::WorldRecordKind &k)
{
    WorldRecord r;
    // The blank holds one character for each field and ends at a zero. For the kind "sign", a 't'
    // at index 1 gives "sign text 1", while any other character at index 2 gives "3". Values
    // differ from field to field, so two that changed places would show.
    for (size_t i = 0; k.blank[i]; ++i)
        r.push_back(k.blank[i] == 't' ? std::string(k.name) + " text " + std::to_string(i) : std::to_string(i + 1));
    // The first field is the record's name. It replaces what the loop put there, so a kind needs
    // at least one field.
    r[0] = std::string("Kept ") + k.name;
    return r;
}

// The staff desk's and the board's saves, and where each is found after the restart.
struct DeskSave {
    const char *what;
    int code;
    Strings fields;
    // The result has the same shape as the fields sent, number in front, so the two can be
    // compared directly.
    std::function<Strings(World &)> found; // the fields as the restarted world has them
};

// Called once with the first world, for the packets to send, and again with the restarted one, for
// what to expect. Only the user group is built from w; the other fields are fixed.
std::vector<DeskSave> DeskSaves(World &w)
{
    Strings group = ovpeer::StaffGroupFields(w);
    group[1] = "Keepers";
    // The rights begin at index 2, after the name at index 1, so the 0 is the place of the right
    // within them.
    group[2 + 0] = "1"; // Kick, granted by the save
    // The leading 5 is used as the index itself and is read back from ranks[5]. The bans and mutes
    // below count from one instead.
    Strings rank = {"5", "Banner", "1", "1", "0", "1", "0", "9", "1", "1"};
    Strings ban = {"2", "Mallory", "mallory", "10.0.0.9", "OV-m", "broke the fence", "12/3/2026", "10:00:00", "Wanderer",
                   "1/1/2030"};
    Strings mute = {"2", "Loud", "loud", "10.0.0.8", "OV-l", "shouting", "12/3/2026", "10:05:00", "Wanderer"};
    // One reader serves both lists, since bans and mutes share the entry type. isBan is captured
    // by value because the returned function outlives this call.
    const auto entry = [](bool isBan) {
        return [isBan](World &r) {
            // Number 2 in the packet is index 1 in the list.
            const ovpeer::DeskEntry &e = (isBan ? r.Shared<ovpeer::WorldDesk>().bans : r.Shared<ovpeer::WorldDesk>().mutes)[1];
            Strings f = {"2"};
            // The number is not part of the entry and goes back in front. A ban then has 9 more
            // fields, 10 in all as sent; a mute has 8 more, 9 in all, without the end date.
            f.insert(f.end(), e.begin(), e.begin() + (isBan ? 9 : 8));
            return f;
        };
    };
    // The scripts and the note hold line breaks, tabs, quotes or backslashes on purpose: the files
    // are made of lines with tabs between fields, so such characters must survive being written
    // and read.
    return {
        {"user group", 209, group, [](World &r) { return ovpeer::DeskGroupFields(r, ovpeer::kStaffLevel); }},
        {"guild rank", 210, rank,
         [](World &r) {
             Strings f = {"5"};
             const auto &kept = r.Shared<ovpeer::WorldDesk>().ranks[5];
             f.insert(f.end(), kept.begin(), kept.end());
             return f;
         }},
        {"ban", 113, ban, entry(true)},
        {"mute", 92, mute, entry(false)},
        {"main script", 45, {"' kept\r\nSub JoinGame(index)\r\n\tCall Hello(index)\r\nEnd Sub\r\n"},
         [](World &r) { return Strings{r.Shared<ovpeer::WorldScripts>().main}; }},
        {"settings script", 0xEE, {"Const StartMap = 1\r\nConst Path = \"C:\\\\ov\"\r\n"},
         [](World &r) { return Strings{r.Shared<ovpeer::WorldScripts>().settings}; }},
        {"note", 222, {"0", "Market day", "Stalls by the well\tat noon.", "2"},
         [](World &r) {
             // The note is found by its title, and the "0" it was sent with is put back in front.
             // The id the board keeps it under is not compared.
             for (const auto &[id, n] : ovpeer::WorldNoteBoard(r).notes)
                 if (n.title == "Market day")
                     return Strings{"0", n.title, n.text, std::to_string(n.importance)};
             // A missing note becomes a mismatch with a readable text instead of a crash.
             return Strings{"(no such note)"};
         }},
    };
}

TEST(WorldStore, ARestartFindsProgressThePaintedMapAndEverySavedRecord)
{
    // The folder is declared outside the inner block and so outlives the first world. The end of
    // that block is the shutdown, and the second world starts from the files alone.
    QTemporaryDir dir;
    std::map<std::string, WorldRecord> saved;
    std::vector<std::string> paintedMap;
    ovpeer::PlayState play;
    {
        LocalWorld first(dir);
        EXPECT_TRUE(first.notes.empty());
        Client c(first.peer);
        c.Enter("demo", "demo");
        ASSERT_TRUE(first.Of(c).inGame);

        // Every kind of record, saved from its editor.
        for (const ovpeer::WorldRecordKind &k : ovpeer::WorldRecordKinds()) {
            // The second number of the kind is used, not the first, so a record put back at the
            // start of its list would be noticed. Classes begin at 0, which makes this classes[1]
            // further down.
            const int n = k.first + 1;
            saved[k.name] = Made(k);
            Strings f = {std::to_string(n)};
            f.insert(f.end(), saved[k.name].begin(), saved[k.name].end());
            c.Send(Code(k.save), f);
        }
        // None of these saves is waited for one by one. The request with code 17 at the end of the
        // block is sent after them on the same connection, and its answer stands for them all.
        for (const DeskSave &d : DeskSaves(first.world))
            c.Send(Code(d.code), d.fields);

        // The map painted in the map editor.
        paintedMap = ovpeer::WorldMapFields();
        // One text and one field far into the map are changed, so the upload differs from the
        // built-in map in both places.
        paintedMap[1] = "Painted Hollow";
        paintedMap[1000] = "31";
        c.Send(Code(30), paintedMap);

        // The character's play: experience, statistics, inventory, worn items, spells, bank.
        ovpeer::WorldSession &me = first.Of(c);
        // The progress is set straight in the session, not earned through packets. No packet has
        // announced these changes, so a later request is needed before they reach the files.
        ovpeer::PlayState &p = me.State<ovpeer::PlayState>();
        p.level = 4;
        p.exp = 450;
        p.nextLevel = 800;
        p.points = 2;
        p.str = 11;
        // An item is its number, its value and its durability, in that order. Slot 9 thus holds
        // 321 of item 1, the gold.
        p.inventory[4] = {ovpeer::kAmulet, 1, 0};
        p.inventory[9] = {1, 321, 0};
        me.State<ovpeer::ItemsState>().worn[0] = {ovpeer::kIronHelmet, 1, 9};
        me.State<ovpeer::ItemsState>().spells[2] = 3;
        me.State<ovpeer::EconomyState>().bankSlots[3] = {1, 250, 0};
        // A copy, since p refers to the session and is gone once the first world ends.
        play = p;
        c.Send(Code(17)); // any request: the world keeps what changed once it has answered
        ASSERT_TRUE(c.Take(Code(17)));
        ASSERT_FALSE(first.Map().savedMap.empty()) << "the map upload was taken";
        // The expected map is now the world's own copy, not the fields sent, so the check after
        // the restart compares two maps in the same form.
        paintedMap = first.Map().savedMap;
    }

    LocalWorld again(dir);
    // The message after << is evaluated only when the check fails, so front() is not called on an
    // empty list.
    EXPECT_TRUE(again.notes.empty()) << again.notes.front();
    for (const ovpeer::WorldRecordKind &k : ovpeer::WorldRecordKinds()) {
        const WorldRecord *r = ovpeer::FindWorldRecord(again.world, k.name, k.first + 1);
        ASSERT_NE(r, nullptr) << k.name;
        EXPECT_EQ(*r, saved[k.name]) << k.name;
    }
    EXPECT_EQ(again.world.classes[1].name, "Kept class") << "a saved class is the class new characters take";
    for (const DeskSave &d : DeskSaves(again.world))
        EXPECT_EQ(d.found(again.world), d.fields) << d.what;
    EXPECT_EQ(again.Map().savedMap, paintedMap);
    // One upload raises the revision by one, and loading the map again must neither reset it nor
    // raise it further.
    EXPECT_EQ(again.Map().revision, ovpeer::kWorldMapRevision + 1);

    Client c(again.peer);
    // The login goes step by step here, so that the character list can be checked before the
    // character enters.
    c.Login("demo", "demo");
    const auto list = c.Take(ovpeer::code::AllChars);
    ASSERT_TRUE(list);
    EXPECT_EQ(list->fields[2], "4") << "the level on the character list";
    c.Send(ovpeer::code::UseChar, {"1"});
    // This looks through the received packets without removing them, because the inventory packets
    // among them are needed below.
    const auto entered = [&c] {
        return std::any_of(c.got.begin(), c.got.end(), [](const auto &p) { return p.code == ovpeer::code::EnterGame; });
    };
    QDeadlineTimer deadline(10000);
    while (!entered() && !deadline.hasExpired())
        again.peer.Wait(5);
    ASSERT_TRUE(entered());
    // The client is told the kept inventory last, after the fresh start of the other parts.
    std::optional<ovpeer::Packet> inv;
    // Each match overwrites the one before, which leaves the last inventory sent.
    for (const ovpeer::Packet &got : c.got)
        if (got.code == Code(ovpeer::playcode::PlayerInv))
            inv = got;
    ASSERT_TRUE(inv);
    ASSERT_EQ(inv->fields.size(), 300u);
    // Each slot takes three fields, so 300 fields are 100 slots. Slot 4 begins at field 12 with
    // its item number, and the value of slot 9 is field 28.
    EXPECT_EQ(inv->fields[3 * 4], std::to_string(ovpeer::kAmulet));
    EXPECT_EQ(inv->fields[3 * 9 + 1], "321");

    ovpeer::WorldSession &me = again.Of(c);
    const ovpeer::PlayState &p = me.State<ovpeer::PlayState>();
    EXPECT_EQ(p.level, 4);
    EXPECT_EQ(p.exp, 450);
    EXPECT_EQ(p.points, 2);
    EXPECT_EQ(p.str, 11);
    // The slots left alone are compared too, so an item that came back in a wrong slot is caught
    // as well. The message counts slots from one.
    for (size_t i = 0; i < p.inventory.size(); ++i)
        EXPECT_EQ(std::tie(p.inventory[i].num, p.inventory[i].value, p.inventory[i].dur),
                  std::tie(play.inventory[i].num, play.inventory[i].value, play.inventory[i].dur))
            << "inventory slot " << i + 1;
    EXPECT_EQ(me.State<ovpeer::ItemsState>().worn[0].dur, 9);
    EXPECT_EQ(me.State<ovpeer::ItemsState>().spells[2], 3);
    EXPECT_EQ(me.State<ovpeer::EconomyState>().bankSlots[3].value, 250);
}

// What the editors saved is what a player meets after a restart.
TEST(WorldStore, ThePlayerMeetsTheSavedSignDialogueBookAndShop)
{
    QTemporaryDir dir;
    const Strings sign = {"Hollow Road", "North: the new well", "West: the inn", "South: the pond"};
    // The empty answers are part of the record: they must keep their places, or the later texts
    // would move up to the wrong choice.
    const Strings dialogue = {"Villager", "Fine day for it.", "Accept Quest", "Any news?", "", "", "Bye.",
                              "Take it, then.", "The inn is open.", "", "", "Farewell."};
    {
        LocalWorld first(dir);
        Client c(first.peer);
        c.Enter("demo", "demo");
        // The fields are taken by value, so putting the number in front leaves sign and dialogue
        // unchanged for the comparisons after the restart.
        const auto save = [&c](int code, int n, Strings fields) {
            fields.insert(fields.begin(), std::to_string(n));
            c.Send(Code(code), fields);
        };
        save(ovpeer::editcode::SaveSign, ovpeer::kTalkSign, sign);
        save(ovpeer::editcode::SaveScript, ovpeer::kTalkConvo, dialogue);
        save(ovpeer::editcode::SaveBook, ovpeer::kTalkBook,
             {"Hollow Tale", "The Tale", "Left page.", "Right page.", "0", "0"});
        // The shop starts as a copy of the existing record with a new name, so its other fields
        // keep the values the world already had.
        WorldRecord shop = *ovpeer::FindWorldRecord(first.world, "shop", ovpeer::kGoodsShop);
        shop[0] = "Hild's Bazaar";
        save(ovpeer::contentcode::SaveShop, ovpeer::kGoodsShop, shop);
        // The shop is saved last, so its update shows that the saves before it were handled too,
        // and the world may end.
        ASSERT_TRUE(c.Take(Code(ovpeer::contentcode::UpdateShop), {"1", "Hild's Bazaar"}));
    }
    LocalWorld again(dir);
    Client c(again.peer);
    c.Enter("demo", "demo");
    ovpeer::WorldSession &me = again.Of(c);

    // The player is put one tile below the sign, without walking there.
    me.x = ovpeer::kSignX;
    me.y = ovpeer::kSignY + 1;
    c.Send(Code(ovpeer::talkcode::ReadSign));
    const auto shown = c.Take(Code(ovpeer::talkcode::ShowSign));
    ASSERT_TRUE(shown);
    EXPECT_EQ(shown->fields, sign);

    // A reference into the live map: a copy would leave the real villager walking.
    ovpeer::WorldActor &villager = again.Map().npcs.front();
    ASSERT_EQ(villager.num, ovpeer::kTalkNpc);
    villager.still = true; // he stays where he is clicked
    c.Send(Code(ovpeer::talkcode::SearchTile), {std::to_string(villager.x), std::to_string(villager.y), "0"});
    const auto convo = c.Take(Code(ovpeer::talkcode::Scripting));
    ASSERT_TRUE(convo);
    ASSERT_EQ(convo->fields.size(), 14u);
    // The packet wraps the 12 saved fields in one more at each end, which makes 14. Both are left
    // out of the comparison.
    EXPECT_EQ(Strings(convo->fields.begin() + 1, convo->fields.end() - 1), dialogue);

    // The same request as for the villager; what lies on the tile decides whether a dialogue or a
    // book comes back.
    c.Send(Code(ovpeer::talkcode::SearchTile), {std::to_string(ovpeer::kTableX), std::to_string(ovpeer::kTableY), "0"});
    const auto book = c.Take(Code(ovpeer::talkcode::Book));
    ASSERT_TRUE(book);
    EXPECT_EQ(book->fields, (Strings{"Hollow Tale", "The Tale", "Left page.", "Right page.", "0", "1", "0"}));

    me.x = ovpeer::kShopkeeper.x;
    me.y = ovpeer::kShopkeeper.y + 1;
    // Direction 0 looks toward smaller y, and the player stands at the shopkeeper's y + 1.
    me.dir = 0; // facing Hild
    c.Send(Code(ovpeer::econcode::TradeRequest));
    const auto opened = c.Take(Code(ovpeer::econcode::OpenShop));
    ASSERT_TRUE(opened);
    ASSERT_EQ(opened->fields.size(), 276u);
    EXPECT_EQ(opened->fields[272], "Hild's Bazaar");
}

// Two staff members save the same record: the last save is kept, both are
// told of it, and it is what comes back after a restart.
TEST(WorldStore, TheLastOfTwoSavesWinsAndBothSeeIt)
{
    struct Case {
        const char *what;
        int save, update;
        Strings first, last;
        std::function<Strings(World &)> kept;
    };
    // The two cases take different ways into the world: a sign is an editor record found by its
    // number, a ban is a desk entry where number 4 is index 3. The ban's empty fields must come
    // back empty and not drop out.
    const std::vector<Case> cases = {
        {"sign", ovpeer::editcode::SaveSign, ovpeer::editcode::UpdateSign, {"3", "First", "a", "b", "c"},
         {"3", "Second", "d", "e", "f"},
         [](World &w) {
             Strings f = *ovpeer::FindWorldRecord(w, "sign", 3);
             f.insert(f.begin(), "3");
             return f;
         }},
        {"ban", 113, 114, {"4", "Early", "e", "", "", "first reason", "", "", "Wanderer", ""},
         {"4", "Late", "l", "", "", "second reason", "", "", "Warden", ""},
         [](World &w) {
             const ovpeer::DeskEntry &e = w.Shared<ovpeer::WorldDesk>().bans[3];
             Strings f = {"4"};
             f.insert(f.end(), e.begin(), e.end());
             return f;
         }},
    };
    for (const Case &k : cases) {
        SCOPED_TRACE(k.what);
        // A new folder for each case, so nothing saved by the one before is loaded.
        QTemporaryDir dir;
        {
            LocalWorld w(dir);
            Client staff(w.peer), admin(w.peer);
            staff.Enter("demo", "demo");
            admin.Enter("admin", "admin");
            staff.Send(Code(k.save), k.first);
            // Both must have the first save before the second is sent. The saves come over two
            // connections, and without this wait either could arrive first and be the last one.
            for (Client *c : {&staff, &admin})
                ASSERT_TRUE(c->Take(Code(k.update), {k.first[0], k.first[1]}));
            admin.Send(Code(k.save), k.last);
            for (Client *c : {&staff, &admin})
                ASSERT_TRUE(c->Take(Code(k.update), {k.last[0], k.last[1]}));
            // Checked before the restart as well, so a failure tells whether the save or the
            // loading went wrong.
            EXPECT_EQ(k.kept(w.world), k.last);
        }
        LocalWorld again(dir);
        EXPECT_EQ(k.kept(again.world), k.last);
    }
}

// What a packet changes is in the files as soon as the world has answered
// it, before anyone leaves: a spell moved (the player's progress), a note
// pinned (a record the board keeps); a question changes nothing kept.
TEST(WorldStore, WhatAPacketChangesIsInTheFilesAtOnce)
{
    QTemporaryDir dir;
    LocalWorld w(dir);
    Client player(w.peer);
    player.Enter("demo", "demo");
    const QString records = dir.filePath(ovpeer::kRecordsFile), progress = dir.filePath(ovpeer::kProgressFile);
    // Read after the player has entered, so that whatever entering writes is not taken for the
    // effect of the spell move.
    const std::string progressBefore = ReadFile(progress);

    player.Send(Code(ovpeer::itemcode::MoveSpell), {"1", "1"});
    ASSERT_TRUE(player.Take(Code(ovpeer::itemcode::Spells)));
    // The file is read once, without waiting further, so it must already be written when the
    // answer arrives.
    const std::string progressAfter = ReadFile(progress);
    EXPECT_NE(progressAfter, progressBefore);

    player.Send(Code(222), {"0", "Market day", "Stalls by the well", "2"});
    ASSERT_TRUE(player.Take(Code(ovpeer::chatcode::PlayerMsg)));
    const std::string recordsAfter = ReadFile(records);
    // Title and text stand next to each other on one line with a tab between them.
    EXPECT_NE(recordsAfter.find("Market day\tStalls by the well"), std::string::npos);

    player.Send(Code(ovpeer::itemcode::WhosOnline));
    ASSERT_TRUE(player.Take(Code(ovpeer::itemcode::PMList)));
    // This copy was taken before the note was pinned, so the check also shows that pinning a note
    // leaves the progress file alone.
    EXPECT_EQ(ReadFile(progress), progressAfter);
    EXPECT_EQ(ReadFile(records), recordsAfter);
}

// A damaged file: the world starts with every line it can use, says in one
// line what it left out, keeps the file as it was aside and writes it anew.
TEST(WorldStore, ADamagedFileGivesWhatItCanAndIsKeptAside)
{
    struct Case {
        const char *what;
        const char *file;
        std::function<std::string(const std::string &)> damage;
    };
    // Each piece keeps its line end, so joining the pieces gives the text back: "a\nb\n" becomes
    // "a\n" and "b\n". The first piece is the version line that two of the cases change or remove.
    const auto lines = [](const std::string &text) {
        Strings out;
        for (size_t at = 0; at < text.size();) {
            const size_t end = text.find('\n', at);
            out.push_back(text.substr(at, end - at + 1));
            at = end + 1;
        }
        return out;
    };
    // The nonsense case cuts the last four characters, the closing "end" and its line break, adds
    // two bad lines and puts the end back, so only those two are wrong. The cut of 40 characters
    // loses the end and part of what stands before it.
    const std::vector<Case> cases = {
        {"a line of nonsense", ovpeer::kRecordsFile,
         [](const std::string &t) { return t.substr(0, t.size() - 4) + "record\tsign\t9999\tx\ngarbage\\q\nend\n"; }},
        {"cut short in a line", ovpeer::kRecordsFile, [](const std::string &t) { return t.substr(0, t.size() - 40); }},
        {"an older layout", ovpeer::kRecordsFile,
         [&lines](const std::string &t) {
             Strings l = lines(t);
             l[0] = "ovworld\trecords\t0\n";
             std::string out;
             for (const std::string &s : l)
                 out += s;
             return out;
         }},
        {"no version line", ovpeer::kRecordsFile, [&lines](const std::string &t) { return t.substr(lines(t)[0].size()); }},
        {"a bad inventory line", ovpeer::kProgressFile,
         [&lines](const std::string &t) {
             std::string out;
             for (const std::string &s : lines(t))
                 out += s.rfind("inventory\t", 0) == 0 ? "inventory\tdemo\t1\t1\t2\n" : s;
             return out;
         }},
        {"an empty file", ovpeer::kProgressFile, [](const std::string &) { return std::string(); }},
    };
    for (const Case &k : cases) {
        SCOPED_TRACE(k.what);
        QTemporaryDir dir;
        {
            LocalWorld w(dir);
            Client c(w.peer);
            c.Enter("demo", "demo");
            c.Send(Code(ovpeer::editcode::SaveSign), {"2", "Kept", "x", "y", "z"});
            ASSERT_TRUE(c.Take(Code(ovpeer::editcode::UpdateSign), {"2", "Kept"}));
            // Experience goes to the progress file and the sign to the records file, so whichever
            // one is damaged, there is something known to look for.
            w.Of(c).State<ovpeer::PlayState>().exp = 77;
            c.Send(Code(17));
            ASSERT_TRUE(c.Take(Code(17)));
        }
        const QString path = dir.filePath(k.file);
        const std::string damaged = k.damage(ReadFile(path));
        // The first world has ended by now and cannot write over the damage.
        WriteFile(path, damaged);

        LocalWorld again(dir);
        // Exactly one note, however many lines were bad. The nonsense case has two.
        ASSERT_EQ(again.notes.size(), 1u);
        EXPECT_NE(again.notes[0].find(k.file), std::string::npos) << again.notes[0];
        EXPECT_NE(again.notes[0].find(".bad"), std::string::npos) << again.notes[0];
        EXPECT_EQ(ReadFile(path + ".bad"), damaged) << "the file as it was, kept aside";
        // The sign must survive in all cases: the damage to the records file spares its line, and
        // damage to the progress file does not touch it.
        EXPECT_EQ(*ovpeer::FindWorldRecord(again.world, "sign", 2), (Strings{"Kept", "x", "y", "z"}));
        // The empty file is left out because it has no progress to give back. Making a std::string
        // of the name compares the text and not the pointers.
        if (std::string(k.file) == ovpeer::kProgressFile && !damaged.empty()) {
            // The key is the account and the number of the character.
            const auto kept = again.world.Shared<ovpeer::WorldStore>().progress.find("demo/1");
            ASSERT_NE(kept, again.world.Shared<ovpeer::WorldStore>().progress.end());
            EXPECT_EQ(kept->second.play.exp, 77) << "the character line before the bad one";
        }
        // Written anew: the next start reads it whole.
        LocalWorld third(dir);
        // The second world is still running here, so the file must have been rewritten while it
        // was loading, not when it ends.
        EXPECT_TRUE(third.notes.empty()) << third.notes.front();
    }
}

} // namespace
