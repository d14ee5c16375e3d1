// The chat line's chain: each prefix, each command at the edge of its
// shortest line, closed gates falling through to speech, the repeat rule and
// bad input, as the exact requests sent and the lines shown; then Enter.
#include "core/settings.h"
#include "core/player_accessors.h"
#include "core/tables.h"
#include "gameplay/chat_commands.h"
#include "gameplay/chat_line.h"
#include "gameplay/frm_ov.h"
#include "menus/frm_options.h"
#include "net/requests_player.h"
#include "panels/frm_note.h"
#include "platform/win1252.h"
#include "support/game_session.h"

#include <gtest/gtest.h>


#include <cstdio>
#include <functional>

#include <string>
#include <vector>

namespace {

using Strings = std::vector<std::string>;

// Names which of the four chat boxes is on show when a line is run. The same text can go different
// ways by tab: "!Bob hi" is sent whole as code 8 while the global box shows.
enum class Tab { Default, Global, Guild, Admin };

// The state of the own player before a line is run; Become puts it into the client's globals.
// Staff and several rows fill it by position, so the order of the fields must not change.
struct Who {
    int access = 0;
    // Become subtracts 40 to get the offset it hands to UserGroupByte, so 64, used for /kill, is
    // offset 24. Numbers below 40 would give a negative offset.
    std::vector<int> rights = {};      // UserGroupRec bytes granted
    // These count from 40 too, but index the five rights listed in Become, so just 40 to 44 are
    // valid.
    std::vector<int> guildRights = {}; // GuildRankRec bytes granted
    Tab tab = Tab::Default;
    // Compared with the new line by the repeat rule: with "hello" here, both " hello " and
    // "'hello" are refused, while guild chat goes out even when it repeats.
    std::string lastSaid = {};
};

// One row of the table: a player, a line, and everything it may cause. Both lists are compared
// whole, so a row that leaves out shown also asserts that nothing was printed. Where a row's name
// ends in "at" and a number, that is the line's length: "/kill B" has 7 characters and is sent,
// "/kill " has 6 and gets the usage text.
struct ChainCase {
    // Also becomes the test's name, so two rows must still differ once their blanks and
    // punctuation have turned into underscores.
    const char *what;
    Who who;
    std::string line;
    // The code is the byte's value in decimal, so a private message to Bob reads "11|Bob|hi
    // there".
    Strings requests; // code number, then "|" and each field
    Strings shown = {}; // lines added to the main chat box
};

// Shorthand for a row that needs rights or a level but no guild rights, tab or earlier line.
// Staff({}, 5) gives the level alone, which separates what a level opens from what a right opens.
Who Staff(std::vector<int> rights, int access = 2)
{
    return {access, std::move(rights)};
}

// Long enough to show that the chain neither cuts nor splits a line: its row expects all 2000
// characters back in one request.
const std::string kLong(2000, 'x');

// clang-format off
const ChainCase kCases[] = {
    {"speech", {}, "hello there", {"6|hello there"}},
    {"a blank line says nothing", {}, "    ", {}},
    {"global", {}, "'hi all", {"8|hi all"}},
    {"global without text", {}, "'  ", {}},
    {"emote", {}, "-waves", {"7|waves"}},
    {"channel", {}, "+lfg", {"97|lfg"}},
    {"guild", {}, "@guildies", {"98|guildies"}},
    {"private", {}, "!Bob hi there", {"11|Bob|hi there"}},
    {"private, no message", {}, "!Bob ", {}, {"Usage: !playername msghere"}},
    {"private, no blank", {}, "!Bob", {}, {"Usage: !playername msghere"}},
    {"private, alone", {}, "!", {}, {"Usage: !playername msghere"}},
    {"speech repeated", {.lastSaid = "hello"}, " hello ", {}, {"Please refrain from repeating yourself."}},
    {"global repeating speech", {.lastSaid = "hello"}, "'hello", {}, {"Please refrain from repeating yourself."}},
    {"emote repeated", {.lastSaid = "waves"}, "-waves", {}, {"Please refrain from repeating yourself."}},
    {"an unknown slash line twice", {.lastSaid = "/dance"}, "/dance", {"6|/dance"}},
    {"guild chat is never refused", {.lastSaid = "hi"}, "@hi", {"98|hi"}},
    {"emote list", {}, "/emotes", {}, {"Available Emoticons: smile, wave"}},
    {"emote word, any case and blanks", {}, "  SMILE ", {"6|SMILE", "108|3"}},
    {"help without rights is said", {}, "/help", {"6|/help"}},
    {"help lists the rights", {2, {41, 44}, {42, 44}}, "/help", {"6|/help"},
     {"Admin Commands: /warn, /warpto", "Guild Commands: /promote, /gmotd"}},
    {"trade accept in any case", {}, "/TradeAccept", {"230"}},
    {"trade by prefix", {}, "/tradefoo", {"111"}},
    {"player trade at 14", {}, "/playertrade B", {"229|B"}},
    {"player trade at 13", {}, "/playertrade ", {}, {"Usage: /playertrade playernamehere"}},
    {"player trade of blanks", {}, "/playertrade    ", {}, {"Usage: /playertrade playernamehere"}},
    {"player trade of tabs", {}, "/playertrade \t\t", {}},
    {"info alone", {}, "/info", {"21|"}},
    {"info", {}, "/info Bob", {"21|Bob"}},
    {"version", {}, "/ver", {}, {"OV 1.0.3 (Build Date: 11/27/2009 @ 11:30AM)"}},
    {"server version", {}, "/serverver", {"96"}},
    {"party at 8", {}, "/party A", {"117|A"}},
    {"party at 7", {}, "/party ", {}, {"Usage: /party playernamehere"}},
    {"party of blanks", {}, "/party    ", {}, {"Usage: /party playernamehere"}},
    {"party of a tab", {}, "/party \t", {}},
    {"join", {}, "/join", {"118"}},
    {"a closed gate is said", {}, "/kill Bob", {"6|/kill Bob"}},
    {"kill", Staff({64}), "/Kill Bob", {"56|Bob"}},
    {"kill at 7", Staff({64}), "/kill B", {"56|B"}},
    {"kill with a blank name", Staff({64}), "/kill  ", {}, {"Usage: /kill playernamehere"}},
    {"kill at 6", Staff({64}), "/kill ", {}, {"Usage: /kill playernamehere"}},
    {"mute at 8", Staff({65}), "/mute Al", {}, {"Usage: /mute playernamehere"}},
    {"mute", Staff({65}), "/mute Ali", {"83|Ali|1"}},
    {"unmute", Staff({65}), "/unmute Ali", {"83|Ali|0"}},
    {"respawn is exact case", Staff({51}), "/Respawn", {"6|/Respawn"}},
    {"respawn", Staff({51}), "/respawn", {"34"}},
    {"ban list by either right", Staff({85}), "/banlist", {"88"}},
    {"ban list is no ban with a name", Staff({52}), "/banlist", {"6|/banlist"}},
    {"warp to me is no warp to", Staff({44}), "/warptome Bob", {"6|/warptome Bob"}},
    {"warp player, name first", Staff({47}), "/warpplayer Bob 7", {"26|Bob|7"}},
    {"warp player, number first", Staff({47}), "/warpplayer 7 Bob", {"26|Bob|7"}},
    {"warp player, no name", Staff({47}), "/warpplayer !! 7", {}, {"Usage: /warpplayer playernamehere mapnumber"}},
    {"warp player, one word", Staff({47}), "/warpplayer Bobby", {}, {"Usage: /warpplayer playernamehere mapnumber"}},
    {"warp player, bad map", Staff({47}), "/warpplayer Bob 2.5", {}, {"Usage: /warpplayer playernamehere mapnumber"}},
    {"warp to 0", Staff({44}), "/warpto 0", {}, {"Invalid map number."}},
    {"warp to rounds first", Staff({44}), "/warpto 2.5", {"24|2"}},
    {"warp to past the maps", Staff({44}), "/warpto 1e9", {}, {"Invalid map number."}},
    {"warp to below 1", Staff({44}), "/warpto -1", {}, {"Invalid map number."}},
    {"warp to hex", Staff({44}), "/warpto 0x10", {}, {"Invalid map number."}},
    {"warp to letters", Staff({44}), "/warpto abc", {}, {"Invalid map number."}},
    {"warp to the last map", Staff({44}), "/warpto 10", {"24|10"}},
    {"warp to one past the maps", Staff({44}), "/warpto 11", {}, {"Invalid map number."}},
    {"warp to at 8", Staff({44}), "/warpto ", {}, {"Usage: /warpto mapnumber"}},
    {"weather 2", Staff({89}), "/weather 2", {"224|2"}},
    {"weather 3", Staff({89}), "/weather 3", {}, {"Invalid weather."}},
    {"weather -1", Staff({89}), "/weather -1", {}, {"Usage: /weather 0-2"}},
    {"weather 2.5", Staff({89}), "/weather 2.5", {}, {"Usage: /weather 0-2"}},
    {"weather 1e9", Staff({89}), "/weather 1e9", {}, {"Usage: /weather 0-2"}},
    {"time 1", Staff({90}), "/time 1", {"204|1"}},
    {"time 0x10", Staff({90}), "/time 0x10", {}, {"Usage: /time 0-1"}},
    {"sprite above 32767", Staff({48}), "/setsprite 40000", {}, {"Sprite number cannot exceed 32767!"}},
    {"sprite", Staff({48}), "/setsprite 12", {"27|12"}},
    {"sprite -1", Staff({48}), "/setsprite -1", {}, {"Usage: /setsprite spritenumber"}},
    {"player sprite", Staff({49}), "/playersprite 12 Bob", {"28|Bob|12"}},
    {"set access", Staff({70}), "/setaccess 5 Bob", {"82|Bob|5"}},
    {"set access, a number for a name", Staff({70}), "/setaccess 5 123", {}, {"Usage: /setaccess 0-9 playernamehere"}},
    {"set access 10", Staff({70}), "/setaccess 10 Bob", {}, {"Usage: /setaccess 0-9 playernamehere"}},
    {"guild motd of blanks", {.guildRights = {44}}, "/gmotd    ", {}},
    {"guild motd", {.guildRights = {44}}, "/gmotd Hi all", {"100|Hi all"}},
    {"guild motd is exact case", {.guildRights = {44}}, "/GMOTD Hi", {"6|/GMOTD Hi"}},
    {"disgrace needs a name", {.guildRights = {41}}, "/disgrace  ", {}, {"Usage: /disgrace playernamehere"}},
    {"promote needs a name", {.guildRights = {42}}, "/promote ", {}, {"Usage: /promote playernamehere"}},
    {"promote", {.guildRights = {42}}, "/promote Bob", {"101|Bob"}},
    {"guild tab takes commands", {.tab = Tab::Guild}, "/trade", {"98|/trade"}},
    {"global tab takes everything", {.tab = Tab::Global}, "!Bob hi", {"8|!Bob hi"}},
    {"admin tab chats", {.access = 1, .tab = Tab::Admin}, "hello", {"10|hello"}},
    {"admin tab keeps commands", {1, {42}, {}, Tab::Admin}, "/loc", {"123"}},
    {"admin tab keeps the prefixes", {.access = 1, .tab = Tab::Admin}, "'hello", {"8|hello"}},
    {"admin message", {.access = 1}, "\"to the staff", {"9|to the staff"}},
    {"admin chat", {.access = 1}, "=hi staff", {"10|hi staff"}},
    {"admin message is staff only", {}, "\"to the staff", {"6|\"to the staff"}},
    {"chat viewer is level 9 only", Staff({40, 41, 42, 43, 44, 72}, 8), "/chat", {"6|/chat"}},
    {"restrictions at level 9", Staff({}, 9), "/admin", {"132"}},
    {"editor request", Staff({54}), "/item", {"58"}},
    {"late staff command", Staff({80}), "/class", {"214"}},
    {"accented letters below level 5", {}, "caf\xE9", {}},
    {"accented letters from level 5", Staff({}, 5), "caf\xE9", {"6|caf\xE9"}},
    {"framing bytes never travel", Staff({}, 5), "a\xED" "b\xFF" "c", {"6|abc"}},
    {"control characters never travel", Staff({}, 5), "a\tb", {"6|ab"}},
    {"a long line", {}, kLong, {"6|" + kLong}},
};
// clang-format on

class ChatChain : public ::testing::TestWithParam<ChainCase> {
protected:
    void SetUp() override
    {
        ov::FrmOV *ov = ov::frmOV();
        // Shown reads the whole box, so text left in it would count as output of the line under
        // test.
        ov->txtChat->clear();
        ShowTab(Tab::Default);
        // Sets the edge that the /warpto rows test: 10 is sent, 11 is answered with "Invalid map
        // number."
        ov::MAX_MAPS = 10;
        // The file has to exist for emote words to work, but it lists none; the words come from
        // the table filled below.
        game.app.Write("emotes.ini", "[EMOTES]\r\n");
        // The entries start at 1, and the number is what the request carries: "smile" sends its
        // text as speech and then "108|3".
        ov::Emotes[1] = {"smile", 3};
        ov::Emotes[2] = {"wave", 4};
        ov::EmoteCount = 2;
    }
    // The emote count, the rights and the ranks are globals that outlive the fixture. Without
    // this, a right granted for one row would open a gate that a later row expects to be closed.
    void TearDown() override
    {
        ov::EmoteCount = 0;
        ShowTab(Tab::Default);
        for (auto &g : ov::UserGroup)
            g = ov::UserGroupRec{};
        for (auto &r : ov::GuildRank)
            r = ov::GuildRankRec{};
    }
    // Sets all four boxes on each call, so exactly one is left shown whatever was shown before.
    static void ShowTab(Tab tab)
    {
        ov::FrmOV *ov = ov::frmOV();
        ov->txtChat->setVisible(tab == Tab::Default);
        ov->txtGlobalChat->setVisible(tab == Tab::Global);
        ov->txtGuildChat->setVisible(tab == Tab::Guild);
        ov->txtAdminChat->setVisible(tab == Tab::Admin);
    }
    // Must run before the line does, since the chain reads this state as it goes. Slot 1 is the
    // own player.
    void Become(const Who &who)
    {
        ov::SetPlayerAccess(1, who.access);
        // Guild access 1 matches the GuildRank entry filled below; the two must stay the same
        // number or the granted guild rights would not be the player's.
        ov::SetPlayerGuildAccess(1, 1);
        // The rights go into the group entry picked by the player's access level, so a level and
        // its rights belong together.
        for (int byte : who.rights)
            *ov::UserGroupByte(ov::UserGroup[who.access], byte - 40) = 1;
        ov::GuildRankRec &rank = ov::GuildRank[1];
        for (int byte : who.guildRights) {
            // The order of this list gives the numbers their meaning: 40 is Resign and 44 is
            // ChangeGMOTD. The help row grants 42 and 44 and so sees "/promote, /gmotd".
            uint8_t *rights[] = {&rank.Resign, &rank.KickMembers, &rank.Promote, &rank.Demote, &rank.ChangeGMOTD};
            *rights[byte - 40] = 1;
        }
        ShowTab(who.tab);
        ov::LastSaid = who.lastSaid;
    }
    // Turns the recorded requests into the table's notation, in the order they were sent, so one
    // comparison covers codes, fields, order and count.
    Strings Requests()
    {
        Strings out;
        for (const ovpeer::Packet &p : game.Requests()) {
            // Without the cast, a code above 127 would come out negative where char is signed: 230
            // would read as -26.
            std::string s = std::to_string(static_cast<unsigned char>(p.code[0]));
            // An empty field still leaves its bar, which is how "/info" alone, "21|", differs from
            // a request with no field at all, such as "32".
            for (const std::string &f : p.fields)
                s += "|" + f;
            out.push_back(s);
        }
        return out;
    }
    // Reads the main box whichever tab is shown, skips empty lines, and converts back to the
    // single-byte text that the rows are written in.
    static Strings Shown()
    {
        Strings out;
        const ov::LineBox *box = ov::frmOV()->txtChat;
        for (int i = 0; i < box->LineCount(); ++i)
            if (!box->LineText(i).isEmpty())
                out.push_back(ov::ToAnsi(box->LineText(i)));
        return out;
    }
    // A member, so each test gets its own session; it supplies the program folder, the clock and
    // the record of what was sent.
    ovtest::GameSession game;
};

TEST_P(ChatChain, SendsAndShows)
{
    const ChainCase &c = GetParam();
    Become(c.who);
    // The chain takes the line as an argument, so the text box is filled separately; otherwise the
    // last check would pass on a box that was empty from the start.
    ov::frmOV()->txtMSG->setText(ov::FromAnsi(c.line));
    ov::RunChatChain(c.line);
    EXPECT_EQ(Requests(), c.requests);
    EXPECT_EQ(Shown(), c.shown);
    EXPECT_TRUE(ov::frmOV()->txtMSG->text().isEmpty()) << "every stage clears the line";
}

// Test names may hold only letters, digits and underscores, so "kill at 7" becomes "kill_at_7".
// The cast keeps isalnum defined for bytes above 127.
INSTANTIATE_TEST_SUITE_P(Lines, ChatChain, ::testing::ValuesIn(kCases), [](const auto &info) {
    std::string name;
    for (const char *p = info.param.what; *p; ++p)
        name += std::isalnum(static_cast<unsigned char>(*p)) ? *p : '_';
    return name;
});

// The tests from here on use the fixture without a row, so neither they nor SetUp may call
// GetParam. This one shows why repeating works: an emote word leaves LastSaid empty, so the second
// "smile" has nothing to be compared with.
TEST_F(ChatChain, AnEmoteWordMayBeRepeatedAtOnce)
{
    ov::RunChatChain("smile");
    EXPECT_TRUE(ov::LastSaid.empty());
    ov::RunChatChain("smile");
    EXPECT_EQ(Requests(), (Strings{"6|smile", "108|3", "6|smile", "108|3"}));
}

TEST_F(ChatChain, WithoutEmotesIniTheWordsAreSpeech)
{
    // The emote table is still filled by SetUp, so this shows that the missing file alone turns
    // "smile" into plain speech with no 108 request after it.
    std::remove(game.app.File("emotes.ini").c_str());
    ov::RunChatChain("smile");
    ov::RunChatChain("/emotes");
    EXPECT_EQ(Requests(), (Strings{"6|smile"}));
    EXPECT_EQ(Shown(), (Strings{"Emotes.ini could not be located!"}));
}

TEST_F(ChatChain, ResyncWaitsForWalkingAndThreeSeconds)
{
    // Three tries, of which one is sent: the first is refused for walking, the second because 1000
    // ms have passed, and the third goes out at 3001 ms, just over the limit.
    ov::PlayerRec &me = ov::Player[1];
    me.Moving = 1;
    ov::RunChatChain("/resync");
    me.Moving = 0;
    me.AttackTimer = static_cast<int32_t>(game.now - 1000);
    ov::RunChatChain("/resync");
    me.AttackTimer = static_cast<int32_t>(game.now - 3001);
    ov::RunChatChain("/resync");
    EXPECT_EQ(Requests(), (Strings{"135"}));
    // A resync that is sent stamps the timer with the current time, so the wait starts over from
    // it.
    EXPECT_EQ(me.AttackTimer, game.now);
    EXPECT_EQ(Shown(),
              (Strings{"You can't resync while walking!", "You must wait at least 3 seconds to resync!"}));
}

TEST_F(ChatChain, NotesOpenOnTheListForStaffAndOnThePanelForPlayers)
{
    // A player without access gets the panel for writing a note, and opening it sends nothing.
    ov::FrmNote *note = ov::frmNote();
    ov::RunChatChain("/notes");
    EXPECT_TRUE(note->isVisible());
    EXPECT_FALSE(note->picAddNote->isHidden());
    EXPECT_TRUE(game.sent.empty());
    note->hide();
    // Puts the panel away by hand, so that the staff half does not start from what the player half
    // left open.
    note->picAddNote->hide();
    // Access 1 with no right granted is enough for the list.
    Become(Staff({}, 1));
    // A stale entry, to prove that "/note" empties the list before it asks the server for the
    // notes with "221|0".
    note->lstNotes->addItem("old");
    ov::RunChatChain("/note");
    EXPECT_EQ(note->lstNotes->count(), 0);
    EXPECT_FALSE(note->cmdDelete->isHidden());
    EXPECT_EQ(Requests(), (Strings{"221|0"}));
    note->hide();
}

// Every way out of the notes window unloads it: its list, boxes, draft and
// note id are gone, and the next "/note" loads it afresh on its list.
TEST_F(ChatChain, EveryWayOutOfTheNotesWindowUnloadsIt)
{
    Become(Staff({}, 1));
    // The buttons' signals are emitted directly, so their handlers run whether or not the button
    // could be clicked at that moment.
    const std::pair<const char *, std::function<void(ov::FrmNote *)>> ways[] = {
        {"close box", [](ov::FrmNote *n) { n->close(); }},
        {"Close", [](ov::FrmNote *n) { emit n->cmdClose->clicked(); }},
        {"Back", [](ov::FrmNote *n) { emit n->cmdBack->clicked(); }},
        {"Save", [](ov::FrmNote *n) { emit n->cmdSave->clicked(); }},
    };
    for (const auto &[way, leave] : ways) {
        ov::RunChatChain("/note");
        ov::FrmNote *note = ov::frmNote();
        ASSERT_TRUE(note->isVisible()) << way;
        // From here to the note id, everything the later checks look at is given a value, so that
        // a window merely hidden and shown again would fail them.
        note->lstNotes->addItem("[1] (ID: 3) Old (Tor)");
        emit note->cmdAdd->clicked();
        note->txtTitle->setText("draft");
        note->txtBody->setPlainText("a draft");
        note->NoteID = 3;
        leave(note);
        EXPECT_FALSE(ov::frmNoteLoaded()) << way;

        ov::RunChatChain("/note");
        // Fetched again because the earlier pointer belongs to the window that has just been
        // unloaded.
        note = ov::frmNote();
        EXPECT_TRUE(note->isVisible()) << way;
        EXPECT_TRUE(note->picAddNote->isHidden()) << way << ": on its list";
        EXPECT_EQ(note->lstNotes->count(), 0) << way;
        EXPECT_EQ(note->txtTitle->text(), "") << way;
        EXPECT_EQ(note->txtBody->toPlainText(), "") << way;
        EXPECT_EQ(note->NoteID, 0) << way;
        // Each way has to start from an unloaded window, or it would inherit the one opened by the
        // round before.
        ov::UnloadNoteWindow();
    }
}

// ---- Enter ----

TEST_F(ChatChain, EnterBelowASignAsksForItAndKeepsTheLine)
{
    // Enter has to find this sign from where the session places the player, so the tile depends on
    // that position.
    ov::Map.Tile(5, 4).Type = ov::TILE_TYPE_SIGN;
    ov::FrmOV *ov = ov::frmOV();
    ov->picSign->hide();
    ov->txtMSG->setText("hello");
    ov::HandleKeypresses(13);
    EXPECT_EQ(Requests(), (Strings{"134"}));
    EXPECT_EQ(ov->txtMSG->text(), "hello");
    // Stands in for the sign having been opened. With it up, the next Enter closes it and sends
    // the line that was kept, instead of asking for the sign again.
    ov->picSign->show();
    game.ClearSent();
    ov::HandleKeypresses(13);
    EXPECT_TRUE(ov->picSign->isHidden());
    EXPECT_EQ(Requests(), (Strings{"6|hello"}));
}

TEST_F(ChatChain, EnterOnABlankLinePicksUp)
{
    // An empty line turns Enter into the request with code 32. The letter after it adds no
    // request, and the line stays enabled because WASD mode is not in use.
    ov::HandleKeypresses(13);
    ov::HandleKeypresses('a'); // other characters are the line's own
    EXPECT_EQ(Requests(), (Strings{"32"}));
    EXPECT_TRUE(ov::frmOV()->txtMSG->isEnabled());
}

TEST_F(ChatChain, WithWasdTheFirstEnterOpensTheLineAndTheSecondSendsIt)
{
    ov::FrmOV *ov = ov::frmOV();
    ov::frmOptions()->chkWASD->setCheckState(Qt::Checked);
    // In WASD mode the line starts disabled. The first Enter just enables it: the final list holds
    // no "32", although the line was blank at that point.
    ov->txtMSG->setEnabled(false);
    ov::HandleKeypresses(13);
    EXPECT_TRUE(ov->txtMSG->isEnabled());
    ov->txtMSG->setText("hi");
    ov::HandleKeypresses(13);
    // Sending disables the line again, so each further message needs its own opening Enter.
    EXPECT_FALSE(ov->txtMSG->isEnabled());
    EXPECT_TRUE(ov->txtMSG->text().isEmpty());
    EXPECT_EQ(Requests(), (Strings{"6|hi"}));
}

} // namespace
