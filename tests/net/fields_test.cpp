// Cutting packets into fields, reading them, and the dispatch table mechanism.
#include "net/fields.h"
#include "net/fields.h"
#include "support/app_folder.h"

#include <gtest/gtest.h>

#include <random>
#include <string>
#include <vector>

namespace {

// Checks the packet reader from the bottom up: cutting text at the \xFF separator, converting
// single fields, and routing whole packets to handlers. Element 0 is the code, read with Code();
// the fields after it count from 1. Failed reads throw PacketFailure with an error number, and the
// dispatch tests show that number arriving in Errors.txt under the name kept in the route. The
// handlers near the end note their calls in the global g_Calls, which each dispatch test clears
// first.
TEST(Fields, SplitsAtEverySeparator)
{
    struct Case {
        std::string packet;
        std::vector<std::string> elements;
    };
    // The literals are broken after \xFF because a hex escape swallows all hex digits that follow
    // it; "\xFF15" would be one escape.
    const std::vector<Case> cases = {
        {"\x06", {"\x06"}},
        {"\x06\xFFhi\xFF" "15", {"\x06", "hi", "15"}},
        {"\x06\xFF\xFF", {"\x06", "", ""}},
        {"\xFF", {"", ""}},
        {"", {""}},
        {"playerstun\xFF" "1500", {"playerstun", "1500"}},
    };
    for (const Case &c : cases) {
        const ov::Fields f(c.packet);
        // Count() leaves out the code, so an empty packet has one element and a count of 0. A
        // wrong count stops here, before the loop reads fields that don't exist.
        ASSERT_EQ(f.Count() + 1, c.elements.size()) << c.packet;
        EXPECT_EQ(f.Code(), c.elements[0]);
        for (size_t i = 1; i < c.elements.size(); ++i)
            EXPECT_EQ(f.Text(i), c.elements[i]);
    }
    // Each field holds its own number, so a slip by one field shows in the text.
    std::string many = "\x1E";
    for (int i = 1; i <= 3294; ++i)
        many += "\xFF" + std::to_string(i);
    const ov::Fields big(many);
    ASSERT_EQ(big.Count(), 3294u);
    EXPECT_EQ(big.Text(11), "11");
    EXPECT_EQ(big.Text(3294), "3294");
}

// The fast count and cut (sixteen bytes at a time) against the obvious split, at
// every length around their block sizes and the inline limit, in order and not;
// an END byte inside a text (not from the receive loop) is counted past.
TEST(Fields, CutsLikeTheObviousSplitAtEveryLength)
{
    // The fixed seed gives the same packets on each run, so a failure can be repeated.
    std::mt19937 rng(11);
    for (size_t length = 0; length <= 420; ++length)
        for (int round = 0; round < 6; ++round) {
            std::string packet(length, 'a');
            for (char &c : packet) {
                const unsigned r = rng() % 8;
                // One byte in eight is a separator on average. \xFE and \x7F differ from \xFF by a
                // single bit, to catch a sloppy comparison; the remaining draws give 'e' to 'h'.
                c = r == 0   ? '\xFF'
                    : r == 1 ? '\xFE'
                    : r == 2 ? '\x7F'
                    : r == 3 ? '\xED'
                             : static_cast<char>('a' + r);
            }
            // Starts with one empty element, so a packet without a separator still yields its
            // code.
            std::vector<std::string> expected(1);
            for (char c : packet) {
                if (c == '\xFF')
                    expected.emplace_back();
                else
                    expected.back() += c;
            }
            const ov::Fields f(packet);
            ASSERT_EQ(f.Count() + 1, expected.size()) << length;
            EXPECT_EQ(f.Code(), expected[0]);
            EXPECT_EQ(f.Packet(), packet);
            for (size_t i = 1; i < expected.size(); ++i)
                ASSERT_EQ(f.Text(i), expected[i]) << length << " field " << i;
            // Fields are cut when first read: one in the middle first, then
            // every few from the start, then the last.
            const ov::Fields g(packet);
            // A second object is needed because the loop above has already read all fields of f.
            // With last = 10 and round = 2 the reads are 6, 9, then 1, 4, 7, 10. With last = 0
            // neither start is in range and nothing is read.
            const size_t last = g.Count();
            for (size_t i : {last / 2 + 1, size_t{1}})
                for (; i <= last; i += 1 + static_cast<size_t>(round))
                    ASSERT_EQ(g.Text(i), expected[i]) << length << " field " << i;
            if (last > 0) {
                ASSERT_EQ(g.Text(last), expected[last]) << length;
            }
            EXPECT_EQ(g.Code(), expected[0]);
        }
}

TEST(Fields, ReadsPastTheEndAndBadNumbersFailWithTheirNumbers)
{
    // Nine fields follow the code, so 10 is the first index past the end.
    const ov::Fields f("\x0C\xFF" "12\xFF" "abc\xFF" " 7 \xFF" "99999\xFF" "2.5\xFF" "3.5\xFF" "true\xFF" "0\xFF" "yes");
    // Returns the failure's number, or 0 when the read succeeds; another kind of exception is not
    // caught and fails the test.
    auto failure = [](auto read) {
        try {
            read();
        } catch (const ov::PacketFailure &e) {
            return e.number;
        }
        return 0;
    };
    EXPECT_EQ(failure([&] { (void)f.Text(10); }), ov::errSubscriptOutOfRange);
    EXPECT_EQ(failure([&] { (void)f.Text(0); }), ov::errSubscriptOutOfRange);
    EXPECT_EQ(failure([&] { (void)f.Number<int32_t>(11); }), ov::errSubscriptOutOfRange);
    EXPECT_EQ(f.Number<int16_t>(1), 12);
    EXPECT_EQ(f.Number<int32_t>(2), 0);          // lenient: no number reads 0
    EXPECT_EQ(failure([&] { (void)f.Strict<int32_t>(2); }), ov::errPacketTypeMismatch);
    // Even the strict read accepts blanks around a number.
    EXPECT_EQ(f.Strict<uint8_t>(3), 7);
    // 99999 is above 32767, the top of int16_t; the same field fits int32_t on the next line.
    EXPECT_EQ(failure([&] { (void)f.Number<int16_t>(4); }), ov::errOverflow);
    EXPECT_EQ(f.Number<int32_t>(4), 99999);
    // LowByte keeps the low eight bits instead of failing: 99999 gives 159.
    EXPECT_EQ(f.LowByte(4), 99999 & 0xFF);
    EXPECT_EQ(f.Number<int32_t>(5), 2);          // half to even
    EXPECT_EQ(f.Number<int32_t>(6), 4);
    EXPECT_DOUBLE_EQ(f.Value(5), 2.5);
    EXPECT_TRUE(f.Flag(7));
    EXPECT_FALSE(f.Flag(8));
    EXPECT_EQ(failure([&] { (void)f.Flag(9); }), ov::errPacketTypeMismatch);
    EXPECT_EQ(f.Trimmed(3), "7");
}

TEST(HasLetters, AsciiLettersOnly)
{
    for (const char *yes : {"Z", "z", " a ", "1b"})
        EXPECT_TRUE(ov::HasLetters(yes)) << yes;
    // Bytes above 127 don't count, even where a code page shows them as letters.
    for (const char *no : {"", "   ", "123", ".,;!", "\xE9\xC0"})
        EXPECT_FALSE(ov::HasLetters(no)) << no;
}

// ---- The table mechanism, on a small table of its own -----------------------------------

std::vector<std::string> g_Calls;

void Record(const ov::Fields &Parse)
{
    g_Calls.push_back(std::string(Parse.Code()) + ":" + std::string(Parse.Text(1)));
}

void ReadsThree(const ov::Fields &Parse)
{
    // The two notes show how far the handler got: "never" is added only if field 3 reads as a
    // number.
    g_Calls.push_back("three");
    (void)Parse.Strict<int32_t>(3);
    g_Calls.push_back("never");
}

ov::RouteTable TestTable()
{
    ov::RouteTable t;
    // The number in a route is the fewest fields it accepts. ReadsThree asks for 2 but reads a
    // third, so a failure inside a handler can be provoked.
    t.byCode['\x06'] = {Record, 1, "HandleData"};
    t.byCode['\x0C'] = {ReadsThree, 2, "Data_PlayerMove"};
    t.byWord.push_back({"playerstun", {Record, 1, "HandleData"}});
    return t;
}

TEST(Dispatch, RoutesByCodeAndWordAndDropsTheUnknownSilently)
{
    ovtest::AppFolder app;
    g_Calls.clear();
    const ov::RouteTable t = TestTable();
    // Only three get through. A doubled code, a blank after the code and different capitals in the
    // word all count as unknown; a surplus field does no harm.
    for (const char *p : {"\x06\xFFhi", "\x07\xFFx", "\x06\x06\xFFx", "PlayerStun\xFF" "1", "\xFF", "", "\x06 \xFFx",
                          "playerstun\xFF" "5", "\x06\xFFthird\xFF" "extra"})
        ov::Dispatch(t, p);
    EXPECT_EQ(g_Calls, (std::vector<std::string>{"\x06:hi", "playerstun:5", "\x06:third"}));
    EXPECT_FALSE(app.Exists("Errors.txt"));
}

TEST(Dispatch, ShortPacketsAndFailuresAreReportedUnderTheHandlersName)
{
    ovtest::AppFolder app;
    g_Calls.clear();
    const ov::RouteTable t = TestTable();
    ov::Dispatch(t, "\x0C\xFF" "1");                 // too few: not handled
    ov::Dispatch(t, "\x0C\xFF" "1\xFF" "2\xFF" "x"); // field 3 not a number
    ov::Dispatch(t, "\x06");                          // too few
    // One entry only: the first packet has one field where two are needed and is stopped before
    // the handler, the second fails inside it.
    EXPECT_EQ(g_Calls, std::vector<std::string>{"three"});
    const std::string log = app.Read("Errors.txt");
    EXPECT_NE(log.find("Procedure: Data_PlayerMove\r\nError #9\r\n"), std::string::npos);
    EXPECT_NE(log.find("Procedure: Data_PlayerMove\r\nError #13\r\n"), std::string::npos);
    // Record never ran for the bare \x06, so the procedure name comes from the route.
    EXPECT_NE(log.find("File: modHandleData\r\nProcedure: HandleData\r\nError #9\r\n"), std::string::npos);
}

} // namespace
