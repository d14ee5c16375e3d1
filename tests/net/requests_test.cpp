// Every request builder against its exact bytes, and the builders' mends.
#include "core/globals.h"
#include "core/panel_state.h"
#include "core/tables.h"
#include "net/connection.h"
#include "net/packet_codes.h"
#include "net/requests_player.h"
#include "net/requests_records.h"
#include "net/requests_staff.h"
#include "net/requests_trade.h"
#include "core/player_accessors.h"
#include "support/app_folder.h"
#include "packet_bytes.h"

#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QTimer>

#include <functional>
#include <string>
#include <vector>

namespace {

using nettest::Pk;
using Packets = std::vector<std::string>;

// Captures what the builders send.
struct SentPackets {
    // One element per packet in the order sent, code and terminator included, so comparing the
    // whole vector also catches an extra, missing or misplaced packet.
    Packets sent;
    // The packet codes are set up before the tap, so a builder called right after construction
    // finds both in place.
    SentPackets()
    {
        ov::InitPacketCodes();
        // The lambda holds this object's address, so the object has to stay where it is while the
        // tap is set. The bytes are copied into a string because a view does not own them.
        ov::SetSendTap([this](std::string_view p) { sent.emplace_back(p); });
    }
    // An empty tap replaces the lambda, which would otherwise refer to a destroyed object when the
    // next packet is sent.
    ~SentPackets() { ov::SetSendTap({}); }
};

// One table row for Check: a call with its arguments bound in, and the packets it must send.
struct BuilderCase {
    const char *name;
    std::function<void()> call;
    // A list, since one call may send several packets: SendUseItem(3) sends code 14 with "3" and
    // then code 17 without fields.
    Packets expected;
};

// The fields that follow the code in both the new account (2) and the login (3) packet. Nothing is
// trimmed or cleaned here, so callers pass name and password as they must look in the packet.
std::vector<std::string> Identity(const std::string &name, const std::string &password)
{
    // The drive serial is asked for at run time instead of being written out, so the expected
    // fields follow whatever it returns where the test runs.
    return {name, password, "1", "0", "0", "1.0.3", "Tamberlyn Software", ov::GetDriveSerial(),
            "(11/4/2009 @ 9:15PM)"};
}

// Puts the globals that the builders read into a known state before each test, and resets them and
// the callbacks afterwards.
class Builders : public ::testing::Test {
protected:
    void SetUp() override
    {
        // The chat builders refuse a line equal to this one, so a leftover from an earlier test
        // could swallow the first line of the next.
        ov::LastSaid.clear();
        ov::MyIndex = 7;
        // The whole record is reset first, so the three values below are the only ones that differ
        // from a default record.
        ov::Player[7] = ov::PlayerRec{};
        // Goes out as "2" in the direction and map edge packets, which take no argument and read
        // it from here.
        ov::Player[7].Dir = ov::DIR_LEFT;
        ov::Player[7].Moving = 2;
        // SendRequestEditMap has no argument either; its expected field "42" comes from this map
        // number.
        ov::Player[7].Map = 42;
    }
    void TearDown() override
    {
        ov::MyIndex = 0;
        ov::Player[7] = ov::PlayerRec{};
        // Test bodies install callbacks that capture their locals by reference. Those locals are
        // gone by now, so neither callback may stay installed.
        ov::SetTradeWindowCloser({});
        ov::SetChatRefusalOutput({});
    }
    // Runs each row on its own, so rows can be added or reordered without changing what the others
    // expect.
    void Check(const std::vector<BuilderCase> &cases)
    {
        for (const BuilderCase &c : cases) {
            // A new tap for each row starts with an empty list, and its destructor removes it
            // before the next row begins.
            SentPackets tap;
            // Without this, two rows sending the same chat text would interfere: the second would
            // be refused and send nothing.
            ov::LastSaid.clear();
            c.call();
            // A mismatch is reported with the row's name and the loop goes on, so one run shows
            // all the rows that differ.
            EXPECT_EQ(tap.sent, c.expected) << c.name;
        }
    }
    // As a member it is constructed before SetUp and destroyed after TearDown, so it exists for
    // the whole of each test.
    ovtest::AppFolder app;
};

// Spelled out as raw bytes, without Pk, to pin the framing itself: one code byte, 0xFF before a
// field, 0xED at the end. SayMsg "hi" is therefore 06 FF 68 69 ED, five bytes, and a request
// without fields is two.
TEST_F(Builders, ExactBytesOfTheFirstRequests)
{
    Check({
        {"GetClasses", [] { ov::SendGetClasses(); }, {std::string("\x01\xED", 2)}},
        {"SayMsg", [] { ov::SendSayMsg("hi"); }, {std::string("\x06\xFF\x68\x69\xED", 5)}},
        {"Shutdown", [] { ov::SendShutdown(); }, {std::string("\x2C\xED", 2)}},
    });
}

// Argument order and field order can differ: SendPlayerMsg("hello", "Bob") sends "Bob" first.
// Account names and passwords lose the blanks around them, while chat text keeps its own, as " hi
// " shows. Numbers go out as plain decimal text, with a minus sign where negative. A deposit uses
// code 112 with "0" as its fourth field; a withdrawal has "1" there.
TEST_F(Builders, PlayerAndAccountRequests)
{
    Check({
        {"NewAccount", [] { ov::SendNewAccount(" bob ", "  pw "); }, {Pk(2, Identity("bob", "pw"))}},
        {"Login", [] { ov::SendLogin("  Anna", "secret "); }, {Pk(3, Identity("Anna", "secret"))}},
        {"AddChar", [] { ov::SendAddChar(" Hero ", 1, 2, 3); }, {Pk(4, {"Hero", "1", "2", "3"})}},
        {"UseChar", [] { ov::SendUseChar(2); }, {Pk(5, {"2"})}},
        {"DelChar", [] { ov::SendDelChar(3); }, {Pk(93, {"3"})}},
        {"SetBlockPMs", [] { ov::SendBlockPMs(1); }, {Pk(89, {"1"})}},
        {"DelAccount", [] { ov::SendDelAccount(" acc ", " pw "); }, {Pk(94, {"acc", "pw"})}},
        {"ChangePassword", [] { ov::SendChangePassword("acc", "new", "old"); }, {Pk(136, {"acc", "new", "old"})}},
        {"SayMsg untrimmed", [] { ov::SendSayMsg(" hi "); }, {Pk(6, {" hi "})}},
        {"EmoteMsg", [] { ov::SendEmoteMsg("waves"); }, {Pk(7, {"waves"})}},
        {"GlobalMsg", [] { ov::SendGlobalMsg("all"); }, {Pk(8, {"all"})}},
        {"AdminMsg", [] { ov::SendAdminMsg("note"); }, {Pk(9, {"note"})}},
        {"AdminChat", [] { ov::SendAdminChat("staff"); }, {Pk(10, {"staff"})}},
        {"PlayerMsg", [] { ov::SendPlayerMsg("hello", "Bob"); }, {Pk(11, {"Bob", "hello"})}},
        {"ChannelMsg", [] { ov::SendChannelMsg("ch"); }, {Pk(97, {"ch"})}},
        {"GuildMsg", [] { ov::SendGuildMsg("g"); }, {Pk(98, {"g"})}},
        {"PlayerMove", [] { ov::SendPlayerMove(); }, {Pk(12, {"2", "2"})}},
        {"PlayerDir", [] { ov::SendPlayerDir(); }, {Pk(13, {"2"})}},
        {"MapEdgeMove", [] { ov::SendMapEdgeMove(); }, {Pk(29, {"2"})}},
        {"ArrowHit", [] { ov::SendArrowHit(1, 14, 3, 11); }, {Pk(25, {"1", "14", "3", "11"})}},
        {"UseItem", [] { ov::SendUseItem(3); }, {Pk(14, {"3"}), Pk(17)}},
        {"DropItem", [] { ov::SendDropItem(4, -1); }, {Pk(33, {"4", "-1"})}},
        {"EquipSlotAction", [] { ov::SendEquipSlotAction(2, 2147483647); }, {Pk(51, {"2", "2147483647"})}},
        {"SellItem", [] { ov::SendSellItem(5, 2147483646); }, {Pk(219, {"5", "2147483646"})}},
        {"DepositItem", [] { ov::SendDepositItem(6, 250); }, {Pk(112, {"6", "1", "1", "0", "250"})}},
        {"MoveItem", [] { ov::SendMoveItem(4, 11, 1); }, {Pk(225, {"4", "11", "1"})}},
        {"CastSpell", [] { ov::SendCastSpell(4, 17); }, {Pk(121, {"4", "17"})}},
        {"ForgetSpell", [] { ov::SendForgetSpell(40); }, {Pk(122, {"40"})}},
        {"MoveSpell up", [] { ov::SendMoveSpell(1, false); }, {Pk(151, {"1", "0"})}},
        {"MoveSpell down", [] { ov::SendMoveSpell(40, true); }, {Pk(151, {"40", "1"})}},
        {"GuildMotd", [] { ov::SendGuildMotd("Welcome"); }, {Pk(100, {"Welcome"})}},
        {"GuildPromote", [] { ov::SendGuildPromote("A"); }, {Pk(101, {"A"})}},
        {"GuildDemote", [] { ov::SendGuildDemote("B"); }, {Pk(102, {"B"})}},
        {"GuildDisgrace", [] { ov::SendGuildDisgrace("C"); }, {Pk(103, {"C"})}},
        {"GuildInvite", [] { ov::SendGuildInvite("D"); }, {Pk(104, {"D"})}},
        {"GuildResign", [] { ov::SendGuildResign(); }, {Pk(107)}},
        {"BookAction", [] { ov::SendBookAction("3", "accept"); }, {Pk(150, {"3", "accept"})}},
        {"AcceptQuest", [] { ov::SendAcceptQuest(2); }, {Pk(137, {"2"})}},
        {"Cancel", [] { ov::SendCancel(); }, {Pk(105)}},
        {"Accept", [] { ov::SendAccept(); }, {Pk(106)}},
        {"PartyRequest", [] { ov::SendPartyRequest("E"); }, {Pk(117, {"E"})}},
        {"JoinParty", [] { ov::SendJoinParty(); }, {Pk(118)}},
        {"LeaveParty", [] { ov::SendLeaveParty(); }, {Pk(119)}},
        {"TradeRequest", [] { ov::SendTradeRequest(); }, {Pk(111)}},
        {"PlayerTradeRequest", [] { ov::SendPlayerTradeRequest("F"); }, {Pk(229, {"F"})}},
        {"NoteRequest", [] { ov::SendNoteRequest(7); }, {Pk(221, {"7"})}},
    });
}

TEST_F(Builders, StaffCommandsAndEditorRequests)
{
    // The row below captures this record by reference, which works because Check makes the call
    // before this function returns.
    ov::PlayerStatsEditRec stats;
    // The blanks are there to be trimmed: the packet must carry "Zed".
    stats.Name = " Zed ";
    stats.Level = 10;
    stats.Exp = 2000;
    stats.PK = 0;
    stats.STR = 5;
    stats.DEF = 6;
    stats.SPEED = 7;
    stats.MAGI = 8;
    stats.Points = 3;
    // Lands in the eleventh of fifteen fields. The tenth, twelfth and thirteenth are sent empty
    // and must keep their places, or the class and the acronym at the end would move.
    stats.GuildAccess = 2;
    stats.ClassIndex = 1;
    stats.GuildAcronym = "ZZ";
    // An empty argument still takes up a field, as the Kick row shows. The flag of SendSaveScript
    // picks the code, 45 for false and 238 for true; script text keeps its blanks, tabs and line
    // breaks and loses just the bytes 0xFF and 0xED.
    Check({
        {"PlayerStatsSearch", [] { ov::SendPlayerStatsSearch("Zed"); }, {Pk(19, {"Zed"})}},
        {"WarpMeTo", [] { ov::SendWarpMeTo("a"); }, {Pk(22, {"a"})}},
        {"WarpToMe", [] { ov::SendWarpToMe("b"); }, {Pk(23, {"b"})}},
        {"WarpTo", [] { ov::SendWarpTo(12); }, {Pk(24, {"12"})}},
        {"WarpPlayer", [] { ov::SendWarpPlayer("c", 3); }, {Pk(26, {"c", "3"})}},
        {"SetSprite", [] { ov::SendSetSprite(9); }, {Pk(27, {"9"})}},
        {"SetPlayerSprite", [] { ov::SendSetPlayerSprite("d", -5); }, {Pk(28, {"d", "-5"})}},
        {"MapRespawn", [] { ov::SendMapRespawn(); }, {Pk(34)}},
        {"Warn", [] { ov::SendWarn("e", "spam"); }, {Pk(36, {"e", "spam"})}},
        {"Kick", [] { ov::SendKick("f", ""); }, {Pk(37, {"f", ""})}},
        {"RenamePlayer", [] { ov::SendRenamePlayer("old", "new"); }, {Pk(39, {"old", "new"})}},
        {"Ban", [] { ov::SendBan("g", "cheat"); }, {Pk(42, {"g", "cheat"})}},
        {"Shutdown", [] { ov::SendShutdown(); }, {Pk(44)}},
        {"ServerRestart", [] { ov::SendServerRestart(); }, {Pk(52)}},
        {"GlobalToggle", [] { ov::SendGlobalToggle(); }, {Pk(53)}},
        {"KillPlayer", [] { ov::SendKillPlayer("h"); }, {Pk(56, {"h"})}},
        {"Jail", [] { ov::SendJail("i"); }, {Pk(57, {"i"})}},
        {"SetAccess", [] { ov::SendSetAccess("j", 9); }, {Pk(82, {"j", "9"})}},
        {"SetVoice mute", [] { ov::SendSetVoice("k", 1); }, {Pk(83, {"k", "1"})}},
        {"SetVoice unmute", [] { ov::SendSetVoice("k", 0); }, {Pk(83, {"k", "0"})}},
        {"CreateGuild", [] { ov::SendCreateGuild("l", "Guild", "GG"); }, {Pk(99, {"l", "Guild", "GG"})}},
        {"Motd", [] { ov::SendMotd("m"); }, {Pk(109, {"m"})}},
        {"ServerMotd", [] { ov::SendServerMotd("n"); }, {Pk(110, {"n"})}},
        {"RequestLocation", [] { ov::SendRequestLocation(); }, {Pk(123)}},
        {"SavePlayerStats", [&] { ov::SendSavePlayerStats(stats); },
         {Pk(131, {"Zed", "10", "2000", "0", "5", "6", "7", "8", "3", "", "2", "", "", "1", "ZZ"})}},
        {"WarpToTile", [] { ov::SendWarpToTile(5, 3, 11); }, {Pk(133, {"5", "3", "11"})}},
        {"SetTime", [] { ov::SendSetTime(1); }, {Pk(204, {"1"})}},
        {"SetWeather", [] { ov::SendSetWeather(2); }, {Pk(224, {"2"})}},
        {"RequestMainScript", [] { ov::SendRequestMainScript(); }, {Pk(41)}},
        {"SaveMainScript", [] { ov::SendSaveScript(false, "  Sub A\r\n\tx = 1\r\n "); },
         {Pk(45, {"  Sub A\r\n\tx = 1\r\n "})}},
        {"SaveSettingsScript", [] { ov::SendSaveScript(true, "a\xED" "b\xFF"); }, {Pk(238, {"ab"})}},
        {"RequestEditMap", [] { ov::SendRequestEditMap(); }, {Pk(43, {"42"})}},
        {"RequestEditMoral", [] { ov::SendRequestEditMoral(); }, {Pk(50)}},
        {"RequestEditItem", [] { ov::SendRequestEditItem(); }, {Pk(58)}},
        {"RequestEditSign", [] { ov::SendRequestEditSign(); }, {Pk(61)}},
        {"RequestEditBook", [] { ov::SendRequestEditBook(); }, {Pk(64)}},
        {"RequestEditScript", [] { ov::SendRequestEditScript(); }, {Pk(67)}},
        {"RequestEditQuest", [] { ov::SendRequestEditQuest(); }, {Pk(70)}},
        {"RequestEditNpc", [] { ov::SendRequestEditNpc(); }, {Pk(73)}},
        {"RequestEditShop", [] { ov::SendRequestEditShop(); }, {Pk(76)}},
        {"RequestEditSpell", [] { ov::SendRequestEditSpell(); }, {Pk(79)}},
        {"RequestBanList", [] { ov::SendRequestBanList(); }, {Pk(88)}},
        {"RequestMuteList", [] { ov::SendRequestMuteList(); }, {Pk(90)}},
        {"RequestEditArrow", [] { ov::SendRequestEditArrow(); }, {Pk(124)}},
        {"RequestEditRestrictions", [] { ov::SendRequestEditRestrictions(); }, {Pk(132)}},
        {"RequestEditGuildPermissions", [] { ov::SendRequestEditGuildPermissions(); }, {Pk(212)}},
        {"RequestEditClass", [] { ov::SendRequestEditClass(); }, {Pk(214)}},
        {"RequestSettings", [] { ov::SendRequestSettings(); }, {Pk(236)}},
    });
}

// One tap spans the whole test, so each check of its list covers all the calls made up to that
// point.
TEST_F(Builders, ConditionsThatSendNothing)
{
    SentPackets tap;
    ov::Player[7].Moving = 0; // standing
    ov::SendPlayerMove();
    // Moving again, so that from here on the direction alone can hold the packet back.
    ov::Player[7].Moving = 1;
    // An out-of-range direction: neither the move nor the map edge move may send it.
    ov::Player[7].Dir = 4;
    ov::SendPlayerMove();
    ov::SendMapEdgeMove();
    EXPECT_TRUE(tap.sent.empty());

    bool shown = true;
    // The closer's result steers SendTradeRequest: true means a window was open and has now been
    // closed, and the request ends there; false lets the packet go out.
    ov::SetTradeWindowCloser([&] {
        // The old value is read before it is overwritten, so the first call returns true and the
        // second false.
        const bool was = shown;
        shown = false;
        return was;
    });
    ov::SendTradeRequest(); // hides the window
    EXPECT_TRUE(tap.sent.empty());
    EXPECT_FALSE(shown);
    // The window is already hidden, so this second call reaches the sending and gives the test's
    // one packet.
    ov::SendTradeRequest();
    EXPECT_EQ(tap.sent, Packets{Pk(111)});
}

// All lines go through one tap, without clearing LastSaid in between, because each refusal depends
// on what was said before it.
TEST_F(Builders, RepeatedChatLinesAreRefusedAcrossChannels)
{
    SentPackets tap;
    std::vector<std::pair<std::string, int>> refusals;
    ov::SetChatRefusalOutput([&](const std::string &t, int colour) { refusals.emplace_back(t, colour); });

    ov::SendSayMsg("hello");
    ov::SendSayMsg(" hello  "); // the same, blanks aside
    ov::SendEmoteMsg("hello");  // one LastSaid for the four channels
    ov::SendGlobalMsg("other");
    ov::SendAdminMsg("other");  // never refused
    ov::SendSayMsg("/who");
    ov::SendSayMsg("/who");     // a slash line may be repeated on the say channel
    ov::SendEmoteMsg("/who");   // but not on the others
    // Five of the eight lines get through. " hello  " and both emotes are refused: the first emote
    // repeats "hello" from the say channel, the second repeats "/who".
    EXPECT_EQ(tap.sent, (Packets{Pk(6, {"hello"}), Pk(8, {"other"}), Pk(9, {"other"}), Pk(6, {"/who"}),
                                 Pk(6, {"/who"})}));
    // Has to stop the test on a wrong count, since the next check reads the first element.
    ASSERT_EQ(refusals.size(), 3u);
    EXPECT_EQ(refusals[0], std::make_pair(std::string("Please refrain from repeating yourself."), 15));
    EXPECT_EQ(ov::LastSaid, "/who");
}

// Mend: typed text can never break the framing.
TEST_F(Builders, TypedTextLosesTheSeparatorAndTerminatorBytes)
{
    // A field made up of removed bytes alone is sent empty, not left out, so the number of fields
    // stays the same. Some literals are split in two because a hex escape takes in every hex digit
    // after it: "\xEDb" would be read as one escape.
    Check({
        {"SayMsg", [] { ov::SendSayMsg("a\xED" "b\xFF" "c"); }, {Pk(6, {"abc"})}},
        {"PlayerMsg", [] { ov::SendPlayerMsg("\xFFhi", "B\xEDob"); }, {Pk(11, {"Bob", "hi"})}},
        {"Ban", [] { ov::SendBan("x\xFF", "\xED\xED"); }, {Pk(42, {"x", ""})}},
        {"AddChar", [] { ov::SendAddChar(" \xFFHero\xED ", 0, 0, 1); }, {Pk(4, {"Hero", "0", "0", "1"})}},
        {"Login", [] { ov::SendLogin("n\xFF", "p\xEDw"); }, {Pk(3, Identity("n", "pw"))}},
        {"accented text stays", [] { ov::SendSayMsg("caf\xE9"); }, {Pk(6, {"caf\xE9"})}},
    });
}

// Mend: a password set through the password change works for the login.
TEST_F(Builders, EveryAccountRequestTrimsThePasswordAlike)
{
    // The four calls follow one account: created with "secret", changed to "secret2", then logged
    // in and deleted with the new password. Each password is given with blanks around it.
    SentPackets tap;
    ov::SendNewAccount("acc", " secret ");
    // The new password comes before the old one, in the call as in the packet.
    ov::SendChangePassword("acc", " secret2 ", " secret ");
    ov::SendLogin("acc", " secret2 ");
    ov::SendDelAccount("acc", " secret2 ");
    // Guards the indexing below, which would read past the end if a request had sent nothing.
    ASSERT_EQ(tap.sent.size(), 4u);
    EXPECT_EQ(tap.sent[0], Pk(2, Identity("acc", "secret")));
    EXPECT_EQ(tap.sent[1], Pk(136, {"acc", "secret2", "secret"}));
    EXPECT_EQ(tap.sent[2], Pk(3, Identity("acc", "secret2")));
    EXPECT_EQ(tap.sent[3], Pk(94, {"acc", "secret2"}));
}

// Several actions share a code and differ in their fields. Deleting a note is code 222 with its
// id, an empty title and body and "0". A note's title and body are trimmed at the ends, but the
// line break inside the body stays.
TEST_F(Builders, ShopBankTradeRepairTrainingAndNoteRequests)
{
    Check({
        // A purchase ends with an empty field: a separator stands before the terminator.
        {"Buy", [] { ov::SendBuyItem(1, 1); }, {Pk(112, {"1", "1", "0", "0"}, true)}},
        {"Buy X", [] { ov::SendBuyItem(45, 32767); }, {Pk(112, {"45", "32767", "0", "0"}, true)}},
        {"Examine", [] { ov::SendExamineItem(45); }, {Pk(130, {"45", "2"})}},
        {"Withdraw", [] { ov::SendWithdrawItem(3, 2147483646); }, {Pk(112, {"3", "1", "1", "1", "2147483646"})}},
        {"TradeOffer", [] { ov::SendTradeOffer(10, 7, 40, 1); }, {Pk(233, {"10", "7", "40", "1"})}},
        {"TradeOffer taken back", [] { ov::SendTradeOffer(2, 0, 0, 0); }, {Pk(233, {"2", "0", "0", "0"})}},
        {"ConfirmTrade", [] { ov::SendConfirmTrade(); }, {Pk(234)}},
        {"ClosePlayerTrade", [] { ov::SendClosePlayerTrade(); }, {Pk(232)}},
        {"FixItem worn", [] { ov::SendFixItem('w', 12); }, {Pk(115, {"w", "12"})}},
        {"FixItem carried", [] { ov::SendFixItem('i', 100); }, {Pk(115, {"i", "100"})}},
        {"TrainStat", [] { ov::SendTrainStat(3); }, {Pk(20, {"3"})}},
        {"SaveNote", [] { ov::SendSaveNote(0, "  Title ", " Body\r\nline two  ", 2); },
         {Pk(222, {"0", "Title", "Body\r\nline two", "2"})}},
        {"SaveNote cleaned", [] { ov::SendSaveNote(17, "a\xFF" "b\xED", "c", 0); }, {Pk(222, {"17", "ab", "c", "0"})}},
        {"DeleteNote", [] { ov::SendDeleteNote(17); }, {Pk(222, {"17", "", "", "0"})}},
    });
}

// Uses no fixture and sets no tap, so the request takes the ordinary path with no connection open.
TEST(SendData, DroppedWithoutAConnectionAndWithoutRunningEvents)
{
    ov::InitPacketCodes();
    ASSERT_FALSE(ov::IsConnected());
    bool ran = false;
    // A zero timer fires only when events are processed, which makes the flag a probe for an event
    // loop run inside the send.
    QTimer::singleShot(0, [&] { ran = true; });
    ov::SendGetClasses();
    EXPECT_FALSE(ran);
    // Shows that the timer was really pending, so the false above means something. It also fires
    // the timer while the captured flag still exists.
    QCoreApplication::processEvents();
    EXPECT_TRUE(ran);
}

} // namespace
