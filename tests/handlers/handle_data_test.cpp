// HandleData: every code routed, unknown and bad packets, and the handlers
// that need only the connection.
#include "handlers/handle_data.h"
#include "handlers/handlers.h"
#include "core/damage_numbers.h"
#include "core/tables.h"
#include "net/connection.h"
#include "net/packet_codes.h"
#include "support/app_folder.h"

#include <gtest/gtest.h>

#include <set>
#include <string>
#include <vector>

namespace {

// The codes the dispatcher tests, in its order.
const std::vector<int> kRoutedCodes = {
    140, 142, 143, 144, 36,  146, 17,  147, 149, 19,  152, 153, 127, 160, 218, 3,   161, 162, 163, 164, 165, 166,
    220, 167, 168, 18,  169, 170, 171, 172, 173, 174, 175, 176, 129, 12,  177, 13,  178, 179, 15,  180, 181, 30,
    32,  182, 183, 35,  184, 185, 6,   8,   11,  87,  9,   16,  186, 187, 10,  188, 206, 189, 212, 132, 214, 88,
    90,  108, 49,  46,  50,  58,  61,  64,  41,  239, 236, 67,  70,  124, 125, 190, 227, 223, 84,  191, 192, 207,
    213, 215, 114, 47,  208, 211, 59,  216, 91,  95,  193, 62,  71,  194, 195, 65,  196, 68,  197, 198, 74,  199,
    85,  200, 201, 77,  202, 86,  79,  203, 80,  111, 138, 120, 204, 205, 224, 226, 230, 233, 235, 232};

// The check runs both ways over the one-character codes: a listed code without a route fails, and
// so does a route for a code not listed. 140 must be found, 7 must not.
TEST(HandleData, RoutesExactlyTheServersCodesAndTheStunWord)
{
    ASSERT_EQ(kRoutedCodes.size(), 130u);
    const std::set<int> routed(kRoutedCodes.begin(), kRoutedCodes.end());
    // Zero is tried too, since a string of one null character is a code of length one, not an
    // empty code. Codes above 127 become negative where char is signed, but the byte stays the
    // same.
    for (int code = 0; code < 256; ++code) {
        const ov::PacketRoute *r = ov::FindRoute(ov::PacketRoutes(), std::string(1, static_cast<char>(code)));
        EXPECT_EQ(r != nullptr, routed.count(code) == 1) << code;
        if (r) {
            EXPECT_NE(ov::FindPacketCode(code), nullptr) << code;
        }
    }
    EXPECT_NE(ov::FindRoute(ov::PacketRoutes(), "playerstun"), nullptr);
    EXPECT_EQ(ov::FindRoute(ov::PacketRoutes(), "PlayerStun"), nullptr);
    // Code 6 has a route, yet two of them in a row have none: the whole code is compared, not its
    // first character.
    EXPECT_EQ(ov::FindRoute(ov::PacketRoutes(), std::string("\x06\x06")), nullptr);
}

TEST(HandleData, FailuresAreLoggedUnderTheProcedureOrTheDispatcher)
{
    struct Case {
        int code;
        const char *procedure;
    };
    // The first four routes carry a procedure name of their own for the error log, while 6 and 46
    // carry the dispatcher's.
    for (const Case &c : std::vector<Case>{{12, "Data_PlayerMove"}, {144, "Data_SendExp"}, {218, "Data_Server"},
                                           {140, "Data_AlertMsg"}, {6, "HandleData"}, {46, "HandleData"}}) {
        const ov::PacketRoute *r = ov::FindRoute(ov::PacketRoutes(), std::string(1, static_cast<char>(c.code)));
        ASSERT_NE(r, nullptr);
        EXPECT_STREQ(r->procedure, c.procedure) << c.code;
    }
}

TEST(HandleData, BadPacketsChangeNothingAndLaterOnesAreHandled)
{
    ovtest::AppFolder app;
    ov::Player[7] = ov::PlayerRec{};
    const auto before = ov::PendingCalls;
    // The literals are split because a hexadecimal escape takes in every hex digit that follows:
    // written together, \xFF and 1 would be read as one escape.
    ov::HandleData("\x07\xFF" "1");              // a code only the client sends
    ov::HandleData("\x9A");                      // never assigned
    ov::HandleData("\x0C\x0C\xFF" "7");          // two characters
    ov::HandleData("PLAYERSTUN\xFF" "1");        // wrong case
    ov::HandleData("\xFF" "1");                  // empty code
    EXPECT_EQ(ov::PendingCalls, before);
    EXPECT_EQ(ov::Player[7], ov::PlayerRec{});
    // Packets without a route leave no log entry, so the file must not exist yet. The short move
    // below is the first thing to create it.
    EXPECT_FALSE(app.Exists("Errors.txt"));

    ov::HandleData("\x0C\xFF" "7\xFF" "2");      // a move needs five fields
    EXPECT_EQ(ov::Player[7], ov::PlayerRec{});
    EXPECT_NE(app.Read("Errors.txt").find("Procedure: Data_PlayerMove\r\nError #9"), std::string::npos);

    // A y that is not a number is stored as 0 instead of failing the packet, and the sixth field
    // is ignored.
    ov::HandleData("\x0C\xFF" "7\xFF" "2\xFF" "x\xFF" "4\xFF" "1\xFF" "extra");
    EXPECT_EQ(ov::Player[7].X, 2);
    EXPECT_EQ(ov::Player[7].Y, 0);
    EXPECT_EQ(ov::Player[7].Moving, 1);
    // The player table is global, so the slot is emptied again for the tests that follow.
    ov::Player[7] = ov::PlayerRec{};
}

TEST(HandleData, TradePromptAnswersWithTheBareTradeRequest)
{
    ovtest::AppFolder app;
    ov::InitPacketCodes();
    std::vector<std::string> sent;
    ov::SetSendTap([&](std::string_view p) { sent.emplace_back(p); });
    ov::HandleData("\xA9");
    ov::HandleData("\xA9\xFF" "ignored");
    // The tap holds a reference to a local vector and must be removed before the test returns.
    ov::SetSendTap({});
    EXPECT_EQ(sent, (std::vector<std::string>{"\x6F\xED", "\x6F\xED"}));
}

TEST(HandleData, IsTheReceiveLoopsDispatcherOnceInstalled)
{
    ovtest::AppFolder app;
    ov::TcpInit();
    ov::InstallPacketHandlers();
    ov::MyIndex = 3;
    ov::Player[3] = ov::PlayerRec{};
    // Two packets come in one call, each ended by \xED. The first turns NPC 9 to direction 2, the
    // second gives eight statistics that go to the slot in MyIndex.
    ov::ReceiveBytes("\xB2\xFF" "9\xFF" "2\xED\xAF\xFF" "1\xFF" "2\xFF" "3\xFF" "4\xFF" "5\xFF" "6\xFF" "7\xFF" "8\xED");
    EXPECT_EQ(ov::Player[3].STR, 1);
    EXPECT_EQ(ov::Player[3].BuffMAGI, 8);
    EXPECT_EQ(ov::MapNpc[9].Dir, 2);
    ov::MapNpc[9] = ov::MapNpcRec{};
    ov::Player[3] = ov::PlayerRec{};
    ov::MyIndex = 0;
    ov::SetPacketDispatcher({});
}

// A sixteen-digit hexadecimal damage would overflow a 64-bit integer: the
// field is refused as not a number and nothing is posted.
TEST(HandleData, AHexNumberTooLargeForSixtyFourBitsIsABadField)
{
    ovtest::AppFolder app;
    ov::TcpInit();
    ov::InstallPacketHandlers();
    for (auto &d : ov::PlayerDamage)
        d = ov::PlayerDamageRec{};
    // &H8 with fifteen zeros is 2 to the power 63, one more than a signed 64-bit integer can hold.
    ov::ReceiveBytes("\x8E\xFF&H8" + std::string(15, '0') + "\xFF\xED");
    EXPECT_EQ(ov::PlayerDamage[1], ov::PlayerDamageRec{});
    EXPECT_NE(app.Read("Errors.txt").find("Procedure: Data_BlitPlayerDmg\r\nError #13"), std::string::npos);
    ov::SetPacketDispatcher({});
}

} // namespace
