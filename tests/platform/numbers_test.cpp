// The lenient and strict number readers, under the C, a German and a French locale.
#include "platform/numbers.h"
#include "locales.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

namespace {

// Both readers' answers to one text stand together, because they differ on purpose: "12abc" is 12
// when read leniently and refused when read strictly.
struct NumberCase {
    const char *text;
    double lenient;                    // Val
    // Empty means refused, which is different from a 0 that was read.
    std::optional<int32_t> strictLong; // strict read into 32 bits
};

// GoogleTest finds this by its name and argument type; without it a failing case would be shown as
// raw bytes.
void PrintTo(const NumberCase &c, std::ostream *os)
{
    *os << '"' << c.text << '"';
}

using ovtest::UnderEveryLocale;

class NumberReaders : public ::testing::TestWithParam<NumberCase> {};

TEST_P(NumberReaders, ReadTheSameUnderEveryLocale)
{
    const NumberCase &c = GetParam();
    // The body runs once per locale. A reader that followed the locale would take "1,5" as 1.5
    // under the German one instead of stopping at the comma.
    UnderEveryLocale([&] {
        EXPECT_DOUBLE_EQ(ov::Val(c.text), c.lenient) << c.text;
        EXPECT_EQ(ov::StrictTo<int32_t>(c.text), c.strictLong) << c.text;
    });
}

// The lenient reader uses the longest start that makes a number, so "1e+" is 1, and "1\n2 . 5 e 1"
// is read as 12.5e1, or 125. The strict one allows blanks only at the ends and rounds halves to
// even: "2.5" gives 2, "3.5" gives 4. Too large a number is infinity when lenient and refused when
// strict; one too small becomes 0 in both. "&H" numbers are known to the strict reader alone.
INSTANTIATE_TEST_SUITE_P(
    OddInputs, NumberReaders,
    ::testing::Values(NumberCase{"", 0, std::nullopt}, NumberCase{"   ", 0, std::nullopt},
                      NumberCase{"42", 42, 42}, NumberCase{"  42  ", 42, 42}, NumberCase{" -7 ", -7, -7},
                      NumberCase{"-7", -7, -7}, NumberCase{"+7", 7, 7},
                      NumberCase{"12abc", 12, std::nullopt}, NumberCase{"abc", 0, std::nullopt},
                      NumberCase{"2.5", 2.5, 2}, NumberCase{"3.5", 3.5, 4}, NumberCase{"-2.5", -2.5, -2},
                      NumberCase{"7.6", 7.6, 8}, NumberCase{"2.5e1", 25, 25}, NumberCase{"1,5", 1, std::nullopt},
                      NumberCase{"1e3", 1000, 1000}, NumberCase{"1e", 1, std::nullopt},
                      NumberCase{"1e+", 1, std::nullopt}, NumberCase{"1ex", 1, std::nullopt},
                      NumberCase{".5", 0.5, 0}, NumberCase{"5.", 5, 5}, NumberCase{"-", 0, std::nullopt},
                      NumberCase{".", 0, std::nullopt}, NumberCase{"-.", 0, std::nullopt},
                      // blanks, tabs and line feeds inside a number are skipped when read leniently
                      NumberCase{"1 2", 12, std::nullopt}, NumberCase{"3\t4", 34, std::nullopt},
                      NumberCase{"- 5", -5, std::nullopt}, NumberCase{"1\n2 . 5 e 1", 125, std::nullopt},
                      NumberCase{"1 2abc 3", 12, std::nullopt}, NumberCase{"7 e", 7, std::nullopt},
                      NumberCase{"7\r8", 7, std::nullopt},
                      // digits of other scripts are not digits ("٣", Arabic-Indic three)
                      NumberCase{"\xD9\xA3", 0, std::nullopt},
                      NumberCase{"2147483647", 2147483647.0, 2147483647},
                      NumberCase{"2147483648", 2147483648.0, std::nullopt},
                      NumberCase{"99999999999999999999", 1e20, std::nullopt},
                      NumberCase{"1e400", HUGE_VAL, std::nullopt}, NumberCase{"-1e400", -HUGE_VAL, std::nullopt},
                      NumberCase{"1e-400", 0, 0}, NumberCase{"0.0001e400", HUGE_VAL, std::nullopt},
                      NumberCase{"&H1F", 0, 31}, NumberCase{"&h7fffffff", 0, 2147483647},
                      NumberCase{"&H", 0, std::nullopt}, NumberCase{"&H-5", 0, std::nullopt},
                      NumberCase{"&H1G", 0, std::nullopt}));

TEST(NumberReaders, WholeNumbersStayExactToSixtyFourBits)
{
    UnderEveryLocale([] {
        // A double holds only 53 bits exactly and would turn this into 2^63, so whole numbers can
        // not pass through one on the way.
        EXPECT_EQ(ov::StrictTo<int64_t>("9223372036854775807"), INT64_MAX);
        EXPECT_EQ(ov::StrictTo<int64_t>("-9223372036854775808"), INT64_MIN);
        EXPECT_EQ(ov::StrictTo<int64_t>("9223372036854775808"), std::nullopt);
        EXPECT_EQ(ov::LenientTo<int64_t>("9 223 372 036 854 775 807"), INT64_MAX);
        // The largest value is about 9.22e18, so this one is out of range although it is a proper
        // number.
        EXPECT_EQ(ov::StrictTo<int64_t>("9.3e18"), std::nullopt);
        EXPECT_EQ(ov::StrictTo<uint32_t>("4294967295"), 4294967295u);
        EXPECT_EQ(ov::StrictTo<uint32_t>("4294967296"), std::nullopt);
    });
}

// A sixteen-digit "&H" number does not fit a signed 64-bit integer: it is not a
// number (and never wraps to a negative one).
TEST(NumberReaders, HexNumbersPastSixtyThreeBitsAreRefused)
{
    EXPECT_EQ(ov::StrictTo<int64_t>("&H7FFFFFFFFFFFFFFF"), INT64_MAX);
    // Leading zeros do not count towards the size; the value decides, not the number of digits.
    EXPECT_EQ(ov::StrictTo<int64_t>("&H0007FFFFFFFFFFFFFFF"), INT64_MAX);
    EXPECT_EQ(ov::StrictValue("&H8000000000000000"), std::nullopt);
    EXPECT_EQ(ov::StrictValue("&HFFFFFFFFFFFFFFFF"), std::nullopt);
    // This is 2^160. Shifting digits into 64 bits without a check would push the 1 out and leave
    // 0.
    EXPECT_EQ(ov::StrictValue("&H1" + std::string(40, '0')), std::nullopt);
    // The value is 2^31, one too many; the top bit is not taken as a sign.
    EXPECT_EQ(ov::StrictTo<int32_t>("&H80000000"), std::nullopt);
}

TEST(NumberReaders, LenientReadStillFailsWhenTheTargetIsTooNarrow)
{
    EXPECT_EQ(ov::LenientTo<uint8_t>("255"), uint8_t{255});
    EXPECT_EQ(ov::LenientTo<uint8_t>("256"), std::nullopt);
    EXPECT_EQ(ov::LenientTo<uint8_t>("-1"), std::nullopt);
    // Rounding comes before the range check: 254.6 becomes 255 and fits, while 255.5 goes to the
    // even 256 and does not.
    EXPECT_EQ(ov::LenientTo<uint8_t>("254.6"), uint8_t{255});
    EXPECT_EQ(ov::LenientTo<uint8_t>("255.5"), std::nullopt);
    // Text without a number is read as 0, which is a value; only a number that does not fit fails.
    EXPECT_EQ(ov::LenientTo<int16_t>("garbage"), int16_t{0});
    // 70000 is above the 16-bit limit of 32767, so the caller's fallback is returned.
    EXPECT_EQ(ov::LenientOr<int16_t>("70000", -5), -5);
}

// Plain digits (the usual packet field) are read exactly at every length,
// the longest that fit 64 bits and the first that do not included.
TEST(NumberReaders, PlainDigitsAtEveryLength)
{
    std::string nines, ones;
    for (int n = 1; n <= 18; ++n) {
        // The two strings are the largest and the smallest number of n digits: 999 and 100 for n =
        // 3. The standard library's reader gives the expected value.
        nines += '9';
        ones += n == 1 ? '1' : '0';
        EXPECT_EQ(ov::LenientTo<int64_t>(nines), std::stoll(nines)) << nines;
        // The leading zero makes the text one character longer than the number, up to 19
        // characters.
        EXPECT_EQ(ov::LenientTo<int64_t>("0" + ones), std::stoll(ones)) << ones;
    }
    EXPECT_EQ(ov::LenientTo<int64_t>("9223372036854775807"), INT64_MAX);
    // Nineteen digits may or may not fit, so the length alone can not decide; this is one past the
    // limit.
    EXPECT_EQ(ov::LenientTo<int64_t>("9223372036854775808"), std::nullopt);
    EXPECT_DOUBLE_EQ(ov::Val("99999999999999999999"), 1e20);
    EXPECT_EQ(ov::LenientTo<int32_t>("12 3"), 123); // blanks inside: the long way
}

TEST(NumberReaders, RoundsHalfToEvenAndRefusesWhatDoesNotFit)
{
    EXPECT_EQ(ov::RoundToFit<int32_t>(0.5), 0);
    EXPECT_EQ(ov::RoundToFit<int32_t>(1.5), 2);
    EXPECT_EQ(ov::RoundToFit<int32_t>(2.5), 2);
    EXPECT_EQ(ov::RoundToFit<int32_t>(2.51), 3);
    EXPECT_EQ(ov::RoundToFit<int32_t>(-1.5), -2);
    EXPECT_EQ(ov::RoundToFit<int32_t>(2147483647.4), 2147483647);
    // The half lies between 2147483647 and 2147483648 and goes to the even one, which is out of
    // range. At the lower end the even neighbour is the limit itself, so -2147483648.5 fits.
    EXPECT_EQ(ov::RoundToFit<int32_t>(2147483647.5), std::nullopt);
    EXPECT_EQ(ov::RoundToFit<int32_t>(-2147483648.5), -2147483648);
    EXPECT_EQ(ov::RoundToFit<int64_t>(9223372036854775807.0), std::nullopt); // that double is 2^63
    // The lower limit is a power of two and exact as a double, so it is accepted, while the upper
    // one is not.
    EXPECT_EQ(ov::RoundToFit<int64_t>(-9223372036854775808.0), INT64_MIN);
    // NaN compares false with both limits, so a check that only asks whether a value lies outside
    // them would let it through.
    EXPECT_EQ(ov::RoundToFit<int32_t>(std::nan("")), std::nullopt);
}

} // namespace
