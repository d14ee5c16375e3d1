// The two ways the program reads a number from text.
//  - Lenient: the leading decimal number of the text (blanks before it allowed);
//    0 when the text does not begin with a number. It never fails.
//  - Strict: the whole text (blanks around it allowed) must be a number; otherwise
//    the conversion fails.
// Both round to the nearest integer with a half going to the even neighbour, and a
// value that does not fit the target type fails the store even when read leniently.
#pragma once

#include <cmath>
#include <cstdint>
#include <limits>
#include <optional>
#include <string>
#include <string_view>

namespace ov {

// The leading number of the text, as a floating value.
double Val(std::string_view text);

// The whole text as a number, or nothing when it is not one.
std::optional<double> StrictValue(std::string_view text);

// Rounds half to even; nothing when the result does not fit T.
template <typename T>
std::optional<T> RoundToFit(double v)
{
    if (!std::isfinite(v))
        return std::nullopt;
    double r = std::nearbyint(v);
    if (r < static_cast<double>(std::numeric_limits<T>::min()) ||
        r > static_cast<double>(std::numeric_limits<T>::max()))
        return std::nullopt;
    return static_cast<T>(r);
}

template <typename T>
std::optional<T> LenientTo(std::string_view text)
{
    return RoundToFit<T>(Val(text));
}

template <typename T>
std::optional<T> StrictTo(std::string_view text)
{
    auto v = StrictValue(text);
    if (!v)
        return std::nullopt;
    return RoundToFit<T>(*v);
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
