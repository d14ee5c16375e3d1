// The shared text rules: which bytes each trim removes, ASCII-only letter case
// and letters (accented letters never count), and numbers as text.
#include "platform/text.h"
#include "locales.h"
#include "platform/numbers.h"

#include <gtest/gtest.h>

#include <cmath>

namespace {

TEST(Text, EachTrimRemovesOnlyItsBlanks)
{
    // TrimText takes spaces only, so the tab shields the space before it at the end. TrimBlanks
    // also takes tabs but stops at a carriage return, and TrimView takes the set it is given.
    EXPECT_EQ(ov::TrimText("  a b \t "), "a b \t");
    EXPECT_EQ(ov::TrimText("\t a \t"), "\t a \t");
    EXPECT_EQ(ov::TrimBlanks(" \t a b\t \r"), "a b\t \r");
    EXPECT_EQ(ov::TrimView(" \r\n7\n ", " \t\r\n\v\f"), "7");
    EXPECT_EQ(ov::TrimText("    "), "");
    EXPECT_EQ(ov::TrimText(""), "");
    const std::string_view packet = "  x  ";
    // Nothing is copied, so the result lasts only as long as the text it was cut from.
    EXPECT_EQ(ov::TrimView(packet).data(), packet.data() + 2); // a view into the text
}

TEST(Text, LetterCaseIsAsciiOnly)
{
    EXPECT_EQ(ov::LowerAscii("AbC\xC9\xE9-Z"), "abc\xC9\xE9-z");
    EXPECT_TRUE(ov::SameAnyCase("Verdana", "VERDANA"));
    // These bytes are the capital and small e acute in Windows-1252, yet they count as different
    // letters.
    EXPECT_FALSE(ov::SameAnyCase("\xC9", "\xE9"));
    EXPECT_FALSE(ov::SameAnyCase("ab", "abc"));
    EXPECT_TRUE(ov::EndsWithAnyCase("Song.MID", ".mid"));
    EXPECT_FALSE(ov::EndsWith("Song.MID", ".mid"));
    EXPECT_TRUE(ov::EndsWith("song.mid", ".mid"));
    // A suffix longer than the text must give false, not a read before its start.
    EXPECT_FALSE(ov::EndsWith("id", ".mid"));
}

TEST(Text, HasLettersCountsAsciiLettersOnly)
{
    for (const char *yes : {"a", " 12Z ", "\xE9x"})
        EXPECT_TRUE(ov::HasLetters(yes)) << yes;
    for (const char *no : {"", "   ", "123-_!", "\xE9\xC9\xF1\xDF"})
        EXPECT_FALSE(ov::HasLetters(no)) << no;
}

TEST(Text, NumbersReadAsTheProgramWritesThem)
{
    struct Case {
        double value;
        const char *text;
    };
    // Fifteen significant digits at most: a third stops after fifteen threes, a fifteen-digit
    // whole number is written out, and 1e20 turns to an exponent. Negative zero loses its sign.
    const Case cases[] = {
        {7, "7"},         {-12, "-12"},   {0.5, "0.5"},       {-0.0, "0"},
        {1e20, "1e+20"},  {1.0 / 3, "0.333333333333333"}, {123456789012345, "123456789012345"},
        {2.5e-7, "2.5e-07"},
    };
    // Written alike under every locale, and read back to the same value.
    ovtest::UnderEveryLocale([&] {
        for (const Case &c : cases) {
            EXPECT_EQ(ov::NumberText(c.value), c.text) << c.value;
            // The tolerance scales with the value, to allow for digits cut off; for zero it is
            // zero, so that must read back exactly.
            EXPECT_NEAR(ov::Val(ov::NumberText(c.value)), c.value, std::abs(c.value) * 1e-14) << c.text;
        }
        EXPECT_EQ(ov::SingleText(0.1), "0.1");
        // Seven digits here: at fifteen, the float nearest 0.1 would show as 0.100000001490116.
        EXPECT_EQ(ov::SingleText(1.0 / 3), "0.3333333");
        EXPECT_FLOAT_EQ(static_cast<float>(ov::Val(ov::SingleText(0.1))), 0.1F);
    });
}

} // namespace
