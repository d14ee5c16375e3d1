// The lenient and strict number readers.
#include "platform/numbers.h"

#include <gtest/gtest.h>

namespace {

struct NumberCase {
    const char *text;
    double lenient;                     // Val
    std::optional<int32_t> strictLong;  // strict read into 32 bits
};

void PrintTo(const NumberCase &c, std::ostream *os)
{
    *os << '"' << c.text << '"';
}

class NumberReaders : public ::testing::TestWithParam<NumberCase> {};

TEST_P(NumberReaders, ReadAsSpecified)
{
    const NumberCase &c = GetParam();
    EXPECT_DOUBLE_EQ(ov::Val(c.text), c.lenient) << c.text;
    EXPECT_EQ(ov::StrictTo<int32_t>(c.text), c.strictLong) << c.text;
}

INSTANTIATE_TEST_SUITE_P(
    OddInputs, NumberReaders,
    ::testing::Values(NumberCase{"", 0, std::nullopt}, NumberCase{"   ", 0, std::nullopt},
                      NumberCase{"42", 42, 42}, NumberCase{"  42  ", 42, 42},
                      NumberCase{"-7", -7, -7}, NumberCase{"+7", 7, 7},
                      NumberCase{"12abc", 12, std::nullopt}, NumberCase{"abc", 0, std::nullopt},
                      NumberCase{"2.5", 2.5, 2}, NumberCase{"3.5", 3.5, 4}, NumberCase{"-2.5", -2.5, -2},
                      NumberCase{"1e3", 1000, 1000}, NumberCase{"1e", 1, std::nullopt},
                      NumberCase{".5", 0.5, 0}, NumberCase{"5.", 5, 5}, NumberCase{"-", 0, std::nullopt},
                      NumberCase{"2147483647", 2147483647.0, 2147483647},
                      NumberCase{"2147483648", 2147483648.0, std::nullopt},
                      NumberCase{"&H1F", 0, 31}, NumberCase{"1 2", 1, std::nullopt},
                      NumberCase{"99999999999999999999", 1e20, std::nullopt}));

TEST(NumberReaders, LenientReadStillFailsWhenTheTargetIsTooNarrow)
{
    EXPECT_EQ(ov::LenientTo<uint8_t>("255"), uint8_t{255});
    EXPECT_EQ(ov::LenientTo<uint8_t>("256"), std::nullopt);
    EXPECT_EQ(ov::LenientTo<uint8_t>("-1"), std::nullopt);
    EXPECT_EQ(ov::LenientTo<int16_t>("garbage"), int16_t{0});
    EXPECT_EQ(ov::LenientOr<int16_t>("70000", -5), -5);
}

TEST(NumberReaders, RoundsHalfToEven)
{
    EXPECT_EQ(ov::RoundToFit<int32_t>(0.5), 0);
    EXPECT_EQ(ov::RoundToFit<int32_t>(1.5), 2);
    EXPECT_EQ(ov::RoundToFit<int32_t>(2.5), 2);
    EXPECT_EQ(ov::RoundToFit<int32_t>(2.51), 3);
    EXPECT_EQ(ov::RoundToFit<int32_t>(-1.5), -2);
}

} // namespace
