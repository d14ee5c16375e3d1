// Chat, notice and system messages fed through the connection: which boxes
// get a line and in which colour, the logs, the three online lists, the
// bubbles, the countdown, the notices and the system message sentences.
#include "admin/frm_chat_viewer.h"
#include "core/database.h"
#include "core/globals.h"
#include "core/play_state.h"
#include "core/player_accessors.h"
#include "core/settings.h"
#include "core/tables.h"
#include "gameplay/frm_ov.h"
#include "menus/frm_options.h"
#include "panels/frm_item_info.h"
#include "panels/frm_pm.h"
#include "platform/events.h"
#include "platform/sound.h"
#include "platform/sound_quiet.h"
#include "render/play_sound.h"
#include "platform/msgbox.h"
#include "platform/win1252.h"
#include "support/game_session.h"

#include <gtest/gtest.h>

#include <QFile>
#include <QTemporaryDir>

#include <cstdlib>
#include <string>
#include <vector>

namespace {

using Strings = std::vector<std::string>;

// Gives the one-byte code that opens a message. Codes above 127 must stay a single byte too: 206
// becomes the byte 0xCE, not a two-byte UTF-8 sequence.
std::string Code(int c)
{
    return std::string(1, static_cast<char>(c));
}

// Returns the box's text lines in order without the empty ones, so a cleared box compares equal to
// an empty list whatever number of lines it reports.
Strings Lines(const ov::LineBox *box)
{
    Strings out;
    for (int i = 0; i < box->LineCount(); ++i)
        if (!box->LineText(i).isEmpty())
            out.push_back(ov::ToAnsi(box->LineText(i)));
    return out;
}

// The box must report at least one line, since a count of 0 would ask for the colour of line -1.
// Tests compare the text first and the colour after it.
QColor LastColour(const ov::LineBox *box)
{
    return box->LineColour(box->LineCount() - 1);
}

// Unlike Lines, this keeps blank entries, so a list with a stray empty row does not compare equal
// to the expected names.
Strings Items(const QListWidget *list)
{
    Strings out;
    for (int i = 0; i < list->count(); ++i)
        out.push_back(ov::ToAnsi(list->item(i)->text()));
    return out;
}

Strings Items(const QComboBox *box)
{
    Strings out;
    for (int i = 0; i < box->count(); ++i)
        out.push_back(ov::ToAnsi(box->itemText(i)));
    return out;
}

// The forms come from ov::frmOV() and ov::frmPM() and are not owned by the fixture, so text and
// visibility could carry over from one test to the next. SetUp therefore empties the boxes and
// hides the private message window. The session is a member, so it exists before SetUp runs and
// outlives TearDown.
class DataChat : public ::testing::Test {
protected:
    // One test also calls this directly between its cases, so it has to stay harmless when
    // repeated within a test.
    void SetUp() override
    {
        ov::FrmOV *ov = ov::frmOV();
        for (ov::LineBox *box : Boxes())
            box->clear();
        ov->txtChat->show();
        ov::frmPM()->hide();
        ov::frmPM()->txtMSG->clear();
    }
    void TearDown() override { ov::frmPM()->hide(); }
    // The main box and the four channel boxes a chat line may reach. The window's private box,
    // txtPMChat, is not among them, so no test here checks it through this list.
    static std::vector<ov::LineBox *> Boxes()
    {
        ov::FrmOV *ov = ov::frmOV();
        return {ov->txtChat, ov->txtMapChat, ov->txtGlobalChat, ov->txtGuildChat, ov->txtAdminChat};
    }
    // Game.Feed returns true even for messages whose fields are refused, so a refusal has to be
    // looked for in this log and in what the boxes do not show.
    std::string Errors() { return game.app.Read("Errors.txt"); }
    ovtest::GameSession game;
};

struct ChannelCase {
    int code;
    // A pointer to member lets the table name a box without having the window at hand; the test
    // applies it to the form with ->*.
    ov::LineBox *ov::FrmOV::*channel; // besides the main box; nullptr none
};

TEST_F(DataChat, EachChatLineReachesItsChannelAndTheMainBoxInItsColour)
{
    // Codes 9 and 186 share the global box, while 6, 8 and 11 have no channel and show in the main
    // box alone.
    const ChannelCase cases[] = {
        {6, nullptr},
        {8, nullptr},
        {11, nullptr},
        {9, &ov::FrmOV::txtGlobalChat},
        {186, &ov::FrmOV::txtGlobalChat},
        {187, &ov::FrmOV::txtGuildChat},
        {10, &ov::FrmOV::txtAdminChat},
        {188, &ov::FrmOV::txtMapChat},
    };
    ov::FrmOV *ov = ov::frmOV();
    for (const ChannelCase &c : cases) {
        SCOPED_TRACE(c.code);
        // Empties the boxes again. Without it the main box, which receives every case's line,
        // would hold two lines by the second case.
        SetUp();
        // The text keeps its outer spaces in the boxes, and colour number 12 is shown as pure red.
        ASSERT_TRUE(game.Feed(Code(c.code), {" said ", "12"}));
        for (ov::LineBox *box : Boxes()) {
            // The null test has to come first, because applying a null member pointer is undefined
            // behaviour.
            const bool gets = box == ov->txtChat || (c.channel && box == ov->*c.channel);
            EXPECT_EQ(Lines(box), gets ? Strings{" said "} : Strings{});
            if (gets) {
                EXPECT_EQ(LastColour(box), QColor(255, 0, 0));
            }
        }
    }
}

// Covers a colour number that is too large, one that is absent and one that is negative. In these
// chat messages a bad colour drops the whole line, whereas a private message falls back to white.
TEST_F(DataChat, BadColoursAndMissingFieldsAddNothingAndAreLogged)
{
    ASSERT_TRUE(game.Feed(Code(186), {"too bright", "99999"}));
    ASSERT_TRUE(game.Feed(Code(9), {"no colour"}));
    ASSERT_TRUE(game.Feed(Code(6), {"no colour"}));
    ASSERT_TRUE(game.Feed(Code(6), {"negative", "-3"}));
    for (ov::LineBox *box : Boxes())
        EXPECT_EQ(Lines(box), Strings{});
    EXPECT_NE(Errors().find("Data_GlobalMessage"), std::string::npos);
}

TEST_F(DataChat, TheChatViewerGetsItsLines)
{
    ov::FrmChatViewer *viewer = ov::frmChatViewer();
    // The viewer's box is not one of Boxes(), so SetUp has not emptied it.
    viewer->txtChat->clear();
    ASSERT_TRUE(game.Feed(Code(16), {"Bob: hi", "14"}));
    EXPECT_EQ(Lines(viewer->txtChat), Strings{"Bob: hi"});
    EXPECT_EQ(Lines(ov::frmOV()->txtChat), Strings{});
}

TEST_F(DataChat, PrivateMessagesGoToTheWindowOrTheMainBoxByTheSetting)
{
    game.UseSkin("[GENERAL]\r\nListForeground=10,20,30\r\n");
    // With logging on, both messages are expected in private.txt, the one shown in the window as
    // well as the one shown in the main box.
    ov::frmOptions()->chkLogChat->setCheckState(Qt::Checked);
    ov::PutSetting("PMWindow", "1");
    ASSERT_TRUE(game.Feed(Code(87), {"Bob says hi", "11"}));
    // SetUp hid the window, so its being visible now is the message's doing.
    EXPECT_FALSE(ov::frmPM()->isHidden());
    EXPECT_NE(ov::ToAnsi(ov::frmPM()->txtMSG->toPlainText()).find("Bob says hi"), std::string::npos);
    EXPECT_EQ(Lines(ov::frmOV()->txtChat), Strings{});

    ov::PutSetting("PMWindow", "0");
    ASSERT_TRUE(game.Feed(Code(87), {"Ann says yo", "11"}));
    EXPECT_EQ(Lines(ov::frmOV()->txtChat), Strings{"Ann says yo"});
    EXPECT_EQ(LastColour(ov::frmOV()->txtChat), QColor(0, 255, 255));
    const std::string log = game.app.Read("private.txt");
    EXPECT_NE(log.find("Bob says hi"), std::string::npos);
    EXPECT_NE(log.find("Ann says yo"), std::string::npos);
}

TEST_F(DataChat, APrivateMessageWithBadFieldsFallsBackAndIsReportedOnce)
{
    // A setting that is not a number counts as the window being off, so both lines go to the main
    // box. The absent colour and the out-of-range 70000 both end as white.
    ov::PutSetting("PMWindow", "abc");
    ASSERT_TRUE(game.Feed(Code(87), {"one"}));
    ASSERT_TRUE(game.Feed(Code(87), {"two", "70000"}));
    EXPECT_EQ(Lines(ov::frmOV()->txtChat), (Strings{"one", "two"}));
    EXPECT_EQ(LastColour(ov::frmOV()->txtChat), QColor(255, 255, 255));
    const std::string errors = Errors();
    // The second search starts one character past the first hit. Finding nothing there means two
    // messages met the bad setting but it was logged once.
    const size_t first = errors.find("PMWindow");
    ASSERT_NE(first, std::string::npos);
    EXPECT_EQ(errors.find("PMWindow", first + 1), std::string::npos);
}

TEST_F(DataChat, TheOnlineListFillsThreeListsAndKeepsTheChosenRecipient)
{
    ov::FrmOV *ov = ov::frmOV();
    QComboBox *to = ov::frmPM()->cmbPlayerTo;
    // The first field is the count and the names follow. Bob arrives with spaces around him and is
    // listed without them.
    ASSERT_TRUE(game.Feed(Code(127), {"3", "Ann", " Bob ", "Cy"}));
    // Chooses Bob. The next message rebuilds the lists, after which the recipient box must be back
    // on Bob, while cmbPlayer starts again at its first name, Ann.
    to->setCurrentIndex(1);
    ASSERT_TRUE(game.Feed(Code(127), {"3", "Ann", "Bob", "Cy"}));
    const Strings names{"Ann", "Bob", "Cy"};
    EXPECT_EQ(Items(ov->lstPlayers), names);
    EXPECT_EQ(Items(ov->cmbPlayer), names);
    EXPECT_EQ(Items(to), names);
    EXPECT_EQ(to->currentText(), "Bob");
    EXPECT_EQ(ov->cmbPlayer->currentText(), "Ann");
    EXPECT_EQ(ov->lblOnline->text(), "3");

    // Bob has gone offline, so the choice falls to the first name left.
    ASSERT_TRUE(game.Feed(Code(127), {"2", "Ann", "Cy"}));
    EXPECT_EQ(to->currentText(), "Ann");
    EXPECT_EQ(ov->lblOnline->text(), "2");
}

TEST_F(DataChat, AnOnlineCountThatDisagreesListsTheNamesThereAre)
{
    ov::FrmOV *ov = ov::frmOV();
    // The smaller of the count and the number of names decides: 5 with two names lists two, and 1
    // with two names lists just Ann. The label shows the number listed, not the number sent.
    ASSERT_TRUE(game.Feed(Code(127), {"5", "Ann", "Bob"}));
    EXPECT_EQ(Items(ov->lstPlayers), (Strings{"Ann", "Bob"}));
    EXPECT_EQ(ov->lblOnline->text(), "2");
    ASSERT_TRUE(game.Feed(Code(127), {"1", "Ann", "Bob"}));
    EXPECT_EQ(Items(ov::frmPM()->cmbPlayerTo), Strings{"Ann"});
    // A negative and a huge count must neither fail the feed nor add rows beyond the names that
    // came.
    ASSERT_TRUE(game.Feed(Code(127), {"-4", "Ann"}));
    ASSERT_TRUE(game.Feed(Code(127), {"1e9", "Ann"}));
    EXPECT_EQ(Items(ov->lstPlayers), Strings{"Ann"});
    ASSERT_TRUE(game.Feed(Code(127), Strings{}));
    EXPECT_EQ(Items(ov->cmbPlayer), Strings{});
    EXPECT_EQ(ov->lblOnline->text(), "0");
}

TEST_F(DataChat, BubblesForSpeechButNotForEmoteWords)
{
    // Emotes are numbered from 1, so one entry with a count of 1 makes "smile" the only emote
    // word.
    game.app.Write("emotes.ini", "[EMOTES]\r\n");
    ov::Emotes[1] = {"smile", 3};
    ov::EmoteCount = 1;
    // The word is matched after trimming and without regard to case, so " SMILE " is an emote and
    // slot 2 gets no bubble.
    ASSERT_TRUE(game.Feed(Code(206), {" SMILE ", "2"}));
    EXPECT_EQ(ov::PlayerBubble[2].Text, "");
    ASSERT_TRUE(game.Feed(Code(206), {"  hello  ", "2"}));
    EXPECT_EQ(ov::PlayerBubble[2].Text, "hello");
    // The bubble is stamped from the session's own clock, which is why an exact comparison holds.
    EXPECT_EQ(ov::PlayerBubble[2].Time, game.now);
    ASSERT_TRUE(game.Feed(Code(206), {"bad slot", "501"}));
    // The emote count and the bubbles are globals, so they are put back for the tests that follow.
    ov::EmoteCount = 0;
    ov::PlayerBubble[2] = {};
}

TEST_F(DataChat, TheCountdownIsStoredAndABadKindFails)
{
    ASSERT_TRUE(game.Feed(Code(147), {"30", "1"}));
    EXPECT_EQ(ov::CountdownSeconds, 30);
    EXPECT_EQ(ov::CountdownKind, 1);
    ASSERT_TRUE(game.Feed(Code(147), {"0", "300"}));
    EXPECT_EQ(ov::CountdownSeconds, 0); // the seconds were stored before the kind failed
    EXPECT_EQ(ov::CountdownKind, 1);
    ov::CountdownSeconds = 0;
}

TEST_F(DataChat, WarningsAndNoticesOpenTheirBoxes)
{
    // The notice takes its title from the window, so the test sets a known one; the warning brings
    // its own. The warning's text is trimmed, the notice's is shown with its spaces.
    ov::frmOV()->setWindowTitle("Ostravale");
    ASSERT_TRUE(game.Feed(Code(36), {"  Stop that.  "}));
    ASSERT_TRUE(game.Feed(Code(146), {" Server news "}));
    ASSERT_EQ(game.app.messages.size(), 2u);
    EXPECT_EQ(game.app.messages[0].prompt, "Stop that.");
    EXPECT_EQ(game.app.messages[0].title, "Warning");
    EXPECT_EQ(game.app.messages[0].buttons, ov::vbOKOnly | ov::vbCritical);
    EXPECT_EQ(game.app.messages[1].prompt, " Server news ");
    EXPECT_EQ(game.app.messages[1].title, "Ostravale");
}

// ---- The sound message, over the sound layer's quiet twin ----

class SoundMessage : public DataChat {
protected:
    void SetUp() override
    {
        // The base set-up comes first, and the quiet layer is chosen before the sound starts, so
        // that the start already runs on it.
        DataChat::SetUp();
        ov::UseQuietSound(true);
        std::string error;
        ASSERT_TRUE(ov::SoundStart(error));
        ov::ForgetSoundReports();
        ov::SoundEnabled = true;
        ov::PutSetting("SFX", "1");
        // Four bytes are enough, because the quiet layer just records which path was played. The
        // file secret.wav lies outside sfx on purpose: a name that climbs out of the folder then
        // has a real file to find.
        for (const char *file : {"sfx/pain.wav", "sfx/sword.wav", "sfx/attack/attack3.wav", "sfx/magic/magic2.wav",
                                 "sfx/door-2_b.wav", "secret.wav"})
            game.app.Write(file, "RIFF");
    }
    void TearDown() override
    {
        ov::SoundEnabled = false;
        ov::UseQuietSound(false);
        DataChat::TearDown();
    }
    // The files played (relative to the program folder) for one message.
    Strings Played(const Strings &fields)
    {
        // Effects pile up in the quiet layer, so they are cleared to make the result belong to
        // this message alone.
        ov::QuietSound().effects.clear();
        EXPECT_TRUE(game.Feed(Code(152), fields));
        Strings out;
        // Cuts the program folder and the slash after it, hence the + 1, leaving paths such as
        // sfx/pain.wav.
        for (const ov::QuietEffect &e : ov::QuietSound().effects)
            out.push_back(e.path.substr(game.app.Path().size() + 1));
        return out;
    }
};

TEST_F(SoundMessage, ByNumberWithTheServersVariantOrByAPlainName)
{
    // Number 5 with variant 3 plays attack3, and with variant 0 or none the plain sword sound.
    // Number 9 reads "02" as 2, but has no plain sound, so variant 0 is silent. Number 11 and the
    // huge 1e30 name no sound.
    EXPECT_EQ(Played({"1"}), Strings{"sfx/pain.wav"});
    EXPECT_EQ(Played({" 5 ", "3"}), Strings{"sfx/attack/attack3.wav"});
    EXPECT_EQ(Played({"5", "0"}), Strings{"sfx/sword.wav"});
    EXPECT_EQ(Played({"5"}), Strings{"sfx/sword.wav"}) << "no variant field: the plain sound";
    EXPECT_EQ(Played({"9", "02"}), Strings{"sfx/magic/magic2.wav"});
    EXPECT_EQ(Played({"9", "0"}), Strings{});
    EXPECT_EQ(Played({"11"}), Strings{});
    EXPECT_EQ(Played({"1e30"}), Strings{});
    EXPECT_EQ(Played({"door-2_b.wav"}), Strings{"sfx/door-2_b.wav"});
}

TEST_F(SoundMessage, NamesThatAreNoPlainFileInSfxPlayNothing)
{
    // Two of these names lead to files that SetUp wrote, ../secret.wav and attack/attack3.wav, so
    // their silence comes from the check on the name and not from an absent file. Even a subfolder
    // of sfx is refused when given by name.
    for (const char *name : {"../secret.wav", "/etc/passwd", "attack/attack3.wav", "door.mp3", "a b.wav", "..\\x.wav",
                             ".wav", ""})
        EXPECT_EQ(Played({name}), Strings{}) << name;
    EXPECT_NE(Errors().find("Data_PlaySound"), std::string::npos);
}

TEST_F(SoundMessage, TheSettingTurnsEffectsOff)
{
    ov::PutSetting("SFX", "0");
    EXPECT_EQ(Played({"1"}), Strings{});
    // A setting that is not a number counts as off.
    ov::PutSetting("SFX", "yes");
    EXPECT_EQ(Played({"1"}), Strings{});
}

using DataChatDeathTest = DataChat;

// The updater is the program folder's own update.exe, started with no shell
// once the player agrees; it finds the server's update address in data.ini.
TEST_F(DataChatDeathTest, TheUpdateMessageStartsTheOwnUpdaterAfterAYesAndEnds)
{
    QTemporaryDir marks; // the parent's: the child inherits the variable
    // A death test may run its child by starting the test program again, which then executes these
    // lines too. Keeping a value that is already set makes the child write to the parent's folder
    // instead of its own.
    if (!std::getenv("OV_TEST_UPDATER_MARK"))
        setenv("OV_TEST_UPDATER_MARK", (marks.path() + "/ran").toStdString().c_str(), 1);
    const std::string mark = std::getenv("OV_TEST_UPDATER_MARK");
    // The block runs in a child process, which must end with code 0 by itself after the yes. The
    // script writes a .part file and then renames it, so the mark never appears half written.
    EXPECT_EXIT(
        {
            game.app.Write("update.exe", "#!/bin/sh\ngrep -i UpdateTo data.ini > '" + mark + ".part' && mv '" +
                                             mark + ".part' '" + mark + "'\n");
            QFile::setPermissions(QString::fromStdString(game.app.File("update.exe")),
                                  QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);
            game.app.answers = {ov::vbYes};
            game.Feed(Code(49), {"http://up.example/", "v2/"});
        },
        ::testing::ExitedWithCode(0), "");
    // The updater runs on its own after the client has ended, so the mark can appear later than
    // the exit. Once it exists it is complete.
    ASSERT_TRUE(ov::WaitUntil([&] { return QFile::exists(QString::fromStdString(mark)); }, 60000));
    QFile ran(QString::fromStdString(mark));
    ASSERT_TRUE(ran.open(QIODevice::ReadOnly));
    // The message's two fields arrive joined into one address under UpdateTo.
    EXPECT_EQ(ran.readAll().trimmed(), "UpdateTo=http://up.example/v2/");
    // Leaves no path to the removed temporary folder behind for a repeated run in this process.
    unsetenv("OV_TEST_UPDATER_MARK");
}

// ---- System messages ----

class SystemMessage : public DataChat {
protected:
    void SetUp() override
    {
        DataChat::SetUp();
        // The limits come before RecreateContentTables, which makes the tables anew, and the names
        // after it, or they would be lost. Five entries also put NPC 99 well past the end.
        ov::MAX_ITEMS = ov::MAX_NPCS = ov::MAX_BANS = ov::MAX_ARROWS = ov::MAX_SIGNS = ov::MAX_BOOKS = 5;
        ov::MAX_QUESTS = ov::MAX_SCRIPTS = ov::MAX_SHOPS = ov::MAX_SPELLS = 5;
        ov::MAX_CLASSES = 1;
        ASSERT_EQ(ov::RecreateContentTables(), nullptr);
        ov::Npc[1].Name = "Orc";
        // Elf and elf differ just in case, to show how the article before a name is chosen.
        ov::Npc[2].Name = "Elf";
        ov::Npc[3].Name = "elf";
        ov::Item[1].Name = "Sword";
        ov::Item[2].Name = "Axe";
        ov::Spell[1].Name = "Fire";
        ov::SetPlayerName(2, "Bob");
    }
    // Clears the main box first, so the result is what this one message said. The feed must
    // succeed even for types that say nothing.
    Strings Said(const std::vector<std::string> &fields)
    {
        ov::frmOV()->txtChat->clear();
        EXPECT_TRUE(game.Feed(Code(153), fields));
        return Lines(ov::frmOV()->txtChat);
    }
};

struct SystemCase {
    // The first field is the message type, and the list must not be empty because the loop traces
    // it with front().
    std::vector<std::string> fields;
    Strings lines;
};

TEST_F(SystemMessage, EachTypeBuildsItsSentences)
{
    // Take type 2 with 1, 12, 2, 30: NPC 1 is the Orc, 12 the damage, item 2 the Axe and 30 the
    // experience. Damage is shown as the text that came, so 007 stays 007. Type 7 writes "An Elf"
    // but "A elf", as a small vowel does not change the article. In type 19 a last field of 0
    // leaves out the weapon, while one that is no number stops the sentence.
    const SystemCase cases[] = {
        {{"1", "1", "12", "30"}, {"You hit a Orc for 12 hit points, killing it.", "You have gained 30 experience points."}},
        {{"2", "1", "12", "2", "30"},
         {"You hit a Orc with a Axe for 12 hit points, killing it.", "You have gained 30 experience points."}},
        {{"3", "2", "007", "1", "5"}, {"You cast Fire on a Elf for 007 hit points, killing it.", "You have gained 5 experience points."}},
        {{"4", "1", "3"}, {"You hit a Orc for 3 hit points."}},
        {{"6", "1", "3", "1"}, {"You cast Fire on a Orc for 3 hit points."}},
        {{"7", "2", "  Well met  "}, {"An Elf says, 'Well met' to you."}},
        {{"7", "3", "hi"}, {"A elf says, 'hi' to you."}},
        {{"8", "2"}, {"You must select a target before casting spells!"}},
        {{"8", "abc"}, {"Could not cast spell!"}},
        {{"8", "9"}, {"Could not cast spell!"}},
        {{"7abc"}, {}}, // a type 7 without its fields fails before anything shows
        {{"9"}, {"Your inventory is full!"}},
        {{"12", "2"}, {"Bob swings with enormous might!"}},
        {{"14", "2", "1"}, {"Bob's Sword has blocked your hit!"}},
        {{"15", "2", "1"}, {"Your Sword has blocked Bob's hit!"}},
        {{"16", "1"}, {"The Orc's hit didn't even phase you!"}},
        {{"19", "2", "4", "2"}, {"You hit Bob with an Axe for 4 hit points."}},
        {{"19", "2", "4", "0"}, {"You hit Bob for 4 hit points."}},
        {{"19", "2", "4", "abc"}, {}},
        {{"20", "2", "4", "1"}, {"Bob hit you with a Sword for 4 hit points."}},
        {{"22", "2", "4", "1"}, {"Bob casted Fire on you for 4 hit points."}},
        {{"0"}, {}},
        {{"24"}, {}},
        {{"abc"}, {}},
        {{""}, {}},
        {{"4", "99", "3"}, {}}, // an NPC past the table
        {{"12", "501"}, {}},    // a player slot past the table
    };
    for (const SystemCase &c : cases) {
        SCOPED_TRACE(c.fields.front());
        EXPECT_EQ(Said(c.fields), c.lines);
    }
    EXPECT_NE(Errors().find("Data_SendMessage"), std::string::npos);
}

TEST_F(SystemMessage, TheItemBoxNameFollowsTheSlotWhileShown)
{
    // Slot 4 of player 1 holds seven of item 2, the Axe, which the box later shows as "(7) Axe".
    ov::SetPlayerInvItemNum(1, 4, 2);
    ov::SetPlayerInvItemValue(1, 4, 7);
    ov::FrmItemInfo *box = ov::frmItemInfo();
    box->IName->setText("Axe");
    EXPECT_EQ(Said({"23", "4"}), Strings{});
    EXPECT_EQ(box->IName->text(), "Axe") << "a hidden box is left as it is";
    ov::ShowItemInfo();
    // Slot 0 is no inventory slot, so even the visible box keeps its text.
    Said({"23", "0"});
    EXPECT_EQ(box->IName->text(), "Axe");
    Said({"23", "4"});
    EXPECT_EQ(box->IName->text(), "(7) Axe");
    ov::HideItemInfo();
}

TEST_F(SystemMessage, KillsClearTheTargetAndUseTheirColours)
{
    ov::FrmOV *ov = ov::frmOV();
    ov->lblTarget->setText("Orc");
    ov->lblTarget2->setText("5/9");
    // Type 4 is a hit that does not kill, so the target stays and the line is white.
    Said({"4", "1", "3"});
    EXPECT_EQ(ov->lblTarget->text(), "Orc");
    EXPECT_EQ(LastColour(ov->txtChat), QColor(255, 255, 255));
    // Type 1 is a kill and must empty both target labels.
    Said({"1", "1", "12", "30"});
    EXPECT_TRUE(ov->lblTarget->text().isEmpty());
    EXPECT_TRUE(ov->lblTarget2->text().isEmpty());
    EXPECT_EQ(ov->txtChat->LineColour(1), QColor(255, 0, 0));
    EXPECT_EQ(LastColour(ov->txtChat), QColor(0, 0, 255));
}

} // namespace
