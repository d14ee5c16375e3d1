// Windows-1252 conversions.
#include "platform/win1252.h"

#include <gtest/gtest.h>

namespace {

TEST(Win1252, EveryByteRoundTrips)
{
    std::string all;
    // Starts at the zero byte, so a conversion that stopped at a terminator would return nothing.
    for (int b = 0; b < 256; ++b)
        all.push_back(static_cast<char>(b));
    const QString text = ov::FromAnsi(all);
    ASSERT_EQ(text.size(), 256);
    EXPECT_EQ(ov::ToAnsi(text), all);
}

TEST(Win1252, HighRangeDiffersFromLatin1)
{
    // Latin-1 has control characters from 0x80 to 0x9F, where Windows-1252 has printable ones.
    EXPECT_EQ(ov::FromAnsi("\x80"), QString(QChar(0x20AC)));  // euro sign
    EXPECT_EQ(ov::FromAnsi("\x99"), QString(QChar(0x2122)));  // trade mark
    EXPECT_EQ(ov::FromAnsi("\xED\xFF"), QStringLiteral(u"\u00ED\u00FF")); // the two protocol bytes
    EXPECT_EQ(ov::ToAnsi(QStringLiteral(u"\u20AC\u00E9")), "\x80\xE9");
}

TEST(Win1252, UnmappableCharacterBecomesQuestionMark)
{
    // One question mark per character, so the neighbours keep their places.
    EXPECT_EQ(ov::ToAnsi(QStringLiteral(u"a\u4E2Db")), "a?b");
}

} // namespace
