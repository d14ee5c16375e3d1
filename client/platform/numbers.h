// The two ways the program reads a number from text.
//  - Lenient: the leading decimal number of the text; blanks, tabs and line
//    feeds anywhere in it are skipped ("1 2" is 12); 0 when the text does not
//    begin with a number. It never fails.
//  - Strict: the whole text (blanks around it allowed) must be a number, or an
//    "&H" hexadecimal number that fits 63 bits; otherwise the conversion fails.
// Both read the same under every locale (a decimal point, never a comma). Both
// round to the nearest integer with a half going to the even neighbour, and a
// value that does not fit the target type fails the store even when read
// leniently. Whole numbers are read exactly and never pass through a double.
#pragma once

#include <cmath>
#include <cstdint>
#include <limits>
#include <optional>
#include <string>
#include <string_view>
#include <type_traits>
#include <utility>

namespace ov {

// A number as read from text.
struct ReadNumber {
    double value = 0; // the number, always set
    int64_t whole = 0; // the number exactly, when isWhole
    bool isWhole = true; // written without fraction or exponent and fits 64 bits
};

// LenientNumber's long way: blanks, signs, decimals, exponents, long numbers.
ReadNumber LenientNumberScanned(std::string_view text);

// The leading number of the text (0 when none).
inline ReadNumber LenientNumber(std::string_view text)
{
    // Nearly every number a packet carries is a few plain digits: read here,
    // where the caller's fitting to its type folds into the loop.
    if (!text.empty() && text.size() <= 18) {
        int64_t v = 0;
        size_t i = 0;
        for (; i < text.size() && static_cast<unsigned char>(text[i] - '0') <= 9; ++i)
            v = v * 10 + (text[i] - '0');
        if (i == text.size())
            return ReadNumber{static_cast<double>(v), v, true};
    }
    return LenientNumberScanned(text);
}
// The whole text as a number, or nothing when it is not one.
std::optional<ReadNumber> StrictNumber(std::string_view text);

// The leading number of the text, as a floating value.
inline double Val(std::string_view text)
{
    return LenientNumber(text).value;
}

// The whole text as a number, or nothing when it is not one.
inline std::optional<double> StrictValue(std::string_view text)
{
    auto n = StrictNumber(text);
    return n ? std::optional<double>(n->value) : std::nullopt;
}

// Rounds half to even; nothing when the result does not fit T.
template <typename T>
std::optional<T> RoundToFit(double v)
{
    static_assert(std::is_integral_v<T>);
    if (!std::isfinite(v))
        return std::nullopt;
    const double r = std::nearbyint(v);
    // T's range as doubles: the lowest value is exact, and the upper bound is
    // taken exclusive as 2^digits (the largest value itself may round up).
    if (r < static_cast<double>(std::numeric_limits<T>::min()) ||
        r >= std::ldexp(1.0, std::numeric_limits<T>::digits))
        return std::nullopt;
    return static_cast<T>(r);
}

// The number stored in T; nothing when it does not fit.
template <typename T>
std::optional<T> FitTo(const ReadNumber &n)
{
    if (n.isWhole)
        return std::in_range<T>(n.whole) ? std::optional<T>(static_cast<T>(n.whole)) : std::nullopt;
    return RoundToFit<T>(n.value);
}

template <typename T>
std::optional<T> LenientTo(std::string_view text)
{
    return FitTo<T>(LenientNumber(text));
}

template <typename T>
std::optional<T> StrictTo(std::string_view text)
{
    auto n = StrictNumber(text);
    return n ? FitTo<T>(*n) : std::nullopt;
}

// Lenient read that never fails: out-of-range values answer the fallback.
template <typename T>
T LenientOr(std::string_view text, T fallback)
{
    auto v = LenientTo<T>(text);
    return v ? *v : fallback;
}

// Decimal text of a whole number, as the program writes numbers everywhere.
std::string Str(long long v);

} // namespace ov
